// Log entries built from their pieces, and only while the call log is on:
// where it is off, a library call pays one check and formats nothing. Internal
// to the object-model library stand-in.
#pragma once

#include "trace.h"
#include "variant.h"

#include <string>
#include <type_traits>
#include <utility>

namespace ddlib::entry {

// Pieces that need formatting: a text shown quoted, a double in its shortest
// form, a variant as "kind value".
struct Quoted {
    const std::string& bytes;
};
struct Real {
    double value;
};
struct VariantText {
    const CDDCommonVariant& value;
};

inline void append(std::string& out, const char* piece) { out += piece; }
inline void append(std::string& out, const std::string& piece) { out += piece; }
inline void append(std::string& out, bool piece) { out += piece ? "true" : "false"; }
inline void append(std::string& out, Quoted piece) { out += quote(piece.bytes); }
inline void append(std::string& out, Real piece) { out += doubleText(piece.value); }
inline void append(std::string& out, VariantText piece) { out += piece.value.toText(); }
template <class Number>
    requires((std::is_integral_v<Number> || std::is_enum_v<Number>) && !std::is_same_v<Number, bool>)
void append(std::string& out, Number piece) {
    out += std::to_string(static_cast<long long>(piece));
}

// The pieces, one after the other.
template <class... Pieces>
std::string text(const Pieces&... pieces) {
    std::string out;
    (append(out, pieces), ...);
    return out;
}

// Builds and records the entry. Kept out of line and apart from the check,
// so that a call made while the log is off pays the check alone (no frame
// for the text it does not build).
template <class... Pieces>
[[gnu::cold, gnu::noinline]] void recordText(const Pieces&... pieces) {
    CallLog::record(text(pieces...));
}

// Records the entry made of the pieces, where the log is on.
template <class... Pieces>
inline void record(const Pieces&... pieces) {
    if (CallLog::enabled()) [[unlikely]]
        recordText(pieces...);
}

}  // namespace ddlib::entry
