// The update run where it meets other programs and the machine: the locks of running programs,
// bodies without end or beyond their signed size, servers that drip, a program folder on
// another file system, a full disk, and the staging folder of a run that was killed.
#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "platform/Cp949.h"
#include "platform/SingleInstance.h"
#include "tests/updater/UpdaterFixture.h"
#include "updater/TransSettings.h"

namespace {

// Server configuration of four files; the list file's name holds a space and Korean text, and
// kListName is the path the tests replace that file's answer at.
const std::string kTwoNewer =
    "version1=5.10\nfilename1=convmain\nversion2=1.0\nfilename2=dedoz_oru_ro.db\nversion3=1.0\nfilename3=stockcheck\n"
    "version4=1.0\nfilename4=자료 목록.txt\n";
const std::string kListName = "/files/%EC%9E%90%EB%A3%8C%20%EB%AA%A9%EB%A1%9D.txt";
// Whole texts of the single box: kNetworkFailed after an endless configuration or a wrong unsigned
// answer, kTimedOut after a rate below the minimum.
const std::string kNetworkFailed =
    "사용자님 네트워크 상태 오류로 업데이트에 실패했습니다.\r잠시후 다시 시도하시거나 누리로 홈페이지에서 직접 "
    "다운받아 설치하세요.";
const std::string kTimedOut =
    "사용자님 네트워크 환경이 불안하거나 서버가 장시간 응답이 없어 종료합니다.\r잠시후 다시 시도하세요.";

// Sets or clears only the immutable attribute: the flags are read first so the other attribute
// bits are written back unchanged. Returns false when the file cannot be opened or either ioctl
// fails, for example without the right to change that attribute or on a file system without these
// flags; errno is left for the caller's message.
bool setImmutable(const fs::path& p, bool on) {
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

// The staging folders (".verfetch-XXXXXX") in a folder.
std::vector<fs::path> stagingIn(const fs::path& dir) {
    // rfind at position 0 is a prefix test; only the folder itself is listed, not its subfolders.
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind(".verfetch-", 0) == 0) found.push_back(e.path());
    return found;
}

}  // namespace

// Runs the update in a child process (Prepare runs there first) and gives its pid; the texts
// of the boxes it showed go to <root>/child-boxes.txt when it ends by itself.
class ChildRunTest : public UpdaterTest {
public:
    // The parent must reap the pid with waitpid. The run sits in its own scope so TDownProRun is
    // destroyed before the boxes are written; the ofstream temporary is flushed and closed at the
    // end of its statement, which matters because _exit flushes no C++ streams and runs no
    // destructors or atexit handlers of the copied test process. A child killed before that point
    // leaves no file.
    pid_t startChild(const TDownProOptions& o, const std::function<void()>& prepare) {
        const std::string out = (root.root() / "child-boxes.txt").string();
        const pid_t pid = ::fork();
        if (pid == 0) {
            prepare();
            RecordingView v;
            {
                TDownProRun r(v, o);
                r.UDP_RunUpdate();
            }
            std::string all;
            for (const auto& b : v.boxes) all += b.text + "\n";
            std::ofstream(out) << all;
            ::_exit(0);
        }
        return pid;
    }
    std::string childBoxes() const { return readFile(root.root() / "child-boxes.txt"); }
};

// A lock the run cannot take: it stops before anything changes and says what runs, or that it
// cannot tell.
struct LockCase {
    // name becomes the test's name; arrange runs before the snapshot, so what it creates is part
    // of the state that must not change.
    const char* name;
    // Holds or spoils the locks; returns why the case cannot run here ("" when it can).
    std::function<std::string(UpdaterTest&, std::vector<std::unique_ptr<zur::SingleInstance>>&,
                              std::function<void()>&)>
        arrange;
    // A substring the single box must hold, not its whole text.
    const char* message;
    // Whether the configuration is requested once before the lock stops the run; the updater's own
    // lock stops it before any request.
    bool configFetched;
};

// holders keep the taken locks alive until the fixture ends; undo, when a case sets it, clears the
// immutable flag so the root's folder can be removed afterwards.
class LockedRunTest : public UpdaterTest, public ::testing::WithParamInterface<LockCase> {
public:
    void TearDown() override {
        if (undo) undo();
    }
    std::vector<std::unique_ptr<zur::SingleInstance>> holders;
    std::function<void()> undo;
};

// Takes the lock as the named program would while running; the test's expectation fails if it
// cannot be taken.
std::unique_ptr<zur::SingleInstance> running(const char* name) {
    auto p = std::make_unique<zur::SingleInstance>(name);
    EXPECT_TRUE(p->acquire());
    return p;
}

