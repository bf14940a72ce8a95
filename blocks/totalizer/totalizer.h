// The totalizer block template's descriptor and the device's three
// totalizers. As an analog-input block, a totalizer is the template filled
// in from a descriptor whose fields name the block's objects by role; the
// template is written once, on Totalizer 1 (instance `func2`), whose objects
// are the roles (frame/roles.h): a table names an object by Totalizer 1's
// descriptor field (`kTemplateBlock.variables.totalValue`), and `twin` gives
// a totalizer's own object of a role.
//
// Where the objects lie: Totalizer 1's objects 908 to 932 (collections,
// pages, the two methods), 933 to 1034 (variables, the simulation dialog,
// the unit relation, the commands) and 2816 to 2821 (channel, limits,
// hysteresis) stand, in the same order, in each of the other totalizers'
// three ranges, so their descriptors take those objects from Totalizer 1's
// by the first identifiers of their ranges (`inRanges`). The refresh
// relation of the channel copy and the block object are each totalizer's
// own, or absent.
#pragma once

#include "profile/alarm_records.h"
#include "profile/block_number.h"
#include "profile/standard_parameters.h"
#include "frame/rows.h"
#include "frame/description.h"
#include "frame/roles.h"
#include "core/text.h"
#include "registry/object_ids.h"

#include <array>
#include <bit>
#include <concepts>
#include <cstdint>

namespace totalizer {

// The four limits (HiHi, Hi, Lo, LoLo) and the alarm records of a block.
using profile::AlarmRecord;
using profile::Limit;
using enum profile::Limit;

// The block's variables by role.
struct Variables {
    // The profile's standard parameters (profile/standard_parameters.h).
    profile::BlockHeader header;
    profile::BlockModes modes;
    profile::AlarmSums alarmSums;
    profile::Batch batch;
    // The totalized value and its status halves, the totalizer unit, and the
    // control parameters: the set switch, the mode, the fail-safe mode and
    // the preset value.
    int32_t totalValue, totalQuality, totalLimit, unit;
    int32_t setTotal, modeTotal, failTotal, presetTotal;
    AlarmRecord records[kLimits];
    int32_t channel;
    int32_t limits[kLimits];
    int32_t alarmHysteresis;
};

// The block's read and write commands by the parameter they carry.
struct Commands {
    int32_t readHeader, readStaticRevision;
    int32_t readTagDesc, writeTagDesc, readStrategy, writeStrategy, readAlertKey, writeAlertKey;
    int32_t readTargetMode, writeTargetMode, readMode, readAlarmSums;
    int32_t readBatch, writeBatch;
    int32_t readTotal, writeTotal, readUnit, writeUnit, readChannel, writeChannel;
    int32_t readSetTotal, writeSetTotal, readModeTotal, writeModeTotal, readFailTotal, writeFailTotal,
        readPresetTotal, writePresetTotal;
    int32_t readHysteresis, writeHysteresis;
    int32_t readLimits[kLimits], writeLimits[kLimits];
    int32_t readAlarmRecords[kLimits];
};

// The block's collections, menus and pages by role.
struct Menus {
    int32_t collection, shortCollection, blankCollection;
    int32_t valueDisplay, diagnosisPage, alarmWindow;
    int32_t alarmPages[kLimits];
    int32_t alarmSumPage, resetPage;
    int32_t displayPage, displayGroup, totalDisplay, displayGroupOut, displayGroupIn;
    int32_t simulationDialog, simulationOutputPage, simulationOutputGroup;
    int32_t tab, batchTab, limitsTab;
    // The simulation dialog of the totalized value alone, its page and group.
    int32_t totalizerSimulationDialog, totalizerSimulationPage, totalizerSimulationGroup;
};

// The reset and the preset method.
struct Methods {
    int32_t reset, preset;
};

// Objects of the block that lie among the device-wide objects.
struct Outside {
    // The block object every command names (built by the template where the
    // block says `buildsBlockObject`).
    int32_t blockObject;
    // The alarm overview page, first item of the alarm window.
    int32_t alarmOverview;
    // The pages by which the device-wide menus offer the block: its online
    // display page, its simulation menu and its online tab. The template
    // builds none of them; the menus that list blocks take them from here
    // (menus/function_blocks.h).
    int32_t onlineDisplayPage, simulationMenu, onlineTab;
    // The channel copy (the unit's controlling variable, an item of the
    // parameter tab, the refresh relation's changed variable), and the two
    // post-edit actions of the channel: the copy into the channel copy, then
    // the unit exchange.
    int32_t channelCopy, copyChannel, saveAndRestoreUnits;
};

// The unit bookkeeping of the device-wide procedures, per totalizer: the
// channel it last saw and the units it remembers for mass flow, volume flow
// and corrected volume flow. No builder of the template names them; they
// belong to the totalizer all the same.
struct Bookkeeping {
    int32_t channel;
    int32_t massFlowUnit;
    int32_t volumeFlowUnit;
    int32_t correctedVolumeFlowUnit;
};

// Where a method builder puts its label: after the method class (the
// template), or first.
enum class MethodLabel { AfterClass, First };

struct Totalizer {
    // Objects: Totalizer 1 names each; the others take Totalizer 1's moved
    // into their ranges (`inRanges`).
    Variables variables = {};
    Commands commands = {};
    Menus menus = {};
    Methods methods = {};
    int32_t unitRelation = 0;
    // The refresh relation of the channel copy, 0 where the block has none.
    int32_t refreshRelation;
    Outside outside;
    Bookkeeping bookkeeping;

