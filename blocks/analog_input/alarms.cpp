// The block's alarm state as the device keeps it: four alarm sums (current,
// unacknowledged, unreported, disabled) and one alarm record of five values
// per limit. All are read-only dynamic values with fixed attributes.
#include "blocks/analog_input/template.h"
#include "profile/limit_texts.h"
#include "profile/texts.h"

namespace analog_input {
namespace {

using profile::kCurrentAlarmSum;
using profile::kDisabledAlarmSum;
using profile::kUnacknowledgedAlarmSum;
using profile::kUnreportedAlarmSum;

// The ids in kAlarmSums come from the template block, not from the block being built, so a row is
// found by the object's role in its block, not by its id.
constexpr const Variables& v = kTemplateBlock.variables;

// An alarm sum by its role.
struct AlarmSumRow {
    // The template's id of the sum, which makes up the row's role.
    int32_t id;
    const char* label;
    const char* help;
};

// One row for each of the four sums, with the texts it is shown with.
constexpr AlarmSumRow kAlarmSums[] = {
    {v.alarmSums.current, kCurrentAlarmSum.label, kCurrentAlarmSum.help},
    {v.alarmSums.unacknowledged, kUnacknowledgedAlarmSum.label, kUnacknowledgedAlarmSum.help},
    {v.alarmSums.unreported, kUnreportedAlarmSum.label, kUnreportedAlarmSum.help},
    {v.alarmSums.disabled, kDisabledAlarmSum.label, kDisabledAlarmSum.help},
};

// The texts of each record, by limit (profile/limit_texts.h).
using profile::alarm_record::kRecords;
using profile::alarm_record::RecordTexts;

// The record a variable of `field` belongs to, and a variable builder with
// its label, help and the classes every record member has.
template <int32_t AlarmRecord::*Field>
const RecordTexts& recordOf(const AnalogInput& block, CDDObject* object) {
    const int32_t id = build::idOf(object);
    // A linear scan over the kLimits records, comparing the one member picked by Field. The texts
    // come from the same index in kRecords, so kRecords must be ordered like
    // block.variables.records.
    for (int limit = 0; limit < kLimits; ++limit)
        if (block.variables.records[limit].*Field == id) return kRecords[limit];
    // An id that no record has in that member is handed to notInTable.
    notInTable(id);
}

void member(build::Variable& v, const AnalogInput& block, const char* label, const char* help) {
    // Used by every record member, so all five builders share the dynamic classes.
    texts(v, block, label, help).classes(build::kDynamicParameterClasses);
}

}  // namespace

CDDObject* alarmSum(const AnalogInput& block, AttributeCalculation& self, int context, CDDObject* object) {
    const AlarmSumRow& row = build::templateRow(kAlarmSums, roleOf(block, build::idOf(object)));
    build::Variable v(self, context, object);
    // Blocks with alarmSumsTwice first add the block-parameter class, and then the dynamic classes
    // that every sum gets.
    if (block.alarmSumsTwice) v.label().classes(build::kBlockParameterClass);
    texts(v, block, row.label, row.help).classes(build::kDynamicParameterClasses);
    v.bitEnumerated(2, 0x8000).bitEnumerators(profile::kFunctionBlockAlarmSums).readOnly();
    return v.done();
}

CDDObject* recordUnacknowledged(const AnalogInput& block, AttributeCalculation& self, int context,
                                CDDObject* object) {
    // recordOf picks the texts for this limit and also turns away an id that is no record's
    // unacknowledged member.
    const RecordTexts& texts = recordOf<&AlarmRecord::unacknowledged>(block, object);
    build::Variable v(self, context, object);
    member(v, block, texts.unacknowledgedLabel, profile::alarm_record::kUnacknowledgedHelp);
    v.unsignedInt(1).readOnly();
    return v.done();
}

CDDObject* recordState(const AnalogInput& block, AttributeCalculation& self, int context, CDDObject* object) {
    const RecordTexts& texts = recordOf<&AlarmRecord::state>(block, object);
    build::Variable v(self, context, object);
    member(v, block, profile::alarm_record::kStateLabel, texts.stateHelp);
    // Starts at 0, with the state names of this limit's record.
    v.enumerated(1, 0).defaultValue(build::integer(0)).enumerators(texts.states).readOnly();
    return v.done();
}

CDDObject* recordTimeStamp(const AnalogInput& block, AttributeCalculation& self, int context, CDDObject* object) {
    // Its texts are left unused, because the time stamp's label and help are the same for every
    // limit. The call stays so that an id outside the records still reaches notInTable.
    recordOf<&AlarmRecord::timeStamp>(block, object);
    build::Variable v(self, context, object);
    member(v, block, profile::alarm_record::kTimeStamp.label, profile::alarm_record::kTimeStamp.help);
    v.type(ddTypeTimeStamp).readOnly();
    return v.done();
}

CDDObject* recordSubcode(const AnalogInput& block, AttributeCalculation& self, int context, CDDObject* object) {
    const RecordTexts& texts = recordOf<&AlarmRecord::subcode>(block, object);
    build::Variable v(self, context, object);
    // The label is the shared cause label; only the help differs from one limit to the next.
    member(v, block, profile::alarm_record::kCauseLabel, texts.subcodeHelp);
    v.unsignedInt(2).readOnly();
    return v.done();
}

CDDObject* recordValue(const AnalogInput& block, AttributeCalculation& self, int context, CDDObject* object) {
    const RecordTexts& texts = recordOf<&AlarmRecord::value>(block, object);
    build::Variable v(self, context, object);
    member(v, block, texts.valueLabel, texts.valueHelp);
    v.floating(-1).readOnly();
    return v.done();
}

}  // namespace analog_input
