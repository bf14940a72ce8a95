// The analog-input blocks of the description: the template of this folder
// filled in from each block's descriptor.
#pragma once

#include "frame/description.h"

namespace analog_input {

// The volume-flow block, with its output-unit enumeration.
void describeFunc12(description::Parts& parts);

}  // namespace analog_input
