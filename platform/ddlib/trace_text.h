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
struct Described {
    const CDDCommonVariant& value;
};

inline void append(std::string& out, const char* piece) { out += piece; }
inline void append(std::string& out, const std::string& piece) { out += piece; }
inline void append(std::string& out, bool piece) { out += piece ? "true" : "false"; }
inline void append(std::string& out, Quoted piece) { out += quote(piece.bytes); }
inline void append(std::string& out, Real piece) { out += doubleText(piece.value); }
inline void append(std::string& out, Described piece) { out += piece.value.describe(); }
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

// Records the entry made of the pieces, where the log is on.
template <class... Pieces>
void record(const Pieces&... pieces) {
    if (CallLog::enabled()) CallLog::record(text(pieces...));
}

}  // namespace ddlib::entry
