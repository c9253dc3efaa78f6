// The verification run: its gates, the total checks of each file, the cross-file check and the
// run of a clean pair of files end to end.
#include <QProcess>

#include "stockcheck/core/StockConfig.h"
#include "stockcheck/core/StockDriver.h"
#include "stockcheck/core/StockSums.h"
#include "tests/stockcheck/BusinessFiles.h"

using namespace stocktest;

namespace {

const std::string X = "X1238112.345", Y = "Y1238112.345";
const std::string NoErrors = "오류가 없는 전산매체입니다.";

class DriverTest : public StockTest {
public:
    void SetUp() override {
        StockTest::SetUp();
        DataPath = (root_.client() / "data").string() + "/";
        fs::create_directories(DataPath);
    }
    void write(const std::string& name, const std::vector<std::string>& lines) {
        zur::linebuilder::writeInputFile(DataPath + name, lines);
    }
    void writePair() {
        write(X, biz.xLines(lines_));
        write(Y, biz.yLines(lines_));
    }
    stock::TConvertOutcome convert(const std::vector<std::string>& names) { return stock::UDF_ConvertSelected(names); }
    bool shown(const std::string& text) const {
        for (const auto& t : person_.infos)
            if (t.size() >= text.size() && t.compare(t.size() - text.size(), text.size(), text) == 0) return true;
        return false;
    }
    zur::linebuilder::LineBuilder& lb() { return lines_; }
    BusinessFiles biz;
};

}  // namespace

TEST_F(DriverTest, CleanPairEndToEnd) {
    writePair();
    EXPECT_EQ(convert({X, Y}), stock::TConvertOutcome::Clean);
    EXPECT_EQ(stock::ErrorList, "");
    EXPECT_TRUE(shown(NoErrors));
    EXPECT_EQ(count("select count(*) from bnak1991"), 4);
    EXPECT_EQ(count("select count(*) from bnak1994"), 2);
    EXPECT_EQ(person_.captions.back(), "[Y1238112.345] 파일 오류검증 (2/2)");

    // One broken total of the Y file: reported once, and no cross-file check follows.
    biz.transferTotal["trns_stk_cnt"] = "400";
    writePair();
    EXPECT_EQ(convert({X, Y}), stock::TConvertOutcome::Errors);
    EXPECT_EQ(entries(), (std::vector<std::string>{
                             "[주식.출자지분양도명세서] 서식의 합계관련 오류검증\r\n\tC 레코드[양도내용] 주식수(출자좌수)의 계(400)가 "
                             "개별주식수의 합계(500)와 일치하지 않습니다 "}));

    // One broken cross-file rule: the Y file lists 400 shares of the seller's 500.
    biz.transfer["trns_stk_cnt"] = "400";
    writePair();
    EXPECT_EQ(convert({X, Y}), stock::TConvertOutcome::Errors);
    EXPECT_EQ(entries(), (std::vector<std::string>{
                             "[주식등변동상황명세서] 서식의 C 레코드[주식수변동상황] 사업자(주민)등록번호(8001011234567)의 "
                             "양도주식수(500)와 [주식,출자지분양도명세서] 서식의 C 레코드[양도내용] 주식수(출자좌수)(400)가 "
                             "일치하지 않습니다."}));
}

