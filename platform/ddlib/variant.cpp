#include "variant.h"

#include <cmath>
#include <cstdlib>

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

int CDDCommonVariant::getInt() const {
    if (isInteger(kind_)) return static_cast<int>(integer_);
    if (isReal(kind_)) return static_cast<int>(real_);
    if (isText(kind_)) return static_cast<int>(std::strtol(text_.c_str(), nullptr, 10));
    return 0;
}

DDLong CDDCommonVariant::getLong() const { return static_cast<int32_t>(getInt()); }
bool CDDCommonVariant::getBool() const { return getDouble() != 0.0; }
float CDDCommonVariant::getFloat() const { return static_cast<float>(getDouble()); }

const char* CDDCommonVariant::getCharString() const { return text_.c_str(); }

CStrPP CDDCommonVariant::getString() const {
    if (isText(kind_) || kind_ == Kind::Empty) return CStrPP(text_.c_str());
    return CStrPP(describe().substr(describe().find(' ') + 1).c_str());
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

std::string CDDCommonVariant::describe() const {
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
