// What buildAll hands the host after the registration: the variables that
// each command's request and reply carry, and the relations computed from
// each variable.
#pragma once

#include "core/object_access.h"
#include "handover/rows.h"

#include <span>

namespace handover {

// Hands over `table`, one record per row in the table's order: the frame
// gives every command, in ascending identifier, with what its rows carry.
void registerTransactionVariables(ObjectAccess& self, std::span<const TransactionRow> table);
// Hands over `table`, the variable dependents table, in runs of rows that
// share one store.
void registerVariableDependents(ObjectAccess& self, std::span<const DependentsRow> table);

}  // namespace handover
