// The update run: signed configuration, staged download, all-or-nothing install.
#include "updater/DownProRun.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "base/Config.h"
#include "base/comlib.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "updater/ReleaseCheck.h"
#include "updater/WKBTransHttp.h"

namespace fs = std::filesystem;

const std::string DefaultUpdateAddress = "https://update.daonone.example/wkb/wefile/zov_ovev/divuze_ror.ini";

namespace {

const std::string TempIniName = "ZURTemp.ini";
// The server's configuration file is small; a larger answer is not one.
constexpr long long kConfigMaxSize = 1 << 20;
constexpr long long kSignatureMaxSize = 4096;

const std::string kAgain = "잠시후 다시 시도하시거나 누리로 홈페이지에서 직접 다운받아 설치하세요.";
const std::string kNetworkFailed = "사용자님 네트워크 상태 오류로 업데이트에 실패했습니다.\r" + kAgain;
const std::string kTimedOut =
    std::string("사용자님 네트워크 환경이 불안하거나 서버가 장시간 응답이 없어 종료합니다.") + "\r" +
    "잠시후 다시 시도하세요.";
const std::string kDownloadFailed = "다운로드 실패";

const std::string kOwnLock = "verfetch";
const std::string kStagingPrefix = ".verfetch-";

std::string differsMessage(const std::string& name) {
    return "받은 파일(" + name + ")이 서버의 환경파일과 일치하지 않아 업데이트하지 않았습니다.\r" + kAgain;
}

// What runs, by the name of its lock.
std::string runningProgram(const std::string& Name) {
    if (Name == "fmMainF1") return "변환 프로그램";
    if (Name == "stockcheck") return "주식등변동상황명세서 검증프로그램";
    if (Name == kOwnLock) return "다른 버전확인 프로그램(verfetch)";
    return "다른 프로그램(" + Name + ")";
}

bool isHttpsAddress(const std::string& url) {
    return url.size() > 8 && zur::equalsNoCase(std::string_view(url).substr(0, 8), "https://") &&
           zur::isWebAddress(url);
}

using zur::isFile;
using zur::isFolder;

// Programs need the execute permission that a Windows file never carried: a file that
// replaces another keeps the other's permissions; a new one is executable when it is a
// program (an ELF file or a script).
mode_t modeFor(const std::string& target, const std::string& staged) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return (st.st_mode & 07777) | S_IWUSR;
    char head[4] = {};
    std::ifstream in(staged, std::ios::binary);
    in.read(head, sizeof head);
    static constexpr char kElf[4] = {'\x7F', 'E', 'L', 'F'};
    const bool program = (in.gcount() == 4 && std::memcmp(head, kElf, 4) == 0) ||
                         (in.gcount() >= 2 && head[0] == '#' && head[1] == '!');
    return program ? 0755 : 0644;
}

