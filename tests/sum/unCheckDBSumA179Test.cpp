// Sum checks of forms A179 to A183 over returns stored from lines, one table of cases per
// form.
#include "checks/DBChecks.h"
#include "tests/sum/SumFixture.h"

namespace {

// Unlike the tail in the other files, this one starts without a space, so each fallback row
// supplies its own space before it.
const std::string Fallback =
    "합계관련 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";

class ReservesAndResearch : public SumCaseTest {};

TEST_P(ReservesAndResearch, RowsOfTheRules) { runCase(); }

// A line of a line table: its serial and its items.
TRec line(const char* kind, const char* seqno, Values items = {}) {
    // The serial is set last, so it overrides any seqno passed in items.
    items["seqno"] = seqno;
    return {kind, items};
}

// A line of the A179 target amounts. Type 7 is the total line and is compared with the sum of the
// other types; in Clean, 100 + 50 = 150.
TRec target(const char* type, const char* amount) {
    return {"84A179", {{"ass_tp_cd", type}, {"ass_amt", amount}}};
}

const std::string A179 = "84|A179|A179(기업의 어음제도개선을 위한 공제세액계산서_대상금액) 서식의 ";

// Amounts are read from text. A missing total line and an empty total both read as 0, while text
// such as 1a is not a number, so the case expects only the fallback row, joined after a space.
INSTANTIATE_TEST_SUITE_P(
    A179, ReservesAndResearch,
    ::testing::Values(
        TSumCase{"Clean", UDF_DBSum_A179, {target("1", "100"), target("2", "50"), target("7", "150")}, {}},
        TSumCase{"NoTotalLineReadsZero",
                 UDF_DBSum_A179,
                 {target("1", "1234567")},
                 {A179 + "대상금액_합계(1,234,567)와 대상금액의 계 금액(0)이 일치하지 않습니다."}},
        // Read text first: an empty amount is 0, any other text must be a number.
        TSumCase{"EmptyTextTotalReadsZero",
                 UDF_DBSum_A179,
                 {target("1", "0"), target("7", "0")},
                 {},
                 "update bnak2139 set ass_amt = '' where ass_tp_cd = '7'"},
        TSumCase{"TextThatIsNoNumberEndsInTheFallbackRow",
                 UDF_DBSum_A179,
                 {target("1", "0"), target("7", "0")},
                 {A179 + " " + Fallback},
                 "update bnak2139 set ass_amt = '1a' where ass_tp_cd = '7'"}),
    sumCaseName);

const std::string A180 = "84|A180|A180(사업손실준비금명세서) 서식 익금산입에 따른 조정의 ";
// Tail shared by the difference rows of A180 to A183.
const std::string Differs = "과 일치하지 않습니다.";

INSTANTIATE_TEST_SUITE_P(
    A180, ReservesAndResearch,
    ::testing::Values(TSumCase{"Clean",
                               UDF_DBSum_A180,
                               {line("84A180", "000001", {{"setup_amt", "10"}, {"af_revn_inc_amt_tot", "5"}}),
                                line("84A180", "000002", {{"setup_amt", "20"}}),
                                line("84A180", "999999",
                                     {{"setup_amt", "30"}, {"af_revn_inc_amt_tot", "5"}})},
                               {}},
                      TSumCase{"EveryColumnAgainstAMissingTotalLine",
                               UDF_DBSum_A180,
                               {line("84A180", "000001",
                                     {{"setup_amt", "1"},
                                      {"loss_no_amt", "2"},
                                      {"incm_adj_loss", "3"},
                                      {"bf_revn_inc_amt", "4"},
                                      {"revn_inc_amt_tagt", "5"},
                                      {"af_revn_inc_amt_defic_amt", "6"},
                                      {"af_revn_inc_amt_prd_after", "7"},
                                      {"af_revn_inc_amt_tot", "-8"}})},
                               {A180 + "설정액 합계(1)가 계(999999) 금액(0)" + Differs,
                                A180 + "손금불산입액 합계(2)가 계(999999) 금액(0)" + Differs,
                                A180 + "손금산입액 합계(3)가 계(999999) 금액(0)" + Differs,
                                A180 + "직전연도까지의익금산입액 합계(4)가 계(999999) 금액(0)" + Differs,
                                A180 + "익금산입대상 합계(5)가 계(999999) 금액(0)" + Differs,
                                A180 + "당기익금산입액_결손금 합계(6)가 계(999999) 금액(0)" + Differs,
                                A180 + "당기익금산입액_기간경과분 합계(7)가 계(999999) 금액(0)" + Differs,
                                A180 + "당기익금산입액_계 합계(-8)가 계(999999) 금액(0)" + Differs}},
                      TSumCase{"FallbackRow",
                               UDF_DBSum_A180,
                               {},
                               {"84|A180|A180(사업손실준비금명세서) 서식의 " + Fallback},
                               "drop table bnak1863"}),
    sumCaseName);

// Prefix of the base-part rows; each row names its column after it.
const std::string A181 =
    "83|A181|A181(연구및인력개발비 명세서) 서식 당해연도의연구및인력개발비발생명세의 금액";

// Columns that a line lacks read as 0, so the totals compare only the columns that are set. A
// total line holding x in amt10 is not a number and ends in the fallback row.
INSTANTIATE_TEST_SUITE_P(
    A181, ReservesAndResearch,
    ::testing::Values(TSumCase{"Clean",
                               UDF_DBSum_A181,
                               {line("83A181", "000001", {{"amt6", "7"}, {"match_edu_cost", "2"}}),
                                line("83A181", "999999", {{"amt6", "7"}, {"match_edu_cost", "2"}})},
                               {}},
                      TSumCase{"TwoColumnsDiffer",
                               UDF_DBSum_A181,
                               {line("83A181", "000001", {{"amt9", "7"}, {"amt_tot", "9"}}),
                                line("83A181", "999999", {{"amt9", "8"}, {"amt_tot", "10"}})},
                               {A181 + "(9)의 합계(7)가 계(999999) 금액(8)" + Differs,
                                A181 + "(6+7+8+9+10+11의 합)의 합계(9)가 계(999999) 금액(10)" + Differs}},
                      TSumCase{"FallbackRow",
                               UDF_DBSum_A181,
                               {line("83A181", "000001"), line("83A181", "999999")},
                               {"83|A181|A181(연구및인력개발비 명세서) 서식의 " + Fallback},
                               "update bnak1864 set amt10 = 'x' where seqno = '999999'"}),
    sumCaseName);

// The year's totals line (13 total, 11 subtotal, 12 entrusted) and the increase part.
TRec yearTotals(int64_t t13, int64_t t11, int64_t t12) {
    return line("83A181", "999999",
                {{"amt_tot", std::to_string(t13)},
                 {"amt_sub_tot", std::to_string(t11)},
                 {"sm_amt", std::to_string(t12)}});
}
// The increase part. Each increase is checked against the year's figure less its average, the
// total increase against the two increases, and the target against the year's total.
TRec increases(int64_t total, int64_t general, int64_t generalAverage, int64_t entrusted,
               int64_t entrustedAverage, int64_t target) {
    return {"84A181",
            {{"incr_occur_amt", std::to_string(total)},
             {"incr_occur_gen_amt", std::to_string(general)},
             {"bf_busn_year_gen_avg_amt", std::to_string(generalAverage)},
             {"incr_occur_sm_amt", std::to_string(entrusted)},
             {"bf_busn_year_sm_avg_amt", std::to_string(entrustedAverage)},
             {"af_tot_entpri_exmpt_ass", std::to_string(target)}}};
}

const std::string A181Increase =
    "84|A181|A181(연구및인력개발비 명세서) 서식 연구및인력개발비의증가발생액의계산의 ";

// Clean traces 600 = 1,000 - 400, 200 = 300 - 100, 800 = 600 + 200, and a target of 1,500 equal to
// the year's total. In GeneralOff the rows come in order: 601 against 1,000 - 400; entrusted 10
// where an average of 0 requires 0; 800 against 601 + 10; and target 1 against 1,500. In
// GeneralWithoutAverage the general 10 fails against its average of 0, and 199 fails against 300 -
// 100, while 209 = 10 + 199 and the target hold.
INSTANTIATE_TEST_SUITE_P(
    A181_2, ReservesAndResearch,
    ::testing::Values(
        TSumCase{"Clean",
                 UDF_DBSum_A181_2,
                 {yearTotals(1'500, 1'000, 300), increases(800, 600, 400, 200, 100, 1'500)},
                 {}},
        TSumCase{"NoIncreasePartPasses", UDF_DBSum_A181_2, {yearTotals(1'500, 1'000, 300)}, {}},
        // Averages of 0 need increases of 0, whatever the year's subtotals; a target of 0 or
        // below is not compared.
        TSumCase{"ZeroAveragesAndNoTarget",
                 UDF_DBSum_A181_2,
                 {yearTotals(1'500, 1'000, 300), increases(0, 0, 0, 0, 0, -5)},
                 {}},
        TSumCase{
            "GeneralOffEntrustedWithoutAverageTotalAndTarget",
            UDF_DBSum_A181_2,
            {yearTotals(1'500, 1'000, 300), increases(800, 601, 400, 10, 0, 1)},
            {A181Increase +
                 "증가발생금액_일반비용(601)이 당해연도의연구및인력개발비발생명세의 금액(11)소계의 합계(1,000) - "
                 "직전4년간연평균발생액_일반비용(400)" +
                 Differs,
             A181Increase + "증가발생금액_중소위탁비용(10)은 당해연도의연구및인력개발비발생명세의 "
                            "직전4년간연평균발생액_중소위탁비용(0)이 '0'일때 '0'이 아니면 오류입니다.",
             A181Increase +
                 "증가발생금액_합계(800)는  항목(20)증가발생금액_일반비용(601) + "
                 "항목(21)증가발생금액_중소위탁비용(10)" +
                 Differs,
             A181Increase +
                 "해당연도총발생금액공제_중소기업외_대상금액(1)이 당해연도의연구및인력개발비발생명세의 "
                 "금액(13)의 합계(1,500)와 일치하지 않습니다."}},
        TSumCase{"GeneralWithoutAverageEntrustedOff",
                 UDF_DBSum_A181_2,
                 {yearTotals(1'500, 1'000, 300), increases(209, 10, 0, 199, 100, 1'500)},
                 {A181Increase + "증가발생금액_일반비용(10)은 당해연도의연구및인력개발비발생명세의 "
                                 "직전4년간연평균발생액_일반비용(0)이 '0'일때 '0'이 아니면 오류입니다.",
                  A181Increase +
                      "증가발생금액_중소위탁비용(199)이 당해연도의연구및인력개발비발생명세의 "
                      "금액(12)중소위탁비용의 합계(300) - 직전4년간연평균발생액_중소위탁비용(100)" +
                      Differs}},
        TSumCase{"FallbackRow",
                 UDF_DBSum_A181_2,
                 {yearTotals(0, 0, 0), increases(0, 0, 0, 0, 0, 0)},
                 {"84|A181|A181(연구및인력개발비 명세서) 서식의  " + Fallback},
                 "update bnak1865 set incr_occur_amt = 'x'"}),
    sumCaseName);

// A line of the former ships, with its three amounts kept as text.
TRec oldShip(const char* seqno, const char* amount, const char* ledger, const char* gain) {
    return line("83A182", seqno,
                {{"old_trns_amt", amount}, {"old_ledger_amt", ledger}, {"old_trns_gain", gain}});
}

const std::string A182 = "83|A182|A182(선박취득명세(계획)서) 서식 ";

// Sums of 0 are not compared, so a total line of 5 passes. A ledger amount of 0.5 is not a whole
// number and ends in the fallback row. The new-ship part, checked by UDF_DBSum_A182_2, reads a
// missing total line as 0.
INSTANTIATE_TEST_SUITE_P(
    A182, ReservesAndResearch,
    ::testing::Values(
        TSumCase{"ZeroSumsPassWhateverTheTotalLine",
                 UDF_DBSum_A182,
                 {oldShip("000001", "0", "0", "0"), oldShip("999999", "5", "5", "5")},
                 {}},
        TSumCase{"GainDiffers",
                 UDF_DBSum_A182,
                 {oldShip("000001", "100", "50", "50"), oldShip("999999", "100", "50", "49")},
                 {A182 + "종전선박양도내용의 금액(6)의 종전선박_양도차익의 합계(50)가 계(999999) 금액(49)" +
                  Differs}},
        TSumCase{"FallbackRow",
                 UDF_DBSum_A182,
                 {oldShip("000001", "1", "0", "0")},
                 {"83|A182|A182(선박취득명세(계획)서_종전선박양도내용) 서식의  " + Fallback},
                 "update bnak1866 set old_ledger_amt = 0.5"},
        TSumCase{"NewShipsWithoutTotalLine",
                 UDF_DBSum_A182_2,
                 {line("84A182", "000001", {{"new_take_amt", "70"}})},
                 {A182 + "_새로운선박취득내용의 취득(할)금액의  합계(70)가 계(999999) 금액(0)" + Differs}},
        TSumCase{"NewShipsClean",
                 UDF_DBSum_A182_2,
                 {line("84A182", "000001", {{"new_take_amt", "70"}}),
                  line("84A182", "999999", {{"new_take_amt", "70"}})},
                 {}},
        TSumCase{"NewShipsFallbackRow",
                 UDF_DBSum_A182_2,
                 {},
                 {"83|A182|A182(선박취득명세(계획)서_종전선박양도내용) 서식의  " + Fallback},
                 "drop table bnak1867"}),
    sumCaseName);

INSTANTIATE_TEST_SUITE_P(
    A183, ReservesAndResearch,
    ::testing::Values(
        TSumCase{"NoLinesNoTotalLinePass", UDF_DBSum_A183, {line("84A183", "000001")}, {}},
        TSumCase{
            "LastColumnDiffers",
            UDF_DBSum_A183,
            {line("84A183", "000001", {{"setup_amt", "3"}, {"little_over_returned", "-2"}}),
             line("84A183", "999999", {{"setup_amt", "3"}, {"little_over_returned", "2"}})},
            {"84|A183|A183(사회간접자본투자준비금 명세서) 서식 _익금산입액 조정의 과소환입액과다환입_합의  합계(-2)가 "
             "계(999999) 금액(2)" +
             Differs}},
        TSumCase{"FallbackRow",
                 UDF_DBSum_A183,
                 {},
                 {"84|A183|A183(사회간접자본투자준비금 명세서_익금산입액 조정) 서식의  " + Fallback},
                 "drop table bnak1869"}),
    sumCaseName);

}  // namespace