const LockCase kLocks[] = {
    {"StockVerifierRuns",
     [](UpdaterTest&, auto& holders, auto&) {
         holders.push_back(running("stockcheck"));
         return std::string();
     },
     "주식등변동상황명세서 검증프로그램이 실행되어 있어 업그레이드할 수 없습니다.\n\n"
     "주식등변동상황명세서 검증프로그램을 먼저 종료하여 주십시요.",
     true},
    {"SecondUpdaterRuns",
     [](UpdaterTest&, auto& holders, auto&) {
         holders.push_back(std::make_unique<zur::SingleInstance>("verfetch"));
         EXPECT_TRUE(holders.back()->tryLock());
         return std::string();
     },
     "다른 버전확인 프로그램(verfetch)이 이미 실행되고 있습니다.", false},
    {"ConversionLockIsNoFile",
     [](UpdaterTest& t, auto&, auto&) {
         // A folder where the lock file should be, so the run cannot tell whether that program
         // runs.
         fs::create_directories(t.root.root() / "run" / "fmMainF1.lock");
         return std::string();
     },
     "실행 중인 프로그램이 있는지 확인할 수 없어 아무것도 바꾸지 않았습니다.\r(잠금 파일 ", true},
    {"UpdaterLockIsNoFile",
     [](UpdaterTest& t, auto&, auto&) {
         fs::create_directories(t.root.root() / "run" / "verfetch.lock");
         return std::string();
     },
     "실행 중인 프로그램이 있는지 확인할 수 없어 아무것도 바꾸지 않았습니다.", false},
    {"ImmutableLockOfARunningConversion",
     [](UpdaterTest& t, auto& holders, std::function<void()>& undo) {
         holders.push_back(running("fmMainF1"));
         const fs::path lock = t.root.root() / "run" / "fmMainF1.lock";
         // When the flag cannot be set, the returned reason makes the test skip instead of fail.
         if (!setImmutable(lock, true))
             return "the file system or the rights here do not allow an immutable file (" +
                    std::string(std::strerror(errno)) + ")";
         // Captured by value; the flag must be cleared or the lock file, and with it the root,
         // cannot be removed.
         undo = [lock] { setImmutable(lock, false); };
         return std::string();
     },
     "(잠금 파일 ", true},
};

// A single box, no request under /files/, an unchanged snapshot and no started mark together show
// the run stopped before it changed anything.
TEST_P(LockedRunTest, NothingChangesAndTheMessageSaysWhy) {
    publish(serverConfig(kTwoNewer), {{"convmain", program("new")}, {"자료 목록.txt", "목록"}});
    const std::string skip = GetParam().arrange(*this, holders, undo);
    if (!skip.empty()) GTEST_SKIP() << skip;
    const auto before = snapshot();
    run();
    ASSERT_EQ(view.boxes.size(), 1u);
    EXPECT_NE(lastBox().find(GetParam().message), std::string::npos) << lastBox();
    EXPECT_EQ(server.hits(ConfigPath), GetParam().configFetched ? 1 : 0);
    EXPECT_EQ(server.hitsUnder("/files/"), 0);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(startedMark(300), "");
}

INSTANTIATE_TEST_SUITE_P(Lock, LockedRunTest, ::testing::ValuesIn(kLocks),
                         [](const auto& info) { return std::string(info.param.name); });

// The list is published empty, so its signed size is 0 and the first byte the endless body sends
// is already one too many; the run reports a mismatch and keeps nothing.
TEST_F(UpdaterTest, ZeroSizeFileWithEndlessBodyEndsAtItsFirstByte) {
    publish(serverConfig(kTwoNewer), {{"convmain", program("new")}, {"자료 목록.txt", ""}});
    server.put(kListName, "", TestHttpsServer::Mode::Endless);
    const auto before = snapshot();
    run();
    ASSERT_EQ(view.boxes.size(), 1u);
    EXPECT_NE(lastBox().find("받은 파일(자료 목록.txt)이 서버의 환경파일과 일치하지 않아"), std::string::npos)
        << lastBox();
    // What the socket buffers took in before the client went; a run that held the body would
    // have gone on for as long as the server sent.
    EXPECT_LT(server.sent(kListName), 64ll << 20);
    EXPECT_EQ(snapshot(), before);
}

