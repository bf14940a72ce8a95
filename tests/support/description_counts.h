// The device description's own counts, the tests' expectations of what it
// holds: how many objects it has (identifiers 1 to kDescriptionObjects) of
// each kind, how its variables are registered, how many of its commands
// read, what its validity rules and its hand-over come to, and how many
// function blocks it has. Every test that counts the description takes the
// count from here, so that a description that grows (another block) changes
// its counts here only (docs/analog-input-instances.md). They are written as
// the description's facts, never taken from the module: the object table is
// checked against them once (tests/registry_test.cpp), and the registration,
// the hand-over, the validity rules, the exports and the inspector against
// the same numbers. A count derived below from others is one by definition.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace testsupport {

// The function blocks: the analog inputs (blocks/analog_input/instances.h)
// and the totalizers; and of them, those that are there only in the
// manufacturer-specific ident-number selection.
inline constexpr int32_t kDescriptionAnalogInputs = 7;
inline constexpr int32_t kDescriptionTotalizers = 3;
inline constexpr int32_t kBlocksOfTheManufacturerSelectionOnly = 5;

// The objects by kind. The block objects: the transducer block, the
// physical block and every function block.
inline constexpr int32_t kDescriptionBlocks = 2 + kDescriptionAnalogInputs + kDescriptionTotalizers;
inline constexpr int32_t kDescriptionVariables = 1233;
inline constexpr int32_t kDescriptionCommands = 860;
inline constexpr int32_t kDescriptionMenus = 584;
inline constexpr int32_t kDescriptionMethods = 121;
inline constexpr int32_t kDescriptionCollections = 31;
inline constexpr int32_t kDescriptionUnitRelations = 22;
inline constexpr int32_t kDescriptionRefreshRelations = 1;
inline constexpr int32_t kDescriptionObjects = kDescriptionBlocks + kDescriptionVariables + kDescriptionCommands +
                                               kDescriptionMenus + kDescriptionMethods + kDescriptionCollections +
                                               kDescriptionUnitRelations + kDescriptionRefreshRelations;

// The variables by the type code the registration gives them (0 float,
// 2 integer, 3 unsigned, 4 enumerated, 5 bit-enumerated, 7 string, 18 time
// stamp), and by their class mask (bit n: class n).
inline constexpr std::pair<int, int> kVariablesByTypeCode[] = {{0, 245}, {2, 49}, {3, 350}, {4, 449},
                                                                {5, 62},  {7, 50}, {18, 28}};
inline constexpr std::pair<uint32_t, int> kVariablesByClassMask[] = {
    {0x4000, 637}, {0x4200, 288}, {0x1000, 236}, {0x4800, 30}, {0x8200, 30}, {0x0004, 10}, {0x0400, 2}};

// The commands that read the device (named read_...); every other command
// writes to it (write_...).
inline constexpr int32_t kDescriptionReadCommands = 508;
inline constexpr int32_t kDescriptionWriteCommands = kDescriptionCommands - kDescriptionReadCommands;

// The validity questions the host may ask: one per variable, method and
// menu. Of those objects, the ones whose rule reads the device's values to
// decide, by kind; the others are valid, or never valid, without a read.
inline constexpr int32_t kValidityQuestions = kDescriptionVariables + kDescriptionMethods + kDescriptionMenus;
inline constexpr int32_t kDecidingVariables = 113;
inline constexpr int32_t kDecidingMethods = 1;
inline constexpr int32_t kDecidingMenus = 32;
inline constexpr int32_t kDecidingRules = kDecidingVariables + kDecidingMethods + kDecidingMenus;

// The transaction hand-over: the variables that all the commands'
// transaction records carry together, each as often as it is carried, and
// the different variables among them.
inline constexpr int32_t kHandedOverVariables = 1469;
inline constexpr int32_t kHandedOverDistinctVariables = 992;

// The dependents hand-over: the function blocks' variables, their
// placeholders included, which the host receives one block after another.
inline constexpr int32_t kFunctionBlockVariables = 714;

namespace detail {
template <class Code, std::size_t N>
constexpr int sumOf(const std::pair<Code, int> (&counts)[N]) {
    int sum = 0;
    for (const auto& [code, count] : counts) sum += count;
    return sum;
}
}  // namespace detail
static_assert(detail::sumOf(kVariablesByTypeCode) == kDescriptionVariables, "every variable has one type code");
static_assert(detail::sumOf(kVariablesByClassMask) == kDescriptionVariables, "every variable has one class mask");

}  // namespace testsupport
