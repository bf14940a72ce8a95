// The rows of the two hand-over tables: object identifiers only; the
// definitions come from the definition table when a row is handed over.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

namespace handover {

// Up to N object identifiers in order, repeats kept, ended by the first 0
// (no object has the identifier 0).
template <size_t N>
struct IdList {
    int32_t ids[N] = {};

    constexpr const int32_t* begin() const { return ids; }
    constexpr const int32_t* end() const { return std::find(ids, ids + N, 0); }
    constexpr size_t size() const { return static_cast<size_t>(end() - begin()); }
};

// The set of a command's transaction that carries its variables: the reply
// of a read command, the request of a write command. The other set is empty.
enum class CarriedIn : uint8_t { request, reply };

// One command's transaction 0 and the variables it carries, in data-item
// order with repeats, as the command's own rows give them.
struct TransactionRow {
    int32_t command;
    CarriedIn carriedIn;
    std::span<const int32_t> variables;
};

// One variable and the relations computed from its value.
struct DependentsRow {
    int32_t variable;
    IdList<1> dependents = {};
};

}  // namespace handover
