// The block's three collections: the first with the block's mode, its
// simulation switch, output value and simulated value; the short one with
// its alarm summary; the blank one with mode, switch and output value, then
// the states and the values of the four alarm records. No collection reads
// a value.
#include "blocks/analog_input/template.h"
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
constexpr BlankAlarm kBlankAlarms[kLimits] = {
    {"hi_hi_alm_state",
     "Status Upper Limit Alarm  |de|Status Oberer Alarmgrenzwert  |fr|Etat Limite d'alarme supérieure  "
     "|it|Stato Valore limite superiore allarme  |es|Status Valor límite superior de la alarma"_t,
     "hi_hi_alm_value",
     "Output Value Upper Alarm  |de|Ausgangswert Alarm Oben  |fr|Valeur de sortie d'alarme supérieure  "
     "|it|Valore di uscita superiore allarme  |es|Valor de salida superior de la alarma"_t},
    {"hi_alm_state",
     "Status Upper Limit Warning  |de|Status Oberer Warngrenzwert  "
     "|fr|Etat Limite d'avertissement supérieure  |it|Stato Valore limite superiore avviso  "
     "|es|Status Valor límite superior de advertencia"_t,
     "hi_alm_value",
     "Output Value Upper Warning  |de|Ausgangswert Warnung Oben  "
     "|fr|Valeur de sortie d'avertissement supérieure  |it|Valore di uscita superiore  avviso  "
     "|es|Valor de salida superior de advertencia"_t},
    {"lo_alm_state",
     "Status Lower Limit Warning  |de|Status Unterer Warngrenzwert  "
     "|fr|Etat Limite d'avertissement inférieure  |it|Stato Valore limite inferiore avviso  "
     "|es|Status Valor límite inferior de advertencia"_t,
     "lo_alm_value",
     "Output Value Lower Warning  |de|Ausgangswert Warnung Unten  "
     "|fr|Valeur de sortie d'avertissement inférieure  |it|Valore di uscita inferiore avviso  "
     "|es|Valor de salida inferior de advertencia"_t},
    {"lo_lo_alm_state",
     "Status Lower Limit Alarm  |de|Status Unterer Alarmgrenzwert  |fr|Etat Limite d'alarme inférieure  "
     "|it|Stato Valore limite inferiore allarme  |es|Status Valor límite inferior de la alarma"_t,
     "lo_lo_alm_value",
     "Output Value Lower Alarm  |de|Ausgangswert Alarm Unten  |fr|Valeur de sortie d'alarme inférieure  "
     "|it|Valore di uscita inferiore allarme  |es|Valor de salida inferior de la alarma"_t},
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
            {"actual_mode", b.actualMode, block.blockLabel},
            {"simulation_enabled", b.simulationEnabled, block.blockLabel},
            {"out", b.outValue, block.blockLabel},
            {"simulate_value", b.simulateValue, block.blockLabel},
        };
        c.members(members);
    } else if (id == menus.shortCollection) {
        const build::Member members[] = {{"alarm_sum", b.currentAlarmSum, kAlarmSummaryLabel}};
        c.members(members);
    } else {
        // The states, then the values, each from the lowest limit to the highest.
        const build::Member members[] = {
            {"actual_mode", b.actualMode, profile::kActualMode.label},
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
