// The validity rules of the variables, methods and menus.
#pragma once

#include "core/object_access.h"
#include "registry/object_ids.h"
#include "validity/conditions.h"
#include "validity/korvant.h"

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

// The objects that the device has only in the manufacturer-specific
// ident-number selection are valid only there. The rules say so in two
// spellings, each read once: as validity under that selection, and as
// invalidity under the profile-specific one.
inline constexpr conditions::Statement validInManufacturerSelection = validIf(korvant::kManufacturerIdent);
inline constexpr conditions::Statement invalidInProfileSelection = invalidIf(korvant::kProfileIdent);

// The rule of one object. Only rules that are not always valid are kept:
// a variable, method or menu without a rule is valid and reads nothing.
struct Rule {
    int32_t id;
    conditions::Statement body;
};

// The rules of the objects outside the function blocks, in ascending
// identifier order. Each function block template gives the rules of its
// blocks' own objects with their builders (the builder catalogue).
std::span<const Rule> deviceWideRules();

// Runs `rule`, the rule of a variable, method or menu; null where the object
// has none and is valid.
bool evaluate(const ObjectAccess& self, int context, const conditions::Statement* rule);

}  // namespace validity
