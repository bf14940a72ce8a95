// Small JSON building blocks for the stand-in's object dumps. Texts are
// Windows-1252 bytes and are written as UTF-8.
#pragma once

#include "ddlib_api.h"

#include <string>

namespace ddlib {

// A JSON string literal (quotes included) of Windows-1252 bytes.
DDLIB_API std::string jsonText(const std::string& cp1252);
// A JSON string literal of text that is UTF-8 already (or bytes to be shown
// as they are): only the quote, the backslash and control bytes escaped.
DDLIB_API std::string jsonUtf8(const std::string& utf8);
// Windows-1252 bytes to UTF-8.
DDLIB_API std::string cp1252ToUtf8(const std::string& cp1252);

}  // namespace ddlib
