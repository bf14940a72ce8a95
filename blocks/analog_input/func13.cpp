/*
 * Registers the corrected-volume-flow analog-input block by instantiating the shared template
 * registration describeBlock with its descriptor kFunc13.
 */
#include "blocks/analog_input/describe.h"
#include "blocks/analog_input/describe_block.h"
#include "blocks/analog_input/func13.h"

namespace analog_input {

void describeFunc13(description::Catalogue& catalogue) { describeBlock<kFunc13>(catalogue); }

}  // namespace analog_input
