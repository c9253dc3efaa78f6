// Sum checks of forms A248 and A249 over returns stored from lines: lines per page, repeated
// and overlapping business years, and the carried-forward retained earnings.
#include "checks/DBChecks.h"
#include "tests/sum/SumFixture.h"

namespace {

// Empty subclass, so the cases of the second A249 check run as one parameterised suite.
class ForeignCorporations : public SumCaseTest {};

// Each TSumCase of the table below becomes one instance of this test.
TEST_P(ForeignCorporations, RowsOfTheRules) { runCase(); }

// The first checks of A248 and A249 both return true and write no row on the same stored keys,
// even for an A248 record with no fields at all.
TEST_F(SumDbTest, A248AndA249FirstEntryTestNothing) {
    // One store call holds the records of both forms, so the same keys serve both checks.
    const TKeys keys = store({{"83A248", {}}, {"83A249", {{"page_no", "1"}, {"forword_surp", "5"}}}});
    EXPECT_TRUE(check(UDF_DBSum_A248, keys));
    EXPECT_TRUE(check(UDF_DBSum_A249, keys));
    EXPECT_EQ(errorRows(), Rows{});
}

// A line of a page with its business year (empty for the lines of the other lists).
TRec year(const char* page, const char* seqno, const char* start, const char* end, int64_t subtotal = 0) {
    // The dates are eight-digit text compared within one page only; sub_tot is the subtotal that
    // the carried-earnings rule subtracts from.
    return {"84A249",
            {{"page_no", page},
             {"seqno", seqno},
             {"busn_fr_dt", start},
             {"busn_to_dt", end},
             {"sub_tot", std::to_string(subtotal)}}};
}
// One 83A249 sheet per page; forword_surp must equal the subtotal 1,000 of the 2006 year (not 700
// of 2005) less both reserves. A page with no sheet reads 0 for all three, as page 2 of
// RetainedEarnings shows with 0 against 7 - 0 - 0.
TRec corporation(const char* page, int64_t carried, int64_t first, int64_t second) {
    return {"83A249",
            {{"page_no", page},
             {"forword_surp", std::to_string(carried)},
             {"apply_exmpt_rsv_1", std::to_string(first)},
             {"apply_exmpt_rsv_2", std::to_string(second)}}};
}

// The expected row for one period that overlaps another on its page. Rows are counted per distinct
// period: two identical years give one row, two different overlapping years give one row each, and
// adjacent years, such as page 4, give none.
std::string repeated(const char* page, const char* start, const char* end) {
    return std::string(
               "83|A249|83A249(특정외국법인의 잉여금(결손금)명세서) 서식의 사업연도(항목6)에 중복 기간이 있습니다. "
               "페이지(") +
           page + "), 사업연도(" + start + " ~ " + end + ")";
}

// In LinesPerPage, page 1 has five lines and page 2 has four dated lines, so each gives one row,
// while page 3, with three dated lines and one undated, passes. The last case shows that rows
// written by the earlier rules stay ahead of the fallback row.
INSTANTIATE_TEST_SUITE_P(
    A249_2, ForeignCorporations,
    ::testing::Values(
        // The latest year's subtotal 1,000 less 300 and 200.
        TSumCase{"Clean",
                 UDF_DBSum_A249_2,
                 {corporation("1", 500, 300, 200), year("1", "000001", "20060101", "20061231", 1'000),
                  year("1", "000002", "20050101", "20051231", 700), year("1", "000003", "", "", 9)},
                 {}},
        // Four lines and three dated lines pass.
        TSumCase{
            "LinesPerPage",
            UDF_DBSum_A249_2,
            {year("1", "000001", "20010101", "20011231"), year("1", "000002", "20020101", "20021231"),
             year("1", "000003", "", ""), year("1", "000004", "", ""), year("1", "000005", "", ""),
             year("2", "000001", "20010101", "20011231"), year("2", "000002", "20020101", "20021231"),
             year("2", "000003", "20030101", "20031231"), year("2", "000004", "20040101", "20041231"),
             year("3", "000001", "20010101", "20011231"), year("3", "000002", "20020101", "20021231"),
             year("3", "000003", "20030101", "20031231"), year("3", "000004", "", "")},
            {"84|A249|84A249(특정외국법인의 잉여금(결손금) 명세서) 서식의 조정이월이익잉영금내역, 이월결손금내역, "
             "중간법인에대한배당처분내역 자료는 4건 이상 될수없습니다. 페이지(1)건수(5)",
             "84|A249|84A249(특정외국법인의 잉여금(결손금) 명세서) 서식의 조정이월이익잉영금내역 자료는 3건 이상 "
             "될수없습니다. 페이지(2)건수(4)"}},
        // A year entered twice is one repetition; lines without a year are none, and the
        // same year on another page is no repetition.
        TSumCase{"RepeatedYear",
                 UDF_DBSum_A249_2,
                 {year("1", "000001", "20050101", "20051231"), year("1", "000002", "20050101", "20051231"),
                  year("1", "000003", "", ""), year("1", "000004", "", ""),
                  year("2", "000001", "20050101", "20051231")},
                 {repeated("1", "20050101", "20051231")}},
        // Years that share their first or their last day overlap as much as those that
        // cross each other.
        TSumCase{"OverlappingYears",
                 UDF_DBSum_A249_2,
                 {year("1", "000001", "20050101", "20051231"), year("1", "000002", "20050101", "20050630"),
                  year("2", "000001", "20050101", "20051231"), year("2", "000002", "20050701", "20051231"),
                  year("3", "000001", "20050101", "20051231"), year("3", "000002", "20050701", "20060630"),
                  year("4", "000001", "20050101", "20051231"), year("4", "000002", "20060101", "20061231")},
                 {repeated("1", "20050101", "20051231"), repeated("1", "20050101", "20050630"),
                  repeated("2", "20050101", "20051231"), repeated("2", "20050701", "20051231"),
                  repeated("3", "20050101", "20051231"), repeated("3", "20050701", "20060630")}},
        TSumCase{
            "RetainedEarnings",
            UDF_DBSum_A249_2,
            {corporation("1", 499, 300, 200), year("1", "000001", "20050101", "20051231", 1'000),
             year("2", "000001", "20050101", "20051231", 7)},
            {"83|A249|83A249(특정외국법인의 잉여금(결손금)명세서) 서식의 조정이월이익잉여금(항목19)(499)가 "
             "소계(항목10)(1,000) - 적용제외유보소득(항목14)(300) - 적용제외유보소득(항목18)(200) 과 일치하지 "
             "않습니다. 페이지(1)",
             "83|A249|83A249(특정외국법인의 잉여금(결손금)명세서) 서식의 조정이월이익잉여금(항목19)(0)가 "
             "소계(항목10)(7) - 적용제외유보소득(항목14)(0) - 적용제외유보소득(항목18)(0) 과 일치하지 않습니다. "
             "페이지(2)"}},
        TSumCase{
            "FallbackRowAfterTheEarlierRules",
            UDF_DBSum_A249_2,
            {year("1", "000001", "20050101", "20051231"), year("1", "000002", "20050101", "20051231")},
            {repeated("1", "20050101", "20051231"),
             "83|A249|83A249(특정외국법인의 잉여금(결손금) 명세서) 서식의 합계관련 오류점검 중 예외적인 오류가 "
             "발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다."},
            "drop table bnak2489"}),
    sumCaseName);

}  // namespace
