#include "variant.h"

#include <cmath>
#include <cstdlib>
#include <limits>

using Kind = CDDCommonVariant::Kind;

CDDCommonVariant::CDDCommonVariant() = default;
CDDCommonVariant::CDDCommonVariant(int value) : kind_(Kind::Int), integer_(value) {}
#if defined(_WIN32)
CDDCommonVariant::CDDCommonVariant(long value) : kind_(Kind::Long), integer_(value) {}
#endif
CDDCommonVariant::CDDCommonVariant(DDLong* longPointer)
    : kind_(Kind::LongPointer), integer_(longPointer ? *longPointer : 0) {}
CDDCommonVariant::CDDCommonVariant(bool value) : kind_(Kind::Bool), integer_(value ? 1 : 0) {}
CDDCommonVariant::CDDCommonVariant(float value) : kind_(Kind::Float), real_(value) {}
CDDCommonVariant::CDDCommonVariant(double value) : kind_(Kind::Double), real_(value) {}
CDDCommonVariant::CDDCommonVariant(const char* text)
    : kind_(Kind::CharString), text_(text ? text : "") {}
CDDCommonVariant::CDDCommonVariant(const CStrPP& text) : kind_(Kind::String), text_(text.bytes()) {}
CDDCommonVariant::CDDCommonVariant(const CDDCommonVariant& other) = default;
CDDCommonVariant::~CDDCommonVariant() = default;

CDDCommonVariant& CDDCommonVariant::operator=(const CDDCommonVariant& other) {
    kind_ = other.kind_;
    integer_ = other.integer_;
    real_ = other.real_;
    text_ = other.text_;
    return *this;
}

namespace {
bool isInteger(Kind k) {
    return k == Kind::Int || k == Kind::Long || k == Kind::LongPointer || k == Kind::Bool;
}
bool isReal(Kind k) { return k == Kind::Float || k == Kind::Double; }
bool isText(Kind k) { return k == Kind::CharString || k == Kind::String; }
}  // namespace

bool CDDCommonVariant::isNumeric() const { return isInteger(kind_) || isReal(kind_); }

double CDDCommonVariant::getDouble() const {
    if (isInteger(kind_)) return static_cast<double>(integer_);
    if (isReal(kind_)) return real_;
    if (isText(kind_)) return std::strtod(text_.c_str(), nullptr);
    return 0.0;
}

// The conversions are defined for every value a host can hand over, and give
// the same on every platform:
// - to int and long (both 32-bit): a number is truncated toward zero; one
//   beyond the 32-bit range saturates to INT_MIN or INT_MAX (also an
//   infinity), NaN gives 0; a text is read as a decimal integer (0 where it
//   starts with none) and saturates alike, whatever the size of the
//   platform's long;
// - to float: rounded to nearest as IEEE 754 does, a number beyond the
//   float's range is an infinity of its sign, NaN stays NaN;
// - to bool: true for every number but zero (NaN too);
// - to double: exact from an integer, a text read as strtod reads it.
namespace {

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

int saturated(long long value) {
    return value < kIntMin ? kIntMin : value > kIntMax ? kIntMax : static_cast<int>(value);
}

int saturated(double value) {
    if (std::isnan(value)) return 0;
    // Both bounds are exact in a double: truncation keeps every value
    // strictly between them inside the int's range.
    if (value <= static_cast<double>(kIntMin) - 1.0) return kIntMin;
    if (value >= static_cast<double>(kIntMax) + 1.0) return kIntMax;
    return static_cast<int>(value);
}

static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559,
              "the conversions to float round as IEEE 754 does");

// From this magnitude on (half a unit in the last place above the float's
// largest finite value) rounding to nearest gives an infinity.
constexpr double kFloatOverflow = 0x1.ffffffp127;

float toFloat(double value) {
    if (std::fabs(value) >= kFloatOverflow)  // false for NaN
        return value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

}  // namespace

int CDDCommonVariant::getInt() const {
    if (isInteger(kind_)) return saturated(static_cast<long long>(integer_));
    if (isReal(kind_)) return saturated(real_);
    if (isText(kind_)) return saturated(std::strtoll(text_.c_str(), nullptr, 10));
    return 0;
}

