// The checks of the use of the cultural-business reserve (83A224, 84A224), the shipping
// companies' special tax base (83A225, 83A226, 83A231), the income deduction of personal
// companies (83A227), the own-purpose reserve (83A228), the honest-filer credit (83A229,
// 83A230), related-party transactions (83A232), the tax-haven adjustment (83A233) and the
// revenue bank account (83A234).
#include "run/unCheckRecSumMain.h"
#include "tests/checks/record/RecordChecksFixture.h"

namespace {

// K is set at the start of each test and used by all the expected-row helpers of that test.
class CulturalShippingChecks : public KindChecksTest {};

const std::string NotValidGa = "가 올바르지 않습니다.";
const std::string Gwa = " 과 일치하지 않습니다.";
const std::string OneOrTwo = "는'1'또는 '2'이어야 합니다.";
// This row has no prefix, and it is the only row expected once the header table is cleared.
const std::string NoHeader = "81A100(법인세신고공통)의 다른 오류로 인해 사업년도(종료일자)가 입력되지 않았습니다.";

// 1,000 - 300 - 100 = 600 is the remainder of item 7. A positive remainder must equal item 10, the
// next year's amount. Then 600 - 200 = 400 (item 13) must equal item 16, and 400 - 100 = 300 (item
// 19). A remainder of 0 is not compared with item 10, which stays 600. Amounts are shown with
// thousands separators in the rows.
TEST_F(CulturalShippingChecks, CulturalReserveUse) {
    K = "83A224";
    const Items clean{{2, "20200101"},  {3, "20201231"},  {4, "1000"}, {5, "300"}, {6, "100"}, {7, "600"},
                      {8, "20210101"},  {9, "20211231"},  {10, "600"}, {11, "200"}, {13, "400"},
                      {14, "20220101"}, {15, "20221231"}, {16, "400"}, {17, "100"}, {19, "300"}};
    runItemCases(K, UDF_RecSum_83A224, {
        {"clean", clean, true, {}},
        {"a remainder of 0 is not carried", with(clean, {{4, "400"}, {7, "0"}}), true, {}},
        {"the second year's remainder is not the third year's amount",
         with(clean, {{4, "5600"}, {7, "5200"}, {10, "5200"}, {13, "5000"}, {16, "4000"}, {19, "3900"}}), false,
         {P() + X(13, "5,000") + " 이 0보다 클 경우 " + X(16, "4,000") + " 과 일치해야 합니다."}},
        {"dates", with(clean, {{8, "20210230"}, {14, "20220101"}, {15, "20211231"}}), false,
         {VM(8, "20210230", NotValidGa), P() + X(15, "20211231") + "은 " + X(14, "20220101") + " 이후이어야 합니다."}},
        {"remainder off", with(clean, {{7, "601"}}), false,
         {P() + X(7, "601") + " 이 " + X(4, "1,000") + " - " + X(5, "300") + " - " + X(6, "100") + Gwa,
          P() + X(7, "601") + " 이 0보다 클 경우 " + X(10, "600") + " 과 일치해야 합니다."}},
        {"amount that does not convert", clean, false, {plainExceptionRow(P())}, {4}},
    });
}

TEST_F(CulturalShippingChecks, CulturalReserveUseLines) {
    // The serial must have six digits; five digits fail through check.
    K = "84A224";
    runItemCases(K, UDF_RecSum_84A224, {
        {"clean", {{2, "000001"}, {3, "10"}}, true, {}},
        {"serial of five digits", {{2, "00001"}}, false, {check(2, "00001")}},
    });
}

// businessYear sets the year end that item 4 must equal.
TEST_F(CulturalShippingChecks, ShippingApplication) {
    K = "83A225";
    // 500 is at most five times 100: choice 1.
    const Items clean{{2, "20230101"}, {3, "20231231"}, {4, "20231231"}, {5, "500"}, {6, "100"}, {7, "1"}};
    const std::string choice = "'1'을 만족하지 않으면 '2'를 입력하여 주십시요. ";
    businessYear("20230101", "20231231");
    // The raw values 500.5 and 100.1 pass with choice 1 because 5 × 100.1 = 500.5 exactly. Choice
    // 3 gives only the 1-or-2 row and no amount row. An empty choice gives exceptionRow, not
    // plainExceptionRow.
    runItemCases(K, UDF_RecSum_83A225, {
        {"clean", clean, true, {}},
        {"more than five times: choice 2", with(clean, {{5, "501"}, {7, "2"}}), true, {}},
        {"amounts with fractions are compared as decimal numbers", clean, true, {}, {}, {{5, "500.5"}, {6, "100.1"}}},
        {"more than five times with choice 1", with(clean, {{5, "501"}}), false,
         {P() + X(5, "501") + " <= (" + X(6, "100") + " * 5) 조건에 만족하면 " + X(7, "1") + choice}},
        {"dates and the business-year end", with(clean, {{2, "20231301"}, {3, "20220101"}, {4, "20231230"}}), false,
         {VM(2, "20231301", " 가 올바르지 않습니다."),
          P() + X(2, "20231301") + "가 " + X(3, "20220101") + "보다 클 수 없습니다.",
          VM(4, "20231230", "는81A100(법인세신고공통)의 사업년도(종료일자)(20231231)와 일치하여야 합니다.")}},
        {"choice 3 is not tested against the amounts", with(clean, {{5, "501"}, {7, "3"}}), false,
         {VM(7, "3", OneOrTwo)}},
        {"an empty choice ends the check", with(clean, {{7, ""}}), false, {exceptionRow(P())}},
        {"amount that does not convert", clean, false, {exceptionRow(P())}, {5}},
    });
    // Without a header row the check writes only NoHeader.
    clearTable("bnak1750");
    runItemCases(K, UDF_RecSum_83A225, {{"no return header", clean, false, {NoHeader}}});
}

// A requirement such as item 13 is tested only when its period (items 14 and 15) is entered. A
// reversed period and choice 3 each add one row. This choice row puts "항목에" after item 7, unlike
// 83A225.
TEST_F(CulturalShippingChecks, ShippingRequirements) {
    K = "83A226";
    const Items clean{{2, "20230101"}, {3, "20231231"}, {4, "20231231"}, {5, "500"}, {6, "100"}, {7, "1"},
                      {8, "20230101"}, {9, "20231231"}, {10, "1"}};
    businessYear("20230101", "20231231");
    runItemCases(K, UDF_RecSum_83A226, {
        {"clean", clean, true, {}},
        {"a requirement without a period is not tested", with(clean, {{13, "7"}}), true, {}},
        {"period reversed and choice not valid", with(clean, {{14, "20231231"}, {15, "20230101"}, {16, "3"}}), false,
         {P() + X(14, "20231231") + "은 " + X(15, "20230101") + "보다 클 수 없습니다.", VM(16, "3", OneOrTwo)}},
        {"the choice of the requirements", with(clean, {{5, "501"}}), false,
         {P() + X(5, "501") + " <= (" + X(6, "100") + " * 5) 조건에 만족하면 " + X(7, "1") +
          "항목에 '1'을 만족하지 않으면 '2'를 입력하여 주십시요. "}},
        {"an empty choice of a requirement ends the check", with(clean, {{10, ""}}), false, {exceptionRow(P())}},
    });
}

// Item 5 = 1,000 - (100 + 200) = 700, and deduction 7 must be the smaller of 700 and 500, so 600
// fails.
TEST_F(CulturalShippingChecks, PersonalCompanyDeduction) {
    K = "83A227";
    const Items clean{{2, "1000"}, {3, "100"}, {4, "200"}, {5, "700"}, {6, "500"}, {7, "500"}};
    runItemCases(K, UDF_RecSum_83A227, {
        {"clean", clean, true, {}},
        {"base off", with(clean, {{5, "701"}}), false,
         {P() + X(5, "701") + "이 " + X(2, "1,000") + " - (" + X(3, "100") + " + " + X(4, "200") + " )" + Gwa}},
        {"deduction not the smaller", with(clean, {{7, "600"}}), false,
         {P() + X(7, "600") + "은 " + X(5, "700") + "와" + X(6, "500") + " 중 적은 금액과 일치하여야 합니다."}},
        {"amount that does not convert", clean, false, {plainExceptionRow(P())}, {2}},
    });
}

TEST_F(CulturalShippingChecks, OwnPurposeReserve) {
    K = "83A228";
    runItemCases(K, UDF_RecSum_83A228, {
        {"clean", {{2, "000001"}, {3, "4"}, {4, "100"}}, true, {}},
        {"code 5", {{2, "000001"}, {3, "5"}}, false, {VM(3, "5", "은 '1' ~ '4'가 아닙니다.")}},
        {"the totals line has no code", {{2, "999999"}}, true, {}},
        {"an empty code ends the check", {{2, "000001"}}, false, {plainExceptionRow(P())}},
    });
}

// Item 8 = 100 - 43 = 57 in the clean values and 7 - (-52) = 59 in sevenths. With no item 5 the
// divisor is 0, so the check raises before any rule row.
TEST_F(CulturalShippingChecks, HonestFilerCredit) {
    K = "83A229";
    // 57 / 100 x 100 is 57 in extended.
    const Items clean{{5, "100"}, {7, "43"}, {8, "57"}, {9, "100"}, {10, "57"}};
    // The share first: 59 / 7 in extended times 7 is just below 59, cut to 58.
    const Items sevenths{{5, "7"}, {7, "-52"}, {8, "59"}, {9, "7"}, {10, "58"}};
    runItemCases(K, UDF_RecSum_83A229, {
        {"clean", clean, true, {}},
        {"(59 / 7) x 7 is 58", sevenths, true, {}},
        {"(59 / 7) x 7 stated as 59", with(sevenths, {{10, "59"}}), false,
         {P() + X(10, "59") + " 은 " + X(8, "59") + " / " + X(5, "7") + " * " + X(9, "7") + " 값과 일치하지 않습니다."}},
        {"sums off", with(clean, {{8, "58"}, {10, "58"}}), false,
         {P() + X(8, "58") + " 은 " + X(5, "100") + " - " + X(7, "43") + " 값과 일치하지 않습니다."}},
        {"credit off", with(clean, {{10, "56"}}), false,
         {P() + X(10, "56") + " 은 " + X(8, "57") + " / " + X(5, "100") + " * " + X(9, "100") + " 값과 일치하지 않습니다."}},
        {"a divisor of 0 ends the check", {{10, "1"}}, false, {plainExceptionRow(P())}},
    });
}

// Rates carry two implied decimals: "03000" is 30.00 %, from 300 / 1,000. At 20.00 % the revenue
// verdict must be 2, at 20.01 % it must be 1. A base of 0 needs 99999. A negative employee rate
// needs 2. With a base of -10 and an increase of 2 the rate is taken as 20, so item 11 must be 1.
TEST_F(CulturalShippingChecks, HonestFilerChecklist) {
    K = "83A230";
    // Revenue up 300 on 1,000 (30 %), employees up 2 on 10 (20 %).
    const Items clean{{2, "1000"}, {3, "1300"}, {4, "300"}, {5, "03000"}, {6, "1"}, {7, "10"}, {8, "12"},
                      {9, "2"},    {10, "02000"}, {11, "1"}, {12, "1"},    {13, "2"}, {14, "1"}};
    runItemCases(K, UDF_RecSum_83A230, {
        {"clean", clean, true, {}},
        {"no base revenue, marked 99999", with(clean, {{2, "0"}, {4, "1300"}, {5, "99999"}}), true, {}},
        {"a revenue rate read as a decimal number", clean, true, {}, {}, {{5, "3000.5"}}},
        {"no base revenue, not marked", with(clean, {{2, "0"}, {4, "1300"}}), false,
         {P() + X(2, "0") + "이 0인 경우 " + C(K, 5) + "(030.00) 은 '99999'가 입력되어야 합니다."}},
        {"rate off", with(clean, {{5, "04000"}}), false,
         {P() + C(K, 5) + "(040.00) 은 " + X(4, "300") + " / " + X(2, "1,000") + " 값과 일치하지 않습니다."}},
        {"20 % requires 2", with(clean, {{3, "1200"}, {4, "200"}, {5, "02000"}}), false,
         {P() + C(K, 5) + "(20)이 20%이하일 경우 " + CV(K, 6, "1") + "는 '2'(부적합)이어야 합니다."}},
        {"20.01 % requires 1", with(clean, {{3, "1200"}, {4, "200"}, {5, "02001"}, {6, "2"}}), false,
         {P() + C(K, 5) + "(20.01)이 20%초과일 경우 " + CV(K, 6, "2") + "는 '1'(적합)이어야 합니다."}},
        {"increases off", with(clean, {{4, "301"}, {9, "3"}}), false,
         {P() + X(4, "301") + "이 " + X(3, "1,300") + " - " + X(2, "1,000") + " " + Gwa,
          P() + X(9, "3") + "이 " + X(8, "12") + " - " + X(7, "10") + " " + Gwa,
          P() + X(10, "2,000") + " 은 " + X(9, "3") + " / " + X(7, "10") + " 값과 일치하지 않습니다."}},
        {"no employees at the base, not marked", with(clean, {{7, "0"}, {8, "3"}, {9, "3"}, {10, "00300"}}), false,
         {P() + X(7, "0") + "이 0인 경우 " + X(10, "300") + "은 '99999'가 입력되어야 합니다."}},
        {"a decrease needs 2", with(clean, {{8, "8"}, {9, "-2"}, {10, "-2000"}}), false,
         {P() + C(K, 10) + "(-20)이 0%일 경우 " + CV(K, 11, "1") + "는 '2'(부적합)이어야 합니다."}},
        {"a negative base counts the rate by its size", with(clean, {{7, "-10"}, {8, "-8"}, {9, "2"}, {10, "-2000"},
                                                                    {11, "2"}}),
         false, {P() + C(K, 10) + "(20)이 0% 보다 클 경우 " + CV(K, 11, "2") + "는 '1'(적합)이어야 합니다."}},
        {"verdicts other than 1 and 2", with(clean, {{12, "3"}, {13, ""}}), false,
         {P() + X(12, "3") + "의 값은 '1'(여), '2'(부) 만 가능합니다.",
          P() + X(13, "") + "의 값은 '1'(여), '2'(부) 만 가능합니다."}},
        {"a letter verdict ends the check", with(clean, {{14, "Y"}}), false, {plainExceptionRow(P())}},
    });
}

// 1,001 tons: 14,000 + 11 = 14,011 a day, × 365 = 5,114,015. 25,000 tons: 14,000 + 9,000 × 11 +
// 15,000 × 7 = 218,000, × 365 = 79,570,000. The results are compared with a tolerance of 10,000,
// so 9,135,000 passes and 9,135,001 fails.
TEST_F(CulturalShippingChecks, ShipStandardProfit) {
    K = "83A231";
    // 2,000 tons: 14,000 + 11 x 1,000 = 25,000 a day; 365 days at 100 % is 9,125,000.
    const Items clean{{2, "000001"}, {3, "한라호"}, {4, "2000"}, {5, "11"}, {6, "365"}, {7, "10000"}, {8, "9125000"}};
    // Variant of clean with tonnage, rate per ton and profit replaced.
    const auto band = [&](const char* t, const char* perTon, const char* profit) {
        return with(clean, {{4, t}, {5, perTon}, {8, profit}});
    };
    const std::string off = " X " + C(K, 7) + "(100)(%)의 ±10,000(허용오차)과 일치하지 않습니다.";
    runItemCases(K, UDF_RecSum_83A231, {
        {"clean", clean, true, {}},
        {"1,000 tons at 14", band("1000", "14", "5110000"), true, {}},
        {"1,001 tons at 11", band("1001", "11", "5114015"), true, {}},
        {"25,000 tons at 7", band("25000", "7", "79570000"), true, {}},
        {"25,001 tons at 4", band("25001", "4", "79571460"), true, {}},
        {"10,000 won above passes", with(clean, {{8, "9135000"}}), true, {}},
        // A product of days and band amount beyond 64 bits is computed in extended.
        {"a product beyond 64 bits", with(clean, {{4, "1000"}, {5, "14"}}), true, {}, {},
         {{6, "1000000000000000"}, {7, "00001"}, {8, "1400000000000000"}}},
        {"10,001 won above fails", with(clean, {{8, "9135001"}}), false,
         {P() + X(8, "9,135,001") + " 이 " + X(4, "2,000") + ", " + X(5, "11") + "의 구간별 계산금액 " + X(6, "365") + off}},
        {"a rate per ton of 5 gives two equal rows and the band row", with(clean, {{5, "5"}}), false,
         {P() + X(5, "5") + " 은 '14,11,7,4(원)' 중의 한 값이 입력되어야 합니다.",
          P() + X(5, "5") + " 은 '14,11,7,4(원)' 중의 한 값이 입력되어야 합니다.",
          P() + X(4, "2,000") + " 이 1,000톤 초과 ~ 10,000이하일 경우" + X(5, "5") + " 은 11원이어야 합니다. "}},
        {"the first band", band("500", "11", "2555000"), false,
         {P() + X(4, "500") + " 이 1,000톤 이하일 경우 " + X(5, "11") + " 은 14원이어야 합니다. "}},
        {"the last band", band("25001", "7", "79571460"), false,
         {P() + X(4, "25,001") + " 이 25,000톤 초과일 경우" + X(5, "7") + " 은 4원이어야 합니다. "}},
        {"the totals line tests only the serial", {{2, "999999"}, {5, "5"}}, true, {}},
        {"serial 000000", with(clean, {{2, "000000"}}), false, {check(2, "000000")}},
        {"tonnage that does not convert", clean, false, {plainExceptionRow(P())}, {4}},
    });
}

TEST_F(CulturalShippingChecks, ShipStandardProfitInInterimReturn) {
    // The interim return on own computation runs the same check on the same line.
    K = "83A231";
    // One record serves both runs: rate 5 at 2,000 tons with profit 20,000.
    const TTransField rec = cut(K, valuesOf(K, {{2, "000001"}, {4, "2000"}, {5, "5"}, {8, "20000"}}));
    const auto rowsIn = [&](int mode) {
        // DocSelMode is global state, which is why it is reset to 0 at the end of the test.
        DocSelMode = mode;
        RowCapture rows;
        int seq = 0;
        EXPECT_FALSE(UDF_CheckRecSum(7, seq, prefix(K), "insert", rec, keys()));
        // messages() returns the rows captured during this call; the check is expected to report
        // failure.
        return rows.messages();
    };
    const auto regular = rowsIn(0);
    // Mode 0 gives four rows, and mode 2 must give the same rows in the same order.
    EXPECT_EQ(regular.size(), 4u);
    EXPECT_EQ(rowsIn(2), regular);
    DocSelMode = 0;
}

// Numbers of 9, 10 and 13 characters pass; 8 characters or the filer's own busnid fail. With no
// amount at all, the serial row and the request for section 1 or 2 are written and the check
// stops. A section code with no date adds a row naming both captions.
TEST_F(CulturalShippingChecks, RelatedPartyTransactions) {
    K = "83A232";
    const Items clean{{2, "000001"}, {3, "(주)다온"}, {4, "2208154321"}, {5, "1"},   {6, "20230301"},
                      {7, "100"},    {8, "5000"},    {9, "6000"},       {10, "600000"}, {11, "9"}, {12, "x"}};
    runItemCases(K, UDF_RecSum_83A232, {
        {"clean; a section without amounts is not tested", clean, true, {}},
        {"numbers of 9 and 13 characters", with(clean, {{4, "123456789"}}), true, {}},
        {"a resident number", with(clean, {{4, "8001011234567"}}), true, {}},
        {"without any amount the check ends", {{2, "00001"}, {5, "7"}}, false,
         {check(2, "00001"), P() + " 1.증자 및 감자내역 또는 2.합병 및 분할등의 내역을 이력하여 주십시오."}},
        {"the filer's own number", with(clean, {{4, busnid()}}), false,
         {VM(4, busnid(), "가 신고 사업자의 사업자등록번호와 같으면 오류입니다.")}},
        {"a number of 8 characters", with(clean, {{4, "12345678"}}), false, {VM(4, "12345678", NotValidGa)}},
        {"name and number not entered", with(clean, {{3, ""}, {4, ""}}), false,
         {E(3, "이 입력되지 않았습니다."), E(4, "가 입력되지 않았습니다.")}},
        {"section codes and dates", with(clean, {{5, "3"}, {6, ""}, {11, "1"}, {12, "20231301"}, {13, "100"}}), false,
         {VM(5, "3", "이 올바르지 않습니다."), P() + C(K, 5) + "에 대한 " + C(K, 6) + "가 입력되지 않았습니다.",
          VM(12, "20231301", NotValidGa)}},
        {"the totals line", {{2, "999999"}, {7, "5"}}, true, {}},
    });
}

// A page of -1 is shown as "-00001". Country code 999998 is unknown, and currency ZZZ fails
// through check. Amounts of 0 pass, but negatives fail even on the totals line. For reversed
// dates, the order row comes before the invalid-date row.
TEST_F(CulturalShippingChecks, TaxHavenJudgementDetails) {
    K = "83A233";
    const Items clean{{2, "1"},        {3, "000001"},  {4, "ABC Ltd"}, {5, "011000"}, {6, "Singapore"}, {7, "John"},
                      {8, "20230101"}, {9, "20231231"}, {17, "100"},   {18, "200"},   {21, "SGD"}};
    runItemCases(K, UDF_RecSum_83A233, {
        {"clean", clean, true, {}},
        {"0 passes the amount rules", with(clean, {{17, "0"}, {18, "0"}}), true, {}},
        {"the totals line", {{2, "1"}, {3, "999999"}, {21, "SGD"}}, true, {}},
        {"negative amounts, also on the totals line", {{2, "1"}, {3, "999999"}, {17, "-1"}, {21, "SGD"}}, false,
         {P() + X(17, "-1") + "은 '0'보다 큰 값이 입력되어야 합니다."}},
        {"items not entered", with(clean, {{4, ""}, {5, ""}, {6, ""}, {7, ""}, {21, ""}}), false,
         {E(4, "이 입력되지 않았습니다 "), E(5, "이 입력되지 않았습니다 "), E(6, "가 입력되지 않았습니다 "),
          E(7, "가 입력되지 않았습니다 "), E(21, "가 입력되지 않았습니다.")}},
        {"dates", with(clean, {{8, "20231301"}, {9, "20230101"}}), false,
         {P() + X(8, "20231301") + "가 " + X(9, "20230101") + "보다 클 수 없습니다.", VM(8, "20231301", NotValidGa)}},
        {"codes unknown, page and serial", with(clean, {{2, "-1"}, {3, "1"}, {5, "999998"}, {21, "ZZZ"}}), false,
         {check(2, "-00001"), check(3, "1"), VM(5, "999998", "은 없는 코드입니다."), check(21, "ZZZ")}},
    });
}

// Only kinds 1 and 2 are accepted. An empty serial goes through check, while the empty text items
// each give their own row. An empty kind raises.
TEST_F(CulturalShippingChecks, RevenueBankAccount) {
    K = "83A234";
    const Items clean{{2, "000001"}, {3, "1"}, {4, "국민은행"}, {5, "123-456"}, {6, "홍길동"}};
    runItemCases(K, UDF_RecSum_83A234, {
        {"clean", clean, true, {}},
        {"kind 3", with(clean, {{3, "3"}}), false,
         {P() + C(K, 3) + "(3)은 '1'(계좌신고),'2'(계좌변경)이 아닙니다."}},
        {"items not entered", with(clean, {{2, ""}, {4, ""}, {5, ""}, {6, ""}}), false,
         {check(2, ""), E(4, "이 입력되지 않았습니다 "), E(5, "가 입력되지 않았습니다 "), E(6, "가 입력되지 않았습니다 ")}},
        {"an empty kind ends the check", with(clean, {{3, ""}}), false, {plainExceptionRow(P())}},
    });
}

}  // namespace
