// The conversion run end to end: input files in, stored returns, error rows, output files,
// archive copies, states and the result grid out.
#include "run/ConvertFiles.h"

#include <sys/stat.h>

#include <algorithm>
#include "base/comlib.h"
#include "tests/run/ConvertFixture.h"

namespace {

using Rows = std::vector<std::string>;
using GridRow = std::array<std::string, 5>;

// Header items of a regular return that pass the header's own checks.
const zur::linebuilder::Values CleanHeader = {
    {"txpayer_tp", "8"},          {"submit_yymm", "202403"},   {"trade_nm1", "법인"},
    {"rprsnt_nm", "대표"},        {"busn_addr", "주소"},       {"busn_telno", "0212345678"},
    {"busn_cond_nm", "제조"},     {"busn_item_nm", "기계"},    {"write_dt", "20240310"},
    {"tax_prog_cd", "9000"}};

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(ConvertTest, TwoReturnsInOneFile)
{
    const std::vector<std::string> lines = fullReturn("1018100001") + fullReturn("1018100002");
    writeFile("two.A250", lines);

    const THarnessResult r = run({"two.A250"});

    EXPECT_EQ(r.idDialogs, 1);
    EXPECT_TRUE(r.boxes.empty()) << r.boxes.front().text;
    ASSERT_EQ(r.grid.rows.size(), 2u);
    EXPECT_EQ(r.grid.rows[0], (GridRow{"two.A250", "2", "0", "2", "6"}));
    EXPECT_EQ(column("select resid_busnid || ':' || data_flag || ':' || file_nm || ':' || cfile_trans_dt || ':' || "
                     "create_seqno from bnak1750 order by resid_busnid"),
              (Rows{"1018100001:2:two.A250:20240610:123456_0000001", "1018100002:2:two.A250:20240610:123456_0000001"}));
    EXPECT_EQ(column("select resid_busnid || docum_cd from tabsum01 order by 1"),
              (Rows{"1018100001A250", "1018100002A250"}));
    EXPECT_TRUE(errorRows().empty());

    // One output file per return: the header rewritten with the confirmed ID and the stamp.
    const auto outs = filesIn(out());
    ASSERT_EQ(outs.size(), 2u);
    const std::string name1 =
        UDF_MakeFileName("31_A250_1018100001ccc_3_202312_0001_FILEID01_202406", FileNameKey) + ".zur";
    const std::string first = slurp(out() / name1);
    const std::string expected = lines[0].substr(0, 37) + "FILEID01            " + lines[0].substr(57) +
                                 "20240610123456_0000001\r\n" + lines[1] + "\r\n" + lines[2] + "\r\n";
    EXPECT_EQ(first, expected);
    EXPECT_EQ(first.find("\r\n"), 512u);

    // The archive copy is the input file byte for byte.
    const auto orgs = filesIn(org());
    ASSERT_EQ(orgs.size(), 1u);
    EXPECT_EQ(orgs[0].filename().string(),
              UDF_MakeFileName("31_FILEID01_20240610123456_0000001", FileNameKey) + ".zur");
    EXPECT_EQ(slurp(orgs[0]), slurp(in() / "two.A250"));
    EXPECT_EQ(r.closeDelay, 5000);
}

TEST_F(ConvertTest, ConfirmedIdReplacesTheFilesId)
{
    writeFile("a.A250", fullReturn("1018100001"));
    script.idAnswer = "NEWID999";
    run({"a.A250"});
    EXPECT_EQ(column("select user_id from bnak1750"), Rows{"NEWID999"});
    EXPECT_EQ(column("select distinct user_id from tabsum01"), Rows{"NEWID999"});
    const auto outs = filesIn(out());
    ASSERT_EQ(outs.size(), 1u);
    EXPECT_EQ(slurp(outs[0]).substr(37, 20), "NEWID999            ");
}

TEST_F(ConvertTest, FirstLineNotAHeader)
{
    exec("insert into bnak2457 (data_gb, docum_cd, seqno, error_tp, error_msg) values ('83', 'A250', 1, '1', 'old')");
    writeFile("a.A250", Rows{line("83A250")} + fullReturn("1018100001"));
    writeFile("b.A250", fullReturn("1018100002"));

    const THarnessResult r = run({"a.A250", "b.A250"});

    EXPECT_TRUE(shown(r, "법인세 전자신고 변환 화일의 첫번째 데이타는 신고공통서식(81A...)이어야 합니다.\r"));
    EXPECT_EQ(r.idDialogs, 0);
    EXPECT_EQ(column("select count(1) from bnak1750"), Rows{"0"});
    EXPECT_TRUE(errorRows().empty()) << "the error table is emptied at every run";
    EXPECT_TRUE(filesIn(out()).empty());
}

TEST_F(ConvertTest, RefusedIdStopsEveryFileAtItsFirstHeader)
{
    writeFile("a.A250", fullReturn("1018100001"));
    writeFile("b.A250", fullReturn("1018100002"));
    script.idAnswer = "cancel";
    const THarnessResult r = run({"a.A250", "b.A250"});
    EXPECT_EQ(column("select count(1) from bnak1750"), Rows{"0"});
    EXPECT_TRUE(filesIn(out()).empty());
    EXPECT_TRUE(filesIn(org()).empty());
    ASSERT_EQ(r.grid.rows.size(), 3u);
    EXPECT_EQ(r.grid.rows[0], (GridRow{"a.A250", "", "", "", ""}));
    EXPECT_EQ(r.grid.rows[2], (GridRow{"합        계", "0", "0", "0", "0"}));
    EXPECT_EQ(r.closeDelay, 1);
}

TEST_F(ConvertTest, IdRulesOfTheDialog)
{
    struct Case {
        const char* typed;
        bool stored;
        const char* box;
    };
    const Case cases[] = {{"ab-12", false, "누리로ID가 올바르게 입력되지 않았습니다."},
                          {"abc", false, "누리로ID는 4자 이상, 20자 이하여야 합니다."},
                          {"  ab12 ", true, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        writeFile("a.A250", fullReturn("1018100001"));
        script.idAnswer = c.typed;
        const THarnessResult r = run({"a.A250"});
        EXPECT_EQ(column("select count(1) from bnak1750"), Rows{c.stored ? "1" : "0"});
        if (c.box) {
            EXPECT_TRUE(shown(r, c.box));
        }
    }
}

TEST_F(ConvertTest, HeaderWithoutId)
{
    writeFile("a.A250", {header("1018100001", {{"user_id", ""}}), line("83A250")});
    const THarnessResult r = run({"a.A250"});
    EXPECT_EQ(r.idDialogs, 0);
    EXPECT_TRUE(shown(r, "누리로ID가 입력되지 않았습니다. \r\n세무회계프로그램 또는 작성프로그램에서 누리로ID를 입력해주세요"));
    EXPECT_EQ(column("select count(1) from bnak1750"), Rows{"0"});
}

TEST_F(ConvertTest, AugustQuestionOfARegularReturn)
{
    std::tm tm{};
    localtime_r(&script.now, &tm);
    tm.tm_mon = 7;
    script.now = std::mktime(&tm);
    script.answerYes = false;
    writeFile("a.A100", {header("1018100001", CleanHeader, "81A100"), line("83A174")});
    const THarnessResult r = run({"a.A100"}, 0);
    EXPECT_TRUE(shown(r, "8월은 12월말 법인의  중간예납 신고기간입니다. 이 기간에 정기신고를 하려는\r\n5,6,7월말"));
    EXPECT_EQ(column("select count(1) from bnak1750"), Rows{"0"});
}

TEST_F(ConvertTest, NonProfitHeaderNotice)
{
    writeFile("a.A138", {header("1000000001", {}, "81A138"), line("83A174")});
    const THarnessResult r = run({"a.A138"}, 0);
    EXPECT_TRUE(shown(r, "조세특레제한법 제72조에 해당하는\r당기순이익 과세법인은"));
    EXPECT_EQ(column("select docum_cd from bnak1750"), Rows{"A138"}) << "the header is then handled as usual";
}

TEST_F(ConvertTest, ShortFilesAreRejected)
{
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "empty file" : "one line");
        writeFile("a.A250", empty ? Rows{} : Rows{header("1018100001")});
        writeFile("b.A250", fullReturn("1018100002"));
        const THarnessResult r = run({"a.A250", "b.A250"});
        EXPECT_TRUE(shown(r, "전자신고 대상 변환파일이 정상적인 파일이 아닙니다.(파일의 라인이 2라인 미만)\r\n"));
        EXPECT_EQ(column("select count(1) from bnak1750"), Rows{"0"}) << "the next file stops at its header";
        EXPECT_TRUE(filesIn(org()).empty());
    }
}

