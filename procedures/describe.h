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

void describeModelVariant(description::Catalogue& catalogue);
void describeBlockObjects(description::Catalogue& catalogue);
void describeWriteLocking(description::Catalogue& catalogue);
void describeTransferPasses(description::Catalogue& catalogue);
void describeDeviceCheck(description::Catalogue& catalogue);
// Per totalizer: the channel selector, its diagnostic copy and their commands.
void describeChannelSelection(description::Catalogue& catalogue);
// Per totalizer: the unit memories, the save, restore and save-and-restore
// methods, and the unit correction after an edit of the channel selector.
void describeTotalizerUnits(description::Catalogue& catalogue);
// The unit-to-bus parameter, its commands, its two local starters and the
// three methods that transfer.
void describeUnitToBus(description::Catalogue& catalogue);
// The transducer's unit relations and the low-flow cut-off's unit.
void describeUnitRelations(description::Catalogue& catalogue);
// The transfer methods of the adjustment dialogs.
void describeAdjustments(description::Catalogue& catalogue);
// The density adjustment's mode and second point, the overvoltage time and
// the nominal-diameter replacement.
void describeDensityAdjustment(description::Catalogue& catalogue);
void describeStatusLimit(description::Catalogue& catalogue);
void describeServiceTestPoints(description::Catalogue& catalogue);
void describeToolMenuMethods(description::Catalogue& catalogue);

}  // namespace procedures
