// Sum checks of forms A224 to A233 and A124 over returns stored from lines, one table of
// cases per form.
#include "checks/DBChecks.h"
#include "tests/sum/SumFixture.h"

namespace {

// Tail shared by every form's fallback message. An expected row must match the check's text
// exactly, so this string is appended unchanged after each form's own prefix.
const std::string Fallback =
    "합계관련 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";
// Closing words of the A224, A228, A231 and A124 mismatch messages, appended after the stored
// total in brackets.
const std::string Differs = "과 일치하지 않습니다.";

// Empty fixture: all four tables below are instantiated on it, so every case runs through the one
// parameterized test.
class ReservesShipsAndRelatedParties : public SumCaseTest {};

TEST_P(ReservesShipsAndRelatedParties, RowsOfTheRules) { runCase(); }

// Builds a record of the given kind from a copy of items with seqno set. A seqno key already in
// items is overwritten, and the caller's map is left as it was.
TRec line(const char* kind, const char* seqno, Values items = {}) {
    items["seqno"] = seqno;
    return {kind, items};
}

// Prefix of the A224 mismatch rows only. The fallback row has a different ending and is written
// out in full in its case.
const std::string A224 = "84|A224|A224(문화사업준비금사용명세서_투자금액사용내역) 서식 ";

// Without a 999999 line each year's sum is compared with 0. In the second case year 1 (10) and
// year 3 (30) are reported, while year 2, summing to 0, is not. The first case reports nothing at
// all. The last case passes a drop table statement, and then only the fallback row is expected.
INSTANTIATE_TEST_SUITE_P(
    A224, ReservesShipsAndRelatedParties,
    ::testing::Values(
        TSumCase{"NoAmountsNoTotalRow", UDF_DBSum_A224, {line("84A224", "000001")}, {}},
        TSumCase{"FirstAndThirdYearsWithoutTotalRow",
                 UDF_DBSum_A224,
                 {line("84A224", "000001", {{"invest_amt_1", "10"}, {"invest_amt_3", "30"}})},
                 {A224 + "1차연도_사용금액의  합계(10)가 1차연도 소계(999999) 금액(0)" + Differs,
                  A224 + "3차연도_사용금액의  합계(30)가 3차연도 소계(999999) 금액(0)" + Differs}},
        TSumCase{"SecondYearDiffers",
                 UDF_DBSum_A224,
                 {line("84A224", "000001", {{"invest_amt_2", "10"}}),
                  line("84A224", "999999", {{"invest_amt_2", "11"}})},
                 {A224 + "2차연도_사용금액의  합계(10)가 2차연도 소계(999999) 금액(11)" + Differs}},
        TSumCase{"FallbackRow",
                 UDF_DBSum_A224,
                 {},
                 {"84|A224|A224(문화사업준비금사용명세서_투자금액사용내역) 서식의 " + Fallback},
                 "drop table bnak1998"}),
    sumCaseName);

// A zero sum without a totals line passes, and 5 against 0 does not. A231 compares ship_std_prof,
// 7 against 8 in the failing case. Mismatch rows begin with 84 while the fallback rows of the same
// forms begin with 83, and the expected strings keep that as written.
INSTANTIATE_TEST_SUITE_P(
    A228_A231, ReservesShipsAndRelatedParties,
    ::testing::Values(
        TSumCase{
            "A228ZeroSumWithoutTotalRow", UDF_DBSum_A228, {line("83A228", "000001", {{"amt", "0"}})}, {}},
        TSumCase{"A228WithoutTotalRow",
                 UDF_DBSum_A228,
                 {line("83A228", "000001", {{"amt", "5"}})},
                 {"84|A228|A228(고유목적사업준비금조정명세서(을)) 서식 금액의  합계(5)가 계(999999) 금액(0)" +
                  Differs}},
        TSumCase{"A228FallbackRow",
                 UDF_DBSum_A228,
                 {},
                 {"83|A228|A228(고유목적사업준비금조정명세서(을)) 서식의 " + Fallback},
                 "drop table bnak2134"},
        TSumCase{"A231Clean",
                 UDF_DBSum_A231,
                 {line("83A231", "000001", {{"ship_std_prof", "7"}}),
                  line("83A231", "999999", {{"ship_std_prof", "7"}})},
                 {}},
        TSumCase{"A231Differs",
                 UDF_DBSum_A231,
                 {line("83A231", "000001", {{"ship_std_prof", "7"}}),
                  line("83A231", "999999", {{"ship_std_prof", "8"}})},
                 {"84|A231|A231(선박표준이익 산출명세서) 서식 제출건수의  합계(7)가 계(999999) 금액(8)" +
                  Differs}},
        TSumCase{"A231FallbackRow",
                 UDF_DBSum_A231,
                 {},
                 {"83|A231|A231(선박표준이익 산출명세서) 서식의 " + Fallback},
                 "drop table bnak1996"}),
    sumCaseName);

// A line of a page: net profit, tax paid, tax of other countries, tax reduction.
TRec haven(const char* page, const char* seqno, int64_t profit, int64_t paid, int64_t other,
           int64_t reduced) {
    // Record of kind 83A233. Each amount goes through std::to_string, so a negative value is
    // stored with its minus sign.
    return {"83A233",
            {{"page", page},
             {"seqno", seqno},
             {"bef_net_prof", std::to_string(profit)},
             {"pay_tx", std::to_string(paid)},
             {"etc_pay_tx", std::to_string(other)},
             {"dec_tx", std::to_string(reduced)}}};
}

// Ends in an opening bracket, so each A233 message goes on with the page number and a closing
// bracket.
const std::string A233 = "83|A233|A233(조세피난처과세조정판정명세서(을)) 서식의 [";
const std::string A233Close = ")와 일치해야 합니다.";

// Sums are checked per page. Page 1 matches its totals line. Page 2 has no 999999 line and gets a
// single row naming all four columns. On page 3 each column is one off its total (10/11, 2/3, 1/2,
// 1/2), giving one row per column in that order.
INSTANTIATE_TEST_SUITE_P(
    A233, ReservesShipsAndRelatedParties,
    ::testing::Values(
        TSumCase{
            "PageTwoWithoutTotalRowAndPageThreeAllOff",
            UDF_DBSum_A233,
            {haven("1", "000001", 10, 2, 1, 1), haven("1", "999999", 10, 2, 1, 1),
             haven("2", "000001", 5, 0, 0, 0), haven("3", "000001", 10, 2, 1, 1),
             haven("3", "999999", 11, 3, 2, 2)},
            {"83|A233|A233(조세피난처과세조정판정명세서(을))  서식의 [2]페이지의 세전당기순이익,납부세액_세액,"
             "기타국가_세액,감소세액_세액이 없습니다.",
             A233 + "3]페이지의 세전당기순이익 합계 금액 (10)과 세전당기순이익 계('999999'일때)금액(11" +
                 A233Close,
             A233 + "3]페이지의 납부세액_세액 (2)과 납부세액_세액 계('999999'일때)금액(3" + A233Close,
             A233 + "3]페이지의 기타국가_세액 금액 (1)과 기타국가_세액 계('999999'일때)금액(2" + A233Close,
             A233 + "3]페이지의 감소세액_세액 금액 (1)과 감소세액_세액 계('999999'일때)금액(2" + A233Close}},
        TSumCase{"FallbackRow",
                 UDF_DBSum_A233,
                 {},
                 {"83|A233|A233(조세피난처과세조정판정명세서(을)) 서식의 " + Fallback},
                 "drop table bnak2137"}),
    sumCaseName);

const std::string A124 = "84|A124|A124(특수관계자간거래명세서(갑)) 서식 ";

// Unlike A224, a missing 999999 line here yields one row saying the total is absent, rather than
// comparisons with 0. A totals line without lines compares each nonzero total with a sum of 0:
// intangible sales (3) before money lending purchases (4).
INSTANTIATE_TEST_SUITE_P(
    A124, ReservesShipsAndRelatedParties,
    ::testing::Values(TSumCase{"Clean",
                               UDF_DBSum_A124,
                               {line("83A124", "000001", {{"trade_tot_sal", "100"}, {"rest_buy", "5"}}),
                                line("83A124", "999999", {{"trade_tot_sal", "100"}, {"rest_buy", "5"}})},
                               {}},
                      TSumCase{"MissingTotalRow",
                               UDF_DBSum_A124,
                               {line("83A124", "000001", {{"trade_tot_sal", "100"}})},
                               {A124 + "제출건수의 합계(999999) 가 없습니다"}},
                      TSumCase{"TotalRowWithoutLines",
                               UDF_DBSum_A124,
                               {line("83A124", "999999", {{"intang_sal", "3"}, {"money_lend_buy", "4"}})},
                               {A124 + "무형자산(매출)의  합계(0)가 계(999999) 금액(3)" + Differs,
                                A124 + "금전대부(매입)의  합계(0)가 계(999999) 금액(4)" + Differs}},
                      TSumCase{"FallbackRow",
                               UDF_DBSum_A124,
                               {},
                               {"83|A124|A124(특수관계자간거래명세서(갑)) 서식의 " + Fallback},
                               "drop table bnak1775"}),
    sumCaseName);

}  // namespace
