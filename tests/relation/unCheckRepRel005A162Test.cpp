// Relation checks of A162 (against A101), A172 (its totals against the standard balance
// sheets of the corporation's kind: the first disagreeing pair, none for an empty amount or a
// missing sheet) and A174 (against A166), their fallback rows, and the two checks that pass.
#include "tests/relation/RelationFixture.h"

namespace {

const std::string Tail = "서식간 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";
// Open parenthesis on purpose: each row appends the sheet name and ") 서식" itself.
const std::string A172 = "83|A172|A172(합계표준대차대조표";
const std::string A174 = "83|A174|A174(고용창출형창업기업감면세액계산서) 서식의 ";
const Values Financial = {{"main_busntp_cd", "651000"}};

TRec branch(const char* income) { return {"83A162", {{"ass_income_amt", income}}}; }
// Without A101 the retained income is shown as 0, so a branch income of 1,000 gets a row.
TRec a101(const char* retained) { return {"83A101", {{"over_incm", retained}}}; }

// Total assets 1,000 against 1,500 - 500; liabilities and capital 900 against 1,000 - 100.
std::vector<TRec> general(const char* assets = "1000", const char* liabilities = "900") {
    // Clean by default: 1500 - 500 = 1000 total assets and 1000 - 100 = 900 liabilities and
    // capital. Note that b_h2amt164 is the minuend here.
    return {{"83A112", {{"b_d1amt72", assets}}},
            {"83A113", {{"b_d2amt66", liabilities}}},
            {"83A172", {{"b_h1amt196", "1500"}, {"b_h1amt197", "500"}}},
            {"84A172", {{"b_h2amt164", "1000"}, {"b_h2amt163", "100"}}}};
}
// Total assets 800 against 1,000 - 200, liabilities 300 against 400 - 100.
std::vector<TRec> financial(const char* assets = "800", const char* liabilities = "300") {
    // Clean by default: 1000 - 200 = 800 assets and 400 - 100 = 300 liabilities, both on the one
    // A114 record.
    return {{"83A114", {{"b_d3amt43", assets}, {"b_d3amt84", liabilities}}},
            {"85A172", {{"b_h4amt127", "1000"}, {"b_h4amt128", "200"}, {"b_h4amt251", "400"}, {"b_h4amt250", "100"}}}};
}

// The row shows both operands, 1,500 and 500, next to the 1,001 under test.
const std::string AssetsDiffer = A172 + "_일반법인_자산) 서식의 자산총계(1,001)가 A112(표준대차대조표(일반법인_자산)) 서식의 "
                                        "차변_합계_자산총계_일반(1,500) - 대변_합계_자산총계_일반(500)와 일치하지 않습니다.";

std::vector<TRec> startUp(const char* total, bool a166 = true) {
    // a166 false leaves A166 out, giving the missing-form row when the total is nonzero; -10 still
    // counts.
    std::vector<TRec> r = {{"83A174", {{"exmpt_amt_tot", total}}}};
    if (a166) r.push_back({"83A166", {{"employ_new_amt", "500"}}});
    return r;
}

class A162Relation : public RelationTest {};
class A172Relation : public RelationTest {};
class A174Relation : public RelationTest {};

TEST_P(A162Relation, AgainstA101) { expectRows(UDF_RepRel_A162, GetParam()); }
TEST_P(A172Relation, TotalsAgainstTheStandardSheets) { expectRows(UDF_RepRel_A172, GetParam()); }
TEST_P(A174Relation, AgainstA166) { expectRows(UDF_RepRel_A174, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Cases, A162Relation,
    ::testing::Values(RelCase{"Clean", {branch("1000"), a101("1000")}, {}, {}},
                      RelCase{"WithoutA101", {branch("1000")}, {},
                              {"83|A162|A162(지점유보소득금액계산서) 서식의 과세대상소득금액(1,000)은 A101(법인세과세표준및세액조정계산서) 서식의 "
                               "지점유보소득(0) 금액과 일치 해야 합니다."}},
                      RelCase{"Fallback", {branch("1000"), a101("1000")}, {},
                              {"83|A162|A162(지점유보소득금액계산서) 서식의 " + Tail}, "update bnak1831 set ass_income_amt = '1000.5'"}),
    relCaseName);

// A null b_h1amt197 skips the asset pair and the dropped A113 skips the other. Sheets of the other
// kind with amounts of 1 are ignored. Financial rows carry no amounts. When b_h2amt164 is
// non-numeric, the asset row written before it stays and the fallback row follows.
INSTANTIATE_TEST_SUITE_P(
    Cases, A172Relation,
    ::testing::Values(
        RelCase{"GeneralClean", general(), {}, {}},
        RelCase{"GeneralBothDiffer", general("1001", "901"), {},
                {AssetsDiffer, A172 + "_일반법인_부채자본) 서식의 부채와자본총계(901)가 A113(표준대차대조표(일반법인_부채자본)) 서식의 "
                                      "대변_합계_부채와자본총계(1,000) - 차변_합계_부채와자본총계(100)와 일치하지 않습니다."}},
        // A pair with an empty amount, and a missing sheet, are not compared.
        RelCase{"EmptyAmountOrMissingSheet", without(general("1001", "901"), {"83A113"}), {}, {}, "update bnak1846 set b_h1amt197 = null"},
        // A general corporation is never tested against A114, a financial one never against A112.
        RelCase{"GeneralIgnoresFinancialSheet", [] { auto r = general(); for (auto& f : financial("1", "1")) r.push_back(f); return r; }(), {}, {}},
        RelCase{"FinancialClean", [] { auto r = financial(); for (auto& g : general("1", "1")) r.push_back(g); return r; }(), Financial, {}},
        RelCase{"FinancialBothDiffer", financial("801", "0"), Financial,
                {A172 + "_금융법인) 서식의 자산 총계가 A114(표준대차대조표(금융법인)) 서식의 자산 총계와 일치하지 않습니다.",
                 A172 + "_금융법인) 서식의 부채 총계가 A114(표준대차대조표(금융법인)) 서식의 부채 총계와 일치하지 않습니다."}},
        RelCase{"FallbackAfterRule1", general("1001"), {}, {AssetsDiffer, A172 + ") 서식의 " + Tail},
                "update bnak1847 set b_h2amt164 = 'x'"}),
    relCaseName);

// 600 against 500 gives one row, a total of 0 gives none, and a non-numeric A166 amount gives the
// fallback row.
INSTANTIATE_TEST_SUITE_P(
    Cases, A174Relation,
    ::testing::Values(
        RelCase{"Clean", startUp("500"), {}, {}},
        RelCase{"Differs", startUp("600"), {},
                {A174 + "세액감면액 계(600)가 A166(세액감면신청서) 서식의 고용창출형창업기업에 대한 세액감면 대상세액(500)과 일치하지 않습니다."}},
        RelCase{"NegativeWithoutA166", startUp("-10", false), {},
                {A174 + "세액감면액 계와 일치하는 A166(세액감면신청서) 서식의 고용창출형창업기업에 대한 세액감면 대상세액이 없거나, 서식이 없습니다."}},
        RelCase{"ZeroNotTested", startUp("0"), {}, {}},
        RelCase{"Fallback", startUp("500"), {}, {A174 + Tail}, "update bnak1837 set employ_new_amt = 'x'"}),
    relCaseName);

using A165A166Relation = RelationTest;

TEST_F(A165A166Relation, NeverWriteARow) {
    // Stores one case with both forms holding 1 and keeps its keys so both checks run on the same
    // records.
    const TKeys keys = storeCase({"Forms", {{"83A165", {{"invst_dvp_amt", "1"}}}, {"83A166", {{"employ_new_amt", "1"}}}}, {}, {}});
    EXPECT_TRUE(check(UDF_RepRel_A165, keys));
    EXPECT_TRUE(check(UDF_RepRel_A166, keys));
    // Both checks report success and write no row, even with nonzero amounts.
    EXPECT_TRUE(errorRows().empty());
}

}  // namespace
