// Texts that several objects of the totalizer template show: the labels of
// the limits, which their alarm pages repeat; the channel's texts and the
// channel codes' names, which the channel selectors of the device-wide
// procedures repeat.
#pragma once

#include "blocks/totalizer/template.h"
#include "frame/text.h"

namespace totalizer {

// The labels of the limits.
inline constexpr const char* kHiHiLimLabel =
    "Upper Limit Alarm  |de|Alarmgrenze Oben  |fr|Limite d'alarme supérieure  |it|Limite allarme superiore  "
    "|es|Límite superior de alarma"_t;
inline constexpr const char* kHiLimLabel =
    "Upper Limit Warning  |de|Warngrenze Oben  |fr|Limite d'avertissement supérieure  "
    "|it|Limite di avviso superiore  |es|Límite superior de advertencia"_t;
inline constexpr const char* kLoLimLabel =
    "Lower Limit Warning  |de|Warngrenze Unten  |fr|Limite d'avertissement inférieure  "
    "|it|Limite di avviso inferiore  |es|Límite inferior de advertencia"_t;
inline constexpr const char* kLoLoLimLabel =
    "Lower Limit Alarm  |de|Alarmgrenze Unten  |fr|Limite d'alarme inférieure  |it|Limite allarme inferiore  "
    "|es|Límite inferior de alarma"_t;

inline constexpr const char* kAlarmSummary =
    "Alarm Summary  |de|Summenalarm  |fr|Alarme groupée  |it|Allarme cumulativo  |es|Alarma agrupada"_t;
inline constexpr const char* kOutputValue =
    "Output Value  |de|Ausgangswert  |fr|Valeur de sortie  |it|Valore di uscita  |es|Valor de salida";

// The set switch's values 1 and 2, which the two methods also carry as labels.
inline constexpr const char* kReset = "Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset"_t;
inline constexpr const char* kPreset = "Preset  |de|Vorladen  |fr|Initialiser  |it|Preimposta  |es|Predeterminar";

// The channel: label, help (ending in a blank), and the channels by code.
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
inline constexpr build::Enumerator kChannelOff = {0, "Off  |de|Aus  |fr|fermé  |it|Più distante"_t};
inline constexpr build::Enumerator kChannelMassFlow = {
    277, "Mass flow  |de|Massefluss  |fr|Débit masse  |it|Portata massa"_t};
inline constexpr build::Enumerator kChannelVolumeFlow = {
    273, "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica"_t};

}  // namespace totalizer
