// The update run against a real HTTPS server: what it installs, what it refuses, and that a
// failure at any point leaves the installed set as it was.
#include "tests/updater/UpdaterFixture.h"

#include "platform/SingleInstance.h"
#include "updater/TransSettings.h"

namespace {

// Each entry is a versionN/filenameN pair numbered from 1. With this list the run below expects no
// download, so every version here counts as not newer than the installed one.
const std::string kSameList =
    "version1=5.9\nfilename1=convmain\nversion2=1.0\nfilename2=dedoz_oru_ro.db\nversion3=1.0\nfilename3=stockcheck\n";
// convmain 5.9 -> 5.10 (newer only when compared as numbers) and a new file whose name needs
// encoding; the database and stockcheck stay.
const std::string kTwoNewer =
    "version1=5.10\nfilename1=convmain\nversion2=1.0\nfilename2=dedoz_oru_ro.db\nversion3=1.0\nfilename3=stockcheck\n"
    "version4=1.0\nfilename4=자료 목록.txt\n";

// Masks with 0777 so that only the permission bits are compared. File-type bits do not take part,
// which lets the results match 0644 and 0755 directly.
mode_t modeOf(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 0777;
}

}  // namespace

// When no file is newer, the run shows exactly one notice box and requests nothing under /files/.
// It leaves the local ini byte for byte as it was and still starts the installed conversion
// program, whose mark stays "old".
TEST_F(UpdaterTest, NothingNewerStillStartsTheConversionProgram) {
    publish(serverConfig(kSameList), {});
    // Read before the run so that the comparison after it proves the local ini was not rewritten
    // at all.
    const std::string before = readFile(client() / "divuze_ror.ini");
    run();
    ASSERT_EQ(view.boxes.size(), 1u) << lastBox();
    EXPECT_EQ(view.boxes[0].text, "현재 최신버전입니다.");
    EXPECT_EQ(view.boxes[0].caption, "안내");
    EXPECT_EQ(view.boxes[0].flags, 48);
    // hitsUnder counts by prefix, so zero means not a single file download was even attempted.
    EXPECT_EQ(server.hitsUnder("/files/"), 0);
    EXPECT_EQ(readFile(client() / "divuze_ror.ini"), before);
    EXPECT_EQ(startedMark(), "old");
    EXPECT_EQ(view.fileNames.back(), "프로그램 실행중");
}

// Only convmain (5.9 to 5.10) and the new fourth entry differ from the installed list.
// dedoz_oru_ro.db and stockcheck keep 1.0 and must not be fetched.
TEST_F(UpdaterTest, NewerFilesAreInstalledAndOnlyTheirVersionsMerged) {
    publish(serverConfig(kTwoNewer), {{"convmain", program("new")}, {"자료 목록.txt", "목록"}});
    run();

    ASSERT_FALSE(view.boxes.empty());
    EXPECT_EQ(lastBox(), "다운로드가 완료되었습니다.");
    EXPECT_EQ(view.boxes.back().caption, "완료");
    EXPECT_EQ(view.boxes.back().flags, 64);
    // The counter totals only the two fetched files. It shows "1/2" and then "2/2"; the unchanged
    // entries are not counted.
    EXPECT_EQ(view.fileCounts, (std::vector<std::string>{"1/2", "2/2"}));
    EXPECT_EQ(view.filesGauge, 100);
    // The name is requested as percent-encoded UTF-8 bytes with the space as %20. Exactly one hit
    // means the download needed no retry.
    EXPECT_EQ(server.hits("/files/%EC%9E%90%EB%A3%8C%20%EB%AA%A9%EB%A1%9D.txt"), 1);
    EXPECT_EQ(server.hits("/files/dedoz_oru_ro.db"), 0);

    EXPECT_EQ(readFile(client() / "자료 목록.txt"), "목록");
    // The fetched data file is expected at 0644, while convmain is expected executable at 0755.
    EXPECT_EQ(modeOf(client() / "자료 목록.txt"), 0644u);
    EXPECT_EQ(modeOf(client() / "convmain"), 0755u);
    EXPECT_EQ(startedMark(), "new");

    // Read back after the run, the local ini must carry the new versions of entries 1 and 4. Its
    // own [Client] and [zur_path] values must survive unchanged. sha2561 must stay empty, so the
    // digest lines of the server's ini are not merged into the local one.
    zur::IniFile local((client() / "divuze_ror.ini").string());
    EXPECT_EQ(local.readString("SW", "version1", ""), "5.10");
    EXPECT_EQ(local.readString("SW", "version4", ""), "1.0");
    EXPECT_EQ(local.readString("SW", "sha2561", ""), "");
    EXPECT_EQ(local.readString("Client", "client_path", ""), "C:\\zur\\zov_ovev\\");
    EXPECT_EQ(local.readString("Client", "client_exe", ""), "convmain");
    EXPECT_EQ(local.readString("Client", "txtp_name", ""), "세무법인 가나");
    EXPECT_EQ(local.readString("zur_path", "data_path", ""), "C:\\zur\\zov_ovev\\data\\");
    // Nothing was written beside the client folder. The loop below checks that no entry starting
    // with ".verfetch-" remains; rfind(prefix, 0) == 0 is a starts-with test.
    EXPECT_FALSE(fs::exists(root.root() / "elsewhere"));
    for (const auto& e : fs::directory_iterator(client()))
        EXPECT_NE(e.path().filename().string().rfind(".verfetch-", 0), 0u) << "staging left: " << e.path();
}

