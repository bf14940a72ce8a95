// Texts that the function blocks of the PA profile show beyond their
// standard parameters (profile/texts.h): the output value's label, the alarm
// summary's, the channel's label and help, and the labels of the pages and
// groups that each block's displays and parameter tab hold. The analog-input
// and the totalizer blocks show them alike; the online block pages repeat
// the tabs' labels.
#pragma once

#include "core/text.h"

namespace profile {

inline constexpr const char* kOutputValueLabel =
    "Output Value  |de|Ausgangswert  |fr|Valeur de sortie  |it|Valore di uscita  |es|Valor de salida";
// The alarm summary page's label, which the short collection's member
// carries as its description.
inline constexpr const char* kAlarmSummaryLabel =
    "Alarm Summary  |de|Summenalarm  |fr|Alarme groupée  |it|Allarme cumulativo  |es|Alarma agrupada"_t;

// The channel: its label, and its help, which ends in a blank.
inline constexpr const char* kChannelLabel = "Channel  |de|Kanal  |fr|Voie  |it|Canale  |es|Canal";
inline constexpr const char* kChannelHelp =
    "The number of the channel that is connected to this function   block. It defines the associated "
    "transducer block.  "
    "|de|Die Nummer des Kanals der mit diesem Funktionsblock verbunden   ist. Sie bestimmt den zugehörigen "
    "Transducer Block.  "
    "|fr|Numéro de la voie du matériel associé à ce bloc fonctionnel. Il détermine   le bloc transmetteur "
    "correspondant.  "
    "|it|Il numero del canale collegato a questo blocco funzionale.   Il numero del canale determina il "
    "blocco trasduttore.  "
    "|es|El número del canal que esta conectado con este bloque   de funciones. Define el bloque "
    "transductor correspondiente. "_t;

// The display page's two groups.
inline constexpr const char* kOutputGroupLabel = "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida";
inline constexpr const char* kInputGroupLabel = "Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada"_t;

// The parameter tab's batch and limits pages.
inline constexpr const char* kBatchPageLabel =
    "Batch Information  |de|Batch-Information  |fr|Information Batch  |it|Informazione batch  "
    "|es|Información batch"_t;
inline constexpr const char* kLimitsPageLabel =
    "Output Limits  |de|Ausgangsgrenzwerte  |fr|Valeurs de sortie limites  |it|Limiti di uscita  "
    "|es|Límites de salida"_t;

// The simulation dialog's page of the output.
inline constexpr const char* kSimulationOutputPageLabel =
    "Simulation (Output)  |de|Simulation (Ausgang)  |fr|Simulation (Sortie)  |it|Simulazione (uscita)  "
    "|es|Simulación (salida)"_t;

}  // namespace profile
