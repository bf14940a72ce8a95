// The device's identity as the module reports it, and the module's
// process-wide identity strings and module path. The device's facts are
// written here once: ModuleInformation and the registration report them,
// and the description's local values (device/), bus parameters and
// identification parameters (physical/) take them from here. The nine
// identity strings are built at load in the order below and destroyed at
// unload in reverse; the two path strings follow them, empty until the
// module path has been computed.
#pragma once

#include "platform/ddlib/ddlib.h"

#include <cstddef>
#include <cstdint>

namespace identity {

// A text made at compile time: N characters and the closing zero.
template <std::size_t N>
struct ConstantText {
    char chars[N + 1] = {};
};

// A literal as a ConstantText.
template <std::size_t N>
consteval ConstantText<N - 1> constantText(const char (&literal)[N]) {
    ConstantText<N - 1> text;
    for (std::size_t i = 0; i + 1 < N; ++i) text.chars[i] = literal[i];
    return text;
}

// The number of decimal digits of a number that is not negative.
consteval std::size_t digitsOf(int value) {
    std::size_t digits = 1;
    for (; value >= 10; value /= 10) ++digits;
    return digits;
}

// The decimal digits of a number that is not negative.
template <int Value>
consteval ConstantText<digitsOf(Value)> decimal() {
    static_assert(Value >= 0);
    ConstantText<digitsOf(Value)> text;
    int rest = Value;
    for (std::size_t i = digitsOf(Value); i-- > 0; rest /= 10) text.chars[i] = static_cast<char>('0' + rest % 10);
    return text;
}

// Two texts one after the other.
template <std::size_t A, std::size_t B>
consteval ConstantText<A + B> operator+(const ConstantText<A>& first, const ConstantText<B>& second) {
    ConstantText<A + B> text;
    for (std::size_t i = 0; i < A; ++i) text.chars[i] = first.chars[i];
    for (std::size_t i = 0; i < B; ++i) text.chars[A + i] = second.chars[i];
    return text;
}

// A text filled with blanks to N characters, as the device reports a text
// parameter of that size.
template <std::size_t N, std::size_t M>
consteval ConstantText<N> padded(const char (&literal)[M]) {
    static_assert(M - 1 <= N, "the text is longer than its parameter");
    ConstantText<N> text;
    for (std::size_t i = 0; i < N; ++i) text.chars[i] = i + 1 < M ? literal[i] : ' ';
    return text;
}

// The device: its maker and the maker's manufacturer number, its type as
// the host lists it, the description of what it measures, and its ident
// number, the PROFIBUS identification of the device type.
inline constexpr int kManufacturerId = 17;
inline constexpr char kManufacturerName[] = "Torvani";
inline constexpr char kDeviceTypeText[] = "Korvant / 30 / DP / V2.00.01...V2.02.02";
inline constexpr char kDeviceDescription[] = "Flow (Mass)";
inline constexpr int kIdentNumber = 5417;
// The size of the device's text parameters (its identification and its
// software revision): the device fills a shorter text with blanks.
inline constexpr int32_t kTextSize = 16;
// The device's identification as its physical block reports it, without
// the blanks that fill the parameter.
inline constexpr char kDeviceId[] = "KORVANT 30 PBUS";

// What the registration writes as the technical description: "1:", the
// manufacturer number, ";", the ident number and ",1,1", the numbers in
// decimal.
inline constexpr auto kTechnicalDescription =
    constantText("1:") + decimal<kManufacturerId>() + constantText(";") + decimal<kIdentNumber>() + constantText(",1,1");

// Resource numbers and other numbers that ModuleInformation reports.
constexpr int kCode1 = 1;
constexpr int kCode101 = 101;  // names no resource of the module
constexpr int kIconGroupId = 102;
constexpr int kLogoBitmapId = 103;
constexpr int kDeviceBitmapId = 104;
constexpr int kCode11 = 11;

const CStrPP& manufacturerName();
const CStrPP& deviceTypeText();
const CStrPP& description();
const CStrPP& helpFileName();
const CStrPP& versionLabel();
const CStrPP& moduleVersion();
const CStrPP& shortVersion();
const CStrPP& technicalDescription();
const CStrPP& generationTime();

const CStrPP& modulePathWithoutExtension();
const CStrPP& modulePath();
// Sets both path strings (done once while the module loads).
void setModulePath(const CStrPP& path, const CStrPP& withoutExtension);

}  // namespace identity
