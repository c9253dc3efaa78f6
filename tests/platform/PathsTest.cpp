// The runtime root and the mapping of Windows paths onto it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/Paths.h"
#include "tests/support/TestRoot.h"

using namespace zur;
namespace fs = std::filesystem;

// Any drive letter, no drive at all, either slash and any case of zur map to the root. A prefix
// like zurabc does not, and other paths only get forward slashes.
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

    // HOME is saved, and ZUR_ROOT is unset so that rootDir falls back to HOME/zur. Both are set
    // back afterwards so the TestRoot is the root again.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    unsetenv("ZUR_ROOT");
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(rootDir(), fs::path("/home/someone/zur"));
    EXPECT_EQ(mapPath("c:\\zur\\zov_ovev"), "/home/someone/zur/zov_ovev");
    setenv("HOME", home.c_str(), 1);
    setenv("ZUR_ROOT", r.c_str(), 1);

    // ensureDir makes every missing level and still returns true when the directory already
    // exists.
    const fs::path deep = root.root() / "a" / "b" / "c";
    EXPECT_TRUE(ensureDir(deep));
    EXPECT_TRUE(fs::is_directory(deep));
    EXPECT_TRUE(ensureDir(deep));
}
