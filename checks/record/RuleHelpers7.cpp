// Rule shapes of the return, tax-computation and minimum-tax checks.
#include "checks/record/RuleHelpers7.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "checks/record/RuleHelpers.h"
#include "core/StrictNum.h"
#include "core/comvar.h"
#include "platform/Errors.h"
#include "platform/Query.h"

namespace rec7 {

// keepOpen is set so q.eof() still shows whether a row existed; this function closes q itself.
std::optional<std::string> readRowByKey(zur::Query& q, std::string_view table, std::string_view column,
                                        const TKeys& keys) {
    std::string v = rec::readByKey(q, table, column, keys, true);
    const bool found = !q.eof();
    q.close();
    if (!found) return std::nullopt;
    return v;
}

// Start and end are read by two separate statements on the same query. Without a header row, a raw
// row is written and the fixed year {"20050101", ""} is returned.
BusinessYear businessYear(rec::TRecCheck& r, zur::Query& q, const TKeys& keys, std::string_view headerKind) {
    const auto start = readRowByKey(q, "bnak1750", "busn_year_fr_dt", keys);
    if (!start) {
        r.failRaw(std::string(headerKind) + "의 다른 오류로 인해 사업연도(시작일자)가 입력되지 않았습니다.");
        return {"20050101", ""};
    }
    return {*start, rec::readByKey(q, "bnak1750", "busn_year_to_dt", keys)};
}

std::string cv(const rec::TRecCheck& r, int n) { return rec::capVal(r, n, rec::Fmt::N); }
// W with two implied decimals; for example, W 1250 gives "12.5".
std::string rate(const rec::TRecCheck& r, int n) { return rec::scaledText(r.W(n), 2); }

// Comparing yyyymmdd texts as strings matches date order because they have equal length. E matters
// only for a start between 20050101 and RateChgDate2.
RateRegime rateRegime(const std::string& S, const std::string& E) {
    if (S < "20050101") return RateRegime::Before2005;
    if (S < RateChgDate2) return E < RateChgDate1 ? RateRegime::EndsBeforeChg1 : RateRegime::SpansChg1;
    if (S < RateChgDate3) return RateRegime::FromChg2;
    return RateRegime::FromChg3;
}

// FromChg3, and any value outside the enumerators, fall through to 10 %, 20 % and 200,000,000.
TaxRates taxRatesOf(RateRegime regime) {
    switch (regime) {
        case RateRegime::Before2005: return {15.0, 27.0, 100000000};
        case RateRegime::EndsBeforeChg1: return {13.0, 25.0, 100000000};
        case RateRegime::SpansChg1: return {11.0, 25.0, 200000000};
        case RateRegime::FromChg2: return {11.0, 22.0, 200000000};
        case RateRegime::FromChg3: break;
    }
    return {10.0, 20.0, 200000000};
}

// Bounds are inclusive: exactly 10,000,000 is UpTo10M and exactly 20,000,000 is UpTo20M.
InstalBand instalBand(int64_t base) {
    if (base <= 10000000) return InstalBand::UpTo10M;
    if (base <= 20000000) return InstalBand::UpTo20M;
    return InstalBand::Over20M;
}

// With base 15,000,000 the limit is 5,000,000, so 5,000,001 exceeds it. With base 30,000,001 the
// limit is 15,000,000, because the division cuts.
bool instalExceeds(int64_t base, int64_t instalment) {
    switch (instalBand(base)) {
        case InstalBand::UpTo10M: return instalment != 0;
        case InstalBand::UpTo20M: return instalment > base - 10000000;
        case InstalBand::Over20M: break;
    }
    return instalment > base / 2;
}

// An exact text match, so leading zeros count: "2" is not found.
bool isRefundBank(std::string_view code) {
    static constexpr std::string_view codes[] = {
        "002", "003", "005", "006", "007", "010", "011", "012", "013", "014", "015", "020", "023", "027",
        "031", "032", "034", "035", "037", "039", "071", "072", "073", "074", "075", "081", "088"};
    return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

bool allDigitsOrLetters(std::string_view value) {
    if (value.empty()) return false;
    return std::all_of(value.begin(), value.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

// Zero is handled first, so -0.0 prints "0" instead of "-0".
std::string shortestText(double value) {
    if (value == 0) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    return buf;
}

// ---- exact values -------------------------------------------------------------------------

namespace {
using int128 = Exact::int128;

// Works on absolute values. gcd(0, b) is |b|, so a zero numerator reduces to 0/1 in the
// constructor.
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

// The product is checked by the builtin, so overflow raises instead of wrapping.
int128 mul128(int128 a, int128 b) {
    int128 r;
    if (__builtin_mul_overflow(a, b, &r)) throw zur::EIntOverflow("overflow in an exact product");
    return r;
}

int128 add128(int128 a, int128 b) {
    int128 r;
    if (__builtin_add_overflow(a, b, &r)) throw zur::EIntOverflow("overflow in an exact sum");
    return r;
}
}  // namespace

// Normalises to den_ > 0 and lowest terms; for example (6, -4) becomes (-6, 4) and then -3/2.
// Equality and ordering depend on this form.
Exact::Exact(int128 num, int128 den) {
    if (den == 0) throw zur::EDivByZero("division by zero");
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const int128 g = gcd128(num, den);
    num_ = g > 1 ? num / g : num;
    den_ = g > 1 ? den / g : den;
}

// StrToFloat runs first, so text that is no number raises before the digit walk. The walk trims
// only spaces; for example "12.50" yields 1250/100, which is 25/2.
Exact Exact::parse(std::string_view text) {
    const double asFloat = zur::StrToFloat(text);   // raises for what is no number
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
    for (char c : s) {
        if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else if (c >= '0' && c <= '9') {
            num = add128(mul128(num, 10), c - '0');
            if (seenPoint) den = mul128(den, 10);
        } else {
            // A second point, an exponent or any other byte ends the exact walk and falls back to
            // the double value.
            plain = false;
            break;
        }
    }
    if (plain) return Exact(neg ? -num : num, den);
    // An exponent form: integral values are taken whole, others to millionths.
    if (std::nearbyint(asFloat) == asFloat && std::fabs(asFloat) < 9.0e18)
        return Exact(static_cast<int64_t>(asFloat));
    // Beyond 9e12, asFloat × 1e6 would leave the range of llround's long long.
    if (std::fabs(asFloat) >= 9.0e12) throw zur::EIntOverflow("value out of range");
    return Exact(static_cast<int128>(std::llround(asFloat * 1e6)), int128(1000000));
}

// Keeps the percent number itself rounded to hundredths, not a fraction: 12.345 gives
// llround(1234.5) = 1235, which is 1235/100.
Exact Exact::percent(double rate) {
    if (!std::isfinite(rate) || std::fabs(rate) > 1e15) throw zur::EMathError("invalid rate");
    return Exact(static_cast<int128>(std::llround(rate * 100)), int128(100));
}

// Cross-multiplies, and the constructor then reduces the result.
Exact Exact::operator+(const Exact& o) const {
    return Exact(add128(mul128(num_, o.den_), mul128(o.num_, den_)), mul128(den_, o.den_));
}

Exact Exact::operator-(const Exact& o) const {
    return Exact(add128(mul128(num_, o.den_), -mul128(o.num_, den_)), mul128(den_, o.den_));
}

// Cancels across the two factors before multiplying, to keep the products small. For example,
// (2/3) × (9/4) has g1 = 2 and g2 = 3, which gives 3/2.
Exact Exact::operator*(const Exact& o) const {
    const int128 g1 = std::max<int128>(gcd128(num_, o.den_), 1);
    const int128 g2 = std::max<int128>(gcd128(o.num_, den_), 1);
    return Exact(mul128(num_ / g1, o.num_ / g2), mul128(den_ / g2, o.den_ / g1));
}

// Multiplies by the reciprocal. The private constructor moves a negative o.num_ onto the
// numerator.
Exact Exact::operator/(const Exact& o) const {
    if (o.num_ == 0) throw zur::EDivByZero("division by zero");
    return *this * Exact(o.den_, o.num_);
}

// Cross-multiplying keeps the order because both denominators are positive.
bool Exact::operator<(const Exact& o) const { return mul128(num_, o.den_) < mul128(o.num_, den_); }
// Field equality works only because every value is kept in lowest terms.
bool Exact::operator==(const Exact& o) const { return num_ == o.num_ && den_ == o.den_; }

namespace {
int64_t narrow(int128 v) {
    if (v > INT64_MAX || v < INT64_MIN) throw zur::EIntOverflow("value leaves 64 bits");
    return static_cast<int64_t>(v);
}
}  // namespace

// C++ division cuts towards zero, so -7/2 gives -3.
int64_t Exact::trunc() const { return narrow(num_ / den_); }

// Half rounds away from zero: 5/2 gives 3, -5/2 gives -3 (q is -2 and twice is 2), and 7/3 gives
// 2.
int64_t Exact::round() const {
    const int128 q = num_ / den_;
    const int128 r = num_ % den_;
    const int128 twice = r < 0 ? -2 * r : 2 * r;
    if (twice >= den_) return narrow(num_ < 0 ? q - 1 : q + 1);
    return narrow(q);
}

// An approximation; it is not used for exact comparisons.
double Exact::toDouble() const { return static_cast<double>(num_) / static_cast<double>(den_); }

}  // namespace rec7
