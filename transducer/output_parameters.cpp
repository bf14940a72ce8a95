// The gas measurement settings, the k-factor, the local variables that take
// the status parts nothing shows, the display value that the physical block
// reports with its status, the bus baud rate, the configuration check, the
// units of mass, temperature and reference density, and the density.
#include "transducer/describe.h"
#include "transducer/parameter.h"
#include "profile/status_byte.h"
#include "validity/korvant.h"

namespace transducer {
namespace {

using profile::statusLimit;
using profile::statusQuality;

using build::Enumerator;
using build::integer;
using build::real;
constexpr Enumerator kGasModes[] = {
    {0, "Off|de|Aus"}, {1, "Mode 1|de|Mode 1"}, {2, "Mode 2|de|Mode 2"}, {3, "Ethylen|de|Ethylen"}};
constexpr Enumerator kGasTypes[] = {
    {0, "Air|de|Luft"},       {1, "Nitrogen|de|Stickstoff"}, {2, "Argon|de|Argon"},
    {3, "Helium|de|Helium"},  {4, "CO2|de|CO2"},             {5, "Oxygen|de|Sauerstoff"},
    {6, "Methane|de|Methan"}, {7, "Ammonia|de|Ammoniak"},    {8, "Others|de|Andere"},
};
constexpr Enumerator kBaudrates[] = {
    {0, "9.6 Kbaud"}, {1, "19.2 Kbaud"}, {2, "93.75 Kbaud"}, {3, "187.5 Kbaud"}, {4, "500 Kbaud"},
    {5, "1.5 Mbaud"}, {6, "3 Mbaud"},    {7, "6 Mbaud"},     {8, "12 Mbaud"},    {9, "31.25Kbaud"},
};
constexpr Enumerator kConfigurationChecks[] = {{0, "Not accepted"}, {1, "Accepted"}};
constexpr Enumerator kMassUnits[] = {
    {0, "g", " enum_grams_help"},   {1, "kg", " enum_kilograms_help"}, {2, "t", " enum_tons_metric_help"},
    {3, "oz US", " enum_ounces_US_help"}, {4, "lb", " enum_pounds_help"},   {5, "ton", " enum_tons_US_help"},
};
constexpr Enumerator kTemperatureUnits[] = {
    {0, "Celsius  |de|Celsius  |fr|Celsius  |it|Celsius"},
    {1, "Kelvin  |de|Kelvin  |fr|Kelvin  |it|Kelvin"},
    {2, "farenheit  |de|Farenheit  |fr|Farenheit  |it|Farenheit"},
    {3, "Rankine  |de|Rankine  |fr|Rankine  |it|Rankine"},
};
constexpr Enumerator kReferenceDensityUnits[] = {
    {34404, "g/Scc"}, {34405, "kg/Nl"}, {34406, "kg/Nm³"_t}, {34407, "kg/Sm³"_t}, {34408, "lb/Scf"},
};

// The k-factor may be written at service access only.
using korvant::kServiceAccess;

constexpr int32_t kAfterKFactor[] = {oid::method_float_sync__trans1_calibration_factor_WITH_trans1_k_factor};
constexpr int32_t kAfterDensityRead[] = {oid::method_calculate_ref_density_range_with_value};

// The gas items put their class before their label and their handling
// before their type; they have no help and no default. The local variables
// that receive status parts nothing shows have no label text and no help.
// The sonic velocity and its temperature coefficient: alike but for their
// labels, with an empty constant unit.
constexpr FixedVariable sonicVelocity(int32_t id, const char* label) {
    return {.id = id,
            .label = label,
            .classes = kServiceClass,
            .handling = Handling::ReadWrite,
            .classesFirst = true,
            .maxRange = 0,
            .displayFormat = "7.6f",
            .editFormat = "7.6f",
            .minimum = real(-1e21),
            .maximum = real(1e21),
            .unit = ""};
}

constexpr FixedVariable kOutputParameters[] = {
    {.id = oid::trans1_gas_mode,
     .label = "Gas mode|de|Gasmodus",
     .classes = kServiceClass,
     .type = ddTypeEnumerated,
     .maxIndex = 3,
     .handling = Handling::ReadWrite,
     .enumerators = kGasModes,
     .classesFirst = true},
    {.id = oid::trans1_gas_type,
     .label = "Gas type|de|Gasart",
     .classes = kServiceClass,
     .type = ddTypeEnumerated,
     .maxIndex = 8,
     .handling = Handling::ReadWrite,
     .enumerators = kGasTypes,
     .classesFirst = true},
    sonicVelocity(oid::trans1_sonic_velocity, "Sonic velocity|de|Sonic velocity"),
    sonicVelocity(oid::trans1_temp_coeff_sonic_velocity, "T.coeff.son.vel.|de|T.koeff.sch.ge."),
    {.id = oid::trans1_k_factor,
     .label = "K-factor  |de|K-Faktor",
     .help = " trans_k_factor_help",
     .writableWhen = &kServiceAccess,
     .postEdit = kAfterKFactor},
    {.id = oid::never_used, .classes = kLocalClass, .handling = Handling::ReadWrite},
    {.id = oid::used_for_density_1, .classes = kLocalClass, .handling = Handling::ReadWrite},
    {.id = oid::used_for_density_2, .classes = kLocalClass, .handling = Handling::ReadWrite},
    {.id = oid::trans1_out_value,
     .label = "Display value  |de|Display value  |fr|Display value  |it|Display value",
     .help = "AO-Display value",
     .classes = kDynamicParameterClasses,
     .handling = Handling::ReadOnly},
    {.id = oid::trans1_actual_baudrate,
     .label = "Current Baudrate  |de|Akt.Baudrate  |fr|Vitesse bus  |it|Baudrate attuale",
     .help = "Actual baudrate",
     .type = ddTypeEnumerated,
     .defaultValue = integer(9),
     .handling = Handling::ReadOnly,
     .enumerators = kBaudrates},
    {.id = oid::trans1_check_configuration,
     .label = "Check Config  |de|Check config",
     .help = "Check Configuration",
     .type = ddTypeEnumerated,
     .size = 2,
     .defaultValue = integer(0),
     .handling = Handling::ReadOnly,
     .enumerators = kConfigurationChecks},
    {.id = oid::trans1_unit_mass,
     .label = "Unit mass  |de|Einheit Masse  |fr|Unité  mass  |it|Unità mass"_t,
     .help = "Unit mass",
     .type = ddTypeEnumerated,
     .defaultValue = integer(1),
     .handling = Handling::ReadWrite,
     .enumerators = kMassUnits},
    {.id = oid::trans1_unit_temperature,
     .label = "Unit temperature  |de|Einht.Temperatur  |fr|Unité Temperature  |it|Unità Temperatura"_t,
     .help = "Temperature",
     .type = ddTypeEnumerated,
     .defaultValue = integer(0),
     .handling = Handling::ReadWrite,
     .enumerators = kTemperatureUnits},
    {.id = oid::trans1_unit_ref_density,
     .label = "Unit ref.density  |de|Einht.Normdichte",
     .help = " trans_unit_ref_density_help",
     .type = ddTypeEnumerated,
     .size = 2,
     .defaultValue = integer(34405),
     .handling = Handling::ReadWrite,
     .enumerators = kReferenceDensityUnits},
    {.id = oid::trans1_density_damping,
     .label = "Density damping  |de|Dämpfung Dichte"_t,
     .help = " trans_density_damping_help",
     .defaultValue = integer(0),
     .handling = Handling::ReadWrite,
     .displayFormat = ".2f",
     .unit = "s"},
    {.id = oid::trans1_density,
     .label = "Density value  |de|Dichtewert",
     .help = "Density",
     .classes = kDynamicParameterClasses,
     .defaultValue = real(1.0),
     .handling = Handling::ReadOnly,
     .displayFormat = "11.5f",
     .postRead = kAfterDensityRead},
};

}  // namespace

void describeOutputParameters(description::Catalogue& catalogue) {
    catalogue.family(kOutputParameters, build::fixedVariableOf<kOutputParameters>);
    // The display value's status byte, as every status byte of the block.
    catalogue.builder(oid::trans1_out_value_status_quality, statusQuality);
    catalogue.builder(oid::trans1_out_value_status_limit, statusLimit);
}

}  // namespace transducer
