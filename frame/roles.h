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
// (twinOf and roleOf on kRolesOf and objectsOf, out of line, so that one
// copy serves every caller).

// The roles of the template of `Block`: its first block's objects.
template <class Block>
inline constexpr auto kRolesOf = objectsOf(templateBlockOf(static_cast<const Block*>(nullptr)));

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
