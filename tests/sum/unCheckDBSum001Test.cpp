// Sum checks of the income-adjustment summary (A102) and the capital-adjustment statement
// (A103) over returns stored from lines, one table of cases per form.
#include "checks/DBChecks.h"
#include "tests/sum/SumFixture.h"

namespace {

// One A102 row: kind of adjustment, serial, a fixed subject and the amount. Serial 999999 marks a
// kind's total row.
TRec adj(const char* kind, const char* seqno, int64_t won) {
    return {"83A102", {{"gubun", kind}, {"seqno", seqno}, {"subj_nm", "과목"}, {"amt", std::to_string(won)}}};
}

const std::string A102 = "83|A102|A102(소득금액조정 합계표) 서식의 ";
const std::string Plus = A102 + " 익금산입및손금불산입 합계금액(";
const std::string Minus = A102 + "손금산입및익금불산입 합계금액(";
const std::string Differ = ")이 일치하지 않습니다.";

// Each form's total rows against its detail rows; A102 by kind of adjustment.
class TotalRows : public SumCaseTest {};

TEST_P(TotalRows, AgainstTheDetailRows) { runCase(); }

// Kind 1 detail rows sum against kind 1's total row and kind 2 against its own; for example
// 15,000,000+5,000,000 equals 20,000,000. With no total row of either kind, a single row is
// written. A kind without its own total row compares with 0, kind 3 counts in neither sum, and
// total rows without detail rows compare with 0. In the last case both detail amounts become
// INT64_MAX, the sum overflows and only the fallback row is written.
INSTANTIATE_TEST_SUITE_P(
    A102, TotalRows,
    ::testing::Values(
        TSumCase{
            "Clean",
            UDF_DBSum_A102,
            {adj("1", "000001", 15'000'000), adj("1", "000002", 5'000'000), adj("1", "999999", 20'000'000),
             adj("2", "000001", 10'000'000), adj("2", "999999", 10'000'000)},
            {}},
        TSumCase{"NoTotalRow",
                 UDF_DBSum_A102,
                 {adj("1", "000001", 100), adj("2", "000001", 7)},
                 {A102 + "익금산입및손금불산입 또는 손금산입및익금불산입 계('999999') 금액이 없습니다."}},
        TSumCase{"AdditionsDiffer",
                 UDF_DBSum_A102,
                 {adj("1", "000001", 1'234'567), adj("1", "999999", 1'234'566), adj("2", "999999", 0)},
                 {Plus + "1,234,567)과 계('999999')금액(1,234,566" + Differ}},
        TSumCase{"DeductionsWithoutTheirTotalRow",
                 UDF_DBSum_A102,
                 {adj("1", "000001", 100), adj("1", "999999", 100), adj("2", "000001", 5'000)},
                 {Minus + "5,000)과 계('999999')금액(0" + Differ}},
        TSumCase{"OtherKindsCountInNeitherSum",
                 UDF_DBSum_A102,
                 {adj("1", "000001", 100), adj("3", "000002", 900), adj("1", "999999", 100),
                  adj("2", "999999", 0)},
                 {}},
        TSumCase{
            "TotalsWithoutDetailRows",
            UDF_DBSum_A102,
            {adj("1", "999999", 100), adj("2", "999999", -1'234)},
            {Plus + "0)과 계('999999')금액(100" + Differ, Minus + "0)과 계('999999')금액(-1,234" + Differ}},
        TSumCase{
            "OverflowEndsInTheFallbackRow",
            UDF_DBSum_A102,
            {adj("1", "000001", 1), adj("1", "000002", 1), adj("1", "999999", 2)},
            {A102 +
             "합계관련 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다."},
            "update bnak1753 set amt = 9223372036854775807 where seqno <> '999999'"}),
    sumCaseName);

// One A103 row of four columns; serial 999999 is the total row.
TRec cap(const char* seqno, int64_t basic, int64_t de, int64_t inc, int64_t remain) {
    return {"83A103",
            {{"seqno", seqno},
             {"subj_nm", "과목"},
             {"basic_bal", std::to_string(basic)},
             {"curr_middle_de", std::to_string(de)},
             {"curr_middle_inc", std::to_string(inc)},
             {"remain_amt", std::to_string(remain)}}};
}

const std::string A103 = "83|A103|A103(자본금과 적립금 조정명세서(을))";
const std::string Join = ")과 계('999999')금액(";

// Clean sums are 10+5=15, 2+0=2, 3+0=3 and 11+5=16. Without a total row, a single row is written
// whatever the details. Each differing column gets its own row and wording, in column order. A
// total row alone compares each column with 0, so only the nonzero closing balance is reported.
INSTANTIATE_TEST_SUITE_P(
    A103, TotalRows,
    ::testing::Values(
        TSumCase{"Clean",
                 UDF_DBSum_A103,
                 {cap("000001", 10, 2, 3, 11), cap("000002", 5, 0, 0, 5), cap("999999", 15, 2, 3, 16)},
                 {}},
        TSumCase{"NoTotalRowGivesOneRowWhateverTheDetails",
                 UDF_DBSum_A103,
                 {cap("000001", 10, 2, 3, 11)},
                 {A103 + " 서식의 기초잔액,당기중감소,당기중증가,기말잔액 계('999999') 금액이 없습니다."}},
        TSumCase{"EachColumnWithItsOwnPiece",
                 UDF_DBSum_A103,
                 {cap("000001", 1'000, 2'000, 3'000, 4'000), cap("999999", 1'001, 2'001, 3'001, 4'001)},
                 {A103 + " 서식의 기초잔액합계금액(1,000" + Join + "1,001" + Differ,
                  A103 + "  서식의당기중감소합계금액(2,000" + Join + "2,001" + Differ,
                  A103 + " 서식의 당기중증가합계금액(3,000" + Join + "3,001" + Differ,
                  A103 + " 서식의  기말잔액합계금액(4,000" + Join + "4,001" + Differ}},
        TSumCase{"TotalOnlyAgainstZero",
                 UDF_DBSum_A103,
                 {cap("999999", 0, 0, 0, -5'000)},
                 {A103 + " 서식의  기말잔액합계금액(0" + Join + "-5,000" + Differ}}),
    sumCaseName);

// The header check: the form-base-data walk under the return's own fallback, and the date
// separator that later conversions of the run use.
TEST_F(SumDbTest, A100RunsTheFormBaseDataCheckAndSetsTheDateSeparator) {
    // A base row of A111 is stored, so the walk writes nothing and the check passes.
    const TKeys clean = store({{"83A111", {{"seqno", "000001"}}}, {"84A111", {}}});
    // Set to '/' so the test can show that the check sets '-'.
    DateSeparator = '/';
    EXPECT_TRUE(check(UDF_DBSum_A100, clean));
    EXPECT_EQ(DateSeparator, '-');
    EXPECT_EQ(errorRows(), Rows{});

    // Stored under a second busnid, with only a further part of A111.
    const TKeys orphan = store({{"84A111", {}}}, "81A100", "2208154321");
    EXPECT_FALSE(check(UDF_DBSum_A100, orphan));
    EXPECT_EQ(
        errorRows(),
        Rows{"83|A111|A111(조정후수입금액명세서_업종별소득금액명세서) 서식이 기본자료없이 첨부되었습니다. "
             "해당 세무회계프로그램업체에 문의하시기 바랍니다."});
    // Only the failing return's flag moves to "1"; the first return stays "3".
    EXPECT_EQ(dataFlag("2208154321"), "1");
    EXPECT_EQ(dataFlag(), "3");
}

}  // namespace
