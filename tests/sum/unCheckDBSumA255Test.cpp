// Sum checks of form A255 over returns stored from lines: the credit limit against the detail
// totals, the totals lines, and the reduced income against the total income of its serial.
#include "checks/DBChecks.h"
#include "tests/sum/SumFixture.h"

namespace {

// Tail of the row that each FallbackRow case expects after a prefix naming the record kind and the
// form; the rest of the text differs from one check to another.
const std::string Fallback =
    "합계관련 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";

// Empty subclass, so the three A255 checks share one parameterised suite, one table per check.
class ForeignSourceIncome : public SumCaseTest {};

// Each TSumCase of the tables below becomes one instance of this test.
TEST_P(ForeignSourceIncome, RowsOfTheRules) { runCase(); }

// The limit sheet: lim_extern_withhd is compared with tot of the 84A255 line "999999", and
// lim_bal_extern_withhd with tot of an 85A255 line of serial "999999". When the lines of a kind
// are absent entirely, NoDetails shows a "no details" row in place of the comparison.
TRec limit(int64_t income, int64_t reduced) {
    return {
        "83A255",
        {{"lim_extern_withhd", std::to_string(income)}, {"lim_bal_extern_withhd", std::to_string(reduced)}}};
}
// A line of the total income: interest, dividends and rents of a serial and country.
TRec income(const char* seqno, const char* country, int64_t interest, int64_t dividends, int64_t rents,
            int64_t tot) {
    // Line "999999" is the totals line of the first and second checks. tot is stored as given
    // rather than derived, so a case can make it disagree with the columns. The columns not set
    // here appear as 0 in the messages, e.g. 21.그외의소득(0).
    return {"84A255",
            {{"seqno", seqno},
             {"country_cd", country},
             {"extern_withhd_incm_int", std::to_string(interest)},
             {"extern_withhd_incm_divd", std::to_string(dividends)},
             {"extern_withhd_incm_rent", std::to_string(rents)},
             {"tot", std::to_string(tot)}}};
}
// A line of the reduced income: serial, sub-serial, country, item code and amount.
TRec reduced(const char* seqno, const char* sub, const char* country, const char* item, int64_t amount,
             int64_t tot) {
    // The item code selects the 84A255 column that bounds the amount; the expected rows tie 01 to
    // interest, 02 to dividends, 03 to rents and 07 to other income.
    return {"85A255",
            {{"seqno", seqno},
             {"add_seqno", sub},
             {"country_cd", country},
             {"exmpt_extern_withhd_incm_item", item},
             {"exmpt_extern_withhd_incm", std::to_string(amount)},
             {"tot", std::to_string(tot)}}};
}

// The first check compares only the two limit amounts with the totals lines; the detail lines
// themselves are not summed here.
INSTANTIATE_TEST_SUITE_P(
    A255, ForeignSourceIncome,
    ::testing::Values(
        TSumCase{"Clean",
                 UDF_DBSum_A255,
                 {limit(1'000, 200), income("999999", "", 0, 0, 0, 1'000),
                  reduced("999999", "999999", "", "", 0, 200)},
                 {}},
        TSumCase{"NoDetails",
                 UDF_DBSum_A255,
                 {limit(1'000, 200)},
                 {"83|A255|83A255(국외원천소득총액계산 내역) 서식의 세부내역이 존재하지 않습니다.",
                  "85|A255|83A255(차감되는 감면국외원천소득내역) 서식의 세부내역이 존재하지 않습니다."}},
        // Any sub-serial of the serial "999999" is the totals line here.
        TSumCase{
            "TotalsDiffer",
            UDF_DBSum_A255,
            {limit(1'000, 200), income("999999", "", 0, 0, 0, 900),
             reduced("999999", "000001", "", "", 0, 150)},
            {"83|A255|83A255(공제감면서세액계산서(5)) 서식의  국외원천소득총액(1,000)과 국외원천소득총액계산내역합계(900)가 "
             "일치하지 않습니다.",
             "85|A255|83A255(공제감면서세액계산서(5)) 서식의 차감되는 감면국외원천소득합계(200)와 "
             "차감되는 감면국외원천소득내역합계(150)가 일치하지 않습니다."}},
        TSumCase{"FallbackRow",
                 UDF_DBSum_A255,
                 {},
                 {"83|A255|83A255(공제감면세액계산서(5)) 서식의 " + Fallback},
                 "drop table bnak2152"}),
    sumCaseName);

// Shared start of the second check's rows; each column adds its own name and wording.
const std::string Part3 = "84|A255|84A255(공제감면세액계산서(5)) 서식의 국외원천소득";

// Each of the seven columns is summed over the lines other than "999999" and compared with the
// totals line. The totals line's tot is also compared with the sum of its own columns: 101 + 50 +
// 0 = 151 against 150.
INSTANTIATE_TEST_SUITE_P(
    A255_2, ForeignSourceIncome,
    ::testing::Values(
        TSumCase{"Clean",
                 UDF_DBSum_A255_2,
                 {income("000001", "KR", 100, 50, 0, 150), income("999999", "", 100, 50, 0, 150)},
                 {}},
        // Seven missing totals, and then 0 against 0.
        TSumCase{
            "NoTotalsLine",
            UDF_DBSum_A255_2,
            {income("000001", "KR", 100, 50, 0, 150)},
            {Part3 + "이자 합계('999999') 금액이 없습니다.", Part3 + "배당 합계('999999') 금액이 없습니다.",
             Part3 + "임대사용료 합계('999999') 금액이 없습니다.",
             Part3 + "인적용역 합계('999999') 금액이 없습니다.",
             Part3 + "양도 합계('999999') 금액이 없습니다.", Part3 + "사업 합계('999999') 금액이 없습니다.",
             Part3 + "그외의소득 합계('999999') 금액이 없습니다."}},
        TSumCase{
            "InterestAndTheTotalOfTheTotalsLine",
            UDF_DBSum_A255_2,
            {income("000001", "KR", 100, 50, 0, 150), income("999999", "", 101, 50, 0, 150)},
            {Part3 + "이자세부합계(100)와 총합계('999999')금액(101)이 일치하지 않습니다.",
             Part3 +
                 "의 [이자+ 배당+임대사용료+인적용역+양도+사업+그외의소득]의 합계(151)와 총합계('999999')금액(150)이 "
                 "일치하지 않습니다."}},
        TSumCase{"FallbackRow",
                 UDF_DBSum_A255_2,
                 {},
                 {"84|A255|84A255(공제감면세액계산서(5)) 서식의 " + Fallback},
                 "drop table bnak2152"}),
    sumCaseName);

// Shared start of the third check's rows; some rows continue with "의" and others with a space.
const std::string Part4 = "85|A255|85A255(공제감면세액계산서(5))서식의 4.차감되는 감면국외원천소득계산내역";
// Middle of the rows for amounts over their bound, followed by the serial and the bounding column.
const std::string Exceeds = "3.국외원천소득총액계산내역의 일련번호(";

// The third check writes its rows grouped by rule: serials unknown to 84A255, items whose bounding
// column is 0, countries missing on the serial, and amounts over their column. The US line with
// item 01 stays within interest 100, so it yields only the country row.
INSTANTIATE_TEST_SUITE_P(
    A255_3, ForeignSourceIncome,
    ::testing::Values(
        TSumCase{"Clean",
                 UDF_DBSum_A255_3,
                 {income("000001", "KR", 0, 0, 1'000'000, 1'000'000),
                  reduced("000001", "000001", "KR", "03", 1'000'000, 1'000'000),
                  reduced("999999", "999999", "", "", 0, 1'000'000)},
                 {}},
        // A serial "999999" with another sub-serial is a line, not the totals line.
        TSumCase{
            "TotalsLineNeedsBothSerials",
            UDF_DBSum_A255_3,
            {income("000001", "KR", 0, 0, 1'000, 1'000), reduced("000001", "000001", "KR", "03", 100, 100),
             reduced("999999", "000001", "", "", 0, 100)},
            {"85|A255|85A255(공제감면세액계산서(5)) 서식의 차감되는 감면국외 원천소득세 합계('999999') 금액이 없습니다."}},
        TSumCase{
            "SerialsCountriesAndItems",
            UDF_DBSum_A255_3,
            {income("000001", "KR", 100, 0, 1'000, 1'100),
             reduced("000001", "000001", "KR", "03", 1'200, 1'200),
             reduced("000001", "000002", "KR", "02", 5, 5), reduced("000001", "000003", "US", "01", 1, 1),
             reduced("000002", "000001", "KR", "07", 3, 3), reduced("999999", "999999", "", "", 0, 1'209)},
            {Part4 + "의 일련번호(000002)가 3.국외원천소득총액계산내역(84A255)의 일련번호에 없습니다.",
             Part4 +
                 "의 항목(23)감면을적용받은국외원천소득항목(02)은 84A2255(공제감면세액계산서(5))서식 "
                 "3.국외원천소득총액계산내역의 해당 국외원천소득 항목 값이 0이기 때문에입력할 수 없습니다.",
             Part4 +
                 " 일련번호(000001)의 국가코드(US)가 84A2255(공제감면세액계산서(5))서식 3.국외원천소득총액계산내역 "
                 "동일 일련번호 국가코드에 없습니다.",
             Part4 +
                 " 일련번호(000002)의 국가코드(KR)가 84A2255(공제감면세액계산서(5))서식 3.국외원천소득총액계산내역 "
                 "동일 일련번호 국가코드에 없습니다.",
             Part4 +
                 "의 일련번호(000001)의23.감면을 적용받은 국외원천소득항목(02)에 해당하는 24.감면을 적용받은 "
                 "국외원천소득(5)이 " +
                 Exceeds + "000001)의 16.배당(0)를 초과하였습니다.",
             Part4 +
                 "의 일련번호(000001)의23.감면을 적용받은 국외원천소득항목(03)에 해당하는 24.감면을 적용받은 "
                 "국외원천소득(1,200)이 " +
                 Exceeds + "000001)의 17.임대사용료(1,000)를 초과하였습니다.",
             Part4 +
                 "의 일련번호(000002)의23.감면을 적용받은 국외원천소득항목(07)에 해당하는 24.감면을 적용받은 "
                 "국외원천소득(3)이 " +
                 Exceeds + "000002)의 21.그외의소득(0)를 초과하였습니다."}},
        // The serial is compared as text when it is looked up, as a number for the amounts.
        TSumCase{
            "SerialComparedAsANumberForTheAmounts",
            UDF_DBSum_A255_3,
            {income("000001", "KR", 100, 0, 0, 100), reduced("1", "000001", "KR", "01", 150, 150),
             reduced("999999", "999999", "", "", 0, 150)},
            {Part4 + "의 일련번호(1)가 3.국외원천소득총액계산내역(84A255)의 일련번호에 없습니다.",
             Part4 +
                 " 일련번호(1)의 국가코드(KR)가 84A2255(공제감면세액계산서(5))서식 3.국외원천소득총액계산내역 "
                 "동일 일련번호 국가코드에 없습니다.",
             Part4 +
                 "의 일련번호(1)의23.감면을 적용받은 국외원천소득항목(01)에 해당하는 24.감면을 적용받은 "
                 "국외원천소득(150)이 " +
                 Exceeds + "1)의 15.이자(100)를 초과하였습니다."}},
        TSumCase{"FallbackRow",
                 UDF_DBSum_A255_3,
                 {reduced("000001", "000001", "KR", "01", 1, 1), reduced("999999", "999999", "", "", 0, 1)},
                 {"85|A255|85A255(공제감면세액계산서(5)) 서식의 " + Fallback},
                 "drop table bnak2152"}),
    sumCaseName);

}  // namespace
