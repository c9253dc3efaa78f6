// Sum checks of forms A240 to A242 over returns stored from lines, one table of cases per
// form.
#include "checks/DBChecks.h"
#include "tests/sum/SumFixture.h"

namespace {

// Same shared tail as in the other sum test files, appended to each form's fallback prefix.
const std::string Fallback =
    "합계관련 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";

// Empty fixture carrying the three case tables of this file through one parameterized test.
class AdjustmentsAndDividends : public SumCaseTest {};

TEST_P(AdjustmentsAndDividends, RowsOfTheRules) { runCase(); }

// Record with only seqno and amt. The kind is passed in, so the same helper serves 83A240 and
// 83A241.
TRec adjustment(const char* kind, const char* seqno, int64_t amount) {
    return {kind, {{"seqno", seqno}, {"amt", std::to_string(amount)}}};
}

// No trailing space: each message supplies its own leading spaces, one or two, and the expected
// strings repeat them exactly.
const std::string A240 = "83|A240|A240(소득금액조정 합계표(1)) 서식의";
const std::string A241 = "83|A241|A241(소득금액조정 합계표(2)) 서식의";

// 70 + 30 matches the total 100, while 70 against 71 is reported. A241 sums signed amounts, -5
// against 5. A missing total gives one row naming both columns. For A241 even a return with no
// records gives that row rather than a fallback row.
INSTANTIATE_TEST_SUITE_P(
    A240_A241, AdjustmentsAndDividends,
    ::testing::Values(
        TSumCase{"A240Clean",
                 UDF_DBSum_A240,
                 {adjustment("83A240", "000001", 70), adjustment("83A240", "000002", 30),
                  adjustment("83A240", "999999", 100)},
                 {}},
        TSumCase{"A240Differs",
                 UDF_DBSum_A240,
                 {adjustment("83A240", "000001", 70), adjustment("83A240", "999999", 71)},
                 {A240 + "  익금산입및손금불산입 합계금액(70)과 계('999999')금액(71)이 일치하지 않습니다."}},
        TSumCase{"A240MissingTotal",
                 UDF_DBSum_A240,
                 {adjustment("83A240", "000001", 70)},
                 {A240 + " 익금산입및손금불산입 또는 손금산입및익금불산입 계('999999') 금액이 없습니다."}},
        TSumCase{"A240FallbackRow",
                 UDF_DBSum_A240,
                 {},
                 {"83|A240|83A240(과목별 소득금액조정명세서(1)) 서식의 " + Fallback},
                 "drop table bnak2473"},
        TSumCase{"A241Differs",
                 UDF_DBSum_A241,
                 {adjustment("83A241", "000001", -5), adjustment("83A241", "999999", 5)},
                 {A241 + " 손금산입및익금불산입 합계금액(-5)과 계('999999')금액(5)이 일치하지 않습니다."}},
        TSumCase{"A241MissingTotal",
                 UDF_DBSum_A241,
                 {},
                 {A241 + " 익금산입및손금불산입 또는 손금산입및익금불산입 계('999999') 금액이 없습니다."}}),
    sumCaseName);

// Record of kind 83A242 holding the serial and corporation name of a paying corporation. Its name
// is matched against the names on the dividend lines.
TRec payer(const char* seqno, const char* name) { return {"83A242", {{"seqno", seqno}, {"trade_nm", name}}}; }

// A dividend line: dividend, exclusion rate, amount subject to exclusion, the excluded
// subtotal of interest and affiliates, and the amount excluded from income.
TRec dividend(const char* seqno, const char* subSerial, const char* name, int64_t divd, int64_t rate,
              int64_t target, int64_t interest, int64_t affiliates, int64_t excluded, int64_t exempt) {
    // Record of kind 84A242. The parameters interest, affiliates and excluded come in a different
    // order from their columns out_excpt_tot, out_excpt_int and out_excpt_series. Callers must
    // follow the parameter list, not the column order.
    return {"84A242",
            {{"seqno", seqno},
             {"add_seqno", subSerial},
             {"trade_nm", name},
             {"divd_amt", std::to_string(divd)},
             {"out_rt", std::to_string(rate)},
             {"out_tagt_amt", std::to_string(target)},
             {"out_excpt_tot", std::to_string(excluded)},
             {"out_excpt_int", std::to_string(interest)},
             {"out_excpt_series", std::to_string(affiliates)},
             {"out_amt", std::to_string(exempt)}}};
}
// A line without exclusions at rate 100 (or 0 without a dividend) and its totals line.
TRec plainDividend(const char* seqno, const char* name, int64_t divd, const char* subSerial = "0001") {
    // Keeps a line consistent with itself. divd 10 gives rate 100, target 10 and exempt 10 with no
    // exclusions, while divd 0 gives rate 0 and zeros throughout.
    return dividend(seqno, subSerial, name, divd, divd ? 100 : 0, divd, 0, 0, 0, divd);
}
// Totals line under serial 999999 and sub-serial 9999 with an empty name. The excluded subtotal is
// set to interest + affiliates, so it always agrees with its two parts.
TRec totals(int64_t divd, int64_t target, int64_t exempt, int64_t interest = 0, int64_t affiliates = 0) {
    return dividend("999999", "9999", "", divd, 0, target, interest, affiliates, interest + affiliates,
                    exempt);
}

// Ends in an opening parenthesis so the serial follows. Messages print the serial without leading
// zeros, 000001 as 1.
const std::string A242 = "83|A242|A242(수입배당금액명세서)서식의 일련번호(";

// Every row with a repeated name is reported, all three rows named '가', not only the later ones.
// '나' has a payer row but no dividend line with that name. A serial of 00000A leaves only the
// fallback row.
INSTANTIATE_TEST_SUITE_P(
    A242, AdjustmentsAndDividends,
    ::testing::Values(
        TSumCase{"Clean", UDF_DBSum_A242, {payer("000001", "가"), plainDividend("000001", "가", 10)}, {}},
        TSumCase{
            "RepeatedNameAndNameWithoutDividends",
            UDF_DBSum_A242,
            {payer("000001", "가"), payer("000002", "가"), payer("000003", "가"), payer("000004", "나"),
             plainDividend("000001", "가", 10)},
            {A242 + "1)의 항목(7)법인명(가)은 중복될 수 없습니다.",
             A242 + "2)의 항목(7)법인명(가)은 중복될 수 없습니다.",
             A242 + "3)의 항목(7)법인명(가)은 중복될 수 없습니다.",
             A242 + "4)의 항목(7)법인명(나)이 항목(14)자회사또는배당금지급법인명 에 존재하지 않습니다. "}},
        TSumCase{"SerialThatIsNoNumberEndsInTheFallbackRow",
                 UDF_DBSum_A242,
                 {payer("00000A", "가")},
                 {"83|A242|83A242(수입배당금액명세서) 서식의 " + Fallback}}),
    sumCaseName);

// Prefix shared by the A242_2 messages. Some messages continue after a space and some directly,
// and each expected string follows its message.
const std::string A242Lines = "84|A242|A242(수입배당금액명세서)";

// In the clean case the dividend sum is 1,001 + 50 = 1,051, skipping the 50 on sub-serial 9999.
// The target sum 300 + 50 + 0 = 350 and the exempt sum 250 + 50 + 0 = 300 include that line. Line
// one holds together: 1,001 x 30 % = 300.3 cut to 300, then 20 + 30 = 50, then 300 - 50 = 250. In
// the three-amounts case the third check subtracts from the stored target 400, not the computed
// 500, giving 390 against 1. That totals line copies the line, so no sum row appears.
INSTANTIATE_TEST_SUITE_P(
    A242_2, AdjustmentsAndDividends,
    ::testing::Values(
        // The dividends leave out the line of sub-serial 9999, the other columns only the
        // totals line.
        TSumCase{"Clean",
                 UDF_DBSum_A242_2,
                 {payer("000001", "가"), payer("000002", "나"),
                  dividend("000001", "0001", "가", 1'001, 30, 300, 20, 30, 50, 250),
                  plainDividend("000002", "나", 50, "9999"),
                  dividend("000002", "0002", "나", 50, 0, 0, 0, 0, 0, 0),
                  dividend("999999", "9999", "", 1'051, 0, 350, 20, 30, 50, 300)},
                 {}},
        TSumCase{"SixMissingTotals",
                 UDF_DBSum_A242_2,
                 {payer("000001", "가"), plainDividend("000001", "가", 10)},
                 {A242Lines + " 서식의 배당금액 계('999999') 금액이 없습니다.",
                  A242Lines + " 서식의 익금불산입대상금액 계('999999') 금액이 없습니다.",
                  A242Lines + " 서식의 익금불산입배제금액_소계 계('999999') 금액이 없습니다.",
                  A242Lines + " 서식의 익금불산입배제금액_지급이자관련 계('999999') 금액이 없습니다.",
                  A242Lines + " 서식의 익금불산입배제금액_계열회사출자관련 계('999999') 금액이 없습니다.",
                  A242Lines + " 서식의 익금불산입액 계('999999') 금액이 없습니다."}},
        TSumCase{"DividendTotalDiffers",
                 UDF_DBSum_A242_2,
                 {payer("000001", "가"), plainDividend("000001", "가", 10), totals(11, 10, 10)},
                 {A242Lines + " 서식의  배당금액 합계금액(10)과 계('999999')금액(11)이 일치하지 않습니다."}},
        // Serial 1 carries another name in each part; serial 5 has no paying corporation.
        TSumCase{
            "NamesOfThePartsDiffer",
            UDF_DBSum_A242_2,
            {payer("000001", "가"), plainDividend("000001", "다", 10), plainDividend("000005", "라", 0),
             totals(10, 10, 10)},
            {A242Lines +
                 "서식 [2.자회사 또는 배당금 지급법인 현황]의 일련번호(1)의 항목(7)법인명(가)이 부일련번호(1)의 "
                 "항목(14)법인명(다)과 일치 하지 않습니다.",
             A242Lines +
                 "서식 [3.수입배당금 및 익금불산입 금액명세]의 일련번호(1)의 항목(14)법인명(다)이 항목(7)법인명 "
                 "일련번호(1)의 항목(7)법인명(가)과 일치 하지 않습니다.",
             A242Lines +
                 "서식 [3.수입배당금 및 익금불산입 금액명세]의  일련번호(1) 부일련번호(1)의 항목(14)법인명('다')이 "
                 "항목(7)법인명 리스트에 존재하지 않습니다.",
             A242Lines +
                 "서식 [3.수입배당금 및 익금불산입 금액명세]의  일련번호(5) 부일련번호(1)의 항목(14)법인명('라')이 "
                 "항목(7)법인명 리스트에 존재하지 않습니다."}},
        // 1,001 x 50 % is 500.5, cut to 500.
        TSumCase{
            "ThreeAmountsOfALine",
            UDF_DBSum_A242_2,
            {payer("000001", "가"), dividend("000001", "0002", "가", 1'001, 50, 400, 3, 4, 10, 1),
             dividend("999999", "9999", "", 1'001, 50, 400, 3, 4, 10, 1)},
            {A242Lines +
                 "서식의 일련번호(1), 부일련번호(2)일때 항목(17)익금불산입대상금액(400)은 항목(15)배당금액(1,001) "
                 "* { 항목(16)익급불산입비율(50) / 100 }계산금액(500)과 일치하지 않습니다.",
             A242Lines +
                 "서식의 일련번호(1), 부일련번호(2)일때 항목(18)익금불산입 배제금액 소계(10)는 "
                 "항목(19)지급이자관련(3) + 항목(20)계열회사출자관련(4) 계산금액(7)과 일치하지 않습니다.",
             A242Lines +
                 "서식의 일련번호(1), 부일련번호(2)일때 항목(21)익급불산입액(1)은 항목(17)익금불산입대상금액(400) "
                 "- 항목(18)익금불산입배제금액 소계(10) 계산금액(390)과 일치하지 않습니다."}},
        TSumCase{"FallbackRow",
                 UDF_DBSum_A242_2,
                 {},
                 {"84|A242|84A242(수입배당금액명세서) 서식의 " + Fallback},
                 "drop table bnak2475"}),
    sumCaseName);

}  // namespace
