// Hostile input and a busy machine: a return that should not pass never ends passed, and
// nothing that was read is silently lost.
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>

#include "run/ConvertFiles.h"
#include "tests/run/ConvertFixture.h"

namespace {

using Rows = std::vector<std::string>;
using GridRow = std::array<std::string, 5>;

Rows operator+(Rows a, const Rows& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class RunFaultsTest : public ConvertTest {
protected:
    Rows states() { return column("select resid_busnid || ':' || ifnull(data_flag, '') from bnak1750 order by 1"); }

    THarnessResult run(const std::vector<std::string>& files, int busyTimeoutMs = 0)
    {
        THarnessRun r;
        r.root = root_.root().string();
        r.docSelMode = 1;
        r.dataPath = in().string();
        r.files = files;
        r.script = script;
        r.busyTimeoutMs = busyTimeoutMs;
        return UDF_HarnessRun(r);
    }
};

// Another program's connection to the same database, holding its write lock.
class OtherProgram {
public:
    explicit OtherProgram(const fs::path& db) { sqlite3_open(db.c_str(), &h_); }
    ~OtherProgram()
    {
        if (waiter_.joinable())
            waiter_.join();
        sqlite3_close(h_);
    }
    void lock() { sqlite3_exec(h_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr); }
    void release() { sqlite3_exec(h_, "COMMIT", nullptr, nullptr, nullptr); }
    void releaseAfter(std::chrono::milliseconds ms)
    {
        waiter_ = std::thread([this, ms] {
            std::this_thread::sleep_for(ms);
            sqlite3_exec(h_, "COMMIT", nullptr, nullptr, nullptr);
        });
    }

private:
    sqlite3* h_ = nullptr;
    std::thread waiter_;
};

const char* const LockedBox = "데이터베이스에 저장할 수 없어 변환을 중단합니다.\r\n"
                              "다른 프로그램이 데이터베이스를 사용하고 있어 잠겨 있습니다.";

TEST_F(RunFaultsTest, ControlBytesInAnItemGiveItsTypeRow)
{
    struct Case {
        const char* name;
        Rows first;          // the faulty return; a clean one follows it in the file
        std::string state;   // the faulty return in bnak1750
        std::string row;     // start of its error row
        std::string item;    // the item as the message shows it
    };
    const std::string nulBusnid = std::string("10\0", 3) + "00000001";
    const Case cases[] = {
        {"NUL in the business number", Rows{header(nulBusnid), line("83A250")}, std::string("10\0", 3) + "00000001:1",
         "A250|1|81A250(", "사업자등록번호(10?00000001)항목의 데이타 형식을 확인하십시오."},
        {"tab in a form's text", Rows{header("1018100001"), line("83A250", {{"filler", "금액\t1"}})},
         "1018100001:1", "A250|1|83A250(", "공란(금액?1)항목의 데이타 형식을 확인하십시오."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("delete from bnak1750");
        writeFile("a.A250", c.first + fullReturn("1018100002"));
        const THarnessResult r = run({"a.A250"});
        const Rows errors = errorRows();
        ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
        EXPECT_EQ(errors[0].rfind(c.row, 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.item), std::string::npos) << errors[0];
        EXPECT_EQ(states(), (Rows{c.state, "1018100002:2"}));
        EXPECT_EQ(r.grid.rows[0], (GridRow{"a.A250", "2", "1", "1", "5"}));
    }
}

// A header whose key item passes the number test but is no whole number ("1.00") cannot be
// stored under its key: it fails as a header, its rows and the return under one key, and
// the return is counted with errors.
TEST_F(RunFaultsTest, HeaderKeyThatCannotBeStoredIsRefusedUnderOneKey)
{
    struct Case {
        const char* item;
        const char* value;
        const char* caption;
    };
    const Case cases[] = {{"serial_no", "1.00", "일련번호"}, {"rtn_serial_no", "1e00", "신고서일련번호"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        exec("delete from bnak1750");
        writeFile("a.A250", Rows{header("1018100001", {{c.item, c.value}}), line("83A250"), line("83A250")} +
                                fullReturn("1018100002"));
        const THarnessResult r = run({"a.A250"});
        EXPECT_EQ(column("select resid_busnid || ':' || rtn_serial_no || '/' || serial_no || ':' || data_flag "
                         "from bnak1750 order by 1"),
                  (Rows{"1018100001:9999/9999:1", "1018100002:1/1:2"}));
        const Rows errors = errorRows();
        ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
        EXPECT_NE(errors[0].find(std::string(c.caption) + "(" + c.value + ")항목의 데이타 형식을 확인하십시오."),
                  std::string::npos)
            << errors[0];
        std::string sameKey;
        for (const char* k : ReturnKeyNames)
            sameKey += std::string(sameKey.empty() ? " h." : " and h.") + k + " = e." + k;
        EXPECT_EQ(column("select count(1) from bnak2457 e where not exists (select 1 from bnak1750 h where" +
                         sameKey + ")"),
                  Rows{"0"})
            << "every error row belongs to a stored return";
        EXPECT_EQ(r.grid.rows[0], (GridRow{"a.A250", "2", "1", "1", "6"}));
    }
}

TEST_F(RunFaultsTest, ReturnWhoseErrorRowCannotBeWrittenIsRefused)
{
    exec("create trigger no_rows before insert on bnak2457 begin select raise(abort, 'no room'); end");
    Rows lines = fullReturn("1018100001") + fullReturn("1018100002");
    lines[1].pop_back();   // one byte short: its length rule fails
    writeFile("a.A250", lines);

    const THarnessResult r = run({"a.A250"});

    EXPECT_TRUE(shown(r, "알림 : \rdiverDB.UDF_InsertErrData "));
    EXPECT_TRUE(errorRows().empty());
    EXPECT_EQ(states(), (Rows{"1018100001:1", "1018100002:2"}));
}

}  // namespace

TEST_F(RunFaultsTest, ShortLockOfAnotherProgramIsWaitedFor)
{
    writeFile("a.A250", fullReturn("1018100001") + fullReturn("1018100002"));
    OtherProgram other(root_.dbPath());
    other.lock();
    other.releaseAfter(std::chrono::milliseconds(300));
    const THarnessResult r = run({"a.A250"}, 5000);
    EXPECT_TRUE(r.boxes.empty()) << r.boxes.front().text;
    EXPECT_EQ(states(), (Rows{"1018100001:2", "1018100002:2"}));
    EXPECT_EQ(r.grid.rows[0], (GridRow{"a.A250", "2", "0", "2", "6"}));
    EXPECT_EQ(filesIn(out()).size(), 2u);
}

TEST_F(RunFaultsTest, LockAtTheEndLeavesTheReturnsUnpassed)
{
    writeFile("a.A250", fullReturn("1018100001") + fullReturn("1018100002"));
    writeFile("b.A250", fullReturn("1018100003"));
    // The other program takes the lock after the database pass, before the checked returns
    // are marked as passed, and keeps it.
    OtherProgram other(root_.dbPath());
    script.onStatus = [&](const std::string& status) {
        if (status.rfind(" 5초 후", 0) == 0)
            other.lock();
    };
    const THarnessResult r = run({"a.A250", "b.A250"}, 200);

    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].text.rfind(LockedBox, 0), 0u) << r.boxes[0].text;
    EXPECT_EQ(r.grid.rows[0], (GridRow{"a.A250", "2", "0", "2", "6"}));
    EXPECT_EQ(r.grid.rows[1], (GridRow{"b.A250", "1", "0", "1", "3"}));
    EXPECT_EQ(filesIn(out()).size(), 3u);
    other.release();
    // Checked but not marked: the returns wait in state "3" for the next run.
    EXPECT_EQ(states(), (Rows{"1018100001:3", "1018100002:3", "1018100003:3"}));
}

TEST_F(RunFaultsTest, LockAtTheStartStoresNothing)
{
    writeFile("a.A250", fullReturn("1018100001"));
    OtherProgram other(root_.dbPath());
    other.lock();
    const THarnessResult r = run({"a.A250"}, 200);
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].text.rfind(LockedBox, 0), 0u) << r.boxes[0].text;
    EXPECT_EQ(r.grid.rows[0], (GridRow{"a.A250", "", "", "", ""}));
    EXPECT_TRUE(filesIn(out()).empty());
}

