// The object table, one row per row of registry/objects.def.
#include "registry/object_table.h"

namespace registry {
namespace {

constexpr bool rowsInIdentifierOrder() {
    for (int32_t n = 0; n < kObjectCount; ++n)
        if (kRowIds[n] != n + 1) return false;
    return true;
}

}  // namespace

// Row n - 1 is object n: the identifiers run 1, 2, 3 ... without a gap.
static_assert(rowsInIdentifierOrder(), "the rows of registry/objects.def are out of identifier order");

const ObjectRow kObjectTable[kObjectCount] = {
#define KORVANT_OBJECT(id, name, Kind) {id, #name, ddKind##Kind},
#define KORVANT_VARIABLE(id, name, Type, classMask) {id, #name, ddKindVariable, ddType##Type, classMask},
#include "registry/objects.def"
};

std::string objectInWords(int32_t id) {
    const ObjectRow* row = findRow(id);
    return row ? std::to_string(id) + " (" + row->name + ")" : std::to_string(id);
}

}  // namespace registry
