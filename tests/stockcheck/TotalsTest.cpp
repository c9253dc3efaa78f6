// The total checks of the two files and the cross-file check over the work tables, single- and
// per-period.
#include "stockcheck/core/StockDriver.h"
#include "stockcheck/core/StockSums.h"
#include "tests/stockcheck/BusinessFiles.h"

using namespace stocktest;

namespace {

// The headers of the X and Y total checks; each ends with CR LF and a tab, right before the
// message.
const std::string XP = "[주식등변동상황명세서] 서식의 합계관련 오류검증\r\n\t";
const std::string YP = "[주식.출자지분양도명세서] 서식의 합계관련 오류검증\r\n\t";

class TotalsTest : public StockTest {
public:
    void SetUp() override {
        StockTest::SetUp();
        fs::create_directories(root_.client() / "data");
    }
    // Runs the two files (made from the business) and returns the entries of the run.
    std::vector<std::string> run(const BusinessFiles& b, bool both = true) {
        // The conversion reads the named files from DataPath, so it is pointed at the folder where
        // they are written, with a trailing slash.
        const std::string dir = (root_.client() / "data").string() + "/";
        DataPath = dir;
        zur::linebuilder::writeInputFile(dir + "X1238112.345", b.xLines(lines_));
        zur::linebuilder::writeInputFile(dir + "Y1238112.345", b.yLines(lines_));
        // When both is false, the Y file is written but only the X file is selected.
        stock::UDF_ConvertSelected(both ? std::vector<std::string>{"X1238112.345", "Y1238112.345"}
                                        : std::vector<std::string>{"X1238112.345"});
        return entries();
    }
    BusinessFiles biz;
};

// A named change to the default business, applied before the run, paired with the exact entries
// the run must produce, in order.
struct Case {
    const char* name;
    std::function<void(BusinessFiles&)> edit;
    std::vector<std::string> expected;
};

}  // namespace

