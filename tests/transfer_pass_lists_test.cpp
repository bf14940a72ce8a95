// The two transfer pass lists item by item: every item of the read pass and
// of the write pass in its order, for the smallest and the largest lists and
// states between.
#include "registry/object_ids.h"
#include "tests/support/built_module.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;
using Values = std::map<std::string, int>;

// Fixture for the transfer pass list tests: each test sets the host values that pick a state,
// fills a pass menu and compares its item names, in order, with a list the file builds itself.
class TransferPassListsTest : public testsupport::BuiltModuleTest {
protected:
    // The names of a menu's items as one fill under `values` gives them.
    Names items(int32_t menu, const Values& values) {
        // The values are set before the fill because the fill reads them to decide which items the
        // menu holds; setting them afterwards would test the previous state.
        setValues(values);
        return filled(menu).itemNames();
    }
};

// Appends `more` to the end of `names`, keeping both orders, so each pass list grows in the order
// its items are sent.
void add(Names& names, const Names& more) { names.insert(names.end(), more.begin(), more.end()); }

// Builds one block's names by prefixing `token` to each suffix in turn, so "func1" with
// {"_AI_st_rev"} gives "func1_AI_st_rev"; an empty suffix list gives an empty list.
Names instance(const std::string& token, const Names& suffixes) {
    Names names;
    for (const std::string& suffix : suffixes) names.push_back(token + suffix);
    return names;
}

// --- The read pass ----------------------------------------------------------------------

