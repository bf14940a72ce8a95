// The labels of a function block's four limits, as the analog-input and the
// totalizer blocks show them and their alarm pages repeat them.
#pragma once

#include "core/text.h"

namespace profile {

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

}  // namespace profile
