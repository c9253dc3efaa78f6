// The corporate-tax rate tables by business year, the months of a business year as the tax
// computations count them, and the one writer of the six process-wide rate values of comvar.
#pragma once

#include <cstdint>
#include <string>

// The six rate values: rates in percent, the bracket between the two corporate-tax rates
// in whole won.
struct TTaxRates {
    double TaxRateLower;
    double TaxRateUpper;
    int64_t TaxBracketAmt;
    double MinTaxRateUpper;
    double MinTaxRateLower;
    double MinTaxRateGroup;
    bool operator==(const TTaxRates&) const = default;
};

// The rates of the business year from start S to end E (yyyymmdd texts, compared byte by
// byte with the rate-change dates; an empty or short text sorts first). The first row that
// holds decides:
//   S >= RateChgDate3   10, 20, 200,000,000, 13, 10, 7
//   S >= RateChgDate2   11, 22, 200,000,000, 14, 11, 8
//   E <  RateChgDate1   13, 25, 100,000,000, 15, 13, 10
//   otherwise           11, 25, 200,000,000, 15, 13, 8
TTaxRates UDF_TaxRatesOfYear(const std::string& S, const std::string& E);

// The corporate-tax rate regimes of the checks that accept either rate of a regime (the
// record checks of the tax computation and of the non-profit return, the tax computation
// of the faithful-filing return), chosen by S and E against 20050101 and the rate-change
// dates. Unlike UDF_TaxRatesOfYear, a start before 2005 has a regime of its own.
enum class TRateRegime {
    Before2005,      // S before 20050101
    EndsBeforeChg1,  // S before RateChgDate2, E before RateChgDate1
    SpansChg1,       // S before RateChgDate2, E not before RateChgDate1
    FromChg2,        // S from RateChgDate2
    FromChg3,        // S from RateChgDate3
};
TRateRegime UDF_RateRegime(const std::string& S, const std::string& E);

struct TRegimeRates {
    double lower;
    double upper;
    int64_t bracket;
};
// 15/27 and 13/25 at 100,000,000 won; 11/25, 11/22 and 10/20 at 200,000,000 won.
TRegimeRates UDF_RegimeRates(TRateRegime Regime);

// What the record check of the minimum-tax computation writes: the three minimum-tax rates
// by its own bounds on S (20081226 and 20091226, not the rate-change dates), taken from
// InForce for a start before 20050101; the three corporate-tax values of the regime of S
// and E.
TTaxRates UDF_MinTaxCheckRates(const std::string& S, const std::string& E, const TTaxRates& InForce);

// The six values in force.
TTaxRates UDF_TaxRatesInForce();
// The one writer of the six values: every check that sets rates goes through it.
void UDP_WriteTaxRates(const TTaxRates& Rates);
// Writes the rates of the business year S to E (UDF_TaxRatesOfYear). A check applies it
// to its own return immediately before it reads the values, so that nothing carries over
// from the return before.
void UDP_SetTaxRates(const std::string& S, const std::string& E);

// Months of the business year from S to E: (year E - year S) x 12 + month E - month S, plus
// 1 when the day of E is not below the day of S, or when it is below and the months
// differ. Year, month and day are characters 1-4, 5-6 and 7-8; one that is not a number
// raises EConvertError. The count may be 0 or negative: a caller that divides by it tests.
int64_t UDF_BusinessYearMonths(const std::string& S, const std::string& E);
