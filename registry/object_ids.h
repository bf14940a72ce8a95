// Every object's identifier under its item name, for the code that names
// other objects (builders, rules, method bodies, hand-over tables): one
// constant per row of registry/objects.def.
#pragma once

#include <cstdint>

namespace oid {

#define KORVANT_OBJECT(id, name, Kind) constexpr int32_t name = id;
#include "registry/objects.def"

}  // namespace oid
