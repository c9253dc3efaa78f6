// Strict conversions reject what is no number of the wanted kind; arithmetic never wraps.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "base/StrictNum.h"
#include "platform/Errors.h"

namespace {

TEST(StrictNum, WholeNumbers) {
    EXPECT_EQ(zur::StrToInt("000123"), 123);
    EXPECT_EQ(zur::StrToInt("-0012"), -12);
    EXPECT_EQ(zur::StrToInt("  7"), 7);
    EXPECT_EQ(zur::StrToInt("2147483647"), 2147483647);
    EXPECT_EQ(zur::StrToInt("-2147483648"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(zur::StrToInt64("999999999999999"), 999999999999999LL);
    EXPECT_EQ(zur::StrToInt64("-9223372036854775808"), std::numeric_limits<int64_t>::min());
    // Around the length from which a value can overflow, and leading zeros beyond it.
    EXPECT_EQ(zur::StrToInt64("-99999999999999999"), -99999999999999999LL);
    EXPECT_EQ(zur::StrToInt64("999999999999999999"), 999999999999999999LL);
    EXPECT_EQ(zur::StrToInt64("9223372036854775807"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(zur::StrToInt64("0000000000000000000000001"), 1);
    EXPECT_EQ(zur::StrToInt64("-0"), 0);
    EXPECT_EQ(zur::StrToInt("999999999"), 999999999);
    EXPECT_THROW(zur::StrToInt64("99999999999999999x"), zur::EConvertError);
    for (const char* bad : {"", " ", "12 ", "1.5", "1,000", "abc", "-", "2147483648", "1e3", "+"})
        EXPECT_THROW(zur::StrToInt(bad), zur::EConvertError) << bad;
    EXPECT_THROW(zur::StrToInt64("9223372036854775808"), zur::EConvertError);
}

TEST(StrictNum, DecimalNumbers) {
    EXPECT_DOUBLE_EQ(zur::StrToFloat("015.50"), 15.5);
    EXPECT_DOUBLE_EQ(zur::StrToFloat(" -1.5e2 "), -150.0);
    EXPECT_DOUBLE_EQ(zur::StrToFloat(".5"), 0.5);
    EXPECT_DOUBLE_EQ(zur::StrToFloat("5."), 5.0);
    for (const char* bad : {"", "  ", ".", "1,5", "inf", "nan", "1e", "12-", "0x10", "1e999"})
        EXPECT_THROW(zur::StrToFloat(bad), zur::EConvertError) << bad;
}

TEST(StrictNum, CheckedArithmetic) {
    const int64_t max = std::numeric_limits<int64_t>::max(), min = std::numeric_limits<int64_t>::min();
    EXPECT_EQ(zur::checkedAdd(1, 2), 3);
    EXPECT_THROW(zur::checkedAdd(max, 1), zur::EIntOverflow);
    EXPECT_THROW(zur::checkedSub(min, 1), zur::EIntOverflow);
    EXPECT_THROW(zur::checkedMul(max / 2 + 1, 2), zur::EIntOverflow);
    EXPECT_EQ(zur::checkedDiv(-7, 2), -3);
    EXPECT_THROW(zur::checkedDiv(1, 0), zur::EDivByZero);
    EXPECT_THROW(zur::checkedDiv(min, -1), zur::EIntOverflow);
    EXPECT_THROW(zur::checkedToInt32(int64_t(1) << 31), zur::EIntOverflow);
    EXPECT_THROW(zur::checkedFDiv(1.0, 0.0), zur::EDivByZero);
}

TEST(StrictNum, MulDivTruncIsExact) {
    // 100 x 1.15 in floating point is 114.99999999999999; the exact product is 115.
    EXPECT_EQ(zur::mulDivTrunc(100, 115, 100), 115);
    EXPECT_EQ(zur::mulDivTrunc(3, 10000, 10000), 3);
    EXPECT_EQ(zur::mulDivTrunc(-7, 1, 2), -3);
    // The intermediate product leaves 64 bits; the quotient does not.
    EXPECT_EQ(zur::mulDivTrunc(999999999999999LL, 99999, 100000), 999989999999999LL);
    EXPECT_THROW(zur::mulDivTrunc(1, 1, 0), zur::EDivByZero);
    EXPECT_THROW(zur::mulDivTrunc(std::numeric_limits<int64_t>::max(), 2, 1), zur::EIntOverflow);
}

}  // namespace
