// The constant table of the device description's objects, made from the rows
// of registry/objects.def.
#pragma once

#include "platform/ddlib/ddenums.h"

#include <cstdint>
#include <string>

namespace registry {

// The identifier of every row, in row order.
inline constexpr int32_t kRowIds[] = {
#define KORVANT_OBJECT(id, name, Kind) id,
#include "registry/objects.def"
};

// The number of objects: one per row. Their identifiers are 1 to kObjectCount.
constexpr int32_t kObjectCount = sizeof(kRowIds) / sizeof(kRowIds[0]);

struct ObjectRow {
    int32_t id;
    const char* name;
    enumDDObjectKind kind;
    // Variables only: the type code and the class mask (bit n: class n) of
    // their registration. The type code can differ from the one the
    // variable's builder gives; the builder's holds once it has run.
    enumDDVariableType typeCode = ddTypeFloat;
    uint32_t classMask = 0;
};

// Row n - 1 is object n.
extern const ObjectRow kObjectTable[kObjectCount];

inline bool isObjectId(int32_t id) { return id >= 1 && id <= kObjectCount; }

// The row of object `id`, or null outside 1 to kObjectCount.
inline const ObjectRow* findRow(int32_t id) { return isObjectId(id) ? &kObjectTable[id - 1] : nullptr; }

inline bool isOfKind(int32_t id, enumDDObjectKind kind) {
    const ObjectRow* row = findRow(id);
    return row && row->kind == kind;
}

// Object `id` as a fault names it: its identifier and item name,
// "917 (func2_TOT_blk_reserve)"; the identifier alone outside the table.
std::string objectInWords(int32_t id);

}  // namespace registry