const Names kReadFirst = {
    // the physical block's identification
    "phys_tag_desc", "phys_device_id", "phys_descriptor", "phys_message", "phys_device_man_id",
    "phys_device_ser_num", "phys_software_rev", "phys_hardware_rev", "phys_blk_profile_rev", "phys_st_rev",
    "phys_ident_number", "phys_install_date", "phys_device_certification", "phys_hw_write_protection",
    "phys_actual_error_code", "phys_prev_sys_cond", "phys_bus_address", "phys_measid", "phys_pa_input_value",
    // the transducer's settings
    "trans1_st_rev", "trans1_volume_flow_units", "trans1_volume_flow_value", "trans1_zero_point_units",
    "trans1_nominal_size_units", "trans1_calibration_factor", "trans1_low_flow_cutoff", "trans1_measurement_mode",
    "trans1_flow_direction", "trans1_zero_point", "trans1_zero_point_adjust", "trans1_nominal_size",
    "trans1_density_units", "trans1_density_hi_limit", "trans1_density_lo_limit", "trans1_density",
    "trans1_assign_low_flow_cutoff", "trans1_on_value_low_flow_cutoff", "trans1_off_value_low_flow_cutoff",
    "trans1_empty_pipe_detection", "trans1_empty_pipe_adjust_value", "trans1_full_pipe_adjust_value",
    "trans1_epd_response_time", "trans1_actual_baudrate", "trans1_device_id", "trans1_check_configuration",
    "trans1_install_direction_sensor", "trans1_system_damping", "trans1_positive_zero_return",
    "trans1_k_factor_positive", "trans1_k_factor_negative", "trans1_zero_point_tv", "trans1_nominal_diameter",
    "trans1_shot_time",
    // the local display
    "phys_language", "phys_display_damping", "phys_display_contrast", "phys_hmi_assign_line",
    "phys_hmi_100pc_value", "phys_hmi_format", "phys_hmi_mult_assign_line", "phys_hmi_mult_100pc_value",
    "phys_hmi_mult_format", "phys_hmi_assign_line_add", "phys_hmi_100pc_value_add", "phys_hmi_format_add",
    "phys_hmi_display_mode_add", "phys_hmi_mult_assign_line_add", "phys_hmi_mult_100pc_value_add",
    "phys_hmi_mult_format_add", "phys_hmi_mult_display_mode_add", "phys_hmi_assign_line_info",
    "phys_hmi_100pc_value_info", "phys_hmi_format_info", "phys_hmi_display_mode_info",
    "phys_hmi_mult_assign_line_info", "phys_hmi_mult_100pc_value_info", "phys_hmi_mult_format_info",
    "phys_hmi_mult_display_mode_info",
    // simulation, serial numbers and revisions
    "trans1_alarm_delay", "trans1_simulation_measurand", "trans1_value_simulation_measurand",
    "trans1_simu_fail_safemode", "phys_serial_num", "phys_sensor_type", "phys_hw_rev_sensor",
    "phys_hw_ident_sensor", "phys_prod_num_sensor", "phys_sw_rev_s_kep", "phys_hw_rev_amp", "phys_hw_ident_amp",
    "phys_sw_ident_amp", "phys_prod_num_amp", "phys_sw_rev_amp", "phys_sw_rev_t_kep", "phys_sw_rev_io",
    "phys_sw_ident_io", "phys_io_type", "phys_sw_rev_io", "phys_io_type", "phys_sw_ident_io", "phys_hw_rev_io",
    "phys_hw_ident_io", "phys_prod_num_io",
    // measured values, reference density, sensor coefficients
    "trans1_corr_vol_flow_value", "trans1_unit_ref_density", "trans1_ref_density_value",
    "trans1_unit_corr_vol_flow", "trans1_corr_vol_calc_mode", "trans1_exp_coeff_lin", "trans1_exp_coeff_quad",
    "trans1_ref_temperature", "trans1_fix_ref_density", "trans1_mass_flow_units", "trans1_mass_flow_hi_limit",
    "trans1_mass_flow_lo_limit", "trans1_mass_flow_value", "trans1_temperature_units",
    "trans1_temperature_hi_limit", "trans1_temperature_lo_limit", "trans1_temperature_value",
    "trans1_pressure_shock_surpres", "trans1_density_ref_value", "trans1_service_testpoint_assign",
    "trans1_density_adjust_assign", "trans1_restore_origin", "trans1_density_damping", "trans1_carr_tube_temp",
    "trans1_supervision_mode", "trans1_osc_amplitude", "trans1_amp_gain", "trans1_flow_coef_temp_KM",
    "trans1_flow_coef_temp_KM2", "trans1_flow_coef_temp_KT", "trans1_flow_coef_cal_temp_KD1",
    "trans1_flow_coef_cal_temp_KD2", "trans1_dens_coef_C0", "trans1_dens_coef_C1", "trans1_dens_coef_C2",
    "trans1_dens_coef_C3", "trans1_dens_coef_C4", "trans1_dens_coef_C5", "trans1_meas_tube_temp_min",
    "trans1_meas_tube_temp_max", "trans1_carrier_temp_min", "trans1_carrier_temp_max", "trans1_dens_coef_C0_ori",
    "trans1_dens_coef_C1_ori", "trans1_dens_coef_C2_ori", "trans1_dens_coef_C3_ori", "trans1_dens_coef_C4_ori",
    "trans1_dens_coef_C5_ori",
    // unit to bus, the revisions once more, the gas mode
    "phys_pa_set_unit_to_bus", "func1_AI_out_unit", "phys_hw_rev_sensor", "phys_hw_ident_sensor",
    "phys_prod_num_sensor", "phys_hw_rev_amp", "phys_hw_ident_amp", "phys_sw_ident_amp", "phys_prod_num_amp",
    "trans1_pressure_unit", "trans1_gas_mode", "phys_operating_hours",
};

// Six names with no block prefix that close every read pass, whatever the state; readPass appends
// them after all function blocks.
const Names kReadLast = {"oscill_frequency", "exciter_curr", "carr_tube_temp",
                         "monit_mode",       "osc_amplitude", "gain_amplifier"};

