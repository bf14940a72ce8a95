// What the block templates share about their instances. A block instance is
// its template plus a descriptor whose fields name the block's objects. A
// template names the objects of a block by role: by the identifier of the
// object of the same role in the template's first block, written as that
// block's descriptor field (`kTemplateBlock.variables.outValue`). The
// block's own object of a role is the role's twin; both lie at one position
// among the identifiers of the descriptors' fields, taken in field order.
#pragma once

#include "frame/rows.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>

namespace build {

namespace detail {
// Groups of identifiers one after the other, as one object.
template <class Group, class... Rest>
struct Joined {
    Group first;
    Joined<Rest...> rest;
};
template <class Group>
struct Joined<Group> {
    Group first;
};
template <class Group, class... Rest>
constexpr Joined<Group, Rest...> join(const Group& first, const Rest&... rest) {
    if constexpr (sizeof...(Rest) == 0)
        return {first};
    else
        return {first, join(rest...)};
}
}  // namespace detail

// The identifiers of a descriptor's groups of fields (structs of identifiers
// and arrays of them, or single identifiers), in field order: the groups
// joined into one object and read as one array.
template <class... Groups>
constexpr std::array<int32_t, (sizeof(Groups) + ...) / sizeof(int32_t)> identifiersOf(const Groups&... groups) {
    static_assert(((sizeof(Groups) % sizeof(int32_t) == 0) && ...), "a group holds identifiers only");
    static_assert(sizeof(detail::Joined<Groups...>) == (sizeof(Groups) + ...), "groups joined without a gap");
    return std::bit_cast<std::array<int32_t, (sizeof(Groups) + ...) / sizeof(int32_t)>>(detail::join(groups...));
}

// The block's object of `role`: the one at the role's position among the
// template block's objects. A role the template lacks, or one the block has
// no object of (0), is notInTable.
template <std::size_t N>
constexpr int32_t twinOf(const std::array<int32_t, N>& roles, const std::array<int32_t, N>& own, int32_t role) {
    for (std::size_t i = 0; i < N; ++i)
        if (roles[i] == role && own[i]) return own[i];
    notInTable(role);
}

// The role of the block's object `id` (notInTable for none of its own).
template <std::size_t N>
constexpr int32_t roleOf(const std::array<int32_t, N>& roles, const std::array<int32_t, N>& own, int32_t id) {
    for (std::size_t i = 0; i < N; ++i)
        if (id && own[i] == id) return roles[i];
    notInTable(id);
}

// Each template gives, for its descriptor type `Block`: `objectsOf(block)`,
// a block's objects in the order of the descriptor's fields;
// `templateBlockOf(const Block*)`, its first block, whose objects are the
// roles; and the search at run time, `twinAtRunTime` and `roleAtRunTime`
// (an InstanceIndex of the template's blocks, out of line, so that one copy
// serves every caller).

// The roles of the template of `Block`: its first block's objects.
template <class Block>
inline constexpr auto kRolesOf = objectsOf(templateBlockOf(static_cast<const Block*>(nullptr)));

// The objects of a template's blocks, indexed at compile time from their
// descriptors for the searches at run time: each block's objects in the
// order of objectsOf, the positions sorted by role, and each block's
// positions sorted by its objects. A search halves its range instead of
// reading every field of the descriptor. A block that is not on the list
// (a test's own descriptor) is searched field by field, with the same answer.
template <class Block, std::size_t Blocks>
class InstanceIndex {
    static constexpr const auto& kRoles = kRolesOf<Block>;
    static constexpr std::size_t kCount = kRolesOf<Block>.size();
    using Objects = std::array<int32_t, kCount>;
    using Position = std::conditional_t<(kCount <= 0xFF), uint8_t, uint16_t>;
    using Positions = std::array<Position, kCount>;

public:
    consteval explicit InstanceIndex(const Block* const (&blocks)[Blocks]) : byRole_(sorted(kRoles)) {
        for (std::size_t b = 0; b < Blocks; ++b) {
            blocks_[b] = blocks[b];
            objects_[b] = objectsOf(*blocks[b]);
            byObject_[b] = sorted(objects_[b]);
        }
    }

