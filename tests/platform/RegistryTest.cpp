// The registry emulation: one file per root under the runtime root, keys and names without
// case, values kept exactly, and exists rules.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Errors.h"
#include "platform/Registry.h"
#include "tests/support/TestRoot.h"

using namespace zur;
namespace fs = std::filesystem;

// Reads of a missing key give false, "" or an empty list, and create neither the root's file nor
// the registry directory.
TEST(Registry, ReadsCreateNothing) {
    TestRoot root;
    Registry reg(RegRoot::CurrentUser);
    EXPECT_EQ(Registry::fileOf(RegRoot::CurrentUser), root.root() / "registry" / "HKEY_CURRENT_USER.ini");
    EXPECT_FALSE(reg.keyExists("SOFTWARE\\ODBC"));
    EXPECT_FALSE(reg.valueExists("SOFTWARE\\ODBC", "x"));
    EXPECT_EQ(reg.readString("SOFTWARE\\ODBC", "x"), "");
    EXPECT_TRUE(reg.valueNames("SOFTWARE\\ODBC").empty());
    EXPECT_FALSE(fs::exists(root.root() / "registry"));
}

TEST(Registry, WriteReadAndExists) {
    TestRoot root;
    Registry reg(RegRoot::CurrentUser);
    // Leading and trailing backslashes on the key are dropped, so this writes the same key the
    // checks below look for.
    reg.writeString("\\SOFTWARE\\ODBC\\ODBC.INI\\dedoz_oru_ro\\", "DataBaseFile", "c:\\zur\\zov_ovev\\dedoz_oru_ro.db");
    // Keys match without case, ignore a trailing or doubled backslash, and exist when they are a
    // parent of a written key. A cut component such as ODB or dedoz matches nothing.
    const struct { const char* key; bool exists; } keys[] = {
        {"SOFTWARE\\ODBC\\ODBC.INI\\dedoz_oru_ro", true},
        {"software\\odbc\\odbc.ini\\DEDOZ_ORU_RO\\", true},
        {"\\SOFTWARE\\\\ODBC", true},          // a parent of a written key
        {"SOFTWARE\\ODB", false},
        {"SOFTWARE\\ODBC\\ODBC.INI\\dedoz", false},
    };
    for (const auto& k : keys) EXPECT_EQ(reg.keyExists(k.key), k.exists) << k.key;
    EXPECT_EQ(reg.readString("Software\\ODBC\\ODBC.INI\\Dedoz_Oru_Ro", "DATABASEFILE"),
              "c:\\zur\\zov_ovev\\dedoz_oru_ro.db");
    EXPECT_TRUE(reg.valueExists("SOFTWARE\\ODBC\\ODBC.INI\\dedoz_oru_ro", "databasefile"));
    // A value written again is overwritten; other values of the key stay.
    reg.writeString("SOFTWARE\\ODBC\\ODBC.INI\\dedoz_oru_ro", "UID", "admin");
    reg.writeString("SOFTWARE\\ODBC\\ODBC.INI\\dedoz_oru_ro", "uid", "");
    EXPECT_TRUE(reg.valueExists("SOFTWARE\\ODBC\\ODBC.INI\\dedoz_oru_ro", "UID"));
    // An empty string is a stored value, not a missing one.
    EXPECT_EQ(reg.readString("SOFTWARE\\ODBC\\ODBC.INI\\dedoz_oru_ro", "UID"), "");
    // Value names come back in the order they were first written.
    EXPECT_EQ(reg.valueNames("SOFTWARE\\ODBC\\ODBC.INI\\dedoz_oru_ro"),
              (std::vector<std::string>{"DataBaseFile", "UID"}));
    reg.deleteValue("SOFTWARE\\ODBC\\ODBC.INI\\dedoz_oru_ro", "uid");
    EXPECT_FALSE(reg.valueExists("SOFTWARE\\ODBC\\ODBC.INI\\dedoz_oru_ro", "UID"));
    // The roots are separate files.
    EXPECT_FALSE(Registry(RegRoot::LocalMachine).keyExists("SOFTWARE\\ODBC"));
}

// Each name and value must round-trip byte for byte, even with blanks, '=', quotes, line breaks,
// '%', ';', brackets, an empty name, Korean text, or text that looks like a typed value.
TEST(Registry, NamesAndValuesKeepEveryCharacter) {
    TestRoot root;
    Registry reg(RegRoot::LocalMachine);
    const std::string key = "SOFTWARE\\다온원\\전자신고작성";
    const struct { const char* name; const char* value; } cases[] = {
        {" dedoz_oru_ro ", "Adaptive Server Anywhere 6.0"},
        {"a=b", "x=y"},
        {"pw", "  blanks at both ends  "},
        {"quoted", "\"q\""},
        {"lines", "one\r\n[two]\nthree=3"},
        {"percent", "100%25"},
        {";semi", "[bracket]"},
        {"", "default value"},
        {"Trans_Proxy_Server_ID", "사용자"},
        {"looks typed", "dword:00000001"},
        {"looks typed too", "DWORD:1"},
    };
    for (const auto& c : cases) reg.writeString(key, c.name, c.value);
    for (const auto& c : cases) {
        EXPECT_TRUE(reg.valueExists(key, c.name)) << c.name;
        EXPECT_EQ(reg.readString(key, c.name), c.value) << c.name;
    }
    // Each case was stored once, so none of these names merged with another or split into two.
    EXPECT_EQ(reg.valueNames(key).size(), std::size(cases));
    EXPECT_EQ(reg.valueNames(key)[0], " dedoz_oru_ro ");
    EXPECT_EQ(reg.readString(key, "three"), "");  // a value's line break made no new value
}

// writeInteger stores a typed value. readString of it throws, readInteger of a text throws, and a
// missing value throws instead of reading empty.
TEST(Registry, IntegersAndTextsAreKeptApart) {
    TestRoot root;
    Registry reg(RegRoot::CurrentUser);
    const std::string key = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";
    reg.writeInteger(key, "ProxyEnable", 1);
    reg.writeInteger(key, "Negative", -2);
    reg.writeString(key, "ProxyServer", "http=10.0.0.1:8080;ftp=10.0.0.1:21");
    EXPECT_EQ(reg.readInteger(key, "proxyenable"), 1);
    EXPECT_EQ(reg.readInteger(key, "Negative"), -2);
    EXPECT_TRUE(reg.valueExists(key, "ProxyEnable"));
    EXPECT_THROW(reg.readString(key, "ProxyEnable"), ERegistryException);
    EXPECT_THROW(reg.readInteger(key, "ProxyServer"), ERegistryException);
    EXPECT_THROW(reg.readInteger(key, "missing"), ERegistryException);
}

// createKey makes a key with no values that is found without regard to case.
TEST(Registry, CreateKeyMakesAnEmptyKey) {
    TestRoot root;
    Registry reg(RegRoot::CurrentUser);
    reg.createKey("SOFTWARE\\ODBC\\ODBC.INI\\ODBC Data Sources");
    EXPECT_TRUE(reg.keyExists("software\\odbc\\odbc.ini\\odbc data sources"));
    EXPECT_TRUE(reg.valueNames("SOFTWARE\\ODBC\\ODBC.INI\\ODBC Data Sources").empty());
}
