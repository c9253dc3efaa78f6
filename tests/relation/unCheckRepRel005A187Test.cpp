// Relation checks of A187 (names and dates, or nothing when A188 has its totals line), A188
// (its totals against A187) and A203 (four amounts against the two reserves of A108 together,
// an empty column counting as 0): agreeing, each rule failing, missing counterparts and the
// fallback rows.
#include "tests/relation/RelationFixture.h"

namespace {

const std::string Tail = "서식간 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";
const std::string A187 = "83|A187|A187(재무구조개선계획이행보고서) 서식의 ";
const std::string A188 = "83|A188|A188(금융기관부채상환(예정)명세서) 서식의 ";
const std::string A203 = "83|A203|A203(투자손실준비금조정명세서) 서식의 ";
// A188's messages name A187 as the counterpart in the middle of the text, so this lead has no row
// prefix of its own.
const std::string A187Of = "A187(재무구조개선계획이행보고서) 서식의 ";
// A203's messages name both reserves together because each A203 amount is compared with the sum of
// the two matching A108 columns.
const std::string Both = "A108(특별비용조정명세서) 서식의 기업구조조정전문회사 투자손실준비금 또는, 부동산투자회사 투자손실준비금의 ";

// The year's repayment of a debt of 1,000 with 400 planned and 300 repaid, with its dates.
TRec report(const Values& over = {}) {
    // The bank name and the three dates are what A187 checks. Each amount decides whether the date
    // next to it is required.
    return {"83A187", with({{"af_bank_agency_nm", "가나은행"}, {"af_debt_dt", "20240105"}, {"af_debt_amt", "1000"},
                            {"af_rede_expt_dt", "20250630"}, {"af_rede_expt_amt", "400"}, {"af_rede_dt", "20250301"},
                            {"af_rede_amt", "300"}},
                           over)};
}
// seqno 999999 marks the line that A188 and A187 treat as the totals line. Its three defaults
// equal report()'s amounts, so the default pair agrees.
TRec totals(const char* debt = "1000", const char* planned = "400", const char* repaid = "300") {
    return {"83A188", {{"seqno", "999999"}, {"af_debt_amt", debt}, {"af_rede_expt_amt", planned}, {"af_rede_amt", repaid}}};
}

// The reserve statement with 1 to 4, A108 with each amount split over the two reserves.
TRec investment(const Values& over = {}) {
    return {"83A203", with({{"comp_addup_amt", "10"}, {"lim_over_amt", "20"}, {"lowest_tx_apply", "30"}, {"incm_adj_loss", "40"}}, over)};
}
// Each pair adds up to investment()'s default: 4+6=10, 20+0=20, 15+15=30 and 1+39=40.
TRec bothReserves(const Values& over = {}) {
    return {"83A108", with({{"structure_adj_corp_cal", "4"}, {"estate_invest_corp_cal", "6"}, {"structure_adj_lim_over", "20"},
                            {"estate_invest_lim_over", "0"}, {"structure_adj_lowest_tx_apply", "15"}, {"estate_invest_lowest_tx_apply", "15"},
                            {"structure_adj_loss_tot", "1"}, {"estate_invest_loss_tot", "39"}},
                           over)};
}

class A187Relation : public RelationTest {};
class A188Relation : public RelationTest {};
class A203Relation : public RelationTest {};

TEST_P(A187Relation, NamesAndDates) { expectRows(UDF_RepRel_A187, GetParam()); }
TEST_P(A188Relation, TotalsAgainstA187) { expectRows(UDF_RepRel_A188, GetParam()); }
TEST_P(A203Relation, AgainstBothReservesOfA108) { expectRows(UDF_RepRel_A203, GetParam()); }

// The dates 20241305 (month 13) and 20250229 (2025 has no 29 February) are reported for checking.
// A blank debt date next to 1,000 is reported as missing, and so is a blank planned date next to
// -400. The BlankDate statement sets the planned date to spaces, which counts as missing. It also
// sets a month-13 repayment date, which goes unreported because the repaid amount is 0. When A188
// has its totals line, A187 reports nothing, not even a blank name.
INSTANTIATE_TEST_SUITE_P(
    Cases, A187Relation,
    ::testing::Values(
        RelCase{"Clean", {report()}, {}, {}},
        RelCase{"NoNameAndMonth13", {report({{"af_bank_agency_nm", ""}, {"af_debt_dt", "20241305"}})}, {},
                {A187 + "당년상환액(부채금액, 상환예정금액, 상환금액)에 대한 금융기관명이 입력되지 않았습니다.",
                 A187 + "당년상환액_차입일자(20241305)를 확인하십시오."}},
        RelCase{"DatesMissingOrInvalid",
                {report({{"af_debt_dt", ""}, {"af_rede_expt_amt", "-400"}, {"af_rede_expt_dt", ""}, {"af_rede_dt", "20250229"}})},
                {},
                {A187 + "부채금액(1,000)에 대한 차입일자가 입력되지 않았습니다.", A187 + "상환예정금액(-400)에 대한 상환예정일자가 입력되지 않았습니다.",
                 A187 + "당년상환액_상환일자(20250229)를 확인하십시오."}},
        RelCase{"BlankDateIsMissingAndZeroAsksNoDate", {report({{"af_rede_amt", "0"}, {"af_rede_dt", ""}})}, {},
                {A187 + "상환예정금액(400)에 대한 상환예정일자가 입력되지 않았습니다."},
                "update bnak1875 set af_rede_expt_dt = '   ', af_rede_dt = '20251301'"},
        RelCase{"TotalsLineLeavesItToA188", {report({{"af_bank_agency_nm", ""}, {"af_debt_dt", ""}}), totals("1")}, {}, {}},
        RelCase{"Fallback", {report()}, {}, {A187 + Tail}, "update bnak1875 set af_rede_amt = 'x'"}),
    relCaseName);

// The totals 1001, 401 and 301 each give a row, printed as 1,001 and so on. In
// NoTotalsLineAgainstZeros, the only A188 record has seqno 000001, so its 5 is not a total: the
// totals read 0 and agree with report()'s zeros.
INSTANTIATE_TEST_SUITE_P(
    Cases, A188Relation,
    ::testing::Values(
        RelCase{"Clean", {report(), totals()}, {}, {}},
        RelCase{"AllThreeDiffer", {report(), totals("1001", "401", "301")}, {},
                {A188 + "부채금액_합계(1,001)가 " + A187Of + "당년상환액_부채금액(1,000)과 일치하지 않습니다.",
                 A188 + "상환예정금액_합계(401)가 " + A187Of + "당년상환액_상환예정금액(400)과 일치하지 않습니다.",
                 A188 + "상황금액_합계(301)가 " + A187Of + "당년상환액_상황금액(300)과 일치하지 않습니다."}},
        RelCase{"WithoutA187", {totals()}, {},
                {A188 + "부채금액_합계, 상환예정금액_합계, 상환금액_합계와 일치하는 " + A187Of +
                 "당년상환액_부채금액, 당년상환액_상환예정금액, 당년상환액_상환금액이 없거나, 서식이 없습니다."}},
        // Without the totals line the totals read 0.
        RelCase{"NoTotalsLineAgainstZeros",
                {report({{"af_debt_amt", "0"}, {"af_rede_expt_amt", "0"}, {"af_rede_amt", "0"}}),
                 {"83A188", {{"seqno", "000001"}, {"af_debt_amt", "5"}}}},
                {},
                {}},
        RelCase{"Fallback", {report(), totals()}, {}, {A188 + Tail}, "update bnak1876 set af_debt_amt = 'x'"}),
    relCaseName);

// EmptyColumnCountsAsZero nulls structure_adj_loss_tot, so the sum becomes 0+39=39 and matches an
// incm_adj_loss of 39 with no row. With every amount 0 or below, nothing is compared, even without
// A108. WithoutA108 keeps only incm_adj_loss at 40, and that one amount is enough to require A108.
INSTANTIATE_TEST_SUITE_P(
    Cases, A203Relation,
    ::testing::Values(
        RelCase{"Clean", {investment(), bothReserves()}, {}, {}},
        RelCase{"AllFourDiffer", {investment({{"comp_addup_amt", "11"}, {"lim_over_amt", "21"}, {"lowest_tx_apply", "31"}, {"incm_adj_loss", "41"}}),
                                  bothReserves()},
                {},
                {A203 + "회사계상액(11)이 " + Both + "회사계상액(10)과 일치하지 않습니다.", A203 + "한도초과액(21)이 " + Both + "한도초과액(20)과 일치하지 않습니다.",
                 A203 + "최저한세적용에 따른 손금부인액(31)이 " + Both + "최저한세적용손금부인액(30)과 일치하지 않습니다.",
                 A203 + "손금산입액(41)이 " + Both + "손금산입계액(40)와 일치하지 않습니다."}},
        // An empty column of one reserve leaves the other's amount in the sum.
        RelCase{"EmptyColumnCountsAsZero", {investment({{"incm_adj_loss", "39"}}), bothReserves()}, {}, {}, "update bnak1759 set structure_adj_loss_tot = null"},
        RelCase{"NothingAbove0NotTested", {investment({{"comp_addup_amt", "0"}, {"lim_over_amt", "-1"}, {"lowest_tx_apply", "0"}, {"incm_adj_loss", "0"}})},
                {}, {}},
        RelCase{"WithoutA108", {investment({{"comp_addup_amt", "0"}, {"lim_over_amt", "0"}, {"lowest_tx_apply", "0"}})}, {},
                {A203 + "회사계상액, 한도초과액, 최저한세적용에따른손금부인액, 손금산입액과 일치하는 " + Both +
                 "회사계상액, 한도초과액, 최저한세적용손금부인액, 손금산입계가 없거나, 서식이 없습니다."}},
        RelCase{"Fallback", {investment(), bothReserves()}, {}, {A203 + Tail}, "update bnak1759 set estate_invest_lim_over = 'x'"}),
    relCaseName);

}  // namespace
