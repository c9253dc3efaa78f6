// Configuration check, file-name rule, listing and selection rules of the stock verifier.
#include "stockcheck/core/StockConfig.h"

#include <algorithm>
#include <filesystem>

#include "base/Config.h"
#include "base/DataSource.h"
#include "base/LibBox.h"
#include "base/comlib.h"
#include "base/comvar.h"
#include "platform/IniFile.h"
#include "platform/Text.h"

namespace fs = std::filesystem;

namespace stock {

namespace {

using zur::isFile;
using zur::isFolder;

// Only ASCII digits count.
bool digit(char c) { return c >= '0' && c <= '9'; }

// The file letter without regard to case: the listing takes x and y files too.
char fileLetter(const std::string& name) { return name.empty() ? '\0' : zur::upperAscii(name.substr(0, 1))[0]; }

}  // namespace

bool UDF_IsXFileName(const std::string& Name) { return fileLetter(Name) == 'X'; }

// The checks run in a fixed order and return the first failing status digit, so at most one digit
// is ever reported.
std::string UDF_Get_Config() {
    std::string Status;
    const std::string file = ClientPath + ConfigFileName;
    if (!isFile(file)) return "9";

    std::string version3;
    try {
        zur::IniFile ini(file);
        // ClientPath is replaced by the configured path, and the folder and file checks below use
        // that new value.
        ClientPath = zur::configText(UDF_MapPath(ini.readString("Client", "client_path", "")));
        DataPath = UDF_MapPath(ini.readString("zur_path", "data_path", ""));
        AgentName = zur::configText(ini.readString("Agent", "name", ""));
        SwFileName2 = zur::configText(ini.readString("SW", "filename2", ""));
        version3 = ini.readString("SW", "version3", "");
    } catch (const std::exception& E) {
        Status = "8";
        UDP_ShowError("UDF_Get_Config Fail(" + ClientPath + ConfigFileName + ")", E, true, TErrorLib::LibBox);
    }
    // Status is set only by the catch, so a read failure returns "8" before any folder check.
    if (!zur::trim(Status).empty()) return Status;

    if (!isFolder(ClientPath) || !isFolder(DataPath)) return "1";
    if (!isFile(ClientPath + SwFileName2)) return "2";
    // A ProgVer starting with 'T' skips the version comparison. For example, "T1" passes against
    // any version3, while "1.2" against "1.3" returns "4".
    if (UDF_AliasSch("DEDOZ_ORU_RO")) {
        if (ProgVer != version3 && (ProgVer.empty() || ProgVer[0] != 'T')) return "4";
        if (!isFile(ClientPath + AgentName)) return "5";
        return "";
    }
    // First start on this PC: the data source is made now; neither the version nor the
    // updater is tested.
    return UDF_Create_Alias();
}

// Forwards to the global variant with an empty second argument.
bool UDF_ConfigErrShow(const std::string& Codes) { return ::UDF_ConfigErrShow(Codes, ""); }

// The date settings are applied only when the configuration may go on.
bool UDF_StartConfig() {
    if (!UDF_ConfigErrShow(UDF_Get_Config())) return false;
    DateSeparator = '/';
    ShortDateFormat = "YYYY/MM/DD";
    return true;
}

// For example, "X12381AB.01C" passes: 123 at characters 2 to 4, 81 at 5 and 6, "." at 9, 01 at 10
// and 11, and C at 12.
bool UDF_CheckStockFileName(const std::string& Name) {
    // The length test comes first, so every fixed index below is in range.
    if (Name.size() != 12) return false;
    const std::string code = Name.substr(4, 2);
    if (code != "81" && code != "82" && code != "84" && code != "86" && code != "87") return false;
    if (Name[8] != '.') return false;
    const char last = Name[11];
    if (!digit(last) && !(last >= 'A' && last <= 'Z')) return false;
    if (!digit(Name[1]) || !digit(Name[2]) || !digit(Name[3])) return false;
    return digit(Name[9]) && digit(Name[10]);
}

std::vector<std::string> UDF_ListStockFiles(const std::string& Folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const char first : {'X', 'Y'}) {
        // An error opening or advancing the folder quietly ends that pass; ec is cleared after it,
        // so the Y pass still tries.
        for (fs::directory_iterator it(fs::path(Folder), ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code fec;
            // An entry whose type cannot be read is treated as not a regular file and skipped.
            if (!it->is_regular_file(fec)) continue;
            const std::string name = it->path().filename().string();
            if (!name.empty() && (name[0] == first || name[0] == first + ('a' - 'A')) && UDF_CheckStockFileName(name))
                names.push_back(name);
        }
        ec.clear();
    }
    // The sort alone decides the final order. Names are compared in lower case, and exact text
    // breaks ties so that x… and X… of one name keep a fixed order.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string la = zur::lowerAscii(a), lb = zur::lowerAscii(b);
        return la != lb ? la < lb : a < b;
    });
    return names;
}

std::string UDF_CheckSelection(const std::vector<std::string>& Names) {
    if (Names.size() > 2) return "오류 검증할 화일은 한개의 사업자 파일('X‥', 'Y‥' 2개 파일)만 가능합니다.";
    // Two files belong to one business when their names agree from the second character on.
    if (Names.size() == 2 && Names[0].substr(1) != Names[1].substr(1))
        return "오류 검증할 화일은 한개의 사업자 파일만 가능합니다.";
    // With the names' case ignored, x... and X... of one business could both be chosen: a
    // pair must be one X file and one Y file.
    if (Names.size() == 2 && (fileLetter(Names[0]) != 'X' || fileLetter(Names[1]) != 'Y'))
        return "오류 검증할 화일은 한개의 사업자 파일('X‥', 'Y‥' 2개 파일)만 가능합니다.";
    // Only zero or one name can reach this point. A lone Y file is refused and the matching X name
    // is suggested, while an empty selection returns "".
    if (Names.size() != 2 && !Names.empty() && fileLetter(Names[0]) == 'Y')
        return "오류 검증은 주식.출자지분양도명세서(" + Names[0] + ") 파일만 검증할 수 없습니다." + "\r\n" +
               "주식등 변동상황명세서(X" + Names[0].substr(1) + ") 파일과 같이 선택하여 주십시오.";
    return "";
}

}  // namespace stock
