// The checks of the tax-haven judgement (83A216), the foreign investors (83A217, 84A217), the
// adjustment team (83A218, 84A218), the remittances of expenses (83A219), the credit for
// accounting that departed from the facts (83A220, 84A220), the credit for filing payment
// statements electronically (83A222) and the cultural-business reserve (83A223, 84A223).
#include "tests/checks/record/RecordChecksFixture.h"

namespace {

class TaxHavenReserveChecks : public KindChecksTest {};

// Shared endings of expected rows: NotValidGa for a value refused as not valid, NotEqualGwaSpaced,
// with its leading space, for a derived amount that does not match its formula.
const std::string NotValidGa = "가 올바르지 않습니다.";
const std::string NotEqualGwaSpaced = " 과 일치하지 않습니다.";

// Ratios are stored in hundredths of a per cent and allowed within one point of the share count
// over item 13: against 57 of 100 shares, 5600 and 5800 pass and 5599 fails.
TEST_F(TaxHavenReserveChecks, TaxHavenJudgement) {
    // The clean record holds 57 of 100 shares directly and none indirectly, so items 17 and 19 are
    // 5700 and item 18 is 0; item 20 is filled, as the total of 57 % is above 20 %.
    K = "83A216";
    // 57 of 100 shares is 57.00 % (5700); the passive income 300 of 1,000 is 30.00 %.
    const Items clean{{2, "1"},       {3, "ABC Ltd"},  {4, "011000"},  {5, "홍길동"},     {6, "20230101"}, {7, "20231231"},
                      {8, "Vaduz"},   {9, "LI"},       {10, "CHF"},    {12, "500"},      {13, "100"},     {14, "57"},
                      {15, "0"},      {16, "57"},      {17, "05700"},  {18, "00000"},    {19, "05700"},   {20, "10"},
                      {21, "03000"},  {22, "1000"},    {23, "이자"},   {24, "200"},      {25, "배당"},    {26, "50"},
                      {27, "50"},     {31, "Y"},       {32, "N"},      {33, "Y"},        {34, "리히텐슈타인"},
                      {35, "Y"},      {36, "N"},       {37, "N"},      {38, "N"}};
    // ratio17 names item 13 at 100, so it also serves the rows of items 18 and 19 while the issued
    // count stays 100.
    const std::string ratio17 = " / " + X(13, "100") + " ±1%(허용오차) 와 일치하지 않습니다.";
    // Item 20 is allowed only with a total ratio of at least 20 %: with 1,000 issued, 199 shares
    // (19.99 %) refuse it and 200 (20 %) accept it. A year from 20230101 may end on 20231231 but
    // not on 20240101. With no shares issued no ratio rule runs, so 9999 passes. Shares of 10.5
    // give a total of 10.5 %, which refuses item 20. A start that is no date writes its own row
    // and then the exception row alone.
    runItemCases(K, UDF_RecSum_83A216, {
        {"clean", clean, true, {}},
        {"rate 100 above the exact ratio", with(clean, {{17, "05800"}}), true, {}},
        {"rate 100 below", with(clean, {{17, "05600"}}), true, {}},
        {"rate 101 below", with(clean, {{17, "05599"}}), false,
         {P() + C(K, 17) + "(55.99%)이 " + X(14, "57") + ratio17}},
        {"no shares issued runs no ratio rule; 0 passes the digits rules", with(clean, {{12, "0"}, {13, "0"}, {17, "09999"}, {18, "09999"}, {19, "09999"}}),
         true, {}},
        {"indirect and total ratios off", with(clean, {{18, "00101"}, {19, "05599"}}), false,
         {P() + C(K, 18) + "(1.01%)이 " + X(15, "0") + ratio17, P() + C(K, 19) + "(55.99%)이 " + X(16, "57") + ratio17}},
        {"total ratio 19.99 % with an amount", with(clean, {{13, "1000"}, {14, "199"}, {16, "199"}, {17, "01990"},
                                                          {19, "01999"}}),
         false, {P() + C(K, 20) + "는 합계소유 비율(19.99%) >= 20% 일경우만 작성한다."}},
        {"total ratio 20 % with an amount", with(clean, {{13, "1000"}, {14, "200"}, {16, "200"}, {17, "02000"},
                                                       {19, "02000"}}),
         true, {}},
        {"business year of twelve months and a day", with(clean, {{7, "20240101"}}), false,
         {P() + X(7, "20240101") + "은 " + X(6, "20230101") + "로부터 1년을 초과할수 없습니다."}},
        {"business year ending before it starts", with(clean, {{7, "20221231"}}), false,
         {P() + X(7, "20221231") + "은 " + X(6, "20230101") + " 이후이어야 합니다."}},
        {"a start that is no date ends the check", with(clean, {{6, "20231301"}, {7, "20241231"}}), false,
         {VM(6, "20231301", NotValidGa), plainExceptionRow(P())}},
        {"codes and names", with(clean, {{2, "-1"}, {3, ""}, {4, ""}, {5, ""}, {8, ""}, {9, "ZZ"}, {10, "ZZZ"}}), false,
         {check(2, "-00001"), E(3, "이 입력되지 않았습니다 "), VM(4, "", "은 없는 코드입니다."),
          E(5, "가 입력되지 않았습니다 "), E(8, "가 입력되지 않았습니다 "), check(9, "ZZ"), check(10, "ZZZ"),
          P() + X(33, "Y") + "가 'Y' 일때 " + X(9, "ZZ") + "의 값은 " +
              "'LI(리히텐슈타인),모나코(MC),안도라(AD)' 중 하나여야 합니다."}},
        {"currency not entered; Monaco is a designated haven", with(clean, {{9, "MC"}, {10, ""}}), false,
         {E(10, "가 입력되지 않았습니다.")}},
        {"signs in the share counts", with(clean, {{12, "-5"}, {13, "-100"}, {14, "-57"}, {15, "-1"},
                                                            {16, "-58"}, {17, "05700"}, {18, "00100"}, {19, "05800"}}),
         false,
         {P() + C(K, 12) + " (-5) 금액이 '0'보다 큰 값이 입력되어야 합니다.", E(13, "은 '0'보다 큰 값이 입력되어야 합니다."),
          E(14, "은 '0'보다 큰 값이 입력되어야 합니다."), E(15, "은 '0'보다 큰 값이 입력되어야 합니다.")}},
        // 53 / 50 x 10000 is 10599 in extended: the band of the ratios is 10499 to 10699.
        {"53 of 50 shares: the lowest rate of the band", with(clean, {{13, "50"}, {14, "53"}, {16, "53"}, {17, "10499"},
                                                                       {19, "10599"}}),
         true, {}},
        {"53 of 50 shares: a rate above the band", with(clean, {{13, "50"}, {14, "53"}, {16, "53"}, {17, "10700"},
                                                                 {19, "10599"}}),
         false, {P() + C(K, 17) + "(107%)이 " + X(14, "53") + " / " + X(13, "50") + " ±1%(허용오차) 와 일치하지 않습니다."}},
        // Shares with a fraction are read as decimal numbers: the ratios are compared with them and
        // the rules after them run (the digits rule of item 14 writes its row).
        {"shares with a fraction", clean, false,
         {E(14, "은 '0'보다 큰 값이 입력되어야 합니다."), P() + C(K, 20) + "는 합계소유 비율(10.5%) >= 20% 일경우만 작성한다."},
         {},
         {{14, "10.5"}, {16, "10.5"}, {17, "01050"}, {19, "01050"}}},
        {"owned shares off", with(clean, {{16, "58"}, {19, "05800"}}), false,
         {P() + X(16, "58") + " 은 " + X(14, "57") + " + " + X(15, "0") + " 값과 일치하지 않습니다."}},
        {"passive income ratio off", with(clean, {{21, "03101"}}), false,
         {P() + C(K, 21) + "(31.01%)이 " + C(K, 24) + " + " + C(K, 26) + " + " + C(K, 27) + "(300) / " +
          X(22, "1,000") + " ±1%(허용오차) 와 일치하지 않습니다."}},
        {"passive income without contents, negative amounts",
         with(clean, {{21, "00000"}, {22, "-1"}, {23, ""}, {25, ""}, {27, "-1"}}), false,
         {P() + X(22, "-1") + "가 0보다 커야합니다.",
          P() + X(24, "200") + " 이 0보다 클 때" + C(K, 23) + "이 입력되지 않았습니다.",
          P() + X(26, "50") + "이 '0' 보다 크면 " + C(K, 25) + "은 공란이 될수 없습니다.",
          P() + X(27, "-1") + "가 0보다 커야합니다."}},
        {"flags", with(clean, {{31, ""}, {32, "X"}, {33, "N"}, {34, ""}, {35, ""}, {38, "y"}}), false,
         {VM(31, "", "가 입력되지 않았습니다."), VM(32, "X", " 'Y','N' 형식이 아닙니다."),
          P() + "지정된조세피난처국가명,지역명(" + C(K, 34) + ")가 입력되지 않았습니다.", VM(35, "", "가 입력되지 않았습니다."),
          VM(38, "y", " 'Y','N' 형식이 아닙니다.")}},
    });
}

// Item 16 must be items 13 + 14, 600 + 400 = 1,000 in the clean record, so 1,001 is refused; a
// date of 20100230 is refused as not valid, and the case naming item 13 expects the exception row
// alone.
TEST_F(TaxHavenReserveChecks, ForeignInvestorsDirect) {
    K = "83A217";
    const Items clean{{2, "1"},         {3, "ABC Ltd"}, {4, "John"},  {5, "US"},    {6, "US"},     {7, "New York"},
                      {8, "20100101"},  {9, "011000"},  {13, "600"},  {14, "400"},  {16, "1000"}};
    runItemCases(K, UDF_RecSum_83A217, {
        {"clean", clean, true, {}},
        {"items not entered", with(clean, {{3, ""}, {4, ""}, {5, ""}, {6, ""}, {7, ""}, {8, ""}, {9, ""}}), false,
         {E(3, "이 입력되지 않았습니다."), E(4, "이 입력되지 않았습니다."), E(5, "이 입력되지 않았습니다."),
          E(6, "가 입력되지 않았습니다."), E(7, "가 입력되지 않았습니다."), VM(8, "", NotValidGa),
          E(9, "이 입력되지 않았습니다 ")}},
        {"codes unknown, sum off", with(clean, {{2, "-1"}, {5, "ZZ"}, {6, "YY"}, {8, "20100230"}, {9, "999998"},
                                                {16, "1001"}}),
         false,
         {check(2, "-00001"), check(5, "ZZ"), check(6, "YY"), VM(8, "20100230", NotValidGa),
          VM(9, "999998", "은 없는 코드입니다."),
          P() + X(16, "1,001") + " 은 (" + X(13, "600") + " + " + X(14, "400") + " 값과 일치하지 않습니다."}},
        {"amount that does not convert", clean, false, {plainExceptionRow(P())}, {13}},
    });
}

TEST_F(TaxHavenReserveChecks, ForeignInvestorsIndirect) {
    K = "84A217";
    const Items clean{{2, "1"},       {3, "000001"}, {4, "ABC Ltd"}, {5, "John"}, {6, "US"},  {7, "GB"},
                      {8, "London"},  {9, "Smith"},  {10, "011000"}, {14, "600"}, {15, "400"}, {17, "1000"},
                      {23, "GBP"}};
    runItemCases(K, UDF_RecSum_84A217, {
        {"clean", clean, true, {}},
        {"items not entered, also on the totals line",
         with(clean, {{3, "999999"}, {4, ""}, {5, ""}, {6, ""}, {7, ""}, {8, ""}, {9, ""}, {10, ""}, {23, ""}}), false,
         {E(4, "이 입력되지 않았습니다."), E(5, "이 입력되지 않았습니다."), E(6, "이 입력되지 않았습니다."),
          E(7, "가 입력되지 않았습니다."), E(8, "가 입력되지 않았습니다."), E(9, "가 입력되지 않았습니다."),
          E(10, "이 입력되지 않았습니다 "), E(23, "가 입력되지 않았습니다.")}},
        {"codes unknown, serial and sum off",
         with(clean, {{3, "1"}, {6, "ZZ"}, {7, "YY"}, {10, "999998"}, {17, "999"}, {23, "ZZZ"}}), false,
         {check(3, "1"), check(6, "ZZ"), check(7, "YY"), VM(10, "999998", "은 없는 코드입니다."),
          P() + X(17, "999") + " 은 (" + X(14, "600") + " + " + X(15, "400") + " 값과 일치하지 않습니다.",
          check(23, "ZZZ")}},
        {"amount that does not convert", clean, false, {plainExceptionRow(P())}, {14}},
    });
}

// The management number in item 4 must be six characters of letters and digits and item 10 five
// characters; hyphens are refused in items 4 and 5, and dates 9 and 12 must be real days of eight
// digits, so 20230230 and 2023011 fail.
TEST_F(TaxHavenReserveChecks, AdjustmentTeam) {
    K = "83A218";
    const Items clean{{2, "1"},         {3, "서울시 중구"}, {4, "A1B2C3"},   {5, "1248100998"}, {6, "7001011234567"},
                      {7, "홍길동"},     {9, "20230105"},   {10, "12345"},   {11, "다온조정반"},  {12, "20230110"}};
    runItemCases(K, UDF_RecSum_83A218, {
        {"clean", clean, true, {}},
        {"items not entered", with(clean, {{2, ""}, {3, ""}, {4, ""}, {5, ""}, {6, ""}, {7, ""}, {9, ""}, {10, ""},
                                           {11, ""}, {12, ""}}),
         false,
         {E(2, "이 입력되지 않았습니다."), E(3, "가 입력되지 않았습니다."), E(4, "가 입력되지 않았습니다."),
          E(5, "가 입력되지 않았습니다."), E(6, "가 입력되지 않았습니다."), E(7, "가 입력되지 않았습니다."),
          VM(9, "", NotValidGa), E(10, "가 입력되지 않았습니다."), E(11, "이 입력되지 않았습니다."), VM(12, "", NotValidGa)}},
        {"numbers of other lengths and signs", with(clean, {{4, "A1B2C"}, {5, "124-81-00"}, {6, "7013011234567"},
                                                           {10, "1234"}}),
         false,
         {P() + C(K, 4) + "(5)의 길이(6)를 확인하십시오.",
          VM(5, "124-81-00", "가 올바르게 입력되지 않았습니다. \"-\" 기호나 특수문자는 허용하지 않습니다."),
          VM(6, "7013011234567", NotValidGa), VM(10, "1234", "의 길이(5)를 확인하십시오.")}},
        {"management number with a sign, dates not valid", with(clean, {{4, "A1-2C3"}, {9, "20230230"}, {12, "2023011"}}),
         false,
         {VM(4, "A1-2C3", "가 올바르게 입력되지 않았습니다. \"-\" 기호나 특수문자는 허용하지 않습니다."),
          VM(9, "20230230", NotValidGa), VM(12, "2023011", NotValidGa)}},
    });
}

TEST_F(TaxHavenReserveChecks, AdjustmentTeamMembers) {
    K = "84A218";
    const Items clean{{2, "000001"}, {3, "김철수"}, {5, "X1Y2Z3"}, {6, "1248100998"}, {7, "8002021234567"},
                      {8, "서울시"}};
    runItemCases(K, UDF_RecSum_84A218, {
        {"clean", clean, true, {}},
        {"an empty management number gives two equal rows", with(clean, {{5, ""}}), false,
         {E(5, "가 입력되지 않았습니다."), E(5, "가 입력되지 않았습니다.")}},
        {"items not valid, also on the totals line", with(clean, {{2, "999999"}, {3, ""}, {5, "X1Y2Z"}, {6, ""},
                                                                 {7, "80023"}, {8, ""}}),
         false,
         {E(3, "이 입력되지 않았습니다."), P() + C(K, 5) + "(5)의 길이(6)를 확인하십시오.", E(6, "가 입력되지 않았습니다."),
          VM(7, "80023", NotValidGa), E(8, "가 입력되지 않았습니다.")}},
        {"serial", with(clean, {{2, "00001"}}), false, {check(2, "00001")}},
    });
}

// The clean line names bank 002; 099 passes with a negative amount and no item 11, while 99 and
// 100 are unknown codes and 99 also demands item 11. An amount of 0 is refused, and a totals line
// holding only serial 999999 passes.
TEST_F(TaxHavenReserveChecks, RemittancesOfExpenses) {
    K = "83A219";
    const Items clean{{2, "000001"}, {3, "20230301"}, {4, "1248100998"}, {6, "ABC Ltd"}, {7, "경비송금"},
                      {8, "5000"},   {9, "20230201"}, {10, "002"}};
    const std::string noCode = "는 없는 코드입니다.";
    runItemCases(K, UDF_RecSum_83A219, {
        {"clean", clean, true, {}},
        {"bank 099 and a negative amount", with(clean, {{8, "-5"}, {10, "099"}}), true, {}},
        {"the totals line gets only the serial rule", {{2, "999999"}}, true, {}},
        {"items not entered", with(clean, {{3, ""}, {4, ""}, {6, ""}, {7, ""}, {8, "0"}, {9, ""}, {10, ""}}), false,
         {VM(3, "", NotValidGa), P() + C(K, 4) + "와 " + C(K, 5) + "의 둘 중 하나는 반드시 입력해야 합니다.",
          E(6, "가 입력되지 않았습니다."), E(7, "이 입력되지 않았습니다."), E(8, "은 '0'보다 큰 값이 입력되어야 합니다."),
          VM(9, "", NotValidGa), E(10, "가 입력되지 않았습니다.")}},
        {"a foreign bank without its name", with(clean, {{2, "1"}, {10, "99"}}), false,
         {check(2, "1"), VM(10, "99", noCode), P() + "(국외)은행코드:'99' 입력하고 " + C(K, 11) + "을 입력하지 않았습니다."}},
        {"bank 100", with(clean, {{10, "100"}, {11, "Citi"}}), false, {VM(10, "100", noCode)}},
        {"amount that does not convert", clean, false, {plainExceptionRow(P())}, {8}},
    });
}

// Item 7 is item 4 times item 6 over item 5, cut to a whole number; item 24 sums the yearly
// deductions in items 9 to 23, and item 25 is item 7 less item 24. A line with serial 999999
// carries only interest: item 3 must then be 999999, items 24 and 25 must be 0, and interest
// entered in two year slots is refused.
TEST_F(TaxHavenReserveChecks, RefundRestrictedTax) {
    K = "83A220";
    // 7 = 1,000 x 300 / 900 = 333 (cut); 24 = 100 + 50; 25 = 333 - 150.
    const Items clean{{2, "000001"}, {3, "202012"},  {4, "1000"},    {5, "900"},   {6, "300"},
                      {7, "333"},    {8, "202112"},  {9, "100"},     {10, "202212"}, {11, "50"},
                      {24, "150"},   {25, "183"}};
    // The totals line: serial and year-month 999999 with an interest of 7 in item 21, and nothing
    // else.
    const Items totals{{2, "999999"}, {3, "999999"}, {21, "7"}};
    // A divisor of 0 in item 5 writes the row of the empty item 3 first and then the exception
    // row, so the rules before the division still run.
    runItemCases(K, UDF_RecSum_83A220, {
        {"clean", clean, true, {}},
        {"totals line", totals, true, {}},
        {"totals line with interest in two years and amounts", with(totals, {{3, "202312"}, {19, "5"}, {24, "12"},
                                                                            {25, "-1"}}),
         false,
         {P() + "일련번호가 '999999(환급가산금)' 이면 " + X(3, "202312") + "는 '999999' 이어야 합니다.",
          P() + "일련번호가 '999999(환급가산금)' 일때 " + X(24, "12") + "는 '0' 이어야 합니다.",
          P() + "일련번호가 '999999(환급가산금)' 일때 " + X(25, "-1") + "는 '0' 이어야 합니다.",
          P() + "일련번호가 '999999'인 경우 환급가산금은 연도별공제금액 마지막 년월에 1개만 입력하셔야 합니다."}},
        {"year-months not entered or not valid", with(clean, {{3, ""}, {8, ""}, {10, "202213"}}), false,
         {VM(3, "", "가 입력되지 않았습니다."), VM(8, "", "가 입력되지 않았습니다."), check(10, "202213")}},
        {"year-months repeated; an empty one stops nothing",
         with(clean, {{10, "202112"}, {12, ""}, {14, "202312"}, {16, "202212"}}), false,
         {P() + C(K, 8) + "(202112)를 확인하십시오.", P() + C(K, 14) + "(202212)를 확인하십시오."}},
        // The quotient first: 7 x (59 / 7) in extended is just below 59, cut to 58.
        {"7 x (59 / 7) is 58", with(clean, {{4, "7"}, {5, "7"}, {6, "59"}, {7, "58"}, {9, "10"}, {11, "5"}, {24, "15"},
                                            {25, "43"}}),
         true, {}},
        {"7 x (59 / 7) stated as 59", with(clean, {{4, "7"}, {5, "7"}, {6, "59"}, {7, "59"}, {9, "10"}, {11, "5"},
                                                   {24, "15"}, {25, "44"}}),
         false,
         {P() + X(7, "59") + " 은 (" + X(4, "7") + " x " + X(6, "59") + " / " + X(5, "7") + " 값과 일치하지 않습니다."}},
        {"sums off", with(clean, {{7, "334"}, {24, "151"}, {25, "180"}}), false,
         {P() + X(7, "334") + " 은 (" + X(4, "1,000") + " x " + X(6, "300") + " / " + X(5, "900") +
              " 값과 일치하지 않습니다.",
          P() + X(24, "151") + " 은 (" + X(9, "100") + " + " + X(11, "50") + " + " + X(13, "0") + " + " + X(15, "0") +
              " + " + X(17, "0") + " + " + X(19, "0") + " + " + X(21, "0") + " + " + X(23, "0") +
              " +  값과 일치하지 않습니다.",
          P() + X(25, "180") + " 은 (" + X(7, "334") + " - " + X(24, "151") + " 값과 일치하지 않습니다."}},
        {"a divisor of 0 ends the check", with(clean, {{3, ""}, {5, "0"}}), false,
         {VM(3, "", "가 입력되지 않았습니다."), plainExceptionRow(P())}},
    });
}

// Item 6 is item 4 x item 5 x 0.01 %, with the rate in hundredths of a per cent. Serials 999998
// and 999999 mark subtotal and totals lines, whose item 3 must be 999999 and which skip the
// product rule. 999,999,999,999,999 x 99,999 is near 1e20, above the 9.2e18 of a signed 64-bit
// integer, so the product ends the check with an exception row.
TEST_F(TaxHavenReserveChecks, RefundInterest) {
    K = "84A220";
    // 6 = 1,000,000 x 180 / 10000 = 18,000.
    const Items clean{{2, "000001"}, {3, "202112"}, {4, "1000000"}, {5, "180"}, {6, "18000"}};
    runItemCases(K, UDF_RecSum_84A220, {
        {"clean", clean, true, {}},
        {"subtotal line", {{2, "999998"}, {3, "999999"}, {6, "500"}}, true, {}},
        {"subtotal and totals lines carry 999999", {{2, "999998"}, {3, "202112"}}, false,
         {P() + "일련번호가 '999998' 이면 " + X(3, "202112") + "는 '999999' 이어야 합니다."}},
        {"totals line", {{2, "999999"}, {3, ""}}, false,
         {P() + "일련번호가 '999999' 이면 " + X(3, "") + "는 '999999' 이어야 합니다."}},
        {"detail line", with(clean, {{3, "202113"}, {6, "18001"}}), false,
         {check(3, "202113"),
          P() + X(6, "18,001") + " 은 " + X(4, "1,000,000") + " x " + X(5, "180") + " x 0.01% " + NotEqualGwaSpaced}},
        {"year-month not entered", with(clean, {{3, ""}}), false, {VM(3, "", "가 입력되지 않았습니다.")}},
        {"a serial of letters ends the check", with(clean, {{2, "00000A"}}), false,
         {check(2, "00000A"), plainExceptionRow(P())}},
        {"product beyond 64 bits", with(clean, {{4, "999999999999999"}, {5, "99999"}}), false, {plainExceptionRow(P())}},
    });
}

TEST_F(TaxHavenReserveChecks, ElectronicFilingCredit) {
    K = "83A222";
    const Items clean{{2, "000001"}, {3, "20230301"}, {4, "2023030112345678"}, {5, "10"}, {6, "2022"},
                      {8, "10000"}};
    runItemCases(K, UDF_RecSum_83A222, {
        {"clean", clean, true, {}},
        {"the totals line is not tested", {{2, "999999"}, {5, "99"}}, true, {}},
        {"dates, receipt and code not valid", with(clean, {{3, "20230230"}, {4, "202303011234567"}, {5, "09"},
                                                          {6, "0000"}}),
         false,
         {VM(3, "20230230", NotValidGa), VM(4, "202303011234567", NotValidGa), VM(5, "09", "는 없는 코드입니다."),
          VM(6, "0000", NotValidGa)}},
        {"receipt not beginning with a date", with(clean, {{4, "2023130112345678"}}), false,
         {VM(4, "2023130112345678", NotValidGa)}},
    });
}

// Item 4 is item 2 less item 3; item 6 is item 4 at the fixed rate 03000 (30 %), or 0 when item 4
// is negative; item 8 is item 7 less item 6, and may be 0 when that is negative; item 10 is items
// 8 + 9 and item 11 is item 7 less item 10.
TEST_F(TaxHavenReserveChecks, CulturalReserve) {
    K = "83A223";
    // 6 = 1,000 x 30 % = 300; 8 = 400 - 300; 10 = 100 + 20; 11 = 400 - 120.
    const Items clean{{2, "1500"}, {3, "500"}, {4, "1000"}, {5, "03000"}, {6, "300"}, {7, "400"},
                      {8, "100"},  {9, "20"},  {10, "120"}, {11, "280"}};
    // With item 2 at 0 and item 3 at 500, item 4 is -500 and the limit 0, so item 8 is 400 - 0 =
    // 400, item 10 is 420 and item 11 is 400 - 420 = -20. The last case multiplies
    // 999,999,999,999,999 by the rate 99999 beyond 64 bits: the rate row comes first, then the
    // exception row.
    runItemCases(K, UDF_RecSum_83A223, {
        {"clean", clean, true, {}},
        {"negative base: the limit is 0", with(clean, {{2, "0"}, {3, "500"}, {4, "-500"}, {6, "0"}, {8, "400"},
                                                      {10, "420"}, {11, "-20"}}),
         true, {}},
        {"negative base with a limit", with(clean, {{2, "0"}, {4, "-500"}, {8, "100"}}), false,
         {P() + X(4, "-500") + "이 음수이면 " + X(6, "300") + "은 '0'이어야 합니다."}},
        {"amount over the limit may be 0 when the difference is negative",
         with(clean, {{7, "200"}, {8, "0"}, {10, "20"}, {11, "180"}}), true, {}},
        {"negative difference entered otherwise", with(clean, {{7, "200"}, {8, "5"}, {10, "25"}, {11, "175"}}), false,
         {P() + X(8, "5") + " 이 " + X(7, "200") + " - " + X(6, "300") + " 또는 '0' 과 일치하지 않습니다."}},
        {"rate and limit off", with(clean, {{5, "02000"}, {6, "300"}}), false,
         {VM(5, "02000", "는 설정률 30%와 일치하지 않습니다."),
          P() + X(6, "300") + " 이 " + X(4, "1,000") + " x " + C(K, 5) + "(20)%" + " 와 일치하지 않습니다."}},
        {"sums off", with(clean, {{4, "999"}, {6, "299"}, {8, "100"}, {10, "121"}, {11, "280"}}), false,
         {P() + X(4, "999") + " 이 " + X(2, "1,500") + " - " + X(3, "500") + NotEqualGwaSpaced,
          P() + X(8, "100") + " 이 " + X(7, "400") + " - " + X(6, "299") + NotEqualGwaSpaced,
          P() + X(10, "121") + " 이 " + X(8, "100") + " + " + X(9, "20") + NotEqualGwaSpaced,
          P() + X(11, "280") + " 이 " + X(7, "400") + " - " + X(10, "121") + NotEqualGwaSpaced}},
        {"product beyond 64 bits", with(clean, {{2, "999999999999999"}, {3, "0"}, {4, "999999999999999"},
                                               {5, "99999"}}),
         false,
         {VM(5, "99999", "는 설정률 30%와 일치하지 않습니다."), exceptionRow(P())}},
    });
}

// Item 8 is item 5 less items 6 and 7, 1,000 - 100 - 200 = 700; item 18 sums items 15 to 17 to 60;
// item 19 is items 10 + 14 + 18 = 140; item 21 is item 19 less item 20, 140 - 100 = 40.
TEST_F(TaxHavenReserveChecks, CulturalReserveIncluded) {
    K = "84A223";
    const Items clean{{2, "000001"}, {3, "202012"}, {5, "1000"}, {6, "100"}, {7, "200"}, {8, "700"}, {10, "50"},
                      {14, "30"},    {15, "10"},    {16, "20"},  {17, "30"}, {18, "60"}, {19, "140"}, {20, "100"},
                      {21, "40"}};
    runItemCases(K, UDF_RecSum_84A223, {
        {"clean", clean, true, {}},
        {"a serial of six zeros", with(clean, {{2, "000000"}}), false, {check(2, "000000")}},
        {"totals line needs no year-month", with(clean, {{2, "999999"}, {3, ""}}), true, {}},
        {"year-month", with(clean, {{3, ""}}), false, {E(3, "가 입력되지 않았습니다.")}},
        {"year-month not valid", with(clean, {{3, "202000"}}), false, {VM(3, "202000", NotValidGa)}},
        {"sums off, also on the totals line", with(clean, {{2, "999999"}, {8, "701"}, {18, "61"}, {21, "41"}}), false,
         {P() + X(8, "701") + " 가 " + X(5, "1,000") + " - " + X(6, "100") + " - " + X(7, "200") + NotEqualGwaSpaced,
          P() + X(18, "61") + " 가 " + X(15, "10") + " + " + X(16, "20") + " + " + X(17, "30") + NotEqualGwaSpaced,
          P() + X(19, "140") + " 가 " + X(10, "50") + " + " + X(14, "30") + " + " + X(18, "61") + NotEqualGwaSpaced,
          P() + X(21, "41") + " 이 " + X(19, "140") + " - " + X(20, "100") + NotEqualGwaSpaced}},
        {"amount that does not convert", clean, false, {exceptionRow(P())}, {5}},
    });
}

}  // namespace
