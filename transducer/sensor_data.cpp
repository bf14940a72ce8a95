// The sensor's calibration data and limits as the device holds them: the
// flow coefficients, the density coefficients with their factory originals,
// the temperature limits of the measuring and the carrier tube, and the
// fixed reference density of the corrected-volume calculation. Only the
// density coefficients (at service access) and the fixed reference density
// (while the calculation uses it) may be written.
#include "transducer/describe.h"
#include "transducer/parameter.h"
#include "validity/korvant.h"

namespace transducer {
namespace {

using korvant::kServiceAccess;
constexpr conditions::Condition kFixedReferenceDensity = conditions::eq(oid::trans1_corr_vol_calc_mode, 1);

// Floating point, class 14, no range, no default.
constexpr FixedVariable readOnly(int32_t id, const char* label, const char* help, const char* unit = nullptr) {
    return {.id = id, .label = label, .help = help, .handling = Handling::ReadOnly, .unit = unit};
}

constexpr FixedVariable writableWhen(const conditions::Condition& condition, int32_t id, const char* label,
                                 const char* help, const char* unit = nullptr) {
    return {.id = id, .label = label, .help = help, .unit = unit, .writableWhen = &condition};
}

constexpr FixedVariable kSensorData[] = {
    readOnly(oid::trans1_flow_coef_temp_KM, "Temp.Coeff.KM  |de|Temp.Koeff.KM", " trans_flow_coef_temp_KM_help",
             "e-6"),
    readOnly(oid::trans1_flow_coef_temp_KM2, "Temp.Coeff.KM2  |de|Temp.Koeff.KM2", " trans_flow_coef_temp_KM2_help",
             "e-9"),
    readOnly(oid::trans1_flow_coef_temp_KT, "Temp.Coeff.KT  |de|Temp.Koeff.KT", " trans_flow_coef_temp_KT_help",
             "e-6"),
    readOnly(oid::trans1_flow_coef_cal_temp_KD1, "Cal.Coeff.KD1  |de|Kal.Koeff.KD1",
             " trans_flow_coef_cal_temp_KD1_help", "e-6"),
    readOnly(oid::trans1_flow_coef_cal_temp_KD2, "Cal.Coeff.KD2  |de|Kal.Koeff.KD2",
             " trans_flow_coef_cal_temp_KD2_help", "e-9"),
    writableWhen(kServiceAccess, oid::trans1_dens_coef_C0, "Density.Coeff.C0  |de|Dichte.Koeff.C0",
                 " trans_dens_coef_C0_help"),
    writableWhen(kServiceAccess, oid::trans1_dens_coef_C1, "Density.Coeff.C1  |de|Dichte.Koeff.C1",
                 " trans_dens_coef_C1_help", "e9"),
    writableWhen(kServiceAccess, oid::trans1_dens_coef_C2, "Density.Coeff.C2  |de|Dichte.Koeff.C2",
                 " trans_dens_coef_C2_help", "e6"),
    writableWhen(kServiceAccess, oid::trans1_dens_coef_C3, "Density.Coeff.C3  |de|Dichte.Koeff.C3",
                 " trans_dens_coef_C3_help", "e6"),
    writableWhen(kServiceAccess, oid::trans1_dens_coef_C4, "Density.Coeff.C4  |de|Dichte.Koeff.C4",
                 " trans_dens_coef_C4_help", "e15"),
    writableWhen(kServiceAccess, oid::trans1_dens_coef_C5, "Density.Coeff.C5  |de|Dichte.Koeff.C5",
                 " trans_dens_coef_C5_help", "e-3"),
    // The factory originals: English labels, an empty help, and the first
    // an empty constant unit.
    readOnly(oid::trans1_dens_coef_C0_ori, "Density.Coeff.C0.Ori", "", ""),
    readOnly(oid::trans1_dens_coef_C1_ori, "Density.Coeff.C1.Ori", "", "e9"),
    readOnly(oid::trans1_dens_coef_C2_ori, "Density.Coeff.C2.Ori", "", "e6"),
    readOnly(oid::trans1_dens_coef_C3_ori, "Density.Coeff.C3.Ori", "", "e6"),
    readOnly(oid::trans1_dens_coef_C4_ori, "Density.Coeff.C4.Ori", "", "e15"),
    readOnly(oid::trans1_dens_coef_C5_ori, "Density.Coeff.C5.Ori", "", "e-3"),
    readOnly(oid::trans1_meas_tube_temp_min, "Min. Temp Meas  |de|Min.Temp Messrohr",
             " trans_meas_tube_temp_min_help"),
    readOnly(oid::trans1_meas_tube_temp_max, "Max. Temp Meas  |de|Max.Temp Messrohr",
             " trans_meas_tube_temp_max_help"),
    readOnly(oid::trans1_carrier_temp_min, "Min. Temp Carr.  |de|Min. Temp Träger"_t, " trans_carrier_temp_min_help"),
    readOnly(oid::trans1_carrier_temp_max, "Max. Temp Carr.  |de|Max. Temp Träger"_t, " trans_carrier_temp_max_help"),
    writableWhen(kFixedReferenceDensity, oid::trans1_fix_ref_density, "Fix Ref.density  |de|Fixe Normdichte",
                 "trans_fix_ref_density_help"),
};

}  // namespace

void describeSensorData(description::Catalogue& catalogue) { catalogue.family(kSensorData, build::fixedVariableOf<kSensorData>); }

}  // namespace transducer
