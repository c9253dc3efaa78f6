// The checks of the standard balance sheets: general corporation assets (83A112), liabilities
// and equity (83A113), financial corporation (83A114). Each sum is exact; the form revision
// by the business-year start decides which subtotals and zero-item lists apply.
#include "tests/checks/record/RecordChecksFixture.h"

namespace {

// Endings shared by the sum rows and by the zero-list rows of items that belong to the other form
// revision.
const std::string NoMatch = " 값과 일치하지 않습니다.";
const std::string OldFormEnding = " 는 입력할 수 없는 항목입니다.(정기신고시에는 구서식으로 신고하셔야 합니다.)";

// Fixture with no additions; each test sets the business-year start with businessYearFrom before
// running cases.
class BalanceSheetChecks : public RecordChecksTest {};

// Assets: current 165 (quick 115 with a subtotal 8 of 15, inventories 50), non-current 230
// (investments 30 with long-term loans 3, tangible 200), total 395. Clean on both forms.
const Items Assets{{2, "165"}, {3, "115"},  {4, "100"},  {8, "15"},  {9, "10"},   {10, "5"},   {17, "50"},
                   {18, "50"}, {31, "230"}, {32, "30"},  {33, "20"}, {35, "3"},   {36, "3"},   {44, "7"},
                   {45, "200"}, {46, "200"}, {67, "395"}};

// A start of 20060701 selects the old form, where items 68 to 73 must be zero and are listed
// together with the nonzero values. Raising item 2 alone fails its rule and total 67; raising both
// fails only item 2.
TEST_F(BalanceSheetChecks, AssetsOldForm) {
    const std::string K = "83A112", P = prefix(K);
    businessYearFrom("20060701");
    // Item 70 belongs to the new form only: on the old form the only row is the zero list.
    const Items otherNonCurrent = with(Assets, {{70, "5"}});
    // Item 43 breaks 32 = 33 + 34 + 35 + 39 + 40 + 41 + 42 + 43 + 44 = 20 + 3 + 7 + 1 = 31 ≠ 30.
    // Signed sums hold exactly: 8 = -1,500 + 500, 3 = 100 - 1,000 = -900, 2 = -900 + 50 = -850, 67
    // = -850 + 230 = -620. When item 30 is in the trailing list, the rule row raised before it is
    // kept and the exception row is added.
    runItemCases(K, UDF_RecSum_83A112, {
        {"clean", Assets, true, {}},
        {"new-form item on the old form", otherNonCurrent, false,
         {P + zeroList(K, {68, 69, 70, 71, 72, 73}, {{70, "5"}}) + OldFormEnding}},
        {"current assets 1 won over, total follows", with(Assets, {{2, "166"}, {67, "396"}}), false,
         {P + "유동자산(166) 은 당좌자산(115) + 재고자산(50) 값과 일치하지 않습니다."}},
        {"current assets 1 won over, total does not", with(Assets, {{2, "166"}}), false,
         {P + CV(K, 2, "166") + " 은 " + CV(K, 3, "115") + " + " + CV(K, 17, "50") + NoMatch,
          P + CV(K, 67, "395") + " 은 " + CV(K, 2, "166") + " + " + CV(K, 31, "230") + NoMatch}},
        {"item 43 counts in investments", with(Assets, {{43, "1"}}), false,
         {P + CV(K, 32, "30") + " 은 " + CV(K, 33, "20") + " + " + CV(K, 34, "0") + " + " + CV(K, 35, "3") + " + " +
          CV(K, 39, "0") + " + " + CV(K, 40, "0") + " + " + CV(K, 41, "0") + " + " + CV(K, 42, "0") + " + " +
          CV(K, 43, "1") + " + " + CV(K, 44, "7") + NoMatch}},
        {"negative amounts with their sign",
         with(Assets, {{8, "-1000"}, {9, "-1500"}, {10, "500"}, {3, "-900"}, {2, "-850"}, {67, "-620"}}), true, {}},
        {"blank amount after a failed rule", with(Assets, {{2, "166"}, {67, "396"}}), false,
         {P + CV(K, 2, "166") + " 은 " + CV(K, 3, "115") + " + " + CV(K, 17, "50") + NoMatch, plainExceptionRow(P)},
         {30}},
    });
    // With this table emptied, the record is still judged on the old form.
    clearTable("bnak1750");
    runItemCases(K, UDF_RecSum_83A112, {
        {"no header row: old form", otherNonCurrent, false,
         {P + zeroList(K, {68, 69, 70, 71, 72, 73}, {{70, "5"}}) + OldFormEnding}},
    });
    // A start that is not a number fails only after rule 1 has run, so rule 1's row comes before
    // the exception row.
    businessYearFrom("x");
    runItemCases(K, UDF_RecSum_83A112, {
        {"start not a number: rule 1 first", with(Assets, {{2, "166"}, {67, "396"}}), false,
         {P + CV(K, 2, "166") + " 은 " + CV(K, 3, "115") + " + " + CV(K, 17, "50") + NoMatch, plainExceptionRow(P)}},
    });
}

// On the new form, item 70 must be 39 + 71 + 72 + 41 + 42 + 73 = 5, and 31 = 32 + 45 + 55 + 70 =
// 235, giving total 67 = 165 + 235 = 400.
TEST_F(BalanceSheetChecks, AssetsNewForm) {
    const std::string K = "83A112", P = prefix(K);
    businessYearFrom("20070101");
    const Items withOtherNonCurrent = with(Assets, {{70, "5"}, {71, "5"}, {31, "235"}, {67, "400"}});
    // On this form item 43 is in no sum, while item 68 joins quick assets 3.
    runItemCases(K, UDF_RecSum_83A112, {
        {"clean", Assets, true, {}},
        {"other non-current assets in the total", withOtherNonCurrent, true, {}},
        {"other non-current assets without their lines", with(withOtherNonCurrent, {{71, "0"}}), false,
         {P + CV(K, 70, "5") + " 은 " + CV(K, 39, "0") + " + " + CV(K, 71, "0") + " + " + CV(K, 72, "0") + " + " +
          CV(K, 41, "0") + " + " + CV(K, 42, "0") + " + " + CV(K, 73, "0") + NoMatch}},
        {"item 43 is tested by no rule", with(Assets, {{43, "1"}}), true, {}},
        {"deferred tax in quick assets", with(Assets, {{68, "1"}}), false,
         {P + CV(K, 3, "115") + " 은 " + CV(K, 4, "100") + " + " + CV(K, 5, "0") + " + " + CV(K, 6, "0") + " + " +
          CV(K, 7, "0") + " + " + CV(K, 8, "15") + " + " + CV(K, 11, "0") + " + " + CV(K, 15, "0") + " + " +
          CV(K, 68, "1") + " + " + CV(K, 16, "0") + NoMatch}},
    });
    // A start of 20061231 is still the old form, so 31 = 30 + 200 + 0 = 230 ≠ 235, and items 70
    // and 71 land in the zero list.
    businessYearFrom("20061231");
    runItemCases(K, UDF_RecSum_83A112, {
        {"the same record on the old form", withOtherNonCurrent, false,
         {P + CV(K, 31, "235") + " 은 " + CV(K, 32, "30") + " + " + CV(K, 45, "200") + " + " + CV(K, 55, "0") + NoMatch,
          P + zeroList(K, {68, 69, 70, 71, 72, 73}, {{70, "5"}, {71, "5"}}) + OldFormEnding}},
    });
}

// Liabilities 140 (current 100, non-current 40), equity 60, total 200. Clean on both forms.
const Items Liabilities{{2, "100"}, {3, "100"}, {16, "40"}, {17, "40"}, {31, "140"}, {32, "50"}, {33, "50"},
                        {35, "10"}, {36, "10"}, {41, "5"},  {42, "5"},  {48, "-5"},  {49, "-5"}, {56, "60"},
                        {57, "200"}};

// Item 31 is 2 + 16 = 140, and 57 is 31 + 56 = 200. On the new form, item 14 counts in 16 rather
// than 2, so the same record fails both sums.
TEST_F(BalanceSheetChecks, LiabilitiesAndEquity) {
    const std::string K = "83A113", P = prefix(K);
    // Item 14 is a current liability on the old form and a non-current one on the new.
    const Items provisions = with(Liabilities, {{14, "7"}, {2, "107"}, {31, "147"}, {57, "207"}});
    // With provisions, 2 = 100 + 7, 31 = 147 and 57 = 207 all hold on the old form. Item 7 must
    // equal 8 + 9 + 10.
    businessYearFrom("20060101");
    runItemCases(K, UDF_RecSum_83A113, {
        {"clean", Liabilities, true, {}},
        {"item 14 in current liabilities", provisions, true, {}},
        {"new-form item on the old form", with(Liabilities, {{58, "1"}}), false,
         {P + zeroList(K, {58, 59, 60, 61, 62}, {{58, "1"}}) + OldFormEnding}},
        {"deposits subtotal", with(Liabilities, {{8, "1"}}), false,
         {P + CV(K, 7, "0") + " 은 " + CV(K, 8, "1") + " + " + CV(K, 9, "0") + " + " + CV(K, 10, "0") + NoMatch}},
        {"blank total", Liabilities, false, {plainExceptionRow(P)}, {57}},
    });
    businessYearFrom("20070101");
    runItemCases(K, UDF_RecSum_83A113, {
        {"clean", Liabilities, true, {}},
        {"item 14 left in current liabilities", provisions, false,
         {P + CV(K, 2, "107") + " 은 " + CV(K, 3, "100") + " + " + CV(K, 4, "0") + " + " + CV(K, 5, "0") + " + " +
          CV(K, 6, "0") + " + " + CV(K, 7, "0") + " + " + CV(K, 11, "0") + " + " + CV(K, 12, "0") + " + " +
          CV(K, 13, "0") + " + " + CV(K, 62, "0") + " + " + CV(K, 15, "0") + NoMatch,
          P + CV(K, 16, "40") + " 은 " + CV(K, 17, "40") + " + " + CV(K, 18, "0") + " + " + CV(K, 19, "0") + " + " +
          CV(K, 23, "0") + " + " + CV(K, 24, "0") + " + " + CV(K, 25, "0") + " + " + CV(K, 14, "7") + " + " +
          CV(K, 26, "0") + " + " + CV(K, 27, "0") + " + " + CV(K, 28, "0") + " + " + CV(K, 29, "0") + " + " +
          CV(K, 30, "0") + NoMatch}},
        {"valuation items move to accumulated other income",
         with(Liabilities, {{53, "3"}, {58, "3"}, {56, "63"}, {57, "203"}}), true, {}},
    });
}

// Financial corporation: assets 300 (cash 100, loans 200), liabilities 120, equity 180.
const Items Financial{{2, "100"},  {3, "100"}, {16, "200"}, {17, "200"}, {44, "300"}, {45, "120"},
                      {46, "120"}, {68, "120"}, {69, "180"}, {84, "180"}, {85, "300"}};

// Assets 44 = 2 + 16 = 300 must match 85 = 68 + 84 = 120 + 180. In sidesDiffer only that row
// fails, because 2 = 3 = 101 stays consistent.
TEST_F(BalanceSheetChecks, FinancialCorporation) {
    const std::string K = "83A114", P = prefix(K);
    const std::string deleted = " 는 삭제된 항목이므로 '0' 이 아니면 오류입니다.";
    const Items sidesDiffer = with(Financial, {{3, "101"}, {2, "101"}, {44, "301"}});
    businessYearFrom("20060101");
    // On the old form, items 88 to 106 must be zero, and total 86 is not tested.
    runItemCases(K, UDF_RecSum_83A114, {
        {"clean", Financial, true, {}},
        {"sides differ", sidesDiffer, false,
         {P + CV(K, 44, "301") + "가 " + CV(K, 85, "300") + "와 일치하지 않습니다."}},
        {"new-form total 86 is tested on the old form by no rule", with(Financial, {{86, "1000"}}), true, {}},
        {"new-form item on the old form", with(Financial, {{100, "1"}}), false,
         {P + zeroList(K, {88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106},
                       {{100, "1"}}) + OldFormEnding}},
    });
    businessYearFrom("20070101");
    // On the new form, the listed deleted items must be zero, and their values are printed with
    // separators.
    runItemCases(K, UDF_RecSum_83A114, {
        {"clean", Financial, true, {}},
        {"deleted item", with(Financial, {{11, "1000"}, {12, "1000"}}), false,
         {P + zeroList(K, {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 29, 37}, {{11, "1,000"}, {12, "1,000"}}) + deleted}},
    });
    // Rule 1 (2 = 3 + 4 + 5) runs before the start is read, so its row precedes the exception row.
    businessYearFrom("x");
    runItemCases(K, UDF_RecSum_83A114, {
        {"rule 1 runs before the start is read", with(Financial, {{3, "101"}}), false,
         {P + CV(K, 2, "100") + " 은 " + CV(K, 3, "101") + " + " + CV(K, 4, "0") + " + " + CV(K, 5, "0") + NoMatch,
          plainExceptionRow(P)}},
    });
}

}  // namespace
