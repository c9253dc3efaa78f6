// The B record of the holdings-change file: record rules, the steps of the change groups with
// their running counts and face values, and the final rules.
#include "stockcheck/core/StockChecks.h"
#include "tests/stockcheck/StockFixture.h"

using namespace stocktest;

namespace {

// A corporation of 10,000 common shares at 5,000 won that issues 1,000 more for cash.
const Values Clean = {{"txoff_cd", "123"},
                      {"rtn_busnid", "1238112345"},
                      {"rtn_trade_nm", "가나상사"},
                      {"rtn_chief_nm", "홍길동"},
                      {"busn_year_fr_dt", "20240101"},
                      {"busn_year_to_dt", "20241231"},
                      {"tot_stk_qty_init_ord", "10000"},
                      {"tot_stk_qty_end_ord", "11000"},
                      {"face_amt_init", "5000"},
                      {"face_amt_end", "5000"},
                      {"capt_init", "50000000"},
                      {"capt_end", "55000000"},
                      {"chng_dt1", "20240301"},
                      {"chng_cause_cd1", "01"},
                      {"chng_tp1", "1"},
                      {"chng_stk_qty1", "1000"},
                      {"chng_stk_face_amt1", "5000"},
                      {"chng_stk_issue_amt1", "10000"},
                      {"chng_capt_amt1", "5000000"},
                      {"chng_stk_qty", "000003"}};

// The same increase entered in group 2 with group 1 blank.
const Values SecondGroupOnly = {
    {"chng_dt1", ""},        {"chng_cause_cd1", ""},          {"chng_tp1", ""},
    {"chng_stk_qty1", "0"},  {"chng_stk_face_amt1", "0"},      {"chng_stk_issue_amt1", "0"},
    {"chng_capt_amt1", "0"}, {"chng_dt2", "20240301"},         {"chng_cause_cd2", "01"},
    {"chng_tp2", "1"},       {"chng_stk_qty2", "1000"},        {"chng_stk_face_amt2", "5000"},
    {"chng_stk_issue_amt2", "10000"}, {"chng_capt_amt2", "5000000"}};

// A split of the common shares from 5,000 to 500 won.
const Values Split = {{"tot_stk_qty_end_ord", "100000"}, {"face_amt_end", "500"},      {"chng_cause_cd1", "07"},
                      {"chng_stk_qty1", "100000"},       {"chng_stk_face_amt1", "500"}, {"chng_stk_issue_amt1", "0"},
                      {"chng_capt_amt1", "0"}};

// The same split for both kinds on one day: 2,000 preferred shares become 20,000.
Values bothKinds(const char* first, const char* second) {
    // Maps a share kind to its count after the tenfold split. "1" gives 10,000 × 10 = 100,000, and
    // any other kind gives the preferred 2,000 × 10 = 20,000.
    auto q = [](const char* k) { return std::string(k) == "1" ? "100000" : "20000"; };
    // Group 2 repeats group 1's date and cause, so the two calls differ only in the order of
    // kinds. ("1", "2") passes, and ("2", "1") draws the kind-order message.
    return with(Split, {{"tot_stk_qty_init_pre", "2000"}, {"tot_stk_qty_end_pre", "20000"}, {"chng_tp1", first},
                        {"chng_stk_qty1", q(first)}, {"chng_dt2", "20240301"}, {"chng_cause_cd2", "07"},
                        {"chng_tp2", second}, {"chng_stk_qty2", q(second)}, {"chng_stk_face_amt2", "500"}});
}

// Expected alone when the check stops on a value it cannot read, such as a dated group with blank
// shares. Each test file defines its own copy inside its anonymous namespace, so the two do not
// clash.
const std::string Exception = "입력항목 중에서 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";

// The start count is fixed at 10,000 because no case changes Clean's tot_stk_qty_init_ord. Callers
// pass end and diff already formatted with thousands separators, as in endCommon("11,000",
// "1,000").
std::string endCommon(const char* end, const char* diff) {
    return std::string("당기말_총발행주식수_보통주(") + end + ")가 (당기초_총발행주식수_보통주(10,000) + " +
           "당기초로 부터 원인코드별로 증가(감소)한 발행주식수_보통주 합계(" + diff + "))와 일치하지 않습니다.";
}

// name labels the SCOPED_TRACE, and changes are laid over Clean with with(). expected lists the
// messages in the order the check emits them; an empty list means the record must pass.
struct Case {
    const char* name;
    Values changes;
    std::vector<std::string> expected;
};

}  // namespace

