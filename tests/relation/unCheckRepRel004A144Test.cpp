// Relation check of the statement of capital and reserves A144: its totals against A103, the
// loss deducted within the year's income, the closing balances against either balance sheet
// with absent balances kept apart from every amount (a real -1 included), the business year
// 2007, the ship standard profit and the fallback row.
#include "tests/relation/RelationFixture.h"

namespace {

// Prefix of the total and deduction rows; the balance rows spell the form title with a space, so
// equityRow() builds its own prefix.
const std::string A144 = "83|A144|A144(자본금과적립금조정명세서(갑)) 서식의 ";
const std::string A103 = "A103(자본금과적립금조정명세서(을)) 서식의 ";
const std::string Tail = "서식간 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";

// Totals 20,000,000 - 10,000,000 + 5,000,000 = 15,000,000 equal the A103 line in reserves(). The
// five closing balances 1000, 200, 300, -10 and 5 equal generalSheet() field for field.
TRec statement(const Values& over = {}) {
    return {"83A144", with({{"details_tot_basic_remaind", "20000000"}, {"details_tot_curr_de", "10000000"},
                            {"details_tot_curr_incr", "5000000"}, {"details_tot_eprd_remaind", "15000000"},
                            {"capt_eprd_remaind", "1000"}, {"captsurp1_eprd_remaind", "200"}, {"profsurf_eprd_remaind", "300"},
                            {"capt_adj_eprd_remaind", "-10"}, {"oth_all_prof_eprd_remaind", "5"}},
                           over)};
}
// The A113 record matching statement()'s balances. Dropping "83A113" and passing this with an
// override through More gives a sheet that disagrees, as in the 900 cases.
TRec generalSheet(const Values& over = {}) {
    return {"83A113", with({{"b_d2amt41", "1000"}, {"b_d2amt44", "200"}, {"b_d2amt50", "300"}, {"b_d2amt57", "-10"},
                            {"b_d2amt68", "5"}},
                           over)};
}

// A144 with its totals on A103, a loss of 400 deducted from an income of 400, and the closing
// balances on A113; Drop leaves out the records of those kinds.
std::vector<TRec> reserves(const Values& over = {}, const std::vector<TRec>& More = {}, const std::vector<std::string>& Drop = {}) {
    // The A103 line and the 84A144 deduction both carry seqno 999999. The deduction of 400 equals
    // the income of 400 on A101, the limit it must stay within.
    std::vector<TRec> r = without({statement(over),
                                   {"83A103", {{"seqno", "999999"}, {"basic_bal", "20000000"}, {"curr_middle_de", "10000000"},
                                               {"curr_middle_inc", "5000000"}, {"remain_amt", "15000000"}}},
                                   {"84A144", {{"seqno", "999999"}, {"curr_ddct_amt", "400"}}},
                                   {"83A101", {{"incm", "400"}}},
                                   generalSheet()},
                                  Drop);
    // More is appended after the drop, so a dropped kind can come back with other values, as the
    // 500 deduction cases do.
    r.insert(r.end(), More.begin(), More.end());
    return r;
}

// general and financial are the amounts shown for each sheet. A sheet that is absent shows -1, as
// every case without A114 expects.
std::string equityRow(const char* item, const char* mine, const char* general, const char* financial) {
    return std::string("83|A144|A144(자본금과 적립금조정명세서(갑)) 서식의 ") + item + "_기말잔액(" + mine + ")과 " +
           "A113(표준대차대조표(일반법인_부채자본)) 서식의 " + item + "(" + general + ")과 일치하지 않거나 " +
           "A114(표준대차대조표(금융법인)) 서식의 " + item + "(" + financial + ")이 일치하지 않습니다.";
}

// 500 deducted against an income of 400 breaks the limit; the income of 0 in another case sets no
// limit and gives no row.
const std::string DeductedAboveIncome = A144 + "감소내역_당기공제액(500)은 A101(법인세과세표준및세액조정계산서) 서식의 각사업연도소득금액(400) 한도 내 이어야 합니다.";

class A144Relation : public RelationTest {};

TEST_P(A144Relation, AgainstA103A101AndTheBalanceSheets) { expectRows(UDF_RepRel_A144, GetParam()); }

// Zero totals skip the A103 comparison although A103 holds 20,000,000. With an 83A231 record,
// totals off by 1 and 500 above 400 give no row; only the capital 1,001 against 1,000 does. A
// balance passes when either sheet agrees: 900 on A113 but 1000 on A114. Null balances with no
// sheet give no row, while a -1 balance with no sheet does. Other comprehensive income of 6
// against 5 is compared only for a year from 20070101. A non-numeric deduction gives the fallback
// row.
INSTANTIATE_TEST_SUITE_P(
    Cases, A144Relation,
    ::testing::Values(
        RelCase{"Clean", reserves(), {}, {}},
        RelCase{"TotalsWithoutTheA103Line", reserves({}, {}, {"83A103"}), {},
                {A144 + "기초잔액(20,000,000), 당기중감소(10,000,000), 당기중증가(5,000,000), 기말잔액(15,000,000)과 일치하는 " + A103 +
                 "계(기초잔액, 당기중감소, 당기중증가, 기말잔액)이 없거나, 서식이 없습니다."}},
        RelCase{"TotalDiffers", reserves({{"details_tot_curr_de", "9999999"}}), {},
                {A144 + "당기중감소(9,999,999)가 " + A103 + "계-당기중감소(10,000,000)와 일치하지 않습니다."}},
        RelCase{"TotalsZeroReadNoA103",
                reserves({{"details_tot_basic_remaind", "0"}, {"details_tot_curr_de", "0"}, {"details_tot_curr_incr", "0"},
                          {"details_tot_eprd_remaind", "0"}}),
                {}, {}},
        RelCase{"DeductedAboveTheIncome", reserves({}, {{"84A144", {{"seqno", "999999"}, {"curr_ddct_amt", "500"}}}}, {"84A144"}), {},
                {DeductedAboveIncome}},
        RelCase{"NoIncomeNoLimit", reserves({}, {{"84A144", {{"seqno", "999999"}, {"curr_ddct_amt", "500"}}}, {"83A101", {{"incm", "0"}}}},
                                            {"84A144", "83A101"}),
                {}, {}},
        RelCase{"ShipProfitLeavesOnlyTheBalances",
                reserves({{"details_tot_curr_de", "1"}, {"capt_eprd_remaind", "1001"}},
                         {{"84A144", {{"seqno", "999999"}, {"curr_ddct_amt", "500"}}}, {"83A231", {{"seqno", "999999"}}}}, {"84A144"}),
                {}, {equityRow("자본금", "1,001", "1,000", "-1")}},
        RelCase{"BalanceAgreesWithTheFinancialSheet",
                reserves({}, {generalSheet({{"b_d2amt41", "900"}}), {"83A114", {{"b_d3amt68", "1000"}}}}, {"83A113"}), {}, {}},
        RelCase{"BalanceAgreesWithNeither", reserves({}, {generalSheet({{"b_d2amt41", "900"}})}, {"83A113"}), {},
                {equityRow("자본금", "1,000", "900", "-1")}},
        RelCase{"AbsentBalancesAgree", reserves({}, {}, {"83A113"}), {}, {},
                "update bnak2463 set capt_eprd_remaind = null, captsurp1_eprd_remaind = null, profsurf_eprd_remaind = null, "
                "capt_adj_eprd_remaind = null, oth_all_prof_eprd_remaind = null"},
        // A real -1 is an amount: it no longer passes for an absent balance.
        RelCase{"RealMinusOneIsNoAbsence", reserves({{"capt_eprd_remaind", "-1"}}, {}, {"83A113"}), {},
                {equityRow("자본금", "-1", "-1", "-1")},
                "update bnak2463 set captsurp1_eprd_remaind = null, profsurf_eprd_remaind = null, capt_adj_eprd_remaind = null, "
                "oth_all_prof_eprd_remaind = null"},
        RelCase{"OtherIncomeNotBefore2007", reserves({{"oth_all_prof_eprd_remaind", "6"}}), {{"busn_year_fr_dt", "20061231"}}, {}},
        RelCase{"OtherIncomeFrom2007", reserves({{"oth_all_prof_eprd_remaind", "6"}}), {{"busn_year_fr_dt", "20070101"}},
                {equityRow("기타포괄손익누계액", "6", "5", "-1")}},
        RelCase{"Fallback", reserves(), {}, {"83|A144|A144(자본금과 적립금조정명세서(갑)) 서식의 " + Tail},
                "update bnak1804 set curr_ddct_amt = 'x'"}),
    relCaseName);

}  // namespace