void syncDir(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

// One delivered file of the list.
struct TDownProRun::TEntry {
    int number = 0;
    std::string name, version, sha256;
    long long size = 0;
    std::string staged, backup;  // in the staging folder beside the target
    bool hadOld = false, moved = false;
};

// A private folder (mode 0700) beside the files it stands for, so that every move into place
// is a rename within one file system. It holds the downloads and the replaced files until
// the run is over, and goes with everything in it, unless kept because it holds files that
// could not be put back.
class TDownProRun::TStaging {
public:
    explicit TStaging(const std::string& parent) : parent_(parent) {
        std::string tmpl = (fs::path(parent) / (kStagingPrefix + "XXXXXX")).string();
        if (::mkdtemp(tmpl.data())) path_ = tmpl;
    }
    ~TStaging() {
        std::error_code ec;
        if (!path_.empty() && !keep_) fs::remove_all(path_, ec);
    }
    bool ok() const { return !path_.empty(); }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    const std::string& path() const { return path_; }
    const std::string& parent() const { return parent_; }
    void keep() { keep_ = true; }

private:
    std::string parent_, path_;
    bool keep_ = false;
};

// A program's lock file in the run folder, taken with flock. A program keeps running when it
// cannot open its own lock file; the updater must not guess: a lock file that it cannot open
// for writing or cannot test may belong to a program that runs.
class TDownProRun::TRunLock {
public:
    enum State { Taken, Held, Unknown };
    explicit TRunLock(std::string Name) : name_(std::move(Name)) {}
    ~TRunLock() {
        if (fd_ >= 0) ::close(fd_);  // releases the lock
    }
    TRunLock(const TRunLock&) = delete;
    TRunLock& operator=(const TRunLock&) = delete;

    State take() {
        const fs::path dir = zur::rootDir() / "run";
        path_ = (dir / (name_ + ".lock")).string();
        if (!zur::ensureDir(dir)) {
            reason_ = "폴더를 만들 수 없습니다";
            return Unknown;
        }
        // Close-on-exec: the conversion program started at the end must not inherit it.
        const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) {
            reason_ = std::strerror(errno);
            return Unknown;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int e = errno;
            ::close(fd);
            if (e == EWOULDBLOCK) return Held;
            reason_ = std::strerror(e);
            return Unknown;
        }
        fd_ = fd;
        return Taken;
    }
    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    const std::string& reason() const { return reason_; }

private:
    std::string name_, path_, reason_;
    int fd_ = -1;
};

TDownProRun::TDownProRun(TDownProView& V, TDownProOptions O) : View(V), Options(std::move(O)) {}

TDownProRun::~TDownProRun() = default;

bool TDownProRun::UDF_DownLoadFile(const std::string& BaseURL, const std::string& Dir,
                                   const std::string& RemoteName, const std::string& LocalName,
                                   long long MaxSize, long long Expected) {
    return UDF_DownloadByTrans(BaseURL + UDF_EncodeName(RemoteName), Dir + LocalName, MaxSize, Expected);
}

// The body goes into the file as it arrives and never beyond MaxSize. It is checked by the
// caller against the signature or the signed digest, so the missing-file page needs no test
// of its own here.
bool TDownProRun::UDF_DownloadByTrans(const std::string& URL, const std::string& FileName,
                                      long long MaxSize, long long Expected) {
    LastTimedOut = LastTooLarge = false;
    LastWriteErrno = 0;
    LastFile = FileName;
    try {
        TWKBTransHttp trans(Options.Trans);
        trans.UDP_SetTitle("[법인세변환업데이트] 다운로드");
        trans.ShowMsg = false;
        trans.UDP_WriteLog("다운로드파일 : " + URL);
        trans.MaxSize = MaxSize;
        trans.BodyFile = FileName;
        trans.CheckMissingPage = false;
        trans.Gauge = [this, Expected](int64_t received, int64_t total) {
            UDP_ShowProgress(received, total, Expected);
        };
        std::string text;
        const bool ok = trans.UDF_HttpGet(URL, text);
        LastTimedOut = trans.TimedOut;
        LastTooLarge = trans.TooLarge;
        LastWriteErrno = trans.WriteErrno;
        return ok;
    } catch (...) {
        return false;
    }
}

// Expected: the signed size of the file, or -1 when only the server can tell.
void TDownProRun::UDP_ShowProgress(long long Received, long long Total, long long Expected) {
    if (Expected >= 0) Total = Expected;
    if (Total <= 0 && Expected < 0) {
        View.showStatus("  " + std::to_string(Received) + "Bytes 받았습니다");
        return;
    }
    View.setFileGauge(Total > 0 ? static_cast<int>(std::min<long long>(Received, Total) * 100 / Total) : 100);
    View.showStatus("  " + std::to_string(Total) + "Bytes 중 " + std::to_string(Received) +
                    "Bytes 받았습니다");
}

