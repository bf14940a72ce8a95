// The roles of the analog-input template: a table of the template, the
// device-wide menus and the dependents table name a block's object by the
// identifier of the object of the same role in the template's first block,
// the volume-flow block, written as its descriptor's field
// (`kTemplateBlock.variables.outValue`); `twin` gives a block's own object of
// a role, `roleOf` the role of a block's own object (frame/roles.h).
#pragma once

#include "blocks/analog_input/descriptor.h"
#include "blocks/analog_input/func12.h"
#include "frame/roles.h"

#include <concepts>

namespace analog_input {

inline constexpr const AnalogInput& kTemplateBlock = kFunc12;

// A block's objects in the order of its descriptor: variables, commands,
// menus, the unit relation, the check method and the objects outside. A
// template, so that only a file that asks for them makes them.
template <std::same_as<AnalogInput> Block>
constexpr auto objectsOf(const Block& block) {
    return build::identifiersOf(block.variables, block.commands, block.menus, block.unitRelation, block.checkMethod,
                                block.outside);
}

// The block's object of `role`, and the role of the block's object `id`
// (notInTable for none): build::twin and build::roleOf.
using build::roleOf, build::twin;
constexpr const AnalogInput& templateBlockOf(const AnalogInput*) { return kTemplateBlock; }
int32_t twinAtRunTime(const AnalogInput& block, int32_t role);
int32_t roleAtRunTime(const AnalogInput& block, int32_t id);

}  // namespace analog_input
