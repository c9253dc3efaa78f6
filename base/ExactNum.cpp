// An exact rational value for rules that multiply and divide amounts and rates.
#include "base/ExactNum.h"

#include <algorithm>
#include <cmath>

#include "base/StrictNum.h"
#include "platform/Errors.h"

namespace zur {

namespace {
using int128 = Exact::int128;

// Euclid's algorithm on the magnitudes. gcd(0, b) is |b|, so a zero numerator reduces to 0/1.
int128 gcd128(int128 a, int128 b) {
    if (a < 0) a = -a;
    if (b < 0) b = -b;
    while (b != 0) {
        const int128 t = a % b;
        a = b;
        b = t;
    }
    return a;
}

int128 mul128(int128 a, int128 b) { return mulOrRaise(a, b, "overflow in an exact product"); }
int128 add128(int128 a, int128 b) { return addOrRaise(a, b, "overflow in an exact sum"); }
}  // namespace

// Every value is kept with a positive denominator and in lowest terms, which operator== and
// operator< rely on. For example, (6, -4) becomes -6/4 and then -3/2.
Exact::Exact(int128 num, int128 den) {
    if (den == 0) throw EDivByZero("division by zero");
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const int128 g = gcd128(num, den);
    num_ = g > 1 ? num / g : num;
    den_ = g > 1 ? den / g : den;
}

Exact Exact::parse(std::string_view text) {
    // Only validates the text and serves the exponent form below; the plain form is rebuilt from
    // the digits.
    const double asFloat = StrToFloat(text);  // raises for what is no number
    std::string_view s = text;
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    bool neg = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        neg = s.front() == '-';
        s.remove_prefix(1);
    }
    int128 num = 0, den = 1;
    bool seenPoint = false, plain = !s.empty();
    // Each digit extends the numerator and, after the point, multiplies the denominator by ten:
    // "12.34" gives 1234/100, reduced to 617/50.
    for (char c : s) {
        if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else if (c >= '0' && c <= '9') {
            num = add128(mul128(num, 10), c - '0');
            if (seenPoint) den = mul128(den, 10);
        } else {
            // Any other character, a second point included, marks the text as not plain.
            plain = false;
            break;
        }
    }
    if (plain) return Exact(neg ? -num : num, den);
    // An exponent form: integral values are taken whole, others to millionths.
    if (std::nearbyint(asFloat) == asFloat && std::fabs(asFloat) < 9.0e18)
        return Exact(static_cast<int64_t>(asFloat));
    // Values with a fraction are rounded to millionths. This bound keeps asFloat * 1e6 below 9e18,
    // inside the 64-bit range of llround. For "1.5e-1" the result is 150000/1000000, reduced to
    // 3/20.
    if (std::fabs(asFloat) >= 9.0e12) throw EIntOverflow("value out of range");
    return Exact(static_cast<int128>(std::llround(asFloat * 1e6)), int128(1000000));
}

Exact Exact::percent(double rate) {
    if (!std::isfinite(rate) || std::fabs(rate) > 1e15) throw EMathError("invalid rate");
    // Rounded to hundredths: 8.5 gives 850/100, reduced to 17/2.
    return Exact(static_cast<int128>(std::llround(rate * 100)), int128(100));
}

Exact Exact::operator+(const Exact& o) const {
    // The cross-multiplied sum is put over the product of the denominators and then reduced by the
    // constructor. Any intermediate beyond 128 bits raises.
    return Exact(add128(mul128(num_, o.den_), mul128(o.num_, den_)), mul128(den_, o.den_));
}

Exact Exact::operator-(const Exact& o) const {
    return Exact(add128(mul128(num_, o.den_), -mul128(o.num_, den_)), mul128(den_, o.den_));
}

Exact Exact::operator*(const Exact& o) const {
    // Cancels across before multiplying so the products stay small: (2/3) * (9/4) takes g1 = 2 and
    // g2 = 3 and gives 3/2 without forming 18/12.
    const int128 g1 = std::max<int128>(gcd128(num_, o.den_), 1);
    const int128 g2 = std::max<int128>(gcd128(o.num_, den_), 1);
    return Exact(mul128(num_ / g1, o.num_ / g2), mul128(den_ / g2, o.den_ / g1));
}

Exact Exact::operator/(const Exact& o) const {
    if (o.num_ == 0) throw EDivByZero("division by zero");
    // The reciprocal goes through the private constructor, which moves a negative sign to the
    // numerator.
    return *this * Exact(o.den_, o.num_);
}

// Cross-multiplying keeps the order because both denominators are positive.
bool Exact::operator<(const Exact& o) const { return mul128(num_, o.den_) < mul128(o.num_, den_); }
bool Exact::operator==(const Exact& o) const { return num_ == o.num_ && den_ == o.den_; }

namespace {
int64_t narrow(int128 v) { return narrowOrRaise<int64_t>(v, "value leaves 64 bits"); }
}  // namespace

// Division of int128 truncates toward zero: -7/2 gives -3.
int64_t Exact::trunc() const { return narrow(num_ / den_); }

int64_t Exact::round() const {
    const int128 q = num_ / den_;
    const int128 r = num_ % den_;
    // twice is 2|r|, and a remainder of at least half the denominator steps one away from zero.
    // -7/2 has q = -3, r = -1 and twice = 2 ≥ 2, giving -4; 7/3 has twice = 2 < 3 and stays 2.
    const int128 twice = r < 0 ? -2 * r : 2 * r;
    if (twice >= den_) return narrow(num_ < 0 ? q - 1 : q + 1);
    return narrow(q);
}

double Exact::toDouble() const { return static_cast<double>(num_) / static_cast<double>(den_); }

}  // namespace zur