// Signed: the file has a signed digest and size (a program file), so a body beyond its size is
// a file that differs from the release.
void TDownProRun::UDP_DownloadFailed(const std::string& Name, bool Signed) {
    const std::string folder = fs::path(LastFile).parent_path().parent_path().string();
    if (LastWriteErrno == ENOSPC || LastWriteErrno == EDQUOT || LastWriteErrno == EFBIG) {
        View.messageBox("디스크 공간이 부족하여 파일(" + Name + ")을 받지 못했습니다.\r폴더(" + folder +
                            ")가 있는 디스크의 공간을 비운 뒤 다시 시도하여 주십시요.",
                        kDownloadFailed, 48);
    } else if (LastWriteErrno != 0) {
        View.messageBox("받은 파일(" + Name + ")을 폴더(" + folder + ")에 쓰지 못했습니다.\r(" +
                            std::strerror(LastWriteErrno) + ")",
                        kDownloadFailed, 48);
    } else if (LastTooLarge && Signed) {
        View.messageBox(differsMessage(Name), kDownloadFailed, 48);
    } else {
        View.messageBox(LastTimedOut ? kTimedOut : kNetworkFailed, kDownloadFailed, 48);
    }
}

void TDownProRun::UDP_LockUnknown(const TRunLock& Lock) {
    View.messageBox("실행 중인 프로그램이 있는지 확인할 수 없어 아무것도 바꾸지 않았습니다.\r(잠금 파일 " +
                        Lock.path() + ": " + Lock.reason() +
                        ")\r\r변환 프로그램과 검증프로그램을 모두 종료하고, 이 파일을 쓸 수 있는지 "
                        "확인하여 주십시요.",
                    "확인", 48);
}

// The updater's own lock, held for the whole run: a second copy stops here, before it has
// fetched or changed anything.
bool TDownProRun::UDF_TakeOwnLock() {
    OwnLock = std::make_unique<TRunLock>(kOwnLock);
    switch (OwnLock->take()) {
        case TRunLock::Taken:
            return true;
        case TRunLock::Held:
            View.messageBox("다른 버전확인 프로그램(verfetch)이 이미 실행되고 있습니다.\n\n"
                            "실행 중인 버전확인이 끝난 뒤에 다시 시도하여 주십시요.",
                            "확인", 0);
            break;
        case TRunLock::Unknown:
            UDP_LockUnknown(*OwnLock);
            break;
    }
    OwnLock.reset();
    return false;
}

bool TDownProRun::UDF_TakeClientLocks() {
    std::set<std::string> names(Options.ClientLocks.begin(), Options.ClientLocks.end());
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(zur::rootDir() / "run", ec))
        if (e.path().extension() == ".lock") names.insert(e.path().stem().string());
    names.erase(kOwnLock);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(Options.LockWaitMs);
    for (const auto& name : names) {
        auto lock = std::make_unique<TRunLock>(name);
        TRunLock::State state;
        while ((state = lock->take()) == TRunLock::Held && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (state == TRunLock::Taken) {
            Locks.push_back(std::move(lock));
            continue;
        }
        Locks.clear();
        if (state == TRunLock::Unknown) {
            UDP_LockUnknown(*lock);
        } else if (name == "fmMainF1") {
            View.messageBox(
                "변환 프로그램이 실행되어 있어 업그레이드할 수 없습니다.\n\n변환 프로그램을 먼저 종료하여 주십시요.",
                "확인", 0);
        } else {
            const std::string what = runningProgram(name);
            View.messageBox(what + "이 실행되어 있어 업그레이드할 수 없습니다.\n\n" + what +
                                "을 먼저 종료하여 주십시요.",
                            "확인", 0);
        }
        return false;
    }
    return true;
}

