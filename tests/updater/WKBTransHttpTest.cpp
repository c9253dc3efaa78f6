// The transfer: its two attempts, the server's missing-file page, the forced second attempt
// and the transfer log.
#include "tests/updater/UpdaterFixture.h"

#include <regex>

#include "platform/Cp949.h"
#include "updater/TransSettings.h"
#include "updater/WKBTransHttp.h"

namespace {

std::string logText(const UpdaterTest& t) { return readFile(t.root.root() / "WKBTrans.log"); }

}  // namespace

// Nothing is registered for "/missing", so both attempts fail. The output string is left as it
// was, and the server sees exactly two requests.
TEST_F(UpdaterTest, FailedGetIsLoggedForBothAttempts) {
    TWKBTransHttp trans(options().Trans);
    trans.UDP_SetTitle("[법인세변환업데이트] 다운로드");
    trans.ShowMsg = false;
    std::string text = "kept";
    EXPECT_FALSE(trans.UDF_HttpGet(server.url("/missing"), text));
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(server.hits("/missing"), 2);

    // Every log entry is a timestamp, 47 dashes and the title. With no proxy stored, each failure
    // reports an empty host and port 0.
    const std::string entry =
        R"(\[\d{4}:\d\d:\d\d \d\d:\d\d:\d\d\] -{47} \r\n\[법인세변환업데이트\] 다운로드\r\n)";
    const std::string failure = R"( Get 오류 \(Proxy Info : :0, ID : \)\r\n        Code : 404\r\n        )"
                                R"(Text : Exception 에서 \(타임아웃!!\) 가 발생하였습니다\.\r\n\r\n)";
    EXPECT_TRUE(std::regex_match(logText(*this), std::regex("TWKBTransHttp 로그 시작 \r\n\r\n" + entry +
                                                            "1차" + failure + entry + "2차" + failure)))
        << logText(*this);
}

TEST_F(UpdaterTest, MissingFilePageIsAFailureWithItsText) {
    // The missing-file page is encoded as CP949 before it is served. The transfer counts it as a
    // failure but still returns the page text, and it makes no second attempt.
    server.put("/page", "<html>\r\n" + *zur::cp949::fromUtf8("요청하신 FILE이 없습니다") + "\r\n</html>\r\n");
    TWKBTransHttp trans(options().Trans);
    trans.ShowMsg = false;
    std::string text;
    EXPECT_FALSE(trans.UDF_HttpGet(server.url("/page"), text));
    EXPECT_EQ(text.substr(0, 6), "<html>");
    EXPECT_EQ(server.hits("/page"), 1);
}

TEST_F(UpdaterTest, FailedForcedSecondAttemptClearsTheSetting) {
    // TransTP "2" skips the first attempt. After that attempt fails, the setting is written back
    // as "0" and the log says so.
    UDP_SetEnvSetting("TransTP", "2");
    TWKBTransHttp trans(options().Trans);
    trans.ShowMsg = false;
    std::string text;
    EXPECT_FALSE(trans.UDF_HttpGet(server.url("/missing"), text));
    EXPECT_EQ(server.hits("/missing"), 1);
    EXPECT_EQ(UDF_GetEnvSetting("TransTP"), "0");
    const std::string log = logText(*this);
    EXPECT_EQ(log.find("1차"), std::string::npos);
    EXPECT_NE(log.find("2차 Get 오류"), std::string::npos);
    EXPECT_NE(log.find("-> 2차 Post 오류로 인하여 전송모듈 2차선택 설정을 해제합니다. \r\n\r\n"),
              std::string::npos);
}

TEST_F(UpdaterTest, LogRestartsOnlyBeyondItsLimit) {
    const fs::path log = root.root() / "WKBTrans.log";
    // 500000 bytes is still within the limit, so the old text stays and "m\r\n" is appended; one
    // byte more makes the log start over. In both cases the new entry ends the file.
    for (const auto& [size, kept] : {std::pair{500000, true}, {500001, false}}) {
        writeFile(log, std::string(static_cast<size_t>(size), 'x'));
        TWKBTransHttp trans(options().Trans);
        trans.UDP_WriteLog("m");
        const std::string text = readFile(log);
        EXPECT_EQ(text.substr(0, 1) == "x", kept) << size;
        EXPECT_EQ(text.rfind("m\r\n"), text.size() - 3);
    }
}
