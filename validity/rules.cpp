// The validity rules of the objects outside the function blocks that are
// not always valid, by identifier. The function block templates give their
// blocks' rules (blocks/analog_input, blocks/totalizer), and the menus that
// build a block's display page and simulation menu give theirs, from the
// block's descriptor; every other variable, method and menu is always valid
// and reads nothing.
//
// The conditions read the model variant, the ident-number selection and the
// access status (validity/korvant.h) and the settings that govern single
// items (fail-safe types, display-line assignments, gas, pressure and
// monitoring modes).
#include "registry/object_ids.h"
#include "validity/korvant.h"
#include "validity/validity.h"

#include <algorithm>
#include <iterator>

namespace validity {
namespace {

using namespace conditions;
using namespace korvant;

// A CASE on one read of the model variant: `korvant10` on the Korvant 10,
// `korvant30` on the Korvant 30, invalid on any other.
constexpr Statement byModel(const Statement& korvant10, const Statement& korvant30) {
    return caseOf(oid::phys_measid, on(measid::kKorvant10, korvant10), on(measid::kKorvant30, korvant30),
                  otherwise(invalid));
}

// Invalid on every model variant, yet after one read of it: the host
// observes that read (one request for `phys_measid` per call), so it stays.
constexpr Statement kInvalidOnEveryModel = byModel(invalid, invalid);

// A setting of the addition or information line: on Korvant 30 a CASE on
// what the line shows, `matches` for each of `labels` in turn and `noMatch`
// for anything else; `elsewhere` on the other model variants.
constexpr Statement lineSetting(int32_t line, std::initializer_list<int32_t> labels, const Statement& matches,
                                const Statement& noMatch, const Statement& elsewhere) {
    return caseOf(oid::phys_measid, on(measid::kKorvant30, caseOf(line, on(labels, matches), otherwise(noMatch))),
                  otherwise(elsewhere));
}

constexpr Rule kRules[] = {
    // --- identifiers 1 to 683 ---
    {oid::trans1_sampling_freq_value, kInvalidOnEveryModel},
    {oid::trans1_sampling_freq_units, kInvalidOnEveryModel},
    {oid::local_define_private_code, validIf(any(kCustomerAccess, kServiceAccess))},
    {oid::trans1_on_value_low_flow_cutoff, validIf(gt(oid::trans1_assign_low_flow_cutoff, 0))},
    {oid::trans1_on_value_low_flow_cutoff_mass, validIf(eq(oid::trans1_assign_low_flow_cutoff, 1))},
    {oid::trans1_off_value_low_flow_cutoff, validIf(gt(oid::trans1_assign_low_flow_cutoff, 0))},
    {oid::trans1_epd_adjustment, invalid},
    {oid::trans1_epd_periode, invalid},
    {oid::trans1_ecc, invalid},
    {oid::trans1_ecc_duration, invalid},
    {oid::trans1_ecc_recovery_time, invalid},
    {oid::trans1_ecc_cleaning_cycle, invalid},
    {oid::trans1_ecc_polarity, invalid},
    {oid::trans1_measuring_periode, kInvalidOnEveryModel},
    {oid::trans1_k_factor_positive, kInvalidOnEveryModel},
    {oid::trans1_k_factor_negative, kInvalidOnEveryModel},
    {oid::trans1_value_simulation_measurand, invalidIf(eq(oid::trans1_simulation_measurand, 0))},
    {oid::trans1_gas_mode, validIf(kServiceAccess)},
    {oid::trans1_gas_type, validIf(all(kServiceAccess, eq(oid::trans1_gas_mode, 2)))},
    {oid::trans1_sonic_velocity, validIf(all(kServiceAccess, eq(oid::trans1_gas_mode, 2)))},
    {oid::trans1_temp_coeff_sonic_velocity,
     validIf(all(kServiceAccess, eq(oid::trans1_gas_mode, 2)))},
    {oid::trans1_unit_temperature, kInvalidOnEveryModel},
    {oid::trans1_calc_mass_flow, kInvalidOnEveryModel},
    {oid::trans1_corr_vol_flow_value, byModel(invalid, valid)},
    {oid::trans1_ref_density_value, byModel(invalid, valid)},
    {oid::trans1_exp_coeff_lin, validIf(eq(oid::trans1_corr_vol_calc_mode, 0))},
    {oid::trans1_exp_coeff_quad, validIf(eq(oid::trans1_corr_vol_calc_mode, 0))},
    {oid::trans1_ref_temperature, validIf(eq(oid::trans1_corr_vol_calc_mode, 0))},
    {oid::trans1_density_ref_2_value, invalid},
    {oid::trans1_service_testpoint_2_assign, invalid},
    {oid::trans1_dens_coef_C0_ori, validIf(kServiceAccess)},
    {oid::trans1_dens_coef_C1_ori, validIf(kServiceAccess)},
    {oid::trans1_dens_coef_C2_ori, validIf(kServiceAccess)},
    {oid::trans1_dens_coef_C3_ori, validIf(kServiceAccess)},
    {oid::trans1_dens_coef_C4_ori, validIf(kServiceAccess)},
    {oid::trans1_dens_coef_C5_ori, validIf(kServiceAccess)},
    {oid::trans1_fix_ref_density, validIf(eq(oid::trans1_corr_vol_calc_mode, 1))},
    {oid::Val_temperature_display, valid},
    {oid::Val_corr_vol_flow_value, validIf(kKorvant30)},
    {oid::Val_ref_density_value, validIf(kKorvant30)},
    {oid::trans1_service_pressure_mode, validIf(all(kServiceAccess, eq(oid::trans1_gas_mode, 3)))},
    {oid::trans1_service_pressure, validIf(all(kServiceAccess, eq(oid::trans1_gas_mode, 3),
                                               eq(oid::trans1_service_pressure_mode, 1)))},
    {oid::trans1_pressure, validIf(eq(oid::trans1_pressure_mode, 1))},
    {oid::enter_private_code, validIf(any(kCustomerAccess, kServiceAccess))},

    // --- identifiers 684 to 2211: the function blocks' rules are their templates' ---

    // --- identifiers 2212 to 2391 ---
    {oid::phys_operating_hours, validIf(kServiceAccess)},
    {oid::phys_hw_ident_sensor, validIf(kServiceAccess)},
    {oid::phys_prod_num_sensor, validIf(kServiceAccess)},
    {oid::phys_hw_ident_amp, validIf(kServiceAccess)},
    {oid::phys_sw_ident_amp, validIf(kServiceAccess)},
    {oid::phys_prod_num_amp, validIf(kServiceAccess)},
    {oid::phys_sw_rev_t_kep, ifElse(kKorvant30, validIf(kServiceAccess), invalid)},
    {oid::phys_hw_rev_io, validIf(kServiceAccess)},
    {oid::phys_hw_ident_io, validIf(kServiceAccess)},
    {oid::phys_sw_ident_io, validIf(kServiceAccess)},
    {oid::phys_prod_num_io, validIf(kServiceAccess)},
    {oid::trans1_unit_corr_vol_flow, byModel(invalid, valid)},
    {oid::phys_hmi_100pc_value,
     byModel(validIf(any(eq(oid::phys_hmi_assign_line, 4), eq(oid::phys_hmi_assign_line, 12),
                         eq(oid::phys_hmi_assign_line_2, 4), eq(oid::phys_hmi_assign_line_2, 12))),
             validIf(any(eq(oid::phys_hmi_assign_line, 4), eq(oid::phys_hmi_assign_line, 6),
                         eq(oid::phys_hmi_assign_line, 2))))},
    {oid::phys_hmi_100pc_value_for_massflow,
     caseOf(oid::phys_measid,
            on(measid::kKorvant10, validIf(any(eq(oid::phys_hmi_assign_line, 2), eq(oid::phys_hmi_assign_line, 11),
                                               eq(oid::phys_hmi_assign_line_2, 2),
                                               eq(oid::phys_hmi_assign_line_2, 11)))),
            on(measid::kKorvant30, invalid))},
    {oid::phys_hmi_format,
     byModel(validIf(any(all(ne(oid::phys_hmi_assign_line, 6), ne(oid::phys_hmi_assign_line, 0)),
                         all(ne(oid::phys_hmi_assign_line_2, 6), ne(oid::phys_hmi_assign_line_2, 0),
                             ne(oid::phys_hmi_assign_line_2, 9), ne(oid::phys_hmi_assign_line_2, 10),
                             ne(oid::phys_hmi_assign_line_2, 11), ne(oid::phys_hmi_assign_line_2, 12),
                             ne(oid::phys_hmi_assign_line_2, 32)))),
             validIf(all(ne(oid::phys_hmi_assign_line, 0), ne(oid::phys_hmi_assign_line, 9))))},
    {oid::phys_hmi_assign_line_2, validIf(kKorvant10)},
    {oid::phys_hmi_mult_assign_line, validIf(kKorvant30)},
    {oid::phys_hmi_mult_100pc_value,
     validIf(any(eq(oid::phys_hmi_mult_assign_line, 2), eq(oid::phys_hmi_mult_assign_line, 4),
                 eq(oid::phys_hmi_mult_assign_line, 6)))},
    {oid::phys_hmi_mult_format,
     validIf(all(ne(oid::phys_hmi_mult_assign_line, 0), ne(oid::phys_hmi_mult_assign_line, 9)))},
    {oid::phys_hmi_assign_line_add, validIf(kKorvant30)},
    {oid::phys_hmi_100pc_value_add,
     lineSetting(oid::phys_hmi_assign_line_add, {2, 4, 6, 10, 11, 12}, valid, invalid, invalid)},
    {oid::phys_hmi_format_add,
     lineSetting(oid::phys_hmi_assign_line_add, {0, 9, 49, 10, 11, 12}, invalid, valid, valid)},
    {oid::phys_hmi_display_mode_add, lineSetting(oid::phys_hmi_assign_line_add, {10, 11, 12}, valid, invalid, invalid)},
    {oid::phys_hmi_mult_assign_line_add, validIf(kKorvant30)},
    {oid::phys_hmi_mult_100pc_value_add,
     lineSetting(oid::phys_hmi_mult_assign_line_add, {2, 4, 6, 10, 11, 12}, valid, invalid, invalid)},
    {oid::phys_hmi_mult_format_add,
     lineSetting(oid::phys_hmi_mult_assign_line_add, {0, 9, 49, 10, 11, 12}, invalid, valid, valid)},
    {oid::phys_hmi_mult_display_mode_add,
     lineSetting(oid::phys_hmi_mult_assign_line_add, {10, 11, 12}, valid, invalid, invalid)},
    {oid::phys_hmi_assign_line_info, validIf(kKorvant30)},
    {oid::phys_hmi_100pc_value_info,
     lineSetting(oid::phys_hmi_assign_line_info, {2, 4, 6, 10, 11, 12}, valid, invalid, invalid)},
    {oid::phys_hmi_format_info,
     lineSetting(oid::phys_hmi_assign_line_info, {0, 9, 24, 26, 49, 10, 11, 12}, invalid, valid, valid)},
    {oid::phys_hmi_display_mode_info,
     lineSetting(oid::phys_hmi_assign_line_info, {10, 11, 12}, valid, invalid, invalid)},
    {oid::phys_hmi_mult_assign_line_info, validIf(kKorvant30)},
    {oid::phys_hmi_mult_100pc_value_info,
     lineSetting(oid::phys_hmi_mult_assign_line_info, {2, 4, 6, 10, 11, 12}, valid, invalid, invalid)},
    {oid::phys_hmi_mult_format_info,
     lineSetting(oid::phys_hmi_mult_assign_line_info, {0, 9, 24, 26, 49, 10, 11, 12}, invalid, valid, valid)},
    {oid::phys_hmi_mult_display_mode_info,
     lineSetting(oid::phys_hmi_mult_assign_line_info, {10, 11, 12}, valid, invalid, invalid)},

    // --- identifiers 2392 to 2864 ---
    {oid::BarVal_mass_flow_display, kInvalidOnEveryModel},
    {oid::OnlineDialog_tv_simulation, invalidInProfileSelection},
    {oid::osc_amplitude, validIf(eq(oid::monit_mode, 1))},
    {oid::gain_amplifier, validIf(eq(oid::monit_mode, 1))},
    {oid::Tab_s_TV_SM_Conf_Measured_var_Special_units, validIf(kKorvant30)},
    {oid::Tab_s_TV_SM_Conf_Display_Info_line, validIf(kKorvant30)},
    {oid::Tab_s_TV_Std_Matrix_ONLINE, validInManufacturerSelection},
    {oid::Tab_s_TV_Std_Matrix_ONLINE_Profile_Mode, validIf(kProfileIdent)},
    {oid::Tab_s_PA_Profil_ONLINE, validInManufacturerSelection},
    {oid::Tab_s_PA_Profil_ONLINE_Profile_Mode, validIf(kProfileIdent)},
    {oid::Tab_s_TV_SM_Conf_Display_Info_line_ONLINE, validIf(kKorvant30)},
    // Valid only for model variants that no Korvant reports; the read stays
    // because the host observes it.
    {oid::trans1_shot_time,
     caseOf(oid::phys_measid, on(1, valid), on(2, valid), on(measid::kKorvant10, invalid),
            on(measid::kKorvant30, invalid), otherwise(invalid))},
};

static_assert(std::ranges::adjacent_find(kRules, std::ranges::greater_equal{}, &Rule::id) == std::end(kRules),
              "one rule per identifier, in ascending order");

}  // namespace

std::span<const Rule> deviceWideRules() { return kRules; }

}  // namespace validity
