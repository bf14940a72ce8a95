// The block modes of the PROFIBUS PA profile: each a single bit of a
// block's mode byte, as its target mode holds one and the mode record's
// permitted and normal modes hold several.
#pragma once

#include <cstdint>

namespace profile {

inline constexpr int32_t kModeRemoteCascade = 0x02;
inline constexpr int32_t kModeAuto = 0x08;
inline constexpr int32_t kModeManual = 0x10;
inline constexpr int32_t kModeLocalOverride = 0x20;
inline constexpr int32_t kModeOutOfService = 0x80;

}  // namespace profile
