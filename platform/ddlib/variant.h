// CDDCommonVariant: the library's variant. It remembers what it was built
// from, so an integer default and a floating-point default are different
// attributes even where their numbers agree.
#pragma once

#include "ddlib_api.h"
#include "strpp.h"
#include "trace.h"

#include <cstdint>
#include <string>

class DDLIB_API CDDCommonVariant {
public:
    static constexpr const char ddClassName[] = "CDDCommonVariant";

    // What the value was built from. `Long` is the library's 32-bit long, a
    // kind of its own where the library's long is not an int (Windows).
    enum class Kind { Empty, Int, Long, LongPointer, Bool, Float, Double, CharString, String };

    CDDCommonVariant();
    CDDCommonVariant(int value);                 // NOLINT
#if defined(_WIN32)
    CDDCommonVariant(long value);                // NOLINT: elsewhere the library's long is an int
#endif
    CDDCommonVariant(DDLong* longPointer);       // NOLINT: the value pointed to, copied
    CDDCommonVariant(bool value);                // NOLINT
    CDDCommonVariant(float value);               // NOLINT
    CDDCommonVariant(double value);              // NOLINT
    CDDCommonVariant(const char* text);          // NOLINT
    CDDCommonVariant(const CStrPP& text);        // NOLINT
    CDDCommonVariant(const CDDCommonVariant& other);
    virtual ~CDDCommonVariant();

    CDDCommonVariant& operator=(const CDDCommonVariant& other);

    // Defined for every value, the same on every platform (variant.cpp):
    // int and long saturate to the 32-bit range, NaN gives 0; float rounds
    // as IEEE 754 does, beyond its range to an infinity.
    int getInt() const;
    DDLong getLong() const;
    bool getBool() const;
    float getFloat() const;
    double getDouble() const;
    const char* getCharString() const;
    CStrPP getString() const;

#if !defined(DDLIB_MODULE_VIEW)
    Kind kind() const { return kind_; }
    static const char* kindName(Kind kind);
    bool isNumeric() const;
    // "int 4", "double 1.5", "chars \"abc\"": kind and value, for logs and
    // dumps. Numbers read back to the same value: a float with 9 significant
    // digits ("float 0.100000001"), a double in its shortest such form
    // ("double 0.1").
    std::string toText() const;
#endif

private:
    DDCounted<CDDCommonVariant> counted_;
    Kind kind_ = Kind::Empty;
    int64_t integer_ = 0;  // Int, Long, LongPointer, Bool
    double real_ = 0.0;    // Float, Double
    std::string text_;     // CharString, String
};

// Comparisons: numbers by value (an integer with a float by the float's value),
// texts by bytes; an empty variant equals only an empty one; a number and a
// text are never equal and never ordered.
DDLIB_API bool operator==(const CDDCommonVariant& a, const CDDCommonVariant& b);
DDLIB_API bool operator!=(const CDDCommonVariant& a, const CDDCommonVariant& b);
DDLIB_API bool operator<(const CDDCommonVariant& a, const CDDCommonVariant& b);
DDLIB_API bool operator>(const CDDCommonVariant& a, const CDDCommonVariant& b);

// Arithmetic: two integers give an integer (division by zero gives an empty
// variant; a result beyond the 32-bit range wraps modulo 2^32), anything with a floating-point operand gives a double; a text or
// an empty operand gives an empty variant.
DDLIB_API CDDCommonVariant operator*(const CDDCommonVariant& a, const CDDCommonVariant& b);
DDLIB_API CDDCommonVariant operator-(const CDDCommonVariant& a, const CDDCommonVariant& b);
DDLIB_API CDDCommonVariant operator/(const CDDCommonVariant& a, const CDDCommonVariant& b);