// The 21 names read for one analog input block, in read order; the write pass uses a different
// order and leaves out st_rev and channel, so the two helpers cannot be shared.
Names analogInputRead(const std::string& token) {
    return instance(token, {"_AI_st_rev", "_AI_channel", "_AI_pv_lower_range_value", "_AI_pv_upper_range_value",
                            "_AI_out_unit", "_AI_out_unit_text", "_AI_out_decimal_point",
                            "_AI_out_lower_range_value", "_AI_out_upper_range_value", "_AI_pv_ftime",
                            "_AI_alarm_hys", "_AI_hi_lim", "_AI_lo_lim", "_AI_hi_hi_lim", "_AI_lo_lo_lim",
                            "_AI_FSafeType", "_AI_FSafeValue", "_AI_batch_id", "_AI_batch_unit",
                            "_AI_batch_operation", "_AI_batch_phase"});
}

// Expected read pass for one state: the fixed first part, then the gas and pressure items the
// modes allow, then the function blocks. For example, identNumber 0 with every mode 0 gives the
// first part, one pressure mode item, 21 for func1, 20 for func1's output and func2's totalizer,
// 63 for three more inputs and 6 closing names, 274 in all.
Names readPass(int identNumber, int gasMode, int servicePressureMode, int pressureMode) {
    // kReadFirst itself repeats some names, such as phys_sw_rev_io and phys_io_type; since the
    // test compares whole vectors, each repeat must also appear at its own place in the menu.
    Names names = kReadFirst;
    // Gas mode 2 and gas mode 3 add different items and any other gas mode adds none, so the state
    // with gas mode 1 has the same 374 items as gas mode 0.
    if (gasMode == 2) add(names, {"trans1_gas_type", "trans1_sonic_velocity", "trans1_temp_coeff_sonic_velocity"});
    if (gasMode == 3) names.push_back("trans1_service_pressure_mode");
    // The service pressure depends on both modes: the state {1, 2, 1, 1} has service pressure mode
    // 1 but gas mode 2, so it gets no service pressure item and counts 378, not 379.
    if (gasMode == 3 && servicePressureMode == 1) names.push_back("trans1_service_pressure");
    names.push_back("trans1_pressure_mode");
    // The pressure mode item is always read, but the pressure itself only when the pressure mode
    // is 1.
    if (pressureMode == 1) names.push_back("trans1_pressure");
    add(names, analogInputRead("func1"));
    // The func2 totalizer is spelled out rather than built with instance, because its members and
    // order differ from the other totalizers; it ends with TOT1_overflow.
    add(names, {"func1_AI_out_value", "func2_TOT_st_rev", "func2_TOT_batch_id", "func2_TOT_batch_unit",
                "func2_TOT_batch_operation", "func2_TOT_batch_phase", "func2_TOT_channel", "func2_TOT_channel_new",
                "func2_TOT_unit_tot", "func2_TOT_set_tot", "func2_TOT_mode_tot", "func2_TOT_fail_tot",
                "func2_TOT_preset_tot", "func2_TOT_alarm_hys", "func2_TOT_hi_hi_lim", "func2_TOT_hi_lim",
                "func2_TOT_lo_lo_lim", "func2_TOT_lo_lim", "func2_TOT_total_value", "TOT1_overflow"});
    // Any non-zero ident number, negative ones included, takes this branch: the state with -1
    // counts 374, like the one with 1.
    if (identNumber != 0) {
        // Five input blocks, then totalizers func3 and func4, then func5 last; func3's list has no
        // lo_lim and func4's has one, so they are 18 and 19 names long.
        for (const char* token : {"func12", "func13", "func14", "func15", "func6"}) add(names, analogInputRead(token));
        add(names, {"func3_TOT_st_rev", "func3_TOT_batch_id", "func3_TOT_batch_unit", "func3_TOT_batch_operation",
                    "func3_TOT_batch_phase", "func3_TOT_channel", "func3_TOT_channel_new", "func3_TOT_unit_tot",
                    "func3_TOT_set_tot", "func3_TOT_mode_tot", "func3_TOT_preset_tot", "func3_TOT_fail_tot",
                    "func3_TOT_alarm_hys", "func3_TOT_hi_hi_lim", "func3_TOT_hi_lim", "func3_TOT_lo_lo_lim",
                    "func3_TOT_total_value", "TOT2_overflow"});
        add(names, {"func4_TOT_st_rev", "func4_TOT_batch_id", "func4_TOT_batch_unit", "func4_TOT_batch_operation",
                    "func4_TOT_batch_phase", "func4_TOT_channel", "func4_TOT_channel_new", "func4_TOT_unit_tot",
                    "func4_TOT_set_tot", "func4_TOT_preset_tot", "func4_TOT_mode_tot", "func4_TOT_fail_tot",
                    "func4_TOT_alarm_hys", "func4_TOT_hi_hi_lim", "func4_TOT_hi_lim", "func4_TOT_lo_lo_lim",
                    "func4_TOT_lo_lim", "func4_TOT_total_value", "TOT3_overflow"});
        // func5 is added after the two totalizers, not with the other inputs, so the order of
        // these three calls matters for the equality check.
        add(names, analogInputRead("func5"));
    } else {
        // With ident number 0 only three input blocks follow and no extra totalizers, which is the
        // 100-item gap between the 274 and 374 states.
        for (const char* token : {"func14", "func6", "func5"}) add(names, analogInputRead(token));
    }
    add(names, kReadLast);
    return names;
}

