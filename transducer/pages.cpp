// The pages of the transducer block: the flow tab with its sub-tabs for the
// operation parameters, mass-flow limits, temperature and density, the
// diagnosis page with the block header, the measured-value page, and the
// tabs of the volume-flow limits and of the zero point and nominal size.
// Every page is fixed: no value of the device changes what it shows.
#include "frame/rows.h"
#include "transducer/describe.h"

namespace transducer {
namespace {

using build::MenuItem;
using build::qualified;

// The flow tab lists four plain parameters, then four tab ids that are also entries of kPages, so
// the sub-tabs open from within it. trans1_st_rev appears here and again on the diagnosis page.
constexpr MenuItem kFlowItems[] = {
    oid::trans1_st_rev,          oid::trans1_low_flow_cutoff, oid::trans1_measurement_mode,
    oid::trans1_flow_direction,  oid::Tab_s_control_param_trans1, oid::Tab_s_measrange_trans1,
    oid::Tab_s_temperature_trans1, oid::Tab_s_density_trans1,
};
// The calibration factor and nominal size go through qualified with argument 1, while the
// zero-point and unit items stay plain ids.
constexpr MenuItem kOperationItems[] = {
    qualified(oid::trans1_calibration_factor, 1), oid::trans1_zero_point_units, oid::trans1_zero_point,
    qualified(oid::trans1_nominal_size, 1), oid::trans1_nominal_size_units,
};
// The limits are qualified with 1 here and in the temperature tab, but the unit stays plain; the
// density tab below lists its limits unqualified.
constexpr MenuItem kMassFlowLimitItems[] = {
    oid::trans1_mass_flow_units, qualified(oid::trans1_mass_flow_hi_limit, 1),
    qualified(oid::trans1_mass_flow_lo_limit, 1),
};
constexpr MenuItem kTemperatureItems[] = {
    oid::trans1_temperature_units, qualified(oid::trans1_temperature_hi_limit, 1),
    qualified(oid::trans1_temperature_lo_limit, 1),
};
constexpr MenuItem kDensityItems[] = {oid::trans1_density_units, oid::trans1_density_hi_limit,
                                      oid::trans1_density_lo_limit};
constexpr MenuItem kDiagnosisItems[] = {
    oid::trans1_blk_object, oid::trans1_blk_parent_class, oid::trans1_blk_class,
    oid::trans1_blk_dd_reference, oid::trans1_blk_dd_rev, oid::trans1_blk_profile,
    oid::trans1_blk_profile_rev, oid::trans1_st_rev, oid::trans1_actual_mode,
};
// The last row is not a variable id but the member std_phys_actual_error_code of the profil_par
// record, picked out through build::member.
constexpr MenuItem kMeasuredValueItems[] = {
    oid::Val_volume_flow_display, oid::Val_corr_vol_flow_value, oid::Val_mass_flow_display,
    oid::Val_density_display, oid::Val_ref_density_value, oid::Val_temperature_display,
    build::member(oid::profil_par, "std_phys_actual_error_code"),
};
constexpr MenuItem kVolumeFlowLimitItems[] = {oid::trans1_volume_flow_units, oid::trans1_volume_flow_lower_limit,
                                              oid::trans1_volume_flow_upper_limit};
// The zero-point and nominal-size items of kOperationItems in another order, plus the zero-point
// adjustment, with none of them qualified.
constexpr MenuItem kControlItems[] = {
    oid::trans1_zero_point, oid::trans1_zero_point_adjust, oid::trans1_zero_point_units,
    oid::trans1_nominal_size_units, oid::trans1_nominal_size,
};

// Each of these labels serves two pages of kPages: operation for both control-parameter tabs,
// limits for both the mass-flow and the volume-flow limit tabs.
constexpr const char* kOperationLabel =
    "Operation Parameter  |de|Betriebsparameter  |fr|Parametr.Base  |it|Param.operativo  |es|Parám.operativos"_t;
constexpr const char* kLimitsLabel = "Measuring Limits  |de|Meßgrenzen  |fr|Etendue de mesure  "
                                     "|it|Limiti di misura  |es|Límites de medida"_t;

// Each entry pairs a menu id with its label and item list; the four tab ids in kFlowItems are the
// ids of the second to fifth entries.
constexpr build::FixedMenu kPages[] = {
    {oid::Tab_s_trans1, "Flow  |de|Durchfluß  |fr|Débit  |it|Portata  |es|Caudal"_t, kFlowItems},
    {oid::Tab_s_control_param_trans1, kOperationLabel, kOperationItems},
    {oid::Tab_s_measrange_trans1, kLimitsLabel, kMassFlowLimitItems},
    {oid::Tab_s_temperature_trans1,
     "Temperature  |de|Temperatur  |fr|Température  |it|Temperatura  |es|Temperatura"_t, kTemperatureItems},
    {oid::Tab_s_density_trans1, "Density  |de|Dichte  |fr|Densité  |it|Densità  |es|Densidad"_t, kDensityItems},
    {oid::Page_diagnosis_trans1,
     "Discrete Input 1  |de|Diskreter Eingang 1  |fr|Entrée TOR 1  |it|Ingresso digitale 1  "
     "|es|Entrada digital 1"_t,
     kDiagnosisItems},
    {oid::Page_display_trans1,
     "Measured Value  |de|Messwert  |fr|Valeur de mesure   |it|Valore di misura  |es|Valor medido",
     kMeasuredValueItems},
    {oid::Tab_s_trans1_input_meassurelimit, kLimitsLabel, kVolumeFlowLimitItems},
    {oid::Tab_s_control_parameter, kOperationLabel, kControlItems},
};

}  // namespace

void describePages(description::Catalogue& catalogue) { catalogue.family(kPages, build::fixedMenuOf<kPages>); }

}  // namespace transducer
