// The checks of the credit and reduction summaries (83A106, 83A107), the special-expense and
// income-deduction statements (83A108, 83A109) and the statement of main accounts (83A110).
#include <initializer_list>

#include "tests/checks/record/RecordChecksFixture.h"

namespace {

// Helpers build expected message rows for kinds whose captions come from captions(...), indexed by
// item number.
class CreditSummaryChecks : public RecordChecksTest {
protected:
    // "Cn(v)" for the captions of a kind.
    static std::string cv(const std::vector<std::string>& C, int n, const std::string& v) { return C[n] + "(" + v + ")"; }
    // The items joined by " + ", every one shown with value 0 except those in `shown`.
    static std::string terms(const std::vector<std::string>& C, std::initializer_list<int> items, const Items& shown = {}) {
        // An empty out marks the first term, so no " + " is written before it.
        std::string out;
        for (int n : items) {
            if (!out.empty()) out += " + ";
            // An item not found in shown is written with 0, the same way the check shows an amount
            // it reads as zero.
            const auto it = shown.find(n);
            out += cv(C, n, it == shown.end() ? "0" : it->second);
        }
        return out;
    }
};

// The credits and reductions summary. It covers the deleted items, the bounds of each credit,
// signed totals, and a raw amount with a fraction.
TEST_F(CreditSummaryChecks, SummaryA) {
    const std::string P = prefix("83A106");
    const auto C = captions("83A106");
    // The deleted-items row names items 11, 47, 84, 105, 111, 114 and 75 in this order, not in
    // numeric order. Every one appears even when only one of them is nonzero, here item 84 at 5.
    const std::string deleted = P + cv(C, 11, "0") + ", " + cv(C, 47, "0") + ", " + cv(C, 84, "5") + ", " +
                                cv(C, 105, "0") + ", " + cv(C, 111, "0") + ", " + cv(C, 114, "0") + ", " +
                                cv(C, 75, "0") + "는 삭제된 항목들이므로 입력할 수 없습니다.";
    // deleted111 is the same row with item 84 back at 0 and item 111 at 7. Each replace swaps the
    // first occurrence of the caption-and-value text.
    std::string deleted111 = deleted;
    deleted111.replace(deleted111.find(cv(C, 84, "5")), cv(C, 84, "5").size(), cv(C, 84, "0"));
    deleted111.replace(deleted111.find(cv(C, 111, "0")), cv(C, 111, "0").size(), cv(C, 111, "7"));
    // Item 37 needs the text of item 36. Item 84 at 5 also breaks its bound 0 + 0. Items 111 and
    // 109 at 7 yield only the deleted row. Item 70 at 1 keeps item 72 at 1 within its bound, so
    // the total row of 24 terms is the only failure. Item 72 at 3 against 1 + 2 passes and 4
    // fails, with totals 119 to 121 raised to match. Items 9, 146, 39 and 121 at -3 give 121 = -3
    // + 0.
    runItemCases("83A106", UDF_RecSum_83A106, {
        {"all amounts 0", {}, true, {}},
        {"base of the other reduction without its text", {{37, "1"}}, false,
         {P + C[36] + "이 입력되지 않았습니다."}},
        {"base of the other reduction with its text", {{37, "1"}, {36, "조특법 제1조"}}, true, {}},
        {"deleted credit lists all seven items and breaks its bound", {{84, "5"}}, false,
         {deleted, P + cv(C, 84, "5") + "은 " + cv(C, 82, "0") + " + " + cv(C, 83, "0") + "보다 작거나 같아야 합니다."}},
        {"deleted item 111 is shown but not summed", {{111, "7"}, {109, "7"}}, false, {deleted111}},
        {"carried-forward credits total shows the two deleted items", {{72, "1"}, {70, "1"}}, false,
         {P + cv(C, 119, "0") + "가 " +
          terms(C, {72, 78, 81, 87, 90, 93, 96, 99, 102, 108, 111, 145, 114, 118, 162, 165, 168, 171, 174, 177, 187, 190,
                    193, 196},
                {{72, "1"}}) +
          "과 일치하지 않습니다."}},
        {"credit equal to its bound", {{72, "3"}, {70, "1"}, {71, "2"}, {119, "3"}, {120, "3"}, {121, "3"}}, true, {}},
        {"credit one won above its bound", {{72, "4"}, {70, "1"}, {71, "2"}, {119, "4"}, {120, "4"}, {121, "4"}}, false,
         {P + cv(C, 72, "4") + "은 " + cv(C, 70, "1") + " + " + cv(C, 71, "2") + "보다 작거나 같아야 합니다."}},
        {"negative bound makes a zero credit fail", {{70, "-5"}}, false,
         {P + cv(C, 72, "0") + "은 " + cv(C, 70, "-5") + " + " + cv(C, 71, "0") + "보다 작거나 같아야 합니다."}},
        {"negative reductions add with their sign", {{9, "-3"}, {146, "-3"}, {39, "-3"}, {121, "-3"}}, true, {}},
        {"grand total off", {{121, "1"}}, false,
         {P + cv(C, 121, "1") + "가 " + cv(C, 39, "0") + " + " + cv(C, 120, "0") + "와 일치하지 않습니다."}},
        {"amount with a fraction at the first rule", {{146, "9"}}, false, {plainExceptionRow(P)}, {}, {{38, "1.5"}}},
    });
}

// Items 8 and 9 need the text of item 7. Item 77 at 3 gives the deleted row for items 36, 77 and
// 80, and also fails 77 = 75 + 76. Item 101 at 9 yields only the deleted row. Still, item 101
// appears among the terms of item 104. With item 95 and item 112 at 5, both item 104 (0 against 5)
// and item 112 (5 against 0 + 0) fail.
TEST_F(CreditSummaryChecks, SummaryB) {
    const std::string P = prefix("83A107");
    const auto C = captions("83A107");
    runItemCases("83A107", UDF_RecSum_83A107, {
        {"all amounts 0", {}, true, {}},
        {"other credit without its text", {{8, "1"}, {9, "1"}}, false, {P + C[7] + "이 입력되지 않았습니다."}},
        {"deleted row total", {{77, "3"}}, false,
         {P + cv(C, 36, "0") + ", " + cv(C, 77, "3") + ", " + cv(C, 80, "0") + "는 삭제된 항목들이므로 입력할 수 없습니다.",
          P + cv(C, 77, "3") + " 은 " + cv(C, 75, "0") + " + " + cv(C, 76, "0") + " 값과 일치하지 않습니다."}},
        {"row total one won off", {{115, "1"}, {44, "1"}}, false,
         {P + cv(C, 115, "1") + " 은 " + cv(C, 113, "0") + " + " + cv(C, 114, "0") + " 값과 일치하지 않습니다."}},
        {"deleted item 101 is not summed", {{101, "9"}}, false,
         {P + cv(C, 100, "0") + ", " + cv(C, 101, "9") + "는 삭제된 항목들이므로 입력할 수 없습니다."}},
        {"additional tax total shows item 101", {{95, "5"}, {112, "5"}}, false,
         {P + cv(C, 104, "0") + " 은 " + terms(C, {95, 97, 99, 101, 103}, {{95, "5"}}) + " 값과 일치하지 않습니다.",
          P + cv(C, 112, "5") + " 은 " + cv(C, 104, "0") + " + " + cv(C, 111, "0") + " 값과 일치하지 않습니다."}},
        {"amount with a fraction at the first rule", {{9, "4"}}, false, {plainExceptionRow(P)}, {}, {{36, "1.5"}}},
    });
}

// Items 86, 88, 89 and 97 to 102 are set to "0" in base, because leaving them empty raises, as the
// last two cases show.
TEST_F(CreditSummaryChecks, SpecialExpenses) {
    const std::string P = prefix("83A108");
    const auto C = captions("83A108");
    const Items base{{86, "0"}, {88, "0"}, {89, "0"}, {97, "0"}, {98, "0"}, {99, "0"}, {100, "0"}, {101, "0"}, {102, "0"}};
    // Reserve row 44 follows the (a, b, c, d, e, f) layout below. The booked amount is 20, the
    // disallowance 10, the amount after it 10 and the excess item 103 is 5. Added back is 10 + 5 =
    // 15 and deducted is 20 - 15 = 5. Totals 72 to 77 and 90 to 95 repeat the same figures.
    const Items row44{{44, "20"}, {45, "10"}, {46, "10"}, {103, "5"}, {47, "15"}, {48, "5"}, {72, "20"}, {73, "10"},
                      {74, "10"}, {76, "15"}, {77, "5"},  {90, "20"}, {91, "10"}, {92, "10"}, {94, "15"}, {95, "5"}};
    // Items 20 to 25 are listed together when any one is entered. Moving 1 from item 47 to item 48
    // keeps 48 = 20 - 14. It fails only 47 = 45 + 103, because 14 differs from 10 + 5. Empty item
    // 97 is shown as 0 among the nine terms of total 72 before the exception row.
    runItemCases("83A108", UDF_RecSum_83A108, {
        {"all amounts 0", base, true, {}},
        {"row that may not be entered", with(base, {{23, "1"}}), false,
         {P + cv(C, 20, "0") + ", " + cv(C, 21, "0") + ", " + cv(C, 22, "0") + ", " + cv(C, 23, "1") + ", " +
          cv(C, 24, "0") + ", " + cv(C, 25, "0") + " 은 입력될 수 없습니다."}},
        {"row whose limit excess sits at the end of the line", with(base, row44), true, {}},
        {"second relation of that row",
         with(with(base, row44), {{47, "14"}, {48, "6"}, {76, "14"}, {77, "6"}, {94, "14"}, {95, "6"}}), false,
         {P + cv(C, 47, "14") + " 은 " + cv(C, 45, "10") + " + " + cv(C, 103, "5") + " 값과 일치하지 않습니다."}},
        {"empty results of the special depreciation row count as 0, then raise",
         with(base, {{86, ""}, {88, ""}}), false, {plainExceptionRow(P)}},
        {"empty item 97 shows 0 in the column total, then raises",
         with(base, {{97, ""}, {8, "1"}, {10, "1"}, {13, "1"}, {74, "1"}, {77, "1"}, {92, "1"}, {95, "1"}}), false,
         {P + cv(C, 72, "0") + " 은 " + terms(C, {8, 14, 26, 38, 44, 49, 60, 66, 97}, {{8, "1"}}) +
              " 값과 일치하지 않습니다.",
          plainExceptionRow(P)}},
    });
}

// Items 17 and 30 are "0" in base, because an empty item 17 in an all-zero row raises.
TEST_F(CreditSummaryChecks, IncomeDeductions) {
    const std::string P = prefix("83A109");
    const auto C = captions("83A109");
    // In the case values with the text of item 13, an empty item 17 skips 17 = 15 - 16. It still
    // counts as 0 in total 20, where it is shown with an empty value. Item 17 at 4 fails against 5
    // - 2 = 3. Items 15 and 16 without the text of item 13 give only the missing-text row.
    const Items base{{17, "0"}, {30, "0"}};
    const Items other{{13, "조특법 제2조"}, {15, "5"}, {16, "2"}, {17, ""}};
    runItemCases("83A109", UDF_RecSum_83A109, {
        {"all amounts 0", base, true, {}},
        {"deduction differs from its base", with(base, {{3, "5"}}), false,
         {P + cv(C, 4, "0") + " 은 " + cv(C, 3, "5") + " 값과 일치하지 않습니다."}},
        {"other deduction left empty skips its difference", with(base, other), true, {}},
        {"empty other deduction counts as 0 in the total", with(with(base, other), {{20, "1"}}), false,
         {P + cv(C, 20, "1") + " 은 " + cv(C, 4, "0") + " + " + cv(C, 8, "0") + " + " + cv(C, 12, "0") + " + " +
          cv(C, 17, "") + " 값과 일치하지 않습니다."}},
        {"other deduction off its difference", with(with(base, other), {{17, "4"}, {20, "4"}}), false,
         {P + cv(C, 17, "4") + " 은 " + cv(C, 15, "5") + " - " + cv(C, 16, "2") + " 값과 일치하지 않습니다."}},
        {"other deduction amounts without their text", with(base, {{15, "5"}, {16, "5"}}), false,
         {P + C[13] + "이 입력되지 않았습니다."}},
        {"empty other deduction in an all-zero row raises", with(base, {{17, ""}}), false, {plainExceptionRow(P)}},
        {"totals that must agree", with(base, {{19, "100"}, {34, "99"}}), false,
         {P + cv(C, 34, "99") + " 은 " + cv(C, 19, "100") + " 값과 일치하지 않습니다."}},
    });
}

// Runs the same cases under three header states: no header row, a start date of 20051231, and a
// start date of 20060101. The dropped items 56 and 58 to 62 fail both rules only when the header
// is missing or the start date is 20060101.
TEST_F(CreditSummaryChecks, MainAccounts) {
    const std::string P = prefix("83A110");
    const auto C = captions("83A110");
    // The dropped-items row joins its captions with "," and no space, unlike the ", " of 83A106.
    const std::string dropped = " 값은 2006.1.1이후 시작법인부터 삭제된 항목이므로 값을 입력하실 수 없습니다.";
    // This row has no prefix, and it is expected first when the header table has no row.
    const std::string noHeader = "81A100(법인세신고공통)의 다른 오류로 인해 사업연도(시작일자)가 입력되지 않았습니다.";
    runItemCases("83A110", UDF_RecSum_83A110, {
        {"no return header: the row without prefix, then the new form", {{58, "5"}}, false,
         {noHeader,
          P + cv(C, 56, "0") + "," + cv(C, 58, "5") + "," + cv(C, 59, "0") + "," + cv(C, 60, "0") + "," + cv(C, 61, "0") +
              "," + cv(C, 62, "0") + dropped,
          P + cv(C, 58, "5") + "은 '0'이어야 합니다."}},
    });
    // A start date of 20051231 falls before the new form. Item 58 at 5 then fails only its "must
    // be 0" rule, and items 61 and 62 at 3 give one row each even though equal.
    store("bnak1750", {{"busn_year_fr_dt", "20051231"}});
    runItemCases("83A110", UDF_RecSum_83A110, {
        {"all amounts 0", {}, true, {}},
        {"year before the new form: dropped item fails only its own rule", {{58, "5"}}, false,
         {P + cv(C, 58, "5") + "은 '0'이어야 합니다."}},
        {"two equal dropped items", {{61, "3"}, {62, "3"}}, false,
         {P + cv(C, 61, "3") + "은 '0'이어야 합니다.", P + cv(C, 62, "3") + "은 '0'이어야 합니다."}},
        {"difference of a row", {{4, "1"}}, false,
         {P + cv(C, 4, "1") + " 은 " + cv(C, 2, "0") + " - " + cv(C, 3, "0") + " 값과 일치하지 않습니다."}},
        {"item that must be 0", {{38, "1"}}, false, {P + cv(C, 38, "1") + "은 '0'이어야 합니다."}},
        {"untested items", {{57, "9"}, {40, "1"}, {44, "2"}, {45, "3"}, {46, "4"}}, true, {}},
        {"amount with a fraction", {}, false, {plainExceptionRow(P)}, {}, {{2, "1.5"}}},
    });
    // Moving the start date to 20060101 brings back the dropped-items row ahead of the "must be 0"
    // row.
    replaceRow("bnak1750", {{"busn_year_fr_dt", "20060101"}});
    runItemCases("83A110", UDF_RecSum_83A110, {
        {"new form: dropped item fails both rules", {{58, "5"}}, false,
         {P + cv(C, 56, "0") + "," + cv(C, 58, "5") + "," + cv(C, 59, "0") + "," + cv(C, 60, "0") + "," + cv(C, 61, "0") +
              "," + cv(C, 62, "0") + dropped,
          P + cv(C, 58, "5") + "은 '0'이어야 합니다."}},
    });
}

}  // namespace