// Each case publishes a release that must not be installed; the client folder must be left
// exactly as it was and the conversion program not started.
struct RefusedCase {
    // Becomes the suffix of the generated test name (see the instantiation below).
    const char* name;
    // Changes the published release or the run options before the snapshot is taken.
    std::function<void(UpdaterTest&, TDownProOptions&)> arrange;
    // A substring that the single message box must contain.
    const char* message;
};

// The fixture plus one RefusedCase per instance, read back with GetParam().
class RefusedReleaseTest : public UpdaterTest, public ::testing::WithParamInterface<RefusedCase> {};

// A configuration text whose entry 1 is signed with a valid digest, size and signature but
// names the file as given.
void publishNamed(UpdaterTest& t, const std::string& name, const std::string& url) {
    const std::string body = UpdaterTest::program("evil");
    TSha256 sha;
    sha.update(body.data(), body.size());
    // The digest and size agree with the served body, and the signature covers these exact bytes
    // with the fixture key. So the only things the updater can object to are the file name or the
    // url.
    const std::string config = "[Agent]\nversion=1.0\n[SW]\nversion1=9.0\nfilename1=" + name +
                               "\nsha2561=" + sha.hex() + "\nsize1=" + std::to_string(body.size()) +
                               "\n[UpdateServer]\nurl=" + url + "\n";
    // The body is served under the encoded name, so a refusal cannot come from a missing file.
    t.server.put("/files/" + UDF_EncodeName(name), body);
    t.publishSigned(config, UDF_SignRelease(config, t.key.privatePem));
}

