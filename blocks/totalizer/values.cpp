// The totalized value with its status byte, the totalizer unit and the
// control parameters. The value and its status may be written only while
// the block's target mode is MAN, which also takes two bad qualities off the
// offer and gives both status halves their post-edit action; the limit half
// offers fewer codes while the quality is good (profile/status_byte.h); the
// unit offers the units of the channel that the channel copy selects. Every
// mention of a controlling variable is a read of its own.
#include "blocks/totalizer/texts.h"
#include "profile/modes.h"
#include "profile/status_byte.h"

namespace totalizer {
namespace {

// Roles: Totalizer 1's objects (totalizer.h).
constexpr const Variables& v = kTemplateBlock.variables;

using build::Enumerator;
using build::Handling;
using build::integer;
using build::real;
using conditions::any;
using conditions::eq;

// While the target mode is MAN: writable, and the status halves carry the
// status-limit reset as their post-edit action.
conditions::Condition manual(const Filled& f) { return eq(f.totalizer.variables.modes.target, profile::kModeManual); }

// Builds the totalized value of whichever totalizer owns `object`. The label comes from that
// instance's `valueLabel`, so each totalizer shows its own name, while the help text is shared.
// The value is floating point with a default of 0.0, and it is writable only under the MAN
// condition built from the same instance.
CDDObject* totalValue(AttributeCalculation& self, int context, CDDObject* object) {
    // Inside each builder, the local `v` is the variable being built and hides the namespace-level
    // roles table `v`. The instance's objects must therefore be reached through `f.totalizer`,
    // never through the roles, which name only Totalizer 1's objects.
    const Filled f(object);
    build::Variable v(self, context, object);
    v.label(f.totalizer.valueLabel);
    v.help("The function block parameter totalizer value contains the value of   the actual totalized value in a "
           "vendor-specific or configuration-adjusted   engineering unit.  "
           "|de|Aktueller Wert des Zählwerks. Dieser Wert hat eine Herstellerspezifische   oder "
           "Konfigurationabhängige Einheit.  "
           "|fr|Valeur courante du compteur. Cette valeur possède une unité spécifique   au constructeur ou "
           "dépendante de la configuration.  "
           "|it|Valore attuale del contatore. Questo valore ha un'unità specifica   del produttore o che dipende "
           "dalla configurazione.  "
           "|es|Valor actual del totalizador. Contiene una unidad física especificada   por el fabricante o "
           "dependiente de la configuración. "_t);
    // `manual(f)` compares this instance's own target mode with MAN. Using the template block's
    // mode here would tie Totalizer 2's and 3's writability to Totalizer 1.
    v.classes(build::kOutputClasses).floating().defaultValue(real(0.0)).writableWhen(manual(f));
    // `done()` finishes the description and returns the object; every builder here ends this way.
    return v.done();
}

// Out of MAN every quality; in MAN the reduced qualities.
CDDObject* statusQuality(AttributeCalculation& self, int context, CDDObject* object) {
    // The quality half of the value's status byte. Its offer and its writability both turn on the
    // same MAN condition.
    const Filled f(object);
    build::Variable v(self, context, object);
    v.label(profile::kQualityLabel).help(profile::kOutputStatusHelp);
    v.classes(build::kOutputClasses).enumerated(1, 0).defaultValue(integer(19));
    // The condition is built once and used three times: for the quality choice, for the post-edit
    // action and for writability. All three therefore follow one and the same read of the target
    // mode.
    const conditions::Condition manualMode = manual(f);
    // `v.holds(manualMode)` tells `addQualities` whether MAN is in force, and that choice decides
    // between the full and the reduced list of qualities.
    profile::addQualities(v, v.holds(manualMode));
    // The post-edit action names one fixed method object, the same for every totalizer, and it is
    // attached only under MAN. Out of MAN the half carries no action and is read-only.
    v.postEditActionsWhen(manualMode, {oid::method_set_status_limit_1}).writableWhen(manualMode);
    return v.done();
}

// A good quality leaves only OK and constant.
CDDObject* statusLimit(AttributeCalculation& self, int context, CDDObject* object) {
    // The limit half of the status byte. It mirrors `statusQuality` except for how its codes are
    // offered.
    const Filled f(object);
    build::Variable v(self, context, object);
    v.label(profile::kLimitLabel).help(profile::kOutputStatusHelp);
    v.classes(build::kOutputClasses).enumerated(1, 0).defaultValue(integer(3));
    // The offer is keyed on this instance's `totalQuality`, so the limit codes follow the quality
    // half of the same totalizer, not Totalizer 1's.
    profile::addLimits(v, f.totalizer.variables.totalQuality);
    const conditions::Condition manualMode = manual(f);
    v.postEditActionsWhen(manualMode, {oid::method_set_status_limit_1}).writableWhen(manualMode);
    return v.done();
}

// The helps that begin with a blank name texts of the host's dictionary.
constexpr Enumerator kMassUnits[] = {
    {1089, "g", " enum_grams_help"},         {1088, "kg", " enum_kilograms_help"},
    {1092, "t", " enum_tons_metric_help"},   {1093, "oz US", " enum_ounces_US_help"},
    {1094, "lb", " enum_pounds_help"},
};
// The last mass unit; its code is the instance's.
constexpr const char* kTon = "ton";
// This help is paired with `kTon` in `unit`. The code comes from the instance's `ton`, which is
// 34048 for Totalizer 1 and 1095 for Totalizers 2 and 3, so the same label carries a different
// code per block.
constexpr const char* kTonHelp = " enum_tons_US_help";

// The 21 volume units are offered when the channel copy selects volume flow or is off. The default
// 1034 of `unit` is the m³ entry of this table.
constexpr Enumerator kVolumeUnits[] = {
    {1036, "cm³"_t, "Cubic centimeter  |de|Kubikzentimeter  |fr|centimètre cube  |sp|centímetro cúbico  "
                    "|it|centimetro cubo"_t},
    {1035, "dm³"_t, "Cubic decimeter  |de|Kubikdezimeter  |fr|Décimètres cube  |sp|Decímetros cúbicos  "
                    "|it|Decimetro cubo"_t},
    {1034, "m³"_t, "Cubic meter  |de|Kubikmeter  |fr|Mètres cube  |sp|Metros cúbicos  |it|Metro cubo"_t},
    {1040, "ml", "Milliliters  |de|Milliliter  |fr|Millilitre  |sp|Milílitros  |it|Millilitri"_t},
    {1038, "l", "Liters  |de|Liter  |fr|Litre  |sp|Litros  |it|Litri"},
    {1041, "hl", "Hectoliters  |de|Hektoliter  |fr|Hectolitre  |sp|Hectolitros  |it|Ettolitri"},
    {33536, "Ml MEGA", "megaliters  |de|Megaliter  |fr|Mégalitre  |sp|Megalitros  |it|Megalitri"_t},
    {33537, "cc", " enum_cubic_centimeters_alt_help"},
    {33538, "af", "Acre foot"},
    {1043, "cf", "cubic foot"},
    {33539, "oz f", " enum_ounces_f_help"},
    {1048, "US gal", "US gal"},
    {33540, "US Mgal", "US Mgal"},
    {1051, "US bbl NORM.FL", "US bbl NORM.FL"},
    {33541, "US bbl BEER", "US bbl BEER"},
    {33542, "US bbl PETROCH", "US bbl PETROCH"},
    {33543, "US bbl TANK", "US bbl TANK"},
    {1049, "imp. gal", "imp. gal"},
    {33544, "imp. Mgal", "imp. Mgal"},
    {33545, "imp. bbl BEER", "imp. bbl BEER"},
    {33546, "imp. bbl PETROCH", "imp. bbl PETROCH"},
};

// The four corrected-volume units are offered when the channel copy selects corrected volume flow
// or is off.
constexpr Enumerator kCorrectedVolumeUnits[] = {
    {1531, "Nl", "Nl"}, {1521, "Nm³"_t, "Nm³"_t}, {1526, "Sm³"_t, "Sm³"_t}, {1053, "SCF", "SCF"}};

// The channels of the three groups; a channel that is off (0) offers them all.
using korvant::channel::kCorrectedVolumeFlow;
using korvant::channel::kMassFlow;
using korvant::channel::kVolumeFlow;
// Matches the code of `kChannelOff` in texts.h. Every group's condition also accepts this value.
constexpr int32_t kOff = 0;

// One text serves as both the label and the help of the unit.
constexpr const char* kUnitText =
    "Unit (Totalizer)  |de|Einheit (Zählwerk)  |fr|Unité (compteur)  |it|Unità (contatore)  "
    "|es|Unidad (totalizador)"_t;

// The conditions read the instance's channel copy (`outside.channelCopy`), not the channel
// parameter itself. The unit's offer therefore follows the value held in the copy.
CDDObject* unit(AttributeCalculation& self, int context, CDDObject* object) {
    const Filled f(object);
    const int32_t channel = f.totalizer.outside.channelCopy;
    // The lambda captures the channel object's identifier by value. For a group code g it yields
    // "copy == g or copy == 0".
    const auto offers = [channel](int32_t group) { return any(eq(channel, group), eq(channel, kOff)); };
    build::Variable v(self, context, object);
    v.label(kUnitText)
        .help(kUnitText)
        .classes(build::kBlockParameterClass)
        .enumerated(2, 0)
        .defaultValue(integer(1034));
    // The ton entry is appended after the five mass units, so it is always the sixth mass entry.
    // Trace: with the copy at kMassFlow, only this group holds, giving 6 units. With the copy at
    // 0, all three groups hold, giving 6 + 21 + 4 = 31 units.
    if (v.holds(offers(kMassFlow))) v.enumerators(kMassUnits).enumerator({f.totalizer.ton, kTon, kTonHelp});
    if (v.holds(offers(kVolumeFlow))) v.enumerators(kVolumeUnits);
    if (v.holds(offers(kCorrectedVolumeFlow))) v.enumerators(kCorrectedVolumeUnits);
    // Unlike the value and its status, the unit is read-write in every mode.
    v.readWrite();
    return v.done();
}

// --- The control parameters, always writable -----------------------------------------

constexpr Enumerator kSettings[] = {
    {0, "Totalize  |de|Zählen  |fr|Compter  |it|Contatore"_t}, {1, kReset}, {2, kPreset}};
// Mode codes 0 to 3. The `modeTotal` row below gives the range 1, 3 and leaves the default empty.
constexpr Enumerator kModes[] = {
    {0, "Pos. and neg. values  |de|Pos. und neg. Werte  |fr|Valeurs positives et négatives  "
        "|it|Valori positivi e negativi  |es|Valores pos. y neg."_t},
    {1, "Positive values only  |de|Nur positive Werte  |fr|Uniquement valeurs positives  "
        "|it|Solo valori positivi  |es|Sólo valores positivos"_t},
    {2, "Negative values only  |de|Nur negative Werte  |fr|Uniquement valeurs négatives  "
        "|it|Solo valori negativi  |es|Sólo valores negativos"_t},
    {3, "Hold Count  |de|Zählstand halten  |fr|Stopper l'état du compteur  |it|Mantenere valore di conteggio  "
        "|es|Suspender conteo"_t},
};
// Fail-safe codes 0 to 2, offered by `failTotal` with default 0. That row uses the block-parameter
// class instead of the dynamic classes.
constexpr Enumerator kFailModes[] = {
    {0, "Run  |de|Betrieb  |fr|Fonctionnement  |it|Funzionamento  |es|Ejecución"_t},
    {1, "Hold  |de|Halten  |fr|Garder  |it|Mantieni  |es|Suspensión"_t},
    {2, "Memory  |de|Sicherer Betrieb  |fr|Sécurité  |it|Funzionamento di sicurezza  |es|Seguridad"_t},
};

// Rows are keyed by role, that is, by Totalizer 1's objects. `fixedVariableOf<kControls>` picks a
// row by `Filled(object).role`, so all three totalizers' control parameters share each row's
// texts, classes and enumerators. `setTotal` and `modeTotal` carry the dynamic classes, while
// `failTotal` and `presetTotal` carry the block-parameter class. `presetTotal` is the only float
// and has no enumerator list.
constexpr build::FixedVariable kControls[] = {
    {v.setTotal,
     "Totalizer Value  |de|Zählwerkausgang  |fr|Sortie compteur  |it|Uscita contatore  |es|Valor totalizador"_t,
     "Start, reset or preset the totalizer  |de|Zählwerk starten, rücksetzen oder vorladen  "
     "|fr|Démarrer, remettre à zéro ou  prérégler le comptage  |it|Avvio, reset o preimpostazione del contatore"_t,
     kDynamicParameterClasses, ddTypeEnumerated, 1, 0, integer(0), Handling::ReadWrite, kSettings},
    // The only enumeration here that sets no default, and the only one
    // whose largest index is its largest value.
    {v.modeTotal,
     "Mode  |de|Betriebsart  |fr|Mode   |it|Modo  |es|Modo",
     "Operating mode switch for the totalizer.  |de|Betriebsartenschalter des Zählwerks.  "
     "|fr|Sélecteur du mode d'opération du compteur.  "
     "|it|Interruttore per le modalità d'esercizio del contatore.  "
     "|es|Conmutador de modos de operación del totalizador."_t,
     kDynamicParameterClasses, ddTypeEnumerated, 1, 3, {}, Handling::ReadWrite, kModes},
    {v.failTotal,
     "Fail Safe Mode  |de|Ausfallverhalten  |fr|Comportement en cas de panne  "
     "|it|Comportamento in caso di caduta  |es|Comportamiento en caso de fallo",
     "This parameter governs the behavior of the totalizer function during   the occurrence of a bad status. "
     "RUN: Totalizer not affected by bad   status of incoming values. HOLD: Totalizer frozen during occurrence   "
     "of bad status of incoming values. MEMORY: Totalizer works based on   the last incoming value with good "
     "status during occurrence of bad status.  "
     "|de|Dieser Parameter steuert das Verhalten des Zählwerks, wenn ein Wert   mit ungültigem Status ansteht. "
     "Betrieb: Zählwerk ignoriert ungültige   Stati der Eingangswerte. Halten: Zählwerk hält Wert bei "
     "ungültigen   Stati. Sicherer Betrieb: Zählwerk arbeitet nur auf Basis gültiger   Eingangswerte.  "
     "|fr|Ce paramètre commande le comportement du compteur lorsqu'une valeur   dont l'état n'est pas valable "
     "se présente. RUN Fonctionnement : le   compteur ignore les états non valables des valeurs d'entrée. "
     "Garder   HOLD : le compteur garde la valeur dans les états non valables. MEMORY   Sécurité: le compteur "
     "ne travaille que sur la base de valeurs d'entrée   correctes.  "
     "|it|Questo parametro determina il comportamento del contatore se è presente   un valore con uno stato non "
     "valido. Funzionamento: il contatore ignora   gli stati non validi dei valori di ingresso. Mantieni: il "
     "contatore   mantiene il valore in caso di stati non validi. Funzionamento di   sicurezza: il contatore "
     "lavora solo sulla base di valori di ingresso validi.  "
     "|es|Este parámetro gobierna el comportamiento del totalizador al presentarse   un valor no válido. "
     "EJECUCIÓN: el contador ignora el status no válido   de los valores entrantes. SUSPENSIÓN: el totalizador "
     "se paraliza   mientras persiste el estado no válido de los valores entrantes. SEGURIDAD:   el contador "
     "funciona sólo a base del último valor válido de entrada   mientras persiste el estado no válido."_t,
     kBlockParameterClass, ddTypeEnumerated, 1, 0, integer(0), Handling::ReadWrite, kFailModes},
    {v.presetTotal,
     "Preset Value  |de|Vorladewert  |fr|Valeur d'initialisation  |it|Valore di preimpostazione  "
     "|es|Valor predeterminado",
     "Preset of the Totalizer Value.  |de|Startwert des Zählwerkausgangs.  "
     "|fr|Valeur de démarrage de la sortie compteur  |it|Valore iniziale dell'uscita contatore  "
     "|es|Predetermina el valor a la salida del totalizador"_t,
     kBlockParameterClass, ddTypeFloat, 0, 0, real(0.0), Handling::ReadWrite},
};

}  // namespace

// Registers the value builders at `t`'s own objects. Each builder later recovers its totalizer
// from the object it is handed, through `Filled`.
void describeValues(description::Catalogue& catalogue, const Totalizer& t) {
    // The same builder functions serve every instance; only the object key differs per totalizer.
    catalogue.builder(t.variables.totalValue, totalValue);
    catalogue.builder(t.variables.totalQuality, statusQuality);
    catalogue.builder(t.variables.totalLimit, statusLimit);
    catalogue.builder(t.variables.unit, unit);
    // `family` maps each row's role to `t`'s twin before registering. For Totalizer 2,
    // `v.setTotal` thus becomes the object moved into its range, and `fixedVariableOf` maps it
    // back to the role to find the row.
    family(catalogue, t, kControls, fixedVariableOf<kControls>);
}

}  // namespace totalizer
