// The corrected-volume-flow block: the analog-input block template with the
// identifiers, texts and constants of instance func13, its own output units
// (the normal cubic metre per time unit after the code 1520), online access
// on its alarm window and pages, a check that hands its runtime the
// hysteresis's item identifier alone, and validity only in the
// manufacturer-specific ident-number selection.
#pragma once

#include "blocks/analog_input/descriptor.h"
#include "registry/object_ids.h"

namespace analog_input {

// The normal-cubic-metre flow units, after the code 1520; their helps are
// entries of the description's text dictionary.
inline constexpr build::Enumerator kNormalCubicMetreFlow[] = {
    {1522, "Nm³/s"_t, " unit_1522_help"},
    {1523, "Nm³/min"_t, " unit_1523_help"},
    {1524, "Nm³/h"_t, " unit_1524_help"},
    {1525, "Nm³/d"_t, " unit_1525_help"},
};

// Fields left out keep the descriptor defaults: no channel default or largest index, fail-safe
// type default 0 with largest index 2, online access after items on the diagnosis and simulation
// pages, the zero-to-fifty hysteresis range, and buildsBlockObject false. Because
// manufacturerSelectionOnly is true but alarmPagesInSelection is not, describeRules limits the
// modes, output, simulation values, dialog and fail-safe value to the manufacturer selection,
// while the alarm window and pages stay always valid. The output units default to code 1524, one
// of the four rows inserted after 1520.
inline constexpr AnalogInput kFunc13 = {
    .variables =
        {
            .header =
                {
                    .blkReserve = oid::func13_AI_blk_reserve,
                    .blkObject = oid::func13_AI_blk_object,
                    .blkParentClass = oid::func13_AI_blk_parent_class,
                    .blkClass = oid::func13_AI_blk_class,
                    .blkDdReference = oid::func13_AI_blk_dd_reference,
                    .blkDdRevision = oid::func13_AI_blk_dd_rev,
                    .blkProfile = oid::func13_AI_blk_profile,
                    .blkProfileRevision = oid::func13_AI_blk_profile_rev,
                    .blkExecutionTime = oid::func13_AI_blk_execution_time,
                    .blkNumParameters = oid::func13_AI_blk_num_parameters,
                    .blkIndexView1 = oid::func13_AI_blk_index_view_1,
                    .blkNumViewLists = oid::func13_AI_blk_num_view_lists,
                    .staticRevision = oid::func13_AI_st_rev,
                    .tagDesc = oid::func13_AI_tag_desc,
                    .strategy = oid::func13_AI_strategy,
                    .alertKey = oid::func13_AI_alert_key,
                },
            .alarmHysteresis = oid::func13_AI_alarm_hys,
            .limits = {oid::func13_AI_hi_hi_lim, oid::func13_AI_hi_lim, oid::func13_AI_lo_lim, oid::func13_AI_lo_lo_lim},
            .filterTime = oid::func13_AI_pv_ftime,
            .channel = oid::func13_AI_channel,
            .modes =
                {
                    .target = oid::func13_AI_target_mode,
                    .actual = oid::func13_AI_actual_mode,
                    .permitted = oid::func13_AI_permitted_mode,
                    .normal = oid::func13_AI_normal_mode,
                },
            .alarmSums =
                {
                    .current = oid::func13_AI_current_state_alarm_sum,
                    .unacknowledged = oid::func13_AI_unacknowledged_state_alarm_sum,
                    .unreported = oid::func13_AI_unreported_state_alarm_sum,
                    .disabled = oid::func13_AI_disabled_state_alarm_sum,
                },
            .batch =
                {
                    .id = oid::func13_AI_batch_id,
                    .unit = oid::func13_AI_batch_unit,
                    .operation = oid::func13_AI_batch_operation,
                    .phase = oid::func13_AI_batch_phase,
                },
            .outValue = oid::func13_AI_out_value,
            .outQuality = oid::func13_AI_out_status_quality,
            .outLimit = oid::func13_AI_out_status_limit,
            .pvUpper = oid::func13_AI_pv_upper_range_value,
            .pvLower = oid::func13_AI_pv_lower_range_value,
            .outUpper = oid::func13_AI_out_upper_range_value,
            .outLower = oid::func13_AI_out_lower_range_value,
            .outUnit = oid::func13_AI_out_unit,
            .decimalPoint = oid::func13_AI_out_decimal_point,
            .linType = oid::func13_AI_lin_type,
            .fsafeType = oid::func13_AI_FSafeType,
            .fsafeValue = oid::func13_AI_FSafeValue,
            .records =
                {
                    {oid::func13_AI_hi_hi_alm_unacknowledged, oid::func13_AI_hi_hi_alm_state, oid::func13_AI_hi_hi_alm_time_stamp,
                     oid::func13_AI_hi_hi_alm_subcode, oid::func13_AI_hi_hi_alm_value},
                    {oid::func13_AI_hi_alm_unacknowledged, oid::func13_AI_hi_alm_state, oid::func13_AI_hi_alm_time_stamp,
                     oid::func13_AI_hi_alm_subcode, oid::func13_AI_hi_alm_value},
                    {oid::func13_AI_lo_alm_unacknowledged, oid::func13_AI_lo_alm_state, oid::func13_AI_lo_alm_time_stamp,
                     oid::func13_AI_lo_alm_subcode, oid::func13_AI_lo_alm_value},
                    {oid::func13_AI_lo_lo_alm_unacknowledged, oid::func13_AI_lo_lo_alm_state, oid::func13_AI_lo_lo_alm_time_stamp,
                     oid::func13_AI_lo_lo_alm_subcode, oid::func13_AI_lo_lo_alm_value},
                },
            .simulateValue = oid::func13_AI_simulate_value,
            .simulateQuality = oid::func13_AI_simulate_status_quality,
            .simulateLimit = oid::func13_AI_simulate_status_limit,
            .simulationEnabled = oid::func13_AI_simulation_enabled,
            .outUnitText = oid::func13_AI_out_unit_text,
            .dummy2Bytes = oid::dummy_2bytes_value13,
            .dummy1Byte = oid::dummy_1byte_value13,
            .dummyFloat = oid::dummy_float_value13,
        },
    .commands =
        {
            .readHeader = oid::read_func13_AI_blk,
            .readStaticRevision = oid::read_func13_AI_st_rev,
            .readTagDesc = oid::read_func13_AI_tag_desc,
            .writeTagDesc = oid::write_func13_AI_tag_desc,
            .readStrategy = oid::read_func13_AI_strategy,
            .writeStrategy = oid::write_func13_AI_strategy,
            .readAlertKey = oid::read_func13_AI_alert_key,
            .writeAlertKey = oid::write_func13_AI_alert_key,
            .readTargetMode = oid::read_func13_AI_target_mode,
            .writeTargetMode = oid::write_func13_AI_target_mode,
            .readMode = oid::read_func13_AI_mode,
            .readAlarmSums = oid::read_func13_AI_alarm,
            .readBatch = oid::read_func13_AI_batch_information,
            .writeBatch = oid::write_func13_AI_batch_information,
            .readOut = oid::read_func13_AI_out,
            .writeOut = oid::write_func13_AI_out,
            .readPv = oid::read_func13_AI_pv,
            .writePv = oid::write_func13_AI_pv,
            .readOutScale = oid::read_func13_AI_out_scale,
            .readOutScale2 = oid::read_func13_AI_out_scale_2,
            .writeOutScale = oid::write_func13_AI_out_scale,
            .readLinType = oid::read_func13_AI_lin_type,
            .writeLinType = oid::write_func13_AI_lin_type,
            .readChannel = oid::read_func13_AI_channel,
            .writeChannel = oid::write_func13_AI_channel,
            .readFilterTime = oid::read_func13_AI_pv_ftime,
            .writeFilterTime = oid::write_func13_AI_pv_ftime,
            .readFSafeType = oid::read_func13_AI_FSafeType,
            .writeFSafeType = oid::write_func13_AI_FSafeType,
            .readFSafeValue = oid::read_func13_AI_FSafeValue,
            .writeFSafeValue = oid::write_func13_AI_FSafeValue,
            .readHysteresis = oid::read_func13_AI_alarm_hys,
            .writeHysteresis = oid::write_func13_AI_alarm_hys,
            .readLimits = {oid::read_func13_AI_hi_hi_lim, oid::read_func13_AI_hi_lim, oid::read_func13_AI_lo_lim,
                           oid::read_func13_AI_lo_lo_lim},
            .writeLimits = {oid::write_func13_AI_hi_hi_lim, oid::write_func13_AI_hi_lim, oid::write_func13_AI_lo_lim,
                            oid::write_func13_AI_lo_lo_lim},
            .readAlarmRecords = {oid::read_func13_AI_hi_hi_alm, oid::read_func13_AI_hi_alm, oid::read_func13_AI_lo_alm,
                                 oid::read_func13_AI_lo_lo_alm},
            .readSimulate = oid::read_func13_AI_simulate,
            .writeSimulate = oid::write_func13_AI_simulate,
            .readUnitText = oid::read_func13_AI_out_unit_text,
            .writeUnitText = oid::write_func13_AI_out_unit_text,
        },
    .menus =
        {
            .collection = oid::func13,
            .shortCollection = oid::func13_short,
            .blankCollection = oid::func13_blank,
            .valueDisplay = oid::Val_func13_out_display,
            .barDisplay = oid::BarVal_out_display_func13,
            .diagnosisPage = oid::Page_diagnosis_func13,
            .alarmWindow = oid::OnlineWindow_S_alarm_func13,
            .alarmPages = {oid::Page_alarm_hi_hi_alm_func13, oid::Page_alarm_hi_alm_func13, oid::Page_alarm_lo_alm_func13,
                           oid::Page_alarm_lo_lo_alm_func13},
            .alarmSumPage = oid::Page_alarm_sum_func13,
            .displayPage = oid::Page_display_func13,
            .displayGroup = oid::Group_display_func13,
            .displayGroupOut = oid::Group_display_func13_out,
            .displayGroupIn = oid::Group_display_func13_in,
            .simulationDialog = oid::OnlineDialog_simulation_func13,
            .simulationInputPage = oid::Page_simulation_input_func13,
            .simulationInputGroup = oid::Group_simulate_input_func13,
            .simulationOutputPage = oid::Page_simulation_output_func13,
            .simulationOutputGroup = oid::Group_simulate_output_func13,
            .tab = oid::Tab_s_func13,
            .batchTab = oid::Tab_s_func13_batch,
            .pvRangeTab = oid::Tab_s_func13_pv_range,
            .outScaleTab = oid::Tab_s_func13_outscale,
            .fsafeTab = oid::Tab_s_func13_FSafe,
            .limitsTab = oid::Tab_s_func13_limits,
            .interfaceTab = oid::Tab_s_func13_interface,
        },
    .unitRelation = oid::AI_13_OUT_SCALE_UNIT,
    .checkMethod = oid::method_check_func13_AI_alarm_hys,
    .outside =
        {
            .blockObject = oid::function_block_13,
            .alarmOverview = oid::Page_alarm_overview_func13,
            .onlineDisplayPage = oid::Page_display_func13_online,
            .simulationMenu = oid::DTM_simulation_func13_AI,
            .onlineTab = oid::Tab_s_func13_ONLINE,
        },
    .blockLabel = korvant::measurand::kCorrectedVolumeFlow,
    .outValueLabel = "Cor. volume flow output value|de|Kor. Volumenfluss Ausgangswert",
    .channel = {korvant::channel::kCorrectedVolumeFlow, korvant::measurand::kCorrectedVolumeFlow},
    .filterTimeDefault = build::integer(0),
    .pvUpperDefault = build::real(100.0),
    .pvLowerDefault = build::real(0.0),
    .outUpperDefault = build::real(100.0),
    .outLowerDefault = build::real(0.0),
    .outputUnits = {.defaultCode = 1524, .maxIndex = 0, .inserted = kNormalCubicMetreFlow},
    .alarmPagesAccess = build::accessAfterItems(ddAccessOnline),
    .checkItemIds = CheckItemIds::HysteresisOnly,
    .manufacturerSelectionOnly = true,
    .blockNumber = {3, 6},
};

}  // namespace analog_input