TEST_F(ConvertTest, FailedThirdRecord)
{
    std::vector<std::string> lines = {header("1018100001"), line("83A250", {{"revn", "1"}}),
                                      line("83A250", {{"revn", "2"}}), line("83A250", {{"revn", "3"}})};
    lines[2].pop_back();   // one byte short: its length rule fails
    writeFile("a.A250", lines);

    const THarnessResult r = run({"a.A250"});

    EXPECT_EQ(column("select revn from bnak1852"), Rows{"1"})
        << "the record before the failure is stored, the records from the failure on are not";
    EXPECT_EQ(column("select docum_cd from tabsum01"), Rows{"A250"});
    const Rows errors = errorRows();
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    EXPECT_EQ(errors[0].rfind("A250|1|83A250(법인세중간예납신고납부계산서) 서식의 Line 길이가 비정상(359) 입니다", 0), 0u);
    EXPECT_EQ(column("select data_flag from bnak1750"), Rows{"1"});
    EXPECT_EQ(r.grid.rows[0], (GridRow{"a.A250", "1", "1", "0", "4"}));
    const auto outs = filesIn(out());
    ASSERT_EQ(outs.size(), 1u);
    const std::string written = slurp(outs[0]);
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 4) << "the output file holds all its lines";
}

TEST_F(ConvertTest, HeaderThatFailsItsItemsNeverPasses)
{
    writeFile("a.A250", Rows{header("1018100001", {{"submit_yymm", "202313"}}), line("83A250")} +
                            fullReturn("1018100002"));

    const THarnessResult r = run({"a.A250"});

    EXPECT_EQ(column("select resid_busnid || ':' || rtn_serial_no || ':' || serial_no || ':' || data_flag "
                     "from bnak1750 order by resid_busnid"),
              (Rows{"1018100001:9999:9999:1", "1018100002:1:1:2"}));
    EXPECT_EQ(column("select count(1) from bnak1852 where resid_busnid = '1018100001'"), Rows{"0"})
        << "the rest of the failed return is not stored";
    EXPECT_EQ(filesIn(out()).size(), 1u) << "no output file for the failed return";
    EXPECT_TRUE(filesIn(org()).empty()) << "no archive copy after a failed header";
    EXPECT_EQ(r.grid.rows[0], (GridRow{"a.A250", "2", "1", "1", "5"}));

    // The next run removes the failed header.
    writeFile("b.A250", fullReturn("1018100003"));
    run({"b.A250"});
    EXPECT_EQ(column("select resid_busnid from bnak1750 order by resid_busnid"), (Rows{"1018100002", "1018100003"}));
}

