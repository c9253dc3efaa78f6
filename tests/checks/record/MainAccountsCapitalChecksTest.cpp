// The checks of the statement of main accounts (B) (83A143) and of the capital and reserves
// adjustment (83A144, 84A144): account-line codes and results, section sums, the line
// identity d = a - b + c in its two wordings, the form revision of line 7, loss lines.
#include "tests/checks/record/RecordChecksFixture.h"

namespace {

// Message tail for the rules whose compared item takes the particle 과. The item-71 and tax-sum
// cases spell out their own tails ending in 와 instead.
const std::string Gwa = "과 일치하지 않습니다.";

// An empty subclass that gives these tests their own group name while keeping the RecordChecksTest
// setup.
class MainAccountsCapitalChecks : public RecordChecksTest {};

TEST_F(MainAccountsCapitalChecks, MainAccounts) {
    const std::string K = "83A143", P = prefix(K);
    // Line 1: a 100, b 300, c 500, result b - a; column totals follow.
    const Items line1{{2, "1"}, {3, "8"}, {4, "100"}, {5, "300"}, {6, "500"}, {7, "200"},
                      {38, "100"}, {39, "300"}, {40, "500"}, {41, "200"}};
    // Builds the expected result message from the case's own values, so each failing case names
    // the amounts it used. v.at throws when items 4–7 are absent, so it is only given full lines.
    auto resultRow = [&](const Items& v) {
        return P + CV(K, 7, v.at(7)) + "이 (" + CV(K, 5, v.at(5)) + " - " + CV(K, 4, v.at(4)) + ") 또는, (" +
               CV(K, 5, v.at(5)) + ", " + CV(K, 6, v.at(6)) + " 중 큰 금액) - " + CV(K, 4, v.at(4)) + ")" + Gwa;
    };
    // max(300, 500) - 100 = 400, the second wording of the result rule.
    const Items larger = with(line1, {{7, "400"}, {41, "400"}});
    // A result of 300 matches neither 300 - 100 = 200 nor 500 - 100 = 400, so exactly one message
    // is expected.
    const Items neither = with(line1, {{7, "300"}, {41, "300"}});
    // With b 500 and c 300, both wordings give 500 - 100 = 400, so a result of 200 (which is c -
    // a) fails.
    const Items bAboveC = with(line1, {{5, "500"}, {6, "300"}, {7, "200"}, {39, "500"}, {40, "300"}});
    // In "two subtractions", item 66 should be 10 - 3 - 2 = 5, not 4. Item 71 = 10 equals 63 + 67
    // = 10 + 0, so only item 66 reports. In "item 71 takes its own particles", item 71 = 1 against
    // 0 + 0 fails with 가 and 와.
    runItemCases(K, UDF_RecSum_83A143, {
        {"all 0, codes empty", {}, true, {}},
        {"b - a", line1, true, {}},
        {"the larger of b and c, less a", larger, true, {}},
        {"neither", neither, false, {resultRow(neither)}},
        {"b above c: c - a does not pass", bAboveC, false, {resultRow(bAboveC)}},
        {"line 1 with code 8", with(line1, {{3, "8"}}), true, {}},
        {"line 1 without codes", with(line1, {{2, ""}, {3, ""}}), false,
         {P + C(K, 2) + "코드는 1 ~ 8 입니다.", P + C(K, 3) + "코드는 1 ~ 8 입니다."}},
        {"line 5 with code 6", {{26, "6"}, {27, "1"}, {28, "1"}, {31, "-1"}, {38, "1"}, {41, "-1"}}, false,
         {P + C(K, 26) + "코드는 1 ~ 5 입니다."}},
        // Byte-wise ranges would let "10" through; it is no code of the form.
        {"code 10", line1, false, {P + C(K, 2) + "코드는 1 ~ 8 입니다."}, {}, {{2, "10"}}},
        {"difference section", {{45, "1"}}, false, {P + CV(K, 45, "1") + "이 " + CV(K, 44, "0") + " - " + CV(K, 43, "0") + Gwa}},
        {"two subtractions", {{63, "10"}, {64, "3"}, {65, "2"}, {66, "4"}, {71, "10"}, {72, "3"}, {73, "2"}, {74, "4"}},
         false, {P + CV(K, 66, "4") + "이 " + CV(K, 63, "10") + " - " + CV(K, 64, "3") + " - " + CV(K, 65, "2") + Gwa}},
        {"item 71 takes its own particles", {{71, "1"}}, false,
         {P + CV(K, 71, "1") + "가 " + CV(K, 63, "0") + " + " + CV(K, 67, "0") + "와 일치하지 않습니다."}},
        {"blank amount", line1, false, {plainExceptionRow(P)}, {37}},
    });
}

TEST_F(MainAccountsCapitalChecks, CapitalAndReserves) {
    const std::string K = "83A144", P = prefix(K);
    // Expected message for item d against the sum of items a, a + 1 and a + 2, with result as the
    // computed value. The brace parameter lets the line-6 case expect its wording without the
    // space after the brace.
    auto computed = [&](int a, int d, const Items& v, const std::string& result, const char* brace = ")금액은 { ") {
        // Items the case leaves out read as "0", so a sparse Items still yields the full message.
        auto x = [&](int n) { return v.count(n) ? v.at(n) : std::string("0"); };
        return P + C(K, d) + "(" + x(d) + brace + CV(K, a, x(a)) + " - " + CV(K, a + 1, x(a + 1)) + " + " +
               CV(K, a + 2, x(a + 2)) + " }의 계산금액(" + result + ")과 일치 해야 합니다.";
    };
    // Line 2 broken by 1 won (10 - 0 + 5 is 15, not 14); totals and line E follow the items.
    const Items line2{{6, "10"}, {8, "5"}, {9, "14"}, {28, "10"}, {30, "5"}, {31, "14"},
                      {48, "10"}, {50, "5"}, {51, "14"}};
    // Line 7 of the new form, carried into the totals.
    const Items line7{{52, "10"}, {55, "10"}, {28, "10"}, {31, "10"}, {48, "10"}, {51, "10"}};
    // Taxes B 5 and C 3, their sum D 8, line E = T + A - D.
    const Items taxes{{36, "5"}, {39, "5"}, {40, "3"}, {43, "3"}, {44, "8"}, {47, "8"}, {48, "-8"}, {51, "-8"}};
    businessYearFrom("20070101");
    // In "tax sum off", D = 9 is not B + C = 5 + 3. Items 48 and 51 move to -9 with it, so line E
    // still holds and only items 44 and 47 report.
    runItemCases(K, UDF_RecSum_83A144, {
        {"all 0", {}, true, {}},
        {"line 2 broken: both wordings", line2, false,
         {computed(6, 9, line2, "15"), computed(28, 31, line2, "15"),
          P + CV(K, 9, "14") + "이 " + CV(K, 6, "10") + " - " + CV(K, 7, "0") + " + " + CV(K, 8, "5") + Gwa,
          computed(48, 51, line2, "15")}},
        {"line 6 without the blank", {{27, "1"}, {31, "1"}, {51, "1"}}, false,
         {computed(24, 27, {{27, "1"}}, "0", ")금액은 {"), computed(28, 31, {{31, "1"}}, "0"),
          computed(48, 51, {{51, "1"}}, "0")}},
        {"line 7 on the new form", line7, true, {}},
        {"line 7 broken", with(line7, {{55, "9"}, {31, "9"}, {51, "9"}}), false,
         {computed(52, 55, {{52, "10"}, {55, "9"}}, "10"), computed(28, 31, {{28, "10"}, {31, "9"}}, "10"),
          computed(48, 51, {{48, "10"}, {51, "9"}}, "10")}},
        {"taxes and line E", taxes, true, {}},
        {"tax sum off", with(taxes, {{44, "9"}, {47, "9"}, {48, "-9"}, {51, "-9"}}), false,
         {P + CV(K, 44, "9") + "은 " + CV(K, 36, "5") + " + " + CV(K, 40, "3") + "와 일치하지 않습니다.",
          P + CV(K, 47, "9") + "은 " + CV(K, 39, "5") + " + " + CV(K, 43, "3") + "와 일치하지 않습니다."}},
        {"blank amount of the last rule", {}, false, {plainExceptionRow(P)}, {47}},
    });
    businessYearFrom("20061231");
    runItemCases(K, UDF_RecSum_83A144, {
        {"line 7 left out on the old form", line7, false,
         {P + CV(K, 28, "10") + "이 " + CV(K, 2, "0") + " + " + CV(K, 6, "0") + " + " + CV(K, 10, "0") + " + " +
              CV(K, 14, "0") + " + " + CV(K, 19, "0") + " + " + CV(K, 24, "0") + Gwa,
          P + CV(K, 31, "10") + "은 " + CV(K, 5, "0") + " + " + CV(K, 9, "0") + " + " + CV(K, 13, "0") + " + " +
              CV(K, 17, "0") + " + " + CV(K, 22, "0") + " + " + CV(K, 27, "0") + Gwa}},
    });
    // A start that is no number. The line-2 message still comes first, so the date is read only
    // after the earlier rules have run; then the exception row ends the check.
    businessYearFrom("x");
    runItemCases(K, UDF_RecSum_83A144, {
        {"start not a number after line 4", line2, false,
         {computed(6, 9, line2, "15"), plainExceptionRow(P)}},
    });
}

// Deduction item 10 = 7 + 8 + 9 = 30, and remainder item 13 = 6 - 10 = 100 - 30 = 70.
TEST_F(MainAccountsCapitalChecks, CarriedForwardLosses) {
    const std::string K = "84A144", P = prefix(K);
    // Serial 000001 with an eight-digit date marks a detail line whose amounts all agree.
    const Items clean{{2, "000001"}, {3, "20201231"}, {4, "100"}, {6, "100"}, {7, "30"}, {10, "30"}, {13, "70"}};
    // Raising item 10 to 31 breaks both rules: 30 + 0 + 0 ≠ 31, and 100 - 31 = 69 ≠ 70. Serial
    // 999999 passes with the same sums off, so that line skips the sum rules. A lone bad serial
    // with no amounts also passes.
    runItemCases(K, UDF_RecSum_84A144, {
        {"clean", clean, true, {}},
        {"nothing but a bad serial", {{2, "12"}}, true, {}},
        {"deduction off", with(clean, {{10, "31"}}), false,
         {P + CV(K, 10, "31") + "가 " + CV(K, 7, "30") + " + " + CV(K, 8, "0") + " + " + CV(K, 9, "0") + Gwa,
          P + CV(K, 13, "70") + "가 " + CV(K, 6, "100") + " - " + CV(K, 10, "31") + "와 일치하지 않습니다."}},
        {"bad date and serial", with(clean, {{2, "12345"}, {3, "20201301"}}), false,
         {P + CV(K, 2, "12345") + "를 확인하십시오.", P + CV(K, 3, "20201301") + "가 올바르지 않습니다."}},
        {"totals line with sums off", with(clean, {{2, "999999"}, {10, "31"}}), true, {}},
        {"blank amount before any rule", with(clean, {{2, "1"}}), false, {plainExceptionRow(P)}, {6}},
    });
}

}  // namespace