// The configuration carries no signed size, so the endless answer is cut at the run's own limit
// and reported as a network failure.
TEST_F(UpdaterTest, EndlessConfigurationEndsAtItsFixedLimit) {
    publish(serverConfig(kTwoNewer), {{"convmain", program("new")}, {"자료 목록.txt", "목록"}});
    server.put(ConfigPath, "", TestHttpsServer::Mode::Endless);
    const auto before = snapshot();
    run();
    ASSERT_EQ(view.boxes.size(), 1u);
    EXPECT_EQ(lastBox(), kNetworkFailed);
    EXPECT_LT(server.sent(ConfigPath), 64ll << 20);
    EXPECT_EQ(snapshot(), before);
}

// One byte every 50 ms is 20 bytes a second, below the 200 a one-second window requires; the
// request is tried twice and the whole run still ends within 10 seconds.
TEST_F(UpdaterTest, DrippingServerEndsAtTheMinimumRate) {
    TDownProOptions o = options();
    o.Trans.RateWindowSeconds = 1;
    o.Trans.MinRateBytes = 200;
    publish(serverConfig(kTwoNewer), {{"convmain", program("new")}, {"자료 목록.txt", "목록"}});
    server.putDrip(ConfigPath, readFile(release / "divuze_ror.ini"), 1, 50);  // 20 bytes a second
    const auto before = snapshot();
    const auto start = std::chrono::steady_clock::now();
    run(o);
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(view.boxes.size(), 1u);
    EXPECT_EQ(lastBox(), kTimedOut);
    EXPECT_EQ(view.boxes[0].caption, "다운로드 실패");
    EXPECT_EQ(server.hits(ConfigPath), 2);  // the retry
    EXPECT_LT(took, std::chrono::seconds(10));
    EXPECT_EQ(snapshot(), before);
}

// The threshold of 1,000 bytes per one-second window sits below what the drip delivers, so a slow
// but steady body is not cut off and arrives whole.
TEST_F(UpdaterTest, SlowSteadyServerKeepsTheMinimumRate) {
    TDownProOptions o = options();
    o.Trans.RateWindowSeconds = 1;
    o.Trans.MinRateBytes = 1000;
    const std::string list(6000, 'x');
    publish(serverConfig(kTwoNewer), {{"convmain", program("new")}, {"자료 목록.txt", list}});
    server.putDrip(kListName, list, 150, 50);  // 3000 bytes a second for two seconds
    run(o);
    ASSERT_FALSE(view.boxes.empty());
    EXPECT_EQ(lastBox(), "다운로드가 완료되었습니다.");
    EXPECT_EQ(readFile(client() / "자료 목록.txt"), list);
}

// A signed file may hold any text, the server's missing-file page included; an unsigned
// answer that is that page is still a network failure.
TEST_F(UpdaterTest, SignedFilesMayHoldTheMissingFileText) {
    // The page text converted from UTF-8 to CP949 bytes.
    const std::string page = *zur::cp949::fromUtf8("요청하신 FILE이 없습니다");
    publish(serverConfig(kTwoNewer) + "\n[Notice]\nlast=요청하신 FILE이 없으면 404\n",
            {{"convmain", program("new")}, {"자료 목록.txt", page}});
    run();
    ASSERT_FALSE(view.boxes.empty());
    EXPECT_EQ(lastBox(), "다운로드가 완료되었습니다.");
    EXPECT_EQ(readFile(client() / "자료 목록.txt"), page);
    EXPECT_EQ(startedMark(), "new");

    // Second round: only the list's version rises and its signed body is 200 bytes, but the server
    // answers with the page wrapped in HTML; that is reported as a network failure and nothing
    // changes.
    view.boxes.clear();
    publish(serverConfig(kTwoNewer.substr(0, kTwoNewer.find("version4")) + "version4=1.1\nfilename4=자료 목록.txt\n"),
            {{"자료 목록.txt", std::string(200, 'n')}});
    server.put(kListName, "<html>" + page + "</html>");
    const auto before = snapshot();
    run();
    ASSERT_EQ(view.boxes.size(), 1u);
    EXPECT_EQ(lastBox(), kNetworkFailed);
    EXPECT_EQ(snapshot(), before);
}

