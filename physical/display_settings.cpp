// The settings of the local display: for the main line, the addition line
// and the information line what the line shows, its 100 % value and its
// number format, for the latter two also a display mode, and each a second
// time for the multiplex display; a second assignment of line 2; and two
// parameters of the transducer block that the description places among them.
#include "frame/rows.h"
#include "physical/describe.h"
#include "validity/korvant.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace physical {
namespace {

using build::Enumerator;
using build::FixedVariable;
using build::Handling;
using build::integer;
using conditions::caseOf;
using conditions::on;
using conditions::otherwise;
using conditions::set;

using build::kBlockParameterClass;
using build::kLocalClass;

// --- What a line shows ------------------------------------------------------------------
//
// Three code lists; a code means different things in different lists, and a
// description stands for the same text in each.

constexpr const char* kOff = "Off  |de|Aus  |fr|fermé  |it|Più distante"_t;
using korvant::measurand::kMassFlow;
constexpr const char* kMassFlowPercent =
    "Mass flow in %  |de|Massefluss in %  |fr|Débit masse en %  |it|Portata massa in %"_t;
using korvant::measurand::kVolumeFlow;
constexpr const char* kVolumeFlowPercent =
    "Volume flow %  |de|Volumenfluss %  |fr|Débit volumétrique %  |it|Portata volumetrica %"_t;
using korvant::measurand::kCorrectedVolumeFlow;
constexpr const char* kCorrectedVolumeFlowPercent = "cor. volume flow %  |de|Normvolumenfluss %";
constexpr const char* kDensity = "Density  |de|Dichte";
constexpr const char* kReferenceDensity = "Ref Density  |de|Normdichte";
constexpr const char* kTemperature = "Temperature  |de|Temperatur";
constexpr const char* kCondition =
    "Operation/System Condition  |de|Betriebs-/Systemzustand  |fr|Etat de fonctionnement/système  "
    "|it|Stato operativo/sistema"_t;
constexpr const char* kFlowDirection =
    "Display flow direction  |de|Anzeige Durchflussrichtung  |fr|Affichage sens d'écoulement  "
    "|it|Visualizzazione direzione flusso"_t;
constexpr const char* kMassFlowBar =
    "Mass flow bargraph %  |de|Massefluss Bargraph %  |fr|Débit masse bargraphe %  |it|Portata massa bargraph %"_t;
constexpr const char* kVolumeFlowBar =
    "Volume flow bargraph%  |de|Volumenfluss Bargraph%  |fr|Débit volumétrique bargraphe%  "
    "|it|Portata volumetrica bargraph%"_t;
constexpr const char* kCorrectedVolumeFlowBar = "Cor. Volume flow bargraph%  |de|Normvolumenfluss Bargraph%";
constexpr const char* kTagName = "TAG name PB  |de|TAG-Name PB  |fr|Nom TAG PB  |it|Nome TAG PB";

// List A: the main line of Korvant 10.
constexpr Enumerator kListA[] = {
    {0, kOff},
    {1, kMassFlow},
    {2, kMassFlowPercent},
    {3, kVolumeFlow},
    {4, kVolumeFlowPercent},
    {5, kDensity},
    {6, kTemperature},
    {9, kCondition},
    {10, kFlowDirection},
    {11, kMassFlowBar},
    {12, kVolumeFlowBar},
    {15, "AI1-Out value"},
    {16, "AI2-Out value"},
    {17, "AI3-Out value"},
    {18, "AI4-Out value"},
    {25, "AO-Display value"},
    {26, "TOT1-Out value"},
    {32, kTagName},
};

// List B: the lines of Korvant 30.
constexpr Enumerator kListB[] = {
    {0, kOff},
    {1, kMassFlow},
    {2, kMassFlowPercent},
    {3, kVolumeFlow},
    {4, kVolumeFlowPercent},
    {5, kCorrectedVolumeFlow},
    {6, kCorrectedVolumeFlowPercent},
    {7, kDensity},
    {8, kReferenceDensity},
    {9, kTemperature},
    {10, kMassFlowBar},
    {11, kVolumeFlowBar},
    {12, kCorrectedVolumeFlowBar},
    {24, kCondition},
    {26, kFlowDirection},
    {32, "AI1-Out value"},
    {33, "AI2-Out value"},
    {34, "AI3-Out value"},
    {35, "AI4-Out value"},
    {36, "AI5-Out value"},
    {37, "AI6-Out value"},
    {42, "AO-Display value"},
    {43, "TOT1-Out value"},
    {44, "TOT2-Out value"},
    {45, "TOT3-Out value"},
    {49, kTagName},
};

// List C: the multiplex main line with the profile's ident number; the
// volume flow comes before the mass flow.
constexpr Enumerator kListC[] = {
    {0, kOff},
    {1, kVolumeFlow},
    {2, kMassFlow},
    {3, kVolumeFlowPercent},
    {4, kMassFlowPercent},
    {22, "AI1-Out value"},
    {23, "AI2-Out value"},
    {33, "TOT1-Out value"},
};

// The rows of `list` whose codes are not among `left out`, `Count` of them;
// another count does not compile.
template <std::size_t Count, std::size_t N>
constexpr std::array<Enumerator, Count> without(const Enumerator (&list)[N], std::initializer_list<int32_t> leftOut) {
    std::array<Enumerator, Count> rows{};
    std::size_t kept = 0;
    for (const Enumerator& row : list) {
        if (std::find(leftOut.begin(), leftOut.end(), row.value) != leftOut.end()) continue;
        if (kept == Count) throw "more rows than counted";
        rows[kept++] = row;
    }
    if (kept != Count) throw "fewer rows than counted";
    return rows;
}

// The measured values and the block outputs, without bar graphs, condition,
// flow direction and tag.
constexpr auto kValuesA = without<13>(kListA, {9, 10, 11, 12, 32});
constexpr auto kValuesB = without<20>(kListB, {10, 11, 12, 24, 26, 49});
// The addition line shows neither the condition nor the flow direction.
constexpr auto kAdditionB = without<24>(kListB, {24, 26});

constexpr const char* kLine1 =
    "Assign line 1  |de|Zuordnung Zeile 1  |fr|Affectation ligne 1  |it|Assegnazione linea 1";
constexpr const char* kLine2 =
    "Assign line 2  |de|Zuordnung Zeile 2  |fr|Affectation ligne 2  |it|Assegnazione linea 2";
constexpr const char* kLine3 =
    "Assign line 3  |de|Zuordnung Zeile 3  |fr|Affectation ligne 3  |it|Assegnazione linea 3";

// The main line offers the values of the model variant that the host holds
// (none for another), read once; its default stays 1 in every case.
enum Values : conditions::Outcome { kNoValues, kKorvant10Values, kKorvant30Values, kProfileValues };
constexpr conditions::Statement kMainLineValues =
    caseOf(oid::phys_measid, on(korvant::measid::kKorvant10, set(kKorvant10Values)),
           on(korvant::measid::kKorvant30, set(kKorvant30Values)));
// The multiplex main line offers list C with the profile's ident number,
// the values of list B with the manufacturer's.
constexpr conditions::Statement kMultiplexValues =
    caseOf(oid::phys_ident_number, on(korvant::ident::kProfile, set(kProfileValues)), otherwise(set(kKorvant30Values)));

std::span<const Enumerator> valuesOf(conditions::Outcome values) {
    switch (values) {
        case kKorvant10Values: return kValuesA;
        case kKorvant30Values: return kValuesB;
        case kProfileValues: return kListC;
        default: return {};
    }
}

struct MainLine {
    int32_t id;
    int32_t defaultValue;
    const conditions::Statement* values;
};

constexpr MainLine kMainLines[] = {
    {oid::phys_hmi_assign_line, 1, &kMainLineValues},
    {oid::phys_hmi_mult_assign_line, 0, &kMultiplexValues},
};

CDDObject* mainLine(AttributeCalculation& self, int context, CDDObject* object) {
    const MainLine& row = build::rowOf(kMainLines, build::idOf(object));
    build::Variable v(self, context, object);
    v.label(kLine1).help("Assign line 1").classes(kBlockParameterClass);
    v.enumerated(1, 0).defaultValue(integer(row.defaultValue)).enumerators(valuesOf(v.choose(*row.values)));
    v.readWrite();
    return v.done();
}

// --- Number formats, display modes, 100 % values ------------------------------------------

// The position of the decimal point among five digits.
constexpr Enumerator kFormats[] = {
    {0, "XXXXX."}, {1, "XXXX.X"}, {2, "XXX.XX"}, {3, "XX.XXX"}, {4, "X.XXXX"},
};
constexpr const char* kFormat = "Format  |de|Format  |fr|Format  |it|Formato";
// Only in German; it names the addition line, and the information line uses it too.
constexpr const char* kFormatHelp =
    "|de|In dieser Funktion legen Sie die maximale Anzahl der Nachkommastellen   des Anzeigewerts der Zusatzzeile "
    "fest.";

constexpr Enumerator kDisplayModes[] = {
    {0, "Standard  |de|Standard  |fr|Standard  |it|Standard"},
    {1, "Symmetrical  |de|Symmetrisch  |fr|Symétrique  |it|Simmetrico"_t},
};
constexpr const char* kDisplayMode = "Display mode  |de|Anzeigemodus  |fr|Mode affichage  |it|Modo display";

constexpr const char* kHundredPercent = "100%-value  |de|100%-Wert  |fr|Valeur 100%  |it|Valore 100%";
constexpr const char* kHundredPercentVolume = "100%-value-volume  |de|100%-Wert-Volumen";

constexpr Enumerator kNotOverProfibus[] = {{1, "Not available for PROFIBUS  |de|Über PROFIBUS nicht verfügbar"_t}};

// --- The transducer items -------------------------------------------------------------------

constexpr Enumerator kOnOff[] = {
    {0, kOff},
    {1, "On  |de|Ein  |fr|allumé  |it|acceso"_t},
};

constexpr Enumerator kBlockSelections[] = {
    {1, "Function Block 1 - Analog Input  |fr|Bloc fonctionnel 1 - Entrée analogique  "
        "|it|Blocco funzionale 1 - Ingresso analogico  |es|Bloque de función 1 - Entrada analógica"_t},
    {2, "Function Block 2 - Analog Input  |fr|Bloc fonctionnel 2 - Entrée analogique  "
        "|it|Blocco funzionale 2 - Ingresso analogico  |es|Bloque de función 2 - Entrada analógica"_t},
};

// The fail-safe mode of the simulation may be written at customer or
// service access only.
CDDObject* simulationFailSafeMode(AttributeCalculation& self, int context, CDDObject* object) {
    build::Variable v(self, context, object);
    v.label("Sim.failsafemode  |de|Sim.Fehlerverh.  |fr|Simulation mode defaut  |it|Simulazione modo fail safe");
    v.help("Simulation fail safe mode").classes(kBlockParameterClass);
    v.enumerated(1, 0).defaultValue(integer(0)).enumerators(kOnOff);
    v.writableWhen(korvant::kAnyAccess);
    return v.done();
}

// --- The fixed settings ------------------------------------------------------------------------

// Every 100 % value is a floating-point value without default, range or
// handling.
constexpr FixedVariable kFixedSettings[] = {
    {oid::phys_hmi_100pc_value, kHundredPercent, "100%-value", kBlockParameterClass, ddTypeFloat, 0, 0, {},
     Handling::None},
    {oid::phys_hmi_100pc_value_for_massflow, "100%-value-mass  |de|100%-Wert-Masse", "100%-value", kLocalClass,
     ddTypeEnumerated, 1, 0, integer(1), Handling::ReadOnly, kNotOverProfibus},
    {oid::phys_hmi_format, kFormat, "Format", kBlockParameterClass, ddTypeEnumerated, 1, 0, integer(4),
     Handling::ReadWrite, kFormats},
    {oid::phys_hmi_assign_line_2, kLine2, "Assign line 2", kBlockParameterClass, ddTypeEnumerated, 1, 0, integer(0),
     Handling::ReadWrite, kListA},
    {oid::trans1_block_selection, "Block selection  |de|Block Auswahl  |fr|Block selection  |it|Block selection",
     "Block selection", kBlockParameterClass, ddTypeEnumerated, 1, 0, integer(1), Handling::ReadWrite,
     kBlockSelections},
    {oid::phys_hmi_mult_100pc_value, kHundredPercent, "100%-value", kBlockParameterClass, ddTypeFloat, 0, 0, {},
     Handling::None},
    {oid::phys_hmi_mult_format, kFormat, "Format", kBlockParameterClass, ddTypeEnumerated, 1, 0, integer(4),
     Handling::ReadWrite, kFormats},
    {oid::phys_hmi_assign_line_add, kLine2, "Assign line 2", kBlockParameterClass, ddTypeEnumerated, 1, 0, integer(43),
     Handling::ReadWrite, kAdditionB},
    {oid::phys_hmi_100pc_value_add, kHundredPercentVolume, "100%-value", kBlockParameterClass, ddTypeFloat, 0, 0, {},
     Handling::None},
    {oid::phys_hmi_format_add, kFormat, kFormatHelp, kBlockParameterClass, ddTypeEnumerated, 1, 0, integer(4),
     Handling::ReadWrite, kFormats},
    {oid::phys_hmi_display_mode_add, kDisplayMode, "Display mode", kBlockParameterClass, ddTypeEnumerated, 1, 0,
     integer(0), Handling::ReadWrite, kDisplayModes},
    {oid::phys_hmi_mult_assign_line_add, kLine2, "Assign line 2", kBlockParameterClass, ddTypeEnumerated, 1, 0,
     integer(0), Handling::ReadWrite, kAdditionB},
    {oid::phys_hmi_mult_100pc_value_add, kHundredPercentVolume, "100%-value", kBlockParameterClass, ddTypeFloat, 0, 0,
     {}, Handling::None},
    {oid::phys_hmi_mult_format_add, kFormat, kFormatHelp, kBlockParameterClass, ddTypeEnumerated, 1, 0, integer(4),
     Handling::ReadWrite, kFormats},
    {oid::phys_hmi_mult_display_mode_add, kDisplayMode, "Display mode", kBlockParameterClass, ddTypeEnumerated, 1, 0,
     integer(0), Handling::ReadWrite, kDisplayModes},
    {oid::phys_hmi_assign_line_info, kLine3, "Assign line 3", kBlockParameterClass, ddTypeEnumerated, 1, 0, integer(24),
     Handling::ReadWrite, kListB},
    {oid::phys_hmi_100pc_value_info, kHundredPercent, "100%-value", kBlockParameterClass, ddTypeFloat, 0, 0, {},
     Handling::None},
    {oid::phys_hmi_format_info, kFormat, kFormatHelp, kBlockParameterClass, ddTypeEnumerated, 1, 0, integer(4),
     Handling::ReadWrite, kFormats},
    {oid::phys_hmi_display_mode_info, kDisplayMode, "Display mode", kBlockParameterClass, ddTypeEnumerated, 1, 0,
     integer(0), Handling::ReadWrite, kDisplayModes},
    {oid::phys_hmi_mult_assign_line_info, kLine3, "Assign line 3", kBlockParameterClass, ddTypeEnumerated, 1, 0,
     integer(0), Handling::ReadWrite, kListB},
    {oid::phys_hmi_mult_100pc_value_info, kHundredPercent, "100%-value", kBlockParameterClass, ddTypeFloat, 0, 0, {},
     Handling::None},
    {oid::phys_hmi_mult_format_info, kFormat, kFormatHelp, kBlockParameterClass, ddTypeEnumerated, 1, 0, integer(4),
     Handling::ReadWrite, kFormats},
    {oid::phys_hmi_mult_display_mode_info, kDisplayMode, "Display mode", kBlockParameterClass, ddTypeEnumerated, 1, 0,
     integer(0), Handling::ReadWrite, kDisplayModes},
};

}  // namespace

void describeDisplaySettings(description::Catalogue& catalogue) {
    catalogue.family(kMainLines, mainLine);
    catalogue.family(kFixedSettings, build::fixedVariableOf<kFixedSettings>);
    catalogue.builder(oid::trans1_simu_fail_safemode, simulationFailSafeMode);
}

}  // namespace physical