// The relation checks read some amounts of these statements from their tables by column name:
// each name must sit on the item of the row and column it stands for, or those checks compare
// the wrong amount.
TEST_F(CreditSummaryChecks, ColumnsReadByOtherChecksSitOnTheirItems) {
    // Each entry pairs an item of a kind with the column name that field_id must hold at that
    // item's index.
    const struct {
        std::string kind;
        int item;
        std::string column;
    } cases[] = {
        // A reserve row (a, b, c, d, e, f): booked, minimum-tax disallowance, after it, excess,
        // added back (b + d), deducted (a - e).
        {"83A108", 8, "list_med_ent_corp_cal"},
        {"83A108", 9, "list_med_ent_lowest_tx_apply"},
        {"83A108", 11, "list_med_ent_lim_over"},
        {"83A108", 12, "list_med_ent_incm_loss_no_tot"},
        {"83A108", 13, "list_med_ent_incm_loss_tot"},
        {"83A108", 44, "list_corp_corp_cal"},
        {"83A108", 103, "list_corp_lim_over"},
        {"83A108", 47, "list_corp_loss_no_tot"},
        {"83A108", 48, "list_corp_loss_tot"},
        // The reserves total, then the two depreciation totals (codes 40 and 46).
        {"83A108", 73, "tot_lowest_tx_apply"},
        {"83A108", 79, "spec_depr_tot_lowest_tx_apply"},
        {"83A108", 80, "spec_depr_tot_bal"},
        {"83A108", 85, "spcl_asset_lowest_tx_apply"},
        {"83A108", 86, "spcl_asset_bal"},
        // Income deductions: the amounts subject to deduction of the rows and of the two totals.
        {"83A109", 6, "spec_nation_rent_income_ddct_ass"},
        {"83A109", 10, "spec_stock_income_ddct_ass"},
        {"83A109", 19, "spec_trade_tot_income_ddct_ass"},
        {"83A109", 20, "spec_trade_tot_income_ddct"},
        {"83A109", 32, "corp_trade_tot_income_ddct_ass"},
        {"83A109", 33, "corp_trade_tot_income_ddct"},
        // The other-donations row: booked amount, then its adjustment.
        {"83A110", 11, "oth_corp_cal_amt"},
        {"83A110", 12, "oth_tx_adj_amt"},
    };
    for (const auto& c : cases) {
        // Names the kind and item in any failure output, since the loop runs all entries in one
        // test.
        SCOPED_TRACE(c.kind + " item " + std::to_string(c.item));
        // cut is given no values, so only its field_id mapping is checked here.
        EXPECT_EQ(cut(c.kind, {}).field_id.at(size_t(c.item)), c.column);
    }
}
