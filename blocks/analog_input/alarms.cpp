// The block's alarm state as the device keeps it: four alarm sums (current,
// unacknowledged, unreported, disabled) and one alarm record of five values
// per limit. All are read-only dynamic values with fixed attributes.
#include "blocks/analog_input/template.h"
#include "profile/texts.h"

namespace analog_input {
namespace {

// The state value 1 of each record is the limit's name as the alarm sums'
// bits give it.
using profile::kCurrentAlarmSum;
using profile::kLowerLimitAlarm;
using profile::kLowerLimitWarning;
using profile::kNoAlarm;
using profile::kUpperLimitAlarm;
using profile::kUpperLimitWarning;
using profile::kDisabledAlarmSum;
using profile::kUnacknowledgedAlarmSum;
using profile::kUnreportedAlarmSum;

constexpr const Variables& v = kTemplateBlock.variables;

// An alarm sum by its role.
struct AlarmSumRow {
    int32_t id;
    const char* label;
    const char* help;
};

constexpr AlarmSumRow kAlarmSums[] = {
    {v.currentAlarmSum, kCurrentAlarmSum.label, kCurrentAlarmSum.help},
    {v.unacknowledgedAlarmSum, kUnacknowledgedAlarmSum.label, kUnacknowledgedAlarmSum.help},
    {v.unreportedAlarmSum, kUnreportedAlarmSum.label, kUnreportedAlarmSum.help},
    {v.disabledAlarmSum, kDisabledAlarmSum.label, kDisabledAlarmSum.help},
};

// The texts of one record.
struct RecordTexts {
    const char* unacknowledgedLabel;
    const char* stateHelp;
    build::Enumerator states[2];
    const char* subcodeHelp;
    const char* valueLabel;
    const char* valueHelp;
};

constexpr const char* kUnacknowledgedAlarms =
    "Unacknowledged Alarms  |de|Unquittierte Alarme  |fr|Alarme non validée  |it|Allarmi non confermati  "
    "|es|Alarmas ignoradas"_t;
constexpr const char* kUnacknowledgedWarnings =
    "Unacknowledged Warnings  |de|Unquittierte Warnungen  |fr|Messages non validés  "
    "|it|Avvisi non confermati  |es|Advertencias ignoradas"_t;
constexpr const char* kNoWarning =
    "No Warning  |de|Keine Warnung  |fr|Pas de message  |it|Nessun avviso  |es|No advertencia";
constexpr const char* kAlarmValue =
    "Alarm Output Value  |de|Alarm-Ausgangswert  |fr|Valeur de sortie d'alarme  "
    "|it|Valore di uscita allarme  |es|Valor de salida de la alarma";
constexpr const char* kWarningValue =
    "Warning Output Value  |de|Warn-Ausgangswert  |fr|Valeur de sortie d'avertissement  "
    "|it|Valore di uscita avviso  |es|Valor de salida de advertencia";

// By limit: hi_hi, hi, lo, lo_lo.
constexpr RecordTexts kRecords[kLimits] = {
    {kUnacknowledgedAlarms, "Status: The status for the upper alarm.  |de|Status: Der Status für den oberen Alarmgrenzwert.  "
                            "|fr|Etat : Etat de la valeur d'alarme supérieure  "
                            "|it|Stato: stato per il valore limite superiore allarme  "
                            "|es|Status: El status del valor límite superior de la alarma."_t,
     {{0, kNoAlarm}, {1, kUpperLimitAlarm}}, "Cause: The cause of the upper alarm.  |de|Ursache: Die Ursache der Alarmgrenzwert-Überschreitung.  "
                                        "|fr|Cause : cause du dépassement de la valeur limite d'alarme   "
                                        "|it|Causa del superamento verso l'alto del valore limite allarme.  "
                                        "|es|Causa: la causa para haberse sobrepasado el valor límite de alarma   superior."_t, kAlarmValue,
     "Alarm Output Value: The output value at the time of the upper alarm  "
     "|de|Alarm-Ausgangswert: Der Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Überschreitung  "
     "|fr|Valeur de sortie d'alarme : valeur de sortie au moment du dépassement   de la valeur "
     "limite d'alarme  "
     "|it|Valore di uscita allarme: valore di uscita al momento del superamento   verso l'alto del "
     "valore limite allarme  "
     "|es|Valor inicial de la alarma: el valor de salida en el momento de sobrepasarse   el límite "
     "superior de la alarma "_t},
    {kUnacknowledgedWarnings, "Status: The status for upper warning.  |de|Status: Der Status für den oberen Warngrenzwert.  "
                              "|fr|Etat : Etat de la valeur d'avertissement inférieure  "
                              "|it|Stato: Stato per il valore limite superiore avviso  "
                              "|es|Status: El status del valor limite superior de advertencia. "_t,
     {{0, kNoWarning}, {1, kUpperLimitWarning}}, "Cause: The cause of the upper warning.  |de|Ursache: Die Ursache der Warngrenz-Überschreitung.  "
                                            "|fr|Cause : cause du dépassement de la valeur limite d'avertissement  "
                                            "|it|Causa del superamento verso l'alto del valore limite avviso.  "
                                            "|es|Causa: la causa para haberse sobrepasado el valor límite de advertencia superior"_t, kWarningValue,
     "Warning Output Value: The output value at the time of the upper warning  "
     "|de|Warn-Ausgangswert: Ausgangswert zum Zeitpunkt der Warngrenzwert-Überschreitung  "
     "|fr|Valeur de sortie d'avertissement : valeur de sortie au moment du   dépassement de la "
     "valeur limite d'avertissement  "
     "|it|Valore di uscita avviso: valore di uscita al momento del superamento   verso l'alto del "
     "valore limite avviso  "
     "|es|Valor inicial de advertencia: valor de salida en el momento de sobrepasarse   el límite "
     "superior de advertencia"_t},
    {kUnacknowledgedWarnings, "Status: The status for lower warning.  |de|Status: Der Status für den unteren Warngrenzwert.  "
                              "|fr|Etat : Etat de la valeur d'avertissement supérieure  "
                              "|it|Stato: stato per il valore limite inferiore avviso  "
                              "|es|Status: El status del valor límite inferior de advertencia."_t,
     {{0, kNoWarning}, {1, kLowerLimitWarning}}, "Cause: The cause of the lower warning.  |de|Ursache: Die Ursache der Warngrenz-Unterschreitung.  "
                                            "|fr|Cause : cause du non dépassement de la valeur limite d'avertissement  "
                                            "|it|Causa del superamento verso il basso del valore limite avviso.  "
                                            "|es|Causa para haber quedado por debajo del valor límite inferior de   advertencia "_t, kWarningValue,
     "Warning Output Value: The output value at the time of the lower warning  "
     "|de|Warn-Ausgangswert: Ausgangswert zum Zeitpunkt der Warngrenzwert-Unterschreitung  "
     "|fr|Valeur de sortie d'avertissement : valeur de sortie au moment du   passage en dessous de "
     "la valeur limite d'avertissement  "
     "|it|Valore di uscita avviso: valore di uscita al momento del superamento   verso il basso del "
     "valore limite avviso  "
     "|es|Valor inicial de advertencia: valor de salida en el momento que quedar   por debajo del "
     "límite inferior de advertencia."_t},
    {kUnacknowledgedAlarms, "Status: The status for the lower alarm.  |de|Status: Der Status für den unteren Alarmgrenzwert.  "
                            "|fr|Etat : Etat de la valeur d'alarme inférieure  "
                            "|it|Stato: stato per il valore limite inferiore allarme  "
                            "|es|Status: el status del valor límite inferior de la alarma. "_t,
     {{0, kNoAlarm}, {1, kLowerLimitAlarm}}, "Cause: The cause of the lower alarm.  |de|Ursache: Die Ursache der Alarmgrenzwert-Unterschreitung.  "
                                        "|fr|Cause : cause du non dépassement de la valeur limite d'alarme  "
                                        "|it|Causa del superamento verso il basso del valore limite allarme.  "
                                        "|es|Causa: la causa para haber quedado por debajo del valor límite inferior   de alarma. "_t, kAlarmValue,
     "Alarm Output Value: The output value at the time of the lower alarm  "
     "|de|Alarm-Ausgangswert: Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Unterschreitung  "
     "|fr|Valeur de sortie d'alarme : valeur de sortie au moment du passage   en dessous de la "
     "valeur limite d'alarme  "
     "|it|Valore di uscita allarme: valore di uscita al momento del superamento   verso il basso del "
     "valore limite d'allarme  "
     "|es|Valor inicial de la alarma: valor de salida en el momento que quedar   por debajo del "
     "límite inferior de alarma. "_t},
};

// The record a variable of `field` belongs to, and a variable builder with
// its label, help and the classes every record member has.
template <int32_t AlarmRecord::*Field>
const RecordTexts& recordOf(const AnalogInput& block, CDDObject* object) {
    const int32_t id = build::idOf(object);
    for (int limit = 0; limit < kLimits; ++limit)
        if (block.variables.records[limit].*Field == id) return kRecords[limit];
    notInTable(id);
}

void member(build::Variable& v, const AnalogInput& block, const char* label, const char* help) {
    texts(v, block, label, help).classes(build::kDynamicParameterClasses);
}

}  // namespace

CDDObject* alarmSum(const AnalogInput& block, AttributeCalculation& self, int context, CDDObject* object) {
    const AlarmSumRow& row = build::templateRow(kAlarmSums, roleOf(block, build::idOf(object)));
    build::Variable v(self, context, object);
    if (block.alarmSumsTwice) v.label().classes(build::kBlockParameterClass);
    texts(v, block, row.label, row.help).classes(build::kDynamicParameterClasses);
    v.bitEnumerated(2, 0x8000).bitEnumerators(profile::kFunctionBlockAlarmSums).readOnly();
    return v.done();
}

CDDObject* recordUnacknowledged(const AnalogInput& block, AttributeCalculation& self, int context,
                                CDDObject* object) {
    const RecordTexts& texts = recordOf<&AlarmRecord::unacknowledged>(block, object);
    build::Variable v(self, context, object);
    member(v, block, texts.unacknowledgedLabel, " ");
    v.unsignedInt(1).readOnly();
    return v.done();
}

CDDObject* recordState(const AnalogInput& block, AttributeCalculation& self, int context, CDDObject* object) {
    const RecordTexts& texts = recordOf<&AlarmRecord::state>(block, object);
    build::Variable v(self, context, object);
    member(v, block, "Status  |de|Status  |fr|Etat  |it|Stato  |es|Status", texts.stateHelp);
    v.enumerated(1, 0).defaultValue(build::integer(0)).enumerators(texts.states).readOnly();
    return v.done();
}

CDDObject* recordTimeStamp(const AnalogInput& block, AttributeCalculation& self, int context, CDDObject* object) {
    recordOf<&AlarmRecord::timeStamp>(block, object);
    build::Variable v(self, context, object);
    member(v, block, "Time Stamp  |de|Zeitpunkt  |fr|Moment  |it|Data e ora  |es|Fecha y hora",
           "The time of day when a change in limit state was detected that was   unreported.  "
           "|de|Der Zeitpunkt einer Änderung des Grenzwertstatus, der ungemeldet war.  "
           "|fr|Moment d'une modification d'un état de valeur limite qui n'a pas   été signalé.  "
           "|it|Data e ora in cui si è verificato un cambiamento non segnalato dello   stato del valore "
           "limite .  "
           "|es|La fecha y hora en que se detectó un cambio de estado límite que   no se había declarado. "_t);
    v.type(ddTypeTimeStamp).readOnly();
    return v.done();
}

CDDObject* recordSubcode(const AnalogInput& block, AttributeCalculation& self, int context, CDDObject* object) {
    const RecordTexts& texts = recordOf<&AlarmRecord::subcode>(block, object);
    build::Variable v(self, context, object);
    member(v, block, "Cause  |de|Ursache  |fr|Cause  |it|Causa  |es|Causa", texts.subcodeHelp);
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
