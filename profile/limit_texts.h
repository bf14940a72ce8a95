// The texts of the limit supervision that the PA profile gives every function
// block (profile/alarm_records.h), as the analog-input and the totalizer
// blocks show them: each limit's help (its label is in limit_labels.h), the
// hysteresis shared by the four, and each limit's alarm record, whose state
// and value the blank collection describes once more.
#pragma once

#include "frame/builders.h"
#include "core/text.h"
#include "profile/alarm_records.h"
#include "profile/texts.h"

namespace profile {

// --- The limits and the hysteresis ---------------------------------------------------------

// The limits' helps, by limit: hi_hi, hi, lo, lo_lo.
inline constexpr const char* kLimitHelps[kLimits] = {
    "The setting for the upper alarm limit in engineering units  "
    "|de|Ausgangswert, ab dem ein oberer Alarm erzeugt wird  "
    "|fr|Valeur de sortie à partir de laquelle une alarme supérieure est générée.  "
    "|it|Valore di uscita a partire dal quale viene generato un allarme superiore  "
    "|es|Valor de salida a partir del cual se genera una alarma superior"_t,
    "The setting for the upper warning limit in engineering units  "
    "|de|Ausgangswert, ab dem eine obere Warnung erzeugt wird  "
    "|fr|Valeur de sortie à partir de laquelle un avertissement supérieur   est généré.  "
    "|it|Valore di uscita a partire dal quale viene generato un avviso superiore  "
    "|es|valor de salida a partir del cual se genera una advertencia superior"_t,
    "The setting for the lower warning limit in engineering units  "
    "|de|Ausgangswert, ab dem eine untere Warnung erzeugt wird  "
    "|fr|Valeur de sortie à partir de laquelle un avertissement inférieur   est généré.  "
    "|it|Valore di uscita a partire dal quale viene generato un avviso inferiore  "
    "|es|Valor de salida a partir del cual se genera una advertencia inferior"_t,
    "The setting for the lower alarm limit in engineering units  "
    "|de|Ausgangswert, ab dem ein unterer Alarm erzeugt wird  "
    "|fr|Valeur de sortie à partir de laquelle une alarme inférieure est générée.  "
    "|it|Valore di uscita a partire dal quale viene generato un allarme inferiore  "
    "|es|Valor de salida a partir del cual se genera una alarma inferior"_t,
};

// One label and one help serve all four limits. The help describes a band rather than a second
// limit. With an upper alarm limit of 100 and a hysteresis of 2, the alarm sets once the value
// passes 100 and clears only when it falls below 98. With a lower limit of 10, it sets below 10
// and clears only above 12. The same value applies to the warnings. The English section expresses
// the lower case as reversed directions; the other four sections say instead that the hysteresis
// is added at the lower limit.
inline constexpr Texts kHysteresis = {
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
    "inferior de alarma y se utiliza también para   generar advertencias. "_t};

// --- The alarm records ------------------------------------------------------------------

namespace alarm_record {

// The labels and helps that every record shares: the unacknowledged flag's
// help is one blank (a help, not the absence of one).
inline constexpr const char* kUnacknowledgedHelp = " ";
// Label of a record's state, shared by all four entries of kRecords. Each record supplies its own
// state help and state values through RecordTexts, so only this label is common to them.
inline constexpr const char* kStateLabel = "Status  |de|Status  |fr|Etat  |it|Stato  |es|Status";
// Label and help of a record's time stamp, held as one Texts pair. The state's and the cause's
// helps differ by limit, but the time stamp's help reads the same for every record, so both of its
// texts live here once.
inline constexpr Texts kTimeStamp = {
    "Time Stamp  |de|Zeitpunkt  |fr|Moment  |it|Data e ora  |es|Fecha y hora",
    "The time of day when a change in limit state was detected that was   unreported.  "
    "|de|Der Zeitpunkt einer Änderung des Grenzwertstatus, der ungemeldet war.  "
    "|fr|Moment d'une modification d'un état de valeur limite qui n'a pas   été signalé.  "
    "|it|Data e ora in cui si è verificato un cambiamento non segnalato dello   stato del valore limite .  "
    "|es|La fecha y hora en que se detectó un cambio de estado límite que   no se había declarado. "_t};
// Label of a record's cause. The matching help differs per limit and sits in
// RecordTexts::subcodeHelp, so label and help meet only through the record's position in kRecords.
inline constexpr const char* kCauseLabel = "Cause  |de|Ursache  |fr|Cause  |it|Causa  |es|Causa";

// Label of the unacknowledged flag for the two alarm records, hi_hi and lo_lo (entries 0 and 3 of
// kRecords); the warning records take kUnacknowledgedWarnings instead. Both alarm records point at
// this one string, so a change here shows in both.
inline constexpr const char* kUnacknowledgedAlarms =
    "Unacknowledged Alarms  |de|Unquittierte Alarme  |fr|Alarme non validée  |it|Allarmi non confermati  "
    "|es|Alarmas ignoradas"_t;
// Label of the unacknowledged flag for the two warning records, hi and lo (entries 1 and 2 of
// kRecords).
inline constexpr const char* kUnacknowledgedWarnings =
    "Unacknowledged Warnings  |de|Unquittierte Warnungen  |fr|Messages non validés  |it|Avvisi non confermati  "
    "|es|Advertencias ignoradas"_t;
// Text for state value 0 in the two warning records. The alarm records pair value 0 with kNoAlarm,
// so a record's wording for "none" follows its kind (alarm or warning), not its direction.
inline constexpr const char* kNoWarning =
    "No Warning  |de|Keine Warnung  |fr|Pas de message  |it|Nessun avviso  |es|No advertencia";
// Value label of the hi_hi and lo_lo records. Each of their per-limit valueHelp texts opens with
// these same words before naming its limit.
inline constexpr const char* kAlarmValueLabel =
    "Alarm Output Value  |de|Alarm-Ausgangswert  |fr|Valeur de sortie d'alarme  |it|Valore di uscita allarme  "
    "|es|Valor de salida de la alarma";
// Value label of the hi and lo records. Their valueHelp texts likewise open with this label's
// words.
inline constexpr const char* kWarningValueLabel =
    "Warning Output Value  |de|Warn-Ausgangswert  |fr|Valeur de sortie d'avertissement  "
    "|it|Valore di uscita avviso  |es|Valor de salida de advertencia";

// The texts of one limit's record: the unacknowledged flag's label, the
// state's help and its two values (none, and the limit as the alarm summary
// names it), the cause's help (the subcode), the value's label and help; and
// the blank collection's descriptions of the state and the value.
struct RecordTexts {
    // Points at kUnacknowledgedAlarms or kUnacknowledgedWarnings, chosen by the record's kind. The
    // flag's help is the one shared kUnacknowledgedHelp, so this record holds no help for it.
    const char* unacknowledgedLabel;
    // Help for the state, shown under the shared kStateLabel. It names which limit's status this
    // record carries.
    const char* stateHelp;
    // Exactly two entries, each written as a value and a text. Value 0 means the limit is not
    // violated; value 1 names this record's own limit, using the same text the alarm summary uses,
    // so a record and the summary show identical words for one condition.
    build::Enumerator states[2];
    // Help for the cause, shown under the shared kCauseLabel. Its wording says whether the limit
    // was exceeded or undershot.
    const char* subcodeHelp;
    // Either kAlarmValueLabel or kWarningValueLabel, matching the record's kind. In every entry of
    // kRecords it agrees with unacknowledgedLabel's kind.
    const char* valueLabel;
    // Help for the captured value, naming the limit at whose crossing the output value was taken.
    const char* valueHelp;
    // The state's text for the blank collection. Unlike stateHelp, it names the limit in full, for
    // example "Status Upper Limit Alarm".
    const char* stateDescription;
    // The value's text for the blank collection, naming both direction and kind, for example
    // "Output Value Lower Warning".
    const char* valueDescription;
};

// By limit: hi_hi, hi, lo, lo_lo. The French state help of the upper
// warning speaks of the lower one, that of the lower warning of the upper
// one: the device's own wording.
inline constexpr RecordTexts kRecords[kLimits] = {
    {kUnacknowledgedAlarms,
     "Status: The status for the upper alarm.  |de|Status: Der Status für den oberen Alarmgrenzwert.  "
     "|fr|Etat : Etat de la valeur d'alarme supérieure  |it|Stato: stato per il valore limite superiore allarme  "
     "|es|Status: El status del valor límite superior de la alarma."_t,
     {{0, kNoAlarm}, {1, kUpperLimitAlarm}},
     "Cause: The cause of the upper alarm.  |de|Ursache: Die Ursache der Alarmgrenzwert-Überschreitung.  "
     "|fr|Cause : cause du dépassement de la valeur limite d'alarme   "
     "|it|Causa del superamento verso l'alto del valore limite allarme.  "
     "|es|Causa: la causa para haberse sobrepasado el valor límite de alarma   superior."_t,
     kAlarmValueLabel,
     "Alarm Output Value: The output value at the time of the upper alarm  "
     "|de|Alarm-Ausgangswert: Der Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Überschreitung  "
     "|fr|Valeur de sortie d'alarme : valeur de sortie au moment du dépassement   de la valeur limite d'alarme  "
     "|it|Valore di uscita allarme: valore di uscita al momento del superamento   verso l'alto del valore "
     "limite allarme  "
     "|es|Valor inicial de la alarma: el valor de salida en el momento de sobrepasarse   el límite superior de "
     "la alarma "_t,
     "Status Upper Limit Alarm  |de|Status Oberer Alarmgrenzwert  |fr|Etat Limite d'alarme supérieure  "
     "|it|Stato Valore limite superiore allarme  |es|Status Valor límite superior de la alarma"_t,
     "Output Value Upper Alarm  |de|Ausgangswert Alarm Oben  |fr|Valeur de sortie d'alarme supérieure  "
     "|it|Valore di uscita superiore allarme  |es|Valor de salida superior de la alarma"_t},
    {kUnacknowledgedWarnings,
     "Status: The status for upper warning.  |de|Status: Der Status für den oberen Warngrenzwert.  "
     "|fr|Etat : Etat de la valeur d'avertissement inférieure  "
     "|it|Stato: Stato per il valore limite superiore avviso  "
     "|es|Status: El status del valor limite superior de advertencia. "_t,
     {{0, kNoWarning}, {1, kUpperLimitWarning}},
     "Cause: The cause of the upper warning.  |de|Ursache: Die Ursache der Warngrenz-Überschreitung.  "
     "|fr|Cause : cause du dépassement de la valeur limite d'avertissement  "
     "|it|Causa del superamento verso l'alto del valore limite avviso.  "
     "|es|Causa: la causa para haberse sobrepasado el valor límite de advertencia superior"_t,
     kWarningValueLabel,
     "Warning Output Value: The output value at the time of the upper warning  "
     "|de|Warn-Ausgangswert: Ausgangswert zum Zeitpunkt der Warngrenzwert-Überschreitung  "
     "|fr|Valeur de sortie d'avertissement : valeur de sortie au moment du   dépassement de la valeur limite "
     "d'avertissement  "
     "|it|Valore di uscita avviso: valore di uscita al momento del superamento   verso l'alto del valore limite "
     "avviso  "
     "|es|Valor inicial de advertencia: valor de salida en el momento de sobrepasarse   el límite superior de "
     "advertencia"_t,
     "Status Upper Limit Warning  |de|Status Oberer Warngrenzwert  |fr|Etat Limite d'avertissement supérieure  "
     "|it|Stato Valore limite superiore avviso  |es|Status Valor límite superior de advertencia"_t,
     // Two blanks in a row in the Italian section.
     "Output Value Upper Warning  |de|Ausgangswert Warnung Oben  |fr|Valeur de sortie d'avertissement supérieure  "
     "|it|Valore di uscita superiore  avviso  |es|Valor de salida superior de advertencia"_t},
    {kUnacknowledgedWarnings,
     "Status: The status for lower warning.  |de|Status: Der Status für den unteren Warngrenzwert.  "
     "|fr|Etat : Etat de la valeur d'avertissement supérieure  "
     "|it|Stato: stato per il valore limite inferiore avviso  "
     "|es|Status: El status del valor límite inferior de advertencia."_t,
     {{0, kNoWarning}, {1, kLowerLimitWarning}},
     "Cause: The cause of the lower warning.  |de|Ursache: Die Ursache der Warngrenz-Unterschreitung.  "
     "|fr|Cause : cause du non dépassement de la valeur limite d'avertissement  "
     "|it|Causa del superamento verso il basso del valore limite avviso.  "
     "|es|Causa para haber quedado por debajo del valor límite inferior de   advertencia "_t,
     kWarningValueLabel,
     "Warning Output Value: The output value at the time of the lower warning  "
     "|de|Warn-Ausgangswert: Ausgangswert zum Zeitpunkt der Warngrenzwert-Unterschreitung  "
     "|fr|Valeur de sortie d'avertissement : valeur de sortie au moment du   passage en dessous de la valeur "
     "limite d'avertissement  "
     "|it|Valore di uscita avviso: valore di uscita al momento del superamento   verso il basso del valore "
     "limite avviso  "
     "|es|Valor inicial de advertencia: valor de salida en el momento que quedar   por debajo del límite "
     "inferior de advertencia."_t,
     "Status Lower Limit Warning  |de|Status Unterer Warngrenzwert  |fr|Etat Limite d'avertissement inférieure  "
     "|it|Stato Valore limite inferiore avviso  |es|Status Valor límite inferior de advertencia"_t,
     "Output Value Lower Warning  |de|Ausgangswert Warnung Unten  |fr|Valeur de sortie d'avertissement inférieure  "
     "|it|Valore di uscita inferiore avviso  |es|Valor de salida inferior de advertencia"_t},
    {kUnacknowledgedAlarms,
     "Status: The status for the lower alarm.  |de|Status: Der Status für den unteren Alarmgrenzwert.  "
     "|fr|Etat : Etat de la valeur d'alarme inférieure  |it|Stato: stato per il valore limite inferiore allarme  "
     "|es|Status: el status del valor límite inferior de la alarma. "_t,
     {{0, kNoAlarm}, {1, kLowerLimitAlarm}},
     "Cause: The cause of the lower alarm.  |de|Ursache: Die Ursache der Alarmgrenzwert-Unterschreitung.  "
     "|fr|Cause : cause du non dépassement de la valeur limite d'alarme  "
     "|it|Causa del superamento verso il basso del valore limite allarme.  "
     "|es|Causa: la causa para haber quedado por debajo del valor límite inferior   de alarma. "_t,
     kAlarmValueLabel,
     "Alarm Output Value: The output value at the time of the lower alarm  "
     "|de|Alarm-Ausgangswert: Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Unterschreitung  "
     "|fr|Valeur de sortie d'alarme : valeur de sortie au moment du passage   en dessous de la valeur limite "
     "d'alarme  "
     "|it|Valore di uscita allarme: valore di uscita al momento del superamento   verso il basso del valore "
     "limite d'allarme  "
     "|es|Valor inicial de la alarma: valor de salida en el momento que quedar   por debajo del límite inferior "
     "de alarma. "_t,
     "Status Lower Limit Alarm  |de|Status Unterer Alarmgrenzwert  |fr|Etat Limite d'alarme inférieure  "
     "|it|Stato Valore limite inferiore allarme  |es|Status Valor límite inferior de la alarma"_t,
     "Output Value Lower Alarm  |de|Ausgangswert Alarm Unten  |fr|Valeur de sortie d'alarme inférieure  "
     "|it|Valore di uscita inferiore allarme  |es|Valor de salida inferior de la alarma"_t},
};

}  // namespace alarm_record

}  // namespace profile