// Staging folders of earlier runs that ended without removing theirs (killed, or the machine
// stopped). Called only under the updater's own lock, so none of them belongs to a run that
// goes on. A folder that holds replaced files ("old-...") is left: those may be the only
// copies of an installation that a broken run did not put back.
void TDownProRun::UDP_RemoveEarlierStaging(const std::string& Dir) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(Dir, ec)) {
        const std::string name = e.path().filename().string();
        if (name.size() != kStagingPrefix.size() + 6 || name.compare(0, kStagingPrefix.size(), kStagingPrefix) != 0)
            continue;
        std::error_code se;
        if (!fs::is_directory(fs::symlink_status(e.path(), se))) continue;
        bool holdsOld = false;
        for (const auto& f : fs::directory_iterator(e.path(), se))
            holdsOld = holdsOld || f.path().filename().string().rfind("old-", 0) == 0;
        if (!se && !holdsOld) fs::remove_all(e.path(), se);
    }
}

// The staging folder inside Dir (one per folder), or one in the system's temporary folder
// when Dir is not a folder; nullptr when it cannot be made.
TDownProRun::TStaging* TDownProRun::UDF_StagingFor(const std::string& Dir) {
    std::error_code ec;
    fs::path dir = isFolder(Dir) ? fs::path(Dir).lexically_normal() : fs::temp_directory_path(ec);
    if (!dir.has_filename()) dir = dir.parent_path();  // "/a/b/" is "/a/b"
    const std::string parent = dir.string();
    for (const auto& s : Stagings)
        if (s->parent() == parent) return s.get();
    auto s = std::make_unique<TStaging>(parent);
    if (!s->ok()) return nullptr;
    Stagings.push_back(std::move(s));
    return Stagings.back().get();
}

// Moves every staged file, then the merged configuration, into place. The file it replaces
// goes into the staging folder beside it first, so that a failure can put the old set back.
bool TDownProRun::UDF_Install(std::vector<TEntry>& Entries, const std::string& StagedConfig,
                              TStaging& ConfigStaging) {
    std::vector<TEntry*> moves;
    TEntry config;
    for (auto& e : Entries) moves.push_back(&e);
    if (!StagedConfig.empty()) {
        config.name = fs::path(LocalConfig).filename().string();
        config.staged = StagedConfig;
        config.backup = ConfigStaging.file("old-config");
        moves.push_back(&config);
    }
    auto target = [&](const TEntry& e) { return e.number > 0 ? InstallDir + e.name : LocalConfig; };

    std::string failedName, reason;
    for (TEntry* e : moves) {
        const std::string t = target(*e);
        struct stat st {};
        if (::lstat(t.c_str(), &st) == 0) {
            if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
                failedName = e->name;
                reason = "같은 이름의 폴더가 있습니다.";
                break;
            }
            if (::rename(t.c_str(), e->backup.c_str()) != 0) {
                failedName = e->name;
                reason = std::strerror(errno);
                break;
            }
            e->hadOld = true;
        }
        if (::rename(e->staged.c_str(), t.c_str()) != 0) {
            failedName = e->name;
            reason = std::strerror(errno);
            break;
        }
        e->moved = true;
    }
    const std::string configDir = fs::path(LocalConfig).parent_path().string();
    if (failedName.empty()) {
        syncDir(InstallDir);
        syncDir(configDir);
        return true;
    }

    bool restored = true;
    for (auto it = moves.rbegin(); it != moves.rend(); ++it) {
        TEntry& e = **it;
        const std::string t = target(e);
        if (e.hadOld)
            restored = ::rename(e.backup.c_str(), t.c_str()) == 0 && restored;
        else if (e.moved)
            restored = ::unlink(t.c_str()) == 0 && restored;
    }
    syncDir(InstallDir);
    syncDir(configDir);
    if (restored) {
        View.messageBox(
            "파일(" + failedName + ")을 설치하지 못해 업데이트 전의 상태로 되돌렸습니다.\r(" + reason + ")",
            "확인", 48);
    } else {
        std::string folders;
        for (const auto& s : Stagings) {
            s->keep();
            folders += (folders.empty() ? "" : ", ") + s->path();
        }
        View.messageBox("파일(" + failedName +
                            ")을 설치하지 못했고 업데이트 전의 파일을 모두 되돌리지 못했습니다.\r" +
                            "업데이트 전의 파일은 " + folders + " 폴더에 있습니다.\r" +
                            "누리로 홈페이지에서 직접 다운받아 설치하세요.",
                        "확인", 48);
    }
    return false;
}

