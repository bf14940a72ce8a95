// The physical block's parts of the description. Part A: the block object
// with its header, modes and alarm summaries, the identification,
// diagnosis and protection parameters, the diagnosis and reset pages with
// the factory-reset methods, the identification tabs with the numeric
// software revision, and the standard commands. Part B: the special
// parameters and service values with the error catalogue, the module
// identification, the local display settings, the system condition and the
// selector placeholders, with their commands.
#pragma once

#include "frame/description.h"

namespace physical {

void describeBlockHeader(description::Parts& parts);
void describeIdentification(description::Parts& parts);
void describeDiagnosis(description::Parts& parts);
void describeResetPages(description::Parts& parts);
void describeIdentificationTabs(description::Parts& parts);
void describeStandardCommands(description::Parts& parts);

void describeServiceValues(description::Parts& parts);
void describeSystemCondition(description::Parts& parts);
void describeCommands(description::Parts& parts);
void describeModuleIdentification(description::Parts& parts);
void describeDisplaySettings(description::Parts& parts);
void describePlaceholders(description::Parts& parts);

}  // namespace physical
