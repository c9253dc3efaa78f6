// The arithmetic of the checks' rates, ratios and products: extended floating point with a
// 64-bit mantissa, rounding to nearest, evaluated in the order a rule writes it, and cut
// toward zero where a rule takes whole units; and the four-decimal fixed-point amounts.
// Whole amounts stay 64-bit integers (base/StrictNum.h). Nothing here ever yields an
// infinity, a NaN or a wrapped value: a zero divisor, an invalid operation, an overflow or a
// text that is no number raises, so the check ends in its exception row.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace zur {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the checks compute in the x87 extended format (64-bit mantissa)");

// An extended value. Built from whole numbers (exactly: 64 bits fit the mantissa) and from
// long double; never from a double, so that a constant such as 1.15 is written 1.15L and is
// the extended constant, not the nearest double widened.
class Ext {
public:
    constexpr Ext() = default;
    constexpr Ext(long double v) : v_(v) {}
    constexpr Ext(int64_t v) : v_(static_cast<long double>(v)) {}
    constexpr Ext(int v) : v_(v) {}
    Ext(double) = delete;

    long double value() const { return v_; }

    // Each operation rounds its result to the extended format. Division by zero raises
    // EDivByZero; 0 / 0 and any result that is not finite raise EMathError.
    friend Ext operator+(Ext a, Ext b);
    friend Ext operator-(Ext a, Ext b);
    friend Ext operator*(Ext a, Ext b);
    friend Ext operator/(Ext a, Ext b);
    Ext operator-() const { return Ext(-v_); }

    friend bool operator==(Ext a, Ext b) { return a.v_ == b.v_; }
    friend bool operator!=(Ext a, Ext b) { return a.v_ != b.v_; }
    friend bool operator<(Ext a, Ext b) { return a.v_ < b.v_; }
    friend bool operator<=(Ext a, Ext b) { return a.v_ <= b.v_; }
    friend bool operator>(Ext a, Ext b) { return a.v_ > b.v_; }
    friend bool operator>=(Ext a, Ext b) { return a.v_ >= b.v_; }

    // Cut toward zero to a 64-bit whole number (Trunc): EIntOverflow outside 64 bits.
    int64_t trunc() const;
    // The value held as a double: rounded to the nearest double (and widened back).
    Ext asDouble() const;
    double toDouble() const { return static_cast<double>(v_); }
    // Without its fraction, kept in the extended format (no range limit).
    Ext whole() const;

private:
    long double v_ = 0;
};

// A decimal text to extended: optional blanks around, an optional sign, digits with an
// optional decimal point, an optional exponent (the grammar of StrToFloat), converted with
// the platform's correctly rounded decimal conversion. Raises EConvertError otherwise.
Ext StrToExt(std::string_view s);

// General decimal text of an extended value: up to 15 significant digits, no exponent for
// the magnitudes of amounts and rates, no trailing zeros ("11", "12.5", "-3").
std::string ExtToStr(Ext v);

// A four-decimal fixed-point amount: a signed 64-bit count of ten-thousandths, so its range
// is about ±922,337,203,685,477.5807. A value outside it raises (EMathError from a
// computation, EConvertError from a text).
class Curr {
public:
    constexpr Curr() = default;

    static Curr fromWhole(int64_t v);  // v units
    static Curr fromExt(Ext v);        // rounded to the nearest ten-thousandth (ties to even)
    static Curr fromTicks(int64_t t) {
        Curr c;
        c.t_ = t;
        return c;
    }

    int64_t ticks() const { return t_; }
    Ext toExt() const;
    // The decimal text: whole part, then the fraction without trailing zeros ("1234",
    // "-0.5", "12.3456").
    std::string text() const;

    friend Curr operator+(Curr a, Curr b);
    friend Curr operator-(Curr a, Curr b);
    friend bool operator==(Curr a, Curr b) { return a.t_ == b.t_; }
    friend bool operator!=(Curr a, Curr b) { return a.t_ != b.t_; }
    friend bool operator<(Curr a, Curr b) { return a.t_ < b.t_; }
    friend bool operator<=(Curr a, Curr b) { return a.t_ <= b.t_; }
    friend bool operator>(Curr a, Curr b) { return a.t_ > b.t_; }
    friend bool operator>=(Curr a, Curr b) { return a.t_ >= b.t_; }

private:
    int64_t t_ = 0;
};

// A decimal text to the fixed-point type (StrToCurr): the grammar of StrToFloat, rounded to
// four decimals; a text that is no number or lies outside the range raises EConvertError.
Curr StrToCurr(std::string_view s);

}  // namespace zur
