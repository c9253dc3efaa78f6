// Sum checks of the statements of changes in shareholdings (A131) and of share transfers
// (A132) over returns stored from lines, one table of cases per routine.
#include "checks/DBChecks.h"
#include "tests/sum/SumFixture.h"

namespace {

// The text that ends every fallback row. Each case puts the record code, form code and form name
// in front of it. The text starts with its own space, so that prefix has no trailing space.
const std::string Fallback =
    " 서식의 합계관련 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";

// The fixture adds nothing of its own. All four suites of this file share it, and their
// instantiation names (A131, A131_2, A132, A132_2) keep their case names apart.
class Shareholdings : public SumCaseTest {};

// A single test body runs every case of every suite through runCase, with the case's routine, rows
// and expected messages.
TEST_P(Shareholdings, RowsOfTheRules) { runCase(); }

// A capital-change row (84A131) of one business year.
TRec year(const char* from, const char* to, int changes = 0, const char* listed = "", const char* merged = "") {
    // Builds a year row under record code 84A131. An empty listed or merged date means no change
    // date. The count of share rows goes in as decimal text.
    return {"84A131",
            {{"busn_year_fr_dt", from},
             {"busn_year_to_dt", to},
             {"regst_dt", listed},
             {"merge_part_dt", merged},
             {"chng_stk_qty", std::to_string(changes)}}};
}

// A share-count row (85A131): start, increase by transfer, end.
TRec shares(const char* seqno, const char* holder, int64_t start, int64_t bought, int64_t end,
            const char* to = "20251231") {
    // Builds a share row under record code 85A131. It falls in 20251231 by default, the year of
    // the default year row. In CountDiffers, row 000004 is dated 20241231, so it is left out of
    // the 2025 count: the rule counts 2 rows (000001 and 000003) against the stated 3.
    return {"85A131",
            {{"seqno", seqno},
             {"stk_busnid_resid", holder},
             {"gicho_jusik", std::to_string(start)},
             {"inc1", std::to_string(bought)},
             {"gimal_jusik", std::to_string(end)},
             {"busn_year_to_dt", to}}};
}

// Takes the list by value and returns it with three share rows added. Row 000001 holds the totals,
// 000002 the minority subtotal and 000003 one holder. They balance: start 100 = 40 + 60, increase
// 10 = 0 + 10, end 110 = 40 + 70.
std::vector<TRec> withShares(std::vector<TRec> records) {
    for (TRec r : {shares("000001", "AAAAAAAAAAAAA", 100, 10, 110), shares("000002", "BBBBBBBBBBBBB", 40, 0, 40),
                   shares("000003", "8001011234567", 60, 10, 70)})
        records.push_back(r);
    return records;
}

// The prefix of every UDF_DBSum_A131 message: record code 84, the form code and the form name. The
// message body follows it.
const std::string A131 = "84|A131|A131(주식등변동상황명세서) 서식의 ";

// NoCountNoComparison passes with a stated count of 0 against three share rows.
// YearSplitOnTheListingDate gives its rows out of date order and still passes. In
// SecondPartStartsOnTheListingDate the next start, 20250630, equals the listing date and is
// rejected. In the merger case the first row's end (20250630) and the next start (20250615) both
// break the rules against 20250615. The missing-date message then comes twice for three rows.
INSTANTIATE_TEST_SUITE_P(
    A131, Shareholdings,
    ::testing::Values(
        // The count of the year's rows takes in its total and subtotal rows.
        TSumCase{"Clean", UDF_DBSum_A131, withShares({year("20250101", "20251231", 3)}), {}},
        TSumCase{"NoCountNoComparison", UDF_DBSum_A131, withShares({year("20250101", "20251231", 0)}), {}},
        TSumCase{"CountDiffers",
                 UDF_DBSum_A131,
                 {year("20250101", "20251231", 3), shares("000001", "AAAAAAAAAAAAA", 0, 0, 0),
                  shares("000003", "8001011234567", 0, 0, 0), shares("000004", "8001011234568", 0, 0, 0, "20241231")},
                 {A131 + "사업연도_종료일자(20251231) 일때의  자본금변동상황(B 레코드)의 주식수변동상황건수(3)와 "
                         "주식수변동상황(C 레코드)에 입력된 건수(2)가 일치하지 않습니다."}},
        // A change inside the year splits it: one row alone cannot carry a change date.
        TSumCase{"SingleRowWithListingDate",
                 UDF_DBSum_A131,
                 {year("20250101", "20251231", 0, "20250630")},
                 {A131 + "상장(등록)변경일(20250630)은 그 다음의 사업연도(종료일자)()와 같아야 합니다."}},
        TSumCase{"YearSplitOnTheListingDate",
                 UDF_DBSum_A131,
                 {year("20250701", "20251231", 0, "20250630"), year("20250101", "20250630", 0, "20250630")},
                 {}},
        TSumCase{"SecondPartStartsOnTheListingDate",
                 UDF_DBSum_A131,
                 {year("20250101", "20250630", 0, "20250630"), year("20250630", "20251231", 0, "20250630")},
                 {A131 + "상장(등록)변경일(20250630)은 그 다음의 사업연도(시작일자)(20250630)보다 이전이어야 합니다."}},
        TSumCase{"MergerDatesAndTwoRowsWithoutChangeDate",
                 UDF_DBSum_A131,
                 {year("20250101", "20250630", 0, "", "20250615"), year("20250615", "20251231"),
                  year("20260101", "20261231")},
                 {A131 + "합병,분할일(20250615)은 그 다음의 사업연도(종료일자)(20250630)와 같아야 합니다.",
                  A131 + "합병,분할일(20250615)은 그 다음의 사업연도(시작일자)(20250615)보다 이전이어야 합니다.",
                  A131 + "2건 이상 입력되면 상장(등록)변경일(), 합병,분할일() 중 하나라도 입력되지 않으면 오류입니다.",
                  A131 + "2건 이상 입력되면 상장(등록)변경일(), 합병,분할일() 중 하나라도 입력되지 않으면 오류입니다."}},
        TSumCase{"YearThatIsNoNumberEndsInTheFallbackRow",
                 UDF_DBSum_A131,
                 withShares({year("20250101", "2025123x", 3)}),
                 {"84|A131|A131(주식등변동상황명세서)" + Fallback}}),
    sumCaseName);

// The prefix of UDF_DBSum_A131_2 messages. It is fixed to record 85 and to year 20251231, the
// default year of the share rows.
const std::string A131Year = "85|A131|A131(주식등변동상황명세서) 서식의 사업연도_종료일자(20251231) 일때의 ";

// In Clean, the extra holder row dated 20241231 has no year row for its year and raises nothing.
// With the total row missing, the totals read as 0. Start gives 0 against 40 + 60, and increase
// gives 0 against 0 + 10. End matches, because 0 = 0 + 0 with no subtotal and holder 000003's end
// of 0. In the third case the start total 3 equals 0 + 1 + 1 + 1, while the end total 4 does not.
// The holder on three rows is reported once.
INSTANTIATE_TEST_SUITE_P(
    A131_2, Shareholdings,
    ::testing::Values(
        TSumCase{"Clean",
                 UDF_DBSum_A131_2,
                 withShares({year("20250101", "20251231"), shares("000003", "8001011234567", 5, 0, 5, "20241231")}),
                 {}},
        TSumCase{"TotalRowMissingComparesWithZero",
                 UDF_DBSum_A131_2,
                 {year("20250101", "20251231"), shares("000002", "BBBBBBBBBBBBB", 40, 0, 0),
                  shares("000003", "8001011234567", 60, 10, 0)},
                 {A131Year + "기초주식수의 합계(0)가 소액주주의 소계(40) + 개별주주보유주식수(60)와 일치하지 않습니다 ",
                  A131Year + "증가주식수_양수의 합계(0)가 소액주주의 소계(0) + 개별주주보유주식수(10)와 일치하지 않습니다 "}},
        TSumCase{"EndOfYearDiffersAndAHolderOnThreeRows",
                 UDF_DBSum_A131_2,
                 {year("20250101", "20251231"), shares("000001", "AAAAAAAAAAAAA", 3, 0, 4),
                  shares("000003", "8001011234567", 1, 0, 1), shares("000004", "8001011234567", 1, 0, 1),
                  shares("000005", "8001011234567", 1, 0, 1)},
                 {A131Year + "기말주식수의 합계(4)가 소액주주의 소계(0) + 개별주주보유주식수(3)와 일치하지 않습니다 ",
                  "85|A131|A131(주식등변동상황명세서_주식수변동상황)  서식의 사업연도_종료일자(20251231) 일때의 "
                  "사업자(주민)등록번호(8001011234567)가 중복되었습니다."}},
        TSumCase{"YearThatIsNoNumberEndsInTheFallbackRow",
                 UDF_DBSum_A131_2,
                 withShares({year("20250101", "20251231"), shares("000004", "8001011234568", 0, 0, 0, "2025123x")}),
                 {"85|A131|A131(주식등변동상황명세서)" + Fallback}}),
    sumCaseName);

// Builds a corporation row under record code 84A132, holding the transfer count it states for its
// year.
TRec corporation(const char* to, int transfers) {
    return {"84A132", {{"busn_year_to_dt", to}, {"rtn_trns_cnt", std::to_string(transfers)}}};
}

// Builds a transfer row under record code 85A132. The taker may be empty, as the A132_2 cases use.
TRec transfer(const char* seqno, const char* taker, int64_t count, const char* to = "20251231") {
    return {"85A132",
            {{"seqno", seqno}, {"busnid_taker", taker}, {"trns_stk_cnt", std::to_string(count)}, {"busn_year_to_dt", to}}};
}

// Adds rows 000001 to 000003 to 2025, with 10 = 6 + 4, and row 000004, with 7, to 2024.
std::vector<TRec> transfers(std::vector<TRec> records) {
    for (TRec r : {transfer("000001", "AAAAAAAAAAAAA", 10), transfer("000002", "8001011234567", 6),
                   transfer("000003", "8001011234568", 4), transfer("000004", "8001011234569", 7, "20241231")})
        records.push_back(r);
    return records;
}

// In Clean the 2025 count of 3 matches rows 000001 to 000003. The 2024 corporation row states 0
// against one 2024 transfer and still passes. In CountDiffers the stated 2 is set against those 3
// rows.
INSTANTIATE_TEST_SUITE_P(
    A132, Shareholdings,
    ::testing::Values(
        // The total row of the year is a row of the part and counts.
        TSumCase{"Clean", UDF_DBSum_A132, transfers({corporation("20251231", 3), corporation("20241231", 0)}), {}},
        TSumCase{"CountDiffers",
                 UDF_DBSum_A132,
                 transfers({corporation("20251231", 2)}),
                 {"84|A132|A132(주식,출자지분양도명세서) 서식의 사업연도_종료일자(20251231)일때  법인사항(B 레코드)에 "
                  "입력된 양도사항건수(2)와 양도사항(C 레코드)에 입력된 건수(3)가 일치하지 않습니다."}},
        TSumCase{"YearThatIsNoNumberEndsInTheFallbackRow",
                 UDF_DBSum_A132,
                 transfers({corporation("2025123x", 3)}),
                 {"84|A132|A132(주식,출자지분양도명세서_법인사항)" + Fallback}}),
    sumCaseName);

// The prefix ends at the open parenthesis, so each message supplies its own year.
const std::string A132Total = "85|A132|A132(주식,출자지분양도명세서_양도사항) 서식의 사업연도_종료일자(";

// In TotalsOfEachYear the 2025 total 10 is set against 6 + 3 = 9. In 2024, row 000004, with an
// empty taker, stands as a total of 1 against an individual sum of 0. In Clean, the empty-taker
// row 000005 (7) balances row 000004 (7) of 2024.
INSTANTIATE_TEST_SUITE_P(
    A132_2, Shareholdings,
    ::testing::Values(
        TSumCase{"Clean", UDF_DBSum_A132_2, transfers({transfer("000005", "", 7, "20241231")}), {}},
        TSumCase{"TotalsOfEachYear",
                 UDF_DBSum_A132_2,
                 {transfer("000001", "AAAAAAAAAAAAA", 10), transfer("000002", "8001011234567", 6),
                  transfer("000003", "8001011234568", 3), transfer("000004", "", 1, "20241231")},
                 {A132Total + "20251231)일때 주식수(출자좌수)의 계(10)가 개별주식수의 합계(9)와 일치하지 않습니다 ",
                  A132Total + "20241231)일때 주식수(출자좌수)의 계(1)가 개별주식수의 합계(0)와 일치하지 않습니다 "}},
        TSumCase{"YearThatIsNoNumberEndsInTheFallbackRow",
                 UDF_DBSum_A132_2,
                 transfers({transfer("000005", "8001011234560", 1, "2025123x")}),
                 {"85|A132|A132(주식,출자지분양도명세서_양도사항)" + Fallback}}),
    sumCaseName);

}  // namespace
