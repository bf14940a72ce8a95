// The read and write commands of the totalizer block: the standard
// parameters at the relative indices 0 to 8 and the totalizer's own from 10
// to 25, each on the instance's block object. The alarm records (22 to 25)
// are read only, as are the block object record, the static revision, the
// mode record and the alarm summary.
#include "blocks/totalizer/template.h"
#include "profile/status_byte.h"

#include <array>
#include <span>

namespace totalizer {
namespace {

using build::BlockParameter;
using build::whole;

constexpr BlockParameter kParameters[] = {
    {0,
     whole<oid::func2_TOT_blk_reserve, oid::func2_TOT_blk_object, oid::func2_TOT_blk_parent_class,
           oid::func2_TOT_blk_class, oid::func2_TOT_blk_dd_reference, oid::func2_TOT_blk_dd_rev,
           oid::func2_TOT_blk_profile, oid::func2_TOT_blk_profile_rev, oid::func2_TOT_blk_execution_time,
           oid::func2_TOT_blk_num_parameters, oid::func2_TOT_blk_index_view_1, oid::func2_TOT_blk_num_view_lists>,
     oid::read_func2_TOT_blk},
    {1, whole<oid::func2_TOT_st_rev>, oid::read_func2_TOT_st_rev},
    {2, whole<oid::func2_TOT_tag_desc>, oid::read_func2_TOT_tag_desc, oid::write_func2_TOT_tag_desc},
    {3, whole<oid::func2_TOT_strategy>, oid::read_func2_TOT_strategy, oid::write_func2_TOT_strategy},
    {4, whole<oid::func2_TOT_alert_key>, oid::read_func2_TOT_alert_key, oid::write_func2_TOT_alert_key},
    {5, whole<oid::func2_TOT_target_mode>, oid::read_func2_TOT_target_mode, oid::write_func2_TOT_target_mode},
    {6, whole<oid::func2_TOT_actual_mode, oid::func2_TOT_permitted_mode, oid::func2_TOT_normal_mode>,
     oid::read_func2_TOT_mode},
    {7,
     whole<oid::func2_TOT_current_state_alarm_sum, oid::func2_TOT_unacknowledged_state_alarm_sum,
           oid::func2_TOT_unreported_state_alarm_sum, oid::func2_TOT_disabled_state_alarm_sum>,
     oid::read_func2_TOT_alarm},
    {8,
     whole<oid::func2_TOT_batch_id, oid::func2_TOT_batch_unit, oid::func2_TOT_batch_operation,
           oid::func2_TOT_batch_phase>,
     oid::read_func2_TOT_batch_information, oid::write_func2_TOT_batch_information},
    {10,
     profile::withStatus<oid::func2_TOT_total_value, oid::func2_TOT_total_status_quality,
                            oid::func2_TOT_total_status_limit>,
     oid::read_func2_TOT_total, oid::write_func2_TOT_total},
    {11, whole<oid::func2_TOT_unit_tot>, oid::read_func2_TOT_unit_tot, oid::write_func2_TOT_unit_tot},
    {12, whole<oid::func2_TOT_channel>, oid::read_func2_TOT_channel, oid::write_func2_TOT_channel},
    {13, whole<oid::func2_TOT_set_tot>, oid::read_func2_TOT_set_tot, oid::write_func2_TOT_set_tot},
    {14, whole<oid::func2_TOT_mode_tot>, oid::read_func2_TOT_mode_tot, oid::write_func2_TOT_mode_tot},
    {15, whole<oid::func2_TOT_fail_tot>, oid::read_func2_TOT_fail_tot, oid::write_func2_TOT_fail_tot},
    {16, whole<oid::func2_TOT_preset_tot>, oid::read_func2_TOT_preset_tot, oid::write_func2_TOT_preset_tot},
    {17, whole<oid::func2_TOT_alarm_hys>, oid::read_func2_TOT_alarm_hys, oid::write_func2_TOT_alarm_hys},
    {18, whole<oid::func2_TOT_hi_hi_lim>, oid::read_func2_TOT_hi_hi_lim, oid::write_func2_TOT_hi_hi_lim},
    {19, whole<oid::func2_TOT_hi_lim>, oid::read_func2_TOT_hi_lim, oid::write_func2_TOT_hi_lim},
    {20, whole<oid::func2_TOT_lo_lim>, oid::read_func2_TOT_lo_lim, oid::write_func2_TOT_lo_lim},
    {21, whole<oid::func2_TOT_lo_lo_lim>, oid::read_func2_TOT_lo_lo_lim, oid::write_func2_TOT_lo_lo_lim},
    {22,
     whole<oid::func2_TOT_hi_hi_alm_unacknowledged, oid::func2_TOT_hi_hi_alm_state,
           oid::func2_TOT_hi_hi_alm_time_stamp, oid::func2_TOT_hi_hi_alm_subcode, oid::func2_TOT_hi_hi_alm_value>,
     oid::read_func2_TOT_hi_hi_alm},
    {23,
     whole<oid::func2_TOT_hi_alm_unacknowledged, oid::func2_TOT_hi_alm_state, oid::func2_TOT_hi_alm_time_stamp,
           oid::func2_TOT_hi_alm_subcode, oid::func2_TOT_hi_alm_value>,
     oid::read_func2_TOT_hi_alm},
    {24,
     whole<oid::func2_TOT_lo_alm_unacknowledged, oid::func2_TOT_lo_alm_state, oid::func2_TOT_lo_alm_time_stamp,
           oid::func2_TOT_lo_alm_subcode, oid::func2_TOT_lo_alm_value>,
     oid::read_func2_TOT_lo_alm},
    {25,
     whole<oid::func2_TOT_lo_lo_alm_unacknowledged, oid::func2_TOT_lo_lo_alm_state,
           oid::func2_TOT_lo_lo_alm_time_stamp, oid::func2_TOT_lo_lo_alm_subcode, oid::func2_TOT_lo_lo_alm_value>,
     oid::read_func2_TOT_lo_lo_alm},
};

// The most data items that one command carries: the block object record.
constexpr std::size_t kMostItems = 12;

// A parameter's data items with the instance's variables.
class InstanceItems {
public:
    InstanceItems(const Totalizer& t, const BlockParameter& parameter) : size_(parameter.items.size()) {
        for (std::size_t i = 0; i < size_; ++i)
            items_.at(i) = {t.twin(parameter.items[i].variable), parameter.items[i].mask};
    }
    operator std::span<const build::DataItem>() const { return {items_.data(), size_}; }  // NOLINT: a list

private:
    std::array<build::DataItem, kMostItems> items_{};
    std::size_t size_;
};

// The block, the index, the operation, transaction 0 with the instance's variables.
CDDObject* command(AttributeCalculation& self, int context, CDDObject* object) {
    const Filled f(object);
    for (const BlockParameter& parameter : kParameters) {
        if (f.role != parameter.read && f.role != parameter.write) continue;
        const InstanceItems carried(f.totalizer, parameter);
        build::Command c(self, context, object);
        c.block(f.twin(oid::function_block_2)).index(parameter.index);
        f.role == parameter.read ? c.read(carried) : c.write(carried);
        return c.done();
    }
    build::notInTable(f.role);  // the builder table sends only the block's commands
}

}  // namespace

void describeCommands(description::Catalogue& catalogue, const Totalizer& t) {
    for (const BlockParameter& parameter : kParameters) {
        const InstanceItems carried(t, parameter);
        if (parameter.read) catalogue.command(t.twin(parameter.read), totalizer::command, ddOperationRead, carried);
        if (parameter.write) catalogue.command(t.twin(parameter.write), totalizer::command, ddOperationWrite, carried);
    }
}

}  // namespace totalizer
