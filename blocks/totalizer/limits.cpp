// The limit supervision of the totalizer: the four alarm records that the
// device reports (read-only dynamic values), the four limits that raise them
// and their shared hysteresis (writable, shown with two decimals), and the
// block's channel, whose edit is copied into the channel copy and then lets
// the unit bookkeeping exchange the unit between mass and volume flow.
#include "blocks/totalizer/texts.h"
#include "profile/texts.h"

namespace totalizer {
namespace {

// Roles: Totalizer 1's objects (totalizer.h).
constexpr const Variables& v = kTemplateBlock.variables;

using build::Enumerator;
using build::Handling;
using build::integer;
using build::real;

// --- The alarm records ------------------------------------------------------------------

constexpr const char* kUnacknowledgedAlarms =
    "Unacknowledged Alarms  |de|Unquittierte Alarme  |fr|Alarme non validée  |it|Allarmi non confermati  "
    "|es|Alarmas ignoradas"_t;
constexpr const char* kUnacknowledgedWarnings =
    "Unacknowledged Warnings  |de|Unquittierte Warnungen  |fr|Messages non validés  |it|Avvisi non confermati  "
    "|es|Advertencias ignoradas"_t;
// One blank: a help, not the absence of one.
constexpr const char* kUnacknowledgedHelp = " ";

constexpr const char* kStateLabel = "Status  |de|Status  |fr|Etat  |it|Stato  |es|Status";

// The limits' names, as every function block's alarm summary gives them.
using profile::kLowerLimitAlarm;
using profile::kLowerLimitWarning;
using profile::kNoAlarm;
using profile::kUpperLimitAlarm;
using profile::kUpperLimitWarning;
constexpr const char* kNoWarning =
    "No Warning  |de|Keine Warnung  |fr|Pas de message  |it|Nessun avviso  |es|No advertencia";
constexpr Enumerator kHiHiStates[] = {{0, kNoAlarm}, {1, kUpperLimitAlarm}};
constexpr Enumerator kHiStates[] = {{0, kNoWarning}, {1, kUpperLimitWarning}};
constexpr Enumerator kLoStates[] = {{0, kNoWarning}, {1, kLowerLimitWarning}};
constexpr Enumerator kLoLoStates[] = {{0, kNoAlarm}, {1, kLowerLimitAlarm}};

constexpr const char* kTimeStampLabel = "Time Stamp  |de|Zeitpunkt  |fr|Moment  |it|Data e ora  |es|Fecha y hora";
constexpr const char* kTimeStampHelp =
    "The time of day when a change in limit state was detected that was   unreported.  "
    "|de|Der Zeitpunkt einer Änderung des Grenzwertstatus, der ungemeldet war.  "
    "|fr|Moment d'une modification d'un état de valeur limite qui n'a pas   été signalé.  "
    "|it|Data e ora in cui si è verificato un cambiamento non segnalato dello   stato del valore limite .  "
    "|es|La fecha y hora en que se detectó un cambio de estado límite que   no se había declarado. "_t;

constexpr const char* kCauseLabel = "Cause  |de|Ursache  |fr|Cause  |it|Causa  |es|Causa";

constexpr const char* kAlarmValueLabel =
    "Alarm Output Value  |de|Alarm-Ausgangswert  |fr|Valeur de sortie d'alarme  |it|Valore di uscita allarme  "
    "|es|Valor de salida de la alarma";
constexpr const char* kWarningValueLabel =
    "Warning Output Value  |de|Warn-Ausgangswert  |fr|Valeur de sortie d'avertissement  "
    "|it|Valore di uscita avviso  |es|Valor de salida de advertencia";

// Each record: unacknowledged, state, time stamp, subcode (the cause) and
// the output value at the time of the alarm; the time stamp has a type and
// nothing more, the value no default.
constexpr build::FixedVariable kRecords[] = {
    {v.records[HiHi].unacknowledged,
     kUnacknowledgedAlarms,
     kUnacknowledgedHelp,
     kDynamicParameterClasses, ddTypeUnsigned, 1, 0, {}, Handling::ReadOnly},
    {v.records[HiHi].state,
     kStateLabel,
     "Status: The status for the upper alarm.  |de|Status: Der Status für den oberen Alarmgrenzwert.  "
     "|fr|Etat : Etat de la valeur d'alarme supérieure  |it|Stato: stato per il valore limite superiore allarme  "
     "|es|Status: El status del valor límite superior de la alarma."_t,
     kDynamicParameterClasses, ddTypeEnumerated, 1, 0, integer(0), Handling::ReadOnly, kHiHiStates},
    {v.records[HiHi].timeStamp,
     kTimeStampLabel,
     kTimeStampHelp,
     kDynamicParameterClasses, ddTypeTimeStamp, 0, 0, {}, Handling::ReadOnly},
    {v.records[HiHi].subcode,
     kCauseLabel,
     "Cause: The cause of the upper alarm.  |de|Ursache: Die Ursache der Alarmgrenzwert-Überschreitung.  "
     "|fr|Cause : cause du dépassement de la valeur limite d'alarme   "
     "|it|Causa del superamento verso l'alto del valore limite allarme.  "
     "|es|Causa: la causa para haberse sobrepasado el valor límite de alarma   superior."_t,
     kDynamicParameterClasses, ddTypeUnsigned, 2, 0, {}, Handling::ReadOnly},
    {v.records[HiHi].value,
     kAlarmValueLabel,
     "Alarm Output Value: The output value at the time of the upper alarm  "
     "|de|Alarm-Ausgangswert: Der Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Überschreitung  "
     "|fr|Valeur de sortie d'alarme : valeur de sortie au moment du dépassement   de la valeur limite d'alarme  "
     "|it|Valore di uscita allarme: valore di uscita al momento del superamento   verso l'alto del valore "
     "limite allarme  "
     "|es|Valor inicial de la alarma: el valor de salida en el momento de sobrepasarse   el límite superior de "
     "la alarma "_t,
     kDynamicParameterClasses, ddTypeFloat, 0, 0, {}, Handling::ReadOnly},

    {v.records[Hi].unacknowledged,
     kUnacknowledgedWarnings,
     kUnacknowledgedHelp,
     kDynamicParameterClasses, ddTypeUnsigned, 1, 0, {}, Handling::ReadOnly},
    {v.records[Hi].state,
     kStateLabel,
     "Status: The status for upper warning.  |de|Status: Der Status für den oberen Warngrenzwert.  "
     "|fr|Etat : Etat de la valeur d'avertissement inférieure  "
     "|it|Stato: Stato per il valore limite superiore avviso  "
     "|es|Status: El status del valor limite superior de advertencia. "_t,
     kDynamicParameterClasses, ddTypeEnumerated, 1, 0, integer(0), Handling::ReadOnly, kHiStates},
    {v.records[Hi].timeStamp,
     kTimeStampLabel,
     kTimeStampHelp,
     kDynamicParameterClasses, ddTypeTimeStamp, 0, 0, {}, Handling::ReadOnly},
    {v.records[Hi].subcode,
     kCauseLabel,
     "Cause: The cause of the upper warning.  |de|Ursache: Die Ursache der Warngrenz-Überschreitung.  "
     "|fr|Cause : cause du dépassement de la valeur limite d'avertissement  "
     "|it|Causa del superamento verso l'alto del valore limite avviso.  "
     "|es|Causa: la causa para haberse sobrepasado el valor límite de advertencia superior"_t,
     kDynamicParameterClasses, ddTypeUnsigned, 2, 0, {}, Handling::ReadOnly},
    {v.records[Hi].value,
     kWarningValueLabel,
     "Warning Output Value: The output value at the time of the upper warning  "
     "|de|Warn-Ausgangswert: Ausgangswert zum Zeitpunkt der Warngrenzwert-Überschreitung  "
     "|fr|Valeur de sortie d'avertissement : valeur de sortie au moment du   dépassement de la valeur limite "
     "d'avertissement  "
     "|it|Valore di uscita avviso: valore di uscita al momento del superamento   verso l'alto del valore limite "
     "avviso  "
     "|es|Valor inicial de advertencia: valor de salida en el momento de sobrepasarse   el límite superior de "
     "advertencia"_t,
     kDynamicParameterClasses, ddTypeFloat, 0, 0, {}, Handling::ReadOnly},

    {v.records[Lo].unacknowledged,
     kUnacknowledgedWarnings,
     kUnacknowledgedHelp,
     kDynamicParameterClasses, ddTypeUnsigned, 1, 0, {}, Handling::ReadOnly},
    {v.records[Lo].state,
     kStateLabel,
     "Status: The status for lower warning.  |de|Status: Der Status für den unteren Warngrenzwert.  "
     "|fr|Etat : Etat de la valeur d'avertissement supérieure  "
     "|it|Stato: stato per il valore limite inferiore avviso  "
     "|es|Status: El status del valor límite inferior de advertencia."_t,
     kDynamicParameterClasses, ddTypeEnumerated, 1, 0, integer(0), Handling::ReadOnly, kLoStates},
    {v.records[Lo].timeStamp,
     kTimeStampLabel,
     kTimeStampHelp,
     kDynamicParameterClasses, ddTypeTimeStamp, 0, 0, {}, Handling::ReadOnly},
    {v.records[Lo].subcode,
     kCauseLabel,
     "Cause: The cause of the lower warning.  |de|Ursache: Die Ursache der Warngrenz-Unterschreitung.  "
     "|fr|Cause : cause du non dépassement de la valeur limite d'avertissement  "
     "|it|Causa del superamento verso il basso del valore limite avviso.  "
     "|es|Causa para haber quedado por debajo del valor límite inferior de   advertencia "_t,
     kDynamicParameterClasses, ddTypeUnsigned, 2, 0, {}, Handling::ReadOnly},
    {v.records[Lo].value,
     kWarningValueLabel,
     "Warning Output Value: The output value at the time of the lower warning  "
     "|de|Warn-Ausgangswert: Ausgangswert zum Zeitpunkt der Warngrenzwert-Unterschreitung  "
     "|fr|Valeur de sortie d'avertissement : valeur de sortie au moment du   passage en dessous de la valeur "
     "limite d'avertissement  "
     "|it|Valore di uscita avviso: valore di uscita al momento del superamento   verso il basso del valore "
     "limite avviso  "
     "|es|Valor inicial de advertencia: valor de salida en el momento que quedar   por debajo del límite "
     "inferior de advertencia."_t,
     kDynamicParameterClasses, ddTypeFloat, 0, 0, {}, Handling::ReadOnly},

    {v.records[LoLo].unacknowledged,
     kUnacknowledgedAlarms,
     kUnacknowledgedHelp,
     kDynamicParameterClasses, ddTypeUnsigned, 1, 0, {}, Handling::ReadOnly},
    {v.records[LoLo].state,
     kStateLabel,
     "Status: The status for the lower alarm.  |de|Status: Der Status für den unteren Alarmgrenzwert.  "
     "|fr|Etat : Etat de la valeur d'alarme inférieure  |it|Stato: stato per il valore limite inferiore allarme  "
     "|es|Status: el status del valor límite inferior de la alarma. "_t,
     kDynamicParameterClasses, ddTypeEnumerated, 1, 0, integer(0), Handling::ReadOnly, kLoLoStates},
    {v.records[LoLo].timeStamp,
     kTimeStampLabel,
     kTimeStampHelp,
     kDynamicParameterClasses, ddTypeTimeStamp, 0, 0, {}, Handling::ReadOnly},
    {v.records[LoLo].subcode,
     kCauseLabel,
     "Cause: The cause of the lower alarm.  |de|Ursache: Die Ursache der Alarmgrenzwert-Unterschreitung.  "
     "|fr|Cause : cause du non dépassement de la valeur limite d'alarme  "
     "|it|Causa del superamento verso il basso del valore limite allarme.  "
     "|es|Causa: la causa para haber quedado por debajo del valor límite inferior   de alarma. "_t,
     kDynamicParameterClasses, ddTypeUnsigned, 2, 0, {}, Handling::ReadOnly},
    {v.records[LoLo].value,
     kAlarmValueLabel,
     "Alarm Output Value: The output value at the time of the lower alarm  "
     "|de|Alarm-Ausgangswert: Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Unterschreitung  "
     "|fr|Valeur de sortie d'alarme : valeur de sortie au moment du passage   en dessous de la valeur limite "
     "d'alarme  "
     "|it|Valore di uscita allarme: valore di uscita al momento del superamento   verso il basso del valore "
     "limite d'allarme  "
     "|es|Valor inicial de la alarma: valor de salida en el momento que quedar   por debajo del límite inferior "
     "de alarma. "_t,
     kDynamicParameterClasses, ddTypeFloat, 0, 0, {}, Handling::ReadOnly},
};

// --- The limits and the hysteresis --------------------------------------------------------

// The limits stand open (the double 3.4e+38, not the largest float) until set.
constexpr double kOpen = 3.4e+38;
constexpr const char* kTwoDecimals = ".2f";

constexpr build::FixedVariable kLimitRows[] = {
    {v.limits[LoLo],
     kLoLoLimLabel,
     "The setting for the lower alarm limit in engineering units  "
     "|de|Ausgangswert, ab dem ein unterer Alarm erzeugt wird  "
     "|fr|Valeur de sortie à partir de laquelle une alarme inférieure est générée.  "
     "|it|Valore di uscita a partire dal quale viene generato un allarme inferiore  "
     "|es|Valor de salida a partir del cual se genera una alarma inferior"_t,
     kBlockParameterClass, ddTypeFloat, 0, 0, real(-kOpen), Handling::ReadWrite, {}, {}, kTwoDecimals},
    {v.limits[Lo],
     kLoLimLabel,
     "The setting for the lower warning limit in engineering units  "
     "|de|Ausgangswert, ab dem eine untere Warnung erzeugt wird  "
     "|fr|Valeur de sortie à partir de laquelle un avertissement inférieur   est généré.  "
     "|it|Valore di uscita a partire dal quale viene generato un avviso inferiore  "
     "|es|Valor de salida a partir del cual se genera una advertencia inferior"_t,
     kBlockParameterClass, ddTypeFloat, 0, 0, real(-kOpen), Handling::ReadWrite, {}, {}, kTwoDecimals},
    {v.limits[Hi],
     kHiLimLabel,
     "The setting for the upper warning limit in engineering units  "
     "|de|Ausgangswert, ab dem eine obere Warnung erzeugt wird  "
     "|fr|Valeur de sortie à partir de laquelle un avertissement supérieur   est généré.  "
     "|it|Valore di uscita a partire dal quale viene generato un avviso superiore  "
     "|es|valor de salida a partir del cual se genera una advertencia superior"_t,
     kBlockParameterClass, ddTypeFloat, 0, 0, real(kOpen), Handling::ReadWrite, {}, {}, kTwoDecimals},
    {v.limits[HiHi],
     kHiHiLimLabel,
     "The setting for the upper alarm limit in engineering units  "
     "|de|Ausgangswert, ab dem ein oberer Alarm erzeugt wird  "
     "|fr|Valeur de sortie à partir de laquelle une alarme supérieure est générée.  "
     "|it|Valore di uscita a partire dal quale viene generato un allarme superiore  "
     "|es|Valor de salida a partir del cual se genera una alarma superior"_t,
     kBlockParameterClass, ddTypeFloat, 0, 0, real(kOpen), Handling::ReadWrite, {}, {}, kTwoDecimals},
    {v.alarmHysteresis,
     "Limit Hysteresis  |de|Grenzwert-Hysterese  |fr|Valeur limite de l'hystérèse   |it|Isteresi valore limite  "
     "|es|Valor límite de la histéresis"_t,
     "Hysteresis expressed in the engineering units of the output value   scale. An alarm occurs when a value "
     "exceeds an upper limit. The alarm's   status remains true until the value drops below the limit minus the   "
     "alarm hysteresis. The directions are reversed for low limit detection.   The hysteresis is also used for "
     "the warnings.  "
     "|de|Hysterese in der physikalischen Einheit der Ausgangswert-Skalierung.   Ein Alarm wird beim "
     "Überschreiten des oberen Alarmgrenzwerts erzeugt.   Der Alarm bleibt solange bestehen, bis der "
     "Ausgangswert unter die   Alarmgrenze minus der Hysterese sinkt. Die Hysterese wird bei dem   unteren "
     "Alarmgrenzwert addiert. Die Hysterese wird auch für die Warnungen   verwendet.  "
     "|fr|Hystérèse dans l'unité physique de l'échelle des valeurs de sortie.   Une alarme est générée si la "
     "limite d'alarme supérieure est dépassée.   L'alarme persiste jusqu'à ce que la valeur de sortie descende "
     "sous   la limite d'alarme inférieure de lhystérèse. L'hystérèse est additionnée   à la valeur d'alarme "
     "inférieure. L'hystérèse est également utilisée   pour les avertissements.  "
     "|it|Isteresi espressa nell'unità fisica della scala del valore di uscita.   Al superamento del valore "
     "limite superiore scatta un allarme. L'allarme   permane sino a che il valore di uscita non è sceso sotto al "
     "valore   limite detratta l'isteresi. L'isteresi viene sommata al valore limite   d'allarme inferiore. "
     "L'isteresi viene utilizzata anche per i messaggi   di allarme.  "
     "|es|histéresis representada en unidades técnicas de la escala de valor   de salida. Una alarma se activa "
     "al superarse el valor límite superior   de alarma. Una alarma persiste hasta que el valor inicial "
     "desciende   por debajo del límite de alarma menos la histéresis. La histéresis   se suma al valor límite "
     "inferior de alarma y se utiliza también para   generar advertencias. "_t,
     kBlockParameterClass, ddTypeFloat, 0, 0, real(0.5), Handling::ReadWrite, {}, {}, kTwoDecimals},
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
    family(catalogue, t, kRecords, fixedVariableOf<kRecords>);
    family(catalogue, t, kLimitRows, fixedVariableOf<kLimitRows>);
    catalogue.builder(t.variables.channel, channel);
}

}  // namespace totalizer
