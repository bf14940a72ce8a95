// What buildAll hands the host after the registration: the variables that
// each command's request and reply carry, and the relations computed from
// each variable.
#pragma once

#include "core/object_access.h"

namespace handover {

void registerTransactionVariables(ObjectAccess& self);
void registerVariableDependents(ObjectAccess& self);

}  // namespace handover