void TDownProRun::UDP_RunUpdate() {
    View.showFileName("버전 확인중");
    UDP_ResetProxyCheck();

    const std::string address =
        !Options.Args.empty() && !Options.Args[0].empty() ? Options.Args[0] : DefaultUpdateAddress;
    const size_t slash = address.rfind('/');
    const std::string fileName = slash == std::string::npos ? std::string() : address.substr(slash + 1);
    const std::string baseURL = address.substr(0, slash == std::string::npos ? 0 : slash + 1);
    if (!isHttpsAddress(address) || !UDF_IsBareFileName(fileName)) {
        UDP_NotHttps(address);
        return;
    }
    if (!UDF_TakeOwnLock()) return;
    const std::string clientExe = UDF_ReadLocalConfig(fileName);
    const std::string configDir = fs::path(LocalConfig).parent_path().string();
    UDP_RemoveEarlierStaging(configDir);
    UDP_RemoveEarlierStaging(InstallDir);

    TStaging* configStaging = UDF_StagingFor(configDir);
    if (!configStaging) {
        View.messageBox("임시 ini파일생성에 실패하였습니다.", "확인", 0);
        return;
    }
    if (!UDF_FetchSignedConfig(baseURL, fileName, *configStaging)) return;

    zur::IniFile server(configStaging->file(TempIniName));
    zur::IniFile local(LocalConfig);
    std::string agentVersion, fileURL;
    std::vector<TEntry> entries;
    try {
        agentVersion = server.readString("Agent", "version", "");
        fileURL = zur::trim(server.readString("UpdateServer", "url", ""));
        if (agentVersion != Options.OwnVersion) {
            View.messageBox(
                "현재 설치된 법인세 버전관리 프로그램의 버전(" + Options.OwnVersion +
                    ")이 서버와 일치하지 않습니다." + "\r" + "\r" +
                    "최신 버전으로 변경하신 후 이용하여 주십시요." + "\r" + "\r" +
                    "(WKB 홈페이지에 로그인 후 [법인세]-[전송하기] 버튼을 클릭하시면 자동으로 변경됩니다.)",
                "확인", 0);
            return;
        }
        if (!isFolder(InstallDir) || !UDF_IsBareFileName(clientExe) || !isFile(InstallDir + clientExe)) {
            View.messageBox(
                "법인세 변환 프로그램이 설치되어 있지 않습니다.\r\r먼저 변환 프로그램을 설치하여 주십시요.",
                "확인", 0);
            return;
        }
        View.setFilesGauge(0);
        TStaging* fileStaging = UDF_StagingFor(InstallDir);
        if (!fileStaging) {
            View.messageBox("설치 폴더(" + InstallDir + ")에 임시 폴더를 만들지 못해 업데이트하지 않았습니다.",
                            kDownloadFailed, 48);
            return;
        }
        if (!UDF_BuildFileList(server, local, *fileStaging, entries)) return;
    } catch (const std::exception& E) {
        View.messageBox("서버의 환경파일을 읽지 못했습니다.\r(" + std::string(E.what()) + ")",
                        kDownloadFailed, 48);
        return;
    }
    if (!entries.empty() && !isHttpsAddress(fileURL)) {
        UDP_NotHttps(fileURL);
        return;
    }

    if (!UDF_TakeClientLocks()) return;
    std::string stagedConfig;
    if (!UDF_DownloadAll(entries, fileURL) ||
        !UDF_MergeConfig(local, agentVersion, entries, *configStaging, stagedConfig))
        return;
    View.setFilesGauge(100);
    if (!UDF_Install(entries, stagedConfig, *configStaging)) return;
    if (entries.empty())
        View.messageBox("현재 최신버전입니다.", "안내", 48);
    else
        View.messageBox("다운로드가 완료되었습니다.", "완료", 64);

    // The conversion program takes these locks itself.
    Locks.clear();
    const std::string exe = InstallDir + clientExe;
    if (isFile(exe)) {
        View.showFileName("프로그램 실행중");
        zur::startProgram(exe, {});
    } else {
        View.messageBox("변환프로그램 실행파일(" + exe + ")이 존재하지 않습니다.", "안내", 48);
    }
}

