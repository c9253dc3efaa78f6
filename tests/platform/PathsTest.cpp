// Root, path mapping, version blocks, starting programs and the single running copy.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/SingleInstance.h"
#include "platform/VersionInfo.h"
#include "tests/support/TestRoot.h"

using namespace zur;
namespace fs = std::filesystem;

TEST(Paths, RootAndMapping) {
    TestRoot root;
    const std::string r = root.root().string();
    EXPECT_EQ(rootDir(), root.root());
    const struct { const char* win; std::string mapped; } cases[] = {
        {"c:\\zur\\zov_ovev\\pe_data", r + "/zov_ovev/pe_data"},
        {"C:\\ZUR\\zov_ovev\\", r + "/zov_ovev/"},
        {"d:\\Zur\\x.ini", r + "/x.ini"},
        {"\\zur\\win32\\rteng6.exe", r + "/win32/rteng6.exe"},
        {"c:/zur/a", r + "/a"},
        {"c:\\zur", r},
        {"c:\\zur\\", r + "/"},
        {"c:\\zurabc\\x", "c:/zurabc/x"},
        {"C:\\Program Files\\x", "C:/Program Files/x"},
        {"/home/u/file", "/home/u/file"},
        {"pe_data\\a.txt", "pe_data/a.txt"},
    };
    for (const auto& c : cases) EXPECT_EQ(mapPath(c.win), c.mapped) << c.win;

    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    unsetenv("ZUR_ROOT");
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(rootDir(), fs::path("/home/someone/zur"));
    EXPECT_EQ(mapPath("c:\\zur\\zov_ovev"), "/home/someone/zur/zov_ovev");
    setenv("HOME", home.c_str(), 1);
    setenv("ZUR_ROOT", r.c_str(), 1);

    const fs::path deep = root.root() / "a" / "b" / "c";
    EXPECT_TRUE(ensureDir(deep));
    EXPECT_TRUE(fs::is_directory(deep));
    EXPECT_TRUE(ensureDir(deep));
}

TEST(VersionInfo, BlocksPerProgram) {
    const struct { const char* program; const char* key; std::string value; } cases[] = {
        {"convmain", "DBVer", "00022"},
        {"/opt/zur/CONVMAIN.EXE", "dbver", "00022"},
        {"verfetch", "DBVer", ""},
        {"verfetch", "RunMode", ""},
        {"convmain", "CompanyName", ""},
        {"notepad", "FileVersion", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(versionValue(c.program, c.key), c.value) << c.program << "/" << c.key;
    for (const char* p : {"convmain", "verfetch", "stockcheck"}) EXPECT_NE(versionValue(p, "fileversion"), "") << p;
    EXPECT_EQ(versionValue("stockcheck", "RunMode"), versionValue("convmain", "RUNMODE"));
}

TEST(Process, OnlyWebAddressesAreOpened) {
    for (const char* ok : {"http://example.org", "https://nurilo.daonone.example/path?a=1", "HTTPS://X.example"})
        EXPECT_TRUE(isWebAddress(ok)) << ok;
    for (const char* bad : {"", "file:///etc/passwd", "ftp://host/x", "javascript:alert(1)", "http://",
                            "https:///etc", "-http://x", "http://a b", "http://a\nb", "mailto:a@b", "c:\\zur\\x"}) {
        EXPECT_FALSE(isWebAddress(bad)) << bad;
        EXPECT_FALSE(openUrl(bad)) << bad;
    }
}

TEST(Process, StartsWithoutAShell) {
    TestRoot root;
    EXPECT_FALSE(startProgram("/nonexistent/program", {}));
    EXPECT_FALSE(startProgram("", {}));
    // Every argument reaches the program as it stands: nothing is run by a shell.
    const std::string name = "a b; touch injected";
    ASSERT_TRUE(startProgram("touch", {(root.root() / name).string()}));
    for (int i = 0; i < 100 && !fs::exists(root.root() / name); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(fs::exists(root.root() / name));
    EXPECT_FALSE(fs::exists("injected"));
    EXPECT_FALSE(fs::exists(root.root() / "injected"));
}

TEST(SingleInstance, SecondCopyRaisesTheFirst) {
    TestRoot root;
    int raised = 0;
    {
        SingleInstance first("convmain");
        ASSERT_TRUE(first.acquire());
        EXPECT_GE(first.socketFd(), 0);
        first.onRaise([&] { ++raised; });
        EXPECT_EQ(first.poll(), 0);

        SingleInstance second("convmain");
        EXPECT_FALSE(second.acquire());
        EXPECT_FALSE(second.isFirst());
        EXPECT_EQ(first.poll(), 1);
        EXPECT_EQ(raised, 1);

        SingleInstance other("stockcheck");  // another program is not a copy
        EXPECT_TRUE(other.acquire());
    }
    // The first copy has ended: the next one starts as the first.
    SingleInstance again("convmain");
    EXPECT_TRUE(again.acquire());
}

TEST(SingleInstance, ProgramsStartedByTheFirstCopyDoNotKeepItsLock) {
    TestRoot root;
    {
        SingleInstance first("convmain");
        ASSERT_TRUE(first.acquire());
        ASSERT_TRUE(startProgram("sleep", {"3"}));  // as the updater outlives convmain
    }
    SingleInstance next("convmain");
    EXPECT_TRUE(next.acquire());
}
