// The error box, the explanation of failures by kind, and the environment helpers.
#include "base/LibBox.h"

#include <cxxabi.h>
#include <sys/stat.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <system_error>
#include <typeinfo>
#include <vector>

#include "base/DataSource.h"
#include "base/UserInterface.h"
#include "platform/Errors.h"
#include "platform/Query.h"
#include "platform/Registry.h"
#include "platform/Text.h"
#include "platform/VersionInfo.h"

namespace fs = std::filesystem;

// Closes every box that UDP_ShowError shows.
const std::string ReportTrailer =
    "작업한 내용과 메세지 내용을 다온원으로 \r\n통보한 후 조치를 받으시기 바랍니다.";

namespace {

// UDP_CheckBDEMemory writes its three values under this key in the local-machine root.
const std::string BDEInitKey = "SOFTWARE\\Borland\\Database Engine\\Settings\\SYSTEM\\INIT";

// The kind of a failure under the names the explanation table uses. Our own failures
// carry their kind; the standard library's map to the nearest kind.
std::string kindOf(const std::exception& E) {
    // Tests run in order and the first match wins. A failure of none of these kinds gives "",
    // which leads explain to its last line, showing the class name.
    if (auto* z = dynamic_cast<const zur::Error*>(&E)) return z->className();
    if (dynamic_cast<const std::bad_alloc*>(&E)) return "EOutOfMemory";
    if (dynamic_cast<const std::bad_cast*>(&E)) return "EInvalidCast";
    if (dynamic_cast<const std::system_error*>(&E)) return "EInOutError";
    if (dynamic_cast<const std::out_of_range*>(&E)) return "ERangeError";
    if (dynamic_cast<const std::range_error*>(&E)) return "ERangeError";
    if (dynamic_cast<const std::overflow_error*>(&E)) return "EIntOverflow";
    if (dynamic_cast<const std::underflow_error*>(&E)) return "EMathError";
    if (dynamic_cast<const std::invalid_argument*>(&E)) return "EConvertError";
    return "";
}

// The class name shown for a failure of no known kind.
std::string classNameOf(const std::exception& E) {
    if (auto* z = dynamic_cast<const zur::Error*>(&E)) return z->className();
    // __cxa_demangle allocates with malloc, hence free as the deleter. When status is not 0, the
    // mangled name is shown.
    const char* mangled = typeid(E).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                             std::free);
    return status == 0 && d ? std::string(d.get()) : std::string(mangled);
}

// At most n characters (not bytes) of a UTF-8 text.
std::string firstChars(const std::string& s, size_t n) {
    size_t chars = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // Counts only lead bytes, those not of the form 10xxxxxx, and cuts before the lead byte of
        // character n+1. For "가나다" with n = 2 the cut falls at byte 6, giving "가나".
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (chars == n) return s.substr(0, i);
            ++chars;
        }
    }
    return s;
}

std::string engineText(const zur::EDBEngineError& E, TErrorLib Lib) {
    const int code = E.errorCode();
    std::string msgs;
    for (const auto& m : E.messages()) msgs += m + "\r\n";
    const std::string codeText = "(" + std::to_string(code) + ")";
    // Codes 8461, 9473 and 9502 first run the memory check and then share the text of 8460. 13059
    // also rewrites a data source's Start entry, but only when the call came with
    // TErrorLib::LibBox. Every other code asks the user to contact the administrator.
    switch (code) {
        case 8461:
        case 9473:
        case 9502:
            UDP_CheckBDEMemory();
            [[fallthrough]];
        case 8460:
            return msgs + "재부팅 후 다시 시도하세요." + codeText + "\r\n";
        case 13059:
            if (Lib == TErrorLib::LibBox)
                UDF_RegWriteString(TRegRoot::CurrentUser, "SOFTWARE\\ODBC\\ODBC.INI\\Diver", "Start",
                                   "C:\\zur\\win32\\rteng6.exe  -c 8m -x tcpip");
            return msgs + "재부팅 후 다시 시도하세요." + codeText + "\r\n";
        default:
            return "오류 : \r" + msgs + "관리자에게 문의하세요." + codeText + "\r\n";
    }
}

