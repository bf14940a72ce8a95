// The PROFIBUS PA status byte as the description shows it: split over two
// enumerated variables, the quality (the upper six bits, mask 0xFC, read as
// a number from 0 to 63: Good 0x80 is 32, Uncertain 0x40 is 16, Bad 0x00 is
// 0) and the limit (the two lower bits, mask 0x03). The builders of the two
// variables are shared by every block whose values carry a status byte.
#pragma once

#include "frame/builders.h"

namespace profile {

constexpr int32_t kQualityMask = 0xFC;
constexpr int32_t kLimitMask = 0x03;

// The data items of a value followed by its status byte.
template <int32_t Value, int32_t Quality, int32_t Limit>
inline constexpr build::DataItem withStatus[] = {{Value}, {Quality, kQualityMask}, {Limit, kLimitMask}};

// The 25 qualities, Good first, then Uncertain, then Bad, and the limits 0
// to 3, each with an empty help; the labels of the two variables. Every block
// whose values carry a status byte offers these.
extern const build::Enumerator kStatusQualities[25];
extern const build::Enumerator kStatusLimits[4];
extern const char* const kQualityLabel;
extern const char* const kLimitLabel;

// The quality variable: read only, classes 9 and 14, default 0 (Bad), the 25
// qualities Good first, then Uncertain, then Bad.
CDDObject* statusQuality(AttributeCalculation& self, int context, CDDObject* object);
// The limit variable: read only, classes 9 and 14, no default, the limits 0 to 3.
CDDObject* statusLimit(AttributeCalculation& self, int context, CDDObject* object);

}  // namespace profile
