// Relation checks of the income adjustment summary A102 and of the capital and reserves
// statement A103: each rule failing once, missing counterpart forms, the A260 return, the ship
// standard profit and the fallback rows.
#include "tests/relation/RelationFixture.h"

namespace {

// Several rows of the A102 check are tagged 83|A103, 83|A137 or 83|A144 rather than with the
// prefix of the check being run.
const std::string A102 = "83|A102|A102(소득금액조정합계표) 서식의 ";
const std::string A103 = "83|A103|A103(자본금과적립금조정명세서(을)) 서식의 ";
// Ending of the fallback row, written once a corrupted stored value stops the check.
const std::string Tail = "서식간 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";

// A102 line: gubun 1 for additions and 2 for deductions, seqno 999999 for the total, and the
// disposal code that the reserve and A137 rules sum by.
TRec adj(const char* gubun, const char* seqno, const char* amount, const char* disposal = "") {
    return {"83A102", {{"gubun", gubun}, {"seqno", seqno}, {"subj_nm", "과목"}, {"amt", amount}, {"income_disp_cd", disposal}}};
}

// A103 total row that agrees with itself: 20,000,000 opening, less 10,000,000 decrease, plus
// 5,000,000 increase, leaves 15,000,000.
TRec reserves(const Values& over = {}) {
    return {"83A103", with({{"seqno", "999999"}, {"basic_bal", "20000000"}, {"curr_middle_de", "10000000"},
                            {"curr_middle_inc", "5000000"}, {"remain_amt", "15000000"}},
                           over)};
}

// Additions of 20,000,000 (5,000,000 of them reserves), deductions of 10,000,000 (all reserves),
// the computation, the reserves statement and both detail statements agreeing; Drop leaves
// out the records of that kind, More is added.
std::vector<TRec> adjustments(const Values& computation = {}, const std::vector<TRec>& More = {},
                              const std::string& Drop = "") {
    // Reserve movement worked through: additions with disposal 400 sum to 5,000,000 and deductions
    // with disposal 100 to 10,000,000, giving -5,000,000, the same as the A103 increase of
    // 5,000,000 less the decrease of 10,000,000; the 15,000,000 line with disposal 500 is not part
    // of it.
    std::vector<TRec> all = {
        {"83A101", with({{"incm_adj_prof", "20000000"}, {"incm_adj_loss", "10000000"}}, computation)},
        adj("1", "000001", "15000000", "500"),
        adj("1", "000002", "5000000", "400"),
        adj("1", "999999", "20000000"),
        adj("2", "000001", "10000000", "100"),
        adj("2", "999999", "10000000"),
        reserves(),
        {"83A240", {}},
        {"83A241", {}},
    };
    // Records of the Drop kind are removed before More is appended, so a case can drop 83A103 and
    // supply its own reserves record in More.
    std::vector<TRec> out;
    for (TRec& r : all)
        if (r.kind != Drop) out.push_back(std::move(r));
    out.insert(out.end(), More.begin(), More.end());
    return out;
}

// NoAdditionsNotComparedNegativeDeductionsAre: an additions total of 0 is not compared with the
// 500 in A101, while a deductions total of -100 is.
class A102Relation : public RelationTest {};
// ReservesThatCancelStillNeedA103: reserve additions and deductions of 300 net to 0, yet the A103
// row is still written because no A103 is stored.
class A103Relation : public RelationTest {};

// DispositionsAgainstA137 compares the 3,000,000 of disposal 200 with 2,500,000 from the A137
// line, not with the 9,000,000 on its 999999 row.
TEST_P(A102Relation, AgainstTheOtherForms) { expectRows(UDF_RepRel_A102, GetParam()); }
// MovementsDifferFromTheReserveAdjustments raises the increase to 6,000,000, so A103 gives
// 6,000,000 - 10,000,000 = -4,000,000 against -5,000,000 from A102; ShipProfitTestsNothing stores
// the same mismatch with an A231 record and expects no row.
TEST_P(A103Relation, AgainstTheSummaryAndTheAdjustments) { expectRows(UDF_RepRel_A103, GetParam()); }

// A260ReturnAgainstItsOwnForm stores form 81A260 without A101, so the totals are compared with
// adjamt_prof of A260; in FallbackKeepsEarlierRows the A103 row is written before the '1.5' on the
// additions total stops the check.
INSTANTIATE_TEST_SUITE_P(
    Cases, A102Relation,
    ::testing::Values(
        RelCase{"Clean", adjustments(), {}, {}},
        RelCase{"ReservesThatCancelStillNeedA103",
                {{"83A101", {{"incm_adj_prof", "300"}, {"incm_adj_loss", "300"}}}, adj("1", "000001", "300", "400"),
                 adj("1", "999999", "300"), adj("2", "000001", "300", "100"), adj("2", "999999", "300"),
                 {"83A240", {}}, {"83A241", {}}},
                {},
                {"83|A103|A102(소득금액조정합계표) 서식의 금액(익금산입_유보 - 손금산입_유보 : 0)과 일치하는 "
                 "A103(자본금과적립금조정명세서(을)) 서식의 합계(당기중 증가 - 당기중 감소)가 없거나, 서식이 없습니다."}},
        RelCase{"TotalsDifferFromTheComputation",
                adjustments({{"incm_adj_prof", "19999999"}, {"incm_adj_loss", "0"}}),
                {},
                {A102 + "익금산입및손금불산입_합계금액(20,000,000)이 A101(법인세과세표준및세액조정계산서) 서식의 "
                        "소득조정금액_익금산입(19,999,999)과 일치하지 않습니다.",
                 A102 + "손금산입및익금불산입_합계금액(10,000,000)이 A101(법인세과세표준및세액조정계산서) 서식의 "
                        "소득조정금액_손금산입(0)과 일치하지 않습니다."}},
        RelCase{"NoAdditionsNotComparedNegativeDeductionsAre",
                {{"83A101", {{"incm_adj_prof", "500"}, {"incm_adj_loss", "500"}}}, adj("1", "999999", "0"),
                 adj("2", "999999", "-100")},
                {},
                {A102 + "손금산입및익금불산입_합계금액(-100)이 A101(법인세과세표준및세액조정계산서) 서식의 "
                        "소득조정금액_손금산입(500)과 일치하지 않습니다."}},
        RelCase{"DispositionsWithoutA137",
                adjustments({}, {adj("1", "000003", "3000000", "200")}),
                {},
                {"83|A137|소득금액조정합계표(A102) 서식의 손익구분이 '1'인 소득처분_코드('100','200','300')의 금액합 (3,000,000)은 "
                 "소득자료명세서(A137)의 항목(4)배당상여 및 기타소득금액의 합계 (0)와 일치하지 않습니다."}},
        RelCase{"DispositionsAgainstA137",
                adjustments({}, {adj("1", "000003", "3000000", "200"),
                                 {"83A137", {{"seqno", "000001"}, {"income_type", "2"}, {"income_amt", "2500000"}}},
                                 {"83A137", {{"seqno", "999999"}, {"income_type", "2"}, {"income_amt", "9000000"}}}}),
                {},
                {"83|A137|소득금액조정합계표(A102) 서식의 손익구분이 '1'인 소득처분_코드('100','200','300')의 금액합 (3,000,000)은 "
                 "소득자료명세서(A137)의 항목(4)배당상여 및 기타소득금액의 합계 (2,500,000)와 일치하지 않습니다."}},
        RelCase{"TotalsWithoutDetailStatements",
                adjustments({}, {}, "83A240"),
                {},
                {A102 + "익금산입및손금불산입(손익구분(1))의 합계가 '0'초과시 과목별소득금액조정명세서(1)(A240)서식을 신고해야 합니다."}},
        RelCase{"A260ReturnAgainstItsOwnForm",
                {adj("1", "999999", "20000000"), adj("2", "999999", "10000000"),
                 {"83A260", {{"adjamt_prof", "19000000"}, {"adjamt_loss", "10000000"}}}},
                {},
                {A102 + "익금산입및손금불산입_합계금액(20,000,000)이 A260(법인세과세표준및세액신고서(성실중소법인)) 서식의 "
                        "소득조정금액_익금산입(19,000,000)과 일치하지 않습니다."},
                "",
                "81A260"},
        RelCase{"ShipProfitLeavesOnlyTheComparisonOut",
                adjustments({{"incm_adj_prof", "1"}}, {{"83A231", {{"seqno", "999999"}, {"ship_std_prof", "5"}}}}, "83A241"),
                {},
                {A102 + "손금산입및익금불산입(손익구분(2))의 합계가 '0'초과시 과목별소득금액조정명세서(2)(A241)서식을 신고해야 합니다."}},
        RelCase{"FallbackKeepsEarlierRows",
                adjustments({}, {}, "83A103"),
                {},
                {"83|A103|A102(소득금액조정합계표) 서식의 금액(익금산입_유보 - 손금산입_유보 : -5,000,000)과 일치하는 "
                 "A103(자본금과적립금조정명세서(을)) 서식의 합계(당기중 증가 - 당기중 감소)가 없거나, 서식이 없습니다.",
                 A102 + Tail},
                "update bnak1753 set amt = '1.5' where seqno = '999999' and gubun = '1'"}),
    relCaseName);

// SummaryDiffersInOneTotal changes only the A144 increase, so exactly one row, tagged 83|A144, is
// expected; AllTotalsZeroNotCompared shows that an A103 of all zeros is not compared with the
// -5,000,000 from A102.
INSTANTIATE_TEST_SUITE_P(
    Cases, A103Relation,
    ::testing::Values(
        RelCase{"CleanWithoutSummary", adjustments(), {}, {}},
        RelCase{"SummaryDiffersInOneTotal",
                adjustments({}, {{"83A144", {{"details_tot_basic_remaind", "20000000"}, {"details_tot_curr_de", "10000000"},
                                             {"details_tot_curr_incr", "5000001"}, {"details_tot_eprd_remaind", "15000000"}}}}),
                {},
                {"83|A144|A103(자본금과적립금조정명세서(을)) 서식의 합계-당기중증가(5,000,000)가 "
                 "A144(자본금과적립금조정명세서(갑)) 서식의 당기중증가(5,000,001)와 일치하지 않습니다."}},
        RelCase{"MovementsDifferFromTheReserveAdjustments",
                adjustments({}, {reserves({{"curr_middle_inc", "6000000"}})}, "83A103"),
                {},
                {A103 + "당기중 증가의 합(6,000,000) - 당기중 감소의 합(10,000,000)이 A102(소득금액조정합계표) 서식의 "
                        "익금산입 처분코드 '400:유보'의 금액합(5,000,000) - 손금산입 처분코드 '100:유보'의 금액합(10,000,000)과 "
                        "일치하지 않습니다."}},
        RelCase{"AllTotalsZeroNotCompared",
                adjustments({}, {reserves({{"basic_bal", "0"}, {"curr_middle_de", "0"}, {"curr_middle_inc", "0"}, {"remain_amt", "0"}})},
                            "83A103"),
                {},
                {}},
        RelCase{"ShipProfitTestsNothing",
                adjustments({}, {reserves({{"curr_middle_inc", "6000000"}}), {"83A231", {{"seqno", "999999"}}}}, "83A103"),
                {},
                {}},
        RelCase{"Fallback", adjustments(), {}, {A103 + Tail}, "update bnak1754 set basic_bal = 'x'"}),
    relCaseName);

}  // namespace
