/*
 * Registers the generic analog-input block by instantiating the shared template registration
 * describeBlock with its descriptor kFunc1.
 */
#include "blocks/analog_input/describe.h"
#include "blocks/analog_input/describe_block.h"
#include "blocks/analog_input/func1.h"

namespace analog_input {

void describeFunc1(description::Catalogue& catalogue) { describeBlock<kFunc1>(catalogue); }

}  // namespace analog_input
