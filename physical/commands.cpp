// The commands of the physical block's further parameters: the system
// condition, service and identification values (relative indexes 33 to 73),
// the overflow counters of the three totalizer blocks (index 37 of each),
// and the settings of the local display with the revision of its data memory
// (indexes 61 to 64, 88 to 91 and 99 to 117).
#include "frame/builders.h"
#include "physical/subsystems.h"
#include "transducer/status_byte.h"

namespace physical {
namespace {

using build::BlockParameter;
using build::whole;
using transducer::withStatus;

constexpr BlockParameter kParameters[] = {
    // System condition, service and identification; the overflow counters
    // are parameters of the totalizer blocks. The troubleshooting read
    // carries "phys_" twice in its name.
    {33, whole<oid::phys_actual_error_code>, oid::read_phys_actual_error_code},
    {68, whole<oid::phys_prev_sys_cond>, oid::read_phys_prev_sys_cond},
    {38, whole<oid::phys_bus_address>, oid::read_phys_bus_address},
    {41, withStatus<oid::phys_pa_input_value, oid::phys_pa_input_value_quality, oid::phys_pa_input_value_limit>,
     oid::read_phys_pa_input_value},
    {43, whole<oid::phys_measid>, oid::read_phys_measid},
    {37, whole<oid::TOT1_overflow>, oid::read_TOT1_overflow, oid::write_TOT1_overflow, oid::function_block_2},
    {37, whole<oid::TOT2_overflow>, oid::read_TOT2_overflow, oid::write_TOT2_overflow, oid::function_block_3},
    {37, whole<oid::TOT3_overflow>, oid::read_TOT3_overflow, oid::write_TOT3_overflow, oid::function_block_4},
    {73, whole<oid::phys_operating_hours>, oid::read_phys_operating_hours},
    {72, whole<oid::phys_troubleshooting>, oid::read_phys_phys_troubleshooting, oid::write_phys_troubleshooting},
    {44, whole<oid::phys_serial_num>, oid::read_phys_serial_num, oid::write_phys_serial_num},
    {45, whole<oid::phys_sensor_type>, oid::read_phys_sensor_type},
    {46, whole<oid::phys_hw_rev_sensor>, oid::read_phys_hw_rev_sensor, oid::write_phys_hw_rev_sensor},
    {47, whole<oid::phys_hw_ident_sensor>, oid::read_phys_hw_ident_sensor, oid::write_phys_hw_ident_sensor},
    {48, whole<oid::phys_prod_num_sensor>, oid::read_phys_prod_num_sensor, oid::write_phys_prod_num_sensor},
    {49, whole<oid::phys_sw_rev_s_kep>, oid::read_phys_sw_rev_s_kep, oid::write_phys_sw_rev_s_kep},
    {50, whole<oid::phys_hw_rev_amp>, oid::read_phys_hw_rev_amp, oid::write_phys_hw_rev_amp},
    {51, whole<oid::phys_hw_ident_amp>, oid::read_phys_hw_ident_amp, oid::write_phys_hw_ident_amp},
    {52, whole<oid::phys_sw_rev_amp>, oid::read_phys_sw_rev_amp, oid::write_phys_sw_rev_amp},
    {53, whole<oid::phys_sw_ident_amp>, oid::read_phys_sw_ident_amp, oid::write_phys_sw_ident_amp},
    {54, whole<oid::phys_prod_num_amp>, oid::read_phys_prod_num_amp, oid::write_phys_prod_num_amp},
    {55, whole<oid::phys_io_type>, oid::read_phys_io_type, oid::write_phys_io_type},
    {56, whole<oid::phys_hw_rev_io>, oid::read_phys_hw_rev_io, oid::write_phys_hw_rev_io},
    {57, whole<oid::phys_hw_ident_io>, oid::read_phys_hw_ident_io, oid::write_phys_hw_ident_io},
    {58, whole<oid::phys_sw_rev_io>, oid::read_phys_sw_rev_io, oid::write_phys_sw_rev_io},
    {59, whole<oid::phys_sw_ident_io>, oid::read_phys_sw_ident_io, oid::write_phys_sw_ident_io},
    {60, whole<oid::phys_prod_num_io>, oid::read_phys_prod_num_io, oid::write_phys_prod_num_io},
    // The local display, and the revision of the display's data memory last.
    {62, whole<oid::phys_language>, oid::read_phys_language, oid::write_phys_language},
    {63, whole<oid::phys_display_damping>, oid::read_phys_display_damping, oid::write_phys_display_damping},
    {64, whole<oid::phys_display_contrast>, oid::read_phys_display_contrast, oid::write_phys_display_contrast},
    {88, whole<oid::phys_hmi_assign_line>, oid::read_phys_hmi_assign_line, oid::write_phys_hmi_assign_line},
    {89, whole<oid::phys_hmi_100pc_value>, oid::read_phys_hmi_100pc_value, oid::write_phys_hmi_100pc_value},
    {90, whole<oid::phys_hmi_format>, oid::read_phys_hmi_format, oid::write_phys_hmi_format},
    {91, whole<oid::phys_hmi_assign_line_2>, oid::read_phys_hmi_assign_line_2, oid::write_phys_hmi_assign_line_2},
    {99, whole<oid::phys_hmi_mult_assign_line>, oid::read_phys_hmi_mult_assign_line,
     oid::write_phys_hmi_mult_assign_line},
    {100, whole<oid::phys_hmi_mult_100pc_value>, oid::read_phys_hmi_mult_100pc_value,
     oid::write_phys_hmi_mult_100pc_value},
    {101, whole<oid::phys_hmi_mult_format>, oid::read_phys_hmi_mult_format, oid::write_phys_hmi_mult_format},
    {102, whole<oid::phys_hmi_assign_line_add>, oid::read_phys_hmi_assign_line_add,
     oid::write_phys_hmi_assign_line_add},
    {103, whole<oid::phys_hmi_100pc_value_add>, oid::read_phys_hmi_100pc_value_add,
     oid::write_phys_hmi_100pc_value_add},
    {104, whole<oid::phys_hmi_format_add>, oid::read_phys_hmi_format_add, oid::write_phys_hmi_format_add},
    {105, whole<oid::phys_hmi_display_mode_add>, oid::read_phys_hmi_display_mode_add,
     oid::write_phys_hmi_display_mode_add},
    {106, whole<oid::phys_hmi_mult_assign_line_add>, oid::read_phys_hmi_mult_assign_line_add,
     oid::write_phys_hmi_mult_assign_line_add},
    {107, whole<oid::phys_hmi_mult_100pc_value_add>, oid::read_phys_hmi_mult_100pc_value_add,
     oid::write_phys_hmi_mult_100pc_value_add},
    {108, whole<oid::phys_hmi_mult_format_add>, oid::read_phys_hmi_mult_format_add,
     oid::write_phys_hmi_mult_format_add},
    {109, whole<oid::phys_hmi_mult_display_mode_add>, oid::read_phys_hmi_mult_display_mode_add,
     oid::write_phys_hmi_mult_display_mode_add},
    {110, whole<oid::phys_hmi_assign_line_info>, oid::read_phys_hmi_assign_line_info,
     oid::write_phys_hmi_assign_line_info},
    {111, whole<oid::phys_hmi_100pc_value_info>, oid::read_phys_hmi_100pc_value_info,
     oid::write_phys_hmi_100pc_value_info},
    {112, whole<oid::phys_hmi_format_info>, oid::read_phys_hmi_format_info, oid::write_phys_hmi_format_info},
    {113, whole<oid::phys_hmi_display_mode_info>, oid::read_phys_hmi_display_mode_info,
     oid::write_phys_hmi_display_mode_info},
    {114, whole<oid::phys_hmi_mult_assign_line_info>, oid::read_phys_hmi_mult_assign_line_info,
     oid::write_phys_hmi_mult_assign_line_info},
    {115, whole<oid::phys_hmi_mult_100pc_value_info>, oid::read_phys_hmi_mult_100pc_value_info,
     oid::write_phys_hmi_mult_100pc_value_info},
    {116, whole<oid::phys_hmi_mult_format_info>, oid::read_phys_hmi_mult_format_info,
     oid::write_phys_hmi_mult_format_info},
    {117, whole<oid::phys_hmi_mult_display_mode_info>, oid::read_phys_hmi_mult_display_mode_info,
     oid::write_phys_hmi_mult_display_mode_info},
    {61, whole<oid::phys_sw_rev_t_kep>, oid::read_phys_sw_rev_t_kep, oid::write_phys_sw_rev_t_kep},
};

}  // namespace

void describeCommands(description::Parts& parts) {
    parts.commands(kParameters, build::parameterCommandOf<oid::physical_block, kParameters>);
}

}  // namespace physical