TEST_F(RunFaultsTest, ReturnsAnEarlierRunLeftUnfinishedAreRefused)
{
    writeFile("a.A250", fullReturn("1018100001") + fullReturn("1018100002"));
    run({"a.A250"});
    // What a run that was ended before it stamped its file leaves behind.
    exec("update bnak1750 set file_nm = '', data_flag = null where resid_busnid = '1018100002'");

    writeFile("b.A250", fullReturn("1018100003"));
    const THarnessResult r = run({"b.A250"});

    EXPECT_EQ(column("select resid_busnid || ':' || file_nm || ':' || data_flag from bnak1750 order by 1"),
              (Rows{"1018100001:a.A250:2", "1018100002:(중단된 변환):1", "1018100003:b.A250:2"}));
    EXPECT_EQ(errorRows(), (Rows{"A250|1|이전 변환이 끝나지 않아 신고서가 모두 저장되었는지 알 수 없습니다. "
                                 "신고파일을 다시 변환하여 주십시오."}));
    EXPECT_EQ(r.grid.rows[0], (GridRow{"b.A250", "1", "0", "1", "3"})) << "the run claims only its own returns";
}

TEST_F(RunFaultsTest, OutputAndArchiveFilesAreWholeOrAbsent)
{
    const Rows lines = fullReturn("1018100001");
    writeFile("a.A250", lines);
    const std::string original = slurp(in() / "a.A250");
    // The output folder cannot be made; the input file is cut short once it was read.
    fs::remove_all(out());
    std::ofstream(out()) << "not a folder";
    script.onStatus = [&](const std::string& status) {
        if (status.rfind(" 변환 및 기본점검 수행 (1/", 0) == 0)
            fs::resize_file(in() / "a.A250", 10);
    };
    const THarnessResult r = run({"a.A250"});

    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].text.rfind(out().string() + "/", 0), 0u) << r.boxes[0].text;
    EXPECT_NE(r.boxes[0].text.find(".zur 파일을 만들 수 없습니다.\r\n("), std::string::npos) << r.boxes[0].text;
    // The return is stored, but without its output file it cannot be filed: it is refused
    // with a row that says why.
    EXPECT_EQ(states(), (Rows{"1018100001:1"}));
    const Rows errors = errorRows();
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    EXPECT_EQ(errors[0].rfind("A250|1|신고서 파일(" + out().string() + "/", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find(".zur)을 만들 수 없어 이 신고서는 제출할 수 없습니다.("), std::string::npos) << errors[0];
    EXPECT_EQ(r.grid.rows[0], (GridRow{"a.A250", "1", "1", "0", "3"}));
    const auto orgs = filesIn(org());
    ASSERT_EQ(orgs.size(), 1u);
    EXPECT_EQ(slurp(orgs[0]), original) << "the archive holds the bytes that were converted";
}

