// The checks of the depreciation and valuation-method reports (83A176, 84A176, 83A177), the
// SME-support deductions (83A178), the promissory-note credit (83A179, 84A179), the
// business-loss reserve (83A180, 84A180), the ship acquisition statement (83A182, 84A182),
// the social-overhead-capital reserve (83A183, 84A183, 83A184) and the relocation completion
// report (83A185, 84A185).
#include "tests/checks/record/KindChecksFixture.h"

namespace {

// Message tails grouped by particle, so each expected row picks the wording its caption takes.
const std::string NotEnteredI = "이 입력되지 않았습니다.";
const std::string NotEnteredGa = "가 입력되지 않았습니다.";
const std::string NotValidI = "이 올바르지 않습니다.";
const std::string NotValidGa = "가 올바르지 않습니다.";
const std::string CheckIt = "를 확인하십시오.";
const std::string NotEqualGwa = "과 일치하지 않습니다.";

using MethodReserveChecks = OneKindChecksTest;

// Years are items 4–7. Messages show them padded to three places: -1 appears as -01 and 10 as 010.
// A line with only a serial is tested for that serial alone.
TEST_F(MethodReserveChecks, UsefulLives) {
    use("83A176");
    const Items clean{{2, "000001"}, {3, "건축물"}, {4, "20"}, {5, "40"}, {6, "30"}, {7, "35"}};
    // The range text the negative-year messages carry.
    const std::string range = "는 '0' ~ '99' 입니다";
    runItemCases(K, UDF_RecSum_83A176, {
        {"clean", clean, true, {}},
        {"a line without years is tested for its serial only", {{2, "12345"}}, false, {row(2, "12345", CheckIt)}},
        {"asset group missing", with(clean, {{3, ""}}), false, {P + "일련번호(000001)에 " + C(K, 3) + NotEnteredI}},
        {"negative years", with(clean, {{4, "-1"}, {5, "-1"}, {6, "-1"}, {7, "-1"}}), false,
         {row(4, "-01", range), row(5, "-01", range), row(6, "-01", range), row(7, "-01", range)}},
        {"range the wrong way round", with(clean, {{4, "10"}, {5, "5"}}), false,
         {P + cv(4, "010") + " => " + cv(5, "005") + " 기간이 잘못 되었습니다."}},
        // The rule only refuses negative years, although its message names 0 to 99.
        {"years above 99", with(clean, {{4, "150"}, {5, "150"}}), true, {}},
        {"a year that is no whole number ends the check", clean, false, {exceptionRow(P)}, {}, {{5, "1.5"}}},
    });
}

// Items 2 and 3 must be full dates, so "2020" fails. Items 4 and 5 take 1 or 2, items 7 and 8 take
// 1 or 3, and items 10 and 11 take 1 to 3. Nothing given passes.
TEST_F(MethodReserveChecks, DepreciationMethods) {
    use("84A176");
    runItemCases(K, UDF_RecSum_84A176, {
        {"clean",
         {{2, "20200101"}, {3, "20200301"}, {4, "1"}, {5, "2"}, {7, "1"}, {8, "3"}, {10, "2"}, {11, "3"}},
         true, {}},
        {"nothing given is no error", {}, true, {}},
        {"every item wrong",
         {{2, "20201301"}, {3, "2020"}, {4, "3"}, {5, "0"}, {7, "2"}, {8, "4"}, {10, "0"}, {11, "4"}},
         false,
         {row(2, "20201301", NotValidI), row(3, "2020", NotValidGa), row(4, "3", "은 '1' , '2' 이어야 합니다."),
          row(5, "0", "은 '1' , '2' 이어야 합니다."), row(7, "2", "은 '1' , '3' 이어야 합니다."),
          row(8, "4", "은 '1' , '3' 이어야 합니다."), row(10, "0", "은 '1' ~ '3' 이어야 합니다."),
          row(11, "4", "은 '1' ~ '3' 이어야 합니다.")}},
    });
}

// Kind item 2 is required and takes 1 to 3; items 3 and 4 must be valid dates.
TEST_F(MethodReserveChecks, ValuationMethods) {
    use("83A177");
    runItemCases(K, UDF_RecSum_83A177, {
        {"clean", {{2, "1"}, {3, "20200101"}, {4, "20200201"}}, true, {}},
        {"kind missing", {}, false, {row(2, NotEnteredI)}},
        {"kind and dates wrong", {{2, "4"}, {3, "2020010"}, {4, "20201232"}}, false,
         {row(2, "4", "는 '1' ~ '3' 입니다."), row(3, "2020010", NotValidI), row(4, "20201232", NotValidGa)}},
    });
}

// Traced on clean: 5 = 3 + 4 = 1200, 7 = 6 - 5 = 300, 8 = 6 - 7 = 1200, 9 = 2 + 8 = 1300, 10 = 9,
// 14 = 13 - 12 = 300, 15 = 13 - 14 = 500, and 16 = 10 - 11 - 15 = 1300 - 100 - 500 = 700.
TEST_F(MethodReserveChecks, SupportDeductions) {
    use("83A178");
    const Items clean{{2, "100"},  {3, "1000"}, {4, "200"},  {5, "1200"},  {6, "1500"},
                      {7, "300"},  {8, "1200"}, {9, "1300"}, {10, "1300"}, {11, "100"},
                      {12, "500"}, {13, "800"}, {14, "300"}, {15, "500"},  {16, "700"}};
    // Item 6 below item 5: item 7 must then be 0.
    const Items below = with(clean, {{6, "1000"}, {7, "0"}, {8, "1000"}, {9, "1100"}, {10, "1100"}, {16, "500"}});
    // In "every result 0", item 10 stays 0 like item 9, so the 10-against-9 rule is the only one
    // silent. In the second-difference case, 900 > 800 forces item 14 to 0; items 15 = 800 - 5 =
    // 795 and 16 = 1300 - 100 - 795 = 405 are kept right so only item 14 reports.
    runItemCases(K, UDF_RecSum_83A178, {
        {"clean", clean, true, {}},
        {"difference below 0 and 0", below, true, {}},
        {"difference below 0 but an amount", with(below, {{7, "10"}, {8, "990"}, {9, "1090"}, {10, "1090"}, {16, "490"}}),
         false, {P + cv(6, "1,000") + " - " + cv(5, "1,200") + "이 음수이면 " + cv(7, "10") + "은 '0'이어야 합니다."}},
        {"every result 0", {{2, "100"}, {3, "1000"}, {4, "200"}, {6, "1500"}, {11, "100"}, {12, "500"}, {13, "800"}},
         false,
         {P + cv(5, "0") + "이 " + cv(3, "1,000") + " + " + cv(4, "200") + NotEqualGwa,
          P + cv(7, "0") + "이 " + cv(6, "1,500") + " - " + cv(5, "0") + NotEqualGwa,
          P + cv(8, "0") + "이 " + cv(6, "1,500") + " - " + cv(7, "0") + NotEqualGwa,
          P + cv(9, "0") + "가 " + cv(2, "100") + " + " + cv(8, "0") + NotEqualGwa,
          P + cv(14, "0") + "이 " + cv(13, "800") + " - " + cv(12, "500") + NotEqualGwa,
          P + cv(15, "0") + "이 " + cv(13, "800") + " - " + cv(14, "0") + NotEqualGwa,
          P + cv(16, "0") + "가 " + cv(10, "0") + " - " + cv(11, "100") + " - " + cv(15, "0") + NotEqualGwa}},
        {"limit differs", with(clean, {{10, "1301"}, {16, "701"}}), false,
         {P + cv(10, "1,301") + "가 " + cv(9, "1,300") + "와 일치하지 않습니다."}},
        {"second difference below 0 but an amount", with(clean, {{12, "900"}, {14, "5"}, {15, "795"}, {16, "405"}}), false,
         {P + cv(13, "800") + " - " + cv(12, "900") + "이 음수이면 " + cv(14, "5") + "은 '0'이어야 합니다."}},
        {"an amount with a fraction ends the check", clean, false, {exceptionRow(P)}, {}, {{4, "200.5"}}},
    });
}

// Also 6 = 5 × 10/100 = 100, 7 = min(4, 6) = min(23, 100) = 23, 4 = 11 + 12 = 20 + 3, and 8 = 9 +
// 10 = 3000.
TEST_F(MethodReserveChecks, PromissoryNoteCredit) {
    use("83A179");
    // Notes of 100 below the first part (1,000): nothing is left for the second part, whose
    // credit is 2,000 x 15 / 10,000 = 3.
    const Items clean{{2, "갑법인"}, {3, "100"},  {4, "23"},   {5, "1000"}, {6, "100"},  {7, "23"},
                      {8, "3000"},   {9, "1000"}, {10, "2000"}, {11, "20"},  {12, "3"}};
    // Text for the notes left after the first part, used in the item-12 messages.
    const auto dText = [&](const std::string& d) { return C(K, 3) + "(" + d + ")[공제대상금액(가)차감후금액])"; };
    // With notes 1500, the first part goes negative (1000 - 1500) while item 11 is 20, and 500 is
    // left against the second part. With notes 5000, 4000 is left, more than 2000, so item 12 must
    // be 0. In the fraction case the name message comes before the exception row, so the name is
    // checked before the notes are read.
    runItemCases(K, UDF_RecSum_83A179, {
        {"clean", clean, true, {}},
        {"name missing", with(clean, {{2, ""}}), false, {row(2, NotEnteredI)}},
        {"notes cover the first part", with(clean, {{3, "1500"}}), false,
         {P + cv(11, "20") + " 은 (" + cv(9, "1,000") + " - " + cv(3, "1,500") + ")값이 음수일때 0이 아니면 오류입니다.",
          P + cv(12, "3") + " 은 (" + cv(10, "2,000") + " - " + dText("500") + " x 공제율(15/10,000) " + NotEqualGwa}},
        {"notes cover both parts", with(clean, {{3, "5000"}, {11, "0"}, {4, "3"}, {7, "3"}}), false,
         {P + cv(12, "3") + " 은 (" + cv(10, "2,000") + " - " + dText("4,000") + "값이 음수일때 0이 아니면 오류입니다."}},
        {"totals, limit and credit", with(clean, {{4, "24"}, {8, "3001"}, {6, "101"}, {7, "22"}}), false,
         {P + cv(4, "24") + " 은 " + cv(11, "20") + " + " + cv(12, "3") + " 와 일치하지 않습니다.",
          P + cv(8, "3,001") + " 은 " + cv(9, "1,000") + " + " + cv(10, "2,000") + " 와 일치하지 않습니다.",
          P + cv(6, "101") + " 은 " + cv(5, "1,000") + " x 10/100 " + NotEqualGwa,
          P + cv(7, "22") + "이 " + cv(4, "24") + "과 " + cv(6, "101") + " 중 적은값과 일치하지 않습니다."}},
        {"notes with a fraction end the check after the name", with(clean, {{2, ""}}), false,
         {row(2, NotEnteredI), exceptionRow(P)}, {}, {{3, "1.5"}}},
    });

    use("84A179");
    // Item 3 = 4 + 5 = 100 + 200 = 300, and kind item 2 takes 1 to 7.
    const Items line{{2, "1"}, {3, "300"}, {4, "100"}, {5, "200"}};
    runItemCases(K, UDF_RecSum_84A179, {
        {"clean", line, true, {}},
        {"kind 8", with(line, {{2, "8"}}), false, {P + cv(2, "8") + "은 '1' ~ '7'가 아닙니다."}},
        {"kind 0", with(line, {{2, "0"}}), false, {P + cv(2, "0") + "은 '1' ~ '7'가 아닙니다."}},
        {"a Korean kind shows whole", line, false, {P + cv(2, "가") + "은 '1' ~ '7'가 아닙니다."}, {}, {{2, "가"}}},
        {"total", with(line, {{3, "301"}}), false,
         {P + cv(3, "301") + " 은 " + cv(4, "100") + " + " + cv(5, "200") + " 와 일치하지 않습니다."}},
        // An empty kind has no first character: the check ends before the total.
        {"kind missing", with(line, {{2, ""}, {3, "301"}}), false, {exceptionRow(P)}},
    });
}

TEST_F(MethodReserveChecks, BusinessLossReserve) {
    use("83A180");
    // Item 8 = 6 + 7 = 250. Rate item 3 holds hundredths of a percent: 3000 appears as 30%, and
    // limit 4 = 1000 × 30% = 300.
    const Items clean{{2, "1000"}, {3, "3000"}, {4, "300"}, {5, "500"}, {6, "200"}, {7, "50"}, {8, "250"}, {9, "250"}};
    // A negative item 2 requires limit 0, so -1000 with 300 fails. A rate written as 30.00 is no
    // whole number and ends the check.
    runItemCases(K, UDF_RecSum_83A180, {
        {"clean", clean, true, {}},
        {"rate other than 30 %", with(clean, {{3, "2000"}, {4, "200"}}), false, {P + cv(3, "20%") + "은30%입니다."}},
        {"loss and no limit", with(clean, {{2, "-1000"}, {4, "0"}}), true, {}},
        {"loss and a limit", with(clean, {{2, "-1000"}}), false,
         {P + cv(2, "-1,000") + "이 음수인 경우, " + cv(4, "300") + "은 '0'이어야 합니다."}},
        {"limit other than 30 %", with(clean, {{4, "301"}}), false,
         {P + cv(4, "301") + "이 " + cv(2, "1,000") + " x 30% 와  일치하지 않습니다."}},
        {"disallowed total", with(clean, {{8, "251"}}), false,
         {P + cv(8, "251") + "가 " + cv(6, "200") + " + " + cv(7, "50") + NotEqualGwa}},
        {"a rate that is no whole number ends the check", clean, false, {exceptionRow(P)}, {}, {{3, "30.00"}}},
    });

    use("84A180");
    // Item 8 = 6 - 7 = 600 and item 11 = 9 + 10 = 300. Item 3 is a six-digit year and month.
    const Items line{{2, "000001"}, {3, "202001"}, {6, "1000"}, {7, "400"}, {8, "600"}, {9, "100"}, {10, "200"}, {11, "300"}};
    runItemCases(K, UDF_RecSum_84A180, {
        {"clean", line, true, {}},
        {"totals line without year", with(line, {{2, "999999"}, {3, ""}}), true, {}},
        // No emptiness test: an empty year-month of a detail line is no date either.
        {"detail line without year", with(line, {{3, ""}}), false, {row(3, "", NotValidGa)}},
        {"serial and sums", with(line, {{2, "00001"}, {8, "601"}, {11, "301"}}), false,
         {row(2, "00001", CheckIt), P + cv(8, "601") + "이 " + cv(6, "1,000") + " - " + cv(7, "400") + NotEqualGwa,
          P + cv(11, "301") + "가 " + cv(9, "100") + " + " + cv(10, "200") + NotEqualGwa}},
    });
}

// Gain item 7 = 5 - 6 = 1000 - 600 = 400.
TEST_F(MethodReserveChecks, ShipAcquisition) {
    use("83A182");
    const Items clean{{2, "000001"}, {3, "화물선"}, {4, "20200101"}, {5, "1000"}, {6, "600"}, {7, "400"}};
    // Serial 999999 skips the kind and date rules, and a line with only a serial is tested for
    // that serial alone.
    runItemCases(K, UDF_RecSum_83A182, {
        {"clean", clean, true, {}},
        {"a line without amounts is tested for its serial only", {{2, "0000a1"}}, false, {row(2, "0000a1", CheckIt)}},
        {"gain", with(clean, {{7, "401"}}), false,
         {P + cv(7, "401") + " 이 " + cv(5, "1,000") + " - " + cv(6, "600") + NotEqualGwa}},
        {"kind and date missing", with(clean, {{3, ""}, {4, ""}}), false, {row(3, NotEnteredGa), row(4, NotEnteredGa)}},
        {"date that is no date", with(clean, {{4, "20201301"}}), false, {row(4, "20201301", NotValidGa)}},
        {"totals line", with(clean, {{2, "999999"}, {3, ""}, {4, ""}}), true, {}},
    });

    use("84A182");
    // A detail line needs a valid date in item 3 and a name in item 4. Serial 000000 on an
    // otherwise empty line reports only its serial.
    const Items line{{2, "000001"}, {3, "20200101"}, {4, "신조선"}, {5, "5000"}};
    runItemCases(K, UDF_RecSum_84A182, {
        {"clean", line, true, {}},
        {"date and name missing", with(line, {{3, ""}, {4, ""}}), false, {row(3, NotEnteredI), row(4, NotEnteredI)}},
        {"date that is no date", with(line, {{3, "20200230"}}), false, {row(3, "20200230", NotValidI)}},
        {"serial 0 spares the line", {{2, "000000"}}, false, {row(2, "000000", CheckIt)}},
        {"totals line", {{2, "999999"}}, true, {}},
        // Read as a number on a detail line, a serial with a letter ends the check.
        {"serial with a letter", with(line, {{2, "00000a"}}), false, {row(2, "00000a", CheckIt), exceptionRow(P)}},
    });
}

TEST_F(MethodReserveChecks, SocialCapitalReserve) {
    use("83A183");
    // Rate item 3 = 500 appears as 5%. Limit 4 = 10000 × 5% = 500, excess 6 = 5 - 4 = 100, total 8
    // = 6 + 7 = 100, and remainder 9 = 5 - 6 - 7 = 500.
    const Items clean{{2, "10000"}, {3, "500"}, {4, "500"}, {5, "600"}, {6, "100"}, {7, "0"}, {8, "100"}, {9, "500"}};
    // With 400 booked against a limit of 500, the difference is negative and excess item 6 must be
    // 0; 50 fails. The former rate of 15% passes with limit 1500.
    runItemCases(K, UDF_RecSum_83A183, {
        {"clean", clean, true, {}},
        {"former rate", with(clean, {{3, "1500"}, {4, "1500"}, {5, "1600"}, {9, "1500"}}), true, {}},
        {"rate neither 5 nor 15 %", with(clean, {{3, "1000"}, {4, "1000"}, {5, "1100"}, {9, "1000"}}), false,
         {P + cv(3, "10%") + "은 5% 또는 15%(종전의 규정 적용시) 입니다."}},
        {"limit", with(clean, {{4, "501"}}), false,
         {P + cv(4, "501") + "이 " + cv(2, "10,000") + " x " + cv(3, "5%") + " 과 일치하지 않습니다."}},
        {"booked below the limit and an excess", with(clean, {{5, "400"}, {6, "50"}, {8, "50"}, {9, "350"}}), false,
         {P + cv(5, "400") + " - " + cv(4, "500") + "가 음수 일 경우 " + cv(6, "50") + "이 '0'또는 " + cv(5, "400") +
          " - " + cv(4, "500") + " 과 일치하지 않습니다."}},
        {"booked below the limit and no excess", with(clean, {{5, "400"}, {6, "0"}, {8, "0"}, {9, "400"}}), true, {}},
        {"totals", with(clean, {{8, "101"}, {9, "499"}}), false,
         {P + cv(8, "101") + "가 " + cv(6, "100") + " + " + cv(7, "0") + NotEqualGwa,
          P + cv(9, "499") + "이 " + cv(5, "600") + " - " + cv(6, "100") + " - " + cv(7, "0") + NotEqualGwa}},
        {"an amount with a fraction ends the check", clean, false, {exceptionRow(P)}, {}, {{2, "1.5"}}},
    });

    use("84A183");
    // Item 12 = 5 - 6 - 7 = 700, 16 = 13 + 14 + 15 = 60, 17 = 11 + 16 = 100, and 19 = 17 - 18 =
    // 30.
    const Items line{{2, "000001"}, {3, "202001"}, {5, "1000"},  {6, "200"},  {7, "100"},  {11, "40"},
                     {12, "700"},   {13, "10"},   {14, "20"},   {15, "30"},  {16, "60"},  {17, "100"},
                     {18, "70"},    {19, "30"}};
    const std::string off = " 과 일치하지 않습니다.";
    // In "every total", later rules use the case's own wrong values: 40 + 61 = 101 ≠ 102 and 102 -
    // 70 = 32 ≠ 33, so all four report.
    runItemCases(K, UDF_RecSum_84A183, {
        {"clean", line, true, {}},
        {"totals line without year", with(line, {{2, "999999"}, {3, ""}}), true, {}},
        {"year missing", with(line, {{3, ""}}), false, {row(3, NotEnteredGa)}},
        {"year that is no year", with(line, {{3, "202013"}}), false, {row(3, "202013", NotValidGa)}},
        {"serial 0", with(line, {{2, "000000"}}), false, {row(2, "000000", CheckIt)}},
        {"every total", with(line, {{12, "701"}, {16, "61"}, {17, "102"}, {19, "33"}}), false,
         {P + cv(12, "701") + "가 " + cv(5, "1,000") + " - " + cv(6, "200") + " - " + cv(7, "100") + off,
          P + cv(16, "61") + "가 " + cv(13, "10") + " + " + cv(14, "20") + " + " + cv(15, "30") + off,
          P + cv(17, "102") + "가 " + cv(11, "40") + " + " + cv(16, "61") + off,
          P + cv(19, "33") + "이 " + cv(17, "102") + " - " + cv(18, "70") + off}},
    });

    use("83A184");
    // Item 6 = 7 + … + 14 = 360 and item 15 = 5 - 6 = 640. From here on, this local named use
    // hides the fixture's use() for the rest of the test body.
    const Items use{{2, "1"},  {3, "20200101"}, {4, "20201231"}, {5, "1000"}, {6, "360"}, {7, "10"}, {8, "20"},
                    {9, "30"}, {10, "40"},      {11, "50"},      {12, "60"},  {13, "70"}, {14, "80"}, {15, "640"}};
    // Kinds appear padded to two digits. In "totals", item 15 is compared against the case's 361:
    // 1000 - 361 = 639 ≠ 640.
    runItemCases(K, UDF_RecSum_83A184, {
        {"clean", use, true, {}},
        {"kind 0", with(use, {{2, "0"}}), false, {row(2, "00", "가  올바르지 않습니다.")}},
        {"kind 4", with(use, {{2, "4"}}), false, {row(2, "04", "가  올바르지 않습니다.")}},
        // The test lets negative kinds through.
        {"kind -1", with(use, {{2, "-1"}}), true, {}},
        {"dates", with(use, {{3, ""}, {4, "20201232"}}), false, {row(3, NotEnteredGa), row(4, "20201232", NotValidGa)}},
        {"totals", with(use, {{6, "361"}}), false,
         {P + cv(6, "361") + " 가 " + cv(7, "10") + " + " + cv(8, "20") + " + " + cv(9, "30") + " + " + cv(10, "40") +
              " + " + cv(11, "50") + " + " + cv(12, "60") + " + " + cv(13, "70") + " + " + cv(14, "80") + off,
          P + cv(15, "640") + "이 " + cv(5, "1,000") + " - " + cv(6, "361") + off}},
    });
}

TEST_F(MethodReserveChecks, RelocationReport) {
    use("83A185");
    const std::string off = " 과 일치하지 않습니다.";
    // Item 9 = 10 + 11 + 12 + 13 = 100 and item 14 = 15 + 16 + 17 + 18 = 200. Kind item 19 = 1 is
    // accepted and 3 is not.
    const Items clean{{2, "000001"}, {3, "20200101"}, {4, "20201231"}, {5, "서울"}, {6, "부산"},
                      {7, "제조업"},   {8, "제조업"},     {9, "100"},      {10, "10"},  {11, "20"},
                      {12, "30"},     {13, "40"},       {14, "200"},     {15, "50"},  {16, "50"},
                      {17, "50"},     {18, "50"},       {19, "1"}};
    runItemCases(K, UDF_RecSum_83A185, {
        {"clean", clean, true, {}},
        {"texts missing", with(clean, {{3, ""}, {4, ""}, {5, ""}, {6, ""}, {7, ""}, {8, ""}, {19, ""}}), false,
         {row(3, NotEnteredI), row(4, NotEnteredI), row(5, NotEnteredGa), row(6, NotEnteredGa), row(7, NotEnteredI),
          row(8, NotEnteredI), row(19, NotEnteredI)}},
        {"number, dates and kind wrong", with(clean, {{2, "00000a"}, {3, "20201301"}, {4, "2020"}, {19, "3"}}), false,
         {row(2, "00000a", CheckIt), row(3, "20201301", NotValidI), row(4, "2020", NotValidI), row(19, "3", NotValidI)}},
        {"totals", with(clean, {{9, "101"}, {14, "201"}}), false,
         {P + cv(9, "101") + "가 " + cv(10, "10") + " + " + cv(11, "20") + " + " + cv(12, "30") + " + " + cv(13, "40") + off,
          P + cv(14, "201") + "가 " + cv(15, "50") + " + " + cv(16, "50") + " + " + cv(17, "50") + " + " + cv(18, "50") + off}},
    });

    use("84A185");
    // Item 4 is the serial here and item 2 is a six-digit number.
    const Items line{{2, "000001"}, {3, "1"}, {4, "000001"}, {5, "토지"}, {6, "서울"}, {8, "20200101"}, {9, "1000"}, {10, "800"}};
    // With item 9 at 0, the texts and date are not required. Serial 999999 in item 4 still tests
    // items 2 and 3. The serial message comes before the missing-kind message.
    runItemCases(K, UDF_RecSum_84A185, {
        {"clean", line, true, {}},
        {"particulars missing", with(line, {{5, ""}, {6, ""}, {8, ""}}), false,
         {row(5, NotEnteredI), row(6, NotEnteredGa), row(8, NotEnteredI)}},
        {"date that is no date", with(line, {{8, "20201301"}}), false, {row(8, "20201301", "을 확인하십시오.")}},
        {"a line with one amount only", with(line, {{9, "0"}, {5, ""}, {6, ""}, {8, ""}}), true, {}},
        {"totals line still tests its head", {{2, "x"}, {3, "3"}, {4, "999999"}, {9, "1000"}, {10, "800"}}, false,
         {row(2, "x", CheckIt), row(3, "3", NotValidI)}},
        {"kind missing and serial 0", with(line, {{3, ""}, {4, "000000"}}), false,
         {row(4, "000000", CheckIt), row(3, NotEnteredI)}},
    });
}

}  // namespace
