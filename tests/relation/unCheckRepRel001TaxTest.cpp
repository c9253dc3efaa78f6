// Relation check of form A101, tax rates and tax computation: the income-statement rules, the
// regimes with their rate and tax-range rules, the month count and the fallback row.
#include "base/TaxRates.h"
#include "tests/relation/A101Return.h"

namespace {

// Prefix of the rate rows; a case appends the reported rate with its closing parenthesis, such as
// "10%)", then the required rate.
const std::string RateIs = "산출세액계산_세율(코드:11)(";
// Prefix of the tax rows, completed with the reported tax and either the computed range or the
// required zero.
const std::string Range = "산출세액계산_산출세액(코드:12)(";

// Business-year start and end as YYYYMMDD, given as values of the common A100 record so the rate
// rules use that year and its month count.
Values year(const char* S, const char* E) { return {{"busn_year_fr_dt", S}, {"busn_year_to_dt", E}}; }

// HalfYearAnnualisedOutsideTheRange worked through: 50,000,000 x 12 / 6 months = 100,000,000 stays
// at or below 2억, so the rate is 10% and the tax 5,000,000; the range is 1,000 either side,
// 4,999,000 to 5,001,000, and 5,001,001 falls just outside.
class A101Tax : public RelationTest {};

// NoBaseWithRateAndTax expects two rows, because a base of 0 requires both a zero rate and a zero
// tax while the return keeps 10% and 10,000,000; YearOfNoMonthsEndsInFallback ends a day before it
// starts and reaches the fallback row.
TEST_P(A101Tax, RatesAndComputation) { expectRows(UDF_RepRel_A101, GetParam()); }

// TaxExpenseAboveAdditions keeps the A102 total at 1,000,000, so only the A115 rule fails, with
// additions below the 1,500,000 tax expense; under business code 651000 net income is taken from
// A116, whose reported 7 is b_s2amt73 while b_s2amt72 is 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, A101Tax,
    ::testing::Values(
        RelCase{"Clean", a101Return(), {}, {}},
        RelCase{"TaxExpenseAboveAdditions",
                {{"83A100", {{"corp_kd_cd", "30"}, {"corp_tp_cd", "1"}}},
                 computation({{"incm_adj_prof", "1000000"}}),
                 incomeStatement("1500000"),
                 {"83A102", {{"gubun", "1"}, {"seqno", "999999"}, {"amt", "1000000"}}}},
                {},
                {A101Head + "소득조정금액_익금산입(1,000,000)이 A115(표준손익계산서) 서식의 법인세비용(1,500,000)보다 크거나 "
                            "같아야 합니다."}},
        RelCase{"NetIncomeDiffers",
                {{"83A100", {{"corp_kd_cd", "30"}, {"corp_tp_cd", "1"}}}, computation(), incomeStatement("0", "-99999999")},
                {},
                {A101Head + "결산서상당기순손익(100,000,000)이 A115(표준손익계산서) 서식의 당기순이익(-99,999,999)과 일치하지 않습니다."}},
        RelCase{"FinancialCorporationAgainstA116",
                a101Return({}, {{"83A116", {{"b_s2amt72", "0"}, {"b_s2amt73", "7"}}}}, {}, false),
                {{"main_busntp_cd", "651000"}},
                {A101Head + "결산서상당기순손익(100,000,000)이 A116(표준손익계산서) 서식의 당기순이익(7)과 일치하지 않습니다."}},
        RelCase{"MissingIncomeStatementEndsInFallback", a101Return({}, {}, {}, false), {}, {A101Fallback}},
        RelCase{"KindWithoutStatementMayLackIt",
                a101Return({}, {}, {{"corp_kd_cd", "60"}}, false),
                {{"main_busntp_cd", "999999"}},
                {}},
        RelCase{"NetIncomeKindAtFlatRate",
                a101Return({}, {}, {{"corp_kd_cd", "50"}}, false),
                {},
                {A101Head + "과세표준금액(100,000,000)이 '0'보다 큰 경우 " + RateIs + "10%)은 '12%'이어야 합니다."}},
        RelCase{"Year2004AboveTheBracketWithin1000",
                a101Return({{"ass_stdamt2", "120000000"}, {"calcul_tx_rt1_t", "2700"}, {"calcul_tx1", "20401000"},
                            {"bepay_tx_tot", "20401000"}, {"bal_bepay_tx", "20401000"}}),
                year("20040101", "20041231"),
                {}},
        RelCase{"Year2004RateOfTheOtherBand",
                a101Return({{"ass_stdamt2", "120000000"}, {"calcul_tx_rt1_t", "2500"}}),
                year("20040101", "20041231"),
                {A101Head + "과세표준금액(120,000,000) x 12 / 월수(12) 의 금액(120,000,000)이 1억 초과인 경우 " + RateIs +
                 "25%)은 '27%'이어야 합니다."}},
        RelCase{"Year2010AboveTheBracket",
                a101Return({{"ass_stdamt2", "300000000"}, {"calcul_tx_rt1_t", "2000"}, {"calcul_tx1", "40000000"},
                            {"bepay_tx_tot", "40000000"}, {"bal_bepay_tx", "40000000"}}),
                year("20100101", "20101231"),
                {}},
        RelCase{"RateOfAnotherYear",
                a101Return({{"calcul_tx_rt1_t", "1100"}}),
                {},
                {A101Head + "과세표준금액(100,000,000) x 12 / 월수(12) 의 금액(100,000,000)이 2억 이하인 경우 " + RateIs +
                 "11%)은 '10%'이어야 합니다."}},
        RelCase{"HalfYearAnnualisedOutsideTheRange",
                a101Return({{"ass_stdamt2", "50000000"}, {"calcul_tx1", "5001001"}}),
                year("20250101", "20250630"),
                {A101Head + Range + "5,001,001)은 사업년도월수, 과세표준금액 및 세율에 따라 계산된 금액(4,999,000 ~ 5,001,000)의 "
                                    "범위내에 있어야 합니다."}},
        RelCase{"NoBaseWithRateAndTax",
                a101Return({{"ass_stdamt2", "0"}}),
                {},
                {A101Head + "과세표준금액(0)이 '0'이하인 경우 " + RateIs + "10%)은 '0%'이어야 합니다.",
                 A101Head + "과세표준금액(0)이 '0'이하인 경우 " + Range + "10,000,000)은 '0'이어야 합니다."}},
        RelCase{"Before2003NoTaxRule",
                a101Return({{"calcul_tx_rt1_t", "2700"}}),
                year("20020101", "20021231"),
                {}},
        RelCase{"YearOfNoMonthsEndsInFallback",
                {{"83A100", {{"corp_kd_cd", "30"}, {"corp_tp_cd", "1"}}}, computation(), incomeStatement("0", "1")},
                year("20250115", "20250114"),
                {A101Fallback}}),
    relCaseName);

