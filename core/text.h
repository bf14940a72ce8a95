// Texts of the description as the library receives them: Windows-1252 bytes.
// The source keeps them readable in UTF-8; the `_t` literal converts them at
// compile time, so "Propriétés"_t is the bytes 50 72 6F 70 72 69 E9 74 E9 73
// and a character that Windows-1252 cannot hold is a compile error.
#pragma once

#include <cstddef>

namespace text_detail {

template <std::size_t N>
struct Utf8 {
    char bytes[N];
    constexpr Utf8(const char (&text)[N]) {  // NOLINT: built from the literal
        for (std::size_t i = 0; i < N; ++i) bytes[i] = text[i];
    }
};

// Windows-1252 bytes 0x80 to 0x9F, by their code point (0 where none).
constexpr char32_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

consteval unsigned char toByte(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
    for (unsigned i = 0; i < 32; ++i)
        if (kHigh[i] == cp) return static_cast<unsigned char>(0x80 + i);
    throw "character not in Windows-1252";
}

template <std::size_t N>
struct Cp1252 {
    char bytes[N] = {};
    consteval explicit Cp1252(const Utf8<N>& source) {
        std::size_t out = 0;
        for (std::size_t i = 0; i + 1 < N;) {
            auto b = static_cast<unsigned char>(source.bytes[i]);
            char32_t cp;
            std::size_t length;
            if (b < 0x80) {
                cp = b;
                length = 1;
            } else if ((b & 0xE0) == 0xC0) {
                cp = b & 0x1F;
                length = 2;
            } else if ((b & 0xF0) == 0xE0) {
                cp = b & 0x0F;
                length = 3;
            } else {
                throw "character not in Windows-1252";
            }
            for (std::size_t k = 1; k < length; ++k)
                cp = (cp << 6) | (static_cast<unsigned char>(source.bytes[i + k]) & 0x3F);
            bytes[out++] = static_cast<char>(toByte(cp));
            i += length;
        }
    }
};

template <Utf8 S>
inline constexpr Cp1252<sizeof(S.bytes)> kConverted{S};

}  // namespace text_detail

// "Propriétés"_t: the text's Windows-1252 bytes, zero-terminated.
template <text_detail::Utf8 S>
constexpr const char* operator""_t() {
    return text_detail::kConverted<S>.bytes;
}
