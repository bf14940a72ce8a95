// The standard parameters of the totalizer block, as every PROFIBUS PA
// function block has them: the block object record, the static revision,
// tag, strategy, alert key, the modes, the alarm summary and the batch
// record. Every attribute is fixed; no builder reads a value.
#include "profile/texts.h"
#include "blocks/totalizer/texts.h"

namespace totalizer {
namespace {

// Roles: Totalizer 1's objects (totalizer.h).
constexpr const Variables& v = kTemplateBlock.variables;

using build::Enumerator;
using build::Handling;
using build::integer;
using namespace profile;

constexpr Enumerator kParentClasses[] = {{5, "Calculation  |de|Berechnung  |fr|Calcul  |it|Calcolo  |es|Cálculo"_t}};
constexpr Enumerator kClasses[] = {{8, "Totalizer  |de|Zählwerk  |fr|Compteur  |it|Contatore  |es|Totalizador"_t}};

constexpr build::FixedVariable kParameters[] = {
    {v.blkReserve, kReserved.label, kReserved.help, kBlockParameterClass, ddTypeUnsigned, 1, 0, {},
     Handling::ReadOnly},
    {v.blkObject, kBlockObject.label, kBlockObject.help, kBlockParameterClass, ddTypeEnumerated, 1, 2, {},
     Handling::ReadOnly, kFunctionBlockObjects},
    {v.blkParentClass, kParentClassLabel, kFunctionBlockParentClassHelp, kBlockParameterClass,
     ddTypeEnumerated, 1, 5, {}, Handling::ReadOnly, kParentClasses},
    {v.blkClass, kClassLabel, kFunctionBlockClassHelp, kBlockParameterClass, ddTypeEnumerated, 1, 8, {},
     Handling::ReadOnly, kClasses},
    {v.blkDdReference, kDdReference.label, kDdReference.help, kBlockParameterClass, ddTypeUnsigned, 4, 0,
     {}, Handling::ReadOnly},
    {v.blkDdRevision, kDdRevision.label, kDdRevision.help, kBlockParameterClass, ddTypeUnsigned, 2, 0, {},
     Handling::ReadOnly},
    {v.blkProfile, kProfile.label, kProfile.help, kBlockParameterClass, ddTypeEnumerated, 2, 16514, {},
     Handling::ReadOnly, kProfiles},
    {v.blkProfileRevision, kProfileRevision.label, kProfileRevision.help, kBlockParameterClass,
     ddTypeEnumerated, 2, 0, integer(768), Handling::ReadOnly, kProfileRevisions},
    {v.blkExecutionTime, kExecutionTime.label, kExecutionTime.help, kBlockParameterClass, ddTypeUnsigned,
     1, 0, {}, Handling::ReadOnly},
    {v.blkNumParameters, kNumParameters.label, kNumParameters.help, kBlockParameterClass, ddTypeUnsigned,
     2, 0, {}, Handling::ReadOnly},
    {v.blkIndexView1, kIndexView1.label, kIndexView1.help, kBlockParameterClass, ddTypeUnsigned, 2, 0,
     {}, Handling::ReadOnly},
    {v.blkNumViewLists, kNumViewLists.label, kNumViewLists.help, kBlockParameterClass, ddTypeUnsigned,
     1, 0, {}, Handling::ReadOnly},
    {v.staticRevision, kStaticRevision.label, kStaticRevision.help, kBlockParameterClass, ddTypeUnsigned, 2, 0,
     integer(0), Handling::ReadOnly},
    {v.tagDesc, kTag.label, kTag.help, kBlockParameterClass, ddTypeString, 32, 0, {},
     Handling::ReadWrite},
    {v.strategy, kStrategy.label, kStrategy.help, kBlockParameterClass, ddTypeUnsigned, 2, 0, integer(0),
     Handling::ReadWrite},
    {v.alertKey, kAlertKey.label, kAlertKey.help, kBlockParameterClass, ddTypeUnsigned, 1, 0, integer(0),
     Handling::ReadWrite},
    {v.targetMode, kTargetMode.label, kTargetMode.help, kBlockParameterClass, ddTypeEnumerated, 1, 0,
     integer(8), Handling::ReadWrite, kFunctionBlockModes},
    {v.actualMode, kActualMode.label, kActualMode.help, kDynamicParameterClasses, ddTypeEnumerated, 1, 0,
     integer(8), Handling::ReadOnly, kFunctionBlockModes},
    {v.permittedMode, kPermittedMode.label, kPermittedMode.help, kBlockParameterClass,
     ddTypeBitEnumerated, 1, 0, integer(8), Handling::ReadOnly, {}, kFunctionBlockModeBits},
    {v.normalMode, kNormalMode.label, kNormalMode.help, kBlockParameterClass, ddTypeEnumerated, 1, 0,
     integer(8), Handling::ReadOnly, kFunctionBlockModes},
    {v.currentAlarmSum, kCurrentAlarmSum.label, kCurrentAlarmSum.help, kDynamicParameterClasses,
     ddTypeBitEnumerated, 2, 32768, {}, Handling::ReadOnly, {}, kFunctionBlockAlarmSums},
    {v.unacknowledgedAlarmSum, kUnacknowledgedAlarmSum.label, kUnacknowledgedAlarmSum.help,
     kDynamicParameterClasses, ddTypeBitEnumerated, 2, 32768, {}, Handling::ReadOnly, {}, kFunctionBlockAlarmSums},
    {v.unreportedAlarmSum, kUnreportedAlarmSum.label, kUnreportedAlarmSum.help,
     kDynamicParameterClasses, ddTypeBitEnumerated, 2, 32768, {}, Handling::ReadOnly, {}, kFunctionBlockAlarmSums},
    {v.disabledAlarmSum, kDisabledAlarmSum.label, kDisabledAlarmSum.help, kDynamicParameterClasses,
     ddTypeBitEnumerated, 2, 32768, {}, Handling::ReadOnly, {}, kFunctionBlockAlarmSums},
    {v.batchId, kBatchId.label, kBatchId.help, kBlockParameterClass, ddTypeUnsigned, 4, 0, integer(0),
     Handling::ReadWrite},
    {v.batchUnit, kBatchUnit.label, kBatchUnit.help, kBlockParameterClass, ddTypeUnsigned, 2, 0,
     integer(0), Handling::ReadWrite},
    {v.batchOperation, kBatchOperation.label, kBatchOperation.help, kBlockParameterClass, ddTypeUnsigned,
     2, 0, integer(0), Handling::ReadWrite},
    {v.batchPhase, kBatchPhase.label, kBatchPhase.help, kBlockParameterClass, ddTypeUnsigned, 2, 0,
     integer(0), Handling::ReadWrite},
};

}  // namespace

void describeParameters(description::Catalogue& catalogue, const Totalizer& t) {
    family(catalogue, t, kParameters, fixedVariableOf<kParameters>);
}

}  // namespace totalizer
