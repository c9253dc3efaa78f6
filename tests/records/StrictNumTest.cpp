// Strict conversions reject what is no number of the wanted kind; arithmetic never wraps.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <regex>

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

// Whole numbers against a plain reading digit by digit, for texts near digits: the bytes just
// below and above '0' and '9', blanks, signs, high bytes, runs of leading zeros, lengths around
// the overflow test.
TEST(StrictNum, WholeNumbersAsDigitByDigit) {
    const auto reference = [](std::string_view s, int64_t& out, int bits) {
        size_t i = 0;
        while (i < s.size() && s[i] == ' ') ++i;
        const bool neg = i < s.size() && s[i] == '-';
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (i == s.size()) return false;
        const uint64_t limit = neg ? uint64_t(1) << bits : (uint64_t(1) << bits) - 1;
        uint64_t v = 0;
        for (; i < s.size(); ++i) {
            if (s[i] < '0' || s[i] > '9') return false;
            const auto d = uint64_t(s[i] - '0');
            if (v > (limit - d) / 10) return false;
            v = v * 10 + d;
        }
        out = neg ? (v == 0 ? 0 : -int64_t(v - 1) - 1) : int64_t(v);
        return true;
    };
    // Beside the digits: the bytes that share their high half or come to it by adding 6.
    const std::string alphabet = "0123456789012345678901234567890123456789/: +-*;?@\x1f\x80\xb5\xff";
    uint64_t seed = 12345;
    const auto next = [&seed] { return (seed = seed * 6364136223846793005ULL + 1442695040888963407ULL) >> 33; };
    for (int n = 0; n < 200000; ++n) {
        std::string s(next() % 22, '0');
        for (char& c : s) c = alphabet[next() % alphabet.size()];
        if (n % 3 == 0)
            for (size_t k = 0; k < s.size(); ++k)
                if (next() % 8 != 0) s[k] = char('0' + next() % 10);
        if (n % 4 == 1) {
            // Filled with zeros in front, as stored amounts are, after a blank or a sign.
            const size_t zeros = next() % (s.size() + 1), from = next() % 3 == 0 ? 1 : 0;
            for (size_t k = from; k < zeros; ++k) s[k] = '0';
            if (from == 1 && !s.empty()) s[0] = " -+"[next() % 3];
        }
        int64_t want = 0;
        if (reference(s, want, 63)) {
            EXPECT_EQ(zur::StrToInt64(s), want) << s;
        } else {
            EXPECT_THROW(zur::StrToInt64(s), zur::EConvertError) << s;
        }
        if (reference(s, want, 31)) {
            EXPECT_EQ(zur::StrToInt(s), want) << s;
        } else {
            EXPECT_THROW(zur::StrToInt(s), zur::EConvertError) << s;
        }
    }
}

TEST(StrictNum, DecimalNumbers) {
    EXPECT_DOUBLE_EQ(zur::StrToFloat("015.50"), 15.5);
    EXPECT_DOUBLE_EQ(zur::StrToFloat(" -1.5e2 "), -150.0);
    EXPECT_DOUBLE_EQ(zur::StrToFloat(".5"), 0.5);
    EXPECT_DOUBLE_EQ(zur::StrToFloat("5."), 5.0);
    for (const char* bad : {"", "  ", ".", "1,5", "inf", "nan", "1e", "12-", "0x10", "1e999"})
        EXPECT_THROW(zur::StrToFloat(bad), zur::EConvertError) << bad;
}

// Decimal texts against the grammar written as a pattern, for digit runs of every length
// broken by the bytes beside the digits (without exponents, whose range the pattern cannot say).
TEST(StrictNum, DecimalTextsAsTheirGrammar) {
    const std::regex grammar(" *[+-]?([0-9]+[.]?[0-9]*|[.][0-9]+)([eE][+-]?[0-9]+)? *");
    const std::string alphabet = "0123456789012345678901234567890123456789/:. +-*\x80";
    uint64_t seed = 777;
    const auto next = [&seed] { return (seed = seed * 6364136223846793005ULL + 1442695040888963407ULL) >> 33; };
    for (int n = 0; n < 100000; ++n) {
        std::string s(next() % 26, '0');
        for (char& c : s) c = next() % 4 == 0 ? alphabet[next() % alphabet.size()] : char('0' + next() % 10);
        EXPECT_EQ(zur::IsFloatText(s), std::regex_match(s, grammar)) << s;
    }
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
