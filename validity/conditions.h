// A small declarative vocabulary for decisions taken on the host's current
// variable values: the validity rules, and the attributes that builders add
// or set only under a condition.
//
// A Condition is a truth value built from tests (variable, operator,
// constant) joined by all (&&) and any (||). A Statement sets an outcome:
// set, an IF on a condition, or a CASE on one variable with labels in order,
// nested arms and an optional default; without a default the outcome stays
// as it was. Both are constant data (nodes in prefix order), written once
// with the functions below, usually as constexpr tables:
//
//     validIf(all(eq(oid::trans1_gas_mode, 2), ne(oid::trans1_corr_vol_calc_mode, 0)))
//     caseOf(oid::trans1_assign_low_flow_cutoff, on(1, valid), on(2, invalid), otherwise(keep))
//
// Evaluation keeps what the host sees exact: every test reads its variable
// anew (two mentions, two reads), terms run left to right and stop at the
// first that decides, a CASE reads its variable once, and nothing is read on
// a path not taken. Every value read goes to the caller's AutoDeleteList.
#pragma once

#include "core/object_access.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <type_traits>

namespace conditions {

// The library's comparison operators; the host value stands on the left.
enum class Op : uint8_t { Equal, NotEqual, Greater, Less };

// The right operand of a test, or a CASE label. Only integers occur so far;
// another kind needs an enumerator here and a case where the constant
// becomes a library variant.
struct Constant {
    enum class Kind : uint8_t { Integer };
    Kind kind = Kind::Integer;
    int32_t integer = 0;
};

// What a statement sets: validity uses valid and invalid; a builder may
// number its own choices.
using Outcome = int32_t;

enum class NodeKind : uint8_t {
    Test,   // read `variable`, compare with `constant` by `op`
    All,    // `count` conditions follow; true while each holds
    Any,    // `count` conditions follow; true at the first that holds
    Set,    // the outcome becomes `outcome`
    Keep,   // the outcome stays
    If,     // a condition, then the statement taken when it holds, then the other
    Case,   // read `variable` once; `count` labels follow, then the default
    Label,  // `constant`, then the statement it selects
};

struct Node {
    NodeKind kind = NodeKind::Keep;
    Op op = Op::Equal;
    uint8_t count = 0;
    uint8_t size = 1;  // the nodes of this subtree, this one included
    int32_t variable = 0;
    Constant constant{};
    Outcome outcome = 0;
};

// Refuses a decision that breaks the vocabulary's limits. Reached while a
// constant expression is evaluated, it makes the table that holds the
// decision fail to compile; reached at run time, it is a WiringFault.
[[noreturn]] void rejectDecision(const char* reason);

// The nodes of a decision, or of the arms of a CASE, in prefix order.
class Nodes {
public:
    static constexpr std::size_t kCapacity = 32;

    constexpr Nodes() = default;
    // A subtree: `head` followed by the nodes of `parts`.
    template <class... Parts>
    constexpr explicit Nodes(Node head, const Parts&... parts) {
        push(head);
        (append(parts.nodes), ...);
        node_[0].size = used_;
    }

    constexpr void append(const Nodes& other) {
        for (std::size_t i = 0; i < other.used_; ++i) push(other.node_[i]);
    }
    constexpr std::span<const Node> view() const { return {node_.data(), used_}; }

private:
    constexpr void push(const Node& node) {
        if (used_ == kCapacity) rejectDecision("more nodes than a decision holds");
        node_[used_++] = node;
    }

