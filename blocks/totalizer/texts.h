// Texts that several objects of the totalizer template show: the labels of
// the limits (the profile's), which their alarm pages repeat; the channel's
// texts and the channel codes' names, which the channel selectors of the
// device-wide procedures repeat.
#pragma once

#include "blocks/totalizer/template.h"
#include "core/text.h"
#include "profile/function_block_texts.h"
#include "profile/limit_labels.h"
#include "validity/korvant.h"

namespace totalizer {

// The labels of the limits.
using profile::kHiHiLimLabel;
using profile::kHiLimLabel;
using profile::kLoLimLabel;
using profile::kLoLoLimLabel;

// The alarm summary page's and the output value's labels.
using profile::kAlarmSummaryLabel;
using profile::kOutputValueLabel;

// The set switch's values 1 and 2, which the two methods also carry as labels.
inline constexpr const char* kReset = "Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset"_t;
inline constexpr const char* kPreset = "Preset  |de|Vorladen  |fr|Initialiser  |it|Preimposta  |es|Predeterminar";

// The channel: label, help (ending in a blank), and the channels by code.
using profile::kChannelHelp;
using profile::kChannelLabel;
inline constexpr build::Enumerator kChannelOff = {0, "Off  |de|Aus  |fr|fermé  |it|Più distante"_t};
inline constexpr build::Enumerator kChannelMassFlow = {korvant::channel::kMassFlow, korvant::measurand::kMassFlow};
inline constexpr build::Enumerator kChannelVolumeFlow = {korvant::channel::kVolumeFlow,
                                                         korvant::measurand::kVolumeFlow};

}  // namespace totalizer
