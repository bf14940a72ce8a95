// The device parameters that the procedures address through slot 1 and an
// absolute index rather than through a block object: their commands ask the
// host for nothing, and a write sets both lists of its transaction before it
// carries its variable, as a read does.
#pragma once

#include "frame/rows.h"

#include <span>

namespace procedures {

// One parameter: its absolute index in slot 1, the data items its commands
// carry, its read command and its write command (0 where it has none).
struct SlotParameter {
    int32_t index;
    std::span<const build::DataItem> items;
    int32_t read;
    int32_t write = 0;
};

inline constexpr int32_t kServiceSlot = 1;

// The read or write command of one of `Parameters`.
template <const auto& Parameters>
CDDObject* slotCommandOf(AttributeCalculation& self, int context, CDDObject* object) {
    const int32_t id = build::idOf(object);
    for (const SlotParameter& parameter : Parameters) {
        if (id != parameter.read && id != parameter.write) continue;
        return build::fixedCommand(self, context, object,
                                   {id, id == parameter.read ? ddOperationRead : ddOperationWrite,
                                    build::inSlot(kServiceSlot, parameter.index), parameter.items,
                                    build::WriteLists::ListsFirst});
    }
    build::notInTable(id);
}

}  // namespace procedures
