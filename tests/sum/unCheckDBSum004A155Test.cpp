// Sum checks of forms A155 to A168 over returns stored from lines, one table of cases per
// form.
#include "checks/DBChecks.h"
#include "tests/sum/SumFixture.h"

namespace {

// The same tail as the fallback rows of the other tables, joined directly after the form's prefix.
const std::string Fallback =
    " 서식의 합계관련 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";

// Fixture for the A155 to A168 tables; it adds nothing to SumCaseTest.
class OverseasAndSourceTax : public SumCaseTest {};

TEST_P(OverseasAndSourceTax, RowsOfTheRules) { runCase(); }

// A158 with one empty base record passes and writes no row.
TEST_F(SumDbTest, A158TestsNothing) {
    EXPECT_TRUE(check(UDF_DBSum_A158, store({{"83A158", {}}})));
    EXPECT_EQ(errorRows(), Rows{});
}

// A row of the common expenses: foreign amount, excluded amount, amount to allocate.
TRec expense(const char* seqno, int64_t form, int64_t excluded, int64_t cost, const char* unit = "USD",
             int64_t rate = 0, const char* page = "1") {
    // exch_rate_t holds the rate in hundredths: the expected rows show 130,050 as 1,300.50. A
    // detail whose amounts are all 0 is not checked for its currency unit.
    return {"83A155",
            {{"page", page},
             {"seqno", seqno},
             {"money_unit", unit},
             {"form_amt", std::to_string(form)},
             {"apprt_excpt_amt", std::to_string(excluded)},
             {"apprt_cost_amt", std::to_string(cost)},
             {"exch_rate_t", std::to_string(rate)}}};
}
// The allocation record of a page. Both of its units are checked, and its total must equal the won
// cost of row 999999.
TRec allocation(int64_t total, const char* page = "1", const char* unit = "KRW", const char* hqUnit = "USD") {
    return {"84A155",
            {{"page", page}, {"apprt_cost_tot_amt", std::to_string(total)}, {"money_unit", unit}, {"hq_money_unit", hqUnit}}};
}

// One page at the rate 1,300.00: 1,500 foreign, 100 excluded, 1,400 to allocate.
std::vector<TRec> expenses(std::vector<TRec> more = {}) {
    // Row 999998 adds up the details in foreign money: 1,000 + 500, then 100, then 900 + 500. Row
    // 999999 holds the same figures in won: 1,500 x 1,300 = 1,950,000, 100 x 1,300 = 130,000, and
    // 1,400 x 1,300 = 1,820,000, which is also the allocation total.
    std::vector<TRec> r = {expense("000001", 1'000, 100, 900), expense("000002", 500, 0, 500),
                           expense("999998", 1'500, 100, 1'400),
                           expense("999999", 1'950'000, 130'000, 1'820'000, "", 130'000), allocation(1'820'000)};
    r.insert(r.end(), more.begin(), more.end());
    return r;
}

// Each row is built as the record code, this prefix, the page, and then the item text.
const std::string A155 = "A155(외국기업본점등의 공통경비배분계산서) 서식의 페이지(";
// Tail of each won-conversion row, naming the 10,000,000 tolerance.
const std::string A155Won = ") ±10,000,000(허용오차) 과 일치하지 않습니다.";

// In ToleranceBounds, 10,130,050 and -9,869,950 lie exactly 10,000,000 either side of 130,050 and
// pass, while 10,130,051 is one over, so the bounds are inclusive. A page without total rows or
// allocation reports both empty allocation units under the second part before the foreign-sum row.
// In AllocationTotalDiffers the won cost 13 is within tolerance of 1 x 1,300 but differs from the
// allocation of 14.
INSTANTIATE_TEST_SUITE_P(
    A155, OverseasAndSourceTax,
    ::testing::Values(
        TSumCase{"Clean", UDF_DBSum_A155, expenses({expense("000003", 0, 0, 0, "ZZZ")}), {}},
        // P = 100 x 1,300.50 = 130,050: the won totals may lie 10,000,000 either way.
        TSumCase{"ToleranceBounds",
                 UDF_DBSum_A155,
                 {expense("000001", 100, 100, 100), expense("999998", 100, 100, 100),
                  expense("999999", 10'130'050, -9'869'950, 10'130'051, "", 130'050), allocation(10'130'051)},
                 {"83|A155|" + A155 + "1)의 배분대상공통경비 합계_원화환산액(10,130,051)이 합계_외화(100) x 환율(1,300.50" +
                  A155Won}},
        // The foreign amount takes the tolerance before it is cut: -0.5 won gives -10,000,000
        // to 9,999,999; the other amounts cut first and take 0 +- 10,000,000.
        TSumCase{"ForeignAmountCutAfterTheTolerance",
                 UDF_DBSum_A155,
                 {expense("000001", -1, -1, -1), expense("999998", -1, -1, -1),
                  expense("999999", 10'000'000, 10'000'000, 10'000'000, "", 50), allocation(10'000'000)},
                 {"83|A155|" + A155 + "1)의 외화금액 합계_원화환산액(10,000,000)이 합계_외화(-1) x 환율(0.50" + A155Won}},
        TSumCase{"CurrenciesOfTheDetailsAndTheAllocation",
                 UDF_DBSum_A155,
                 {expense("000001", 10, 0, 0, "ZZZ"), expense("000002", 0, 0, 0, "YYY"), expense("999998", 10, 0, 0),
                  expense("999999", 0, 0, 0, "", 0), allocation(0, "1", "QQQ", "")},
                 {"83|A155|" + A155 + "1)의 일련번호[000001]의 화폐단위(ZZZ)를 확인하십시오.",
                  "84|A155|" + A155 + "1)의 국내지점_화폐단위(QQQ)를 확인하십시오.",
                  "84|A155|" + A155 + "1)의 본점(통할점)및산하각지점-화폐단위()를 확인하십시오."}},
        TSumCase{"PageWithoutItsTotalRowsAndAllocation",
                 UDF_DBSum_A155,
                 {expense("000001", 500, 0, 0, "USD", 0, "2")},
                 {"84|A155|" + A155 + "2)의 국내지점_화폐단위()를 확인하십시오.",
                  "84|A155|" + A155 + "2)의 본점(통할점)및산하각지점-화폐단위()를 확인하십시오.",
                  "83|A155|" + A155 + "2)의 외화금액 합계(500)와 외화 계('999998') 금액(0)이 일치하지 않습니다."}},
        TSumCase{"AllocationTotalDiffers",
                 UDF_DBSum_A155,
                 {expense("000001", 1, 0, 1), expense("999998", 1, 0, 1), expense("999999", 13, 0, 13, "", 130'000),
                  allocation(14)},
                 {"83|A155|" + A155 + "1)의 배분대상공통경비 합계_원화환산액(13)이 배분대상공통경비 합계액(14)과 일치하지 않습니다."}},
        TSumCase{"OverflowEndsInTheFallbackRow",
                 UDF_DBSum_A155,
                 expenses(),
                 {"83|A155|A155(외국기업본점등의 공통경비배분계산서)" + Fallback},
                 "update bnak1823 set form_amt = 9223372036854775807 where seqno <> '999999'"}),
    sumCaseName);

// A paid-tax row of A159 or A160; kind selects the table.
TRec paid(const char* kind, const char* seqno, int64_t tax, int64_t interest = 0) {
    Values v{{"seqno", seqno}, {"corptx", std::to_string(tax)}};
    // Only A160 rows carry the interest column, so A159 rows are built without it.
    if (std::string(kind) == "83A160") v["own_prd_intamt_corp"] = std::to_string(interest);
    return {kind, v};
}

// A missing total row is never reported on its own here; each sum is simply compared with 0. A160
// gives one row for each non-zero sum, and none for interest of 0.
INSTANTIATE_TEST_SUITE_P(
    A159, OverseasAndSourceTax,
    ::testing::Values(
        TSumCase{"Clean", UDF_DBSum_A159, {paid("83A159", "000001", 10), paid("83A159", "999999", 10)}, {}},
        TSumCase{"NoTotalRowComparesWithZero",
                 UDF_DBSum_A159,
                 {paid("83A159", "000001", 1'500)},
                 {"83|A159|A159(원천납부세액명세서(갑)) 서식의 법인세의 금액합계(1,500)가 합계('999999')(0)와 일치하지 "
                  "않습니다."}},
        TSumCase{"A160Clean",
                 UDF_DBSum_A160,
                 {paid("83A160", "000001", 10, 3), paid("83A160", "999999", 10, 3)},
                 {}},
        TSumCase{"A160NoTotalRowOneRowPerNonZeroSum",
                 UDF_DBSum_A160,
                 {paid("83A160", "000001", 10, 0)},
                 {"83|A160|A160(원천납부세액명세서(을))서식의 법인세의 금액합계(10)가 합계('999999')(0)와 일치하지 않습니다."}},
        TSumCase{"A160InterestDiffers",
                 UDF_DBSum_A160,
                 {paid("83A160", "000001", 10, 3), paid("83A160", "999999", 10, 4)},
                 {"83|A160|A160(원천납부세액명세서(을))서식의 보유기간이자상당액의 금액합계(3)가 합계('999999')(4)와 일치하지 "
                  "않습니다."}},
        TSumCase{"A160FallbackRow",
                 UDF_DBSum_A160,
                 {paid("83A160", "000001", 1), paid("83A160", "000002", 1), paid("83A160", "999999", 2)},
                 {"83|A160|A160(원천납부세액명세서(을))" + Fallback},
                 "update bnak1829 set corptx = 9223372036854775807 where seqno <> '999999'"}),
    sumCaseName);

// A given asset of a page in the second part; book values are summed per page.
TRec given(const char* page, const char* seqno, int64_t book) {
    return {"84A163", {{"page", page}, {"seqno", seqno}, {"negt_ledger_ass_tx", std::to_string(book)}}};
}
// An acquired asset of a page in the third part, checked by UDF_DBSum_A163_2.
TRec received(const char* page, const char* seqno, int64_t book) {
    return {"85A163", {{"page", page}, {"seqno", seqno}, {"exchange_ledger_ass_tx", std::to_string(book)}}};
}

// Pages are shown as numbers in the rows, so page "002" is reported as [2]. A page whose sum is 0
// is skipped even without a total row. Page 3, with a sum of 5 and no total row, is reported.
INSTANTIATE_TEST_SUITE_P(
    A163, OverseasAndSourceTax,
    ::testing::Values(
        TSumCase{"PageOfZeroSkippedEvenWithoutItsTotalRow",
                 UDF_DBSum_A163,
                 {given("1", "000001", 100), given("1", "999999", 100), given("3", "000001", 0)},
                 {}},
        TSumCase{"PagesShowAsNumbers",
                 UDF_DBSum_A163,
                 {given("002", "000001", 100), given("002", "999999", 90), given("3", "000001", 5)},
                 {"84|A163|A163(자산교환명세서_양도한사업용고정자산) 서식 [2]페이지의 장부가액의 금액합계(100)과 "
                  "계('999999') 금액(90)이 일치하지 않습니다.",
                  "84|A163|A163(자산교환명세서_양도한사업용고정자산) 서식 [3]페이지의 계('999999') 금액이 없습니다."}},
        TSumCase{"Part3",
                 UDF_DBSum_A163_2,
                 {received("1", "000001", 100), received("1", "999999", 101)},
                 {"85|A163|A163(자산교환명세서_교환취득자산) 서식 [1]페이지의  상대방장부가액의 금액합계(100)과 "
                  "계('999999') 금액(101)이 일치하지 않습니다."}},
        TSumCase{"Part3FallbackRow",
                 UDF_DBSum_A163_2,
                 {received("1", "000001", 1), received("1", "000002", 1), received("1", "999999", 2)},
                 {"85|A163|A163(자산교환명세서_교환취득자산)" + Fallback},
                 "update bnak1834 set exchange_ledger_ass_tx = 9223372036854775807 where seqno <> '999999'"}),
    sumCaseName);

// The deferral of a page. Its deferred amount must equal its value less the sum of the page's
// acquired prices.
TRec deferral(const char* page, int64_t value, int64_t deferred) {
    return {"83A168", {{"page", page}, {"bank_amt", std::to_string(value)}, {"stk_def_amt", std::to_string(deferred)}}};
}
// An acquired share of a page; row 999999 is its total line.
TRec acquired(const char* page, const char* seqno, int64_t price) {
    return {"84A168", {{"page", page}, {"seqno", seqno}, {"take_price", std::to_string(price)}}};
}

// Clean traces 700 = 1,000 - (100 + 200), so the total line is not counted in the sum. The
// deferral of 650 is compared with 1,000 - 300 even though no total line is present. A deferral
// page with no acquired rows at all is reported as missing. Setting one detail to the largest
// int64_t and adding the other's 1 overflows, so only the fallback row is expected.
INSTANTIATE_TEST_SUITE_P(
    A168, OverseasAndSourceTax,
    ::testing::Values(
        TSumCase{"Clean",
                 UDF_DBSum_A168,
                 {deferral("1", 1'000, 700), acquired("1", "000001", 100), acquired("1", "000002", 200),
                  acquired("1", "999999", 300)},
                 {}},
        TSumCase{"DeferredAmountDiffers",
                 UDF_DBSum_A168,
                 {deferral("1", 1'000, 650), acquired("1", "000001", 300)},
                 {"83|A168|A168(주식양도차익과세이연신청서) 서식 [1]페이지의 주식과세이연금액(650)이 주식가액(1,000) - "
                  "취득가액합계(300)와 일치하지 않습니다."}},
        // A sheet with its total row alone is there and has nothing to add up.
        TSumCase{"SheetMissing",
                 UDF_DBSum_A168,
                 {deferral("2", 1'000, 650), deferral("1", 5, 1), acquired("1", "999999", 0)},
                 {"83|A168|A168(주식양도차익과세이연신청서_교환현황) 서식의 [2]페이지가 없습니다."}},
        TSumCase{"FallbackRow",
                 UDF_DBSum_A168,
                 {deferral("1", 1'000, 650), acquired("1", "000001", 1), acquired("1", "000002", 1)},
                 {"83|A168|A168(주식양도차익과세이연신청서_교환현황)" + Fallback},
                 "update bnak1842 set take_price = 9223372036854775807 where seqno = '000001'"}),
    sumCaseName);

}  // namespace
