// The validity rules of the variables, methods and menus.
#pragma once

#include "core/object_access.h"
#include "validity/conditions.h"

#include <span>

namespace validity {

inline constexpr conditions::Outcome kInvalid = 0;
inline constexpr conditions::Outcome kValid = 1;
inline constexpr conditions::Statement valid = conditions::set(kValid);
inline constexpr conditions::Statement invalid = conditions::set(kInvalid);

// IF condition THEN valid ELSE invalid, and the reverse.
constexpr conditions::Statement validIf(const conditions::Condition& condition) {
    return conditions::ifElse(condition, valid, invalid);
}
constexpr conditions::Statement invalidIf(const conditions::Condition& condition) {
    return conditions::ifElse(condition, invalid, valid);
}

// The rule of one object. Only rules that are not always valid are stored:
// a variable, method or menu without a stored rule is valid and reads
// nothing.
struct Rule {
    int32_t id;
    conditions::Statement body;
};

// The stored rules, in ascending identifier order.
std::span<const Rule> storedRules();
// The stored rule of `id`, or null.
const Rule* findRule(int32_t id);

// Runs the rule of object `id`, a variable, method or menu.
bool evaluate(const ObjectAccess& self, int context, int32_t id);

}  // namespace validity
