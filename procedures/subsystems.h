// The transfer passes and the device-wide procedures: the model variant and
// the ident-number selection with the block objects they number, the write
// locking around a write pass, the read and write pass lists with their
// actions, and the device check with its abort flag; the totalizers' channel
// selectors with the unit bookkeeping and correction on a change of channel,
// the unit-to-bus transfer, the transducer's unit relations, the adjustment
// transfers and density-adjustment items, the status-limit reset, the
// service test points and the tool menus' standard methods.
#pragma once

#include "frame/description.h"

namespace procedures {

void describeModelVariant(description::Parts& parts);
void describeBlockObjects(description::Parts& parts);
void describeWriteLocking(description::Parts& parts);
void describeTransferPasses(description::Parts& parts);
void describeDeviceCheck(description::Parts& parts);
// Per totalizer: the channel selector, its diagnostic copy and their commands.
void describeChannelSelection(description::Parts& parts);
// Per totalizer: the unit memories, the save, restore and save-and-restore
// methods, and the unit correction after an edit of the channel selector.
void describeTotalizerUnits(description::Parts& parts);
// The unit-to-bus parameter, its commands, its two local starters and the
// three methods that transfer.
void describeUnitToBus(description::Parts& parts);
// The transducer's unit relations and the low-flow cut-off's unit.
void describeUnitRelations(description::Parts& parts);
// The transfer methods of the adjustment dialogs.
void describeAdjustments(description::Parts& parts);
// The density adjustment's mode and second point, the overvoltage time and
// the nominal-diameter replacement.
void describeDensityAdjustment(description::Parts& parts);
void describeStatusLimit(description::Parts& parts);
void describeServiceTestPoints(description::Parts& parts);
void describeToolMenuMethods(description::Parts& parts);

}  // namespace procedures
