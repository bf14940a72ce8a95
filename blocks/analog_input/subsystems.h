// The analog-input blocks of the description: the template of this folder
// filled in from each block's descriptor.
#pragma once

#include "frame/description.h"

namespace analog_input {

// The generic block, with its output unit and range values.
void describeFunc1(description::Parts& parts);
// The mass-flow block, with its output unit and range values.
void describeFunc5(description::Parts& parts);
// The volume-flow block, with its output-unit enumeration.
void describeFunc12(description::Parts& parts);
// The corrected-volume-flow block.
void describeFunc13(description::Parts& parts);
// The density block.
void describeFunc14(description::Parts& parts);
// The reference-density block.
void describeFunc15(description::Parts& parts);
// The temperature block.
void describeFunc6(description::Parts& parts);

}  // namespace analog_input
