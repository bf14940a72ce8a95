// Texts that several objects of the totalizer template show: the labels of
// the limits (the profile's), which their alarm pages repeat; the channel's
// texts and the channel codes' names, which the channel selectors of the
// device-wide procedures repeat.
#pragma once

#include "blocks/totalizer/template.h"
#include "frame/text.h"
#include "profile/limit_labels.h"
#include "validity/korvant.h"

namespace totalizer {

// The labels of the limits.
using profile::kHiHiLimLabel;
using profile::kHiLimLabel;
using profile::kLoLimLabel;
using profile::kLoLoLimLabel;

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
    korvant::channel::kMassFlow, "Mass flow  |de|Massefluss  |fr|Débit masse  |it|Portata massa"_t};
inline constexpr build::Enumerator kChannelVolumeFlow = {
    korvant::channel::kVolumeFlow, "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica"_t};

}  // namespace totalizer
