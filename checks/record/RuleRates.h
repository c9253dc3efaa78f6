// Rates and exact products of the record checks: amounts times rates with implied decimals,
// rates and ratios as their shortest texts, the instalment limits and the interest band of
// the additional-tax lines. The rate regimes of a business year are base/TaxRates.h.
#pragma once

#include <cstdint>
#include <string>

#include "base/TaxRates.h"

namespace rec {

class TRecCheck;

// amount x a percentage with implied decimals, cut towards zero, exactly: the rate text
// "01500" with 2 implied decimals is 15 %, so 1000 gives 150. Raises on overflow.
int64_t applyRate(int64_t amount, int64_t rate, int impliedDecimals);
// Shortest decimal text of value / 10^impliedDecimals: 1500 at 2 gives "15", 1550 "15.5".
std::string scaledText(int64_t value, int impliedDecimals);
// A rate item with two implied decimals as its shortest text ("01250" shows as "12.5"),
// read as a whole number.
std::string rate(const TRecCheck& r, int n);
// The same, read as a decimal number and divided by 100, as the rules of the forms from A174
// on show "value n as rate" ("12.5" shows as "0.125").
std::string rateF(const TRecCheck& r, int n);
// A rate item shown as its digits with a point after the third: "02050" shows as "020.50"
// (short values give shorter pieces).
std::string pointedRate(const TRecCheck& r, int n);
// A ratio item (hundredths of a per cent) against part / whole x 10000, the quotient cut
// towards zero exactly: true when it lies within tolerance of it, bounds included. A whole
// of 0 raises EDivByZero, which ends the check in its exception row.
bool ratioHolds(const TRecCheck& r, int rate, int64_t part, int64_t whole, int64_t tolerance);
// True when a rate with two implied decimals (1500 for 15 %) is the lower or the upper
// corporate-tax rate of the regime (UDF_RegimeRates).
bool isRegimeRate(int64_t rate, TRateRegime regime);
// value as its shortest decimal text, at most 15 significant digits, no exponent for the
// magnitudes amounts and rates take ("11", "12.5", "-3").
std::string shortestText(double value);

// Instalment limit of an amount to pay: up to 10,000,000 won nothing may be paid in
// instalments; up to 20,000,000 won the part above 10,000,000; above that half (cut).
enum class InstalBand { UpTo10M, UpTo20M, Over20M };
InstalBand instalBand(int64_t base);
// True when the instalment exceeds what the band of base allows.
bool instalExceeds(int64_t base, int64_t instalment);

// The interest band of a line: x = amount x (rate / 10,000,000) x days, and the bounds
// x - 10,000 and x + 10,000, each cut towards zero. Computed exactly in 128 bits; a bound
// outside 64 bits raises EIntOverflow.
struct InterestBand {
    int64_t lower;
    int64_t upper;
};
InterestBand interestBand(int64_t amount, int64_t rate7, int64_t days);

}  // namespace rec
