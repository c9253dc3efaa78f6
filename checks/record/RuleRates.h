// Rates and ratios of the record checks: ratios within a tolerance, rates and ratios as their
// shortest texts, the instalment limits and the interest band of the additional-tax lines,
// computed in the checks' extended arithmetic (base/ExtNum.h). The rate regimes of a business
// year are base/TaxRates.h.
#pragma once

#include <cstdint>
#include <string>

#include "base/ExtNum.h"
#include "base/TaxRates.h"

namespace rec {

class TRecCheck;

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
// A ratio item (hundredths of a per cent), read as a decimal number, against
// Q = Trunc(part / whole x 10000) in extended: true when it lies within tolerance of Q, bounds
// included. A whole of 0 raises EDivByZero, which ends the check in its exception row.
bool ratioHolds(const TRecCheck& r, int rate, zur::Ext part, zur::Ext whole, int64_t tolerance);
// True when a rate with two implied decimals (1500 for 15 %) is the lower or the upper
// corporate-tax rate of the regime (UDF_RegimeRates).
bool isRegimeRate(int64_t rate, TRateRegime regime);
// value as its shortest decimal text, at most 15 significant digits, no exponent for the
// magnitudes amounts and rates take ("11", "12.5", "-3").
std::string shortestText(long double value);

// Instalment limit of an amount to pay: up to 10,000,000 won nothing may be paid in
// instalments; up to 20,000,000 won the part above 10,000,000; above that half (cut).
enum class InstalBand { UpTo10M, UpTo20M, Over20M };
InstalBand instalBand(int64_t base);
// True when the instalment exceeds what the band of base allows.
bool instalExceeds(int64_t base, int64_t instalment);

// The interest band of a line: x = amount x (rate / 10,000,000) x days in extended, in that
// order, and the bounds x - 10,000 and x + 10,000, each cut towards zero; a bound outside 64
// bits raises EIntOverflow.
struct InterestBand {
    int64_t lower;
    int64_t upper;
};
InterestBand interestBand(zur::Ext amount, zur::Ext rate7, zur::Ext days);

}  // namespace rec