void TDownProRun::UDP_NotHttps(const std::string& Address) {
    View.messageBox(
        "업데이트 주소가 보안 연결(https://) 주소가 아니어서 업데이트할 수 없습니다.\r(" + Address + ")",
        kDownloadFailed, 48);
}

// Where the programs are installed and which one to start is decided here, never by the
// server: the install folder and the program of the local configuration file.
std::string TDownProRun::UDF_ReadLocalConfig(const std::string& FileName) {
    LocalConfig = zur::mapPath("C:\\zur\\zov_ovev\\") + FileName;
    std::string clientExe;
    try {
        zur::IniFile local(LocalConfig);
        InstallDir = zur::mapPath(zur::trim(local.readString("Client", "client_path", "")));
        clientExe = zur::trim(local.readString("Client", "client_exe", ""));
    } catch (...) {
        InstallDir.clear();
    }
    if (InstallDir.empty()) InstallDir = fs::path(LocalConfig).parent_path().string();
    if (InstallDir.back() != '/') InstallDir += '/';
    return clientExe;
}

// The server's configuration file and its signature into the staging folder, each within a
// fixed limit; nothing of the file is read before the signature is known to be good. The
// server's missing-file page is recognised only when the signature fails: a signed file may
// hold any text.
bool TDownProRun::UDF_FetchSignedConfig(const std::string& BaseURL, const std::string& FileName,
                                        TStaging& Staging) {
    const std::string tempIni = Staging.file(TempIniName);
    if (!UDF_DownLoadFile(BaseURL, Staging.path() + "/", FileName, TempIniName, kConfigMaxSize, -1)) {
        UDP_DownloadFailed(FileName, false);
        return false;
    }
    if (!isFile(tempIni)) {
        View.messageBox("임시 ini파일생성에 실패하였습니다.", "확인", 0);
        return false;
    }
    if (!UDF_DownLoadFile(BaseURL, Staging.path() + "/", FileName + ".sig", TempIniName + ".sig",
                          kSignatureMaxSize, -1)) {
        if (LastWriteErrno != 0 || LastTimedOut) {
            UDP_DownloadFailed(FileName + ".sig", false);
            return false;
        }
    } else {
        const std::string config = UDF_ReadFileBytes(tempIni);
        const std::string sig = UDF_ReadFileBytes(tempIni + ".sig");
        if (UDF_VerifyRelease(config, sig, Options.ReleaseKeyPem)) return true;
        if (TWKBTransHttp::UDF_IsMissingPage(config) || TWKBTransHttp::UDF_IsMissingPage(sig)) {
            View.messageBox(kNetworkFailed, kDownloadFailed, 48);
            return false;
        }
    }
    View.messageBox("서버의 환경파일 서명을 확인할 수 없어 업데이트하지 않았습니다.\r" + kAgain, kDownloadFailed,
                    48);
    return false;
}

