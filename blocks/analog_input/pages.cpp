// How the block is shown: its three collections, its value and bar
// displays, diagnosis page, alarm window with its pages, display page with
// its groups, and its parameter tab with the six sub-tabs. No page reads a
// value; each names the block's objects from the descriptor.
#include "blocks/analog_input/template.h"

namespace analog_input {
namespace {

using build::MenuItem;
using build::qualified;

constexpr const char* kAlarmSummaryLabel =
    "Alarm Summary  |de|Summenalarm  |fr|Alarme groupée  |it|Allarme cumulativo  |es|Alarma agrupada"_t;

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
            {"actual_mode", b.actualMode, kActualModeLabel},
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

// The displays and the display page with its groups set the offline access
// before their labels; the diagnosis page sets the access of the block's
// online pages. Only the two value displays carry a help.
CDDObject* displayMenu(const AnalogInput& block, AttributeCalculation& self, int context, CDDObject* object) {
    const Variables& b = block.variables;
    const Menus& menus = block.menus;
    const int32_t id = build::idOf(object);
    build::Menu m(self, context, object);
    if (id == menus.diagnosisPage) {
        const MenuItem items[] = {b.blkObject,  b.blkParentClass,     b.blkClass,       b.blkDdReference,
                                  b.blkDdRevision, b.blkProfile,    b.blkProfileRevision, b.staticRevision,
                                  b.actualMode, qualified(b.simulationEnabled, 1)};
        build::putAccess(m, block.onlinePagesAccess, kBeforeLabel);
        m.label(block.blockLabel).items(items);
        build::putAccess(m, block.onlinePagesAccess, kAfterItems);
        return m.done();
    }
    m.access(1);
    if (id == menus.valueDisplay) {
        m.label(block.blockLabel).help(kOutputValueHelp).items({b.outValue});
    } else if (id == menus.barDisplay) {
        const MenuItem items[] = {qualified(b.outValue, 1), qualified(b.outLower, 1), qualified(b.outUpper, 1)};
        m.label(kOutputValueLabel).help(kOutputValueHelp).items(items);
    } else if (id == menus.displayPage) {
        m.label(block.blockLabel).items({menus.barDisplay, menus.displayGroupOut, menus.displayGroupIn});
    } else if (id == menus.displayGroup) {
        const MenuItem items[] = {menus.barDisplay, qualified(b.outQuality, 1), qualified(b.outLimit, 1)};
        m.label(block.blockLabel).items(items);
    } else if (id == menus.displayGroupOut) {
        const MenuItem items[] = {b.actualMode, qualified(b.outQuality, 1), qualified(b.outLimit, 1),
                                  build::member(menus.shortCollection, "alarm_sum")};
        m.label("Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida").items(items);
    } else {
        // The channel first where the block shows it.
        const MenuItem items[] = {qualified(b.channel, 1), qualified(b.simulationEnabled, 1)};
        m.label("Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada"_t);
        m.items(std::span<const MenuItem>(items).subspan(block.channelOnPages ? 0 : 1));
    }
    return m.done();
}

// The alarm window and its pages: the access is the block's.
CDDObject* alarmMenu(const AnalogInput& block, AttributeCalculation& self, int context, CDDObject* object) {
    const Variables& b = block.variables;
    const Menus& menus = block.menus;
    const int32_t id = build::idOf(object);
    build::Menu m(self, context, object);
    build::putAccess(m, block.alarmPagesAccess, kBeforeLabel);
    if (id == menus.alarmWindow) {
        m.label(block.blockLabel);
        m.items({block.outside.alarmOverview, menus.alarmSumPage, menus.alarmPages[HiHi], menus.alarmPages[Hi],
                 menus.alarmPages[Lo], menus.alarmPages[LoLo]});
    } else if (id == menus.alarmSumPage) {
        m.label(kAlarmSummaryLabel);
        m.items({b.currentAlarmSum, b.unacknowledgedAlarmSum, b.unreportedAlarmSum, b.disabledAlarmSum});
    } else {
        // One alarm: its record without the time stamp, its limit fourth.
        const std::size_t alarm = positionOf(menus.alarmPages, id);
        const AlarmRecord& record = b.records[alarm];
        const MenuItem items[] = {record.unacknowledged, record.state, record.subcode,
                                  qualified(b.limits[alarm], 1), record.value};
        m.label(kLimitLabels[alarm]).items(items);
    }
    build::putAccess(m, block.alarmPagesAccess, kAfterItems);
    return m.done();
}

// The parameter tab and its sub-tabs: offline access before the label, no
// help, no qualification; the limits before the fail-safe tab, and the
// channel after the static revision where the block shows it.
CDDObject* tab(const AnalogInput& block, AttributeCalculation& self, int context, CDDObject* object) {
    const Variables& b = block.variables;
    const Menus& menus = block.menus;
    const int32_t id = build::idOf(object);
    build::Menu m(self, context, object);
    m.access(1);
    if (id == menus.tab) {
        const int32_t items[] = {b.staticRevision, b.channel,         b.outUnit,        b.outUnitText,
                                 b.filterTime,     menus.batchTab,    menus.pvRangeTab, menus.outScaleTab,
                                 menus.limitsTab,  menus.fsafeTab,    menus.interfaceTab};
        m.label(block.blockLabel).items();
        for (int32_t item : items)
            if (item != b.channel || block.channelOnPages) m.item(item);
    } else if (id == menus.batchTab) {
        m.label("Batch Information  |de|Batch-Information  |fr|Information Batch  |it|Informazione batch  "
                "|es|Información batch"_t);
        m.items({b.batchId, b.batchUnit, b.batchOperation, b.batchPhase});
    } else if (id == menus.pvRangeTab) {
        m.label("Process Value Scale  |de|Meßwertskalierung  |fr|Fenêtre de mesure  |it|Scala di valori di misura  "
                "|es|Escala v. medidos"_t);
        m.items({b.pvLower, b.pvUpper});
    } else if (id == menus.outScaleTab) {
        m.label("Output scale  |de|Ausgangsskalierung  |fr|Echelle des valeurs de sortie  "
                "|it|Scala di valori di uscita  |es|Escala de salida");
        m.items({b.outLower, b.outUpper});
    } else if (id == menus.fsafeTab) {
        m.label(kFailSafeModeLabel).items({b.fsafeType, b.fsafeValue});
    } else if (id == menus.limitsTab) {
        m.label("Output Limits  |de|Ausgangsgrenzwerte  |fr|Valeurs de sortie limites  |it|Limiti di uscita  "
                "|es|Límites de salida"_t);
        m.items({b.limits[LoLo], b.limits[Lo], b.limits[Hi], b.limits[HiHi], b.alarmHysteresis});
    } else {
        m.label("Human Interface  |de|Anzeige- und Bedienoberfläche  |fr|Interface de contrôle-commande  "
                "|it|Superficie di controllo e di comando  |es|Interface de manejo y visualización"_t);
        m.items({b.decimalPoint});
    }
    return m.done();
}

}  // namespace analog_input
