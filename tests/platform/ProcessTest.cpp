// Starting programs and opening web pages.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/Process.h"
#include "tests/support/TestRoot.h"

using namespace zur;
namespace fs = std::filesystem;

// Only http and https in any case, with a host, pass. An empty host, blanks, control bytes, a
// leading dash and every other scheme fail, and openUrl refuses the same texts.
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
    // If a shell ran this, the name would split at the blank and ';' and a file named injected
    // would appear.
    ASSERT_TRUE(startProgram("touch", {(root.root() / name).string()}));
    // startProgram returns without waiting for touch, so the test polls up to 100 times at 20 ms
    // apart.
    for (int i = 0; i < 100 && !fs::exists(root.root() / name); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(fs::exists(root.root() / name));
    EXPECT_FALSE(fs::exists("injected"));
    EXPECT_FALSE(fs::exists(root.root() / "injected"));
}
