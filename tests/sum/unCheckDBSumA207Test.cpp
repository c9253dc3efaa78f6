// Sum checks of forms A207 to A214 over returns stored from lines, one table of cases per
// form.
#include "checks/DBChecks.h"
#include "tests/sum/SumFixture.h"

namespace {

// Ending of every fallback row, appended to the form's prefix.
const std::string Fallback =
    "합계관련 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";
// Ending of mismatch rows, appended after the bracketed total amount.
const std::string Differs = "이 일치하지 않습니다.";

// Parameterised fixture; each table below adds one test per TSumCase through runCase.
class RelocationAndDepreciation : public SumCaseTest {};

TEST_P(RelocationAndDepreciation, RowsOfTheRules) { runCase(); }

// A213's check runs on one record with no fields and must both succeed and write no error rows.
TEST_F(SumDbTest, A213TestsNothing) {
    EXPECT_TRUE(check(UDF_DBSum_A213, store({{"83A213", {}}})));
    EXPECT_EQ(errorRows(), Rows{});
}

// Builds base pages numbered 1 to first and one line per entry of second. Repeated pages in second
// count once, as A214EqualCounts shows with 1, 2, 2 against 2.
std::vector<TRec> sheets(const char* form, int first, std::vector<const char*> second) {
    std::vector<TRec> r;
    for (int p = 1; p <= first; ++p) r.push_back({std::string("83") + form, {{"page", std::to_string(p)}}});
    for (const char* p : second) r.push_back({std::string("84") + form, {{"page", p}, {"seqno", "000001"}}});
    return r;
}

// A207 flags only more pages of lines than base pages (2 against 3) and passes fewer (3 against
// 2). A214 flags fewer (3 against 2) and passes equal counts.
INSTANTIATE_TEST_SUITE_P(
    SheetCounts, RelocationAndDepreciation,
    ::testing::Values(
        TSumCase{"A207FewerPagesOfLinesPass", UDF_DBSum_A207, sheets("A207", 3, {"1", "2"}), {}},
        TSumCase{
            "A207MorePagesOfLines",
            UDF_DBSum_A207,
            sheets("A207", 2, {"1", "2", "3"}),
            {"83|A207|A207(채무면제명세서) 서식의 세액감면계산서 페이지 수(2)와 양도.취득내역 페이지 수(3)가 "
             "일치하지 않습니다."}},
        TSumCase{"A214EqualCounts", UDF_DBSum_A214, sheets("A214", 2, {"1", "2", "2"}), {}},
        TSumCase{
            "A214FewerPagesOfLines",
            UDF_DBSum_A214,
            sheets("A214", 3, {"1", "2"}),
            {"83|A214|A214(출자전환채무면제명세서) 서식의 채무면제법인 및 채권자 페이지 수(3)와 채무면제내역 페이지 "
             "수(2)가 일치하지 않습니다."}}),
    sumCaseName);

// A real-estate line of a page and kind (1 before, 2 after the relocation).
TRec property(const char* page, const char* kind, const char* seqno, int64_t transfer, int64_t acquisition) {
    // One 84A207 line with transfer and acquisition prices as decimal strings. Its kind decides
    // which of them the check compares.
    return {"84A207",
            {{"page", page},
             {"gubun", kind},
             {"seqno", seqno},
             {"trns_amt", std::to_string(transfer)},
             {"take_real_amt", std::to_string(acquisition)}}};
}

// Prefix of A207_2's mismatch rows, before the page and kind.
const std::string A207Lines =
    "84|A207|A207(공장및본사를수도권외지역이전 법인감면세액계산서 부동산양도,취득내역";

// In the mismatch case, page 1 kind 1 differs in both prices (100 vs 101, 80 vs 81) and gives two
// rows. Page 2 has a kind 1 line but no totals line. Page 3 kind 2 compares only the acquisition
// price (40 vs 41). The missing-total row is spelled out because its prefix differs from
// A207Lines.
INSTANTIATE_TEST_SUITE_P(
    A207_2, RelocationAndDepreciation,
    ::testing::Values(
        // Kind 2 compares the acquisition price only; kind 3 needs only its total row.
        TSumCase{"Clean",
                 UDF_DBSum_A207_2,
                 {property("1", "1", "000001", 100, 80), property("1", "1", "999999", 100, 80),
                  property("1", "2", "000001", 999, 50), property("1", "2", "999999", 0, 50),
                  property("1", "3", "000001", 7, 7), property("1", "3", "999999", 1, 1)},
                 {}},
        TSumCase{
            "KindOneDiffersInBothAndAPageWithoutItsTotalRow",
            UDF_DBSum_A207_2,
            {property("1", "1", "000001", 100, 80), property("1", "1", "999999", 101, 81),
             property("2", "1", "000001", 5, 5), property("3", "2", "000001", 0, 40),
             property("3", "2", "999999", 0, 41)},
            {A207Lines +
                 " 서식의 [1]페이지 구분(1)의 이전전공장_양도가액_실지거래액 합계(100)과 계('999999') 금액(101)" +
                 Differs,
             A207Lines +
                 " 서식의 [1]페이지 구분(1)의 이전전공장_취득가액등 합계(80)과 계('999999') 금액(81)" +
                 Differs,
             "84|A207|A207(A207(공장및본사를수도권외지역이전 법인감면세액계산서 부동산양도,취득내역 [2]페이지의 "
             "구분(1)의 계('999999') 금액이 없습니다.",
             A207Lines +
                 " 서식의 [3]페이지 구분(2)의 이전후공장_실지취득(예정)가액 합계(40)과 계('999999') 금액(41)" +
                 Differs}},
        TSumCase{"KindThatIsNoNumberEndsInTheFallbackRow",
                 UDF_DBSum_A207_2,
                 {property("1", "1", "000001", 1, 1)},
                 {A207Lines + Fallback},
                 "update bnak1962 set gubun = 'x'"}),
    sumCaseName);

// Sets seqno on a copy of the given amounts; no page is set for A210.
TRec reserve(const char* seqno, Values amounts) {
    amounts["seqno"] = seqno;
    return {"84A210", amounts};
}

const std::string A210 = "84|A210|A210(자사주처분손실준비금명세서_익금산입에따른조정) 서식의";

// The non-total lines are summed per column against the 999999 row, so 10 + 5 = 15 passes. 10
// against 9 and 7 against 6 give one row each, the second under a differently spelled prefix. A
// form with no 999999 row gets a single row.
INSTANTIATE_TEST_SUITE_P(
    A210, RelocationAndDepreciation,
    ::testing::Values(
        TSumCase{"Clean",
                 UDF_DBSum_A210,
                 {reserve("000001", {{"setup_amt", "10"}}), reserve("000002", {{"setup_amt", "5"}}),
                  reserve("999999", {{"setup_amt", "15"}})},
                 {}},
        TSumCase{"MissingTotalRow",
                 UDF_DBSum_A210,
                 {reserve("000001", {{"setup_amt", "10"}})},
                 {A210 + " 합계('999999') 금액이 없습니다."}},
        TSumCase{
            "FirstAndFifthColumnsDiffer",
            UDF_DBSum_A210,
            {reserve("000001", {{"setup_amt", "10"}, {"revn_inc_amt_tagt", "7"}}),
             reserve("999999", {{"setup_amt", "9"}, {"revn_inc_amt_tagt", "6"}})},
            {A210 + "  설정액의 합계금액(10)과 합계('999999') 금액(9)" + Differs,
             "84|A210|A210(합자사주처분손실준비금명세서_익금산입에따른조정) 서식의  익금산입대상의 합계금액(7)과 "
             "합계('999999') 금액(6)" +
                 Differs}},
        TSumCase{"FallbackRow", UDF_DBSum_A210, {}, {A210 + " " + Fallback}, "drop table bnak1966"}),
    sumCaseName);

// Like reserve, but the caller chooses the record code, so A211 and A212 share it.
TRec asset(const char* kind, const char* seqno, Values amounts) {
    amounts["seqno"] = seqno;
    return {kind, amounts};
}

const std::string A211 = "83|A211|A211(감가상각특례자산 감가상각비조정명세서(정률법)) 서식의";
const std::string A212 = "83|A212|A212(감가상각특례자산 감가상각비조정명세서(정액법)) 서식의";

INSTANTIATE_TEST_SUITE_P(
    A211_A212, RelocationAndDepreciation,
    ::testing::Values(
        // The grand total is "000001"; a row "999999" is one of the lines.
        TSumCase{"A211Clean",
                 UDF_DBSum_A211,
                 {asset("83A211", "000002", {{"deemed_defr_tot", "5"}}),
                  asset("83A211", "999999", {{"deemed_defr_tot", "3"}}),
                  asset("83A211", "000001", {{"deemed_defr_tot", "8"}})},
                 {}},
        TSumCase{
            "A211WithoutGrandTotal",
            UDF_DBSum_A211,
            {asset("83A211", "000002", {{"bal_amt", "5"}}), asset("83A211", "999999", {{"bal_amt", "5"}})},
            {A211 + " 총계('000001') 금액이 없습니다."}},
        TSumCase{"A211ColumnDiffers",
                 UDF_DBSum_A211,
                 {asset("83A211", "000002", {{"take_price_tot", "5"}}),
                  asset("83A211", "000001", {{"take_price_tot", "6"}})},
                 {A211 + " 취득가액계의 합계금액(5)과 총계('000001') 금액(6)" + Differs}},
        TSumCase{"A211FallbackRow", UDF_DBSum_A211, {}, {A211 + " " + Fallback}, "drop table bnak1967"},
        TSumCase{"A212WithoutGrandTotal",
                 UDF_DBSum_A212,
                 {asset("83A212", "000002", {{"bal_amt", "5"}})},
                 {A212 + " 총계('000001') 금액이 없습니다."}},
        TSumCase{
            "A212ColumnDiffers",
            UDF_DBSum_A212,
            {asset("83A212", "000002", {{"exp_tot", "5"}}), asset("83A212", "000001", {{"exp_tot", "-5"}})},
            {A212 + "  자본적지출액_합계액_감가상각누계액의 합계금액(5)과 총계('000001') 금액(-5)" +
             Differs}},
        TSumCase{"A212FallbackRow", UDF_DBSum_A212, {}, {A212 + " " + Fallback}, "drop table bnak1968"}),
    sumCaseName);

}  // namespace
