// The checks of the surplus of specified foreign corporations (83A249, 84A249), the donation
// receipts issued (83A253), the acquisition completion report (83A252, 84A252), the valuation
// method of currency derivatives (83A254), the credit for foreign-source income (83A255 to
// 85A255), the foreign tax credits (83A256) and the direct, deemed and indirect foreign taxes
// paid (83A257, 84A257, 83A258 to 86A258).
#include "tests/checks/record/RecordChecksFixture.h"

namespace {

// The fixture adds nothing of its own; each test sets K to the form under check before its cases,
// and the expected rows read captions back through C(K, n).
class ForeignCreditChecks : public KindChecksTest {};

// The shared tail of a difference row; its leading space separates it from the last operand, as in
// "… - X(11) 과 일치하지 않습니다.".
const std::string NotEqualGwaSpaced = " 과 일치하지 않습니다.";
// A code that item 4 of 83A249 accepts, while 999999 in the same item is reported as a code that
// does not exist.
const std::string BusinessType = "011000";

TEST_F(ForeignCreditChecks, SurplusOfSpecifiedForeignCorporation) {
    // Each case starts from the base items and changes only the few it lists, so any other row in
    // its expectation comes from those changes.
    K = "83A249";
    // Two differences hold here: item 12 is 9 less 11 (1,000 - 300 = 700) and item 16 is 13 less
    // 15 (500 - 100 = 400); items 10 and 14 stay blank.
    const Items corp{{2, "1"},   {3, "ABC Ltd"}, {4, BusinessType}, {5, "Cayman"}, {6, "John"}, {7, "20230101"},
                     {8, "20231231"}, {9, "1000"}, {11, "300"},     {12, "700"},   {13, "500"}, {15, "100"},
                     {16, "400"}};
    // A blank item 9 gives its missing-input row and then the plain exception row, so the
    // differences after it are never reported; a -1 in item 2 is expected back as -00001.
    runItemCases(K, UDF_RecSum_83A249, {
        {"clean: 1,000 less 300 is 700", corp, true, {}},
        {"names and code", with(corp, {{2, "-1"}, {3, ""}, {4, "999999"}, {5, ""}}), false,
         {check(2, "-00001"), E(3, "이 입력되지 않았습니다."), VM(4, "999999", "가 없는 코드입니다."),
          E(5, "이 입력되지 않았습니다.")}},
        {"differences", with(corp, {{12, "701"}, {16, "401"}}), false,
         {P() + X(12, "701") + "가 " + X(9, "1,000") + " - " + X(11, "300") + NotEqualGwaSpaced,
          P() + X(16, "401") + "가 " + X(13, "500") + " - " + X(15, "100") + NotEqualGwaSpaced}},
        {"a blank amount is reported, then ends the check", with(corp, {{9, ""}}), false,
         {E(9, "이 입력되지 않았습니다."), plainExceptionRow(P())}},
    });

    // The expected rows below show three lists: period 4~5 with amounts 6 to 9, period 10~11 with
    // amounts 12 to 15, and period 16~17 with amounts 18 to 20.
    K = "84A249";
    // Item 9 is the subtotal 6 + 7 - 8, here 1,000 + 200 - 100 = 1,100; the second and third lists
    // are left blank.
    const Items line{{2, "1"}, {3, "000001"}, {4, "20230101"}, {5, "20231231"}, {6, "1000"}, {7, "200"}, {8, "100"},
                     {9, "1100"}};
    // The first list's amounts as the rows show them, with thousands separators; the period dates
    // in the same rows are printed that way too, as 20,230,101.
    const std::string listA = X(6, "1,000") + ", " + X(7, "200") + ", " + X(8, "100") + ", " + X(9, "1,100");
    // On the totals line (serial 999999) only item 2 is reported: item 6 of 5 with a blank item 9
    // breaks the subtotal, yet no row is expected for it. Blank amounts of another list appear as
    // 0 in its row.
    runItemCases(K, UDF_RecSum_84A249, {
        {"clean: the other lists empty", line, true, {}},
        {"amounts without their period end", with(line, {{5, ""}}), false,
         {P() + listA + " 중 0이 아닌 금액이 존재하는 경우 " + X(4, "20,230,101") + " ~ " + X(5, "") +
          "는 공백이 올수 없습니다. "}},
        {"a period without amounts", with(line, {{10, "20220101"}}), false,
         {P() + X(10, "20,220,101") + " ~ " + X(11, "") + "가 공백이 아닐 경우 " + X(12, "0") + ", " + X(13, "0") + ", " +
          X(14, "0") + ", " + X(15, "0") + "  모두 '0'일수 없습니다."}},
        {"an amount of the third list without its period", with(line, {{19, "50"}}), false,
         {P() + X(18, "0") + ", " + X(19, "50") + ", " + X(20, "0") + " 중 0이 아닌 금액이 존재하는 경우 " + X(16, "") +
          " ~ " + X(17, "") + "는 공백이 올수 없습니다. "}},
        {"subtotal off", with(line, {{9, "1000"}}), false,
         {P() + X(9, "1,000") + "가 " + X(6, "1,000") + " + " + X(7, "200") + " - " + X(8, "100") + NotEqualGwaSpaced}},
        {"totals line: the page only", {{2, "-1"}, {3, "999999"}, {6, "5"}}, false, {check(2, "-00001")}},
    });
}

TEST_F(ForeignCreditChecks, DonationReceipts) {
    // Item 4 carries a percentage in five digits with two decimals, so 01250 is 12.50; item 7 does
    // the same for the second ratio.
    K = "83A253";
    // 25 of 200 is 12.50 %; 10 of 1 is 1,000 %, stated as 99999.
    const Items receipts{{2, "200"}, {3, "25"}, {4, "01250"}, {5, "1"}, {6, "10"}, {7, "99999"}};
    // The second ratio, 6 / 5 * 100, which the above-limit row quotes; with 10 and 1 it is 1,000
    // %.
    const std::string formula2 = "{" + X(6, "10") + " / " + X(5, "1") + " * 100 } 계산식의 값";
    // Only whole parts are compared: 01299 passes against 12.50, while 01300 (13) fails. In the
    // half-up case 25,990 / 200,000 * 100 = 12.995 rounds to 13.00, whose whole part differs from
    // 12. At 999,990 / 100,000 * 100 = 999.99 the limit is not passed, so 99999 need not be
    // stated. Item 2 may be 0 by its sign rule, but as the divisor of the first ratio a 0 ends the
    // check.
    runItemCases(K, UDF_RecSum_83A253, {
        {"clean", receipts, true, {}},
        {"only the whole part is compared", with(receipts, {{4, "01299"}}), true, {}},
        {"999.99 % exactly is not above the limit", with(receipts, {{5, "100000"}, {6, "999990"}}), true, {}},
        {"a whole part that differs", with(receipts, {{4, "01300"}}), false,
         {P() + "{" + X(3, "25") + " / " + X(2, "200") + " * 100 } 계산식의 값(12.50)은 " + C(K, 4) + "(13.00)과 같아야 합니다."}},
        {"12.995 rounds half up to 13.00", with(receipts, {{2, "200000"}, {3, "25990"}, {4, "01299"}}), false,
         {P() + "{" + X(3, "25,990") + " / " + X(2, "200,000") + " * 100 } 계산식의 값(13.00)은 " + C(K, 4) +
          "(12.99)과 같아야 합니다."}},
        {"above 999.99 % without 99999", with(receipts, {{7, "01000"}}), false,
         {P() + formula2 + "이 '999.99' 보다 큰경우는 " + C(K, 7) + "(10.00)이 '999.99'로 지정되어야 합니다."}},
        {"signs", with(receipts, {{2, "-200"}, {3, "-25"}}), false,
         {P() + X(2, "-200") + "는 '0'과 같거나 커야합니다.", P() + X(3, "-25") + "는 '0'보다 커야합니다."}},
        {"an amount of 0 ends the check", with(receipts, {{2, "0"}}), false, {plainExceptionRow(P())}},
    });
}

TEST_F(ForeignCreditChecks, AcquisitionCompletionReport) {
    // Item 5 must equal 6 + 7 and item 8 must equal 9 + 10; the rows show the computed value in
    // plain digits, as 3000, while the items carry separators.
    K = "83A252";
    // Here 1,000 + 2,000 = 3,000 and 200 + 300 = 500; item 3 may equal but not pass item 4.
    const Items report{{2, "1"}, {3, "20230101"}, {4, "20231231"}, {5, "3000"}, {6, "1000"}, {7, "2000"},
                       {8, "500"}, {9, "200"}, {10, "300"}};
    // A blank date and 20231301, whose month is 13, are each reported as not valid; the order
    // check gives no row once a date is invalid.
    runItemCases(K, UDF_RecSum_83A252, {
        {"clean", report, true, {}},
        {"dates the other way round", with(report, {{3, "20231231"}, {4, "20230101"}}), false,
         {P() + X(3, "20231231") + "은 " + X(4, "20230101") + " 보다 같거나 빨라야 합니다."}},
        {"dates that are none", with(report, {{2, "-1"}, {3, ""}, {4, "20231301"}}), false,
         {check(2, "-00001"), VM(3, "", "가 올바르지 않습니다."), VM(4, "20231301", "가 올바르지 않습니다.")}},
        {"sums in plain digits", with(report, {{5, "2500"}, {8, "501"}}), false,
         {P() + X(5, "2,500") + "는 " + X(6, "1,000") + " + " + X(7, "2,000") + "의 계산식값(3000) 과 같아야 합니다.",
          P() + X(8, "501") + "는 " + X(9, "200") + " + " + X(10, "300") + "의 계산식값(500) 과 같아야 합니다."}},
    });

    K = "84A252";
    // Items 5 to 9 are texts that must all be present; item 3 must be 1 or 2, and a serial of
    // 000000 in item 4 is rejected.
    const Items asset{{2, "1"}, {3, "1"}, {4, "000001"}, {5, "토지"}, {6, "서울"}, {7, "100"}, {8, "20230101"},
                      {9, "공장"}, {10, "1000"}};
    runItemCases(K, UDF_RecSum_84A252, {
        {"clean", asset, true, {}},
        {"five texts missing", with(asset, {{5, ""}, {6, ""}, {7, ""}, {8, ""}, {9, ""}}), false,
         {E(5, "를 입력하지 않았습니다."), E(6, "를 입력하지 않았습니다."), E(7, "를 입력하지 않았습니다."),
          E(8, "를 입력하지 않았습니다."), E(9, "를 입력하지 않았습니다.")}},
        {"kind 3 and serial 0", with(asset, {{3, "3"}, {4, "000000"}}), false,
         {VM(3, "3", "는 없는 구분 항목입니다. 반드시 '1'(취득자산명세) 또는 '2'(양도자산명세) 이어야 합니다."),
          check(4, "000000")}},
    });
}

TEST_F(ForeignCreditChecks, CurrencyDerivativeValuation) {
    K = "83A254";
    // Item 8 may be blank, ten digits or thirteen digits; twelve digits or ten characters with
    // letters are rejected. Item 5 may be blank or equal to item 4.
    const Items report{{2, "통화선도"}, {3, "1"}, {4, "20230101"}, {5, "20231231"}, {6, "20230301"},
                       {7, "홍길동"},   {8, "1248100998"}};
    const std::string notValid = "가 올바르지 않습니다.";
    // A blank item 3 and a 3 get the same row, since only 1 or 2 is accepted; a start of 2023 is
    // not a full date.
    runItemCases(K, UDF_RecSum_83A254, {
        {"clean", report, true, {}},
        {"no number, no end: both optional", with(report, {{5, ""}, {8, ""}}), true, {}},
        {"thirteen digits; an end equal to the start", with(report, {{5, "20230101"}, {8, "1101111234567"}}), true, {}},
        {"twelve digits", with(report, {{8, "123456789012"}}), false, {VM(8, "123456789012", notValid)}},
        {"ten characters with letters", with(report, {{8, "12481009AB"}}), false, {VM(8, "12481009AB", notValid)}},
        {"no method; a start that is no date", with(report, {{3, ""}, {4, "2023"}}), false,
         {VM(3, "", "는 반드시 1 또는 2가 입력되어야 합니다."), VM(4, "2023", "이 올바르지 않습니다.")}},
        {"an end before the start", with(report, {{3, "3"}, {5, "20221231"}}), false,
         {VM(3, "3", "는 반드시 1 또는 2가 입력되어야 합니다."),
          P() + X(5, "20221231") + "은 " + X(4, "20230101") + "보다 같거나 커야 합니다."}},
        {"an end that is no date", with(report, {{5, "20231301"}}), false, {VM(5, "20231301", "이 올바르지 않습니다.")}},
    });
}

TEST_F(ForeignCreditChecks, CreditLimit) {
    // Every year row takes eight items: row (1) is 6 to 13, row (2) 14 to 21, row (3) 22 to 29,
    // the current year 46 to 53 and the total 54 to 61.
    K = "83A255";
    // Row (1) of 2019 with 10 of its credit expired, the current year 2023 and their total.
    const Items limit{{2, "1000"}, {3, "200"},  {4, "800"},  {5, "500"},  {6, "2019"}, {7, "100"},  {8, "100"},
                      {9, "100"},  {11, "60"},  {12, "50"},  {13, "10"},  {46, "2023"}, {47, "300"}, {48, "300"},
                      {50, "300"}, {51, "200"}, {52, "200"}, {55, "400"}, {56, "400"}, {57, "100"}, {58, "300"},
                      {59, "260"}, {60, "250"}, {61, "10"}};
    // Each total item must equal the sum of its column: 55 = 7 + 47 (100 + 300), 56 = 8 + 48
    // (400), 59 = 11 + 51 (60 + 200 = 260), 61 = 13 + 53 (10 + 0).
    const std::string total = "(합계)가 사업연도별 총 합계와 일치하지 않습니다.";
    // Item 4 is 2 less 3: with -1 and -2 the computed value is -1 - (-2) = 1, so 0 is reported.
    // Item 2 of 0 passes its rule but -1 does not. Row (3) of 2017 is six years before 2023,
    // outside the five years allowed. A 7 of 0 is shown as read, in fifteen digits. In the
    // current-year case items 51, 59 and 61 are raised together so only row-rule rows and total 56
    // fire, since 100 + 299 = 399 is not 400. A limit of 399 in item 5 falls below total 56 (400).
    runItemCases(K, UDF_RecSum_83A255, {
        {"clean", limit, true, {}},
        {"no foreign-source income: 0 passes its rule", with(limit, {{2, "0"}, {4, "-200"}}), true, {}},
        {"a blank current year: the first rules and its row only",
         with(limit, {{2, "-1"}, {3, "-2"}, {4, "0"}, {5, "0"}, {46, ""}}), false,
         {P() + X(2, "-1") + "은 '0'보다 큰 값이 입력되어야 합니다.", P() + X(3, "-2") + "은 음수일 수 없습니다.",
          P() + X(4, "0") + "의 값이 계산값(1)과 일치하지 않습니다.", VM(46, "", "는 반드시 입력되어야 합니다.")}},
        {"row (3) six years back", with(limit, {{22, "2017"}, {23, "5"}, {55, "405"}}), false,
         {P() + X(22, "2017") + "는 당기 연도 직전 5년 이내여야 합니다."}},
        {"a year without its amount: row (1) shows it as read",
         with(limit, {{7, "0"}, {14, "2020"}, {55, "300"}}), false,
         {P() + X(7, "000000000000000") + "(1)은 (7)사업연도 입력 시 반드시 0보다 커야 합니다.",
          P() + X(15, "0") + "(2)은 (7)사업연도 입력 시 반드시 0보다 커야 합니다."}},
        {"a period expired in row (2)", with(limit, {{19, "5"}, {21, "5"}, {59, "265"}, {61, "15"}}), false,
         {P() + X(21, "5") + "(2)는 0이어야 합니다."}},
        {"row (1) off, and so its total", with(limit, {{8, "101"}}), false,
         {P() + X(8, "101") + "(1)는 (10)이월공제분 + (11)해당연도발생분과 일치해야 합니다.", P() + X(56, "400") + total}},
        {"current year off", with(limit, {{48, "299"}, {53, "1"}, {51, "201"}, {59, "261"}, {61, "11"}}), false,
         {P() + X(48, "299") + "(당기)는 (10)이월공제분 + (11)해당연도발생분과 일치해야 합니다.",
          P() + X(53, "1") + "(당기)는 0이어야 합니다.", P() + X(56, "400") + total}},
        // The difference is a four-decimal amount: beyond its range the check ends.
        {"a difference beyond the four-decimal range", limit, false, {plainExceptionRow(P())}, {},
         {{2, "922337203685478"}, {3, "0"}, {4, "922337203685478"}}},
        {"a credit above the limit", with(limit, {{5, "399"}}), false,
         {P() + X(56, "400") + "(합계)는 (6)공제한도 값보다 적거나 같아야 합니다."}},
        {"a total year without amount", with(limit, {{54, "2023"}, {55, "0"}}), false,
         {P() + X(55, "0") + "(합계)은 (7)사업연도 입력 시 반드시 0보다 커야 합니다.", P() + X(55, "0") + total}},
        {"total row sums off", with(limit, {{56, "401"}, {58, "301"}, {59, "259"}, {60, "249"}}), false,
         {P() + X(56, "401") + total, P() + X(58, "301") + total, P() + X(59, "259") + total,
          P() + X(60, "249") + total}},
    });
}

TEST_F(ForeignCreditChecks, ForeignSourceIncome) {
    // Items 4 to 10 are the amounts of a line and item 11 is their sum; at least one amount must
    // not be 0, and none may be negative.
    K = "84A255";
    const Items line{{2, "000001"}, {3, "US"}, {4, "100"}, {11, "100"}};
    const std::string tail = "(일련번호:000001)";
    // The captions of items 4 to 10 joined by ", ", as the all-zero row lists them.
    std::string captions;
    for (int n = 4; n <= 10; ++n) captions += (n == 4 ? "" : ", ") + C(K, n);
    // 922,337,203,685,477 is still accepted as an item, while the sum of it and 1 lands beyond the
    // range. On the totals line the country is not looked up, so ZZ gives no row, and item 11 is
    // compared with its repeat in item 12.
    runItemCases(K, UDF_RecSum_84A255, {
        {"clean", line, true, {}},
        {"all amounts 0", with(line, {{4, "0"}, {11, "0"}}), false, {P() + captions + " 중 적어도 하나의 값은 입력되어야 합니다." + tail}},
        {"a negative amount", with(line, {{6, "-50"}, {11, "50"}}), false, {P() + X(6, "-50") + "는 음수일 수 없습니다." + tail}},
        {"no country", with(line, {{3, ""}}), false, {E(3, "가 입력되지 않았습니다." + tail)}},
        {"an unknown country", with(line, {{3, "ZZ"}}), false, {check(3, "ZZ") + tail}},
        {"sum off", with(line, {{11, "101"}}), false,
         {P() + "국외원천소득 항목 (15)~(21)의 합계와 " + X(11, "101") + "의 값이 일치하지 않습니다." + tail}},
        {"a sum beyond the four-decimal range", line, false, {plainExceptionRow(P())}, {},
         {{4, "922337203685477"}, {5, "1"}, {11, "922337203685478"}}},
        {"totals line: no lookup, its repeated sum", with(line, {{2, "999999"}, {3, "ZZ"}, {12, "99"}}), false,
         {P() + X(11, "000000000000100") + "와 " + C(K, 12) + "(000000000000099의 금액이 일치하지 않습니다."}},
    });

    K = "85A255";
    // 33 % of 1,000,000 is 330,000.
    const Items reduced{{2, "000001"}, {3, "000001"}, {4, "US"}, {5, "01"}, {6, "1000000"}, {7, "03300"}, {8, "330000"}};
    // Item 7 holds the rate in five digits with two decimals (03300 is 33.00 %), and item 8 must
    // equal 6 times that rate.
    const std::string product = P() + X(8, "330,000") + "이 " + C(K, 6) + " * " + C(K, 7) + "과 일치하지 않습니다." + tail;
    // A rate of 10001 (100.01 %) is shown as 100 and also breaks the product; 1,000,001 at 33 % is
    // 330,000.33, which no whole item 8 can match. A blank item 5 gives both its missing row and
    // its unknown-item row.
    runItemCases(K, UDF_RecSum_85A255, {
        {"clean", reduced, true, {}},
        {"a rate above 100 %", with(reduced, {{7, "10001"}}), false,
         {P() + C(K, 7) + "(100)은 0 이상 100 이하이어야 합니다." + tail, product}},
        {"a product with a fraction never matches", with(reduced, {{6, "1000001"}}), false, {product}},
        {"item 08", with(reduced, {{5, "08"}}), false, {P() + X(5, "08") + "는 존재하지 않는 항목입니다." + tail}},
        {"no item: two rows", with(reduced, {{5, ""}}), false,
         {E(5, "가 입력되지 않았습니다." + tail), P() + X(5, "") + "는 존재하지 않는 항목입니다." + tail}},
        {"an unknown country", with(reduced, {{4, "ZZ"}}), false, {check(4, "ZZ") + tail}},
        {"totals line", with(reduced, {{2, "999999"}, {4, ""}, {9, "330001"}}), false,
         {P() + X(8, "330,000") + "와 " + C(K, 9) + "(330,001의 금액이 일치하지 않습니다."}},
    });
}

TEST_F(ForeignCreditChecks, ForeignTaxCredits) {
    K = "83A256";
    // Items 9 to 12 are Y/N choices: 9 and 10 exclude each other, and choosing either forbids 11
    // and 12 and needs amounts 13 to 17 all 0.
    const Items credits{{2, "미국 법인세"}, {3, "1000"}, {8, "1000"}, {9, "Y"}, {10, "N"}, {11, "N"}, {12, "N"}};
    // The shared head of the rows raised when item 9 or 10 is chosen.
    const std::string chosen = P() + C(K, 9) + " 또는 " + C(K, 10) + " 선택 시 ";
    // A text in item 4 needs an amount above 0 in item 5, and an amount in item 7 needs its text
    // in item 6. With 11 or 12 chosen, item 18 must be the sum 13 + … + 17 and above 0: here 100 +
    // 200 = 300 against 301.
    runItemCases(K, UDF_RecSum_83A256, {
        {"clean", credits, true, {}},
        {"a text without amount, an amount without text", with(credits, {{4, "일본"}, {7, "500"}}), false,
         {P() + X(5, "0") + "은 0보다 커야 합니다.", E(6, "이 입력되지 않았습니다.")}},
        {"all N", with(credits, {{9, "N"}}), false,
         {P() + X(9, "N") + ", " + X(10, "N") + ", " + X(11, "N") + ", " + X(12, "N") + " 중 하나 이상은 'Y'이어야 합니다."}},
        {"neither Y nor N", with(credits, {{10, "X"}}), false, {VM(10, "X", "는 'Y' 또는 'N'만 입력 가능합니다.")}},
        {"both methods and a carried choice", with(credits, {{10, "Y"}, {11, "Y"}}), false,
         {P() + C(K, 9) + "와 " + C(K, 10) + "는 중복선택 할 수 없습니다.",
          chosen + C(K, 11) + " ," + C(K, 12) + "은 선택 할 수 없습니다."}},
        {"a method with amounts", with(credits, {{13, "5"}}), false,
         {chosen + X(13, "5") + ", " + X(14, "0") + ", " + X(15, "0") + ", " + X(16, "0") + ", " + X(17, "0") +
          "은 모두 0 이어야 합니다."}},
        {"carried amounts that do not add up", with(credits, {{9, "N"}, {11, "Y"}, {13, "100"}, {14, "200"}, {18, "301"}}),
         false, {P() + X(18, "301") + "가 항목(8)+항목(9)+항목(10)+항목(11)+항목(12)(300)와 일치하지 않습니다."}},
        {"carried amounts beyond the four-decimal range", with(credits, {{9, "N"}, {11, "Y"}}), false,
         {plainExceptionRow(P())}, {}, {{13, "922337203685477"}, {14, "1"}, {18, "922337203685478"}}},
        {"a carried choice without amount", with(credits, {{9, "N"}, {12, "Y"}}), false,
         {P() + C(K, 11) + "," + C(K, 12) + "중 선택값이 있을 경우" + X(18, "0") + "는 반드시 '0'을 초과해야 합니다."}},
    });
}

TEST_F(ForeignCreditChecks, DirectAndDeemedForeignTaxes) {
    // Both forms share these items and rules: a country that the lookup knows, amounts 4 and 6
    // above 0, and a text in item 5.
    const Items paid{{2, "000001"}, {3, "US"}, {4, "1000"}, {5, "법인세"}, {6, "100"}};
    const std::string tail = "(일련번호:000001)";
    // Each kind is paired with its own check, so the same cases run once per form.
    for (const auto& [kind, check] : {std::pair<std::string, TRecordCheck*>{"83A257", UDF_RecSum_83A257},
                                      std::pair<std::string, TRecordCheck*>{"84A257", UDF_RecSum_84A257}}) {
        K = kind;
        // The binding named check hides the fixture's member, so the country row is built through
        // this->check. A totals line with serial 999999 is expected to pass with nothing else
        // filled.
        runItemCases(K, check, {
            {"clean", paid, true, {}},
            {"every rule once", with(paid, {{3, ""}, {4, "0"}, {5, ""}, {6, "-1"}}), false,
             {E(3, "가 입력되지 않았습니다." + tail), P() + X(4, "0") + "은 반드시 0보다 커야 합니다." + tail,
              E(5, "은 반드시 기재되어야 합니다." + tail), P() + X(6, "-1") + "은 반드시 0보다 커야 합니다." + tail}},
            {"an unknown country", with(paid, {{3, "ZZ"}}), false, {this->check(3, "ZZ") + tail}},
            {"totals line: not tested", {{2, "999999"}}, true, {}},
        });
    }
}

TEST_F(ForeignCreditChecks, IndirectForeignTaxes) {
    K = "83A258";
    // Item 6 is a share in tenths of a percent (1000 is 100.0 %, 255 is 25.5 %) that must lie from
    // 0 to 100, and item 7 must be 50 or 100.
    const Items sub{{2, "0001"}, {3, "ABC"}, {4, "US"}, {5, "123456789"}, {6, "1000"}, {7, "100"}};
    runItemCases(K, UDF_RecSum_83A258, {
        {"clean: 100.0 % at 100 %", sub, true, {}},
        {"25.5 % at 50 %", with(sub, {{6, "255"}, {7, "50"}}), true, {}},
        {"100.1 % at 75 %", with(sub, {{6, "1001"}, {7, "75"}}), false,
         {P() + C(K, 6) + "(100.1)는 0 이상 100 이하이어야 합니다.(일련번호:0001)",
          P() + C(K, 7) + "(75%)은 50% 또는 100% 이어야 합니다.(일련번호:0001)"}},
    });
    K = "84A258";
    // Rows of 84A258 and 86A258 end with both the serial and the sub-serial of the line.
    const std::string tail = "(일련번호:0001,부일련번호:0002)";
    // Items 7 and 8 are shares in tenths of a percent: -1 is -0.1 and 1001 is 100.1, both outside
    // 0 to 100.
    runItemCases(K, UDF_RecSum_84A258, {
        {"clean", {{2, "0001"}, {3, "0002"}, {7, "500"}, {8, "1000"}}, true, {}},
        {"shares out of range", {{2, "0001"}, {3, "0002"}, {7, "-1"}, {8, "1001"}}, false,
         {P() + C(K, 7) + "(-0.1)는 0 이상 100 이하이어야 합니다." + tail,
          P() + C(K, 8) + "(100.1)는 0 이상 100 이하이어야 합니다." + tail}},
    });
    K = "85A258";
    // Item 4 and item 8 must each be above 0; each failure gives its own row with the serial.
    const Items part2{{2, "0001"}, {4, "1000"}, {5, "200"}, {6, "300"}, {7, "40"}, {8, "30"}};
    runItemCases(K, UDF_RecSum_85A258, {
        {"clean", part2, true, {}},
        {"amounts not above 0", with(part2, {{4, "0"}, {8, "-5"}}), false,
         {P() + X(4, "0") + "은 반드시 0보다 커야 합니다.(일련번호:0001)",
          P() + X(8, "-5") + "은 반드시 0보다 커야 합니다.(일련번호:0001)"}},
    });
    K = "86A258";
    // 200 x 400 / (1,000 - 200) is 100; with 401 it is 100.25, cut to 100.
    const Items part3{{2, "0001"}, {3, "0002"}, {6, "1000"}, {7, "200"}, {8, "400"}, {9, "100"}};
    // With all three amounts negative the computed value is (-200) × (-400) / (-1,000 - (-200)) =
    // 80,000 / -800 = -100, and that mismatch row comes before the sign rows. An item 6 of 200
    // leaves 200 - 200 = 0 to divide by, which ends the check.
    runItemCases(K, UDF_RecSum_86A258, {
        {"clean", part3, true, {}},
        {"the quotient is cut", with(part3, {{8, "401"}}), true, {}},
        {"a tax off by one", with(part3, {{9, "101"}}), false,
         {P() + X(9, "000000000000101") + "의 값이 계산값(100)과 일치하지 않습니다." + tail}},
        {"negative amounts", with(part3, {{6, "-1000"}, {7, "-200"}, {8, "-400"}}), false,
         {P() + X(9, "000000000000100") + "의 값이 계산값(-100)과 일치하지 않습니다." + tail,
          P() + X(6, "-1,000") + "은 반드시 0보다 커야 합니다." + tail, P() + X(7, "-200") + "은 반드시 0보다 커야 합니다." + tail,
          P() + X(8, "-400") + "은 반드시 0보다 커야 합니다." + tail}},
        {"nothing to divide by ends the check", with(part3, {{6, "200"}}), false, {plainExceptionRow(P())}},
    });
}

}  // namespace
