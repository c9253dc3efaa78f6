// Relation check of the non-profit return A138: withholding statements, the forms it may not
// carry, the rate and tax by the rates of the business year (2004's fixed rates, 2010's and
// 2025's rate values, a half year annualised, a year before 2003 untested), the rates left
// set for the return, and the fallback row of a business year without months.
#include "base/TaxRates.h"
#include "tests/relation/RelationFixture.h"

namespace {

const std::string A138 = "83|A138|A138(법인세농어촌특별세과세표준및세액신고서) 서식의 ";
const std::string Tail = "서식간 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";

// A base of 100,000,000 taxed at 10 %, as in 2025, and no tax withheld.
TRec nonProfit(const Values& over = {}) {
    return {"83A138", with({{"corp_ass_stdamt", "100000000"}, {"corp_tx_rt_t", "1000"}, {"corp_calcul_tx", "10000000"},
                            {"corp_withhd_tx", "0"}},
                           over)};
}
Values year(const char* from, const char* to) { return {{"busn_year_fr_dt", from}, {"busn_year_to_dt", to}}; }

RelCase nonProfitCase(const char* name, std::vector<TRec> records, Values header, Rows rows, const char* after = "") {
    return RelCase{name, std::move(records), std::move(header), std::move(rows), after, "81A138"};
}

class A138Relation : public RelationTest {};

TEST_P(A138Relation, AgainstItsFormsAndRates) { expectRows(UDF_RepRel_A138, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Cases, A138Relation,
    ::testing::Values(
        nonProfitCase("Clean2025WithholdingOnA160", {nonProfit({{"corp_withhd_tx", "500"}}), {"83A160", {}}}, {}, {}),
        nonProfitCase("WithheldWithoutStatements", {nonProfit({{"corp_withhd_tx", "500"}})}, {},
                      {A138 + "법인세_원천납부세액(500)이 '0' 보다 클 경우 A159(원천납부세액명세서(갑)), A160(원천납부세액명세서(을)) 서식 중 "
                              "하나 이상 존재 해야합니다."}),
        nonProfitCase("RuralFormsFiled", {nonProfit(), {"83A151", {}}, {"83A105", {}}}, {},
                      {"83|A138|A151(농어촌특별세과세표준및세액조정계산서) 서식은 법인세 정기신고 대상서식이 아닙니다.",
                       "83|A138|A105(농어촌특별세과세대상감면세액합계표) 서식은 법인세 정기신고 대상서식이 아닙니다."}),
        nonProfitCase("NoBaseWithRateAndTax", {nonProfit({{"corp_ass_stdamt", "0"}, {"corp_calcul_tx", "5"}})}, {},
                      {A138 + "법인세_과세표준(0)이 '0'이하인 경우 법인세_세율(10%)은 '0%'이어야 합니다.",
                       A138 + "법인세_과세표준(0)이 '0'이하인 경우 법인세_산출세액(5)은 '0'이어야 합니다."}),
        // A wrong rate is reported alone: the tax is not tested then.
        nonProfitCase("WrongRateOnly", {nonProfit({{"corp_tx_rt_t", "1100"}, {"corp_calcul_tx", "1"}})}, {},
                      {A138 + "법인세_과세표준(100,000,000) x 12 / 월수(12) 의 금액(100,000,000)이 2억 이하인 경우 법인세_세율(11%)은 "
                              "'10%'이어야 합니다."}),
        nonProfitCase("TaxBeyondTolerance", {nonProfit({{"corp_calcul_tx", "10001001"}})}, {},
                      {A138 + "법인세_산출세액(10,001,001)은 사업년도월수, 법인세_과세표준 및 세율에 따라 계산된 금액(9,999,000 ~ 10,001,000)의 "
                              "범위내에 있어야 합니다."}),
        nonProfitCase("TaxAtTolerance", {nonProfit({{"corp_calcul_tx", "9999000"}})}, {}, {}),
        // 2004: 15,000,000 + 27 % of the part above 100,000,000.
        nonProfitCase("Year2004Upper", {nonProfit({{"corp_ass_stdamt", "300000000"}, {"corp_tx_rt_t", "2700"}, {"corp_calcul_tx", "69000900"}})},
                      year("20040101", "20041231"), {}),
        nonProfitCase("Year2004WrongRate", {nonProfit({{"corp_ass_stdamt", "300000000"}, {"corp_tx_rt_t", "1500"}})}, year("20040101", "20041231"),
                      {A138 + "법인세_과세표준(300,000,000) x 12 / 월수(12) 의 금액(300,000,000)이 1억 초과인 경우 법인세_세율(15%)은 "
                              "'27%'이어야 합니다."}),
        // Half a year of 2010: 150,000,000 annualised is 300,000,000, above the bracket of
        // 200,000,000; the year's tax 40,000,000, its half 20,000,000.
        nonProfitCase("HalfYear2010", {nonProfit({{"corp_ass_stdamt", "150000000"}, {"corp_tx_rt_t", "2000"}, {"corp_calcul_tx", "20000000"}})},
                      year("20100101", "20100630"), {}),
        nonProfitCase("Before2003NotComputed", {nonProfit({{"corp_tx_rt_t", "9900"}})}, year("20020101", "20021231"), {}),
        nonProfitCase("EndBeforeStart", {nonProfit()}, year("20251231", "20250101"), {A138 + Tail})),
    relCaseName);

// The rates of the return's business year stay set, even where nothing is computed.
using A138Rates = RelationTest;

TEST_F(A138Rates, LeavesTheRatesOfItsYear) {
    UDP_WriteTaxRates(UDF_TaxRatesOfYear("20250101", "20251231"));
    const TKeys keys = storeCase(nonProfitCase("Before2003", {nonProfit()}, year("20020101", "20021231"), {}));
    EXPECT_TRUE(check(UDF_RepRel_A138, keys, "A138"));
    EXPECT_EQ(UDF_TaxRatesInForce(), UDF_TaxRatesOfYear("20020101", "20021231"));
}

}  // namespace
