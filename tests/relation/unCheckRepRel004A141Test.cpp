// Relation checks of the subsidy statement A141 and of the appropriation of retained earnings
// A142: receipt dates at the bounds of the year, net income and retained earnings against the
// statements of a general or a financial corporation, dividends against A110, the A260
// return and the fallback rows.
#include "tests/relation/RelationFixture.h"

namespace {

// Ending shared by every fallback row here; a case expects it after the form's prefix when the
// check fails part way, as in the case that drops a table before the check runs.
const std::string Tail = "서식간 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";
// Prefix of the A142 rows on net income and retained earnings. The dividend rows open with A110
// instead, so dividends() builds its own prefix.
const std::string A142 = "83|A142|A142(이익잉여금처분계산서) 서식의 ";
// Passed as the second field of a RelCase, it turns the case to the financial statements: the rows
// expected with it name A116 and A114, not A115 and A113.
const Values FinancialCorp = {{"main_busntp_cd", "651000"}};

// Builds one A141 record per call, so a case lists several of them to put several receipt dates in
// one return.
TRec subsidy(const char* date) { return {"83A141", {{"receive_dt", date}}}; }

// Defaults agree with general(): dividends 100 + 200 + 300 = 600 match the 600 of A110, net income
// 1000 matches A115 and 5000 matches A113. Entries of over replace these or add new fields, as the
// 1,234,567 in an expected row shows.
TRec appropriation(const Values& over = {}) {
    return {"83A142", with({{"term_net_prof", "1000"}, {"disp_bef_prof_surp", "5000"}, {"middle_divd_amt_1", "100"}, {"div_tot", "200"},
                            {"prof_disp_reward", "300"}},
                           over)};
}

// A general corporation's A142 with its income statement, balance sheet and A110 agreeing;
// Drop leaves out the records of those kinds.
std::vector<TRec> general(const Values& over = {}, const std::vector<TRec>& More = {}, const std::vector<std::string>& Drop = {}) {
    // The A110 record is the only source of the 600 that the dividend sum is compared with, so
    // dropping it brings the A110 rows.
    std::vector<TRec> r = without({appropriation(over), {"83A115", {{"b_s1amt82", "1000"}}}, {"83A113", {{"b_d2amt56", "5000"}}},
                                   {"83A110", {{"reward_prof_disp_tx", "600"}}}},
                                  Drop);
    // More is appended after the drop, so a record passed in More is kept even when its kind is
    // listed in Drop.
    r.insert(r.end(), More.begin(), More.end());
    return r;
}

// A financial corporation's A142: a loss of 300 and a deficit of 50 before appropriation.
std::vector<TRec> financial(const char* net, const char* retained) {
    // The income-side amounts are zeroed so only the loss and the deficit count. net and retained
    // become the A116 and A114 amounts, compared with 300 * -1 and 50 * -1, so "-300" and "-50"
    // agree.
    return {appropriation({{"term_net_prof", "0"}, {"term_net_prof_loss", "300"}, {"disp_bef_prof_surp", "0"}, {"disp_bef_defic_amt", "50"}}),
            {"83A116", {{"b_s2amt73", net}}}, {"83A114", {{"b_d3amt78", retained}}}, {"83A110", {{"reward_prof_disp_tx", "600"}}}};
}

// bonus is the third term of the sum shown in the row; the first two stay 100 and 200 from
// appropriation().
std::string dividends(const char* bonus) {
    return std::string("83|A110|A142(이익잉여금처분계산서) 서식의 (코드05)중간배당액(100)+코드(15)배당금(200)+코드(26)이익처분에의한상여금(") +
           bonus + ")이 '0'보다 큰 경우 ";
}

class A141Relation : public RelationTest {};
class A142Relation : public RelationTest {};

TEST_P(A141Relation, ReceiptsWithinTheYear) { expectRows(UDF_RepRel_A141, GetParam()); }
TEST_P(A142Relation, AgainstTheStatementsAndA110) { expectRows(UDF_RepRel_A142, GetParam()); }

// The first and last days of the year give no row, so both bounds are inside. 20241231 and
// 20260101 both fall outside, yet one row is expected, so the form is reported once and not per
// record.
INSTANTIATE_TEST_SUITE_P(
    Cases, A141Relation,
    ::testing::Values(
        RelCase{"DatesOnTheBounds", {subsidy("20250101"), subsidy("20251231")}, {}, {}},
        RelCase{"SeveralOutsideOneRow", {subsidy("20241231"), subsidy("20260101"), subsidy("20250601")}, {},
                {"83|A141|A141(보조금등수취명세서) 서식의 수취일자는 법인세공통의 사업년도 기간 이내이어야 합니다."}},
        RelCase{"Fallback", {subsidy("20250601")}, {},
                {"83|A141|A141(보조금등수취명세서) 서식의 " + Tail}, "drop table bnak1800"}),
    relCaseName);

// A net income of 1001 against 1000 gives its row, then the missing A113 gives the fallback row
// and nothing after it. Dividends of 100 + 200 + 301 = 601 against the 600 of A110 give one row.
// With A110 dropped, the extra middle_divd_amt_2 of 50 gets a row of its own. Under the 81A260
// return, dividends of 600 with no A110 give no row.
INSTANTIATE_TEST_SUITE_P(
    Cases, A142Relation,
    ::testing::Values(
        RelCase{"CleanGeneral", general(), {}, {}},
        RelCase{"NetIncomeAndSurplusDiffer", general({{"term_net_prof", "1234567"}, {"disp_bef_prof_surp", "4999"}}), {},
                {A142 + "코드06.당기순이익(1,234,567)이 A115(표준손익계산서(일반법인)) 서식의 당기순이익(순손실)(1,000)과 일치하지 않습니다.",
                 A142 + "코드01.처분전이익잉여금(4,999)이 A113(표준대차대조표(일반법인)) 서식의 미처분이익잉여금 또는 미처리결손금(5,000)과 "
                        "일치하지 않습니다."}},
        RelCase{"NothingEnteredAgainstTheStatements", general({{"term_net_prof", "0"}, {"disp_bef_prof_surp", "0"}}), {},
                {"83|A142|A115(표준손익계산서(일반법인)) 서식의 당기순이익(순손실)(1,000)과 일치하는 "
                 "A142(이익잉여금처분계산서) 서식의 당기순이익 또는, 당기순손실이 입력되지 않았습니다.",
                 "83|A142|A113(표준대차대조표(일반법인)) 서식의 처분전이익잉여금또는처리전결손금(5,000)과 일치하는 "
                 "A142(이익잉여금처분계산서) 서식의 미처분이익잉여금 또는 미처리결손금이 입력되지 않았습니다."}},
        RelCase{"FinancialLossAndDeficitAgree", financial("-300", "-50"), FinancialCorp, {}},
        RelCase{"FinancialLossAndDeficitDiffer", financial("300", "50"), FinancialCorp,
                {A142 + "( 코드35.당기순손실(300) * -1 )이 A116(표준손익계산서(금융법인)) 서식의 당기순이익(순손실)(300)과 일치하지 않습니다.",
                 A142 + "( 코드30.처리전결손금(50) * -1 )이 A114(표준대차대조표(금융법인)) 서식의 처분전이익잉여금또는처리전결손금(50)과 "
                        "일치하지 않습니다."}},
        RelCase{"GeneralWithoutA113EndsAtRetainedEarnings", general({{"term_net_prof", "1001"}}, {}, {"83A113"}), {},
                {A142 + "코드06.당기순이익(1,001)이 A115(표준손익계산서(일반법인)) 서식의 당기순이익(순손실)(1,000)과 일치하지 않습니다.",
                 A142 + Tail}},
        RelCase{"DividendsWithoutA110", general({{"middle_divd_amt_2", "50"}}, {}, {"83A110"}), {},
                {dividends("300") + "A110(주요계정명세서(갑)) 서식을 제출해야합니다.",
                 "83|A110|A142(이익잉여금처분계산서) 서식의 (코드34)중간배당액(50)이 '0'보다 큰 경우 A110(주요계정명세서(갑)) 서식을 제출해야합니다."}},
        RelCase{"DividendsDifferFromA110", general({{"middle_divd_amt_2", "600"}, {"prof_disp_reward", "301"}}), {},
                {dividends("301") + "A110(주요계정명세서(갑)) 서식의 상여_배당등-이익처분금액(600)과 일치해야 합니다."}},
        RelCase{"A260ReturnNoA110Rules", general({}, {{"83A260", {}}}, {"83A110"}), {}, {}, "", "81A260"}),
    relCaseName);

}  // namespace