TEST_F(DriverTest, GatesOfTheRun) {
    struct Case {
        const char* name;
        std::function<void(DriverTest&)> prepare;
        std::vector<std::string> selected;
        stock::TConvertOutcome outcome;
        std::string box;          // the ending of a message box the run must show
    };
    auto xOnly = [](DriverTest& t) { t.write(X, t.biz.xLines(t.lb())); };
    const std::vector<Case> cases = {
        {"X file alone: record and total checks", xOnly, {X}, stock::TConvertOutcome::Clean, NoErrors},
        {"Y file alone is refused", [](DriverTest& t) { t.writePair(); }, {Y}, stock::TConvertOutcome::Refused,
         "오류 검증은 주식.출자지분양도명세서(Y1238112.345) 파일만 검증할 수 없습니다.\r\n"
         "주식등 변동상황명세서(X1238112.345) 파일과 같이 선택하여 주십시오."},
        {"missing Y file: no cross-file check and no all-clear", xOnly, {X, Y}, stock::TConvertOutcome::Stopped,
         "/Y1238112.345파일을 찾을수 없습니다."},
        {"second line not B stops the run",
         [](DriverTest& t) {
             auto l = t.biz.xLines(t.lb());
             std::swap(l[1], l[2]);
             t.write(X, l);
             t.write(Y, t.biz.yLines(t.lb()));
         },
         {X, Y}, stock::TConvertOutcome::Stopped, "<X1238112.345>\r\n2번째 라인의 서식이 B Record가 아닙니다."},
        {"file of two lines",
         [](DriverTest& t) {
             auto l = t.biz.xLines(t.lb());
             t.write(X, {l[0], l[1]});
         },
         {X}, stock::TConvertOutcome::Stopped, "<X1238112.345>\r\n화일이 라인수가 3라인 미만입니다."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(DataPath);
        fs::create_directories(DataPath);
        person_.infos.clear();
        c.prepare(*this);
        EXPECT_EQ(convert(c.selected), c.outcome);
        EXPECT_TRUE(shown(c.box)) << (person_.infos.empty() ? "" : person_.infos.back());
        if (c.outcome != stock::TConvertOutcome::Clean) {
            EXPECT_FALSE(shown(NoErrors));
        }
    }
}

TEST_F(DriverTest, SecondARecordStopsTheFileAfterItsEarlierLinesWereStored) {
    auto l = biz.xLines(lines_);
    l.insert(l.begin() + 4, l[0]);   // line 5
    write(X, l);
    EXPECT_EQ(convert({X}), stock::TConvertOutcome::Errors);
    ASSERT_FALSE(person_.infos.empty());
    EXPECT_EQ(person_.infos[0], "5라인 <X1238112.345>\r\n파일내에 A Record가 중복되어 있습니다. 해당파일의 처리를 중지합니다.");
    EXPECT_EQ(count("select count(*) from bnak1991"), 2);
    // The total check ran over the lines stored so far: two C lines of the four announced.
    ASSERT_FALSE(entries().empty());
    EXPECT_NE(entries()[0].find("주식수변동상황건수(4)와 C 레코드[주식수변동상황]에 입력 건수(2)가 일치하지 않습니다."),
              std::string::npos);
}

TEST_F(DriverTest, CancelInTheFirstFileStillTotalsItAndReadsNoFurther) {
    writePair();
    person_.cancelAfterLines = 3;
    stock::ErrCount = 0;
    const stock::TRunResult r = stock::UDP_FileToTable({X, Y});
    EXPECT_FALSE(r.allVerified);
    EXPECT_FALSE(r.crossChecked);
    EXPECT_EQ(count("select count(*) from bnak1991"), 1);
    EXPECT_EQ(count("select count(*) from bnak1992"), 0);
    // The total check of the part that was read: one C line of the four announced.
    ASSERT_FALSE(entries().empty());
    EXPECT_NE(entries()[0].find("입력 건수(1)가 일치하지 않습니다."), std::string::npos);
}

TEST_F(DriverTest, RecordErrorsNameTheLineAndSkipTheTotals) {
    biz.buyer["rtn_stkhld"] = "";
    auto l = biz.xLines(lines_);
    l.push_back(lines_.line("C41", biz.transfer));   // a transfer line in the X file
    write(X, l);
    EXPECT_EQ(convert({X}), stock::TConvertOutcome::Errors);
    EXPECT_EQ(entries(), (std::vector<std::string>{"[주식등 변동상황명세서] C레코드[주식수변동상황]의 [일련번호 : 000004]\r\n\t"
                                                   "주주(김철수:7001011234567)의 지배주주와의관계가 입력되지 않았습니다."}));
    EXPECT_EQ(count("select count(*) from bnak1994"), 1);   // checked and stored as a Y-file C record
}

// The stock pair that the run command puts beside the sample returns verifies without errors,
// so that a newcomer sees stockcheck work.
TEST_F(DriverTest, ShippedSamplePairHasNoErrors) {
    QProcess make;
    make.start("bash", {QString::fromStdString((TestRoot::sourceDir() / "scripts" / "make-samples.sh").string()),
                        QString::fromStdString(ZUR_BINARY_DIR "/tools/linebuilder/linebuilder"),
                        QString::fromStdString(root_.dbPath().string()), QString::fromStdString(DataPath)});
    ASSERT_TRUE(make.waitForFinished(120000));
    ASSERT_EQ(make.exitCode(), 0) << make.readAllStandardError().toStdString();
    EXPECT_EQ(stock::UDF_ListStockFiles(DataPath), (std::vector<std::string>{"X1018112.345", "Y1018112.345"}));
    EXPECT_EQ(convert({"X1018112.345", "Y1018112.345"}), stock::TConvertOutcome::Clean);
    EXPECT_EQ(stock::ErrorList, "");
    EXPECT_TRUE(shown(NoErrors));
    EXPECT_EQ(count("select count(*) from bnak1991"), 4);
}

// The cross-file check sums the transfers per taker for every seller: a database of an
// earlier installation gets the index that finds them at the start of a run.
TEST_F(DriverTest, DatabaseOfAnEarlierInstallationGetsTheTakerIndex) {
    DataModule1.DB_dIver.exec("drop index bnak1994_taker");
    writePair();
    EXPECT_EQ(convert({X, Y}), stock::TConvertOutcome::Clean);
    EXPECT_EQ(count("select count(*) from sqlite_master where type = 'index' and name = 'bnak1994_taker'"), 1);
}