TEST_F(TotalsTest, TotalsOfTheTwoFiles) {
    const std::vector<Case> cases = {
        {"clean", [](BusinessFiles&) {}, {}},
        {"subtotal and holders do not add up to the total",
         [](BusinessFiles& b) {
             // The default business has a subtotal of 0 and holders totalling 10,000. After these
             // edits, the opening sum is 400 + 9,100 = 9,500 and the closing sum is 400 + 9,100 as
             // well, both against a total of 10,000, so both checks report.
             b.subtotal["gicho_jusik"] = "400";
             b.subtotal["gimal_jusik"] = "400";
             b.seller["gicho_jusik"] = "5100";
             b.seller["gimal_jusik"] = "4600";
         },
         {XP + "C 레코드[주식수변동상황] 기초주식수의 합계(10,000)가 소액주주의 소계(400) + 개별주주보유주식수(9,100)와 일치하지 않습니다 ",
          XP + "C 레코드[주식수변동상황] 기말주식수의 합계(10,000)가 소액주주의 소계(400) + 개별주주보유주식수(9,100)와 일치하지 않습니다 "}},
        {"announced count differs", [](BusinessFiles& b) { b.b40["chng_stk_qty"] = "000005"; },
         {XP + "B 레코드[자본금변동상황] 주식수변동상황건수(5)와 C 레코드[주식수변동상황]에 입력 건수(4)가 일치하지 않습니다."}},
        {"no count announced: only the submitter and date rules",
         [](BusinessFiles& b) {
             // With an announced count of 0, even a wrong total (1) produces no entry.
             b.b40["chng_stk_qty"] = "000000";
             b.total["gicho_jusik"] = "1";
         },
         {}},
        {"taxpayer files for another corporation", [](BusinessFiles& b) { b.a["submit_busnid"] = "9999999999"; },
         {XP + "A 레코드[기본사항] 제출자 구분(2)이 '2:납세자'이면서 제출자 사업자등록번호(9999999999)와 B 레코드[자본금변동상황]의 "
               "신고법인 사업자등록번호(1238112345)가 일치하지 않습니다.",
          YP + "A 레코드[기본사항] 제출자 구분(2)이 '2:납세자'이면서 제출자 사업자등록번호(9999999999)와 B 레코드[법인사항]의 "
               "신고법인 사업자등록번호(1238112345)가 일치하지 않습니다."}},
        {"a holder twice", [](BusinessFiles& b) { b.buyer["stk_busnid_resid"] = "8001011234567"; },
         {XP + "C 레코드[주식수변동상황] 사업자(주민)등록번호(8001011234567)가 중복되었습니다."}},
        {"ratio cut to a tenth agrees", [](BusinessFiles& b) { b.seller["gicho_rate_t"] = "6009"; }, {}},
        {"ratio of the total line off by a tenth", [](BusinessFiles& b) { b.total["gicho_rate_t"] = "9990"; },
         {XP + "C 레코드[주식수변동상황] 기초지분율(99.9%)이 기초주식수(10,000) / ( B 레코드[자본금변동상황] "
               "당기초_총발행주식수_보통주(10,000) + 당기초_총발행주식수_우선주(0) ) x 100% ±0.1(허용오차)과 일치하지 않습니다."}},
        // 5,300 / 10,000 comes out just below 0.53 in extended precision: x 100 x 10 is cut to
        // 529, and the stated 53.00 % gives 530.
        {"ratio as the quotient gives it",
         [](BusinessFiles& b) {
             // One edit causes three entries: the holders' sum, the B total against the C total,
             // and the ratio.
             b.total["gicho_jusik"] = "5300";
             b.total["gicho_rate_t"] = "5300";
         },
         {XP + "C 레코드[주식수변동상황] 기초주식수의 합계(5,300)가 소액주주의 소계(0) + 개별주주보유주식수(10,000)와 일치하지 않습니다 ",
          XP + "B 레코드[자본금변동상황] 당기초_총발행주식수_보통주(10,000) + 당기초_총발행주식수_우선주(0)가 C 레코드[주식수변동상황] "
               "기초주식수_합계(5,300)와 일치하지 않습니다.",
          XP + "C 레코드[주식수변동상황] 기초지분율(53%)이 기초주식수(5,300) / ( B 레코드[자본금변동상황] "
               "당기초_총발행주식수_보통주(10,000) + 당기초_총발행주식수_우선주(0) ) x 100% ±0.1(허용오차)과 일치하지 않습니다."}},
        {"one B record with a listing change date always fails", [](BusinessFiles& b) { b.b40["regst_dt"] = "20241231"; },
         {"B레코드의 상장(등록)변경일(20241231)은 사업연도(종료일자)()와 같아야 합니다."}},
        {"a C line of another corporation", [](BusinessFiles& b) { b.buyer["rtn_busnid"] = "1238112346"; },
         {XP + "B 레코드[자본금변동상황] 신고법인의 사업자등록번호(1238112345)와 C 레코드[주식수변동상황] 일련번호[000004] "
               "신고법인의 사업자등록번호(1238112346)가 일치하지 않습니다."}},
        {"Y file announces three transfers", [](BusinessFiles& b) { b.b41["rtn_trns_cnt"] = "3"; },
         {YP + "B 레코드[법인사항] 양도사항건수(3)와 C 레코드[양도내용]에 입력 건수(2)가 일치하지 않습니다."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BusinessFiles b;
        c.edit(b);
        EXPECT_EQ(run(b), c.expected);
    }
}

TEST_F(TotalsTest, PerPeriodFilesNameTheYearInEveryMessage) {
    BusinessFiles b;
    // Giving every C line of both files the same year end turns on the per-period checks, whose
    // messages name that year.
    for (Values* v : {&b.total, &b.subtotal, &b.seller, &b.buyer, &b.transferTotal, &b.transfer})
        (*v)["busn_year_to_dt"] = "20241231";
    EXPECT_EQ(run(b), std::vector<std::string>{});
    // The transfer now has 300 shares against the X file's 500 and a date one day after the year
    // end, so the two cross-file entries both name 20241231.
    b.transfer["trns_stk_cnt"] = "300";
    b.transferTotal["trns_stk_cnt"] = "300";
    b.transfer["trns_dt"] = "20250101";
    EXPECT_EQ(run(b), (std::vector<std::string>{
                          "[주식등변동상황명세서] 서식의 사업연도(종료일자)[20241231]일때의 C 레코드[주식수변동상황] "
                          "사업자(주민)등록번호(8001011234567)의 양도주식수(500)와 [주식,출자지분양도명세서] 서식의 "
                          "C 레코드[양도내용] 주식수(출자좌수)(300)가 일치하지 않습니다.",
                          "[주식,출자지분양도명세서] 서식의 사업연도(종료일자)[20241231]일때의 C 레코드[양도내용] "
                          "양도일자(20250101)가 [주식등변동상황명세서] 서식의 B 레코드[자본금변동상황] "
                          "사업년도(20240101 ~ 20241231) 기간내에 있지 않습니다."}));
    // The buyer and total rise by 501 so that the C lines agree with each other but the total
    // exceeds B's 10,000 closing shares. Only the X file is selected, and its first entry is
    // expected to name the year.
    b.buyer["gimal_jusik"] = "4501";
    b.buyer["inc1"] = "501";
    b.total["inc1"] = "501";
    b.total["gimal_jusik"] = "10001";
    EXPECT_EQ(run(b, false)[0], XP + "사업연도(종료일자)[20241231]일때의 B 레코드[자본금변동상황] 당기말_총발행주식수_보통주(10,000) + "
                                     "당기말_총발행주식수_우선주(0)가 C 레코드[주식수변동상황] 기말주식수_합계(10,001)와 일치하지 않습니다.");
}

TEST_F(TotalsTest, CrossFileRules) {
    const std::vector<Case> cases = {
        {"two transfers against one decrease",
         [](BusinessFiles& b) {
             // Together with the extra line added in the loop, the transfers total 300 + 100 = 400
             // against the X file's decrease of 500, and rtn_trns_cnt announces three lines.
             b.transfer["trns_stk_cnt"] = "300";
             b.transferTotal["trns_stk_cnt"] = "400";
             b.b41["rtn_trns_cnt"] = "3";
         },
         {"[주식등변동상황명세서] 서식의 C 레코드[주식수변동상황] 사업자(주민)등록번호(8001011234567)의 양도주식수(500)와 "
          "[주식,출자지분양도명세서] 서식의 C 레코드[양도내용] 주식수(출자좌수)(400)가 일치하지 않습니다."}},
        {"a transferor the X file does not list", [](BusinessFiles& b) { b.transfer["busnid_taker"] = "6001011234567"; }, {}},
        {"a transfer one day after the year end", [](BusinessFiles& b) { b.transfer["trns_dt"] = "20250101"; },
         {"[주식,출자지분양도명세서] 서식의 C 레코드[양도내용] 양도일자(20250101)가 [주식등변동상황명세서] 서식의 "
          "B 레코드[자본금변동상황] 사업년도(20240101 ~ 20241231) 기간내에 있지 않습니다."}},
        {"a Y file without transfers",
         [](BusinessFiles& b) {
             // A Y file announcing no transfers cannot be filed, and the entry says so without a
             // form header.
             b.b41["rtn_trns_cnt"] = "0";
         },
         {"[주식,출자지분양도명세서] 서식의 사업연도(종료일자)[]일때의 B레코드[법인사항]의 양도사항건수(0)가 '0'일 경우 "
          "[주식,출자지분양도명세서] 서식을 신고할 수 없습니다."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BusinessFiles b;
        c.edit(b);
        // The third transfer of the first case: 100 shares of the same seller.
        if (std::string(c.name) == "two transfers against one decrease") {
            const std::string dir = (root_.client() / "data").string() + "/";
            DataPath = dir;
            auto y = b.yLines(lines_);
            y.push_back(lines_.line("C41", with(b.transfer, {{"seqno", "000003"}, {"trns_stk_cnt", "100"}})));
            zur::linebuilder::writeInputFile(dir + "X1238112.345", b.xLines(lines_));
            zur::linebuilder::writeInputFile(dir + "Y1238112.345", y);
            stock::UDF_ConvertSelected({"X1238112.345", "Y1238112.345"});
            EXPECT_EQ(entries(), c.expected);
            // The case has already run and been checked, so the shared run below is skipped.
            continue;
        }
        EXPECT_EQ(run(b), c.expected);
    }
}
