// The data category of every object, as the host fetches it per identifier.
#pragma once

#include <array>
#include <cstdint>

namespace data_category {

constexpr int32_t kEntries = 2865;  // entry 0 belongs to no object

constexpr std::array<uint16_t, kEntries> build() {
    std::array<uint16_t, kEntries> table{};
    // The bus-parameter and channel-setup variables.
    for (int32_t id = 17; id <= 61; ++id) table[id] = 3;
    // func2_TOT_channel_new_DIAGNOSTIC to func4_TOT_channel_new_DIAGNOSTIC.
    for (int32_t id = 2618; id <= 2620; ++id) table[id] = 1;
    return table;
}

// Read-only data of the module; never changed.
inline constexpr std::array<uint16_t, kEntries> kTable = build();

}  // namespace data_category
