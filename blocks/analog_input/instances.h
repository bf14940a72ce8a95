// The descriptors of the analog-input blocks, for what looks at a block as a
// whole (the tests compare each block with the template's first block).
#pragma once

#include "blocks/analog_input/descriptor.h"

namespace analog_input {

// The generic block.
extern const AnalogInput kFunc1;
// The mass-flow block.
extern const AnalogInput kFunc5;
// The temperature block.
extern const AnalogInput kFunc6;
// The volume-flow block, the template's first.
extern const AnalogInput kFunc12;
// The corrected-volume-flow block.
extern const AnalogInput kFunc13;
// The density block.
extern const AnalogInput kFunc14;
// The reference-density block.
extern const AnalogInput kFunc15;

}  // namespace analog_input
