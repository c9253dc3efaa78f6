// Rule shapes of the return, tax-computation and minimum-tax checks: the rate regime of a
// business year, the instalment limit bands, the refund-bank codes, shortest decimal texts
// and exact arithmetic on decimal item values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/comdef.h"

namespace zur { class Query; }
namespace rec { class TRecCheck; }

namespace rec7 {

// One column of the current return's row of a table, or nothing when the table has no row
// for the return. A row whose column is empty or null gives "", which is not the same as
// no row: the rules that stand in for a missing row must not fire for it.
std::optional<std::string> readRowByKey(zur::Query& q, std::string_view table, std::string_view column,
                                        const TKeys& keys);

// The business year of the return header, start S and end E (yyyymmdd texts). Without a
// header row it writes the row that blames the header kind's other errors, and S stands at
// 20050101 with E empty.
struct BusinessYear {
    std::string S, E;
};
BusinessYear businessYear(rec::TRecCheck& r, zur::Query& q, const TKeys& keys, std::string_view headerKind);

// Cn(Nn): an item with its amount as these checks show it.
std::string cv(const rec::TRecCheck& r, int n);
// A rate item with two implied decimals as its shortest text ("01250" shows as "12.5").
std::string rate(const rec::TRecCheck& r, int n);

// The corporate-tax rate regimes, chosen by the business-year start S and end E (yyyymmdd
// texts compared as texts) against 20050101 and the rate-change dates.
enum class RateRegime {
    Before2005,   // S before 20050101
    EndsBeforeChg1,   // S from 20050101 and before RateChgDate2, E before RateChgDate1
    SpansChg1,    // S from 20050101 and before RateChgDate2, E not before RateChgDate1
    FromChg2,     // S from RateChgDate2 and before RateChgDate3
    FromChg3,     // S from RateChgDate3
};
RateRegime rateRegime(const std::string& S, const std::string& E);

// The corporate-tax rates in percent and the bracket in won that a regime's returns use.
struct TaxRates {
    double lower;
    double upper;
    int64_t bracket;
};
TaxRates taxRatesOf(RateRegime regime);

// Instalment limit of an amount to pay: up to 10,000,000 won nothing may be paid in
// instalments; up to 20,000,000 won the part above 10,000,000; above that half (cut).
enum class InstalBand { UpTo10M, UpTo20M, Over20M };
InstalBand instalBand(int64_t base);
// True when the instalment exceeds what the band of base allows.
bool instalExceeds(int64_t base, int64_t instalment);

// The 27 codes of the banks that take tax refunds.
bool isRefundBank(std::string_view code);

// True when every byte is 0-9, A-Z or a-z; false for "".
bool allDigitsOrLetters(std::string_view value);

// value as its shortest decimal text, at most 15 significant digits, no exponent for the
// magnitudes amounts and rates take ("11", "12.5", "-3").
std::string shortestText(double value);

// An exact rational value for rules that multiply and divide amounts and rates and cut the
// result to whole won. Arithmetic raises EIntOverflow instead of wrapping and EDivByZero
// for a zero divisor.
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

    int64_t trunc() const;   // cut towards zero
    int64_t round() const;   // half away from zero
    double toDouble() const;

private:
    Exact(int128 num, int128 den);
    int128 num_ = 0;
    int128 den_ = 1;
};

}  // namespace rec7
