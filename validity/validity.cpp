#include "validity/validity.h"

namespace validity {

bool evaluate(const ObjectAccess& self, int context, const conditions::Statement* rule) {
    if (!rule) return true;
    // Every value read from the host belongs to this call and is deleted
    // when it returns, or when an exception leaves it.
    AutoDeleteList owned;
    return conditions::run(*rule, kValid, self, context, owned) == kValid;
}

}  // namespace validity