    // The block's object of `role` (notInTable for none): twinOf.
    int32_t twin(const Block& block, int32_t role) const {
        const std::size_t b = indexOf(block);
        if (b == Blocks) return twinOf(kRoles, objectsOf(block), role);
        for (std::size_t i = firstNotBelow(byRole_, kRoles, role); i < kCount && kRoles[byRole_[i]] == role; ++i)
            if (const int32_t own = objects_[b][byRole_[i]]) return own;
        notInTable(role);
    }

    // The role of the block's object `id` (notInTable for none): roleOf.
    int32_t roleOf(const Block& block, int32_t id) const {
        const std::optional<std::size_t> at = positionOf(block, id);
        if (!at) notInTable(id);
        return kRoles[*at];
    }

    // The first position of the block's object `id` among its objects
    // (objectsOf), none for 0 or an object not the block's.
    std::optional<std::size_t> positionOf(const Block& block, int32_t id) const {
        if (!id) return std::nullopt;
        const std::size_t b = indexOf(block);
        if (b == Blocks) {
            const Objects own = objectsOf(block);
            for (std::size_t at = 0; at < kCount; ++at)
                if (own[at] == id) return at;
            return std::nullopt;
        }
        const std::size_t i = firstNotBelow(byObject_[b], objects_[b], id);
        if (i < kCount && objects_[b][byObject_[b][i]] == id) return byObject_[b][i];
        return std::nullopt;
    }

private:
    // The positions of `ids` sorted by identifier, and equal ones by position:
    // each inserted after those before it that are not greater. (On plain
    // arrays: the compiler evaluates them several times faster.)
    static consteval Positions sorted(const Objects& ids) {
        int32_t keys[kCount];
        Position order[kCount];
        for (std::size_t i = 0; i < kCount; ++i) {
            keys[i] = ids[i];
            std::size_t at = i;
            for (; at > 0 && keys[order[at - 1]] > keys[i]; --at) order[at] = order[at - 1];
            order[at] = static_cast<Position>(i);
        }
        Positions positions{};
        for (std::size_t i = 0; i < kCount; ++i) positions[i] = order[i];
        return positions;
    }

    // The first place in `sorted` whose identifier is not below `id`, by halves.
    static std::size_t firstNotBelow(const Positions& sorted, const Objects& ids, int32_t id) {
        std::size_t first = 0;
        for (std::size_t count = kCount; count > 0;) {
            const std::size_t half = count / 2;
            if (ids[sorted[first + half]] < id) {
                first += half + 1;
                count -= half + 1;
            } else {
                count = half;
            }
        }
        return first;
    }

    // The block's place on the list (Blocks for none).
    std::size_t indexOf(const Block& block) const {
        std::size_t b = 0;
        while (b < Blocks && blocks_[b] != &block) ++b;
        return b;
    }

    std::array<const Block*, Blocks> blocks_{};
    std::array<Objects, Blocks> objects_{};
    Positions byRole_{};
    std::array<Positions, Blocks> byObject_{};
};

// The block's object of `role`, and the role of the block's object `id`
// (notInTable for none), for a block of any template.
template <class Block>
constexpr int32_t twin(const Block& block, int32_t role) {
    if (std::is_constant_evaluated()) return twinOf(kRolesOf<Block>, objectsOf(block), role);
    return twinAtRunTime(block, role);
}
template <class Block>
constexpr int32_t roleOf(const Block& block, int32_t id) {
    if (std::is_constant_evaluated()) return roleOf(kRolesOf<Block>, objectsOf(block), id);
    return roleAtRunTime(block, id);
}

}  // namespace build