// A return converted again loses its earlier rows in every table it has, and only its own;
// a database of an earlier installation, without the indexes of the run's own statements,
// gets them at the start of the run.
TEST_F(ConvertTest, ConvertedAgainReplacesTheReturnAlsoInADatabaseOfAnEarlierInstallation)
{
    const std::string indexQuery = "select name from sqlite_master where type = 'index' and name like 'bnak1750\\_%' "
                                   "escape '\\' order by name";
    const Rows indexes = column(indexQuery);
    ASSERT_EQ(indexes, (Rows{"bnak1750_checking", "bnak1750_key", "bnak1750_unfinished", "bnak1750_unstamped"}));
    exec("drop index bnak1750_checking");
    exec("drop index bnak1750_unfinished");
    const std::string form = column("select table_id from DataElement where data_gb = '83' and docum_cd = 'A250'").at(0);
    const std::string rows = "select resid_busnid || ':' || count(1) from " + form + " group by resid_busnid order by 1";

    // The form's table is empty when the run starts: the second file's return finds the rows
    // the first file gave it in the same run.
    writeFile("a.A250", fullReturn("1018100001") + fullReturn("1018100002"));
    writeFile("b.A250", Rows{header("1018100001"), line("83A250")});
    run({"a.A250", "b.A250"});
    EXPECT_EQ(column(rows), (Rows{"1018100001:1", "1018100002:2"}));
    EXPECT_EQ(column(indexQuery), indexes);

    // And in the next run, which finds it holding rows.
    writeFile("c.A250", fullReturn("1018100002"));
    run({"c.A250"});
    EXPECT_EQ(column(rows), (Rows{"1018100001:1", "1018100002:2"}));
    EXPECT_EQ(column("select resid_busnid || ':' || file_nm from bnak1750 order by 1"),
              (Rows{"1018100001:b.A250", "1018100002:c.A250"}));
    EXPECT_EQ(column("select resid_busnid || docum_cd from tabsum01 order by 1"),
              (Rows{"1018100001A250", "1018100002A250"}));
}

