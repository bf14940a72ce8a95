#include "validity/validity.h"

namespace validity {

bool evaluate(const AttributeCalculation&, int, int32_t) { return true; }

}  // namespace validity
