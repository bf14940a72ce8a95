// A totalizer counts in a unit of the kind of flow its channel selects, so
// a change of channel changes the unit. Two ways lead there:
//
//   - editing the channel selector: before the edit the unit in use is
//     remembered for the old channel; after it the unit becomes a fixed unit
//     of the new channel's kind (Totalizer 1 then also sends the channel and
//     the unit to the device);
//   - editing the block's channel parameter: after the edit (and the copy
//     into the selector) the unit is exchanged with the one remembered for
//     the new channel, between mass flow and volume flow.
//
// The memories are host-side variables, per totalizer: the channel last seen
// and one unit per kind of flow. Every value moves by the long-value
// operations, except the fixed unit of the correction, an integer.
#include "frame/rows.h"
#include "procedures/describe.h"
#include "procedures/methods.h"
#include "procedures/totalizers.h"
#include "validity/korvant.h"

#include <iterator>

namespace procedures {
namespace {

// The channel codes that carry a unit.
using korvant::channel::kCorrectedVolumeFlow;
using korvant::channel::kMassFlow;
using korvant::channel::kVolumeFlow;

// --- The memories -------------------------------------------------------------------------

// The attributes of one memory: its size and its default. The flags start
// at 0; the remembered channel at 1, which is no channel, so that the first
// exchange always counts as a change; the units at "t", "m³" and "Nm³".
struct Memory {
    int32_t size;
    int32_t defaultValue;
};

constexpr Memory kFlag = {1, 0};
constexpr Memory kChannel = {2, 1};
constexpr Memory kMassFlowUnit = {2, 1092};
constexpr Memory kVolumeFlowUnit = {2, 1034};
constexpr Memory kCorrectedVolumeFlowUnit = {2, 1521};

Memory memoryOf(const TotalizerObjects& t, int32_t id) {
    const totalizer::Bookkeeping& b = t.bookkeeping;
    if (id == b.channel) return kChannel;
    if (id == b.massFlowUnit) return kMassFlowUnit;
    if (id == b.volumeFlowUnit) return kVolumeFlowUnit;
    if (id == b.correctedVolumeFlowUnit) return kCorrectedVolumeFlowUnit;
    for (int32_t flag : t.flags)
        if (id == flag) return kFlag;
    build::notInTable(id);
}

CDDObject* memory(AttributeCalculation& self, int context, CDDObject* object) {
    const int32_t id = build::idOf(object);
    const Memory m = memoryOf(totalizerObjectsOf(id), id);
    build::Variable v(self, context, object);
    v.label().classes(build::kLocalClass).unsignedInt(m.size).defaultValue(build::integer(m.defaultValue));
    return v.done();
}

// --- Save, restore, save and restore --------------------------------------------------------

// The unit memory of `channel`, 0 for a channel without one.
int32_t unitMemoryOf(const totalizer::Bookkeeping& b, DDLong channel) {
    switch (channel) {
        case kVolumeFlow: return b.volumeFlowUnit;
        case kMassFlow: return b.massFlowUnit;
        case kCorrectedVolumeFlow: return b.correctedVolumeFlowUnit;
        default: return 0;
    }
}

// Before the selector is edited: the unit in use, remembered for the
// selector's channel. The remembered channel stays.
void saveUnits(MethodRun& run) {
    const TotalizerObjects& t = totalizerObjectsOf(run.method());
    const DDLong channel = run.getLong(t.selector);
    const DDLong unit = run.getLong(t.unit);
    if (int32_t memory = unitMemoryOf(t.bookkeeping, channel)) run.putLong(memory, unit);
    run.runtime().saveValues();
}

// The unit remembered for the selector's channel becomes the unit. Every
// memory is read, in this order, before the channel's is taken.
void restoreUnits(MethodRun& run) {
    const TotalizerObjects& t = totalizerObjectsOf(run.method());
    const totalizer::Bookkeeping& b = t.bookkeeping;
    const DDLong channel = run.getLong(t.selector);
    const int32_t memories[] = {b.volumeFlowUnit, b.massFlowUnit, b.correctedVolumeFlowUnit};
    DDLong units[std::size(memories)];
    for (size_t i = 0; i < std::size(memories); ++i) units[i] = run.getLong(memories[i]);
    const int32_t memory = unitMemoryOf(b, channel);
    for (size_t i = 0; i < std::size(memories); ++i)
        if (memories[i] == memory) run.putLong(t.unit, units[i]);
    run.runtime().saveValues();
}

// After the block's channel parameter is edited (and copied into the
// selector): on a change, the new channel is remembered, and a change to
// volume flow or mass flow puts the unit in use into the memory of the other
// kind and the new kind's memory into the unit. The unit in use is taken for
// the other kind's whatever the old channel was.
void saveAndRestoreUnits(MethodRun& run) {
    const TotalizerObjects& t = totalizerObjectsOf(run.method());
    const totalizer::Bookkeeping& b = t.bookkeeping;
    const DDLong oldChannel = run.getLong(b.channel);
    const DDLong newChannel = run.getLong(t.selector);
    const DDLong massFlow = run.getLong(b.massFlowUnit);
    const DDLong volumeFlow = run.getLong(b.volumeFlowUnit);
    const DDLong unit = run.getLong(t.unit);
    if (oldChannel != newChannel) {
        run.putLong(b.channel, newChannel);
        if (newChannel == kVolumeFlow) {
            run.putLong(b.massFlowUnit, unit);
            run.putLong(t.unit, volumeFlow);
        } else if (newChannel == kMassFlow) {
            run.putLong(b.volumeFlowUnit, unit);
            run.putLong(t.unit, massFlow);
        }
    }
    run.runtime().saveValues();
}

// --- The correction after an edit of the selector ---------------------------------------

// The fixed unit of each channel's kind: "g", "cm³", "Nl".
struct FixedUnit {
    DDLong channel;
    int unit;
};
constexpr FixedUnit kFixedUnits[] = {{kMassFlow, 1089}, {kVolumeFlow, 1036}, {kCorrectedVolumeFlow, 1531}};

// The edited channel's fixed unit (any other channel keeps the unit), saved
// before anything reaches the device; then, where the totalizer sends them,
// the channel to the device and the unit read back and written.
void correctUnit(MethodRun& run) {
    const TotalizerObjects& t = totalizerObjectsOf(run.method());
    MethodRuntime& runtime = run.runtime();
    const DDLong channel = runtime.getEditedLongValue();
    for (const FixedUnit& fixed : kFixedUnits) {
        if (channel != fixed.channel) continue;
        run.putInt(t.unit, fixed.unit);
        break;
    }
    runtime.saveValues();
    if (!t.correctionSends) return;
    run.writeCommand(t.writeSelector);
    run.readCommand(t.readUnit);
    run.writeCommand(t.writeUnit);
}

}  // namespace

void describeTotalizerUnits(description::Catalogue& catalogue) {
    using description::entry;
    for (const TotalizerObjects& t : kTotalizerObjects) {
        catalogue.method(t.save, method<ddAccessOffline, 14>, entry<saveUnits>);
        catalogue.method(t.restore, method<ddAccessOffline, 14>, entry<restoreUnits>);
        catalogue.method(t.saveAndRestore, method<ddAccessOnline, 14>, entry<saveAndRestoreUnits>);
        for (int32_t id : t.flags) catalogue.builder(id, memory);
        const totalizer::Bookkeeping& b = t.bookkeeping;
        for (int32_t id : {b.channel, b.massFlowUnit, b.volumeFlowUnit, b.correctedVolumeFlowUnit})
            catalogue.builder(id, memory);
        catalogue.method(t.correctUnit, method<ddAccessOffline, 14>, entry<correctUnit>);
        // The selector's action after a write does nothing.
        if (t.afterWrite) catalogue.method(t.afterWrite, method<ddAccessOffline, 14>, entry<description::emptyBody>);
    }
}

}  // namespace procedures
