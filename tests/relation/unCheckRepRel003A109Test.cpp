// Relation checks of the income deduction statement A109 and the main accounts statement A110:
// each rule failing once, the sums whose operands may be NULL, the guards at their bounds,
// the ship standard profit, a foreign corporation and the fallback rows.
#include "tests/relation/RelationFixture.h"

namespace {

// Both labels carry their form code, since every row in this file is filed under A109 or A110.
const std::string A109 = "83|A109|A109(소득공제조정명세서) 서식의 ";
const std::string A110 = "83|A110|A110(주요계정명세서(갑)) 서식의 ";
const std::string Tail = "서식간 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";

// Total deduction 500 and special-treatment deduction 500, with A140 and A101 agreeing.
std::vector<TRec> deductions(const char* floor = "500", const char* deducted = "500", bool counterparts = true) {
    // The total deduction is 300 + 200 = 500 and the special-treatment amount is 400 + 100 = 500.
    // By default, each is compared with the A140 floor and the A101 deduction, both 500.
    std::vector<TRec> r = {{"83A109",
                            {{"spec_trade_tot_income_ddct", "300"}, {"corp_trade_tot_income_ddct", "200"},
                             {"spec_stock_income_ddct_ass", "400"}, {"spec_nation_rent_income_ddct_ass", "100"}}}};
    // Without counterparts, the check reports each missing form instead of a mismatch.
    if (counterparts) {
        r.push_back({"83A140", {{"lowest_ddct_lowest_bound", floor}}});
        r.push_back({"83A101", {{"ass_incm_ddct", deducted}}});
    }
    return r;
}

// A129 row: the seqno selects which donation subtotal the amount stands for.
TRec donation(const char* seqno, const char* amount) { return {"83A129", {{"seqno", seqno}, {"amt_1", amount}}}; }

// A110 with every amount backed: donations by A129, entertainment in A115, dispositions by
// A137, the limit, a domestic corporation's appropriation by A142 and real estate by A244.
// Drop leaves out the records of those kinds.
std::vector<TRec> accounts(const Values& over = {}, const std::vector<TRec>& More = {},
                           const std::vector<std::string>& Drop = {}) {
    // The booked amounts are backed by A129 rows summing 100, 50, 10 + 20, 20 and 20. The
    // 1,000,000 designated row and an A101 base of 1,000,000 sit at both limit thresholds, so the
    // limit balance of 5 must be above 0. The 1000 in dispositions matches A137, the 600
    // appropriation equals A142's 100 + 200 + 300, and corp_tp_cd '1' makes the corporation
    // domestic.
    std::vector<TRec> all = {
        {"83A110", with({{"prop_corp_cal_amt", "100"}, {"loss_50_corp_cal_amt", "50"}, {"assign_corp_cal_amt", "30"},
                         {"oth_corp_cal_amt", "20"}, {"oth_tx_adj_amt", "20"}, {"entermt_corp_cal_amt", "10"},
                         {"reward_income_disp_tx", "1000"}, {"assign_lim_bal_amt", "5"}, {"reward_prof_disp_tx", "600"},
                         {"no_estate_bal_amt", "7"}},
                        over)},
        donation("999990", "100"), donation("999993", "50"), donation("999994", "10"), donation("999995", "20"),
        donation("999996", "20"), donation("999997", "1000000"),
        {"83A115", {{"b_s1amt25", "10"}}},
        {"83A137", {{"seqno", "999999"}, {"income_amt", "1000"}}},
        {"83A101", {{"ass_stdamt2", "1000000"}}},
        {"83A100", {{"corp_tp_cd", "1"}}},
        {"83A142", {{"middle_divd_amt_1", "100"}, {"div_tot", "200"}, {"prof_disp_reward", "300"}}},
        {"83A244", {}},
    };
    // Dropped kinds are removed before More is appended, so a case can replace a record, such as
    // A101 with a base of 999,999.
    std::vector<TRec> out = without(std::move(all), Drop);
    out.insert(out.end(), More.begin(), More.end());
    return out;
}

// This row is reported when no entertainment is booked on A110 but a cost statement carries some.
const std::string NoBookedEntertainment =
    A110 + "접대비(5만원초과접대비포함)-회사계상금액이 없습니다.(표준손익계산서 및 부속명세서의 접대비금액이 존재)";

class A109Relation : public RelationTest {};
class A110Relation : public RelationTest {};

TEST_P(A109Relation, AgainstTheMinimumTaxAndTheComputation) { expectRows(UDF_RepRel_A109, GetParam()); }
TEST_P(A110Relation, AgainstTheDetailedForms) { expectRows(UDF_RepRel_A110, GetParam()); }

// BothDiffer reports 500 against 499 and 500 against 0. NullOperandKeepsTheSum nulls one operand
// of each sum, leaving 400 and 300; each is still compared with 500 instead of being skipped.
INSTANTIATE_TEST_SUITE_P(
    Cases, A109Relation,
    ::testing::Values(
        RelCase{"Clean", deductions(), {}, {}},
        RelCase{"BothDiffer", deductions("499", "0"), {},
                {A109 + "조세특례_소득공제대상금액(배당금액제외)(500)이 A140(최저한세조정계산서) 서식의 최저한세적용소득-최저한세(499)와 일치하지 않습니다.",
                 A109 + "코드(99)합계_소득공제액(500)과 A101(법인세과세표준및세액조정계산서)서식의 코드(09)과세표준소득공제금액(0)이 일치하지 않습니다."}},
        RelCase{"CounterpartsMissing", deductions("0", "0", false), {},
                {A109 + "조세특례_소득공제대상금액(배당금액제외)과 일치하는 A140(최저한세조정계산서) 최저한세적용소득-최저한세가 없거나, 서식이 없습니다.",
                 A109 + "코드(99)합계_소득공제액과 일치하는 A101(법인세과세표준및세액조정계산서)서식의 코드(09)과세표준소득공제 금액이 없거나, 서식이 없습니다."}},
        // One NULL operand no longer blanks its sum: the other operand is still compared.
        RelCase{"NullOperandKeepsTheSum", deductions("500", "500"), {},
                {A109 + "조세특례_소득공제대상금액(배당금액제외)(400)이 A140(최저한세조정계산서) 서식의 최저한세적용소득-최저한세(500)와 일치하지 않습니다.",
                 A109 + "코드(99)합계_소득공제액(300)과 A101(법인세과세표준및세액조정계산서)서식의 코드(09)과세표준소득공제금액(500)이 일치하지 않습니다."},
                "update bnak1760 set spec_nation_rent_income_ddct_ass = null, corp_trade_tot_income_ddct = null"},
        RelCase{"Fallback", deductions(), {}, {A109 + Tail}, "update bnak1760 set corp_trade_tot_income_ddct = '1.5'"}),
    relCaseName);

// Without A129, the sums read 0, so the limit is zeroed as well. Other donations are reported once
// even when only the adjustment differs. An entertainment of -1 counts as booked. An A231 ship
// profit of 5 skips the entertainment rule. A base of 999,999 is below the limit threshold. A
// foreign corporation (code '2') skips A142. Without A100, the corporation is tested as domestic.
// A deficit dividend of 600 satisfies the appropriation rule even when div_tot differs.
INSTANTIATE_TEST_SUITE_P(
    Cases, A110Relation,
    ::testing::Values(
        RelCase{"Clean", accounts(), {}, {}},
        // Without A129 the sums read 0: each booked amount is reported, never the missing form.
        RelCase{"DonationsWithoutA129",
                accounts({{"assign_lim_bal_amt", "0"}}, {}, {"83A129"}),
                {},
                {A110 + "법정기부금-회사계상금액(100)이 A129(기부금명세서) 서식의 법정기부금 소계(0)와 일치하지 않습니다.",
                 A110 + "50%손금기부금-회사계상금액(50)이 A129(기부금명세서) 서식의 조세특례제한법 제73조 제1항 기부금(코드30)(0)과 일치하지 않습니다.",
                 A110 + "지정기부금-회사계상금액(30)이 A129(기부금명세서) 서식의 지정기부금 소계(0)와 일치하지 않습니다.",
                 A110 + "기타기부금-회사계상금액(20)과 A110(주요계정명세서(갑)) 서식의 기타기부금-세무조정금액(20)이 둘다 "
                        "A129(기부금명세서) 서식의 기타 기부금(0)과 일치하지 않습니다."}},
        RelCase{"OtherDonationsOneRowForEither", accounts({{"oth_tx_adj_amt", "25"}}), {},
                {A110 + "기타기부금-회사계상금액(20)과 A110(주요계정명세서(갑)) 서식의 기타기부금-세무조정금액(25)이 둘다 "
                        "A129(기부금명세서) 서식의 기타 기부금(20)과 일치하지 않습니다."}},
        RelCase{"EntertainmentOnlyInACostStatement",
                accounts({{"entermt_corp_cal_amt", "0"}}, {{"83A117", {{"b_b1amt27", "3"}}}}, {"83A115"}), {},
                {NoBookedEntertainment}},
        RelCase{"EntertainmentBookedNegativeIsBooked", accounts({{"entermt_corp_cal_amt", "-1"}}), {}, {}},
        RelCase{"ShipProfitLeavesEntertainmentOut",
                accounts({{"entermt_corp_cal_amt", "0"}}, {{"83A231", {{"seqno", "999999"}, {"ship_std_prof", "5"}}}}), {}, {}},
        RelCase{"DispositionsAgainstA137", accounts({}, {}, {"83A137"}), {},
                {A110 + "상여_배당등-소득처분금액과 일치하는 A137(소득자료명세서) 서식의 소득금액이 없거나, 서식이 없습니다."}},
        RelCase{"DispositionsDiffer", accounts({{"reward_income_disp_tx", "1001"}}), {},
                {A110 + "상여_배당등-소득처분금액(1,001)이 A137(소득자료명세서) 서식의 소득금액(1,000)과 일치하지 않습니다."}},
        RelCase{"LimitAtBothThresholds",
                accounts({{"assign_lim_bal_amt", "0"}}), {},
                {A110 + "지정기부금한도액-차가감금액(0)은 A101(법인세과세표준및세액조정계산서) 서식의 과세표준금액(1,000,000)이 "
                        "100만원 이상이고, A129(기부금명세서)의 지정기부금 계 금액(1,000,000)이 100만원 이상일 경우, '0'보다 커야 합니다."}},
        RelCase{"LimitBelowTheBase", accounts({{"assign_lim_bal_amt", "0"}}, {{"83A101", {{"ass_stdamt2", "999999"}}}}, {"83A101"}),
                {}, {}},
        RelCase{"ForeignCorporationNotAgainstA142", accounts({}, {{"83A100", {{"corp_tp_cd", "2"}}}}, {"83A100", "83A142"}), {}, {}},
        RelCase{"WithoutA100TestedAsDomestic",
                accounts({}, {}, {"83A100", "83A142"}),
                {},
                {A110 + "외국법인 여부 검증 중 A100(법인세과세표준및세액신고서)서식이 없습니다.",
                 A110 + "상여_배당등-이익처분금액과 일치하는 A142(이익잉여금처분계산서) 서식의 중간배당액+배당금(이익처분시), "
                        "중간배당액(결손처분시)이 없거나, 서식이 없습니다."}},
        RelCase{"AppropriationEqualsTheDeficitDividend",
                accounts({}, {{"83A142", {{"div_tot", "1"}, {"middle_divd_amt_2", "600"}}}}, {"83A142"}), {}, {}},
        RelCase{"AppropriationDiffers", accounts({{"reward_prof_disp_tx", "601"}}), {},
                {A110 + "상여_배당등-이익처분금액(601)이 A142(이익잉여금처분계산서) 서식의 이익잉여금처분시 "
                        "중간배당액+배당금+이익처분에의한상여금(600) 과 일치하거나 A142(이익잉여금처분계산서) 서식의 "
                        "결손금처리시 중간배당액(0)과 일치하지 않습니다."}},
        RelCase{"RealEstateWithoutA244", accounts({}, {}, {"83A244"}), {},
                {A110 + "업무무관 부동산 등(코드76)_차가감금액(항목5)의 금액(7)이 '0'보다 큰 경우 "
                        "A244업무무관부동산등에관련한차입금이자조정명세서(갑) 서식을 신고해야 합니다."}},
        RelCase{"Fallback", accounts(), {}, {A110 + Tail}, "update bnak1794 set income_amt = 'x'"}),
    relCaseName);

}  // namespace
