/*
 * CStrPP keeps its text as a std::string of raw bytes; each method that takes C text treats a null
 * pointer as empty text or skips it.
 */
#include "strpp.h"

#include <cstring>

CStrPP::CStrPP() = default;
CStrPP::CStrPP(const char* text) : bytes_(text ? text : "") {}
CStrPP::CStrPP(const CStrPP& other) = default;
CStrPP::~CStrPP() = default;

const char* CStrPP::getText() const { return bytes_.c_str(); }
int CStrPP::notEmpty() const { return bytes_.empty() ? 0 : 1; }

CStrPP& CStrPP::operator=(const CStrPP& other) {
    bytes_ = other.bytes_;
    return *this;
}

CStrPP& CStrPP::operator=(const char* text) {
    bytes_ = text ? text : "";
    return *this;
}

int CStrPP::FindLast(const char* text) const {
    if (!text) return -1;
    // An empty `text` matches at the end, so "abc" gives 3.
    auto pos = bytes_.rfind(text);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

CStrPP CStrPP::Left(int count) const {
    CStrPP result;
    // substr clamps the count, so Left(10) of "abc" gives "abc"; a zero or negative count leaves
    // `result` empty.
    if (count > 0) result.bytes_ = bytes_.substr(0, static_cast<size_t>(count));
    return result;
}

CStrPP& CStrPP::AddStr(const char* text) {
    if (text) bytes_ += text;
    return *this;
}

CStrPP& CStrPP::AddStr(const CStrPP& other) {
    bytes_ += other.bytes_;
    return *this;
}

int CStrPP::strCompare(const CStrPP& a, const CStrPP& b) {
    return std::strcmp(a.bytes_.c_str(), b.bytes_.c_str());
}
