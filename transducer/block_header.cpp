// The transducer block object and its block header: the parameters at the
// relative indices 0 to 7 of every block (the block object record, the
// static revision, tag, strategy, alert key, target mode, the mode record
// and the alarm summary record), with the commands that read and write them.
#include "frame/rows.h"
#include "profile/modes.h"
#include "profile/texts.h"
#include "transducer/describe.h"

namespace transducer {
namespace {

using build::Enumerator;
using build::Handling;
using build::integer;
using namespace profile;

// Builder for the transducer block object itself. describeBlockHeader registers it under
// oid::transducer_block_1. It takes the same (self, context, object) arguments as blockClass and
// returns whatever done() gives back from the build::Block.
CDDObject* transducerBlock(AttributeCalculation& self, int context, CDDObject* object) {
    build::Block b(self, context, object);
    // The setters chain on the one builder, so the type, the number and the kind all land on the
    // object that done() then returns.
    b.type(ddBlockTransducer).number(1).kind(0);
    return b.done();
}

// --- Enumerations -----------------------------------------------------------------

constexpr Enumerator kBlockObjects[] = {
    {3, "Transducer Block  |de|Transducer Block  |fr|Bloc transducteur  |it|Blocco trasduttore  "
        "|es|Bloque transductor"},
};

// Read-only enumerated list for trans1_blk_parent_class. Its codes are the ones kClassGroups looks
// up: 1 to 4 and 6 each have a class group of their own. Code 7, code 252 and any other value fall
// through to blockClass's fallback list, kOtherClasses.
constexpr Enumerator kParentClasses[] = {
    {1, "Pressure  |de|Druck  |fr|Pression  |it|Pressione  |es|Presión"_t},
    {2, "Temperature  |de|Temperatur  |fr|Température  |it|Temperatura  |es|Temperatura"_t},
    {3, "Flow  |de|Durchfluß  |fr|Débit  |it|Portata  |es|Caudal"_t},
    {4, "Level  |de|Füllstand  |fr|Niveau  |it|Livello di riempimento  |es|Nivel"_t},
    {6, "Binary I/O  |de|Binäre Ein-/Ausgabe  |fr|Entrée/sortie binaire  |it|Ingresso/uscita digitale  "
        "|es|Entrada/Salida binaria"_t},
    {7, "Analyser  |de|Analysentechnik  |fr|Technique d'analyse  |it|Tecnica di analisi  |es|Analizadores"},
    {252, kUnknown},
};

// The transducer block's four profile revisions, not the other blocks' eleven:
// the high byte of a revision is its major, the low byte its minor number.
constexpr Enumerator kTransducerProfileRevisions[] = {
    {0x0200, "2.0"}, {0x025D, "2.93"}, {0x025F, "2.95"}, {0x0300, "3.0"}};

// Target mode is the only header mode that the host may write, and these two entries limit its
// choice. The actual mode is read against the full kModes list, and the permitted mode as the
// kModeBits bit set.
constexpr Enumerator kTargetModes[] = {{profile::kModeAuto, "AUTO"}, {profile::kModeManual, "MAN"}};
// Normal mode is read-only, and this list gives it a single entry to show.
constexpr Enumerator kNormalModes[] = {{profile::kModeAuto, "AUTO"}};

// --- The header variables ---------------------------------------------------------

using build::kBlockParameterClass;
using build::kDynamicParameterClasses;

// The transducer block's own texts: its parent class and class, and the
// number of parameters, whose label's Spanish section and help the block
// words apart from the other blocks.
constexpr const char* kParentClassHelp =
    "Parent Class: Defines the transducer block parent class (Pressure,   Temperature, Flow etc.).  "
    "|de|Hauptklasse: Bestimmt die Hauptklasse des Transducer Blocks (Druck, Temperatur, Durchfluß usw.).  "
    "|fr|Catégorie principale : définit la catégorie principale du bloc transducteur (pression, température, "
    "débit, etc.).  "
    "|it|Classe principale: definisce la classe principale del blocco trasduttore (pressione, temperatura, "
    "portata ecc.).  "
    "|es|Clase principal: define la clase principal del bloque transductor (presión, temperatura, caudal, etc.)."_t;
// Label of trans1_blk_highest_rel_offset. kHeaderVariables declares it as a two-byte unsigned, and
// it is read with the block object record at relative index 0.
constexpr const char* kNumParametersLabel =
    "No. of Parameters  |de|Anzahl Parameter  |fr|Nombre de paramètres  |it|Numero parametri  "
    "|es|Número de parámetros"_t;
// The help text describes a high byte and a low byte, but the variable is declared as one two-byte
// ddTypeUnsigned and not as two separate fields.
constexpr const char* kNumParametersHelp =
    "Number of used indices (parameters) of a block including the non-implemented   optional parameters. "
    "HIGH BYTE = highest index, LOW BYTE = highest offset.  "
    "|de|Anzahl der belegten Indizes (Parameter) eines Blocks einschließlich der nicht implementierten "
    "optionalen Parameter. HIGH BYTE = höchster Index, LOW BYTE = höchster Offset.  "
    "|fr|Nombre d'index (paramètres) utilisés d'un bloc, y compris les paramètres optionnels non implémentés. "
    "HIGH BYTE = index le plus élevé, LOW BYTE = offset le plus élevé.  "
    "|it|Numero degli indici (parametri) utilizzati di un blocco, compresi i parametri opzionali non "
    "implementati. HIGH BYTE = indice più alto, LOW BYTE = offset più alto.  "
    "|es|Número de índices (parámetros) utilizados de un bloque, incluidos los parámetros opcionales no "
    "implementados. HIGH BYTE = índice más alto, LOW BYTE = offset más alto."_t;

// Static descriptions of every header variable except trans1_blk_class, which has its own builder
// because its enumerators depend on the parent class value. Each row gives the object id, label,
// help, parameter classes, data type and size. Rows that stop after the size leave the remaining
// fields to the structure's defaults. Only tag, strategy, alert key and target mode are ReadWrite,
// matching relative indices 2 to 5, the only indices with write commands in kHeaderParameters. The
// actual mode and the four alarm sums use kDynamicParameterClasses.
constexpr build::FixedVariable kHeaderVariables[] = {
    {oid::trans1_blk_reserve, kReserved.label, kReserved.help, kBlockParameterClass, ddTypeUnsigned, 1},
    {oid::trans1_blk_object, kBlockObject.label, kBlockObject.help, kBlockParameterClass, ddTypeEnumerated, 1, 3, {},
     Handling::ReadOnly, kBlockObjects},
    {oid::trans1_blk_parent_class, kParentClassLabel, kParentClassHelp, kBlockParameterClass, ddTypeEnumerated, 1, 0,
     integer(6), Handling::ReadOnly, kParentClasses},
    {oid::trans1_blk_dd_reference, kDdReference.label, kDdReference.help, kBlockParameterClass, ddTypeUnsigned, 4},
    {oid::trans1_blk_dd_rev, kDdRevision.label, kDdRevision.help, kBlockParameterClass, ddTypeUnsigned, 2},
    {oid::trans1_blk_profile, kProfile.label, kProfile.help, kBlockParameterClass, ddTypeEnumerated, 2, 0,
     integer(0x4001), Handling::ReadOnly, kProfiles},
    {oid::trans1_blk_profile_rev, kProfileRevision.label, kProfileRevision.help, kBlockParameterClass, ddTypeEnumerated,
     2, 0, integer(0x0300), Handling::ReadOnly, kTransducerProfileRevisions},
    {oid::trans1_blk_execution_time, kExecutionTime.label, kExecutionTime.help, kBlockParameterClass, ddTypeUnsigned,
     1},
    {oid::trans1_blk_highest_rel_offset, kNumParametersLabel, kNumParametersHelp, kBlockParameterClass, ddTypeUnsigned,
     2},
    {oid::trans1_blk_index_view_1, kIndexView1.label, kIndexView1.help, kBlockParameterClass, ddTypeUnsigned, 2},
    {oid::trans1_blk_num_view_lists, kNumViewLists.label, kNumViewLists.help, kBlockParameterClass, ddTypeUnsigned, 1},
    {oid::trans1_st_rev, kStaticRevision.label, kStaticRevision.help, kBlockParameterClass, ddTypeUnsigned, 2, 0,
     integer(0)},
    {oid::trans1_tag_desc, kTag.label, kTag.help, kBlockParameterClass, ddTypeString, 32, 0, {}, Handling::ReadWrite},
    {oid::trans1_strategy, kStrategy.label, kStrategy.help, kBlockParameterClass, ddTypeUnsigned, 2, 0, {},
     Handling::ReadWrite},
    {oid::trans1_alert_key, kAlertKey.label, kAlertKey.help, kBlockParameterClass, ddTypeUnsigned, 1, 0, {},
     Handling::ReadWrite},
    {oid::trans1_target_mode, kTargetMode.label, kTargetMode.help, kBlockParameterClass, ddTypeEnumerated, 1, 0,
     integer(8), Handling::ReadWrite, kTargetModes},
    {oid::trans1_actual_mode, kActualMode.label, kActualMode.help, kDynamicParameterClasses, ddTypeEnumerated, 1, 0,
     integer(8), Handling::ReadOnly, kModes},
    {oid::trans1_permitted_mode, kPermittedMode.label, kPermittedMode.help, kBlockParameterClass, ddTypeBitEnumerated,
     1, 0, integer(8), Handling::ReadOnly, {}, kModeBits},
    {oid::trans1_normal_mode, kNormalMode.label, kNormalMode.help, kBlockParameterClass, ddTypeEnumerated, 1, 8, {},
     Handling::ReadOnly, kNormalModes},
    {oid::trans1_current_state_alarm_sum, kCurrentAlarmSum.label, kCurrentAlarmSum.help, kDynamicParameterClasses,
     ddTypeBitEnumerated, 2, 0x8000, {}, Handling::ReadOnly, {}, kAlarmSums},
    {oid::trans1_unacknowledged_state_alarm_sum, kUnacknowledgedAlarmSum.label, kUnacknowledgedAlarmSum.help,
     kDynamicParameterClasses, ddTypeBitEnumerated, 2, 0x8000, {}, Handling::ReadOnly, {}, kAlarmSums},
    {oid::trans1_unreported_state_alarm_sum, kUnreportedAlarmSum.label, kUnreportedAlarmSum.help,
     kDynamicParameterClasses, ddTypeBitEnumerated, 2, 0x8000, {}, Handling::ReadOnly, {}, kAlarmSums},
    {oid::trans1_disabled_state_alarm_sum, kDisabledAlarmSum.label, kDisabledAlarmSum.help, kDynamicParameterClasses,
     ddTypeBitEnumerated, 2, 0x8000, {}, Handling::ReadOnly, {}, kAlarmSums},
};

// --- The block class, by the parent class that the host holds ------------------------

constexpr Enumerator kPressureClasses[] = {
    {1, "Differential  |de|Differenzdruck  |fr|Pression différentielle  |it|Pressione differenziale  "
        "|es|Presión diferencial"_t},
    {2, "Absolute  |de|Absolutdruck  |fr|Pression absolue  |it|Pressione assoluta  |es|Presión absoluta"_t},
    {3, "Gage  |de|Überdruck  |fr|Pression  |it|Pressione  |es|Sobrepresión"_t},
};
// Class list chosen when the parent class equals 2.
constexpr Enumerator kTemperatureClasses[] = {
    {1, "Thermocouple (TC)  |de|Thermoelement (TC)  |fr|Thermocouple (TC)  |it|Termocoppia (TC)  "
        "|es|Termopar (TC)"},
    {2, "Thermoresistance (RTD)  |de|Widerstandsthermometer (RTD)  |fr|Thermorésistance (RTD)  "
        "|it|Termoresistenza (RTD)  |es|Termorresistencia (RTD)"_t},
    {3, "Pyrometer  |de|Pyrometer  |fr|Pyromètre  |it|Pirometro  |es|Pirómetro"_t},
    {16, "TC + DC U"},
    {17, "RTD + R"},
    {18, "TC + RTD + R + DC U"},
};
// Class list chosen when the parent class equals 3.
constexpr Enumerator kFlowClasses[] = {
    {1, "Electromagnetic Flow  |de|Elektromagnetische Durchflußmessung  |fr|Mesure de débit électromagnétique  "
        "|it|Misurazione di portata elettromagnetica  |es|Medición de flujo electromagnética"_t},
    {2, "Vortex Flow  |de|Vortex Durchflußmessung  |fr|Mesure de débit vortex  |it|Misurazione di portata Vortex  "
        "|es|Medición de caudal Vortex"_t},
    {3, "Coriolis Flow  |de|Coriolis Durchflußmessung  |fr|Mesure de débit coriolis  "
        "|it|Misurazione di portata Coriolis  |es|Medición de caudal por efecto Coriolis"_t},
    {4, "Thermal Mass Flow  |de|Thermische Durchflußmessung  |fr|Mesure de débit thermique  "
        "|it|Misurazione di portata termica  |es|Medición térmica de caudal"_t},
    {5, "Ultrasonic Flow  |de|Ultraschall Durchflußmessung  |fr|Mesure de débit par ulra-sons  "
        "|it|Misurazione di portata a ultrasuoni  |es|Medición de caudal por ultrasonido"_t},
};
// Class list chosen when the parent class equals 4. Its codes are 1, 2 and 4.
constexpr Enumerator kLevelClasses[] = {
    {1, "Hydrostatic Level Meter  |de|Hydrostatische Füllstandsmessung  |fr|Mesure de débit hydrostatique  "
        "|it|Misurazione di portata idrostatica  |es|Medición hidróstatica de nivel"_t},
    {2, "Echo Level  |de|Echopegel  |fr|Niveau d'écho  |it|Livello eco  |es|Nivel de eco"_t},
    {4, "Capacitive  |de|Kapazitiv  |fr|Capacitif"},
};
// Single-entry class list chosen when the parent class equals 6.
constexpr Enumerator kBinaryClasses[] = {{1, " trans_DI_blk_class_IO"}};
// Fallback list that classGroup returns for any parent class without a row in kClassGroups, such
// as 7 or 252.
constexpr Enumerator kOtherClasses[] = {{1, "Standard  |de|Standard  |fr|Standard  |it|Standard  |es|Estándar"_t}};
// blockClass passes these in a second enumerators call, after the group from classGroup, so these
// four codes come with every parent class. Code 252 is also the class variable's default.
constexpr Enumerator kCommonClasses[] = {
    {250, kNotUsed},
    {251, kNone},
    {252, kUnknown},
    {253, kSpecial},
};

// Pairs a parent class code with its class list. The span views one of the constexpr arrays above,
// which have static storage, so the span that classGroup returns stays valid after it returns.
struct ClassGroup {
    int32_t parentClass;
    std::span<const Enumerator> classes;
};

// classGroup searches these rows in order. Each parent class code appears in only one row, so at
// most one row matches. A code added to kParentClasses gets its own classes only once a row for it
// is added here.
constexpr ClassGroup kClassGroups[] = {
    {1, kPressureClasses}, {2, kTemperatureClasses}, {3, kFlowClasses}, {4, kLevelClasses}, {6, kBinaryClasses},
};

// The group of the first parent class that the host's value equals; the
// standard group for any other value.
std::span<const Enumerator> classGroup(const CDDCommonVariant& parentClass) {
    // The host's variant is compared with a variant built from each code, so the match follows
    // CDDCommonVariant's equality. For example, a parent class of 3 stops at the third row and
    // returns kFlowClasses.
    for (const ClassGroup& group : kClassGroups)
        if (parentClass == CDDCommonVariant(group.parentClass)) return group.classes;
    // Reached for 7, 252 or any value that equals no group code, giving the single Standard entry.
    return kOtherClasses;
}

// Builder for trans1_blk_class, the only header variable whose enumerators are computed at build
// time from another variable's value instead of being listed in kHeaderVariables.
CDDObject* blockClass(AttributeCalculation& self, int context, CDDObject* object) {
    build::Variable v(self, context, object);
    v.label(kClassLabel);
    v.help("Class: Defines the transducer block class (Differential, Absolute, Gage).  "
           "|de|Klasse: Bestimmt die Klasse des Transducer Blocks (Differenzdruck, Absolutdruck, Überdruck).  "
           "|fr|Catégorie : définit la catégorie du bloc transducteur (différentielle, absolue, relative).  "
           "|it|Classe: definisce la classe del blocco trasduttore (differenziale, assoluta, relativa).  "
           "|es|Clase: define la clase del bloque transductor (diferencial, absoluta, relativa)."_t);
    // The default 252 is the kUnknown entry of kCommonClasses, so it names a listed code under
    // every parent class.
    v.classes(build::kBlockParameterClass).enumerated(1, 0).defaultValue(252);
    // Reads the parent class value the host holds. With parent class 1, the list becomes
    // Differential, Absolute and Gage, followed by the four common codes.
    const CDDCommonVariant parentClass = v.value(oid::trans1_blk_parent_class);
    // The group from classGroup goes in before the common codes. The variable is read-only, like
    // the parent class it depends on.
    v.enumerators(classGroup(parentClass)).enumerators(kCommonClasses).readOnly();
    return v.done();
}

// --- The header commands ----------------------------------------------------------

constexpr build::BlockParameter kHeaderParameters[] = {
    {0,
     build::whole<oid::trans1_blk_reserve, oid::trans1_blk_object, oid::trans1_blk_parent_class,
                  oid::trans1_blk_class, oid::trans1_blk_dd_reference, oid::trans1_blk_dd_rev,
                  oid::trans1_blk_profile, oid::trans1_blk_profile_rev, oid::trans1_blk_execution_time,
                  oid::trans1_blk_highest_rel_offset, oid::trans1_blk_index_view_1, oid::trans1_blk_num_view_lists>,
     oid::read_trans1_blk},
    {1, build::whole<oid::trans1_st_rev>, oid::read_trans1_st_rev},
    {2, build::whole<oid::trans1_tag_desc>, oid::read_trans1_tag_desc, oid::write_trans1_tag_desc},
    {3, build::whole<oid::trans1_strategy>, oid::read_trans1_strategy, oid::write_trans1_strategy},
    {4, build::whole<oid::trans1_alert_key>, oid::read_trans1_alert_key, oid::write_trans1_alert_key},
    {5, build::whole<oid::trans1_target_mode>, oid::read_trans1_target_mode, oid::write_trans1_target_mode},
    {6, build::whole<oid::trans1_actual_mode, oid::trans1_permitted_mode, oid::trans1_normal_mode>,
     oid::read_trans1_mode},
    {7,
     build::whole<oid::trans1_current_state_alarm_sum, oid::trans1_unacknowledged_state_alarm_sum,
                  oid::trans1_unreported_state_alarm_sum, oid::trans1_disabled_state_alarm_sum>,
     oid::read_trans1_alarm},
};

}  // namespace

// Registers everything the block header needs with the catalogue: the block object, the fixed
// variables, the computed class variable and the commands for relative indices 0 to 7.
void describeBlockHeader(description::Catalogue& catalogue) {
    catalogue.builder(oid::transducer_block_1, transducerBlock);
    // fixedVariableOf is instantiated on the kHeaderVariables array itself, so the builder and the
    // row list given here come from the same table.
    catalogue.family(kHeaderVariables, build::fixedVariableOf<kHeaderVariables>);
    // The class variable is registered on its own, yet it travels in the index 0 record, between
    // the parent class and the DD reference, in the order kHeaderParameters lists.
    catalogue.builder(oid::trans1_blk_class, blockClass);
    // parameterCommandOf is bound to transducer_block_1 and to kHeaderParameters. Each row's first
    // number is a relative index on that block. Indices 0, 1, 6 and 7 have only a read command,
    // and index 0 carries twelve variables in one transaction, in the listed order.
    catalogue.commands(kHeaderParameters, build::parameterCommandOf<oid::transducer_block_1, kHeaderParameters>);
}

}  // namespace transducer
