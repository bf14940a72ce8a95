// The band within which the density set value may lie, derived from the
// measured density by two methods; the device identifier; the calculated
// mass flow and the five process values that the block reports; and the
// corrected-volume calculation with its expansion coefficients and its
// reference temperature.
#include "transducer/describe.h"
#include "transducer/parameter.h"
#include "transducer/sync_methods.h"

#include <bit>
#include <cstdint>

namespace transducer {
namespace {

using build::Enumerator;
using build::integer;
using build::real;
constexpr Enumerator kCalculationModes[] = {
    {1, "Fix Ref.density  |de|Fixe Normdichte"},
    {0, "Calc. Ref.density  |de|Berech. Normdichte"},
};

// The values the device reports: read only, shown with four decimals.
constexpr FixedVariable processValue(int32_t id, const char* label, const char* help) {
    return {.id = id,
            .label = label,
            .help = help,
            .classes = kDynamicParameterClasses,
            .defaultValue = real(0.0),
            .handling = Handling::ReadOnly,
            .displayFormat = "16.4f"};
}

// The band's limits, which only the two methods write.
constexpr FixedVariable bandLimit(int32_t id, const char* label) {
    return {.id = id,
            .label = label,
            .classes = kLocalClass,
            .handling = Handling::None,
            .displayFormat = "16.4f"};
}

constexpr FixedVariable calculatedMassFlow() {
    FixedVariable row = processValue(oid::trans1_calc_mass_flow, kCalculatedMassFlowLabel, kCalculatedMassFlowHelp);
    row.handling = Handling::ReadWrite;
    return row;
}

constexpr FixedVariable kBandParameters[] = {
    bandLimit(oid::trans1_density_ref_upper_range_value, "Max. Ref.value density  |de|Max. Sollwert Dichte"),
    bandLimit(oid::trans1_density_ref_lower_range_value, "Min. Ref.value density  |de|Min. Sollwert Dichte"),
    {.id = oid::phys_sw_rev_amp_As_Integer, .classes = kLocalClass, .type = ddTypeInteger, .size = 4,
     .defaultValue = integer(10201), .handling = Handling::None},
    {.id = oid::trans1_device_id,
     .label = "Device ID  |de|Geräte ID  |fr|Ident. appareil  |it|Identif.apparecchi"_t,
     .help = "Device id",
     .type = ddTypeUnsigned,
     .size = 2,
     .defaultValue = integer(0),
     .handling = Handling::ReadOnly,
     .displayFormat = "04X"},
    calculatedMassFlow(),
    processValue(oid::trans1_mass_flow_value, "Mass Flow  |de|Massefluss", " trans_mass_flow_value_help"),
    processValue(oid::trans1_volume_flow_value, "Volume Flow  |de|Volumenfluss", " trans_volume_flow_value_help"),
    processValue(oid::trans1_corr_vol_flow_value, korvant::measurand::kCorrectedVolumeFlow,
                 " trans_corr_vol_flow_value_help"),
    processValue(oid::trans1_ref_density_value, "Ref.density  |de|Normdichte", " trans_ref_density_value_help"),
    processValue(oid::trans1_temperature_value, "Temperature  |de|Temperatur", " trans_temperature_value_help"),
    {.id = oid::trans1_corr_vol_calc_mode,
     .label = "corr.vol.calc.mode  |de|Normvol.Berechng",
     .help = " trans_corr_vol_calc_mode_help",
     .type = ddTypeEnumerated,
     .defaultValue = integer(0),
     .handling = Handling::ReadWrite,
     .enumerators = kCalculationModes},
    {.id = oid::trans1_exp_coeff_lin,
     .label = "exp.coef.lin  |de|Ausd.Koeff.lin.",
     .help = " trans_exp_coeff_lin_help",
     .handling = Handling::ReadWrite,
     .unit = "e-3"},
    {.id = oid::trans1_exp_coeff_quad,
     .label = "exp.coef.sqr  |de|Ausd.Koeff.quadr.",
     .help = " trans_exp_coeff_quad_help",
     .handling = Handling::ReadWrite,
     .unit = "e-6"},
    {.id = oid::trans1_ref_temperature,
     .label = "Ref.temperature  |de|Bezugstemperatur",
     .help = " trans_ref_temperature_help",
     .defaultValue = real(20.0),
     .handling = Handling::ReadWrite,
     .displayFormat = "16.4f"},
};

// --- The band methods ---------------------------------------------------------------

// Rounds to single precision, also where the processor computes in a wider
// format: the value passes through its 32-bit representation.
float single(double value) { return std::bit_cast<float>(std::bit_cast<uint32_t>(static_cast<float>(value))); }

// The working values of one band computation, in single precision.
struct Band {
    float density;
    float delta;
    float upper;
    float lower;
    float setValue;  // as read, before it may be replaced
};

// Stores the band of plus and minus 10 % around the density and pulls the
// set value back to the density unless it lies strictly inside the band; a
// set value that is not a number, and every set value when the density is
// negative (the upper limit then lies below the lower), is replaced.
Band keepSetValueInBand(MethodRun& run) {
    MethodRuntime& runtime = run.runtime();
    Band band{};
    band.density = run.getFloat(oid::trans1_density);
    band.delta = single(band.density * 0.1);
    band.upper = single(band.density + band.delta);
    band.lower = single(band.density - band.delta);
    run.putFloat(oid::trans1_density_ref_upper_range_value, band.upper);
    run.putFloat(oid::trans1_density_ref_lower_range_value, band.lower);
    band.setValue = run.getFloat(oid::trans1_density_ref_value);
    if (!(band.setValue > band.lower) || !(band.setValue < band.upper))
        run.putFloat(oid::trans1_density_ref_value, band.density);
    runtime.saveValues();
    return band;
}

void bandAfterDensityRead(MethodRun& run) { keepSetValueInBand(run); }

// The same, then the working values shown with a message.
void bandWithMessage(MethodRun& run) {
    Band band = keepSetValueInBand(run);
    run.namedValues({{"fDelta", band.delta},
                     {"f_trans1_density", band.density},
                     {"f_limit1", band.upper},
                     {"f_limit2", band.lower},
                     {"f_trans1_density_ref_value", band.setValue}});
    run.displayMessage("In method");
}

using description::entry;

constexpr BlockMethod kBandMethods[] = {
    {oid::method_calculate_ref_density_range_with_value, entry<bandAfterDensityRead>, true},
    {oid::method_calculate_ref_density_range, entry<bandWithMessage>, true},
};

}  // namespace

void describeDensityBand(description::Catalogue& catalogue) {
    catalogue.family(kBandParameters, build::fixedVariableOf<kBandParameters>);
    describeBlockMethods<kBandMethods>(catalogue);
}

}  // namespace transducer
