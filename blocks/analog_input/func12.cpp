/*
 * Registers the volume-flow analog-input block by instantiating the shared template registration
 * describeBlock with its descriptor kFunc12.
 */
#include "blocks/analog_input/describe.h"
#include "blocks/analog_input/describe_block.h"
#include "blocks/analog_input/func12.h"

namespace analog_input {

void describeFunc12(description::Catalogue& catalogue) { describeBlock<kFunc12>(catalogue); }

}  // namespace analog_input
