/*
 * Adds the kFunc14 block's description to the catalogue by instantiating the shared describeBlock
 * template.
 */
#include "blocks/analog_input/describe.h"
#include "blocks/analog_input/describe_block.h"
#include "blocks/analog_input/func14.h"

namespace analog_input {

void describeFunc14(description::Catalogue& catalogue) { describeBlock<kFunc14>(catalogue); }

}  // namespace analog_input
