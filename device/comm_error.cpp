// The settings that tell the host how to treat the communication errors the
// device reports: 26 flags, one per range of the DP-V1 error code (Ignore 0
// or Check 1), the display switch, the read and write delays, and the preset
// CommErrorSetting that sums the flags up, kept consistent with them by its
// pre-edit and post-edit methods.
#include "device/describe.h"
#include "frame/rows.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace device {
namespace {

using build::Enumerator;

// The presets of CommErrorSetting: the values of its enumerators.
enum Preset : int32_t { IgnoreAll = 0, CheckAll = 1, DefaultHandling = 2, UserSpecific = 3 };

// The page of the error-handling dialog that shows a flag: the high half of
// the flag's codes (A0, B0 or C0), or Other for the codes outside them.
enum class Group : uint8_t { Application, Access, Resource, Other };

struct Flag {
    int32_t id;
    Group group;
    // The flag's value under the preset Default Handling.
    int32_t defaultHandling;
    const char* label;
};

// In ascending identifier order, which is the order of the error codes.
constexpr Flag kFlags[] = {
    {oid::CommError_0000_009F, Group::Other, 1,
     "Error Reserved  |fr|Error Reserved (erreur réservée)  |it|Error Reserved (Riservato per errori)  "
     "|es|Error Reserved (Error reservado)"_t},
    {oid::CommError_00A0_00A0, Group::Application, 1,
     "Read Error  |fr|Read Error (erreur de lecture)  |it|Read Error (Errore di lettura)  |es|Error de lectura"},
    {oid::CommError_00A1_00A1, Group::Application, 1,
     "Write Error  |fr|Write Error (erreur d'écriture)  |it|Write Error (Errore di scrittura)  "
     "|es|Write Error (Error de escritura)"_t},
    {oid::CommError_00A2_00A2, Group::Application, 1,
     "Module Failure  |fr|Erreur de module  |it|Module Failure (Errore nel modulo)  |es|Fallo del módulo"_t},
    {oid::CommError_00A3_00A7, Group::Application, 1,
     "Application Reserved  |fr|Application réservée  |it|Application Reserved (Applicazione riservata)  "
     "|es|Aplicación reservada"_t},
    {oid::CommError_00A8_00A8, Group::Application, 1,
     "Version Conflict  |fr|Conflit de version  |it|Version Conflict (Versione incompatibile)  "
     "|es|Conflicto versión"_t},
    {oid::CommError_00A9_00A9, Group::Application, 1,
     "Feature Not Supported  |fr|Fonction non supportée  |it|Feature Not Supported (Funzione non supportata)  "
     "|es|Función no asistida:"_t},
    {oid::CommError_00AA_00AF, Group::Application, 1,
     "Application User Specific  |fr|Application spécifique à l'utilisateur  "
     "|it|Application User Specific (Applicazione personalizzata)  |es|Aplicación específica usuario"_t},
    {oid::CommError_00B0_00B0, Group::Access, 0,
     "Invalid Index  |fr|Indice invalide  |it|Invalid Index (Indice non valido)  "
     "|es|Invalid Index (Indice no válido)"_t},
    {oid::CommError_00B1_00B1, Group::Access, 1,
     "Write Length Error  |fr|Write Length Error (Erreur de longueur d'écriture)  "
     "|it|Errore di lunghezza di scrittura  |es|Write Length Error (Error longitud de escritura)"_t},
    {oid::CommError_00B2_00B2, Group::Access, 0,
     "Invalid Slot  |fr|Slot non valide  |it|Invalid Slot (Slot non valido)  |es|Slot no válido"_t},
    {oid::CommError_00B3_00B3, Group::Access, 1,
     "Type Conflict  |fr|Conflit de type  |it|Conflitto di tipo  |es|Conflicto de tipo"},
    {oid::CommError_00B4_00B4, Group::Access, 1,
     "Invalid Area  |fr|Zone invalide  |it|Area non valida  |es|Área no válida"_t},
    {oid::CommError_00B5_00B5, Group::Access, 0,
     "State Conflict  |fr|Conflit d'état  |it|State Conflict  |es|Conflicto estado"_t},
    {oid::CommError_00B6_00B6, Group::Access, 1,
     "Access Denied  |fr|Accès refusé  |it|Access Denied (Accesso non consentito)  |es|Acceso denegado"_t},
    {oid::CommError_00B7_00B7, Group::Access, 1,
     "Invalid Range  |fr|Plage non valide  |it|Invalid Range  |es|Rango no válido"_t},
    {oid::CommError_00B8_00B8, Group::Access, 0,
     "Invalid Parameter  |fr|Paramètre non valide  |it|Invalid Parameter (Parametro non valido)  "
     "|es|Parámetro no válido"_t},
    {oid::CommError_00B9_00B9, Group::Access, 1,
     "Invalid Type  |fr|Type non valide  |it|Invalid Type  |es|Tipo no válido"_t},
    {oid::CommError_00BA_00BF, Group::Access, 1,
     "Access User Specific  |fr|Accès spécifique à l'utilisateur  "
     "|it|Access User Specific (Accesso personalizzato)  |es|Acceso específico usuario"_t},
    {oid::CommError_00C0_00C0, Group::Resource, 1,
     "Read Constrain Conflict  |fr|Read Constrain Conflict  |it|Read Constrain Conflict  "
     "|es|Conflicto forzado lectura"},
    {oid::CommError_00C1_00C1, Group::Resource, 1,
     "Write Constrain Conflict  |fr|Conflit contraintes d'écriture  |it|Conflitto di scrittura  "
     "|es|Write Constrain Confllict (Conflicto forzado escritura)"_t},
    {oid::CommError_00C2_00C2, Group::Resource, 1,
     "Resource Busy  |fr|Ressource occupée  |it|Resource Busy  |es|Recurso ocupado"_t},
    {oid::CommError_00C3_00C3, Group::Resource, 1,
     "Resource Unavailable  |fr|Ressource non disponible  |it|Resource Unavailable (Risorsa non disponibile)  "
     "|es|Recurso inaccesible"},
    {oid::CommError_00C4_00C7, Group::Resource, 1,
     "Resource Reserved  |fr|Ressource réservée  |it|Resource Reserved  |es|Recurso reservado"_t},
    {oid::CommError_00C8_00CF, Group::Resource, 1,
     "Resource User Specific  |fr|Ressource spécifique à l'utilisateur  "
     "|it|Resource User Specific (Risorsa personalizzata)  |es|Recurso específico usuario"_t},
    {oid::CommError_00D0_00FF, Group::Other, 1,
     "User Specific  |fr|Spécifique à l'utilisateur  |it|User Specific (Personalizzato)  |es|Personalizado"_t},
};

constexpr Enumerator kFlagValues[] = {
    {0, "Ignore  |de|Ignorieren  |fr|Ignorer  |it|Ignora  |es|Ignorar"},
    {1, "Check  |de|Prüfen  |fr|Contrôler  |it|Verifica  |es|Comprobar"_t},
};

CDDObject* flag(AttributeCalculation& self, int context, CDDObject* object) {
    build::Variable v(self, context, object);
    v.label(build::rowOf(kFlags, build::idOf(object)).label).help("").classes(build::kLocalClass);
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
    v.classes(build::kLocalClass).enumerated(1, 0).defaultValue(1).enumerators(kShowIgnored);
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
    v.label(row.label).help(row.help).classes(build::kLocalClass).unsignedInt(4).defaultValue(0).constantUnit("ms");
    return v.done();
}

constexpr Enumerator kPresets[] = {
    {IgnoreAll, "Ignore all Errors  |de|Alle Fehler ignorieren  |fr|Ignorer toutes les erreurs  "
        "|it|Ignora tutti gli errori  |es|Ignorar todos los errores"},
    {CheckAll, "Check all Errors  |de|Alle Fehler prüfen  |fr|Vérifier toutes les erreurs  "
        "|it|Controlla tutti gli errori  |es|Comprobar todos los errores"_t},
    {DefaultHandling, "Default Handling  |de|Standardbehandlung  |fr|Traitement standard  |it|Trattamento standard  "
        "|es|Tratamiento estándar"_t},
    {UserSpecific, "user specific  |de|benutzerspezifisch  |fr|Spécifique à l'utilisateur  |it|Personalizzato  "
        "|es|Personalizado"_t},
};

constexpr const char* kErrorHandling =
    "Error Handling  |de|Fehlerbehandlung  |fr|Traitement des erreurs  |it|Trattamento errore  "
    "|es|Tratamiento de errores";

// The preset and its saved copy set their type and enumerators before their
// classes.
CDDObject* preset(AttributeCalculation& self, int context, CDDObject* object) {
    build::Variable v(self, context, object);
    v.label(kErrorHandling).enumerated(1, 3).enumerators(kPresets).classes(build::kLocalClass);
    v.preEditActions({oid::pre_edit_CommErrorSetting}).postEditActions({oid::post_edit_CommErrorSetting});
    return v.done();
}

CDDObject* savedPreset(AttributeCalculation& self, int context, CDDObject* object) {
    build::Variable v(self, context, object);
    v.label().enumerated(1, 3).enumerators(kPresets).classes(build::kLocalClass);
    return v.done();
}

// The menus: the flags and delays, and the dialog that groups the flags by
// the high half of their codes.

// The menu items of the flags that `Keep` keeps, in ascending order.
template <auto Keep>
constexpr auto flagItems() {
    constexpr std::size_t kCount = std::ranges::count_if(kFlags, Keep);
    constexpr auto kIds = [] {
        std::array<int32_t, kCount> ids{};
        std::size_t next = 0;
        for (const Flag& flag : kFlags)
            if (Keep(flag)) ids[next++] = flag.id;
        return ids;
    }();
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<build::MenuItem, kCount>{build::MenuItem(kIds[I])...};
    }(std::make_index_sequence<kCount>{});
}
template <Group G>
constexpr auto kFlagsOf = flagItems<[](const Flag& flag) { return flag.group == G; }>();
constexpr auto kAllFlags = flagItems<[](const Flag&) { return true; }>();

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
     "Application  |de|Anwendung  |fr|Application  |it|Applicazione  |es|Aplicación"_t, kFlagsOf<Group::Application>},
    {oid::Page_CommError_Access, "Access  |de|Zugriff  |fr|Accès  |it|Accesso  |es|Acceso"_t,
     kFlagsOf<Group::Access>},
    {oid::Page_CommError_Resource, "Resource  |de|Ressource  |fr|Ressources  |it|Risorsa  |es|Recurso",
     kFlagsOf<Group::Resource>},
    {oid::Page_CommError_Other, "Other  |de|Sonstige  |fr|Divers  |it|Altre  |es|Otros", kFlagsOf<Group::Other>},
};

