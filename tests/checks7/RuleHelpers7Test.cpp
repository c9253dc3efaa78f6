// Exact values, rate regimes and instalment bands of the return and tax checks.
#include <gtest/gtest.h>

#include "checks/record/RuleHelpers7.h"
#include "platform/Errors.h"

using rec7::Exact;

namespace {

// Exact::parse reads decimal text digit by digit, so sums and products of decimal fractions come
// out exact. Leading zeros, a sign and an exponent are read, while an empty text or trailing
// letters raise EConvertError.
TEST(Exact, DecimalTextsAreTakenDigitByDigit) {
    // 0.1 + 0.2 is 0.3 exactly; 3 x 0.0003 x 10000 is 9, not 8.999...
    EXPECT_EQ(Exact::parse("0.1") + Exact::parse("0.2"), Exact::parse("0.3"));
    EXPECT_EQ((Exact(3) * Exact::parse("0.0003") * Exact(10000)).trunc(), 9);
    EXPECT_EQ(Exact::parse("-000123").trunc(), -123);
    EXPECT_EQ(Exact::parse("1e3").trunc(), 1000);
    EXPECT_THROW(Exact::parse(""), zur::EConvertError);
    EXPECT_THROW(Exact::parse("12a"), zur::EConvertError);
}

// trunc cuts toward zero and round goes half away from zero: 3.5 gives 3 and 4, -3.5 gives -3 and
// -4, and 10/3 gives 3 either way.
TEST(Exact, CutAndRound) {
    const struct {
        Exact value;
        int64_t trunc, round;
    } cases[] = {
        {Exact(7) / Exact(2), 3, 4},
        {Exact(-7) / Exact(2), -3, -4},
        {Exact(10) / Exact(3), 3, 3},
        {Exact(-10) / Exact(3), -3, -3},
        {Exact(0), 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.trunc(), c.trunc);
        EXPECT_EQ(c.value.round(), c.round);
    }
}

// Division by zero raises EDivByZero. A value beyond int64 raises EIntOverflow by the time it is
// read with trunc, whether far beyond (INT64_MAX cubed) or just beyond (INT64_MAX times 2).
TEST(Exact, FaultsRaiseInsteadOfWrapping) {
    EXPECT_THROW(Exact(5) / Exact(0), zur::EDivByZero);
    const Exact big(INT64_MAX);
    EXPECT_THROW((big * big * big).trunc(), zur::EIntOverflow);
    EXPECT_THROW((big * Exact(2)).trunc(), zur::EIntOverflow);
}

// An end of 20081225 still ends before the first change, while 20081226 spans it. An empty end
// with a 2005 start counts as ending before it. An end earlier than its start (20090101 to
// 20081231) still yields FromChg2.
TEST(RateRegime, BoundariesOfTheRateChanges) {
    using R = rec7::RateRegime;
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
        SCOPED_TRACE(std::string(c.S) + "-" + c.E);
        EXPECT_EQ(rec7::rateRegime(c.S, c.E), c.regime);
        const auto rates = rec7::taxRatesOf(c.regime);
        EXPECT_EQ(rates.lower, c.lower);
        EXPECT_EQ(rates.upper, c.upper);
        EXPECT_EQ(rates.bracket, c.bracket);
    }
}

// Each row gives the largest amount that does not exceed the limit. Up to 10,000,000 nothing is
// allowed, then the excess over 10,000,000, and above 20,000,000 half the base rounded down:
// 20,000,003 allows 10,000,001.
TEST(Instalment, LimitsByBand) {
    const struct {
        int64_t base, allowed;
    } cases[] = {
        {-5, 0}, {10000000, 0}, {10000001, 1}, {20000000, 10000000}, {20000001, 10000000}, {20000003, 10000001},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(rec7::instalExceeds(c.base, c.allowed)) << c.base;
        EXPECT_TRUE(rec7::instalExceeds(c.base, c.allowed + 1)) << c.base;
    }
}

// Trailing zeros are dropped, and negative zero shows as 0.
TEST(ShortestText, RatesAndRatios) {
    EXPECT_EQ(rec7::shortestText(11), "11");
    EXPECT_EQ(rec7::shortestText(12.5), "12.5");
    EXPECT_EQ(rec7::shortestText(0.155), "0.155");
    EXPECT_EQ(rec7::shortestText(-3), "-3");
    EXPECT_EQ(rec7::shortestText(-0.0), "0");
}

}  // namespace
