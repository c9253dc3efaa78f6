// Start-up of the stock verifier: the configuration check, the file-name rule, the listing of a
// folder and the rules of a selection.
#include "base/Config.h"
#include "platform/IniFile.h"
#include "stockcheck/core/StockConfig.h"
#include "tests/stockcheck/StockFixture.h"

using namespace stocktest;

namespace {

// Reads the shipped configuration whole in binary mode, keeping its line endings, so edits change
// only the replaced text.
std::string shippedConfig() {
    std::ifstream f(TestRoot::sourceDir() / "data" / "config" / "divuze_ror.ini", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Only the first occurrence is replaced; when the search text is absent, the text comes back
// unchanged.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The data folder is created here, since the configuration check reports status 1 when the
// configured data folder is missing.
class StartupTest : public StockTest {
protected:
    void SetUp() override {
        StockTest::SetUp();
        fs::create_directories(root_.client() / "data");
    }
    fs::path config() const { return root_.client() / "divuze_ror.ini"; }
};

}  // namespace

TEST_F(StartupTest, EveryStatusOfTheConfigurationCheck) {
    struct Case {
        const char* name;
        bool aliasRegistered;
        std::function<std::string(std::string)> edit;   // the configuration text; "" removes the file
        bool updater;
        const char* status;
    };
    // Shared by the mismatch case and the first-start case, so both set the same different
    // version.
    const std::string other = "version3=0.9";
    const std::vector<Case> cases = {
        {"all well", true, [](std::string c) { return c; }, true, ""},
        {"no configuration file", true, [](std::string) { return std::string(); }, true, "9"},
        {"unreadable configuration file", true, [](std::string) { return std::string("[SW]\nversion3=\xff\xfe\n"); },
         true, "8"},
        {"data folder missing", true,
         [](std::string c) { return replaced(c, "zov_ovev\\data\\", "zov_ovev\\nowhere\\"); }, true, "1"},
        {"client path without separator", true,
         [](std::string c) { return replaced(c, "client_path=C:\\zur\\zov_ovev\\", "client_path=C:\\zur\\zov_ovev"); },
         true, "2"},
        {"database file missing", true,
         [](std::string c) { return replaced(c, "filename2=dedoz_oru_ro.db", "filename2=gone.db"); }, true, "2"},
        {"convmain's deleted-database mark is not read", true,
         [](std::string c) { return replaced(c, "version2=1.0", "version2=0.0"); }, true, ""},
        {"stockcheck version differs", true, [&](std::string c) { return replaced(c, "version3=1.0", other); }, true,
         "4"},
        {"convmain version is not compared", true,
         [](std::string c) { return replaced(c, "version1=5.41", "version1=5.40"); }, true, ""},
        {"updater missing", true, [](std::string c) { return c; }, false, "5"},
        {"first start: no version or updater test", false,
         [&](std::string c) { return replaced(c, "version3=1.0", other); }, false, ""},
    };
    // Each case starts over: the stock variables are reset, the registry folder under the root is
    // removed, and the alias and verfetch are recreated only when the case asks for them, so
    // nothing carries over from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stock::UDP_ResetStockVars();
        fs::remove_all(root_.root() / "registry");
        if (c.aliasRegistered) {
            ASSERT_EQ(UDF_Create_Alias(), "");
        }
        fs::remove(root_.client() / "verfetch");
        if (c.updater) writeFile(root_.client() / "verfetch", "x");
        const std::string text = c.edit(shippedConfig());
        fs::remove(config());
        // An empty edited text stands for a missing file, which gives status 9.
        if (!text.empty()) writeFile(config(), text);
        // An empty status means the check passed; every other case expects a one-character code.
        EXPECT_EQ(stock::UDF_Get_Config(), c.status);
    }
    // Both paths are left as the last check set them, each ending with a separator.
    EXPECT_EQ(ClientPath, (root_.client() / "").string());
    EXPECT_EQ(DataPath, (root_.client() / "data" / "").string());
}

TEST_F(StartupTest, VersionMismatchEndsTheProgramAndStaysInTheConfiguration) {
    ASSERT_EQ(UDF_Create_Alias(), "");
    writeFile(root_.client() / "verfetch", "x");
    writeFile(config(), replaced(shippedConfig(), "version3=1.0", "version3=0.9"));
    // The version mismatch makes the start fail with one error box, which names the expected
    // version and says the program ends.
    EXPECT_FALSE(stock::UDF_StartConfig());
    ASSERT_EQ(person_.errors.size(), 1u);
    EXPECT_NE(person_.errors[0].find("[프로그램 버전 상이]\r\n[" + ProgVer + "]"), std::string::npos);
    EXPECT_NE(person_.errors[0].find("변환프로그램을 종료합니다."), std::string::npos);
    // The next start still finds the mismatch: only the updater mends it.
    EXPECT_EQ(zur::IniFile(config().string()).readString("SW", "version3", ""), "0.9");
    EXPECT_EQ(stock::UDF_Get_Config(), "4");

    person_.errors.clear();
    fs::remove(root_.client() / "verfetch");
    // Restoring the shipped configuration without verfetch lets the start succeed with one
    // information box and no error.
    writeFile(config(), shippedConfig());
    stock::UDP_ResetStockVars();
    EXPECT_TRUE(stock::UDF_StartConfig());   // a missing updater is only a notice
    EXPECT_EQ(person_.infos.size(), 1u);
    EXPECT_TRUE(person_.errors.empty());
}

TEST(StockFileName, Rule) {
    // Lowercase first letters pass. The names that fail are 13 or 11 characters long, lack the
    // dot, carry a letter or '-' where the rejected rows show it, or are empty. "Z12381AB.345"
    // passes, while "Z123811A.B45" fails.
    const std::pair<const char*, bool> cases[] = {
        {"X1238112.345", true},  {"Y1238112.34Z", true},  {"x1238112.345", true},   {"X1238212.345", true},
        {"X1238412.345", true},  {"X1238612.345", true},  {"X1238712.345", true},   {"X1238812.345", false},
        {"X1231012.345", false}, {"X1238112.3456", false}, {"X123811.345", false},  {"X12381123456", false},
        {"X1238112.34a", false}, {"X1238112.34-", false}, {"XA238112.345", false},  {"X12A8112.345", false},
        {"X1238112.A45", false}, {"X1238112.3A5", false}, {"Z123811A.B45", false},  {"Z12381AB.345", true},
        {"", false}};
    // The name is streamed on failure so the failing row can be identified.
    for (const auto& [name, ok] : cases) EXPECT_EQ(stock::UDF_CheckStockFileName(name), ok) << name;
}

TEST_F(StartupTest, ListingTakesXThenYFilesOfTheRuleInListOrder) {
    const fs::path dir = root_.client() / "data";
    for (const char* n : {"Y1238112.345", "X1238112.345", "x1238112.346", "X1238112.3456", "Z1238112.345",
                          "X1231012.345", "y9998112.000"})
        writeFile(dir / n, "A");
    // A folder whose name passes the rule must not be listed; only regular files count.
    fs::create_directories(dir / "X1238112.347");
    // Uppercase and lowercase X names come first, then Y names. Names of the wrong length, a Z
    // name and X1231012.345 are left out, even though a Z name can pass the file-name rule.
    EXPECT_EQ(stock::UDF_ListStockFiles(dir.string() + "/"),
              (std::vector<std::string>{"X1238112.345", "x1238112.346", "Y1238112.345", "y9998112.000"}));
    // A folder that does not exist gives an empty list, with no error.
    EXPECT_TRUE(stock::UDF_ListStockFiles((dir / "none").string()).empty());
}

TEST(StockSelection, Rules) {
    // This message covers both three files and two X files whose names differ only in case.
    const std::string three = "오류 검증할 화일은 한개의 사업자 파일('X‥', 'Y‥' 2개 파일)만 가능합니다.";
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"X1238112.345"}, ""},
        {{"X1238112.345", "Y1238112.345"}, ""},
        {{"x1238112.345", "Y1238112.345"}, ""},
        {{"X1238112.345", "Y1238112.345", "Y1238112.346"}, three},
        {{"X1238112.345", "Y1238112.346"}, "오류 검증할 화일은 한개의 사업자 파일만 가능합니다."},
        {{"X1238112.345", "x1238112.345"}, three},
        {{"Y1238112.345"},
         "오류 검증은 주식.출자지분양도명세서(Y1238112.345) 파일만 검증할 수 없습니다.\r\n"
         "주식등 변동상황명세서(X1238112.345) 파일과 같이 선택하여 주십시오."},
        {{"y1238112.345"},
         "오류 검증은 주식.출자지분양도명세서(y1238112.345) 파일만 검증할 수 없습니다.\r\n"
         "주식등 변동상황명세서(X1238112.345) 파일과 같이 선택하여 주십시오."},
    };
    // names[0] identifies the failing case in the output.
    for (const auto& [names, msg] : cases) EXPECT_EQ(stock::UDF_CheckSelection(names), msg) << names[0];
}
