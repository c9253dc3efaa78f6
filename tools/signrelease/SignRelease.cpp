// Digests, sizes and the signature of a release folder.
#include "tools/signrelease/SignRelease.h"

#include <filesystem>
#include <fstream>

#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "updater/ReleaseCheck.h"

namespace fs = std::filesystem;

namespace {

// The stream is closed before it is tested, so that a failure while flushing the last bytes is
// also reported.
void writeAll(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) throw zur::Error("파일을 쓰지 못했습니다: " + file.string());
}

}  // namespace

std::vector<std::string> UDF_SignReleaseFolder(const std::string& Folder, const std::string& ConfigName,
                                               const std::string& PrivateKeyPem) {
    const fs::path config = fs::path(Folder) / ConfigName;
    std::error_code ec;
    // The error_code form does not throw, so a missing file and an unreadable path both end in
    // this message.
    if (!fs::is_regular_file(config, ec)) throw zur::Error("환경파일이 없습니다: " + config.string());
    // A wrong key must not leave a half-made release behind.
    UDF_SignRelease("", PrivateKeyPem);

    zur::IniFile ini(config.string());
    const std::string url = zur::trim(ini.readString("UpdateServer", "url", ""));
    if (url.size() <= 8 || !zur::equalsNoCase(url.substr(0, 8), "https://") || !zur::isWebAddress(url))
        throw zur::Error("[UpdateServer] url이 https:// 주소가 아닙니다: " + url);

    struct Listed {
        std::string k, name, sha, size;
    };
    std::vector<Listed> listed;
    // Listing stops at the first empty versionN, so entries numbered after a gap are neither
    // checked nor given digests.
    for (int n = 1;; ++n) {
        const std::string k = std::to_string(n);
        if (ini.readString("SW", "version" + k, "").empty()) break;
        const std::string name = ini.readString("SW", "filename" + k, "");
        if (!UDF_IsBareFileName(name))
            throw zur::Error("filename" + k + "이 폴더 없는 파일 이름이 아닙니다: " + name);
        const fs::path file = fs::path(Folder) / name;
        if (!fs::is_regular_file(file, ec))
            throw zur::Error("filename" + k + "의 파일이 없습니다: " + file.string());
        const std::string sha = UDF_Sha256File(file.string());
        if (sha.empty()) throw zur::Error("파일을 읽지 못했습니다: " + file.string());
        // Every file is hashed before anything is written, so a missing or unreadable file throws
        // while the configuration is still untouched.
        listed.push_back({k, name, sha, std::to_string(fs::file_size(file))});
    }

    std::vector<std::string> report;
    for (const auto& l : listed) {
        // The digests and sizes go into the configuration before it is signed, so the signature
        // covers them.
        ini.writeString("SW", "sha256" + l.k, l.sha);
        ini.writeString("SW", "size" + l.k, l.size);
        report.push_back("filename" + l.k + "  " + l.name + "  " + l.size + "  " + l.sha);
    }
    // The configuration is read back after the writes above, so the signature is made over the
    // bytes as they now stand on disk; a newline follows it in the .sig file.
    writeAll(config.string() + ".sig",
             UDF_SignRelease(UDF_ReadFileBytes(config.string()), PrivateKeyPem) + "\n");
    return report;
}