// Every case runs the same B40 check on Clean with a few fields changed. Clean balances: 10,000 +
// 1,000 = 11,000 shares at the end, and 50,000,000 + 1,000 × 5,000 = 55,000,000 of capital.
TEST_F(StockTest, CapitalChangeRecord) {
    // The split keeps capital 0, since 10,000 × 5,000 = 100,000 × 500. The remainder merger gives
    // 3,333 × 15,000 = 49,995,000 against 50,000,000. The face-value reduction reports 10,000 ×
    // 2,500 = 25,000,000 of capital. The out-of-order groups add 500 at 5,000 = 2,500,000 with an
    // end count of 11,500 = 10,000 + 1,000 + 500, so only the date order is reported.
    const std::vector<Case> cases = {
        {"clean increase", {}, {}},
        {"no corporation number", {{"rtn_busnid", ""}}, {"신고법인_사업자등록번호가 입력되지 않았습니다."}},
        {"names missing", {{"rtn_trade_nm", ""}, {"rtn_chief_nm", ""}},
         {"신고법인_법인명이 입력되지 않았습니다.", "신고법인_대표자성명이 입력되지 않았습니다."}},
        {"listing change not a date", {{"regst_dt", "20241332"}}, {"상장(등록)변경일(20241332)을 확인하십시오."}},
        {"merger date of zeros is not tested", {{"merge_part_dt", "00000000"}}, {}},
        {"merger date not a date", {{"merge_part_dt", "2024"}}, {"합병. 분할일(2024)을 확인하십시오."}},
        {"issue price missing for a paid-in increase", {{"chng_stk_issue_amt1", "0"}},
         {"변동_원인코드가 유상증자(01), 출자전환(03), 유상감자(05)인 경우변동_주당발행(인수)가액1(0)은 반드시 입력해야 "
          "합니다."}},
        {"group 1 blank, group 2 filled", SecondGroupOnly,
         {"변동_일자1()가 없으면 변동_일자2(20240301)는 입력할 수 없습니다.(변동_일자1 부터 순서대로 입력하셔야 합니다.)"}},
        {"blank date with a cause", {{"chng_dt1", ""}},
         {"변동_일자1 이(가) 공백인 경우 원인코드, 종류는 공백이어야 하고, 주식수, 주당액면가액, 주당발행(인수)가액, "
          "증가(감소)자본금은 0이어야 합니다.",
          endCommon("11,000", "1,000")}},
        {"impossible date", {{"chng_dt1", "20240231"}}, {"변동_일자1(20240231)를 확인하십시오."}},
        {"date after the year end", {{"chng_dt1", "20250101"}},
         {"변동_일자1(20250101)는 사업연도_시작일자(20240101)보다 작거나사업연도_종료일자(20241231)보다 클 수 없습니다."}},
        {"groups out of order",
         {{"chng_dt1", "20240601"}, {"chng_dt2", "20240301"}, {"chng_cause_cd2", "02"}, {"chng_tp2", "1"},
          {"chng_stk_qty2", "500"}, {"chng_stk_face_amt2", "5000"}, {"chng_capt_amt2", "2500000"},
          {"tot_stk_qty_end_ord", "11500"}},
         {"변동_일자1(20240601)가 변동_일자2(20240301)보다 이후일 수 없습니다."}},
        {"unknown cause leaves the count", {{"chng_cause_cd1", "10"}},
         {"변동_원인코드1(10)는 없는 코드입니다.", endCommon("11,000", "1,000")}},
        {"unknown share kind", {{"chng_tp1", "3"}}, {"변동_종류1(3)는 없는 코드입니다.", endCommon("11,000", "1,000")}},
        {"capital not shares times face value", {{"chng_capt_amt1", "4000000"}},
         {"변동_증가(감소)자본금1(4,000,000)이 ( 변동_주식수1(1,000) ) x 변동_주당액면가액1(5,000)와 일치하지 않습니다."}},
        {"face value at the end differs", {{"face_amt_end", "4000"}},
         {"당기말_주당액면가액(4,000)이 최종 발행주식수_주당액면가액(5,000)와 일치하지 않습니다."}},
        {"shares at the start without face value", {{"face_amt_init", "0"}},
         {"당기초_총발행주식수_보통주(10,000) + 당기초_총발행주식수_우선주(0)가 '0'이 아닐 때 당기초_주당액면가액(0)은 "
          "'0'보다 커야 합니다."}},
        {"face-value split", Split, {}},
        {"split to the wrong count", with(Split, {{"chng_stk_qty1", "90000"}}),
         {"액면분할, 주식병합일때 변동_주식수1(90,000)가 { 보통주 누적수량(10,000) x ( 액면분할 또는 주식병합 전 "
          "액면가액(5,000) } / 변동_주당액면가액1(500)과 일치하지 않습니다.",
          endCommon("100,000", "10,000")}},
        {"split with capital", with(Split, {{"chng_capt_amt1", "1"}}),
         {"변동_원인코드가 액면분할(07), 주식병합(08)인 경우변동_증가(감소)자본금1(1)은 '0'이어야 합니다.",
          "변동_원인코드가 '07', '08'인 경우변동_증가(감소)자본금1(1)는 반드시 '0'이어야 합니다."}},
        {"merger to a count that leaves a remainder",
         with(Split, {{"chng_cause_cd1", "08"}, {"chng_stk_qty1", "3333"}, {"chng_stk_face_amt1", "15000"},
                      {"tot_stk_qty_end_ord", "3333"}, {"face_amt_end", "15000"}}),
         {"액면분할, 주식병합일때 주식수(3,333) x 주당액면가액(15,000 가 액면분할전의 보통주 누적수량(10,000) x  "
          "액면분할, 주식병합 이전의 주당액면가액(5,000) 과 일치하지 않습니다."}},
        {"split of both kinds in order", bothKinds("1", "2"), {}},
        {"split of both kinds reversed", bothKinds("2", "1"),
         {"액면분할, 주식병합일 경우 변동_주식종류('2','1')는 '1:보통주','2:우선주'의 순서대로 입력되어야 합니다. "}},
        {"capital reduction by face value",
         {{"chng_cause_cd1", "15"}, {"chng_stk_qty1", "10000"}, {"chng_stk_face_amt1", "2500"},
          {"chng_stk_issue_amt1", "0"}, {"chng_capt_amt1", "25000000"}, {"tot_stk_qty_end_ord", "10000"},
          {"face_amt_end", "2500"}},
         {}},
        {"capital reduction of the wrong count",
         {{"chng_cause_cd1", "15"}, {"chng_stk_qty1", "9000"}, {"chng_stk_face_amt1", "2500"},
          {"chng_stk_issue_amt1", "0"}, {"chng_capt_amt1", "22500000"}, {"tot_stk_qty_end_ord", "10000"},
          {"face_amt_end", "2500"}},
         {"액면가액감소 감자일 경우 보통주 주식수(9,000)가 ( 보통주 누적수량(10,000)과 일치하지 않습니다.",
          "당기말_주당액면가액(2,500)이 최종 발행주식수_주당액면가액(5,000)와 일치하지 않습니다."}},
        {"a dated group with blank shares ends the check", {{"chng_stk_qty1", ""}}, {Exception}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the messages of the previous case would count against this one.
        clearList();
        // The merged values go to cut as a B40 record before the check runs.
        cut("B40", with(Clean, c.changes));
        // The check must return true exactly when no message is expected.
        EXPECT_EQ(stock::UDF_RecCheck40B("P:"), c.expected.empty());
        // Compared as vectors, so both the texts and their order must match.
        EXPECT_EQ(messages(), c.expected);
    }
}
