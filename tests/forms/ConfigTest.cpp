// The configuration file: every status of the environment check, its messages and the
// single-key reads and writes.
#include "base/Config.h"
#include "base/DataSource.h"
#include "tests/forms/FormsFixture.h"

namespace {

// Changes only the first match and returns the text unchanged when from is absent, so a case whose
// text has gone from the shipped file would quietly test the unchanged configuration.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// aliasRegistered decides whether UDF_Create_Alias runs before the check. prepare may edit the
// configuration text or remove files, and status is the code UDF_Get_Config must return.
struct StatusCase {
    const char* name;
    bool aliasRegistered;
    std::function<void(FormsTest&, std::string& config)> prepare;
    const char* status;
};

// Makes the protected fixture members public so that the case lambdas, which get a FormsTest&, can
// reach them after a static_cast.
class ConfigStatusTest : public FormsTest {
public:
    using FormsTest::configPath;
    using FormsTest::root_;
    using FormsTest::touch;
    using FormsTest::writeConfig;
};

}  // namespace

TEST_F(ConfigStatusTest, EveryStatusOfTheEnvironmentCheck) {
    // The order of the precedence cases matters: a missing database file alone gives "2", but with
    // version2=0.0 it gives "6". Without a registered alias the version and updater tests are
    // skipped, so those faults give "". A folder placed where the registry file goes makes the
    // alias unwritable.
    const std::vector<StatusCase> cases = {
        {"all well", true, [](FormsTest&, std::string&) {}, ""},
        {"no configuration file", true,
         [](FormsTest& t, std::string&) { fs::remove(static_cast<ConfigStatusTest&>(t).configPath()); }, "9"},
        {"unreadable configuration file", true,
         [](FormsTest&, std::string& c) { c = "[SW]\nversion1=\xff\xfe\xff\n"; }, "8"},
        {"data folder missing", true,
         [](FormsTest&, std::string& c) { c = replaced(c, "zov_ovev\\data\\", "zov_ovev\\nowhere\\"); }, "1"},
        {"deleted database wins over its missing file", true,
         [](FormsTest&, std::string& c) {
             c = replaced(replaced(c, "version2=1.0", "version2=0.0"), "filename2=dedoz_oru_ro.db", "filename2=gone.db");
         },
         "6"},
        {"database file missing", true,
         [](FormsTest&, std::string& c) { c = replaced(c, "filename2=dedoz_oru_ro.db", "filename2=gone.db"); }, "2"},
        {"program version differs", true,
         [](FormsTest&, std::string& c) { c = replaced(c, "version1=5.41", "version1=5.40"); }, "4"},
        {"updater missing", true,
         [](FormsTest& t, std::string&) { fs::remove(static_cast<ConfigStatusTest&>(t).root_.client() / "verfetch"); }, "5"},
        {"first start: no version or updater test", false,
         [](FormsTest& t, std::string& c) {
             c = replaced(c, "version1=5.41", "version1=5.40");
             fs::remove(static_cast<ConfigStatusTest&>(t).root_.client() / "verfetch");
         },
         ""},
        {"alias cannot be written", false,
         [](FormsTest& t, std::string&) {
             fs::create_directories(static_cast<ConfigStatusTest&>(t).root_.root() / "registry" / "HKEY_CURRENT_USER.ini");
         },
         "3"},
    };
    // Every case starts from the same state: reset globals, no registry, an updater present, and
    // the shipped configuration text.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UDP_ResetComVar();
        fs::remove_all(root_.root() / "registry");
        touch(root_.client() / "verfetch");
        std::string config = shippedConfig();
        if (c.aliasRegistered) {
            // A fatal assertion here stops the whole loop, not just this case.
            ASSERT_EQ(UDF_Create_Alias(), "");
        }
        c.prepare(*this, config);
        // Written back only when the file still exists, so the "no configuration file" case stays
        // without one.
        if (fs::exists(configPath())) writeConfig(config);
        EXPECT_EQ(UDF_Get_Config(), c.status);
        // Restores the shipped file so the next case starts from it, including after the case that
        // removed the file.
        writeConfig(shippedConfig());
    }
}

