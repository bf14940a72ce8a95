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

enum class Kind : uint8_t { Unsigned, Enumerated, Text };

struct PlainRow {
    VariableRole role;
    const char* label;
    const char* help;
    Kind kind;
    int32_t size;
    build::Value defaultValue = {};
    int32_t maxIndex = 0;
    std::span<const build::Enumerator> enumerators = {};
    bool writable = false;
};

constexpr build::Enumerator kParentClasses[] = {
    {1, "Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada"_t}};
constexpr build::Enumerator kClasses[] = {
    {1, "Analog Input  |de|Analogeingang  |fr|Entrée analogique  |it|Ingresso analogico  "
        "|es|Entrada analógica"_t}};

constexpr build::Enumerator kLinear[] = {
    {0, "Linear  |de|Linear  |fr|Linéaire  |it|Lineare  |es|Lineal"_t}};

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

constexpr build::Enumerator kSwitch[] = {
    {0, "Disabled  |de|Gesperrt  |fr|Inhibé  |it|Disabilitato  |es|Inhibido"_t},
    {1, "Enabled  |de|Freigegeben  |fr|Validé  |it|Abilitato  |es|Habilitado"_t},
};

using build::integer;
using namespace profile;

constexpr PlainRow kPlainRows[] = {
    {&Variables::blkReserve, kReserved.label, kReserved.help, Kind::Unsigned, 1},
    {&Variables::blkObject, kBlockObject.label, kBlockObject.help, Kind::Enumerated, 1, {}, 2, kFunctionBlockObjects},
    {&Variables::blkParentClass, kParentClassLabel, kFunctionBlockParentClassHelp,
     Kind::Enumerated, 1, {}, 1, kParentClasses},
    {&Variables::blkClass, kClassLabel, kFunctionBlockClassHelp,
     Kind::Enumerated, 1, {}, 1, kClasses},
    {&Variables::blkDdReference, kDdReference.label, kDdReference.help,
     Kind::Unsigned, 4},
    {&Variables::blkDdRevision, kDdRevision.label, kDdRevision.help,
     Kind::Unsigned, 2},
    // Registered as unsigned, built as an enumeration: the builder's type holds.
    {&Variables::blkProfile, kProfile.label, kProfile.help, Kind::Enumerated, 2, {}, 16514,
     kProfiles},
    {&Variables::blkProfileRevision, kProfileRevision.label, kProfileRevision.help, Kind::Enumerated, 2, integer(768), 0,
     kProfileRevisions},
    {&Variables::blkExecutionTime, kExecutionTime.label, kExecutionTime.help, Kind::Unsigned, 1},
    {&Variables::blkNumParameters, kNumParameters.label, kNumParameters.help,
     Kind::Unsigned, 2},
    {&Variables::blkIndexView1, kIndexView1.label, kIndexView1.help, Kind::Unsigned, 2},
    {&Variables::blkNumViewLists, kNumViewLists.label, kNumViewLists.help, Kind::Unsigned, 1},
    {&Variables::staticRevision, kStaticRevision.label, kStaticRevision.help,
     Kind::Unsigned, 2, integer(0)},
    {&Variables::tagDesc, kTag.label, kTag.help,
     Kind::Text, 32, {}, 0, {}, true},
    {&Variables::strategy, kStrategy.label, kStrategy.help,
     Kind::Unsigned, 2, integer(0), 0, {}, true},
    {&Variables::alertKey, kAlertKey.label, kAlertKey.help,
     Kind::Unsigned, 1, integer(0), 0, {}, true},
    {&Variables::batchId, kBatchId.label, kBatchId.help,
     Kind::Unsigned, 4, integer(0), 0, {}, true},
    {&Variables::batchUnit, kBatchUnit.label, kBatchUnit.help,
     Kind::Unsigned, 2, integer(0), 0, {}, true},
    {&Variables::batchOperation, kBatchOperation.label, kBatchOperation.help, Kind::Unsigned, 2, integer(0), 0, {}, true},
    {&Variables::batchPhase, kBatchPhase.label, kBatchPhase.help, Kind::Unsigned, 2, integer(0), 0, {}, true},
    {&Variables::linType, "Characterization Type  |de|Kennlinientyp  |fr|Type de caractéristique  "
            "|it|Tipo curve caratteristiche  |es|Tipo de característica"_t,
     "Selects the type of linearization. The selection LINEAR means no   linearization.  "
            "|de|Kennlinien-Typ: Bestimmt den Typ der Linearisierung. Die Auswahl   von LINEAR bedeutet, "
            "daß die Linearisierung ausgeschaltet ist.  "
            "|fr|Définit le type de linéarisation. LINEAIRE signifie que la linéarisation   est désactivée.  "
            "|it|Stabilisce il tipo di linearizzazione. La selezione di LINEAR indica   che la "
            "linearizzazione è disattivata.  "
            "|es|Determina el tipo de linelización. La selección de LINEAL significa   que la linealización "
            "está desactivada"_t,
     Kind::Enumerated, 1, integer(0), 0, kLinear, true},
    {&Variables::fsafeType, kFailSafeModeLabel,
     "Fail safe mode: Defines reaction of device if failure of the actual   used setpoint is still "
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
     Kind::Enumerated, 1, {}, 0, kFailSafeTypes, true},  // default and largest index: the block's
    {&Variables::simulationEnabled, kSimulationLabel,
     "Enable or disable of the Simulation  |de|Simulation freigeben oder sperren.  "
            "|fr|Libérer ou verrouiller la simulation.  |it|Abilita o blocca la simulazione.  "
            "|es|Habilitar o inhabilitar la simulación."_t,
     Kind::Enumerated, 1, integer(0), 0, kSwitch, true},
    {&Variables::outUnitText, "Out unit text  |de|Benutzerspezifische Einheit  |fr|Unité spécifique à l'utilisateur  "
            "|it|Unità specificata dall'utente  |es|Unidad personalizada"_t,
     "If a specific unit of OUT parameter is not in the code list (see   General Requirement) the "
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
     Kind::Text, 16, {}, 0, {}, true},
};

