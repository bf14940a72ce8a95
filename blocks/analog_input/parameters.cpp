// The block's parameters whose attributes are all fixed and of class 14
// alone: the twelve values of the block header record, the static revision,
// the tag, the strategy, the alert key, the batch information, the
// characterization type, the fail-safe type, the simulation switch and the
// output unit text. One family: each row says what its variable is.
#include "blocks/analog_input/template.h"
#include "profile/texts.h"

#include <array>
#include <iterator>

namespace analog_input {
namespace {

// A parameter: the vocabulary's row of a fixed variable by its role (class
// 14, read only unless the row says otherwise).
constexpr const Variables& v = kTemplateBlock.variables;

// Value 1 is the only parent class offered, and the blkParentClass row pairs it with a largest
// index of 1.
constexpr build::Enumerator kParentClasses[] = {
    {1, "Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada"_t}};
// Value 1 is the only class offered; the blkClass row uses it and also sets its largest index to
// 1.
constexpr build::Enumerator kClasses[] = {
    {1, "Analog Input  |de|Analogeingang  |fr|Entrée analogique  |it|Ingresso analogico  "
        "|es|Entrada analógica"_t}};

// Value 0 is the only characterization offered, and it is also the characterization type's
// default, so that variable has exactly one choice.
constexpr build::Enumerator kLinear[] = {
    {0, "Linear  |de|Linear  |fr|Linéaire  |it|Lineare  |es|Lineal"_t}};

// These are fail-safe values 0 to 2. The fsafeType row sets neither a default nor a largest index;
// plainParameter fills both from the block's fsafeTypeDefault and fsafeTypeMaxIndex. So every
// block shares this same list, while each block supplies its own bounds for it.
constexpr build::Enumerator kFailSafeTypes[] = {
    {0, "Default value is used as output value.  |de|Der Ersatzwert wird in den Ausgangswert übernommen  "
        "|fr|La valeur de remplacement sera prise comme valeur de sortie  "
        "|it|Il valore sostitutivo viene acquisito dall'uscita  "
        "|es|El valor de salida adopta el valor de sustitución"_t},
    {1, "Storing last valid Output Value.  |de|Speichern des letzten gültigen Ausgangswerts.  "
        "|fr|Enregistrement de la dernière valeur de sortie  |it|Salvataggio dell'ultimo valore di uscita.  "
        "|es|Guardando el último valor de salida."_t},
    {2, "The calculated output value is incorrect  |de|Am Ausgang liegt der falsch berechnete Meßwert an  "
        "|fr|La valeur de sortie est incorrecte  |it|Il valore di misura applicato all'uscita è errato  "
        "|es|La salida tiene aplicado un valor de medida incorrecto."_t},
};

// Value 0 disables and 1 enables. The simulation switch uses this list with default 0, so a new
// block starts with simulation disabled.
constexpr build::Enumerator kSwitch[] = {
    {0, "Disabled  |de|Gesperrt  |fr|Inhibé  |it|Disabilitato  |es|Inhibido"_t},
    {1, "Enabled  |de|Freigegeben  |fr|Validé  |it|Abilitato  |es|Habilitado"_t},
};

using build::integer;
using namespace profile;

// There is one row per role, keyed by the template block's ids; plainParameter reaches a block's
// row by mapping its own id through roleOf. The designated initializers must follow the
// declaration order of build::FixedVariable's fields, as C++20 requires. Fields a row leaves out
// keep that type's own initial values. The header rows come first, in record order. Then come the
// static revision, the tag, strategy and alert key, the four batch values, the three enumerated
// settings, and the unit text.
constexpr build::FixedVariable kPlainRows[] = {
    {.id = v.header.blkReserve,
     .label = kReserved.label, .help = kReserved.help, .type = ddTypeUnsigned, .size = 1},
    {.id = v.header.blkObject,
     .label = kBlockObject.label, .help = kBlockObject.help, .type = ddTypeEnumerated, .size = 1,
     .maxIndex = 2, .enumerators = kFunctionBlockObjects},
    {.id = v.header.blkParentClass,
     .label = kParentClassLabel, .help = kFunctionBlockParentClassHelp, .type = ddTypeEnumerated,
     .size = 1, .maxIndex = 1, .enumerators = kParentClasses},
    {.id = v.header.blkClass,
     .label = kClassLabel, .help = kFunctionBlockClassHelp, .type = ddTypeEnumerated, .size = 1,
     .maxIndex = 1, .enumerators = kClasses},
    {.id = v.header.blkDdReference,
     .label = kDdReference.label, .help = kDdReference.help, .type = ddTypeUnsigned, .size = 4},
    {.id = v.header.blkDdRevision,
     .label = kDdRevision.label, .help = kDdRevision.help, .type = ddTypeUnsigned, .size = 2},
    // Registered as unsigned, built as an enumeration: the builder's type holds.
    {.id = v.header.blkProfile,
     .label = kProfile.label, .help = kProfile.help, .type = ddTypeEnumerated, .size = 2,
     .maxIndex = 16514, .enumerators = kProfiles},
    {.id = v.header.blkProfileRevision,
     .label = kProfileRevision.label, .help = kProfileRevision.help, .type = ddTypeEnumerated, .size = 2,
     .defaultValue = integer(768), .enumerators = kProfileRevisions},
    {.id = v.header.blkExecutionTime,
     .label = kExecutionTime.label, .help = kExecutionTime.help, .type = ddTypeUnsigned, .size = 1},
    {.id = v.header.blkNumParameters,
     .label = kNumParameters.label, .help = kNumParameters.help, .type = ddTypeUnsigned, .size = 2},
    {.id = v.header.blkIndexView1,
     .label = kIndexView1.label, .help = kIndexView1.help, .type = ddTypeUnsigned, .size = 2},
    {.id = v.header.blkNumViewLists,
     .label = kNumViewLists.label, .help = kNumViewLists.help, .type = ddTypeUnsigned, .size = 1},
    {.id = v.header.staticRevision,
     .label = kStaticRevision.label, .help = kStaticRevision.help, .type = ddTypeUnsigned, .size = 2,
     .defaultValue = integer(0)},
    {.id = v.header.tagDesc,
     .label = kTag.label, .help = kTag.help, .type = ddTypeString, .size = 32,
     .handling = build::Handling::ReadWrite},
    {.id = v.header.strategy,
     .label = kStrategy.label, .help = kStrategy.help, .type = ddTypeUnsigned, .size = 2,
     .defaultValue = integer(0), .handling = build::Handling::ReadWrite},
    {.id = v.header.alertKey,
     .label = kAlertKey.label, .help = kAlertKey.help, .type = ddTypeUnsigned, .size = 1,
     .defaultValue = integer(0), .handling = build::Handling::ReadWrite},
    {.id = v.batch.id,
     .label = kBatchId.label, .help = kBatchId.help, .type = ddTypeUnsigned, .size = 4,
     .defaultValue = integer(0), .handling = build::Handling::ReadWrite},
    {.id = v.batch.unit,
     .label = kBatchUnit.label, .help = kBatchUnit.help, .type = ddTypeUnsigned, .size = 2,
     .defaultValue = integer(0), .handling = build::Handling::ReadWrite},
    {.id = v.batch.operation,
     .label = kBatchOperation.label, .help = kBatchOperation.help, .type = ddTypeUnsigned, .size = 2,
     .defaultValue = integer(0), .handling = build::Handling::ReadWrite},
    {.id = v.batch.phase,
     .label = kBatchPhase.label, .help = kBatchPhase.help, .type = ddTypeUnsigned, .size = 2,
     .defaultValue = integer(0), .handling = build::Handling::ReadWrite},
    {.id = v.linType,
     .label = "Characterization Type  |de|Kennlinientyp  |fr|Type de caractéristique  "
         "|it|Tipo curve caratteristiche  |es|Tipo de característica"_t,
     .help = "Selects the type of linearization. The selection LINEAR means no   linearization.  "
         "|de|Kennlinien-Typ: Bestimmt den Typ der Linearisierung. Die Auswahl   von LINEAR bedeutet, "
         "daß die Linearisierung ausgeschaltet ist.  "
         "|fr|Définit le type de linéarisation. LINEAIRE signifie que la linéarisation   est désactivée.  "
         "|it|Stabilisce il tipo di linearizzazione. La selezione di LINEAR indica   che la "
         "linearizzazione è disattivata.  "
         "|es|Determina el tipo de linelización. La selección de LINEAL significa   que la linealización "
         "está desactivada"_t,
     .type = ddTypeEnumerated, .size = 1, .defaultValue = integer(0), .handling = build::Handling::ReadWrite,
     .enumerators = kLinear},
    {.id = v.fsafeType,
     .label = kFailSafeModeLabel,
     .help = "Fail safe mode: Defines reaction of device if failure of the actual   used setpoint is still "
         "detected after 'Fail safe time' or if the   status of the actual used setpoint is 'Initiate "
         "fail safe'.  "
         "|de|Ausfallverhalten: bestimmt die Reaktion des Gerätes, wenn der Ausfall   des aktuell "
         "verwendeten Sollwertes nach der 'Verzögerungszeit_ noch   besteht oder der Sollwert-Status "
         "'Gehe in Fail-Safe' gemeldet wird.  "
         "|fr|Comportement en cas de panne : définit la réaction de l'appareil   lorsque la valeur de "
         "consigne actuellement utilisée est encore défectueuse   après le 'temps de retard' ou que "
         "l'état de consigne 'aller en position   de sécurité' est signalé.   "
         "|it|Comportamento in assenza valore: determina la reazione del dispositivo   quando l'assenza "
         "del set point (attualmente impiegato) persiste anche   dopo il superamento del tempo di "
         "sicurezza, oppure quando viene segnalato   lo stato set point 'Vai in posizione di sicurezza'.  "
         "|es|Reacción de fallo: determina la reacción del aparato, en caso de   que el actual valor "
         "nominal, utilizado después del 'Tiempo de retardo',   aún falte o si el estado del valor "
         "nominal indica 'Pasa a autoprotección'."_t,
     // The default and the largest index are the block's.
     .type = ddTypeEnumerated, .size = 1, .handling = build::Handling::ReadWrite, .enumerators = kFailSafeTypes},
    {.id = v.simulationEnabled,
     .label = kSimulationLabel,
     .help = "Enable or disable of the Simulation  |de|Simulation freigeben oder sperren.  "
         "|fr|Libérer ou verrouiller la simulation.  |it|Abilita o blocca la simulazione.  "
         "|es|Habilitar o inhabilitar la simulación."_t,
     .type = ddTypeEnumerated, .size = 1, .defaultValue = integer(0), .handling = build::Handling::ReadWrite,
     .enumerators = kSwitch},
    {.id = v.outUnitText,
     .label = "Out unit text  |de|Benutzerspezifische Einheit  |fr|Unité spécifique à l'utilisateur  "
         "|it|Unità specificata dall'utente  |es|Unidad personalizada"_t,
     .help = "If a specific unit of OUT parameter is not in the code list (see   General Requirement) the "
         "user has the possibility to write the specific   text in this parameter. The unit code is then "
         "equal to the 'textual   unit definition'.  "
         "|de|Wenn eine spezielle Einheit für den Ausgang nicht in der Liste der   Einheiten zu finden "
         "ist, hat der Benutzer die Möglichkeit eine Text   für diese Einheit festzulegen. Der "
         "Einheitencode ist dann gleich   'textual unit definition'.  "
         "|fr|Lorsqu'une unité de paramètre de sortie spécifique ne figure pas   sur la liste des unités "
         "(voir General Requirement), l'utilisateur   a la possibilité de définir lui-même le texte de "
         "cette unité. Le   code d'unité est alors le même que la définition textuelle de l'unité   "
         "('textual unit definition')  "
         "|it|Se una determinata unità d'uscita non è presente nell'elenco delle   unità, l'utente può "
         "creare per quest'unità un testo specifico. Il   codice delle unità sarà quindi uguale alla "
         "definizione unitaria testuale.  "
         "|es|El usuario puede complementar textos específicos a los parámetros   de salida en la lista "
         "de códigos (v. General Requirement). El código   de la unidad es 'definición textual de la unidad'."_t,
     .type = ddTypeString, .size = 16, .handling = build::Handling::ReadWrite},
};

}  // namespace

// Collects the roles in row order, one per row of kPlainRows. The 24 is exactly that row count
// (twelve header values plus twelve others), so adding or removing a row means changing this size
// as well.
const std::array<int32_t, 24> kPlainParameters = rolesOf(kPlainRows, &build::FixedVariable::id);

// Type function block, the block's fixed number, kind 0; no host read.
CDDObject* blockObject(const AnalogInput& block, AttributeCalculation& self, int context, CDDObject* object) {
    // The block contributes only its number here; profile::buildBlockObject builds the rest of the
    // object.
    return profile::buildBlockObject(self, context, object, block.blockNumber);
}

// The row's fixed variable, with the block's own help where its descriptor
// gives one; the fail-safe type takes its default and largest index from
// the block.
CDDObject* plainParameter(const AnalogInput& block, AttributeCalculation& self, int context, CDDObject* object) {
    // This is the id of the block's own object, not the template's. It is used to find the row's
    // role, to look up the block's help overrides, and in the fail-safe comparison below.
    const int32_t id = build::idOf(object);
    // roleOf turns the block's id into its template role, and templateRow picks the matching row.
    // The row is copied into a local, so the per-block changes below never alter the shared
    // constexpr table.
    build::FixedVariable variable = build::templateRow(kPlainRows, roleOf(block, id));
    // A help from the block's descriptor replaces the row's help; with none, the row's own help
    // stays.
    variable.help = helpOf(block, id, variable.help);
    // This compares against the block's own fail-safe id rather than the template's v.fsafeType,
    // because id belongs to this block. For the template block itself, the two ids are the same.
    if (id == block.variables.fsafeType) {
        // The largest index and the default come only from the descriptor, because the fsafeType
        // row leaves both unset.
        variable.maxIndex = block.fsafeTypeMaxIndex;
        variable.defaultValue = block.fsafeTypeDefault;
    }
    // The builder receives the adjusted copy, not the table row, together with the block's own
    // object.
    return build::fixedVariable(self, context, object, variable);
}

}  // namespace analog_input
