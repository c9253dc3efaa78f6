// The tax computation check of the faithful-filing return (A260) over returns stored from
// lines, and the month count of its business year.
#include "checks/DBChecks.h"
#include "checks/sum/unCheckDBSumA260Tax.h"
#include "tests/sum/SumFixture.h"

namespace {

struct TMonthCase {
    const char* from;
    const char* to;
    int months;
};

TEST(MonthCount, MonthsOfThePeriodInEitherOrder) {
    const TMonthCase cases[] = {{"20090101", "20091231", 12}, {"20090315", "20100314", 12},
                                {"20090701", "20091231", 6},  {"20090115", "20090210", 2},
                                {"20090115", "20090110", 1},  {"", "20091231", 0},
                                {"2009", "20091231", 0},      {"2009010a", "20091231", 0}};
    for (const TMonthCase& c : cases) {
        EXPECT_EQ(UDF_MonthCount(c.from, c.to), c.months) << c.from << " " << c.to;
        EXPECT_EQ(UDF_MonthCount(c.to, c.from), c.months) << c.to << " " << c.from;
    }
}

class FaithfulReturnTax : public SumCaseTest {};

TEST_P(FaithfulReturnTax, RowsOfTheRules) { runCase(); }

TRec form(int64_t base, const char* rate, int64_t tax, const char* adjustment = "2") {
    return {"83A260",
            {{"ass_stdamt", std::to_string(base)},
             {"tx_rt", rate},
             {"calcul_tx", std::to_string(tax)},
             {"adj_tp", adjustment}}};
}

TSumCase taxCase(const char* name, TRec record, Rows rows, const char* afterStore = "") {
    return {name, UDF_DBSum_A260_2, {std::move(record)}, std::move(rows), afterStore, "81A260"};
}

const std::string A260 = "83|A260|A260(법인세과세표준및세액신고서(성실중소법인) 서식의";
const char* Year2009 = "update bnak1750 set busn_year_fr_dt = '20090101', busn_year_to_dt = '20091231'";
const std::string Agent =
    "83|A260|83A260(성실중소법인-과세표준및세액신고서) 서식의 조정구분이 1(외부조정)일 경우에는 반드시 "
    "81A260(성실중소법인-과세표준및세액신고서) 서식의 '";

// The stored year is 2025 (10 % up to 200,000,000 won, 20 % above it): a base of
// 300,000,000 owes 20,000,000 + 20,000,000.
INSTANTIATE_TEST_SUITE_P(
    A260_2, FaithfulReturnTax,
    ::testing::Values(
        taxCase("TaxAtTheUpperToleranceBound", form(300'000'000, "02000", 40'001'000), {}),
        taxCase("TaxAtTheLowerToleranceBound", form(300'000'000, "02000", 39'999'000), {}),
        taxCase("TaxOneWonBeyondTheTolerance", form(300'000'000, "02000", 40'001'001),
                {A260 + " 산출세액(40,001,001)은 40,000,000과(와) 같아야합니다. (허용오차 ±1,000)"}),
        taxCase(
            "RateOfNoRegimeOfTheYear", form(300'000'000, "02200", 40'000'000),
            {A260 +
                 "과세표준(300,000,000)이 '0'보다 크고 사업년도 시작일이 '20050101' 이후이고 사업년도 시작일이 "
                 "'20100101' 이후일 경우 세율(22%)은 10%(2억이하), 20%(2억초과) 입니다.",
             A260 + "세율(22)은 20과(와) 일치해야합니다."}),
        // 2009: 22 % above the bracket, 11 % up to it.
        taxCase("Year2009", form(250'000'000, "02200", 11'000'000 + 22'000'000), {}, Year2009),
        taxCase("LowerRateBelowTheBracket", form(100'000'000, "02200", 11'000'000),
                {A260 + "세율(22)은 11과(와) 일치해야합니다."}, Year2009),
        // A base at the bracket takes the upper rate.
        taxCase(
            "RateBefore2005", form(100'000'000, "01300", 15'000'000),
            {A260 + "과세표준(100,000,000)이 '0'보다 크고 사업년도 시작일이 < '20050101' 인 경우 세율(13%)은 "
                    "15%(1억이하), 27%(1억초과) 입니다.",
             A260 + "세율(13)은 27과(와) 일치해야합니다."},
            "update bnak1750 set busn_year_fr_dt = '20040101', busn_year_to_dt = '20041231'"),
        taxCase("YearAcrossTheFirstRateChange", form(100'000'000, "02200", 11'000'000),
                {A260 +
                     "과세표준(100,000,000)이 '0'보다 크고 사업연도 시작년월(20080701)~종료년월(20090630)가 "
                     "20081226 울 속하는 경우 세율(22%)은 11%(2억이하), 25%(2억초과) 입니다.",
                 A260 + "세율(22)은 11과(와) 일치해야합니다."},
                "update bnak1750 set busn_year_fr_dt = '20080701', busn_year_to_dt = '20090630'"),
        // Six months: the base is annualised to 300,000,000 before the bracket is applied,
        // and the annual tax is brought back to the six months.
        taxCase("ShortYearAnnualisedAboveTheBracket", form(150'000'000, "02000", 20'000'000), {},
                "update bnak1750 set busn_year_fr_dt = '20250701'"),
        // Seven months: 11,000 x (12 / 7) x 10 / 100, brought back by 7 / 12, comes out just
        // below 1,100 in extended precision and is cut to 1,099; 2,100 lies 1,001 above it.
        taxCase("SevenMonthsAsTheExtendedOrderGivesIt", form(11'000, "01000", 2'100),
                {A260 + " 산출세액(2,100)은 1,099과(와) 같아야합니다. (허용오차 ±1,000)"},
                "update bnak1750 set busn_year_fr_dt = '20250601'"),
        taxCase("SevenMonthsWithinTheTolerance", form(11'000, "01000", 2'099), {},
                "update bnak1750 set busn_year_fr_dt = '20250601'"),
        // Without a positive base every rate is 0.
        taxCase("ZeroBase", form(0, "00000", 1'000), {}),
        taxCase("ZeroBaseWithARate", form(0, "01000", 0), {A260 + "세율(10)은 0과(와) 일치해야합니다."}),
        taxCase(
            "YearThatCountsNoMonth", form(300'000'000, "02000", 1),
            {"83|A260|83A260(성실중소법인-과세표준및세액신고서) 서식의 산출세액계산을 위한 사업연도(시작일)과 "
             "사업연도(종료일)을 기준으로하는 월수계산 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 "
             "받으시기 바랍니다."},
            "update bnak1750 set busn_year_to_dt = ''"),
        taxCase("ExternalAdjustmentWithoutTheAgent", form(0, "00000", 0, "1"),
                {Agent + "세무대리인성명' 을 입력해야 합니다.",
                 Agent + "세무대리인관리번호' 를 입력해야 합니다.",
                 Agent + "세무대리인전화번호' 를 입력해야 합니다.",
                 Agent + "세무대리인사업자번호' 를 입력해야 합니다."}),
        taxCase(
            "ExternalAdjustmentWithTheAgent", form(0, "00000", 0, "1"), {},
            "update bnak1750 set agent_nm = '김', agent_cd = '123456', agent_telno = '02', agent_busnid = '1'"),
        TSumCase{
            "NoFormRowEndsInTheFallbackRow",
            UDF_DBSum_A260_2,
            {},
            {"83|A260|83A260(성실중소법인-과세표준및세액신고서) 서식의 합계관련 오류점검 중 예외적인 오류가 "
             "발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다."},
            "",
            "81A260"}),
    sumCaseName);

// Without a master row the year starts on 20050101 and has no end: the period is the one
// before the first rate change, and no month can be counted.
TEST_F(SumDbTest, A260WithoutMasterRow) {
    const TKeys keys = store({form(100, "02000", 0)}, "81A260");
    exec("delete from bnak1750");
    EXPECT_FALSE(check(UDF_DBSum_A260_2, keys, "A260"));
    EXPECT_EQ(
        errorRows(),
        (Rows{
            "83|A260|83A260(법인세과세표준및세액신고서(성실중소법인))의 다른 오류로 인해 사업연도(시작일자)가 "
            "입력되지 않았습니다.",
            A260 + "과세표준(100)이 '0'보다 크고 사업년도 시작일이 '20050101' 이후이고 사업년도 종료일이 "
                   "'20081226' 전일 경우 세율(20%)은 13%(1억이하), 25%(1억초과) 입니다.",
            "83|A260|83A260(성실중소법인-과세표준및세액신고서) 서식의 산출세액계산을 위한 사업연도(시작일)과 "
            "사업연도(종료일)을 기준으로하는 월수계산 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 "
            "조치를 받으시기 바랍니다."}));
}

}  // namespace
