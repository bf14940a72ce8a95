// The settings that tell the host how to treat the communication errors the
// device reports: 26 flags, one per range of the DP-V1 error code (Ignore 0
// or Check 1), the display switch, the read and write delays, and the preset
// CommErrorSetting that sums the flags up, kept consistent with them by its
// pre-edit and post-edit methods.
#include "device/subsystems.h"
#include "frame/builders.h"

#include <string>

namespace device {
namespace {

using build::Enumerator;

struct Flag {
    int32_t id;
    const char* label;
    // The flag's value under the preset 2, Default Handling.
    int32_t defaultHandling;
};

// In ascending identifier order, which is the order of the error codes.
constexpr Flag kFlags[] = {
    {oid::CommError_0000_009F,
     "Error Reserved  |fr|Error Reserved (erreur réservée)  |it|Error Reserved (Riservato per errori)  "
     "|es|Error Reserved (Error reservado)"_t, 1},
    {oid::CommError_00A0_00A0,
     "Read Error  |fr|Read Error (erreur de lecture)  |it|Read Error (Errore di lettura)  |es|Error de lectura", 1},
    {oid::CommError_00A1_00A1,
     "Write Error  |fr|Write Error (erreur d'écriture)  |it|Write Error (Errore di scrittura)  "
     "|es|Write Error (Error de escritura)"_t, 1},
    {oid::CommError_00A2_00A2,
     "Module Failure  |fr|Erreur de module  |it|Module Failure (Errore nel modulo)  |es|Fallo del módulo"_t, 1},
    {oid::CommError_00A3_00A7,
     "Application Reserved  |fr|Application réservée  |it|Application Reserved (Applicazione riservata)  "
     "|es|Aplicación reservada"_t, 1},
    {oid::CommError_00A8_00A8,
     "Version Conflict  |fr|Conflit de version  |it|Version Conflict (Versione incompatibile)  "
     "|es|Conflicto versión"_t, 1},
    {oid::CommError_00A9_00A9,
     "Feature Not Supported  |fr|Fonction non supportée  |it|Feature Not Supported (Funzione non supportata)  "
     "|es|Función no asistida:"_t, 1},
    {oid::CommError_00AA_00AF,
     "Application User Specific  |fr|Application spécifique à l'utilisateur  "
     "|it|Application User Specific (Applicazione personalizzata)  |es|Aplicación específica usuario"_t, 1},
    {oid::CommError_00B0_00B0,
     "Invalid Index  |fr|Indice invalide  |it|Invalid Index (Indice non valido)  "
     "|es|Invalid Index (Indice no válido)"_t, 0},
    {oid::CommError_00B1_00B1,
     "Write Length Error  |fr|Write Length Error (Erreur de longueur d'écriture)  "
     "|it|Errore di lunghezza di scrittura  |es|Write Length Error (Error longitud de escritura)"_t, 1},
    {oid::CommError_00B2_00B2,
     "Invalid Slot  |fr|Slot non valide  |it|Invalid Slot (Slot non valido)  |es|Slot no válido"_t, 0},
    {oid::CommError_00B3_00B3, "Type Conflict  |fr|Conflit de type  |it|Conflitto di tipo  |es|Conflicto de tipo", 1},
    {oid::CommError_00B4_00B4, "Invalid Area  |fr|Zone invalide  |it|Area non valida  |es|Área no válida"_t, 1},
    {oid::CommError_00B5_00B5, "State Conflict  |fr|Conflit d'état  |it|State Conflict  |es|Conflicto estado"_t, 0},
    {oid::CommError_00B6_00B6,
     "Access Denied  |fr|Accès refusé  |it|Access Denied (Accesso non consentito)  |es|Acceso denegado"_t, 1},
    {oid::CommError_00B7_00B7, "Invalid Range  |fr|Plage non valide  |it|Invalid Range  |es|Rango no válido"_t, 1},
    {oid::CommError_00B8_00B8,
     "Invalid Parameter  |fr|Paramètre non valide  |it|Invalid Parameter (Parametro non valido)  "
     "|es|Parámetro no válido"_t, 0},
    {oid::CommError_00B9_00B9, "Invalid Type  |fr|Type non valide  |it|Invalid Type  |es|Tipo no válido"_t, 1},
    {oid::CommError_00BA_00BF,
     "Access User Specific  |fr|Accès spécifique à l'utilisateur  "
     "|it|Access User Specific (Accesso personalizzato)  |es|Acceso específico usuario"_t, 1},
    {oid::CommError_00C0_00C0,
     "Read Constrain Conflict  |fr|Read Constrain Conflict  |it|Read Constrain Conflict  "
     "|es|Conflicto forzado lectura", 1},
    {oid::CommError_00C1_00C1,
     "Write Constrain Conflict  |fr|Conflit contraintes d'écriture  |it|Conflitto di scrittura  "
     "|es|Write Constrain Confllict (Conflicto forzado escritura)"_t, 1},
    {oid::CommError_00C2_00C2, "Resource Busy  |fr|Ressource occupée  |it|Resource Busy  |es|Recurso ocupado"_t, 1},
    {oid::CommError_00C3_00C3,
     "Resource Unavailable  |fr|Ressource non disponible  |it|Resource Unavailable (Risorsa non disponibile)  "
     "|es|Recurso inaccesible", 1},
    {oid::CommError_00C4_00C7,
     "Resource Reserved  |fr|Ressource réservée  |it|Resource Reserved  |es|Recurso reservado"_t, 1},
    {oid::CommError_00C8_00CF,
     "Resource User Specific  |fr|Ressource spécifique à l'utilisateur  "
     "|it|Resource User Specific (Risorsa personalizzata)  |es|Recurso específico usuario"_t, 1},
    {oid::CommError_00D0_00FF,
     "User Specific  |fr|Spécifique à l'utilisateur  |it|User Specific (Personalizzato)  |es|Personalizado"_t, 1},
};

constexpr Enumerator kFlagValues[] = {
    {0, "Ignore  |de|Ignorieren  |fr|Ignorer  |it|Ignora  |es|Ignorar"},
    {1, "Check  |de|Prüfen  |fr|Contrôler  |it|Verifica  |es|Comprobar"_t},
};

CDDObject* flag(AttributeCalculation& self, int context, CDDObject* object) {
    build::Variable v(self, context, object);
    v.label(build::rowOf(kFlags, build::idOf(object)).label).help("").classes({12});
    v.enumerated(1, 1).enumerators(kFlagValues);
    return v.done();
}

constexpr Enumerator kShowIgnored[] = {
    {0, "don't show  |de|nicht anzeigen  |fr|Ne pas afficher  |it|Non visualizzare  |es|no visualizar"},
    {1, "show  |de|anzeigen  |fr|Afficher  |it|Visualizza  |es|visualizar"},
};

CDDObject* showIgnoredErrors(AttributeCalculation& self, int context, CDDObject* object) {
    build::Variable v(self, context, object);
    v.label("Ignored Errors  |de|Ignorierte Fehler  |fr|Erreurs ignorées  |it|Errori ignorati  "
            "|es|Errores ignorados"_t);
    v.help("Parameter defines whether ignored errors are displayed.  "
           "|de|Parameter bestimmt, ob ignorierte Fehler angezeigt werden.  "
           "|fr|Le paramètre définit l'affichage de l'erreur ignorée.  "
           "|it|Questo parametro stabilisce se gli errori ignorati vengono visualizzati.  "
           "|es|El parámetro determina si se visualizarán los errores ignorados "_t);
    v.classes({12}).enumerated(1, 0).defaultValue(1).enumerators(kShowIgnored);
    return v.done();
}

struct Delay {
    int32_t id;
    const char* label;
    const char* help;
};

constexpr Delay kDelays[] = {
    {oid::CommError_Delay_Read,
     "Delay Read  |de|Lese-Verzögerung  |fr|Retard de lecture  |it|Delay Read (Ritardo di lettura)  "
     "|es|Retardo de lectura"_t,
     "Delay after every Read Command  |de|Verzögerung nach jedem Lesebefehl.  "
     "|fr|Retard après chaque commande de lecture.  "
     "|it|Delay after every Read Command (Ritardo dopo ogni ordine di lettura).  "
     "|es|Retardo tras cada comando de lectura."_t},
    {oid::CommError_Delay_Write,
     "Delay Write  |de|Schreib-Verzögerung  |fr|Retard d'écriture  |it|Delay Write (Ritardo di scrittura)  "
     "|es|Retardo de escritura"_t,
     "Delay after every Write Command  |de|Verzögerung nach jedem Schreibbefehl.  "
     "|fr|Retard après chaque commande d'écriture.  "
     "|it|Delay after every Write Command (Ritardo dopo ogni ordine di scrittura).  "
     "|es|Retardo tras cada comando de escritura"_t},
};

CDDObject* delay(AttributeCalculation& self, int context, CDDObject* object) {
    const Delay& row = build::rowOf(kDelays, build::idOf(object));
    build::Variable v(self, context, object);
    v.label(row.label).help(row.help).classes({12}).unsignedInt(4).defaultValue(0).constantUnit("ms");
    return v.done();
}

constexpr Enumerator kPresets[] = {
    {0, "Ignore all Errors  |de|Alle Fehler ignorieren  |fr|Ignorer toutes les erreurs  "
        "|it|Ignora tutti gli errori  |es|Ignorar todos los errores"},
    {1, "Check all Errors  |de|Alle Fehler prüfen  |fr|Vérifier toutes les erreurs  "
        "|it|Controlla tutti gli errori  |es|Comprobar todos los errores"_t},
    {2, "Default Handling  |de|Standardbehandlung  |fr|Traitement standard  |it|Trattamento standard  "
        "|es|Tratamiento estándar"_t},
    {3, "user specific  |de|benutzerspezifisch  |fr|Spécifique à l'utilisateur  |it|Personalizzato  "
        "|es|Personalizado"_t},
};

constexpr const char* kErrorHandling =
    "Error Handling  |de|Fehlerbehandlung  |fr|Traitement des erreurs  |it|Trattamento errore  "
    "|es|Tratamiento de errores";

// The preset and its saved copy set their type and enumerators before their
// classes.
CDDObject* preset(AttributeCalculation& self, int context, CDDObject* object) {
    build::Variable v(self, context, object);
    v.label(kErrorHandling).enumerated(1, 3).enumerators(kPresets).classes({12});
    v.preEditActions({oid::pre_edit_CommErrorSetting}).postEditActions({oid::post_edit_CommErrorSetting});
    return v.done();
}

CDDObject* savedPreset(AttributeCalculation& self, int context, CDDObject* object) {
    build::Variable v(self, context, object);
    v.label().enumerated(1, 3).enumerators(kPresets).classes({12});
    return v.done();
}

// The menus: the flags and delays, and the dialog that groups the flags by
// the high half of their codes.
constexpr build::MenuItem kAllFlags[] = {
    oid::CommError_0000_009F, oid::CommError_00A0_00A0, oid::CommError_00A1_00A1, oid::CommError_00A2_00A2,
    oid::CommError_00A3_00A7, oid::CommError_00A8_00A8, oid::CommError_00A9_00A9, oid::CommError_00AA_00AF,
    oid::CommError_00B0_00B0, oid::CommError_00B1_00B1, oid::CommError_00B2_00B2, oid::CommError_00B3_00B3,
    oid::CommError_00B4_00B4, oid::CommError_00B5_00B5, oid::CommError_00B6_00B6, oid::CommError_00B7_00B7,
    oid::CommError_00B8_00B8, oid::CommError_00B9_00B9, oid::CommError_00BA_00BF, oid::CommError_00C0_00C0,
    oid::CommError_00C1_00C1, oid::CommError_00C2_00C2, oid::CommError_00C3_00C3, oid::CommError_00C4_00C7,
    oid::CommError_00C8_00CF, oid::CommError_00D0_00FF,
};
constexpr std::span<const build::MenuItem> kApplicationFlags{kAllFlags + 1, 7};
constexpr std::span<const build::MenuItem> kAccessFlags{kAllFlags + 8, 11};
constexpr std::span<const build::MenuItem> kResourceFlags{kAllFlags + 19, 6};
constexpr build::MenuItem kOtherFlags[] = {oid::CommError_0000_009F, oid::CommError_00D0_00FF};
constexpr build::MenuItem kDelayItems[] = {oid::CommError_Delay_Read, oid::CommError_Delay_Write};
constexpr build::MenuItem kDialogPages[] = {oid::Page_CommError_General, oid::Page_CommError_Application,
                                            oid::Page_CommError_Access, oid::Page_CommError_Resource,
                                            oid::Page_CommError_Other};
constexpr build::MenuItem kGeneralItems[] = {oid::CommErrorSetting, oid::CommError_Delay_Read,
                                             oid::CommError_Delay_Write, oid::CommError_ShowIgnoredErrors};

constexpr build::FixedMenu kPages[] = {
    {oid::Menu_CommError, " ", kAllFlags},
    {oid::Menu_CommError_Delay, " ", kDelayItems},
    {oid::OfflineDialog_CommErrorHandling, kErrorHandling, kDialogPages},
    {oid::Page_CommError_General, "General  |de|Allgemein  |fr|Général  |it|Generale  |es|General"_t, kGeneralItems},
    {oid::Page_CommError_Application,
     "Application  |de|Anwendung  |fr|Application  |it|Applicazione  |es|Aplicación"_t, kApplicationFlags},
    {oid::Page_CommError_Access, "Access  |de|Zugriff  |fr|Accès  |it|Accesso  |es|Acceso"_t, kAccessFlags},
    {oid::Page_CommError_Resource, "Resource  |de|Ressource  |fr|Ressources  |it|Risorsa  |es|Recurso",
     kResourceFlags},
    {oid::Page_CommError_Other, "Other  |de|Sonstige  |fr|Divers  |it|Altre  |es|Otros", kOtherFlags},
};

// --- The preset's methods ------------------------------------------------------

// Reads the flags in ascending order and stops at the first that differs
// from `expected` (a value, or -1 for the Default Handling pattern).
bool flagsMatch(MethodRun& run, int32_t expected) {
    for (const Flag& flag : kFlags) {
        int32_t want = expected < 0 ? flag.defaultHandling : expected;
        if (run.getInt(flag.id) != want) return false;
    }
    return true;
}

// Saves the preset and, unless it is user specific, sets it to the preset
// that the flags match now.
void preEditCommErrorSetting(MethodRun& run) {
    CStrPP preset = run.nameOf(oid::CommErrorSetting);
    run.putInt(oid::CommErrorSettingSav, run.getInt(preset));
    if (run.getInt(preset) != 3) {
        int32_t matched = flagsMatch(run, 0) ? 0 : flagsMatch(run, 1) ? 1 : flagsMatch(run, -1) ? 2 : 3;
        run.putInt(preset, matched);
    }
    run.runtime().saveValues();
}

// The message holds at most 511 characters: the description composes it in
// a buffer of 512 with its closing zero.
constexpr size_t kMessageLimit = 511;

// Appends a text to the message as far as the limit allows. `nextText`
// gives the text anew for every character looked at and every character
// copied; a text that comes back shorter than before ends the copy instead
// of being read past its end.
template <class NextText>
void appendBounded(std::string& message, NextText nextText) {
    if (message.size() >= kMessageLimit) return;
    for (size_t i = 0;; ++i) {
        CStrPP looked = nextText();
        if (i >= static_cast<size_t>(looked.Length()) || message.size() >= kMessageLimit) break;
        CStrPP copied = nextText();
        if (i >= static_cast<size_t>(copied.Length())) break;
        message += copied.ptr()[i];
    }
}

// Writes the flags of the chosen preset; a changed choice of Ignore all or
// Default Handling also shows ignored errors again and, for Default
// Handling, clears the delays.
void postEditCommErrorSetting(MethodRun& run) {
    MethodRuntime& runtime = run.runtime();
    CStrPP preset = run.nameOf(oid::CommErrorSetting);
    CStrPP saved = run.nameOf(oid::CommErrorSettingSav);

    std::string message = "CommErrorSetting = ";
    // The value's text is read and formatted anew for every character
    // looked at and every character copied.
    appendBounded(message, [&] { return runtime.formatIntValue(run.getInt(preset)); });
    appendBounded(message, [] { return CStrPP(" "); });

    auto writeFlags = [&](int32_t value) {
        for (const Flag& flag : kFlags)
            run.putInt(flag.id, value < 0 ? flag.defaultHandling : value);
    };
    // Whether the choice differs from the preset saved when the edit began.
    auto changed = [&] {
        int32_t chosen = run.getInt(preset);
        return chosen != run.getInt(saved);
    };
    switch (run.getInt(preset)) {
        case 0:
            if (changed()) run.putLong(oid::CommError_ShowIgnoredErrors, 1);
            writeFlags(0);
            break;
        case 1:
            writeFlags(1);
            break;
        case 2:
            if (changed()) {
                run.putLong(oid::CommError_ShowIgnoredErrors, 1);
                run.putLong(oid::CommError_Delay_Read, 0);
                run.putLong(oid::CommError_Delay_Write, 0);
            }
            writeFlags(-1);
            break;
        default:
            break;
    }
    runtime.putMessage(CStrPP(message.c_str()), 0);
    runtime.saveValues();
}

CDDObject* commErrorMethod(AttributeCalculation& self, int context, CDDObject* object) {
    return build::method(self, context, object, object->getcDefinition()->getName().ptr());
}

}  // namespace

void describeCommErrorHandling(description::Catalogue& catalogue) {
    catalogue.family(kFlags, flag);
    catalogue.builder(oid::CommError_ShowIgnoredErrors, showIgnoredErrors);
    catalogue.family(kDelays, delay);
    catalogue.builder(oid::CommErrorSetting, preset);
    catalogue.builder(oid::CommErrorSettingSav, savedPreset);
    catalogue.family(kPages, build::fixedMenuOf<kPages>);
    catalogue.method(oid::pre_edit_CommErrorSetting, commErrorMethod, description::entry<preEditCommErrorSetting>);
    catalogue.method(oid::post_edit_CommErrorSetting, commErrorMethod, description::entry<postEditCommErrorSetting>);
}

}  // namespace device