// The kinds are tested in this order and the first match gives the text, so the kind-based lines
// above take precedence over the database-specific casts below them.
std::string explain(const std::exception& E, TErrorLib Lib) {
    const std::string M = E.what();
    const std::string k = kindOf(E);
    auto in = [&](const char* head) { return std::string(head) + "(" + M + ")\r\n"; };
    if (k == "EAccessViolation") return in("AccessViolation 에러가  발생하였습니다.");
    if (k == "EMathError") return in("EMathError 에러가  발생하였습니다.");
    if (k == "EStackOverflow") return in("EStackOverflow 에러가  발생하였습니다.");
    if (k == "EInOutError" || k == "EWin32Error") {
        int code = 0;
        // The code comes from zur::EInOutError or std::system_error; a failure of these kinds that
        // is neither shows 0.
        if (auto* io = dynamic_cast<const zur::EInOutError*>(&E))
            code = io->code();
        else if (auto* se = dynamic_cast<const std::system_error*>(&E))
            code = se->code().value();
        return "EInOutError 에러가  발생하였습니다.(" + std::to_string(code) + ")" + M + "\r\n";
    }
    // Tested before EDatabaseError, so a failure matching both gets the engine text.
    if (auto* eng = dynamic_cast<const zur::EDBEngineError*>(&E)) return engineText(*eng, Lib);
    if (auto* db = dynamic_cast<const zur::EDatabaseError*>(&E))
        return "데이터베이스 에러가  발생하였습니다.(" + std::to_string(db->helpContext()) + ")" + M + "\r\n";
    if (k == "EFOpenError") return in("파일이 없습니다.");
    if (k == "EDBEditError") return in("입력 형식이 맞지 않습니다.");
    if (k == "EDivByZero") return in("0으로 나눌 수 없습니다.");
    if (k == "ERangeError") return in("범위를 초과했습니다.");
    if (k == "EIntOverflow") return in("오버플로우가 발생했습니다.");
    if (k == "EInvalidCast") return in("타입캐스트에서 에러가 발생했습니다.");
    // The message appears twice, and the whole is cut to 255 characters.
    if (k == "EConvertError") return firstChars(M + "(" + M + ")", 255) + "\r\n";
    if (k == "EOutOfMemory") return in("메모리가 부족합니다.");
    // A failure of no known kind names its class (see classNameOf), cut to 255 characters.
    return firstChars(classNameOf(E) + "에서 (" + M + ")가 발생하였습니다.", 255) + "\r\n";
}

}  // namespace

std::string UDF_ExceptionText(const std::exception& E, TErrorLib Lib) {
    try {
        // Nothing thrown while building the text escapes; such a failure gives just a line break.
        return explain(E, Lib);
    } catch (...) {
        return "\r\n";
    }
}

void UDP_ShowError(const std::string& Context, const std::exception& E, bool ShowNow, TErrorLib Lib) {
    try {
        std::string text = "알림 : \r";
        // A blank context is added as it is, without a line break of its own.
        text += zur::trim(Context).empty() ? Context : Context + "\r\n";
        text += UDF_ExceptionText(E, Lib) + "\r\n" + ReportTrailer;
        // Any failure while showing the box is swallowed, so callers inside catch blocks never see
        // a second exception from here.
        ui().error(text, "오류");
    } catch (...) {
    }
}

