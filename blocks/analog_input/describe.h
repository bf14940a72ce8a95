// The analog-input blocks of the description: the template of this folder
// filled in from each block's descriptor.
#pragma once

#include "frame/description.h"

namespace analog_input {

// The generic block, with its output unit and range values.
void describeFunc1(description::Catalogue& catalogue);
// The mass-flow block, with its output unit and range values.
void describeFunc5(description::Catalogue& catalogue);
// The volume-flow block, with its output-unit enumeration.
void describeFunc12(description::Catalogue& catalogue);
// The corrected-volume-flow block.
void describeFunc13(description::Catalogue& catalogue);
// The density block.
void describeFunc14(description::Catalogue& catalogue);
// The reference-density block.
void describeFunc15(description::Catalogue& catalogue);
// The temperature block.
void describeFunc6(description::Catalogue& catalogue);

}  // namespace analog_input
