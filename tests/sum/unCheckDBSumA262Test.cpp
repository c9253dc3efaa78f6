// Sum checks of form A262 over returns stored from lines: the provision against the wages
// part and the income adjustments, and the wages part's totals line.
#include "checks/DBChecks.h"
#include "tests/sum/SumFixture.h"

namespace {

// Shared tail of the fallback rows; each FallbackRow case below drops a table its routine reads
// and expects only the prefixed fallback row.
const std::string Fallback =
    "합계관련 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";

// One fixture serves both suites below, A262 for UDF_DBSum_A262 and A262_2 for UDF_DBSum_A262_2;
// each parameter is a TSumCase.
class RetirementProvision : public SumCaseTest {};

TEST_P(RetirementProvision, RowsOfTheRules) { runCase(); }

// An 83A262 line: the deduction (bal_amt), the cumulative limit, and the wages paid to those
// eligible, which must equal the eligible amount of the '999999' wages line.
TRec provision(int64_t deduction, int64_t limit, int64_t wages) {
    return {"83A262",
            {{"bal_amt", std::to_string(deduction)},
             {"agg_lim_amt", std::to_string(limit)},
             {"retr_sup_tot_pay_amt", std::to_string(wages)}}};
}
// A wages line: head count and amount of all, of those not eligible and of those eligible,
// and the year-end wages.
TRec wages(const char* seqno, int64_t all, int64_t notEligible, int64_t eligible, int64_t yearEnd = 0) {
    // Head counts are fixed at 3, 1 and 2, so n detail lines sum to 3n, n and 2n; only the totals
    // line's counts match a single detail line.
    return {"84A262",
            {{"seqno", seqno},
             {"tot_pay_amt_prsn_cnt", "3"},
             {"tot_pay_amt_amt", std::to_string(all)},
             {"retr_not_prsn_cnt", "1"},
             {"retr_not_amt", std::to_string(notEligible)},
             {"retr_prsn_cnt", "2"},
             {"retr_amt", std::to_string(eligible)},
             {"busn_dt_end_amt", std::to_string(yearEnd)}}};
}

const std::string A262 = "83|A262|A262(퇴직급여충당금조정명세서) 서식의 ";

// In each case the totals line '999999' supplies both the eligible wages item 1 is compared with
// and the year-end wages the 20 % floor of the limit comes from; the 83A102 record in the first
// case is what lets its deduction of -5 pass.
INSTANTIATE_TEST_SUITE_P(
    A262, RetirementProvision,
    ::testing::Values(
        // 20 % of 1,000,003 is 200,000.6, cut to 200,000.
        TSumCase{"LimitAtTwentyPerCent",
                 UDF_DBSum_A262,
                 {provision(-5, 200'000, 900), wages("999999", 1'000, 100, 900, 1'000'003), {"83A102", {}}},
                 {}},
        TSumCase{
            "LimitOneWonBelow",
            UDF_DBSum_A262,
            {provision(0, 199'999, 900), wages("999999", 1'000, 100, 900, 1'000'003)},
            {A262 +
             "누적한도액(199,999)은 [항목18]사업연도종료일현재재직중인임원또는사용인의총급여액 계 ×20%(200,000)"
             "보다 크거나 같아야 합니다."}},
        // Without the wages' totals line item 1 meets 0, and only a negative limit is below 0.
        TSumCase{
            "NegativeDeductionWithoutIncomeAdjustments",
            UDF_DBSum_A262,
            {provision(-5, -1, 900)},
            {A262 + "차감액(-5)이 음수인 경우 반드시 소득금액조정합계표 서식이 존재하여야 합니다.",
             A262 + "항목(1)퇴직급여지급대상이되는임원또는사용인에게지급한총급여액(900)은 "
                    "항목(18)퇴직급여지급대상이되는임원또는사용인에대한급여액_계(0)와 같아야 합니다.",
             A262 +
                 "누적한도액(-1)은 [항목18]사업연도종료일현재재직중인임원또는사용인의총급여액 계 ×20%(0)보다 크거나 "
                 "같아야 합니다."}},
        TSumCase{"FallbackRow",
                 UDF_DBSum_A262,
                 {provision(0, 0, 0)},
                 {"83|A262|83A262(성실중소법인-퇴직급여충당금 조정명세서) 서식의 " + Fallback},
                 "drop table bnak1753"}),
    sumCaseName);

const std::string A262Lines = "84|A262|84A262(성실중소법인-퇴직급여충당금 조정명세서) 서식의 ";

// Each column of the detail lines is summed and compared with the '999999' line. In
// HeadCountAndAmountDiffer the two detail lines give counts 6, 2 and 4 against 3, 1 and 2, and an
// eligible amount of 900 against 901, while the total amount of 1,000 matches, so four rows come
// out.
INSTANTIATE_TEST_SUITE_P(
    A262_2, RetirementProvision,
    ::testing::Values(
        // The year-end wages are no column of the comparison.
        TSumCase{"Clean",
                 UDF_DBSum_A262_2,
                 {wages("000001", 1'000, 100, 900, 5), wages("999999", 1'000, 100, 900, 7)},
                 {}},
        TSumCase{"WithoutTotalsLine",
                 UDF_DBSum_A262_2,
                 {wages("000001", 1'000, 100, 900)},
                 {A262Lines + "총급여액 및 퇴직급여추계액 계('999999')의 자료가 없습니다."}},
        TSumCase{
            "HeadCountAndAmountDiffer",
            UDF_DBSum_A262_2,
            {wages("000001", 1'000, 100, 900), wages("000002", 0, 0, 0), wages("999999", 1'000, 100, 901)},
            {A262Lines + "총급여액 인원 합계(6)와 계의('999999')인원(3)이 일치하지 않습니다.",
             A262Lines +
                 "퇴직급여지급대상이아닌임원또는사용인에대한급여액 인원 합계(2)와 계의('999999')인원(1)이 일치하지 "
                 "않습니다.",
             A262Lines +
                 "퇴직급여지급대상이되는임원또는사용인에대한급여액 인원 합계(4)와 계의('999999')인원(2)이 일치하지 "
                 "않습니다.",
             A262Lines +
                 "퇴직급여지급대상이되는임원또는사용인에대한급여액 금액 합계(900)와 계의('999999')금액(901)이 "
                 "일치하지 않습니다."}},
        TSumCase{"FallbackRow",
                 UDF_DBSum_A262_2,
                 {},
                 {"84|A262|84A262(성실중소법인-퇴직급여충당금 조정명세서) 서식의 " + Fallback},
                 "drop table bnak2165"}),
    sumCaseName);

}  // namespace