// Checks the menu's item names against readPass for states that cover each ident branch and each
// gas and pressure branch.
TEST_F(TransferPassListsTest, TheReadPassNamesEveryPlaceOfItsStateInOrder) {
    struct State {
        int identNumber, gasMode, servicePressureMode, pressureMode;
        size_t size;
    };
    // The sizes are counted by hand, apart from readPass, so a slip in the helper lists shows as a
    // size mismatch even where the menu agrees with the helper.
    const State states[] = {
        {0, 0, 0, 0, 274}, {1, 0, 0, 0, 374}, {1, 2, 1, 1, 378}, {0, 2, 0, 1, 278},
        {0, 3, 1, 1, 277}, {5, 3, 0, 0, 375}, {-1, 1, 1, 0, 374},
    };
    // The trace prints the four state values, so a failure names the state that produced it.
    for (const State& s : states) {
        SCOPED_TRACE(std::to_string(s.identNumber) + " " + std::to_string(s.gasMode) + " " +
                     std::to_string(s.servicePressureMode) + " " + std::to_string(s.pressureMode));
        Names expected = readPass(s.identNumber, s.gasMode, s.servicePressureMode, s.pressureMode);
        // Compares the helper's list with the hand count first, then the menu's list with the
        // helper's below.
        EXPECT_EQ(s.size, expected.size());
        EXPECT_EQ(expected, items(oid::download_variables, {{"phys_ident_number", s.identNumber},
                                                            {"trans1_gas_mode", s.gasMode},
                                                            {"trans1_service_pressure_mode", s.servicePressureMode},
                                                            {"trans1_pressure_mode", s.pressureMode}}));
    }
}

// --- The write pass ---------------------------------------------------------------------

Names analogInputWritten(const std::string& token) {
    // The 19 names written for one analog input block, in write order: units first, then ranges,
    // limits, fail-safe and batch items.
    return instance(token, {"_AI_out_unit", "_AI_out_unit_text", "_AI_batch_unit", "_AI_pv_upper_range_value",
                            "_AI_pv_lower_range_value", "_AI_out_upper_range_value", "_AI_out_lower_range_value",
                            "_AI_pv_ftime", "_AI_alarm_hys", "_AI_hi_lim", "_AI_lo_lim", "_AI_hi_hi_lim",
                            "_AI_lo_lo_lim", "_AI_FSafeType", "_AI_FSafeValue", "_AI_out_decimal_point",
                            "_AI_batch_id", "_AI_batch_operation", "_AI_batch_phase"});
}

