// The checks' number model: extended arithmetic in the order written, cut toward zero,
// values held as doubles, and four-decimal fixed-point amounts with their range. The cases
// are the edges where this model and exact arithmetic part ways.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "base/ExtNum.h"
#include "platform/Errors.h"

namespace {

using zur::Curr;
using zur::Ext;
using zur::StrToExt;

TEST(ExtNum, ConversionOfItemTexts) {
    EXPECT_EQ(StrToExt("015.50").value(), 15.5L);
    EXPECT_EQ(StrToExt(" -1.5e2 ").value(), -150.0L);
    EXPECT_EQ(StrToExt(".5").value(), 0.5L);
    EXPECT_EQ(StrToExt("000000000123").value(), 123.0L);
    // The extended nearest to 0.1, not the double nearest to it widened.
    EXPECT_EQ(StrToExt("0.1").value(), 0.1L);
    EXPECT_NE(StrToExt("0.1").value(), static_cast<long double>(0.1));
    // Every 64-bit whole amount is held exactly.
    EXPECT_EQ(StrToExt("9223372036854775807").trunc(), std::numeric_limits<int64_t>::max());
    for (const char* bad : {"", "  ", ".", "1,5", "inf", "nan", "1e", "12-", "0x10", "1 2", "1e99999"})
        EXPECT_THROW(StrToExt(bad), zur::EConvertError) << bad;
}

// Each row: an expression as a rule writes it, and the whole part the model gives.
struct TruncCase {
    const char* what;
    std::function<Ext()> expr;
    int64_t whole;
};

TEST(ExtNum, WholePartsInTheOrderWritten) {
    const TruncCase cases[] = {
        // A growth of 3 % held as a double, halved, in hundredths of a per cent: 149, not 150.
        {"(103-100)/100 as double x50/100x100x100",
         [] { return ((Ext(103) - Ext(100)) / Ext(100)).asDouble() * Ext(50) / Ext(100) * Ext(100) * Ext(100); }, 149},
        {"(150-100)/100 as double x50/100x100x100",
         [] { return ((Ext(150) - Ext(100)) / Ext(100)).asDouble() * Ext(50) / Ext(100) * Ext(100) * Ext(100); }, 2500},
        // A quotient times 10000: 53 / 50 comes out just below 1.06.
        {"53/50x10000", [] { return Ext(53) / Ext(50) * Ext(10000); }, 10599},
        {"53x10000/50", [] { return Ext(53) * Ext(10000) / Ext(50); }, 10600},
        // The extended constant 1.15 times 100 rounds back to 115.
        {"100x1.15", [] { return Ext(100) * Ext(1.15L); }, 115},
        {"-7/2", [] { return Ext(-7) / Ext(2); }, -3},
        {"0.0001x9999", [] { return StrToExt("0.0001") * Ext(9999); }, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.expr().trunc(), c.whole) << c.what;
}

TEST(ExtNum, FaultsRaise) {
    EXPECT_THROW(Ext(1) / Ext(0), zur::EDivByZero);
    EXPECT_THROW(Ext(0) / Ext(0), zur::EMathError);
    EXPECT_THROW(Ext(std::numeric_limits<long double>::max()) * Ext(2), zur::EMathError);
}

TEST(ExtNum, TruncationToSixtyFourBits) {
    const int64_t max = std::numeric_limits<int64_t>::max(), min = std::numeric_limits<int64_t>::min();
    EXPECT_EQ(Ext(max).trunc(), max);
    EXPECT_EQ(Ext(min).trunc(), min);
    EXPECT_EQ((Ext(min) - Ext(0.5L)).trunc(), min);
    EXPECT_THROW((Ext(max) + Ext(1)).trunc(), zur::EIntOverflow);
    EXPECT_THROW((Ext(min) - Ext(1)).trunc(), zur::EIntOverflow);
    EXPECT_EQ(Ext(-0.9L).trunc(), 0);
}

TEST(ExtNum, HeldAsDouble) {
    const Ext third = Ext(1) / Ext(3);
    EXPECT_NE(third, third.asDouble());
    EXPECT_EQ(third.asDouble().value(), static_cast<long double>(1.0 / 3.0));
    EXPECT_EQ(zur::ExtToStr(Ext(1550) / Ext(100)), "15.5");
    EXPECT_EQ(zur::ExtToStr(Ext(0)), "0");
    EXPECT_EQ(zur::ExtToStr(Ext(-3)), "-3");
}

TEST(ExtNum, FixedPointAmounts) {
    // The range is that of a signed 64-bit count of ten-thousandths.
    EXPECT_EQ(Curr::fromWhole(922337203685477).ticks(), 9223372036854770000LL);
    EXPECT_THROW(Curr::fromWhole(922337203685478), zur::EMathError);
    EXPECT_THROW(Curr::fromWhole(-922337203685478), zur::EMathError);
    EXPECT_EQ(zur::StrToCurr("922337203685477.5807").ticks(), std::numeric_limits<int64_t>::max());
    EXPECT_THROW(zur::StrToCurr("922337203685477.5808"), zur::EConvertError);
    EXPECT_THROW(zur::StrToCurr("12a"), zur::EConvertError);
    EXPECT_THROW(Curr::fromExt(Ext(922337203685478)), zur::EMathError);
    EXPECT_THROW(Curr::fromTicks(std::numeric_limits<int64_t>::max()) + Curr::fromTicks(1), zur::EMathError);
    // A computed value is rounded to the nearest ten-thousandth.
    EXPECT_EQ(Curr::fromExt(Ext(2) / Ext(3)).ticks(), 6667);
    EXPECT_EQ(Curr::fromExt(Ext(-2) / Ext(3)).ticks(), -6667);
    EXPECT_EQ(zur::StrToCurr("00001234").ticks(), 12340000);
    EXPECT_EQ(Curr::fromExt(Ext(1) / Ext(3)).text(), "0.3333");
    EXPECT_EQ(Curr::fromWhole(-1234).text(), "-1234");
    EXPECT_EQ(Curr::fromTicks(std::numeric_limits<int64_t>::min()).text(), "-922337203685477.5808");
    EXPECT_EQ((Curr::fromWhole(10) - Curr::fromTicks(5)).text(), "9.9995");
    EXPECT_EQ(Curr::fromTicks(15000).toExt().value(), 1.5L);
}

}  // namespace