const RefusedCase kRefused[] = {
    {"ChangedAfterSigning",
     [](UpdaterTest& r, TDownProOptions&) {
         r.publish(r.serverConfig(kTwoNewer),
                   {{"convmain", UpdaterTest::program("new")}, {"자료 목록.txt", "x"}});
         std::string config = readFile(r.release / "divuze_ror.ini");
         // "version1=5.10" is 13 characters and becomes "version1=5.11". The old signature is then
         // republished with the changed text, so the signed bytes no longer match.
         config.replace(config.find("version1=5.10"), 13, "version1=5.11");
         r.publishSigned(config, readFile(r.release / "divuze_ror.ini.sig"));
     },
     "서버의 환경파일 서명을 확인할 수 없어"},
    {"Unsigned",
     [](UpdaterTest& r, TDownProOptions&) {
         r.publish(r.serverConfig(kTwoNewer),
                   {{"convmain", UpdaterTest::program("new")}, {"자료 목록.txt", "x"}});
         // The signature path is removed from the server, so fetching it gets a 404.
         r.server.remove(std::string(UpdaterTest::ConfigPath) + ".sig");
     },
     "서버의 환경파일 서명을 확인할 수 없어"},
    {"SignedWithAnotherKey",
     [](UpdaterTest& r, TDownProOptions& o) {
         r.publish(r.serverConfig(kTwoNewer),
                   {{"convmain", UpdaterTest::program("new")}, {"자료 목록.txt", "x"}});
         // The run verifies against the public key of a fresh pair, so a signature made with the
         // fixture key cannot hold.
         o.ReleaseKeyPem = TestKeyPair().publicPem;
     },
     "서버의 환경파일 서명을 확인할 수 없어"},
    {"FileDiffersFromItsDigest",
     [](UpdaterTest& r, TDownProOptions&) {
         r.publish(r.serverConfig(kTwoNewer),
                   {{"convmain", UpdaterTest::program("new")}, {"자료 목록.txt", "목록"}});
         // Because the length still matches size1, only the digest comparison can reject this
         // body.
         r.server.put("/files/convmain", UpdaterTest::program("bad"));  // same size
     },
     "받은 파일(convmain)이 서버의 환경파일과 일치하지 않아"},
    {"FileLongerThanItsSize",
     [](UpdaterTest& r, TDownProOptions&) {
         r.publish(r.serverConfig(kTwoNewer),
                   {{"convmain", UpdaterTest::program("new")}, {"자료 목록.txt", "목록"}});
         // Extra bytes past the signed size make the download longer than size1.
         r.server.put("/files/convmain", UpdaterTest::program("new") + "echo more\n");
     },
     "받은 파일(convmain)이 서버의 환경파일과 일치하지 않아"},
    {"NameLeavesTheFolder",
     [](UpdaterTest& r, TDownProOptions&) { publishNamed(r, "../convmain", r.server.url("/files/")); },
     "설치할 수 없는 파일 이름(../convmain)"},
    {"HiddenName",
     [](UpdaterTest& r, TDownProOptions&) { publishNamed(r, ".profile", r.server.url("/files/")); },
     "설치할 수 없는 파일 이름(.profile)"},
    {"PlainHttpAddress",
     [](UpdaterTest& r, TDownProOptions& o) {
         r.publish(r.serverConfig(kTwoNewer),
                   {{"convmain", UpdaterTest::program("new")}, {"자료 목록.txt", "x"}});
         // The first five characters, "https", become "http", so the address the run is given is
         // plain HTTP.
         o.Args[0].replace(0, 5, "http");
     },
     "보안 연결(https://) 주소가 아니어서"},
    {"PlainHttpFileAddress",
     [](UpdaterTest& r, TDownProOptions&) {
         std::string url = r.server.url("/files/");
         // The config itself arrives over HTTPS and is correctly signed, but its [UpdateServer]
         // url for the files is plain HTTP.
         publishNamed(r, "convmain", url.replace(0, 5, "http"));
     },
     "보안 연결(https://) 주소가 아니어서"},
    {"UpdaterOfAnotherVersion",
     [](UpdaterTest& r, TDownProOptions&) {
         r.publish(r.serverConfig(kTwoNewer, "1.0.0.0"),
                   {{"convmain", UpdaterTest::program("new")}, {"자료 목록.txt", "x"}});
     },
     "현재 설치된 법인세 버전관리 프로그램의 버전(1.0)이 서버와 일치하지 않습니다.\r\r"},
};

// arrange runs before the snapshot and receives the options by reference. Its option changes
// therefore reach the run, and the snapshot measures only what the run itself does.
TEST_P(RefusedReleaseTest, NothingChanges) {
    TDownProOptions o = options();
    GetParam().arrange(*this, o);
    const auto before = snapshot();
    run(o);
    ASSERT_EQ(view.boxes.size(), 1u);
    EXPECT_NE(lastBox().find(GetParam().message), std::string::npos) << lastBox();
    EXPECT_EQ(snapshot(), before);
    // An empty mark means the conversion program was not started.
    EXPECT_EQ(startedMark(300), "");
}