TEST_F(ConvertTest, MissingSecondFile)
{
    writeFile("a.A250", fullReturn("1018100001"));
    writeFile("c.A250", fullReturn("1018100003"));
    const THarnessResult r = run({"a.A250", "b.A250", "c.A250"});
    EXPECT_TRUE(shown(r, (in() / "b.A250").string() + "파일을 찾을수 없습니다."));
    ASSERT_EQ(r.grid.rows.size(), 4u);
    EXPECT_EQ(r.grid.rows[0], (GridRow{"a.A250", "1", "0", "1", "3"}));
    EXPECT_EQ(r.grid.rows[1], (GridRow{"b.A250", "", "", "", ""}));
    EXPECT_EQ(r.grid.rows[2], (GridRow{"c.A250", "", "", "", ""}));
    EXPECT_EQ(column("select resid_busnid || ':' || data_flag from bnak1750"), Rows{"1018100001:2"});
    EXPECT_EQ(r.closeDelay, 1);
}

TEST_F(ConvertTest, UnreadableFileIsReportedAndEndsTheFiles)
{
    writeFile("a.A250", fullReturn("1018100001"));
    fs::create_directories(in() / "b.A250");
    writeFile("c.A250", fullReturn("1018100003"));
    fs::remove_all(out());
    const THarnessResult r = run({"a.A250", "b.A250", "c.A250"});
    EXPECT_TRUE(shown(r, (in() / "b.A250").string() + "파일을 읽을 수 없습니다."));
    EXPECT_EQ(column("select resid_busnid from bnak1750"), Rows{"1018100001"});
    EXPECT_EQ(filesIn(out()).size(), 1u) << "a missing output folder is created";
}

TEST_F(ConvertTest, StockStatementLines)
{
    auto stock = [&](const std::string& kind, const char* head) { return std::string(head) + line(kind).substr(3); };
    writeFile("a.A250", fullReturn("1018100001") + Rows{stock("83A131", "A40"), stock("84A131", "B40"),
                                                         stock("85A132", "C41")});
    run({"a.A250"});
    // The interim return does not file these forms: the rows name the kinds the lines were taken for.
    const Rows errors = errorRows();
    ASSERT_EQ(errors.size(), 3u) << ::testing::PrintToString(errors);
    const char* kinds[] = {"A131|1|83A131(", "A131|1|84A131(", "A132|1|85A132("};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(errors[i].rfind(kinds[i], 0), 0u) << errors[i];
}

