// Where the frame finds the generated parts of the description: every
// subsystem's attribute builders and method entries.
#pragma once

#include "frame/attribute_calculation.h"

#include <span>

namespace description {

// Every builder row of every subsystem; each object identifier at most once.
std::span<const std::span<const BuilderRow>> builderTables();
// The entry of method `id`, or null where the description has none.
MethodEntry methodEntry(int32_t id);

}  // namespace description
