// The analog-input blocks that the device-wide procedures name, by what
// they measure: each is its block's descriptor (blocks/analog_input), so the
// procedures name a block's objects through it and never by identifier.
#pragma once

#include "blocks/analog_input/instances.h"

namespace procedures {

inline constexpr const analog_input::Variables& kGeneric = analog_input::kFunc1.variables;
inline constexpr const analog_input::Variables& kMassFlow = analog_input::kFunc5.variables;
inline constexpr const analog_input::Variables& kTemperature = analog_input::kFunc6.variables;
inline constexpr const analog_input::Variables& kVolumeFlow = analog_input::kFunc12.variables;
inline constexpr const analog_input::Variables& kCorrectedVolumeFlow = analog_input::kFunc13.variables;
inline constexpr const analog_input::Variables& kDensity = analog_input::kFunc14.variables;
inline constexpr const analog_input::Variables& kReferenceDensity = analog_input::kFunc15.variables;

}  // namespace procedures
