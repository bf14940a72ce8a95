// The read and write commands of the transducer block's parameters, one row
// per command: its operation, where the device keeps the parameter (a block
// with a relative index, or a slot with an absolute index) and the data items
// its one transaction carries. Several parameters share a relative index
// under different variables; every command is built with its own variable,
// whatever the device holds, and the variables' validity decides which of
// them the host shows.
#include "frame/rows.h"
#include "registry/object_ids.h"
#include "profile/status_byte.h"
#include "transducer/describe.h"

#include <cstddef>
#include <iterator>

namespace transducer {
namespace {

using build::whole;
using profile::kLimitMask;
using profile::kQualityMask;
using profile::withStatus;

// Short name for the read operation in kCommands. Parameters with only a read row cannot be
// written through this table. These include the access status, the output value, the five flow
// coefficients, the six factory density coefficients and the four tube temperature limits.
constexpr auto kRead = ddOperationRead;
// Short name for the write operation. Write rows send the same data items as the matching read
// row, except for density, whose write uses the separate kDensityWrite list.
// trans1_assign_low_flow_cutoff has only a write row.
constexpr auto kWrite = ddOperationWrite;

// Address of a parameter on transducer_block_1 at the given relative index; for example,
// transducer(57) addresses the access code. Only two rows avoid this helper. The output value
// addresses the physical block at relative index 41, and the density text unit uses inSlot(4, 51),
// a slot with an absolute index. Because the helper is constexpr, it can fill the constexpr
// kCommands table.
constexpr build::CommandAddress transducer(int32_t relativeIndex) {
    // Several rows pass the same index. Index 71 serves the low-flow cut-off assignment and the
    // ECC duration, 72 the low-flow off value and the ECC recovery time, and 68 the EPD period and
    // the actual baud rate. Index 111 serves block selection and gas type, 142 the mass unit and
    // the corrected volume flow value, and 143 the temperature unit and the corrected-volume-flow
    // unit.
    return build::onBlock(oid::transducer_block_1, relativeIndex);
}

// The transducer's output value is the physical block's input value: its
// read addresses that block, with the value's status byte.
constexpr auto& kOutValue =
    withStatus<oid::trans1_out_value, oid::trans1_out_value_status_quality, oid::trans1_out_value_status_limit>;

// The mass unit travels under mask 0xFF.
constexpr build::DataItem kUnitMass[] = {{oid::trans1_unit_mass, 0xFF}};

// The density's status byte goes to two local variables; its write takes the
// value under the mask of all bits.
constexpr auto& kDensityRead = withStatus<oid::trans1_density, oid::used_for_density_1, oid::used_for_density_2>;
// The status byte's two parts are sent under kQualityMask and kLimitMask from the same two locals
// that kDensityRead fills. A write therefore sends whatever those locals hold along with the new
// density.
constexpr build::DataItem kDensityWrite[] = {
    {oid::trans1_density, -1}, {oid::used_for_density_1, kQualityMask}, {oid::used_for_density_2, kLimitMask}};

// One item under mask -1, with no status byte, unlike the process value rows that follow it. The
// mass flow calculation has only a read row.
constexpr build::DataItem kCalcMassFlow[] = {{oid::trans1_calc_mass_flow, -1}};

// A process value whose status byte is read and thrown away: both of its
// parts go to the one local variable `never_used`.
template <int32_t Value>
constexpr auto& processValue = withStatus<Value, oid::never_used, oid::never_used>;

// clang-format off
constexpr build::FixedCommand kCommands[] = {
    // Access, private code and access status, system reset, installation direction,
    // nominal diameter, zero return, low-flow cut-off, pressure-shock suppression.
    {oid::read_trans1_access_code, kRead, transducer(57), whole<oid::trans1_access_code>},
    {oid::write_trans1_access_code, kWrite, transducer(57), whole<oid::trans1_access_code>},
    {oid::read_trans1_define_private_code, kRead, transducer(58), whole<oid::trans1_define_private_code>},
    {oid::write_trans1_define_private_code, kWrite, transducer(58), whole<oid::trans1_define_private_code>},
    {oid::read_trans1_status_access, kRead, transducer(59), whole<oid::trans1_status_access>},
    {oid::read_trans1_system_reset, kRead, transducer(61), whole<oid::trans1_system_reset_device>},
    {oid::write_trans1_system_reset, kWrite, transducer(61), whole<oid::trans1_system_reset_device>},
    {oid::read_trans1_install_direction_sensor, kRead, transducer(11), whole<oid::trans1_install_direction_sensor>},
    {oid::write_trans1_install_direction_sensor, kWrite, transducer(11), whole<oid::trans1_install_direction_sensor>},
    {oid::read_trans1_nominal_diameter, kRead, transducer(84), whole<oid::trans1_nominal_diameter>},
    {oid::write_trans1_nominal_diameter, kWrite, transducer(84), whole<oid::trans1_nominal_diameter>},
    {oid::read_trans1_positive_zero_return, kRead, transducer(65), whole<oid::trans1_positive_zero_return>},
    {oid::write_trans1_positive_zero_return, kWrite, transducer(65), whole<oid::trans1_positive_zero_return>},
    {oid::write_trans1_assign_low_flow_cutoff, kWrite, transducer(71), whole<oid::trans1_assign_low_flow_cutoff>},
    {oid::read_trans1_on_value_low_flow_cutoff, kRead, transducer(9), whole<oid::trans1_on_value_low_flow_cutoff>},
    {oid::read_trans1_on_value_low_flow_cutoff_mass, kRead, transducer(9),
     whole<oid::trans1_on_value_low_flow_cutoff_mass>},
    {oid::write_trans1_on_value_low_flow_cutoff, kWrite, transducer(9), whole<oid::trans1_on_value_low_flow_cutoff>},
    {oid::write_trans1_on_value_low_flow_cutoff_mass, kWrite, transducer(9),
     whole<oid::trans1_on_value_low_flow_cutoff_mass>},
    {oid::read_trans1_off_value_low_flow_cutoff, kRead, transducer(72), whole<oid::trans1_off_value_low_flow_cutoff>},
    {oid::write_trans1_off_value_low_flow_cutoff, kWrite, transducer(72), whole<oid::trans1_off_value_low_flow_cutoff>},
    {oid::read_trans1_pressure_shock_surpres, kRead, transducer(62), whole<oid::trans1_pressure_shock_surpres>},
    {oid::write_trans1_pressure_shock_surpres, kWrite, transducer(62), whole<oid::trans1_pressure_shock_surpres>},
    {oid::read_trans1_empty_pipe_detection, kRead, transducer(73), whole<oid::trans1_empty_pipe_detection>},
    // Empty-pipe detection, cleaning (ECC), shot time, damping, measuring period,
    // k-factors, zero point, alarm delay, simulated measurand.
    {oid::write_trans1_empty_pipe_detection, kWrite, transducer(73), whole<oid::trans1_empty_pipe_detection>},
    {oid::read_trans1_empty_pipe_adjust_value, kRead, transducer(74), whole<oid::trans1_empty_pipe_adjust_value>},
    {oid::write_trans1_empty_pipe_adjust_value, kWrite, transducer(74), whole<oid::trans1_empty_pipe_adjust_value>},
    {oid::read_trans1_full_pipe_adjust_value, kRead, transducer(75), whole<oid::trans1_full_pipe_adjust_value>},
    {oid::write_trans1_full_pipe_adjust_value, kWrite, transducer(75), whole<oid::trans1_full_pipe_adjust_value>},
    {oid::read_trans1_epd_response_time, kRead, transducer(76), whole<oid::trans1_epd_response_time>},
    {oid::write_trans1_epd_response_time, kWrite, transducer(76), whole<oid::trans1_epd_response_time>},
    {oid::read_trans1_epd_periode, kRead, transducer(68), whole<oid::trans1_epd_periode>},
    {oid::write_trans1_epd_periode, kWrite, transducer(68), whole<oid::trans1_epd_periode>},
    {oid::read_trans1_epd_adjustment, kRead, transducer(69), whole<oid::trans1_epd_adjustment>},
    {oid::write_trans1_epd_adjustment, kWrite, transducer(69), whole<oid::trans1_epd_adjustment>},
    {oid::read_trans1_ecc, kRead, transducer(70), whole<oid::trans1_ecc>},
    {oid::write_trans1_ecc, kWrite, transducer(70), whole<oid::trans1_ecc>},
    {oid::read_trans1_ecc_duration, kRead, transducer(71), whole<oid::trans1_ecc_duration>},
    {oid::write_trans1_ecc_duration, kWrite, transducer(71), whole<oid::trans1_ecc_duration>},
    {oid::read_trans1_ecc_recovery_time, kRead, transducer(72), whole<oid::trans1_ecc_recovery_time>},
    {oid::write_trans1_ecc_recovery_time, kWrite, transducer(72), whole<oid::trans1_ecc_recovery_time>},
    {oid::read_trans1_ecc_cleaning_cycle, kRead, transducer(73), whole<oid::trans1_ecc_cleaning_cycle>},
    {oid::write_trans1_ecc_cleaning_cycle, kWrite, transducer(73), whole<oid::trans1_ecc_cleaning_cycle>},
    {oid::read_trans1_ecc_polarity, kRead, transducer(74), whole<oid::trans1_ecc_polarity>},
    {oid::write_trans1_ecc_polarity, kWrite, transducer(74), whole<oid::trans1_ecc_polarity>},
    {oid::read_trans1_shot_time, kRead, transducer(75), whole<oid::trans1_shot_time>},
    {oid::write_trans1_shot_time, kWrite, transducer(75), whole<oid::trans1_shot_time>},
    {oid::read_trans1_system_damping, kRead, transducer(64), whole<oid::trans1_system_damping>},
    {oid::write_trans1_system_damping, kWrite, transducer(64), whole<oid::trans1_system_damping>},
    {oid::read_trans1_measuring_periode, kRead, transducer(78), whole<oid::trans1_measuring_periode>},
    {oid::write_trans1_measuring_periode, kWrite, transducer(78), whole<oid::trans1_measuring_periode>},
    {oid::read_trans1_k_factor_positive, kRead, transducer(79), whole<oid::trans1_k_factor_positive>},
    {oid::write_trans1_k_factor_positive, kWrite, transducer(79), whole<oid::trans1_k_factor_positive>},
    {oid::read_trans1_k_factor_negative, kRead, transducer(80), whole<oid::trans1_k_factor_negative>},
    {oid::write_trans1_k_factor_negative, kWrite, transducer(80), whole<oid::trans1_k_factor_negative>},
    {oid::read_trans1_zero_point_tv, kRead, transducer(12), whole<oid::trans1_zero_point_tv>},
    {oid::write_trans1_zero_point_tv, kWrite, transducer(12), whole<oid::trans1_zero_point_tv>},
    {oid::read_trans1_alarm_delay, kRead, transducer(60), whole<oid::trans1_alarm_delay>},
    {oid::write_trans1_alarm_delay, kWrite, transducer(60), whole<oid::trans1_alarm_delay>},
    {oid::read_trans1_simulation_measurand, kRead, transducer(81), whole<oid::trans1_simulation_measurand>},
    // Simulation, fail-safe mode, block selection, the output value (kept by the
    // physical block), read-only values, units, density, process values,
    // corrected-volume calculation.
    {oid::write_trans1_simulation_measurand, kWrite, transducer(81), whole<oid::trans1_simulation_measurand>},
    {oid::read_trans1_value_simulation_measurand, kRead, transducer(82), whole<oid::trans1_value_simulation_measurand>},
    {oid::write_trans1_value_simulation_measurand, kWrite, transducer(82),
     whole<oid::trans1_value_simulation_measurand>},
    {oid::read_trans1_simu_fail_safemode, kRead, transducer(83), whole<oid::trans1_simu_fail_safemode>},
    {oid::write_trans1_simu_fail_safemode, kWrite, transducer(83), whole<oid::trans1_simu_fail_safemode>},
    {oid::read_trans1_block_selection, kRead, transducer(111), whole<oid::trans1_block_selection>},
    {oid::write_trans1_block_selection, kWrite, transducer(111), whole<oid::trans1_block_selection>},
    {oid::read_trans1_out_value, kRead, build::onBlock(oid::physical_block, 41), kOutValue},
    {oid::read_trans1_actual_baudrate, kRead, transducer(68), whole<oid::trans1_actual_baudrate>},
    {oid::read_trans1_check_configuration, kRead, transducer(69), whole<oid::trans1_check_configuration>},
    {oid::read_trans1_device_id, kRead, transducer(70), whole<oid::trans1_device_id>},
    {oid::read_trans1_unit_mass, kRead, transducer(142), kUnitMass},
    {oid::write_trans1_unit_mass, kWrite, transducer(142), kUnitMass},
    {oid::read_trans1_unit_temperature, kRead, transducer(143), whole<oid::trans1_unit_temperature>},
    {oid::write_trans1_unit_temperature, kWrite, transducer(143), whole<oid::trans1_unit_temperature>},
    {oid::read_trans1_unit_ref_density, kRead, transducer(147), whole<oid::trans1_unit_ref_density>},
    {oid::write_trans1_unit_ref_density, kWrite, transducer(147), whole<oid::trans1_unit_ref_density>},
    {oid::read_trans1_density_damping, kRead, transducer(63), whole<oid::trans1_density_damping>},
    {oid::write_trans1_density_damping, kWrite, transducer(63), whole<oid::trans1_density_damping>},
    {oid::read_trans1_density, kRead, transducer(25), kDensityRead},
    {oid::write_trans1_density, kWrite, transducer(25), kDensityWrite},
    {oid::read_trans1_calc_mass_flow, kRead, transducer(165), kCalcMassFlow},
    {oid::read_trans1_mass_flow_value, kRead, transducer(21), processValue<oid::trans1_mass_flow_value>},
    {oid::read_trans1_volume_flow_value, kRead, transducer(53), processValue<oid::trans1_volume_flow_value>},
    {oid::read_corr_vol_flow_value, kRead, transducer(142), processValue<oid::trans1_corr_vol_flow_value>},
    {oid::read_trans1_ref_density_value, kRead, transducer(146), processValue<oid::trans1_ref_density_value>},
    {oid::read_trans1_temperature_value, kRead, transducer(29), processValue<oid::trans1_temperature_value>},
    {oid::read_trans1_corr_vol_calc_mode, kRead, transducer(137), whole<oid::trans1_corr_vol_calc_mode>},
    {oid::write_trans1_corr_vol_calc_mode, kWrite, transducer(137), whole<oid::trans1_corr_vol_calc_mode>},
    {oid::read_trans1_exp_coeff_lin, kRead, transducer(139), whole<oid::trans1_exp_coeff_lin>},
    {oid::write_trans1_exp_coeff_lin, kWrite, transducer(139), whole<oid::trans1_exp_coeff_lin>},
    {oid::read_trans1_exp_coeff_quad, kRead, transducer(140), whole<oid::trans1_exp_coeff_quad>},
    {oid::write_trans1_exp_coeff_quad, kWrite, transducer(140), whole<oid::trans1_exp_coeff_quad>},
    {oid::read_trans1_ref_temperature, kRead, transducer(141), whole<oid::trans1_ref_temperature>},
    // Reference temperature, density set value, adjustment triggers, flow and
    // density coefficients with their factory values, temperature limits.
    {oid::write_trans1_ref_temperature, kWrite, transducer(141), whole<oid::trans1_ref_temperature>},
    {oid::read_trans1_density_ref_value, kRead, transducer(77), whole<oid::trans1_density_ref_value>},
    {oid::write_trans1_density_ref_value, kWrite, transducer(77), whole<oid::trans1_density_ref_value>},
    {oid::read_trans1_service_testpoint_assign, kRead, transducer(78), whole<oid::trans1_service_testpoint_assign>},
    {oid::write_trans1_service_testpoint_assign, kWrite, transducer(78), whole<oid::trans1_service_testpoint_assign>},
    {oid::read_trans1_density_adjust_assign, kRead, transducer(79), whole<oid::trans1_density_adjust_assign>},
    {oid::write_trans1_density_adjust_assign, kWrite, transducer(79), whole<oid::trans1_density_adjust_assign>},
    {oid::read_trans1_restore_origin, kRead, transducer(80), whole<oid::trans1_restore_origin>},
    {oid::write_trans1_restore_origin, kWrite, transducer(80), whole<oid::trans1_restore_origin>},
    {oid::read_trans1_flow_coef_temp_KM, kRead, transducer(94), whole<oid::trans1_flow_coef_temp_KM>},
    {oid::read_trans1_flow_coef_temp_KM2, kRead, transducer(95), whole<oid::trans1_flow_coef_temp_KM2>},
    {oid::read_trans1_flow_coef_temp_KT, kRead, transducer(96), whole<oid::trans1_flow_coef_temp_KT>},
    {oid::read_trans1_flow_coef_cal_temp_KD1, kRead, transducer(97), whole<oid::trans1_flow_coef_cal_temp_KD1>},
    {oid::read_trans1_flow_coef_cal_temp_KD2, kRead, transducer(98), whole<oid::trans1_flow_coef_cal_temp_KD2>},
    {oid::read_trans1_dens_coef_C0, kRead, transducer(99), whole<oid::trans1_dens_coef_C0>},
    {oid::write_trans1_dens_coef_C0, kWrite, transducer(99), whole<oid::trans1_dens_coef_C0>},
    {oid::read_trans1_dens_coef_C1, kRead, transducer(100), whole<oid::trans1_dens_coef_C1>},
    {oid::write_trans1_dens_coef_C1, kWrite, transducer(100), whole<oid::trans1_dens_coef_C1>},
    {oid::read_trans1_dens_coef_C2, kRead, transducer(101), whole<oid::trans1_dens_coef_C2>},
    {oid::write_trans1_dens_coef_C2, kWrite, transducer(101), whole<oid::trans1_dens_coef_C2>},
    {oid::read_trans1_dens_coef_C3, kRead, transducer(102), whole<oid::trans1_dens_coef_C3>},
    {oid::write_trans1_dens_coef_C3, kWrite, transducer(102), whole<oid::trans1_dens_coef_C3>},
    {oid::read_trans1_dens_coef_C4, kRead, transducer(103), whole<oid::trans1_dens_coef_C4>},
    {oid::write_trans1_dens_coef_C4, kWrite, transducer(103), whole<oid::trans1_dens_coef_C4>},
    {oid::read_trans1_dens_coef_C5, kRead, transducer(104), whole<oid::trans1_dens_coef_C5>},
    {oid::write_trans1_dens_coef_C5, kWrite, transducer(104), whole<oid::trans1_dens_coef_C5>},
    {oid::read_trans1_dens_coef_C0_ori, kRead, transducer(115), whole<oid::trans1_dens_coef_C0_ori>},
    {oid::read_trans1_dens_coef_C1_ori, kRead, transducer(116), whole<oid::trans1_dens_coef_C1_ori>},
    {oid::read_trans1_dens_coef_C2_ori, kRead, transducer(117), whole<oid::trans1_dens_coef_C2_ori>},
    {oid::read_trans1_dens_coef_C3_ori, kRead, transducer(118), whole<oid::trans1_dens_coef_C3_ori>},
    {oid::read_trans1_dens_coef_C4_ori, kRead, transducer(119), whole<oid::trans1_dens_coef_C4_ori>},
    {oid::read_trans1_dens_coef_C5_ori, kRead, transducer(120), whole<oid::trans1_dens_coef_C5_ori>},
    {oid::read_trans1_meas_tube_temp_min, kRead, transducer(90), whole<oid::trans1_meas_tube_temp_min>},
    {oid::read_trans1_meas_tube_temp_max, kRead, transducer(91), whole<oid::trans1_meas_tube_temp_max>},
    {oid::read_trans1_carrier_temp_min, kRead, transducer(92), whole<oid::trans1_carrier_temp_min>},
    {oid::read_trans1_carrier_temp_max, kRead, transducer(93), whole<oid::trans1_carrier_temp_max>},
    // Corrected-volume-flow unit, supervision, gas, k-factor, actual diameter,
    // the density text unit (slot 4), fixed reference density, pressure.
    {oid::read_trans1_unit_corr_vol_flow, kRead, transducer(143), whole<oid::trans1_unit_corr_vol_flow>},
    {oid::write_trans1_unit_corr_vol_flow, kWrite, transducer(143), whole<oid::trans1_unit_corr_vol_flow>},
    {oid::read_trans1_carr_tube_temp, kRead, transducer(114), whole<oid::trans1_carr_tube_temp>},
    {oid::write_trans1_carr_tube_temp, kWrite, transducer(114), whole<oid::trans1_carr_tube_temp>},
    {oid::read_trans1_supervision_mode, kRead, transducer(107), whole<oid::trans1_supervision_mode>},
    {oid::write_trans1_supervision_mode, kWrite, transducer(107), whole<oid::trans1_supervision_mode>},
    {oid::read_trans1_osc_amplitude, kRead, transducer(108), whole<oid::trans1_osc_amplitude>},
    {oid::write_trans1_osc_amplitude, kWrite, transducer(108), whole<oid::trans1_osc_amplitude>},
    {oid::read_trans1_amp_gain, kRead, transducer(109), whole<oid::trans1_amp_gain>},
    {oid::write_trans1_amp_gain, kWrite, transducer(109), whole<oid::trans1_amp_gain>},
    {oid::read_trans1_gas_mode, kRead, transducer(110), whole<oid::trans1_gas_mode>},
    {oid::write_trans1_gas_mode, kWrite, transducer(110), whole<oid::trans1_gas_mode>},
    {oid::read_trans1_gas_type, kRead, transducer(111), whole<oid::trans1_gas_type>},
    {oid::write_trans1_gas_type, kWrite, transducer(111), whole<oid::trans1_gas_type>},
    {oid::read_trans1_sonic_velocity, kRead, transducer(112), whole<oid::trans1_sonic_velocity>},
    {oid::write_trans1_sonic_velocity, kWrite, transducer(112), whole<oid::trans1_sonic_velocity>},
    {oid::read_trans1_temp_coeff_sonic_velocity, kRead, transducer(113), whole<oid::trans1_temp_coeff_sonic_velocity>},
    {oid::write_trans1_temp_coeff_sonic_velocity, kWrite, transducer(113),
     whole<oid::trans1_temp_coeff_sonic_velocity>},
    {oid::read_trans1_k_factor, kRead, transducer(8), whole<oid::trans1_k_factor>},
    {oid::write_trans1_k_factor, kWrite, transducer(8), whole<oid::trans1_k_factor>},
    {oid::read_trans1_actual_diameter, kRead, transducer(166), whole<oid::trans1_actual_diameter>},
    {oid::write_trans1_actual_diameter, kWrite, transducer(166), whole<oid::trans1_actual_diameter>},
    {oid::read_density4_text_unit_density, kRead, build::inSlot(4, 51), whole<oid::density4_text_unit_density>},
    {oid::write_density4_text_unit_density, kWrite, build::inSlot(4, 51), whole<oid::density4_text_unit_density>},
    {oid::read_trans1_fix_ref_density, kRead, transducer(138), whole<oid::trans1_fix_ref_density>},
    {oid::write_trans1_fix_ref_density, kWrite, transducer(138), whole<oid::trans1_fix_ref_density>},
    {oid::read_trans1_service_pressure_mode, kRead, transducer(124), whole<oid::trans1_service_pressure_mode>},
    {oid::write_trans1_service_pressure_mode, kWrite, transducer(124), whole<oid::trans1_service_pressure_mode>},
    {oid::read_trans1_pressure_mode, kRead, transducer(121), whole<oid::trans1_pressure_mode>},
    {oid::write_trans1_pressure_mode, kWrite, transducer(121), whole<oid::trans1_pressure_mode>},
    {oid::read_trans1_pressure, kRead, transducer(122), whole<oid::trans1_pressure>},
    {oid::write_trans1_pressure, kWrite, transducer(122), whole<oid::trans1_pressure>},
    {oid::read_trans1_service_pressure, kRead, transducer(125), whole<oid::trans1_service_pressure>},
    {oid::write_trans1_service_pressure, kWrite, transducer(125), whole<oid::trans1_service_pressure>},
    {oid::read_trans1_pressure_unit, kRead, transducer(123), whole<oid::trans1_pressure_unit>},
    {oid::write_trans1_pressure_unit, kWrite, transducer(123), whole<oid::trans1_pressure_unit>},
};
// clang-format on

// One row per identifier of the range, in identifier order.
constexpr bool everyIdentifierOnce() {
    // Checks row by row that the ids form one unbroken run starting at read_trans1_access_code.
    // Row 0 must hold that id and row 1 the next one, so a skipped, repeated or swapped id fails
    // at the first row where the row count and the id disagree. Only ids are checked; a row's
    // operation, address and data items are compared with nothing.
    for (std::size_t row = 0; row < std::size(kCommands); ++row)
        if (kCommands[row].id != oid::read_trans1_access_code + static_cast<int32_t>(row)) return false;
    // With the run unbroken, this pins its end: the table must stop exactly at
    // write_trans1_pressure_unit. A row dropped from the end, or an extra row after it, also
    // fails. A new command needs an id inside that range and a row at its place in identifier
    // order.
    return kCommands[std::size(kCommands) - 1].id == oid::write_trans1_pressure_unit;
}
// Evaluated at compile time, so a table that breaks the ordering rule stops the build before
// describeCommands can register it.
static_assert(everyIdentifierOnce());

}  // namespace

// Registers the whole kCommands table in one call, with fixedCommandOf instantiated on that same
// table. The static_assert above has already checked its identifier order at compile time.
void describeCommands(description::Catalogue& catalogue) {
    catalogue.commands(kCommands, build::fixedCommandOf<kCommands>);
}

}  // namespace transducer
