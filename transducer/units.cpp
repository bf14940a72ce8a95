// The engineering units of the transducer block's values (zero point,
// nominal size, volume flow, temperature, mass flow, density, sampling
// frequency) and the unit relations that make the host read values again
// when their unit changes. A unit variable's values are unit codes, its
// enumerator descriptions the unit symbols and their helps the units' names;
// codes below 32768 are those of the PROFIBUS PA profile's unit table.
#include "frame/rows.h"
#include "profile/output_units.h"
#include "profile/texts.h"
#include "transducer/describe.h"

#include <span>

namespace transducer {
namespace {

using build::Enumerator;
// A unit variable's units: runs of rows, added one after the other. A unit
// that the profile's output-unit table holds as the variable offers it is
// taken from there (profile/output_units.h); the others are the block's own.
using UnitRuns = std::span<const std::span<const Enumerator>>;

// The profile's row of `code`.
constexpr std::span<const Enumerator> profileUnit(int32_t code) { return profile::unitRows(code, code); }

// One run holding only the profile's row for code 1062, the same code that kUnitVariables gives as
// this variable's default, so the zero point offers a single unit.
constexpr std::span<const Enumerator> kZeroPointUnits[] = {profileUnit(1062)};

constexpr Enumerator kInch[] = {{1019, "in", "inch  |de|Zoll  |fr|Pouce  |it|Pollice (in.)  |es|Pulgadas"}};
// Lengths list the profile's row for 1013, which is the default, and then the block's own inch
// row; unitVariable adds runs in table order, so the enumeration gets them in this order.
constexpr std::span<const Enumerator> kLengthUnits[] = {profileUnit(1013), kInch};

// Sampling frequency likewise has one profile row, 1077, which is also its default.
constexpr std::span<const Enumerator> kFrequencyUnits[] = {profileUnit(1077)};

// The profile's temperature and metric mass-flow and pound-flow units, as
// the output-unit table of the analog-input blocks holds them; the US ounce
// and ton flows are the block's own.
constexpr Enumerator kOunceFlowUnits[] = {
    {33280, "oz/s (US)", "ounce per second (US)"},
    {33281, "oz/min (US)", "ounce per minute (US)"},
    {33282, "oz/h (US)", "ounce per hour (US)"},
    {33283, "oz/d (US)", "ounce per day (US)"},
};
// Block codes 33284 to 33287 follow the ounce codes 33280 to 33283 directly; both ranges sit above
// 32767, outside the profile's codes.
constexpr Enumerator kTonFlowUnits[] = {
    {33284, "ton/s", "ton per second (US)"},
    {33285, "ton/min", "ton per minute (US)"},
    {33286, "ton/h", "ton per hour (US)"},
    {33287, "ton/d", "ton per day (US)"},
};
// The profile's rows from code 1000 through 1003; profileUnit passes equal ends to get a single
// row. The default 1001 falls inside this range.
constexpr std::span<const Enumerator> kTemperatureUnits[] = {profile::unitRows(1000, 1003)};
// Four runs, added in this order: profile rows 1318 to 1329, the block's ounce flows, profile rows
// 1330 to 1333, then the block's ton flows, so the ounce units appear between two stretches of
// profile units. The default 1324 lies in the first run.
constexpr std::span<const Enumerator> kMassFlowUnits[] = {profile::unitRows(1318, 1329), kOunceFlowUnits,
                                                          profile::unitRows(1330, 1333), kTonFlowUnits};

// The block's own density codes start at 34304 here and run on through 34316 in the two tables
// below.
constexpr Enumerator kGramPerCc[] = {{34304, "g/cc", "gram per cc"}};
// Label and help carry the same text for each of these six units.
constexpr Enumerator kStandardDensityUnits[] = {
    {34305, "SD 4°C"_t, "SD 4°C"_t},
    {34306, "SD 15°C"_t, "SD 15°C"_t},
    {34307, "SD 20°C"_t, "SD 20°C"_t},
    {34308, "SG 4°C"_t, "SG 4°C"_t},
    {34309, "SG 15°C"_t, "SG 15°C"_t},
    {34310, "SG 20°C"_t, "SG 20°C"_t},
};
// Code 1430 lies below 32768, yet its row is written out here, between the US and the imperial
// barrel rows, and it keeps that place in the list.
constexpr Enumerator kPoundPerBarrelUnits[] = {
    {34311, "lb/US bbl NORM", "lb/US bbl NORM"},
    {34312, "lb/US bbl BEER", "lb/US bbl BEER"},
    {34313, "lb/US bbl PETR", "lb/US bbl PETR"},
    {34314, "lb/US bbl TANK", "lb/US bbl TANK"},
    {1430, "lb/imp.gal", "lb/imp.gal"},
    {34315, "lb/imp.bbl BEER", "lb/imp.bbl BEER"},
    {34316, "lb/imp.bbl PETR", "lb/imp.bbl PETR"},
};
// Eight runs that alternate between profile rows and block rows; the default 1103 is the profile
// row of the fourth run, and the profile range 1107 to 1108 comes just before the pound-per-barrel
// units.
constexpr std::span<const Enumerator> kDensityUnits[] = {
    profileUnit(1100), kGramPerCc, profileUnit(1099), profileUnit(1103), profileUnit(1097),
    kStandardDensityUnits, profile::unitRows(1107, 1108), kPoundPerBarrelUnits,
};

// The volume flow units before and after the profile's m³/h.
constexpr Enumerator kVolumeFlowUnitsBefore[] = {
    {1511, "cm³/s"_t,
     "Cubic centimeter per second  |de|Kubikzentimeter pro Sekunde  |fr|Centimètres cube par seconde  "
     "|it|Centimetri cubi al secondo  |es|Centímetros cúbicos por segundo"_t},
    {1512, "cm³/min"_t,
     "Cubic centimeter per minute  |de|Kubikzentimeter pro Minute  |fr|Centimètres cube par minute  "
     "|it|Centimetri cubi al minuto  |es|Centímetros cúbicos por minuto"_t},
    {1513, "cm³/h"_t,
     "Cubic centimeter per hour  |de|Kubikzentimeter pro Stunde  |fr|Centimètres cube par heure  "
     "|it|Centimetri cubi all'ora  |es|Centímetros cúbicos por hora"_t},
    {1514, "cm³/d"_t,
     "Cubic centimeter per day  |de|Kubikzentimeter pro Tag  |fr|Centimètres cube par jour  "
     "|it|Centimetri cubi al giorno  |es|Centímetros cúbicos por día"_t},
    {32768, "dm³/s"_t,
     "cubic decimeter per second  |de|Kubikdezimeter pro Sekunde  |fr|Décimètres cube par seconde  "
     "|sp|Decímetros cúbicos por segundo  |it|Decimetro cubo al secondo"_t},
    {32769, "dm³/min"_t,
     "cubic decimeter per minute  |de|Kubikdezimeter pro Minute  |fr|Décimètres cube par minute  "
     "|sp|Decímetros cúbicos por minuto  |it|Decimetro cubo al minuto"_t},
    {32770, "dm³/h"_t,
     "cubic decimeter per hour  |de|Kubikdezimeter pro Stunde  |fr|Décimètres cube par heure  "
     "|sp|Decímetros cúbicos por hora  |it|Decimetro cubo all'ora"_t},
    {32771, "dm³/d"_t,
     "cubic decimeter per day  |de|Kubikdezimeter pro Tag  |fr|Décimètres cube par jour  "
     "|sp|Decímetros cúbicos por día  |it|Decimetro cubo al giorno"_t},
    {1347, "m³/s"_t,
     "Cubic meter per second  |de|Kubikmeter pro Sekunde  |fr|Mètres cube par seconde  "
     "|it|Metri cubi al secondo  |es|Metros cúbicos por segundo"_t},
    {1348, "m³/min"_t,
     "Cubic meter per minute  |de|Kubikmeter pro Minute  |fr|Mètres cube par minute  "
     "|it|Metri cubi al minuto  |es|Metros cúbicos por minuto"_t},
};
// Profile codes such as 1350 and 1351 are mixed with block codes from 32772 to 32814; the order of
// this table, not the order of the codes, is the order the enumeration takes.
constexpr Enumerator kVolumeFlowUnitsAfter[] = {
    {1350, "m³/d"_t,
     "Cubic meter per day  |de|Kubikmeter pro Tag  |fr|Mètres cube par jour  |it|Metri cubi al giorno  "
     "|es|Metros cúbicos por día"_t},
    {32772, "Ml/s",
     "megaliter per second  |de|Megaliter pro Sekunde  |fr|Mégalitre par seconde  |sp|Megalitros por segundo  "
     "|it|Megalitri al secondo"_t},
    {32773, "Ml/min",
     "megaliter per minute  |de|Megaliter pro Minute  |fr|Mégalitre par minute  |sp|Megalitros por minuto  "
     "|it|Megalitri al minuto"_t},
    {32774, "Ml/h",
     "megaliter per hour  |de|Megaliter pro Stunde  |fr|Mégalitre par heure  |sp|Megalitros por hora  "
     "|it|Megalitri all'ora"_t},
    {32775, "Ml/d",
     "megaliter per day  |de|Megaliter pro Tag  |fr|Mégalitre par jour  |sp|Megalitros por día  "
     "|it|Megalitri al giorno"_t},
    {1351, "l/s",
     "Liter per second  |de|Liter pro Sekunde  |fr|Litres par seconde  |it|Litri al secondo  "
     "|es|Litros por segundo"},
    {1352, "l/min",
     "Liter per minute  |de|Liter pro Minute  |fr|Litres par minute  |it|Litri al minuto  "
     "|es|Litros por minuto"},
    {1353, "l/h", "Liter per hour  |de|Liter pro Stunde  |fr|Litres par heure  |it|Litri all'ora  |es|Litros por hora"},
    {1354, "l/d", "Liter per day  |de|Liter pro Tag  |fr|Litres par jour  |it|Litri al giorno  |es|Litros por día"_t},
    {32776, "hl/s",
     "hectoliter per second  |de|Hektoliter pro Sekunde  |fr|Hectolitre par seconde  "
     "|sp|Hectolitros por segundo  |it|Ettolitri al secondo"},
    {32777, "hl/min",
     "hectoliter per minute  |de|Hektoliter pro Minute  |fr|Hectolitre par minute  "
     "|sp|Hectolitros por minuto  |it|Ettolitri al minuto"},
    {32778, "hl/h",
     "hectoliter per hour  |de|Hektoliter pro Stunde  |fr|Hectolitre par heure  |sp|Hectolitros por hora  "
     "|it|Ettolitri all'ora"},
    {32779, "hl/d",
     "hectoliter per day  |de|Hektoliter pro Tag  |fr|Hectolitre par jour  |sp|Hectolitros por día  "
     "|it|Ettolitri al giorno"_t},
    {32780, "ml/s",
     "Milliliters per second  |de|Milliliter pro Sekunde  |fr|Millilitre par seconde  "
     "|sp|Milílitros por segundo  |it|Millilitri al secondo"_t},
    {32781, "ml/min",
     "Milliliters per minute  |de|Milliliter pro Minute  |fr|Millilitre par minute  "
     "|sp|Milílitros por minuto  |it|Millilitri al minuto"_t},
    {32782, "ml/h",
     "Milliliters per hour  |de|Milliliter pro Stunde  |fr|Millilitre par heure  |sp|Milílitros por hora  "
     "|it|Millilitri all'ora"_t},
    {1355, "ml/d",
     "Milliliters per day  |de|Milliliter pro Tag  |fr|Millilitre par jour  |sp|Milílitros por día  "
     "|it|Millilitri al giorno"_t},
    {32783, "cc/s",
     "cubic centimeter (cc) per second  |de|Kubikzentimeter (cc) pro Sekunde  "
     "|fr|Centimètres cube (cc) par seconde  |sp|Centímetros cúbicos (cc) por segundo  "
     "|it|Centimetri cubi (cc) al secondo"_t},
    {32784, "cc/min",
     "cubic centimeter (cc) per minute  |de|Kubikzentimeter (cc) pro Minute  "
     "|fr|Centimètres cube (cc) par minute  |sp|Centímetros cúbicos (cc) por minuto  "
     "|it|Centimetri cubi (cc) al minuto"_t},
    {32785, "cc/h",
     "cubic centimeter (cc) per hour  |de|Kubikzentimeter (cc) pro Stunde  "
     "|fr|Centimètres cube (cc) par heure  |sp|Centímetros cúbicos (cc) por hora  "
     "|it|Centimetri cubi (cc) all'ora"_t},
    {32786, "cc/d",
     "cubic centimeter (cc) per day  |de|Kubikzentimeter (cc) pro Tag  |fr|Centimètres cube (cc) par jour  "
     "|sp|Centímetros cúbicos (cc) por día  |it|Centimetri cubi (cc) al giorno"_t},
    {32787, "af/s", "Acre foot/sec"},
    {32788, "af/min", "Acre foot/min"},
    {32789, "af/h", "Acre foot/h"},
    {32790, "af/d", "Acre foot/d"},
    // The help as the profile's unit table words it, three blanks before the
    // Spanish tag.
    {1356, "ft³/s"_t,
     "Cubic feet per second  |de|Kubikfuss pro Sekunde  |fr|Pieds cube par seconde  |it|Piedi cubi al secondo   "
     "|es|Pies cúbicos por segundo"_t},
    {1357, "ft³/min"_t,
     "Cubic feet per minute  |de|Kubikfuß pro Minute  |fr|Pieds cube par minute  |it|Piedi cubi al minuto  "
     "|es|Pies cúbicos por minuto"_t},
    {1358, "ft³/h"_t,
     "Cubic feet per hour  |de|Kubikfuß pro Stunde  |fr|Pieds cube par heure  |it|Piedi cubi all'ora  "
     "|es|Pies cúbicos por hora"_t},
    {1359, "ft³/d"_t,
     "Cubic feet per day  |de|Kubikfuß pro Tag  |fr|Pieds cube par jour  |it|Piedi cubi al giorno  "
     "|es|Pies cúbicos por día"_t},
    {32791, "ozf/s", "fluid ounce/sec"},
    {32792, "ozf/min", "fluid ounce/min"},
    {32793, "ozf/h", "fluid ounce/h"},
    {32794, "ozf/d", "fluid ounce/d"},
    {1362, "US gal/s",
     "US gallon per second  |de|US-Gallonen pro Sekunde  |fr|Gallons US par seconde  "
     "|it|Galloni USA al secondo  |es|Galones US por segundo"},
    {1363, "US gal/min",
     "US gallon per minute  |de|US-Gallonen pro Minute  |fr|Gallons US par minute  |it|Galloni USA al minuto  "
     "|es|Galones US por minuto"},
    {1364, "US gal/h",
     "US gallon per hour  |de|US-Gallonen pro Stunde  |fr|Gallons US par heure  |it|Galloni USA all'ora  "
     "|es|Galones US por hora"},
    {1365, "US gal/d",
     "US gallon per day  |de|US-Gallonen pro Tag  |fr|Gallons US par jour  |it|Galloni USA al giorno  "
     "|es|Galones US por día"_t},
    {1451, "US Mgal/s",
     "Million US gallons per second  |de|Millionen US-Gallonen pro Sekunde  "
     "|fr|Millions de gallons US par seconde  |it|Milioni di galloni USA al secondo  "
     "|es|Millones de galones US por segundo"},
    {1455, "US Mgal/min",
     "Million US gallons per minute  |de|Millionen US-Gallonen pro Minute  "
     "|fr|Millions de gallons US par minute  |it|Milioni di galloni USA al minuto  "
     "|es|Millones de galones US por minuto"},
    {1459, "US Mgal/h",
     "Million US gallons per hour  |de|Millionen US-Gallonen pro Stunde  "
     "|fr|Millions de gallons US par heure  |it|Milioni di galloni USA all'ora  "
     "|es|Millones de galones US por hora"},
    {1366, "US Mgal/d",
     "Million US gallons per day  |de|Millionen US-Gallonen pro Tag  |fr|Millions de gallons US par jour  "
     "|it|Milioni di galloni USA al giorno  |es|Millones de galones US por día"_t},
    {1371, "US bbl/s NORM.",
     "Barrel per second; 1 bbl = 42 US gallons  |de|Barrel pro Sekunde; 1 bbl = 42 US Gallonen  "
     "|fr|Barils par seconde ; 1 bbl = 42 gallons US  |it|Barile al secondo; 1 bbl = 42 US gallons  "
     "|es|Barril/segundo, 1 bbl = 42 galones US"},
    {1372, "US bbl/min NORM.",
     "Barrel per minute  |de|Barrel pro Minute  |fr|Barils par minute  |it|Barile al minuto  |es|Barril/minuto"},
    {1373, "US bbl/h NORM.",
     "Barrel per hour  |de|Barrel pro Stunde  |fr|Barils par heure  |it|Barile all'ora  |es|Barril/hora"},
    {1374, "US bbl/d NORM.",
     "Barrel per day  |de|Barrel pro Tag  |fr|Barils par jour  |it|Barile al giorno  |es|Barril/día"_t},
    {32795, "US bbl/s BEER", "US barrel/sec (beer)"},
    {32796, "US bbl/min BEER", "US barrel/min (beer)"},
    {32797, "US bbl/h BEER", "US barrel/h (beer)"},
    {32798, "US bbl/d BEER", "US barrel/d (beer)"},
    {32799, "US bbl/s PETR.", "US barrel/sec (petrochemicals)"},
    {32800, "US bbl/min PETR.", "US barrel/min (petrochemicals)"},
    {32801, "US bbl/h PETR.", "US barrel/h (petrochemicals)"},
    {32802, "US bbl/d PETR.", "US barrel/d (petrochemicals)"},
    {32803, "US bbl/s TANK", "US barrel/sec (filling tanks)"},
    {32804, "US bbl/min TANK", "US barrel/min (filling tanks)"},
    {32805, "US bbl/h TANK", "US barrel/h (filling tanks)"},
    {32806, "US bbl/d TANK", "US barrel/d (filling tanks)"},
    {1367, "Imp gal/s",
     "Imperial gallon per second  |de|Imperial-Gallonen pro Sekunde  |fr|Gallons impériaux par seconde  "
     "|it|Galloni imperiali al secondo  |es|Galones imperiales por segundo"_t},
    {1368, "Imp gal/min",
     "Imperial gallon per minute  |de|Imperial-Gallonen pro Minute  |fr|Gallons impériaux par minute  "
     "|it|Galloni imperiali al minuto  |es|Galones imperiales por minuto"_t},
    {1369, "Imp gal/h",
     "Imperial gallon per hour  |de|Imperial-Gallonen pro Stunde  |fr|Gallons impériaux par heure  "
     "|it|Galloni imperiali all'ora  |es|Galones imperiales por hora"_t},
    {1370, "Imp gal/d",
     "Imperial gallon per day  |de|Imperial-Gallonen pro Tag  |fr|Gallons impériaux par jour  "
     "|it|Galloni imperiali al giorno  |es|Galones imperiales por día"_t},
    {1466, "Imp Mgal/s",
     "Million imperial gallons per second  |fr|Millions de gallons impériaux par seconde  "
     "|it|Milioni di galloni imperiali al secondo  |es|Millones de galones imperiales por segundo"_t},
    {1470, "Imp Mgal/min",
     "Million imperial gallons per minute  |fr|Millions de gallons impériaux par minute  "
     "|it|Milioni di galloni imperiali al minuto  |es|Millones de galones imperiales por minuto"_t},
    {1474, "Imp Mgal/h",
     "Million imperial gallons per hour  |fr|Millions de gallons impériaux par heure  "
     "|it|Milioni di galloni imperiali all'ora  |es|Millones de galones imperiales por hora"_t},
    {1478, "Imp Mgal/d",
     "Million imperial gallons per day  |fr|Millions de gallons impériaux par jour  "
     "|it|Milioni di galloni imperiali al giorno  |es|Millones de galones imperiales por día"_t},
    {32807, "Imp bbl/s BEER", "Imp barrel/sec (beer)"},
    {32808, "Imp bbl/min BEER", "Imp barrel/min (beer)"},
    {32809, "Imp bbl/h BEER", "Imp barrel/h (beer)"},
    {32810, "Imp bbl/d BEER", "Imp barrel/d (beer)"},
    {32811, "Imp bbl/s PETR.", "Imp barrel/sec (petrochemicals)"},
    {32812, "Imp bbl/min PETR.", "Imp barrel/min (petrochemicals)"},
    {32813, "Imp bbl/h PETR.", "Imp barrel/h (petrochemicals)"},
    {32814, "Imp bbl/d PETR.", "Imp barrel/d (petrochemicals)"},
};
// Three runs: the first table ends at 1348, then comes the profile's row 1349, then the second
// table starts at 1350. The profile's row thus sits among the cubic-meter units, and 1349 is also
// the variable's default.
constexpr std::span<const Enumerator> kVolumeFlowUnits[] = {kVolumeFlowUnitsBefore, profileUnit(1349),
                                                            kVolumeFlowUnitsAfter};

// Offered only while the model variant reads 2, a value that neither model
// variant reports; the read stays because the host observes it.
constexpr Enumerator kSpecialVolumeFlowUnit{
    1998, profile::kSpecial};

// The unit variables of the zero point, volume flow and temperature carry the
// help every block gives its unit.
constexpr const char* kUnitLabel = profile::kUnit.label;
// Both come from profile::kUnit; the nominal size, temperature, mass flow, density and sampling
// frequency rows give their own labels instead.
constexpr const char* kUnitHelp = profile::kUnit.help;

// Given only to the nominal-size unit variable, whose builder lists it as that variable's
// post-edit action.
constexpr int32_t kNominalSizeUnitEdited[] = {oid::method_Diameter_replace};

// One row per unit variable: the object id that rowOf matches, the default code, the runs of
// enumerators, the label, the help and the post-edit actions.
struct UnitVariable {
    int32_t id;
    // Must be one of the codes in `units`; each row below keeps this. For example, 1324 falls in
    // the mass-flow run from 1318 to 1329.
    int32_t defaultUnit;
    // Spans of spans that point into the tables above or into the profile's rows; the row owns
    // none of them.
    UnitRuns units;
    const char* label;
    const char* help;
    // Every row except the nominal size leaves this empty, and an empty list adds no post-edit
    // actions.
    std::span<const int32_t> postEdit = {};
};

// Seven rows; describeUnits registers the whole table as a family with unitVariable as its
// builder, so each id here takes its description from its own row. The mass-flow and density helps
// are English only, with no language tags.
constexpr UnitVariable kUnitVariables[] = {
    {oid::trans1_zero_point_units, 1062, kZeroPointUnits, kUnitLabel, kUnitHelp},
    {oid::trans1_nominal_size_units, 1013, kLengthUnits,
     "Unit length  |de|Einheit Länge  |fr|Unité Longeur  |it|Unità lunghezza"_t,
     "Unit for the ideal size of the measuring pipe, or process pipe size   for insertion type flow transmitter.  "
     "|de|Einheit der idealen Größe der Messröhre oder der Prozessrohrgröße bei Einsteck-Durchflussmessern.  "
     "|fr|Unité de la taille idéale du tube de mesure ou de la taille de la conduite de process pour les "
     "débitmètres à insertion.  "
     "|it|Unità della dimensione ideale del tubo di misura o della dimensione del tubo di processo per i "
     "misuratori di portata a inserzione.  "
     "|es|Unidad del tamaño ideal del tubo de medida o del tamaño de la tubería de proceso en los caudalímetros "
     "de inserción."_t,
     kNominalSizeUnitEdited},
    {oid::trans1_volume_flow_units, 1349, kVolumeFlowUnits, kUnitLabel, kUnitHelp},
    {oid::trans1_temperature_units, 1001, kTemperatureUnits,
     "Unit temperature  |de|Einht.Temperatur  |fr|Unité Temperature  |it|Unità Temperatura"_t, kUnitHelp},
    {oid::trans1_mass_flow_units, 1324, kMassFlowUnits,
     "Unit massflow  |de|Einheit Massefluss  |fr|Unité débit masse  |it|Unità portata massa"_t, "Unit massflow"},
    {oid::trans1_density_units, 1103, kDensityUnits,
     "Unit density  |de|Einheit Dichte  |fr|Unité densite  |it|Unità densità"_t, "Unit density"},
    {oid::trans1_sampling_freq_units, 1077, kFrequencyUnits, "Sampling frequency  |de|Sampling Frequenz",
     "Selected unit code for Sampling frequency  |de|Einheit der Sampling Frequenz"},
};

// Label, help, class; an enumeration of two bytes with its default and
// units; read and write; the post-edit actions.
CDDObject* unitVariable(AttributeCalculation& self, int context, CDDObject* object) {
    // The object's id selects the row of kUnitVariables that drives every call that follows.
    const UnitVariable& row = build::rowOf(kUnitVariables, build::idOf(object));
    build::Variable v(self, context, object);
    // Every variable of this family gets the same block-parameter class; only the label, help and
    // default vary by row.
    v.label(row.label)
        .help(row.help)
        .classes(build::kBlockParameterClass)
        .enumerated(2, 0)
        .defaultValue(row.defaultUnit);
    // Runs are added whole and in table order; for the volume flow, the enumeration reads the
    // first table, then the profile's 1349, then the second table.
    for (std::span<const Enumerator> run : row.units) v.enumerators(run);
    // The id is tested first, so the condition, and with it the host's read of phys_measid, is
    // evaluated only while the volume-flow variable is built; every other row skips the read. The
    // extra unit comes after every run.
    if (row.id == oid::trans1_volume_flow_units && v.holds(conditions::eq(oid::phys_measid, 2)))
        v.enumerator(kSpecialVolumeFlowUnit);
    // Access follows the last enumerator. For the nominal size the post-edit list comes next; the
    // other six rows add nothing more.
    v.readWrite();
    if (!row.postEdit.empty()) v.postEditActions(row.postEdit);
    return v.done();
}

// Value lists for the unit relations below: the variables the host reads again when the related
// unit changes. The nominal-size unit governs two of them.
constexpr int32_t kNominalSizeValues[] = {oid::trans1_nominal_size, oid::trans1_actual_diameter};
constexpr int32_t kZeroPointValues[] = {oid::trans1_zero_point};
constexpr int32_t kSamplingFrequencyValues[] = {oid::trans1_sampling_freq_value};
// Pressure and service pressure share one unit variable, trans1_pressure_unit.
constexpr int32_t kPressureValues[] = {oid::trans1_pressure, oid::trans1_service_pressure};

// Each row joins a relation id, its unit variable and that unit's value list. This table gives no
// relation to the volume flow, temperature, mass flow or density units.
constexpr build::UnitRelation kUnitRelations[] = {
    {oid::TB_NOMINAL_SIZE_UNITS, oid::trans1_nominal_size_units, kNominalSizeValues},
    {oid::TB_ZERO_POINT_UNIT, oid::trans1_zero_point_units, kZeroPointValues},
    {oid::TB_SAMPLING_FREQ_UNITS, oid::trans1_sampling_freq_units, kSamplingFrequencyValues},
    {oid::TB_PRESSURE_UNIT, oid::trans1_pressure_unit, kPressureValues},
};

}  // namespace

// unitVariable finds its row through the object's id, while the relation builder is instantiated
// on kUnitRelations, just as blockMethodOf takes its table as a template argument.
void describeUnits(description::Catalogue& catalogue) {
    catalogue.family(kUnitVariables, unitVariable);
    catalogue.family(kUnitRelations, build::unitRelationOf<kUnitRelations>);
}

}  // namespace transducer
