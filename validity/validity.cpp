#include "validity/validity.h"

#include <algorithm>

namespace validity {

const Rule* findRule(int32_t id) {
    std::span<const Rule> rules = storedRules();
    auto it = std::ranges::lower_bound(rules, id, {}, &Rule::id);
    return it != rules.end() && it->id == id ? &*it : nullptr;
}

bool evaluate(const ObjectAccess& self, int context, int32_t id) {
    const Rule* rule = findRule(id);
    if (!rule) return true;
    // Every value read from the host belongs to this call and is deleted
    // when it returns, or when an exception leaves it.
    AutoDeleteList owned;
    return conditions::run(rule->body, kValid, self, context, owned) == kValid;
}

}  // namespace validity