    // Texts and constants.
    // The block's name ("Totalizer 1  |de|Summenzähler 1") where the template
    // names the block, and the label of the totalized value.
    const char* blockLabel;
    const char* valueLabel;
    // The unit code of the unit "ton" among the mass units.
    int32_t ton;

    // Where the block's builders order their calls otherwise than the
    // template's.
    // Where a menu puts an offline (1) and an online (0) access code: after
    // the label, before the item list (the template's), or an offline access
    // first of all and an online access after the last item.
    build::MenuAccess::At offlineAccessAt = build::MenuAccess::At::AfterLabel;
    build::MenuAccess::At onlineAccessAt = build::MenuAccess::At::AfterLabel;
    MethodLabel methodLabel = MethodLabel::AfterClass;

    // Whether the block is there only in the manufacturer-specific
    // ident-number selection (validity/validity.h): its modes, total and
    // simulation dialog are then valid only there.
    bool manufacturerSelectionOnly = false;
    // The number of the block object (profile/block_number.h), and whether
    // the template builds the block object; otherwise the device-wide block
    // objects build it (procedures/block_objects.cpp), with this number all
    // the same.
    profile::BlockNumber blockNumber;
    bool buildsBlockObject = false;
};

// A block's objects in the order of its descriptor: variables, commands,
// menus, methods, the unit relation, the refresh relation and the objects
// outside. A template, so that only a file that asks for them makes them.
template <std::same_as<Totalizer> Block>
constexpr auto objectsOf(const Block& t) {
    return build::identifiersOf(t.variables, t.commands, t.menus, t.methods, t.unitRelation, t.refreshRelation,
                                t.outside);
}

// --- Totalizer 1, the template's ----------------------------------------------------

inline constexpr Totalizer kTotalizer1 = {
    .variables =
        {
            .header =
                {
                    .blkReserve = oid::func2_TOT_blk_reserve,
                    .blkObject = oid::func2_TOT_blk_object,
                    .blkParentClass = oid::func2_TOT_blk_parent_class,
                    .blkClass = oid::func2_TOT_blk_class,
                    .blkDdReference = oid::func2_TOT_blk_dd_reference,
                    .blkDdRevision = oid::func2_TOT_blk_dd_rev,
                    .blkProfile = oid::func2_TOT_blk_profile,
                    .blkProfileRevision = oid::func2_TOT_blk_profile_rev,
                    .blkExecutionTime = oid::func2_TOT_blk_execution_time,
                    .blkNumParameters = oid::func2_TOT_blk_num_parameters,
                    .blkIndexView1 = oid::func2_TOT_blk_index_view_1,
                    .blkNumViewLists = oid::func2_TOT_blk_num_view_lists,
                    .staticRevision = oid::func2_TOT_st_rev,
                    .tagDesc = oid::func2_TOT_tag_desc,
                    .strategy = oid::func2_TOT_strategy,
                    .alertKey = oid::func2_TOT_alert_key,
                },
            .modes =
                {
                    .target = oid::func2_TOT_target_mode,
                    .actual = oid::func2_TOT_actual_mode,
                    .permitted = oid::func2_TOT_permitted_mode,
                    .normal = oid::func2_TOT_normal_mode,
                },
            .alarmSums =
                {
                    .current = oid::func2_TOT_current_state_alarm_sum,
                    .unacknowledged = oid::func2_TOT_unacknowledged_state_alarm_sum,
                    .unreported = oid::func2_TOT_unreported_state_alarm_sum,
                    .disabled = oid::func2_TOT_disabled_state_alarm_sum,
                },
            .batch =
                {
                    .id = oid::func2_TOT_batch_id,
                    .unit = oid::func2_TOT_batch_unit,
                    .operation = oid::func2_TOT_batch_operation,
                    .phase = oid::func2_TOT_batch_phase,
                },
            .totalValue = oid::func2_TOT_total_value,
            .totalQuality = oid::func2_TOT_total_status_quality,
            .totalLimit = oid::func2_TOT_total_status_limit,
            .unit = oid::func2_TOT_unit_tot,
            .setTotal = oid::func2_TOT_set_tot,
            .modeTotal = oid::func2_TOT_mode_tot,
            .failTotal = oid::func2_TOT_fail_tot,
            .presetTotal = oid::func2_TOT_preset_tot,
            .records =
                {
                    {oid::func2_TOT_hi_hi_alm_unacknowledged, oid::func2_TOT_hi_hi_alm_state,
                     oid::func2_TOT_hi_hi_alm_time_stamp, oid::func2_TOT_hi_hi_alm_subcode,
                     oid::func2_TOT_hi_hi_alm_value},
                    {oid::func2_TOT_hi_alm_unacknowledged, oid::func2_TOT_hi_alm_state,
                     oid::func2_TOT_hi_alm_time_stamp, oid::func2_TOT_hi_alm_subcode, oid::func2_TOT_hi_alm_value},
                    {oid::func2_TOT_lo_alm_unacknowledged, oid::func2_TOT_lo_alm_state,
                     oid::func2_TOT_lo_alm_time_stamp, oid::func2_TOT_lo_alm_subcode, oid::func2_TOT_lo_alm_value},
                    {oid::func2_TOT_lo_lo_alm_unacknowledged, oid::func2_TOT_lo_lo_alm_state,
                     oid::func2_TOT_lo_lo_alm_time_stamp, oid::func2_TOT_lo_lo_alm_subcode,
                     oid::func2_TOT_lo_lo_alm_value},
                },
            .channel = oid::func2_TOT_channel,
            .limits = {oid::func2_TOT_hi_hi_lim, oid::func2_TOT_hi_lim, oid::func2_TOT_lo_lim,
                       oid::func2_TOT_lo_lo_lim},
            .alarmHysteresis = oid::func2_TOT_alarm_hys,
        },
    .commands =
        {
            .readHeader = oid::read_func2_TOT_blk,
            .readStaticRevision = oid::read_func2_TOT_st_rev,
            .readTagDesc = oid::read_func2_TOT_tag_desc,
            .writeTagDesc = oid::write_func2_TOT_tag_desc,
            .readStrategy = oid::read_func2_TOT_strategy,
            .writeStrategy = oid::write_func2_TOT_strategy,
            .readAlertKey = oid::read_func2_TOT_alert_key,
            .writeAlertKey = oid::write_func2_TOT_alert_key,
            .readTargetMode = oid::read_func2_TOT_target_mode,
            .writeTargetMode = oid::write_func2_TOT_target_mode,
            .readMode = oid::read_func2_TOT_mode,
            .readAlarmSums = oid::read_func2_TOT_alarm,
            .readBatch = oid::read_func2_TOT_batch_information,
            .writeBatch = oid::write_func2_TOT_batch_information,
            .readTotal = oid::read_func2_TOT_total,
            .writeTotal = oid::write_func2_TOT_total,
            .readUnit = oid::read_func2_TOT_unit_tot,
            .writeUnit = oid::write_func2_TOT_unit_tot,
            .readChannel = oid::read_func2_TOT_channel,
            .writeChannel = oid::write_func2_TOT_channel,
            .readSetTotal = oid::read_func2_TOT_set_tot,
            .writeSetTotal = oid::write_func2_TOT_set_tot,
            .readModeTotal = oid::read_func2_TOT_mode_tot,
            .writeModeTotal = oid::write_func2_TOT_mode_tot,
            .readFailTotal = oid::read_func2_TOT_fail_tot,
            .writeFailTotal = oid::write_func2_TOT_fail_tot,
            .readPresetTotal = oid::read_func2_TOT_preset_tot,
            .writePresetTotal = oid::write_func2_TOT_preset_tot,
            .readHysteresis = oid::read_func2_TOT_alarm_hys,
            .writeHysteresis = oid::write_func2_TOT_alarm_hys,
            .readLimits = {oid::read_func2_TOT_hi_hi_lim, oid::read_func2_TOT_hi_lim, oid::read_func2_TOT_lo_lim,
                           oid::read_func2_TOT_lo_lo_lim},
            .writeLimits = {oid::write_func2_TOT_hi_hi_lim, oid::write_func2_TOT_hi_lim, oid::write_func2_TOT_lo_lim,
                            oid::write_func2_TOT_lo_lo_lim},
            .readAlarmRecords = {oid::read_func2_TOT_hi_hi_alm, oid::read_func2_TOT_hi_alm, oid::read_func2_TOT_lo_alm,
                                 oid::read_func2_TOT_lo_lo_alm},
        },
    .menus =
        {
            .collection = oid::func2,
            .shortCollection = oid::func2_short,
            .blankCollection = oid::func2_blank,
            .valueDisplay = oid::Val_func2_out_display,
            .diagnosisPage = oid::Page_diagnosis_func2,
            .alarmWindow = oid::OnlineWindow_S_alarm_func2,
            .alarmPages = {oid::Page_alarm_hi_hi_alm_func2, oid::Page_alarm_hi_alm_func2, oid::Page_alarm_lo_alm_func2,
                           oid::Page_alarm_lo_lo_alm_func2},
            .alarmSumPage = oid::Page_alarm_sum_func2,
            .resetPage = oid::Page_reset_func2,
            .displayPage = oid::Page_display_func2,
            .displayGroup = oid::Group_display_func2,
            .totalDisplay = oid::Val_display_func2,
            .displayGroupOut = oid::Group_display_func2_out,
            .displayGroupIn = oid::Group_display_func2_in,
            .simulationDialog = oid::OnlineDialog_simulation_func2,
            .simulationOutputPage = oid::Page_simulation_output_func2,
            .simulationOutputGroup = oid::Group_simulate_output_func2,
            .tab = oid::Tab_s_func2,
            .batchTab = oid::Tab_s_func2_tot_batch_info,
            .limitsTab = oid::Tab_s_func2_tot_limits,
            .totalizerSimulationDialog = oid::OnlineDialog_simulation_func2_TOT,
            .totalizerSimulationPage = oid::Page_simulation_output_func2_TOT,
            .totalizerSimulationGroup = oid::Group_simulate_output_func2_TOT,
        },
    .methods = {.reset = oid::func2_reset_totalizer, .preset = oid::func2_preset_totalizer},
    .unitRelation = oid::func2_tot_unit_relation,
    .refreshRelation = oid::CR_1940_Tot2,
    .outside =
        {
            .blockObject = oid::function_block_2,
            .alarmOverview = oid::Page_alarm_overview_func2,
            .onlineDisplayPage = oid::Page_display_func2_online,
            .simulationMenu = oid::DTM_simulation_func2_TOT,
            .onlineTab = oid::Tab_s_func2_ONLINE,
            .channelCopy = oid::func2_TOT_channel_new,
            .copyChannel = oid::method_integer_sync__func2_TOT_channel_WITH_func2_TOT_channel_new,
            .saveAndRestoreUnits = oid::method_save_and_restore_tot1_units,
        },
    .bookkeeping = {oid::local_func2_TOT_channel_new, oid::local_tot1_unit_massflow, oid::local_tot1_unit_volflow,
                    oid::local_tot1_unit_ref_volflow},
    .blockLabel = "Totalizer 1  |de|Summenzähler 1"_t,
    .valueLabel = "Totalizer 1 Output Value|de|Summenzähler 1 Ausgangswert"_t,
    .ton = 34048,
    // Built with the device-wide objects: block 4 in the profile-specific
    // ident-number selection, 7 in the manufacturer-specific one.
    .blockNumber = {7, 4},
};

// The template's first block, whose objects are the roles.
inline constexpr const Totalizer& kTemplateBlock = kTotalizer1;

// The block's object of `role`, and the role of the block's object `id`
// (notInTable for none): build::twin and build::roleOf.
using build::roleOf, build::twin;
constexpr const Totalizer& templateBlockOf(const Totalizer*) { return kTemplateBlock; }
int32_t twinAtRunTime(const Totalizer& t, int32_t role);
int32_t roleAtRunTime(const Totalizer& t, int32_t id);

// --- The other totalizers: Totalizer 1's objects in their ranges -------------------------

// The first identifiers of a totalizer's three ranges: the objects of
// Totalizer 1's 908, 933 and 2816 (the collection of the block, its block
// header's reserved value, its channel).
struct Ranges {
    int32_t pages, parameters, lateParameters;
};

// Totalizer 1's objects of `group` moved into `ranges`: each object keeps
// its place in its range.
template <class Group>
constexpr Group moved(const Group& group, const Ranges& ranges) {
    struct Range {
        int32_t first, last, instanceFirst;
    };
    const Range moved[] = {
        {oid::func2, oid::Tab_s_func2_tot_limits, ranges.pages},
        {oid::func2_TOT_blk_reserve, oid::read_func2_TOT_lo_lo_alm, ranges.parameters},
        {oid::func2_TOT_channel, oid::func2_TOT_alarm_hys, ranges.lateParameters},
    };
    auto ids = std::bit_cast<std::array<int32_t, sizeof(Group) / sizeof(int32_t)>>(group);
    for (int32_t& id : ids) {
        const Range* range = nullptr;
        for (const Range& r : moved)
            if (id >= r.first && id <= r.last) range = &r;
        if (!range) build::notInTable(id);  // Totalizer 1 keeps no other object in a range
        id = range->instanceFirst + (id - range->first);
    }
    return std::bit_cast<Group>(ids);
}

// A totalizer whose objects stand in `ranges` as Totalizer 1's stand in its
// own: `own`, what the totalizer has of its own, with Totalizer 1's
// variables, commands, menus, methods and unit relation moved into them.
constexpr Totalizer inRanges(const Ranges& ranges, Totalizer own) {
    own.variables = moved(kTotalizer1.variables, ranges);
    own.commands = moved(kTotalizer1.commands, ranges);
    own.menus = moved(kTotalizer1.menus, ranges);
    own.methods = moved(kTotalizer1.methods, ranges);
    own.unitRelation = moved(kTotalizer1.unitRelation, ranges);
    return own;
}

// Totalizer 2 (`func3`). Its block object lies in its own range, between
// the pages and the parameters, with a fixed number. Its menus put the
// offline access first and the online access after their items, and its
// methods their label first. No refresh relation: a change of the channel
// copy does not have the host read the unit again. The block is there only
// in the manufacturer-specific ident-number selection.
inline constexpr Totalizer kTotalizer2 = inRanges({oid::func3, oid::func3_TOT_blk_reserve, oid::func3_TOT_channel}, {
    .refreshRelation = 0,
    .outside =
        {
            .blockObject = oid::function_block_3,
            .alarmOverview = oid::Page_alarm_overview_func3,
            .onlineDisplayPage = oid::Page_display_func3_online,
            .simulationMenu = oid::DTM_simulation_func3_TOT,
            .onlineTab = oid::Tab_s_func3_ONLINE,
            .channelCopy = oid::func3_TOT_channel_new,
            .copyChannel = oid::method_integer_sync__func3_TOT_channel_WITH_func3_TOT_channel_new,
            .saveAndRestoreUnits = oid::method_save_and_restore_tot2_units,
        },
    .bookkeeping = {oid::local_func3_TOT_channel_new, oid::local_tot2_unit_massflow, oid::local_tot2_unit_volflow,
                    oid::local_tot2_unit_ref_volflow},
    .blockLabel = "Totalizer 2  |de|Summenzähler 2"_t,
    .valueLabel = "Totalizer 2 Output Value|de|Summenzähler 2 Ausgangswert"_t,
    .ton = 1095,
    .offlineAccessAt = build::MenuAccess::At::BeforeLabel,
    .onlineAccessAt = build::MenuAccess::At::AfterItems,
    .methodLabel = MethodLabel::First,
    .manufacturerSelectionOnly = true,
    .blockNumber = {8},
    .buildsBlockObject = true,
});

// Totalizer 3 (`func4`): as Totalizer 2 but for its builders' call orders,
// which are Totalizer 1's.
inline constexpr Totalizer kTotalizer3 = inRanges({oid::func4, oid::func4_TOT_blk_reserve, oid::func4_TOT_channel}, {
    .refreshRelation = 0,
    .outside =
        {
            .blockObject = oid::function_block_4,
            .alarmOverview = oid::Page_alarm_overview_func4,
            .onlineDisplayPage = oid::Page_display_func4_online,
            .simulationMenu = oid::DTM_simulation_func4_TOT,
            .onlineTab = oid::Tab_s_func4_ONLINE,
            .channelCopy = oid::func4_TOT_channel_new,
            .copyChannel = oid::method_integer_sync__func4_TOT_channel_WITH_func4_TOT_channel_new,
            .saveAndRestoreUnits = oid::method_save_and_restore_tot3_units,
        },
    .bookkeeping = {oid::local_func4_TOT_channel_new, oid::local_tot3_unit_massflow, oid::local_tot3_unit_volflow,
                    oid::local_tot3_unit_ref_volflow},
    .blockLabel = "Totalizer 3  |de|Summenzähler 3"_t,
    .valueLabel = "Totalizer 3 Output Value|de|Summenzähler 3 Ausgangswert"_t,
    .ton = 1095,
    .manufacturerSelectionOnly = true,
    .blockNumber = {9},
    .buildsBlockObject = true,
});

// Every totalizer of the device. Lists that the host sees in an order of
// their own (the device-wide menus, the dependents table) write that order
// and are checked against this list.
inline constexpr const Totalizer* kTotalizers[] = {&kTotalizer1, &kTotalizer2, &kTotalizer3};

// The totalizer whose own object `id` is, one the template builds
// (build::notInTable for none: the builder table sends only those).
const Totalizer& totalizerOf(int32_t id);

// Lists the builders and methods of every totalizer.
void describeTotalizers(description::Catalogue& catalogue);

// The builder of an instance's block object; the block objects that lie
// among the device-wide objects may be built with it too.
CDDObject* blockObject(AttributeCalculation& self, int context, CDDObject* object);

}  // namespace totalizer
