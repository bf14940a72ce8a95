// Texts and codes of the PROFIBUS PA profile's block parameters that every
// block of the description shows alike: the profile codes of the block
// object record, the mode bits of the mode parameters, and the bits of the
// alarm summaries.
#pragma once

#include "frame/builders.h"

namespace transducer {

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

// The modes are single bits of the mode byte.
constexpr const char* kRemoteCascade =
    "Remote Cascade (RCAS)  |de|Fernkaskade  |fr|Cascade déportée  |it|Cascata remota  |es|Cascada remota "_t;
constexpr const char* kLocalOverride =
    "Local Override (LO)  |de|Lokale Überlagerung  |fr|Commande de hevauchement locale prioritaire  "
    "|it|Comando locale (il comando locale ha priorità sul comando automatico)  |es|Superposición local"_t;
constexpr const char* kOutOfService =
    "Out of Service (O/S)  |de|Außer Betrieb  |fr|Hors service  |it|Fuori servizio  |es|Fuera de servicio"_t;

// The five modes, as enumerators and as bits.
constexpr build::Enumerator kModes[] = {
    {0x02, kRemoteCascade}, {0x08, "AUTO"}, {0x10, "MAN"}, {0x20, kLocalOverride}, {0x80, kOutOfService}};
constexpr build::BitEnumerator kModeBits[] = {
    {0x02, kRemoteCascade}, {0x08, "AUTO"}, {0x10, "MAN"}, {0x20, kLocalOverride}, {0x80, kOutOfService}};

// Mask 0 names the value without any bit set.
constexpr build::BitEnumerator kAlarmSums[] = {
    {0, "No Alarm  |de|Kein Alarm  |fr|Pas d'alarme  |it|Nessun allarme  |es|No alarma"},
    {0x8000, "Parameter modification  |de|Parametersatz-Änderung  |fr|Modification du jeu de paramètres  "
             "|it|Modifica set di parametri  |es|Modificación de los parámetros"_t},
};

}  // namespace transducer
