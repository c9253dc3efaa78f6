// Value checks and formats at their edges: these texts appear in thousands of messages.
#include <gtest/gtest.h>

#include <set>

#include "base/comlib.h"
#include "platform/Errors.h"

namespace {

// A date text and the code UDF_ChkDate must return for it.
struct DateCase { const char* text; int code; };

// Codes seen here: 0 for a valid date, 1 for a year outside 1800 to 2200, 2 for a bad month, 3 for
// a bad day including 29 February outside a leap year, and 4 for anything that is not eight
// digits.
TEST(ChkDate, CodesAtTheEdges) {
    const DateCase cases[] = {
        {"20080229", 0}, {"20090229", 3}, {"20000229", 0}, {"19000229", 3},
        {"20081301", 2}, {"20080001", 2}, {"17991231", 1}, {"18000101", 0},
        {"22001231", 0}, {"22010101", 1}, {"20080100", 3}, {"20080431", 3}, {"20080430", 0},
        {"2008012", 4},  {"2008a101", 4}, {"", 4},         {"200801011", 4}, {"-2008010", 4},
    };
    for (const auto& c : cases) EXPECT_EQ(UDF_ChkDate(c.text), c.code) << c.text;
}

// DateSeparator is shared global state that the result must not depend on, and it is reset so
// later tests start clean.
TEST(ChkDate, WorksWithEitherSeparator) {
    DateSeparator = '/';
    EXPECT_EQ(UDF_ChkDate("20080229"), 0);
    DateSeparator = '-';
    EXPECT_EQ(UDF_ChkDate("20090229"), 3);
    UDP_ResetDateSettings();
}

// Decimals to show, the input text, and the expected output.
struct NumCase { int decimals; const char* value; const char* text; };

// Halves round away from zero (2.5 to 3, -2.5 to -3). 1.005 gives 1.01 although the nearest double
// is just below 1.005, and -0.001 shows no minus sign. Leading zeros, blanks and '+' go, and an
// exponent is accepted.
TEST(FormatNum, PatternsAndRounding) {
    const NumCase cases[] = {
        {0, "1234567", "1,234,567"}, {0, "-1,234", "-1,234"},  {0, "", ""},
        {2, "12.5", "12.50"},        {0, "000123", "123"},     {0, "0", "0"},
        {0, "999", "999"},           {0, "1000", "1,000"},     {0, "2.5", "3"},
        {0, "-2.5", "-3"},           {2, "1.005", "1.01"},     {2, "0.005", "0.01"},
        {1, "99.96", "100.0"},       {0, "123456789012345", "123,456,789,012,345"},
        {0, " 1 234 ", "1,234"},     {0, "1e3", "1,000"},      {2, "-0.001", "0.00"},
        {0, "+5", "5"},
    };
    for (const auto& c : cases) EXPECT_EQ(UDF_FormatNum(0, c.decimals, c.value), c.text) << c.value;
}

// A blank, a lone comma, letters, a misplaced or doubled minus and two points all raise, while an
// empty text gives "" as above.
TEST(FormatNum, RaisesOnWhatIsNoNumber) {
    for (const char* v : {" ", ",", "12a", "1-", "--1", "1.2.3"})
        EXPECT_THROW(UDF_FormatNum(0, 0, v), zur::EConvertError) << v;
}

// An input text and the expected output.
struct TextCase { const char* in; const char* out; };

// Commas and leading zeros go and grouping restarts from the right, so "1,234,5" becomes 12,345.
// Letters are grouped like digits, a lone sign or all zeros give 0, and the fraction is not
// grouped.
TEST(FormatAmt, GroupsFromTheRight) {
    const TextCase cases[] = {
        {"0001234567", "1,234,567"}, {"-0001234", "-1,234"}, {"-", "0"},      {"000", "0"},
        {"-000", "0"},               {"", ""},               {" , ", ""},     {"1a23", "1,a23"},
        {"0a1", ""},                 {"123", "123"},         {"1234", "1,234"}, {"1,234,5", "12,345"},
        {"12.5", "12.5"},            {"1234.5", "1,234.5"},      {"-1234567.125", "-1,234,567.125"},
    };
    for (const auto& c : cases) EXPECT_EQ(UDF_FormatAmt(c.in), c.out) << c.in;
}

TEST(DelComma, DropsCommasAndBlanks) { EXPECT_EQ(UDF_DelComma(" 1, 2,3 "), "123"); }

// An input text and the expected answer.
struct BoolCase { const char* in; bool out; };

// Numbers are digits only, with no sign, point or blank. AlphaNum takes upper-case letters and
// digits only. For e-mail, an empty or blank text passes.
TEST(ValueTests, NumberAlphaNumAndEmail) {
    const BoolCase numbers[] = {{"0123", true}, {"-1", false}, {"1.5", false}, {"", false}, {"12 ", false}};
    for (const auto& c : numbers) EXPECT_EQ(UDF_IsNumber(c.in), c.out) << c.in;
    const BoolCase alnum[] = {{"AB12", true}, {"ab12", false}, {"AB12 ", false}, {" ", false},
                              {"", false},    {"가1", false}};
    for (const auto& c : alnum) EXPECT_EQ(UDF_IsAlphaNum(c.in), c.out) << c.in;
    const BoolCase mail[] = {{"", true},         {"   ", true},        {"a@b.cd", false}, {"a@b.com", true},
                             {"a b@c.com", false}, {"a_b-c@d.kr", true}, {"홍@b.com", false}, {"a+b@c.com", false}};
    for (const auto& c : mail) EXPECT_EQ(UDF_ChkEmail(c.in), c.out) << c.in;
}

// Blanks are trimmed first, and each Korean character counts two bytes and is kept whole. For
// "a가b" with 2 bytes, 가 would end at byte 3, so only "a" remains.
TEST(CutByteLen, KeepsDoubleByteCharactersWhole) {
    EXPECT_EQ(UDF_CutByteLen("가나다", 5), "가나");
    EXPECT_EQ(UDF_CutByteLen("가나다", 6), "가나다");
    EXPECT_EQ(UDF_CutByteLen("  가나다  ", 7), "가나다");
    EXPECT_EQ(UDF_CutByteLen("a가b", 2), "a");
    EXPECT_EQ(UDF_CutByteLen("abcdef", 3), "abc");
}

// Each listed length takes the next piece of the text. A short text gives empty pieces, so "2008"
// with 4,2,2 gives "2008--". A blank text, a blank list or an empty separator give "", and a
// length that is no number raises.
TEST(FormatByLen, PiecesJoinedBySeparator) {
    EXPECT_EQ(UDF_FormatByLen("20080229", "4,2,2", "-"), "2008-02-29");
    EXPECT_EQ(UDF_FormatByLen("1234567890", "3,2,5", "-"), "123-45-67890");
    EXPECT_EQ(UDF_FormatByLen("200802", "4,2,", "-"), "2008-02-");
    EXPECT_EQ(UDF_FormatByLen("2008", "4,2,2", "-"), "2008--");
    EXPECT_EQ(UDF_FormatByLen(" ", "4,2,2", "-"), "");
    EXPECT_EQ(UDF_FormatByLen("2008", " ", "-"), "");
    EXPECT_EQ(UDF_FormatByLen("2008", "4", ""), "");
    EXPECT_THROW(UDF_FormatByLen("20080229", "4,x,2", "-"), zur::EConvertError);
}

// Months above 12 or below 0 give -1. The call leaves DateSeparator at '/' even though it was '-'
// before.
TEST(LastDay, MonthEndsAndSeparator) {
    DateSeparator = '-';
    EXPECT_EQ(UDF_LastDay(2008, 2), 29);
    EXPECT_EQ(UDF_LastDay(2009, 2), 28);
    EXPECT_EQ(UDF_LastDay(2009, 12), 31);
    EXPECT_EQ(UDF_LastDay(2009, 4), 30);
    EXPECT_EQ(UDF_LastDay(2009, 13), -1);
    // Month 0: the first of January, one day back.
    EXPECT_EQ(UDF_LastDay(2009, 0), 31);
    EXPECT_EQ(UDF_LastDay(2009, -1), -1);
    EXPECT_EQ(DateSeparator, '/');
    UDP_ResetDateSettings();
}

// A start date, a number of months, and the expected end date.
struct PeriodCase { const char* start; int months; const char* end; };

// For example, 20090101 with 12 months ends on 20091231, the day before the same date a year on.
// The call sets DateSeparator and ShortDateFormat, so both are reset afterwards.
TEST(PeriodEndDate, EndsOfPeriods) {
    const PeriodCase cases[] = {
        {"20090101", 12, "20091231"}, {"20080229", 12, "20090228"}, {"20090228", 12, "20100227"},
        {"20090228", 6, "20090830"},  {"20090130", 1, "20090228"},  {"20080130", 1, "20080229"},
        {"20090430", 1, "20090530"},  {"20090701", 6, "20091231"},  {"20091231", 12, "20101230"},
        {"20090115", 12, "20100114"},
    };
    for (const auto& c : cases) EXPECT_EQ(UDF_PeriodEndDate(c.start, c.months), c.end) << c.start;
    EXPECT_EQ(DateSeparator, '/');
    EXPECT_EQ(ShortDateFormat, "YYYY/MM/DD");
    UDP_ResetDateSettings();
}

// Unlike UDF_ChkDate, which returns a code, an invalid start date raises.
TEST(PeriodEndDate, RaisesForAnInvalidDate) {
    for (const char* d : {"20091301", "20090230", "2009", "", "2009ab01", "20090100"})
        EXPECT_THROW(UDF_PeriodEndDate(d, 12), zur::EConvertError) << d;
    UDP_ResetDateSettings();
}

TEST(TruncFloat, CutsTowardsZeroThroughItsShortText) {
    EXPECT_EQ(UDF_TruncFloat(0.0), 0.0);
    EXPECT_EQ(UDF_TruncFloat(2.7), 2.0);
    EXPECT_EQ(UDF_TruncFloat(-2.7), -2.0);
    EXPECT_EQ(UDF_TruncFloat(-0.5), 0.0);
    EXPECT_EQ(UDF_TruncFloat(12345.0), 12345.0);
    EXPECT_EQ(UDF_TruncFloat(1.5e15 + 0.5), 1.5e15);
    // Tiny values print with an exponent ("1.5e-07"): their whole part is 0, never 1.
    EXPECT_EQ(UDF_TruncFloat(1.5e-7), 0.0);
    EXPECT_EQ(UDF_TruncFloat(-2.5e-6), 0.0);
    // 115.00000000000001 prints as "115" with 15 digits: it comes back unchanged.
    EXPECT_EQ(UDF_TruncFloat(100 * 1.15 + 1e-13), 100 * 1.15 + 1e-13);
}

// Blanks are trimmed before left padding, a blank inside becomes the fill character, and a text
// longer than the width is returned whole.
TEST(PadStr, RightAlignedAndFilled) {
    EXPECT_EQ(UDF_PadStr("12", 7, '0'), "0000012");
    EXPECT_EQ(UDF_PadStr(" 12 ", 4, ' '), "  12");
    EXPECT_EQ(UDF_PadStr("1 2", 5, '0'), "001" "02");
    EXPECT_EQ(UDF_PadStr("123456789", 7, '0'), "123456789");
}

// The output keeps the length and every '.', is the same for the same name and key, and draws
// every other character from the 38 of FileNameAlphabet.
TEST(MakeFileName, ScramblesWithinTheAlphabet) {
    const std::string name = "31_A100_1234567890ccc_1_200912_0001_2_USERID_202612.zur";
    const std::string key = "K3y-0f-Nam3";
    const std::string out = UDF_MakeFileName(name, key);
    ASSERT_EQ(out.size(), name.size());
    EXPECT_EQ(out, UDF_MakeFileName(name, key));
    const std::set<char> alphabet(zur::FileNameAlphabet.begin(), zur::FileNameAlphabet.end());
    EXPECT_EQ(alphabet.size(), 38u);
    for (size_t i = 0; i < out.size(); ++i) {
        if (name[i] == '.') EXPECT_EQ(out[i], '.');
        else EXPECT_TRUE(alphabet.count(out[i])) << i;
    }
    // Upper and lower case give the same name; another key gives another.
    EXPECT_EQ(UDF_MakeFileName("ABC", key), UDF_MakeFileName("abc", key));
    EXPECT_NE(UDF_MakeFileName(name, "another-key"), out);
}

}  // namespace
