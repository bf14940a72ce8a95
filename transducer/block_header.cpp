// The transducer block object and its block header: the parameters at the
// relative indices 0 to 7 of every block (the block object record, the
// static revision, tag, strategy, alert key, target mode, the mode record
// and the alarm summary record), with the commands that read and write them.
#include "frame/builders.h"
#include "transducer/profile_texts.h"
#include "transducer/subsystems.h"

namespace transducer {
namespace {

using build::BitEnumerator;
using build::Enumerator;
using build::integer;

CDDObject* transducerBlock(AttributeCalculation& self, int context, CDDObject* object) {
    build::Block b(self, context, object);
    b.type(ddBlockTransducer).number(1).kind(0);
    return b.done();
}

// --- Enumerations -----------------------------------------------------------------

constexpr Enumerator kBlockObjects[] = {
    {3, "Transducer Block  |de|Transducer Block  |fr|Bloc transducteur  |it|Blocco trasduttore  "
        "|es|Bloque transductor"},
};

constexpr Enumerator kParentClasses[] = {
    {1, "Pressure  |de|Druck  |fr|Pression  |it|Pressione  |es|Presión"_t},
    {2, "Temperature  |de|Temperatur  |fr|Température  |it|Temperatura  |es|Temperatura"_t},
    {3, "Flow  |de|Durchfluß  |fr|Débit  |it|Portata  |es|Caudal"_t},
    {4, "Level  |de|Füllstand  |fr|Niveau  |it|Livello di riempimento  |es|Nivel"_t},
    {6, "Binary I/O  |de|Binäre Ein-/Ausgabe  |fr|Entrée/sortie binaire  |it|Ingresso/uscita digitale  "
        "|es|Entrada/Salida binaria"_t},
    {7, "Analyser  |de|Analysentechnik  |fr|Technique d'analyse  |it|Tecnica di analisi  |es|Analizadores"},
    {252, "Unknown  |de|Unbekannt  |fr|Inconnu  |it|Sconosciuto  |es|Desconocido"},
};

// The high byte of a profile revision is its major, the low byte its minor number.
constexpr Enumerator kProfileRevisions[] = {{0x0200, "2.0"}, {0x025D, "2.93"}, {0x025F, "2.95"}, {0x0300, "3.0"}};

constexpr Enumerator kTargetModes[] = {{8, "AUTO"}, {16, "MAN"}};
constexpr Enumerator kNormalModes[] = {{8, "AUTO"}};

// --- The header variables ---------------------------------------------------------

constexpr int32_t kBlockParameter[] = {14};
constexpr int32_t kDynamicParameter[] = {9, 14};

struct HeaderVariable {
    int32_t id;
    enumDDVariableType type;
    int32_t size;
    int32_t maxIndex;  // of the (bit) enumerators
    build::Value defaultValue;
    std::span<const int32_t> classes;
    bool writable;
    const char* label;
    const char* help;
    std::span<const Enumerator> enumerators = {};
    std::span<const BitEnumerator> bits = {};
};

constexpr HeaderVariable kHeaderVariables[] = {
    {oid::trans1_blk_reserve, ddTypeUnsigned, 1, 0, {}, kBlockParameter, false,
     "Reserved Profile Parameter  |de|Reservierter Profilparameter  |fr|Paramètre de profil réservé  "
     "|it|Parametro di profilo riservato  |es|Parámetro de perfil reservado"_t,
     "Parameter is reserved and contains no relevant data.  "
     "|de|Parameter ist reserviert und enthält keine relevanten Daten.  "
     "|fr|Paramètre réservé, ne contient pas de données significatives.  "
     "|it|Il parametro è riservato e non contiene dati rilevanti.  "
     "|es|El parámetro está reservado y no contiene datos relevantes."_t},
    {oid::trans1_blk_object, ddTypeEnumerated, 1, 3, {}, kBlockParameter, false,
     "Block Object  |de|Blockobjekt  |fr|Objet bloc  |it|Oggetto blocco  |es|Objeto bloque",
     "Type of related block.  |de|Typ des entsprechenden Blocks.  |fr|Type du bloc correspondant.  "
     "|it|Tipo del relativo blocco.  |es|Tipo del respectivo bloque",
     kBlockObjects},
    {oid::trans1_blk_parent_class, ddTypeEnumerated, 1, 0, integer(6), kBlockParameter, false,
     "Parent Class  |de|Hauptklasse  |fr|Catégorie principale  |it|Classe principale  |es|Clase principal"_t,
     "Parent Class: Defines the transducer block parent class (Pressure,   Temperature, Flow etc.).  "
     "|de|Hauptklasse: Bestimmt die Hauptklasse des Transducer Blocks (Druck, Temperatur, Durchfluß usw.).  "
     "|fr|Catégorie principale : définit la catégorie principale du bloc transducteur (pression, température, "
     "débit, etc.).  "
     "|it|Classe principale: definisce la classe principale del blocco trasduttore (pressione, temperatura, "
     "portata ecc.).  "
     "|es|Clase principal: define la clase principal del bloque transductor (presión, temperatura, caudal, etc.)."_t,
     kParentClasses},
    {oid::trans1_blk_dd_reference, ddTypeUnsigned, 4, 0, {}, kBlockParameter, false,
     "DD Reference  |de|DD-Referenz  |fr|Référence DD  |it|Referenza DD  |es|Referencia DD"_t,
     "The DD Reference consists of the Manufacturer Code, the Device Type,   the Device Revision and the Revision "
     "of the Device Description.  "
     "|de|Die DD-Referenz besteht aus dem Herstellercode, dem Gerätetyp, der Geräterevision und der Revision der "
     "Gerätebeschreibung.  "
     "|fr|La référence DD se compose du code fabricant, du type d'appareil, de la révision de l'appareil et de la "
     "révision de la description d'appareil.  "
     "|it|La referenza DD comprende il codice del costruttore, il tipo di apparecchio, la revisione "
     "dell'apparecchio e la revisione della descrizione dell'apparecchio.  "
     "|es|La referencia DD consta del código del fabricante, el tipo de aparato, la revisión del aparato y la "
     "revisión de la descripción del aparato."_t},
    {oid::trans1_blk_dd_rev, ddTypeUnsigned, 2, 0, {}, kBlockParameter, false,
     "DD Revision  |de|DD-Revision  |fr|Révision DD  |it|Revisione DD  |es|Revisión DD "_t,
     "Revision of the Device Description (e.g. modified menu structure,   this is not the Device Revision). There "
     "is only one DD Revision per   Device Type and per Device Revision in a Host.  "
     "|de|Revision der Gerätebeschreibung (z.B. geänderte Menüstruktur, nicht die Geräterevision). Im Host gibt "
     "es pro Gerätetyp und Geräterevision nur eine DD-Revision.  "
     "|fr|Révision de la description d'appareil (p.ex. structure de menu modifiée, il ne s'agit pas de la "
     "révision de l'appareil). Un hôte ne connaît qu'une révision DD par type et par révision d'appareil.  "
     "|it|Revisione della descrizione dell'apparecchio (ad es. struttura del menu modificata, non è la revisione "
     "dell'apparecchio). In un host esiste una sola revisione DD per tipo e per revisione di apparecchio.  "
     "|es|Revisión de la descripción del aparato (p.ej. estructura de menú modificada; no es la revisión del "
     "aparato). En un host hay una sola revisión DD por tipo y por revisión de aparato."_t},
    {oid::trans1_blk_profile, ddTypeEnumerated, 2, 0, integer(0x4001), kBlockParameter, false,
     "Profile  |de|Profil  |fr|Profil  |it|Profilo  |es|Perfil",
     "Class and term of the profile associated with the block.  "
     "|de|Klasse und Bezeichnung des zum Block gehörenden Profils.  "
     "|fr|Catégorie et désignation du profil associé au bloc.  "
     "|it|Classe e denominazione del profilo appartenente al blocco.  "
     "|es|Clase y denominación del perfil asociado al bloque."_t,
     kProfiles},
    {oid::trans1_blk_profile_rev, ddTypeEnumerated, 2, 0, integer(0x0300), kBlockParameter, false,
     "Profile Revision  |de|Profil-Revision  |fr|Révision de profil  |it|Versione profilo  "
     "|es|Versión del perfil"_t,
     "Revision number of the profile relating to the block.  |de|Revisionsnummer des Blockprofils.  "
     "|fr|Numéro de révision du profil de bloc.  |it|Versione del profilo blocco  "
     "|es|Versión del perfil referido al bloque."_t,
     kProfileRevisions},
    {oid::trans1_blk_execution_time, ddTypeUnsigned, 1, 0, {}, kBlockParameter, false,
     "Execution Time  |de|Ausführungszeit  |fr|Temps d'exécution  |it|Tempo di esecuzione  "
     "|es|Periodo de ejecución"_t,
     "Parameter is reserved for future use and contains no relevant data.  "
     "|de|Parameter ist für zukünftige Anwendungen reserviert und enthält keine relevanten Daten.  "
     "|fr|Paramètre réservé à un usage futur, ne contient pas de données significatives.  "
     "|it|Il parametro è riservato per usi futuri e non contiene dati rilevanti.  "
     "|es|El parámetro está reservado para usos futuros y no contiene datos relevantes."_t},
    {oid::trans1_blk_highest_rel_offset, ddTypeUnsigned, 2, 0, {}, kBlockParameter, false,
     "No. of Parameters  |de|Anzahl Parameter  |fr|Nombre de paramètres  |it|Numero parametri  "
     "|es|Número de parámetros"_t,
     "Number of used indices (parameters) of a block including the non-implemented   optional parameters. "
     "HIGH BYTE = highest index, LOW BYTE = highest offset.  "
     "|de|Anzahl der belegten Indizes (Parameter) eines Blocks einschließlich der nicht implementierten "
     "optionalen Parameter. HIGH BYTE = höchster Index, LOW BYTE = höchster Offset.  "
     "|fr|Nombre d'index (paramètres) utilisés d'un bloc, y compris les paramètres optionnels non implémentés. "
     "HIGH BYTE = index le plus élevé, LOW BYTE = offset le plus élevé.  "
     "|it|Numero degli indici (parametri) utilizzati di un blocco, compresi i parametri opzionali non "
     "implementati. HIGH BYTE = indice più alto, LOW BYTE = offset più alto.  "
     "|es|Número de índices (parámetros) utilizados de un bloque, incluidos los parámetros opcionales no "
     "implementados. HIGH BYTE = índice más alto, LOW BYTE = offset más alto."_t},
    {oid::trans1_blk_index_view_1, ddTypeUnsigned, 2, 0, {}, kBlockParameter, false,
     "Index of View_1  |de|Index of View_1  |fr|Index de visualisation_1  |it|Indice di visualizzazione_1  "
     "|es|Índice de View_1"_t,
     "The index of the View 1.  |de|Index View_1: Index der Anzeigeliste 1.  "
     "|fr|Index de la liste d'affichage 1.  |it|Indice della lista di visualizzazione 1  "
     "|es|Indice de View_1: El índice del listado 1."_t},
    {oid::trans1_blk_num_view_lists, ddTypeUnsigned, 1, 0, {}, kBlockParameter, false,
     "Number of View Lists  |de|Anzahl Anzeigelisten  |fr|Nombre de listes d'affichage  "
     "|it|Numero liste di visualizzazione  |es|Número de listados de visualización"_t,
     "Number of view lists defined in a block.  |de|Anzahl der Anzeigelisten die in einem Block definiert sind.  "
     "|fr|Nombre de listes d'affichage définies dans un bloc.  "
     "|it|Numero delle liste di visualizzazione che sono definite in un blocco.  "
     "|es|Número de listados de visualización definidos en un bloque."_t},
    {oid::trans1_st_rev, ddTypeUnsigned, 2, 0, integer(0), kBlockParameter, false,
     "Static Revision No.  |de|Statische Rev.-Nr.  |fr|N° de révision statique  |it|N° di revisione statica  "
     "|es|Revisión estática n°"_t,
     "The revision level of the static data associated with the block.   The Static Revision No. is changed by "
     "the device each time data are   written to the static parameter.  "
     "|de|Revisionsstand der statischen Daten des Blocks. Die statische Revisionsnummer wird vom Gerät bei jedem "
     "Schreiben eines statischen Parameters geändert.  "
     "|fr|Niveau de révision des données statiques du bloc. L'appareil modifie le n° de révision statique à "
     "chaque écriture d'un paramètre statique.  "
     "|it|Livello di revisione dei dati statici del blocco. L'apparecchio modifica il n° di revisione statica "
     "ogni volta che viene scritto un parametro statico.  "
     "|es|Nivel de revisión de los datos estáticos del bloque. El aparato modifica el n° de revisión estática "
     "cada vez que se escribe un parámetro estático."_t},
    {oid::trans1_tag_desc, ddTypeString, 32, 0, {}, kBlockParameter, true,
     "TAG  |fr|Repère de l'appareil  |it|TAG  |es|TAG"_t,
     "Text; can be used in any way. A recommended use is as a unique label   for a field device in the plant.  "
     "|de|Text zur freien Verwendung. Empfohlen wird die Verwendung als eindeutige Bezeichnung eines "
     "Feldgerätes in der Anlage.  "
     "|fr|Texte à utilisation libre. Il est recommandé de l'utiliser comme désignation unique de l'appareil de "
     "terrain dans l'installation.  "
     "|it|Testo di uso libero. Si consiglia di usarlo come denominazione univoca dell'apparecchio da campo "
     "nell'impianto.  "
     "|es|Texto de uso libre. Se recomienda utilizarlo como denominación unívoca del aparato de campo en la "
     "planta."_t},
    {oid::trans1_strategy, ddTypeUnsigned, 2, 0, {}, kBlockParameter, true,
     "Strategy  |de|Strategie  |fr|Stratégie  |it|Strategia  |es|Estrategia"_t,
     "The strategy field can be used to help group blocks. These data are   not checked or processed by the "
     "block.  "
     "|de|Das Feld Strategie kann zur Gruppierung von Blöcken verwendet werden. Diese Daten werden vom Block "
     "weder geprüft noch verarbeitet.  "
     "|fr|Le champ stratégie peut servir au regroupement des blocs. Ces données ne sont ni contrôlées ni "
     "traitées par le bloc.  "
     "|it|Il campo strategia può essere usato per raggruppare i blocchi. Questi dati non vengono né controllati "
     "né elaborati dal blocco.  "
     "|es|El campo estrategia puede utilizarse para agrupar bloques. Estos datos no son comprobados ni "
     "procesados por el bloque."_t},
    {oid::trans1_alert_key, ddTypeUnsigned, 1, 0, {}, kBlockParameter, true,
     "Alert Key  |de|Alarmschlüssel  |fr|Clé d'alarme  |it|Chiave di allarme  |es|Clave de alarma"_t,
     "The alert parameter (0 - 255) has a user-assigned value which may   be used in sorting alarms or events "
     "generated by a block.  "
     "|de|Der Alarmparameter (0 - 255) enthält einen vom Anwender vergebenen Wert, mit dem die Alarme oder "
     "Ereignisse eines Blocks sortiert werden können.  "
     "|fr|Le paramètre d'alarme (0 - 255) contient une valeur attribuée par l'utilisateur, qui peut servir au tri "
     "des alarmes ou événements générés par un bloc.  "
     "|it|Il parametro di allarme (0 - 255) contiene un valore assegnato dall'utente, utilizzabile per ordinare "
     "gli allarmi o gli eventi generati da un blocco.  "
     "|es|El parámetro de alarma (0 - 255) contiene un valor asignado por el usuario, que puede utilizarse para "
     "clasificar las alarmas o eventos generados por un bloque."_t},
    {oid::trans1_target_mode, ddTypeEnumerated, 1, 0, integer(8), kBlockParameter, true,
     "Target Mode  |de|Zielmodus  |fr|Mode cible  |it|Modo di destinazione  |es|Modo de destino",
     "Defines the target mode of the block.  |de|Einstellbarer Modus für den Block.  "
     "|fr|Mode pouvant être défini pour un bloc.  |it|Modo operativo per il blocco.  "
     "|es|Modos de destino: Modo ajustable para el bloque."_t,
     kTargetModes},
    {oid::trans1_actual_mode, ddTypeEnumerated, 1, 0, integer(8), kDynamicParameter, false,
     "Actual Mode  |de|Aktueller Modus  |fr|Mode actuel  |it|Modo attuale  |es|Modo actual",
     "The actual mode attribute reflects the mode of operation it is able   to achieve. Comparison of the actual "
     "with the target indicates whether   the target was achieved. The actual mode is set by the block.  "
     "|de|Der aktuelle Modus gibt die Betriebsart an, die der Block erreichen kann. Der Vergleich mit dem "
     "Zielmodus zeigt, ob dieser erreicht wurde. Der aktuelle Modus wird vom Block gesetzt.  "
     "|fr|Le mode actuel indique le mode de fonctionnement que le bloc peut atteindre. La comparaison avec le "
     "mode cible indique si celui-ci a été atteint. Le mode actuel est défini par le bloc.  "
     "|it|Il modo attuale indica il modo operativo che il blocco è in grado di raggiungere. Il confronto con il "
     "modo di destinazione indica se questo è stato raggiunto. Il modo attuale viene impostato dal blocco.  "
     "|es|El modo actual indica el modo de funcionamiento que el bloque puede alcanzar. La comparación con el "
     "modo de destino indica si éste se ha alcanzado. El modo actual lo establece el bloque."_t,
     kModes},
    {oid::trans1_permitted_mode, ddTypeBitEnumerated, 1, 0, integer(8), kBlockParameter, false,
     "Permitted Mode  |de|Erlaubter Modus  |fr|Mode autorisé  |it|Modo permesso  |es|Modo permitido"_t,
     "The permitted mode attribute is the part of the mode parameter that   indicates what mode of operation is "
     "allowed for the block.  "
     "|de|Der erlaubte Modus ist der Teil des Modusparameters, der angibt, welche Betriebsarten für den Block "
     "zulässig sind.  "
     "|fr|Le mode autorisé est la partie du paramètre de mode qui indique les modes de fonctionnement admis pour "
     "le bloc.  "
     "|it|Il modo permesso è la parte del parametro di modo che indica quali modi operativi sono ammessi per il "
     "blocco.  "
     "|es|El modo permitido es la parte del parámetro de modo que indica qué modos de funcionamiento están "
     "admitidos para el bloque."_t,
     {}, kModeBits},
    {oid::trans1_normal_mode, ddTypeEnumerated, 1, 8, {}, kBlockParameter, false,
     "Normal Mode  |de|Normalmodus  |fr|Mode normal  |it|Modo normale  |es|Modo normal",
     "To help an operator select the normal mode of operation from those   available, a normal mode attribute is "
     "provided in the mode parameter.   This attribute may be used by a human interface application to help   "
     "guide the operator in setting the operation mode of a block. The   normal mode is the desired operating "
     "mode of the block.  "
     "|de|Der Normalmodus im Modusparameter hilft dem Bediener, aus den verfügbaren Betriebsarten die normale "
     "auszuwählen. Eine Bedienoberfläche kann ihn nutzen, um den Bediener beim Einstellen der Betriebsart eines "
     "Blocks zu führen. Der Normalmodus ist die gewünschte Betriebsart des Blocks.  "
     "|fr|Le mode normal du paramètre de mode aide l'opérateur à choisir le mode de fonctionnement normal parmi "
     "les modes disponibles. Une interface utilisateur peut s'en servir pour guider l'opérateur lors du réglage "
     "du mode d'un bloc. Le mode normal est le mode de fonctionnement souhaité du bloc.  "
     "|it|Il modo normale del parametro di modo aiuta l'operatore a scegliere il modo operativo normale tra "
     "quelli disponibili. Un'interfaccia utente può usarlo per guidare l'operatore nell'impostazione del modo di "
     "un blocco. Il modo normale è il modo operativo desiderato del blocco.  "
     "|es|El modo normal del parámetro de modo ayuda al operador a elegir el modo de funcionamiento normal entre "
     "los disponibles. Una interfaz de usuario puede utilizarlo para guiar al operador al ajustar el modo de un "
     "bloque. El modo normal es el modo de funcionamiento deseado del bloque."_t,
     kNormalModes},
    {oid::trans1_current_state_alarm_sum, ddTypeBitEnumerated, 2, 0x8000, {}, kDynamicParameter, false,
     "Current State Alarm Sum  |de|Aktueller Summenalarm  |fr|Etat actuel de l'alarme groupée  "
     "|it|Allarme cumulativo attuale  |es|Alarma agrupada actual"_t,
     "The alarm sum of the current alarm state.  |de|Summenalarm für Alarmstatus AKTUELL.  "
     "|fr|Alarme groupée pour l'état d'alarme ACTUEL  |it|Allarme cumulativo per lo stato di allarme ATTUALE  "
     "|es|La alarma agrupada para el status de alarma ACTUAL."_t,
     {}, kAlarmSums},
    {oid::trans1_unacknowledged_state_alarm_sum, ddTypeBitEnumerated, 2, 0x8000, {}, kDynamicParameter, false,
     "Unacknowledged State Alarm Sum  |de|Unquittierter Summenalarm  |fr|Alarme groupée non acquittée  "
     "|it|Allarme cumulativo non confermato  |es|Alarma agrupada sin confirmar"_t,
     "The alarm sum of the unacknowledged alarm state.  |de|Summenalarm für Alarmstatus UNQUITTIERT.  "
     "|fr|Alarme groupée pour l'état d'alarme NON ACQUITTE.  "
     "|it|Allarme cumulativo per stato di allarme NON CONFERMATO.  |es|Alarma agrupada para el status IGNORADO."_t,
     {}, kAlarmSums},
    {oid::trans1_unreported_state_alarm_sum, ddTypeBitEnumerated, 2, 0x8000, {}, kDynamicParameter, false,
     "Unreported State Alarm Sum  |de|Ungemeldeter Summenalarm  |fr|Alarme groupée non signalée  "
     "|it|Allarme cumulativo non segnalato  |es|Alarma agrupada no declarada"_t,
     "The alarm sum of the unreported alarm state.  |de|Summenalarm für Alarmstatus UNGEMELDET.  "
     "|fr|Alarme groupée pour l'état d'alarme NON SIGNALE.  |it|Allarme cumulativo per stato di allarme NON "
     "SEGNALATO  |es|Alarma agrupada para el status de alarma NO DECLARADA."_t,
     {}, kAlarmSums},
    {oid::trans1_disabled_state_alarm_sum, ddTypeBitEnumerated, 2, 0x8000, {}, kDynamicParameter, false,
     "Disabled State Alarm Sum  |de|Deaktivierter Summenalarm  |fr|Alarme groupée désactivée  "
     "|it|Allarme cumulativo disattivato  |es|Alarma agrupada desactivada"_t,
     "The alarm sum of the disabled alarm state.  |de|Summenalarm für Alarmstatus DEAKTIVIERT.  "
     "|fr|Somme d'alarme pour l'état d'alarme DESACTIVE  |it|Allarme cumulativo per stato di allarme "
     "DISATTIVATO.  |es|Alarma agrupada para el status de alarma DESACTIVADA."_t,
     {}, kAlarmSums},
};

// Label, help, classes; the type with its size, the scaling factor, formats
// and range of an unsigned type; the default; the (bit) enumerators; the
// handling.
CDDObject* headerVariable(AttributeCalculation& self, int context, CDDObject* object) {
    const HeaderVariable& row = build::rowOf(kHeaderVariables, build::idOf(object));
    build::Variable v(self, context, object);
    v.label(row.label).help(row.help).classes(row.classes);
    switch (row.type) {
        case ddTypeUnsigned: v.unsignedInt(row.size); break;
        case ddTypeEnumerated: v.enumerated(row.size, row.maxIndex); break;
        case ddTypeBitEnumerated: v.bitEnumerated(row.size, row.maxIndex); break;
        default: v.type(row.type, row.size); break;
    }
    v.defaultValue(row.defaultValue).enumerators(row.enumerators).bitEnumerators(row.bits);
    if (row.writable) v.readWrite();
    else v.readOnly();
    return v.done();
}

// --- The block class, by the parent class that the host holds ------------------------

constexpr Enumerator kPressureClasses[] = {
    {1, "Differential  |de|Differenzdruck  |fr|Pression différentielle  |it|Pressione differenziale  "
        "|es|Presión diferencial"_t},
    {2, "Absolute  |de|Absolutdruck  |fr|Pression absolue  |it|Pressione assoluta  |es|Presión absoluta"_t},
    {3, "Gage  |de|Überdruck  |fr|Pression  |it|Pressione  |es|Sobrepresión"_t},
};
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
constexpr Enumerator kLevelClasses[] = {
    {1, "Hydrostatic Level Meter  |de|Hydrostatische Füllstandsmessung  |fr|Mesure de débit hydrostatique  "
        "|it|Misurazione di portata idrostatica  |es|Medición hidróstatica de nivel"_t},
    {2, "Echo Level  |de|Echopegel  |fr|Niveau d'écho  |it|Livello eco  |es|Nivel de eco"_t},
    {4, "Capacitive  |de|Kapazitiv  |fr|Capacitif"},
};
constexpr Enumerator kBinaryClasses[] = {{1, " trans_DI_blk_class_IO"}};
constexpr Enumerator kOtherClasses[] = {{1, "Standard  |de|Standard  |fr|Standard  |it|Standard  |es|Estándar"_t}};
constexpr Enumerator kCommonClasses[] = {
    {250, "Not used  |de|Nicht verwendet  |fr|Non utilisé  |it|Non utilizzato  |es|No utilizado"_t},
    {251, "None  |de|Kein  |fr|Aucun  |it|Non previsto  |es|Sin"},
    {252, "Unknown  |de|Unbekannt  |fr|Inconnu  |it|Sconosciuto  |es|Desconocido"},
    {253, "Special  |de|Sonder  |fr|Spécial  |it|Speciale  |es|Especial"_t},
};

struct ClassGroup {
    int32_t parentClass;
    std::span<const Enumerator> classes;
};

constexpr ClassGroup kClassGroups[] = {
    {1, kPressureClasses}, {2, kTemperatureClasses}, {3, kFlowClasses}, {4, kLevelClasses}, {6, kBinaryClasses},
};

// The group of the first parent class that the host's value equals; the
// standard group for any other value.
std::span<const Enumerator> classGroup(const CDDCommonVariant& parentClass) {
    for (const ClassGroup& group : kClassGroups)
        if (parentClass == CDDCommonVariant(group.parentClass)) return group.classes;
    return kOtherClasses;
}

CDDObject* blockClass(AttributeCalculation& self, int context, CDDObject* object) {
    build::Variable v(self, context, object);
    v.label("Class  |de|Klasse  |fr|Catégorie  |it|Classe  |es|Clase"_t);
    v.help("Class: Defines the transducer block class (Differential, Absolute, Gage).  "
           "|de|Klasse: Bestimmt die Klasse des Transducer Blocks (Differenzdruck, Absolutdruck, Überdruck).  "
           "|fr|Catégorie : définit la catégorie du bloc transducteur (différentielle, absolue, relative).  "
           "|it|Classe: definisce la classe del blocco trasduttore (differenziale, assoluta, relativa).  "
           "|es|Clase: define la clase del bloque transductor (diferencial, absoluta, relativa)."_t);
    v.classes({14}).enumerated(1, 0).defaultValue(252);
    const CDDCommonVariant parentClass = v.value(oid::trans1_blk_parent_class);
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

void describeBlockHeader(description::Parts& parts) {
    parts.builder(oid::transducer_block_1, transducerBlock);
    parts.family(kHeaderVariables, headerVariable);
    parts.builder(oid::trans1_blk_class, blockClass);
    parts.commands(kHeaderParameters, build::parameterCommandOf<oid::transducer_block_1, kHeaderParameters>);
}

}  // namespace transducer
