// The commands of the physical block's further parameters: the system
// condition, service and identification values (relative indexes 33 to 73),
// the overflow counters of the three totalizer blocks (index 37 of each),
// and the settings of the local display with the revision of its data memory
// (indexes 61 to 64, 88 to 91 and 99 to 117). One row per command: its
// operation, its block and index, and the variables it carries.
#include "frame/rows.h"
#include "physical/describe.h"
#include "profile/status_byte.h"

namespace physical {
namespace {

using build::whole;

// These are short names for the two operations, so each row of kCommands fits on one line. Every
// write row directly follows a read row with the same address and the same variable, so each
// read/write pair shares its block and index.
constexpr auto kRead = ddOperationRead;
// Seven variables have a read but no write: phys_actual_error_code (33), phys_prev_sys_cond (68),
// phys_bus_address (38), the PA input value (41), phys_measid (43), phys_sensor_type (45) and
// phys_operating_hours (73). Every other read row in kCommands is followed by its write. All of
// the local-display settings, from 62 to 117 and 61, come as read/write pairs.
constexpr auto kWrite = ddOperationWrite;

// Addresses a relative index on the physical block. For example, physical(33) gives
// build::onBlock(oid::physical_block, 33), which the table uses for phys_actual_error_code. The
// totalizer overflow rows do not use this helper; they call onBlock directly with
// function_block_2, 3 and 4, because those counters sit on other blocks. Being constexpr, it lets
// kCommands be built as a constant table.
constexpr build::CommandAddress physical(int32_t relativeIndex) {
    return build::onBlock(oid::physical_block, relativeIndex);
}

// The PA input value with its status byte.
constexpr auto& kInputValue = profile::withStatus<oid::phys_pa_input_value, oid::phys_pa_input_value_quality,
                                                     oid::phys_pa_input_value_limit>;

// The rows are not sorted by index: 33 is followed by 68, 38, 41 and 43. The totalizers are
// shifted by one block. TOT1 is on function_block_2, TOT2 on function_block_3 and TOT3 on
// function_block_4, each at index 37. The PA input value is the only row that carries three
// variables: its value, quality and limit, through profile::withStatus. Every other row carries
// one named variable through whole. The identification values run in index order: the _sensor
// values 45 to 48, phys_sw_rev_s_kep 49, the _amp values 50 to 54, and the _io values 55 to 60.
constexpr build::FixedCommand kCommands[] = {
    // System condition, service and identification; the overflow counters
    // are parameters of the totalizer blocks. The troubleshooting read
    // carries "phys_" twice in its name.
    {oid::read_phys_actual_error_code, kRead, physical(33), whole<oid::phys_actual_error_code>},
    {oid::read_phys_prev_sys_cond, kRead, physical(68), whole<oid::phys_prev_sys_cond>},
    {oid::read_phys_bus_address, kRead, physical(38), whole<oid::phys_bus_address>},
    {oid::read_phys_pa_input_value, kRead, physical(41), kInputValue},
    {oid::read_phys_measid, kRead, physical(43), whole<oid::phys_measid>},
    {oid::read_TOT1_overflow, kRead, build::onBlock(oid::function_block_2, 37), whole<oid::TOT1_overflow>},
    {oid::write_TOT1_overflow, kWrite, build::onBlock(oid::function_block_2, 37), whole<oid::TOT1_overflow>},
    {oid::read_TOT2_overflow, kRead, build::onBlock(oid::function_block_3, 37), whole<oid::TOT2_overflow>},
    {oid::write_TOT2_overflow, kWrite, build::onBlock(oid::function_block_3, 37), whole<oid::TOT2_overflow>},
    {oid::read_TOT3_overflow, kRead, build::onBlock(oid::function_block_4, 37), whole<oid::TOT3_overflow>},
    {oid::write_TOT3_overflow, kWrite, build::onBlock(oid::function_block_4, 37), whole<oid::TOT3_overflow>},
    {oid::read_phys_operating_hours, kRead, physical(73), whole<oid::phys_operating_hours>},
    {oid::read_phys_phys_troubleshooting, kRead, physical(72), whole<oid::phys_troubleshooting>},
    {oid::write_phys_troubleshooting, kWrite, physical(72), whole<oid::phys_troubleshooting>},
    {oid::read_phys_serial_num, kRead, physical(44), whole<oid::phys_serial_num>},
    {oid::write_phys_serial_num, kWrite, physical(44), whole<oid::phys_serial_num>},
    {oid::read_phys_sensor_type, kRead, physical(45), whole<oid::phys_sensor_type>},
    {oid::read_phys_hw_rev_sensor, kRead, physical(46), whole<oid::phys_hw_rev_sensor>},
    {oid::write_phys_hw_rev_sensor, kWrite, physical(46), whole<oid::phys_hw_rev_sensor>},
    {oid::read_phys_hw_ident_sensor, kRead, physical(47), whole<oid::phys_hw_ident_sensor>},
    {oid::write_phys_hw_ident_sensor, kWrite, physical(47), whole<oid::phys_hw_ident_sensor>},
    {oid::read_phys_prod_num_sensor, kRead, physical(48), whole<oid::phys_prod_num_sensor>},
    {oid::write_phys_prod_num_sensor, kWrite, physical(48), whole<oid::phys_prod_num_sensor>},
    {oid::read_phys_sw_rev_s_kep, kRead, physical(49), whole<oid::phys_sw_rev_s_kep>},
    {oid::write_phys_sw_rev_s_kep, kWrite, physical(49), whole<oid::phys_sw_rev_s_kep>},
    {oid::read_phys_hw_rev_amp, kRead, physical(50), whole<oid::phys_hw_rev_amp>},
    {oid::write_phys_hw_rev_amp, kWrite, physical(50), whole<oid::phys_hw_rev_amp>},
    {oid::read_phys_hw_ident_amp, kRead, physical(51), whole<oid::phys_hw_ident_amp>},
    {oid::write_phys_hw_ident_amp, kWrite, physical(51), whole<oid::phys_hw_ident_amp>},
    {oid::read_phys_sw_rev_amp, kRead, physical(52), whole<oid::phys_sw_rev_amp>},
    {oid::write_phys_sw_rev_amp, kWrite, physical(52), whole<oid::phys_sw_rev_amp>},
    {oid::read_phys_sw_ident_amp, kRead, physical(53), whole<oid::phys_sw_ident_amp>},
    {oid::write_phys_sw_ident_amp, kWrite, physical(53), whole<oid::phys_sw_ident_amp>},
    {oid::read_phys_prod_num_amp, kRead, physical(54), whole<oid::phys_prod_num_amp>},
    {oid::write_phys_prod_num_amp, kWrite, physical(54), whole<oid::phys_prod_num_amp>},
    {oid::read_phys_io_type, kRead, physical(55), whole<oid::phys_io_type>},
    {oid::write_phys_io_type, kWrite, physical(55), whole<oid::phys_io_type>},
    {oid::read_phys_hw_rev_io, kRead, physical(56), whole<oid::phys_hw_rev_io>},
    {oid::write_phys_hw_rev_io, kWrite, physical(56), whole<oid::phys_hw_rev_io>},
    {oid::read_phys_hw_ident_io, kRead, physical(57), whole<oid::phys_hw_ident_io>},
    {oid::write_phys_hw_ident_io, kWrite, physical(57), whole<oid::phys_hw_ident_io>},
    {oid::read_phys_sw_rev_io, kRead, physical(58), whole<oid::phys_sw_rev_io>},
    {oid::write_phys_sw_rev_io, kWrite, physical(58), whole<oid::phys_sw_rev_io>},
    {oid::read_phys_sw_ident_io, kRead, physical(59), whole<oid::phys_sw_ident_io>},
    {oid::write_phys_sw_ident_io, kWrite, physical(59), whole<oid::phys_sw_ident_io>},
    {oid::read_phys_prod_num_io, kRead, physical(60), whole<oid::phys_prod_num_io>},
    {oid::write_phys_prod_num_io, kWrite, physical(60), whole<oid::phys_prod_num_io>},
    // The local display, and the revision of the display's data memory last.
    {oid::read_phys_language, kRead, physical(62), whole<oid::phys_language>},
    {oid::write_phys_language, kWrite, physical(62), whole<oid::phys_language>},
    {oid::read_phys_display_damping, kRead, physical(63), whole<oid::phys_display_damping>},
    {oid::write_phys_display_damping, kWrite, physical(63), whole<oid::phys_display_damping>},
    {oid::read_phys_display_contrast, kRead, physical(64), whole<oid::phys_display_contrast>},
    {oid::write_phys_display_contrast, kWrite, physical(64), whole<oid::phys_display_contrast>},
    {oid::read_phys_hmi_assign_line, kRead, physical(88), whole<oid::phys_hmi_assign_line>},
    {oid::write_phys_hmi_assign_line, kWrite, physical(88), whole<oid::phys_hmi_assign_line>},
    {oid::read_phys_hmi_100pc_value, kRead, physical(89), whole<oid::phys_hmi_100pc_value>},
    {oid::write_phys_hmi_100pc_value, kWrite, physical(89), whole<oid::phys_hmi_100pc_value>},
    {oid::read_phys_hmi_format, kRead, physical(90), whole<oid::phys_hmi_format>},
    {oid::write_phys_hmi_format, kWrite, physical(90), whole<oid::phys_hmi_format>},
    {oid::read_phys_hmi_assign_line_2, kRead, physical(91), whole<oid::phys_hmi_assign_line_2>},
    {oid::write_phys_hmi_assign_line_2, kWrite, physical(91), whole<oid::phys_hmi_assign_line_2>},
    {oid::read_phys_hmi_mult_assign_line, kRead, physical(99), whole<oid::phys_hmi_mult_assign_line>},
    {oid::write_phys_hmi_mult_assign_line, kWrite, physical(99), whole<oid::phys_hmi_mult_assign_line>},
    {oid::read_phys_hmi_mult_100pc_value, kRead, physical(100), whole<oid::phys_hmi_mult_100pc_value>},
    {oid::write_phys_hmi_mult_100pc_value, kWrite, physical(100), whole<oid::phys_hmi_mult_100pc_value>},
    {oid::read_phys_hmi_mult_format, kRead, physical(101), whole<oid::phys_hmi_mult_format>},
    {oid::write_phys_hmi_mult_format, kWrite, physical(101), whole<oid::phys_hmi_mult_format>},
    {oid::read_phys_hmi_assign_line_add, kRead, physical(102), whole<oid::phys_hmi_assign_line_add>},
    {oid::write_phys_hmi_assign_line_add, kWrite, physical(102), whole<oid::phys_hmi_assign_line_add>},
    {oid::read_phys_hmi_100pc_value_add, kRead, physical(103), whole<oid::phys_hmi_100pc_value_add>},
    {oid::write_phys_hmi_100pc_value_add, kWrite, physical(103), whole<oid::phys_hmi_100pc_value_add>},
    {oid::read_phys_hmi_format_add, kRead, physical(104), whole<oid::phys_hmi_format_add>},
    {oid::write_phys_hmi_format_add, kWrite, physical(104), whole<oid::phys_hmi_format_add>},
    {oid::read_phys_hmi_display_mode_add, kRead, physical(105), whole<oid::phys_hmi_display_mode_add>},
    {oid::write_phys_hmi_display_mode_add, kWrite, physical(105), whole<oid::phys_hmi_display_mode_add>},
    {oid::read_phys_hmi_mult_assign_line_add, kRead, physical(106), whole<oid::phys_hmi_mult_assign_line_add>},
    {oid::write_phys_hmi_mult_assign_line_add, kWrite, physical(106), whole<oid::phys_hmi_mult_assign_line_add>},
    {oid::read_phys_hmi_mult_100pc_value_add, kRead, physical(107), whole<oid::phys_hmi_mult_100pc_value_add>},
    {oid::write_phys_hmi_mult_100pc_value_add, kWrite, physical(107), whole<oid::phys_hmi_mult_100pc_value_add>},
    {oid::read_phys_hmi_mult_format_add, kRead, physical(108), whole<oid::phys_hmi_mult_format_add>},
    {oid::write_phys_hmi_mult_format_add, kWrite, physical(108), whole<oid::phys_hmi_mult_format_add>},
    {oid::read_phys_hmi_mult_display_mode_add, kRead, physical(109), whole<oid::phys_hmi_mult_display_mode_add>},
    {oid::write_phys_hmi_mult_display_mode_add, kWrite, physical(109), whole<oid::phys_hmi_mult_display_mode_add>},
    {oid::read_phys_hmi_assign_line_info, kRead, physical(110), whole<oid::phys_hmi_assign_line_info>},
    {oid::write_phys_hmi_assign_line_info, kWrite, physical(110), whole<oid::phys_hmi_assign_line_info>},
    {oid::read_phys_hmi_100pc_value_info, kRead, physical(111), whole<oid::phys_hmi_100pc_value_info>},
    {oid::write_phys_hmi_100pc_value_info, kWrite, physical(111), whole<oid::phys_hmi_100pc_value_info>},
    {oid::read_phys_hmi_format_info, kRead, physical(112), whole<oid::phys_hmi_format_info>},
    {oid::write_phys_hmi_format_info, kWrite, physical(112), whole<oid::phys_hmi_format_info>},
    {oid::read_phys_hmi_display_mode_info, kRead, physical(113), whole<oid::phys_hmi_display_mode_info>},
    {oid::write_phys_hmi_display_mode_info, kWrite, physical(113), whole<oid::phys_hmi_display_mode_info>},
    {oid::read_phys_hmi_mult_assign_line_info, kRead, physical(114), whole<oid::phys_hmi_mult_assign_line_info>},
    {oid::write_phys_hmi_mult_assign_line_info, kWrite, physical(114), whole<oid::phys_hmi_mult_assign_line_info>},
    {oid::read_phys_hmi_mult_100pc_value_info, kRead, physical(115), whole<oid::phys_hmi_mult_100pc_value_info>},
    {oid::write_phys_hmi_mult_100pc_value_info, kWrite, physical(115), whole<oid::phys_hmi_mult_100pc_value_info>},
    {oid::read_phys_hmi_mult_format_info, kRead, physical(116), whole<oid::phys_hmi_mult_format_info>},
    {oid::write_phys_hmi_mult_format_info, kWrite, physical(116), whole<oid::phys_hmi_mult_format_info>},
    {oid::read_phys_hmi_mult_display_mode_info, kRead, physical(117), whole<oid::phys_hmi_mult_display_mode_info>},
    {oid::write_phys_hmi_mult_display_mode_info, kWrite, physical(117), whole<oid::phys_hmi_mult_display_mode_info>},
    {oid::read_phys_sw_rev_t_kep, kRead, physical(61), whole<oid::phys_sw_rev_t_kep>},
    {oid::write_phys_sw_rev_t_kep, kWrite, physical(61), whole<oid::phys_sw_rev_t_kep>},
};

}  // namespace

// Hands the whole table to the catalogue as commands. Because fixedCommandOf is instantiated on
// kCommands itself, each command is described by its row. Adding a command here therefore means
// adding a row to kCommands, with its read and, for a writable variable, the matching write placed
// directly after it at the same address.
void describeCommands(description::Catalogue& catalogue) {
    catalogue.commands(kCommands, build::fixedCommandOf<kCommands>);
}

}  // namespace physical