// The status line gives a total only when it is known: the server's length for the
// configuration, the signed size for a delivered file.
TEST_F(UpdaterTest, StatusLineShowsOnlyKnownSizes) {
    publish(serverConfig(kTwoNewer), {{"convmain", program("new")}, {"자료 목록.txt", "목록"}});
    run();
    ASSERT_EQ(lastBox(), "다운로드가 완료되었습니다.");
    const std::string config = std::to_string(readFile(release / "divuze_ror.ini").size());
    // Qualified because the local named program is already in scope in its own initializer, where
    // an unqualified program(...) would name the string.
    const std::string program = std::to_string(UpdaterTest::program("new").size());
    auto shown = [&](const std::string& s) {
        return std::find(view.statuses.begin(), view.statuses.end(), s) != view.statuses.end();
    };
    EXPECT_EQ(view.statuses.front(), "  0Bytes 받았습니다");
    EXPECT_TRUE(shown("  " + config + "Bytes 중 " + config + "Bytes 받았습니다"));
    EXPECT_TRUE(shown("  " + program + "Bytes 중 0Bytes 받았습니다"));
    EXPECT_TRUE(shown("  " + program + "Bytes 중 " + program + "Bytes 받았습니다"));
    for (const auto& s : view.statuses) {
        EXPECT_EQ(s.find("1048576"), std::string::npos) << s;
        EXPECT_EQ(s.find("4096Bytes"), std::string::npos) << s;
    }
}

