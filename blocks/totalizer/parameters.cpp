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

// The parent class offers this one enumerator, and its value 5 is the same number that the block
// parent class row below carries after its size. As in every label here, the English text comes
// first and each other language follows its tag, with two blanks before the tag.
constexpr Enumerator kParentClasses[] = {{5, "Calculation  |de|Berechnung  |fr|Calcul  |it|Calcolo  |es|Cálculo"_t}};
// Likewise the class offers one enumerator, and its value 8 is the number that the block class row
// below carries after its size.
constexpr Enumerator kClasses[] = {{8, "Totalizer  |de|Zählwerk  |fr|Compteur  |it|Contatore  |es|Totalizador"_t}};

// Each row is one fixed variable of the standard parameters, given by position: role, label, help,
// classes, type, size, a further number, default, handling, then enumerators for enumerated types
// or bit enumerators for the bit-enumerated permitted mode and alarm sums. The first twelve rows
// are the block object record that command index 0 reads whole. Only tag, strategy, alert key,
// target mode and the four batch variables are read-write, matching the indices 2 to 5 and 8 that
// have write commands. The actual mode and the alarm sums take the dynamic classes, and every
// other row takes the block parameter class.
constexpr build::FixedVariable kParameters[] = {
    {v.header.blkReserve, kReserved.label, kReserved.help, kBlockParameterClass, ddTypeUnsigned, 1, 0, {},
     Handling::ReadOnly},
    {v.header.blkObject, kBlockObject.label, kBlockObject.help, kBlockParameterClass, ddTypeEnumerated, 1, 2, {},
     Handling::ReadOnly, kFunctionBlockObjects},
    {v.header.blkParentClass, kParentClassLabel, kFunctionBlockParentClassHelp, kBlockParameterClass,
     ddTypeEnumerated, 1, 5, {}, Handling::ReadOnly, kParentClasses},
    {v.header.blkClass, kClassLabel, kFunctionBlockClassHelp, kBlockParameterClass, ddTypeEnumerated, 1, 8, {},
     Handling::ReadOnly, kClasses},
    {v.header.blkDdReference, kDdReference.label, kDdReference.help, kBlockParameterClass, ddTypeUnsigned, 4, 0,
     {}, Handling::ReadOnly},
    {v.header.blkDdRevision, kDdRevision.label, kDdRevision.help, kBlockParameterClass, ddTypeUnsigned, 2, 0, {},
     Handling::ReadOnly},
    {v.header.blkProfile, kProfile.label, kProfile.help, kBlockParameterClass, ddTypeEnumerated, 2, 16514, {},
     Handling::ReadOnly, kProfiles},
    {v.header.blkProfileRevision, kProfileRevision.label, kProfileRevision.help, kBlockParameterClass,
     ddTypeEnumerated, 2, 0, integer(768), Handling::ReadOnly, kProfileRevisions},
    {v.header.blkExecutionTime, kExecutionTime.label, kExecutionTime.help, kBlockParameterClass, ddTypeUnsigned,
     1, 0, {}, Handling::ReadOnly},
    {v.header.blkNumParameters, kNumParameters.label, kNumParameters.help, kBlockParameterClass, ddTypeUnsigned,
     2, 0, {}, Handling::ReadOnly},
    {v.header.blkIndexView1, kIndexView1.label, kIndexView1.help, kBlockParameterClass, ddTypeUnsigned, 2, 0,
     {}, Handling::ReadOnly},
    {v.header.blkNumViewLists, kNumViewLists.label, kNumViewLists.help, kBlockParameterClass, ddTypeUnsigned,
     1, 0, {}, Handling::ReadOnly},
    {v.header.staticRevision, kStaticRevision.label, kStaticRevision.help, kBlockParameterClass, ddTypeUnsigned, 2, 0,
     integer(0), Handling::ReadOnly},
    {v.header.tagDesc, kTag.label, kTag.help, kBlockParameterClass, ddTypeString, 32, 0, {},
     Handling::ReadWrite},
    {v.header.strategy, kStrategy.label, kStrategy.help, kBlockParameterClass, ddTypeUnsigned, 2, 0, integer(0),
     Handling::ReadWrite},
    {v.header.alertKey, kAlertKey.label, kAlertKey.help, kBlockParameterClass, ddTypeUnsigned, 1, 0, integer(0),
     Handling::ReadWrite},
    {v.modes.target, kTargetMode.label, kTargetMode.help, kBlockParameterClass, ddTypeEnumerated, 1, 0,
     integer(8), Handling::ReadWrite, kFunctionBlockModes},
    {v.modes.actual, kActualMode.label, kActualMode.help, kDynamicParameterClasses, ddTypeEnumerated, 1, 0,
     integer(8), Handling::ReadOnly, kFunctionBlockModes},
    {v.modes.permitted, kPermittedMode.label, kPermittedMode.help, kBlockParameterClass,
     ddTypeBitEnumerated, 1, 0, integer(8), Handling::ReadOnly, {}, kFunctionBlockModeBits},
    {v.modes.normal, kNormalMode.label, kNormalMode.help, kBlockParameterClass, ddTypeEnumerated, 1, 0,
     integer(8), Handling::ReadOnly, kFunctionBlockModes},
    {v.alarmSums.current, kCurrentAlarmSum.label, kCurrentAlarmSum.help, kDynamicParameterClasses,
     ddTypeBitEnumerated, 2, 32768, {}, Handling::ReadOnly, {}, kFunctionBlockAlarmSums},
    {v.alarmSums.unacknowledged, kUnacknowledgedAlarmSum.label, kUnacknowledgedAlarmSum.help,
     kDynamicParameterClasses, ddTypeBitEnumerated, 2, 32768, {}, Handling::ReadOnly, {}, kFunctionBlockAlarmSums},
    {v.alarmSums.unreported, kUnreportedAlarmSum.label, kUnreportedAlarmSum.help,
     kDynamicParameterClasses, ddTypeBitEnumerated, 2, 32768, {}, Handling::ReadOnly, {}, kFunctionBlockAlarmSums},
    {v.alarmSums.disabled, kDisabledAlarmSum.label, kDisabledAlarmSum.help, kDynamicParameterClasses,
     ddTypeBitEnumerated, 2, 32768, {}, Handling::ReadOnly, {}, kFunctionBlockAlarmSums},
    {v.batch.id, kBatchId.label, kBatchId.help, kBlockParameterClass, ddTypeUnsigned, 4, 0, integer(0),
     Handling::ReadWrite},
    {v.batch.unit, kBatchUnit.label, kBatchUnit.help, kBlockParameterClass, ddTypeUnsigned, 2, 0,
     integer(0), Handling::ReadWrite},
    {v.batch.operation, kBatchOperation.label, kBatchOperation.help, kBlockParameterClass, ddTypeUnsigned,
     2, 0, integer(0), Handling::ReadWrite},
    {v.batch.phase, kBatchPhase.label, kBatchPhase.help, kBlockParameterClass, ddTypeUnsigned, 2, 0,
     integer(0), Handling::ReadWrite},
};

}  // namespace

// describeTotalizers calls this once for each totalizer. It hands family the whole table together
// with fixedVariableOf over that same table, so a row added to kParameters is described for every
// totalizer with no further code here.
void describeParameters(description::Catalogue& catalogue, const Totalizer& t) {
    family(catalogue, t, kParameters, fixedVariableOf<kParameters>);
}

}  // namespace totalizer
