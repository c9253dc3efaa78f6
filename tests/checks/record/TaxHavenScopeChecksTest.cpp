// The checks of the scope of the tax-haven adjustment (83A235 to 84A237) and the arm's-length
// price methods for intangible assets (83A238, 84A238) and for services (83A239, 84A239).
#include "tests/checks/record/RecordChecksFixture.h"

namespace {

// Empty fixture; each test assigns K, the kind whose cases it runs, before building the expected
// rows.
class TaxHavenScopeChecks : public KindChecksTest {};

// Message endings reused by several tests; each case's expected rows are built by joining such
// fragments with captions and shown values.
const std::string NotValidGa = "가 올바르지 않습니다.";
const std::string Gwa = " 과 일치하지 않습니다.";
const std::string Enter = "을 입력하십시오.";
const std::string NoCode = "가 없는 코드입니다.";

// Each case changes a few items of a record that passes and lists every row the check must write;
// a case expecting true lists no rows.
TEST_F(TaxHavenScopeChecks, ScopeA) {
    // The C(K, n) captions and the runItemCases call both take this kind.
    K = "83A235";
    // Two businesses of 2,500 and 7,500 in a revenue of 10,000 (25 % and 75 %), purchases of
    // 2,000 and 6,000 in 8,000.
    const Items clean{{2, "1"},      {3, "ABC Ltd"}, {4, "011000"}, {5, "Singapore"}, {6, "John"},   {7, "01"},
                      {8, "011000"}, {9, "10000"},   {10, "8000"},  {11, "02"},       {12, "2500"},  {13, "2000"},
                      {14, "02500"}, {15, "02500"},  {16, "03"},    {17, "7500"},     {18, "6000"},  {19, "07500"},
                      {20, "07500"}, {31, "10000"},  {32, "8000"},  {33, "02500"},    {34, "02500"}, {42, "01"},
                      {43, "100"},   {44, "100"},    {45, "06000"}, {46, "USD"}};
    // Expected row when item 14 disagrees with item 12 / item 9; the five-digit ratio text is
    // shown with two decimals, so 02498 appears as 24.98, while amounts appear with thousands
    // separators.
    const auto revenueRatio = [&](const std::string& shown) {
        return P() + C(K, 14) + "(" + shown + ")(%)이 " + X(12, "2,500") + " / " + X(9, "10,000") + Gwa;
    };
    // The second to fifth business kinds must lie from 02 to 05; kind 06 in item 16 and kind 09 in
    // item 26 each get this ending.
    const std::string kinds = "는 '02' ~ '05' 가 아니면 오류입니다 ";
    // Common middle of the rows for a total ratio above 50 %, followed by the first business's
    // revenue and purchase amounts.
    const std::string above = "하나가 50%보다 클 경우 사업의종류1이 내용이 없거나 거래금액_수입금액1(";
    // Ratios are five-digit texts with two decimals: 02500 is the clean 2,500 / 10,000 = 25.00 %.
    // One hundredth either way passes (02499, 02501) and two fail (02498, 02502). Changed amounts
    // keep totals 31 and 32 consistent unless a case tests them: adding 100 in item 27 raises item
    // 31 to 10,100, and a first purchase of 0 lowers item 32 to 6,000. The main-business rules
    // fire only strictly above 50 %: 05000 passes with kind 05 and no amounts, 05001 does not.
    runItemCases(K, UDF_RecSum_83A235, {
        {"clean", clean, true, {}},
        {"ratio 24.99 %", with(clean, {{14, "02499"}}), true, {}},
        {"ratio 25.01 %", with(clean, {{14, "02501"}}), true, {}},
        {"ratio 24.98 %", with(clean, {{14, "02498"}}), false, {revenueRatio("24.98")}},
        {"ratio 25.02 %", with(clean, {{14, "02502"}}), false, {revenueRatio("25.02")}},
        {"purchase ratio", with(clean, {{20, "07600"}}), false,
         {P() + C(K, 20) + "(76)(%)가 " + X(18, "6,000") + " / " + X(10, "8,000") + Gwa}},
        {"kinds of the second and fourth businesses", with(clean, {{16, "06"}, {26, "09"}, {27, "100"}, {29, "00100"},
                                                                 {31, "10100"}}),
         false, {VM(16, "06", kinds), E(26, kinds)}},
        {"the first kind not entered", with(clean, {{11, ""}}), false, {E(11, "을 입력하십시오. ")}},
        {"companies' data", with(clean, {{2, "-1"}, {3, ""}, {4, ""}, {5, ""}, {6, ""}, {7, "05"}, {8, "999998"}}), false,
         {check(2, "-00001"), VM(3, "", Enter), E(4, "이 입력되지 않았습니다 "), VM(5, "", Enter), VM(6, "", Enter),
          VM(7, "05", " 는 '01' ~ '04' 가 아니면 오류입니다 "), VM(8, "999998", NoCode)}},
        {"sums off", with(clean, {{31, "10001"}, {32, "7999"}}), false,
         {P() + X(31, "10,001") + "이 " + X(12, "2,500") + " + " + X(17, "7,500") + " + " + X(22, "0") + " + " +
              X(27, "0") + " " + Gwa,
          P() + X(32, "7,999") + "이 " + X(13, "2,000") + " + " + X(18, "6,000") + " + " + X(23, "0") + " + " +
              X(28, "0") + " " + Gwa}},
        {"main business of 50 % tests nothing", with(clean, {{42, "05"}, {43, "0"}, {44, "0"}, {45, "05000"}}), true, {}},
        {"main business above 50 % with kind 05", with(clean, {{42, "05"}, {45, "05001"}}), false,
         {VM(42, "05", "는 '01' ~ '04' 가 아니면 오류입니다 ")}},
        {"main business above 50 % with an amount of 0", with(clean, {{43, "0"}, {44, "7"}, {45, "05001"}}), false,
         {P() + "총거래금액대비율_수입금액 또는 총거래금액대비율_매입원가소계 중 하나가 50%보다 클 경우 " +
          "사업의종류1이 내용이 없거나 거래금액_수입금액1 ,거래금액_매입원가1이 0이면 오류입니다. "}},
        {"main business without amounts", with(clean, {{43, "0"}, {44, "0"}, {45, "05001"}}), false,
         {P() + " 주된사업비율이 50%보다 클경우 " + X(43, "000000000000000") + " + " + X(44, "000000000000000") + " " +
              " 이 0보다 커야 합니다.",
          P() + "총거래금액대비율_수입금액 또는 총거래금액대비율_매입원가소계 중 하나가 50%보다 클 경우 " +
              "사업의종류1이 내용이 없거나 거래금액_수입금액1 ,거래금액_매입원가1이 0이면 오류입니다. "}},
        {"an empty main-business ratio ends the check", with(clean, {{45, ""}}), false,
         {P() + C(K, 45) + "(을 입력 하십시오. ", plainExceptionRow(P())}},
        {"first business above half without its purchase",
         with(clean, {{13, "0"}, {15, "00000"}, {32, "6000"}, {33, "05100"}, {14, "02500"}}), false,
         {P() + "총거래금액대비율_수입금액(051.00) 또는 총거래금액대비율_매입원가소계(025.00) 중 " + above +
          "2,500) ,거래금액_매입원가1(0)이 0이면 오류입니다. "}},
        {"second block above half without its kind", with(clean, {{40, "06000"}}), false,
         {P() + "총거래금액대비율_수입금액(060.00) 또는 총거래금액대비율_매입원가소계(000.00) 중 " + above +
          "0) ,거래금액_매입원가1(0)이 0이면 오류입니다. "}},
        {"currency not entered", with(clean, {{46, ""}}), false, {E(46, "가 입력되지 않았습니다.")}},
        {"currency unknown", with(clean, {{46, "ZZZ"}}), false, {check(46, "ZZZ")}},
        {"a total revenue of 0 ends the check", with(clean, {{9, "0"}}), false, {plainExceptionRow(P())}},
    });
}

// Scope B common record: each ratio follows its pair of amounts, with the same one-hundredth
// tolerance as scope A.
TEST_F(TaxHavenScopeChecks, ScopeBCommon) {
    K = "83A236";
    // Item 19 is 2,500 / 10,000 = 25.00 % and item 22 is 3,000 / 4,000 = 75.00 %.
    const Items clean{{2, "1"},     {4, "011000"},  {7, "02"},    {8, "011000"}, {17, "2500"},
                      {18, "10000"}, {19, "02500"}, {20, "3000"}, {21, "4000"},  {22, "07500"}};
    // The decimal case gives items 17 and 20 as 2500.0 and 3000.0 and still expects a pass. A
    // ratio above 50 % with a zero amount gives one row per ratio. A zero denominator in item 21
    // yields only the plain exception row.
    runItemCases(K, UDF_RecSum_83A236, {
        {"clean", clean, true, {}},
        {"ratio one hundredth off either way", with(clean, {{19, "02499"}, {22, "07501"}}), true, {}},
        // The rate rule: 53 / 50 x 10000 is 10599 in extended, so 10598 to 10600 pass.
        {"53 / 50: one hundredth below 10599", with(clean, {{17, "53"}, {18, "50"}, {19, "10598"}}), true, {}},
        {"53 / 50: 10601 is two hundredths off", with(clean, {{17, "53"}, {18, "50"}, {19, "10601"}}), false,
         {P() + C(K, 19) + "(106.01)(%)이 " + X(17, "53") + " / " + X(18, "50") + " 와 일치하지 않습니다."}},
        {"amounts read as decimal numbers", clean, true, {}, {}, {{17, "2500.0"}, {20, "3000.0"}}},
        {"ratio two hundredths off", with(clean, {{19, "02498"}}), false,
         {P() + C(K, 19) + "(24.98)(%)이 " + X(17, "2,500") + " / " + X(18, "10,000") + " 와 일치하지 않습니다."}},
        {"ratios above half without amounts", with(clean, {{17, "0"}, {19, "05100"}, {20, "0"}, {22, "05100"}}), false,
         {P() + C(K, 19) + "(51)이 50%보다 클 경우" + X(17, "0") + " 0이면 오류입니다.",
          P() + C(K, 22) + "(51)이 50%보다 클 경우" + X(20, "0") + " 0 이면 오류입니다."}},
        {"codes", with(clean, {{2, "-1"}, {4, ""}, {7, ""}, {8, "999998"}}), false,
         {check(2, "-00001"), E(4, "이 입력되지 않았습니다 "), VM(7, "", "는 '01' ~ '04' 가 아니면 오류입니다."),
          VM(8, "999998", NoCode)}},
        {"main business type not entered", with(clean, {{8, ""}}), false, {E(8, "이 입력되지 않았습니다.")}},
        {"a total of 0 ends the check", with(clean, {{21, "0"}}), false, {plainExceptionRow(P())}},
    });
}

// Scope B transactions: three yearly periods, each with dates and two amounts, and the totals of
// both amounts.
TEST_F(TaxHavenScopeChecks, ScopeBTransactions) {
    K = "84A236";
    // Totals in items 17 and 18 are 100 + 200 + 300 = 600 and 50 + 60 + 70 = 180.
    const Items clean{{2, "1"},    {3, "000001"},   {4, "01"},       {5, "20210101"}, {6, "20211231"},
                      {7, "100"},  {8, "50"},       {9, "20220101"}, {10, "20221231"}, {11, "200"},
                      {12, "60"},  {13, "20230101"}, {14, "20231231"}, {15, "300"},   {16, "70"},
                      {17, "600"}, {18, "180"}};
    // Serials 000001 and 000002 pass and 000003 gets this ending, while 000000 is reported through
    // check() instead.
    const std::string serialNotAllowed = "는 입력할수 없는 일련번호 입니다.";
    runItemCases(K, UDF_RecSum_84A236, {
        {"clean", clean, true, {}},
        {"line 000002", with(clean, {{3, "000002"}}), true, {}},
        {"totals line with any code", with(clean, {{3, "999999"}, {4, "02"}}), true, {}},
        {"line 000003", with(clean, {{3, "000003"}}), false, {VM(3, "000003", serialNotAllowed)}},
        {"line 000000", with(clean, {{3, "000000"}}), false, {check(3, "000000")}},
        {"code 02", with(clean, {{4, "02"}}), false, {VM(4, "02", "는 '01' 또는  '06'이 아니면 오류입니다 ")}},
        {"a year without amounts has no dates", with(clean, {{13, ""}, {14, ""}, {15, "0"}, {16, "0"}, {17, "300"},
                                                            {18, "110"}}),
         true, {}},
        {"dates of a year with amounts", with(clean, {{5, "20210230"}, {14, ""}}), false,
         {VM(5, "20210230", NotValidGa), VM(14, "", NotValidGa)}},
        {"totals off", with(clean, {{17, "601"}, {18, "181"}}), false,
         {P() + X(17, "601") + "이 " + X(7, "100") + " + " + X(11, "200") + " + " + X(15, "300") + Gwa,
          P() + X(18, "181") + "이 " + X(8, "50") + " + " + X(12, "60") + " + " + X(16, "70") + Gwa}},
        {"amount that does not convert", clean, false, {plainExceptionRow(P())}, {17}},
    });
}

// Scope C common record: income items with their total, and a Y/N flag that must follow the income
// ratio.
TEST_F(TaxHavenScopeChecks, ScopeCCommon) {
    K = "83A237";
    // Item 17 is 100 + 200 + 300 + 400 = 1,000; item 18 at 09000 is 90.00 %, so flag item 19 is Y.
    const Items clean{{2, "1"},     {3, "ABC Holdings"}, {4, "011000"}, {5, "Amsterdam"}, {6, "20230101"},
                      {7, "20231231"}, {8, "John"},      {9, "Y"},      {10, "N"},        {11, "Y"},
                      {12, "N"},    {13, "100"},         {14, "200"},   {15, "300"},      {16, "400"},
                      {17, "1000"}, {18, "09000"},       {19, "Y"},     {20, "KRW"}};
    // Ending for the Y/N flag items; lower-case y and a blank both get it.
    const std::string flag = "는 'Y' 또는 'N' 이 아니면 오류입니다.";
    // Y is required from 90.00 % up: 08999 must carry N and 09000 must carry Y, and the two rows
    // differ only in the particle 과 or 와. The currency must be KRW, so USD fails. An item 13 that
    // does not convert yields only the plain exception row.
    runItemCases(K, UDF_RecSum_83A237, {
        {"clean", clean, true, {}},
        {"89.99 % with N", with(clean, {{18, "08999"}, {19, "N"}}), true, {}},
        {"89.99 % with Y", with(clean, {{18, "08999"}}), false,
         {P() + C(K, 19) + "(08999) 소득기준_비율 >= 90% 이면 Y, 그렇지 않으면 N 과 일치 해야 합니다."}},
        {"90 % with N", with(clean, {{19, "N"}}), false,
         {P() + C(K, 19) + "(09000) 소득기준_비율 >= 90% 이면 Y, 그렇지 않으면 N 와 일치 해야 합니다."}},
        {"items not entered", with(clean, {{3, ""}, {4, ""}, {5, ""}, {6, ""}, {7, "20231301"}, {8, ""}}), false,
         {E(3, "이 입력되지 않았습니다."), E(4, "이 입력되지 않았습니다."), E(5, "이 입력되지 않았습니다."),
          E(6, "이 입력되지 않았습니다 "), VM(7, "20231301", NotValidGa), E(8, "이 입력되지 않았습니다.")}},
        {"codes", with(clean, {{2, "-1"}, {4, "999998"}, {6, "20230230"}, {9, "y"}, {12, ""}, {20, "USD"}}), false,
         {check(2, "-00001"), VM(4, "999998", NoCode), VM(6, "20230230", NotValidGa), VM(9, "y", flag), VM(12, "", flag),
          VM(20, "USD", "는 'KRW(원)' 이 아니면 오류입니다.")}},
        {"total off", with(clean, {{17, "999"}}), false,
         {P() + X(17, "999") + "이 " + X(13, "100") + " + " + X(14, "200") + " + " + X(15, "300") + " + " +
          X(16, "400") + Gwa}},
        {"amount that does not convert", clean, false, {plainExceptionRow(P())}, {13}},
    });
}

// Subsidiary lines of scope C, each with a serial, a name, a country and a period.
TEST_F(TaxHavenScopeChecks, ScopeCSubsidiaries) {
    K = "84A237";
    const Items clean{{2, "1"}, {3, "000001"}, {4, "Sub Co"}, {5, "NL"}, {7, "20200101"}, {8, "20231231"}};
    // A totals line with serial 999999 passes with no other items. A serial that fails its check
    // does not stop the line's other tests: 00000A still yields rows for items 4 and 7.
    runItemCases(K, UDF_RecSum_84A237, {
        {"clean", clean, true, {}},
        {"totals line", {{2, "1"}, {3, "999999"}}, true, {}},
        {"a serial not valid still tests the line", with(clean, {{3, "00000A"}, {4, ""}, {7, "20201301"}}), false,
         {check(3, "00000A"), E(4, "가 입력되지 않았습니다."), VM(7, "20201301", NotValidGa)}},
        {"items not entered", with(clean, {{2, "-1"}, {5, ""}, {7, ""}, {8, ""}}), false,
         {check(2, "-00001"), E(5, "가 입력되지 않았습니다."), E(7, "이 입력되지 않았습니다."), E(8, "이 입력되지 않았습니다.")}},
    });
}

// One set of cases runs against both related-party kinds; only the ending of the relation row
// differs, by a trailing space.
TEST_F(TaxHavenScopeChecks, RelatedPartiesOfIntangiblesAndServices) {
    const Items clean{{2, "000001"}, {3, "ABC Corp"}, {4, "US"}, {5, "New York"}, {6, "011000"}, {7, "1"}, {8, "John"}};
    // Each tuple pairs a kind with its check function and the ending its relation row must carry.
    for (const auto& [kind, check, relationEnding] :
         {std::tuple{"83A238", &UDF_RecSum_83A238, "는 '1' ~ '5' 가 아니면 오류입니다."},
          std::tuple{"83A239", &UDF_RecSum_83A239, "는 '1' ~ '5' 가 아니면 오류입니다 "}}) {
        K = kind;
        // The loop variable check hides the fixture's check(), so the expected rows call
        // this->check. Relation 1 passes, while 0 and 6 both fall outside 1 to 5.
        runItemCases(K, check, {
            {"clean", clean, true, {}},
            {"items not entered", with(clean, {{3, ""}, {4, ""}, {5, ""}, {6, ""}, {8, ""}}), false,
             {VM(3, "", "를 입력하십시오."), E(4, "가 입력되지 않았습니다."), VM(5, "", "를 입력하십시오."),
              E(6, "이 입력되지 않았습니다."), VM(8, "", "를 입력하십시오.")}},
            {"codes unknown", with(clean, {{2, "000000"}, {4, "ZZ"}, {6, "999998"}, {7, "6"}}), false,
             {this->check(2, "000000"), this->check(4, "ZZ"), VM(6, "999998", NoCode), VM(7, "6", relationEnding)}},
            {"relation 0", with(clean, {{7, "0"}}), false, {VM(7, "0", relationEnding)}},
        });
    }
}

// Intangible-asset lines of the arm's-length price method, with an acquisition part and a
// transaction part.
TEST_F(TaxHavenScopeChecks, IntangibleAssets) {
    K = "84A238";
    const Items clean{{2, "000001"},  {3, "0001"},  {5, "특허권"},   {6, "20200101"},  {7, "20200201"},
                      {8, "20200301"}, {9, "1000"}, {10, "원가법"},  {11, "500"},      {12, "ABC"},
                      {13, "05"},      {14, "특허"}, {15, "20230101"}, {16, "2000"},   {17, "로열티"},
                      {18, "매출액기준"}, {19, "02"}, {20, "01"}};
    // Going by the cases, the range is compared as text: 011 sorts between 01 and 07 and passes,
    // while 1 sorts after 07 and fails.
    const std::string range = "은 '01' ~ '07' 가 아니면 오류입니다 ";
    // The period code is not tested when use date item 8 is blank and amount 9 is 0. With amount 9
    // above 0, blanks in items 6 and 12 give one row listing items 6, 7, 8, 12 and 14, while items
    // 5 and 10 get rows of their own. At least one of amounts 9 and 16 must be above 0. Kind item
    // 19 allows only 02, 07, 13 and 14, and price base item 20 only 01 to 04.
    runItemCases(K, UDF_RecSum_84A238, {
        {"clean", clean, true, {}},
        {"period code 011 sorts within the range", clean, true, {}, {}, {{13, "011"}}},
        {"period code 1 sorts after 07", with(clean, {{13, "1"}}), false, {VM(13, "1", range)}},
        {"period code without a use date is not tested", with(clean, {{8, ""}, {9, "0"}, {13, "1"}}), true, {}},
        {"serials", with(clean, {{2, "000000"}, {3, "001"}}), false, {check(2, "000000"), check(3, "001")}},
        {"sub-serial 0000", with(clean, {{3, "0000"}}), false, {check(3, "0000")}},
        {"amounts need their items", with(clean, {{5, ""}, {6, ""}, {10, ""}, {12, ""}}), false,
         {VM(5, "", "가 입력되지 않았습니다."), VM(10, "", "가 입력되지 않았습니다."),
          P() + X(9, "1,000") + "가 0보다 클 경우" + X(6, "") + "," + X(7, "20200201") + "," + X(8, "20200301") + "," +
              X(12, "") + "," + X(14, "특허") + "는 반드시 입력되어야 합니다."}},
        {"neither amount", with(clean, {{9, "0"}, {16, "0"}}), false,
         {P() + X(9, "0") + "와 " + X(16, "0") + "중 하나는 반드시 입력되어야 합니다."}},
        {"the transaction's items", with(clean, {{15, ""}, {17, ""}, {18, ""}}), false,
         {E(15, "가 입력되지 않았습니다 "), VM(17, "", Enter), VM(18, "", Enter)}},
        {"dates not valid", with(clean, {{6, "20201301"}, {15, "20230230"}}), false,
         {VM(6, "20201301", NotValidGa), VM(15, "20230230", NotValidGa)}},
        {"kind and price codes", with(clean, {{19, "01"}, {20, "05"}}), false,
         {VM(19, "01", "는 '02'(매출(무형자산)), '07'(매입(무형자산)), '13'(임대(무형자산)), '14'(임차(무형자산)) 코드만 가능합니다."),
          VM(20, "05", "는 '01'(매출액), '02'(순매출액), '03'(당기순이익), '04'(기타) 코드만 가능합니다.")}},
        {"amount that does not convert", clean, false, {plainExceptionRow(P())}, {9}},
    });
}

// Service transaction lines with a method, its basis and the amounts to allocate.
TEST_F(TaxHavenScopeChecks, ServiceTransactions) {
    K = "84A239";
    // Item 12 is 100 + 50 = 150. Item 9 is absent, and item 8 alone meets the rule that one of
    // items 8 and 9 be entered.
    const Items clean{{2, "000001"}, {3, "0001"}, {4, "03"}, {5, "경영자문"}, {6, "02"}, {7, "비교가능"},
                      {8, "원가"},    {10, "100"}, {11, "50"}, {12, "150"},    {13, "매출액"}};
    // Method 05 passes while 1 gets this ending, the same text ordering as the period code of
    // 84A238.
    const std::string method = "은 '1' ~ '7' 이 아니면 오류입니다.";
    // A blank method gives the caption with an open bracket and the entry request, and no value or
    // closing bracket. When amount 11 is above 0, allocation basis item 13 must be entered. Kind
    // item 4 allows only 03 or 08.
    runItemCases(K, UDF_RecSum_84A239, {
        {"clean", clean, true, {}},
        {"method 05", with(clean, {{6, "05"}}), true, {}},
        {"method 1 sorts after 07", with(clean, {{6, "1"}}), false, {VM(6, "1", method)}},
        {"a blank method is shown without its bracket", with(clean, {{6, ""}}), false,
         {P() + C(K, 6) + "(을 입력 하십시오."}},
        {"kind and items", with(clean, {{3, "00A1"}, {4, "01"}, {5, ""}, {7, ""}, {8, ""}}), false,
         {check(3, "00A1"), VM(4, "01", "는 '03' 또는 '08' 이 아니면 오류입니다."), E(5, "가 입력되지 않았습니다."),
          E(7, "가 입력되지 않았습니다."), P() + C(K, 8) + "과 " + C(K, 9) + " 이 둘다 입력되지 않으면 오류입니다."}},
        {"total off, allocation basis missing", with(clean, {{12, "151"}, {13, ""}}), false,
         {P() + X(12, "151") + "가 " + X(10, "100") + " + " + X(11, "50") + "  와 일치하지 않습니다.",
          P() + X(11, "50") + "가 0보다 클 경우 " + C(K, 13) + "이 입력되지 않으면 오류입니다."}},
        {"amount that does not convert", clean, false, {plainExceptionRow(P())}, {10}},
    });
}

}  // namespace
