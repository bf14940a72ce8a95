// The data category of every object, as the host fetches it per identifier.
#pragma once

#include "registry/object_ids.h"
#include "registry/object_table.h"

#include <array>
#include <cstdint>

namespace data_category {

// One entry per object, by identifier; entry 0 belongs to no object.
constexpr int32_t kEntries = registry::kObjectCount + 1;

constexpr std::array<uint16_t, kEntries> build() {
    std::array<uint16_t, kEntries> table{};
    // The bus-parameter and channel-setup variables.
    for (int32_t id = oid::_MPXGSD_SIFlag; id <= oid::_MPXGSD_ChannelProtectionSlot11; ++id) table[id] = 3;
    // The diagnostic copies of the totalizers' channels.
    for (int32_t id : {oid::func2_TOT_channel_new_DIAGNOSTIC, oid::func3_TOT_channel_new_DIAGNOSTIC,
                       oid::func4_TOT_channel_new_DIAGNOSTIC})
        table[id] = 1;
    return table;
}

// Read-only data of the module; never changed.
inline constexpr std::array<uint16_t, kEntries> kTable = build();

}  // namespace data_category
