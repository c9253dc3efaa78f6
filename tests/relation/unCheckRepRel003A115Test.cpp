// Relation checks of the income statements A115 and A116: the total cost against the cost
// statements, donations from 5,000,000 won against A129, entertainment expenses against A110,
// the tax expense against A102, the corporation kinds and the A260 return that leave rules
// out, and the fallback rows of texts that do not convert.
#include "tests/relation/RelationFixture.h"

namespace {

// Prefix of the A115 total-cost row, the only A115 rule code built from a shared prefix here;
// expected rows are this text plus the rule's wording, so the whole string must match what the
// routine writes.
const std::string A115 = "83|A115|[83A115301]A115(표준손익계산서(일반법인)) 서식의 ";
// Unlike the A115 rows, the A116 rows expected in this file carry no bracketed rule code after the
// form.
const std::string A116 = "83|A116|A116(표준손익계산서(금융법인)) 서식의 ";
// Fallback text that follows a form prefix in the single row expected when a check cannot convert
// its data, as in Fallback115 and A116 + Tail.
const std::string Tail = "서식간 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";

// The A129 total line (seqno 999999) holds 5,000,000, the same as the donations on A115 and A116,
// so the donations rule passes by default.
const TRec Donations{"83A129", {{"seqno", "999999"}, {"amt_1", "5000000"}}};
// Books 10 of entertainment on A110, matching b_s1amt25 and b_s2amt37, so the entertainment rules
// stay silent in general() and financial().
const TRec Booked{"83A110", {{"entermt_corp_cal_amt", "10"}}};
// The A102 additions total is the ceiling for the tax expense: with "50" a tax expense of 50
// passes and 51 gives TaxAboveAdditions.
TRec additions(const char* amount) { return {"83A102", {{"gubun", "1"}, {"seqno", "999999"}, {"amt", amount}}}; }
// The kind code goes into corp_kd_cd of A100; general() uses "30", and cases swap in "60" or "50"
// to show which rules those kinds skip.
TRec corporation(const char* kind) { return {"83A100", {{"corp_kd_cd", kind}}}; }

// A115: total cost 100 from A117 (60) and A118 (40), entertainment 10 booked on A110,
// donations of 5,000,000 with the total of A129, tax expense 50 within the additions of A102.
// Drop leaves out the records of those kinds.
std::vector<TRec> general(const Values& over = {}, const std::vector<TRec>& More = {},
                          const std::vector<std::string>& Drop = {}) {
    // The A115 totals go through with(), so a case overrides single columns and keeps the rest,
    // e.g. b_s1amt81 raised from 50 to 51.
    std::vector<TRec> all = {
        {"83A115", with({{"b_s1amt16", "100"}, {"b_s1amt25", "10"}, {"b_s1amt65", "5000000"}, {"b_s1amt81", "50"}}, over)},
        {"83A117", {{"b_b1amt34", "60"}}},
        {"83A118", {{"b_b2amt32", "40"}}},
        corporation("30"),
        Donations,
        Booked,
        additions("50"),
    };
    // Dropping by kind happens before More is appended, so a case can replace a default record,
    // such as A129 with amt_1 "0", instead of filing it twice.
    std::vector<TRec> out = without(std::move(all), Drop);
    out.insert(out.end(), More.begin(), More.end());
    return out;
}

// The financial return has no cost statements and no A100 record; its entertainment, donations and
// tax expense match the shared records.
std::vector<TRec> financial(const Values& over = {}, const std::vector<TRec>& More = {}) {
    std::vector<TRec> r = {
        {"83A116", with({{"b_s2amt37", "10"}, {"b_s2amt60", "5000000"}, {"b_s2amt72", "50"}}, over)},
        Donations, Booked, additions("50")};
    r.insert(r.end(), More.begin(), More.end());
    return r;
}

// Expected only where A129 is missing or its total is not above 0 while donations reach 5,000,000;
// DonationsBelowTheThreshold at 4,999,999 gives no row.
const std::string NoA129 = "83|A115|[83A115302]A115(표준손익계산서(일반법인)) 서식의 기부금이 500만원 이상(5,000,000)인 경우, "
                           "A129(기부금명세서) 서식의 계(999999) 금액이 '0'보다 크지 않거나, 서식이 없습니다.";
// The quoted amounts 51 and 50 fit only cases that set b_s1amt81 to "51" against additions("50").
const std::string TaxAboveAdditions = "83|A115|[83A115305]A115(표준손익계산서(일반법인)) 서식의 코드81.법인세비용(51)은 "
                                      "A102(소득금액조정합계표) 서식의 익금산입및손금불산입의 합계금액(50)보다 작거나 같아야 합니다.";
const std::string Fallback115 = "83|A115|[83A115306]A115(표준손익계산서(일반법인)) 서식의 " + Tail;

class A115Relation : public RelationTest {};
class A116Relation : public RelationTest {};

TEST_P(A115Relation, AgainstTheCostStatementsAndTheSchedules) { expectRows(UDF_RepRel_A115, GetParam()); }
TEST_P(A116Relation, AgainstTheSchedules) { expectRows(UDF_RepRel_A116, GetParam()); }

// In the kind cases A100 and A129 are dropped and the kind re-added, so the missing A129 shows
// which rules each kind skips: kind 60 keeps only the tax rule, kind 50 none.
// CostStatementNullEndsIt and the case without A115 both expect the fallback row alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, A115Relation,
    ::testing::Values(
        RelCase{"Clean", general(), {}, {}},
        RelCase{"TotalCostDiffers", general({{"b_s1amt16", "1234567"}}), {},
                {A115 + "당기총원가(1,234,567)가 A117(제조원가명세서)의 당기제품제조원가(60) + A118(공사원가명세서)의 당기공사원가(40) + "
                        "A119(임대원가명세서)의 임대원가(0) + A120(분양원가명세서)의 당기완성주택등공사비(0) + "
                        "A121(운송원가명세서)의 당기총운송원가(0) + A122(기타원가명세서)의 당기총원가(0)와 일치하지 않습니다."}},
        RelCase{"DonationsWithoutA129Total", general({}, {{"83A129", {{"seqno", "999999"}, {"amt_1", "0"}}}}, {"83A129"}), {},
                {NoA129}},
        RelCase{"DonationsBelowTheThreshold", general({{"b_s1amt65", "4999999"}}, {}, {"83A129"}), {}, {}},
        RelCase{"KindSixtyOnlyTheTaxExpense", general({{"b_s1amt81", "51"}}, {corporation("60")}, {"83A100", "83A129"}), {},
                {TaxAboveAdditions}},
        RelCase{"KindFiftyNeither", general({{"b_s1amt81", "51"}}, {corporation("50")}, {"83A100", "83A129"}), {}, {}},
        RelCase{"A260ReturnNoDonationsNorEntertainment",
                general({{"b_s1amt81", "51"}}, {{"83A260", {}}}, {"83A129", "83A110"}), {}, {TaxAboveAdditions}, "", "81A260"},
        RelCase{"EntertainmentOnlyOnA118WithoutA110",
                general({{"b_s1amt25", "0"}}, {{"83A118", {{"b_b2amt32", "40"}, {"b_b2amt22", "3"}}}}, {"83A118", "83A110"}), {},
                {"83|A115|[83A115304]A115(표준손익계산서(일반법인)) 서식 또는, 부속명세서 서식의 접대비가 '0'보다 크면서, "
                 "A110(주요계정명세서(갑)) 서식이 입력되지 않았습니다."}},
        RelCase{"EntertainmentNotBooked", general({}, {{"83A110", {}}}, {"83A110"}), {},
                {"83|A115|[83A115303]A115(표준손익계산서(일반법인)) 서식 또는, 부속명세서 서식의 접대비가 '0'보다 크면서, "
                 "A110(주요계정명세서(갑)) 서식의 접대비(5만원초과접대비포함)_회사계상금액이 입력되지 않았습니다."}},
        RelCase{"NoEntertainmentNoA110Needed", general({{"b_s1amt25", "0"}}, {}, {"83A110"}), {}, {}},
        RelCase{"TaxExpenseOneWonMore", general({{"b_s1amt81", "51"}}), {}, {TaxAboveAdditions}},
        RelCase{"CostStatementNullEndsIt", general(), {}, {Fallback115}, "update bnak1770 set b_b2amt32 = null"},
        RelCase{"WithoutA115EndsAtTheCostRule", general({}, {}, {"83A115"}), {}, {Fallback115}}),
    relCaseName);

