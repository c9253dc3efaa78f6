// The checks of the relocation reductions (83A206 to 84A207), the exemptions of farming and
// fishing association corporations (83A208, 83A209), the treasury-stock loss reserve (83A210,
// 84A210), the special-depreciation assets (83A211 to 83A213), the debt-equity swap (83A214,
// 84A214) and the arm's-length price method (83A215, 84A215).
#include "tests/checks/record/RecordChecksFixture.h"

namespace {

class RelocationReserveChecks : public KindChecksTest {};

const std::string Gwa3 = "   과 일치하지 않습니다.";
const std::string Wa3 = "   와 일치하지 않습니다.";

// Each case gives a name, the items, whether the record should pass and the rows expected. A fifth
// entry lists item numbers; the cases that use it are named for an amount that does not convert.
TEST_F(RelocationReserveChecks, RelocationOutOfCapitalRegion) {
    // Each test assigns K before the runItemCases call and before the C(K, n) calls that take it.
    K = "83A206";
    // Values that pass every rule of this kind; most cases below start from it and set only the
    // items they list.
    const Items clean{{2, "1"},          {3, "홍길동"},     {4, "1248100998"}, {5, "(주)다온"},   {6, "1101111234567"},
                      {7, "부산시 남구"}, {8, "서울시 중구"}, {9, "20100101"},   {10, "20150101"}, {11, "20200101"},
                      {12, "20200601"},   {13, "20200701"},  {14, "20210101"},  {15, "20251231"}, {18, "1000"},
                      {19, "300"},        {20, "700"}};
    // Item 20 must equal item 18 minus item 19: 1,000 - 300 = 700, so 701 gives one row, with the
    // amounts shown with thousands separators. Page -1 is shown as -00001. A registration number
    // with a hyphen fails, as does a twelve-digit item 6 and the date 20231301. When item 18 does
    // not convert, a single exception row replaces the other checks.
    runItemCases(K, UDF_RecSum_83A206, {
        {"clean", clean, true, {}},
        {"items not entered", with(clean, {{3, ""}, {4, ""}, {5, ""}, {6, ""}, {7, ""}, {8, ""}, {9, ""}}), false,
         {E(3, "가 입력되지 않았습니다."), E(4, "가 입력되지 않았습니다."), E(5, "이 입력되지 않았습니다."),
          E(6, "를 입력하지 않았습니다."), E(7, "가 입력되지 않았습니다."), E(8, "이 입력되지 않았습니다."),
          E(9, "을 입력하지 않았습니다.")}},
        {"values not valid", with(clean, {{2, "-1"}, {4, "12481-0998"}, {6, "110111123456"}, {15, "20231301"}, {20, "701"}}),
         false,
         {check(2, "-00001"), check(4, "12481-0998"), check(6, "110111123456"), VM(15, "20231301", "이 올바르지 않습니다."),
          P() + X(20, "701") + "이 " + X(18, "1,000") + " - " + X(19, "300") + "과 일치하지 않습니다."}},
        {"amount that does not convert", clean, false, {exceptionRow(P())}, {18}},
    });
}

// Block A needs items 3, 5 and 10. Item 4 as 12A fails its format check, and 20231301 fails as a
// date.
TEST_F(RelocationReserveChecks, FactoryAndHeadOfficeRelocation) {
    K = "83A207";
    const Items clean{{2, "1"},         {3, "제조업"},      {4, "1248100998"}, {5, "부산시 남구"}, {6, "20100101"},
                      {7, "20100201"},  {8, "20200101"},   {9, "20200201"},   {10, "20200301"},  {11, "1000"},
                      {12, "05000"},    {13, "500"},       {14, "도매업"},     {15, "20100101"},  {16, "20100201"},
                      {17, "20200101"}, {18, "20200201"},  {19, "20200301"},  {20, "20200401"},  {36, "300"},
                      {37, "10000"},    {38, "300"},       {39, "800"}};
    // Item 39 must be item 13 plus item 38: 500 + 300 = 800. Rates are five digits in hundredths
    // of a per cent, so 05000 is 50 % and 10000 is 100 %. A 70 % rate in item 12 is rejected in a
    // row that names the page, item 2 padded to 000001. A record with only a page passes. An
    // amount in items 36 and 37 with no reduction requires items 14 to 20, yet its 70 % rate draws
    // no row.
    runItemCases(K, UDF_RecSum_83A207, {
        {"clean", clean, true, {}},
        {"no block has an amount", {{2, "1"}}, true, {}},
        {"block B without its reduction: items tested, rate not",
         {{2, "1"}, {36, "100"}, {37, "07000"}}, false,
         {E(14, "이 입력되지 않았습니다."), E(15, "을 입력하지 않았습니다."), E(16, "을 입력하지 않았습니다."),
          E(17, "을 입력하지 않았습니다."), E(18, "을 입력하지 않았습니다."), E(19, "을 입력하지 않았습니다."),
          E(20, "을 입력하지 않았습니다.")}},
        {"block A items", with(clean, {{3, ""}, {4, "12A"}, {5, ""}, {6, "20231301"}, {10, ""}}), false,
         {E(3, "이 입력되지 않았습니다."), check(4, "12A"), E(5, "가 입력되지 않았습니다."),
          VM(6, "20231301", "이 올바르지 않습니다."), E(10, "을 입력하지 않았습니다.")}},
        {"a rate of 70 % names the page", with(clean, {{12, "07000"}, {37, "05000"}}), false,
         {P() + "000001페이지의 " + C(K, 12) + "(70%)은 50% 또는 100% 입니다."}},
        {"total off", with(clean, {{39, "801"}}), false,
         {P() + X(39, "801") + "이 " + X(13, "500") + " + " + X(38, "300") + " 과 일치하지 않습니다."}},
        {"amount that does not convert", clean, false, {exceptionRow(P())}, {11}},
    });
}

TEST_F(RelocationReserveChecks, RelocatedProperty) {
    K = "84A207";
    const Items clean{{2, "1"},      {3, "1"},        {4, "000001"}, {5, "토지"}, {6, "서울시 중구"},
                      {7, "100"},  {8, "20230301"}, {9, "5000"},   {10, "4000"}};
    const Items bare{{2, "1"}, {4, "000001"}};
    // Division 3 yields only a row for item 3, whatever else is entered. Division 1 with only a
    // transfer amount in item 9 needs items 5 to 8. Division 2 passes with items 5 to 8 and 10
    // empty. Serial 00000A fails, and 20230230 is not a real date. Serial 999999 marks a totals
    // line that passes with the bare items.
    runItemCases(K, UDF_RecSum_84A207, {
        {"clean", clean, true, {}},
        {"division 2 without an acquisition price", with(bare, {{3, "2"}, {9, "5000"}}), true, {}},
        {"division 1 with a transfer price only", with(bare, {{3, "1"}, {9, "5"}}), false,
         {E(5, "이 입력되지 않았습니다."), E(6, "가 입력되지 않았습니다."), E(7, "이 입력되지 않았습니다."),
          E(8, "을 입력하지 않았습니다.")}},
        {"division 3 gets only its own row", with(bare, {{3, "3"}, {9, "5"}, {10, "5"}}), false,
         {E(3, "입력 오류입니다.")}},
        {"page, serial and date not valid", with(clean, {{2, "-1"}, {4, "00000A"}, {8, "20230230"}}), false,
         {check(2, "-00001"), check(4, "00000A"), VM(8, "20230230", "이 올바르지 않습니다.")}},
        {"totals line", with(bare, {{3, "1"}, {4, "999999"}, {9, "5000"}}), true, {}},
        {"amount that does not convert", clean, false, {exceptionRow(P())}, {9}},
    });
}

TEST_F(RelocationReserveChecks, FarmingAssociation) {
    K = "83A208";
    // 2 members for 6 months: 2 x 12,000,000 x 6 / 12 = 12,000,000.
    const Items clean{{2, "100"}, {3, "300"}, {4, "400"}, {5, "2"}, {6, "6"}, {7, "12000000"}, {8, "400"}};
    // Item 4 must be item 2 + item 3 (100 + 300 = 400). Item 8 must be item 2 plus the lesser of
    // items 3 and 7: 100 + min(300, 12,000,000) = 400. Thirteen months is rejected on item 6
    // alone, since 1 × 12,000,000 × 13 / 12 = 13,000,000 still matches item 7. With 11,999,999 in
    // the clean record, only the limit row appears, as item 8 stays 100 + 300. An empty record
    // passes.
    runItemCases(K, UDF_RecSum_83A208, {
        {"clean", clean, true, {}},
        {"all amounts 0", {}, true, {}},
        {"twelve months", {{3, "500"}, {4, "500"}, {5, "1"}, {6, "12"}, {7, "12000000"}, {8, "500"}}, true, {}},
        {"thirteen months", {{3, "500"}, {4, "500"}, {5, "1"}, {6, "13"}, {7, "13000000"}, {8, "500"}}, false,
         {VM(6, "13", "는 12개월을 초과할 수 없습니다.")}},
        {"sums off", with(clean, {{4, "401"}, {8, "401"}}), false,
         {P() + X(4, "401") + "가 " + X(2, "100") + " + " + X(3, "300") + " 과 일치하지 않습니다.",
          P() + X(8, "401") + "가 " + X(3, "300") + " 과 " + X(7, "12,000,000") + " 중 적은금액 + " + X(2, "100") +
              " 과 일치하지 않습니다."}},
        {"limit one won short", with(clean, {{7, "11999999"}}), false,
         {P() + X(7, "11,999,999") + "이 " + X(5, "2") + " * 12000000 * (" + X(6, "6") + " / 12) 와 일치하지 않습니다."}},
        {"member count that does not convert", clean, false, {exceptionRow(P())}, {5}},
    });
}

TEST_F(RelocationReserveChecks, FishingAssociation) {
    K = "83A209";
    // Item 4 accepts 12 and rejects 13. An empty record with item 4 listed as not converting gives
    // one exception row.
    runItemCases(K, UDF_RecSum_83A209, {
        {"twelve months", {{4, "12"}}, true, {}},
        {"thirteen months", {{4, "13"}}, false, {VM(4, "13", "가 올바르지 않습니다.")}},
        {"months that do not convert", {}, false, {exceptionRow(P())}, {4}},
    });
}

// Item 9 sums items 7 and 8 (100 + 50 = 150), and item 10 is item 6 - item 9. So 151 in item 9
// breaks both rules and gives two rows.
TEST_F(RelocationReserveChecks, TreasuryStockReserve) {
    K = "83A210";
    // Limit D = 1,000 x 30 % - 100 = 200; remainder E = 500 - 150 = 350.
    const Items clean{{2, "1000"}, {3, "03000"}, {4, "100"}, {5, "200"}, {6, "500"},
                      {7, "100"},  {8, "50"},    {9, "150"}, {10, "350"}};
    // Shared start of the limit-mismatch rows: item 2 times the rate, shown as 30 %, minus.
    const std::string limitHead = X(2, "1,000") + " * " + C(K, 3) + "(30%) - ";
    // With item 4 at 400 the limit is 1,000 × 30 % - 400 = -100, so item 5 may hold -100 or 0 but
    // not 50. A 20 % rate gives its own row plus a limit row: 1,000 × 20 % - 100 = 100 against
    // 200. The sixth entry sets item 3's raw text to " 3000", which fails the 30 % rule though
    // shown as 30 %. A negative remainder, 100 - 150, may be entered as 0 but not 5.
    // 999,999,999,999,999 × 99999 is about 10^20, past the 64-bit maximum near 9.2 × 10^18, so an
    // exception row follows the rate row.
    runItemCases(K, UDF_RecSum_83A210, {
        {"clean", clean, true, {}},
        {"negative limit entered as itself", with(clean, {{4, "400"}, {5, "-100"}}), true, {}},
        {"negative limit entered as 0", with(clean, {{4, "400"}, {5, "0"}}), true, {}},
        {"negative limit entered otherwise", with(clean, {{4, "400"}, {5, "50"}}), false,
         {P() + X(5, "50") + "이 " + limitHead + X(4, "400") + " 금액 또는, '0'과 일치하지 않습니다."}},
        {"limit off, and the rate is 20 %", with(clean, {{3, "02000"}}), false,
         {P() + C(K, 3) + "(20%)이 '30%'이어야 합니다.",
          P() + X(5, "200") + "이 " + X(2, "1,000") + " * " + C(K, 3) + "(20%) - " + X(4, "100") + Gwa3}},
        {"a rate with a blank for its leading zero", clean, false, {P() + C(K, 3) + "(30%)이 '30%'이어야 합니다."},
         {}, {{3, " 3000"}}},
        {"remainder off", with(clean, {{9, "151"}}), false,
         {P() + X(9, "151") + "가 " + X(7, "100") + " + " + X(8, "50") + Gwa3,
          P() + X(10, "350") + "이 " + X(6, "500") + " - " + X(9, "151") + Gwa3}},
        {"negative remainder entered as 0", with(clean, {{6, "100"}, {10, "0"}}), true, {}},
        {"negative remainder entered otherwise", with(clean, {{6, "100"}, {10, "5"}}), false,
         {P() + X(10, "5") + "이 " + X(6, "100") + " - " + X(9, "150") + " 또는, '0'과 일치하지 않습니다."}},
        {"product beyond 64 bits", with(clean, {{2, "999999999999999"}, {3, "99999"}}), false,
         {P() + C(K, 3) + "(999.99%)이 '30%'이어야 합니다.", exceptionRow(P())}},
        {"amount that does not convert", clean, false, {exceptionRow(P())}, {4}},
    });
}

TEST_F(RelocationReserveChecks, TreasuryStockReserveIncluded) {
    K = "84A210";
    const Items clean{{2, "000001"}, {3, "202301"}, {4, "1000"}, {5, "200"}, {6, "800"}, {7, "300"},
                      {8, "500"},    {9, "100"},    {10, "50"},  {11, "25"}, {12, "175"}};
    // Item 8 is item 6 - item 7 (800 - 300 = 500), and item 12 is items 9 + 10 + 11 (100 + 50 + 25
    // = 175). Serial 999999 marks a totals line that needs no year-month in item 3, yet both sums
    // are still checked there. A five-digit serial is rejected, and 202313 fails as a year-month.
    runItemCases(K, UDF_RecSum_84A210, {
        {"clean", clean, true, {}},
        {"totals line needs no year-month", with(clean, {{2, "999999"}, {3, ""}}), true, {}},
        {"year-month not entered", with(clean, {{3, ""}}), false, {E(3, "를 입력하지 않았습니다.")}},
        {"year-month not valid, serial of five digits", with(clean, {{2, "00001"}, {3, "202313"}}), false,
         {check(2, "00001"), VM(3, "202313", "가 올바르지 않습니다.")}},
        {"sums off, also on the totals line", with(clean, {{2, "999999"}, {8, "501"}, {12, "176"}}), false,
         {P() + X(8, "501") + "이 " + X(6, "800") + " - " + X(7, "300") + Gwa3,
          P() + X(12, "176") + "가 " + X(9, "100") + " + " + X(10, "50") + " + " + X(11, "25") + Wa3}},
        {"amount that does not convert", clean, false, {exceptionRow(P())}, {6}},
    });
}

// A negative useful life in item 6 is rejected and shown as -01, and 20201301 fails as a date.
TEST_F(RelocationReserveChecks, DecliningBalanceDepreciation) {
    K = "83A211";
    const Items clean{{2, "000002"}, {3, "01"},  {4, "기계"}, {5, "20200101"}, {6, "5"},    {7, "1000"},
                      {8, "400"},    {9, "600"}, {10, "100"}, {12, "50"},      {15, "750"}, {18, "800"},
                      {19, "100"},   {20, "100"}, {21, "1000"}, {23, "120"},   {24, "150"}, {25, "10"},
                      {26, "160"},   {27, "40"}};
    // Ending for an asset code outside 01 to 10.
    const std::string codeCheck = "를 확인(01~10)하십시오.";
    // Item 3 passes 01 and 10 and fails 00 and 11. A single-digit 5 also fails, as "5" sorts after
    // "10" when compared as text. Serial 000001 passes with code 00. Item 9 is 7 - 8 (1,000 - 400
    // = 600), and item 15 is 9 + 10 - 11 + 12 - 13 + 14 = 600 + 100 + 50 = 750, so 601 breaks
    // both. The totals are 21 = 18 + 19 + 20 = 1,000, 24 = 10 + 12 = 150, 26 = 24 + 25 = 160 and
    // 27 = 26 - 23 = 40. A 151 in item 24 also breaks item 26's rule: 151 + 10 against 160.
    runItemCases(K, UDF_RecSum_83A211, {
        {"clean", clean, true, {}},
        {"code 10 passes", with(clean, {{3, "10"}}), true, {}},
        {"the first line has no asset code", with(clean, {{2, "000001"}, {3, "00"}}), true, {}},
        {"code 00", with(clean, {{3, "00"}}), false, {VM(3, "00", codeCheck)}},
        {"code 11", with(clean, {{3, "11"}}), false, {VM(3, "11", codeCheck)}},
        {"code 5 comes after 10", with(clean, {{3, "5"}}), false, {VM(3, "5", codeCheck)}},
        {"date and useful life", with(clean, {{5, "20201301"}, {6, "-1"}}), false,
         {VM(5, "20201301", "이 올바르지 않습니다."), VM(6, "-01", "는 음수일수 없습니다.")}},
        {"remaining value off", with(clean, {{9, "601"}}), false,
         {P() + X(9, "601") + "이 " + X(7, "1,000") + " - " + X(8, "400") + Gwa3,
          P() + X(15, "750") + "가 " + X(9, "601") + " + " + X(10, "100") + " - " + X(11, "0") + " + " + X(12, "50") +
              " - " + X(13, "0") + " + " + X(14, "0") + Wa3}},
        {"totals off", with(clean, {{21, "1001"}, {24, "151"}, {27, "41"}}), false,
         {P() + X(21, "1,001") + "가 " + X(18, "800") + " + " + X(19, "100") + " + " + X(20, "100") + Gwa3,
          P() + X(24, "151") + "이 " + X(10, "100") + " + " + X(12, "50") + Gwa3,
          P() + X(26, "160") + "가 " + X(24, "151") + " + " + X(25, "10") + Gwa3,
          P() + X(27, "41") + "이 " + X(26, "160") + " - " + X(23, "120") + Gwa3}},
        {"amount that does not convert", clean, false, {exceptionRow(P())}, {10}},
    });
}

TEST_F(RelocationReserveChecks, StraightLineDepreciation) {
    K = "83A212";
    const Items clean{{2, "000002"}, {3, "02"},   {4, "건물"}, {6, "20"},   {7, "1000"}, {8, "300"},
                      {9, "700"},    {10, "200"}, {11, "100"}, {12, "300"}, {16, "1000"}, {18, "50"},
                      {19, "60"},    {20, "100"}, {22, "100"}, {23, "40"}};
    // Item 9 is 7 - 8 (1,000 - 300 = 700), item 12 is 10 + 11 = 300, and item 16 is 9 + 12 + 15 =
    // 1,000. So a change to item 9, 12 or 15 also brings item 16's row. Item 15 is 13 + 14, item
    // 20 is 11 + 14 = 100, item 22 is 20 + 21, and item 23 is 22 - 19 = 40. A 101 in item 20 also
    // breaks item 22. Serial 000001 passes without items 3 and 4; other lines need item 4.
    runItemCases(K, UDF_RecSum_83A212, {
        {"clean", clean, true, {}},
        {"the first line has neither code nor name", with(clean, {{2, "000001"}, {3, ""}, {4, ""}}), true, {}},
        {"name not entered", with(clean, {{4, ""}}), false, {E(4, "이 입력되지 않았습니다.")}},
        {"remaining value off", with(clean, {{9, "701"}}), false,
         {P() + X(9, "701") + "이 " + X(7, "1,000") + " - " + X(8, "300") + Gwa3,
          P() + X(16, "1,000") + "이 " + X(9, "701") + " + " + X(12, "300") + " + " + X(15, "0") + Wa3}},
        {"accumulated depreciation and difference off", with(clean, {{12, "301"}, {23, "41"}}), false,
         {P() + X(12, "301") + "가 " + X(10, "200") + " + " + X(11, "100") + Wa3,
          P() + X(16, "1,000") + "이 " + X(9, "700") + " + " + X(12, "301") + " + " + X(15, "0") + Wa3,
          P() + X(23, "41") + "이 " + X(22, "100") + " - " + X(19, "60") + Gwa3}},
        {"capital spending and booked depreciation off", with(clean, {{15, "1"}, {20, "101"}}), false,
         {P() + X(15, "1") + "가 " + X(13, "0") + " + " + X(14, "0") + Gwa3,
          P() + X(16, "1,000") + "이 " + X(9, "700") + " + " + X(12, "300") + " + " + X(15, "1") + Wa3,
          P() + X(20, "101") + "이 " + X(11, "100") + " + " + X(14, "0") + Gwa3,
          P() + X(22, "100") + "가 " + X(20, "101") + " + " + X(21, "0") + Gwa3}},
        {"amount that does not convert", clean, false, {exceptionRow(P())}, {7}},
    });
}

TEST_F(RelocationReserveChecks, DepreciationSummary) {
    K = "83A213";
    const Items clean{{2, "01"}, {3, "600"}, {4, "100"}, {5, "200"}, {6, "300"}};
    // Item 3 is 4 + 5 + 6 = 100 + 200 + 300 = 600. Item 2 accepts codes 01 to 09.
    runItemCases(K, UDF_RecSum_83A213, {
        {"clean", clean, true, {}},
        {"code 09", with(clean, {{2, "09"}}), true, {}},
        {"code 10 comes after 09", with(clean, {{2, "10"}}), false, {VM(2, "10", "를 확인(01~09)하십시오.")}},
        {"total off", with(clean, {{3, "601"}}), false,
         {P() + X(3, "601") + "이 " + X(4, "100") + " + " + X(5, "200") + " + " + X(6, "300") + Gwa3}},
        {"amount that does not convert", clean, false, {exceptionRow(P())}, {4}},
    });
}

TEST_F(RelocationReserveChecks, DebtEquitySwapParties) {
    K = "83A214";
    const Items clean{{2, "1"},        {3, "(주)다온"},   {4, "홍길동"}, {5, "1248100998"}, {6, "011000"},
                      {7, "서울시"},    {8, "20230301"}, {9, "(주)은행"}, {10, "1234567890"}, {11, "김철수"},
                      {12, "011000"},  {13, "부산시"}};
    // Endings with a trailing blank, as most missing-item rows of this kind carry one; item 8's
    // row ends with a period instead.
    const std::string I_ = "이 입력되지 않았습니다 ", Ga_ = "가 입력되지 않았습니다 ";
    // A thirteen-digit item 10, a resident number by the case name, lets item 12 stay empty. A
    // ten-digit item 10 requires item 12. With item 10 empty, no row for item 12 appears. Code
    // 999998 is unknown in items 6 and 12.
    runItemCases(K, UDF_RecSum_83A214, {
        {"clean", clean, true, {}},
        {"a creditor with a resident number has no business type", with(clean, {{10, "1234567890123"}, {12, ""}}), true,
         {}},
        {"items not entered", with(clean, {{3, ""}, {4, ""}, {5, ""}, {6, ""}, {7, ""}, {8, ""}, {9, ""}, {10, ""},
                                           {11, ""}, {12, ""}, {13, ""}}),
         false,
         {E(3, I_), E(4, Ga_), E(5, I_), E(6, I_), E(7, Ga_), E(8, "이 입력되지 않았습니다."), E(9, I_), E(10, Ga_),
          E(11, I_), E(13, I_)}},
        {"creditor's business type not entered", with(clean, {{12, ""}}), false, {E(12, I_)}},
        {"codes unknown, date and page not valid", with(clean, {{2, "-1"}, {6, "999998"}, {8, "20231301"}, {12, "999998"}}),
         false,
         {check(2, "-00001"), VM(6, "999998", "은 없는 코드입니다."), VM(8, "20231301", "이 올바르지 않습니다."),
          VM(12, "999998", "은 없는 코드입니다.")}},
    });
}

TEST_F(RelocationReserveChecks, DebtEquitySwapForgiveness) {
    K = "84A214";
    const Items clean{{2, "1"},    {3, "000001"}, {4, "20230301"}, {5, "1000"},
                      {6, "5000"}, {7, "3000"},   {8, "10"},       {9, "20000"}};
    // Ending, with a trailing blank, for an amount that must be above 0.
    const std::string over0 = "'0'보다 커야 합니다 ";
    // Item 9 is (item 6 - item 7) × item 8 = (5,000 - 3,000) × 10 = 20,000. Zeros in items 6, 7
    // and 8 give a row each, and the gain is still compared: (0 - 0) × 0 = 0 against 20,000.
    // (9,999,999,999,999 - 1) × 9,999,999,999,999 is about 10^26, past 64 bits. That case, and an
    // unconvertible item 6, each expect only a plainExceptionRow. An empty serial fails its format
    // check.
    runItemCases(K, UDF_RecSum_84A214, {
        {"clean", clean, true, {}},
        {"amounts of 0 give a row each and the gain is still tested", with(clean, {{6, "0"}, {7, "0"}, {8, "0"}}), false,
         {P() + X(6, "0") + " 은 " + over0, P() + X(7, "0") + " 는 " + over0, P() + X(8, "0") + " 는 " + over0,
          P() + X(9, "20,000") + " 은 (" + X(6, "0") + " - " + X(7, "0") + ") X " + X(8, "0") + " 값과 일치하지 않습니다."}},
        {"page, serial and date", with(clean, {{2, "-1"}, {3, ""}, {4, ""}}), false,
         {check(2, "-00001"), check(3, ""), E(4, "이 입력되지 않았습니다.")}},
        {"date not valid", with(clean, {{4, "20230230"}}), false, {VM(4, "20230230", "이 올바르지 않습니다.")}},
        {"gain beyond 64 bits", with(clean, {{6, "9999999999999"}, {7, "1"}, {8, "9999999999999"}}), false,
         {plainExceptionRow(P())}},
        {"amount that does not convert", clean, false, {plainExceptionRow(P())}, {6}},
    });
}

TEST_F(RelocationReserveChecks, ArmsLengthRelatedParty) {
    K = "83A215";
    const Items clean{{2, "000001"}, {3, "ABC Corp"}, {4, "KR"}, {5, "서울시"}, {6, "011000"}, {7, "1"}, {8, "홍길동"}};
    // Business type 999999 passes without a lookup, while an empty one is reported as an unknown
    // code. An unknown country in item 4 does not stop the checks, so relation 9 is still
    // reported. Item 7 accepts 1 to 8. Items 3, 5 and 8 end their missing rows with a blank, item
    // 4 with a period.
    runItemCases(K, UDF_RecSum_83A215, {
        {"clean", clean, true, {}},
        {"business type 999999 is not looked up", with(clean, {{6, "999999"}}), true, {}},
        {"country unknown, and checking goes on", with(clean, {{4, "ZZ"}, {7, "9"}}), false,
         {check(4, "ZZ"), E(7, "를 확인('1'~'8')하십시오.")}},
        {"relation 0", with(clean, {{7, "0"}}), false, {E(7, "를 확인('1'~'8')하십시오.")}},
        {"items not entered", with(clean, {{2, ""}, {3, ""}, {4, ""}, {5, ""}, {6, ""}, {8, ""}}), false,
         {check(2, ""), E(3, "이 입력되지 않았습니다 "), E(4, "가 입력되지 않았습니다."), E(5, "가 입력되지 않았습니다 "),
          VM(6, "", "은 없는 코드입니다."), E(8, "가 입력되지 않았습니다 ")}},
    });
}

TEST_F(RelocationReserveChecks, ArmsLengthTransactions) {
    K = "84A215";
    const Items clean{{2, "000001"}, {3, "10"}, {4, "3"}, {5, "원가가산법"}};
    // Ending that lists the allowed transaction kinds.
    const std::string kinds = "를 확인 하십시오.(대상거래 : 01,04,05,06,09,10,11,12 만 허용)";
    // Item 3 is shown padded to two digits, so 2 is reported as 02, and 1 passes. Item 4 accepts 1
    // to 7, failing 0 and 8. Item 5 is required. An unconvertible item 3 gives one
    // plainExceptionRow.
    runItemCases(K, UDF_RecSum_84A215, {
        {"clean", clean, true, {}},
        {"kind 1 and method 7", with(clean, {{3, "1"}, {4, "7"}}), true, {}},
        {"kind 2", with(clean, {{3, "2"}}), false, {VM(3, "02", kinds)}},
        {"kind 13 and method 0", with(clean, {{3, "13"}, {4, "0"}}), false,
         {VM(3, "13", kinds), VM(4, "0", "을 확인('1'~'7')하십시오.")}},
        {"method 8, reason not entered", with(clean, {{4, "8"}, {5, ""}}), false,
         {VM(4, "8", "을 확인('1'~'7')하십시오."), E(5, "가 입력되지 않았습니다.")}},
        {"kind that does not convert", clean, false, {plainExceptionRow(P())}, {3}},
    });
}

}  // namespace
