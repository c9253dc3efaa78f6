// Starting programs and checking addresses.
#include "base/Launch.h"

#include "base/Config.h"
#include "base/comvar.h"
#include "platform/Process.h"
#include "platform/Text.h"

#include <filesystem>

bool UDF_IsPlainFileName(const std::string& name) {
    // Both separators and ':' are refused, so "sub/x", "..\x" and "c:x" are not plain names.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string::npos;
}

bool UDF_IsOpenableAddress(const std::string& url) {
    const std::string lower = zur::lowerAscii(url);
    for (const char* scheme : {"http://", "https://", "file://"}) {
        const std::string s(scheme);
        if (lower.size() > s.size() && lower.compare(0, s.size(), s) == 0) return true;
    }
    return false;
}

bool UDF_StartClientProgram(const std::string& name) {
    if (!UDF_IsPlainFileName(name)) return false;
    const std::string path = ClientPath + name;
    std::error_code ec;
    // A path that cannot be examined counts as missing.
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    return zur::startProgram(path, {});
}

bool UDF_StartUpdater() {
    if (!UDF_IsPlainFileName(AgentName)) return false;
    // No file check is made here, unlike UDF_StartClientProgram; the result is that of the start
    // itself. UpdateURL and the file name are joined directly.
    return zur::startProgram(ClientPath + AgentName, {UpdateURL + ConfigFileName});
}
