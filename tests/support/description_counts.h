// The device description's own counts: how many objects it has (identifiers
// 1 to kDescriptionObjects), how many of them are variables and how many
// commands. The object table is checked against them once
// (tests/registry_test.cpp); the registration, the hand-over, the exports
// and the inspector are checked against the same numbers.
#pragma once

#include <cstdint>

namespace testsupport {

inline constexpr int32_t kDescriptionObjects = 2864;
inline constexpr int32_t kDescriptionVariables = 1233;
inline constexpr int32_t kDescriptionCommands = 860;

}  // namespace testsupport
