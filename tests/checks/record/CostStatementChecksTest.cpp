// The checks of the cost statements (83A117 to 83A121, 83A123): every section total and
// result line against its lines, exactly, including the items placed after the result lines.
#include "tests/checks/record/RecordChecksFixture.h"

namespace {

// Ending shared by every sum-mismatch row that sumRow builds; its leading space separates it from
// the last term.
const std::string NoMatch = " 값과 일치하지 않습니다.";

class CostStatementChecks : public RecordChecksTest {
protected:
    // Ct(Xt) + " 은 " + terms; a negative item number is subtracted. Items not in values show 0.
    std::string sumRow(const std::string& K, int total, std::initializer_list<int> terms, const Items& values) {
        // An item absent from values is written as "0", so a case lists only the amounts it sets.
        // For example, in the "item 36" case item 12 is not set and appears in the expected row as
        // 0.
        auto shown = [&](int n) { return values.count(n) ? values.at(n) : std::string("0"); };
        // The expected row puts the total first, then " 은 ", then the terms in the order the
        // caller passes them. That order has to be the one the check writes, or the strings
        // differ.
        std::string out = prefix(K) + CV(K, total, shown(total)) + " 은 ";
        bool first = true;
        for (int t : terms) {
            // The sign only picks the joining operator. The value is always looked up under the
            // absolute item number, so {32, -33, -34} reads items 32, 33 and 34 and joins them
            // with " - ".
            const int n = t < 0 ? -t : t;
            // The first term gets no operator whatever its sign, so every call here starts with a
            // positive item.
            if (!first) out += t < 0 ? " - " : " + ";
            first = false;
            out += CV(K, n, shown(n));
        }
        return out + NoMatch;
    }
};

// In the clean values, item 30 is 90 + 50 + 35 = 175 and item 10 is 30 + 5 = 35 (item 11 plus item
// 36). Item 32 is 175 + 25 = 200, and item 35 is 200 - 40 - 0 = 160.
TEST_F(CostStatementChecks, Manufacturing) {
    const std::string K = "83A117", P = prefix(K);
    // Materials 10 + 100 - 20, labour 50, expenses 30 + item 36 (5), work in progress 25 in
    // and 40 out.
    const Items clean{{2, "90"}, {3, "10"},   {4, "100"}, {5, "20"},   {6, "50"},  {7, "50"}, {10, "35"},
                      {11, "30"}, {36, "5"}, {30, "175"}, {31, "25"}, {32, "200"}, {33, "40"}, {35, "160"}};
    // Lowering item 10 to 30 and every total that depends on it by 5 leaves only one wrong row:
    // the expense section. Its lines still add up to 30 + 5 = 35, because item 36 is part of that
    // sum.
    const Items item36Left = with(clean, {{10, "30"}, {30, "170"}, {32, "195"}, {35, "155"}});
    // Item 2 at 91 gives two rows: the materials rule, and the item 30 row (91 + 50 + 35 = 176,
    // not 175). With the extra list {30}, the second row becomes plainExceptionRow instead. Item
    // 34 at 1 makes 200 - 40 - 1 = 159 against 160.
    runItemCases(K, UDF_RecSum_83A117, {
        {"clean", clean, true, {}},
        {"materials off", with(clean, {{2, "91"}}), false,
         {P + "재료비(91) 은 기초재료재고액(10) + 당기재료매입액(100) - 기말재료재고액(20) 값과 일치하지 않습니다.",
          sumRow(K, 30, {2, 6, 10}, with(clean, {{2, "91"}}))}},
        {"item 36 belongs to the expenses", item36Left, false,
         {sumRow(K, 10, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 36}, item36Left)}},
        {"cost of goods manufactured less both", with(clean, {{34, "1"}}), false,
         {sumRow(K, 35, {32, -33, -34}, with(clean, {{34, "1"}}))}},
        {"blank total after a failed rule", with(clean, {{2, "91"}}), false,
         {P + "재료비(91) 은 기초재료재고액(10) + 당기재료매입액(100) - 기말재료재고액(20) 값과 일치하지 않습니다.",
          plainExceptionRow(P)},
         {30}},
    });
}

