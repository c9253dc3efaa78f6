// Configuration file and environment check.
#include "base/Config.h"

#include "base/DataSource.h"
#include "base/LibBox.h"
#include "base/UserInterface.h"
#include "base/comvar.h"
#include "platform/Cp949.h"
#include "platform/IniFile.h"

#include <filesystem>

namespace fs = std::filesystem;

// Indexed by the status digit: UDF_ConfigErrShow turns each digit character into its index, so
// entry k is the message of code "k". The empty entries add only a line break to the box.
const std::array<std::string, 10> ConfigMsgTable = {
    "",
    "[기본 Directory 없음]",
    "[DataBase File 없음]",
    "[DataBase Alias 없음]",
    "[프로그램 버전 상이]",
    "[버전 관리 프로그램 없음]",
    "",
    "",
    "[환경파일 항목 없음]",
    "[환경파일 없음]",
};

// Joined to ClientPath with no separator in between, so ClientPath is expected to end with one.
const std::string ConfigFileName = "divuze_ror.ini";

namespace zur {

// Keeps at most 255 bytes of the CP949 form of s. UDF_Get_Config applies it to most of the values
// it reads, but not to DataPath, TransURL or the version keys.
std::string configText(const std::string& s) { return cp949::cutBytes(s, 255); }

bool isFolder(const std::string& Path) {
    std::error_code ec;
    return !Path.empty() && fs::is_directory(fs::path(Path), ec);
}

bool isFile(const std::string& Path) {
    std::error_code ec;
    return !Path.empty() && fs::is_regular_file(fs::path(Path), ec);
}

}  // namespace zur

namespace {

using zur::isFile;
using zur::isFolder;

// Built from the current ClientPath on each call, so once UDF_Get_Config has reread client_path,
// later reads and writes go to the file under the new folder.
std::string configFile() { return ClientPath + ConfigFileName; }

}  // namespace

std::string UDF_Get_Config() {
    std::string file = configFile();
    // "9" is returned before anything is read, so the program-wide values keep what they held.
    if (!isFile(file)) return "9";

    std::string version1, version2;
    try {
        zur::IniFile ini(file);
        // The values are assigned one by one as they are read. If a read throws, those already
        // assigned keep their new values and the result is "8".
        TxtpName = zur::configText(ini.readString("Client", "txtp_name", ""));
        // ClientPath is replaced here, so the checks below use the configured folder, not the one
        // the file was found in.
        ClientPath = zur::configText(UDF_MapPath(ini.readString("Client", "client_path", "")));
        DataPath = UDF_MapPath(ini.readString("zur_path", "data_path", ""));
        ClientExe = zur::configText(ini.readString("Client", "client_exe", ""));
        AgentName = zur::configText(ini.readString("Agent", "name", ""));
        SwFileName2 = zur::configText(ini.readString("SW", "filename2", ""));
        TransURL = ini.readString("zur_trans_home", "Trans_URL", "");
        UpdateURL = zur::configText(ini.readString("UpdateServer", "URL", ""));
        version1 = ini.readString("SW", "version1", "");
        version2 = ini.readString("SW", "version2", "");
    } catch (const std::exception& E) {
        UDP_ShowError("UDF_Get_Config Fail(" + ClientPath + ConfigFileName + ")", E, true);
        return "8";
    }

    // The checks run in this order and the first that fails gives the single digit returned. For
    // example, a missing DataPath gives "1" even when the version keys are wrong too.
    if (!isFolder(ClientPath) || !isFolder(DataPath)) return "1";
    if (version2 == "0.0") return "6";
    if (!isFile(ClientPath + SwFileName2)) return "2";
    if (UDF_AliasSch("DEDOZ_ORU_RO")) {
        // A version1 that differs from ProgVer gives "4" unless ProgVer begins with 'T'. With
        // version1 "1.2", ProgVer "1.3" gives "4", while ProgVer "T1.3" passes.
        if (version1 != ProgVer && (ProgVer.empty() || ProgVer[0] != 'T')) return "4";
        if (!isFile(ClientPath + AgentName)) return "5";
        return "";
    }
    // First start on this PC: the data source is made now and neither the version nor the
    // updater is tested.
    return UDF_Create_Alias();
}

bool UDF_ConfigErrShow(const std::string& Codes, const std::string& VersionKey) {
    std::string text;
    bool goOn = true;
    bool versionSeen = false;
    // Digits are handled in their order in Codes, and a repeated digit adds its message again; any
    // other character is skipped.
    for (char c : Codes) {
        if (c < '0' || c > '9') continue;
        text += ConfigMsgTable[static_cast<size_t>(c - '0')] + "\r\n";
        if (c == '4') {
            text += "[" + ProgVer + "]" + "\r\n" +
                    "변환프로그램을 다시 실행하시고, [최신버전확인]버튼을 클릭하여 주십시오." + "\r\n";
            versionSeen = true;
        }
        // goOn stays true only while every digit seen is '5'. "5" shows an information box and
        // returns true; "45" shows the error box with the closing line and returns false.
        if (c != '5') goOn = false;
    }
    // Codes without any digit show nothing and return true.
    if (text.empty()) return goOn;

    text = "환경설정 점검중 다음과 같은 오류가 발생하였습니다.\r\n" + text;
    if (goOn)
        ui().information(text, "알림");
    else
        ui().error(text + "\r\n" + "변환프로그램을 종료합니다.", "알림");
    // The key is rewritten only after the box has been shown, and only when digit '4' was among
    // the codes.
    if (versionSeen && !VersionKey.empty()) UDF_PutINI("SW", VersionKey, ProgVer);
    return goOn;
}

std::string UDF_GetINI(const std::string& Section, const std::string& Ident) {
    const std::string file = configFile();
    // A missing file gives "" without a box, and a read failure gives "" after the error box, so
    // the caller cannot tell either from an empty value.
    if (!isFile(file)) return "";
    try {
        zur::IniFile ini(file);
        return ini.readString(Section, Ident, "");
    } catch (const std::exception& E) {
        UDP_ShowError("UDF_GetINI Fail(" + file + ") Section:" + Section + " Ident:" + Ident, E, true);
        return "";
    }
}

bool UDF_PutINI(const std::string& Section, const std::string& Ident, const std::string& Value) {
    const std::string file = configFile();
    if (!isFile(file)) return false;
    try {
        zur::IniFile ini(file);
        ini.writeString(Section, Ident, Value);
        return true;
    } catch (const std::exception& E) {
        UDP_ShowError("UDF_PutINI Fail(" + file + ") Section:" + Section + " Ident:" + Ident, E, true);
        return false;
    }
}
