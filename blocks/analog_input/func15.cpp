/*
 * Adds the kFunc15 block's description to the catalogue by instantiating the shared describeBlock
 * template.
 */
#include "blocks/analog_input/describe.h"
#include "blocks/analog_input/describe_block.h"
#include "blocks/analog_input/func15.h"

namespace analog_input {

void describeFunc15(description::Catalogue& catalogue) { describeBlock<kFunc15>(catalogue); }

}  // namespace analog_input
