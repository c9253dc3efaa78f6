// INI files: names without case, reads that create nothing, writes that keep other lines,
// and both encodings on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "tests/support/TestRoot.h"

using namespace zur;
namespace fs = std::filesystem;

namespace {

// Reads in binary mode so CR LF pairs and non-UTF-8 bytes reach the comparisons unchanged.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The temporary stream is closed at the end of the statement, so the file is complete before any
// IniFile opens it.
void spit(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// Each test gets a fresh TestRoot and its own t.ini; file_ is built from root_, so root_ must stay
// declared before it.
class IniFileTest : public ::testing::Test {
protected:
    TestRoot root_;
    fs::path file_ = root_.root() / "t.ini";
};

// The cases cover these rules: blanks around a value are cut; surrounding quotes go but the blanks
// inside them stay; a ';' inside a value is kept; the first of two equal keys wins; "[ SW ]" names
// SW; a line without '=' and a comment line are no keys.
TEST_F(IniFileTest, ReadingFollowsTheOriginalRules) {
    spit(file_,
         "; settings\n"
         "[Client]\n"
         "client_path = C:\\zur\\zov_ovev\\ \n"
         "Name=\"  quoted  \"\n"
         "comment=a ; b\n"
         "empty=\n"
         "no equals sign\n"
         "dup=first\n"
         "dup=second\n"
         "[ SW ]\n"
         "version1=5.41\n"
         "[client]\n"
         "late=ignored\n");
    IniFile ini(file_.string());
    const struct { const char* section; const char* key; const char* value; } cases[] = {
        {"CLIENT", "CLIENT_PATH", "C:\\zur\\zov_ovev\\"},
        {"client", "name", "  quoted  "},
        {"Client", "comment", "a ; b"},
        {"Client", "empty", ""},
        {"Client", "dup", "first"},
        {"sw", "Version1", "5.41"},
        {"Client", "late", "default"},   // only the first of two equal sections is read
        {"Client", "no equals sign", "default"},
        {"Missing", "x", "default"},
        {"Client", "; settings", "default"},
    };
    // The default "default" keeps a missing key apart from a key whose value is empty, such as
    // empty= which reads "".
    for (const auto& c : cases)
        EXPECT_EQ(ini.readString(c.section, c.key, "default"), c.value) << c.section << "/" << c.key;
    // A key with an empty value still exists.
    EXPECT_TRUE(ini.valueExists("client", "EMPTY"));
    EXPECT_FALSE(ini.valueExists("client", "missing"));
    EXPECT_TRUE(ini.sectionExists("sw"));
    // Names come as written and in file order; dup appears once, and late, from the repeated
    // section, is absent.
    EXPECT_EQ(ini.readSection("CLIENT"), (std::vector<std::string>{"client_path", "Name", "comment", "empty", "dup"}));
}

// No file exists here; the reads, the exists checks and deleting a missing key must all leave it
// uncreated.
TEST_F(IniFileTest, ReadingNeverCreatesTheFile) {
    IniFile ini(file_.string());
    EXPECT_EQ(ini.readString("SW", "version1", "d"), "d");
    EXPECT_FALSE(ini.valueExists("SW", "version1"));
    EXPECT_TRUE(ini.readSections().empty());
    ini.deleteKey("SW", "version1");
    EXPECT_FALSE(fs::exists(file_));
}

// The file uses CR LF line ends, and the added lines must use them too.
TEST_F(IniFileTest, WritingKeepsEveryOtherLine) {
    const std::string before =
        "; comment line\r\n"
        "[Client]\r\n"
        "Client_Path=C:\\zur\\\r\n"
        "\r\n"
        "[SW]\r\n"
        "version1=5.40\r\n"
        "  # odd line kept\r\n"
        "\r\n";
    spit(file_, before);
    IniFile ini(file_.string());
    ini.writeString("sw", "VERSION1", "5.41");     // replaced in place, name kept as written
    ini.writeString("CLIENT", "txtp_name", "회사");  // new key after the section's last line
    ini.writeString("Notice", "always_open", "0");  // new section at the end
    // The new key lands after Client_Path and before the blank line; the new section follows the
    // trailing blank line with no blank line added.
    EXPECT_EQ(slurp(file_),
              "; comment line\r\n"
              "[Client]\r\n"
              "Client_Path=C:\\zur\\\r\n"
              "txtp_name=회사\r\n"
              "\r\n"
              "[SW]\r\n"
              "version1=5.41\r\n"
              "  # odd line kept\r\n"
              "\r\n"
              "[Notice]\r\n"
              "always_open=0\r\n");
    // The written key reads back whatever the case of its section and key names.
    EXPECT_EQ(ini.readString("client", "TXTP_NAME", ""), "회사");
}

// A file made from nothing uses LF line ends.
TEST_F(IniFileTest, WritingCreatesTheFile) {
    IniFile ini(file_.string());
    ini.writeString("SW", "version2", "0.0");
    EXPECT_EQ(slurp(file_), "[SW]\nversion2=0.0\n");
    // The last line has no line end, so the next write must add one before the new key.
    spit(file_, "[SW]\nversion2=1.0");  // last line without its line end
    ini.writeString("SW", "version3", "1.0");
    EXPECT_EQ(slurp(file_), "[SW]\nversion2=1.0\nversion3=1.0\n");
}

// Reading gives UTF-8 text, and a write encodes its value into CP949 while the existing bytes stay
// as they were.
TEST_F(IniFileTest, Cp949FileIsReadAndStaysCp949) {
    // "[Client]\ntxtp_name=가나\n" in CP949, as the server's copy comes.
    spit(file_, "[Client]\ntxtp_name=\xb0\xa1\xb3\xaa\n");
    IniFile ini(file_.string());
    EXPECT_EQ(ini.readString("Client", "txtp_name", ""), "가나");
    ini.writeString("Client", "other", "다");
    EXPECT_EQ(slurp(file_), "[Client]\ntxtp_name=\xb0\xa1\xb3\xaa\nother=\xb4\xd9\n");
    // A value without a CP949 form cannot go into that file; it is left as it was.
    EXPECT_THROW(ini.writeString("Client", "x", "é"), EInOutError);
    // The refused write left the earlier value readable.
    EXPECT_EQ(ini.readString("Client", "other", ""), "다");
}

// Each bad entry would add or split a line: a line break in a value, '=' in a key, ']' in a
// section, an empty key, or a key that starts a comment.
TEST_F(IniFileTest, EntriesThatWouldChangeOtherLinesAreRefused) {
    IniFile ini(file_.string());
    ini.writeString("SW", "version1", "1");
    const struct { const char* section; const char* key; const char* value; } bad[] = {
        {"SW", "version1", "1\n[Other]\nx=y"}, {"SW", "a=b", "1"}, {"S]W", "k", "1"}, {"SW", "", "1"},
        {"SW", ";k", "1"},
    };
    for (const auto& c : bad) EXPECT_THROW(ini.writeString(c.section, c.key, c.value), EInOutError) << c.key;
    // After every refusal the file still holds only the first write.
    EXPECT_EQ(slurp(file_), "[SW]\nversion1=1\n");
}

}  // namespace
