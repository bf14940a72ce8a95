// CStrPP: the library's string class. It holds bytes: the module's texts are
// Windows-1252 and pass through unchanged.
#pragma once

#include "ddlib_api.h"
#include "trace.h"

#include <string>

class DDLIB_API CStrPP {
public:
    static constexpr const char ddClassName[] = "CStrPP";

    CStrPP();
    CStrPP(const char* text);  // NOLINT: built from C text implicitly, as the library allows
    CStrPP(const CStrPP& other);
    virtual ~CStrPP();

    // The four virtual operations: the text, 0 for an empty text, and the two
    // assignments.
    virtual const char* getText() const;
    virtual int notEmpty() const;
    virtual CStrPP& operator=(const CStrPP& other);
    virtual CStrPP& operator=(const char* text);

    const char* ptr() const { return bytes_.c_str(); }
    int Length() const { return static_cast<int>(bytes_.size()); }
    // Position of the last occurrence of `text`, or -1.
    int FindLast(const char* text) const;
    // The first `count` characters; a negative count gives the empty text,
    // a count past the end the whole text.
    CStrPP Left(int count) const;
    CStrPP& AddStr(const char* text);
    CStrPP& AddStr(const CStrPP& other);

    // 0 when equal, negative or positive like strcmp.
    static int strCompare(const CStrPP& a, const CStrPP& b);

#if !defined(DDLIB_MODULE_VIEW)
    // Stand-in access to the bytes.
    const std::string& bytes() const { return bytes_; }
#endif

private:
    DDCounted<CStrPP> counted_;
    std::string bytes_;
};
