// The checks of the income adjustments by account (83A240, 83A241), the dividends received
// (83A242, 84A242), the deemed interest on provisional payments (83A243 to 88A243), the
// interest on borrowings for non-business property (83A244, 84A244), the transaction-price
// adjustment (83A245, 84A245), the interest paid to foreign controlling shareholders (83A246),
// the withholding-tax adjustment (83A247, 84A247) and the retained income of specified foreign
// corporations (83A248).
#include "tests/checks/record/RecordChecksFixture.h"

namespace {

// Each test assigns the kind under test to K and then passes K to runItemCases.
class AdjustmentInterestChecks : public KindChecksTest {
protected:
    // Every width row uses this message. The value passed is the one the row quotes, e.g. 19
    // digits shown zero-padded to 20 characters.
    std::string wide(int n, const std::string& v) { return VM(n, v, "금액은 18자리까지만 입력 가능합니다."); }
};

// The shared ending of the not-equal rows, with a space before the particle as these checks print
// it.
const std::string NotEqualGwaSpaced = " 과 일치하지 않습니다.";
const std::string AtLeastZero = "는 '0'과 같거나 커야합니다.";
// A business-type code that the code checks accept; 999999 is the unknown code in the cases.
const std::string BusinessType = "011000";

TEST_F(AdjustmentInterestChecks, IncomeAdjustmentsByAccount) {
    const Items clean{{2, "000001"}, {3, "접대비한도초과"}, {4, "1000"}, {5, "100"}};
    K = "83A240";
    // 83A240 accepts disposal codes 100 to 600. A code given as " 300" passes, so the check trims
    // it first. A totals line (999999) is tested only on its serial, so code 900 passes.
    runItemCases(K, UDF_RecSum_83A240, {
        {"clean", clean, true, {}},
        {"a disposal code behind a blank is trimmed", clean, true, {}, {}, {{5, " 300"}}},
        {"detail line: subject and disposal code", with(clean, {{3, ""}, {5, "700"}}), false,
         {E(3, "이 입력되지 않았습니다."), VM(5, "700", "는 '100,200,300,400,500,600'만 입력 가능합니다.")}},
        {"serial 0", with(clean, {{2, "000000"}}), false, {check(2, "000000")}},
        {"totals line: the serial only", {{2, "999999"}, {5, "900"}}, true, {}},
    });
    K = "83A241";
    // 83A241 narrows the codes to 100 and 200. Like 83A240, it lets a totals line pass with no
    // subject and any code.
    runItemCases(K, UDF_RecSum_83A241, {
        {"clean", with(clean, {{5, "200"}}), true, {}},
        {"detail line: subject and disposal code", with(clean, {{3, ""}, {5, "300"}}), false,
         {E(3, "이 입력되지 않았습니다."), VM(5, "300", "는 '100,200'만 입력 가능합니다.")}},
        {"serial of letters", with(clean, {{2, "00000A"}}), false, {check(2, "00000A")}},
        {"totals line: an empty subject passes", {{2, "999999"}, {5, "300"}}, true, {}},
    });
}

TEST_F(AdjustmentInterestChecks, DividendsReceived) {
    K = "83A242";
    // Base record: kind 2 is 1 (holding company), listing 5 is 1, and number 6 has ten characters.
    const Items corp{{2, "1"},      {3, "000001"},  {4, "가나상사"}, {5, "1"},    {6, "1248100998"},
                     {7, "서울"},   {8, "홍길동"},  {9, "1000"},     {10, "05000"}};
    // Serial 999999 does not mark a totals line here, so the empty name is still reported. With
    // every rule broken, the serial row comes first, then items 2, 4, 5, 6 and 8; item 7 is not
    // required. Number 6 must have exactly ten characters, so five and eleven both fail.
    runItemCases(K, UDF_RecSum_83A242, {
        {"clean", corp, true, {}},
        {"totals serial is a serial like any other", with(corp, {{3, "999999"}, {4, ""}}), false,
         {VM(4, "", "은 공백이 올수 없습니다.")}},
        {"every rule once", with(corp, {{2, "3"}, {3, "0000AB"}, {4, ""}, {5, "0"}, {6, ""}, {8, ""}}), false,
         {check(3, "0000AB"), VM(2, "3", "은 '1(지주회사)' 또는, '2(일반법인)'이어야 합니다."),
          VM(4, "", "은 공백이 올수 없습니다."), VM(5, "0", "은 '1(주권,코스닥상장)' 또는, '2(기타법인)'이어야 합니다."),
          E(6, "가 입력되지 않았습니다."), VM(8, "", "은 공백이 올수 없습니다.")}},
        {"a number of five characters", with(corp, {{6, "12345"}}), false,
         {VM(6, "12345", "를 확인하십시오.(10자리 숫자 및 문자만 가능)")}},
        {"a number of eleven characters", corp, false, {VM(6, "12481009981", "를 확인하십시오.(10자리 숫자 및 문자만 가능)")},
         {}, {{6, "12481009981"}}},
    });

    K = "84A242";
    // Base line: amount 8 = 60 + 40 = 100, rate 6 is 30, and amount excluded 11 is 200.
    const Items line{{2, "000001"}, {3, "0001"}, {4, "가나상사"}, {5, "1000"}, {6, "30"}, {7, "300"},
                     {8, "100"},    {9, "60"},   {10, "40"},     {11, "200"}};
    // A totals line (999999) needs sub-serial 9999 and skips the amount and rate rules, so amount
    // 0 with rate 60 passes there. A detail line may not use 9999, and a two-digit sub-serial
    // fails. In the amounts case the rows come in the order 8, 11, 5, 6, with 5 and 6 quoted
    // zero-padded. Item 11 passes at 0 and fails at -1.
    runItemCases(K, UDF_RecSum_84A242, {
        {"clean", line, true, {}},
        {"an amount excluded of 0 passes", with(line, {{11, "0"}}), true, {}},
        {"totals line", with(line, {{2, "999999"}, {3, "9999"}, {5, "0"}, {6, "60"}}), true, {}},
        {"totals line without '9999'", with(line, {{2, "999999"}}), false,
         {P() + C(K, 2) + " '999999' 일때 " + X(3, "0001") + "는 '9999'와 일치해야 합니다."}},
        {"detail line with '9999'", with(line, {{3, "9999"}}), false,
         {P() + X(2, "000001") + "일때 " + X(3, "9999") + " '9999'가 올수 업습니다. "}},
        {"sub-serial of two digits", with(line, {{3, "12"}}), false, {check(3, "12")}},
        {"amounts and rate", with(line, {{5, "0"}, {6, "60"}, {8, "101"}, {11, "-1"}}), false,
         {P() + X(8, "101") + "는 " + X(9, "60") + " + " + X(10, "40") + " 계산금액(100)과 일치하지 않습니다.",
          P() + X(11, "-1") + "은 반드시 '0' 초과 이어야 합니다. ", VM(5, "000000000000000", "은  0 보다 커야 합니다."),
          VM(6, "060", "은  100,90,80,70,50,30 만 입력 가능합니다.")}},
        {"serial 0", with(line, {{2, "000000"}}), false, {check(2, "000000")}},
    });
}

TEST_F(AdjustmentInterestChecks, DeemedInterestChoice) {
    K = "83A243";
    // Amounts 2 to 5 belong to a dropped section and must be 0; items 6 and 7 are Y/N answers.
    const Items choice{{2, "0"}, {3, "0"}, {4, "0"}, {5, "0"}, {6, "Y"}, {7, "N"}};
    const std::string yesNo = "은 Y 또는 N 만 입력할 수 있습니다.";
    // One nonzero amount yields a single row quoting all four items. The answers accept only
    // upper-case Y and N, so "y" and blank fail, and N for both gives one combined row.
    runItemCases(K, UDF_RecSum_83A243, {
        {"clean", choice, true, {}},
        {"an amount of a dropped section", with(choice, {{3, "1500"}}), false,
         {P() + X(2, "0") + ", " + X(3, "1,500") + ", " + X(4, "0") + ", " + X(5, "0") +
          "은 삭제된 항목이므로 입력할 수 없습니다."}},
        {"lower-case y and a blank", with(choice, {{6, "y"}, {7, ""}}), false, {VM(6, "y", yesNo), VM(7, "", yesNo)}},
        {"both N: one row", with(choice, {{6, "N"}}), false,
         {P() + X(6, "N") + "," + X(7, "N") + " 중 적어도 하나는 Y 이어야 합니다."}},
    });
}

TEST_F(AdjustmentInterestChecks, DeemedInterestWeightedAverageRate) {
    // Items: balances 4 and 5 with net 6 = 4 - 5, interest 7, booked 8, difference 9 = 7 - 8,
    // ratio 10 with five decimals (00500000 is 5.00000 %), and adjustment 11.
    K = "84A243";
    // Interest 1,000,000 and a difference of 50,000: 5 %, so the adjustment is the difference.
    const Items line{{2, "000001"}, {3, "홍길동"},   {4, "5000000"},  {5, "4000000"}, {6, "1000000"},
                     {7, "1000000"}, {8, "950000"}, {9, "50000"},    {10, "00500000"}, {11, "50000"}};
    // The adjustment must equal the difference at a ratio of 5 %, or when the difference is
    // 300,000,000 even at 3 %. At 4 % it must be 0. The ratio is (9 / 7) x 100 cut at the fifth
    // decimal: 1 / 3 gives 03333333, so 03333334 fails.
    const Items fourPercent = with(line, {{8, "960000"}, {9, "40000"}, {10, "00400000"}, {11, "0"}});
    // 300,000,000 of 10,000,000,000 is 3 %, but the difference is large enough.
    const Items large = with(line, {{7, "10000000000"}, {8, "9700000000"}, {9, "300000000"}, {10, "00300000"},
                                    {11, "300000000"}});
    // With interest 0 and a ratio and adjustment left in, three rows follow. A missing name is
    // reported as a serial check. In the 64-bit case the difference is 1 - (-999,999,999,999) =
    // 1,000,000,000,000, and 10^12 / 1 x 100 x 100,000 = 10^19, past about 9.22 x 10^18. So the
    // exception row follows the booked-amount row. A totals line is tested only for widths: 19
    // digits fail, a negative balance passes, and an empty balance fails.
    runItemCases(K, UDF_RecSum_84A243, {
        {"clean: 5 % adjusts the difference", line, true, {}},
        {"4 % adjusts nothing", fourPercent, true, {}},
        {"4 % with an adjustment", with(fourPercent, {{11, "40000"}}), false, {P() + X(11, "40,000") + "은 '0'이어야 합니다."}},
        {"300,000,000 adjusts the difference whatever the ratio", large, true, {}},
        {"300,000,000 without its adjustment", with(large, {{11, "0"}}), false,
         {P() + X(11, "0") + "이 (" + X(9, "300,000,000") + NotEqualGwaSpaced}},
        {"a third cut to the fifth decimal", with(line, {{7, "3"}, {8, "2"}, {9, "1"}, {10, "03333333"}, {11, "1"}}), true, {}},
        {"a ratio off by its last decimal", with(line, {{7, "3"}, {8, "2"}, {9, "1"}, {10, "03333334"}, {11, "1"}}), false,
         {P() + C(K, 10) + "(033.33334)이 (" + X(9, "1") + " / " + X(7, "3") + ") * 100" + NotEqualGwaSpaced}},
        {"balances that do not add up", with(line, {{6, "1000001"}}), false,
         {P() + X(6, "1,000,001") + "이 " + X(4, "5,000,000") + " - " + X(5, "4,000,000") + NotEqualGwaSpaced}},
        {"no balance leaves no interest", with(line, {{4, "4000000"}, {6, "0"}}), false,
         {P() + X(6, "0") + "가 '0'인 경우 " + X(7, "1,000,000") + "는 '0'이어야 합니다.'0'과 같거나 커야합니다."}},
        {"negative interest", with(line, {{7, "-1000"}, {8, "0"}, {9, "-1000"}, {10, "0"}, {11, "0"}}), false,
         {P() + X(7, "-1,000") + AtLeastZero}},
        {"interest 0 with a ratio and an adjustment", with(line, {{7, "0"}, {8, "0"}, {9, "0"}}), false,
         {P() + X(7, "0") + "가 '0'인 경우 " + X(10, "500,000") + ", " + X(11, "50,000") + "는 '0' 이어야 합니다.",
          P() + X(7, "0") + "이 '0'이거나 " + X(9, "0") + "가 '0'보다 작거나 같으면 " + C(K, 10) + "(005.00)은 '0'이어야 합니다.",
          P() + X(11, "50,000") + "이 (" + X(9, "0") + NotEqualGwaSpaced}},
        // 1,050,000 / 1,000,000 x 100 x 100,000 is 10,499,999 in extended: a stated 105 %
        // is refused.
        {"negative amounts booked and adjusted",
         with(line, {{8, "-50000"}, {9, "1050000"}, {10, "10499999"}, {11, "-1"}}), false,
         {P() + X(8, "-50,000") + AtLeastZero, P() + X(11, "-1") + "이 (" + X(9, "1,050,000") + NotEqualGwaSpaced,
          P() + X(11, "-1") + AtLeastZero}},
        {"105 % stated as the ratio", with(line, {{8, "-50000"}, {9, "1050000"}, {10, "10500000"}, {11, "1050000"}}),
         false,
         {P() + X(8, "-50,000") + AtLeastZero,
          P() + C(K, 10) + "(105.00000)이 (" + X(9, "1,050,000") + " / " + X(7, "1,000,000") + ") * 100" +
              NotEqualGwaSpaced}},
        {"serial 000000; a missing name is reported on the serial", with(line, {{2, "000000"}}), false,
         {check(2, "000000")}},
        {"missing name", with(line, {{3, ""}}), false, {check(2, "000001")}},
        {"a ratio beyond 64 bits ends the check",
         with(line, {{7, "1"}, {8, "-999999999999"}, {9, "1000000000000"}, {10, "0"}, {11, "0"}}), false,
         {P() + X(8, "-999,999,999,999") + AtLeastZero, plainExceptionRow(P())}},
        {"an interest that is no number ends the check", line, false, {plainExceptionRow(P())}, {}, {{7, "1.5"}}},
        {"totals line: the widths only; a negative balance passes",
         {{2, "999999"}, {4, "1234567890123456789"}, {5, "-5"}}, false, {wide(4, "01234567890123456789")}},
        {"an empty balance fails its width", {{2, "999999"}}, false, {wide(6, "")}, {6}},
    });
}

TEST_F(AdjustmentInterestChecks, DeemedInterestOverdraftRate) {
    // Items: balances 4 and 5 with net 6, rate 7 (00900000 is 9 %), interest 8 = 6 x 7 / 365, paid
    // 9, difference 10 = 8 - 9, ratio 11 = 10 / 8 x 100, and adjustment 12.
    K = "85A243";
    // Balances of 365 x 1,000,000 at 9 % give 90,000; 10,000 of it is 11.11111 %.
    const Items line{{2, "000001"}, {3, "홍길동"}, {4, "365000000"}, {5, "0"},        {6, "365000000"}, {7, "00900000"},
                     {8, "90000"},  {9, "80000"}, {10, "10000"},    {11, "01111111"}, {12, "10000"}};
    // The rate must be 9 %. At 8.5 % that rule fails, and so does the interest, which would be
    // 85,000. A ratio of 4,000 / 90,000 = 4.44444 % is below 5 %, so adjustment 12 must be 0. A
    // zero balance forbids rate and interest, and a zero difference forbids a ratio. With 9 = -1
    // the difference is 90,001 and the ratio 100.00111 % (10000111), so only the sign rules and
    // the adjustment equality fail.
    runItemCases(K, UDF_RecSum_85A243, {
        {"clean", line, true, {}},
        {"8.5 %", with(line, {{7, "00850000"}}), false,
         {P() + C(K, 7) + "(008.50000)이 '9%'어어야 합니다.",
          P() + X(8, "90,000") + "이 " + X(6, "365,000,000") + " * " + C(K, 7) + "(008.50000) / 365" + NotEqualGwaSpaced}},
        {"no balance with a rate and an interest", with(line, {{4, "0"}, {6, "0"}}), false,
         {P() + X(6, "0") + "이 '0'인 경우 " + C(K, 7) + "(009.00000)는 '0'이어야 합니다.",
          P() + X(6, "0") + "가 '0'인 경우 " + X(8, "90,000") + "는 '0'이어야 합니다.'0'과 같거나 커야합니다.",
          P() + X(8, "90,000") + "이 " + X(6, "0") + " * " + C(K, 7) + "(009.00000) / 365" + NotEqualGwaSpaced}},
        {"below 5 % adjusts nothing", with(line, {{9, "86000"}, {10, "4000"}, {11, "00444444"}, {12, "4000"}}), false,
         {P() + X(12, "4,000") + "은 '0'이어야 합니다."}},
        // 5621 / 10,000,000 x 100,000,000 / 365 is just below 154 in extended: the interest is 153.
        {"a year's interest cut in extended",
         with(line, {{4, "100000000"}, {6, "100000000"}, {7, "00005621"}, {8, "153"}, {9, "153"}, {10, "0"}, {11, "0"},
                     {12, "0"}}),
         false, {P() + C(K, 7) + "(000.05621)이 '9%'어어야 합니다."}},
        {"a year's interest stated as its exact value",
         with(line, {{4, "100000000"}, {6, "100000000"}, {7, "00005621"}, {8, "154"}, {9, "154"}, {10, "0"}, {11, "0"},
                     {12, "0"}}),
         false,
         {P() + C(K, 7) + "(000.05621)이 '9%'어어야 합니다.",
          P() + X(8, "154") + "이 " + X(6, "100,000,000") + " * " + C(K, 7) + "(000.05621) / 365" + NotEqualGwaSpaced}},
        {"a ratio off by its last decimal", with(line, {{11, "01111112"}}), false,
         {P() + C(K, 11) + "(011.11112)이 (" + X(10, "10,000") + " / " + X(8, "90,000") + ") * 100" + NotEqualGwaSpaced}},
        {"no difference leaves no ratio", with(line, {{9, "90000"}, {10, "0"}, {12, "0"}}), false,
         {P() + X(8, "90,000") + "이 '0'이거나 " + X(10, "0") + "가 '0'보다 작거나 같으면 " + C(K, 11) +
          "(011.11111)은 '0'이어야 합니다."}},
        {"negative deduction and adjustment", with(line, {{9, "-1"}, {10, "90001"}, {11, "10000111"}, {12, "-1"}}), false,
         {P() + X(9, "-1") + AtLeastZero, P() + X(12, "-1") + "이 (" + X(10, "90,001") + NotEqualGwaSpaced,
          P() + X(12, "-1") + AtLeastZero}},
        {"missing name", with(line, {{3, ""}}), false, {check(2, "000001")}},
        {"totals line: the widths only", {{2, "999999"}, {8, "1234567890123456789"}}, false,
         {wide(8, "01234567890123456789")}},
    });
}

// Each of the three withdrawn kinds fails every line, even an empty one, with one fixed row.
// 86A243 and 87A243 share the section-4 text, and 88A243 names section 5.
TEST_F(AdjustmentInterestChecks, WithdrawnDeemedInterestSections) {
    const std::string form = "(가지급금 등의 인정이자조정명세서(갑))서식의 ";
    const std::string section4 = "'4.당좌대출이자율 등에 의한 가지급금 등 인정이자 조정' 은 삭제되었습니다. ";
    // Pairs a kind with its check and expected text, so one loop runs the same two cases for each
    // kind.
    struct Withdrawn {
        std::string kind;
        TRecordCheck* check;
        std::string text;
    };
    for (const Withdrawn& w : {Withdrawn{"86A243", UDF_RecSum_86A243, form + section4 + "해당 자료를 삭제하여 주십시오"},
                               Withdrawn{"87A243", UDF_RecSum_87A243, form + section4 + "해당 자료를 삭제하여 주십시오"},
                               Withdrawn{"88A243", UDF_RecSum_88A243,
                                         form + "'5.이자율별 차입금 적수계산' 은 삭제되었습니다. 해당 자료를 삭제하여 주십시오"}}) {
        runItemCases(w.kind, w.check, {
            {"any line", {{2, "아무 내용"}}, false, {prefix(w.kind) + w.text}},
            {"an empty line", {}, false, {prefix(w.kind) + w.text}},
        });
    }
}

TEST_F(AdjustmentInterestChecks, NonBusinessBorrowingInterest) {
    K = "83A244";
    Items base;
    // Items 2 to 9 are all 1,000; only widths are tested, so a negative amount passes.
    for (int n = 2; n <= 9; ++n) base[n] = "1000";
    // A 19-digit amount is quoted zero-padded to 20 characters. The case that lists item 3 after
    // its rows expects item 3 to fail its width with an empty value, and that row comes first.
    runItemCases(K, UDF_RecSum_83A244, {
        {"clean; a negative amount passes", with(base, {{5, "-5"}}), true, {}},
        {"19 digits and an empty amount", with(base, {{4, "1234567890123456789"}, {9, "1"}}), false,
         {wide(3, ""), wide(4, "01234567890123456789")}, {3}},
    });
    K = "84A244";
    Items line{{2, "000001"}};
    // Serial 000001 with amounts 3 to 15 all at 100.
    for (int n = 3; n <= 15; ++n) line[n] = "100";
    // Serial 000000 passes here, unlike on other kinds, and width rows come before the serial row.
    // Item 15 holds 1 followed by 18 zeros, 19 digits, and fails like item 5.
    runItemCases(K, UDF_RecSum_84A244, {
        {"clean", line, true, {}},
        {"serial 0 passes the short test", with(line, {{2, "000000"}}), true, {}},
        {"widths, then the serial", with(line, {{2, "00000A"}, {5, "1234567890123456789"}, {15, "1000000000000000000"}}),
         false, {wide(5, "01234567890123456789"), wide(15, "01000000000000000000"), check(2, "00000A")}},
    });
}

TEST_F(AdjustmentInterestChecks, TransactionPriceAdjustment) {
    K = "83A245";
    const Items party{{2, "1"}, {3, "ABC Ltd"}, {6, BusinessType}, {7, "3"}, {8, "1000"}};
    // Page -1 is quoted as -00001 in a serial check, code 999999 is unknown, and item 7 accepts 1
    // to 5.
    runItemCases(K, UDF_RecSum_83A245, {
        {"clean", party, true, {}},
        {"every rule once", with(party, {{2, "-1"}, {6, "999999"}, {7, "6"}}), false,
         {check(2, "-00001"), VM(6, "999999", "가 없는 코드입니다."), VM(7, "6", "는  '1','2','3','4','5'만 입력 가능합니다.")}},
    });
    K = "84A245";
    // Code 4 is written with two digits (03), and method 7 accepts 1 to 7.
    const Items content{{2, "1"}, {3, "000001"}, {4, "03"}, {5, "1000"}, {6, "900"}, {7, "7"}, {8, "100"}};
    const std::string codes14 = "는  '01','02','03','04','05','06','07','08','09','10','11'  ,'12','13','14'만 입력 가능합니다.";
    // Codes run from 01 to 14, so 00 and 15 fail, and the method row comes before the code row. An
    // empty method ends in the exception row, while an empty serial gets a plain row. Serial
    // 999999 marks a totals line, tested only for its page.
    runItemCases(K, UDF_RecSum_84A245, {
        {"clean: 03 is the code 3", content, true, {}},
        {"codes out of range, the method first", with(content, {{4, "15"}, {7, "8"}}), false,
         {VM(7, "8", "는  '1','2','3','4','5','6','7'만 입력 가능합니다."), VM(4, "15", codes14)}},
        {"code 0", with(content, {{4, "00"}}), false, {VM(4, "00", codes14)}},
        {"no serial", with(content, {{3, ""}}), false, {E(3, "이 입력되지 않았습니다.")}},
        {"a blank method ends the check", with(content, {{7, ""}}), false, {plainExceptionRow(P())}},
        {"totals line: the page only", {{2, "1"}, {3, "999999"}}, true, {}},
        {"page not digits", with(content, {{2, "-1"}}), false, {check(2, "-00001")}},
    });
}

TEST_F(AdjustmentInterestChecks, ForeignControllingShareholderInterest) {
    K = "83A246";
    const Items page{{2, "1"}, {3, "ABC Ltd"}, {6, BusinessType}};
    const std::string noCode = "은 없는 코드입니다.";
    // Each unknown code gets its own row, prefixed with the page as 000001. An empty code 6 is
    // reported as unknown, after the page's own serial check.
    runItemCases(K, UDF_RecSum_83A246, {
        {"clean: the second code may stay empty", page, true, {}},
        {"both codes unknown", with(page, {{6, "999999"}, {18, "888888"}}), false,
         {P() + X(2, "000001") + "의 " + X(6, "999999") + noCode, P() + X(2, "000001") + "의 " + X(18, "888888") + noCode}},
        {"page not digits, code missing", with(page, {{2, "-1"}, {6, ""}}), false,
         {check(2, "-00001"), P() + X(2, "-00001") + "의 " + X(6, "") + noCode}},
    });
}

TEST_F(AdjustmentInterestChecks, WithholdingTaxAdjustment) {
    K = "83A247";
    // The period runs from 5 to 6 in yyyymmdd; 8 is the payment date, and rate 10 stores 14.00 %
    // as 01400.
    const Items paid{{2, "000001"}, {3, "홍길동"}, {4, "1000"}, {5, "20230101"}, {6, "20231231"}, {7, "100"},
                     {8, "20231231"}, {9, "100"}, {10, "01400"}, {11, "14"}};
    // Payment 8 may be N, but any other non-date fails. An impossible start date is reported twice
    // and also breaks the start-end relation, as an empty end date does. The missing-name row
    // carries the serial, and a totals line is tested only on its serial.
    runItemCases(K, UDF_RecSum_83A247, {
        {"clean", paid, true, {}},
        {"not paid yet", with(paid, {{8, "N"}}), true, {}},
        {"a start that is no date: two equal rows, and after the end", with(paid, {{5, "20231301"}}), false,
         {VM(5, "20231301", "가 올바르지 않습니다."), VM(5, "20231301", "가 올바르지 않습니다."),
          P() + X(5, "20231301") + "과" + X(6, "20231231") + "관계가 올바르지 않습니다."}},
        {"end and payment that are no dates", with(paid, {{3, ""}, {6, ""}, {8, "X"}}), false,
         {P() + "일련번호(000001)에 " + C(K, 3) + "이 입력되지 않았습니다.", VM(6, "", "가 올바르지 않습니다."),
          P() + X(5, "20230101") + "과" + X(6, "") + "관계가 올바르지 않습니다.", VM(8, "X", "가 올바르지 않습니다.")}},
        {"totals line: the serial only", {{2, "999999"}}, true, {}},
        {"serial of five characters", with(paid, {{2, "12345"}}), false, {check(2, "12345")}},
    });

    K = "84A247";
    // 10,000,000 at 14 % is 1,400,000; the tax may be off by less than 10,000 won.
    const Items adjust{{2, "000001"}, {3, "홍길동"}, {4, "10000000"}, {5, "02400"}, {6, "01000"}, {7, "01400"},
                       {8, "1400000"}};
    // The band and rate rows quote the serial as the number 1, while the missing-name row keeps
    // 000001.
    const std::string band = P() + "일련번호(1)에 ";
    // Builds the row for a tax outside 1,400,000 ± 10,000; items 4 and 7 stay fixed in every case
    // that uses it.
    auto taxRow = [&](const std::string& tax) {
        return band + X(8, tax) + "이 " + X(4, "10,000,000") + " * " + C(K, 7) + "(014.00) 와 +-10,000(허용오차)과 일치하지 않습니다.";
    };
    // The tolerance is strict: 9,999 off passes and 10,000 off fails, on either side. Rate 7 must
    // be 5 - 6, and 2,400 - 1,100 = 1,300 is not 1,400. When that row has to quote serial 00000A,
    // which is no number, the case ends in the exception row after the serial check.
    runItemCases(K, UDF_RecSum_84A247, {
        {"clean", adjust, true, {}},
        {"9,999 above", with(adjust, {{8, "1409999"}}), true, {}},
        {"9,999 below", with(adjust, {{8, "1390001"}}), true, {}},
        {"10,000 above", with(adjust, {{8, "1410000"}}), false, {taxRow("1,410,000")}},
        {"10,000 below", with(adjust, {{8, "1390000"}}), false, {taxRow("1,390,000")}},
        {"rates that do not add up", with(adjust, {{3, ""}, {6, "01100"}}), false,
         {P() + "일련번호(000001)에 " + C(K, 3) + "이 입력되지 않았습니다.",
          band + X(7, "1,400") + " 은 " + X(5, "2,400") + " - " + X(6, "1,100") + " 값과 일치하지 않습니다."}},
        {"a serial that is no number ends the check when its row is written", with(adjust, {{2, "00000A"}, {6, "01100"}}),
         false, {check(2, "00000A"), plainExceptionRow(P())}},
        {"totals line: the serial only", {{2, "999999"}, {8, "1"}}, true, {}},
    });
}

TEST_F(AdjustmentInterestChecks, RetainedIncomeOfSpecifiedForeignCorporations) {
    // The base record keeps these relations: 12 = 10 + 11; 13 = 10 / 9 and 14 = 11 / 9 in percent
    // with two decimals; 15 = 13 + 14; 20 = 18 + 19; 26 = 24 - 25; 29 = 27 - 28. Item 30 adds 21,
    // 22, 23 and 26 and adds or subtracts 29 (140 or 120). Then 31 = 20 - 30, 35 = 33 - 34, and 36
    // = 35 x 15.
    K = "83A248";
    // 600 and 400 of 1,000 shares, 60 % and 40 %; 860 retained, all of it attributed.
    const Items corp{{2, "1"},    {3, "ABC Ltd"}, {4, BusinessType}, {5, "Cayman"}, {6, "John"},  {7, "1000"},
                     {8, "1000"}, {9, "1000"},    {10, "600"},       {11, "400"},   {12, "1000"}, {13, "06000"},
                     {14, "04000"}, {15, "10000"}, {16, "1"},        {17, "USD"},   {18, "1000"}, {19, "0"},
                     {20, "1000"}, {21, "100"},   {22, "0"},         {23, "0"},     {24, "50"},   {25, "20"},
                     {26, "30"},   {27, "10"},    {28, "0"},         {29, "10"},    {30, "140"},  {31, "860"},
                     {32, "0"},    {33, "860"},   {34, "0"},         {35, "860"},   {36, "860"}};
    // Ending of the must-be-positive rows for counts and rates.
    const std::string above = " 은 '0'보다 커야 합니다 ";
    // Ending of the share rows, which allow a difference of 0.1.
    const std::string share = "와 +0.1(허용오차)과 일치하지 않습니다.";
    // A negative legal-reserve difference (10 - 20) leaves 26 untested, and a direct share below
    // 100 % passes whatever its ratio. Item 36 is cut: 860 x 139.00 % = 1,195.4 gives 1,195. With
    // 15 at 20.00 % and 40.00 % it is 172 and 344. A negative count also fails the share test,
    // 60.00 against 1,400 / 1,000. If 33 and 35 are both 0, the form may not be filed.
    // 999,999,999,999,999 times the stored 10000 is about 10^19, beyond 64 bits.
    runItemCases(K, UDF_RecSum_83A248, {
        {"clean", corp, true, {}},
        {"the voluntary reserves taken off", with(corp, {{30, "120"}, {31, "880"}, {33, "880"}, {35, "880"}, {36, "880"}}),
         true, {}},
        {"a negative legal-reserve difference leaves its item untested", with(corp, {{24, "10"}, {25, "20"}}), true, {}},
        {"a share below 100 % passes whatever its ratio; the attributed amount is cut",
         with(corp, {{13, "09900"}, {15, "13900"}, {36, "1195"}}), true, {}},
        {"names and codes", with(corp, {{2, "-1"}, {3, ""}, {4, "999999"}, {5, ""}, {6, ""}, {16, "3"}, {17, ""}}), false,
         {check(2, "-00001"), E(3, "이 입력되지 않았습니다."), VM(4, "999999", "가 없는 코드입니다."),
          E(5, "이 입력되지 않았습니다."), E(6, "이 입력되지 않았습니다."),
          P() + X(16, "3") + "를 확인하십시오. '1(우리나라법령)' 또는 '2(외국(거주지국)법령)'만 가능합니다. ",
          E(17, "가 입력되지 않았습니다.")}},
        {"an unknown currency", with(corp, {{17, "ZZZ"}}), false, {check(17, "ZZZ")}},
        {"shares owned that do not add up", with(corp, {{12, "999"}}), false,
         {P() + X(12, "999") + "가 " + X(10, "600") + " + " + X(11, "400") + NotEqualGwaSpaced}},
        {"a negative count, and a direct share of more than all shares",
         with(corp, {{10, "1400"}, {11, "-400"}}), false,
         {P() + X(11, "-400") + above, P() + C(K, 13) + "(060.00)이 " + X(10, "1,400") + " / " + X(9, "1,000") + " " + share}},
        {"a negative rate", with(corp, {{14, "-4000"}, {15, "02000"}, {36, "172"}}), false,
         {P() + X(14, "-4,000") + above}},
        {"no shares issued: a ratio must be 0", with(corp, {{9, "0"}, {13, "0"}, {15, "04000"}, {36, "344"}}), false,
         {P() + C(K, 14) + "(040.00)이 " + X(11, "400") + " / " + X(9, "0") + " 와 일치하지 않습니다."}},
        {"rates that do not add up", with(corp, {{15, "10001"}}), false,
         {P() + X(15, "10,001") + "가 " + X(13, "6,000") + " + " + X(14, "4,000") + NotEqualGwaSpaced}},
        {"a negative surplus", with(corp, {{18, "-1"}, {20, "-1"}, {31, "-141"}}), false,
         {P() + X(18, "-1") + "은 0 보다 커야 합니다."}},
        {"surplus that does not add up", with(corp, {{19, "1"}}), false,
         {P() + X(20, "1,000") + "가 " + X(18, "1,000") + " + " + X(19, "1") + NotEqualGwaSpaced}},
        {"legal reserves that do not add up", with(corp, {{25, "19"}}), false,
         {P() + X(26, "30") + "가 " + X(24, "50") + " - " + X(25, "19") + NotEqualGwaSpaced}},
        {"voluntary reserves that do not add up", with(corp, {{28, "1"}}), false,
         {P() + X(29, "10") + "가 " + X(27, "10") + " - " + X(28, "1") + NotEqualGwaSpaced}},
        {"dispositions that do not add up", with(corp, {{30, "141"}, {31, "859"}}), false,
         {P() + X(30, "141") + "가 " + X(21, "100") + " + " + X(22, "0") + " + " + X(23, "0") + " + " + X(26, "30") +
          " +- " + X(29, "10") + " " + NotEqualGwaSpaced}},
        {"retained income that does not add up", with(corp, {{31, "861"}}), false,
         {P() + X(31, "861") + "가 " + X(20, "1,000") + " - " + X(30, "140") + NotEqualGwaSpaced}},
        {"distributable income that does not add up", with(corp, {{34, "1"}}), false,
         {P() + X(35, "860") + "가 " + X(33, "860") + " - " + X(34, "1") + NotEqualGwaSpaced}},
        {"attributed amount off by one", with(corp, {{36, "861"}}), false,
         {P() + X(36, "861") + "가 " + X(35, "860") + " * " + C(K, 15) + "(100.00)" + NotEqualGwaSpaced}},
        {"nothing retained", with(corp, {{33, "0"}, {35, "0"}, {36, "0"}}), false,
         {P() + X(33, "0") + "과 " + X(35, "0") + "이 모두 '0'인 경우 A248(특정외국법인의 유보소득계산명세서는 제출할 수 없습니다."}},
        {"an attributed product beyond 64 bits ends the check",
         with(corp, {{33, "999999999999999"}, {35, "999999999999999"}}), false, {plainExceptionRow(P())}},
    });
}

}  // namespace
