// Small JSON building blocks for the stand-in's object dumps. Texts are
// Windows-1252 bytes and are written as UTF-8.
#pragma once

#include "ddlib_api.h"

#include <string>

namespace ddlib {

// A JSON string literal (quotes included) of Windows-1252 bytes.
DDLIB_API std::string jsonText(const std::string& cp1252);
// A JSON string literal of text that is UTF-8 already: the quote, the
// backslash and control bytes escaped, and each byte that is no part of a
// UTF-8 character (RFC 3629: no overlong form, no surrogate, nothing beyond
// U+10FFFF) written as \ufffd, the replacement character, so that the
// literal is UTF-8 whatever the bytes were.
DDLIB_API std::string jsonUtf8(const std::string& utf8);
// Whether `bytes` are UTF-8 whole: jsonUtf8 replaces none of them.
DDLIB_API bool isUtf8(const std::string& bytes);
// Windows-1252 bytes to UTF-8.
DDLIB_API std::string cp1252ToUtf8(const std::string& cp1252);

}  // namespace ddlib
