// The roles of a block's objects: an object's position among the objects
// of its descriptor, named by the template's first block's object there.
#include "blocks/analog_input/template.h"

namespace analog_input {
namespace {

constexpr std::array<int32_t, kRoles> kTemplateObjects = objectsOf(kTemplateBlock);

}  // namespace

int32_t twin(const AnalogInput& block, int32_t role) {
    for (std::size_t i = 0; i < kRoles; ++i)
        if (kTemplateObjects[i] == role) return objectsOf(block)[i];
    notInTable(role);
}

int32_t roleOf(const AnalogInput& block, int32_t id) {
    const std::array<int32_t, kRoles> own = objectsOf(block);
    for (std::size_t i = 0; i < kRoles; ++i)
        if (own[i] == id) return kTemplateObjects[i];
    notInTable(id);
}

}  // namespace analog_input