// The delivered files whose installed version is older, numbered from 1 up to the first
// empty version; each must have a bare name, a digest and a size.
bool TDownProRun::UDF_BuildFileList(const zur::IniFile& Server, const zur::IniFile& Local, TStaging& Staging,
                                    std::vector<TEntry>& Entries) {
    for (int n = 1;; ++n) {
        const std::string k = std::to_string(n);
        const std::string version = Server.readString("SW", "version" + k, "");
        if (version.empty()) return true;
        if (UDF_CompareVersion(Local.readString("SW", "version" + k, ""), version) >= 0) continue;
        TEntry e;
        e.number = n;
        e.version = version;
        e.name = Server.readString("SW", "filename" + k, "");
        e.sha256 = zur::lowerAscii(zur::trim(Server.readString("SW", "sha256" + k, "")));
        const std::string size = zur::trim(Server.readString("SW", "size" + k, ""));
        if (!UDF_IsBareFileName(e.name)) {
            View.messageBox(
                "서버의 환경파일에 설치할 수 없는 파일 이름(" + e.name + ")이 있어 업데이트하지 않았습니다.",
                kDownloadFailed, 48);
            return false;
        }
        if (!UDF_IsSha256Text(e.sha256) || !UDF_ParseSizeText(size, e.size)) {
            View.messageBox("서버의 환경파일에 파일(" + e.name + ")의 확인값이 없어 업데이트하지 않았습니다.",
                            kDownloadFailed, 48);
            return false;
        }
        e.staged = Staging.file("new-" + k);
        e.backup = Staging.file("old-" + k);
        Entries.push_back(std::move(e));
    }
}

// Every file of the list into the staging folder beside its target, each within its signed
// size and checked against its digest.
bool TDownProRun::UDF_DownloadAll(std::vector<TEntry>& Entries, const std::string& FileURL) {
    const size_t count = Entries.size();
    for (size_t i = 0; i < count; ++i) {
        TEntry& e = Entries[i];
        View.setFileGauge(0);
        View.showFileCount(std::to_string(i + 1) + "/" + std::to_string(count));
        View.showFileName(e.name);
        const fs::path staged(e.staged);
        const bool fetched = UDF_DownLoadFile(FileURL, staged.parent_path().string() + "/", e.name,
                                              staged.filename().string(), e.size, e.size);
        View.setFilesGauge(static_cast<int>((i + 1) * 100 / count));
        if (!fetched) {
            UDP_DownloadFailed(e.name, true);
            return false;
        }
        std::error_code ec;
        const auto got = fs::file_size(e.staged, ec);
        if (ec || static_cast<long long>(got) != e.size || UDF_Sha256File(e.staged) != e.sha256) {
            // A file that is not the release may be the server's missing-file page.
            View.messageBox(TWKBTransHttp::UDF_IsMissingPage(UDF_ReadFileBytes(e.staged)) ? kNetworkFailed
                                                                                          : differsMessage(e.name),
                            kDownloadFailed, 48);
            return false;
        }
        ::chmod(e.staged.c_str(), modeFor(InstallDir + e.name, e.staged));
    }
    return true;
}

// The local configuration with the new versions, staged for the install (StagedConfig stays
// empty when no version changes). Only the versions change: its folders and the person's
// settings stay.
bool TDownProRun::UDF_MergeConfig(const zur::IniFile& Local, const std::string& AgentVersion,
                                  const std::vector<TEntry>& Entries, TStaging& Staging,
                                  std::string& StagedConfig) {
    try {
        const bool agentChanged = Local.readString("Agent", "version", "") != AgentVersion;
        if (Entries.empty() && !agentChanged) return true;
        StagedConfig = Staging.file("new-config");
        fs::copy_file(LocalConfig, StagedConfig, fs::copy_options::overwrite_existing);
        zur::IniFile merged(StagedConfig);
        for (const auto& e : Entries)
            merged.writeString("SW", "version" + std::to_string(e.number), e.version);
        if (agentChanged) merged.writeString("Agent", "version", AgentVersion);
        return true;
    } catch (const std::exception& E) {
        View.messageBox(
            "환경파일(" + LocalConfig + ")을 고치지 못해 업데이트하지 않았습니다.\r(" + E.what() + ")",
            "확인", 48);
        return false;
    }
}
