// ASCII helpers and the name=value list.
#include <gtest/gtest.h>

#include "platform/StringList.h"
#include "platform/Text.h"

using namespace zur;

TEST(Text, QuotingDoublesApostrophes) {
    const struct { const char* in; const char* out; } cases[] = {
        {"", "''"}, {"abc", "'abc'"}, {"O'Neil", "'O''Neil'"}, {"''", "''''''"}};
    for (const auto& c : cases) EXPECT_EQ(quotedStr(c.in), c.out) << c.in;
}

// Names are equal without regard to ASCII case only: every pair of bytes against folding
// both to upper case, and a difference anywhere in a longer name.
TEST(Text, EqualsNoCaseFoldsAsciiLettersOnly) {
    const auto up = [](unsigned c) { return c >= 'a' && c <= 'z' ? c - 32 : c; };
    for (unsigned x = 0; x < 256; ++x)
        for (unsigned y = 0; y < 256; ++y) {
            const std::string a(1, static_cast<char>(x)), b(1, static_cast<char>(y));
            ASSERT_EQ(zur::equalsNoCase(a, b), up(x) == up(y)) << x << " " << y;
            ASSERT_EQ(zur::equalsNoCase("busn_" + a + "_dt", "BUSN_" + b + "_DT"), up(x) == up(y)) << x << " " << y;
        }
    EXPECT_FALSE(zur::equalsNoCase("rtn_tp", "rtn_t"));
    EXPECT_TRUE(zur::equalsNoCase("", ""));
}

// Trimming takes every byte up to the blank and nothing else; in place it leaves the same text.
TEST(Text, TrimTakesBytesUpToTheBlank) {
    const struct { std::string in, right, both; } cases[] = {
        {"", "", ""}, {"   ", "", ""}, {" a b ", " a b", "a b"}, {std::string("x\0\t\r\x1f ", 6), "x", "x"},
        {"\x7f!\xa1 ", "\x7f!\xa1", "\x7f!\xa1"}, {"\n\x01" "ab", "\n\x01" "ab", "ab"}};
    for (const auto& c : cases) {
        EXPECT_EQ(trimRight(c.in), c.right);
        EXPECT_EQ(trim(c.in), c.both);
        std::string t = c.in;
        trimRightInPlace(t);
        EXPECT_EQ(t, c.right);
    }
}

TEST(Text, IdentifierCheck) {
    for (const char* ok : {"bnak1750", "_x", "B_H1AMT01", "a"}) EXPECT_TRUE(isIdentifier(ok)) << ok;
    for (const char* bad : {"", "1abc", "a b", "a;drop", "a-b", "tab'"}) EXPECT_FALSE(isIdentifier(bad)) << bad;
}

TEST(StringList, NamesIgnoreCaseAndKeepOrder) {
    StringList keys{"txtp_cd=31", "RTN_SERIAL_NO=1", "user_id=o'k"};
    EXPECT_EQ(keys.value("TXTP_CD"), "31");
    EXPECT_EQ(keys.indexOfName("rtn_serial_no"), 1);
    EXPECT_EQ(keys.name(1), "RTN_SERIAL_NO");
    EXPECT_EQ(keys.value("missing"), "");
    keys.setValue("User_Id", "abc");
    EXPECT_EQ(keys[2], "user_id=abc");
    keys.insert(0, "dat_tp=1");
    EXPECT_EQ(keys.valueFromIndex(0), "1");
}

// A name is what comes before a line's first '='.
TEST(StringList, NameEndsAtTheFirstEqualSign) {
    const StringList lines{"plain", "txtp_cd=31", "a=b=c", "=empty", "TXTP=9"};
    for (const auto& [name, index] : std::vector<std::pair<const char*, int>>{
             {"txtp_cd", 1}, {"txtp", 4}, {"TXTP_C", -1}, {"txtp_cd=", -1}, {"a", 2}, {"a=b", -1},
             {"", 3}, {"plain", -1}, {"plai", -1}})
        EXPECT_EQ(lines.indexOfName(name), index) << name;
    EXPECT_EQ(lines.value("a"), "b=c");
}
