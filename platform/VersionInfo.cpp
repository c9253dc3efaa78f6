// Compiled-in version blocks.
#include "platform/VersionInfo.h"

#include "platform/Text.h"

namespace zur {

namespace {

struct Entry {
    const char* program;
    const char* key;
    const char* value;
};

// Looked up in order, with the first matching program and key winning; each value is set by the
// build.
constexpr Entry kBlocks[] = {
    {"convmain", "FileVersion", ZUR_CONVMAIN_FILEVERSION},
    {"convmain", "RunMode", ZUR_RUNMODE},
    {"convmain", "DBVer", ZUR_DBVER},
    {"verfetch", "FileVersion", ZUR_VERFETCH_FILEVERSION},
    {"stockcheck", "FileVersion", ZUR_STOCKCHECK_FILEVERSION},
    {"stockcheck", "RunMode", ZUR_RUNMODE},
};

// "/opt/zur/CONVMAIN.EXE" -> "CONVMAIN".
std::string_view programName(std::string_view file) {
    // Both '/' and '\' end a folder, so Unix and Windows paths are both accepted.
    const size_t slash = file.find_last_of("/\\");
    if (slash != std::string_view::npos) file.remove_prefix(slash + 1);
    // The suffix is removed only when a name remains before it, and its case is ignored:
    // "CONVMAIN.EXE" becomes "CONVMAIN", which then matches "convmain".
    if (file.size() > 4 && equalsNoCase(file.substr(file.size() - 4), ".exe")) file.remove_suffix(4);
    return file;
}

}  // namespace

std::string versionValue(std::string_view program, std::string_view key) {
    const std::string_view name = programName(program);
    for (const auto& e : kBlocks)
        if (equalsNoCase(name, e.program) && equalsNoCase(key, e.key)) return e.value;
    // An unknown program or key gives "", not an error.
    return "";
}

}  // namespace zur
