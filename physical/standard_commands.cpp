// The read and write commands of the physical block's standard parameters
// (PROFIBUS PA profile, relative indexes 0 to 25; no command addresses 23),
// and the second read of the software revision, character by character. A
// record parameter is read as one variable per field, in the record's order.
#include "frame/rows.h"
#include "physical/describe.h"

namespace physical {
namespace {

using build::BlockParameter;
using build::whole;

// One row for each read target: the profile's relative index, the variables that the read fills in
// the record's field order, the read command and, where one is given, the write command. Rows that
// have only a read command are read only; these are indexes 0, 1, 6 to 17 and 25. Index 8 has two
// rows, each with its own read command, so the software revision is read both as one variable and
// as seven. Index 23 has no row, so no command reads or writes it.
constexpr BlockParameter kStandardParameters[] = {
    {0,
     whole<oid::phys_blk_reserve, oid::phys_blk_object, oid::phys_blk_parent_class, oid::phys_blk_class,
           oid::phys_blk_dd_reference, oid::phys_blk_dd_rev, oid::phys_blk_profile, oid::phys_blk_profile_rev,
           oid::phys_blk_execution_time, oid::phys_blk_num_parameters, oid::phys_blk_index_view_1,
           oid::phys_blk_num_view_lists>,
     oid::read_phys_blk},
    {1, whole<oid::phys_st_rev>, oid::read_phys_st_rev},
    {2, whole<oid::phys_tag_desc>, oid::read_phys_tag_desc, oid::write_phys_tag_desc},
    {3, whole<oid::phys_strategy>, oid::read_phys_strategy, oid::write_phys_strategy},
    {4, whole<oid::phys_alert_key>, oid::read_phys_alert_key, oid::write_phys_alert_key},
    {5, whole<oid::phys_target_mode>, oid::read_phys_target_mode, oid::write_phys_target_mode},
    {6, whole<oid::phys_actual_mode, oid::phys_permitted_mode, oid::phys_normal_mode>, oid::read_phys_mode},
    {7,
     whole<oid::phys_current_state_alarm_sum, oid::phys_unacknowledged_state_alarm_sum,
           oid::phys_unreported_state_alarm_sum, oid::phys_disabled_state_alarm_sum>,
     oid::read_phys_alarm},
    {8, whole<oid::phys_software_rev>, oid::read_phys_software_rev},
    // The same parameter as six characters and the rest of ten.
    {8,
     whole<oid::phys_software_rev_000, oid::phys_software_rev_001, oid::phys_software_rev_002,
           oid::phys_software_rev_003, oid::phys_software_rev_004, oid::phys_software_rev_005,
           oid::phys_software_rev_rest>,
     oid::read_phys_software_rev_numeric},
    {9, whole<oid::phys_hardware_rev>, oid::read_phys_hardware_rev},
    {10, whole<oid::phys_device_man_id>, oid::read_phys_device_man_id},
    {11, whole<oid::phys_device_id>, oid::read_phys_device_id},
    {12, whole<oid::phys_device_ser_num>, oid::read_phys_device_ser_num},
    {13, whole<oid::phys_diagnosis>, oid::read_phys_diagnosis},
    {14, whole<oid::phys_diagnosis_extension>, oid::read_phys_diagnosis_extension},
    {15, whole<oid::phys_diagnosis_mask>, oid::read_phys_diagnosis_mask},
    {16, whole<oid::phys_diagnosis_extension_mask>, oid::read_phys_diagnosis_extension_mask},
    {17, whole<oid::phys_device_certification>, oid::read_phys_device_certification},
    {18, whole<oid::phys_write_locking>, oid::read_phys_write_locking, oid::write_phys_write_locking},
    {19, whole<oid::phys_factory_reset>, oid::read_phys_factory_reset, oid::write_phys_factory_reset},
    {20, whole<oid::phys_descriptor>, oid::read_phys_descriptor, oid::write_phys_descriptor},
    {21, whole<oid::phys_message>, oid::read_phys_message, oid::write_phys_message},
    {22, whole<oid::phys_install_date>, oid::read_phys_install_date, oid::write_phys_install_date},
    {24, whole<oid::phys_ident_number>, oid::read_phys_ident_number, oid::write_phys_ident_number},
    {25, whole<oid::phys_hw_write_protection>, oid::read_phys_hw_write_protection},
};

}  // namespace

// Adds the standard commands to the catalogue. The function takes no other input, so a change to
// the commands is a change to kStandardParameters.
void describeStandardCommands(description::Catalogue& catalogue) {
    // The builder is fixed when the code is built to oid::physical_block and to this table, so
    // adding or removing a row here needs no change to the call.
    catalogue.commands(kStandardParameters, build::parameterCommandOf<oid::physical_block, kStandardParameters>);
}

}  // namespace physical
