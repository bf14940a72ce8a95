// The object table, one row per row of registry/objects.def.
#include "registry/object_table.h"

namespace registry {

const ObjectRow kObjectTable[kObjectCount] = {
#define KORVANT_OBJECT(id, name, Kind) {id, #name, ddKind##Kind},
#define KORVANT_VARIABLE(id, name, Type, classMask) {id, #name, ddKindVariable, ddType##Type, classMask},
#include "registry/objects.def"
};

}  // namespace registry
