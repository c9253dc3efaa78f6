// The corporate-tax rate tables, the business-year months and the writer of the rate values.
#include "base/TaxRates.h"

#include "base/StrictNum.h"
#include "base/comvar.h"

// Picks corporate-tax and minimum-tax rates for a business year from its start S and end E,
// compared as eight-digit date text, and keeps the rates in force in shared globals.
// UDF_TaxRatesOfYear checks from the newest change date down, so a later start wins over an
// earlier one. UDP_SetTaxRates writes its set through UDP_WriteTaxRates, and UDF_TaxRatesInForce
// reads the globals back in the same field order. UDF_MinTaxCheckRates starts from the set in
// force and takes the corporate-tax pair from UDF_RegimeRates. UDF_BusinessYearMonths counts the
// months the year covers.
TTaxRates UDF_TaxRatesOfYear(const std::string& S, const std::string& E) {
    if (S >= RateChgDate3) return {10, 20, 200000000, 13, 10, 7};
    if (S >= RateChgDate2) return {11, 22, 200000000, 14, 11, 8};
    if (E < RateChgDate1) return {13, 25, 100000000, 15, 13, 10};
    return {11, 25, 200000000, 15, 13, 8};
}

// Any start before 2005 is Before2005 whatever its end; between 2005 and RateChgDate2 the end,
// tested against RateChgDate1, decides.
TRateRegime UDF_RateRegime(const std::string& S, const std::string& E) {
    if (S < "20050101") return TRateRegime::Before2005;
    if (S < RateChgDate2) return E < RateChgDate1 ? TRateRegime::EndsBeforeChg1 : TRateRegime::SpansChg1;
    if (S < RateChgDate3) return TRateRegime::FromChg2;
    return TRateRegime::FromChg3;
}

TRegimeRates UDF_RegimeRates(TRateRegime Regime) {
    switch (Regime) {
        case TRateRegime::Before2005:
            return {15, 27, 100000000};
        case TRateRegime::EndsBeforeChg1:
            return {13, 25, 100000000};
        case TRateRegime::SpansChg1:
            return {11, 25, 200000000};
        case TRateRegime::FromChg2:
            return {11, 22, 200000000};
        case TRateRegime::FromChg3:
            // FromChg3 leaves the switch and shares the final return with any value outside the
            // enum.
            break;
    }
    return {10, 20, 200000000};
}

TTaxRates UDF_MinTaxCheckRates(const std::string& S, const std::string& E, const TTaxRates& InForce) {
    TTaxRates r = InForce;
    auto minimum = [&r](double group, double lower, double upper) {
        r.MinTaxRateGroup = group;
        r.MinTaxRateLower = lower;
        r.MinTaxRateUpper = upper;
    };
    // A start before 2005 keeps the minimum-tax rates that the last writer left.
    if (S >= "20050101") {
        // The arguments are group, lower and upper in that order: a start of "20090101" lies above
        // "20081226", so it gets group 8, lower 11, upper 14.
        if (S <= "20081226")
            minimum(8, 13, 15);
        else if (S <= "20091226")
            minimum(8, 11, 14);
        else
            minimum(7, 10, 13);
    }
    // The corporate-tax rates of the business year, as the tax computation accepts them: one
    // fixed pair would refuse every correct return of the other years.
    const TRegimeRates year = UDF_RegimeRates(UDF_RateRegime(S, E));
    r.TaxRateLower = year.lower;
    r.TaxRateUpper = year.upper;
    r.TaxBracketAmt = year.bracket;
    return r;
}

TTaxRates UDF_TaxRatesInForce() {
    return {TaxRateLower, TaxRateUpper, TaxBracketAmt, MinTaxRateUpper, MinTaxRateLower, MinTaxRateGroup};
}

// The shared globals change here, so UDF_TaxRatesInForce returns this set from now on.
void UDP_WriteTaxRates(const TTaxRates& Rates) {
    TaxRateLower = Rates.TaxRateLower;
    TaxRateUpper = Rates.TaxRateUpper;
    TaxBracketAmt = Rates.TaxBracketAmt;
    MinTaxRateUpper = Rates.MinTaxRateUpper;
    MinTaxRateLower = Rates.MinTaxRateLower;
    MinTaxRateGroup = Rates.MinTaxRateGroup;
}

void UDP_SetTaxRates(const std::string& S, const std::string& E) {
    UDP_WriteTaxRates(UDF_TaxRatesOfYear(S, E));
}

int64_t UDF_BusinessYearMonths(const std::string& S, const std::string& E) {
    auto part = [](const std::string& date, size_t from, size_t count) {
        // A date too short for the field gives "", and that or any non-digit field raises
        // EConvertError.
        return int64_t(zur::StrToInt(from < date.size() ? date.substr(from, count) : std::string()));
    };
    const int64_t yS = part(S, 0, 4), mS = part(S, 4, 2), dS = part(S, 6, 2);
    const int64_t yE = part(E, 0, 4), mE = part(E, 4, 2), dE = part(E, 6, 2);
    int64_t M = (yE - yS) * 12 + mE - mS;
    // A partial last month counts as a whole one: 20230101 to 20231231 gives 11, then 12 because
    // 31 >= 1.
    if (dE >= dS || mE != mS) M += 1;
    return M;
}
