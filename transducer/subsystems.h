// The transducer block's parts of the description: the synchronisation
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

void describeSyncMethods(description::Parts& parts);
void describeBlockHeader(description::Parts& parts);
void describeMeasuring(description::Parts& parts);
void describeUnits(description::Parts& parts);
void describeStatusBytes(description::Parts& parts);
void describePages(description::Parts& parts);
void describeSelectors(description::Parts& parts);
void describeAccess(description::Parts& parts);
void describeInstallation(description::Parts& parts);
void describeCommands(description::Parts& parts);

void describeFlowParameters(description::Parts& parts);
void describeOutputParameters(description::Parts& parts);
void describeDensityBand(description::Parts& parts);
void describeAdjustments(description::Parts& parts);
void describeSensorData(description::Parts& parts);
void describeDisplayGroups(description::Parts& parts);
void describeMatrixPlaceholders(description::Parts& parts);
void describePressure(description::Parts& parts);
void describeAccessMethods(description::Parts& parts);
void describeGenericSyncMethods(description::Parts& parts);

}  // namespace transducer