// The six rate values of the business year are written before any rule, and stay written
// when the check ends in its fallback row: the start decides from 2009 on, the end before.
class A101Rates : public SumDbTest {};

// Each case stores a return, moves its business year by direct update, zeroes the rates, runs the
// check and reads the rates back.
TEST_F(A101Rates, WrittenForEveryReturnEvenWhenTheCheckEndsEarly) {
    const struct {
        const char *S, *E;
        bool statement;
        TTaxRates rates;
    } cases[] = {
        {"20091231", "20100630", true, {11, 22, 200000000, 14, 11, 8}},
        {"20080701", "20090630", false, {11, 25, 200000000, 15, 13, 8}},
        {"20080101", "20081225", true, {13, 25, 100000000, 15, 13, 10}},
    };
    // n gives each return its own registration, 1018112340 to 1018112342, so the update below
    // reaches only that return.
    int n = 0;
    for (const auto& c : cases) {
        const std::string busnid = "10181123" + std::to_string(40 + n++);
        // With statement false the income statement is left out, so that return ends in the
        // fallback row, as in MissingIncomeStatementEndsInFallback, yet its rates must still be
        // written.
        const TKeys keys = store(a101Return({}, {}, {}, c.statement), "81A100", busnid);
        exec(std::string("update bnak1750 set busn_year_fr_dt = '") + c.S + "', busn_year_to_dt = '" + c.E +
             "' where resid_busnid = '" + busnid + "'");
        // Zeroing first keeps rates left by the previous case from passing as written by this
        // check.
        UDP_WriteTaxRates({0, 0, 0, 0, 0, 0});
        check(UDF_RepRel_A101, keys);
        // The start date labels a failing case.
        EXPECT_EQ(UDF_TaxRatesInForce(), c.rates) << c.S;
    }
}

}  // namespace
