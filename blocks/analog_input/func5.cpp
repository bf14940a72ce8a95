/*
 * Adds the kFunc5 block's description to the catalogue by instantiating the shared describeBlock
 * template.
 */
#include "blocks/analog_input/describe.h"
#include "blocks/analog_input/describe_block.h"
#include "blocks/analog_input/func5.h"

namespace analog_input {

void describeFunc5(description::Catalogue& catalogue) { describeBlock<kFunc5>(catalogue); }

}  // namespace analog_input
