// Sum checks of forms A186 to A196 over returns stored from lines, one table of cases per
// form.
#include "checks/DBChecks.h"
#include "tests/sum/SumFixture.h"

namespace {

// Ending shared by every fallback row below. A check that ends in its exception path reports one
// row: its form's prefix followed by this text. The cases that reach it give, as a fifth field, an
// SQL statement that breaks the stored table.
const std::string Fallback =
    "합계관련 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";
// Ending of the mismatch rows of A193, A194, A195 and A196, appended right after the bracketed
// total amount.
const std::string Differs = "이 일치하지 않습니다.";

// Parameterised over TSumCase, so each INSTANTIATE_TEST_SUITE_P table below adds one test per
// entry, named through sumCaseName.
class PlansAndSheets : public SumCaseTest {};

// Each case hands runCase its check, its records and the rows it expects, and, in the fallback
// cases, the statement that breaks the store.
TEST_P(PlansAndSheets, RowsOfTheRules) { runCase(); }

// One 83A186 plan record. The page defaults to "1", so callers pass it only where a case needs
// several plan pages, which the check counts.
TRec plan(const char* article, const char* transferValue, const char* page = "1") {
    return {"83A186", {{"page", page}, {"law_rule_tp", article}, {"trns_amt_tot", transferValue}}};
}
// One asset line at seqno 000001 on the given page. Calling it twice for a page adds a second
// line, not a second page.
TRec asset(const char* page) { return {"84A186", {{"page", page}, {"seqno", "000001"}}}; }

// Ending of the A186 row that follows the two page counts.
const std::string A186Tail =
    "가 일치하지 않습니다.(관련법조항이 1,2,3 또는, 4이면서 양도가액 합계가 있으면 양도자산명세를 입력하셔야 합니다.)";

// In the first case the plans span pages 1 and 2, and the three asset lines also span two pages,
// so both counts are 2. An article 4 plan with a zero value and no assets passes, while article 1
// plans with zero values fail, so the value lets off article 4 only. Article 5 passes even with
// one plan page against two asset pages.
INSTANTIATE_TEST_SUITE_P(
    A186, PlansAndSheets,
    ::testing::Values(
        TSumCase{"Article4WithValueAndAssetsOnEveryPlan",
                 UDF_DBSum_A186,
                 {plan("4", "100", "1"), plan("1", "0", "2"), asset("1"), asset("2"), asset("2")},
                 {}},
        TSumCase{"Article4WithoutValuePasses", UDF_DBSum_A186, {plan("4", "0")}, {}},
        TSumCase{"Article5Passes", UDF_DBSum_A186, {plan("5", "100"), asset("1"), asset("2")}, {}},
        // The first plan in stored order gives the article.
        TSumCase{
            "FirstPlanArticle1WithoutAssets",
            UDF_DBSum_A186,
            {plan("1", "0", "1"), plan("5", "0", "2")},
            {"84|A186|A186(이전계획서) 서식의 이전계획 페이지 수(2)와 양도자산 페이지 수(0)" + A186Tail}},
        TSumCase{"ArticleThatIsNoNumberEndsInTheFallbackRow",
                 UDF_DBSum_A186,
                 {plan("1", "0")},
                 {"84|A186|A186(이전계획서) 서식의  " + Fallback},
                 "update bnak1873 set law_rule_tp = 'x'"}),
    sumCaseName);

// One 83A188 line. The repaid amount summed over the other lines is compared with the one on the
// 999999 line, and the row names that seqno.
TRec repayment(const char* seqno, const char* debt, const char* planned, const char* repaid) {
    return {
        "83A188",
        {{"seqno", seqno}, {"af_debt_amt", debt}, {"af_rede_expt_amt", planned}, {"af_rede_amt", repaid}}};
}

// RepaidDiffers changes only the total's repaid amount (30 against 31) and so gets exactly one
// row. The fallback case stores nothing and drops the form's table.
INSTANTIATE_TEST_SUITE_P(
    A188, PlansAndSheets,
    ::testing::Values(
        TSumCase{"Clean",
                 UDF_DBSum_A188,
                 {repayment("000001", "10", "20", "30"), repayment("999999", "10", "20", "30")},
                 {}},
        TSumCase{
            "RepaidDiffers",
            UDF_DBSum_A188,
            {repayment("000001", "10", "20", "30"), repayment("999999", "10", "20", "31")},
            {"83|A188|A188(금융기관부채상환(예정)명세서) 서식에 따른 당년상환액_상황금액의 합계(30)가 계(999999) 금액(31)과 "
             "일치하지 않습니다."}},
        TSumCase{"FallbackRow",
                 UDF_DBSum_A188,
                 {},
                 {"83|A188|A188(금융기관부채상환(예정)명세서) 서식의 " + Fallback},
                 "drop table bnak1876"}),
    sumCaseName);

// The 83A189 report: total proceeds and the amount it states as unused.
TRec report(const char* proceeds, const char* unused) {
    return {"83A189", {{"negt_tot", proceeds}, {"use_not_amt", unused}}};
}
// One use line. Its kind and seqno decide whether its amount counts.
TRec use(const char* kind, const char* seqno, const char* amount) {
    return {"84A189", {{"gubun", kind}, {"seqno", seqno}, {"use_amt_tot", amount}}};
}

// Unused must equal proceeds minus the kind 2 lines other than 999999. In OnlyResultLinesCount,
// 100 - 40 = 60 matches, with the kind 1 line (30) and the 999999 line (40) left out. In
// UnusedDiffers, 70 against 100 - 40 gives the row. With no lines at all, the unused amount must
// equal the proceeds.
INSTANTIATE_TEST_SUITE_P(
    A189, PlansAndSheets,
    ::testing::Values(
        TSumCase{"NoResultLinesLeaveTheProceedsUnused", UDF_DBSum_A189, {report("100", "100")}, {}},
        TSumCase{"OnlyResultLinesCount",
                 UDF_DBSum_A189,
                 {report("100", "60"), use("1", "000001", "30"), use("2", "000001", "40"),
                  use("2", "999999", "40")},
                 {}},
        TSumCase{
            "UnusedDiffers",
            UDF_DBSum_A189,
            {report("100", "70"), use("2", "000001", "40")},
            {"83|A189|A189(자구계획이행보고서) 서식 자구계획이행보고서_보고내용의 미사용액(70)이 양도수증대금_누계 (100) - "
             "사용계획.실적_누계(40)과 일치하지 않습니다."}},
        TSumCase{"FallbackRow",
                 UDF_DBSum_A189,
                 {report("100", "100")},
                 {"83|A189|A189(자구계획이행보고서) 서식의 " + Fallback},
                 "drop table bnak1878"}),
    sumCaseName);

// A line of a sheet of a part (seqno "999999" the sheet's totals line) with its amounts.
TRec sheetLine(const char* kind, const char* page, const char* seqno, Values amounts) {
    // amounts is a by-value copy, so setting page and seqno here leaves the caller's map untouched
    // and overrides any page or seqno keys it held.
    amounts["page"] = page;
    amounts["seqno"] = seqno;
    return {kind, amounts};
}

// Pages are found from their non-total lines. Page 1 compares each column against its 999999 line:
// cprice 10 against 11 gives one row, and the equal bf_ivst_ledger_amt gives none. Page 2 has a
// line but no totals line, so it gets the missing-total row.
INSTANTIATE_TEST_SUITE_P(
    A193_2, PlansAndSheets,
    ::testing::Values(
        TSumCase{"Clean",
                 UDF_DBSum_A193_2,
                 {sheetLine("84A193", "1", "000001", {{"cprice", "10"}, {"incm_adj_loss", "3"}}),
                  sheetLine("84A193", "1", "999999", {{"cprice", "10"}, {"incm_adj_loss", "3"}})},
                 {}},
        // Page 3 holds only its totals line and is not visited.
        TSumCase{"PageWithoutTotalsLine",
                 UDF_DBSum_A193_2,
                 {sheetLine("84A193", "1", "000001", {{"cprice", "10"}, {"bf_ivst_ledger_amt", "5"}}),
                  sheetLine("84A193", "1", "999999", {{"cprice", "11"}, {"bf_ivst_ledger_amt", "5"}}),
                  sheetLine("84A193", "2", "000001", {{"cprice", "1"}}),
                  sheetLine("84A193", "3", "999999", {{"cprice", "7"}})},
                 {"84|A193|A193(현물출자명세서)서식 [1]페이지의 시가 (10)과 계('999999') 금액(11)" + Differs,
                  "84|A193|A193(현물출자명세서) 서식의 [2]페이지의 합계(999999)가 없습니다."}},
        TSumCase{"FallbackRow",
                 UDF_DBSum_A193_2,
                 {},
                 {"84|A193|A193(현물출자명세서) 서식의 " + Fallback},
                 "drop table bnak1886"}),
    sumCaseName);

// Same shape as A193_2 with count and price columns. cnt 10 against 9 gives one row, take_price
// 500 on both gives none, and page 2 without a totals line gets a row worded differently from
// A193's.
INSTANTIATE_TEST_SUITE_P(
    A194_2, PlansAndSheets,
    ::testing::Values(
        TSumCase{"CountDiffersAndPageWithoutTotalsLine",
                 UDF_DBSum_A194_2,
                 {sheetLine("84A194", "1", "000001", {{"cnt", "10"}, {"take_price", "500"}}),
                  sheetLine("84A194", "1", "999999", {{"cnt", "9"}, {"take_price", "500"}}),
                  sheetLine("84A194", "2", "000001", {{"cnt", "1"}})},
                 {"84|A194|A194(합병법인 주식취득명세서)서식 [1]페이지의 수량 (10)과 계('999999') 금액(9)" +
                      Differs,
                  "84|A194|A194(합병법인 주식취득명세서) 서식의 [2]페이지가 없습니다."}},
        TSumCase{"FallbackRow",
                 UDF_DBSum_A194_2,
                 {},
                 {"84|A194|A194(합병법인 주식취득명세서) 서식의 " + Fallback},
                 "drop table bnak1888"}),
    sumCaseName);

// Builds A195's three parts: one 83A195 record per merger page, one kind 1 transfer line per entry
// and one debt line per entry. Repeating a page adds lines, not pages.
std::vector<TRec> transferSheets(std::vector<const char*> mergers, std::vector<const char*> transfers,
                                 std::vector<const char*> debts) {
    std::vector<TRec> r;
    for (const char* p : mergers) r.push_back({"83A195", {{"page", p}}});
    for (const char* p : transfers) r.push_back(sheetLine("84A195", p, "000001", {{"gubun", "1"}}));
    for (const char* p : debts) r.push_back(sheetLine("85A195", p, "000001", {}));
    return r;
}

// The merger page count must match either of the other two counts. In EqualToNeither the transfers
// on pages 1, 2, 2 count as 2 pages and the debts as 1, so 3 matches neither and the row carries
// 3, 2 and 1.
INSTANTIATE_TEST_SUITE_P(
    A195, PlansAndSheets,
    ::testing::Values(
        TSumCase{"EqualToOneOfTheOtherParts",
                 UDF_DBSum_A195,
                 transferSheets({"1", "2", "3"}, {"1", "2", "3"}, {"1"}),
                 {}},
        TSumCase{
            "EqualToNeither",
            UDF_DBSum_A195,
            transferSheets({"1", "2", "3"}, {"1", "2", "2"}, {"1"}),
            {"83|A195|A195(법인양도양수에관한명세서) 서식의 합병내역 페이지 수(3)가 양도양수내역 페이지 수(2) 또는, "
             "채무인수(변제)내역 페이지 수(1)와 일치하지 않습니다."}},
        TSumCase{"FallbackRow",
                 UDF_DBSum_A195,
                 {},
                 {"83|A195|A195(법인양도양수에관한명세서) 서식의  " + Fallback},
                 "drop table bnak1891"}),
    sumCaseName);

// Prefix of the A195 debt-part rows, ending just before the page number.
const std::string A195Debts = "A195(법인양도양수에 관한 명세서_채무인수(변제)내역) 서식의 [";
// The same prefix for A196's debt part.
const std::string A196Debts = "A196(법인청산계획서(28호)_채무인수(변제)내역) 서식의 [";

// The per-page rule runs over the debt parts of A195 (85A195) and A196 (84A196). Each page's lines
// are summed per column against its 999999 line, here 8 against 7 and 8 against 9, and a page
// without a totals line gets its own row.
INSTANTIATE_TEST_SUITE_P(
    A195_3, PlansAndSheets,
    ::testing::Values(
        TSumCase{"Clean",
                 UDF_DBSum_A195_3,
                 {sheetLine("85A195", "1", "000001", {{"rcve_repay_amt", "8"}}),
                  sheetLine("85A195", "1", "999999", {{"rcve_repay_amt", "8"}})},
                 {}},
        TSumCase{"GuaranteeDiffersAndPageWithoutTotalsLine",
                 UDF_DBSum_A195_3,
                 {sheetLine("85A195", "1", "000001", {{"gurnt_debt_amt", "8"}}),
                  sheetLine("85A195", "1", "999999", {{"gurnt_debt_amt", "7"}}),
                  sheetLine("85A195", "2", "000001", {})},
                 {"85|A195|" + A195Debts + "1]페이지의 보증채무금액의 합계금액 (8)과 계('999999') 금액(7)" +
                      Differs,
                  "85|A195|" + A195Debts + "2]페이지의 합계(999999)가 없습니다."}},
        TSumCase{"FallbackRow",
                 UDF_DBSum_A195_3,
                 {},
                 {"85|A195|A195(법인양도양수에 관한 명세서_채무인수(변제)내역) 서식의  " + Fallback},
                 "drop table bnak1891"},
        TSumCase{"A196RepaymentDiffersAndPageWithoutTotalsLine",
                 UDF_DBSum_A196_2,
                 {sheetLine("84A196", "1", "000001", {{"rcve_repay_amt", "8"}}),
                  sheetLine("84A196", "1", "999999", {{"rcve_repay_amt", "9"}}),
                  sheetLine("84A196", "2", "000001", {})},
                 {"84|A196|" + A196Debts + "1]페이지의 인수(변제)금액의 합계금액 (8)과 계('999999') 금액(9)" +
                      Differs,
                  "84|A196|" + A196Debts + "2]페이지의 합계(999999)가 없습니다."}},
        TSumCase{"A196FallbackRow",
                 UDF_DBSum_A196_2,
                 {},
                 {"84|A196|A196(법인청산계획서(28호)_채무인수(변제)내역) 서식의  " + Fallback},
                 "drop table bnak1893"}),
    sumCaseName);

}  // namespace
