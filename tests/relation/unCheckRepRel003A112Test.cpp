// Relation checks of the balance sheets A112, A113 and A114: items against the debit and credit
// totals of A172, the rows tested only from the business year 2007, total assets against A113,
// the capital against A144 compared exactly, the A260 return and the fallback rows.
#include "tests/relation/RelationFixture.h"

namespace {

// Only A112 carries its code. A113 and A114 rows are filed under either their own code or A144, so
// those prefixes are added per row.
const std::string A112 = "83|A112|A112(표준대차대조표(일반법인_자산)) 서식의 ";
const std::string A113 = "A113(표준대차대조표(일반법인_부채자본)) 서식의 ";
const std::string A114 = "A114(표준대차대조표(금융법인)) 서식의 ";
const std::string Tail = "서식간 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";

// Assets: current assets of 1,000 and total assets of 1,000 against debit 1,500 and credit 500,
// total liabilities and capital of 1,000 on A113.
std::vector<TRec> assets(const Values& a172 = {}, bool withA172 = true) {
    // A113's liabilities-and-capital total of 1000 equals A112's total assets of 1000, so the
    // total-assets comparison passes by default.
    std::vector<TRec> r = {{"83A112", {{"b_d1amt02", "1000"}, {"b_d1amt72", "1000"}}}, {"83A113", {{"b_d2amt66", "1000"}}}};
    // Assets are debit minus credit: 1500 - 500 = 1000 for both the current assets and the total.
    if (withA172)
        r.push_back({"83A172", with({{"b_h1amt04", "1500"}, {"b_h1amt05", "500"}, {"b_h1amt196", "1500"}, {"b_h1amt197", "500"}},
                                    a172)});
    return r;
}

// Liabilities and capital: current liabilities of 300 against credit 500 and debit 200, other
// comprehensive income of 10, capital of 5,000,000 on A172 and on A144.
std::vector<TRec> liabilities(const Values& a172 = {}, const std::vector<TRec>& More = {}, bool withA172 = true,
                              bool withA144 = true) {
    // Liabilities are credit minus debit, the reverse of assets. NegativeDifferenceFails swaps the
    // amounts to 200 - 500 and is reported.
    std::vector<TRec> r = {{"83A113", {{"b_d2amt01", "300"}, {"b_d2amt68", "10"}, {"b_d2amt41", "5000000"}}}};
    if (withA172)
        r.push_back({"84A172", with({{"b_h2amt02", "500"}, {"b_h2amt01", "200"}, {"b_h2amt173", "10"}, {"b_h2amt89", "5000000"}},
                                    a172)});
    // Leaving A144 out yields the missing-capital row unless an A231 ship profit is present.
    if (withA144) r.push_back({"83A144", {{"capt_eprd_remaind", "5000000"}}});
    r.insert(r.end(), More.begin(), More.end());
    return r;
}

// A financial corporation: cash of 70, securities of 40, a capital of 9 on A172 and on A144.
std::vector<TRec> financial(const Values& a172 = {}, bool withA172 = true) {
    // Cash is debit minus credit, 100 - 30 = 70, and securities are 40 - 0 = 40.
    std::vector<TRec> r = {{"83A114", {{"b_d3amt01", "70"}, {"b_d3amt85", "40"}, {"b_d3amt68", "9"}}},
                           {"83A144", {{"capt_eprd_remaind", "9"}}}};
    if (withA172)
        r.push_back({"85A172", with({{"b_h4amt01", "100"}, {"b_h4amt02", "30"}, {"b_h4amt252", "40"}, {"b_h4amt203", "9"}}, a172)});
    return r;
}

// With the credit lowered to 400, the difference becomes 1500 - 400 = 1100, which no longer equals
// 1000.
const std::string CurrentAssetsDiffer =
    A112 + "당좌자산(1,000)이 A172(합계표준대차대조표_일반법인_자산) 서식의 당좌자산(차변_합계(1,500) - 대변합계(400))과 일치하지 않습니다.";
// Setting the A172 amount to 11 makes 11 - 0 differ from the 10 on A113.
const std::string OtherIncomeDiffers =
    "83|A113|" + A113 +
    "기타포괄손익누계(10)가 A172(합계표준대차대조표_일반법인_부채자본) 서식의 기타포괄손익누계(대변_합계(11) - 차변합계(0))와 일치하지 않습니다.";
// Setting the A172 amount to 41 makes 41 - 0 differ from the 40 on A114.
const std::string SecuritiesDiffer =
    "83|A114|" + A114 + "유가증권(40)이 A172(합계표준대차대조표_금융법인) 서식의 유가증권(차변_합계(41) - 대변합계(0))과 일치하지 않습니다.";

class A112Relation : public RelationTest {};
class A113Relation : public RelationTest {};
class A114Relation : public RelationTest {};

TEST_P(A112Relation, AgainstA172AndA113) { expectRows(UDF_RepRel_A112, GetParam()); }
TEST_P(A113Relation, AgainstA172AndA144) { expectRows(UDF_RepRel_A113, GetParam()); }
TEST_P(A114Relation, AgainstA172AndA144) { expectRows(UDF_RepRel_A114, GetParam()); }

// With A113 at 999 and no A172, the total-assets row comes before the missing-A172 row. Without
// A113, only Tail is written, even though A172 differs. In NullA172TotalEndsIt, the current-assets
// row is written first and Tail follows, so the check stops at the nulled column.
INSTANTIATE_TEST_SUITE_P(
    Cases, A112Relation,
    ::testing::Values(
        RelCase{"Clean", assets(), {}, {}},
        RelCase{"ItemDiffersFromDebitLessCredit", assets({{"b_h1amt05", "400"}, {"b_h1amt197", "400"}}), {},
                {CurrentAssetsDiffer,
                 A112 + "자산총계(1,000)가 A172(합계표준대차대조표_일반법인_자산) 서식의 자산총계(차변_합계(1,500) - 대변합계(400))와 일치하지 않습니다."}},
        RelCase{"TotalAssetsAgainstA113AndNoA172",
                {{"83A112", {{"b_d1amt72", "1000"}}}, {"83A113", {{"b_d2amt66", "999"}}}},
                {},
                {A112 + "자산총계(1,000)와 A113(표준대차대조표(일반법인_부채자본)) 서식의 부채와 자본총계(999)가 일치하지 않습니다.",
                 A112 + "각 항목 금액과 일치하는 A172(합계표준대차대조표_일반법인_자산) 서식의 각 항목 금액(차변, 대변)이 없거나, 서식이 없습니다."}},
        // The check reads no return kind: an A260 return is tested alike.
        RelCase{"A260ReturnAlike",
                [] {
                    // The A260 record is appended to the assets, and the case's last field sets
                    // the return kind to 81A260.
                    std::vector<TRec> r = assets({{"b_h1amt05", "400"}});
                    r.push_back({"83A260", {}});
                    return r;
                }(),
                {},
                {CurrentAssetsDiffer},
                "",
                "81A260"},
        RelCase{"WithoutA113EndsBeforeA172", {assets()[0], assets({{"b_h1amt05", "400"}})[2]}, {}, {A112 + Tail}},
        RelCase{"NullA172TotalEndsIt", assets({{"b_h1amt05", "400"}}), {}, {CurrentAssetsDiffer, A112 + Tail},
                "update bnak1846 set b_h1amt46 = null"}),
    relCaseName);

// The other comprehensive income rule is tested from a year start of 20070101 but not from
// 20061231. A capital of 5,000,000.5 is reported against 5,000,000, so no rounding applies, and
// the row is filed under A144. With an A231 ship profit and no A144, nothing is reported. The
// fallback row has an extra space before Tail.
INSTANTIATE_TEST_SUITE_P(
    Cases, A113Relation,
    ::testing::Values(
        RelCase{"Clean", liabilities(), {}, {}},
        RelCase{"NegativeDifferenceFails", liabilities({{"b_h2amt02", "200"}, {"b_h2amt01", "500"}}), {},
                {"83|A113|" + A113 + "유동부채(300)가 A172(합계표준대차대조표_일반법인_부채자본) 서식의 유동부채(대변_합계(200) - 차변합계(500))와 "
                                     "일치하지 않습니다."}},
        RelCase{"OtherIncomeFromTheYear2007", liabilities({{"b_h2amt173", "11"}}), {{"busn_year_fr_dt", "20070101"}},
                {OtherIncomeDiffers}},
        RelCase{"OtherIncomeNotBefore2007", liabilities({{"b_h2amt173", "11"}}), {{"busn_year_fr_dt", "20061231"}}, {}},
        RelCase{"CapitalComparedExactly", liabilities(), {},
                {"83|A144|" + A113 + "자본금(5,000,000)과 A144(자본금과 적립금조정명세서(갑)) 서식의 자본금_기말잔액(5,000,000.5)이 일치하지 않습니다."},
                "update bnak2463 set capt_eprd_remaind = 5000000.5"},
        RelCase{"WithoutA172AndA144", liabilities({}, {}, false, false), {},
                {"83|A113|" + A113 + "각 항목 금액과 일치하는 A172(합계표준대차대조표_일반법인_부채자본) 서식의 각 항목 금액(차변, 대변)이 없거나, "
                                     "서식이 없습니다.",
                 "83|A144|" + A113 + "자본금과 일치하는 A144(자본금과 적립금조정명세서(갑)) 서식의 자본금_기말잔액이 없거나, 서식이 없습니다."}},
        RelCase{"ShipProfitLeavesA144Out",
                liabilities({}, {{"83A231", {{"seqno", "999999"}, {"ship_std_prof", "5"}}}}, true, false), {}, {}},
        RelCase{"Fallback", liabilities(), {}, {"83|A113|" + A113 + " " + Tail}, "update bnak1765 set b_d2amt29 = null"}),
    relCaseName);

// With the fixture's default year start, the securities rule fires. Without A172, a capital nulled
// on A144 reads 0 and is still reported against 9. When the year start is not numeric, the cash
// row is written before Tail, ending the check.
INSTANTIATE_TEST_SUITE_P(
    Cases, A114Relation,
    ::testing::Values(
        RelCase{"Clean", financial(), {}, {}},
        RelCase{"SecuritiesFromTheYear2007", financial({{"b_h4amt252", "41"}}), {}, {SecuritiesDiffer}},
        RelCase{"SecuritiesNotBefore2007", financial({{"b_h4amt252", "41"}}), {{"busn_year_fr_dt", "20061231"}}, {}},
        RelCase{"WithoutA172TheCapitalIsStillTested", financial({}, false), {},
                {"83|A114|" + A114 + "자산총계와 일치하는 A172(합계표준대차대조표_금융법인) 서식의 자산총계(차변_합계- 대변_합계)가 없거나, 서식이 없습니다.",
                 "83|A144|" + A114 + "자본금(9)과 A144(자본금과 적립금조정명세서(갑)) 서식의 자본금_기말잔액(0)이 일치하지 않습니다."},
                "update bnak2463 set capt_eprd_remaind = null"},
        RelCase{"YearStartNoNumberEndsAtTheDatedRows", financial({{"b_h4amt02", "31"}}), {{"busn_year_fr_dt", "2007O101"}},
                {"83|A114|" + A114 + "현금및예치금(70)이 A172(합계표준대차대조표_금융법인) 서식의 현금및예치금(차변_합계(100) - 대변합계(31))과 "
                                     "일치하지 않습니다.",
                 "83|A114|" + A114 + Tail}}),
    relCaseName);

}  // namespace
