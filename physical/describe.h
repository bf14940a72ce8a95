// The physical block's builders: the block object with its header, modes
// and alarm summaries, the identification, diagnosis and protection
// parameters, the diagnosis and reset pages with the factory-reset methods,
// the identification tabs with the numeric software revision, and the
// standard commands; then the special parameters and service values with
// the error catalogue, the module identification, the local display
// settings, the system condition and the selector placeholders, with their
// commands.
#pragma once

#include "frame/description.h"

namespace physical {

void describeBlockHeader(description::Catalogue& catalogue);
void describeIdentification(description::Catalogue& catalogue);
void describeDiagnosis(description::Catalogue& catalogue);
void describeResetPages(description::Catalogue& catalogue);
void describeIdentificationTabs(description::Catalogue& catalogue);
void describeStandardCommands(description::Catalogue& catalogue);

void describeServiceValues(description::Catalogue& catalogue);
void describeSystemCondition(description::Catalogue& catalogue);
void describeCommands(description::Catalogue& catalogue);
void describeModuleIdentification(description::Catalogue& catalogue);
void describeDisplaySettings(description::Catalogue& catalogue);
void describePlaceholders(description::Catalogue& catalogue);

}  // namespace physical
