// The channel of each totalizer as the user edits it and the transfer passes
// move it: the channel selector, an image of the block's channel parameter
// whose actions keep the totalizer's unit in step with the channel, and the
// diagnostic copy, the same parameter as the device holds it, which the host
// fills through its own read. All three read and write commands of a
// totalizer address the block's channel parameter at relative index 12. The
// copies between the block's channel and the selector keep the two equal.
#include "blocks/totalizer/texts.h"
#include "frame/rows.h"
#include "procedures/describe.h"
#include "procedures/methods.h"
#include "procedures/totalizers.h"
#include "validity/korvant.h"

#include <array>
#include <span>

namespace procedures {

namespace {

using build::Enumerator;

// The channel codes that only the diagnostic copy knows: the target and the
// carrier flows.
constexpr Enumerator kCorrectedVolumeFlow = {korvant::channel::kCorrectedVolumeFlow,
                                             korvant::measurand::kCorrectedVolumeFlow};
constexpr Enumerator kDeviceChannels[] = {
    totalizer::kChannelOff,
    totalizer::kChannelMassFlow,
    totalizer::kChannelVolumeFlow,
    kCorrectedVolumeFlow,
    {1164, "|en|Targ.mass flow|de|Ziel Massefluss|fr|Targ.mass flow|it|Port.mass.target"},
    {1167, "|en|Targ.vol.flow|de|Ziel Vol. Fluss|fr|Targ.vol.flow|it|Port.vol.target"},
    {1169, "|en|Cor.targ.v.fl.|de|Ziel N. Vol. Fl.|fr|Cor.targ.v.fl.|it|Por.vol.cor.targ"},
    {1170, "|en|Carr.mass flow|de|Träger Masse Fl.|fr|Carr.mass flow|it|Port.massa carr"_t},
    {1172, "|en|Carr.vol.flow|de|Träger Vol Fluss|fr|Carr.vol.flow|it|Port.volum.carr."_t},
    {1174, "|en|Cor.carr.v.fl|de|Träger N. Vol Fl|fr|Cor.carr.v.fl|it|Por.vol.cor.carr"_t},
};
// Off, mass flow and volume flow: the selector's channels on every model.
constexpr std::span<const Enumerator> kFlowChannels(kDeviceChannels, 3);

// Volume flow unless the user or the device chose another.
constexpr int32_t kDefaultChannel = korvant::channel::kVolumeFlow;

// Corrected volume flow only on the Korvant 30. Before an edit the unit in
// use is remembered for the old channel, after it the unit follows the new
// one; after a read the block's own channel parameter overwrites the value.
CDDObject* selector(AttributeCalculation& self, int context, CDDObject* object) {
    const TotalizerObjects& t = totalizerObjectsOf(build::idOf(object));
    build::Variable v(self, context, object);
    v.label(totalizer::kChannelLabel).help(totalizer::kChannelHelp);
    v.classes(build::kBlockParameterClass)
        .enumerated(2, 0)
        .defaultValue(build::integer(kDefaultChannel))
        .enumerators(kFlowChannels);
    if (v.holds(korvant::kKorvant30)) v.enumerator(kCorrectedVolumeFlow);
    v.readWrite();
    v.preEditActions({t.save}).postEditActions({t.correctUnit}).postReadActions({t.afterRead});
    if (t.afterWrite) v.postWriteActions({t.afterWrite});
    return v.done();
}

// Read-only, every channel code the device may report, no text of its own.
CDDObject* diagnosticCopy(AttributeCalculation& self, int context, CDDObject* object) {
    build::Variable v(self, context, object);
    v.label().readOnly().classes(build::kBlockParameterClass);
    v.enumerated(2, 0).defaultValue(build::integer(kDefaultChannel)).enumerators(kDeviceChannels);
    return v.done();
}

// The block's channel parameter.
constexpr int32_t kChannelIndex = 12;

// A command of the channel parameter and the one variable it carries.
struct ChannelCommand {
    int32_t id;
    enumDDCommandOperationType operation;
    build::DataItem item;
};

// The selector's read and write, and the diagnostic copy's read.
std::array<ChannelCommand, 3> channelCommandsOf(const TotalizerObjects& t) {
    return {{{t.readSelector, ddOperationRead, {t.selector}},
             {t.writeSelector, ddOperationWrite, {t.selector}},
             {t.readDiagnosticCopy, ddOperationRead, {t.diagnosticCopy}}}};
}

CDDObject* channelCommand(AttributeCalculation& self, int context, CDDObject* object) {
    const int32_t id = build::idOf(object);
    const TotalizerObjects& t = totalizerObjectsOf(id);
    for (const ChannelCommand& command : channelCommandsOf(t))
        if (command.id == id)
            return build::fixedCommand(self, context, object,
                                       {id, command.operation, build::onBlock(t.block, kChannelIndex),
                                        std::span(&command.item, 1)});
    build::notInTable(id);
}

// --- The copies between the block's channel and the selector ---------------------------------

// The value just edited into `to`, as an integer; the put's answer is not used.
void editedInto(MethodRun& run, int32_t to) {
    MethodRuntime& runtime = run.runtime();
    const int value = runtime.getEditedIntValue();
    run.putInt(to, value);
    runtime.saveValues();
}

// After an edit of the block's channel (its first post-edit action): the
// edited channel into the selector.
void copyChannel(MethodRun& run) { editedInto(run, totalizerObjectsOf(run.method()).selector); }

// An edited value into the block's channel.
void copyIntoChannel(MethodRun& run) { editedInto(run, totalizerObjectsOf(run.method()).channel); }

// After a read of the selector: the block's channel into the selector, as a
// long value or, where the row says so, as an integer.
void copyAfterRead(MethodRun& run) {
    const TotalizerObjects& t = totalizerObjectsOf(run.method());
    if (t.afterReadByInteger) {
        const int value = run.getInt(t.channel);
        run.putInt(t.selector, value);
    } else {
        const DDLong value = run.getLong(t.channel);
        run.putLong(t.selector, value);
    }
    run.runtime().saveValues();
}

}  // namespace

void describeChannelSelection(description::Catalogue& catalogue) {
    for (const TotalizerObjects& t : kTotalizerObjects) {
        catalogue.builder(t.selector, selector);
        catalogue.builder(t.diagnosticCopy, diagnosticCopy);
        for (const ChannelCommand& command : channelCommandsOf(t))
            catalogue.command(command.id, channelCommand, command.operation, std::span(&command.item, 1));
        catalogue.method(t.copyChannel, method<ddAccessOffline, 14>, description::entry<copyChannel>);
        catalogue.method(t.afterRead, method<ddAccessOffline, 14>, description::entry<copyAfterRead>);
        catalogue.method(t.copyIntoChannel, method<ddAccessOffline, 14>, description::entry<copyIntoChannel>);
    }
}

}  // namespace procedures
