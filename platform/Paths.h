// The runtime root and the mapping of the programs' Windows paths onto it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zur {

// The folder that stands for "c:\zur\": $ZUR_ROOT, or ~/zur when it is not set. Read at
// every call, so a test can point it elsewhere.
std::filesystem::path rootDir();

// A Windows path under "c:\zur" as a path under the root: "c:\zur\zov_ovev\pe_data" ->
// "<root>/zov_ovev/pe_data". The drive letter (or its absence) and the case of "zur" do not
// matter; backslashes become slashes; a trailing separator is kept. Any other path only
// has its backslashes turned into slashes.
std::string mapPath(std::string_view winPath);

// Creates the folder and its parents when missing; true when it is a folder afterwards.
bool ensureDir(const std::filesystem::path& dir);

}  // namespace zur