DDLong CDDCommonVariant::getLong() const { return static_cast<int32_t>(getInt()); }
bool CDDCommonVariant::getBool() const { return getDouble() != 0.0; }
float CDDCommonVariant::getFloat() const { return toFloat(getDouble()); }

const char* CDDCommonVariant::getCharString() const { return text_.c_str(); }

CStrPP CDDCommonVariant::getString() const {
    if (isText(kind_) || kind_ == Kind::Empty) return CStrPP(text_.c_str());
    return CStrPP(toText().substr(toText().find(' ') + 1).c_str());
}

const char* CDDCommonVariant::kindName(Kind kind) {
    switch (kind) {
        case Kind::Empty: return "empty";
        case Kind::Int: return "int";
        case Kind::Long: return "long";
        case Kind::LongPointer: return "longptr";
        case Kind::Bool: return "bool";
        case Kind::Float: return "float";
        case Kind::Double: return "double";
        case Kind::CharString: return "chars";
        case Kind::String: return "string";
    }
    return "?";
}

std::string CDDCommonVariant::toText() const {
    std::string out = kindName(kind_);
    if (kind_ == Kind::Empty) return out;
    out += ' ';
    if (isInteger(kind_)) {
        out += std::to_string(integer_);
    } else if (kind_ == Kind::Float) {
        out += ddlib::floatText(static_cast<float>(real_));
    } else if (kind_ == Kind::Double) {
        out += ddlib::doubleText(real_);
    } else {
        out += ddlib::quote(text_);
    }
    return out;
}

namespace {

// -1, 0, 1 for ordered pairs; 2 where the pair cannot be ordered.
int order(const CDDCommonVariant& a, const CDDCommonVariant& b) {
    if (a.kind() == Kind::Empty || b.kind() == Kind::Empty)
        return a.kind() == b.kind() ? 0 : 2;
    if (a.isNumeric() && b.isNumeric()) {
        if (isInteger(a.kind()) && isInteger(b.kind())) {
            int64_t x = a.getLong(), y = b.getLong();
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        double x = a.getDouble(), y = b.getDouble();
        if (std::isnan(x) || std::isnan(y)) return 2;
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (isText(a.kind()) && isText(b.kind())) {
        int c = std::string(a.getCharString()).compare(b.getCharString());
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    return 2;
}

template <class IntOp, class RealOp>
CDDCommonVariant arithmetic(const CDDCommonVariant& a, const CDDCommonVariant& b, IntOp intOp,
                            RealOp realOp) {
    if (!a.isNumeric() || !b.isNumeric()) return CDDCommonVariant();
    if (isInteger(a.kind()) && isInteger(b.kind())) return intOp(a.getLong(), b.getLong());
    return CDDCommonVariant(realOp(a.getDouble(), b.getDouble()));
}

}  // namespace

bool operator==(const CDDCommonVariant& a, const CDDCommonVariant& b) { return order(a, b) == 0; }
bool operator!=(const CDDCommonVariant& a, const CDDCommonVariant& b) { return order(a, b) != 0; }
bool operator<(const CDDCommonVariant& a, const CDDCommonVariant& b) { return order(a, b) == -1; }
bool operator>(const CDDCommonVariant& a, const CDDCommonVariant& b) { return order(a, b) == 1; }

CDDCommonVariant operator*(const CDDCommonVariant& a, const CDDCommonVariant& b) {
    return arithmetic(
        a, b, [](int64_t x, int64_t y) { return CDDCommonVariant(static_cast<int>(x * y)); },
        [](double x, double y) { return x * y; });
}

CDDCommonVariant operator-(const CDDCommonVariant& a, const CDDCommonVariant& b) {
    return arithmetic(
        a, b, [](int64_t x, int64_t y) { return CDDCommonVariant(static_cast<int>(x - y)); },
        [](double x, double y) { return x - y; });
}

CDDCommonVariant operator/(const CDDCommonVariant& a, const CDDCommonVariant& b) {
    return arithmetic(
        a, b,
        [](int64_t x, int64_t y) {
            return y == 0 ? CDDCommonVariant() : CDDCommonVariant(static_cast<int>(x / y));
        },
        [](double x, double y) { return x / y; });
}
