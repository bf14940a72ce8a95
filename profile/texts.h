// The texts of the PROFIBUS PA profile's standard block parameters, as every
// block of the device shows them: the block object record (relative index
// 0), the static revision, tag, strategy, alert key and target mode (1 to
// 5), the mode record (6), the alarm summary record (7) and the function
// blocks' batch record; the profile codes and revisions, the mode bits and
// the alarm-summary bits. Where one kind of block words a text of its own,
// its builder keeps it and says why.
#pragma once

#include "frame/builders.h"
#include "core/text.h"
#include "profile/modes.h"

namespace profile {

// A parameter's label and help.
struct Texts {
    // The label is one string that carries every language: the English wording first and untagged,
    // then each further language opened by two blanks and a tag such as |de|. A language may be
    // left out; kTag and the batch labels below have no German section.
    const char* label;
    // The help uses the same sectioned layout as the label. Runs of three blanks inside a section,
    // as in most helps here, are part of the wording and are kept as they stand.
    const char* help;
};

// --- The block header -----------------------------------------------------------------

inline constexpr Texts kReserved = {
    "Reserved Profile Parameter  |de|Reservierter Profilparameter  |fr|Paramètre de profil réservé  "
    "|it|Parametro di profilo riservato  |es|Parámetro de perfil reservado"_t,
    "Parameter is reserved and contains no relevant data.  "
    "|de|Parameter ist reserviert und enthält keine relevanten Daten.  "
    "|fr|Le paramètre est réservé et ne contient pas de données importantes.  "
    "|it|Questo parametro è riservato e non contiene dati di rilievo  "
    "|es|El parámetro está reservado y no contiene datos relevantes."_t};

// The record at relative index 0. Its Spanish help has no closing full stop. The function blocks
// pair this text with kFunctionBlockObjects below, whose one enumerator names the code 2.
inline constexpr Texts kBlockObject = {
    "Block Object  |de|Blockobjekt  |fr|Objet bloc  |it|Oggetto blocco  |es|Objeto bloque",
    "Type of related block.  |de|Typ des entsprechenden Blocks.  |fr|Type du bloc correspondant.  "
    "|it|Tipo del relativo blocco.  |es|Tipo del respectivo bloque"};

// The parent class and the class: each kind of block words its own helps
// (the transducer, the physical and the function blocks).
inline constexpr const char* kParentClassLabel =
    "Parent Class  |de|Hauptklasse  |fr|Catégorie principale  |it|Classe principale  |es|Clase principal"_t;
// Only the two labels are shared here. The helps that go with them differ by kind of block; the
// function blocks' pair is kFunctionBlockParentClassHelp and kFunctionBlockClassHelp further down.
inline constexpr const char* kClassLabel = "Class  |de|Klasse  |fr|Catégorie  |it|Classe  |es|Clase"_t;

// The help names four parts: the manufacturer code, the device type, the device revision and the
// DD revision. The DD revision has its own text next, which stresses that it is not the device
// revision.
inline constexpr Texts kDdReference = {
    "DD Reference  |de|DD-Referenz  |fr|Référence DD  |it|Referenza DD  |es|Referencia DD"_t,
    "The DD Reference consists of the Manufacturer Code, the Device Type,   the Device Revision and the Revision "
    "of the Device Description.  "
    "|de|Die DD-Referenz setzt sich aus dem Herstellercode, dem Gerätetyp,   der Geräterevisionsnummer und der "
    "Device-Description-Revisionsnummer   zusammen.  "
    "|fr|La référence DD se compose du code du fabricant, du type d'appareil,   du numéro de révision de "
    "l'appareil et du numéro de révision de la   description de l'appareil.  "
    "|it|È composta dal codice del costruttore, dal tipo di dispositivo, dal   numero di versione del dispositivo "
    "e dal numero di revisione della   Device-Description.  "
    "|es|La referencia DD consta del código de fabricante, el modelo de aparato,   el número de revisión del "
    "aparato y el número de revisión de la descripció    n del aparato"_t};

// The label's Spanish section ends in a blank, and the Italian help ends in three blanks before
// the Spanish tag. The Spanish help repeats the label, "Revisión DD:", before its sentence.
inline constexpr Texts kDdRevision = {
    "DD Revision  |de|DD-Revision  |fr|Révision DD  |it|Revisione DD  |es|Revisión DD "_t,
    "Revision of the Device Description (e.g. modified menu structure,   this is not the Device Revision). There "
    "is only one DD Revision per   Device Type and per Device Revision in a Host.  "
    "|de|Revision der Gerätebeschreibung (z.B. andere Menüstruktur, das ist   nicht die Geräte-Revision). Pro "
    "Gerätetyp (Device Type) und Geräte-Revision   (Device Revision) ist immer nur eine Revision der "
    "Gerätebeschreibung   (DD-Revision) im Host möglich.  "
    "|fr|Révision de la description de l'appareil (par ex. structure de menu   différente, ce n'est pas la "
    "révision de l'appareil). Une seule révision   de la description d'appareil (révision DD) est possible dans un "
    "hôte   par type d'appareil et révision d'appareil.  "
    "|it|Revisione della Device Description (p.es. una modificata struttura   del menu, non si tratta della "
    "versione del dispositivo). Nell'host   è disponibile una sola DD per ogni tipo di dispositivo (Device Type)   "
    "e per ogni sua versione (Device Revision).   "
    "|es|Revisión DD: Revisión de la descripción del aparato (p.ej. estructura   de menú modificada, ésta no es la "
    "revisión del aparato). Hay una   sola revisión DD posible por tipo de aparato y por revisión de aparato   en "
    "un host."_t};

// The text for the profile code. The codes the parameter can take, 0x4001 to 0x4082, and their
// names are in kProfiles below.
inline constexpr Texts kProfile = {
    "Profile  |de|Profil  |fr|Profil  |it|Profilo  |es|Perfil",
    "Class and term of the profile associated with the block.  "
    "|de|Klasse und Bezeichnung des zum Block gehörenden Profils.  "
    "|fr|Catégorie et désignation du profil associé au bloc.  "
    "|it|Classe e denominazione del profilo appartenente al blocco.  "
    "|es|Clase y denominación del perfil asociado al bloque."_t};

// The text for the profile revision. Its values are in kProfileRevisions below and use the
// encoding described there, major times 256 plus minor: 2.93 is 2 × 256 + 93 = 605.
inline constexpr Texts kProfileRevision = {
    "Profile Revision  |de|Profil-Revision  |fr|Révision de profil  |it|Versione profilo  |es|Versión del perfil"_t,
    "Revision number of the profile relating to the block.  |de|Revisionsnummer des Blockprofils.  "
    "|fr|Numéro de révision du profil de bloc.  |it|Versione del profilo blocco  "
    "|es|Versión del perfil referido al bloque."_t};

// The help calls the parameter reserved for future use, worded apart from kReserved. The French
// section ends in three blanks before the Italian tag.
inline constexpr Texts kExecutionTime = {
    "Execution Time  |de|Ausführungszeit  |fr|Temps d'exécution  |it|Tempo di esecuzione  |es|Periodo de ejecución"_t,
    "Parameter is reserved for future use and contains no relevant data.  "
    "|de|Parameter ist reserviert für künftige Anwendungen und enthält keine   relevanten Daten.  "
    "|fr|Ce paramètre est réservé aux applications futures et ne contient   pas de données importantes.   "
    "|it|Questo parametro è riservato per future applicazioni e non contiene   dati di rilievo.  "
    "|es|Parámetro reservado para usos futuros; no contiene datos relevantes."_t};

// The number of parameters as the physical and the function blocks give it;
// the transducer block words its label's Spanish section and its help apart.
inline constexpr Texts kNumParameters = {
    "No. of Parameters  |de|Anzahl Parameter  |fr|Nombre de paramètres  |it|Numero parametri  "
    "|es|Cantidad de parámetros"_t,
    "Number of used indices (parameters) of a block including the non-implemented   optional parameters.  "
    "|de|Anzahl der benuzten Indizes eines Blocks (Blockparameter). Diese   Zahl schließt die nicht "
    "implementierten optionalen Parameter eines   Blocks mit ein.  "
    "|fr|Nombre d'indices utilisés dans un bloc (paramètres de bloc). Ne comprend   pas les paramètres implémentés "
    "en option.  "
    "|it|Numero degli indici usati di un blocco (parametro blocco). Questo   numero contiene i parametri opzionali "
    "non implementati di un blocco.  "
    "|es|Cantidad de índices utilizados de un bloque, incluidos los parámetros   opcionales no implementados."_t};

// The label's German section repeats the English wording. This help and the next one both deal
// with view lists: this text gives the index of the first list, and kNumViewLists gives how many
// lists the block defines.
inline constexpr Texts kIndexView1 = {
    "Index of View_1  |de|Index of View_1  |fr|Index de visualisation_1  |it|Indice di visualizzazione_1  "
    "|es|Índice de View_1"_t,
    "The index of the View 1.  |de|Index View_1: Index der Anzeigeliste 1.  |fr|Index de la liste d'affichage 1.  "
    "|it|Indice della lista di visualizzazione 1  |es|Indice de View_1: El índice del listado 1."_t};

// The count of view lists. It sits beside kIndexView1, which names where the first of those lists
// starts.
inline constexpr Texts kNumViewLists = {
    "Number of View Lists  |de|Anzahl Anzeigelisten  |fr|Nombre de listes d'affichage  "
    "|it|Numero liste di visualizzazione  |es|Número de listados de visualización"_t,
    "Number of view lists defined in a block.  |de|Anzahl der Anzeigelisten die in einem Block definiert sind.  "
    "|fr|Nombre de listes d'affichage définies dans un bloc.  "
    "|it|Numero delle liste di visualizzazione che sono definite in un blocco.  "
    "|es|Número de listados de visualización definidos en un bloque."_t};

// The text for relative index 1, the first parameter after the block object record. Its English
// help says the device changes the number on every write to a static parameter, and the other
// languages say it is incremented after each parameter change.
inline constexpr Texts kStaticRevision = {
    "Static Revision No.  |de|Statische Rev.-Nr.  |fr|N° de révision statique  |it|N° di revisione statica  "
    "|es|Revisión estática n°"_t,
    "The revision level of the static data associated with the block.   The Static Revision No. is changed by the "
    "device each time data are   written to the static parameter.  "
    "|de|Der Revisionsstand von statischen Daten, die mit dem Block zusammenhängen.   Wird nach jeder "
    "Parameteränderung inkrementiert.  "
    "|fr|Date de révision des données statiques associées à un bloc. Est incrémentée   à chaque modification de "
    "paramètre.  "
    "|it|Lo stato di revisione di dati statici legati al blocco. Viene incrementato   dopo ogni modifica dei "
    "parametri.  "
    "|es|El nivel de revisión de datos estáticos relacionados con el bloque.   Se incrementa cada vez que se "
    "cambian parámetros. "_t};

// The text for relative index 2. The label has no German section, so it gives only French, Italian
// and Spanish after the English "TAG". Each help except the English and French ones describes the
// tag as freely usable.
inline constexpr Texts kTag = {
    "TAG  |fr|Repère de l'appareil  |it|TAG  |es|TAG"_t,
    "Text; can be used in any way. A recommended use is as a unique label   for a field device in the plant.  "
    "|de|TAG: Betriebsmittelkennzeichen, das frei verwendet werden kann. Es   wird empfohlen, eine eindeutige "
    "Kennzeichnung für das Feldgerät in   der Anlage zu vergeben.  "
    "|fr|Repère d'identification dans l'installation : nom univoque donné   par l'utilisateur à l'appareil.  "
    "|it|Contrassegno dei dispositivi che può essere usato liberamente. Si   raccomanda di assegnare una "
    "denominazione univoca per l'apparecchio   di campo nell'impianto.  "
    "|es|Identificador de los medios de producción que se puede utilizar libremente.   Es aconsejable asignar un "
    "identificador unívoco al aparato de campo   dentro de la instalación. "_t};

// The text for relative index 3. The help states that the block neither checks nor processes the
// value; it only serves to group blocks.
inline constexpr Texts kStrategy = {
    "Strategy  |de|Strategie  |fr|Stratégie  |it|Strategia  |es|Estrategia"_t,
    "The strategy field can be used to help group blocks. These data are   not checked or processed by the block.  "
    "|de|Das Strategie-Feld kann zur Blockgruppierung verwendet werden. Der   Wert wird nicht vom Block bearbeitet "
    "oder durch ihn geprüft.  "
    "|fr|Le champ Stratégie peut être utilisé pour regrouper des blocs. La   valeur n'est ni traitée, ni vérifiée "
    "par le bloc.  "
    "|it|Il campo strategia può essere utilizzato per il raggruppamento di   blocchi. Il valore non viene "
    "elaborato o verificato dal blocco.  "
    "|es|El campo de estrategia se puede utilizar para la agrupación de bloques.   Estos datos no son verificados "
    "o procesados por el bloque."_t};

// The text for relative index 4. The range 0 to 255 appears only inside the help text; nothing in
// this header limits the value to that range.
inline constexpr Texts kAlertKey = {
    "Alert Key  |de|Alarmschlüssel  |fr|Clé d'alarme  |it|Chiave di allarme  |es|Clave de alarma"_t,
    "The alert parameter (0 - 255) has a user-assigned value which may   be used in sorting alarms or events "
    "generated by a block.  "
    "|de|Der Alarmparameter (0 - 255) hat einen anwenderdefinierten Wert,   welcher zum Sortieren von Alarmen oder "
    "Ereignissen, die ein Block   generiert, benutzt werden kann.  "
    "|fr|Le paramètre d'alarme (0 à 255) possède une valeur définie par l'utilisateur,   utilisée pour trier les "
    "alarmes ou les événements générés par un bloc.  "
    "|it|Il parametro di allarme (0 - 255) ha un valore stabilito dall'utente   che può essere usato per la "
    "disposizione di allarmi o eventi generati   da un blocco.  "
    "|es|El parámetro de alarma (0 255) posee un valor asignado por el usuario   que se puede emplear para "
    "clasificar alarmas o eventos generados   por un bloque. "_t};

// The text for relative index 5. The modes a block can be set to are the enumerators below: five
// for the transducer and physical block (kModes), three for a function block
// (kFunctionBlockModes).
inline constexpr Texts kTargetMode = {
    "Target Mode  |de|Zielmodus  |fr|Mode cible  |it|Modo di destinazione  |es|Modo de destino",
    "Defines the target mode of the block.  |de|Einstellbarer Modus für den Block.  "
    "|fr|Mode pouvant être défini pour un bloc.  |it|Modo operativo per il blocco.  "
    "|es|Modos de destino: Modo ajustable para el bloque."_t};

// The first member of the mode record at relative index 6, together with kPermittedMode and
// kNormalMode. The help states that the block sets this mode itself, and that comparing it with
// the target shows whether the target was reached.
inline constexpr Texts kActualMode = {
    "Actual Mode  |de|Aktueller Modus  |fr|Mode actuel  |it|Modo attuale  |es|Modo actual",
    "The actual mode attribute reflects the mode of operation it is able   to achieve. Comparison of the actual "
    "with the target indicates whether   the target was achieved. The actual mode is set by the block.  "
    "|de|Der aktuelle Modus zeigt an welcher Betriebsmodus erreicht werden   kann. Der Vergleich des aktuellen "
    "Modus mit dem Zielmodus zeigt ob   der Zielmodus erreicht wurde. Der aktuelle Modus wird durch den Block "
    "gesetzt.  "
    "|fr|Le mode actuel indique le mode de fonctionnement qui peut être réalisé.   La comparaison entre le mode "
    "actuel et le mode cible indique si le   mode cible a été atteint. Le mode actuel est activé par le bloc.  "
    "|it|Il modo attuale indica il modo operativo in corso. Il confronto tra   modo attuale e modo di destinazione "
    "indica se il modo di destinazione   è stato raggiunto. Il modo attuale viene impostato dal gruppo.  "
    "|es|El modo actual indica el modo de operación que se puede alcanzar.   La comparación del modo actual con el "
    "modo de destino indica si ha   sido alcanzado el modo de destino. El modo actual lo establece el bloque. "_t};

// The member of the mode record that tells which modes the block allows. Its values can be drawn
// from the bit enumerators kModeBits or kFunctionBlockModeBits below, so several modes can be set
// at once.
inline constexpr Texts kPermittedMode = {
    "Permitted Mode  |de|Erlaubter Modus  |fr|Mode autorisé  |it|Modo permesso  |es|Modo permitido"_t,
    "The permitted mode attribute is the part of the mode parameter that   indicates what mode of operation is "
    "allowed for the block.  "
    "|de|Dieser Teil des Modusparameters zeigt an, welcher Modus für den Block   möglich ist.  "
    "|fr|Cette partie du paramètre de mode indique le mode possible pour le bloc.  "
    "|it|Questa parte del parametro indica il modo consentito per il gruppo.  "
    "|es|El atributo de modo permitido es la parte del parámetro que indica   cuál de los modos de servicio es "
    "compatible con el bloque. "_t};

// The last member of the mode record. The help describes it as the desired operating mode, a guide
// for an interface application rather than a mode the block must reach.
inline constexpr Texts kNormalMode = {
    "Normal Mode  |de|Normalmodus  |fr|Mode normal  |it|Modo normale  |es|Modo normal",
    "To help an operator select the normal mode of operation from those   available, a normal mode attribute is "
    "provided in the mode parameter.   This attribute may be used by a human interface application to help   guide "
    "the operator in setting the operation mode of a block. The   normal mode is the desired operating mode of the "
    "block.  "
    "|de|Um dem Operator eine Hilfe bei der Auswahl des normalen Beriebsmodus   geben zu können, wird ein "
    "entsprechendes Attribut im Modus-Parameter   zur Verfügung gestellt. Der Normalmodus stellt den gewünschten "
    "Betriebsmodus dar.  "
    "|fr|Pour assister l'opérateur lors de la sélection du mode de fonctionnement   normal, l'attribut "
    "correspondant est fourni dans le paramètre de   mode. Le mode normal représente le mode de fonctionnement "
    "souhaité.  "
    "|it|Per supportare l'operatore nella scelta del modo operativo normale,   nel parametro di modo viene messo a "
    "disposizione un relativo attributo.   Il modo normale rappresenta il modo operativo desiderato.  "
    "|es|Para ayudar al operador a seleccionar el modo normal de operación,   en el parámetro de modos se "
    "suministra el atributo correspondiente.   El modo normal constituye el modo de operación deseado. "_t};

// The first of the four members of the alarm summary record at relative index 7. Current,
// unacknowledged, unreported and disabled each state one alarm condition, and the alarm-summary
// bits below name the bits each of them holds.
inline constexpr Texts kCurrentAlarmSum = {
    "Current State Alarm Sum  |de|Aktueller Summenalarm  |fr|Etat actuel de l'alarme groupée  "
    "|it|Allarme cumulativo attuale  |es|Alarma agrupada actual"_t,
    "The alarm sum of the current alarm state.  |de|Summenalarm für Alarmstatus AKTUELL.  "
    "|fr|Alarme groupée pour l'état d'alarme ACTUEL  |it|Allarme cumulativo per lo stato di allarme ATTUALE  "
    "|es|La alarma agrupada para el status de alarma ACTUAL."_t};

// The unacknowledged member of the alarm summary record. Its Spanish help says "IGNORADO" where
// the other languages say unacknowledged; the wording stands as written.
inline constexpr Texts kUnacknowledgedAlarmSum = {
    "Unacknowledged State Alarm Sum  |de|Unquittierter Summenalarm  |fr|Alarme groupée non acquittée  "
    "|it|Allarme cumulativo non confermato  |es|Alarma agrupada sin confirmar"_t,
    "The alarm sum of the unacknowledged alarm state.  |de|Summenalarm für Alarmstatus UNQUITTIERT.  "
    "|fr|Alarme groupée pour l'état d'alarme NON ACQUITTE.  "
    "|it|Allarme cumulativo per stato di allarme NON CONFERMATO.  |es|Alarma agrupada para el status IGNORADO."_t};

// The unreported member of the alarm summary record. Its Italian help has no closing full stop
// before the Spanish tag.
inline constexpr Texts kUnreportedAlarmSum = {
    "Unreported State Alarm Sum  |de|Ungemeldeter Summenalarm  |fr|Alarme groupée non signalée  "
    "|it|Allarme cumulativo non segnalato  |es|Alarma agrupada no declarada"_t,
    "The alarm sum of the unreported alarm state.  |de|Summenalarm für Alarmstatus UNGEMELDET.  "
    "|fr|Alarme groupée pour l'état d'alarme NON SIGNALE.  "
    "|it|Allarme cumulativo per stato di allarme NON SEGNALATO  "
    "|es|Alarma agrupada para el status de alarma NO DECLARADA."_t};

// The disabled member of the alarm summary record. Its French help says "Somme d'alarme", while
// the other three French helps say "Alarme groupée".
inline constexpr Texts kDisabledAlarmSum = {
    "Disabled State Alarm Sum  |de|Deaktivierter Summenalarm  |fr|Alarme groupée désactivée  "
    "|it|Allarme cumulativo disattivato  |es|Alarma agrupada desactivada"_t,
    "The alarm sum of the disabled alarm state.  |de|Summenalarm für Alarmstatus DEAKTIVIERT.  "
    "|fr|Somme d'alarme pour l'état d'alarme DESACTIVE  |it|Allarme cumulativo per stato di allarme DISATTIVATO.  "
    "|es|Alarma agrupada para el status de alarma DESACTIVADA."_t};

// The unit of a block's values (the output unit of a function block).
inline constexpr Texts kUnit = {
    "Unit  |de|Einheit  |fr|Unité  |it|Unità  |es|Unidad"_t,
    "Engineering unit to be displayed with the Digital Value representation,   Minimum Span, Upper Range Value, "
    "Lower Range Value, Lower Sensor   Limit, and Upper Sensor Limit.  "
    "|de|Physikal. Einheit angezeigt mit dem digitalen Wert für min. Meßspanne,   Meßende, Meßanfang, untere "
    "Meßbereichsgrenze und obere Meßbereichsgrenze.  "
    "|fr|Unité physique affichée avec la valeur numérique pour la plage de   mesure min., la fin de la mesure, le "
    "début de la mesure, la limite   de l'étendue de mesure inférieure et la limite de l'étendue de mesure   "
    "supérieure.  "
    "|it|Unità visualizzata con il valore digitale per il campo min. di misurazione,   fine misurazione, inizio "
    "misurazione, soglia inferiore campo di misurazione   e soglia superiore campo di misurazione.  "
    "|es|Unidad física que se visualiza con el valor digital del alcance mínimo,   inicio y final de medida, "
    "límite inferior y límite superior del rango   de medida."_t};

// --- Function blocks -----------------------------------------------------------------

// The block object, parent class and class helps of every function block.
inline constexpr build::Enumerator kFunctionBlockObjects[] = {
    {2, "Function Block  |de|Function Block  |fr|Bloc fonctionnel  |it|Blocco funzionale  |es|Bloque de función"_t},
};

// Goes with kParentClassLabel above. Every section begins by repeating the label, as in "Parent
// Class:" and "Hauptklasse:".
inline constexpr const char* kFunctionBlockParentClassHelp =
    "Parent Class: Defines the function block parent class (Input, Output,   Control etc.).  "
    "|de|Hauptklasse: Bestimmt die Hauptklasse des Function Block (Eingang,   Ausgang, Steuerung usw.).  "
    "|fr|Catégorie principale : définit la catégorie principale du bloc de   fonctions (entrée, sortie, élément "
    "de réglage, etc.).  "
    "|it|Classe principale: determina la classe principale del blocco funzionale   (ingresso, uscita, elemento "
    "di posizionamento etc)  "
    "|es|Clase principal: define la clase principal del bloque de función   (entrada, salida, control, etc.)"_t;

// Goes with kClassLabel above. Like the parent class help, each section opens with the label
// followed by a colon.
inline constexpr const char* kFunctionBlockClassHelp =
    "Class: Defines the function block class (Analog Input, Discrete Input etc.).  "
    "|de|Klasse: Bestimmt die Klasse des Function Block (Analogeingang, Diskreter   Eingang usw.).  "
    "|fr|Catégorie : définit la catégorie principale du bloc de fonctions   (entrée analogique, entrée TOR, "
    "etc.)  "
    "|it|Classe: determina la funzione del blocco funzionale (ingresso analogico,   ingresso digitale etc.)  "
    "|es|Clase: Define la clase del bloque de función (entrada analógica,   entrada digital, etc.)."_t;

// The first of the four members of the batch record, together with kBatchUnit, kBatchOperation and
// kBatchPhase. None of the four labels has a German section, and each German help begins with the
// English label.
inline constexpr Texts kBatchId = {
    "Batch ID  |fr|Batch ID  |it|Batch ID  |es|Batch ID",
    "Identifies a certain batch to allow assignment of equipment-related   information (e.g. faults, alarms ...) "
    "to the batch.  "
    "|de|Batch ID: identifiziert eine bestimmte Charge, um eine Zuweisung   der gerätespezifischen Information "
    "(z. B. Fehler, Alarme,...) zu   erlauben.  "
    "|fr|Identifie un lot pour permettre l'affectation des informations spécifiques   à l'appareil (par ex. "
    "erreurs, alarmes,...).  "
    "|it|Batch ID: identifica un determinato batch, che permette la trasmissione   di informazioni specifiche "
    "del dispositivo (ad es. guasti, allarmi....).  "
    "|es|Batch ID: identifica una receta determinada que permite la asignación   de la información específica "
    "del aparato (p.ej. fallos, alarmas, ...)"_t};

// The second member of the batch record. Its help says it names either the active unit procedure
// or the unit it runs on.
inline constexpr Texts kBatchUnit = {
    "Batch Unit  |fr|Batch Unit  |it|Batch Unit  |es|Batch Unit",
    "Identifies the active Control Recipe Unit Procedure or the related   Unit (e.g. reactor, centrifuge, "
    "drier).  "
    "|de|Batch Unit: identifiziert das aktive Steuerrezeptverfahren oder die   zugeordnete Einheit (z. B. "
    "Reaktor, Zentrifuge, Trockner).  "
    "|fr|Identifie la procédure de recette de commande active ou l'entité   associée (par ex. réacteur, "
    "centrifigeuse, séchoir).  "
    "|it|Batch Unit: identifica la procedura attiva del programma di controllo   sull'unità assegnata (ad es. "
    "reattore, centrifuga, essiccatore).  "
    "|es|Batch Unit: identifica el proceso activo en la unidad de control   de la receta o la unidad "
    "correspondiente (p.ej. reactor, centrífuga,   secadora)."_t};

// The third member of the batch record. Its help ties it to the active control recipe operation.
inline constexpr Texts kBatchOperation = {
    "Batch Operation  |fr|Batch Operation  |it|Batch Operation  |es|Batch Operation",
    "Identifies the active Control Recipe Operation.  "
    "|de|Batch Operation: identifiziert die aktive Steuerrezeptbedienung.  "
    "|fr|Identifie l'opération de recette de commande active.  "
    "|it|Batch Operation: identifica l'uso attivo del programma di controllo.  "
    "|es|Batch Operation: identifica la operación activa en el control de   la receta."_t};

// The last member of the batch record. Neither its label nor its help carries the _t suffix that
// most texts in this file use.
inline constexpr Texts kBatchPhase = {
    "Batch Phase  |fr|Batch Phase  |it|Batch Phase  |es|Batch Phase",
    "Identifies the active Control Recipe Phase.  |de|Batch Phase: identifiziert die aktive Steuerrezeptphase.  "
    "|fr|Identifie la phase de recette de commande active  "
    "|it|Batch Phase: identifica la fase attiva del programma di controllo  "
    "|es|Batch Phase: identifica la fase activa en el control de la receta"};

// --- Enumerations -----------------------------------------------------------------------

constexpr build::Enumerator kProfiles[] = {
    {0x4001, "PROFIBUS PA, Compact Class A  |fr|PROFIBUS PA, Compact Classe A  |it|PROFIBUS PA, Compact Class A  "
             "|es|PROFIBUS PA, Compact Class A"},
    {0x4002, "PROFIBUS PA, Compact Class B  |fr|PROFIBUS PA, Compact Classe B  |it|PROFIBUS PA, Compact Class B  "
             "|es|PROFIBUS PA, Compact Class B"},
    {0x4081, "PROFIBUS PA, Simple Class A  |fr|PROFIBUS PA, Simple Classe A  |it|PROFIBUS PA, Simple ClassA  "
             "|es|PROFIBUS PA, Simple Class A"},
    {0x4082, "PROFIBUS PA, Simple Class B  |fr|PROFIBUS PA, Simple Classe B  |it|PROFIBUS PA, Simple Class B  "
             "|es|PROFIBUS PA, Simple Class B"},
};

// The profile revisions 2.90 to 3.0 of the physical and the function blocks:
// the major revision times 256 plus the minor one. The transducer block
// offers four revisions of its own.
constexpr build::Enumerator kProfileRevisions[] = {
    {602, "2.90"}, {603, "2.91"}, {604, "2.92"}, {605, "2.93"}, {606, "2.94"}, {607, "2.95"},
    {608, "2.96"}, {609, "2.97"}, {610, "2.98"}, {611, "2.99"}, {768, "3.0"},
};

// The three mode texts that need a translation. kModes and kModeBits both use them, as do the
// function-block lists for O/S. AUTO and MAN stay as plain "AUTO" and "MAN" literals in every
// list. The Spanish section here ends in a blank.
constexpr const char* kRemoteCascade =
    "Remote Cascade (RCAS)  |de|Fernkaskade  |fr|Cascade déportée  |it|Cascata remota  |es|Cascada remota "_t;
// The Italian section explains the mode in brackets and is much longer than the other languages;
// it stands as written.
constexpr const char* kLocalOverride =
    "Local Override (LO)  |de|Lokale Überlagerung  |fr|Commande de hevauchement locale prioritaire  "
    "|it|Comando locale (il comando locale ha priorità sul comando automatico)  |es|Superposición local"_t;
// The one translated mode that the function-block lists share with the five-mode lists.
constexpr const char* kOutOfService =
    "Out of Service (O/S)  |de|Außer Betrieb  |fr|Hors service  |it|Fuori servizio  |es|Fuera de servicio"_t;

// The five modes of the transducer and the physical block, as enumerators
// and as bits.
constexpr build::Enumerator kModes[] = {{kModeRemoteCascade, kRemoteCascade},
                                       {kModeAuto, "AUTO"},
                                       {kModeManual, "MAN"},
                                       {kModeLocalOverride, kLocalOverride},
                                       {kModeOutOfService, kOutOfService}};
// The same constants and texts as kModes, in the same order, for the permitted-mode bits. When a
// mode is added or renamed in one list, the other must match, or the permitted bits will not line
// up with the enumerated modes.
constexpr build::BitEnumerator kModeBits[] = {{kModeRemoteCascade, kRemoteCascade},
                                              {kModeAuto, "AUTO"},
                                              {kModeManual, "MAN"},
                                              {kModeLocalOverride, kLocalOverride},
                                              {kModeOutOfService, kOutOfService}};
// The three modes of a function block.
constexpr build::Enumerator kFunctionBlockModes[] = {
    {kModeAuto, "AUTO"}, {kModeManual, "MAN"}, {kModeOutOfService, kOutOfService}};
// The bit form of kFunctionBlockModes. Like that list, it leaves out remote cascade and local
// override.
constexpr build::BitEnumerator kFunctionBlockModeBits[] = {
    {kModeAuto, "AUTO"}, {kModeManual, "MAN"}, {kModeOutOfService, kOutOfService}};

// The alarm summary's bits. Mask 0 names the value without any bit set.
constexpr const char* kNoAlarm = "No Alarm  |de|Kein Alarm  |fr|Pas d'alarme  |it|Nessun allarme  |es|No alarma";
// Kept apart because both alarm-summary lists take the same bit 0x8000 with the same text. In
// kAlarmSums it is the only bit besides the zero mask; in kFunctionBlockAlarmSums it follows the
// four limit bits.
constexpr build::BitEnumerator kParameterModification = {
    0x8000, "Parameter modification  |de|Parametersatz-Änderung  |fr|Modification du jeu de paramètres  "
            "|it|Modifica set di parametri  |es|Modificación de los parámetros"_t};
// A summary value of 0x8000 names "Parameter modification", and 0 names "No Alarm".
// kFunctionBlockAlarmSums has no zero entry.
constexpr build::BitEnumerator kAlarmSums[] = {{0, kNoAlarm}, kParameterModification};

// The function blocks' four limits as the alarm summary and the alarm
// records name them. The Italian section ends in three blanks.
inline constexpr const char* kUpperLimitAlarm =
    "Upper Limit Alarm  |de|Oberer Alarmgrenzwert  |fr|Limite d'alarme supérieure  "
    "|it|Valore limite superiore allarme   |es|Valor límite superior de la alarma"_t;
// Like kUpperLimitAlarm, the Italian section ends in three blanks before the Spanish tag. This
// text holds bit 0x0400 in kFunctionBlockAlarmSums.
inline constexpr const char* kUpperLimitWarning =
    "Upper Limit Warning  |de|Oberer Warngrenzwert  |fr|Limite d'avertissement supérieure  "
    "|it|Valore limite superiore avviso   |es|Valor límite superior de advertencia"_t;
// This text is declared before the lower alarm, but in kFunctionBlockAlarmSums it takes the higher
// bit, 0x1000.
inline constexpr const char* kLowerLimitWarning =
    "Lower Limit Warning  |de|Unterer Warngrenzwert  |fr|Limite d'avertissement inférieure  "
    "|it|Valore limite inferiore avviso   |es|Valor límite inferior de advertencia"_t;
// This text is declared after the lower warning, but in kFunctionBlockAlarmSums it takes the lower
// bit, 0x0800.
inline constexpr const char* kLowerLimitAlarm =
    "Lower Limit Alarm  |de|Unterer Alarmgrenzwert  |fr|Limite d'alarme inférieure  "
    "|it|Valore limite inferiore allarme   |es|Valor límite inferior de la alarma"_t;
// The bits rise from 0x0200 to 0x1000 and then jump to 0x8000. For example, a summary of 0x8600 is
// 0x8000 + 0x0400 + 0x0200, which names parameter modification, the upper limit warning and the
// upper limit alarm.
constexpr build::BitEnumerator kFunctionBlockAlarmSums[] = {
    {0x0200, kUpperLimitAlarm},
    {0x0400, kUpperLimitWarning},
    {0x0800, kLowerLimitAlarm},
    {0x1000, kLowerLimitWarning},
    kParameterModification,
};

// The codes 250 to 253 that the profile's enumerations reserve, and that the
// output units repeat as 1996, 1998 and 1999.
constexpr const char* kNotUsed =
    "Not used  |de|Nicht verwendet  |fr|Non utilisé  |it|Non utilizzato  |es|No utilizado"_t;
// One of the reserved-code texts described with kNotUsed above. Its Italian section reads "Non
// previsto" and its Spanish section reads only "Sin".
constexpr const char* kNone = "None  |de|Kein  |fr|Aucun  |it|Non previsto  |es|Sin";
// Another reserved-code text. Like kNone, it is a plain literal without the _t suffix.
constexpr const char* kUnknown = "Unknown  |de|Unbekannt  |fr|Inconnu  |it|Sconosciuto  |es|Desconocido";
// The last reserved-code text. Unlike kNone and kUnknown, it carries the _t suffix, as kNotUsed
// does.
constexpr const char* kSpecial = "Special  |de|Sonder  |fr|Spécial  |it|Speciale  |es|Especial"_t;

}  // namespace profile
