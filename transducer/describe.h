// The transducer block's builders: the synchronisation
// methods, the block object with its header, the measuring and
// configuration parameters with their units, status bytes and commands, the
// pages, the matrix-page selectors, the access codes, the system reset,
// the installation data, and the read and write commands of the block's
// parameters; then the flow, output, density, adjustment and sensor
// parameters, the display groups, the operating-matrix placeholders, the
// pressure settings, and the access-code and generic synchronisation
// methods.
#pragma once

#include "frame/description.h"

namespace transducer {

void describeSyncMethods(description::Catalogue& catalogue);
void describeBlockHeader(description::Catalogue& catalogue);
void describeMeasuring(description::Catalogue& catalogue);
void describeUnits(description::Catalogue& catalogue);
void describeStatusBytes(description::Catalogue& catalogue);
void describePages(description::Catalogue& catalogue);
void describeSelectors(description::Catalogue& catalogue);
void describeAccess(description::Catalogue& catalogue);
void describeInstallation(description::Catalogue& catalogue);
void describeCommands(description::Catalogue& catalogue);

void describeFlowParameters(description::Catalogue& catalogue);
void describeOutputParameters(description::Catalogue& catalogue);
void describeDensityBand(description::Catalogue& catalogue);
void describeAdjustments(description::Catalogue& catalogue);
void describeSensorData(description::Catalogue& catalogue);
void describeDisplayGroups(description::Catalogue& catalogue);
void describeMatrixPlaceholders(description::Catalogue& catalogue);
void describePressure(description::Catalogue& catalogue);
void describeAccessMethods(description::Catalogue& catalogue);
void describeGenericSyncMethods(description::Catalogue& catalogue);

}  // namespace transducer
