// Sum checks of forms A106 to A129 over returns stored from lines: one table of cases per
// form, and the rewritten names of the investor rows of A125.
#include "checks/DBChecks.h"
#include "tests/sum/SumFixture.h"

namespace {

// Tail that follows the form label in each fallback row.
const std::string Fallback =
    " 서식의 합계관련 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";

// One fixture shared by the tables of A111 to A129 below.
class RevenueOverseasDonations : public SumCaseTest {};

TEST_P(RevenueOverseasDonations, RowsOfTheRules) { runCase(); }

// Each of these checks passes and writes nothing, even with rows of A106 and A110 stored.
TEST_F(SumDbTest, SchedulesThatTestNothing) {
    const TKeys keys = store({{"83A106", {}}, {"83A110", {}}});
    for (Check c : {UDF_DBSum_A106, UDF_DBSum_A107, UDF_DBSum_A108, UDF_DBSum_A109, UDF_DBSum_A110,
                    UDF_DBSum_A125_3})
        EXPECT_TRUE(check(c, keys));
    EXPECT_EQ(errorRows(), Rows{});
}

// A111: the lines by business-type code, the line of other amounts and the total row.
TRec rev(const char* seqno, const char* rateNo, int64_t tot, int64_t home = 0, int64_t imported = 0,
         int64_t exported = 0) {
    // One A111 row: serial, rate number, total revenue and its three parts. As the cases show,
    // 999999 is the total row and 000011 the line of other amounts.
    return {"83A111",
            {{"seqno", seqno},
             {"std_incm_rt_no_b", rateNo},
             {"revn_tot_b", std::to_string(tot)},
             {"revn_country_in_goods_b", std::to_string(home)},
             {"revn_revn_goods_b", std::to_string(imported)},
             {"revn_exp_b", std::to_string(exported)}}};
}
// Part-84 value that the total row's revenue is compared with.
TRec vat(int64_t revenue) { return {"84A111", {{"vat_revn", std::to_string(revenue)}}}; }

const std::string A111 = "83|A111|A111(조정후수입금액명세서) 서식의 ";
// Begins with both record code and form code, unlike the other A111 rows.
const std::string A111Vat =
    "83|A111|83A111(조정후수입금액명세서) 서식의 수입금액_계(코드99)의 금액(";

// In Clean, code lines of 1,000+500 plus the other amount of 20 give 1,520, matched by the total
// row and by part 84. A rate number used three times gives one row; blank ones give none. Other
// amounts alone give a row. Without a total row, the total reads 0 against part 84. All four
// columns are checked with the other amount included, so 1,000+1 gives 1,001. Without part 84, one
// row names it. Setting one line's total to INT64_MAX overflows the sum and leaves only the
// fallback row.
INSTANTIATE_TEST_SUITE_P(
    A111, RevenueOverseasDonations,
    ::testing::Values(
        TSumCase{"Clean",
                 UDF_DBSum_A111,
                 {rev("000001", "101", 1'000, 600, 300, 100), rev("000002", "102", 500, 500),
                  rev("000003", "", 0), rev("000004", "", 0), rev("000011", "", 20, 20),
                  rev("999999", "", 1'520, 1'120, 300, 100), vat(1'520)},
                 {}},
        TSumCase{"RepeatedRateNumberOnceBlankOnesNever",
                 UDF_DBSum_A111,
                 {rev("000001", "101", 10), rev("000002", "101", 10), rev("000003", "101", 0),
                  rev("000004", "", 0), rev("000005", "", 0), rev("999999", "", 20), vat(20)},
                 {A111 + "기준(단순)경비율번호(101)가 중복되었습니다."}},
        TSumCase{"OtherAmountWithoutCodeLines",
                 UDF_DBSum_A111,
                 {rev("000011", "", 500), rev("999999", "", 500), vat(500)},
                 {A111 + "업종에 대한 수입금액 없이 기타금액(500)만 입력할 수 없습니다."}},
        TSumCase{"NoTotalRowComparesPart84WithZero",
                 UDF_DBSum_A111,
                 {rev("000001", "101", 100, 100), vat(100)},
                 {A111 + "합계(999999)금액이 입력되지 않았습니다.",
                  A111Vat + "0)과 84A111(조정후수입금액명세서_부가가치세 과세표준과 수입금액 차액) 서식의 "
                            "(12)수입금액(100)이 일치하지 않습니다. "}},
        TSumCase{"EachColumnAgainstCodeLinesAndOtherAmounts",
                 UDF_DBSum_A111,
                 {rev("000001", "101", 1'000, 500, 300, 200), rev("000011", "", 1, 1, 1, 1),
                  rev("999999", "", 1'000, 500, 300, 200), vat(1'000)},
                 {A111 + "코드별 수입금액 계(1,001)가 수입금액 계 합계(999999)금액(1,000)과 일치하지 않습니다.",
                  A111 + "코드별 국내생산품 계(501)가 국내생산품 계 합계(999999)금액(500)과 일치하지 않습니다.",
                  A111 + "코드별 수입상품 계(301)가 수입상품 계 합계(999999)금액(300)과 일치하지 않습니다.",
                  A111 + "코드별 수출 계(201)가 수출 계 합계(999999)금액(200)과 일치하지 않습니다."}},
        TSumCase{"NoPart84",
                 UDF_DBSum_A111,
                 {rev("000001", "101", 100, 100), rev("999999", "", 100, 100)},
                 {"83|A111|83A111(조정후수입금액명세서) 서식의 수입금액_계(코드99)의 비교를 위한 84A111(조정후"
                  "수입금액명세서_부가가치세 과세표준과 수입금액 차액) 서식이 입력되지 않았습니다."}},
        TSumCase{"OverflowEndsInTheFallbackRow",
                 UDF_DBSum_A111,
                 {rev("000001", "101", 1), rev("000011", "", 1), rev("999999", "", 2), vat(2)},
                 {"83|A111|A111(조정후수입금액명세서)" + Fallback},
                 "update bnak1762 set revn_tot_b = 9223372036854775807 where seqno = '000001'"}),
    sumCaseName);

// One 85A111 row of a revenue difference; 999999 is the total.
TRec diff(const char* seqno, int64_t amount) {
    return {"85A111", {{"seqno", seqno}, {"revn_deduce_amt", std::to_string(amount)}}};
}

// 300-100=200 matches the total, and without a total row the sum compares with 0. The stored '1.5'
// cannot be read as a whole number, and this part's fallback label begins with 85.
INSTANTIATE_TEST_SUITE_P(
    A111_2, RevenueOverseasDonations,
    ::testing::Values(
        TSumCase{"Clean", UDF_DBSum_A111_2, {diff("000001", 300), diff("000002", -100), diff("999999", 200)}, {}},
        TSumCase{"NoTotalRowComparesWithZero",
                 UDF_DBSum_A111_2,
                 {diff("000001", 1'500)},
                 {"85|A111|A111(조정후수입금액명세서_수입금액차액내역) 서식의 코드별 수입금액차액금액 계(1,500)가 "
                  "수입금액차액금액 계 합계(999999)금액(0)과 일치하지 않습니다."}},
        TSumCase{"FallbackRowBeginsWithTheRecordCode",
                 UDF_DBSum_A111_2,
                 {diff("000001", 1), diff("999999", 1)},
                 {"85|A111|85A111(조정후수입금액명세서_수입금액차액내역)" + Fallback},
                 "update bnak2138 set revn_deduce_amt = '1.5' where seqno = '000001'"}),
    sumCaseName);

// A125 and A128: one row per page with the counts that every page repeats.
struct Counts {
    // Counts that every A125 or A128 page repeats. They are held as text so a case can store a
    // non-number.
    const char* pre;
    const char* added;
    const char* closed;
    const char* oper;
    // Defaults to "0"; the A128 rows never use it.
    const char* submitted = "0";
};

// One A125 page under the given page number: its counts, country code and company name.
TRec subsidiary(const std::string& page, Counts n, const char* country = "US", const char* name = "법인") {
    return {"83A125",
            {{"page_no", page},
             {"pre_oper_corp_cnt", n.pre},
             {"curr_new_corp_cnt", n.added},
             {"curr_close_corp_cnt", n.closed},
             {"curr_oper_corp_cnt", n.oper},
             {"finaff_submit_corp_cnt", n.submitted},
             {"nation_country_cd", country},
             {"loc_corp_nm", name}}};
}

// Numbers pages 1 to pages with the given format. "%06d" gives "000010" for page 10, which fits in
// the buffer with its end byte.
std::vector<TRec> subsidiaries(int pages, Counts n, const char* format = "%d") {
    std::vector<TRec> records;
    for (int p = 1; p <= pages; ++p) {
        char page[8];
        std::snprintf(page, sizeof page, format, p);
        records.push_back(subsidiary(page, n));
    }
    return records;
}

const std::string A125 = "83|A125|A125(해외현지법인명세서) 서식의 ";

// In Clean, operating 2 plus closed 1 gives the last page, 3. When page 3 differs in one count,
// every page gets a row, the matching pages too. In EachRepeatedCount, each page gets a row for
// each differing count in column order; the previous count agrees, so it gets none. In LastPage,
// 2+1=3 against page 2 gives one identical row per page. Clean passes with ZZ on pages 1 and 3,
// while ZZ on a one-page return gives the country row. A count of x ends in the fallback row
// alone.
INSTANTIATE_TEST_SUITE_P(
    A125, RevenueOverseasDonations,
    ::testing::Values(
        TSumCase{"Clean",
                 UDF_DBSum_A125,
                 {subsidiary("1", {"3", "0", "1", "2"}, "ZZ"), subsidiary("2", {"3", "0", "1", "2"}, "KR"),
                  subsidiary("3", {"3", "0", "1", "2"}, "ZZ")},
                 {}},
        // Pages compare as numbers: page 10 is the last page, also written with zeros.
        TSumCase{"TenPages", UDF_DBSum_A125, subsidiaries(10, {"9", "1", "2", "8"}), {}},
        TSumCase{"TenPagesWithZeros", UDF_DBSum_A125, subsidiaries(10, {"9", "1", "2", "8"}, "%06d"), {}},
        TSumCase{"OnePageOfTenWithAnotherCountMakesEveryPageReport",
                 UDF_DBSum_A125,
                 {subsidiary("1", {"3", "0", "1", "2"}), subsidiary("2", {"3", "0", "1", "2"}),
                  subsidiary("3", {"4", "0", "1", "2"})},
                 {A125 + "(1)페이지의 전기말가동법인수(3) 는 다른 페이지의 전기말가동법인수와 일치 해야 합니다.",
                  A125 + "(2)페이지의 전기말가동법인수(3) 는 다른 페이지의 전기말가동법인수와 일치 해야 합니다.",
                  A125 + "(3)페이지의 전기말가동법인수(4) 는 다른 페이지의 전기말가동법인수와 일치 해야 합니다."}},
        TSumCase{"EachRepeatedCount",
                 UDF_DBSum_A125,
                 {subsidiary("1", {"1", "1", "1", "1", "1"}), subsidiary("2", {"1", "0", "0", "2", "0"})},
                 {A125 + "(1)페이지의 당기신설법인수 (1) 는 다른 페이지의 당기신설법인수와 일치 해야 합니다.",
                  A125 + "(1)페이지의 당기청산(폐업)법인수 (1) 는 다른 페이지의 당기청산(폐업)법인수와 일치 해야 합니다.",
                  A125 + "(1)페이지의 당기말가동법인수 (1) 는 다른 페이지의 당기말가동법인수와 일치 해야 합니다.",
                  A125 + "(1)페이지의 재무상황표제출법인수(1) 는 다른 페이지의 재무상황표제출법인수와 일치 해야 합니다.",
                  A125 + "(2)페이지의 당기신설법인수 (0) 는 다른 페이지의 당기신설법인수와 일치 해야 합니다.",
                  A125 + "(2)페이지의 당기청산(폐업)법인수 (0) 는 다른 페이지의 당기청산(폐업)법인수와 일치 해야 합니다.",
                  A125 + "(2)페이지의 당기말가동법인수 (2) 는 다른 페이지의 당기말가동법인수와 일치 해야 합니다.",
                  A125 + "(2)페이지의 재무상황표제출법인수(0) 는 다른 페이지의 재무상황표제출법인수와 일치 해야 합니다."}},
        TSumCase{"LastPageAgainstOperatingAndClosed",
                 UDF_DBSum_A125,
                 subsidiaries(2, {"3", "0", "1", "2"}),
                 {A125 + "마지막 페이지번호(2)와 당기말가동법인수(2)+당기청산(폐업)법인수(1) 의 합과 일치 하여야 합니다.",
                  A125 + "마지막 페이지번호(2)와 당기말가동법인수(2)+당기청산(폐업)법인수(1) 의 합과 일치 하여야 합니다."}},
        TSumCase{"NoListedCountry",
                 UDF_DBSum_A125,
                 {subsidiary("1", {"0", "1", "0", "1"}, "ZZ")},
                 {A125 + "국가코드가 지정된코드가 아닙니다 "}},
        TSumCase{"CountThatIsNoNumberEndsInTheFallbackRow",
                 UDF_DBSum_A125,
                 {subsidiary("1", {"0", "1", "0", "x"})},
                 {"83|A125|A125(해외현지법인명세서)" + Fallback}}),
    sumCaseName);

// A125 part 84: the investors of each page, a subtotal of the minority ones and the total.
TRec investor(const char* page, const char* seqno, const char* amount, const char* name = "주주") {
    // One A125 part-84 row. Serial 999998 is the subtotal of the minority investors and 999999 the
    // total of a page.
    return {"84A125", {{"page_no", page}, {"seqno", seqno}, {"stkh_nm", name}, {"ivst_amt", amount}}};
}

const std::string A125Total = A125 + "합계금액이 출자금액과 일치 하지 않으면 오류입니다.";

// In Clean, page 1 adds 600+300 and the subtotal 100 to reach 1,000; page 2 is 50. Page numbers 1
// and 000001 are one page. A page without a total row gives two rows. A page with only its total
// row gives the NULL row and the total row. A zero detail with an empty total gives only the
// no-amount row. 600 against 601 gives the total row, and 12a ends in the fallback row alone.
INSTANTIATE_TEST_SUITE_P(
    A125_2, RevenueOverseasDonations,
    ::testing::Values(
        TSumCase{"Clean",
                 UDF_DBSum_A125_2,
                 {investor("1", "000001", "600"), investor("1", "000002", "300"), investor("1", "999998", "100"),
                  investor("1", "999999", "1000"), investor("2", "000001", "50"), investor("2", "999999", "50")},
                 {}},
        TSumCase{"PagesAreNumbers",
                 UDF_DBSum_A125_2,
                 {investor("1", "000001", "600"), investor("000001", "999999", "600")},
                 {}},
        TSumCase{"PageWithoutTotalRow",
                 UDF_DBSum_A125_2,
                 {investor("1", "000001", "500")},
                 {A125 + "페이지에 금액이 없습니다.", A125Total}},
        TSumCase{"PageWithTheTotalRowAlone",
                 UDF_DBSum_A125_2,
                 {investor("1", "999999", "70")},
                 {A125 + "합계금액이 NULL 입니다.", A125Total}},
        TSumCase{"TotalWithoutAmount",
                 UDF_DBSum_A125_2,
                 {investor("1", "000001", "0"), investor("1", "999999", "")},
                 {A125 + "페이지에 금액이 없습니다."}},
        TSumCase{"SumDiffers",
                 UDF_DBSum_A125_2,
                 {investor("1", "000001", "600"), investor("1", "999999", "601")},
                 {A125Total}},
        TSumCase{"AmountThatIsNoNumberEndsInTheFallbackRow",
                 UDF_DBSum_A125_2,
                 {investor("1", "000001", "12a"), investor("1", "999999", "12")},
                 {"83|A125|A125(해외현지법인명세서)" + Fallback}}),
    sumCaseName);

TEST_F(SumDbTest, A125NamesTheSubtotalAndTotalRowsOnceAndLeavesTheRestAlone) {
    const std::vector<TRec> investors = {investor("1", "000001", "600", "갑"), investor("1", "999998", "100", "소계"),
                                         investor("1", "999999", "700", "합계")};
    // The same rows are stored under two returns, the other return first.
    const TKeys other = store(investors, "81A100", "2208154321");
    const TKeys keys = store(investors);
    // rowid order keeps the order of insertion, so the other return's rows come first.
    const std::string names = "select resid_busnid || '|' || seqno || '|' || stkh_nm from bnak2459 order by rowid";

    // Only the checked return's rows change: the subtotal row gets a fixed name and the total row
    // an empty one. Its detail row and all of the other return's rows keep their names.
    EXPECT_TRUE(check(UDF_DBSum_A125_2, keys));
    const Rows named = {"2208154321|000001|갑", "2208154321|999998|소계",      "2208154321|999999|합계",
                        "1018112345|000001|갑", "1018112345|999998|소액주주소계", "1018112345|999999|"};
    EXPECT_EQ(column(names), named);

    // A second pass changes nothing, also when the check then fails.
    exec("update bnak2459 set ivst_amt = '1.5' where seqno = '000001' and resid_busnid = '1018112345'");
    // An unreadable amount makes the second pass fail with the fallback row, and the names stay as
    // the first pass left them.
    EXPECT_FALSE(check(UDF_DBSum_A125_2, keys));
    EXPECT_EQ(column(names), named);
    EXPECT_EQ(errorRows(), Rows{"83|A125|A125(해외현지법인명세서)" + Fallback});
    // The other return was never checked, so its flag stays "3".
    EXPECT_EQ(dataFlag("2208154321"), "3");
}

// A126: each statement's company name against the name on its page of A125.
TRec finance(const char* seqno, const char* name) {
    // One A126 row; its serial names the A125 page whose company name it must match.
    return {"83A126", {{"seqno", seqno}, {"loc_corp_nm", name}}};
}

const std::string A126 = "83|A126|A126(해외현지법인재무상황표)서식의 일련번호(";

// Serials match pages as numbers, in any order of rows: 000002 matches page 000002 and 000001
// matches page 1. Without a page of that number, the page and name show empty. A serial with a
// letter ends in the fallback row.
INSTANTIATE_TEST_SUITE_P(
    A126, RevenueOverseasDonations,
    ::testing::Values(
        TSumCase{"Clean",
                 UDF_DBSum_A126,
                 {subsidiary("000001", {"0", "2", "0", "2"}, "US", "가"),
                  subsidiary("000002", {"0", "2", "0", "2"}, "US", "나"), finance("000002", "나"),
                  finance("000001", "가")},
                 {}},
        TSumCase{"NameDiffers",
                 UDF_DBSum_A126,
                 {subsidiary("1", {"0", "1", "0", "1"}, "US", "가"), finance("000001", "다")},
                 {A126 + "1)의 법인명(다)은 83A125(해외현지법인명세서) 서식의 해당페이지(1)의 법인명(가)과 일치하지 않습니다."}},
        TSumCase{"NoPageOfThatNumber",
                 UDF_DBSum_A126,
                 {subsidiary("1", {"0", "1", "0", "1"}, "US", "가"), finance("000003", "다")},
                 {A126 + "3)의 법인명(다)은 83A125(해외현지법인명세서) 서식의 해당페이지()의 법인명()과 일치하지 않습니다."}},
        TSumCase{"SerialThatIsNoNumberEndsInTheFallbackRow",
                 UDF_DBSum_A126,
                 {subsidiary("1", {"0", "1", "0", "1"}, "US", "가"), finance("00001a", "가")},
                 {"83|A126|A126(해외현지법인재무상황표)" + Fallback}}),
    sumCaseName);

// One A128 page with the four repeated counts.
TRec branch(const std::string& page, Counts n) {
    return {"83A128",
            {{"page_no", page},
             {"pre_oper_br_cnt", n.pre},
             {"curr_new_br_cnt", n.added},
             {"curr_close_br_cnt", n.closed},
             {"curr_oper_br_cnt", n.oper}}};
}

// Pages are numbered 1 to pages as plain numbers.
std::vector<TRec> branches(int pages, Counts n) {
    std::vector<TRec> records;
    for (int p = 1; p <= pages; ++p) records.push_back(branch(std::to_string(p), n));
    return records;
}

const std::string A128 = "83|A128|A128(해외지사 명세서) 서식의 ";

// With ten pages, operating 7 plus closed 3 gives 10. Both pages report a differing previous
// count. One page with 3+0 differs from its number, 1. In the last case, page 1 gets rows for its
// three differing counts and page 2 the same, with x shown as stored. Only then comes the fallback
// row, so rows written before the raise stay.
INSTANTIATE_TEST_SUITE_P(
    A128, RevenueOverseasDonations,
    ::testing::Values(
        TSumCase{"TenPages", UDF_DBSum_A128, branches(10, {"10", "0", "3", "7"}), {}},
        TSumCase{"PreviousCountDiffers",
                 UDF_DBSum_A128,
                 {branch("1", {"1", "1", "1", "1"}), branch("2", {"2", "1", "1", "1"})},
                 {A128 + "(1)페이지의 전기말가동지사수(1) 는 다른 페이지의 전기말가동지사수와 일치 해야 합니다.",
                  A128 + "(2)페이지의 전기말가동지사수(2) 는 다른 페이지의 전기말가동지사수와 일치 해야 합니다."}},
        TSumCase{"LastPage",
                 UDF_DBSum_A128,
                 {branch("1", {"0", "1", "0", "3"})},
                 {A128 + "마지막 페이지번호(1)는  당기말가동지사수(3) + 당당기폐쇄지사수(0) 의 합과 일치 하여야 합니다."}},
        TSumCase{"OtherCountsAndTheFallbackRowAfterTheRowsOfTheFirstPage",
                 UDF_DBSum_A128,
                 {branch("1", {"0", "1", "1", "1"}), branch("2", {"0", "2", "0", "x"})},
                 {A128 + "(1)페이지의 당기신설지사수(1) 는 다른 페이지의 당기신설지사수와 일치 해야 합니다.",
                  A128 + "(1)페이지의 당기폐쇄지사수(1) 는 다른 페이지의 당기폐쇄지사수와 일치 해야 합니다.",
                  A128 + "(1)페이지의 당기말가동지사수(1) 는 다른 페이지의 당기말가동지사수와 일치 해야 합니다.",
                  A128 + "(2)페이지의 당기신설지사수(2) 는 다른 페이지의 당기신설지사수와 일치 해야 합니다.",
                  A128 + "(2)페이지의 당기폐쇄지사수(0) 는 다른 페이지의 당기폐쇄지사수와 일치 해야 합니다.",
                  A128 + "(2)페이지의 당기말가동지사수(x) 는 다른 페이지의 당기말가동지사수와 일치 해야 합니다.",
                  "83|A128|A128(해외지사명세서)" + Fallback}}),
    sumCaseName);

// A129: donations by kind, each kind's subtotal row and the total row.
TRec gift(const char* seqno, const char* kind, int64_t amount, const char* month = "202506") {
    // One A129 row: kind code, month of the gift and amount. The default month lies inside the
    // business year of the stored header.
    return {"83A129", {{"seqno", seqno}, {"gb_cd_corp", kind}, {"year_mon", month}, {"amt_1", std::to_string(amount)}}};
}

// Donations of every kind with their subtotals, without the total row.
std::vector<TRec> gifts(std::vector<TRec> more = {}) {
    // Kind 10 gives 100+50=150 with subtotal 999990, and kind 30 gives 70 with 999993. There are
    // no kind-40 rows, with 999994 at 0, and kind 50 gives 20 with 999996. Kind 20 has 5 and no
    // subtotal row. The total of 240 leaves it out: 150+70+0+20.
    std::vector<TRec> r = {gift("000001", "10", 100), gift("000002", "10", 50, "202501"), gift("999990", "", 150),
                           gift("000003", "30", 70, "202512"), gift("999993", "", 70), gift("999994", "", 0),
                           gift("000004", "50", 20, "202401"), gift("999996", "", 20),
                           gift("000005", "20", 5, "202601")};
    r.insert(r.end(), more.begin(), more.end());
    return r;
}

const std::string A129 = "83|A129|A129(기부금명세서) 서식의 ";

// Adding 9 of kind 40 gives a subtotal row and a total row, since 150+70+9+20=249. With 999993
// missing, one row names it and the total of 70 is compared with the sum of the subtotal rows, 0.
// Months outside the year give rows for kinds 10 and 40 only, none for kinds 50 and 20. The
// overflow case sets two detail amounts to INT64_MAX, leaving only the fallback row.
INSTANTIATE_TEST_SUITE_P(
    A129, RevenueOverseasDonations,
    ::testing::Values(
        TSumCase{"Clean", UDF_DBSum_A129, gifts({gift("999999", "", 240)}), {}},
        TSumCase{"SubtotalDiffers",
                 UDF_DBSum_A129,
                 gifts({gift("000006", "40", 9), gift("999999", "", 240)}),
                 {A129 + "지정기부금 구분코드(40)의 금액 합계(9)가 일련번호(999994)의 금액(0)과 일치하지 않습니다.",
                  A129 + "계(일련번호:999999) 금액(240)이 구분코드별 합계금액(249)과 일치하지 않습니다."}},
        TSumCase{"SubtotalMissingCountsAsZero",
                 UDF_DBSum_A129,
                 {gift("000001", "30", 70), gift("999990", "", 0), gift("999994", "", 0), gift("999996", "", 0),
                  gift("999999", "", 70)},
                 {A129 + "조세특례제한법 제73조 제1항 기부금 총합(일련번호 : 999993)가 입력되지 않았습니다.",
                  A129 + "계(일련번호:999999) 금액(70)이 일련번호별 합계금액(0)과 일치하지 않습니다."}},
        TSumCase{"NoTotalRow", UDF_DBSum_A129, gifts(), {A129 + "계(일련번호:999999) 금액이 입력되지 않았습니다."}},
        TSumCase{"MonthsOutsideTheBusinessYear",
                 UDF_DBSum_A129,
                 gifts({gift("000006", "10", 0, "202412"), gift("000007", "40", 0, "202601"),
                        gift("000008", "50", 0, "202601"), gift("999999", "", 240)}),
                 {A129 + "일련번호[000006]의 기부년월(202412)이 사업년도(20250101 ~ 20251231)기간 내에 있지 않습니다.",
                  A129 + "일련번호[000007]의 기부년월(202601)이 사업년도(20250101 ~ 20251231)기간 내에 있지 않습니다."}},
        TSumCase{"OverflowEndsInTheFallbackRow",
                 UDF_DBSum_A129,
                 gifts({gift("999999", "", 240)}),
                 {"83|A129|A129(기부금명세서)" + Fallback},
                 "update bnak1781 set amt_1 = 9223372036854775807 where seqno in ('000001', '000003')"}),
    sumCaseName);

}  // namespace
