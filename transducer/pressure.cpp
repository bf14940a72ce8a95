// The texts and factors of the arbitrary mass, volume and density units,
// which the host keeps and no computation uses, and the pressure settings of
// the transducer block: the mode and the fixed pressure, for operation and
// for service, and the pressure unit.
#include "transducer/describe.h"
#include "transducer/parameter.h"

namespace transducer {
namespace {

using build::Enumerator;
using build::integer;
using build::real;
// Read only, no help, no value of their own.
constexpr Placeholder kArbitraryUnits[] = {
    {oid::mass5_text_unit_mass, "text arb. mass  |de|Text Masseeinh."},
    {oid::mass5_factor_unit_mass, "fctor. arb. mass  |de|Faktor Masseeinh."},
    {oid::volume1_text_unit_volume, "text arb. volume  |de|Text Vol.einh."},
    {oid::volume1_factor_unit_volume, "fctor. arb. volume  |de|Faktor Vol.einh."},
    {oid::density4_text_unit_density, "text arb. density  |de|Text Dichteeinh."},
    {oid::density4_factor_unit_density, "fctor. arb. density  |de|Faktor Dichteeht"},
};

constexpr Enumerator kPressureModes[] = {{0, kOff}, {1, "Fix"}};
// Absolute and gauge pressure; 1142 and 1143 are the profile's codes.
constexpr Enumerator kPressureUnits[] = {{34560, "BAR A"}, {1142, "PSI A"}, {34561, "BAR G"}, {1143, "PSI G"}};

constexpr FixedVariable kPressureSettings[] = {
    {.id = oid::trans1_pressure_mode,
     .label = "Pressure Mode  |de|Druckmodus",
     .help = "Pressure Mode  |de|Druckmodus",
     .classes = kServiceClass,
     .type = ddTypeEnumerated,
     .maxIndex = 1,
     .handling = Handling::ReadWrite,
     .enumerators = kPressureModes},
    // The service pair puts its class before its label and its handling
    // before its type.
    {.id = oid::trans1_service_pressure_mode,
     .label = "Pressure mode|de|Pressure mode",
     .classes = kServiceClass,
     .type = ddTypeEnumerated,
     .maxIndex = 1,
     .handling = Handling::ReadWrite,
     .enumerators = kPressureModes,
     .classesFirst = true},
    {.id = oid::trans1_service_pressure,
     .label = "Pressure|de|Druck",
     .classes = kServiceClass,
     .handling = Handling::ReadWrite,
     .classesFirst = true,
     .maxRange = 0,
     .displayFormat = "5.4f",
     .editFormat = "5.4f",
     .minimum = real(0.0),
     .maximum = real(1e21)},
    {.id = oid::trans1_pressure,
     .label = "label_trans1_pressure",
     .help = "label_trans1_pressure",
     .classes = kServiceClass,
     .defaultValue = real(0.0),
     .handling = Handling::ReadWrite,
     .maxRange = 0,
     .displayFormat = "5.4f",
     .editFormat = "5.4f",
     .minimum = real(0.0),
     .maximum = real(1e21)},
    {.id = oid::trans1_pressure_unit,
     .label = "Unit Pressure  |de|Einheit Druck",
     .help = "label_trans1_pressure_unit",
     .classes = kServiceClass,
     .type = ddTypeEnumerated,
     .size = 2,
     .defaultValue = integer(34560),
     .handling = Handling::ReadWrite,
     .enumerators = kPressureUnits},
};

}  // namespace

void describePressure(description::Catalogue& catalogue) {
    catalogue.family(kArbitraryUnits, placeholderOf<kArbitraryUnits>);
    catalogue.family(kPressureSettings, build::fixedVariableOf<kPressureSettings>);
}

}  // namespace transducer