// --- The preset's methods ------------------------------------------------------

// A flag's value under `preset` (Ignore all, Check all or Default Handling).
int32_t flagValue(const Flag& flag, Preset preset) {
    return preset == DefaultHandling ? flag.defaultHandling : preset == CheckAll ? 1 : 0;
}

// Reads the flags in ascending order and stops at the first that differs
// from its value under `preset`.
bool flagsMatch(MethodRun& run, Preset preset) {
    for (const Flag& flag : kFlags)
        if (run.getInt(flag.id) != flagValue(flag, preset)) return false;
    return true;
}

// Saves the preset and, unless it is user specific, sets it to the preset
// that the flags match now.
void preEditCommErrorSetting(MethodRun& run) {
    CStrPP preset = run.nameOf(oid::CommErrorSetting);
    run.putInt(oid::CommErrorSettingSav, run.getInt(preset));
    if (run.getInt(preset) != UserSpecific) {
        Preset matched = flagsMatch(run, IgnoreAll)         ? IgnoreAll
                         : flagsMatch(run, CheckAll)        ? CheckAll
                         : flagsMatch(run, DefaultHandling) ? DefaultHandling
                                                            : UserSpecific;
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

    auto writeFlags = [&](Preset chosen) {
        for (const Flag& flag : kFlags) run.putInt(flag.id, flagValue(flag, chosen));
    };
    // Whether the choice differs from the preset saved when the edit began.
    auto changed = [&] {
        int32_t chosen = run.getInt(preset);
        return chosen != run.getInt(saved);
    };
    switch (run.getInt(preset)) {
        case IgnoreAll:
            if (changed()) run.putLong(oid::CommError_ShowIgnoredErrors, 1);
            writeFlags(IgnoreAll);
            break;
        case CheckAll:
            writeFlags(CheckAll);
            break;
        case DefaultHandling:
            if (changed()) {
                run.putLong(oid::CommError_ShowIgnoredErrors, 1);
                run.putLong(oid::CommError_Delay_Read, 0);
                run.putLong(oid::CommError_Delay_Write, 0);
            }
            writeFlags(DefaultHandling);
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
