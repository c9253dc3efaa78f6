// An exact rational value for rules that multiply and divide amounts and rates and cut the
// result to whole won, where floating point would be off by one.
#pragma once

#include <cstdint>
#include <string_view>

namespace zur {

// Arithmetic raises EIntOverflow instead of wrapping and EDivByZero for a zero divisor.
class Exact {
public:
    __extension__ typedef __int128 int128;

    Exact() = default;
    Exact(int64_t whole) : num_(whole), den_(1) {}

    // The item text read as a decimal number: raises EConvertError where the strict decimal
    // conversion does; a plain decimal text is taken digit by digit, so "0.1" is exactly 1/10.
    static Exact parse(std::string_view text);
    // A rate in percent held as a double, taken to hundredths (13.0 -> 1300/100).
    static Exact percent(double rate);

    Exact operator+(const Exact& o) const;
    Exact operator-(const Exact& o) const;
    Exact operator*(const Exact& o) const;
    Exact operator/(const Exact& o) const;
    bool operator<(const Exact& o) const;
    bool operator==(const Exact& o) const;
    bool operator>(const Exact& o) const { return o < *this; }
    bool operator<=(const Exact& o) const { return !(o < *this); }
    bool operator>=(const Exact& o) const { return !(*this < o); }
    bool operator!=(const Exact& o) const { return !(*this == o); }

    int64_t trunc() const;  // cut towards zero
    int64_t round() const;  // half away from zero
    double toDouble() const;

private:
    Exact(int128 num, int128 den);
    int128 num_ = 0;
    int128 den_ = 1;
};

}  // namespace zur
