// Sum checks of forms A135 to A154 over returns stored from lines, one table of cases per
// form.
#include "checks/DBChecks.h"
#include "tests/sum/SumFixture.h"

namespace {

// Tail shared by every fallback row in this file. The expected row is the form's prefix followed
// directly by this text, which starts with a space, so the prefix is written without a trailing
// one.
const std::string Fallback =
    " 서식의 합계관련 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";

// Fixture with no members of its own. Each INSTANTIATE_TEST_SUITE_P below feeds it one form's
// table of TSumCase rows, and sumCaseName names each case.
class CreditsAndCarryOvers : public SumCaseTest {};

// Every row of every table in this file runs through this one body; the work for each case is done
// in runCase.
TEST_P(CreditsAndCarryOvers, RowsOfTheRules) { runCase(); }

// A153 is stored with one empty record in each of its two parts. Both of its checks return true
// and leave no error row.
TEST_F(SumDbTest, A153TestsNothing) {
    const TKeys keys = store({{"83A153", {}}, {"84A153", {}}});
    EXPECT_TRUE(check(UDF_DBSum_A153, keys));
    EXPECT_TRUE(check(UDF_DBSum_A153_2, keys));
    EXPECT_EQ(errorRows(), Rows{});
}

// Builds one base-part A135 record per code, with only the asset kind column set, so a case can
// vary how many records there are and which codes they hold.
std::vector<TRec> assetKinds(std::vector<const char*> codes) {
    std::vector<TRec> r;
    for (const char* code : codes) r.push_back({"83A135", {{"asst_tp_cd", code}}});
    return r;
}

// The A135 check counts records, not distinct codes. Seven records that all hold code 1 pass,
// while six records with six different codes give the row asking for seven. In the last case the
// statement drops the stored table, and the case expects only the form's fallback row.
INSTANTIATE_TEST_SUITE_P(
    A135, CreditsAndCarryOvers,
    ::testing::Values(
        TSumCase{"SevenRowsOfOneCodePass", UDF_DBSum_A135, assetKinds({"1", "1", "1", "1", "1", "1", "1"}), {}},
        TSumCase{"SixRows",
                 UDF_DBSum_A135,
                 assetKinds({"1", "2", "3", "4", "5", "6"}),
                 {"83|A135|A135(감가상각비조정명세서합계표) 서식의 자산구분코드는 '01' ~ '07' 7개가 입력되어야 합니다."}},
        TSumCase{"DatabaseErrorEndsInTheFallbackRow",
                 UDF_DBSum_A135,
                 assetKinds({"1"}),
                 {"83|A135|A135(감가상각비조정명세서합계표)" + Fallback},
                 "drop table bnak1792"}),
    sumCaseName);

// A line of the income classification whose breakdown is its other part.
TRec line(const char* code, int64_t tot, int64_t parts) {
    // tot is the line's total and other_amt is its breakdown, and each line's total is compared
    // with its breakdown. Codes are read as numbers, so a code stored as "5" is reported as <05>.
    return {"83A136", {{"subject_type_cd", code}, {"tot", std::to_string(tot)}, {"other_amt", std::to_string(parts)}}};
}
// Gives a line whose breakdown equals its total, so the line never adds a breakdown row and only
// the line formulas can fail.
TRec line(const char* code, int64_t tot) { return line(code, tot, tot); }

// Returns the lines of a consistent statement, with any extra lines appended after them.
std::vector<TRec> chain(std::vector<TRec> more = {}) {
    // 03 = 01 - 02 (400 = 1,000 - 600). 06 = 04 + 05 (150). 07 = 03 - 06 (250). 10 = 08 + 09 (50).
    // 13 = 11 + 12 (15). 21 = 07 + 10 - 13 (250 + 50 - 15 = 285). 25 = 21 less the deduction
    // lines; only 22 is present, so 285 - 35 = 250.
    std::vector<TRec> r = {line("01", 1'000), line("02", 600), line("03", 400), line("04", 100), line("05", 50),
                           line("06", 150),   line("07", 250), line("08", 30),  line("09", 20),  line("10", 50),
                           line("11", 10),    line("12", 5),   line("13", 15),  line("21", 285), line("22", 35),
                           line("25", 250)};
    // Appended lines come after the chain, so a case can add a code, such as 16, that no formula
    // uses.
    r.insert(r.end(), more.begin(), more.end());
    return r;
}

// Prefix of the A136 rows. The fallback row is built from its own literal, without this trailing
// space.
const std::string A136 = "83|A136|A136(소득구분계산서) ";

// Absent lines read as 0. With only three lines, the first row is gross profit 401 against 1,000 -
// 600, and the second is 07 at 0 against 401 - 0. In BreakdownDiffers the line "5" still feeds 06
// = 04 + 05 = 450 + 500 = 950. The chain then holds at -950 down to 25, so only the breakdown row
// appears. A code made of letters ends in the fallback row alone.
INSTANTIATE_TEST_SUITE_P(
    A136, CreditsAndCarryOvers,
    ::testing::Values(
        TSumCase{"Clean", UDF_DBSum_A136, chain({line("16", 3, 3)}), {}},
        TSumCase{"BreakdownDiffers",
                 UDF_DBSum_A136,
                 {line("01", 0), line("5", 500, 499), line("04", 450), line("06", 950), line("07", -950),
                  line("21", -950), line("25", -950)},
                 {A136 + "서식의 코드(<05>)의 합계액(500)이  감면분등(금액_1 + 감면분등금액_2 + 감면분등금액_3 기타분금액 값(499)"
                         "과 일치하지 않습니다."}},
        TSumCase{"OnlyTheFirstThreeLines",
                 UDF_DBSum_A136,
                 {line("01", 1'000), line("02", 600), line("03", 401)},
                 {A136 + "서식의  매출 총손익(401)이 매출액(1,000) - 매출원가(600)와 일치하지 않습니다.",
                  A136 + "서식의 영업이익(0)이 매출총이익(401) - 판매비와 관리비계(0)와 일치하지 않습니다."}},
        TSumCase{"SumsAndTheIncomeOfTheYear",
                 UDF_DBSum_A136,
                 {line("04", 1), line("08", 1), line("11", 1), line("21", 1), line("07", 0)},
                 {A136 + "서식의  판매비 와 관리비계(0)가 개별분(1) + 공통분(0)과 일치하지 않습니다.",
                  A136 + "서식의  영업외수익 계(0)가 개별분(1) + 공통분(0)과 일치하지 않습니다.",
                  A136 + "서삭의  영업외비용계(0)가 개별분(1) + 공통분(0)과 일치하지 않습니다.",
                  A136 + "서식의  각사업연도소득또는설정전소득(1)가 영업손익(코드:07)(0) + 영업외수익_계(코드(10)(0) - "
                         "영업외비용_계(코드:13)(0)과 일치하지 않습니다.",
                  A136 + "서식의  과세표준(0)이 각사업년도소득(1) - 이월결손금(0) - 비과세소득(0) - 소득공제액(0)과 "
                         "일치하지 않습니다."}},
        // A code outside the lines is tested against its breakdown only.
        TSumCase{"CodeOutsideTheLines",
                 UDF_DBSum_A136,
                 {line("26", 5, 4)},
                 {A136 + "서식의 코드(<26>)의 합계액(5)이  감면분등(금액_1 + 감면분등금액_2 + 감면분등금액_3 기타분금액 값(4)"
                         "과 일치하지 않습니다."}},
        TSumCase{"CodeThatIsNoNumberEndsInTheFallbackRow",
                 UDF_DBSum_A136,
                 {line("ab", 1)},
                 {"83|A136|A136(소득구분계산서)" + Fallback}}),
    sumCaseName);

// A row of the A137 table. seqno 999999 marks the total row, and both the amount column and the
// tax column are compared with it.
TRec income(const char* seqno, int64_t amount, int64_t tax) {
    return {"83A137", {{"seqno", seqno}, {"income_amt", std::to_string(amount)}, {"income_tx", std::to_string(tax)}}};
}

const std::string A137 = "83|A137|A137(소득자료명세서) 서식의 ";

// Each column is summed over the non-total rows and compared with row 999999, giving one row per
// column that differs. With no rows at all, the missing total row is still reported. The statement
// sets both detail amounts to the largest int64_t, so their sum overflows and the case expects
// only the fallback row.
INSTANTIATE_TEST_SUITE_P(
    A137, CreditsAndCarryOvers,
    ::testing::Values(
        TSumCase{"Clean", UDF_DBSum_A137, {income("000001", 100, 10), income("000002", 50, 5), income("999999", 150, 15)}, {}},
        TSumCase{"NoRowsAtAllStillNeedTheTotalRow", UDF_DBSum_A137, {}, {A137 + "계('999999') 금액이 없습니다."}},
        TSumCase{"ColumnsDiffer",
                 UDF_DBSum_A137,
                 {income("000001", 100, 10), income("999999", 101, 11)},
                 {A137 + " 배당.상여 및 기타소득금액의 합계금액(100)과 계('999999') 금액(101)이 일치하지 않습니다.",
                  A137 + " 원천징수할소득금액의 합계금액(10)과 계('999999') 금액(11)이 일치하지 않습니다."}},
        TSumCase{"OverflowEndsInTheFallbackRow",
                 UDF_DBSum_A137,
                 {income("000001", 1, 0), income("000002", 1, 0), income("999999", 2, 0)},
                 {"83|A137|A137(소득자료명세서)" + Fallback},
                 "update bnak1794 set income_amt = 9223372036854775807 where seqno <> '999999'"}),
    sumCaseName);

// A row of the second part. Its four amount columns are summed over the detail rows and compared
// with row 999999.
TRec loss(const char* seqno, int64_t net, int64_t decrease, int64_t balance, int64_t deducted) {
    return {"84A144",
            {{"seqno", seqno},
             {"bal_tot", std::to_string(net)},
             {"de_content_tot", std::to_string(decrease)},
             {"remaind_tot", std::to_string(balance)},
             {"curr_ddct_amt", std::to_string(deducted)}}};
}

const std::string A144 = "84|A144|A144(자본금과적립금조정명세서(갑)_이월결손금계산서) 서식의 ";

// A record stored only in the base part leaves no second-part rows, and that passes. A column
// whose detail sum is 0 is not compared, so a total row of 5 in every column passes. A missing
// total row gives one row for the form, not one per column, even though all four sums are
// non-zero. The fallback row from an overflowing sum carries the base-part code and name.
INSTANTIATE_TEST_SUITE_P(
    A144, CreditsAndCarryOvers,
    ::testing::Values(
        TSumCase{"NoRowsPass", UDF_DBSum_A144, {{"83A144", {}}}, {}},
        TSumCase{"DetailSumsOfZeroPassWhateverTheTotal", UDF_DBSum_A144, {loss("000001", 0, 0, 0, 0), loss("999999", 5, 5, 5, 5)}, {}},
        TSumCase{"OneColumnOff",
                 UDF_DBSum_A144,
                 {loss("000001", 100, 40, 60, 40), loss("999999", 100, 40, 60, 41)},
                 {A144 + " 당기공제액 합계금액(40)과 계('999999') 금액(41)이 일치하지 않습니다."}},
        TSumCase{"NoTotalRowOnceNotPerColumn",
                 UDF_DBSum_A144,
                 {loss("000001", 100, 40, 60, 40)},
                 {A144 + "계('999999') 금액이 없습니다."}},
        TSumCase{"FallbackRowUnderTheBasePart",
                 UDF_DBSum_A144,
                 {loss("000001", 1, 0, 0, 0), loss("000002", 1, 0, 0, 0), loss("999999", 2, 0, 0, 0)},
                 {"83|A144|A144(자본금과적립금조정명세서(갑)_이월결손금계산서" + Fallback},
                 "update bnak1804 set bal_tot = 9223372036854775807 where seqno <> '999999'"}),
    sumCaseName);

// The basic row of a page, holding the gain that the page's total row must equal.
TRec division(const char* page, int64_t gain) {
    return {"83A146", {{"page", page}, {"loss_lim_trns_gain", std::to_string(gain)}}};
}
// A transfer detail. Its page text groups it with the other details and with the basic row of that
// page.
TRec transferred(const char* page, const char* seqno, int64_t gain) {
    return {"84A146", {{"page", page}, {"seqno", seqno}, {"trns_gain", std::to_string(gain)}}};
}

// Each row appends the page number and the closing bracket after this prefix.
const std::string A146 = "84|A146|A146(물적분할명세서) 서식의 [";

// Each page is checked on its own. Its detail gains are summed and compared with its 999999 row,
// and that row is then compared with the basic row of the same page. For example, details of 100
// against a total of 150 and a basic gain of 300 give both rows. A page whose detail sum is 0 is
// skipped even without a total row, and an overflowing sum again reports under the base part.
INSTANTIATE_TEST_SUITE_P(
    A146, CreditsAndCarryOvers,
    ::testing::Values(
        TSumCase{"PagesMatchTheirBasicRowWhateverTheOrder",
                 UDF_DBSum_A146,
                 {division("2", 70), division("1", 300), transferred("1", "000001", 100), transferred("1", "000002", 200),
                  transferred("1", "999999", 300), transferred("2", "000001", 70), transferred("2", "999999", 70)},
                 {}},
        TSumCase{"PageOfZeroSkippedEvenWithoutItsTotalRow",
                 UDF_DBSum_A146,
                 {division("1", 0), transferred("1", "000001", 0)},
                 {}},
        TSumCase{"NoTotalRow",
                 UDF_DBSum_A146,
                 {division("1", 100), transferred("1", "000001", 100)},
                 {A146 + "1]페이지의 계('999999') 금액이 없습니다."}},
        TSumCase{"TotalAgainstTheDetailsAndTheBasicItem",
                 UDF_DBSum_A146,
                 {division("1", 300), transferred("1", "000001", 100), transferred("1", "999999", 150)},
                 {A146 + "1]페이지의 양도차익의 합계 금액(100)과 계('999999') 금액(150)이 일치하지 않습니다.",
                  A146 + "1]페이지의 기본사항_자산양도차익 금액(300)과 계('999999') 금액(150)이 일치하지 않습니다."}},
        // Pages are the texts stored: a basic row of page "1" is not that of page "001".
        TSumCase{"PageWithoutBasicRowComparesWithZero",
                 UDF_DBSum_A146,
                 {division("1", 100), transferred("001", "000001", 100), transferred("001", "999999", 100)},
                 {A146 + "001]페이지의 기본사항_자산양도차익 금액(0)과 계('999999') 금액(100)이 일치하지 않습니다."}},
        TSumCase{"FallbackRowUnderTheBasePart",
                 UDF_DBSum_A146,
                 {division("1", 2), transferred("1", "000001", 1), transferred("1", "000002", 1),
                  transferred("1", "999999", 2)},
                 {"83|A146|A146(물적분할명세서)" + Fallback},
                 "update bnak1807 set trns_gain = 9223372036854775807 where seqno <> '999999'"}),
    sumCaseName);

// Detail of the first part. Its gains are summed against row 999999 by UDF_DBSum_A148.
TRec exchange(const char* seqno, int64_t gain) {
    return {"83A148", {{"seqno", seqno}, {"exchange_trns_gain", std::to_string(gain)}}};
}
// Detail of the second part, checked by UDF_DBSum_A148_2 with the same rule applied to the
// over-limit amount.
TRec overLimit(const char* seqno, int64_t amount) {
    return {"84A148", {{"seqno", seqno}, {"lim_over_amt", std::to_string(amount)}}};
}

// The two parts are separate checks. A difference or a missing total row each gives one row, under
// the record code of the part being checked.
INSTANTIATE_TEST_SUITE_P(
    A148, CreditsAndCarryOvers,
    ::testing::Values(
        TSumCase{"Clean", UDF_DBSum_A148, {exchange("000001", 5), exchange("999999", 5)}, {}},
        TSumCase{"Differs",
                 UDF_DBSum_A148,
                 {exchange("000001", 5), exchange("999999", 6)},
                 {"83|A148|A148(자산교환에따른양도차익의 손금산입조정명세서_자산교환에따른양도차익) 서식의  "
                  "교환에따른 양도차익의 합계금액(5)과 계('999999') 금액(6)이 일치하지 않습니다."}},
        TSumCase{"NoTotalRow",
                 UDF_DBSum_A148,
                 {exchange("000001", 5)},
                 {"83|A148|A148(자산교환에따른양도차익의 손금산입조정명세서_자산교환에따른양도차익) 서식의  "
                  "계('999999') 금액이 없습니다."}},
        TSumCase{"Part2Differs",
                 UDF_DBSum_A148_2,
                 {overLimit("000001", 7), overLimit("999999", 0)},
                 {"84|A148|A148(자산교환에따른양도차익의 손금산입조정명세서_손금산입액조정) 서식의 한도초과액의 "
                  "합계금액(7)과 계('999999') 금액(0)이 일치하지 않습니다."}},
        TSumCase{"Part2NoTotalRow",
                 UDF_DBSum_A148_2,
                 {overLimit("000001", 7)},
                 {"84|A148|A148(자산교환에따른양도차익의 손금산입조정명세서_손금산입액조정) 서식의  "
                  "계('999999') 금액이 없습니다."}}),
    sumCaseName);

// A line of the credit table. The optional columns default to 0, so a case sets only what it
// tests; row 999999 is the total line.
TRec credit(const char* seqno, int64_t current, int64_t carried = 0, int64_t deducted = 0, int64_t forward = 0) {
    return {"84A149",
            {{"seqno", seqno},
             {"curr", std::to_string(current)},
             {"carrying_forward", std::to_string(carried)},
             {"ddct_tx", std::to_string(deducted)},
             {"forward_amt", std::to_string(forward)}}};
}
// The eligible tax of the base part, which is compared with the current credit on the total line.
TRec eligible(int64_t amount) { return {"83A149", {{"tot_ddct", std::to_string(amount)}}}; }

const std::string A149 = "84|A149|A149(세액공제조정명세서(3)_당기및이월액계산) 서식의 ";

// When both comparisons fail, the cross-form row comes first: eligible 300 against the total
// line's 310. Then comes the detail sum 300 against 310. Without a total line, only the
// missing-line row appears and the cross-form comparison does not show. The fallback row here
// keeps the code of the part being checked.
INSTANTIATE_TEST_SUITE_P(
    A149, CreditsAndCarryOvers,
    ::testing::Values(
        TSumCase{"Clean",
                 UDF_DBSum_A149,
                 {eligible(300), credit("000001", 300, 20, 250, 70), credit("999999", 300, 20, 250, 70)},
                 {}},
        TSumCase{"CurrentCreditAgainstBothTheEligibleTaxAndTheDetails",
                 UDF_DBSum_A149,
                 {eligible(300), credit("000001", 300), credit("999999", 310)},
                 {"83|A149|A149(세액공제조정명세서(3)_공제세액계산) 서식의 공제대상세액 합계(300)와 "
                  "A149(세액공제조정명세서(3)_당기및이월액의계산) 서식의 당기분의 합계(310)가 일치하지 않습니다.",
                  A149 + "당기분의 합계금액(300)과 계('999999') 금액(310)이 일치하지 않습니다."}},
        TSumCase{"NoTotalRowOnlyItsOwnRow",
                 UDF_DBSum_A149,
                 {eligible(300), credit("000001", 300)},
                 {A149 + "계('999999') 금액이 없습니다."}},
        TSumCase{"FallbackRow",
                 UDF_DBSum_A149,
                 {eligible(2), credit("000001", 1), credit("000002", 1), credit("999999", 2)},
                 {"84|A149|A149(세액공제조정명세서(3)_당기및이월액계산)" + Fallback},
                 "update bnak1813 set ddct_tx = 9223372036854775807 where seqno <> '999999'"}),
    sumCaseName);

// A row of any of the three parts, selected by kind. Only the serial and the tax column are set.
TRec added(const char* kind, const char* seqno, int64_t tax) {
    return {kind, {{"seqno", seqno}, {"addpay_tx", std::to_string(tax)}}};
}

const std::string A150 = "85|A150|A150(추가납부세액계산서(6)_공제감면납부액) 서식의 ";

// Part 3 compares its details with the subtotal row 999998, here 30 + 40 = 70. It also compares
// its row 999999 with the total rows of all three parts: 100 + 50 + 70 = 220. Without a subtotal
// row, the missing row is reported and 700 is compared with 0; with no part-3 row 999999, no
// grand-total row appears. In GrandTotalDiffers the absent part-2 total reads 0, so 99 is compared
// with 100 + 0 + 0.
INSTANTIATE_TEST_SUITE_P(
    A150, CreditsAndCarryOvers,
    ::testing::Values(
        TSumCase{"Part1Differs",
                 UDF_DBSum_A150,
                 {added("83A150", "000001", 100), added("83A150", "999999", 90)},
                 {"83|A150|A150(추가납부세액계산서(6)_준비금환입납부액) 서식의  법인세추가납부액의 합계금액(100)과 "
                  "계('999999') 금액(90)이 일치하지 않습니다."}},
        TSumCase{"Part2NoTotalRow",
                 UDF_DBSum_A150_2,
                 {added("84A150", "000001", 100)},
                 {"84|A150|A150(추가납부세액계산서(6)_소득공제액) 서식의  계('999999') 금액이 없습니다."}},
        TSumCase{"Part3AndTheGrandTotal",
                 UDF_DBSum_A150_3,
                 {added("83A150", "000001", 100), added("83A150", "999999", 100), added("84A150", "999999", 50),
                  added("85A150", "000001", 30), added("85A150", "000002", 40), added("85A150", "999998", 70),
                  added("85A150", "999999", 220)},
                 {}},
        TSumCase{"Part3WithoutSubtotalAndNoGrandTotal",
                 UDF_DBSum_A150_3,
                 {added("83A150", "999999", 100), added("85A150", "000001", 700)},
                 {A150 + "계('999998') 금액 이 없습니다.",
                  A150 + "공제감면세액에 대한 법인세추가납부액의 합계금액(700)과 계('999998') 금액(0)이 일치하지 않습니다."}},
        TSumCase{"GrandTotalDiffers",
                 UDF_DBSum_A150_3,
                 {added("83A150", "999999", 100), added("85A150", "999998", 0), added("85A150", "999999", 99)},
                 {A150 + "법인세 추가납부세액 총합계액(99)이 준비금환입 추가납부세액(100) + 소득공제액 추가납부세액(0) "
                         "+ 공제감면세액 추가납부세액(0)과 일치하지 않습니다."}}),
    sumCaseName);

// A row of the A154 table. The expected rows name only the exempted tax column.
TRec technology(const char* seqno, int64_t paid, int64_t exempted) {
    return {"83A154", {{"seqno", seqno}, {"pay_amt", std::to_string(paid)}, {"exmpt_tx", std::to_string(exempted)}}};
}

// The detail sum of exempted tax is compared with row 999999. Unlike A144, a missing total row is
// reported even when every detail is 0.
INSTANTIATE_TEST_SUITE_P(
    A154, CreditsAndCarryOvers,
    ::testing::Values(
        TSumCase{"Clean", UDF_DBSum_A154, {technology("000001", 1'000, 100), technology("999999", 1'000, 100)}, {}},
        TSumCase{"Differs",
                 UDF_DBSum_A154,
                 {technology("000001", 1'000, 100), technology("999999", 1'000, 99)},
                 {"83|A154|A154(기술도입대가에 대한 조세면제 명세서) 서식의 면제세액의 합계 금액(100)과 "
                  "계('999999') 금액(99)이 일치하지 않습니다."}},
        TSumCase{"NoTotalRow",
                 UDF_DBSum_A154,
                 {technology("000001", 0, 0)},
                 {"83|A154|A154(기술도입대가에 대한 조세면제 명세서) 서식의 계('999999') 금액이 없습니다."}}),
    sumCaseName);

}  // namespace