// Totalizer 1 writes its batch unit before its totalizer unit, 2 and 3 after.
Names totalizerWritten(const std::string& token) {
    // Starts with channel_new, batch unit and totalizer unit, then appends 12 names that every
    // totalizer shares, 15 in all.
    Names names = instance(token, {"_TOT_channel_new", "_TOT_batch_unit", "_TOT_unit_tot"});
    // Any token other than "func2" swaps the two units, so func3 gives channel_new, unit_tot,
    // batch_unit.
    if (token != "func2") std::swap(names[1], names[2]);
    add(names, instance(token, {"_TOT_batch_id", "_TOT_batch_operation", "_TOT_batch_phase", "_TOT_preset_tot",
                                "_TOT_set_tot", "_TOT_mode_tot", "_TOT_fail_tot", "_TOT_alarm_hys", "_TOT_hi_hi_lim",
                                "_TOT_hi_lim", "_TOT_lo_lo_lim", "_TOT_lo_lim"}));
    return names;
}

// One write pass state and its hand-counted item total.
struct WriteState {
    int measid, identNumber;
    bool on;  // low-flow cut-off assigned, empty-pipe detection on, fixed pressure
    int calcMode;
    // The expected number of names, checked against writePass's list.
    size_t size;
};

// Expected write pass: unit settings first, then identification, sensor, display and density
// items, then the function blocks, each group gated by measid, ident number, `on` or the
// calculation mode.
Names writePass(const WriteState& s) {
    // Only measid 4 and 8 choose an extra branch; any other measid, such as 1 or 2, gets neither,
    // so the state {2, 1, false, 1} has just 62 items.
    const bool k10 = s.measid == 4, k30 = s.measid == 8;
    Names names = {"phys_ident_number_LOCAL", "trans1_volume_flow_units", "trans1_density_units",
                   "trans1_mass_flow_units", "trans1_temperature_units", "trans1_pressure_unit"};
    // Only measid 8 writes the reference density unit, and it comes straight after the other
    // units.
    if (k30) names.push_back("trans1_unit_ref_density");
    add(names, {"phys_tag_desc", "phys_descriptor", "phys_message", "phys_ident_number", "phys_install_date",
                "trans1_measurement_mode", "trans1_nominal_size_units", "trans1_density_hi_limit",
                "trans1_density_lo_limit", "trans1_assign_low_flow_cutoff"});
    // One `on` flag gates three groups: the low-flow cut-off values, the empty-pipe adjustments
    // and the pressure further down.
    if (s.on) add(names, {"trans1_on_value_low_flow_cutoff", "trans1_off_value_low_flow_cutoff"});
    names.push_back("trans1_empty_pipe_detection");
    if (s.on) add(names, {"trans1_empty_pipe_adjust_value", "trans1_full_pipe_adjust_value", "trans1_epd_response_time"});
    add(names, {"trans1_install_direction_sensor", "trans1_system_damping", "phys_language", "phys_display_damping",
                "phys_display_contrast", "phys_hmi_assign_line", "phys_hmi_100pc_value", "phys_hmi_format"});
    // Measid 8 writes the multiplex display items here and the additional and info items after;
    // measid 4 writes only one extra display line, between them.
    if (k30) add(names, {"phys_hmi_mult_assign_line", "phys_hmi_mult_100pc_value", "phys_hmi_mult_format"});
    if (k10) names.push_back("phys_hmi_assign_line_2");
    if (k30)
        add(names, {"phys_hmi_assign_line_add", "phys_hmi_100pc_value_add", "phys_hmi_format_add",
                    "phys_hmi_display_mode_add", "phys_hmi_mult_assign_line_add", "phys_hmi_mult_100pc_value_add",
                    "phys_hmi_mult_format_add", "phys_hmi_mult_display_mode_add", "phys_hmi_assign_line_info",
                    "phys_hmi_100pc_value_info", "phys_hmi_format_info", "phys_hmi_display_mode_info",
                    "phys_hmi_mult_assign_line_info", "phys_hmi_mult_100pc_value_info", "phys_hmi_mult_format_info",
                    "phys_hmi_mult_display_mode_info"});
    names.push_back("trans1_alarm_delay");
    // The corrected volume items come only with measid 8: calculation mode 0 writes three
    // expansion and temperature items, and any other mode writes the fixed reference density
    // instead.
    if (k30) {
        add(names, {"trans1_unit_corr_vol_flow", "trans1_corr_vol_calc_mode"});
        if (s.calcMode == 0)
            add(names, {"trans1_exp_coeff_lin", "trans1_exp_coeff_quad", "trans1_ref_temperature"});
        else
            names.push_back("trans1_fix_ref_density");
        names.push_back("trans1_pressure_shock_surpres");
    }
    // Density damping and pressure mode are always written; the pressure follows only when `on`.
    add(names, {"trans1_density_damping", "trans1_pressure_mode"});
    if (s.on) names.push_back("trans1_pressure");
    // The func1 input and func2 totalizer are written in every state, 34 names whatever the other
    // values are.
    add(names, analogInputWritten("func1"));
    add(names, totalizerWritten("func2"));
    // A non-zero ident number adds four input blocks with measid 4 and six blocks plus two
    // totalizers with measid 8; with any other measid it adds nothing.
    if (s.identNumber != 0 && k10)
        for (const char* token : {"func12", "func14", "func6", "func5"}) add(names, analogInputWritten(token));
    if (s.identNumber != 0 && k30) {
        for (const char* token : {"func12", "func13", "func14", "func15", "func6", "func5"})
            add(names, analogInputWritten(token));
        add(names, totalizerWritten("func3"));
        add(names, totalizerWritten("func4"));
    }
    // Ident number 0 adds three input blocks whatever the measid: the state {1, 0, true, 0} counts
    // 125 with measid 1.
    if (s.identNumber == 0)
        for (const char* token : {"func14", "func6", "func5"}) add(names, analogInputWritten(token));
    return names;
}

