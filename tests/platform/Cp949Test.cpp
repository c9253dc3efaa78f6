// The CP949 codec and the byte rules counted on the CP949 form.
#include <gtest/gtest.h>

#include <thread>

#include "platform/Cp949.h"

using namespace zur;

// Each pair must convert in both directions, and the byte side must count as valid.
TEST(Cp949, RoundTrip) {
    const struct { const char* utf8; const char* bytes; } cases[] = {
        {"", ""},
        {"ABC 123", "ABC 123"},
        {"가나", "\xb0\xa1\xb3\xaa"},
        {"똠", "\x8c\x63"},      // outside the KS X 1001 set, inside CP949
        {"€①", "\xa2\xe6\xa8\xe7"},
        {"a\0b", "a\0b"},
    };
    for (const auto& c : cases) {
        std::string_view bytes(c.bytes, std::char_traits<char>::length(c.bytes));
        EXPECT_EQ(cp949::fromUtf8(c.utf8), std::string(bytes)) << c.utf8;
        EXPECT_EQ(cp949::toUtf8(bytes), std::string(c.utf8)) << c.utf8;
        EXPECT_TRUE(cp949::isValid(bytes));
    }
}

TEST(Cp949, InvalidInputIsRefused) {
    // The inputs are bytes that start no character, a lead byte at the end with no trail, a lead
    // byte followed by a space, and a pair with no assigned character. Each yields no result
    // rather than partial text.
    for (std::string_view bad : {"\x80", "\xff", "A\xb0", "\xb0\x20", "\xc9\x41" /* unassigned */})
        EXPECT_EQ(cp949::toUtf8(bad), std::nullopt) << "byte " << int(static_cast<unsigned char>(bad[0]));
    // One stray byte after a valid pair makes the whole buffer invalid.
    EXPECT_FALSE(cp949::isValid("\xb0\xa1\x80"));
    // No CP949 form, or not UTF-8 at all.
    for (std::string_view bad : {"é", "—", "\xff", "\xea\xb0"}) EXPECT_EQ(cp949::fromUtf8(bad), std::nullopt) << bad;
}

// cutBytes keeps only whole characters: "가나다" cut at 3 gives "가", because a third byte would split
// "나". Where a CP949 form exists, its size must equal byteLength.
TEST(Cp949, ByteLengthAndCut) {
    const struct { const char* text; size_t len; size_t cut; const char* head; } cases[] = {
        {"", 0, 5, ""},
        {"abc", 3, 2, "ab"},
        {"가나다", 6, 3, "가"},     // a cut in the middle of a character drops it
        {"가나다", 6, 4, "가나"},
        {"가나다", 6, 0, ""},
        {"a가b", 4, 2, "a"},
        {"a가b", 4, 3, "a가"},
        {"é", 2, 1, ""},            // no CP949 form: counts two
        {"주식회사 ABC", 12, 20, "주식회사 ABC"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cp949::byteLength(c.text), c.len) << c.text;
        EXPECT_EQ(cp949::cutBytes(c.text, c.cut), c.head) << c.text << " / " << c.cut;
        if (auto b = cp949::fromUtf8(c.text)) {
            EXPECT_EQ(b->size(), c.len) << c.text;
        }
    }
}

TEST(Cp949, SliceClipsToTheLine) {
    const std::string line = "81A100\xb0\xa1";
    // Offsets and lengths count bytes of the 8-byte line. A length past the end is clipped, and a
    // start at or past the end gives an empty string.
    EXPECT_EQ(cp949::slice(line, 0, 2), "81");
    EXPECT_EQ(cp949::slice(line, 6, 10), "\xb0\xa1");
    EXPECT_EQ(cp949::slice(line, 8, 3), "");
    EXPECT_EQ(cp949::slice(line, 100, 3), "");
}

TEST(Cp949, ThreadsConvertIndependently) {
    // Each thread runs 2000 rounds, converting one good pair and one invalid byte. It clears only
    // its own flag on a wrong result, and both threads are joined before the flags are read.
    auto work = [](bool* ok) {
        for (int i = 0; i < 2000; ++i)
            if (cp949::toUtf8("\xb0\xa1\xb3\xaa") != "가나" || cp949::toUtf8("\x80").has_value()) *ok = false;
    };
    bool ok1 = true, ok2 = true;
    std::thread t1(work, &ok1), t2(work, &ok2);
    t1.join();
    t2.join();
    EXPECT_TRUE(ok1 && ok2);
}
