// The error box, the explanation texts by kind, and the environment helpers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <new>
#include <system_error>

#include "base/LibBox.h"
#include "platform/Errors.h"
#include "tests/base/CoreFixture.h"

namespace fs = std::filesystem;

namespace {

// One row of the kind table: a label streamed on failure, a callable that throws, and the exact
// text the explanation must produce.
struct TextCase {
    const char* name;
    std::function<void()> raise;
    std::string expected;
};

// Runs the thrower and returns UDF_ExceptionText for what it threw, with the library choice
// defaulting to Comlib. Only std::exception is caught, so a throw of another type escapes and
// fails the test. A thrower that raises nothing yields a marker text, so that case fails with a
// visible message instead of matching.
std::string textOf(const std::function<void()>& raise, TErrorLib lib = TErrorLib::Comlib) {
    try {
        raise();
    } catch (const std::exception& e) {
        return UDF_ExceptionText(e, lib);
    }
    return "<nothing raised>";
}

// Declared inside the anonymous namespace, so its demangled type name in the "std other" row
// carries the "(anonymous namespace)::" prefix.
class Unusual : public std::exception {
public:
    const char* what() const noexcept override { return "odd"; }
};

// Several kinds share a text: std::system_error is explained as an in/out error with its code and
// what(), and std::out_of_range takes the range text. A conversion error repeats its message, and
// engine errors join their message lines with CRLF and end with the code in parentheses. Code 8460
// gets a different closing text from code 19.
TEST(ExceptionText, ExplainsEachKindInItsOwnWords) {
    const std::vector<TextCase> cases = {
        {"math", [] { throw zur::EMathError("Floating point division by zero"); },
         "EMathError 에러가  발생하였습니다.(Floating point division by zero)\r\n"},
        {"int div", [] { throw zur::EDivByZero("Division by zero"); },
         "0으로 나눌 수 없습니다.(Division by zero)\r\n"},
        {"in/out", [] { throw zur::EInOutError(5, "Access denied"); },
         "EInOutError 에러가  발생하였습니다.(5)Access denied\r\n"},
        {"system", [] { throw std::system_error(2, std::generic_category(), "open"); },
         "EInOutError 에러가  발생하였습니다.(2)open: No such file or directory\r\n"},
        {"database", [] { throw zur::EDatabaseError("Field 'x' not found", 7); },
         "데이터베이스 에러가  발생하였습니다.(7)Field 'x' not found\r\n"},
        {"file open", [] { throw zur::EFOpenError("a.txt"); }, "파일이 없습니다.(a.txt)\r\n"},
        {"range", [] { throw zur::ERangeError("r"); }, "범위를 초과했습니다.(r)\r\n"},
        {"std range", [] { throw std::out_of_range("vector"); }, "범위를 초과했습니다.(vector)\r\n"},
        {"overflow", [] { throw zur::EIntOverflow("o"); }, "오버플로우가 발생했습니다.(o)\r\n"},
        {"cast", [] { throw std::bad_cast(); }, "타입캐스트에서 에러가 발생했습니다.(std::bad_cast)\r\n"},
        {"convert", [] { throw zur::EConvertError("'a' is not a valid integer value"); },
         "'a' is not a valid integer value('a' is not a valid integer value)\r\n"},
        {"memory", [] { throw std::bad_alloc(); }, "메모리가 부족합니다.(std::bad_alloc)\r\n"},
        {"own other", [] { throw zur::Error("boom"); }, "Exception에서 (boom)가 발생하였습니다.\r\n"},
        {"std other", [] { throw Unusual(); }, "(anonymous namespace)::Unusual에서 (odd)가 발생하였습니다.\r\n"},
        {"engine other", [] { throw zur::EDBEngineError(19, {"UNIQUE failed", "second", "third"}); },
         "오류 : \rUNIQUE failed\r\nsecond\r\nthird\r\n관리자에게 문의하세요.(19)\r\n"},
        {"engine 8460", [] { throw zur::EDBEngineError(8460, {"busy"}); },
         "busy\r\n재부팅 후 다시 시도하세요.(8460)\r\n"},
    };
    // All rows share one assertion, so the streamed name is what tells which kind failed.
    for (const auto& c : cases) EXPECT_EQ(textOf(c.raise), c.expected) << c.name;
}

TEST(ExceptionText, LongMessagesOfConversionAndOtherKindsAreCutTo255Characters) {
    const std::string m(300, 'a');
    const std::string conv = textOf([&] { throw zur::EConvertError(m); });
    // The 300-character conversion text comes out as exactly 255 characters plus CRLF, so the cut
    // applies to the whole composed text and the repeated copy is lost entirely.
    EXPECT_EQ(conv, std::string(255, 'a') + "\r\n");
    std::string h;
    // Each "가" is three bytes in UTF-8, so these 200 characters are 600 bytes yet pass uncut.
    for (int i = 0; i < 200; ++i) h += "가";
    const std::string other = textOf([&] { throw zur::Error(h); });
    // Characters, not bytes: 200 Hangul characters fit, 300 are cut after 255 - 13.
    EXPECT_EQ(other, "Exception에서 (" + h + ")가 발생하였습니다.\r\n");
    std::string h300;
    for (int i = 0; i < 300; ++i) h300 += "가";
    std::string cut;
    // The prefix "Exception에서 (" is 13 characters, so 13 + 242 = 255. After the cut only CRLF
    // follows, and the closing parenthesis and suffix are dropped.
    for (int i = 0; i < 255 - 13; ++i) cut += "가";
    EXPECT_EQ(textOf([&] { throw zur::Error(h300); }), "Exception에서 (" + cut + "\r\n");
}

class ShowErrorTest : public CoreTest {};

TEST_F(ShowErrorTest, BoxTextFramesContextAndExplanation) {
    // The context is placed after the prefix and "\r", then CRLF, the explanation, a blank line
    // and a fixed closing text.
    UDP_ShowError("diverDB.UDF_InsertErrData ", zur::EDivByZero("d"), true);
    UDP_ShowError("   ", zur::EDivByZero("d"), true);
    ASSERT_EQ(ui_.errors.size(), 2u);
    EXPECT_EQ(ui_.errors[0].text,
              "알림 : \rdiverDB.UDF_InsertErrData \r\n0으로 나눌 수 없습니다.(d)\r\n\r\n"
              "작업한 내용과 메세지 내용을 다온원으로 \r\n통보한 후 조치를 받으시기 바랍니다.");
    // A context of only spaces is kept as given, not trimmed, but no line break follows it: the
    // explanation starts right after the spaces.
    EXPECT_EQ(ui_.errors[1].text.rfind("알림 : \r   0으로", 0), 0u);
}

// Building the text for engine code 9473 also writes the engine's memory values under the
// LocalMachine key, as the reads below show.
TEST_F(ShowErrorTest, MemoryEngineErrorsRewriteTheEngineSettings) {
    EXPECT_EQ(textOf([] { throw zur::EDBEngineError(9473, {"m"}); }), "m\r\n재부팅 후 다시 시도하세요.(9473)\r\n");
    const std::string key = "SOFTWARE\\Borland\\Database Engine\\Settings\\SYSTEM\\INIT";
    EXPECT_EQ(UDF_RegReadString(TRegRoot::LocalMachine, key, "MEMSIZE"), "64");
    EXPECT_EQ(UDF_RegReadString(TRegRoot::LocalMachine, key, "SHAREDMEMSIZE"), "2048");
    EXPECT_EQ(UDF_RegReadString(TRegRoot::LocalMachine, key, "SHAREDMEMLOCATION"), "2000");
    EXPECT_TRUE(ui_.infos.empty());  // no memory report outside test mode
}

// Both library choices give the same text for code 13059, but only LibBox writes the Start value.
// That value has two spaces before "-c", unlike the one UDF_Create_Alias writes.
TEST_F(ShowErrorTest, OnlyTheLibBoxVariantRepairsTheOdbcStartLine) {
    const std::string key = "SOFTWARE\\ODBC\\ODBC.INI\\Diver";
    const auto raise = [] { throw zur::EDBEngineError(13059, {"x"}); };
    EXPECT_EQ(textOf(raise), "x\r\n재부팅 후 다시 시도하세요.(13059)\r\n");
    EXPECT_EQ(UDF_RegReadString(TRegRoot::CurrentUser, key, "Start"), "");
    EXPECT_EQ(textOf(raise, TErrorLib::LibBox), "x\r\n재부팅 후 다시 시도하세요.(13059)\r\n");
    EXPECT_EQ(UDF_RegReadString(TRegRoot::CurrentUser, key, "Start"), "C:\\zur\\win32\\rteng6.exe  -c 8m -x tcpip");
}

// Key paths and value names match in any case, while the two roots are kept apart.
TEST_F(ShowErrorTest, RegistryWriteCreatesTheKeyAndReportsTheValue) {
    EXPECT_TRUE(UDF_RegWriteString(TRegRoot::CurrentUser, "SOFTWARE\\A\\B", "Name", "값"));
    EXPECT_EQ(UDF_RegReadString(TRegRoot::CurrentUser, "software\\a\\b", "name"), "값");
    EXPECT_EQ(UDF_RegReadString(TRegRoot::LocalMachine, "SOFTWARE\\A\\B", "Name"), "");
}

TEST_F(ShowErrorTest, VersionBlockAndDatabaseVersion) {
    // A missing version key, or a program file that is not there, gives "0" rather than an empty
    // text.
    EXPECT_EQ(UDF_GetVersionInfo(UDF_RunningProgram(), "DBVer"), "00022");
    EXPECT_EQ(UDF_GetVersionInfo(UDF_RunningProgram(), "NoSuchKey"), "0");
    EXPECT_EQ(UDF_GetVersionInfo("/no/such/program", "DBVer"), "0");
    EXPECT_FALSE(UDF_IsTestMode());
    EXPECT_EQ(UDF_GetOSName(), "");

    auto& q = DataModule1.Qry_Select;
    // An unknown code pair gives "", and each call leaves the query closed.
    EXPECT_EQ(UDF_GetDBVersion(q, "31", "40"), "00022");
    EXPECT_EQ(UDF_GetDBVersion(q, "00", "00"), "00000");
    EXPECT_EQ(UDF_GetDBVersion(q, "31", "41"), "");
    EXPECT_FALSE(q.active());
    EXPECT_TRUE(ui_.errors.empty());
    // With the table renamed the lookup fails: "X" then tells a failure apart from a missing row,
    // and a box names the cause.
    exec("alter table bnek2000 rename to bnek2000_gone");
    EXPECT_EQ(UDF_GetDBVersion(q, "31", "40"), "X");
    ASSERT_EQ(ui_.errors.size(), 1u);
    EXPECT_NE(ui_.errors[0].text.find("DataBase 버전 확인 오류\r\n"), std::string::npos);
}

TEST_F(ShowErrorTest, DeleteFilesTakesMatchingFilesReadOnlyIncluded) {
    const fs::path dir = root_.root() / "del";
    fs::create_directories(dir / "sub");
    for (const char* n : {"a.txt", "B.TXT", "c.dat", "noext", ".hidden.txt"}) std::ofstream(dir / n) << "x";
    // The file is made read-only so the deletion below must also remove files without write
    // permission.
    fs::permissions(dir / "a.txt", fs::perms::owner_read, fs::perm_options::replace);

    // "*.txt" also takes "B.TXT" and the dot-file, so matching ignores case. An empty result means
    // success.
    EXPECT_EQ(UDF_DeleteFiles(dir.string(), "*.txt"), "");
    EXPECT_FALSE(fs::exists(dir / "a.txt"));
    EXPECT_FALSE(fs::exists(dir / "B.TXT"));
    EXPECT_FALSE(fs::exists(dir / ".hidden.txt"));
    EXPECT_TRUE(fs::exists(dir / "c.dat"));
    // "*.*" also takes a name with no extension but leaves the subdirectory. A missing directory
    // returns the same empty result as success.
    EXPECT_EQ(UDF_DeleteFiles(dir.string(), "*.*"), "");
    EXPECT_FALSE(fs::exists(dir / "noext"));
    EXPECT_TRUE(fs::exists(dir / "sub"));
    EXPECT_EQ(UDF_DeleteFiles((root_.root() / "missing").string(), "*.*"), "");
}

}  // namespace
