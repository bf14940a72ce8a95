// The block's three collections: the first with the block's mode, its
// simulation switch, output value and simulated value; the short one with
// its alarm summary; the blank one with mode, switch and output value, then
// the states and the values of the four alarm records. No collection reads
// a value.
#include "blocks/analog_input/template.h"
#include "profile/limit_texts.h"
#include "profile/texts.h"

namespace analog_input {
namespace {

// The descriptions of the alarm members of the blank collection, by limit.
struct BlankAlarm {
    const char* stateName;
    const char* state;
    const char* valueName;
    const char* value;
};
using profile::alarm_record::kRecords;
constexpr BlankAlarm kBlankAlarms[kLimits] = {
    {"hi_hi_alm_state", kRecords[HiHi].stateDescription, "hi_hi_alm_value", kRecords[HiHi].valueDescription},
    {"hi_alm_state", kRecords[Hi].stateDescription, "hi_alm_value", kRecords[Hi].valueDescription},
    {"lo_alm_state", kRecords[Lo].stateDescription, "lo_alm_value", kRecords[Lo].valueDescription},
    {"lo_lo_alm_state", kRecords[LoLo].stateDescription, "lo_lo_alm_value", kRecords[LoLo].valueDescription},
};

}  // namespace

// The collection's label is empty; every member's help is empty.
CDDObject* collection(const AnalogInput& block, AttributeCalculation& self, int context, CDDObject* object) {
    const Variables& b = block.variables;
    const Menus& menus = block.menus;
    const int32_t id = build::idOf(object);
    build::Collection c(self, context, object);
    c.label();
    if (id == menus.collection) {
        const build::Member members[] = {
            {"actual_mode", b.modes.actual, block.blockLabel},
            {"simulation_enabled", b.simulationEnabled, block.blockLabel},
            {"out", b.outValue, block.blockLabel},
            {"simulate_value", b.simulateValue, block.blockLabel},
        };
        c.members(members);
    } else if (id == menus.shortCollection) {
        const build::Member members[] = {{"alarm_sum", b.alarmSums.current, kAlarmSummaryLabel}};
        c.members(members);
    } else {
        // The states, then the values, each from the lowest limit to the highest.
        const build::Member members[] = {
            {"actual_mode", b.modes.actual, profile::kActualMode.label},
            {"simulation_enabled", b.simulationEnabled, kSimulationLabel},
            {"out", b.outValue, kOutputValueLabel},
            {kBlankAlarms[LoLo].stateName, b.records[LoLo].state, kBlankAlarms[LoLo].state},
            {kBlankAlarms[Lo].stateName, b.records[Lo].state, kBlankAlarms[Lo].state},
            {kBlankAlarms[Hi].stateName, b.records[Hi].state, kBlankAlarms[Hi].state},
            {kBlankAlarms[HiHi].stateName, b.records[HiHi].state, kBlankAlarms[HiHi].state},
            {kBlankAlarms[LoLo].valueName, b.records[LoLo].value, kBlankAlarms[LoLo].value},
            {kBlankAlarms[Lo].valueName, b.records[Lo].value, kBlankAlarms[Lo].value},
            {kBlankAlarms[Hi].valueName, b.records[Hi].value, kBlankAlarms[Hi].value},
            {kBlankAlarms[HiHi].valueName, b.records[HiHi].value, kBlankAlarms[HiHi].value},
        };
        c.members(members);
    }
    return c.done();
}

}  // namespace analog_input
