// Sum check of the combined standard balance sheet (A172): each item with detail items
// against the sum of their stored amounts, over balance sheets stored from lines.
#include "checks/DBChecks.h"
#include "tests/sum/SumFixture.h"

namespace {

// Expected row for an item whose stored amount differs from its detail sum. Both amounts are
// passed as text that already has thousands separators.
std::string row(const char* dataGb, const std::string& item, const char* amount, const char* sum) {
    return std::string(dataGb) + "|A172|A172(합계표준대차대조표) 서식의 " + item + "(" + amount +
           ")이 내역의 합계(" + sum + ")와 일치해야 합니다.";
}

// Capital surplus of a financial corporation: credit 206 = 209 + 212 + 215, carried into
// the equity total (248) and the total of liabilities and equity (251).
Values surplus(const char* last) {
    // With last at 2 the items add up: 3 + 2 + 2 = 7. With last at 3 the sum is 8 against the
    // stored 7.
    return {{"b_h4amt206", "7"},  {"b_h4amt209", "3"}, {"b_h4amt212", "2"},
            {"b_h4amt215", last}, {"b_h4amt248", "7"}, {"b_h4amt251", "7"}};
}

class A172Sum : public SumCaseTest {};

TEST_P(A172Sum, ItemsAgainstTheirDetailItems) { runCase(); }

// Higher items add the stored amounts of their subtotal items rather than a recomputed sum, so
// only the item with no details present is reported. Amounts from the liabilities record report
// under the code of the first record. A difference of one won is reported, and negative amounts
// keep their sign and separators. Once an amount is empty, the rows already written stay and the
// fallback row follows, with no row for the liabilities amount.
INSTANTIATE_TEST_SUITE_P(
    Cases, A172Sum,
    ::testing::Values(
        TSumCase{"NoBalanceSheet", UDF_DBSum_A172, {}, {}},
        TSumCase{"GeneralCorporationClean", UDF_DBSum_A172, {{"83A172", {}}, {"84A172", {}}}, {}},
        TSumCase{"CreditColumnAlone",
                 UDF_DBSum_A172,
                 {{"83A172", {{"b_h1amt23", "5"}, {"b_h1amt26", "0"}}}},
                 {row("83", "5.단기대여금(07)_대변", "0", "5")}},
        TSumCase{
            "HigherItemsAddTheStoredSubtotal",
            UDF_DBSum_A172,
            {{"83A172", {{"b_h1amt19", "5"}, {"b_h1amt04", "5"}, {"b_h1amt01", "5"}, {"b_h1amt196", "5"}}}},
            {row("83", "5.단기대여금(07)_차변", "5", "0")}},
        TSumCase{
            "LiabilitiesReportUnderTheBaseRecordCode",
            UDF_DBSum_A172,
            {{"84A172", {{"b_h2amt16", "1234"}}}},
            {row("83", "5.선수금(06)_차변", "1,234", "0"), row("83", "I.유동부채(01)_차변", "0", "1,234")}},
        TSumCase{"OneWonAndNegativeAmounts",
                 UDF_DBSum_A172,
                 {{"84A172",
                   {{"b_h2amt88", "-1234"},
                    {"b_h2amt91", "-1233"},
                    {"b_h2amt160", "-1234"},
                    {"b_h2amt163", "-1234"}}}},
                 {row("83", "III.자본금(41)_차변", "-1,234", "-1,233")}},
        TSumCase{"FinancialCorporationClean", UDF_DBSum_A172, {{"85A172", surplus("2")}}, {}},
        TSumCase{"CapitalSurplusCreditTakesItsItemsFromTheLayout",
                 UDF_DBSum_A172,
                 {{"85A172", surplus("3")}},
                 {row("85", "VIII.자본잉여금(69)_대변", "7", "8")}},
        TSumCase{
            "EmptyAmountEndsInTheFallbackRow",
            UDF_DBSum_A172,
            {{"83A172", {{"b_h1amt19", "5"}, {"b_h1amt04", "5"}, {"b_h1amt01", "5"}}},
             {"84A172", {{"b_h2amt16", "1"}}}},
            {row("83", "5.단기대여금(07)_차변", "5", "0"),
             "83|A172|A172(합계표준대차대조표) 서식의 합계관련 오류점검 중 예외적인 오류가 발생했습니다. "
             "다온원으로 통보한 후 조치를 받으시기 바랍니다."},
            "update bnak1846 set b_h1amt196 = ''"}),
    sumCaseName);

}  // namespace