// Runs in a child so the file size limit does not reach the test process. SIGXFSZ is ignored so a
// write beyond 150,000 bytes fails with EFBIG instead of killing the process; the 300,000-byte
// list crosses that limit, and the run reports it as a full disk naming the client folder.
TEST_F(ChildRunTest, FileSizeLimitIsReportedAsAFullDisk) {
    publish(serverConfig(kTwoNewer), {{"convmain", program("new")}, {"자료 목록.txt", std::string(300000, 'x')}});
    const auto before = snapshot();
    const pid_t pid = startChild(options(), [] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{150000, 150000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // An exit by signal would mean the limit killed the child and no box file was written.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(childBoxes(), "디스크 공간이 부족하여 파일(자료 목록.txt)을 받지 못했습니다.\r폴더(" +
                                client().string() + ")가 있는 디스크의 공간을 비운 뒤 다시 시도하여 주십시요.\n");
    EXPECT_EQ(snapshot(), before);
}

// A run killed in the middle of a download leaves its staging folder; the next run removes it,
// but only once it holds the updater's lock, and never a folder that holds replaced files.
TEST_F(ChildRunTest, StagingOfAKilledRunIsRemovedByTheNextRun) {
    publish(serverConfig(kTwoNewer), {{"convmain", program("new")}, {"자료 목록.txt", "목록"}});
    // Stall keeps the convmain download open, holding the child in the middle of its download.
    server.put("/files/convmain", program("new"), TestHttpsServer::Mode::Stall);
    const pid_t pid = startChild(options(), [] {});
    std::vector<fs::path> left;
    // Polls for up to 500 × 20 ms = 10 s until a staging folder holds the partial new-1.
    for (int i = 0; i < 500 && left.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        for (const auto& s : stagingIn(client()))
            if (fs::exists(s / "new-1")) left.push_back(s);
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_EQ(left.size(), 1u) << "the child never reached the download";
    EXPECT_TRUE(fs::exists(left[0] / "ZURTemp.ini"));

    // A staging folder that holds a replaced file, old-1; the later run must keep it.
    const fs::path kept = client() / ".verfetch-kept01";
    fs::create_directory(kept);
    writeFile(kept / "old-1", program("older"));

    {
        // While another updater holds the lock the run stops at once and the leftover folder
        // stays; the block's end releases the lock.
        zur::SingleInstance other("verfetch");
        ASSERT_TRUE(other.tryLock());
        run();
        EXPECT_NE(lastBox().find("이미 실행되고"), std::string::npos) << lastBox();
        EXPECT_TRUE(fs::exists(left[0]));
    }

    view.boxes.clear();
    server.put("/files/convmain", program("new"));
    run();
    EXPECT_EQ(lastBox(), "다운로드가 완료되었습니다.");
    EXPECT_FALSE(fs::exists(left[0]));
    EXPECT_EQ(readFile(kept / "old-1"), program("older"));
    EXPECT_EQ(stagingIn(client()), std::vector<fs::path>{kept});
}

// The program folder on a file system of its own (a tmpfs), the configuration on the root's.
class OtherFileSystemTest : public UpdaterTest {
public:
    fs::path prog = root.root() / "prog";
    bool mounted = false;

    // Mounting a tmpfs needs privileges, so the fixture skips where it fails. The three program
    // files are moved from the client folder into the mount, and client_path of the local
    // configuration is set so the run installs there, as the tests check.
    void SetUp() override {
        UpdaterTest::SetUp();
        fs::create_directories(prog);
        if (::mount("tmpfs", prog.c_str(), "tmpfs", 0, "size=16m,mode=0755") != 0)
            GTEST_SKIP() << "a tmpfs cannot be mounted here (" << std::strerror(errno)
                         << "), so the program folder cannot be put on another file system";
        mounted = true;
        for (const char* name : {"convmain", "stockcheck", "dedoz_oru_ro.db"}) {
            fs::copy_file(client() / name, prog / name);
            fs::remove(client() / name);
        }
        zur::IniFile local((client() / "divuze_ror.ini").string());
        local.writeString("Client", "client_path", "C:\\zur\\prog\\");
    }
    void TearDown() override {
        // A detached unmount succeeds even while the mount is busy, so the root's removal meets an
        // empty mount point instead of a mounted file system.
        if (mounted) ::umount2(prog.c_str(), MNT_DETACH);
    }

    // started.txt counts only once it ends in a newline, so a partly written file is not read;
    // polls 150 × 20 ms = 3 s and returns an empty string if it never completes.
    std::string started() const {
        for (int i = 0; i < 150; ++i) {
            std::string s = readFile(prog / "started.txt");
            if (!s.empty() && s.back() == '\n') return s.substr(0, s.size() - 1);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return "";
    }
};

// Moving between file systems cannot be a rename, yet the files, the client's version1, the
// started program and the absence of staging folders on both sides must all match a normal update.
TEST_F(OtherFileSystemTest, UpdateInstallsAcrossFileSystems) {
    publish(serverConfig(kTwoNewer), {{"convmain", program("new")}, {"자료 목록.txt", "목록"}});
    run();
    ASSERT_FALSE(view.boxes.empty());
    EXPECT_EQ(lastBox(), "다운로드가 완료되었습니다.");
    EXPECT_EQ(readFile(prog / "convmain"), program("new"));
    EXPECT_EQ(readFile(prog / "자료 목록.txt"), "목록");
    EXPECT_EQ(zur::IniFile((client() / "divuze_ror.ini").string()).readString("SW", "version1", ""), "5.10");
    EXPECT_EQ(started(), "new");
    EXPECT_TRUE(stagingIn(prog).empty());
    EXPECT_TRUE(stagingIn(client()).empty());
}

// A folder of the list's name blocks its install; the run rolls back so convmain is the old
// program and the client configuration is byte for byte as before, with no staging left on either
// file system.
TEST_F(OtherFileSystemTest, FailedMoveRestoresBothFileSystems) {
    publish(serverConfig(kTwoNewer), {{"convmain", program("new")}, {"자료 목록.txt", "목록"}});
    fs::create_directory(prog / "자료 목록.txt");
    const std::string config = readFile(client() / "divuze_ror.ini");
    run();
    ASSERT_EQ(view.boxes.size(), 1u);
    EXPECT_EQ(lastBox(),
              "파일(자료 목록.txt)을 설치하지 못해 업데이트 전의 상태로 되돌렸습니다.\r(같은 이름의 폴더가 있습니다.)");
    EXPECT_EQ(readFile(prog / "convmain"), program("old"));
    EXPECT_EQ(readFile(client() / "divuze_ror.ini"), config);
    EXPECT_TRUE(stagingIn(prog).empty());
    EXPECT_TRUE(stagingIn(client()).empty());
}

// f_bavail × f_frsize is the room available to unprivileged writers; the filler leaves 200,000
// bytes, less than the 400,000-byte list, so the download fails and the message names the program
// folder.
TEST_F(OtherFileSystemTest, FullDiskIsNamedWithItsFolder) {
    publish(serverConfig(kTwoNewer), {{"convmain", program("new")}, {"자료 목록.txt", std::string(400000, 'x')}});
    struct statvfs sv {};
    ASSERT_EQ(::statvfs(prog.c_str(), &sv), 0);
    const long long room = static_cast<long long>(sv.f_bavail) * static_cast<long long>(sv.f_frsize);
    writeFile(prog / "filler", std::string(static_cast<size_t>(room - 200000), 'f'));
    run();
    ASSERT_EQ(view.boxes.size(), 1u);
    EXPECT_EQ(lastBox(), "디스크 공간이 부족하여 파일(자료 목록.txt)을 받지 못했습니다.\r폴더(" + prog.string() +
                             ")가 있는 디스크의 공간을 비운 뒤 다시 시도하여 주십시요.");
    EXPECT_EQ(readFile(prog / "convmain"), program("old"));
    EXPECT_FALSE(fs::exists(prog / "자료 목록.txt"));
    EXPECT_TRUE(stagingIn(prog).empty());
}
