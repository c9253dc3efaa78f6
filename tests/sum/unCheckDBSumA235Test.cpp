// Sum checks of forms A235 to A239 over returns stored from lines, one table of cases per
// form.
#include "checks/DBChecks.h"
#include "tests/sum/SumFixture.h"

namespace {

const std::string Fallback =
    "합계관련 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";

class TaxHavenAndTransferPricing : public SumCaseTest {};

TEST_P(TaxHavenAndTransferPricing, RowsOfTheRules) { runCase(); }

TEST_F(SumDbTest, A235ToA239FirstEntriesTestNothing) {
    const TKeys keys = store({{"84A236", {{"page", "1"}, {"seqno", "000001"}, {"revn_tot", "5"}}},
                              {"84A238", {{"seqno", "000001"}, {"intang_trns_kd", "01"}}},
                              {"84A238", {{"seqno", "000001"}, {"intang_trns_kd", "01"}}}});
    for (SumTest::Check c : {UDF_DBSum_A235, UDF_DBSum_A236, UDF_DBSum_A237, UDF_DBSum_A238, UDF_DBSum_A239})
        EXPECT_TRUE(check(c, keys));
    EXPECT_EQ(errorRows(), Rows{});
}

// A line of the transaction test: revenue of year 1 (and so its total) with its ratio, and
// purchase cost of year 1 with its ratio.
TRec trade(const char* seqno, int64_t revenue, int64_t revenueRatio, int64_t purchase = 0,
           int64_t purchaseRatio = 0, const char* page = "1") {
    return {"84A236",
            {{"page", page},
             {"seqno", seqno},
             {"busn_year1_revn", std::to_string(revenue)},
             {"revn_tot", std::to_string(revenue)},
             {"revn_per_pcnt", std::to_string(revenueRatio)},
             {"busn_year1_purbase", std::to_string(purchase)},
             {"purbase_tot", std::to_string(purchase)},
             {"purbase_per_pcnt", std::to_string(purchaseRatio)}}};
}

const std::string A236 = "84|A236|A236(조세피난처과세조정적용범위판정명세서(을)) 서식 ";

INSTANTIATE_TEST_SUITE_P(
    A236_2, TaxHavenAndTransferPricing,
    ::testing::Values(
        // 3,000,000 and 1,000,000 of 4,000,000 are 75.00 and 25.00 per cent, one hundredth
        // either way; a row without an amount is not tested.
        TSumCase{"RatiosWithinOneHundredth",
                 UDF_DBSum_A236_2,
                 {trade("000001", 3'000'000, 7'499, 0, 1), trade("000002", 1'000'000, 2'501),
                  trade("999999", 4'000'000, 10'001)},
                 {}},
        // 39 / 100 comes out just below 0.39 in extended precision, so the share is cut to
        // 3,899 and a stored 3,901 lies two hundredths off; 61 / 100 gives 6,100.
        TSumCase{"ShareAsTheQuotientGivesIt",
                 UDF_DBSum_A236_2,
                 {trade("000001", 39, 3'901), trade("000002", 61, 6'101), trade("999999", 100, 10'000)},
                 {A236 + "도매업_수입금액  합계(39) / 소계_수입금액  합계(100) 의 "
                         "계산값이도매업수입금액_총거래금액대비비율(000001)(39.01)(%)과 일치하지 않습니다."}},
        TSumCase{
            "RatioTwoHundredthsOff",
            UDF_DBSum_A236_2,
            {trade("000001", 3'000'000, 7'502), trade("000002", 1'000'000, 2'500),
             trade("999999", 4'000'000, 9'998)},
            {A236 + "도매업_수입금액  합계(3,000,000) / 소계_수입금액  합계(4,000,000) 의 "
                    "계산값이도매업수입금액_총거래금액대비비율(000001)(75.02)(%)과 일치하지 않습니다.",
             A236 +
                 "도매업+그밖의사업_수입금액  합계(4,000,000) / 소계_수입금액  합계(4,000,000) 의 "
                 "계산값이도매업+그밖의사업수입금액_총거래금액대비비율(999999)(99.98)(%)과 일치하지 않습니다."}},
        TSumCase{
            "PurchaseTotalsAndRatios",
            UDF_DBSum_A236_2,
            {trade("000001", 0, 0, 1, 3'333), trade("000002", 0, 0, 2, 6'000),
             trade("999999", 0, 0, 4, 9'000)},
            {A236 + "사업연도1_매입원가의  합계(3)가 계(999999) 금액(4)과 일치하지 않습니다.",
             A236 + "매입원가합계의 합계(3)가 계(999999) 금액(4)과 일치하지 않습니다.",
             A236 + "도매업_매입원가  합계(1) / 소계_매입원가  합계(4) 의 "
                    "계산값이도매업매입원가_총거래금액대비비율(000001)(33.33)(%)과 일치하지 않습니다.",
             A236 + "그밖의사업_매입원가  합계(2) / 소계_매입원가  합계(4) 의 "
                    "계산값이그밖의사업매입원가_총거래금액대비비율(000002)(60)(%)과 일치하지 않습니다.",
             A236 +
                 "도매업+그밖의사업_매입원가  합계(4) / 소계_매입원가  합계(4) 의 "
                 "계산값이도매업+그밖의사업매입원가_총거래금액대비비율(999999)(90)(%)과 일치하지 않습니다."}},
        // Without a totals line the sums are compared with 0, and the first share then has
        // no whole to divide by.
        TSumCase{"SheetWithoutTotalsLineEndsInTheFallbackRow",
                 UDF_DBSum_A236_2,
                 {trade("000001", 100, 10'000)},
                 {A236 + "사업연도1_수입금액의  합계(100)가 계(999999) 금액(0)과 일치하지 않습니다.",
                  A236 + "수입금액합계의 합계(100)가 계(999999) 금액(0)과 일치하지 않습니다.",
                  "84|A236|84A236(조세피난처 과세조정 적용범위 판정명세서(갑)) 서식의 " + Fallback}}),
    sumCaseName);

TRec intangible(const char* seqno, const char* kind) {
    return {"84A238", {{"seqno", seqno}, {"intang_trns_kd", kind}}};
}
TRec service(const char* seqno, const char* kind) {
    return {"84A239", {{"seqno", seqno}, {"serv_trns_kd", kind}}};
}

const std::string A238 = "84|A238|A238(무형자산에 대한 정상가격산출방법신고서)서식 일련번호(";
const std::string A238Close = ")가 중복된 것이 존재합니다.(일련번호별 무형거래의 종류 중복불가)";

INSTANTIATE_TEST_SUITE_P(
    A238_2_A239_2, TaxHavenAndTransferPricing,
    ::testing::Values(
        TSumCase{"A238KindsOncePerSerial",
                 UDF_DBSum_A238_2,
                 {intangible("000001", "01"), intangible("000001", "02"), intangible("000002", "01")},
                 {}},
        // Every repeated kind is found, not only the first group of a serial, and each once.
        TSumCase{"A238EveryRepeatedKindOnce",
                 UDF_DBSum_A238_2,
                 {intangible("000005", "01"), intangible("000005", "02"), intangible("000005", "02"),
                  intangible("000003", "01"), intangible("000003", "01"), intangible("000003", "01")},
                 {A238 + "3)의 무형자산중 무형거래의종류(01" + A238Close,
                  A238 + "5)의 무형자산중 무형거래의종류(02" + A238Close}},
        TSumCase{"A238SerialThatIsNoNumberEndsInTheFallbackRow",
                 UDF_DBSum_A238_2,
                 {intangible("00000A", "01"), intangible("00000A", "01")},
                 {"84|A238|84A238(무형자산에 대한 정상가격산출방법신고서) 서식의 " + Fallback}},
        TSumCase{
            "A239RepeatedKind",
            UDF_DBSum_A239_2,
            {service("000002", "10"), service("000002", "10"), service("000002", "11")},
            {"84|A239|A239(용역거래에 대한 정상가격산출방법신고서)서식 일련번호(2)의 용역거래중 용역거래의종류(10)가 "
             "중복된 것이 존재합니다.(일련번호별 용역거래의 종류 중복불가)"}},
        TSumCase{"A239FallbackRow",
                 UDF_DBSum_A239_2,
                 {},
                 {"84|A239|84A239(용역거래에 대한 정상가격산출방법신고서) 서식의 " + Fallback},
                 "drop table bnak2472"}),
    sumCaseName);

}  // namespace
