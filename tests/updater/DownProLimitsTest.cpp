// The update run where it meets other programs and the machine: the locks of running programs.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstring>

#include "platform/SingleInstance.h"
#include "tests/updater/UpdaterFixture.h"

namespace {

const std::string kTwoNewer =
    "version1=5.10\nfilename1=convmain\nversion2=1.0\nfilename2=dedoz_oru_ro.db\nversion3=1.0\nfilename3=stockcheck\n"
    "version4=1.0\nfilename4=자료 목록.txt\n";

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

}  // namespace

// A lock the run cannot take: it stops before anything changes and says what runs, or that it
// cannot tell.
struct LockCase {
    const char* name;
    // Holds or spoils the locks; returns why the case cannot run here ("" when it can).
    std::function<std::string(UpdaterTest&, std::vector<std::unique_ptr<zur::SingleInstance>>&,
                              std::function<void()>&)>
        arrange;
    const char* message;
    bool configFetched;
};

class LockedRunTest : public UpdaterTest, public ::testing::WithParamInterface<LockCase> {
public:
    void TearDown() override {
        if (undo) undo();
    }
    std::vector<std::unique_ptr<zur::SingleInstance>> holders;
    std::function<void()> undo;
};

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
         if (!setImmutable(lock, true))
             return "the file system or the rights here do not allow an immutable file (" +
                    std::string(std::strerror(errno)) + ")";
         undo = [lock] { setImmutable(lock, false); };
         return std::string();
     },
     "(잠금 파일 ", true},
};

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
