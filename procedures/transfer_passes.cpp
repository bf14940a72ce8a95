// The two transfer pass lists: `download_variables`, the variables the host
// reads from the device in one read pass (menu role 0), and
// `upload_variables`, those it writes in one write pass (menu role 1), each
// with the methods that run before and after the pass. Both are built anew
// from the host's current values at every request: a table of rows, each
// with the condition under which its variables take part. A variable that
// stands in two rows is added twice. The read pass's first action,
// `pre_read_download_variables`, lives here too.
#include "blocks/totalizer/totalizer.h"
#include "frame/builders.h"
#include "procedures/analog_inputs.h"
#include "procedures/describe.h"
#include "procedures/methods.h"
#include "validity/korvant.h"

#include <array>
#include <cstddef>
#include <span>

namespace procedures {
namespace {

using build::ItemRow;
using build::MenuItem;
using conditions::Condition;
using conditions::all;
using conditions::eq;
using conditions::ne;
using korvant::kKorvant10;
using korvant::kKorvant10Manufacturer;
using korvant::kKorvant30;
using korvant::kKorvant30Manufacturer;
using korvant::kManufacturerIdent;
using korvant::kProfileIdent;
using totalizer::kTotalizer1;
using totalizer::kTotalizer2;
using totalizer::kTotalizer3;

// The variables of a function block as the passes name them, by instance.
// An analog-input block (its descriptor's variables) as the read pass reads it.
#define KORVANT_AI_READ_RUN(v)                                                                                     \
    v.header.staticRevision, v.channel, v.pvLower, v.pvUpper, v.outUnit, v.outUnitText, v.decimalPoint,            \
        v.outLower, v.outUpper, v.filterTime, v.alarmHysteresis, v.limits[analog_input::Hi],                       \
        v.limits[analog_input::Lo], v.limits[analog_input::HiHi], v.limits[analog_input::LoLo], v.fsafeType,       \
        v.fsafeValue, v.batch.id, v.batch.unit, v.batch.operation, v.batch.phase
// An analog-input block as the write pass writes it: the units first.
#define KORVANT_AI_WRITE_GROUP(v)                                                                                  \
    v.outUnit, v.outUnitText, v.batch.unit, v.pvUpper, v.pvLower, v.outUpper, v.outLower, v.filterTime,            \
        v.alarmHysteresis, v.limits[analog_input::Hi], v.limits[analog_input::Lo], v.limits[analog_input::HiHi],   \
        v.limits[analog_input::LoLo], v.fsafeType, v.fsafeValue, v.decimalPoint, v.batch.id, v.batch.operation,    \
        v.batch.phase
// A totalizer (its descriptor) as the read pass reads it: up to its set
// switch; then, after its mode, fail-safe mode and preset value (in an order
// of each instance's own), its hysteresis and three of its limits.
#define KORVANT_TOT_READ_HEAD(t)                                                                                   \
    t.variables.header.staticRevision, t.variables.batch.id, t.variables.batch.unit, t.variables.batch.operation,  \
        t.variables.batch.phase, t.variables.channel, t.outside.channelCopy, t.variables.unit,                     \
        t.variables.setTotal
#define KORVANT_TOT_READ_LIMITS(t)                                                                                 \
    t.variables.alarmHysteresis, t.variables.limits[totalizer::HiHi], t.variables.limits[totalizer::Hi],           \
        t.variables.limits[totalizer::LoLo]
// A totalizer as the write pass writes it: its channel copy, its two units
// (variables) in the order given (it differs between the instances), then
// the rest.
#define KORVANT_TOT_WRITE_GROUP(t, firstUnit, secondUnit)                                                          \
    t.outside.channelCopy, t.variables.firstUnit, t.variables.secondUnit, t.variables.batch.id,                    \
        t.variables.batch.operation, t.variables.batch.phase, t.variables.presetTotal, t.variables.setTotal,       \
        t.variables.modeTotal, t.variables.failTotal, t.variables.alarmHysteresis,                                 \
        t.variables.limits[totalizer::HiHi], t.variables.limits[totalizer::Hi],                                    \
        t.variables.limits[totalizer::LoLo], t.variables.limits[totalizer::Lo]

// A block's run of variables in a pass list, and whether its descriptor
// keeps the block to the manufacturer-specific ident-number selection.
struct BlockRun {
    bool manufacturerSelectionOnly;
    std::span<const int32_t> items;
};

// An analog-input block's run in the read pass and in the write pass.
template <const analog_input::AnalogInput& Block>
inline constexpr int32_t kReadRun[] = {KORVANT_AI_READ_RUN(Block.variables)};
template <const analog_input::AnalogInput& Block>
inline constexpr int32_t kWriteRun[] = {KORVANT_AI_WRITE_GROUP(Block.variables)};
template <const analog_input::AnalogInput& Block>
constexpr BlockRun readRun() {
    return {Block.manufacturerSelectionOnly, kReadRun<Block>};
}
template <const analog_input::AnalogInput& Block>
constexpr BlockRun writeRun() {
    return {Block.manufacturerSelectionOnly, kWriteRun<Block>};
}

// The runs' variables that a selection takes, in the runs' order: every
// run's under the manufacturer's ident number, under the profile's those of
// the blocks that it has too.
enum class Selection { Manufacturer, Profile };
template <const auto& Runs, Selection S>
constexpr auto passItems() {
    constexpr auto taken = [](const BlockRun& run) {
        return S == Selection::Manufacturer || !run.manufacturerSelectionOnly;
    };
    constexpr std::size_t count = [&] {
        std::size_t n = 0;
        for (const BlockRun& run : Runs) n += taken(run) ? run.items.size() : 0;
        return n;
    }();
    std::array<MenuItem, count> items{};
    std::size_t next = 0;
    for (const BlockRun& run : Runs)
        if (taken(run))
            for (int32_t id : run.items) items[next++] = id;
    return items;
}

// --- The read pass -----------------------------------------------------------------------

constexpr MenuItem kPhysicalIdentification[] = {
    oid::phys_tag_desc, oid::phys_device_id, oid::phys_descriptor, oid::phys_message, oid::phys_device_man_id,
    oid::phys_device_ser_num, oid::phys_software_rev, oid::phys_hardware_rev, oid::phys_blk_profile_rev,
    oid::phys_st_rev, oid::phys_ident_number, oid::phys_install_date, oid::phys_device_certification,
    oid::phys_hw_write_protection, oid::phys_actual_error_code, oid::phys_prev_sys_cond, oid::phys_bus_address,
    oid::phys_measid, oid::phys_pa_input_value,
};

constexpr MenuItem kTransducerSettings[] = {
    oid::trans1_st_rev, oid::trans1_volume_flow_units, oid::trans1_volume_flow_value, oid::trans1_zero_point_units,
    oid::trans1_nominal_size_units, oid::trans1_calibration_factor, oid::trans1_low_flow_cutoff,
    oid::trans1_measurement_mode, oid::trans1_flow_direction, oid::trans1_zero_point, oid::trans1_zero_point_adjust,
    oid::trans1_nominal_size, oid::trans1_density_units, oid::trans1_density_hi_limit, oid::trans1_density_lo_limit,
    oid::trans1_density, oid::trans1_assign_low_flow_cutoff, oid::trans1_on_value_low_flow_cutoff,
    oid::trans1_off_value_low_flow_cutoff, oid::trans1_empty_pipe_detection, oid::trans1_empty_pipe_adjust_value,
    oid::trans1_full_pipe_adjust_value, oid::trans1_epd_response_time, oid::trans1_actual_baudrate,
    oid::trans1_device_id, oid::trans1_check_configuration, oid::trans1_install_direction_sensor,
    oid::trans1_system_damping, oid::trans1_positive_zero_return, oid::trans1_k_factor_positive,
    oid::trans1_k_factor_negative, oid::trans1_zero_point_tv, oid::trans1_nominal_diameter, oid::trans1_shot_time,
};

constexpr MenuItem kLocalDisplay[] = {
    oid::phys_language, oid::phys_display_damping, oid::phys_display_contrast, oid::phys_hmi_assign_line,
    oid::phys_hmi_100pc_value, oid::phys_hmi_format, oid::phys_hmi_mult_assign_line, oid::phys_hmi_mult_100pc_value,
    oid::phys_hmi_mult_format, oid::phys_hmi_assign_line_add, oid::phys_hmi_100pc_value_add,
    oid::phys_hmi_format_add, oid::phys_hmi_display_mode_add, oid::phys_hmi_mult_assign_line_add,
    oid::phys_hmi_mult_100pc_value_add, oid::phys_hmi_mult_format_add, oid::phys_hmi_mult_display_mode_add,
    oid::phys_hmi_assign_line_info, oid::phys_hmi_100pc_value_info, oid::phys_hmi_format_info,
    oid::phys_hmi_display_mode_info, oid::phys_hmi_mult_assign_line_info, oid::phys_hmi_mult_100pc_value_info,
    oid::phys_hmi_mult_format_info, oid::phys_hmi_mult_display_mode_info,
};

// The revisions of the input/output module stand twice, in two orders: the
// host reads each of them twice, so both stay.
constexpr MenuItem kSimulationAndRevisions[] = {
    oid::trans1_alarm_delay, oid::trans1_simulation_measurand, oid::trans1_value_simulation_measurand,
    oid::trans1_simu_fail_safemode, oid::phys_serial_num, oid::phys_sensor_type, oid::phys_hw_rev_sensor,
    oid::phys_hw_ident_sensor, oid::phys_prod_num_sensor, oid::phys_sw_rev_s_kep, oid::phys_hw_rev_amp,
    oid::phys_hw_ident_amp, oid::phys_sw_ident_amp, oid::phys_prod_num_amp, oid::phys_sw_rev_amp,
    oid::phys_sw_rev_t_kep, oid::phys_sw_rev_io, oid::phys_sw_ident_io, oid::phys_io_type, oid::phys_sw_rev_io,
    oid::phys_io_type, oid::phys_sw_ident_io, oid::phys_hw_rev_io, oid::phys_hw_ident_io, oid::phys_prod_num_io,
};

constexpr MenuItem kMeasuringAndSensorData[] = {
    oid::trans1_corr_vol_flow_value, oid::trans1_unit_ref_density, oid::trans1_ref_density_value,
    oid::trans1_unit_corr_vol_flow, oid::trans1_corr_vol_calc_mode, oid::trans1_exp_coeff_lin,
    oid::trans1_exp_coeff_quad, oid::trans1_ref_temperature, oid::trans1_fix_ref_density,
    oid::trans1_mass_flow_units, oid::trans1_mass_flow_hi_limit, oid::trans1_mass_flow_lo_limit,
    oid::trans1_mass_flow_value, oid::trans1_temperature_units, oid::trans1_temperature_hi_limit,
    oid::trans1_temperature_lo_limit, oid::trans1_temperature_value, oid::trans1_pressure_shock_surpres,
    oid::trans1_density_ref_value, oid::trans1_service_testpoint_assign, oid::trans1_density_adjust_assign,
    oid::trans1_restore_origin, oid::trans1_density_damping, oid::trans1_carr_tube_temp,
    oid::trans1_supervision_mode, oid::trans1_osc_amplitude, oid::trans1_amp_gain, oid::trans1_flow_coef_temp_KM,
    oid::trans1_flow_coef_temp_KM2, oid::trans1_flow_coef_temp_KT, oid::trans1_flow_coef_cal_temp_KD1,
    oid::trans1_flow_coef_cal_temp_KD2, oid::trans1_dens_coef_C0, oid::trans1_dens_coef_C1,
    oid::trans1_dens_coef_C2, oid::trans1_dens_coef_C3, oid::trans1_dens_coef_C4, oid::trans1_dens_coef_C5,
    oid::trans1_meas_tube_temp_min, oid::trans1_meas_tube_temp_max, oid::trans1_carrier_temp_min,
    oid::trans1_carrier_temp_max, oid::trans1_dens_coef_C0_ori, oid::trans1_dens_coef_C1_ori,
    oid::trans1_dens_coef_C2_ori, oid::trans1_dens_coef_C3_ori, oid::trans1_dens_coef_C4_ori,
    oid::trans1_dens_coef_C5_ori,
};

// The sensor and amplifier revisions once more, then the gas settings' start.
constexpr MenuItem kUnitToBusAndGas[] = {
    oid::phys_pa_set_unit_to_bus, kGeneric.outUnit, oid::phys_hw_rev_sensor, oid::phys_hw_ident_sensor,
    oid::phys_prod_num_sensor, oid::phys_hw_rev_amp, oid::phys_hw_ident_amp, oid::phys_sw_ident_amp,
    oid::phys_prod_num_amp, oid::trans1_pressure_unit, oid::trans1_gas_mode, oid::phys_operating_hours,
};

constexpr MenuItem kGasProperties[] = {oid::trans1_gas_type, oid::trans1_sonic_velocity,
                                       oid::trans1_temp_coeff_sonic_velocity};
constexpr MenuItem kServicePressureMode[] = {oid::trans1_service_pressure_mode};
constexpr MenuItem kServicePressure[] = {oid::trans1_service_pressure};
constexpr MenuItem kPressureMode[] = {oid::trans1_pressure_mode};
constexpr MenuItem kPressure[] = {oid::trans1_pressure};

// The blocks in use with every selection: the generic analog input and totalizer 1.
constexpr MenuItem kGenericBlocksRead[] = {
    KORVANT_AI_READ_RUN(kGeneric),
    kGeneric.outValue,
    KORVANT_TOT_READ_HEAD(kTotalizer1),
    kTotalizer1.variables.modeTotal, kTotalizer1.variables.failTotal,
    kTotalizer1.variables.presetTotal,
    KORVANT_TOT_READ_LIMITS(kTotalizer1),
    kTotalizer1.variables.limits[totalizer::Lo], kTotalizer1.variables.totalValue,
    oid::TOT1_overflow,
};

// Totalizer 2 without its lower warning limit.
constexpr int32_t kTotalizer2Read[] = {
    KORVANT_TOT_READ_HEAD(kTotalizer2),
    kTotalizer2.variables.modeTotal, kTotalizer2.variables.presetTotal,
    kTotalizer2.variables.failTotal,
    KORVANT_TOT_READ_LIMITS(kTotalizer2),
    kTotalizer2.variables.totalValue,
    oid::TOT2_overflow,
};
constexpr int32_t kTotalizer3Read[] = {
    KORVANT_TOT_READ_HEAD(kTotalizer3),
    kTotalizer3.variables.presetTotal, kTotalizer3.variables.modeTotal,
    kTotalizer3.variables.failTotal,
    KORVANT_TOT_READ_LIMITS(kTotalizer3),
    kTotalizer3.variables.limits[totalizer::Lo], kTotalizer3.variables.totalValue,
    oid::TOT3_overflow,
};

// The manufacturer's blocks, each block's run in this order.
constexpr BlockRun kManufacturerReadRuns[] = {
    readRun<analog_input::kFunc12>(),
    readRun<analog_input::kFunc13>(),
    readRun<analog_input::kFunc14>(),
    readRun<analog_input::kFunc15>(),
    readRun<analog_input::kFunc6>(),
    {kTotalizer2.manufacturerSelectionOnly, kTotalizer2Read},
    {kTotalizer3.manufacturerSelectionOnly, kTotalizer3Read},
    readRun<analog_input::kFunc5>(),
};
constexpr auto kManufacturerBlocksRead = passItems<kManufacturerReadRuns, Selection::Manufacturer>();
// The profile's blocks: the runs of the blocks that it has too, in the same order.
constexpr auto kProfileBlocksRead = passItems<kManufacturerReadRuns, Selection::Profile>();

constexpr MenuItem kSensorMonitoring[] = {oid::oscill_frequency, oid::exciter_curr, oid::carr_tube_temp,
                                          oid::monit_mode,       oid::osc_amplitude, oid::gain_amplifier};

constexpr Condition kGasMode2 = eq(oid::trans1_gas_mode, 2);
constexpr Condition kEthylene = eq(oid::trans1_gas_mode, 3);
constexpr Condition kEthyleneFixedPressure = all(eq(oid::trans1_gas_mode, 3), eq(oid::trans1_service_pressure_mode, 1));
constexpr Condition kFixedPressure = eq(oid::trans1_pressure_mode, 1);

constexpr ItemRow kReadPass[] = {
    {nullptr, kPhysicalIdentification},
    {nullptr, kTransducerSettings},
    {nullptr, kLocalDisplay},
    {nullptr, kSimulationAndRevisions},
    {nullptr, kMeasuringAndSensorData},
    {nullptr, kUnitToBusAndGas},
    {&kGasMode2, kGasProperties},
    {&kEthylene, kServicePressureMode},
    {&kEthyleneFixedPressure, kServicePressure},
    {nullptr, kPressureMode},
    {&kFixedPressure, kPressure},
    {nullptr, kGenericBlocksRead},
    {&kManufacturerIdent, kManufacturerBlocksRead},
    {&kProfileIdent, kProfileBlocksRead},
    {nullptr, kSensorMonitoring},
};

CDDObject* readPass(AttributeCalculation& self, int context, CDDObject* object) {
    build::Menu m(self, context, object);
    m.label("&Upload Menu  |de|&Uploadmenü  |fr|Menu &Upload  |it|Menu Cari&ca  |es|&Menú Cargar"_t)
        .access(ddAccessOnline);
    m.preReadActions({oid::pre_read_download_variables, oid::pre_read_lockUnlock});
    m.postReadActions({oid::post_read_lockUnlock, oid::method_phys_ident_number_remember});
    m.rows(kReadPass);
    return m.done();
}

// The read pass's first action: the abort flag cleared, then the device's
// identification read.
void beforeReadPass(MethodRun& run) {
    MethodRuntime& runtime = run.runtime();
    run.putInt(oid::local_abort, 0);
    run.readCommand(oid::read_phys_measid);
    run.readCommand(oid::read_phys_device_id);
    run.readCommand(oid::read_phys_ident_number);
    run.readCommand(oid::read_phys_sw_rev_amp);
    runtime.saveValues();
}

// --- The write pass ----------------------------------------------------------------------

// The remembered ident-number selection first, then the units.
constexpr MenuItem kUnits[] = {oid::phys_ident_number_LOCAL,  oid::trans1_volume_flow_units,
                               oid::trans1_density_units,     oid::trans1_mass_flow_units,
                               oid::trans1_temperature_units, oid::trans1_pressure_unit};
constexpr MenuItem kReferenceDensityUnit[] = {oid::trans1_unit_ref_density};
constexpr MenuItem kIdentificationAndLimits[] = {
    oid::phys_tag_desc,          oid::phys_descriptor,           oid::phys_message,
    oid::phys_ident_number,      oid::phys_install_date,         oid::trans1_measurement_mode,
    oid::trans1_nominal_size_units, oid::trans1_density_hi_limit, oid::trans1_density_lo_limit,
    oid::trans1_assign_low_flow_cutoff,
};
constexpr MenuItem kLowFlowCutoff[] = {oid::trans1_on_value_low_flow_cutoff, oid::trans1_off_value_low_flow_cutoff};
constexpr MenuItem kEmptyPipeDetection[] = {oid::trans1_empty_pipe_detection};
constexpr MenuItem kEmptyPipeAdjustment[] = {oid::trans1_empty_pipe_adjust_value, oid::trans1_full_pipe_adjust_value,
                                             oid::trans1_epd_response_time};
constexpr MenuItem kInstallationAndDisplay[] = {
    oid::trans1_install_direction_sensor, oid::trans1_system_damping, oid::phys_language,
    oid::phys_display_damping,            oid::phys_display_contrast, oid::phys_hmi_assign_line,
    oid::phys_hmi_100pc_value,            oid::phys_hmi_format,
};
constexpr MenuItem kMultiplexDisplay[] = {oid::phys_hmi_mult_assign_line, oid::phys_hmi_mult_100pc_value,
                                          oid::phys_hmi_mult_format};
constexpr MenuItem kSecondDisplayLine[] = {oid::phys_hmi_assign_line_2};
constexpr MenuItem kAdditionalAndInfoLines[] = {
    oid::phys_hmi_assign_line_add,       oid::phys_hmi_100pc_value_add,      oid::phys_hmi_format_add,
    oid::phys_hmi_display_mode_add,      oid::phys_hmi_mult_assign_line_add, oid::phys_hmi_mult_100pc_value_add,
    oid::phys_hmi_mult_format_add,       oid::phys_hmi_mult_display_mode_add, oid::phys_hmi_assign_line_info,
    oid::phys_hmi_100pc_value_info,      oid::phys_hmi_format_info,          oid::phys_hmi_display_mode_info,
    oid::phys_hmi_mult_assign_line_info, oid::phys_hmi_mult_100pc_value_info, oid::phys_hmi_mult_format_info,
    oid::phys_hmi_mult_display_mode_info,
};
constexpr MenuItem kAlarmDelay[] = {oid::trans1_alarm_delay};
constexpr MenuItem kCorrectedVolume[] = {oid::trans1_unit_corr_vol_flow, oid::trans1_corr_vol_calc_mode};
constexpr MenuItem kExpansionCoefficients[] = {oid::trans1_exp_coeff_lin, oid::trans1_exp_coeff_quad,
                                               oid::trans1_ref_temperature};
constexpr MenuItem kFixedReferenceDensity[] = {oid::trans1_fix_ref_density};
constexpr MenuItem kPressureShock[] = {oid::trans1_pressure_shock_surpres};
constexpr MenuItem kDampingAndPressureMode[] = {oid::trans1_density_damping, oid::trans1_pressure_mode};

constexpr MenuItem kGenericBlocksWritten[] = {
    KORVANT_AI_WRITE_GROUP(kGeneric),
    KORVANT_TOT_WRITE_GROUP(kTotalizer1, batch.unit, unit),
};
constexpr int32_t kTotalizer2Written[] = {
    KORVANT_TOT_WRITE_GROUP(kTotalizer2, unit, batch.unit)};
constexpr int32_t kTotalizer3Written[] = {
    KORVANT_TOT_WRITE_GROUP(kTotalizer3, unit, batch.unit)};
// The blocks of a Korvant 10 and of a Korvant 30 under the manufacturer's
// ident number, each block's run in these orders; the profile's blocks are
// the runs of the Korvant 30's blocks that it has too, in the same order.
constexpr BlockRun kKorvant10WriteRuns[] = {
    writeRun<analog_input::kFunc12>(),
    writeRun<analog_input::kFunc14>(),
    writeRun<analog_input::kFunc6>(),
    writeRun<analog_input::kFunc5>(),
};
constexpr BlockRun kKorvant30WriteRuns[] = {
    writeRun<analog_input::kFunc12>(),
    writeRun<analog_input::kFunc13>(),
    writeRun<analog_input::kFunc14>(),
    writeRun<analog_input::kFunc15>(),
    writeRun<analog_input::kFunc6>(),
    writeRun<analog_input::kFunc5>(),
    {kTotalizer2.manufacturerSelectionOnly, kTotalizer2Written},
    {kTotalizer3.manufacturerSelectionOnly, kTotalizer3Written},
};
constexpr auto kKorvant10BlocksWritten = passItems<kKorvant10WriteRuns, Selection::Manufacturer>();
constexpr auto kKorvant30BlocksWritten = passItems<kKorvant30WriteRuns, Selection::Manufacturer>();
constexpr auto kProfileBlocksWritten = passItems<kKorvant30WriteRuns, Selection::Profile>();

constexpr Condition kLowFlowCutoffAssigned = ne(oid::trans1_assign_low_flow_cutoff, 0);
constexpr Condition kEmptyPipeDetectionOn = eq(oid::trans1_empty_pipe_detection, 1);
constexpr Condition kCalculatedReferenceDensity = eq(oid::trans1_corr_vol_calc_mode, 0);

constexpr ItemRow kWritePass[] = {
    {nullptr, kUnits},
    {&kKorvant30, kReferenceDensityUnit},
    {nullptr, kIdentificationAndLimits},
    {&kLowFlowCutoffAssigned, kLowFlowCutoff},
    {nullptr, kEmptyPipeDetection},
    {&kEmptyPipeDetectionOn, kEmptyPipeAdjustment},
    {nullptr, kInstallationAndDisplay},
    {&kKorvant30, kMultiplexDisplay},
    {&kKorvant10, kSecondDisplayLine},
    {&kKorvant30, kAdditionalAndInfoLines},
    {nullptr, kAlarmDelay},
    {&kKorvant30, kCorrectedVolume},
    {&kCalculatedReferenceDensity, kExpansionCoefficients, ItemRow::Place::Inner},
    {nullptr, kFixedReferenceDensity, ItemRow::Place::Otherwise},
    {&kKorvant30, kPressureShock},
    {nullptr, kDampingAndPressureMode},
    {&kFixedPressure, kPressure},
    {nullptr, kGenericBlocksWritten},
    {&kKorvant10Manufacturer, kKorvant10BlocksWritten},
    {&kKorvant30Manufacturer, kKorvant30BlocksWritten},
    {&kProfileIdent, kProfileBlocksWritten},
};

#undef KORVANT_AI_READ_RUN
#undef KORVANT_AI_WRITE_GROUP
#undef KORVANT_TOT_READ_HEAD
#undef KORVANT_TOT_READ_LIMITS
#undef KORVANT_TOT_WRITE_GROUP

CDDObject* writePass(AttributeCalculation& self, int context, CDDObject* object) {
    build::Menu m(self, context, object);
    m.label("&Download Menu  |de|&Downloadmenü  |fr|Menu &Download  |it|Menu Scar&ica  |es|&Menú Descargar"_t);
    m.access(ddAccessOnline);
    m.preWriteActions({oid::meth_pre_write_lock, oid::method_WriteToDevice_PRE_WRITE});
    m.postWriteActions({oid::meth_post_write_lock});
    m.rows(kWritePass);
    return m.done();
}

}  // namespace

void describeTransferPasses(description::Catalogue& catalogue) {
    catalogue.method(oid::pre_read_download_variables, method<ddAccessOnline, 2>, description::entry<beforeReadPass>);
    catalogue.builder(oid::download_variables, readPass);
    catalogue.builder(oid::upload_variables, writePass);
}

}  // namespace procedures
