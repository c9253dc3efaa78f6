// Sum checks of the statement of penalty tax (A133) and of the revenue adjustment statement
// (A134) over returns stored from lines, one table of cases per routine.
#include "checks/DBChecks.h"
#include "tests/sum/SumFixture.h"

namespace {

// The text that ends every fallback row. Each case puts the record code, form code and form name
// in front of it.
const std::string Fallback =
    " 서식의 합계관련 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";

// Shared by all four suites of this file. The instantiation names keep their case names apart.
class PenaltyAndRevenueAdjustment : public SumCaseTest {};

TEST_P(PenaltyAndRevenueAdjustment, RowsOfTheRules) { runCase(); }

// Builds a penalty row under record code 83A133. The day count is kept as text, so a case can
// store a non-number such as "1a".
TRec penalty(const char* code, int64_t tax, int64_t base = 0, const char* days = "") {
    return {"83A133",
            {{"gb_cd", code}, {"calcul_tx", std::to_string(tax)}, {"base_amt", std::to_string(base)}, {"nopay_day_cnt", days}}};
}

// The computation row, with its dates.
TRec computation(Values v = {}) { return {"84A133", std::move(v)}; }

// The prefix of UDF_DBSum_A133 and UDF_DBSum_A133_2 messages: record code 83, the form code and
// the form name.
const std::string A133 = "83|A133|A133(가산세액계산서) 서식의 ";

// In Clean, subtotal 11 is 150 = 100 + 50. Total 21 is 910 = 150 (code 11) + 30 (code 03) + 30
// (code 04) + 700 (the larger of 22 and 23). Total 53 is 10 = 8 (the larger of 42 and 43) + 2. In
// SubtotalMissing, with 11 absent, the sum for codes 3 to 41 comes to 0 and matches the absent 21,
// so only the subtotal message appears. In OneDigitCode, code "3" adds its 100 to the total, which
// matches 21. BaseAmountsAgainstTheComputationRow has no computation row, so its fields compare as
// 0. The overflow case's extra statement sets code 09's tax to the largest 64-bit value, and
// adding 1 then ends in the fallback row.
INSTANTIATE_TEST_SUITE_P(
    A133, PenaltyAndRevenueAdjustment,
    ::testing::Values(
        TSumCase{"NoPenaltyRows", UDF_DBSum_A133, {computation()}, {}},
        // Of a pair the larger tax counts; two single codes with the same tax both count.
        TSumCase{"Clean",
                 UDF_DBSum_A133,
                 {penalty("09", 100), penalty("10", 50), penalty("11", 150), penalty("03", 30, 1'000),
                  penalty("04", 30), penalty("22", 700, 2'000), penalty("23", 500), penalty("21", 910),
                  penalty("42", 5), penalty("43", 8), penalty("46", 2), penalty("53", 10),
                  computation({{"g_rtn_cal_gen", "1000"}, {"g_rtn_cal_no", "2000"}})},
                 {}},
        TSumCase{"SubtotalMissing",
                 UDF_DBSum_A133,
                 {penalty("09", 100), computation()},
                 {A133 + "지급명세서 소계(코드:11)의 가산세액(0)이 미제출지급금액(코드:9), 불명금액(코드:10)의 가산세액, "
                         "상증법지급금액(코드:61), 상증법불명금액(코드:62) 합(100)과 일치하지 않습니다."}},
        TSumCase{"EachSubtotal",
                 UDF_DBSum_A133,
                 {penalty("12", 1), penalty("16", 2), penalty("24", 3), penalty("38", 4), computation()},
                 {A133 + "주식등변동상황명세서 소계(코드:15)의 가산세액(0)이 미제출액면(출자)금액(코드:12), "
                         "누락제출액면(출자)금액(코드:13), 불명액면(출자)금액(코드:14)의 가산세액 합(1)과 일치하지 않습니다.",
                  A133 + "계산서및계산서합계표 소계(코드:20)의 가산세액(0)이 계산서미교부공급가액(코드:16), "
                         "계산서불명공급가액(코드:17), 합계표미제출공급가액(코드:18), 합계표불명공급가액(코드:19)의 "
                         "가산세액 합(2)과 일치하지 않습니다.",
                  A133 + "기부금 소계(코드:26)의 가산세액(0)이 불성실_발급금액(코드:24), 미작성(미보관)대상금액(코드:25)의 "
                         "가산세액 합(3)과 일치하지 않습니다.",
                  A133 + "신용카드및현금영수증_발급거부(불성실) 소계(코드:40)의 가산세액(0)이 거부(발급)금액(코드:38), "
                         "발급거부(불성실)_건수(코드:39)의 가산세액 합(4)과 일치하지 않습니다."}},
        TSumCase{"TotalsOfTheTwoParts",
                 UDF_DBSum_A133,
                 {penalty("22", 700), penalty("23", 500), penalty("21", 1'200), penalty("52", 9), computation()},
                 {A133 + "합계(코드:21)의 가산세액(1,200)이 코드(3) ~ 코드(41)의 가산세액 합(700)과 일치하지 않습니다.",
                  A133 + "합계(코드:53)의 가산세액(0)이 코드(42) ~ 코드(52)의 가산세액 합(9)과 일치하지 않습니다."}},
        // The totals pad "3" to "03"; the base amounts look the code up as written.
        TSumCase{"OneDigitCode",
                 UDF_DBSum_A133,
                 {penalty("3", 100, 1'000), penalty("21", 100), computation({{"g_rtn_cal_gen", "1000"}})},
                 {A133 + "과소신고_일반_산출세액(코드:3)의 기준금액(0)이 하단의 [과소신고 산출세액 및 초과환급 "
                         "신고세액계산] 란의 각사업연도소득_과소신고_항목(14)(1,000)과 일치하지 않습니다."}},
        TSumCase{"BaseAmountsAgainstTheComputationRow",
                 UDF_DBSum_A133,
                 {penalty("33", 0, 5), penalty("50", 0, 7)},
                 {A133 + "초과환급신고_일반_초과환급세액(코드:33)의 기준금액(5)이 하단의 [과소신고 산출세액 및 초과환급 "
                         "신고세액계산] 란의 각사업연도소득_초과환급_항목(14)(0)과 일치하지 않습니다.",
                  A133 + "토지등양도소득_초과환급신고_부당_초과환급세액(코드:50)의 기준금액(7)이 하단의 [과소신고 산출세액 "
                         "및 초과환급 신고세액계산] 란의 토지등양도소득_초과환급_항목(15)(0)과 일치하지 않습니다."}},
        TSumCase{"OverflowEndsInTheFallbackRow",
                 UDF_DBSum_A133,
                 {penalty("09", 1), penalty("10", 1), penalty("11", 2), computation()},
                 {"83|A133|A133(가산세액계산서)" + Fallback},
                 "update bnak1787 set calcul_tx = 9223372036854775807 where gb_cd = '09'"}),
    sumCaseName);

// The one message of UDF_DBSum_A133_2. It is named as the day counts of codes 04, 51, 35 and 52.
const std::string A133Days =
    A133 + "자진납부기한 및 고지일 또는 납부일 입력시 납부_미납세액_일수(항목4, 항목51), 환급_초과환급세액_일수(항목35, "
           "항목52) 중 최소 1개 항목에 일수가 입력되어야 합니다.";

// A computation row without dates needs no day counts. A day count on code 05 does not satisfy the
// rule, while counts on 04 or 35 do. A due date alone, with no penalty rows, still raises the
// message. The day count "1a" on code 51 ends in the fallback row.
INSTANTIATE_TEST_SUITE_P(
    A133_2, PenaltyAndRevenueAdjustment,
    ::testing::Values(
        TSumCase{"NoDatesNoDaysNeeded", UDF_DBSum_A133_2, {penalty("04", 10), computation()}, {}},
        TSumCase{"DaysOnOneCode",
                 UDF_DBSum_A133_2,
                 {penalty("04", 10, 0, "9"), penalty("35", 10, 0, "10"), computation({{"pay_dt", "20260331"}})},
                 {}},
        TSumCase{"PaymentDateWithoutDays",
                 UDF_DBSum_A133_2,
                 {penalty("04", 10), penalty("05", 10, 0, "12"), computation({{"pay_dt", "20260331"}})},
                 {A133Days}},
        TSumCase{"DueDateWithoutRows", UDF_DBSum_A133_2, {computation({{"self_pay_duedt", "20260331"}})}, {A133Days}},
        TSumCase{"DayCountThatIsNoNumberEndsInTheFallbackRow",
                 UDF_DBSum_A133_2,
                 {penalty("51", 10, 0, "1a"), computation({{"pay_dt", "20260331"}})},
                 {"83|A133|A133(가산세액계산서)" + Fallback}}),
    sumCaseName);

// Derives the after-adjustment amount as revenue + added − subtracted. For example, 500, 20 and 10
// give 510. The Clean case then sums to 510 + 100 = 610, equal to its 999999 row: 600 + 20 − 10.
TRec adjustment(const char* seqno, int64_t revenue, int64_t added = 0, int64_t subtracted = 0) {
    return {"83A134",
            {{"seqno", seqno},
             {"liquidt_revn", std::to_string(revenue)},
             {"adj_pnlt", std::to_string(added)},
             {"adj_bal", std::to_string(subtracted)},
             {"adj_aft_revn_amt", std::to_string(revenue + added - subtracted)}}};
}
// Builds a progress-rate row under record code 84A134. The adjusted amount may be negative, as in
// Clean's −5.
TRec work(const char* seqno, int64_t contract, int64_t adjusted = 0) {
    return {"84A134", {{"seqno", seqno}, {"contract_amt", std::to_string(contract)}, {"adj_amt", std::to_string(adjusted)}}};
}
// Builds an other-revenue row under record code 85A134, holding revenue and counterpart cost.
TRec other(const char* seqno, int64_t revenue, int64_t cost = 0) {
    return {"85A134", {{"seqno", seqno}, {"revn", std::to_string(revenue)}, {"counterpart_cost", std::to_string(cost)}}};
}

// Carries no record code. Each expected message puts in front of it the code of the part it
// concerns: 83, 84 or 85.
const std::string A134 = "|A134|A134(수입금액조정명세서) 서식 ";

// The work rows sum to 0 in every column, so the total of 7,000 and 3 is not compared. The parts
// with no rows raise nothing. A missing total gives one message, not one per column. In
// EachPartUnderItsRecordCode the after amount of 500 is set against 500 + 1 = 501. The overflow in
// row 000001's revenue of the 85 part ends in a fallback row under code 83.
INSTANTIATE_TEST_SUITE_P(
    A134, PenaltyAndRevenueAdjustment,
    ::testing::Values(
        TSumCase{"Clean",
                 UDF_DBSum_A134,
                 {adjustment("000001", 500, 20, 10), adjustment("000002", 100), adjustment("999999", 600, 20, 10),
                  work("000001", 1'000, -5), work("999999", 1'000, -5), other("000001", 1'500, 900),
                  other("999999", 1'500, 900)},
                 {}},
        TSumCase{"PartWhoseSumsAreAllZeroIsSkipped",
                 UDF_DBSum_A134,
                 {work("000001", 0), work("999999", 7'000, 3)},
                 {}},
        TSumCase{"MissingTotalOnceNotPerColumn",
                 UDF_DBSum_A134,
                 {adjustment("000001", 500)},
                 {"83" + A134 + "수입금액조정계산의 계('999999')가 입력되지 않았습니다."}},
        TSumCase{"EachPartUnderItsRecordCode",
                 UDF_DBSum_A134,
                 {adjustment("000001", 500), adjustment("999999", 500, 1, 0), work("000001", 1'000, 7),
                  work("999999", 1'000, 8), other("000001", 1'500), other("999999", 1'501)},
                 {"83" + A134 + "수입금액조정계산의 조정 가산의 일련번호별 합계(0)가 계(999999) 금액(1)과 일치하지 않습니다.",
                  "83" + A134 + "수입금액조정계산의 조정후 수입금액의 일련번호별 합계(500)가 계(999999) 금액(501)과 "
                                "일치하지 않습니다.",
                  "84" + A134 + "작업진행률에의한수입금액의 조정액의 일련번호별 합계(7)가 계(999999) 금액(8)과 일치하지 않습니다.",
                  "85" + A134 + "기타수입금액의 수입금액의 일련번호별 합계(1,500)가 계(999999) 금액(1,501)과 일치하지 않습니다."}},
        TSumCase{"FallbackRowUnderTheBasePart",
                 UDF_DBSum_A134,
                 {other("000001", 1), other("000002", 1), other("999999", 2)},
                 {"83|A134|A134(수입금액조정명세서)" + Fallback},
                 "update bnak1791 set revn = 9223372036854775807 where seqno = '000001'"}),
    sumCaseName);

}  // namespace