void UDP_CheckBDEMemory() {
    const std::string osName = UDF_GetOSName();
    struct sysinfo si {};
    const bool haveInfo = sysinfo(&si) == 0;
    // If sysinfo fails, every size below is 0.
    const unsigned long long unit = haveInfo ? si.mem_unit : 1;
    const unsigned long long totalPhys = haveInfo ? si.totalram * unit : 0;
    // The memory report is shown only in test mode; the registry writes after it always run.
    if (UDF_IsTestMode()) {
        struct utsname un {};
        uname(&un);
        const unsigned long long availPhys = haveInfo ? si.freeram * unit : 0;
        const unsigned long long totalVirt = haveInfo ? (si.totalram + si.totalswap) * unit : 0;
        const unsigned long long availVirt = haveInfo ? (si.freeram + si.freeswap) * unit : 0;
        int major = 0, minor = 0;
        // Takes the first two numbers of the kernel release: "5.15.0" gives 5 and 15, and a
        // release that does not parse leaves 0.
        std::sscanf(un.release, "%d.%d", &major, &minor);
        std::string t = std::string(un.version) + "\r" + "0" + "\r" + un.sysname + "\r" +
                        std::to_string(major) + "\r" + std::to_string(minor) + "\r" +
                        "----Memory status -----------------------------" + "\r" +
                        "실제 토탈메모리     : " + std::to_string(totalPhys) + "\r" +
                        "실제 사용가능메모리 : " + std::to_string(availPhys) + "\r" +
                        "가상 토탈메모리     : " + std::to_string(totalVirt) + "\r" +
                        "가상 사용가능메모리 : " + std::to_string(availVirt) + "\r" + osName;
        ui().information(t, "");
        // UDF_GetOSName returns "", so the reserve here is 16000000. With 8,000,000,000 bytes of
        // memory, B is 7,984,000,000, shown as memsize 5988 and sharedmemsize 1996000.
        const long long reserve = (osName == "95" || osName == "98" || osName == "Me") ? 8000000 : 16000000;
        const long long B = static_cast<long long>(totalPhys) - reserve;
        ui().information("memsize : " + std::to_string(static_cast<long long>(B * 0.75 / 1000000)), "");
        ui().information("sharedmemsize : " + std::to_string(static_cast<long long>(B * 0.25 / 1000)), "");
    }
    // These fixed values are written whatever the report above showed.
    UDF_RegWriteString(TRegRoot::LocalMachine, BDEInitKey, "MEMSIZE", "64");
    UDF_RegWriteString(TRegRoot::LocalMachine, BDEInitKey, "SHAREDMEMSIZE", "2048");
    UDF_RegWriteString(TRegRoot::LocalMachine, BDEInitKey, "SHAREDMEMLOCATION", "2000");
}

std::string UDF_GetOSName() { return ""; }

bool UDF_IsTestMode() {
    // Reads the RunMode entry of the running program, upper-cased. A missing entry reads as "0",
    // so test mode is off.
    return zur::upperAscii(UDF_GetVersionInfo(UDF_RunningProgram(), "RunMode")) == "TEST";
}

std::string UDF_GetDBVersion(zur::Query& Query, const std::string& WkbTxtp, const std::string& WkbServiceTp) {
    // Type "00" with service "00" gives "00000" without touching the query.
    if (WkbTxtp == "00" && WkbServiceTp == "00") return "00000";
    std::string result = "X";
    try {
        Query.close();
        Query.setSql(
            " select db_version from bnek2000 where wkb_txtp = :wkb_txtp "
            "   and wkb_service_tp = :wkb_service_tp ");
        Query.setText("wkb_txtp", WkbTxtp);
        Query.setText("wkb_service_tp", WkbServiceTp);
        Query.open();
        // No matching row gives "" and a failure gives "X", so callers can tell the two apart.
        result = Query.eof() ? std::string() : Query.fieldStr("db_version");
    } catch (const std::exception& E) {
        result = "X";
        UDP_ShowError("DataBase 버전 확인 오류", E, true, TErrorLib::LibBox);
    }
    try {
        // The query is closed again whatever happened; a failure here is ignored and the result
        // stands.
        Query.close();
    } catch (...) {
    }
    return result;
}

