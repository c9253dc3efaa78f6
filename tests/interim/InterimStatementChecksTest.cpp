// The record checks of the financial statements in the interim return on own computation:
// the balance sheets (83A112 to 83A114) and the income statements (83A115, 83A116).
#include <initializer_list>

#include "base/comlib.h"
#include "tests/interim/InterimKindFixture.h"

namespace {

class InterimStatementChecks : public InterimKindTest {
protected:
    // The statement-sum row: Ct(At) + connector + the terms (Cn(An), "0" unless given) + ending.
    std::string sum(int total, const std::string& shown, std::initializer_list<int> terms, const Items& given = {},
                    const std::string& connector = " 은 ") {
        std::string out = row(total, shown, connector);
        bool first = true;
        // The first term gets no sign; each later term gets " - " when its number is negative and
        // " + " otherwise, and is shown under its absolute item number with its value from given
        // or "0". For terms {82, -83} with given {{82, "7"}}, the text after row(84, "6", ...)
        // reads cv(82, "7") - cv(83, "0").
        for (int n : terms) {
            const bool minus = n < 0;
            const int item = minus ? -n : n;
            out += (first ? "" : minus ? " - " : " + ") + cv(item, given.count(item) ? given.at(item) : "0");
            first = false;
        }
        return out + " 값과 일치하지 않습니다.";
    }
    // The deleted-items row over items, all "0" but the given ones.
    std::string deleted(std::initializer_list<int> items, const Items& given) {
        return P() + zeroList(K, items, given) + " 는 삭제된 항목이므로 '0'이 아니면 오류입니다.";
    }
};

TEST_F(InterimStatementChecks, BalanceSheets) {
    use("83A112");
    // Item 8 at 1 breaks two rules: total 3, which counts 8 among its terms, and total 8 itself.
    // Item 45 at 2 likewise breaks totals 31 and 45, and the expected rows keep that rule order.
    runItemCases(K, UDF_RecSum201_83A112, {
        {"all zero", {}, true, {}},
        {"two totals off, in rule order", {{8, "1"}, {45, "2"}}, false,
         {sum(3, "0", {4, 5, 6, 7, 8, 11, 15, 68, 16}, {{8, "1"}}), sum(8, "1", {9, 10}),
          sum(31, "0", {32, 45, 55, 70}, {{45, "2"}}), sum(45, "2", {46, 47, 48, 49, 50, 51, 52, 53, 54})}},
        {"negative items take part with their sign", {{2, "-5"}, {3, "-5"}, {4, "-5"}, {67, "-5"}}, true, {}},
        {"deleted item with a fraction", {}, false,
         {row(43, UDF_FormatNum(0, 0, "0.5"), " 값은 2007.1.1이후 시작법인부터 삭제된 항목이므로 값을 입력하실 수 없습니다.")}, {},
         {{43, "0.5"}}},
        {"rows before a blank item stay", {{2, "5"}, {67, "5"}}, false,
         {sum(2, "5", {3, 17}), plainExceptionRow(P())}, {18}},
    });
    use("83A113");
    // Item 41 at 1 is off against its own items and also against total 56, which counts it.
    runItemCases(K, UDF_RecSum201_83A113, {
        {"all zero", {}, true, {}},
        {"capital surplus off", {{41, "1"}}, false,
         {sum(41, "1", {42, 43, 44, 45, 46, 47}), sum(56, "0", {32, 35, 41, 48, 58}, {{41, "1"}})}},
    });
    use("83A114");
    // Item 44 must equal item 85, so 9 against 0 gives one row. In the last case item 7 is set to
    // "x", yet the expected row lists all twelve items with item 7 shown empty.
    runItemCases(K, UDF_RecSum201_83A114, {
        {"all zero", {}, true, {}},
        {"the two sides", {{44, "9"}}, false, {row(44, "9", "가 " + cv(85, "0") + "와 일치하지 않습니다.")}},
        {"one deleted item lists all twelve", {{37, "4"}}, false,
         {deleted({6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 29, 37}, {{37, "4"}})}},
        {"the deleted items stop at the first that is not 0", {{6, "1"}}, false,
         {deleted({6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 29, 37}, {{6, "1"}, {7, ""}})}, {}, {{7, "x"}}},
    });
}

TEST_F(InterimStatementChecks, IncomeStatementOfAGeneralCorporation) {
    use("83A115");
    // A header with corp_kd_cd 30 makes the net profit rule apply. profit carries 7 through items
    // 2, 4, 21, 38, 82 and 84, so every sum holds and only the changed item breaks a rule.
    replaceRow("bnak1852", {{"corp_kd_cd", "30"}});
    const Items profit = {{2, "7"}, {4, "7"}, {21, "7"}, {38, "7"}, {82, "7"}, {84, "7"}};
    const std::string kindMissing = "81A350(법인세중간예납신고공통)의 다른 오류로 인해 법인종류별구분이 입력되지 않았습니다.";
    // Item 84 at 6 breaks 84 = 82 - 83, since 7 - 0 is 7. The (라) case fills the first two names
    // and amounts but not the third before a fourth amount of 4.
    runItemCases(K, UDF_RecSum201_83A115, {
        {"a profit through the chain", profit, true, {}},
        {"net profit apart from the profit before tax", with(profit, {{84, "6"}}), false,
         {sum(84, "6", {82, -83}, {{82, "7"}})}},
        {"a negative amount without its name", {{89, "-500"}}, false,
         {row(89, "-500", "이 0보다 큰경우 " + cv(88, "") + " 반드시 입력하여야 합니다.")}},
        {"three amounts without names, no remainder", {{89, "1"}, {91, "2"}, {93, "3"}}, false,
         {row(89, "1", "이 0보다 큰경우 " + cv(88, "") + " 반드시 입력하여야 합니다."),
          row(91, "2", "이 0보다 큰경우 " + cv(90, "") + " 반드시 입력하여야 합니다."),
          row(93, "3", "이 0보다 큰경우 " + cv(92, "") + " 반드시 입력하여야 합니다.")}},
        {"a remainder before the third amount",
         {{96, "가"}, {97, "1"}, {98, "나"}, {99, "2"}, {102, "4"}, {54, "7"}, {39, "7"}, {82, "7"}, {84, "7"}}, false,
         {P() + "기타영업외수익의 (라)항목의 금액(4)이 0이 아닌 경우 (가),(나),(다)의 계정과목명과 금액이 먼저 입력되어야 합니다."}},
        {"a deleted item", {{78, "1"}}, false, {deleted({73, 74, 78, 79, 81}, {{78, "1"}})}},
        {"rows before a blank item stay", {{2, "1"}}, false, {sum(2, "1", {3, 4, 5, 6, 7, 8, 9}), plainExceptionRow(P())}, {12}},
    });
    // A corporation taxed on its net income: the net profit is not tied to the profit before tax.
    replaceRow("bnak1852", {{"corp_kd_cd", "50"}});
    // With kind 50, the same changed item 84 passes.
    runItemCases(K, UDF_RecSum201_83A115, {{"kind 50", with(profit, {{84, "6"}}), true, {}}});
    // No interim header: its row, and the rules of any kind but "50".
    clearTable("bnak1852");
    // Without a header row the check writes the missing-kind row first and still applies the net
    // profit rule.
    runItemCases(K, UDF_RecSum201_83A115, {{"no header", with(profit, {{84, "6"}}), false,
                                            {kindMissing, sum(84, "6", {82, -83}, {{82, "7"}})}}});
}

TEST_F(InterimStatementChecks, IncomeStatementOfAFinancialCorporation) {
    use("83A116");
    replaceRow("bnak1852", {{"corp_kd_cd", "30"}});
    // The four other operating amounts 5 + 6 + 7 + 8 make 26, which items 17, 2, 47, 72 and 74 all
    // carry, so that case passes. Item 74 at 1 against 72 - 73 = 0 fails.
    runItemCases(K, UDF_RecSum201_83A116, {
        {"all zero", {}, true, {}},
        {"net profit apart", {{74, "1"}}, false, {sum(74, "1", {72, -73})}},
        {"other operating revenue by name", {{75, "가"}, {76, "5"}, {77, "나"}, {78, "6"}, {79, "다"}, {80, "7"}, {81, "8"},
                                             {17, "26"}, {2, "26"}, {47, "26"}, {72, "26"}, {74, "26"}},
         true, {}},
        {"a deleted item", {{69, "2"}}, false, {deleted({63, 64, 68, 69, 71}, {{69, "2"}})}},
    });
    replaceRow("bnak1852", {{"corp_kd_cd", "50"}});
    // Kind 50 lets item 74 differ from 72 - 73.
    runItemCases(K, UDF_RecSum201_83A116, {{"kind 50", {{74, "1"}}, true, {}}});
}

}  // namespace