// Each block sets its own K, so the prefix and captions in the expected rows are those of that
// statement.
TEST_F(CostStatementChecks, OtherStatements) {
    {
        const std::string K = "83A118";
        // All four items are 7: item 27 = 2 + 6 + 10 + 11 = 7 and item 30 = 27 + 28 + 29 = 7.
        // Zeroing item 27 breaks both its own row and the item 30 row.
        const Items withSubcontract{{10, "7"}, {27, "7"}, {30, "7"}, {33, "7"}};
        runItemCases(K, UDF_RecSum_83A118, {
            {"subcontracting enters the period total", withSubcontract, true, {}},
            {"subcontracting left out", with(withSubcontract, {{27, "0"}}), false,
             {sumRow(K, 27, {2, 6, 10, 11}, with(withSubcontract, {{27, "0"}})),
              sumRow(K, 30, {27, 28, 29}, with(withSubcontract, {{27, "0"}}))}},
        });
    }
    {
        const std::string K = "83A119";
        // Item 18 sums items 2 to 17 plus item 19, which comes after it. With only item 19 at 3
        // the total 0 fails. With the extra list {18}, only the exception row is expected and no
        // rule row comes before it.
        runItemCases(K, UDF_RecSum_83A119, {
            {"all 0", {}, true, {}},
            {"item 19 after the total counts", {{19, "3"}}, false,
             {sumRow(K, 18, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19}, {{19, "3"}})}},
            {"blank total: no rule row", {}, false, {plainExceptionRow(prefix(K))}, {18}},
        });
    }
    {
        const std::string K = "83A120";
        // Item 4 = 5 + 6 - 7 = 5 + 20 - 5 = 20, and the same item 20 also makes item 2 = 3 + 4 =
        // 30. Dropping items 5 to 7 gives 0 + 0 - 0 against 20. The other sum still holds, so only
        // one row is expected.
        runItemCases(K, UDF_RecSum_83A120, {
            {"item 4 in two sums", {{2, "30"}, {3, "10"}, {4, "20"}, {5, "5"}, {6, "20"}, {7, "5"}, {29, "30"},
                                    {32, "30"}, {35, "30"}},
             true, {}},
            {"stock movement off", {{2, "30"}, {3, "10"}, {4, "20"}, {29, "30"}, {32, "30"}, {35, "30"}}, false,
             {sumRow(K, 4, {5, 6, -7}, {{4, "20"}})}},
        });
    }
    {
        const std::string K = "83A121";
        // Items 20 and 21 (4 + 5) make subtotal 19 = 9. Item 11's sum takes item 19 but not 20 or
        // 21, so item 11 = 9, and item 31 = 2 + 7 + 11 - 30 = 9. Setting item 30 to 2 gives 9 - 2
        // = 7 against 9.
        const Items insurance{{19, "9"}, {20, "4"}, {21, "5"}, {11, "9"}, {31, "9"}};
        const Items counted = with(insurance, {{11, "18"}, {31, "18"}});
        runItemCases(K, UDF_RecSum_83A121, {
            {"insurance lines through their subtotal", insurance, true, {}},
            {"insurance lines counted twice", counted, false,
             {sumRow(K, 11, {12, 13, 14, 15, 16, 17, 18, 19, 23, 24, 25, 26, 27, 28, 29, 32, 33}, counted)}},
            {"transfer to other accounts subtracted", with(insurance, {{30, "2"}}), false,
             {sumRow(K, 31, {2, 7, 11, -30}, with(insurance, {{30, "2"}}))}},
        });
    }
    {
        const std::string K = "83A123";
        // Item 33 = 30 - 31 - 32 = 100 - 30 - 10 = 60, so 70 fails that row alone.
        const Items values{{30, "100"}, {28, "100"}, {10, "100"}, {34, "100"}, {33, "60"}, {31, "30"}, {32, "10"}};
        runItemCases(K, UDF_RecSum_83A123, {
            {"clean", values, true, {}},
            {"cost of the period less both", with(values, {{33, "70"}}), false,
             {sumRow(K, 33, {30, -31, -32}, with(values, {{33, "70"}}))}},
        });
    }
}

}  // namespace
