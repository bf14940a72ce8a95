// The reset and preset methods. Each shows its message, sets the block's
// set switch to reset (1) or preset (2) and writes it, shows the message
// again while the runtime pauses, then sets the switch back to totalize (0)
// and writes it again. A communication error found on the way ends the
// method where it stands: after the first write the switch stays at reset
// or preset, and the device is not written back to totalize.
#include "blocks/totalizer/texts.h"

namespace totalizer {
namespace {

struct SetMethod {
    int32_t id;
    const char* label;
    // Without blanks before the language tags, with "|sp|" for Spanish.
    const char* message;
    int32_t setting;
};

constexpr int32_t kTotalize = 0;

constexpr SetMethod kMethods[] = {
    {kTemplateBlock.methods.reset, kReset, "Reset|de|Rücksetzen|fr|Remise à zéro|it|Reset|sp|Reset"_t, 1},
    {kTemplateBlock.methods.preset, kPreset, "Preset|de|Vorladen|fr|Initialiser|it|Preimposta|sp|Predeterminar", 2},
};

CDDObject* method(AttributeCalculation& self, int context, CDDObject* object) {
    const Filled f(object);
    const SetMethod& row = build::templateRow(kMethods, f.role);
    build::Method m(self, context, object);
    if (f.totalizer.methodLabel == MethodLabel::First) m.label(row.label).methodClass(14);
    else m.methodClass(14).label(row.label);
    m.access(ddAccessOnline).validity();
    return m.done();
}

void setTotalizer(MethodRun& run) {
    const Totalizer& t = totalizerOf(run.method());
    const SetMethod& row = build::templateRow(kMethods, roleOf(t, run.method()));
    const int32_t setSwitch = t.variables.setTotal;
    const int32_t writeSwitch = t.commands.writeSetTotal;
    MethodRuntime& runtime = run.runtime();

    const int32_t iLen = 250;
    const char* sz = row.message;
    run.namedValues({{"sz", sz}, {"iLen", iLen}});
    run.displayMessage(sz);
    run.putInt(setSwitch, row.setting);
    run.writeCommand(writeSwitch);
    run.namedValues({{"sz", sz}, {"iLen", iLen}});
    run.delayWithMessage(sz);
    run.putInt(setSwitch, kTotalize);
    run.writeCommand(writeSwitch);
    runtime.saveValues();
}

}  // namespace

void describeMethods(description::Catalogue& catalogue, const Totalizer& t) {
    for (const SetMethod& row : kMethods) catalogue.method(twin(t, row.id), method, description::entry<setTotalizer>);
}

}  // namespace totalizer
