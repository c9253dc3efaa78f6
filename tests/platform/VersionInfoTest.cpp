// The compiled-in version blocks of the three programs.
#include <gtest/gtest.h>

#include "platform/VersionInfo.h"

using namespace zur;

// The program is matched by its base name, so a full path in capitals with .EXE still finds
// convmain. A key absent from a block and an unknown program both give "".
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