TEST_F(FormsTest, ConfigurationFillsTheProgramValuesUnderTheRoot) {
    UDF_Create_Alias();
    touch(root_.client() / "verfetch");
    ASSERT_EQ(UDF_Get_Config(), "");
    // Appending an empty element gives the paths a trailing separator, which the globals are
    // expected to keep.
    EXPECT_EQ(ClientPath, (root_.client() / "").string());
    EXPECT_EQ(DataPath, (root_.client() / "data" / "").string());
    EXPECT_EQ(AgentName, "verfetch");
    EXPECT_EQ(SwFileName2, "dedoz_oru_ro.db");
    EXPECT_EQ(UpdateURL, "https://update.daonone.example/zur/");
    EXPECT_EQ(TransURL, "https://nurilo.daonone.example/");
    EXPECT_EQ(ClientExe, "convmain");
}

TEST_F(FormsTest, TestBuildAcceptsAnotherProgramVersion) {
    UDF_Create_Alias();
    touch(root_.client() / "verfetch");
    writeConfig(replaced(shippedConfig(), "version1=5.41", "version1=5.40"));
    // With the program version marked "T" the check passes even though the file names 5.40.
    ProgVer = "T5.41";
    EXPECT_EQ(UDF_Get_Config(), "");
}

// Only "" and "5" let the program go on. Every other code ends it after one error box, while "5"
// shows one information box.
TEST_F(FormsTest, ConfigErrShowEndsOnAnyDigitButFive) {
    struct Case { const char* codes; bool goOn; const char* kind; const char* part; };
    const std::vector<Case> cases = {
        {"", true, nullptr, nullptr},
        {"5", true, "information", "[버전 관리 프로그램 없음]"},
        {"9", false, "error", "[환경파일 없음]\r\n\r\n변환프로그램을 종료합니다."},
        {"1", false, "error", "환경설정 점검중 다음과 같은 오류가 발생하였습니다.\r\n[기본 Directory 없음]"},
        {"3", false, "error", "[DataBase Alias 없음]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codes);
        // Boxes are cleared for each case so that exactly one box can be counted.
        person_.boxes.clear();
        EXPECT_EQ(UDF_ConfigErrShow(c.codes), c.goOn);
        if (!c.kind) {
            EXPECT_TRUE(person_.boxes.empty());
            continue;
        }
        ASSERT_EQ(person_.boxes.size(), 1u);
        EXPECT_EQ(person_.boxes[0].kind, c.kind);
        EXPECT_NE(person_.boxes[0].text.find(c.part), std::string::npos) << person_.boxes[0].text;
    }
}

TEST_F(FormsTest, VersionMismatchWritesOwnVersionSoTheNextStartPasses) {
    UDF_Create_Alias();
    touch(root_.client() / "verfetch");
    writeConfig(replaced(shippedConfig(), "version1=5.41", "version1=5.40"));
    // "4" is the version mismatch. Showing it writes the program's own 5.41 into version1, so the
    // next check passes.
    ASSERT_EQ(UDF_Get_Config(), "4");
    EXPECT_FALSE(UDF_ConfigErrShow("4"));
    EXPECT_TRUE(shown("[5.41]\r\n변환프로그램을 다시 실행하시고, [최신버전확인]버튼을 클릭하여 주십시오."));
    EXPECT_EQ(UDF_GetINI("SW", "version1"), "5.41");
    EXPECT_EQ(UDF_Get_Config(), "");
}

TEST_F(FormsTest, IniKeysNeverCreateAMissingFile) {
    // The first read expects the shipped value "1", and the write that follows must not drop other
    // sections such as UpdateServer.
    EXPECT_EQ(UDF_GetINI("notice", "ALWAYS_OPEN"), "1");
    EXPECT_TRUE(UDF_PutINI("Notice", "always_open", "0"));
    EXPECT_EQ(UDF_GetINI("Notice", "always_open"), "0");
    EXPECT_NE(readFile(configPath()).find("[UpdateServer]\nURL=https://update.daonone.example/zur/"), std::string::npos);

    // Once the file is gone, a write fails and a read gives "". Neither one may create the file or
    // show a box.
    fs::remove(configPath());
    EXPECT_FALSE(UDF_PutINI("Notice", "always_open", "0"));
    EXPECT_EQ(UDF_GetINI("Notice", "always_open"), "");
    EXPECT_FALSE(fs::exists(configPath()));
    EXPECT_TRUE(person_.boxes.empty());
}