// Output files and archive copies are written while later returns and files are converted.
// A folder that cannot be made is said once for every file that cannot be written there:
// without its output file every return is refused with a row of its own, whether its file
// held one return or more; without an archive copy the returns pass.
TEST_F(RunFaultsTest, EveryFileThatCannotBeWrittenIsSaidAndRefusesItsReturn)
{
    struct Case {
        const char* name;
        std::vector<Rows> files;  // the returns of each input file, by business number
        bool outputBlocked;       // else the archive folder is blocked
    };
    const Case cases[] = {
        {"two returns in one file, no output folder", {{"1018100011", "1018100012"}}, true},
        {"one return in each of two files, no output folder", {{"1018100021"}, {"1018100022"}}, true},
        {"one return in each of two files, no archive folder", {{"1018100031"}, {"1018100032"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path blocked = c.outputBlocked ? out() : org(), other = c.outputBlocked ? org() : out();
        fs::remove_all(blocked);
        std::ofstream(blocked) << "not a folder";
        fs::remove_all(other);
        fs::create_directories(other);
        std::vector<std::string> names;
        Rows returns;
        for (const Rows& file : c.files) {
            Rows lines;
            for (const std::string& busnid : file) {
                lines = lines + fullReturn(busnid);
                returns.push_back(busnid);
            }
            names.push_back(std::string(1, static_cast<char>('a' + names.size())) + ".A250");
            writeFile(names.back(), lines);
        }

        const THarnessResult r = run(names);

        const size_t unwritten = c.outputBlocked ? returns.size() : c.files.size();
        ASSERT_EQ(r.boxes.size(), unwritten);
        for (const TShownBox& b : r.boxes) {
            EXPECT_EQ(b.text.rfind(blocked.string() + "/", 0), 0u) << b.text;
            EXPECT_NE(b.text.find(".zur 파일을 만들 수 없습니다.\r\n("), std::string::npos) << b.text;
        }
        const Rows errors = errorRows();
        EXPECT_EQ(errors.size(), c.outputBlocked ? returns.size() : 0u) << ::testing::PrintToString(errors);
        for (const std::string& e : errors)
            EXPECT_EQ(e.rfind("A250|1|신고서 파일(" + out().string() + "/", 0), 0u) << e;
        const Rows all = states();
        for (const std::string& busnid : returns)
            EXPECT_NE(std::find(all.begin(), all.end(), busnid + (c.outputBlocked ? ":1" : ":2")), all.end()) << busnid;
        EXPECT_EQ(filesIn(other).size(), c.outputBlocked ? c.files.size() : returns.size());

        fs::remove(blocked);
        fs::create_directories(blocked);
    }
}

// The output file was written aside but cannot take its name when the batch is committed (a
// folder holds the name): the committed return is refused afterwards.
TEST_F(RunFaultsTest, OutputFileThatCannotTakeItsNameRefusesItsReturn)
{
    writeFile("a.A250", fullReturn("1018100001") + fullReturn("1018100002"));
    run({"a.A250"});
    auto outs = filesIn(out());
    ASSERT_EQ(outs.size(), 2u);
    const fs::path blocked = outs[0];
    fs::remove(blocked);
    fs::create_directories(blocked / "held");

    const THarnessResult r = run({"a.A250"});

    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].text, blocked.string() + " 파일을 만들 수 없습니다.");
    EXPECT_EQ(r.grid.rows[0], (GridRow{"a.A250", "2", "1", "1", "6"}));
    const Rows errors = errorRows();
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    EXPECT_EQ(errors[0], "A250|1|신고서 파일(" + blocked.string() +
                             ")을 만들 수 없어 이 신고서는 제출할 수 없습니다. 저장 공간과 쓰기 권한을 확인한 후 "
                             "다시 변환하여 주십시오.");
    const Rows st = states();
    EXPECT_EQ(std::count(st.begin(), st.end(), "1018100001:1") + std::count(st.begin(), st.end(), "1018100002:1"), 1);
    outs = filesIn(out());
    EXPECT_EQ(outs.size(), 2u) << "the other output file and the folder, no file left aside";
}

// A run that was killed leaves its output files and archive copies aside ("*.zur.tmp");
// the next run removes them, and nothing else.
TEST_F(RunFaultsTest, FilesLeftAsideByAKilledRunAreRemoved)
{
    const Rows left = {"a.zur.tmp", "b.zur.tmp"}, kept = {"c.zur", "d.tmp", "e.zur.tmp.txt"};
    for (const fs::path& dir : {out(), org()})
        for (const std::string& name : left + kept)
            std::ofstream(dir / name) << "x";
    writeFile("a.A250", fullReturn("1018100001"));
    run({"a.A250"});
    for (const fs::path& dir : {out(), org()}) {
        SCOPED_TRACE(dir.string());
        for (const std::string& name : left)
            EXPECT_FALSE(fs::exists(dir / name)) << name;
        for (const std::string& name : kept)
            EXPECT_TRUE(fs::exists(dir / name)) << name;
    }
    EXPECT_EQ(states(), Rows{"1018100001:2"});
}

// A run killed after the commit of its batch, before the output files took their names:
// the returns are committed in state "3", one output file is still aside. That return is
// refused by the next run (its file is gone); the other is checked and passes. A run with no
// file selected marks the returns in state "3" as passed too: it judges them first, as any
// run does at its start.
TEST_F(RunFaultsTest, ReturnWhoseOutputFileAKilledRunLeftAsideIsRefused)
{
    for (const bool withFile : {true, false}) {
        SCOPED_TRACE(withFile ? "the next run reads a file" : "the next run has no file");
        exec("delete from bnak1750");
        fs::remove_all(out());
        writeFile("a.A250", fullReturn("1018100001") + fullReturn("1018100002"));
        run({"a.A250"});
        const auto outs = filesIn(out());
        ASSERT_EQ(outs.size(), 2u);
        fs::rename(outs[0], outs[0].string() + ".tmp");
        exec("update bnak1750 set data_flag = '3'");

        writeFile("b.A250", fullReturn("1018100003"));
        const THarnessResult r = run(withFile ? std::vector<std::string>{"b.A250"} : std::vector<std::string>{});

        const Rows st = states();
        ASSERT_EQ(st.size(), withFile ? 3u : 2u);
        EXPECT_EQ(std::count(st.begin(), st.begin() + 2, "1018100001:1") +
                      std::count(st.begin(), st.begin() + 2, "1018100002:1"),
                  1)
            << ::testing::PrintToString(st);
        EXPECT_EQ(std::count(st.begin(), st.begin() + 2, "1018100001:2") +
                      std::count(st.begin(), st.begin() + 2, "1018100002:2"),
                  1)
            << ::testing::PrintToString(st);
        EXPECT_EQ(errorRows().back(), "A250|1|신고서 파일(" + outs[0].string() +
                                          ")이 없거나 이 신고서의 파일이 아닙니다. 신고파일을 다시 변환하여 주십시오.");
        EXPECT_FALSE(fs::exists(outs[0].string() + ".tmp"));
        if (withFile) {
            EXPECT_EQ(st[2], "1018100003:2");
            EXPECT_EQ(errorRows().size(), 1u);
            EXPECT_EQ(r.grid.rows[0], (GridRow{"b.A250", "1", "0", "1", "3"}));
        }
    }
}

// The key of an interim return of the test header, as the run stores it.
TKeys interimKey(const std::string& busnid, const std::string& serial = "1")
{
    return TKeys{"txtp_cd=31",        "ass_yymm_fr=202312", "resid_busnid=" + busnid, "rtn_tp=3",
                 "rtn_serial_no=1", "serial_no=" + serial, "txpayer_tp=8",         "user_id=FILEID01"};
}

// A run killed after the commit of its batch, before its output files took their names,
// leaves its returns committed in state "3". Whatever happened to the files since, such a
// return stands only with the file its own conversion wrote for it: the next run refuses it
// otherwise, in another month as well, and whether or not the files left aside are there.
TEST_F(RunFaultsTest, AReturnOfAKilledRunStandsOnlyWithItsOwnFile)
{
    struct Case {
        const char* name;
        bool convertedBefore;  // an earlier conversion of the return left its file under the name
        // What became of the output file of the killed run: "aside" (not moved into place),
        // "gone", "older" (the earlier conversion's file is under the name), "kept", or
        // "next month" (under the name of the month after, read across the turn of a month).
        std::string file;
        int nextRunDay;  // the day of the next run: 31 March or 1 April
        bool stands;
        bool sameSecond = false;  // the earlier conversion ran in the same second: one stamp
    };
    const Case cases[] = {
        {"left aside, next run in another month", false, "aside", 1, false},
        {"left aside and removed by hand", false, "gone", 31, false},
        {"an older file of the return under its name", true, "older", 31, false},
        {"an older file of the same second", true, "older", 31, false, true},
        {"its own file", false, "kept", 1, true},
        {"its own file under the next month's name", false, "next month", 1, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string busnid = "10181000" + std::to_string(10 + n++);
        const std::string input = "k" + std::to_string(n) + ".A250";
        std::string older;
        const fs::path path = out() / UDF_OutFileNameOf("A250", interimKey(busnid), "202603");
        if (c.convertedBefore) {
            script.now = UDF_LocalTime(2026, 3, 31, 23, c.sameSecond ? 59 : 50);
            writeFile(input, fullReturn(busnid));
            run({input});
            older = slurp(path);
            ASSERT_FALSE(older.empty());
        }
        script.now = UDF_LocalTime(2026, 3, 31, 23, 59);
        writeFile(input, {header(busnid, {{"trade_nm1", "바뀐법인명"}}), line("83A250"), line("83A250")});
        run({input});
        ASSERT_TRUE(fs::exists(path));
        // The kill: the state stays "3"; the file is where the case says.
        exec("update bnak1750 set data_flag = '3' where resid_busnid = '" + busnid + "'");
        if (c.file == "aside")
            fs::rename(path, path.string() + ".tmp");
        else if (c.file == "gone")
            fs::remove(path);
        else if (c.file == "older")
            std::ofstream(path, std::ios::binary | std::ios::trunc) << older;
        else if (c.file == "next month")
            fs::rename(path, out() / UDF_OutFileNameOf("A250", interimKey(busnid), "202604"));

        script.now = c.nextRunDay == 1 ? UDF_LocalTime(2026, 4, 1, 0, 1) : UDF_LocalTime(2026, 3, 31, 23, 59, 30);
        writeFile("other.A250", fullReturn("1018100099"));
        run({"other.A250"});

        EXPECT_EQ(column("select data_flag from bnak1750 where resid_busnid = '" + busnid + "'"),
                  Rows{c.stands ? "2" : "1"});
        const Rows refused = {"A250|1|신고서 파일(" + path.string() +
                              ")이 없거나 이 신고서의 파일이 아닙니다. 신고파일을 다시 변환하여 주십시오."};
        EXPECT_EQ(errorRows(), c.stands ? Rows{} : refused);
        EXPECT_FALSE(fs::exists(path.string() + ".tmp"));
    }
}

// The output name leaves the serial numbers out: two returns that differ only there share it
// (the second, numbered 2, is refused by its header's own rule). The first to take the name
// keeps its file and passes; the other is refused with a row that names the first and the
// file, and does not write over it: in one file, in two files of a run, in two runs. The file
// of a refused return does not hold its name.
TEST_F(RunFaultsTest, ReturnsThatShareAnOutputNameNeverShareItsFile)
{
    struct Case {
        const char* name;
        std::vector<std::vector<int>> runs;  // per run, its files, per file the serial numbers of its returns
        bool firstRefused;                   // the first return has a broken item
        std::string held;                    // serial number of the return whose file is under the name
    };
    const Case cases[] = {
        {"one file", {{12}}, false, "1"},
        {"two files of a run", {{1, 2}}, false, "1"},
        {"two runs", {{1}, {2}}, false, "1"},
        {"the first return refused, in another run", {{1}, {2}}, true, "2"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string busnid = "10181000" + std::to_string(20 + n++);
        const auto ret = [&](int serial) {
            Rows lines = {header(busnid, {{"rtn_serial_no", std::to_string(serial)}}), line("83A250"), line("83A250")};
            if (serial == 1 && c.firstRefused)
                lines[1] = line("83A250", {{"bf_calcul_tx", "12a"}});
            return lines;
        };
        const auto before = filesIn(out());
        int f = 0;
        for (const std::vector<int>& files : c.runs) {
            std::vector<std::string> names;
            for (int serials : files) {
                Rows lines;
                for (int s = serials; s > 0; s /= 10)
                    lines = ret(s % 10) + lines;
                names.push_back("s" + std::to_string(n) + "_" + std::to_string(++f) + ".A250");
                writeFile(names.back(), lines);
            }
            run(names);
        }
        Rows after;
        for (const fs::path& p : filesIn(out()))
            if (std::find(before.begin(), before.end(), p) == before.end())
                after.push_back(p.string());
        ASSERT_EQ(after.size(), 1u) << ::testing::PrintToString(after);
        const std::string path = after[0];
        EXPECT_EQ(path, (out() / UDF_OutFileNameOf("A250", interimKey(busnid), "202406")).string());
        const std::string file = slurp(path);
        EXPECT_EQ(file.substr(0, 37), header(busnid, {{"rtn_serial_no", c.held}}).substr(0, 37));

        EXPECT_EQ(column("select rtn_serial_no || ':' || data_flag from bnak1750 where resid_busnid = '" + busnid +
                         "' order by rtn_serial_no"),
                  (Rows{c.firstRefused ? "1:1" : "1:2", "2:1"}));
        Rows rows = {"A250|1|81A250(법인세중간예납신고공통) 서식의 신고서일련번호(0002)는 '1'이어야 합니다."};
        if (c.held == "1")
            rows.push_back("A250|1|신고서 파일(" + path + ")은 파일 이름이 같은 다른 신고서(사업자등록번호 " +
                           busnid +
                           ", 세목구분 31, 과세년월 202312, 신고구분 3, 신고서일련번호 1, 일련번호 1, 납세자구분 8)의 "
                           "파일이어서 이 신고서의 파일을 만들지 않았습니다. 이름이 같은 신고서 파일은 하나만 둘 수 "
                           "있으니, 다른 신고서의 파일을 제출하여 옮긴 뒤 이 신고서를 다시 변환하여 주십시오.");
        EXPECT_EQ(errorRows(), rows);
    }
}

// Returns that share an output name: their lines, each under its own business number, serial
// number and trade name. A serial number other than 1 is refused by the header's own rule.
class SharedNameTest : public RunFaultsTest {
protected:
    const std::string busnid = "1018100031";
    Rows ret(int serial, const std::string& trade)
    {
        return {header(busnid, {{"rtn_serial_no", std::to_string(serial)}, {"trade_nm1", trade}}), line("83A250"),
                line("83A250")};
    }
    fs::path path() { return out() / UDF_OutFileNameOf("A250", interimKey(busnid), "202406"); }
    // From an empty database and output folder, the return numbered 1 passes: its file.
    std::string passFirst()
    {
        exec("delete from bnak1750");
        fs::remove_all(out());
        writeFile("a.A250", ret(1, "원본A"));
        run({"a.A250"});
        return slurp(path());
    }
    // "serial:state" of the returns of the business.
    Rows returns()
    {
        return column("select rtn_serial_no || ':' || user_id || ':' || data_flag from bnak1750 where resid_busnid = '" +
                      busnid + "' order by 1");
    }
    // The stamp the database holds for the return of the serial number and user ID.
    std::string stampOf(int serial, const std::string& user = "FILEID01")
    {
        const Rows r = column("select cfile_trans_dt || create_seqno from bnak1750 where resid_busnid = '" + busnid +
                              "' and rtn_serial_no = " + std::to_string(serial) + " and user_id = '" + user + "'");
        return r.empty() ? "" : r[0];
    }
    std::string heldRow()
    {
        return "A250|1|신고서 파일(" + path().string() + ")은 파일 이름이 같은 다른 신고서(사업자등록번호 " + busnid +
               ", 세목구분 31, 과세년월 202312, 신고구분 3, 신고서일련번호 1, 일련번호 1, 납세자구분 8)의 파일이어서 이 "
               "신고서의 파일을 만들지 않았습니다. 이름이 같은 신고서 파일은 하나만 둘 수 있으니, 다른 신고서의 파일을 "
               "제출하여 옮긴 뒤 이 신고서를 다시 변환하여 주십시오.";
    }
    const std::string serialRow = "A250|1|81A250(법인세중간예납신고공통) 서식의 신고서일련번호(0002)는 '1'이어야 합니다.";
};

// A refused return that took the name first, in the run or in the batch before, gives it up to
// the corrected return that passes; the corrected return's own file ends under the name.
TEST_F(SharedNameTest, ACorrectedReturnTakesTheNameOfARefusedOne)
{
    struct Case {
        const char* name;
        bool passedBefore;  // an earlier run passed the corrected return
        int between;        // returns of other businesses between the two (500 make a batch)
    };
    const Case cases[] = {
        {"refused then corrected, in one run", false, 0},
        {"its sibling refused, then it converted again", true, 0},
        {"the same, the two in different batches", true, 520},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("delete from bnak1750");
        fs::remove_all(out());
        if (c.passedBefore) {
            writeFile("a.A250", ret(1, "원본A"));
            run({"a.A250"});
            ASSERT_EQ(returns(), Rows{"1:FILEID01:2"});
        }
        Rows first = ret(2, "형제B");
        for (int i = 0; i < c.between; ++i)
            first = first + fullReturn(std::to_string(1018200000 + i));
        writeFile("b.A250", first);
        writeFile("a.A250", ret(1, "수정본"));
        script.now += 60;
        run({"b.A250", "a.A250"});

        EXPECT_EQ(returns(), (Rows{"1:FILEID01:2", "2:FILEID01:1"}));
        const std::string file = slurp(path());
        EXPECT_EQ(file.substr(0, 37), ret(1, "").front().substr(0, 37));
        EXPECT_NE(file.find(ret(1, "수정본").front().substr(57, 60)), std::string::npos) << "the corrected lines";
        const std::string head = file.substr(0, file.find('\r'));
        EXPECT_EQ(std::string(UDF_OutStamp(head)), stampOf(1)) << "the file of this conversion";
        EXPECT_EQ(errorRows().front(), serialRow);
        EXPECT_EQ(column("select count(1) from bnak2457 where rtn_serial_no = 1"), Rows{"0"})
            << "the corrected return has no row";
    }
}

// The user ID makes no other name in other letter case. Another return under it does not take
// the name of a passed return's file; the same key under it is the same return converted
// again, which the store replaces whoever converted it, and so does its file.
TEST_F(SharedNameTest, TheUserIdInOtherCaseMakesNoOtherName)
{
    struct Case {
        const char* name;
        int serial;
    };
    const Case cases[] = {{"its sibling", 2}, {"the same key", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = passFirst();
        ASSERT_FALSE(before.empty());

        writeFile("b.A250", ret(c.serial, "형제B"));
        script.idAnswer = "fileid01";
        script.now += 60;
        run({"b.A250"});
        script.idAnswer = "confirm";

        if (c.serial == 2) {
            EXPECT_EQ(slurp(path()), before);
            EXPECT_EQ(returns(), (Rows{"1:FILEID01:2", "2:fileid01:1"}));
            EXPECT_EQ(errorRows().back(), heldRow());
        } else {
            EXPECT_EQ(returns(), Rows{"1:fileid01:2"});
            const std::string file = slurp(path());
            EXPECT_EQ(std::string(UDF_OutStamp(file.substr(0, file.find('\r')))), stampOf(1, "fileid01"));
            EXPECT_TRUE(errorRows().empty());
        }
    }
}

// A file under the name that cannot be read, or whose return the database cannot tell, may
// be a passed return's own: it is not replaced, and the newcomer is refused with a row that
// says why.
TEST_F(SharedNameTest, WhatCannotBeToldUnderTheNameIsNotReplaced)
{
    struct Case {
        const char* name;
        std::string why;
    };
    const Case cases[] = {
        {"no read permission", "읽기 권한이 없습니다."},
        {"not a regular file", "일반 파일이 아닙니다."},
        {"the owner query fails", "access to bnak1750.create_seqno is prohibited"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.why == "읽기 권한이 없습니다." && ::geteuid() == 0) {
            std::cout << "[ skipped case ] " << c.name << ": root reads every file\n";
            continue;
        }
        const std::string before = passFirst();
        ASSERT_FALSE(before.empty());
        if (c.why == "일반 파일이 아닙니다.") {
            fs::remove(path());
            ASSERT_EQ(::mkfifo(path().c_str(), 0600), 0);
        } else if (c.why == "읽기 권한이 없습니다.") {
            fs::permissions(path(), fs::perms::none);
        } else {
            // The owner's stamp cannot be read once the file's lines are read.
            script.onStatus = [&](const std::string& status) {
                if (status == " 변환 및 기본점검 수행 (3/3)")
                    sqlite3_set_authorizer(
                        DataModule1.DB_dIver.handle(),
                        [](void*, int action, const char* table, const char* col, const char*, const char*) {
                            return action == SQLITE_READ && table && col && std::string(table) == "bnak1750" &&
                                           std::string(col) == "create_seqno"
                                       ? SQLITE_DENY
                                       : SQLITE_OK;
                        },
                        nullptr);
            };
        }

        writeFile("b.A250", ret(2, "형제B"));
        script.now += 60;
        const THarnessResult r = run({"b.A250"});
        sqlite3_set_authorizer(DataModule1.DB_dIver.handle(), nullptr, nullptr);
        script.onStatus = {};

        if (c.why == "일반 파일이 아닙니다.") {
            EXPECT_EQ(fs::status(path()).type(), fs::file_type::fifo);
        } else {
            fs::permissions(path(), fs::perms::owner_read | fs::perms::owner_write);
            EXPECT_EQ(slurp(path()), before);
        }
        EXPECT_EQ(returns(), (Rows{"1:FILEID01:2", "2:FILEID01:1"}));
        const Rows errors = errorRows();
        ASSERT_EQ(errors.size(), 2u) << ::testing::PrintToString(errors);
        EXPECT_EQ(errors[0], serialRow);
        const std::string whose = c.why.rfind("access", 0) == 0
                                      ? "파일 이름이 같은 다른 신고서(사업자등록번호 " + busnid +
                                            ", 세목구분 31, 과세년월 202312, 신고구분 3, 신고서일련번호 1, 일련번호 1, "
                                            "납세자구분 8)의 파일로서 그 신고서가 아직 유효한지"
                                      : "어느 신고서의 파일인지";
        EXPECT_EQ(errors[1].rfind("A250|1|신고서 파일(" + path().string() + ")이 이미 있으나 " + whose +
                                      " 확인할 수 없어 이 신고서의 파일을 만들지 않았습니다.(" + c.why,
                                  0),
                  0u)
            << errors[1];
        EXPECT_EQ(shown(r, "알림 : \rfmSelFile.UDF_OwnerStands "), c.why.rfind("access", 0) == 0);
        fs::remove(path());
    }
}

// A return refused because its name cannot be told stays refused when its row cannot be
// written, whether its file's stamp comes before or after the refusal (a batch full in the
// middle of the file commits the refusal first), and in the runs after one whose stamp failed.
TEST_F(SharedNameTest, ARefusalWithoutItsRowOrItsStampHolds)
{
    const auto denyErrorTable = [](void*, int action, const char* table, const char*, const char*, const char*) {
        return action == SQLITE_READ && table && std::string(table) == "bnak2457" ? SQLITE_DENY : SQLITE_OK;
    };
    for (const bool stampFails : {false, true}) {
        SCOPED_TRACE(stampFails ? "the stamp fails" : "the row is lost");
        exec("delete from bnak1750");
        exec("drop trigger if exists no_rows");
        fs::remove_all(out());
        fs::create_directories(out());
        ASSERT_EQ(::mkfifo(path().c_str(), 0600), 0);
        Rows lines = ret(1, "원본A");
        if (!stampFails) {
            for (int i = 0; i < 500; ++i)
                lines = lines + fullReturn(std::to_string(1018200000 + i));
            exec("create trigger no_rows before insert on bnak2457 begin select raise(abort, 'no room'); end");
        } else {
            script.onStatus = [&](const std::string&) {
                sqlite3_set_authorizer(DataModule1.DB_dIver.handle(), denyErrorTable, nullptr);
            };
        }
        writeFile("a.A250", lines);
        run({"a.A250"});
        sqlite3_set_authorizer(DataModule1.DB_dIver.handle(), nullptr, nullptr);
        script.onStatus = {};
        exec("drop trigger if exists no_rows");
        EXPECT_EQ(returns(), Rows{"1:FILEID01:1"});

        writeFile("other.A250", fullReturn("1018100099"));
        script.now += 60;
        run({"other.A250"});
        EXPECT_EQ(returns(), Rows{"1:FILEID01:1"}) << "no later run takes it for its own";
        EXPECT_EQ(fs::status(path()).type(), fs::file_type::fifo);
        fs::remove(path());
    }
}

// After the box of a fault of the database, the returns that were committed but never
// checked by the database pass wait in state "3": the grid counts none of them as passed.
TEST_F(RunFaultsTest, GridAfterAFaultCountsNoUncheckedReturnAsPassed)
{
    Rows first;
    for (int i = 0; i < 500; ++i)
        first = first + fullReturn(std::to_string(1018150000 + i));
    writeFile("a.A250", first);
    writeFile("b.A250", fullReturn("1018100001"));
    // The batch of the first file's 500 returns is committed; the other program takes the
    // lock before the second file is read, and keeps it.
    OtherProgram other(root_.dbPath());
    script.onStatus = [&](const std::string& status) {
        if (status.rfind(" 변환파일 초기화 [", 0) == 0 && status.find("b.A250") != std::string::npos)
            other.lock();
    };
    const THarnessResult r = run({"a.A250", "b.A250"}, 200);
    other.release();

    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].text.rfind(LockedBox, 0), 0u) << r.boxes[0].text;
    EXPECT_EQ(r.grid.rows[0], (GridRow{"a.A250", "500", "0", "0", "1500"}));
    EXPECT_EQ(r.grid.rows[1], (GridRow{"b.A250", "", "", "", ""}));
    EXPECT_EQ(column("select data_flag || ':' || count(1) from bnak1750 group by data_flag"), Rows{"3:500"});
}

// A database that holds no tables: the run stops with the box of the fault, and nothing
// runs after it (no database pass, no count, no second box).
TEST_F(RunFaultsTest, NothingRunsAfterTheBoxOfADatabaseFault)
{
    writeFile("a.A250", fullReturn("1018100001"));
    DataModule1.UDF_DBClose();
    fs::resize_file(root_.dbPath(), 0);
    const THarnessResult r = run({"a.A250"});
    ASSERT_EQ(r.boxes.size(), 1u) << r.boxes.back().text;
    EXPECT_EQ(r.boxes[0].text.rfind("데이터베이스에 저장할 수 없어 변환을 중단합니다.\r\n", 0), 0u) << r.boxes[0].text;
    EXPECT_EQ(r.grid.rows[0], (GridRow{"a.A250", "", "", "", ""}));
    EXPECT_TRUE(filesIn(out()).empty());
}

TEST_F(RunFaultsTest, BrokenAndEmptyLinesAreSaidPlainly)
{
    struct Case {
        const char* name;
        std::string bad;   // the line after the first record of the return
        std::string box;   // start of the box, and of the error row after "A250|1|" or the codes
        std::string row;
    };
    const std::string q4(4, '?');
    const Case cases[] = {
        {"codes that are no text", std::string("83\x01\xff\x90\xee") + std::string(40, ' '),
         "a.A250 화일의 3번째 라인은 신고서식의 레코드가 아닙니다.\r 대상 서식이",
         q4 + "|1|a.A250 화일의 3번째 라인은 신고서식의 레코드가 아닙니다."},
        {"empty line", "", "a.A250 화일의 3번째 라인이 비어 있습니다.\r 신고파일을 다시 확인하신 후",
         "|1|a.A250 화일의 3번째 라인이 비어 있습니다."},
        {"blank line", "   ", "a.A250 화일의 3번째 라인이 비어 있습니다.\r 신고파일을 다시 확인하신 후",
         "|1|a.A250 화일의 3번째 라인이 비어 있습니다."},
        // A header of no known kind ends the return before it, which is then not written.
        {"header of no kind", "81ZZZZ" + std::string(40, ' '),
         "a.A250 화일의 신고공통서식(81A...)이 올바르게 작성되지 않았습니다.\r 신고공통",
         "ZZZZ|1|a.A250 화일의 신고공통서식(81A...)이 올바르게 작성되지 않았습니다.\r 신고공통 내용을 다시 확인하신 후 "
         "변환하여 주시기 바랍니다."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("delete from bnak1750");
        writeFile("a.A250", {header("1018100001"), line("83A250"), c.bad, line("83A250")});
        const THarnessResult r = run({"a.A250"});
        ASSERT_EQ(r.boxes.size(), 1u);
        EXPECT_EQ(r.boxes[0].text.rfind(c.box, 0), 0u) << r.boxes[0].text;
        EXPECT_EQ(errorRows(), Rows{c.row});
        EXPECT_EQ(states(), Rows{"1018100001:1"}) << "the return was not read to its end";
    }
}

TEST_F(RunFaultsTest, EmptyLinesAtTheEndOfAFileAreNotLines)
{
    writeFile("a.A250", fullReturn("1018100001"));
    std::ofstream(in() / "a.A250", std::ios::app | std::ios::binary) << "\r\n\r\n";
    const THarnessResult r = run({"a.A250"});
    EXPECT_TRUE(r.boxes.empty()) << r.boxes.front().text;
    EXPECT_EQ(states(), Rows{"1018100001:2"});
    EXPECT_EQ(r.grid.rows[0], (GridRow{"a.A250", "1", "0", "1", "3"}));
}

TEST_F(RunFaultsTest, HarnessSaysWhyTheDatabaseCannotBeOpened)
{
    fs::remove(root_.dbPath());
    try {
        run({"a.A250"});
        FAIL() << "no database, no run";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(": unable to open database file"), std::string::npos) << e.what();
    }
}
