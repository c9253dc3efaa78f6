// Rate regimes, instalment bands and rate texts of the return and tax checks.
#include <gtest/gtest.h>

#include "checks/record/RuleRates.h"
#include "base/TaxRates.h"

namespace {

// An empty end date, or one before the start, still yields a regime: an empty end after 20050101
// gives EndsBeforeChg1, and end 20081231 with start 20090101 gives FromChg2. Moving the end from
// 20081225 to 20081226 turns EndsBeforeChg1 into SpansChg1.
TEST(RateRegime, BoundariesOfTheRateChanges) {
    using R = TRateRegime;
    const struct {
        const char *S, *E;
        R regime;
        double lower, upper;
        int64_t bracket;
    } cases[] = {
        {"20041231", "20051230", R::Before2005, 15, 27, 100000000},
        {"20050101", "", R::EndsBeforeChg1, 13, 25, 100000000},
        {"20080101", "20081225", R::EndsBeforeChg1, 13, 25, 100000000},
        {"20080101", "20081226", R::SpansChg1, 11, 25, 200000000},
        {"20080701", "20090630", R::SpansChg1, 11, 25, 200000000},
        {"20090101", "20081231", R::FromChg2, 11, 22, 200000000},
        {"20091231", "20101230", R::FromChg2, 11, 22, 200000000},
        {"20100101", "20101231", R::FromChg3, 10, 20, 200000000},
    };
    for (const auto& c : cases) {
        // Labels each failure with its period, since a single loop runs every row.
        SCOPED_TRACE(std::string(c.S) + "-" + c.E);
        EXPECT_EQ(UDF_RateRegime(c.S, c.E), c.regime);
        const auto rates = UDF_RegimeRates(c.regime);
        EXPECT_EQ(rates.lower, c.lower);
        EXPECT_EQ(rates.upper, c.upper);
        EXPECT_EQ(rates.bracket, c.bracket);
    }
}

// Each allowed value is the largest instalment that does not exceed the limit, since allowed + 1
// must exceed it. A base of 20000001 allows 10000000 and 20000003 allows 10000001, while a base of
// 10000000 or less allows nothing.
TEST(Instalment, LimitsByBand) {
    const struct {
        int64_t base, allowed;
    } cases[] = {
        {-5, 0}, {10000000, 0}, {10000001, 1}, {20000000, 10000000}, {20000001, 10000000}, {20000003, 10000001},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(rec::instalExceeds(c.base, c.allowed)) << c.base;
        EXPECT_TRUE(rec::instalExceeds(c.base, c.allowed + 1)) << c.base;
    }
}

TEST(ShortestText, RatesAndRatios) {
    EXPECT_EQ(rec::shortestText(11), "11");
    EXPECT_EQ(rec::shortestText(12.5), "12.5");
    EXPECT_EQ(rec::shortestText(0.155), "0.155");
    EXPECT_EQ(rec::shortestText(-3), "-3");
    // Negative zero prints as "0", not "-0".
    EXPECT_EQ(rec::shortestText(-0.0), "0");
}

}  // namespace
