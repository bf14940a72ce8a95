// The limit supervision of the totalizer: the four alarm records that the
// device reports (read-only dynamic values), the four limits that raise them
// and their shared hysteresis (writable, shown with two decimals), and the
// block's channel, whose edit is copied into the channel copy and then lets
// the unit bookkeeping exchange the unit between mass and volume flow.
#include "blocks/totalizer/texts.h"
#include "profile/limit_texts.h"
#include "profile/texts.h"

namespace totalizer {
namespace {

// Roles: Totalizer 1's objects (totalizer.h).
constexpr const Variables& v = kTemplateBlock.variables;

using build::Handling;
using build::integer;
using build::real;

// --- The alarm records ------------------------------------------------------------------

// The records' texts, by limit (profile/limit_texts.h).
constexpr const auto& kTexts = profile::alarm_record::kRecords;
using profile::alarm_record::kCauseLabel;
using profile::alarm_record::kStateLabel;
using profile::alarm_record::kTimeStamp;
using profile::alarm_record::kUnacknowledgedHelp;

// Each record: unacknowledged, state, time stamp, subcode (the cause) and
// the output value at the time of the alarm, each a read-only dynamic value;
// the time stamp has a type and nothing more, the value no default.
constexpr build::FixedVariable unacknowledged(Limit l) {
    return {.id = v.records[l].unacknowledged, .label = kTexts[l].unacknowledgedLabel, .help = kUnacknowledgedHelp,
            .classes = kDynamicParameterClasses, .type = ddTypeUnsigned, .size = 1};
}
constexpr build::FixedVariable state(Limit l) {
    return {.id = v.records[l].state, .label = kStateLabel, .help = kTexts[l].stateHelp,
            .classes = kDynamicParameterClasses, .type = ddTypeEnumerated, .size = 1, .defaultValue = integer(0),
            .enumerators = kTexts[l].states};
}
constexpr build::FixedVariable timeStamp(Limit l) {
    return {.id = v.records[l].timeStamp, .label = kTimeStamp.label, .help = kTimeStamp.help,
            .classes = kDynamicParameterClasses, .type = ddTypeTimeStamp, .size = 0};
}
constexpr build::FixedVariable subcode(Limit l) {
    return {.id = v.records[l].subcode, .label = kCauseLabel, .help = kTexts[l].subcodeHelp,
            .classes = kDynamicParameterClasses, .type = ddTypeUnsigned, .size = 2};
}
constexpr build::FixedVariable value(Limit l) {
    return {.id = v.records[l].value, .label = kTexts[l].valueLabel, .help = kTexts[l].valueHelp,
            .classes = kDynamicParameterClasses, .type = ddTypeFloat, .size = 0};
}

constexpr build::FixedVariable kRecordRows[] = {
    unacknowledged(HiHi), state(HiHi), timeStamp(HiHi), subcode(HiHi), value(HiHi),
    unacknowledged(Hi),   state(Hi),   timeStamp(Hi),   subcode(Hi),   value(Hi),
    unacknowledged(Lo),   state(Lo),   timeStamp(Lo),   subcode(Lo),   value(Lo),
    unacknowledged(LoLo), state(LoLo), timeStamp(LoLo), subcode(LoLo), value(LoLo),
};

// --- The limits and the hysteresis --------------------------------------------------------

// The limits stand open (the double 3.4e+38, not the largest float) until set.
constexpr double kOpen = 3.4e+38;
constexpr const char* kTwoDecimals = ".2f";

constexpr build::FixedVariable kLimitRows[] = {
    {v.limits[LoLo], kLoLoLimLabel, profile::kLimitHelps[LoLo], kBlockParameterClass, ddTypeFloat, 0, 0, real(-kOpen),
     Handling::ReadWrite, {}, {}, kTwoDecimals},
    {v.limits[Lo], kLoLimLabel, profile::kLimitHelps[Lo], kBlockParameterClass, ddTypeFloat, 0, 0, real(-kOpen),
     Handling::ReadWrite, {}, {}, kTwoDecimals},
    {v.limits[Hi], kHiLimLabel, profile::kLimitHelps[Hi], kBlockParameterClass, ddTypeFloat, 0, 0, real(kOpen),
     Handling::ReadWrite, {}, {}, kTwoDecimals},
    {v.limits[HiHi], kHiHiLimLabel, profile::kLimitHelps[HiHi], kBlockParameterClass, ddTypeFloat, 0, 0, real(kOpen),
     Handling::ReadWrite, {}, {}, kTwoDecimals},
    {v.alarmHysteresis, profile::kHysteresis.label, profile::kHysteresis.help, kBlockParameterClass, ddTypeFloat, 0,
     0, real(0.5), Handling::ReadWrite, {}, {}, kTwoDecimals},
};

// --- The channel -----------------------------------------------------------------------

// Mass flow is offered unless the model variant reads 1, which neither
// Korvant is; the read stays because the host observes it.
CDDObject* channel(AttributeCalculation& self, int context, CDDObject* object) {
    const Filled f(object);
    build::Variable v(self, context, object);
    v.label(kChannelLabel).help(kChannelHelp);
    v.classes(build::kBlockParameterClass)
        .enumerated(2, 0)
        .defaultValue(integer(korvant::channel::kVolumeFlow))
        .enumerator(kChannelOff);
    if (v.holds(conditions::ne(oid::phys_measid, 1))) v.enumerator(kChannelMassFlow);
    v.enumerator(kChannelVolumeFlow);
    v.postEditActions({f.totalizer.outside.copyChannel, f.totalizer.outside.saveAndRestoreUnits});
    v.readWrite();
    return v.done();
}

}  // namespace

void describeLimits(description::Catalogue& catalogue, const Totalizer& t) {
    family(catalogue, t, kRecordRows, fixedVariableOf<kRecordRows>);
    family(catalogue, t, kLimitRows, fixedVariableOf<kLimitRows>);
    catalogue.builder(t.variables.channel, channel);
}

}  // namespace totalizer