    std::array<Node, kCapacity> node_{};
    uint8_t used_ = 0;
};

struct Condition {
    Nodes nodes{};
};
struct Statement {
    Nodes nodes{};
};
// Labels of a CASE, each followed by the statement it selects.
struct Arm {
    Nodes nodes{};
    uint8_t labels = 1;
};
// The default of a CASE: the statement it runs.
struct Otherwise {
    Nodes nodes{};
};

// --- Conditions ---------------------------------------------------------------

constexpr Condition test(int32_t variable, Op op, Constant constant) {
    return {Nodes(Node{.kind = NodeKind::Test, .op = op, .variable = variable, .constant = constant})};
}
constexpr Condition eq(int32_t variable, int32_t value) { return test(variable, Op::Equal, {.integer = value}); }
constexpr Condition ne(int32_t variable, int32_t value) { return test(variable, Op::NotEqual, {.integer = value}); }
constexpr Condition gt(int32_t variable, int32_t value) { return test(variable, Op::Greater, {.integer = value}); }
constexpr Condition lt(int32_t variable, int32_t value) { return test(variable, Op::Less, {.integer = value}); }

template <class... Terms>
constexpr Condition all(const Terms&... terms) {
    static_assert(sizeof...(Terms) >= 2 && (std::is_same_v<Terms, Condition> && ...));
    return {Nodes(Node{.kind = NodeKind::All, .count = sizeof...(Terms)}, terms...)};
}
template <class... Terms>
constexpr Condition any(const Terms&... terms) {
    static_assert(sizeof...(Terms) >= 2 && (std::is_same_v<Terms, Condition> && ...));
    return {Nodes(Node{.kind = NodeKind::Any, .count = sizeof...(Terms)}, terms...)};
}

// --- Statements ---------------------------------------------------------------

constexpr Statement set(Outcome outcome) { return {Nodes(Node{.kind = NodeKind::Set, .outcome = outcome})}; }
inline constexpr Statement keep{Nodes(Node{.kind = NodeKind::Keep})};

constexpr Statement ifElse(const Condition& condition, const Statement& then, const Statement& otherwise) {
    return {Nodes(Node{.kind = NodeKind::If}, condition, then, otherwise)};
}
constexpr Statement ifThen(const Condition& condition, const Statement& then) { return ifElse(condition, then, keep); }

constexpr Arm on(int32_t label, const Statement& body) {
    return {Nodes(Node{.kind = NodeKind::Label, .constant = {.integer = label}}, body)};
}
// Several labels, compared in the order given, that select the same statement.
constexpr Arm on(std::initializer_list<int32_t> labels, const Statement& body) {
    Arm arm{.labels = 0};
    for (int32_t label : labels) {
        arm.nodes.append(on(label, body).nodes);
        ++arm.labels;
    }
    return arm;
}
constexpr Otherwise otherwise(const Statement& body) { return {body.nodes}; }

// A CASE on one read of `variable`: the labels in the order given, then at
// most one default, last; without one the outcome stays.
template <class... Branches>
constexpr Statement caseOf(int32_t variable, const Branches&... branches) {
    static_assert(((std::is_same_v<Branches, Arm> || std::is_same_v<Branches, Otherwise>)&&...));
    constexpr std::size_t arms = (std::size_t{std::is_same_v<Branches, Arm>} + ... + 0);
    constexpr bool isDefault[] = {std::is_same_v<Branches, Otherwise>...};
    static_assert(arms >= 1 && arms + 1 >= sizeof...(Branches) && (arms == sizeof...(Branches) || isDefault[arms]),
                  "a CASE has labels, then at most one default");
    if constexpr (arms == sizeof...(Branches)) {
        return caseOf(variable, branches..., otherwise(keep));
    } else {
        auto labelsOf = [](const auto& branch) -> int {
            if constexpr (std::is_same_v<std::decay_t<decltype(branch)>, Arm>) return branch.labels;
            return 0;
        };
        const int labels = (labelsOf(branches) + ...);
        if (labels > UINT8_MAX) rejectDecision("more labels than a CASE holds");
        return {Nodes(Node{.kind = NodeKind::Case, .count = static_cast<uint8_t>(labels), .variable = variable},
                      branches...)};
    }
}

// --- Evaluation ---------------------------------------------------------------

// Whether `condition` holds for the host's current values. Where the host
// gives no value, the evaluation stops (HostCannotAnswer) or, with
// NoAnswer::GoesOn, that test fails and the evaluation goes on.
bool holds(const Condition& condition, const ObjectAccess& self, int context, AutoDeleteList& owned,
           NoAnswer noAnswer = NoAnswer::Stops);

// The outcome after `statement` ran on `outcome`.
Outcome run(const Statement& statement, Outcome outcome, const ObjectAccess& self, int context,
            AutoDeleteList& owned);

}  // namespace conditions
