// The standard parameters of the totalizer block, as every PROFIBUS PA
// function block has them: the block object record, the static revision,
// tag, strategy, alert key, the modes, the alarm summary and the batch
// record. Every attribute is fixed; no builder reads a value.
#include "profile/texts.h"
#include "blocks/totalizer/texts.h"

namespace totalizer {
namespace {

using build::Enumerator;
using build::Handling;
using build::integer;
using namespace profile;

constexpr Enumerator kParentClasses[] = {{5, "Calculation  |de|Berechnung  |fr|Calcul  |it|Calcolo  |es|Cálculo"_t}};
constexpr Enumerator kClasses[] = {{8, "Totalizer  |de|Zählwerk  |fr|Compteur  |it|Contatore  |es|Totalizador"_t}};

constexpr build::FixedVariable kParameters[] = {
    {oid::func2_TOT_blk_reserve, kReserved.label, kReserved.help, kBlockParameterClass, ddTypeUnsigned, 1, 0, {},
     Handling::ReadOnly},
    {oid::func2_TOT_blk_object, kBlockObject.label, kBlockObject.help, kBlockParameterClass, ddTypeEnumerated, 1, 2, {},
     Handling::ReadOnly, kFunctionBlockObjects},
    {oid::func2_TOT_blk_parent_class, kParentClassLabel, kFunctionBlockParentClassHelp, kBlockParameterClass,
     ddTypeEnumerated, 1, 5, {}, Handling::ReadOnly, kParentClasses},
    {oid::func2_TOT_blk_class, kClassLabel, kFunctionBlockClassHelp, kBlockParameterClass, ddTypeEnumerated, 1, 8, {},
     Handling::ReadOnly, kClasses},
    {oid::func2_TOT_blk_dd_reference, kDdReference.label, kDdReference.help, kBlockParameterClass, ddTypeUnsigned, 4, 0,
     {}, Handling::ReadOnly},
    {oid::func2_TOT_blk_dd_rev, kDdRevision.label, kDdRevision.help, kBlockParameterClass, ddTypeUnsigned, 2, 0, {},
     Handling::ReadOnly},
    {oid::func2_TOT_blk_profile, kProfile.label, kProfile.help, kBlockParameterClass, ddTypeEnumerated, 2, 16514, {},
     Handling::ReadOnly, kProfiles},
    {oid::func2_TOT_blk_profile_rev, kProfileRevision.label, kProfileRevision.help, kBlockParameterClass,
     ddTypeEnumerated, 2, 0, integer(768), Handling::ReadOnly, kProfileRevisions},
    {oid::func2_TOT_blk_execution_time, kExecutionTime.label, kExecutionTime.help, kBlockParameterClass, ddTypeUnsigned,
     1, 0, {}, Handling::ReadOnly},
    {oid::func2_TOT_blk_num_parameters, kNumParameters.label, kNumParameters.help, kBlockParameterClass, ddTypeUnsigned,
     2, 0, {}, Handling::ReadOnly},
    {oid::func2_TOT_blk_index_view_1, kIndexView1.label, kIndexView1.help, kBlockParameterClass, ddTypeUnsigned, 2, 0,
     {}, Handling::ReadOnly},
    {oid::func2_TOT_blk_num_view_lists, kNumViewLists.label, kNumViewLists.help, kBlockParameterClass, ddTypeUnsigned,
     1, 0, {}, Handling::ReadOnly},
    {oid::func2_TOT_st_rev, kStaticRevision.label, kStaticRevision.help, kBlockParameterClass, ddTypeUnsigned, 2, 0,
     integer(0), Handling::ReadOnly},
    {oid::func2_TOT_tag_desc, kTag.label, kTag.help, kBlockParameterClass, ddTypeString, 32, 0, {},
     Handling::ReadWrite},
    {oid::func2_TOT_strategy, kStrategy.label, kStrategy.help, kBlockParameterClass, ddTypeUnsigned, 2, 0, integer(0),
     Handling::ReadWrite},
    {oid::func2_TOT_alert_key, kAlertKey.label, kAlertKey.help, kBlockParameterClass, ddTypeUnsigned, 1, 0, integer(0),
     Handling::ReadWrite},
    {oid::func2_TOT_target_mode, kTargetMode.label, kTargetMode.help, kBlockParameterClass, ddTypeEnumerated, 1, 0,
     integer(8), Handling::ReadWrite, kFunctionBlockModes},
    {oid::func2_TOT_actual_mode, kActualMode.label, kActualMode.help, kDynamicParameterClasses, ddTypeEnumerated, 1, 0,
     integer(8), Handling::ReadOnly, kFunctionBlockModes},
    {oid::func2_TOT_permitted_mode, kPermittedMode.label, kPermittedMode.help, kBlockParameterClass,
     ddTypeBitEnumerated, 1, 0, integer(8), Handling::ReadOnly, {}, kFunctionBlockModeBits},
    {oid::func2_TOT_normal_mode, kNormalMode.label, kNormalMode.help, kBlockParameterClass, ddTypeEnumerated, 1, 0,
     integer(8), Handling::ReadOnly, kFunctionBlockModes},
    {oid::func2_TOT_current_state_alarm_sum, kCurrentAlarmSum.label, kCurrentAlarmSum.help, kDynamicParameterClasses,
     ddTypeBitEnumerated, 2, 32768, {}, Handling::ReadOnly, {}, kFunctionBlockAlarmSums},
    {oid::func2_TOT_unacknowledged_state_alarm_sum, kUnacknowledgedAlarmSum.label, kUnacknowledgedAlarmSum.help,
     kDynamicParameterClasses, ddTypeBitEnumerated, 2, 32768, {}, Handling::ReadOnly, {}, kFunctionBlockAlarmSums},
    {oid::func2_TOT_unreported_state_alarm_sum, kUnreportedAlarmSum.label, kUnreportedAlarmSum.help,
     kDynamicParameterClasses, ddTypeBitEnumerated, 2, 32768, {}, Handling::ReadOnly, {}, kFunctionBlockAlarmSums},
    {oid::func2_TOT_disabled_state_alarm_sum, kDisabledAlarmSum.label, kDisabledAlarmSum.help, kDynamicParameterClasses,
     ddTypeBitEnumerated, 2, 32768, {}, Handling::ReadOnly, {}, kFunctionBlockAlarmSums},
    {oid::func2_TOT_batch_id, kBatchId.label, kBatchId.help, kBlockParameterClass, ddTypeUnsigned, 4, 0, integer(0),
     Handling::ReadWrite},
    {oid::func2_TOT_batch_unit, kBatchUnit.label, kBatchUnit.help, kBlockParameterClass, ddTypeUnsigned, 2, 0,
     integer(0), Handling::ReadWrite},
    {oid::func2_TOT_batch_operation, kBatchOperation.label, kBatchOperation.help, kBlockParameterClass, ddTypeUnsigned,
     2, 0, integer(0), Handling::ReadWrite},
    {oid::func2_TOT_batch_phase, kBatchPhase.label, kBatchPhase.help, kBlockParameterClass, ddTypeUnsigned, 2, 0,
     integer(0), Handling::ReadWrite},
};

}  // namespace

void describeParameters(description::Catalogue& catalogue, const Totalizer& t) {
    family(catalogue, t, kParameters, fixedVariableOf<kParameters>);
}

}  // namespace totalizer
