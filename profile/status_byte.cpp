// The quality and limit variables that every block whose values carry a
// status byte shares.
#include "profile/status_byte.h"

namespace profile {

using build::Enumerator;

// Value: the status byte divided by 4 (its limit bits 0).
const Enumerator kStatusQualities[] = {
    {32, "Good  |de|Gut  |fr|Bon  |it|Buono  |es|Bueno "},
    {33, "Good: Update event  |de|Gut: Parametrierung geändert  |fr|Bon : Update event  |it|Buono: Update event  "
         "|es|Bueno: Update event"_t},
    {34, "Good: warning Limit  |de|Gut: Warngrenze  |fr|Bon : limite d'avertissement  |it|Buono: limite avviso  "
         "|es|Bueno: Límite de advertencia"_t},
    {35, "Good: alarm Limit  |de|Gut: Alarmgrenze  |fr|Bon : limite d'alarme  |it|Buono: limite allarme  "
         "|es|Bueno: Límite de alarma"_t},
    {36, "Good: unacknowledged block alarm  |de|Gut: unquittierter Blockalarm  |fr|Bon : bloc d'alarme non validé  "
         "|it|Buono: allarme di blocco non confermato  |es|Bueno: Alarma en bloque ignorada"_t},
    {37, "Good: unacknowledged Warning  |de|Gut: unquittierte Warnung  |fr|Bon : avertissement non validé  "
         "|it|Buono: avviso non confermato  |es|Bueno: Advertencia ignorada"_t},
    {38, "Good: unacknowledged Alarm  |de|Gut: unquittierter Alarm  |fr|Bon : alarme non validée  "
         "|it|Buono: allarme non confermato  |es|Bueno: Alarma ignorada"_t},
    {40, "Good: Initiate fail-safe  |de|Gut: Gehe in Fail-Safe  |fr|Bon : initialiser le disposiif de sécurité  "
         "|it|Buono: vai in posizione di sicurezza  |es|Bueno: Pasa a autoprotección"_t},
    {41, "Good: Maintenance required.  |de|Gut: Wartung erforderlich.  |fr|Bon: Maintenance nécessaire  "
         "|it|Buono: manutenzione necessaria.  |es|Bueno: Requiere mantenimiento."_t},
    {16, "Uncertain  |de|Unsicher  |fr|Douteux  |it|Incerto  |es|Inseguro"},
    {17, "Uncertain: last usable value  |de|Unsicher: letzter brauchbarer Wert  "
         "|fr|Douteux : dernière valeur utilisable  |it|Incerto: ultimo valore utilizzabile  "
         "|es|Inseguro: Último valor utilizable"_t},
    {18, "Uncertain: substitute value  |de|Unsicher: Ersatzwert  |fr|Douteux : valeur de remplacement  "
         "|it|Incerto: valore sostitutivo  |es|Inseguro: Valor substitutivo"},
    {19, "Uncertain: initial value  |de|Unsicher: Initialwert  |fr|Douteux : valeur initiale  "
         "|it|Incerto: valore iniziale  |es|Inseguro: Valor inicial"},
    {20, "Uncertain: Value uncertain  |de|Unsicher: Wert ungenau  |fr|Douteux : valeur imprécise  "
         "|it|Incerto: valore impreciso  |es|Inseguro: valor inexacto"_t},
    {21, "Uncertain: Range violation  |de|Unsicher: außerhalb Wertebereich  |fr|Douteux : hors plage de valeurs  "
         "|it|Incerto: oltre il campo valori  |es|Inseguro: por fuera del margen"_t},
    {22, "Uncertain: Sub-normal  |de|Unsicher: unnormal  |fr|Douteux : anormal  |it|Incerto: anomalo  "
         "|es|Inseguro: anormal"},
    {23, "Uncertain: configuration error  |de|Unsicher: Konfigurationsfehler  "
         "|fr|Douteux : erreur de configuration  |it|Incerto: errore di configurazione  "
         "|es|Inseguro: Error de configuración"_t},
    {0, "Bad  |de|Schlecht  |fr|Mauvais  |it|Scarto  |es|Malo"},
    {1, "Bad: configuration error  |de|Schlecht: Konfigurationsfehler  |fr|Mauvais : erreur de configuration  "
        "|it|Scarto: errore di configurazione  |es|Malo: Error de configuración"_t},
    {2, "Bad: not connected  |de|Schlecht: keine Verbindung  |fr|Mauvais : pas de liaison  "
        "|it|Scarto: nessun collegamento  |es|Malo: sin conexión"_t},
    {3, "Bad: device failure  |de|Schlecht: Gerätefehler  |fr|Mauvais : erreur de l'appareil  "
        "|it|Scarto: errore apparrecchio  |es|Malo: Aparato averiado"_t},
    {4, "Bad: sensor failure  |de|Schlecht: Sensorfehler  |fr|Mauvais : erreur de détecteur  "
        "|it|Scarto: errore trasduttore  |es|Malo: Sensor averiado"_t},
    {5, "Bad: last usable value (no comm.)  |de|Schlecht: letzter brauchbarer Wert (keine Komm.)  "
        "|fr|Mauvais : dernière valeur utilisable (pas de comm.)  "
        "|it|Scarto: ultimo valore utilizzabile (nessuna com.)  |es|Malo: último valor utilizable (sin com.)"_t},
    {6, "Bad: no usable value (no comm.)  |de|Schlecht: kein brauchbarer Wert (keine Komm.)  "
        "|fr|Mauvais : pas de valeur utilisable (pas de comm.)  "
        "|it|Scarto: nessun valore utilizzabile (nessuna com.)  |es|Malo: ningún valor utilizable (sin com.)"_t},
    {7, "Bad: out of service  |de|Schlecht: außer Betrieb  |fr|Mauvais : Hors service  "
        "|it|Scarto: fuori servizio  |es|Malo: Fuera de servicio"_t},
};

// The four values the status byte's limit bits can take, 0 to 3, in that order; addLimits filters
// this table by value, so the OK row (0) and the constant row (3) must keep their values for the
// restricted case to work.
const Enumerator kStatusLimits[] = {
    {0, "OK  |fr|OK  |it|OK  |es|OK"},
    {1, "Limit underflow  |de|Grenzwert unterschritten  |fr|Valeur inférieure non atteinte  "
        "|it|Valore limite superato verso il basso  |es|Por debajo del límite inferior"_t},
    {2, "Limit overflow  |de|Grenzwert überschritten  |fr|Valeur inférieure dépassée  "
        "|it|Valore limite superato verso l'alto  |es|Por encima del límite superior"_t},
    {3, "Value constant  |de|Wert konstant  |fr|Valeur constante  |it|Valore costante  |es|Valor constante"},
};

// Label of the quality variable built by statusQuality.
const char* const kQualityLabel = "Quality  |de|Qualität  |fr|Qualité  |it|Qualità  |es|Calidad"_t;
// Label of the limit variable built by statusLimit.
const char* const kLimitLabel = "Status  |de|Status  |fr|Etat  |it|Stato  |es|Status";

// Help that statusQuality and statusLimit both attach, so the limit variable also describes the
// quality states.
const char* const kStatusHelp =
    "Contains the following states of quality: Good, Uncertain, Bad.  "
    "|de|Enthält folgende Qualtitätszustandsmeldungen: Gut, Unsicher, Schlecht.  "
    "|fr|Contient les messages d'état de qualité suivants : bon, douteux, mauvais.  "
    "|it|Contiene i seguenti messaggi di stato di qualità: buono, incerto, scarto.  "
    "|es|Contiene los siguientes mensajes de estado cualitativo: bueno, inseguro, malo."_t;
// Same English, German, French and Italian text as kStatusHelp, but its Spanish part differs, so
// the three help strings are not interchangeable.
const char* const kOutputStatusHelp =
    "Contains the following states of quality: Good, Uncertain, Bad.  "
    "|de|Enthält folgende Qualtitätszustandsmeldungen: Gut, Unsicher, Schlecht.  "
    "|fr|Contient les messages d'état de qualité suivants : bon, douteux, mauvais.  "
    "|it|Contiene i seguenti messaggi di stato di qualità: buono, incerto, scarto.  "
    "|es|Contienen los siguientes mensajes de estado cualitativo: bueno, inseguro, malo"_t;
// Same text as kOutputStatusHelp except the Spanish verb form, which here matches kStatusHelp.
const char* const kSimulatedStatusHelp =
    "Contains the following states of quality: Good, Uncertain, Bad.  "
    "|de|Enthält folgende Qualtitätszustandsmeldungen: Gut, Unsicher, Schlecht.  "
    "|fr|Contient les messages d'état de qualité suivants : bon, douteux, mauvais.  "
    "|it|Contiene i seguenti messaggi di stato di qualità: buono, incerto, scarto.  "
    "|es|Contiene los siguientes mensajes de estado cualitativo: bueno, inseguro, malo"_t;

// Adds the quality rows to v in table order: good, then uncertain, then bad. With reduced set, it
// skips the rows whose value is 2 (Bad: not connected) or 5 (Bad: last usable value, no comm.), so
// 23 of the 25 rows are added instead of all 25.
void addQualities(build::Variable& v, bool reduced) {
    for (const Enumerator& quality : kStatusQualities)
        if (!reduced || (quality.value != 2 && quality.value != 5)) v.enumerator(quality);
}

// Adds the limit rows to v. The set offered depends on the quality given, which is compared
// against kQualityGood and kQualityGoodCascade.
void addLimits(build::Variable& v, int32_t quality) {
    using conditions::eq;
    // restricted is whatever v.holds reports for the condition that quality equals either good
    // code; the two comparisons are joined with any, so matching one of them is enough.
    const bool restricted = v.holds(conditions::any(eq(quality, kQualityGood), eq(quality, kQualityGoodCascade)));
    // When restricted, only OK (0) and Value constant (3) are added, in that order; otherwise all
    // four rows from 0 to 3 are added.
    for (const Enumerator& limit : kStatusLimits)
        if (!restricted || limit.value == kLimitOk || limit.value == kLimitConstant) v.enumerator(limit);
}

// Builds the quality variable for the object passed in, from the builder state in self and
// context, and returns what v.done() yields.
CDDObject* statusQuality(AttributeCalculation& self, int context, CDDObject* object) {
    // The builder wraps self, context and object; each attribute call below is applied through it
    // before done.
    build::Variable v(self, context, object);
    // Both status variables use build::kDynamicParameterClasses as their classes.
    v.label(kQualityLabel).help(kStatusHelp).classes(build::kDynamicParameterClasses);
    // Offers the full quality table with no reduced filter, read-only, with default 0; in
    // kStatusQualities, value 0 is the plain Bad row.
    v.enumerated(1, 0).defaultValue(0).enumerators(kStatusQualities).readOnly();
    return v.done();
}

// Builds the limit variable the same way as statusQuality, and also returns v.done().
CDDObject* statusLimit(AttributeCalculation& self, int context, CDDObject* object) {
    build::Variable v(self, context, object);
    // Uses kStatusHelp, the quality help text, rather than a limit-specific help.
    v.label(kLimitLabel).help(kStatusHelp).classes(build::kDynamicParameterClasses);
    // Offers all four limit rows unfiltered, unlike addLimits; unlike statusQuality, no default
    // value is set here.
    v.enumerated(1, 3).enumerators(kStatusLimits).readOnly();
    return v.done();
}

}  // namespace profile
