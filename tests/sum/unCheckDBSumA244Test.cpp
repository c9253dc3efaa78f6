// Sum checks of form A244 over returns stored from lines: the base record's derived amounts
// with the tolerance of the non-deductible interest, and the computation lines.
#include "checks/DBChecks.h"
#include "tests/sum/SumFixture.h"

namespace {

const std::string Fallback =
    "합계관련 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";

class BorrowingInterest : public SumCaseTest {};

TEST_P(BorrowingInterest, RowsOfTheRules) { runCase(); }

// The base record: the three balances (their total), the borrowings, the smaller of total
// and borrowings, the interest paid and the non-deductible interest.
TRec base(int64_t estate, int64_t movables, int64_t payments, int64_t total, int64_t borrowings,
          int64_t smaller, int64_t interest, int64_t denied) {
    return {"83A244",
            {{"tempor_no_work_est", std::to_string(estate)},
             {"tempor_no_work_noest", std::to_string(movables)},
             {"tempor_prepaid_pay", std::to_string(payments)},
             {"tempor_tot", std::to_string(total)},
             {"dept_amt", std::to_string(borrowings)},
             {"less_amt_5_6", std::to_string(smaller)},
             {"pay_int", std::to_string(interest)},
             {"loss_no_int_rt", std::to_string(denied)}}};
}
// Interest 1,000 x 200 / 400 = 500.
TRec base(int64_t denied) { return base(100, 50, 50, 200, 400, 200, 1'000, denied); }

const std::string A244 = "83|A244|A244(업무무관부동산등에관련한차입금이자조정명세서(갑))서식의 ";
const std::string Denied = "(오차범위±9) 계산금액(";

INSTANTIATE_TEST_SUITE_P(
    A244, BorrowingInterest,
    ::testing::Values(
        TSumCase{"NineAbove", UDF_DBSum_A244, {base(509)}, {}},
        TSumCase{"NineBelow", UDF_DBSum_A244, {base(491)}, {}},
        TSumCase{"TenAbove",
                 UDF_DBSum_A244,
                 {base(510)},
                 {A244 + "손금불산입지급이자(510)는 지급이자(1,000) * 5와6중적은금액(200) / 차입금(400)" +
                  Denied + "500)과 일치하지 않습니다."}},
        TSumCase{"TenBelow",
                 UDF_DBSum_A244,
                 {base(490)},
                 {A244 + "손금불산입지급이자(490)는 지급이자(1,000) * 5와6중적은금액(200) / 차입금(400)" +
                  Denied + "500)과 일치하지 않습니다."}},
        // 1,000 x 1 / 3 is cut to 333.
        TSumCase{"QuotientCutTowardsZero", UDF_DBSum_A244, {base(1, 0, 0, 1, 3, 1, 1'000, 342)}, {}},
        // The product leaves the 64-bit mantissa and is rounded: the quotient falls just below
        // 391,012,209 and is cut to 391,012,208, so 391,012,218 lies 10 above it.
        TSumCase{"ProductRoundedBeforeTheQuotient",
                 UDF_DBSum_A244,
                 {base(56'850'571'785, 0, 0, 56'850'571'785, 56'850'571'785, 56'850'571'785, 391'012'209, 391'012'218)},
                 {A244 + "손금불산입지급이자(391,012,218)는 지급이자(391,012,209) * 5와6중적은금액(56,850,571,785) / "
                         "차입금(56,850,571,785)" +
                  Denied + "391,012,208)과 일치하지 않습니다."}},
        TSumCase{"ProductRoundedNineAbovePasses",
                 UDF_DBSum_A244,
                 {base(56'850'571'785, 0, 0, 56'850'571'785, 56'850'571'785, 56'850'571'785, 391'012'209, 391'012'217)},
                 {}},
        TSumCase{"NoBorrowingsComputeZero",
                 UDF_DBSum_A244,
                 {base(0, 0, 0, 0, 0, 0, 1'000, 10)},
                 {A244 + "손금불산입지급이자(10)는 지급이자(1,000) * 5와6중적은금액(0) / 차입금(0)" + Denied +
                  "0)과 일치하지 않습니다."}},
        TSumCase{
            "BalancesAndSmallerAmount",
            UDF_DBSum_A244,
            {base(100, 50, 50, 201, 400, 200, 0, 0)},
            {A244 +
                 "적수_계(201)는 업무무관부동산(100) + 업무무관동산(50) + 가지급금등(50) 계산금액(200)과 일치하지 "
                 "않습니다.",
             A244 +
                 "(5)와(6)중 적은금액(200)은 적수_계(201)와 차입금(400) 중 적은금액(201)과 일치하지 않습니다."}},
        TSumCase{"NoBaseRecordEndsInTheFallbackRow",
                 UDF_DBSum_A244,
                 {},
                 {"83|A244|83A244(업무무관부동산등에관련한차입금이자조정명세서(갑)) 서식의 " + Fallback}}),
    sumCaseName);

// A computation line: interest and balance, the parts of the bonds and of the construction
// fund in two each, and the remaining interest and balance.
TRec line(const char* seqno, int64_t interest, int64_t bond1, int64_t bond2, int64_t build1, int64_t build2,
          int64_t remainingInterest, int64_t balance, int64_t remainingBalance) {
    return {"84A244",
            {{"seqno", seqno},
             {"pay_int", std::to_string(interest)},
             {"loan_no_bond_pay_int_1", std::to_string(bond1)},
             {"loan_no_bond_pay_int_2", std::to_string(bond2)},
             {"estbl_int_pay_int_1", std::to_string(build1)},
             {"estbl_int_pay_int_2", std::to_string(build2)},
             {"bal_pay_int", std::to_string(remainingInterest)},
             {"dept_tempor", std::to_string(balance)},
             {"loan_no_bond_dept_tempor_1", "100"},
             {"estbl_int_dept_tempor_2", "50"},
             {"bal_dept_tempor", std::to_string(remainingBalance)}}};
}
// The base record with interest 65 and borrowings 850.
TRec lineBase() { return base(0, 0, 0, 0, 850, 0, 65, 0); }

const std::string Lines = "84|A244|A244(업무무관부동산등에관련 차입금이자조정명세서(갑)) 서식의 ";
const std::string LinesOf = "84|A244|A244(업무무관부동산등에관련한차입금이자조정명세서(갑))서식의 ";

INSTANTIATE_TEST_SUITE_P(
    A244_2, BorrowingInterest,
    ::testing::Values(
        // The two parts of an item add up together: 5 and 0 against 0 and 5.
        TSumCase{"Clean",
                 UDF_DBSum_A244_2,
                 {lineBase(), line("000001", 100, 5, 0, 20, 10, 65, 1'000, 850),
                  line("999999", 100, 0, 5, 20, 10, 65, 1'000, 850)},
                 {}},
        TSumCase{
            "NoTotalsLine",
            UDF_DBSum_A244_2,
            {lineBase(), line("000001", 100, 5, 0, 20, 10, 65, 1'000, 850)},
            {Lines + "계('999999') 금액이 없습니다.",
             LinesOf + "항목(18)지급이자 합계금액(0)은 항목(1)지급이자(65)와 일치하지 않습니다.",
             LinesOf + "항목(19)차입금적수 합계금액(0)은 항목(6)차입금적수금액(850)와 일치하지 않습니다."}},
        TSumCase{
            "ItemTotalsDiffer",
            UDF_DBSum_A244_2,
            {lineBase(), line("000001", 100, 5, 0, 20, 10, 65, 1'000, 850),
             line("999999", 100, 6, 0, 20, 9, 65, 1'000, 850)},
            {Lines +
                 "항목(13)채권자불분명 사채이자 지급이자 합계금액(5)과 계('999999')금액(6)이 일치하지 않습니다.",
             Lines +
                 "항목(16)건설자금이자 지급이자 합계금액(30)과 계('999999')금액(29)이 일치하지 않습니다."}},
        // The totals line is a line of its own for the remainders.
        TSumCase{
            "RemaindersOfTheLines",
            UDF_DBSum_A244_2,
            {lineBase(), line("000002", 100, 5, 0, 20, 10, 64, 1'000, 850),
             line("999999", 100, 5, 0, 20, 10, 65, 1'000, 851)},
            {Lines + "항목(18)차감 지급이자 합계금액(64)과 계('999999')금액(65)이 일치하지 않습니다.",
             Lines + "항목(19)차감 차입금적수 합계금액(850)과 계('999999')금액(851)이 일치하지 않습니다.",
             LinesOf +
                 "일련번호(2)의 항목(18)차감 지급이자(64)는 항목(10)지급이자(100) - 항목(13)채권자불분명 사채이자 "
                 "지급이자(5) - 항목(16)건설자금이자 지급이자(30) 계산금액(65)과 일치하지 않습니다.",
             LinesOf + "일련번호(999999)의 항목(19)차입금적수(851)는 항목(11)차입금적수(1,000) - "
                       "항목(14)채권자불분명 사채이자 차입금적수(100) - 항목(17)건설자금이자 차입금적수(50) "
                       "계산금액(850)과 일치하지 않습니다.",
             LinesOf + "항목(19)차입금적수 합계금액(851)은 항목(6)차입금적수금액(850)와 일치하지 않습니다."}},
        // Without the base record the check ends at its first read, after the remainders of
        // the interest.
        TSumCase{
            "NoBaseRecord",
            UDF_DBSum_A244_2,
            {line("000001", 100, 5, 0, 20, 10, 64, 1'000, 850),
             line("999999", 100, 5, 0, 20, 10, 64, 1'000, 850)},
            {LinesOf +
                 "일련번호(1)의 항목(18)차감 지급이자(64)는 항목(10)지급이자(100) - 항목(13)채권자불분명 사채이자 "
                 "지급이자(5) - 항목(16)건설자금이자 지급이자(30) 계산금액(65)과 일치하지 않습니다.",
             LinesOf +
                 "일련번호(999999)의 항목(18)차감 지급이자(64)는 항목(10)지급이자(100) - 항목(13)채권자불분명 "
                 "사채이자 지급이자(5) - 항목(16)건설자금이자 지급이자(30) 계산금액(65)과 일치하지 않습니다.",
             "84|A244|84A244(업무무관부동산등에관련한차입금이자조정명세서(갑)) 서식의 " + Fallback}}),
    sumCaseName);

}  // namespace
