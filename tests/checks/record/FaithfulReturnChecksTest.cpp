// The checks of the return of a faithful-filing small or medium corporation: its tax base and
// tax return (83A260), the tax credits (83A259), the entertainment expenses (83A261), the
// retirement-allowance provision (83A262, 84A262) and the donations (83A263).
#include "tests/checks/record/RecordChecksFixture.h"

namespace {

// KindChecksTest supplies K, P(), X, C and VM. The three helpers here build the rows that recur
// across the records of this file.
class FaithfulReturnChecks : public KindChecksTest {
protected:
    // The row of a stated amount that differs from the amount computed from other items.
    std::string computed(int n, const std::string& shown, const std::string& c) {
        // shown is the stated amount as the check prints it, and c is the computed amount. Cases
        // pass them with commas, in plain digits or zero-padded ("000000110000001"), matching each
        // row's text.
        return P() + X(n, shown) + "의 값이 계산값(" + c + ")과 일치하지 않습니다.";
    }
    std::string negative(int n, const std::string& shown) { return P() + X(n, shown) + "은 음수일 수 없습니다."; }
    // notBelowZero differs from negative only in text: it also tells the filer to enter 0 when the
    // value is negative.
    std::string notBelowZero(int n, const std::string& shown) {
        return P() + X(n, shown) + "은 0보다 적을 수 없습니다. 음수일 경우 0으로 기입해야 합니다.";
    }
};

// A return whose income of 110,000,000 less losses of 10,000,000 is taxed 10,000,000, less
// credits and prepaid tax, with 7,500,000 left to pay; its own adjustment.
const Items TaxReturn{{2, "1000000000"}, {3, "100000000"}, {4, "20000000"}, {5, "10000000"}, {7, "110000000"},
                      {8, "10000000"},   {9, "100000000"}, {10, "01000"},   {11, "10000000"}, {12, "1000000"},
                      {14, "9000000"},   {15, "1000000"},  {17, "500000"},  {18, "1500000"},  {20, "1500000"},
                      {22, "7500000"},   {33, "7500000"},  {34, "7500000"}, {36, "7500000"},  {44, "65"},
                      {45, "2"},         {46, "2"},        {47, "N"}};

// A return with only a tax of `tax` to pay and `instalment` of it paid later.
Items payable(int64_t tax, int64_t instalment) {
    // The base return has no credits, losses or penalty items, so the whole tax runs straight
    // through items 11, 14, 22, 33 and 34.
    Items v{{2, "1000000000"}, {3, "100000000"}, {7, "100000000"}, {9, "100000000"}, {10, "01000"},
            {44, "65"},        {45, "2"},        {46, "2"},         {47, "N"}};
    // The same tax goes in each of items 11, 14, 22, 33 and 34, so every sum between them holds.
    for (int n : {11, 14, 22, 33, 34}) v[n] = std::to_string(tax);
    v[35] = std::to_string(instalment);
    // Item 36 is the part paid now. For example, payable(30000000, 15000001) gives 14,999,999.
    v[36] = std::to_string(tax - instalment);
    return v;
}

TEST_F(FaithfulReturnChecks, TaxBaseAndTaxReturn) {
    // K is set on the fixture before the cases are built, and every row below is built from it.
    K = "83A260";
    // A loss year: an income of -5 and nothing else.
    Items loss{{3, "-5"}, {7, "-5"}, {9, "-5"}, {44, "65"}, {45, "2"}, {46, "2"}, {47, "N"}};
    // This shared suffix closes the four rows for items 37 to 40, expected when item 45 is 1 and
    // those items are empty.
    const std::string adjuster = "는 조정구분이 1(외부조정)일 경우 반드시 입력되어야 합니다.";
    const std::string rate27 = P() + C(K, 27) + "(10%)은 ";
    // In "an income off", item 7 is checked against 100,000,000 + 20,000,000 - 10,000,000 =
    // 110,000,000. Item 9 is then checked against the stated 110,000,001 less the 10,000,000 of
    // item 8, which is 100,000,001. In the loss year, deducting 1 gives item 9 a computed value of
    // -5 - 1 = -6. The penalty case expects the same row twice. The tax "1.5" in item 11 expects
    // only plainExceptionRow.
    runItemCases(K, UDF_RecSum_83A260, {
        {"clean", TaxReturn, true, {}},
        {"a loss year without losses deducted or a rate", loss, true, {}},
        {"a loss year with a rate and a loss deducted", with(loss, {{8, "1"}, {10, "01000"}}), false,
         {P() + X(8, "1") + "은 " + X(7, "-5") + "이 음수일 경우 0이어야 합니다.", computed(9, "-5", "-6"),
          P() + C(K, 10) + "(10%)은 코드(08)과세표준이 0 이하일 경우 0% 이어야 합니다."}},
        {"losses above the income", with(TaxReturn, {{8, "110000001"}, {9, "-1"}}), false,
         {P() + X(8, "110,000,001") + "은 " + X(7, "110,000,000") + "보다 클 수 없습니다.",
          P() + C(K, 10) + "(10%)은 코드(08)과세표준이 0 이하일 경우 0% 이어야 합니다."}},
        {"an income off: shown as read", with(TaxReturn, {{7, "110000001"}}), false,
         {computed(7, "000000110000001", "110,000,000"), computed(9, "100,000,000", "100,000,001")}},
        {"negative revenue and credits above the tax", with(TaxReturn, {{2, "-1"}, {12, "10000001"}, {14, "-1"},
                                                                          {22, "-1500001"}, {33, "-1500001"},
                                                                          {34, "0"}, {36, "-1500001"}}),
         false,
         {P() + X(2, "-1") + "은 0보다 적을 수 없습니다.", P() + X(12, "10,000,001") + "은 " + X(11, "10,000,000") +
          "보다 클 수 없습니다."}},
        {"a negative penalty tax of the land transfer: two equal rows",
         with(TaxReturn, {{29, "-1"}, {30, "-1"}, {32, "-1"}, {33, "7499999"}, {36, "7499999"}}), false,
         {negative(29, "-1"), negative(29, "-1")}},
        {"a land-transfer rate without a base", with(TaxReturn, {{27, "01000"}}), false,
         {rate27 + C(K, 26) + " 또는 " + C(K, 28) + "이 0 이하인 경우에는 0이어야 합니다."}},
        {"a land-transfer rate of 15 %",
         with(TaxReturn, {{23, "10000000"}, {26, "10000000"}, {27, "01500"}, {28, "1500000"}, {30, "1500000"},
                          {32, "1500000"}, {33, "9000000"}, {34, "9000000"}, {36, "9000000"}}),
         false,
         {P() + C(K, 27) + "(15%)은 " + C(K, 26) + "이 0보다 큰 경우 10%, 20%, 30%, 40% 중 하나를 입력해야 합니다."}},
        {"a land-transfer tax without a base",
         with(TaxReturn, {{28, "1"}, {30, "1"}, {32, "1"}, {33, "7500001"}, {34, "7500001"}, {36, "7500001"}}), false,
         {P() + X(26, "0") + "은 " + C(K, 28) + "이 0보다 큰 경우 반드시 0보다 커야 합니다."}},
        {"the tax left for instalments off", with(TaxReturn, {{34, "7500001"}}), false,
         {computed(34, "7,500,001", "7,500,000")}},
        {"codes", with(TaxReturn, {{44, "60"}, {45, "3"}, {46, "0"}, {47, "y"}}), false,
         {VM(44, "60", "은 65(성실중소법인 일반)만 입력할 수 있습니다."),
          VM(45, "3", "은 1(외부조정) 또는 2(자기조정)만 입력할 수 있습니다."),
          VM(46, "0", "은 1(여) 또는 2(부)만 입력할 수 있습니다."), VM(47, "y", "은 Y(여) 또는 N(부)만 입력할 수 있습니다.")}},
        {"an outside adjustment without its adjuster", with(TaxReturn, {{45, "1"}}), false,
         {VM(37, "", adjuster), VM(38, "", adjuster), VM(39, "", adjuster), VM(40, "", adjuster)}},
        {"an adjuster number with a letter",
         with(TaxReturn, {{45, "1"}, {37, "김조정"}, {38, "A12345"}, {39, "0212345678"}, {40, "12481009A8"}}), false,
         {VM(40, "12481009A8", "는 숫자만 입력 가능합니다.")}},
        {"a tax that is no whole number ends the check", TaxReturn, false, {plainExceptionRow(P())}, {}, {{11, "1.5"}}},
    });
    // This batch runs on payable(). At a tax of 30,000,000 the instalment may be half, 15,000,000.
    // At 15,000,000 it may only be the part above 10,000,000, which is 5,000,000. At 20,000,000
    // both limits give 10,000,000, and a tax of 10,000,000 bounds nothing.
    runItemCases(K, UDF_RecSum_83A260, {
        {"30,000,000 allows half", payable(30000000, 15000000), true, {}},
        {"30,000,000 and one won more than half", payable(30000000, 15000001), false,
         {P() + X(35, "15,000,001") + "은 " + X(34, "30,000,000") + "의 50%보다 클 수 없습니다."}},
        {"20,000,000 allows the part above 10,000,000", payable(20000000, 10000000), true, {}},
        {"15,000,000 and one won more than the part above 10,000,000", payable(15000000, 5000001), false,
         {P() + X(35, "5,000,001") + "은 " + X(34, "15,000,000") + " - 1천만원보다 클 수 없습니다."}},
        {"10,000,000 bounds nothing", payable(10000000, 10000000), true, {}},
    });
}

TEST_F(FaithfulReturnChecks, TaxCredits) {
    K = "83A259";
    // 25 % of 100,000,000; the revenue grew from 100 to 200, so 200 - 115 = 85 of 200 counts.
    const Items credits{{5, "25000000"},  {6, "42500000"}, {7, "67500000"}, {8, "100000000"}, {9, "02500"},
                        {10, "25000000"}, {11, "100"},     {12, "200"},     {13, "85"},        {14, "100000000"},
                        {15, "42500000"}};
    // With 100,000,003, item 15 is 100,000,003 x 85 / 200 = 42,500,001.275, cut to 42,500,001, and
    // item 7 becomes 25,000,000 + 42,500,001. A 99,999,999 in item 14 likewise gives 42,499,999.
    // When revenue falls from 200 to 200, item 13 is 200 - 230 = -30, and item 15 becomes
    // 100,000,000 x -30 / 200 = -15,000,000. A reported rate of 20% yields only the rate row,
    // because 20,000,000 is then accepted as the credit.
    runItemCases(K, UDF_RecSum_83A259, {
        {"clean: 100 x 1.15 is 115", credits, true, {}},
        {"the fractions are cut",
         with(credits, {{8, "100000003"}, {14, "100000003"}, {6, "42500001"}, {15, "42500001"}, {7, "67500001"}}), true,
         {}},
        {"a rate of 20 % is reported and still applied",
         with(credits, {{9, "02000"}, {10, "20000000"}, {5, "20000000"}, {7, "62500000"}}), false,
         {P() + C(K, 9) + "(20)은 수도권외지역은 25%, 수도권은 15% 를 입력해야 합니다."}},
        {"a credit other than its computation", with(credits, {{5, "1"}}), false,
         {P() + X(5, "1") + "는 " + C(K, 10) + "(25,000,000과 일치해야 합니다.", computed(7, "67,500,000", "42,500,001")}},
        {"two computed taxes that differ", with(credits, {{14, "99999999"}}), false,
         {P() + X(8, "100,000,000") + "은 " + C(K, 14) + "과 일치해야 합니다.", computed(15, "42,500,000", "42,499,999")}},
        {"revenue that fell", with(credits, {{11, "200"}, {13, "-30"}}), false,
         {P() + X(13, "-30") + "은 음수일 수 없습니다. 계산값이 음수일 경우 0으로 기입해야 합니다.",
          computed(15, "42,500,000", "-15,000,000")}},
        {"an add-on without its additional tax", with(credits, {{16, "5"}}), false,
         {P() + X(16, "5") + "은 " + C(K, 17) + "이 0이면 반드시 0이어야 합니다.", computed(24, "0", "5")}},
        {"additional taxes: a total in plain digits", with(credits, {{27, "1000"}, {28, "1"}, {36, "999"}, {37, "999"}}),
         false,
         {P() + X(28, "1") + "은 " + C(K, 29) + "이 0이면 반드시 0이어야 합니다.", computed(35, "0", "1"),
          computed(36, "999", "1000")}},
        // The share first: 7 x (59 / 7) in extended is just below 59, cut to 58 (and -46 x 1.15
        // is -52.9, cut to -52, so 7 + 52 is 59).
        {"7 x (59 / 7) is 58", with(credits, {{5, "1"}, {6, "58"}, {7, "59"}, {8, "7"}, {10, "1"}, {11, "-46"},
                                              {12, "7"}, {13, "59"}, {14, "7"}, {15, "58"}}),
         true, {}},
        {"7 x (59 / 7) stated as 59", with(credits, {{5, "1"}, {6, "59"}, {7, "60"}, {8, "7"}, {10, "1"}, {11, "-46"},
                                                     {12, "7"}, {13, "59"}, {14, "7"}, {15, "59"}}),
         false, {computed(15, "59", "58")}},
        {"no revenue this year ends the check", with(credits, {{11, "0"}, {12, "0"}, {13, "0"}}), false,
         {plainExceptionRow(P())}},
    });
}

TEST_F(FaithfulReturnChecks, EntertainmentExpenses) {
    K = "83A261";
    // The detail amount of 5,000,000 covers parts 8 and 12, 100,000 + 3,000,000. Items 14 and 15
    // both hold 100,000.
    const Items detail{{2, "000001"}, {3, "접대비"}, {4, "5000000"}, {6, "5000000"}, {8, "100000"}, {11, "100000"},
                       {12, "3000000"}, {14, "100000"}, {15, "100000"}};
    // Serial 999999 turns the row into a totals line with base 16 = 19,000,000. There, item 6 must
    // equal item 17.
    const Items totals = with(detail, {{2, "999999"}, {3, ""}, {16, "19000000"}, {17, "5000000"}, {19, "5000000"}});
    // With 25,000,000 spent against the base of 19,000,000, the excess in item 20 is 6,000,000.
    const Items over = with(totals, {{4, "25000000"}, {6, "25000000"}, {17, "25000000"}, {19, "25000000"}, {20, "6000000"}});
    const std::string sameAsTotal = P() + X(6, "5,000,000") + "은 " + C(K, 17) + "과 일치해야 합니다.";
    // When the amount equals the base, any excess of 0 or more passes, while -1 fails. "less than
    // its parts" needs item 6 of at least 100,000 + 3,000,000 = 3,100,000. In "disallowed amounts
    // off", item 14 is computed as 100,000 and item 15 as 1. Some computed values print without
    // commas, such as "5000000".
    runItemCases(K, UDF_RecSum_83A261, {
        {"clean detail line", detail, true, {}},
        {"clean totals line", totals, true, {}},
        {"over the base by 6,000,000", over, true, {}},
        {"an excess off by one", with(over, {{20, "5999999"}}), false, {computed(20, "5,999,999", "6,000,000")}},
        {"exactly the base: any excess of 0 or more", with(totals, {{4, "19000000"}, {6, "19000000"}, {17, "19000000"},
                                                                     {19, "19000000"}, {20, "5"}}),
         true, {}},
        {"a wrong base and a negative excess", with(totals, {{16, "18000000"}, {20, "-1"}}), false,
         {P() + X(16, "18,000,000") + "은 19,000,000 이어야 합니다.", negative(20, "-1")}},
        {"a total off: two equal rows", with(totals, {{17, "5000001"}, {19, "5000001"}}), false, {sameAsTotal, sameAsTotal}},
        {"a detail line with a totals item", with(detail, {{18, "1"}}), false,
         {P() + X(18, "1") + "은 일련번호가 '999999'가 아닌 경우 0이어야 합니다."}},
        {"no account; an amount off, in plain digits", with(detail, {{3, ""}, {6, "4999999"}}), false,
         {P() + C(K, 3) + "이 입력되지 않았습니다.", computed(6, "4,999,999", "5000000")}},
        {"less than its parts", with(detail, {{4, "3000000"}, {6, "3000000"}}), false,
         {P() + X(6, "3,000,000") + "은 " + C(K, 8) + " + " + C(K, 10) + " + " + C(K, 12) + " + " + C(K, 13) +
          " (3,100,000) 이상이어야 합니다."}},
        {"a part above its amount; farmers' expenses", with(detail, {{7, "100001"}, {13, "1"}, {14, "200001"}, {15, "200001"}}),
         false,
         {P() + X(8, "100,000") + "은 " + C(K, 7) + "보다 크거나 같아야 합니다.", P() + X(13, "1") + "은 0 이외의 값을 입력할 수 없습니다."}},
        {"disallowed amounts off", with(detail, {{14, "1"}}), false,
         {computed(14, "1", "100000"), computed(15, "100,000", "1")}},
    });
}

TEST_F(FaithfulReturnChecks, RetirementAllowanceProvision) {
    K = "83A262";
    // The limit, item 4, is 5% (rate 00500) of 100,000,000, so 5,000,000. Item 11 is 10 - 9 =
    // 2,000,000, and item 12 is the smaller of items 4 and 11.
    const Items provision{{2, "100000000"}, {3, "00500"}, {4, "5000000"},  {5, "10000000"}, {6, "1000000"},
                          {7, "2000000"},   {8, "3000000"}, {9, "4000000"}, {10, "6000000"}, {11, "2000000"},
                          {12, "2000000"},  {13, "3000000"}, {14, "1000000"}};
    // Here item 9 is 0 in place of a negative deduction, so item 11 equals item 10 at 6,000,000.
    // Entering 100 instead gives a computed 5,999,900.
    const Items negativeDeduction =
        with(provision, {{5, "1000000"}, {9, "0"}, {11, "6000000"}, {12, "5000000"}, {14, "-2000000"}});
    // 100,000,019 x 5% is 5,000,000.95, cut to 5,000,000, so that case passes. In "not the smaller
    // amount", item 12 must be min(5,000,000, 2,000,000).
    runItemCases(K, UDF_RecSum_83A262, {
        {"clean", provision, true, {}},
        {"5 % cut to whole won", with(provision, {{2, "100000019"}}), true, {}},
        {"a negative deduction is entered as 0", negativeDeduction, true, {}},
        {"a negative deduction entered", with(negativeDeduction, {{9, "100"}}), false,
         {P() + C(K, 9) + " 계산값이 음수일 경우 " + X(9, "100") + "은 0으로 기입해야 합니다.",
          computed(11, "6,000,000", "5,999,900")}},
        {"no limit", with(provision, {{2, "0"}, {4, "0"}, {12, "0"}, {14, "3000000"}}), false,
         {P() + X(4, "0") + "은 0보다 커야 합니다."}},
        {"negative limits", with(provision, {{10, "-1"}, {11, "-4000001"}, {12, "-4000001"}, {14, "7000001"}}), false,
         {notBelowZero(10, "-1"), notBelowZero(11, "-4,000,001")}},
        {"not the smaller amount", with(provision, {{12, "2000001"}, {14, "999999"}}), false,
         {P() + X(12, "2,000,001") + "는 " + C(K, 4) + "과 " + C(K, 11) + " 중 적은 금액을 입력해야 합니다."}},
        {"a limit off", with(provision, {{4, "5000001"}}), false, {computed(4, "5,000,001", "5,000,000")}},
    });
    // K is reassigned before the 84A262 cases are built.
    K = "84A262";
    // Items 10 and 11 may only carry values on the totals line, serial 999999. A detail line gives
    // one row for each of them.
    runItemCases(K, UDF_RecSum_84A262, {
        {"totals line", {{2, "999999"}, {10, "5"}, {11, "6"}}, true, {}},
        {"detail line with the year-end amounts", {{2, "000001"}, {10, "5"}, {11, "6"}}, false,
         {P() + X(10, "5") + "은 합계(일련번호:'999999')만 값을 입력할 수 있습니다.",
          P() + X(11, "6") + "은 합계(일련번호:'999999')만 값을 입력할 수 있습니다."}},
    });
}

TEST_F(FaithfulReturnChecks, Donations) {
    K = "83A263";
    // 0.5 % of 1,999 is 9.995, cut to 9.
    const Items donations{{2, "100"}, {3, "200"}, {5, "300"}, {6, "1999"}, {7, "9"}, {8, "300"}, {9, "291"}};
    // A limit of 10 also makes item 9 wrong, since it is computed as 300 - 10 = 290. A total of
    // 301 against 100 + 200 fails, and item 8 must then equal the stated 301. 922,337,203,685,477
    // is the largest whole amount in a signed 64-bit value scaled by 10,000. At that total the
    // limit is 0.5% of it, 4,611,686,018,427, and item 9 is 922,337,203,685,477 - 9.
    runItemCases(K, UDF_RecSum_83A263, {
        {"clean", donations, true, {}},
        {"a limit off", with(donations, {{7, "10"}}), false, {computed(7, "10", "9"), computed(9, "291", "290")}},
        {"spent amount off and a negative excess", with(donations, {{8, "5"}, {9, "-4"}}), false,
         {P() + X(8, "5") + "은 " + C(K, 5) + "(300과 일치해야 합니다.", notBelowZero(9, "-4")}},
        {"total off", with(donations, {{5, "301"}}), false,
         {computed(5, "301", "300"), P() + X(8, "300") + "은 " + C(K, 5) + "(301과 일치해야 합니다."}},
        // Computed amounts are four-decimal amounts: a total beyond their range ends the check.
        {"a total beyond the four-decimal range", donations, false, {plainExceptionRow(P())}, {},
         {{2, "922337203685477"}, {3, "1"}, {4, "0"}, {5, "922337203685478"}}},
        {"a total at the top of the four-decimal range", donations, false,
         {computed(7, "9", "4,611,686,018,427"), computed(9, "291", "922337203685468")}, {},
         {{2, "922337203685477"}, {3, "0"}, {4, "0"}, {5, "922337203685477"}, {6, "922337203685477"},
          {8, "922337203685477"}}},
    });
}

}  // namespace