// EachRuleOnce files neither A129 nor A110 but puts entertainment of 2 on A123, so the three A116
// rules each give one row, in the order donations, entertainment, tax expense.
INSTANTIATE_TEST_SUITE_P(
    Cases, A116Relation,
    ::testing::Values(
        RelCase{"Clean", financial(), {}, {}},
        RelCase{"EachRuleOnce",
                {{"83A116", {{"b_s2amt60", "5000000"}, {"b_s2amt72", "51"}}}, {"83A123", {{"b_b6amt25", "2"}}}, additions("50")},
                {},
                {A116 + "기부금이 500만원 이상(5,000,000)인 경우, A129(기부금명세서) 서식의 계(999999) 금액이 '0'보다 크지 않거나, 서식이 없습니다.",
                 "83|A116|A116(표준손익계산서(금융법인)) 서식 또는, 부속명세서 서식의 접대비가 '0'보다 크면서, A110(주요계정명세서(갑)) 서식이 입력되지 않았습니다.",
                 A116 + "코드72.법인세비용(51)은 A102(소득금액조정합계표) 서식의 익금산입및손금불산입의 합계금액(50)보다 작거나 같아야 합니다."}},
        RelCase{"Fallback", financial(), {}, {A116 + Tail}, "update bnak1768 set b_s2amt72 = null"}),
    relCaseName);

}  // namespace
