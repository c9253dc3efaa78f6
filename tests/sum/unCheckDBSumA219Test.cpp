// Sum checks of forms A219 to A223 over returns stored from lines, one table of cases per
// form.
#include <map>

#include "checks/DBChecks.h"
#include "tests/sum/SumFixture.h"

namespace {

// Ending of every fallback row, appended to each form's prefix.
const std::string Fallback =
    "합계관련 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";
const std::string Differs = "이 일치하지 않습니다.";

// Parameterised fixture; each table below adds one test per TSumCase through runCase.
class RemittancesAndCredits : public SumCaseTest {};

TEST_P(RemittancesAndCredits, RowsOfTheRules) { runCase(); }

// Generic record of any code; seqno is written over a copy of the given items.
TRec line(const char* kind, const char* seqno, Values items = {}) {
    items["seqno"] = seqno;
    return {kind, items};
}

const std::string A219 = "83|A219|A219(경비등의 송금명세서) 서식의";

// The non-total lines' trns_amt is summed against the 999999 line, so 300 against 299 gives one
// row. Without a 999999 line, the check reports its absence instead of comparing with zero.
INSTANTIATE_TEST_SUITE_P(
    A219, RemittancesAndCredits,
    ::testing::Values(TSumCase{"Clean",
                               UDF_DBSum_A219,
                               {line("83A219", "000001", {{"trns_amt", "300"}}),
                                line("83A219", "999999", {{"trns_amt", "300"}})},
                               {}},
                      TSumCase{"MissingTotalRow",
                               UDF_DBSum_A219,
                               {line("83A219", "000001", {{"trns_amt", "300"}})},
                               {A219 + " 계('999999') 금액이 없습니다."}},
                      TSumCase{"Differs",
                               UDF_DBSum_A219,
                               {line("83A219", "000001", {{"trns_amt", "300"}}),
                                line("83A219", "999999", {{"trns_amt", "299"}})},
                               {A219 + "  거래금액의 합계금액(300)과 계('999999') 금액(299)" + Differs}},
                      TSumCase{
                          "FallbackRow", UDF_DBSum_A219, {}, {A219 + " " + Fallback}, "drop table bnak1979"}),
    sumCaseName);

// A line of the deductions by year: its serial and its year-months and amounts by column.
TRec deductions(const char* seqno, std::map<int, std::pair<const char*, int64_t>> columns) {
    // Every row gets the same business year-month, 202412, so only the columns passed in differ
    // between rows.
    Values v{{"seqno", seqno}, {"rfnd_tx_busn_yymm", "202412"}};
    for (const auto& [n, c] : columns) {
        // Column n fills year_adj_yymm_n and year_adj_amt_n. An empty year-month is stored as an
        // empty string, not left out.
        v["year_adj_yymm_" + std::to_string(n)] = c.first;
        v["year_adj_amt_" + std::to_string(n)] = std::to_string(c.second);
    }
    return {"83A220", v};
}

// Prefix of most A220 rows; A220Agree and the fallback row use their own spellings of the form
// name.
const std::string A220 = "84|A220|A220(사실과 다른 회계처리로 인한 세액공제명세서_환급가산금 계산) 서식의 ";
const std::string A220Agree =
    "84|A220|A220(사실과 다른 회계처리로 인한 세액공제명세서_환급가산금계산) 서식의 항목(9)연도별 공제금액의 공제금액_년월은 "
    "항목(1)사업연도에 대해 모두 동일해야 합니다.";
// Row for a line whose year-month 3 is blank.
const std::string A220YearMonth3 =
    A220 +
    "연도별공제금액_금액(1~8)이 하나라도 입력되었을 경우 연도별공제금액_년월_3은 반드시 입력하여야 합니다.";

// In YearMonthMissingOnThreeRows, 000001, 000002 and 999999 have a blank year-month 3 and give
// three rows, 000002 although its amount is 0. 000003, with 202301, gives none. 202301 against
// 202401 in column 2 gives the single agreement row. Two 999999 rows get the same row as none at
// all, so exactly one is needed.
INSTANTIATE_TEST_SUITE_P(
    A220, RemittancesAndCredits,
    ::testing::Values(
        TSumCase{"Clean",
                 UDF_DBSum_A220,
                 {deductions("000001", {{1, {"202301", 100}}}), deductions("000002", {{1, {"202301", 50}}}),
                  deductions("999999", {{1, {"202301", 150}}})},
                 {}},
        // The rows without a year-month are walked whatever their serial, the total row too.
        TSumCase{"YearMonthMissingOnThreeRows",
                 UDF_DBSum_A220,
                 {deductions("000001", {{3, {"", 100}}}), deductions("000002", {{3, {"", 0}}}),
                  deductions("000003", {{3, {"202301", 0}}}), deductions("999999", {{3, {"", 100}}})},
                 {A220YearMonth3, A220YearMonth3, A220YearMonth3}},
        TSumCase{"YearMonthsDifferBetweenTheYears",
                 UDF_DBSum_A220,
                 {deductions("000001", {{2, {"202301", 10}}}), deductions("000002", {{2, {"202401", 10}}}),
                  deductions("999999", {{2, {"202301", 20}}})},
                 {A220Agree}},
        TSumCase{"TwoTotalRows",
                 UDF_DBSum_A220,
                 {deductions("999999", {}), deductions("999999", {})},
                 {A220 + " 일련번호가 '999999' 인 자료가 존재하지 않습니다."}},
        TSumCase{"NoTotalRow",
                 UDF_DBSum_A220,
                 {deductions("000001", {})},
                 {A220 + " 일련번호가 '999999' 인 자료가 존재하지 않습니다."}},
        TSumCase{
            "FallbackRow",
            UDF_DBSum_A220,
            {},
            {"83|A220|A220(사실과 다른 회계처리로 인한 세액공제 명세서_환급제한대상세액계산,연도별공제내역) 서식의 " +
             Fallback},
            "drop table bnak1980"}),
    sumCaseName);

// A refund-interest line of 84A220 with its amount as a decimal string.
TRec interest(const char* seqno, int64_t amount) {
    return line("84A220", seqno, {{"rfnd_pnlt", std::to_string(amount)}});
}

const std::string A220Interest =
    "84|A220|A220(사실과 다른 회계처리로 인하여 과다납부한 금액의 세액공제 명세서) 서식의";

// The 999998 row is not summed. 10 matches a total of 10, and 10 against 15 fails although 10 + 5
// would match.
INSTANTIATE_TEST_SUITE_P(
    A220_2, RemittancesAndCredits,
    ::testing::Values(
        TSumCase{"RowOf999998IsNoLine",
                 UDF_DBSum_A220_2,
                 {interest("000001", 10), interest("999998", 5), interest("999999", 10)},
                 {}},
        TSumCase{"MissingTotalRow",
                 UDF_DBSum_A220_2,
                 {interest("000001", 10)},
                 {A220Interest + " 환급가산금 계('999999') 금액이 없습니다."}},
        TSumCase{"Differs",
                 UDF_DBSum_A220_2,
                 {interest("000001", 10), interest("999998", 5), interest("999999", 15)},
                 {A220Interest + " 환급가산금 금액(10)의 계와 환급가산금의 계('999999')금액(15)" + Differs}},
        TSumCase{
            "FallbackRow", UDF_DBSum_A220_2, {}, {A220Interest + " " + Fallback}, "drop table bnak1981"}),
    sumCaseName);

// The seventeen expenditure lines, every group adding up (total 133), with some codes or
// amounts replaced; a code mapped to nullptr is left out.
std::vector<TRec> expenditures(std::map<const char*, std::pair<const char*, int64_t>> replaced = {},
                               std::vector<TRec> more = {}) {
    // Amounts are chosen so every group adds up: 112 = 1 + 2 + 3 + 4 = 10, 113 = 5 + 6 + 7 = 18,
    // 114 = five ones = 5, and 9999 = 100 + 10 + 18 + 5 = 133.
    const std::vector<std::pair<const char*, int64_t>> lines = {
        {"111", 100}, {"112", 10}, {"1121", 1}, {"1122", 2}, {"1123", 3},  {"1124", 4},
        {"113", 18},  {"1131", 5}, {"1132", 6}, {"1133", 7}, {"114", 5},   {"1141", 1},
        {"1142", 1},  {"1143", 1}, {"1144", 1}, {"1145", 1}, {"9999", 133}};
    std::vector<TRec> r;
    // code and amt are copies, so a replacement changes only the record built for this line.
    for (auto [code, amt] : lines) {
        // Keys are compared here as text, not by pointer, so a literal key matches the code
        // whatever its address.
        for (const auto& [from, to] : replaced)
            if (std::string(from) == code) std::tie(code, amt) = to;
        // A nullptr code drops the line, which is how SixteenCodes removes 1145.
        if (code) r.push_back({"83A221", {{"type_tp_cd", code}, {"amt", std::to_string(amt)}}});
    }
    // Further records go after the seventeen, so the check meets them after the first row of their
    // code.
    r.insert(r.end(), more.begin(), more.end());
    return r;
}

const std::string A221 = "84|A221|A221(고유목적사업준비금조정명세서(을)) 서식";
// Row for a form whose distinct codes are not seventeen.
const std::string A221Count = A221 + " 지출내역코드가 레코드 별로 17개와 일치하지 않습니다.";

// Adding 1146 as an eighteenth code, or removing 1145, gives the count row. In EveryGroupOff, a
// second 1121 row (50) keeps seventeen distinct codes and adds nothing to its group. With 1145
// renamed 1146, the fourth group reads 1 + 1 + 1 + 1 + 0 = 4 against 5. In EveryGroupOff the
// groups read 11 against 10, 19 against 18 and 6 against 5, and the total 133 stands against 100 +
// 11 + 19 + 6 = 136. A code of "ab" ends in the fallback without any statement.
INSTANTIATE_TEST_SUITE_P(
    A221, RemittancesAndCredits,
    ::testing::Values(
        TSumCase{"Clean", UDF_DBSum_A221, expenditures(), {}},
        // Codes compare as numbers.
        TSumCase{"CodeWithALeadingZero", UDF_DBSum_A221, expenditures({{"111", {"0111", 100}}}), {}},
        TSumCase{"SixteenCodes", UDF_DBSum_A221, expenditures({{"1145", {nullptr, 0}}}), {A221Count}},
        TSumCase{"EighteenCodes",
                 UDF_DBSum_A221,
                 expenditures({}, {{"83A221", {{"type_tp_cd", "1146"}, {"amt", "0"}}}}),
                 {A221Count}},
        TSumCase{
            "CodeOutsideTheListReadsZero",
            UDF_DBSum_A221,
            expenditures({{"1145", {"1146", 1}}}),
            {A221 +
             "의 IV.기타의 금액(5)이 비영리사업회계 전입(1),기금 또는 준비금 전입(1),예금자보호기금출연 출연(1),"
             "고유목적자산전용(1),기타(0),의 합(4)과 일치하지 않습니다."}},
        TSumCase{"NoTotalCode",
                 UDF_DBSum_A221,
                 expenditures({{"9999", {"9998", 133}}}),
                 {A221 + "의 값이 없습니다."}},
        TSumCase{
            "TotalOffByOne",
            UDF_DBSum_A221,
            expenditures({{"9999", {"9999", 134}}}),
            {A221 +
             "의  (9999)계 금액(134))이 I.지정기부금(100),II.고유목적사업비(10),III.고유목적사업 운용경비(18)"
             ",IV.기타 금액(5)의 합(133)과 일치하지 않습니다."}},
        // The further rows of a code are left out.
        TSumCase{
            "EveryGroupOff",
            UDF_DBSum_A221,
            expenditures({{"112", {"112", 11}}, {"113", {"113", 19}}, {"114", {"114", 6}}},
                         {{"83A221", {{"type_tp_cd", "1121"}, {"amt", "50"}}}}),
            {A221 +
                 "의  II.고유목적사업비의 금액(11)이 고유목적사업비(장학금등)(1,고유목적사업비(부동산구입)(2,"
                 "고유목적사업비(부동산제외구입)(3,의료기기취득(4) 금액의 합((10 + )과 일치하지 않습니다.",
             A221 +
                 "의  III.고유목적사업관련 운영경비의 금액(19)이 인건비(5),임차료(6),기타 경비(전기료,전화료등)(7),)의 "
                 "금액의 합(18)과 일치하지 않습니다.",
             A221 +
                 "의 IV.기타의 금액(6)이 비영리사업회계 전입(1),기금 또는 준비금 전입(1),예금자보호기금출연 출연(1),"
                 "고유목적자산전용(1),기타(1),의 합(5)과 일치하지 않습니다.",
             A221 +
                 "의  (9999)계 금액(133))이 I.지정기부금(100),II.고유목적사업비(11),III.고유목적사업 운용경비(19)"
                 ",IV.기타 금액(6)의 합(136)과 일치하지 않습니다."}},
        TSumCase{"CodeThatIsNoNumberEndsInTheFallbackRow",
                 UDF_DBSum_A221,
                 expenditures({{"1145", {"ab", 1}}}),
                 {A221 + "의 " + Fallback}}),
    sumCaseName);

// One 83A222 line. The date defaults to 20250301, later than the 20080222 of
// NewCeilingRangePasses.
TRec filing(const char* seqno, int64_t credit, const char* date = "20250301") {
    return line("83A222", seqno, {{"tx_ddct_rqst_amt", std::to_string(credit)}, {"submit_dt", date}});
}

// Prefix up to the opening bracket of the line sum; each row continues with the amount and its own
// wording.
const std::string A222 = "83|A222|A222(지급조서전자제출공제세액명세서 명세서) 서식 세액공제신청금액의  합계(";

// The sum shown is that of the non-total lines, while the ceiling is tested on the 999999 amount.
// A line sum of 9,999 is not tested, and 50,000 without a total reads the total as 0. Lines dated
// up to 20080221 cap the total at 1,000,000: 1,500,000 fails, and 1,000,000 passes against a line
// sum of 20,000. Later lines cap it at 3,000,000, where 2,500,000 and 3,000,000 pass without
// matching the lines, but 1,999,999 must match them.
INSTANTIATE_TEST_SUITE_P(
    A222, RemittancesAndCredits,
    ::testing::Values(
        TSumCase{"SmallCreditIsNotTested", UDF_DBSum_A222, {filing("000001", 9'999)}, {}},
        TSumCase{"NoTotalRowReadsZero",
                 UDF_DBSum_A222,
                 {filing("000001", 50'000)},
                 {A222 + "50,000)가 계(999999) 금액(0)과 일치하지 않습니다."}},
        // The latest filing date decides the ceiling.
        TSumCase{"OldCeiling",
                 UDF_DBSum_A222,
                 {filing("000001", 1'000'000, "20070101"), filing("000002", 500'000, "20080221"),
                  filing("999999", 1'500'000, "")},
                 {A222 + "1,500,000)는 1,000,000원 초과 불가능 합니다.(제출일자 2008.02.22 이전자료)"}},
        TSumCase{"OldCeilingItselfPasses",
                 UDF_DBSum_A222,
                 {filing("000001", 20'000, "20080221"), filing("999999", 1'000'000, "")},
                 {}},
        TSumCase{"NewCeilingRangePasses",
                 UDF_DBSum_A222,
                 {filing("000001", 1'000'000, "20080222"), filing("999999", 2'500'000, "")},
                 {}},
        TSumCase{"NewCeilingItselfPasses",
                 UDF_DBSum_A222,
                 {filing("000001", 20'000), filing("999999", 3'000'000, "")},
                 {}},
        TSumCase{"NewCeiling",
                 UDF_DBSum_A222,
                 {filing("000001", 20'000), filing("999999", 3'000'001, "")},
                 {A222 + "20,000)는 3,000,000원 초과 불가능 합니다."}},
        TSumCase{"BelowTheCeilingTheTotalMustMatch",
                 UDF_DBSum_A222,
                 {filing("000001", 20'000), filing("999999", 1'999'999, "")},
                 {A222 + "20,000)가 계(999999) 금액(1,999,999)과 일치하지 않습니다."}},
        TSumCase{"FallbackRow",
                 UDF_DBSum_A222,
                 {},
                 {"83|A222|A222(지급조서전자제출공제세액명세서) 서식의 " + Fallback},
                 "drop table bnak1986"}),
    sumCaseName);

// Prefix of the A223 mismatch rows.
const std::string A223 = "84|A223|A223(문화사업준비금명세서 명세서) 서식 ";

// Without a 999999 line, each non-zero column is compared with 0 and gets its own row, setup 4 and
// the negative -1 alike.
INSTANTIATE_TEST_SUITE_P(
    A223, RemittancesAndCredits,
    ::testing::Values(
        TSumCase{
            "Clean",
            UDF_DBSum_A223,
            {line("84A223", "000001", {{"setup_amt", "4"}}), line("84A223", "999999", {{"setup_amt", "4"}})},
            {}},
        TSumCase{"NoTotalRowEveryNonZeroColumn",
                 UDF_DBSum_A223,
                 {line("84A223", "000001", {{"setup_amt", "4"}, {"little_over_returned", "-1"}})},
                 {A223 + "설정액의  합계(4)가 계(999999) 금액(0)과 일치하지 않습니다.",
                  A223 + "과소환입액과다환입액의  합계(-1)가 계(999999) 금액(0)과 일치하지 않습니다."}},
        // The rules report under the lines' record code, the fallback under the base part's.
        TSumCase{"FallbackRow",
                 UDF_DBSum_A223,
                 {},
                 {"83|A223|A223(문화사업준비금명세서) 서식의 " + Fallback},
                 "drop table bnak1988"}),
    sumCaseName);

}  // namespace