TEST_F(ConvertTest, CancelKeepsFinishedReturnsAndRefusesTheOneCutShort)
{
    struct Case {
        int after;        // lines read before the cancel button is pressed
        size_t outFiles;  // a return cut short gets no output file
        GridRow counts;
        Rows states;
        Rows errors;
    };
    // Lines 1-3 are the first return, 4-6 the second.
    const char* cut = "A250|1|변환이 취소되어 신고서를 끝까지 읽지 못했습니다(";
    const Case cases[] = {
        {3, 1, {"a.A250", "1", "0", "1", "6"}, {"1018100001:2"}, {}},
        {2, 0, {"a.A250", "1", "1", "0", "6"}, {"1018100001:1"}, {std::string(cut) + "2라인까지 변환)."}},
        {4, 1, {"a.A250", "2", "1", "1", "6"}, {"1018100001:2", "1018100002:1"},
         {std::string(cut) + "4라인까지 변환)."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        fs::remove_all(out());
        exec("delete from bnak1750");
        writeFile("a.A250", fullReturn("1018100001") + fullReturn("1018100002"));
        writeFile("b.A250", fullReturn("1018100003"));
        script.cancelAfterLines = c.after;
        const THarnessResult r = run({"a.A250", "b.A250"});
        EXPECT_EQ(filesIn(out()).size(), c.outFiles);
        EXPECT_EQ(r.grid.rows[0], c.counts);
        EXPECT_EQ(r.grid.rows[1][1], "") << "no further file is read";
        EXPECT_EQ(column("select resid_busnid || ':' || data_flag from bnak1750 order by 1"), c.states);
        const Rows errors = errorRows();
        ASSERT_EQ(errors.size(), c.errors.size()) << ::testing::PrintToString(errors);
        for (size_t i = 0; i < errors.size(); ++i)
            EXPECT_EQ(errors[i].rfind(c.errors[i], 0), 0u) << errors[i];
        EXPECT_EQ(r.closeDelay, 1);
    }
}

TEST_F(ConvertTest, FileStoppedAtHeaderIsStampedAndCounted)
{
    writeFile("a.A250", fullReturn("1018100001") + Rows{header("1018100002")});
    writeFile("b.A250", fullReturn("1018100003"));
    const THarnessResult r = run({"a.A250", "b.A250"});
    EXPECT_EQ(column("select resid_busnid || ':' || file_nm || ':' || ifnull(data_flag, '') from bnak1750 order by 1"),
              (Rows{"1018100001:a.A250:2", "1018100002:a.A250:2", "1018100003:b.A250:2"}));
    EXPECT_EQ(r.grid.rows[0], (GridRow{"a.A250", "2", "0", "2", "4"}));
    EXPECT_TRUE(filesIn(org()).empty()) << "the run is no longer clean";
}

TEST_F(ConvertTest, RequiredFormAfterTheRun)
{
    // A regular return whose only form is one that it may file but not alone: its records
    // pass, the database pass finds the main forms missing.
    writeFile("a.A100", {header("1018100001", CleanHeader, "81A100"),
                         line("83A174", {{"estb_dt", "20200101"}, {"first_incm_yymm", "202001"},
                                         {"curr_employ_cnt", "1"}})});
    const THarnessResult r = run({"a.A100"}, 0);
    EXPECT_EQ(errorRows(), Rows{"A100|2|해당 사업자의 A100(법인세과세표준및세액신고서) 서식과 "
                                "A101(법인세과세표준및세액조정계산서) 서식은 필수 신고서식입니다."});
    EXPECT_EQ(column("select data_flag from bnak1750"), Rows{"1"});
    EXPECT_EQ(r.grid.rows[0], (GridRow{"a.A100", "1", "1", "0", "2"}));
}

TEST_F(ConvertTest, LineWithoutLayout)
{
    struct Case {
        const char* name;
        Rows a;                 // lines of the first file; the second file is a full return
        const char* box;        // start of the information box
        Rows errors;            // error rows of the run
        Rows stored;            // returns stored, in key order
    };
    const std::string unknown = "83A999" + std::string(100, ' ');
    const std::string unknownHeader = header("1018100009").replace(2, 4, "A999");
    const Case cases[] = {
        {"record of a return", Rows{header("1018100001"), line("83A250"), unknown, line("83A250")},
         "a.A250 화일의 신고서식 중 서식 [83A999(", Rows{"A999|1|a.A250 화일의 신고서식 중 서식 [83A999("},
         Rows{"1018100001", "1018100002"}},
        // No return has been read yet: there is no return for an error row.
        {"first line of the run", Rows{unknown, line("83A250")}, "a.A250 화일의 신고서식 중 서식 [83A999(", Rows{},
         Rows{}},
        // The ID was confirmed on the header, so the next file is read as usual.
        {"header", Rows{unknownHeader, line("83A250")}, "a.A250 화일의 신고공통서식(81A...)이 올바르게 작성되지",
         Rows{}, Rows{"1018100002"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile("a.A250", c.a);
        writeFile("b.A250", fullReturn("1018100002"));
        const THarnessResult r = run({"a.A250", "b.A250"});
        ASSERT_FALSE(r.boxes.empty());
        EXPECT_EQ(r.boxes[0].kind, "information");
        EXPECT_EQ(r.boxes[0].text.rfind(c.box, 0), 0u) << r.boxes[0].text;
        EXPECT_EQ(r.boxes.size(), 1u) << r.boxes.back().text;
        const Rows errors = errorRows();
        ASSERT_EQ(errors.size(), c.errors.size()) << ::testing::PrintToString(errors);
        for (size_t i = 0; i < errors.size(); ++i)
            EXPECT_EQ(errors[i].rfind(c.errors[i], 0), 0u) << errors[i];
        EXPECT_EQ(column("select resid_busnid from bnak1750 order by 1"), c.stored);
        EXPECT_TRUE(filesIn(org()).empty()) << "the run is no longer clean";
        exec("delete from bnak1750");
    }
}

TEST_F(ConvertTest, RelatedPartyLineWithoutALengthIsCutAtAnyLength)
{
    // 84A124 has no line length: a line longer than its layout is cut and stored as well.
    const std::string extra = line("84A124", {{"seqno", "000001"}, {"trade_tot_sal", "1500"}}) + "   tail";
    writeFile("a.A100", {header("1018100001", CleanHeader, "81A100"), extra});
    run({"a.A100"}, 0);
    for (const std::string& row : errorRows())
        EXPECT_EQ(row.find("A124|1|"), std::string::npos) << row;
    EXPECT_EQ(column("select dat_tp || ':' || seqno || ':' || trade_tot_sal from bnak1775"), Rows{"84:000001:1500"});
}

TEST_F(ConvertTest, IntegerItemThatIsNoWholeNumberGetsItsTypeRow)
{
    // The check of 84A124 tests nothing, so its amounts reach the store as they were read.
    const std::string a124 =
        line("84A124", {{"seqno", "000001"}, {"trade_tot_sal", "1.0"}, {"rest_buy", "0000000000000e5"}});
    writeFile("a.A100", {header("1018100001", CleanHeader, "81A100"), a124});
    const THarnessResult r = run({"a.A100"}, 0);

    for (const TShownBox& b : r.boxes)
        EXPECT_EQ(b.text.find("서식이 중복되었거나"), std::string::npos) << b.text;
    const std::string tail = "항목의 데이타 형식을 확인하십시오.";
    Rows mine;
    for (const std::string& e : errorRows())
        if (e.rfind("A124|", 0) == 0)
            mine.push_back(e.substr(0, e.find(tail) + tail.size()));
    EXPECT_EQ(mine, (Rows{"A124|1|84A124() 서식의 매출거래등_계(0000000000001.0)" + tail,
                          "A124|1|84A124() 서식의 매입거래등_기타(0000000000000e5)" + tail}));
    EXPECT_EQ(column("select count(1) from bnak1775"), Rows{"0"});
    EXPECT_EQ(column("select data_flag from bnak1750"), Rows{"1"});
}

// Lines end at CR LF, CR or LF; a last line break starts no line and the empty lines left at
// the end by extra breaks are no lines, while empty lines within the file are. A file of
// several megabytes (read into large pages) splits the same. A file is written into a
// folder that does not exist yet.
TEST(InputFile, LineBreaks) {
    TestRoot root;
    std::string big;
    std::vector<std::string> bigLines;
    for (int i = 0; big.size() < (std::size_t(5) << 20); ++i) {
        bigLines.push_back(std::string(static_cast<size_t>(i % 300), char('a' + i % 26)));
        big += bigLines.back() + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r");
    }
    while (!bigLines.empty() && bigLines.back().empty()) bigLines.pop_back();
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"", {}},
        {"abc", {"abc"}},
        {"a\r\nb\n", {"a", "b"}},
        {"a\rb\r\n\r\nc", {"a", "b", "", "c"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\r\nb\n\n\r\n", {"a", "", "b"}},
        {"\n\na", {"", "", "a"}},
        {"a\r", {"a"}},
        {big, bigLines},
    };
    int n = 0;
    for (const auto& [content, want] : cases) {
        // Each in a folder not made yet: writing makes it.
        const std::string path = (root.root() / ("new" + std::to_string(n++)) / "in.txt").string();
        std::string why;
        ASSERT_TRUE(UDF_WriteBytes(path, content, why)) << why;
        const std::optional<TInputFile> read = UDF_ReadInput(path, why);
        ASSERT_TRUE(read.has_value()) << why;
        EXPECT_EQ(read->bytes, content);
        EXPECT_EQ(std::vector<std::string>(read->lines.begin(), read->lines.end()), want)
            << content.substr(0, 20);
    }
}

// A folder, a named pipe (with no writer: reading it would wait forever) and a missing file
// are said as such; a large file reports its progress up to the whole.
TEST(InputFile, WhatCannotBeRead) {
    TestRoot root;
    std::string why;
    EXPECT_FALSE(UDF_ReadInput(root.root().string(), why).has_value());
    EXPECT_EQ(why, "폴더입니다.");
    const std::string pipe = (root.root() / "pipe.A100").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(UDF_ReadInput(pipe, why).has_value());
    EXPECT_EQ(why, "일반 파일이 아닙니다.");
    std::string line;
    EXPECT_EQ(UDF_ReadFirstLine(pipe, line, why), TFirstLine::Unreadable);
    EXPECT_EQ(why, "일반 파일이 아닙니다.");
    EXPECT_EQ(UDF_ReadFirstLine((root.root() / "missing.zur").string(), line, why), TFirstLine::None);
    EXPECT_EQ(UDF_ReadFirstLine(root.root().string(), line, why), TFirstLine::None) << "a folder holds no file";
    EXPECT_FALSE(UDF_ReadInput((root.root() / "missing.A100").string(), why).has_value());
    EXPECT_EQ(why, "파일이나 폴더가 없습니다.");
    const std::string path = (root.root() / "big.A100").string();
    ASSERT_TRUE(UDF_WriteBytes(path, std::string((std::size_t(17) << 20) + 5, 'x'), why)) << why;
    std::vector<double> shares;
    const auto read = UDF_ReadInput(path, why, [&](double share) { shares.push_back(share); });
    ASSERT_TRUE(read.has_value()) << why;
    EXPECT_EQ(read->bytes.size(), (std::size_t(17) << 20) + 5);
    ASSERT_FALSE(shares.empty());
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
    EXPECT_EQ(shares.back(), 1.0);
}

// The lines of a file read stay views into its own bytes after it is moved or copied, also
// for a file so short that its bytes live inside the string object.
TEST(InputFile, LinesFollowTheBytesWhenMovedOrCopied) {
    TestRoot root;
    for (const std::string& content : {std::string("81A1\r\nxy\n"), "81A100" + std::string(40, 'x') + "\nyz"}) {
        const std::string path = (root.root() / "in.txt").string();
        std::string why;
        ASSERT_TRUE(UDF_WriteBytes(path, content, why)) << why;
        std::optional<TInputFile> read = UDF_ReadInput(path, why);
        ASSERT_TRUE(read.has_value()) << why;
        TInputFile moved;
        moved = std::move(*read);
        const TInputFile copied = moved;
        const TInputFile movedAgain(std::move(moved));
        for (const TInputFile* f : {&copied, &movedAgain}) {
            ASSERT_EQ(f->lines.size(), 2u);
            for (std::string_view l : f->lines) {
                EXPECT_GE(l.data(), f->bytes.data());
                EXPECT_LE(l.data() + l.size(), f->bytes.data() + f->bytes.size());
            }
            EXPECT_EQ(std::string(f->lines[0]), content.substr(0, content.find_first_of("\r\n")));
        }
    }
}

}  // namespace
