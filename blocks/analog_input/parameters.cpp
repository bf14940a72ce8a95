// The block's parameters whose attributes are all fixed and of class 14
// alone: the twelve values of the block header record, the static revision,
// the tag, the strategy, the alert key, the batch information, the
// characterization type, the fail-safe type, the simulation switch and the
// output unit text. One family: each row says what its variable is.
#include "blocks/analog_input/template.h"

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

constexpr build::Enumerator kObjects[] = {
    {2, "Function Block  |de|Function Block  |fr|Bloc fonctionnel  |it|Blocco funzionale  "
        "|es|Bloque de función"_t}};
constexpr build::Enumerator kParentClasses[] = {
    {1, "Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada"_t}};
constexpr build::Enumerator kClasses[] = {
    {1, "Analog Input  |de|Analogeingang  |fr|Entrée analogique  |it|Ingresso analogico  "
        "|es|Entrada analógica"_t}};
constexpr build::Enumerator kProfiles[] = {
    {16385, "PROFIBUS PA, Compact Class A  |fr|PROFIBUS PA, Compact Classe A  |it|PROFIBUS PA, Compact Class A  "
            "|es|PROFIBUS PA, Compact Class A"},
    {16386, "PROFIBUS PA, Compact Class B  |fr|PROFIBUS PA, Compact Classe B  |it|PROFIBUS PA, Compact Class B  "
            "|es|PROFIBUS PA, Compact Class B"},
    {16513, "PROFIBUS PA, Simple Class A  |fr|PROFIBUS PA, Simple Classe A  |it|PROFIBUS PA, Simple ClassA  "
            "|es|PROFIBUS PA, Simple Class A"},
    {16514, "PROFIBUS PA, Simple Class B  |fr|PROFIBUS PA, Simple Classe B  |it|PROFIBUS PA, Simple Class B  "
            "|es|PROFIBUS PA, Simple Class B"},
};
// Major revision times 256 plus minor revision.
constexpr build::Enumerator kProfileRevisions[] = {
    {602, "2.90"}, {603, "2.91"}, {604, "2.92"}, {605, "2.93"}, {606, "2.94"}, {607, "2.95"},
    {608, "2.96"}, {609, "2.97"}, {610, "2.98"}, {611, "2.99"}, {768, "3.0"},
};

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
constexpr PlainRow kPlainRows[] = {
    {&Variables::blkReserve,
     "Reserved Profile Parameter  |de|Reservierter Profilparameter  |fr|Paramètre de profil réservé  "
     "|it|Parametro di profilo riservato  |es|Parámetro de perfil reservado"_t,
     "Parameter is reserved and contains no relevant data.  "
     "|de|Parameter ist reserviert und enthält keine relevanten Daten.  "
     "|fr|Le paramètre est réservé et ne contient pas de données importantes.  "
     "|it|Questo parametro è riservato e non contiene dati di rilievo  "
     "|es|El parámetro está reservado y no contiene datos relevantes."_t, Kind::Unsigned, 1},
    {&Variables::blkObject, "Block Object  |de|Blockobjekt  |fr|Objet bloc  |it|Oggetto blocco  |es|Objeto bloque",
     "Type of related block.  |de|Typ des entsprechenden Blocks.  |fr|Type du bloc correspondant.  "
     "|it|Tipo del relativo blocco.  |es|Tipo del respectivo bloque", Kind::Enumerated, 1, {}, 2, kObjects},
    {&Variables::blkParentClass,
     "Parent Class  |de|Hauptklasse  |fr|Catégorie principale  |it|Classe principale  |es|Clase principal"_t,
     "Parent Class: Defines the function block parent class (Input, Output,   Control etc.).  "
     "|de|Hauptklasse: Bestimmt die Hauptklasse des Function Block (Eingang,   Ausgang, Steuerung usw.).  "
     "|fr|Catégorie principale : définit la catégorie principale du bloc de   fonctions (entrée, "
     "sortie, élément de réglage, etc.).  "
     "|it|Classe principale: determina la classe principale del blocco funzionale   (ingresso, "
     "uscita, elemento di posizionamento etc)  "
     "|es|Clase principal: define la clase principal del bloque de función   (entrada, salida, "
     "control, etc.)"_t,
     Kind::Enumerated, 1, {}, 1, kParentClasses},
    {&Variables::blkClass, "Class  |de|Klasse  |fr|Catégorie  |it|Classe  |es|Clase"_t,
     "Class: Defines the function block class (Analog Input, Discrete Input etc.).  "
     "|de|Klasse: Bestimmt die Klasse des Function Block (Analogeingang, Diskreter   Eingang usw.).  "
     "|fr|Catégorie : définit la catégorie principale du bloc de fonctions   (entrée analogique, "
     "entrée TOR, etc.)  "
     "|it|Classe: determina la funzione del blocco funzionale (ingresso analogico,   ingresso "
     "digitale etc.)  "
     "|es|Clase: Define la clase del bloque de función (entrada analógica,   entrada digital, etc.)."_t,
     Kind::Enumerated, 1, {}, 1, kClasses},
    {&Variables::blkDdReference,
     "DD Reference  |de|DD-Referenz  |fr|Référence DD  |it|Referenza DD  |es|Referencia DD"_t,
     "The DD Reference consists of the Manufacturer Code, the Device Type,   the Device Revision and "
     "the Revision of the Device Description.  "
     "|de|Die DD-Referenz setzt sich aus dem Herstellercode, dem Gerätetyp,   der "
     "Geräterevisionsnummer und der Device-Description-Revisionsnummer   zusammen.  "
     "|fr|La référence DD se compose du code du fabricant, du type d'appareil,   du numéro de "
     "révision de l'appareil et du numéro de révision de la   description de l'appareil.  "
     "|it|È composta dal codice del costruttore, dal tipo di dispositivo, dal   numero di versione "
     "del dispositivo e dal numero di revisione della   Device-Description.  "
     "|es|La referencia DD consta del código de fabricante, el modelo de aparato,   el número de "
     "revisión del aparato y el número de revisión de la descripció    n del aparato"_t,
     Kind::Unsigned, 4},
    {&Variables::blkDdRevision,
     "DD Revision  |de|DD-Revision  |fr|Révision DD  |it|Revisione DD  |es|Revisión DD "_t,
     "Revision of the Device Description (e.g. modified menu structure,   this is not the Device "
     "Revision). There is only one DD Revision per   Device Type and per Device Revision in a Host.  "
     "|de|Revision der Gerätebeschreibung (z.B. andere Menüstruktur, das ist   nicht die "
     "Geräte-Revision). Pro Gerätetyp (Device Type) und Geräte-Revision   (Device Revision) ist "
     "immer nur eine Revision der Gerätebeschreibung   (DD-Revision) im Host möglich.  "
     "|fr|Révision de la description de l'appareil (par ex. structure de menu   différente, ce n'est "
     "pas la révision de l'appareil). Une seule révision   de la description d'appareil (révision "
     "DD) est possible dans un hôte   par type d'appareil et révision d'appareil.  "
     "|it|Revisione della Device Description (p.es. una modificata struttura   del menu, non si "
     "tratta della versione del dispositivo). Nell'host   è disponibile una sola DD per ogni tipo di "
     "dispositivo (Device Type)   e per ogni sua versione (Device Revision).   "
     "|es|Revisión DD: Revisión de la descripción del aparato (p.ej. estructura   de menú "
     "modificada, ésta no es la revisión del aparato). Hay una   sola revisión DD posible por tipo "
     "de aparato y por revisión de aparato   en un host."_t,
     Kind::Unsigned, 2},
    // Registered as unsigned, built as an enumeration: the builder's type holds.
    {&Variables::blkProfile, "Profile  |de|Profil  |fr|Profil  |it|Profilo  |es|Perfil",
     "Class and term of the profile associated with the block.  "
     "|de|Klasse und Bezeichnung des zum Block gehörenden Profils.  "
     "|fr|Catégorie et désignation du profil associé au bloc.  "
     "|it|Classe e denominazione del profilo appartenente al blocco.  "
     "|es|Clase y denominación del perfil asociado al bloque."_t, Kind::Enumerated, 2, {}, 16514,
     kProfiles},
    {&Variables::blkProfileRevision,
     "Profile Revision  |de|Profil-Revision  |fr|Révision de profil  |it|Versione profilo  "
     "|es|Versión del perfil"_t,
     "Revision number of the profile relating to the block.  |de|Revisionsnummer des Blockprofils.  "
     "|fr|Numéro de révision du profil de bloc.  |it|Versione del profilo blocco  "
     "|es|Versión del perfil referido al bloque."_t, Kind::Enumerated, 2, integer(768), 0,
     kProfileRevisions},
    {&Variables::blkExecutionTime,
     "Execution Time  |de|Ausführungszeit  |fr|Temps d'exécution  |it|Tempo di esecuzione  "
     "|es|Periodo de ejecución"_t,
     "Parameter is reserved for future use and contains no relevant data.  "
     "|de|Parameter ist reserviert für künftige Anwendungen und enthält keine   relevanten Daten.  "
     "|fr|Ce paramètre est réservé aux applications futures et ne contient   pas de données "
     "importantes.   "
     "|it|Questo parametro è riservato per future applicazioni e non contiene   dati di rilievo.  "
     "|es|Parámetro reservado para usos futuros; no contiene datos relevantes."_t, Kind::Unsigned, 1},
    {&Variables::blkNumParameters,
     "No. of Parameters  |de|Anzahl Parameter  |fr|Nombre de paramètres  |it|Numero parametri  "
     "|es|Cantidad de parámetros"_t,
     "Number of used indices (parameters) of a block including the non-implemented   optional "
     "parameters.  "
     "|de|Anzahl der benuzten Indizes eines Blocks (Blockparameter). Diese   Zahl schließt die nicht "
     "implementierten optionalen Parameter eines   Blocks mit ein.  "
     "|fr|Nombre d'indices utilisés dans un bloc (paramètres de bloc). Ne comprend   pas les "
     "paramètres implémentés en option.  "
     "|it|Numero degli indici usati di un blocco (parametro blocco). Questo   numero contiene i "
     "parametri opzionali non implementati di un blocco.  "
     "|es|Cantidad de índices utilizados de un bloque, incluidos los parámetros   opcionales no "
     "implementados."_t,
     Kind::Unsigned, 2},
    {&Variables::blkIndexView1,
     "Index of View_1  |de|Index of View_1  |fr|Index de visualisation_1  "
     "|it|Indice di visualizzazione_1  |es|Índice de View_1"_t,
     "The index of the View 1.  |de|Index View_1: Index der Anzeigeliste 1.  "
     "|fr|Index de la liste d'affichage 1.  |it|Indice della lista di visualizzazione 1  "
     "|es|Indice de View_1: El índice del listado 1."_t, Kind::Unsigned, 2},
    {&Variables::blkNumViewLists,
     "Number of View Lists  |de|Anzahl Anzeigelisten  |fr|Nombre de listes d'affichage  "
     "|it|Numero liste di visualizzazione  |es|Número de listados de visualización"_t,
     "Number of view lists defined in a block.  "
     "|de|Anzahl der Anzeigelisten die in einem Block definiert sind.  "
     "|fr|Nombre de listes d'affichage définies dans un bloc.  "
     "|it|Numero delle liste di visualizzazione che sono definite in un blocco.  "
     "|es|Número de listados de visualización definidos en un bloque."_t, Kind::Unsigned, 1},
    {&Variables::staticRevision,
     "Static Revision No.  |de|Statische Rev.-Nr.  |fr|N° de révision statique  "
     "|it|N° di revisione statica  |es|Revisión estática n°"_t,
     "The revision level of the static data associated with the block.   The Static Revision No. is "
     "changed by the device each time data are   written to the static parameter.  "
     "|de|Der Revisionsstand von statischen Daten, die mit dem Block zusammenhängen.   Wird nach "
     "jeder Parameteränderung inkrementiert.  "
     "|fr|Date de révision des données statiques associées à un bloc. Est incrémentée   à chaque "
     "modification de paramètre.  "
     "|it|Lo stato di revisione di dati statici legati al blocco. Viene incrementato   dopo ogni "
     "modifica dei parametri.  "
     "|es|El nivel de revisión de datos estáticos relacionados con el bloque.   Se incrementa cada "
     "vez que se cambian parámetros. "_t,
     Kind::Unsigned, 2, integer(0)},
    {&Variables::tagDesc, "TAG  |fr|Repère de l'appareil  |it|TAG  |es|TAG"_t,
     "Text; can be used in any way. A recommended use is as a unique label   for a field device in "
     "the plant.  "
     "|de|TAG: Betriebsmittelkennzeichen, das frei verwendet werden kann. Es   wird empfohlen, eine "
     "eindeutige Kennzeichnung für das Feldgerät in   der Anlage zu vergeben.  "
     "|fr|Repère d'identification dans l'installation : nom univoque donné   par l'utilisateur à "
     "l'appareil.  "
     "|it|Contrassegno dei dispositivi che può essere usato liberamente. Si   raccomanda di "
     "assegnare una denominazione univoca per l'apparecchio   di campo nell'impianto.  "
     "|es|Identificador de los medios de producción que se puede utilizar libremente.   Es "
     "aconsejable asignar un identificador unívoco al aparato de campo   dentro de la instalación. "_t,
     Kind::Text, 32, {}, 0, {}, true},
    {&Variables::strategy, "Strategy  |de|Strategie  |fr|Stratégie  |it|Strategia  |es|Estrategia"_t,
     "The strategy field can be used to help group blocks. These data are   not checked or processed "
     "by the block.  "
     "|de|Das Strategie-Feld kann zur Blockgruppierung verwendet werden. Der   Wert wird nicht vom "
     "Block bearbeitet oder durch ihn geprüft.  "
     "|fr|Le champ Stratégie peut être utilisé pour regrouper des blocs. La   valeur n'est ni "
     "traitée, ni vérifiée par le bloc.  "
     "|it|Il campo strategia può essere utilizzato per il raggruppamento di   blocchi. Il valore non "
     "viene elaborato o verificato dal blocco.  "
     "|es|El campo de estrategia se puede utilizar para la agrupación de bloques.   Estos datos no "
     "son verificados o procesados por el bloque."_t,
     Kind::Unsigned, 2, integer(0), 0, {}, true},
    {&Variables::alertKey,
     "Alert Key  |de|Alarmschlüssel  |fr|Clé d'alarme  |it|Chiave di allarme  |es|Clave de alarma"_t,
     "The alert parameter (0 - 255) has a user-assigned value which may   be used in sorting alarms "
     "or events generated by a block.  "
     "|de|Der Alarmparameter (0 - 255) hat einen anwenderdefinierten Wert,   welcher zum Sortieren "
     "von Alarmen oder Ereignissen, die ein Block   generiert, benutzt werden kann.  "
     "|fr|Le paramètre d'alarme (0 à 255) possède une valeur définie par l'utilisateur,   utilisée "
     "pour trier les alarmes ou les événements générés par un bloc.  "
     "|it|Il parametro di allarme (0 - 255) ha un valore stabilito dall'utente   che può essere "
     "usato per la disposizione di allarmi o eventi generati   da un blocco.  "
     "|es|El parámetro de alarma (0 255) posee un valor asignado por el usuario   que se puede "
     "emplear para clasificar alarmas o eventos generados   por un bloque. "_t,
     Kind::Unsigned, 1, integer(0), 0, {}, true},
    {&Variables::batchId, "Batch ID  |fr|Batch ID  |it|Batch ID  |es|Batch ID",
     "Identifies a certain batch to allow assignment of equipment-related   information (e.g. "
     "faults, alarms ...) to the batch.  "
     "|de|Batch ID: identifiziert eine bestimmte Charge, um eine Zuweisung   der gerätespezifischen "
     "Information (z. B. Fehler, Alarme,...) zu   erlauben.  "
     "|fr|Identifie un lot pour permettre l'affectation des informations spécifiques   à l'appareil "
     "(par ex. erreurs, alarmes,...).  "
     "|it|Batch ID: identifica un determinato batch, che permette la trasmissione   di informazioni "
     "specifiche del dispositivo (ad es. guasti, allarmi....).  "
     "|es|Batch ID: identifica una receta determinada que permite la asignación   de la información "
     "específica del aparato (p.ej. fallos, alarmas, ...)"_t,
     Kind::Unsigned, 4, integer(0), 0, {}, true},
    {&Variables::batchUnit, "Batch Unit  |fr|Batch Unit  |it|Batch Unit  |es|Batch Unit",
     "Identifies the active Control Recipe Unit Procedure or the related   Unit (e.g. reactor, "
     "centrifuge, drier).  "
     "|de|Batch Unit: identifiziert das aktive Steuerrezeptverfahren oder die   zugeordnete Einheit "
     "(z. B. Reaktor, Zentrifuge, Trockner).  "
     "|fr|Identifie la procédure de recette de commande active ou l'entité   associée (par ex. "
     "réacteur, centrifigeuse, séchoir).  "
     "|it|Batch Unit: identifica la procedura attiva del programma di controllo   sull'unità "
     "assegnata (ad es. reattore, centrifuga, essiccatore).  "
     "|es|Batch Unit: identifica el proceso activo en la unidad de control   de la receta o la "
     "unidad correspondiente (p.ej. reactor, centrífuga,   secadora)."_t,
     Kind::Unsigned, 2, integer(0), 0, {}, true},
    {&Variables::batchOperation, "Batch Operation  |fr|Batch Operation  |it|Batch Operation  |es|Batch Operation",
     "Identifies the active Control Recipe Operation.  "
     "|de|Batch Operation: identifiziert die aktive Steuerrezeptbedienung.  "
     "|fr|Identifie l'opération de recette de commande active.  "
     "|it|Batch Operation: identifica l'uso attivo del programma di controllo.  "
     "|es|Batch Operation: identifica la operación activa en el control de   la receta."_t, Kind::Unsigned, 2, integer(0), 0, {}, true},
    {&Variables::batchPhase, "Batch Phase  |fr|Batch Phase  |it|Batch Phase  |es|Batch Phase",
     "Identifies the active Control Recipe Phase.  "
     "|de|Batch Phase: identifiziert die aktive Steuerrezeptphase.  "
     "|fr|Identifie la phase de recette de commande active  "
     "|it|Batch Phase: identifica la fase attiva del programma di controllo  "
     "|es|Batch Phase: identifica la fase activa en el control de la receta", Kind::Unsigned, 2, integer(0), 0, {}, true},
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
