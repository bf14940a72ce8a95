/*
 * Adds the kFunc6 block's description to the catalogue by instantiating the shared describeBlock
 * template.
 */
#include "blocks/analog_input/describe.h"
#include "blocks/analog_input/describe_block.h"
#include "blocks/analog_input/func6.h"

namespace analog_input {

void describeFunc6(description::Catalogue& catalogue) { describeBlock<kFunc6>(catalogue); }

}  // namespace analog_input
