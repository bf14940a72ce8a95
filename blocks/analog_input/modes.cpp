// The block modes: the target mode the operator sets and the actual,
// permitted and normal mode the block reports. Every attribute is fixed.
#include "blocks/analog_input/template.h"
#include "profile/texts.h"

namespace analog_input {
namespace {

using profile::kActualMode;
using profile::kNormalMode;
using profile::kPermittedMode;
using profile::kTargetMode;

constexpr const Variables& v = kTemplateBlock.variables;

// A mode by its role.
struct ModeRow {
    int32_t id;
    const char* label;
    const char* help;
    build::ClassSet classes;
    bool bits;
    bool writable;
};

constexpr ModeRow kModeRows[] = {
    {v.modes.target, kTargetMode.label, kTargetMode.help, build::kBlockParameterClass, false, true},
    {v.modes.actual, kActualMode.label, kActualMode.help, build::kDynamicParameterClasses, false, false},
    {v.modes.permitted, kPermittedMode.label, kPermittedMode.help, build::kBlockParameterClass, true, false},
    {v.modes.normal, kNormalMode.label, kNormalMode.help, build::kBlockParameterClass, false, false},
};

}  // namespace

CDDObject* mode(const AnalogInput& block, AttributeCalculation& self, int context, CDDObject* object) {
    const ModeRow& row = build::templateRow(kModeRows, roleOf(block, build::idOf(object)));
    build::Variable v(self, context, object);
    texts(v, block, row.label, row.help).classes(row.classes);
    if (row.bits)
        v.bitEnumerated(1, 0).defaultValue(build::integer(8)).bitEnumerators(profile::kFunctionBlockModeBits);
    else
        v.enumerated(1, 0).defaultValue(build::integer(8)).enumerators(profile::kFunctionBlockModes);
    row.writable ? v.readWrite() : v.readOnly();
    return v.done();
}

}  // namespace analog_input
