// The function blocks as the device-wide menus name them. A menu never names
// a block's own object by identifier: it names the block (its descriptor,
// blocks/analog_input and blocks/totalizer), and where it names one object
// of each of several blocks, the object's role (frame/roles.h): the object
// of the template's first block of each kind, written as its descriptor
// field, and `itemsOf` gives the blocks' objects of the roles, in order.
#pragma once

#include "blocks/analog_input/instances.h"
#include "blocks/analog_input/roles.h"
#include "blocks/totalizer/totalizer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace menus {

// The templates' first blocks, whose objects are the roles.
inline constexpr const analog_input::AnalogInput& kAnalogInputRoles = analog_input::kTemplateBlock;
inline constexpr const totalizer::Totalizer& kTotalizerRoles = totalizer::kTemplateBlock;

// A role that every function block has: the role of an analog-input block
// and that of a totalizer (`{kAnalogInputRoles.variables.outValue,
// kTotalizerRoles.variables.totalValue}`).
struct BlockRole {
    int32_t analogInput;
    int32_t totalizer;
};

// A function block of the device: an analog-input block or a totalizer, by
// its descriptor. Its kind is kept apart from the pointers: whether the
// address of a descriptor is null is not a constant expression for every
// compiler setting (GCC with the sanitizers).
class FunctionBlock {
public:
    constexpr FunctionBlock() = default;
    constexpr FunctionBlock(const analog_input::AnalogInput& block) : analogInput_(&block) {}  // NOLINT
    constexpr FunctionBlock(const totalizer::Totalizer& block)                                 // NOLINT
        : totalizer_(&block), isTotalizer_(true) {}

    // Whether the profile's ident number has the block too: whether it is
    // not there only in the manufacturer-specific ident-number selection.
    constexpr bool inProfileSelection() const {
        return isTotalizer_ ? !totalizer_->manufacturerSelectionOnly : !analogInput_->manufacturerSelectionOnly;
    }

    // The block's object of `role` (a template only so that a file that
    // names no role does not make the blocks' objects).
    template <class Role = BlockRole>
    constexpr int32_t objectOf(const Role& role) const {
        return isTotalizer_ ? totalizer::twin(*totalizer_, role.totalizer)
                            : analog_input::twin(*analogInput_, role.analogInput);
    }

    // The block's block object, which tells the blocks apart.
    constexpr int32_t blockObject() const {
        return isTotalizer_ ? totalizer_->outside.blockObject : analogInput_->outside.blockObject;
    }

    constexpr bool operator==(const FunctionBlock&) const = default;

private:
    const analog_input::AnalogInput* analogInput_ = nullptr;
    const totalizer::Totalizer* totalizer_ = nullptr;
    bool isTotalizer_ = false;
};

// The function blocks in the order in which the device-wide menus list
// them (the generic block func1 is listed nowhere): every block, which a
// Korvant 30 exposes under the manufacturer's ident number; the blocks of a
// Korvant 10 under that ident number; the blocks of the profile's ident
// number on any model variant, those of every block that the descriptors do
// not keep to the manufacturer-specific selection. kAllBlocks holds every
// block of the device but the generic one (a static_assert in
// menus/role_menus.cpp).
inline constexpr FunctionBlock kAllBlocks[] = {
    analog_input::kFunc5,  analog_input::kFunc12, analog_input::kFunc13,
    analog_input::kFunc14, analog_input::kFunc15, analog_input::kFunc6,
    totalizer::kTotalizer1, totalizer::kTotalizer2, totalizer::kTotalizer3,
};


inline constexpr FunctionBlock kKorvant10Blocks[] = {analog_input::kFunc5, analog_input::kFunc12,
                                                     analog_input::kFunc14, analog_input::kFunc6,
                                                     totalizer::kTotalizer1};

// The blocks of `Blocks` that the profile's ident number has too, in their
// order.
template <const auto& Blocks>
inline constexpr auto kInProfileSelection = [] {
    std::array<FunctionBlock, std::ranges::count_if(Blocks, &FunctionBlock::inProfileSelection)> kept{};
    std::ranges::copy_if(Blocks, kept.begin(), &FunctionBlock::inProfileSelection);
    return kept;
}();
inline constexpr const auto& kProfileBlocks = kInProfileSelection<kAllBlocks>;

namespace detail {
template <class Item, std::size_t N, class ObjectOf>
constexpr std::array<Item, N> itemsFrom(ObjectOf objectOf) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<Item, N>{Item(objectOf(I))...};
    }(std::make_index_sequence<N>{});
}
}  // namespace detail

// The objects of one role of every block of `blocks`, in the blocks' order.
template <class Item = int32_t, std::size_t N>
constexpr std::array<Item, N> itemsOf(const FunctionBlock (&blocks)[N], const BlockRole& role) {
    return detail::itemsFrom<Item, N>([&](std::size_t i) { return blocks[i].objectOf(role); });
}
template <class Item = int32_t, std::size_t N>
constexpr std::array<Item, N> itemsOf(const std::array<FunctionBlock, N>& blocks, const BlockRole& role) {
    return detail::itemsFrom<Item, N>([&](std::size_t i) { return blocks[i].objectOf(role); });
}

// A block's objects of `roles` (roles of its kind), in the roles' order.
template <class Item = int32_t, class Block, std::size_t N>
constexpr std::array<Item, N> itemsOf(const Block& block, const int32_t (&roles)[N]) {
    return detail::itemsFrom<Item, N>([&](std::size_t i) { return twin(block, roles[i]); });
}

}  // namespace menus
