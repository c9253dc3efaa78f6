// Extended arithmetic and four-decimal fixed-point amounts of the checks.
#include "base/ExtNum.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "base/StrictNum.h"
#include "platform/Errors.h"

namespace zur {

namespace {

// 2^63 in the extended format, exactly.
constexpr long double TwoPow63 = 9223372036854775808.0L;

// Every arithmetic result passes through here, so a NaN or an infinity never escapes as a value.
Ext finite(long double r) {
    if (std::isnan(r)) throw EMathError("Invalid floating point operation");
    if (std::isinf(r)) throw EMathError("Floating point overflow");
    return Ext(r);
}

}  // namespace

Ext operator+(Ext a, Ext b) { return finite(a.v_ + b.v_); }
Ext operator-(Ext a, Ext b) { return finite(a.v_ - b.v_); }
Ext operator*(Ext a, Ext b) { return finite(a.v_ * b.v_); }

Ext operator/(Ext a, Ext b) {
    // Checked before dividing: 0 / 0 raises EMathError, and any other value over zero raises
    // EDivByZero.
    if (b.v_ == 0) {
        if (a.v_ == 0) throw EMathError("Invalid floating point operation");
        throw EDivByZero("Floating point division by zero");
    }
    return finite(a.v_ / b.v_);
}

int64_t Ext::trunc() const {
    if (std::isnan(v_)) throw EMathError("Invalid floating point operation");
    const long double t = std::truncl(v_);
    // The accepted range is [-2^63, 2^63), and both bounds are exact in the extended format.
    // 9.3e18 raises, while -2^63 itself is accepted.
    if (!(t >= -TwoPow63 && t < TwoPow63)) throw EIntOverflow("Integer overflow");
    return static_cast<int64_t>(t);
}

// Rounds to double and widens back; a value beyond the double range becomes infinite and raises
// through finite.
Ext Ext::asDouble() const { return finite(static_cast<long double>(static_cast<double>(v_))); }

// No range check and no exception: the fraction is cut and the value stays extended.
Ext Ext::whole() const { return Ext(std::truncl(v_)); }

Ext StrToExt(std::string_view s) {
    std::string body;
    bool neg = false;
    long double v = 0;
    // ScanDecimalText checks the grammar and hands back the unsigned body and the sign. from_chars
    // must consume the whole body, and a body too large for the extended format is rejected as not
    // finite.
    if (ScanDecimalText(s, body, neg)) {
        const auto r = std::from_chars(body.data(), body.data() + body.size(), v);
        if (r.ec == std::errc() && r.ptr == body.data() + body.size() && std::isfinite(v))
            return Ext(neg ? -v : v);
    }
    throw EConvertError("'" + std::string(s) + "' is not a valid floating point value");
}

std::string ExtToStr(Ext v) {
    // Zero, negative zero included, prints as "0".
    if (v.value() == 0) return "0";
    char buf[64];
    // %.15Lg gives at most 15 significant digits without trailing zeros: 12.5 gives "12.5".
    std::snprintf(buf, sizeof buf, "%.15Lg", v.value());
    return buf;
}

namespace {

// v (already a whole number in the extended format) as a count of ten-thousandths, or
// false outside the 64-bit range.
bool ticksOf(long double scaled, int64_t& t) {
    // A scaled value of exactly 2.5 ticks becomes 2, and 3.5 becomes 4.
    const long double r = std::nearbyintl(scaled);  // to nearest, ties to even
    // Checked before the cast, since a floating value outside the 64-bit range cannot be
    // converted.
    if (!(r >= -TwoPow63 && r < TwoPow63)) return false;
    t = static_cast<int64_t>(r);
    return true;
}

}  // namespace

Curr Curr::fromWhole(int64_t v) {
    int64_t t = 0;
    // There are 10000 ticks per unit, and a product beyond 64 bits raises instead of wrapping.
    if (__builtin_mul_overflow(v, int64_t(10000), &t)) throw EMathError("Invalid floating point operation");
    return fromTicks(t);
}

Curr Curr::fromExt(Ext v) {
    int64_t t = 0;
    if (!ticksOf((v * Ext(10000)).value(), t)) throw EMathError("Invalid floating point operation");
    return fromTicks(t);
}

Ext Curr::toExt() const { return Ext(t_) / Ext(10000); }

std::string Curr::text() const {
    const bool neg = t_ < 0;
    // The magnitude as unsigned, so that the smallest count keeps its last digit.
    const uint64_t m = neg ? uint64_t(0) - uint64_t(t_) : uint64_t(t_);
    std::string s = std::to_string(m / 10000);
    uint64_t f = m % 10000;
    if (f != 0) {
        std::string frac = std::to_string(f);
        // Pads the fraction to four digits before cutting zeros. Ticks 123456 give "12" and
        // "3456", so "12.3456"; ticks -5000 give "0" and "5000" cut to "5", so "-0.5".
        frac.insert(0, 4 - frac.size(), '0');
        while (frac.back() == '0') frac.pop_back();
        s += "." + frac;
    }
    return neg ? "-" + s : s;
}

Curr operator+(Curr a, Curr b) {
    int64_t t = 0;
    // A sum beyond 64 bits raises EMathError.
    if (__builtin_add_overflow(a.t_, b.t_, &t)) throw EMathError("Invalid floating point operation");
    return Curr::fromTicks(t);
}

Curr operator-(Curr a, Curr b) {
    int64_t t = 0;
    if (__builtin_sub_overflow(a.t_, b.t_, &t)) throw EMathError("Invalid floating point operation");
    return Curr::fromTicks(t);
}

Curr StrToCurr(std::string_view s) {
    int64_t t = 0;
    try {
        // A failed conversion, a failed scaling and a result outside 64 bits all end in the same
        // EConvertError naming the text.
        if (ticksOf((StrToExt(s) * Ext(10000)).value(), t)) return Curr::fromTicks(t);
    } catch (const Error&) {
    }
    throw EConvertError("'" + std::string(s) + "' is not a valid floating point value");
}

}  // namespace zur
