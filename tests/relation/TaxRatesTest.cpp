// The rate tables by business year, the one writer of the process-wide rate values and the
// month count of the tax computations.
#include <gtest/gtest.h>

#include "base/TaxRates.h"
#include "base/comvar.h"
#include "platform/Errors.h"

namespace {

const TTaxRates From2010 = {10, 20, 200000000, 13, 10, 7};
const TTaxRates From2009 = {11, 22, 200000000, 14, 11, 8};
const TTaxRates Before2008Change = {13, 25, 100000000, 15, 13, 10};
const TTaxRates Spanning2008Change = {11, 25, 200000000, 15, 13, 8};

TEST(TaxRates, YearTableTakesTheFirstRowThatHolds) {
    const struct {
        const char *S, *E;
        TTaxRates rates;
    } cases[] = {
        {"20100101", "20101231", From2010},
        {"20091231", "20101230", From2009},           // the start decides, not the end
        {"20090101", "", From2009},                   // whatever the end
        {"20080101", "20081225", Before2008Change},
        {"20080101", "20081226", Spanning2008Change}, // the change date itself
        {"20080701", "20090630", Spanning2008Change},
        {"20050101", "", Before2008Change},           // callers' stand-ins for a missing header
        {"00000000", "00000000", Before2008Change},
        {"", "", Before2008Change},
        {"20030101", "20031231", Before2008Change},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UDF_TaxRatesOfYear(c.S, c.E), c.rates) << c.S << "-" << c.E;
}

TEST(TaxRates, SetterWritesAllSixEveryTime) {
    UDP_ResetComVar();
    UDP_SetTaxRates("20100101", "20101231");
    EXPECT_EQ(UDF_TaxRatesInForce(), From2010);
    EXPECT_EQ(TaxRateLower, 10);
    EXPECT_EQ(TaxBracketAmt, 200000000);
    UDP_SetTaxRates("20080101", "20081225");
    EXPECT_EQ(UDF_TaxRatesInForce(), Before2008Change);
    UDP_ResetComVar();
}

// The minimum-tax check has bounds of its own and keeps the minimum rates before 2005.
TEST(TaxRates, MinimumTaxCheckTable) {
    const TTaxRates inForce = {1, 2, 3, 4, 5, 6};
    const struct {
        const char *S, *E;
        TTaxRates rates;
    } cases[] = {
        {"20041231", "20051230", {15, 27, 100000000, 4, 5, 6}},
        {"20050101", "20051231", {13, 25, 100000000, 15, 13, 8}},
        {"20081226", "20091225", {11, 25, 200000000, 15, 13, 8}},
        {"20081227", "20091226", {11, 25, 200000000, 14, 11, 8}},
        {"20091226", "20101225", {11, 22, 200000000, 14, 11, 8}},
        {"20091227", "20101226", {11, 22, 200000000, 13, 10, 7}},
        {"20100101", "20101231", {10, 20, 200000000, 13, 10, 7}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UDF_MinTaxCheckRates(c.S, c.E, inForce), c.rates) << c.S;
}

// A short year that ends on the day before its start day counts its part month only when
// the months differ: one month from 15 January is counted as 2, twelve from 15 March as 12.
TEST(TaxRates, BusinessYearMonths) {
    const struct {
        const char *S, *E;
        int64_t months;
    } cases[] = {
        {"20090101", "20091231", 12}, {"20090301", "20090831", 6},  {"20090215", "20100214", 12},
        {"20090115", "20090214", 2},  {"20090315", "20100314", 12}, {"20090101", "20090131", 1},
        {"20090115", "20090114", 0},  {"20090301", "20090101", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UDF_BusinessYearMonths(c.S, c.E), c.months) << c.S << "-" << c.E;
    EXPECT_THROW(UDF_BusinessYearMonths("", "20091231"), zur::EConvertError);
    EXPECT_THROW(UDF_BusinessYearMonths("2009AB01", "20091231"), zur::EConvertError);
}

}  // namespace