// Checks the upload menu against writePass for states that cover both measid branches, other
// measids, both ident branches, `on` and both calculation modes.
TEST_F(TransferPassListsTest, TheWritePassNamesEveryItemOfItsStateInOrder) {
    // For example {8, 1, true, 0} counts 238: 94 names before the extra blocks, then six inputs of
    // 19 and two totalizers of 15.
    const WriteState states[] = {
        {8, 1, true, 0, 238},  {8, 1, false, 1, 230}, {8, 0, true, 1, 149}, {8, 0, false, 0, 145},
        {4, 0, false, 0, 120}, {4, 3, true, 1, 145},  {1, 0, true, 0, 125}, {2, 1, false, 1, 62},
    };
    // Each state runs under its own trace, so the failing measid, ident number, flag and mode are
    // printed.
    for (const WriteState& s : states) {
        SCOPED_TRACE(std::to_string(s.measid) + " " + std::to_string(s.identNumber) + (s.on ? " on " : " off ") +
                     std::to_string(s.calcMode));
        Names expected = writePass(s);
        EXPECT_EQ(s.size, expected.size());
        // The single `on` flag sets three host values at once: low-flow cut-off assignment 2,
        // empty-pipe detection 1 and pressure mode 1, and all three become 0 when it is off.
        EXPECT_EQ(expected, items(oid::upload_variables, {{"phys_measid", s.measid},
                                                          {"phys_ident_number", s.identNumber},
                                                          {"trans1_assign_low_flow_cutoff", s.on ? 2 : 0},
                                                          {"trans1_empty_pipe_detection", s.on ? 1 : 0},
                                                          {"trans1_corr_vol_calc_mode", s.calcMode},
                                                          {"trans1_pressure_mode", s.on ? 1 : 0}}));
    }
}

}  // namespace