namespace {

// Windows wildcard match without regard to case; "*.*" matches every name, also one
// without a dot.
bool maskMatch(std::string_view name, std::string_view mask) {
    // These two masks match any name, one without a dot included, before any scan.
    if (mask == "*.*" || mask == "*") return true;
    const std::string n = zur::upperAscii(name), m = zur::upperAscii(mask);
    // Greedy match with backtracking: starM is the last '*' seen in the mask, and starN is the
    // name position it currently absorbs up to. On a mismatch the star takes one more character,
    // so "*.DB" against "a.b.db" backtracks past the first '.' and matches at the second.
    size_t ni = 0, mi = 0, starM = std::string::npos, starN = 0;
    while (ni < n.size()) {
        if (mi < m.size() && (m[mi] == '?' || m[mi] == n[ni])) {
            ++ni;
            ++mi;
        } else if (mi < m.size() && m[mi] == '*') {
            starM = mi++;
            starN = ni;
        } else if (starM != std::string::npos) {
            mi = starM + 1;
            ni = ++starN;
        } else {
            return false;
        }
    }
    while (mi < m.size() && m[mi] == '*') ++mi;
    return mi == m.size();
}

}  // namespace

std::string UDF_DeleteFiles(const std::string& Folder, const std::string& Mask) {
    std::vector<fs::path> files;
    std::error_code ec;
    const fs::path dir = UDF_MapPath(Folder);
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code sec;
        // Regular files and links are candidates; folders are not.
        if (it->is_regular_file(sec) || it->is_symlink(sec))
            if (maskMatch(it->path().filename().string(), Mask)) files.push_back(it->path());
    }
    // Sorted so the deletion order is fixed. The first failure stops the loop, and files deleted
    // before it stay deleted.
    std::sort(files.begin(), files.end());
    for (const auto& f : files)
        if (std::string failed = UDF_DeleteFile(f.string()); !failed.empty()) return failed;
    return "";
}

std::string UDF_DeleteFile(const std::string& Path) {
    const fs::path f(Path);
    std::error_code pec, rec;
    // A link is removed itself; its target's mode is never touched.
    if (!fs::is_symlink(f, pec))
        fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, pec);
    // A remove that deleted nothing counts as a failure, and the message names only the file.
    if (!fs::remove(f, rec) || rec) return "[" + f.filename().string() + " : 삭제실패]" + "\r";
    return "";
}

namespace {

// Any root other than LocalMachine maps to CurrentUser.
zur::RegRoot regRoot(TRegRoot root) {
    return root == TRegRoot::LocalMachine ? zur::RegRoot::LocalMachine : zur::RegRoot::CurrentUser;
}

}  // namespace

bool UDF_RegWriteString(TRegRoot Root, const std::string& Key, const std::string& Name,
                        const std::string& Value) {
    try {
        zur::Registry reg(regRoot(Root));
        reg.createKey(Key);
        reg.writeString(Key, Name, Value);
        // Success is judged by reading back whether the value exists; any exception gives false.
        return reg.valueExists(Key, Name);
    } catch (...) {
        return false;
    }
}

std::string UDF_RegReadString(TRegRoot Root, const std::string& Key, const std::string& Name) {
    // No catch here: a failure reaches the caller, such as UDF_AliasSch, which shows it.
    return zur::Registry(regRoot(Root)).readString(Key, Name);
}

std::vector<std::string> UDF_RegValueNames(TRegRoot Root, const std::string& Key) {
    return zur::Registry(regRoot(Root)).valueNames(Key);
}

namespace {
// Read by UDF_IsTestMode through UDF_RunningProgram; UDP_SetRunningProgram replaces it.
std::string runningProgram = "convmain";
}  // namespace

std::string UDF_RunningProgram() { return runningProgram; }
void UDP_SetRunningProgram(const std::string& Name) { runningProgram = Name; }

std::string UDF_GetVersionInfo(const std::string& FileName, const std::string& Key) {
    try {
        const std::string v = zur::versionValue(FileName, Key);
        // An empty value and any failure both give "0".
        return v.empty() ? "0" : v;
    } catch (...) {
        return "0";
    }
}
