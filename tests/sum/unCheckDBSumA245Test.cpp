// Sum checks of forms A245 to A247 over returns stored from lines, one table of cases per
// form.
#include "checks/DBChecks.h"
#include "tests/sum/SumFixture.h"

namespace {

// Tail of the row that each FallbackRow case expects after a prefix naming the record kind and the
// form; that row is the only one a case expects once its SQL statement has dropped the form's
// table.
const std::string Fallback =
    "합계관련 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";

// Empty subclass, so the tables for A245, A246 and A247 share one parameterised suite; each case
// names the check it runs, so one table can hold two checks of A247.
class TransferPricesAndWithholding : public SumCaseTest {};

// Each TSumCase of the tables below becomes one instance of this test, named by sumCaseName.
TEST_P(TransferPricesAndWithholding, RowsOfTheRules) { runCase(); }

// The first A245 check returns true and writes no row even with a nonzero total adjustment, which
// is why only the second check has a table of cases.
TEST_F(SumDbTest, A245FirstEntryTestsNothing) {
    EXPECT_TRUE(check(UDF_DBSum_A245, store({{"83A245", {{"page_no", "1"}, {"adj_diff_tot", "5"}}}})));
    EXPECT_EQ(errorRows(), Rows{});
}

// One 83A245 sheet per page; its adj_diff_tot is compared with the difference of that page's
// totals line, and with 0 when the page has none.
TRec party(const char* page, int64_t adjustment) {
    return {"83A245", {{"page_no", page}, {"adj_diff_tot", std::to_string(adjustment)}}};
}
// A price line; seqno "999999" marks the totals line of its page, whose three columns must equal
// the sums of the other lines on the same page, e.g. 60 + 40 = 100, 40 + 30 = 70 and 20 + 10 = 30
// in Clean.
TRec price(const char* page, const char* seqno, int64_t real, int64_t normal, int64_t difference) {
    return {"84A245",
            {{"page_no", page},
             {"seqno", seqno},
             {"real_trans_prc", std::to_string(real)},
             {"normal_prc", std::to_string(normal)},
             {"diff_amt", std::to_string(difference)}}};
}

// Per page, a missing totals line gives one row for each of its three columns, and then one row
// for the adjustment compared with 0.
INSTANTIATE_TEST_SUITE_P(
    A245_2, TransferPricesAndWithholding,
    ::testing::Values(
        TSumCase{"Clean",
                 UDF_DBSum_A245_2,
                 {party("1", 30), price("1", "000001", 60, 40, 20), price("1", "000002", 40, 30, 10),
                  price("1", "999999", 100, 70, 30)},
                 {}},
        // Page 2 has no totals line, so its adjustment is compared with 0.
        TSumCase{
            "PageWithoutTotalsLineAndADifferingPrice",
            UDF_DBSum_A245_2,
            {party("1", 30), party("2", 5), price("1", "000001", 100, 70, 30),
             price("1", "999999", 100, 71, 30), price("2", "000001", 10, 5, 5)},
            {"84|A245|A245(거래가격조정신고서) 서식 (1)페이지의 항목(16)정상가격 합계금액(70)과 계('999999')금액(71)이 "
             "일치하지 않습니다.",
             "84|A245|A245(거래가격조정신고서)서식 (2)페이지의 항목(15)실제거래가격 계('999999') 금액이 없습니다.",
             "84|A245|A245(거래가격조정신고서) 서식 (2)페이지의 항목(16)정상가격 계('999999') 금액이 없습니다.",
             "84|A245|A245(거래가격조정신고서) 서식 (2)페이지의 항목(18)차이금액 계('999999') 금액이 없습니다.",
             "84|A245|A245(거래가격조정신고서)서식의 (2)페이지의 항목(19)차이조정_계(5)는 항목(18)차이금액_계(0)와 "
             "일치 하지 않습니다. "}},
        TSumCase{"FallbackRow",
                 UDF_DBSum_A245_2,
                 {party("1", 0)},
                 {"84|A245|84A245(거래가격조정신고서) 서식의 " + Fallback},
                 "drop table bnak2484"}),
    sumCaseName);

// A sheet of A246: the corporation, shares owned (total, direct, indirect) and ratios.
TRec holding(const char* page, const char* name, int64_t own, int64_t ownDirect, int64_t share,
             int64_t shareDirect) {
    // The indirect quantity and ratio are fixed at 40 and 20, so a sheet passes only when the
    // totals are direct + 40 and direct + 20, e.g. 60 + 40 = 100 and 30 + 20 = 50 in Clean.
    return {"83A246",
            {{"page_no", page},
             {"trade_nm", name},
             {"ow_own_tot", std::to_string(own)},
             {"ow_own_dict", std::to_string(ownDirect)},
             {"ow_own_indict", "40"},
             {"ow_share_tot", std::to_string(share)},
             {"ow_share_dict", std::to_string(shareDirect)},
             {"ow_share_indict", "20"}}};
}
// An A158 sheet keyed by a field named page rather than page_no; its stkh_nm must equal trade_nm
// of the A246 sheet with the same page number, and a page with no A158 sheet is compared with an
// empty name.
TRec shareholder(const char* page, const char* name) {
    return {"83A158", {{"page", page}, {"stkh_nm", name}}};
}

// Shared start of the A246 rows; each case appends the rest of the text exactly as the check
// writes it.
const std::string A246 = "83|A246|A246(국외지배주주에게 지급하는 이자에 대한 조정명세서(을))";

INSTANTIATE_TEST_SUITE_P(
    A246, TransferPricesAndWithholding,
    ::testing::Values(
        // The page of form A158 is a text and matches as a number.
        TSumCase{
            "Clean", UDF_DBSum_A246, {holding("1", "가", 100, 60, 50, 30), shareholder("001", "가")}, {}},
        TSumCase{
            "SumsAndNamesDiffer",
            UDF_DBSum_A246,
            {holding("1", "가", 101, 60, 51, 30), holding("2", "나", 100, 60, 50, 30),
             shareholder("1", "다")},
            {A246 +
                 " 서식 (1)페이지의 항목(6)소유지식수량_합계(101)는 직접수량(60) + 간접수량(40)계산식과 일치하지 "
                 "않습니다.",
             A246 +
                 " 서식 (1)페이지의 항목(7)지분비율_합계(51)는 직접비율(30) + 간접비율(20)계산식과 일치하지 않습니다.",
             A246 +
                 "서식의 페이지번호(1)의 항목(1)법인명(가)은 A158(국외지배주주에게지급하는이자에대한조정명세서(갑))"
                 "서식의 같은페이지번호 항목(1)주주명(다)과 일치하지 않습니다.",
             A246 +
                 "서식의 페이지번호(2)의 항목(1)법인명(나)은 A158(국외지배주주에게지급하는이자에대한조정명세서(갑))"
                 "서식의 같은페이지번호 항목(1)주주명()과 일치하지 않습니다."}},
        TSumCase{"FallbackRow",
                 UDF_DBSum_A246,
                 {holding("1", "가", 100, 60, 50, 30)},
                 {"83|A246|83A246(국외지배주주에게 지급하는 이자에 대한 조정명세서(을)) 서식의 " + Fallback},
                 "drop table bnak1827"}),
    sumCaseName);

// Principal and withheld tax of one line; the other lines are summed and compared with line
// "999999", and with no such line that line reads as 0, so the case passes only when both sums are
// 0.
TRec withholding(const char* seqno, int64_t principal, int64_t tax) {
    return {
        "83A247",
        {{"seqno", seqno}, {"capt", std::to_string(principal)}, {"curr_withhd_tx_amt", std::to_string(tax)}}};
}
// A line for the second A247 check, which sums loss_no_amt over the lines and compares it with
// line "999999": 10 against 9 in AdjustmentsDiffer.
TRec adjusted(const char* seqno, int64_t denied) {
    return {"84A247", {{"seqno", seqno}, {"loss_no_amt", std::to_string(denied)}}};
}

INSTANTIATE_TEST_SUITE_P(
    A247, TransferPricesAndWithholding,
    ::testing::Values(
        TSumCase{"Clean",
                 UDF_DBSum_A247,
                 {withholding("000001", 1'000, 14), withholding("999999", 1'000, 14)},
                 {}},
        TSumCase{"ZeroSumsWithoutTotalsLine", UDF_DBSum_A247, {withholding("000001", 0, 0)}, {}},
        TSumCase{
            "TwoColumnsWithoutTotalsLine",
            UDF_DBSum_A247,
            {withholding("000001", 1'000, 14)},
            {"83|A247|83A247(원천징수세액 조정명세서) 서식 원금(항목2) 합계(1,000)가 소계(999999) 금액(0)과 일치하지 "
             "않습니다.",
             "83|A247|83A247(원천징수세액 조정명세서) 서식 원천징수세액(항목8) 합계(14)가 소계(999999) 금액(0)과 "
             "일치하지 않습니다."}},
        TSumCase{"FallbackRow",
                 UDF_DBSum_A247,
                 {},
                 {"83|A247|83A247(원천징수세액 조정명세서) 서식의 " + Fallback},
                 "drop table bnak2486"},
        TSumCase{
            "AdjustmentsDiffer",
            UDF_DBSum_A247_2,
            {adjusted("000001", 10), adjusted("999999", 9)},
            {"84|A247|84A247(원천징수세액 조정명세서) 서식 손금불산입액(항목10) 합계(10)가 소계(999999) 금액(9)과 "
             "일치하지 않습니다."}},
        TSumCase{"AdjustmentsFallbackRow",
                 UDF_DBSum_A247_2,
                 {},
                 {"84|A247|84A247(원천징수세액 조정명세서) 서식의 " + Fallback},
                 "drop table bnak2487"}),
    sumCaseName);

}  // namespace