// Each instance is named after its case, e.g. Release/RefusedReleaseTest.NothingChanges/Unsigned.
INSTANTIATE_TEST_SUITE_P(Release, RefusedReleaseTest, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpdaterTest, ConnectionDroppedAtTheSecondFileKeepsTheOldSet) {
    publish(serverConfig(kTwoNewer),
            {{"convmain", program("new")}, {"자료 목록.txt", std::string(100000, 'x')}});
    // DropHalf declares all 100000 bytes in Content-Length but sends 50000 and then ends the
    // connection. convmain has already been fetched at this point, and the set must still come out
    // unchanged.
    server.put("/files/%EC%9E%90%EB%A3%8C%20%EB%AA%A9%EB%A1%9D.txt", std::string(100000, 'x'),
               TestHttpsServer::Mode::DropHalf);
    const auto before = snapshot();
    run();
    ASSERT_EQ(view.boxes.size(), 1u);
    EXPECT_EQ(lastBox(),
              "사용자님 네트워크 상태 오류로 업데이트에 실패했습니다.\r잠시후 다시 시도하시거나 누리로 "
              "홈페이지에서 직접 다운받아 설치하세요.");
    EXPECT_EQ(view.boxes[0].caption, "다운로드 실패");
    EXPECT_EQ(server.hits("/files/convmain"), 1);
    // Two requests for the second file show that the updater retried exactly once before giving
    // up.
    EXPECT_EQ(server.hits("/files/%EC%9E%90%EB%A3%8C%20%EB%AA%A9%EB%A1%9D.txt"), 2);  // the retry
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(startedMark(300), "");
}

TEST_F(UpdaterTest, StalledTransferEndsWithTheTimeoutMessage) {
    // Shortens the allowed wait before the run starts, so that the Stall reply on convmain ends
    // the run within the test.
    UDP_SetEnvSetting("delay_webcall", "00:00:01");
    publish(serverConfig(kTwoNewer), {{"convmain", program("new")}, {"자료 목록.txt", "목록"}});
    server.put("/files/convmain", program("new"), TestHttpsServer::Mode::Stall);
    const auto before = snapshot();
    run();
    ASSERT_EQ(view.boxes.size(), 1u);
    EXPECT_EQ(
        lastBox(),
        "사용자님 네트워크 환경이 불안하거나 서버가 장시간 응답이 없어 종료합니다.\r잠시후 다시 시도하세요.");
    EXPECT_EQ(snapshot(), before);
}

TEST_F(UpdaterTest, RunningClientStopsTheRunBeforeAnyDownload) {
    publish(serverConfig(kTwoNewer), {{"convmain", program("new")}, {"자료 목록.txt", "목록"}});
    // Holding the single-instance lock named "fmMainF1" makes the updater treat the conversion
    // program as running.
    zur::SingleInstance convmain("fmMainF1");
    ASSERT_TRUE(convmain.acquire());
    const auto before = snapshot();
    run();
    ASSERT_EQ(view.boxes.size(), 1u);
    EXPECT_EQ(
        lastBox(),
        "변환 프로그램이 실행되어 있어 업그레이드할 수 없습니다.\n\n변환 프로그램을 먼저 종료하여 주십시요.");
    EXPECT_EQ(view.boxes[0].caption, "확인");
    EXPECT_EQ(view.boxes[0].flags, 0);
    // The check happens before any download: no /files/ path is requested.
    EXPECT_EQ(server.hitsUnder("/files/"), 0);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(UpdaterTest, FailedMoveRestoresTheFilesAlreadyMoved) {
    publish(serverConfig(kTwoNewer), {{"convmain", program("new")}, {"자료 목록.txt", "목록"}});
    // The second file's target name is already taken by a directory, so its move fails after
    // convmain has been handled. An unchanged snapshot proves that convmain was put back.
    fs::create_directory(client() / "자료 목록.txt");  // cannot be replaced by a file
    const auto before = snapshot();
    run();
    ASSERT_EQ(view.boxes.size(), 1u);
    EXPECT_EQ(
        lastBox(),
        "파일(자료 목록.txt)을 설치하지 못해 업데이트 전의 상태로 되돌렸습니다.\r(같은 이름의 폴더가 있습니다.)");
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(startedMark(300), "");
}

TEST_F(UpdaterTest, ProgramNotInstalledStops) {
    publish(serverConfig(kTwoNewer), {{"convmain", program("new")}, {"자료 목록.txt", "목록"}});
    // With the program itself gone, the run stops with one box and leaves the folder as it was.
    fs::remove(client() / "convmain");
    const auto before = snapshot();
    run();
    ASSERT_EQ(view.boxes.size(), 1u);
    EXPECT_EQ(lastBox(),
              "법인세 변환 프로그램이 설치되어 있지 않습니다.\r\r먼저 변환 프로그램을 설치하여 주십시요.");
    EXPECT_EQ(snapshot(), before);
}