constexpr std::array<VariableRole, std::size(kPlainRows)> rolesOf(const PlainRow (&rows)[std::size(kPlainRows)]) {
    std::array<VariableRole, std::size(kPlainRows)> roles{};
    for (std::size_t i = 0; i < roles.size(); ++i) roles[i] = rows[i].role;
    return roles;
}

}  // namespace

const std::array<VariableRole, 24> kPlainParameters = rolesOf(kPlainRows);

// Type function block, the block's fixed number, kind 0; no host read.
CDDObject* blockObject(const AnalogInput& block, AttributeCalculation& self, int context, CDDObject* object) {
    build::Block b(self, context, object);
    b.type(ddBlockFunction).number(block.blockNumber).kind(0);
    return b.done();
}

// Label, help, class 14, the type, then read (and write) handling. The
// fail-safe type takes its default and largest index from the block.
CDDObject* plainParameter(const AnalogInput& block, AttributeCalculation& self, int context, CDDObject* object) {
    const int32_t id = build::idOf(object);
    const PlainRow& row = rowOfRole(kPlainRows, block, id);
    const bool fsafeType = id == block.variables.fsafeType;
    build::Variable v(self, context, object);
    texts(v, block, row.label, row.help).classes({14});
    switch (row.kind) {
        case Kind::Unsigned:
            v.unsignedInt(row.size).defaultValue(row.defaultValue);
            break;
        case Kind::Enumerated:
            v.enumerated(row.size, fsafeType ? block.fsafeTypeMaxIndex : row.maxIndex);
            v.defaultValue(fsafeType ? block.fsafeTypeDefault : row.defaultValue).enumerators(row.enumerators);
            break;
        case Kind::Text:
            v.type(ddTypeString, row.size);
            break;
    }
    row.writable ? v.readWrite() : v.readOnly();
    return v.done();
}

}  // namespace analog_input
