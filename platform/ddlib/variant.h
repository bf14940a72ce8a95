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

    // What the value was built from. `Long` is the interfaces' 32-bit long.
    enum class Kind { Empty, Int, Long, LongPointer, Bool, Float, Double, CharString, String };

    CDDCommonVariant();
    CDDCommonVariant(int value);                 // NOLINT
    CDDCommonVariant(int32_t* longPointer);      // NOLINT: the value pointed to, 32-bit
    CDDCommonVariant(bool value);                // NOLINT
    CDDCommonVariant(float value);               // NOLINT
    CDDCommonVariant(double value);              // NOLINT
    CDDCommonVariant(const char* text);          // NOLINT
    CDDCommonVariant(const CStrPP& text);        // NOLINT
    CDDCommonVariant(const CDDCommonVariant& other);
    virtual ~CDDCommonVariant();

    // The interfaces' long is 32 bits; on this machine `long` is not, so a
    // long variant is made here.
    static CDDCommonVariant fromLong(int32_t value);

    CDDCommonVariant& operator=(const CDDCommonVariant& other);

    int getInt() const;
    int32_t getLong() const;
    bool getBool() const;
    float getFloat() const;
    double getDouble() const;
    const char* getCharString() const;
    CStrPP getString() const;

    Kind kind() const { return kind_; }
    static const char* kindName(Kind kind);
    bool isNumeric() const;
    // "int 4", "double 1.5", "text \"abc\"": kind and value, for logs and dumps.
    std::string describe() const;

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
// variant), anything with a floating-point operand gives a double; a text or
// an empty operand gives an empty variant.
DDLIB_API CDDCommonVariant operator*(const CDDCommonVariant& a, const CDDCommonVariant& b);
DDLIB_API CDDCommonVariant operator-(const CDDCommonVariant& a, const CDDCommonVariant& b);
DDLIB_API CDDCommonVariant operator/(const CDDCommonVariant& a, const CDDCommonVariant& b);
