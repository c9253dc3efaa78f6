// The checks of the standard income statements: general corporation (83A115, with rule tags)
// and financial corporation (83A116). Sums are exact; the corporation kind "50" skips the
// net-income rule; titled detail lines need their titles and come before the remainder.
#include "tests/checks/record/RecordChecksFixture.h"

namespace {

// Ending of every sum-rule row, placed after the item and the terms it is compared with.
const std::string NoMatch = " 값과 일치하지 않습니다.";
// Ending of the row for new-form items filled in while the business year starts on the old form.
const std::string OldFormEnding = " 는 입력할 수 없는 항목입니다.(정기신고시에는 구서식으로 신고하셔야 합니다.)";
// Ending of the row listing items that must stay 0 on the new form.
const std::string Deleted = " 는 삭제된 항목이므로 '0'이 아니면 오류입니다.";
// Ending of the row raised when the remainder line (라) has an amount while one of the titled lines
// (가), (나), (다) is not filled; the row opens with the remainder amount.
const std::string OtherAmount = ")이 0이 아닌 경우 (가),(나),(다)의 계정과목명과 금액이 먼저 입력되어야 합니다.";

class IncomeStatementChecks : public RecordChecksTest {};

// Sales 1,000, cost 600, selling expenses 150 of which 50 in three titled lines, operating
// income 250, non-operating income 30 and expenses 80, income before tax 200, tax 40.
const Items General{{2, "1000"}, {3, "1000"}, {10, "600"}, {11, "600"}, {13, "600"}, {21, "400"}, {22, "150"},
                    {23, "100"}, {37, "50"},  {88, "광고비"}, {89, "20"}, {90, "소모품"}, {91, "20"}, {92, "잡비"},
                    {93, "10"},  {38, "250"}, {39, "30"}, {40, "30"}, {55, "80"}, {56, "80"}, {82, "200"},
                    {83, "40"},  {84, "160"}};

TEST_F(IncomeStatementChecks, GeneralCorporation) {
    const std::string K = "83A115", P = prefix(K);
    // 83A115 rows carry a tag made from the rule number plus 100: rule 1 gives [83A115101] and
    // rule 22 gives [83A115122].
    auto tagged = [&](int rule) { return "[83A115" + std::to_string(100 + rule) + "]" + P; };
    // Non-operating expenses 72 made of titled lines; interest 56 keeps their total 55 at 80.
    const Items titled = with(General, {{104, "가"}, {105, "10"}, {106, "나"}, {107, "10"}, {108, "다"},
                                             {109, "10"}, {110, "1000"}, {72, "1030"}, {56, "-950"}});
    // The business year start chooses the form. From 20070101 the new-form rules run; at 20061231
    // (below) the old-form rules run.
    businessYearFrom("20070101");
    // Any kind other than 50 keeps rule 21, the net-income rule, running.
    corpKind("10");
    // Cases that change one amount rebalance every total above it, so only the intended rule
    // fails. For the -500 detail amount, item 37 becomes -500 + 20 + 10 = -470 and item 22 becomes
    // 100 - 470 = -370. Operating income becomes 400 + 370 = 770, income before tax 770 + 30 - 80
    // = 720 and net income 680, leaving rule 22's missing-title row alone. Two blank titles give
    // their rows in item order, rule 22 before 24.
    runItemCases(K, UDF_RecSum_83A115, {
        {"clean", General, true, {}},
        {"sales 1 won over: tagged rows", with(General, {{2, "1001"}}), false,
         {tagged(1) + CV(K, 2, "1,001") + " 은 " + CV(K, 3, "1,000") + " + " + CV(K, 4, "0") + " + " + CV(K, 5, "0") +
              " + " + CV(K, 6, "0") + " + " + CV(K, 7, "0") + " + " + CV(K, 8, "0") + " + " + CV(K, 9, "0") + NoMatch,
          tagged(5) + CV(K, 21, "400") + " 은 " + CV(K, 2, "1,001") + " - " + CV(K, 10, "600") + NoMatch}},
        {"deleted item on the new form", with(General, {{81, "1"}}), false,
         {tagged(18) + zeroList(K, {73, 74, 78, 79, 81}, {{81, "1"}}) + Deleted}},
        {"net income off", with(General, {{84, "161"}}), false,
         {tagged(21) + CV(K, 84, "161") + " 은 " + CV(K, 82, "200") + " - " + CV(K, 83, "40") + NoMatch}},
        {"negative detail amount without its title",
         with(General, {{88, ""}, {89, "-500"}, {37, "-470"}, {22, "-370"}, {38, "770"}, {82, "720"}, {84, "680"}}),
         false, {tagged(22) + CV(K, 89, "-500") + "이 0보다 큰경우 " + C(K, 88) + "()" + " 반드시 입력하여야 합니다."}},
        {"two blank titles, one row each, in order", with(General, {{88, ""}, {92, ""}}), false,
         {tagged(22) + CV(K, 89, "20") + "이 0보다 큰경우 " + C(K, 88) + "()" + " 반드시 입력하여야 합니다.",
          tagged(24) + CV(K, 93, "10") + "이 0보다 큰경우 " + C(K, 92) + "()" + " 반드시 입력하여야 합니다."}},
        {"remainder with all three detail lines", titled, true, {}},
        {"remainder with a detail amount 0",
         with(titled, {{106, ""}, {107, "0"}, {72, "1020"}, {56, "-940"}}), false,
         {tagged(33) + "기타영업외비용의 (라)항목의 금액(1,000" + OtherAmount}},
        {"no remainder, no row", with(General, {{91, "0"}, {90, ""}, {37, "30"}, {22, "130"}, {38, "270"},
                                                     {82, "220"}, {84, "180"}}),
         true, {}},
        {"blank amount: the empty tag", General, false, {"[]" + P + "예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다."},
         {2}},
    });
    // Kind 50 skips rule 21, so a net income 1 won off passes.
    corpKind("50");
    runItemCases(K, UDF_RecSum_83A115, {{"kind 50: no net-income rule", with(General, {{84, "161"}}), true, {}}});
    // With that table emptied, the same input fails rule 21 again, so the kind-50 exemption
    // depends on a row in it.
    clearTable("bnak1751");
    runItemCases(K, UDF_RecSum_83A115, {
        {"no return row: the net-income rule runs", with(General, {{84, "161"}}), false,
         {tagged(21) + CV(K, 84, "161") + " 은 " + CV(K, 82, "200") + " - " + CV(K, 83, "40") + NoMatch}},
    });
    // A start of 20061231 switches to the old form, where item 73 may hold an amount.
    businessYearFrom("20061231");
    const Items oldForm = with(General, {{73, "200"}});
    // On the old form item 79 must equal 80 + 81. Item 81 alone breaks rule 14, while adding 1 to
    // item 79 and taking 1 from items 82 and 84 keeps every sum.
    runItemCases(K, UDF_RecSum_83A115, {
        {"clean old form", oldForm, true, {}},
        {"item 81 in the extraordinary losses", with(oldForm, {{81, "1"}, {79, "1"}, {82, "199"}, {84, "159"}}),
         true, {}},
        {"item 81 alone", with(oldForm, {{81, "1"}}), false,
         {tagged(14) + CV(K, 79, "0") + " 은 " + CV(K, 80, "0") + " + " + CV(K, 81, "1") + NoMatch}},
    });
    // A start that is not a number ends the check with the exception row under the empty tag, and
    // no other row is expected.
    businessYearFrom("x");
    runItemCases(K, UDF_RecSum_83A115, {
        {"start not a number after rule 9", General, false,
         {"[]" + P + "예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다."}},
    });
}

// Operating revenue 1,000 (interest), expenses 300, non-operating 50 and 20, before tax 730.
const Items Financial{{2, "1000"}, {3, "1000"}, {4, "1000"}, {18, "300"}, {19, "300"}, {20, "300"},
                      {47, "700"},  {48, "50"},  {49, "50"},  {55, "20"},  {56, "20"},  {72, "730"},
                      {73, "30"},   {74, "700"}};

TEST_F(IncomeStatementChecks, FinancialCorporation) {
    const std::string K = "83A116", P = prefix(K);
    corpKind("10");
    businessYearFrom("20070101");
    // Items 12 (300) and 51 (200) join into item 115 (500), which adds to item 2: 1000 + 500 =
    // 1500. The lower totals follow: 72 = 1200 + 50 - 20 = 1230 and 74 = 1230 - 30 = 1200. Zeroing
    // item 115 breaks both the sum of item 2 and the rule 115 = 12 + 51.
    const Items joined = with(Financial, {{12, "300"}, {51, "200"}, {115, "500"}, {2, "1500"}, {47, "1200"},
                                               {72, "1230"}, {74, "1200"}});
    // 83A116 rows carry the prefix alone, with no rule tag.
    runItemCases(K, UDF_RecSum_83A116, {
        {"clean", Financial, true, {}},
        {"joined securities gains", joined, true, {}},
        {"joined item left out", with(joined, {{115, "0"}}), false,
         {P + CV(K, 2, "1,500") + " 은 " + CV(K, 3, "1,000") + " + " + CV(K, 10, "0") + " + " + CV(K, 11, "0") + " + " +
              CV(K, 14, "0") + " + " + CV(K, 15, "0") + " + " + CV(K, 16, "0") + " + " + CV(K, 17, "0") + " + " +
              CV(K, 115, "0") + " + " + CV(K, 116, "0") + NoMatch,
          P + CV(K, 115, "0") + " 은 " + CV(K, 12, "300") + " + " + CV(K, 51, "200") + NoMatch}},
        {"deleted item", with(Financial, {{68, "1"}}), false,
         {P + zeroList(K, {63, 64, 68, 69, 71}, {{68, "1"}}) + Deleted}},
        {"remainder with a detail amount 0",
         with(Financial, {{75, "가"}, {76, "10"}, {79, "다"}, {80, "10"}, {81, "1000"}, {17, "1020"}, {4, "-20"},
                               {3, "-20"}}),
         false, {P + "기타영업수익의 (라)항목의 금액(1,000" + OtherAmount}},
    });
    corpKind("50");
    runItemCases(K, UDF_RecSum_83A116, {{"kind 50: no net-income rule", with(Financial, {{74, "1"}}), true, {}}});
    // As with 83A115, clearing the table brings back the net-income rule: item 74 must be 72 - 73
    // = 700.
    clearTable("bnak1751");
    runItemCases(K, UDF_RecSum_83A116, {
        {"no return row", with(Financial, {{74, "1"}}), false,
         {P + CV(K, 74, "1") + " 은 " + CV(K, 72, "730") + " - " + CV(K, 73, "30") + NoMatch}},
    });
    // A start of 20060101 is on the old form: item 63 carries 730, and items 115 to 118 must be 0.
    businessYearFrom("20060101");
    runItemCases(K, UDF_RecSum_83A116, {
        {"clean old form", with(Financial, {{63, "730"}}), true, {}},
        {"new-form item on the old form", with(Financial, {{63, "730"}, {115, "1"}}), false,
         {P + zeroList(K, {115, 116, 117, 118}, {{115, "1"}}) + OldFormEnding}},
    });
    businessYearFrom("x");
    // Item 2 set to 1 would break the first sum rule, yet only the untagged exception row is
    // expected, so the failure comes before rule 1.
    runItemCases(K, UDF_RecSum_83A116, {{"start not a number: before rule 1", with(Financial, {{2, "1"}}), false,
                                         {plainExceptionRow(P)}}});
}

}  // namespace
