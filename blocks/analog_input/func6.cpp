#include "blocks/analog_input/describe.h"
#include "blocks/analog_input/func6.h"
#include "blocks/analog_input/subsystems.h"

namespace analog_input {

void describeFunc6(description::Catalogue& catalogue) { describeBlock<kFunc6>(catalogue); }

}  // namespace analog_input
