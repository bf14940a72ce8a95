// What buildAll hands the host after the registration: the variables that
// each command's request and reply carry, and the relations computed from
// each variable.
#pragma once

#include "frame/attribute_calculation.h"

namespace handover {

void registerTransactionVariables(AttributeCalculation& self);
void registerVariableDependents(AttributeCalculation& self);

}  // namespace handover
