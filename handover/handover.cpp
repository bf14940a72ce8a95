#include "handover/handover.h"

namespace handover {

void registerTransactionVariables(AttributeCalculation&) {}
void registerVariableDependents(AttributeCalculation&) {}

}  // namespace handover
