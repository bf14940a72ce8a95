// The physical block object and its block header: the block object record
// (relative index 0), the static revision, tag, strategy and alert key
// (1 to 4), the target mode (5), the mode record (6) and the alarm summary
// record (7), parameters of the PROFIBUS PA profile.
#include "frame/rows.h"
#include "physical/describe.h"
#include "physical/texts.h"
#include "profile/texts.h"

namespace physical {
namespace {

using build::Enumerator;
using build::FixedVariable;
using build::Handling;
using build::integer;
using namespace profile;

// Builds the block object that describeBlockHeader registers under oid::physical_block. A
// build::Block is opened on the object being calculated, is given its block type, number and kind
// in one chained call, and done() hands the finished object back. Unlike the header variables, it
// is a builder of its own rather than a row of kHeaderVariables, so these three values are set
// here and nowhere else in the file.
CDDObject* physicalBlock(AttributeCalculation& self, int context, CDDObject* object) {
    build::Block b(self, context, object);
    // All three settings are constants: no device value or condition is read, so every context
    // gets the same block type, number 1 and kind 0.
    b.type(ddBlockPhysical).number(1).kind(0);
    return b.done();
}

// --- Enumerations -----------------------------------------------------------------

constexpr Enumerator kBlockObjects[] = {{1, kPhysicalBlock}};
// The parent class offers one choice, value 1, just as kBlockObjects does. Every text in the file
// carries its translations inline after |xx| markers, so a new choice needs a label written in the
// same form.
constexpr Enumerator kParentClasses[] = {
    {1, "Transmitter  |de|Meßumformer  |fr|Transmetteur  |it|Trasduttore di misura  |es|Transductor de medida"_t},
};
// The only enumerator is 250, labelled kNotUsed. It is the same value that the phys_blk_class row
// gives as its initial integer(250), so that row's initial value is its only enumerator.
constexpr Enumerator kBlockClasses[] = {{250, kNotUsed}};

// --- The header variables ---------------------------------------------------------

using build::kBlockParameterClass;
using build::kDynamicParameterClasses;

// The physical block words its own parent class and class helps.
constexpr const char* kParentClassHelp =
    "Parent Class: Defines the physical block parent class (Transmitter,   Actuator, Controller etc.).  "
    "|de|Hauptklasse: Bestimmt die Hauptklasse des Physical Block (Meßumformer,   Stellglied, Regler usw.).  "
    "|fr|Catégorie principale : définit la catégorie principale du bloc   physique (transmetteur, actionneur, "
    "régulateur, etc.).  "
    "|it|Classe principale: determina la classe principale del blocco fisico   (trasduttore di misura, attuatore, "
    "regolatore etc.)  "
    "|es|Clase principal: define la clase principal del bloque físico   (transmisor, actuador, controlador, etc.)"_t;
// Only the help text is local; the label is kClassLabel from the profile texts. The parent-class
// row pairs kParentClassLabel with the local kParentClassHelp in the same way. Every other header
// row takes its label and help together from a single profile text.
constexpr const char* kClassHelp =
    "Class: Defines the physical block class (Device type).  "
    "|de|Klasse: Bestimmt die Klasse des Physical Block (Gerätetyp).  "
    "|fr|Catégorie : définit la catégorie du bloc physique (type d'appareil).  "
    "|it|Classe: determina la classe del blocco fisico (tipo di dispositivo).  "
    "|es|Clase: define la clase del bloque físico (tipo de aparato)."_t;

// Each header variable has one row, which build::fixedVariableOf<kHeaderVariables> reads when
// describeBlockHeader registers the family. Enumerators go in the tenth field and bit enumerators
// in the eleventh, so the bit-enumerated rows (permitted mode and the four alarm sums) pass {} in
// the tenth. Only tag, strategy, alert key and target mode are ReadWrite. Only the actual mode and
// the four alarm sums use kDynamicParameterClasses. All four mode rows start at integer(8), and
// all alarm sums start at integer(0).
constexpr FixedVariable kHeaderVariables[] = {
    {oid::phys_blk_reserve, kReserved.label, kReserved.help, kBlockParameterClass, ddTypeUnsigned, 1, 0, {},
     Handling::ReadOnly},
    {oid::phys_blk_object, kBlockObject.label, kBlockObject.help, kBlockParameterClass, ddTypeEnumerated, 1, 1, {},
     Handling::ReadOnly, kBlockObjects},
    {oid::phys_blk_parent_class, kParentClassLabel, kParentClassHelp, kBlockParameterClass, ddTypeEnumerated, 1, 1, {},
     Handling::ReadOnly, kParentClasses},
    {oid::phys_blk_class, kClassLabel, kClassHelp, kBlockParameterClass, ddTypeEnumerated, 1, 0, integer(250),
     Handling::ReadOnly, kBlockClasses},
    {oid::phys_blk_dd_reference, kDdReference.label, kDdReference.help, kBlockParameterClass, ddTypeUnsigned, 4, 0, {},
     Handling::ReadOnly},
    {oid::phys_blk_dd_rev, kDdRevision.label, kDdRevision.help, kBlockParameterClass, ddTypeUnsigned, 2, 0, {},
     Handling::ReadOnly},
    {oid::phys_blk_profile, kProfile.label, kProfile.help, kBlockParameterClass, ddTypeEnumerated, 2, 16514, {},
     Handling::ReadOnly, kProfiles},
    {oid::phys_blk_profile_rev, kProfileRevision.label, kProfileRevision.help, kBlockParameterClass, ddTypeEnumerated,
     2, 0, integer(768), Handling::ReadOnly, kProfileRevisions},
    {oid::phys_blk_execution_time, kExecutionTime.label, kExecutionTime.help, kBlockParameterClass, ddTypeUnsigned, 1,
     0, {}, Handling::ReadOnly},
    {oid::phys_blk_num_parameters, kNumParameters.label, kNumParameters.help, kBlockParameterClass, ddTypeUnsigned, 2,
     0, {}, Handling::ReadOnly},
    {oid::phys_blk_index_view_1, kIndexView1.label, kIndexView1.help, kBlockParameterClass, ddTypeUnsigned, 2, 0, {},
     Handling::ReadOnly},
    {oid::phys_blk_num_view_lists, kNumViewLists.label, kNumViewLists.help, kBlockParameterClass, ddTypeUnsigned, 1, 0,
     {}, Handling::ReadOnly},
    {oid::phys_st_rev, kStaticRevision.label, kStaticRevision.help, kBlockParameterClass, ddTypeUnsigned, 2, 0,
     integer(0), Handling::ReadOnly},
    {oid::phys_tag_desc, kTag.label, kTag.help, kBlockParameterClass, ddTypeString, 32, 0, {}, Handling::ReadWrite},
    {oid::phys_strategy, kStrategy.label, kStrategy.help, kBlockParameterClass, ddTypeUnsigned, 2, 0, integer(0),
     Handling::ReadWrite},
    {oid::phys_alert_key, kAlertKey.label, kAlertKey.help, kBlockParameterClass, ddTypeUnsigned, 1, 0, integer(0),
     Handling::ReadWrite},
    {oid::phys_target_mode, kTargetMode.label, kTargetMode.help, kBlockParameterClass, ddTypeEnumerated, 1, 0,
     integer(8), Handling::ReadWrite, kModes},
    {oid::phys_actual_mode, kActualMode.label, kActualMode.help, kDynamicParameterClasses, ddTypeEnumerated, 1, 0,
     integer(8), Handling::ReadOnly, kModes},
    {oid::phys_permitted_mode, kPermittedMode.label, kPermittedMode.help, kBlockParameterClass, ddTypeBitEnumerated, 1,
     0, integer(8), Handling::ReadOnly, {}, kModeBits},
    {oid::phys_normal_mode, kNormalMode.label, kNormalMode.help, kBlockParameterClass, ddTypeEnumerated, 1, 0,
     integer(8), Handling::ReadOnly, kModes},
    {oid::phys_current_state_alarm_sum, kCurrentAlarmSum.label, kCurrentAlarmSum.help, kDynamicParameterClasses,
     ddTypeBitEnumerated, 2, 0, integer(0), Handling::ReadOnly, {}, kAlarmSums},
    {oid::phys_unacknowledged_state_alarm_sum, kUnacknowledgedAlarmSum.label, kUnacknowledgedAlarmSum.help,
     kDynamicParameterClasses, ddTypeBitEnumerated, 2, 0, integer(0), Handling::ReadOnly, {}, kAlarmSums},
    {oid::phys_unreported_state_alarm_sum, kUnreportedAlarmSum.label, kUnreportedAlarmSum.help,
     kDynamicParameterClasses, ddTypeBitEnumerated, 2, 0, integer(0), Handling::ReadOnly, {}, kAlarmSums},
    {oid::phys_disabled_state_alarm_sum, kDisabledAlarmSum.label, kDisabledAlarmSum.help, kDynamicParameterClasses,
     ddTypeBitEnumerated, 2, 0, integer(0), Handling::ReadOnly, {}, kAlarmSums},
};

}  // namespace

// Registers the block object with its own builder, and the header variables as one family keyed by
// the ids in kHeaderVariables. Because the template is instantiated on the whole array, a new
// header variable is described by adding a row there.
void describeBlockHeader(description::Catalogue& catalogue) {
    catalogue.builder(oid::physical_block, physicalBlock);
    catalogue.family(kHeaderVariables, build::fixedVariableOf<kHeaderVariables>);
}

}  // namespace physical
