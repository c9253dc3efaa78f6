// Names a release may give its files, the order of versions, signatures and digests.
#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "tests/updater/UpdaterFixture.h"
#include "updater/ReleaseCheck.h"

// Accepted names include non-ASCII text, spaces, an inner "..", and "~". Rejected are empty and
// dot-only names, either separator, a drive prefix, a leading dot, control characters, and a
// 256-character name.
TEST(ReleaseCheck, OnlyBareNamesStayInTheInstallFolder) {
    for (const char* ok : {"convmain", "dedoz_oru_ro.db", "자료 목록.txt", "a..b", "x~1"})
        EXPECT_TRUE(UDF_IsBareFileName(ok)) << ok;
    for (const char* bad :
         {"", ".", "..", "../convmain", "sub/file", "..\\file", "C:file", ".hidden", "a\nb", "tab\tname"})
        EXPECT_FALSE(UDF_IsBareFileName(bad)) << bad;
    EXPECT_FALSE(UDF_IsBareFileName(std::string(256, 'a')));
}

// Only the sign of the result is checked, normalised by (r > 0) - (r < 0). Parts compare as
// numbers: 10 > 9, so "1.10" is newer than "1.9". Missing parts equal zero ("1.0" equals "1.0.0"),
// and leading zeros are ignored. An empty text sorts before "1.0". "1.0a" sorts before "1.0b", so
// non-numeric tails still order.
TEST(ReleaseCheck, VersionsCompareAsNumbersPartByPart) {
    struct Case {
        const char *a, *b;
        int sign;
    };
    const Case cases[] = {
        {"1.10", "1.9", 1},  {"1.9", "1.10", -1}, {"1.0", "1.0.0", 0}, {"01.2", "1.2", 0},
        {"2", "10", -1},     {"", "1.0", -1},     {"", "", 0},         {"1.0a", "1.0b", -1},
        {"5.41", "5.41", 0}, {"1.2.3", "1.2", 1},
    };
    for (const auto& c : cases) {
        const int r = UDF_CompareVersion(c.a, c.b);
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
    }
}

// A trailing newline on the signature is tolerated, but one extra space in the data fails. Another
// key, an empty or non-base64 signature, and an unparsable key all give false rather than
// throwing. Signing with a public key throws zur::Error.
TEST(ReleaseCheck, SignatureHoldsOnlyForTheSignedBytesAndKey) {
    const TestKeyPair key, other;
    const std::string data = "[SW]\r\nversion1=5.41\r\n";
    const std::string sig = UDF_SignRelease(data, key.privatePem);
    EXPECT_TRUE(UDF_VerifyRelease(data, sig + "\n", key.publicPem));
    EXPECT_FALSE(UDF_VerifyRelease(data + " ", sig, key.publicPem));
    EXPECT_FALSE(UDF_VerifyRelease(data, sig, other.publicPem));
    EXPECT_FALSE(UDF_VerifyRelease(data, "", key.publicPem));
    EXPECT_FALSE(UDF_VerifyRelease(data, "not base64!", key.publicPem));
    EXPECT_FALSE(UDF_VerifyRelease(data, sig, "no key"));
    EXPECT_THROW(UDF_SignRelease(data, key.publicPem), zur::Error);
}

TEST(ReleaseCheck, DigestAndAddressNames) {
    TSha256 sha;
    sha.update("abc", 3);
    // The "abc" digest is the standard SHA-256 test vector.
    EXPECT_EQ(sha.hex(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Upper-case hex is accepted, while a short prefix is not. A missing file yields an empty
    // digest rather than an error.
    EXPECT_TRUE(UDF_IsSha256Text("BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"));
    EXPECT_FALSE(UDF_IsSha256Text("ba7816bf"));
    EXPECT_EQ(UDF_Sha256File("/nonexistent/file"), "");
    // A space becomes %20 and '+' becomes %2B; a non-ASCII character becomes its UTF-8 bytes, each
    // escaped.
    EXPECT_EQ(UDF_EncodeName("a b+c.db"), "a%20b%2Bc.db");
    EXPECT_EQ(UDF_EncodeName("자"), "%EC%9E%90");

    // -1 is a sentinel: every rejected text must leave it untouched.
    long long size = -1;
    EXPECT_TRUE(UDF_ParseSizeText("00012", size));
    EXPECT_EQ(size, 12);
    EXPECT_TRUE(UDF_ParseSizeText("999999999999999999", size));
    EXPECT_EQ(size, 999999999999999999LL);
    // Only plain digits up to 18 are accepted. A sign, trailing space, exponent, or the 19-digit
    // value is rejected.
    for (const char* bad : {"", "-1", "+1", "1 ", "1e3", "1000000000000000000"}) {
        size = -1;
        EXPECT_FALSE(UDF_ParseSizeText(bad, size)) << bad;
        EXPECT_EQ(size, -1) << bad;
    }
}
