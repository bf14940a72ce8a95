// The PROFIBUS PA status byte as the description shows it: split over two
// enumerated variables, the quality (the upper six bits, mask 0xFC, read as
// a number from 0 to 63: Good 0x80 is 32, Uncertain 0x40 is 16, Bad 0x00 is
// 0) and the limit (the two lower bits, mask 0x03). The builders of the two
// variables are shared by the physical and the transducer block; the
// function blocks build theirs with the rules and helps below.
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

// The help of both halves, in three wordings that differ only in their
// Spanish section, each the device's own, kept byte for byte:
// - the physical and the transducer block's status (the shared builders
//   below): "Contiene ... malo.";
extern const char* const kStatusHelp;
// - the function blocks' output status, analog input and totalizer alike:
//   "Contienen ... malo", no full stop;
extern const char* const kOutputStatusHelp;
// - the analog-input blocks' simulated status: "Contiene ... malo", no full
//   stop.
extern const char* const kSimulatedStatusHelp;

// The qualities a function block's status variable offers: all 25, or,
// `reduced`, all but "Bad: not connected" (2) and "Bad: last usable value
// (no comm.)" (5).
void addQualities(build::Variable& v, bool reduced);

// While a limit's quality is Good (32) or Good (cascade) (48, the status
// byte 0xC0, which no quality enumerator names), the limit offers only "OK"
// (0) and "Value constant" (3), and the status-limit reset puts "OK" back
// where another limit stands.
inline constexpr int32_t kLimitOk = 0;
inline constexpr int32_t kLimitConstant = 3;
inline constexpr int32_t kQualityGood = 32;
inline constexpr int32_t kQualityGoodCascade = 48;
constexpr bool restrictsLimits(int32_t quality) { return quality == kQualityGood || quality == kQualityGoodCascade; }

// The limits a function block's status variable offers, by the current value
// of its quality variable `quality` (one read, or two when it is not Good).
void addLimits(build::Variable& v, int32_t quality);

// The quality variable: read only, classes 9 and 14, default 0 (Bad), the 25
// qualities Good first, then Uncertain, then Bad.
CDDObject* statusQuality(AttributeCalculation& self, int context, CDDObject* object);
// The limit variable: read only, classes 9 and 14, no default, the limits 0 to 3.
CDDObject* statusLimit(AttributeCalculation& self, int context, CDDObject* object);

}  // namespace profile
