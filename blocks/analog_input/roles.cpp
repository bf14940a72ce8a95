// The search at run time for a block's object of a role and the role of a
// block's object, on the objects of every analog-input block indexed once.
#include "blocks/analog_input/instances.h"
#include "blocks/analog_input/roles.h"

namespace analog_input {

namespace {

constexpr build::InstanceIndex kIndex{kBlocks};

}  // namespace

int32_t twinAtRunTime(const AnalogInput& block, int32_t role) { return kIndex.twin(block, role); }
int32_t roleAtRunTime(const AnalogInput& block, int32_t id) { return kIndex.roleOf(block, id); }

}  // namespace analog_input
