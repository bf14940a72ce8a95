#include "json.h"

#include <cstddef>
#include <cstdint>

namespace ddlib {
namespace {

// Code points of the bytes 0x80 to 0x9F; 0 where Windows-1252 has no
// character (those bytes map to the C1 control of the same number).
const uint16_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

uint32_t codePoint(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        uint16_t mapped = kHighControls[byte - 0x80];
        return mapped ? mapped : byte;
    }
    return byte;
}

// The length of the UTF-8 character that begins at `at` (1 to 4), or 0
// where the byte there begins none.
size_t utf8Length(const std::string& bytes, size_t at) {
    const auto byte = [&](size_t i) { return at + i < bytes.size() ? static_cast<unsigned char>(bytes[at + i]) : 0; };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    // The second byte's range depends on the lead; the others are 80 to BF.
    unsigned char low = 0x80, high = 0xBF;
    size_t length;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    else return 0;
    if (lead == 0xE0) low = 0xA0;       // no overlong form
    else if (lead == 0xED) high = 0x9F;  // no surrogate
    else if (lead == 0xF0) low = 0x90;   // no overlong form
    else if (lead == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
    if (byte(1) < low || byte(1) > high) return 0;
    for (size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    return length;
}

}  // namespace

bool isUtf8(const std::string& bytes) {
    for (size_t at = 0, length; at < bytes.size(); at += length)
        if ((length = utf8Length(bytes, at)) == 0) return false;
    return true;
}

std::string cp1252ToUtf8(const std::string& cp1252) {
    std::string out;
    out.reserve(cp1252.size());
    for (unsigned char c : cp1252) appendUtf8(out, codePoint(c));
    return out;
}

std::string jsonUtf8(const std::string& utf8) {
    std::string out = "\"";
    for (size_t at = 0; at < utf8.size(); ++at) {
        const unsigned char c = static_cast<unsigned char>(utf8[at]);
        if (c >= 0x80) {
            const size_t length = utf8Length(utf8, at);
            if (length == 0) {
                out += "\\ufffd";
            } else {
                out.append(utf8, at, length);
                at += length - 1;
            }
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    static const char hex[] = "0123456789abcdef";
                    out += "\\u00";
                    out += hex[c >> 4];
                    out += hex[c & 15];
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
    return out;
}

// Windows-1252 maps the bytes below 0x80, the only ones escaped, to
// themselves: escaping after the conversion escapes the same bytes.
std::string jsonText(const std::string& cp1252) { return jsonUtf8(cp1252ToUtf8(cp1252)); }

}  // namespace ddlib
