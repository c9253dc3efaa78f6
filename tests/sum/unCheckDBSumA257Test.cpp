// Sum checks of forms A257 and A258 over returns stored from lines, one table of cases per
// form.
#include "checks/DBChecks.h"
#include "tests/sum/SumFixture.h"

namespace {

// Tail of the row that each fallback case expects after a prefix naming the record kind and the
// form.
const std::string Fallback =
    "합계관련 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";

// Empty subclass, so the A257 checks and the second A258 check share one parameterised suite.
class ForeignTaxPaid : public SumCaseTest {};

// Each TSumCase of the tables below becomes one instance of this test.
TEST_P(ForeignTaxPaid, RowsOfTheRules) { runCase(); }

// The first and third A258 checks return true and write no row on an 85A258 line, so only the
// second A258 check has a table.
TEST_F(SumDbTest, A258FirstAndThirdEntryTestNothing) {
    const TKeys keys = store({{"85A258", {{"seqno", "0001"}, {"revn_divd_amt", "5"}}}});
    EXPECT_TRUE(check(UDF_DBSum_A258, keys));
    EXPECT_TRUE(check(UDF_DBSum_A258_3, keys));
    EXPECT_EQ(errorRows(), Rows{});
}

// kind selects the record, 83A257 for the direct credit and 84A257 for the deemed credit; both are
// summed against their line "999999".
TRec credit(const char* kind, const char* seqno, int64_t income, int64_t tax) {
    return {kind,
            {{"seqno", seqno},
             {"extern_withhd_incm", std::to_string(income)},
             {"extern_withhd_frn_paytx", std::to_string(tax)}}};
}

// Shared start of the direct-credit rows; income and tax each add their own comparison.
const std::string Direct = "83|A257|83A257(직접,간주외국납부세액명세서) 서식의 국외원천소득 ";
// Shared start of the deemed-credit rows; only the tax comparison and the missing totals line use
// it.
const std::string Deemed = "84|A257|84A257(직접,간주외국납부세액명세서) 서식의 국외원천소득 ";

// The direct check compares income and tax, while the deemed check compares only tax, and only
// once the income lines are nonzero; DeemedWithoutIncome passes with 10 against 11.
INSTANTIATE_TEST_SUITE_P(
    A257, ForeignTaxPaid,
    ::testing::Values(
        TSumCase{"DirectClean",
                 UDF_DBSum_A257,
                 {credit("83A257", "000001", 100, 10), credit("83A257", "999999", 100, 10)},
                 {}},
        TSumCase{"DirectWithoutTotalsLine",
                 UDF_DBSum_A257,
                 {credit("83A257", "000001", 100, 10)},
                 {Direct + "합계('999999') 금액이 없습니다."}},
        TSumCase{"DirectColumnsDiffer",
                 UDF_DBSum_A257,
                 {credit("83A257", "000001", 100, 10), credit("83A257", "999999", 99, 11)},
                 {Direct + "3.소득금액세부합계(100)와 총합계('999999')금액(99)이 일치하지 않습니다.",
                  Direct + "5.외국납부세액세부합계(10)와 총합계('999999')금액(11)이 일치하지 않습니다."}},
        TSumCase{"DirectFallbackRow",
                 UDF_DBSum_A257,
                 {},
                 {"83|A257|83A257(직접,간주외국납부세액명세서) 서식의 " + Fallback},
                 "drop table bnak2155"},
        // Without income the deemed credit is not tested, whatever its taxes.
        TSumCase{"DeemedWithoutIncome",
                 UDF_DBSum_A257_2,
                 {credit("84A257", "000001", 0, 10), credit("84A257", "999999", 0, 11)},
                 {}},
        TSumCase{"DeemedWithoutTotalsLine",
                 UDF_DBSum_A257_2,
                 {credit("84A257", "000001", 1, 0)},
                 {Deemed + "합계('999999') 금액이 없습니다."}},
        TSumCase{
            "DeemedTaxDiffers",
            UDF_DBSum_A257_2,
            {credit("84A257", "000001", 1, 10), credit("84A257", "999999", 1, 11)},
            {Deemed + "10.간주외국납부세액세부합계(10)와 총합계('999999')금액(11)이 일치하지 않습니다."}},
        TSumCase{"DeemedFallbackRow",
                 UDF_DBSum_A257_2,
                 {},
                 {"84|A257|84A257(직접,간주외국납부세액명세서) 서식의 " + Fallback},
                 "drop table bnak2156"}),
    sumCaseName);

TRec subsidiary(const char* seqno, int64_t income, int64_t dividends) {
    return {"85A258",
            {{"seqno", seqno},
             {"frn_comp_2_diss_incm", std::to_string(income)},
             {"revn_divd_amt", std::to_string(dividends)}}};
}

// Shared start of the second A258 check's rows, without a space before 서식의.
const std::string A258 = "85|A258|85A258(간접외국납부세액공제명세서)서식의 ";

// Only the income column is compared: TotalsDiffer has equal dividends and yields a single row,
// 2,000 against 1,000.
INSTANTIATE_TEST_SUITE_P(
    A258_2, ForeignTaxPaid,
    ::testing::Values(
        // A line "999999" is one of the lines; the totals line is "9999".
        TSumCase{"Clean",
                 UDF_DBSum_A258_2,
                 {subsidiary("0001", 1'000, 10), subsidiary("0002", 500, 0), subsidiary("9999", 1'500, 10)},
                 {},
                 "update bnak2159 set seqno = '999999' where seqno = '0002'"},
        // The messages show no thousands separators, and a missing totals line as nothing.
        TSumCase{"WithoutTotalsLine",
                 UDF_DBSum_A258_2,
                 {subsidiary("0001", 1'000, 0)},
                 {A258 + "(14)외국자회사의 해당사업연도_소득금액 합계)가 계산값(1000)과 일치하지 않습니다."}},
        TSumCase{
            "TotalsDiffer",
            UDF_DBSum_A258_2,
            {subsidiary("0001", 1'000, 10), subsidiary("9999", 2'000, 10)},
            {A258 + "(14)외국자회사의 해당사업연도_소득금액 합계2000)가 계산값(1000)과 일치하지 않습니다."}},
        TSumCase{"FallbackRow",
                 UDF_DBSum_A258_2,
                 {},
                 {"85|A258|85A258(간접외국납부세액공제명세서) 서식의 " + Fallback},
                 "drop table bnak2159"}),
    sumCaseName);

}  // namespace
