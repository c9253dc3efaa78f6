// The version block of each program, compiled in from the build settings.
#pragma once

#include <string>
#include <string_view>

namespace zur {

// The value of Key (FileVersion, RunMode, DBVer; case ignored) in the version block of a
// program, named by its name or by a file name or path of it ("convmain",
// "/opt/zur/convmain", "CONVMAIN.EXE"). "" when the program has no block or the block
// has no such value: convmain has FileVersion, RunMode and DBVer, stockcheck FileVersion
// and RunMode, verfetch FileVersion; RunMode only when the build sets one.
std::string versionValue(std::string_view program, std::string_view key);

}  // namespace zur
