// The checks of the relocation plan (83A186, 84A186), the financial-restructuring and
// self-rescue plans and reports (83A187 to 83A192), the contributions in kind (83A193,
// 84A193), the acquisition of shares of the merging corporation (83A194, 84A194) and the
// transfer of a corporation (83A195 to 85A195).
#include "tests/checks/record/RecordChecksFixture.h"

namespace {

// Builds expected rows for the kind in K. Each helper begins with prefix(K), so every test assigns
// K before building any row.
class RelocationRestructuringChecks : public RecordChecksTest {
protected:
    // Prefix + Cn + ending, and prefix + Cn(v) + ending, for the kind under test.
    std::string E(int n, const std::string& ending) { return prefix(K) + C(K, n) + ending; }
    // Row for item n with its value v shown through CV, then the ending.
    std::string VM(int n, const std::string& v, const std::string& ending) { return prefix(K) + CV(K, n, v) + ending; }
    // Row for a value that fails its format check, with the shared ending.
    std::string check(int n, const std::string& v) { return VM(n, v, "를 확인하십시오."); }
    // The prefix alone, for rows whose body a test assembles itself.
    std::string P() { return prefix(K); }

    // Record kind under test; empty until a test assigns it, and read by every helper above.
    std::string K;
};

TEST_F(RelocationRestructuringChecks, RelocationPlan) {
    K = "83A186";
    const Items clean{{2, "1"},   {3, "20230101"}, {4, "20230601"}, {5, "서울시 중구"}, {6, "부산시 남구"},
                      {7, "100"}, {8, "40"},       {9, "30"},       {10, "20"},         {11, "10"},
                      {12, "60"}, {13, "10"},      {14, "20"},      {15, "15"},         {16, "15"},
                      {17, "1"}};
    // Item 7 must be 8 + 9 + 10 + 11 = 40 + 30 + 20 + 10 = 100. Item 12 must be 13 + 14 + 15 + 16
    // = 60. Item 17 accepts 1 and rejects 6. In the last case item 5 is empty and item 8 does not
    // convert, and both the missing-item row and the exception row are expected.
    runItemCases(K, UDF_RecSum_83A186, {
        {"clean", clean, true, {}},
        {"items not entered", with(clean, {{3, ""}, {4, ""}, {5, ""}, {6, ""}, {17, ""}}), false,
         {E(3, "이 입력되지 않았습니다."), E(4, "이 입력되지 않았습니다."), E(5, "가 입력되지 않았습니다."),
          E(6, "가 입력되지 않았습니다."), E(17, "이 입력되지 않았습니다.")}},
        {"values not valid", with(clean, {{2, "-1"}, {3, "20231301"}, {4, "20230230"}, {7, "101"}, {12, "59"}, {17, "6"}}),
         false,
         {check(2, "-00001"), VM(3, "20231301", "이 올바르지 않습니다."), VM(4, "20230230", "이 올바르지 않습니다."),
          P() + CV(K, 7, "101") + "가 " + CV(K, 8, "40") + " + " + CV(K, 9, "30") + " + " + CV(K, 10, "20") + " + " +
              CV(K, 11, "10") + " 값과 일치하지 않습니다.",
          P() + CV(K, 12, "59") + "가 " + CV(K, 13, "10") + " + " + CV(K, 14, "20") + " + " + CV(K, 15, "15") + " + " +
              CV(K, 16, "15") + " 값과 일치하지 않습니다.",
          VM(17, "6", "이 올바르지 않습니다.")}},
        {"amount that does not convert", with(clean, {{5, ""}}), false,
         {E(5, "가 입력되지 않았습니다."), exceptionRow(P())}, {8}},
    });
}

TEST_F(RelocationRestructuringChecks, RelocationPlanAssets) {
    K = "84A186";
    const Items clean{{2, "1"},       {3, "000001"}, {4, "토지"}, {5, "서울시 중구 1"},
                      {7, "20230301"}, {8, "5000"},  {9, "4000"}};
    // Here serial 000000 passes. With item 8 absent, items 4, 5 and 7 are not required. Listing
    // item 9 as not converting still passes, so item 9 is not read when item 8 is 0. Serial 999999
    // marks a totals line.
    runItemCases(K, UDF_RecSum_84A186, {
        {"clean", clean, true, {}},
        {"serial 000000 is a serial here", with(clean, {{3, "000000"}}), true, {}},
        {"items not entered", with(clean, {{4, ""}, {5, ""}, {7, ""}}), false,
         {E(4, "이 입력되지 않았습니다."), E(5, "이 입력되지 않았습니다."), E(7, "이 입력되지 않았습니다.")}},
        {"page, serial and date not valid", with(clean, {{2, "-1"}, {3, "00000A"}, {7, "20231301"}}), false,
         {check(2, "-00001"), check(3, "00000A"), VM(7, "20231301", "이 올바르지 않습니다.")}},
        {"transfer value 0 spares the items", {{2, "1"}, {3, "000001"}, {9, "4000"}}, true, {}},
        {"transfer value 0: the book value is not read", {{2, "1"}, {3, "000001"}}, true, {}, {9}},
        {"totals line", {{2, "1"}, {3, "999999"}, {8, "5000"}, {9, "4000"}}, true, {}},
        {"amount that does not convert", clean, false, {exceptionRow(P())}, {8}},
    });
}

TEST_F(RelocationRestructuringChecks, RestructuringReport) {
    // Items 14, 16 and 18 are validated as dates, the seven-digit 2023010 failing. Items 27 and 28
    // are required.
    K = "83A187";
    // Ratios in hundredths of a per cent: 1 / 3 is 3333, (1000 - 800) / 400 is 5000.
    const Items clean{{2, "300"},  {3, "200"},  {4, "500"},   {5, "300"},   {14, "20230105"}, {19, "800"},
                      {20, "1"},   {21, "3"},   {22, "3333"}, {23, "-1667"}, {24, "1000"},    {25, "400"},
                      {26, "5000"}, {27, "20231231"}, {28, "홍길동"}};
    // Fixed tail of item 26's mismatch row, with the clean record's 1,000, 800 and 400 written in.
    const std::string ratioOff = "{ 기준부채비율산정기준일 현재의차입금총액(1,000) - 상환누계액_상환금액(800) } / "
                                 "기준부채비율 산정기준일 현재의 자기자본(400) x 100 과 일치하지 않습니다.";
    // Item 22 is item 20 / item 21 × 10,000, cut. Item 26 is (24 - 19) / 25 × 10,000 = (1,000 -
    // 800) / 400 × 10,000 = 5,000. Item 23 is 22 - 26 = 3,333 - 5,000 = -1,667. Item 4 is 2 + 3 =
    // 500 and item 5 is 19 - 4, so 501 in item 4 also gives 800 - 501 against 300. Ratio rows show
    // stated values as per cents, 3334 as 33.34 %. A divisor of 0 gives its own row with no ratio.
    // Negative divisors skip the ratio rules, though 1 / -3 does not give 3,333.
    runItemCases(K, UDF_RecSum_83A187, {
        {"clean", clean, true, {}},
        {"ratio cut, not rounded: 29 / 100 is 2900", with(clean, {{20, "29"}, {21, "100"}, {22, "2900"},
                                                                            {23, "-2100"}}),
         true, {}},
        // 53 / 50 is just below 1.06 in extended: x 10000 and cut it is 10599.
        {"53 / 50 is 10599", with(clean, {{20, "53"}, {21, "50"}, {22, "10599"}, {23, "5599"}}), true, {}},
        {"53 / 50 stated as 10600", with(clean, {{20, "53"}, {21, "50"}, {22, "10600"}, {23, "5600"}}), false,
         {P() + C(K, 22) + "(106%)이 " + CV(K, 20, "53") + " / " + CV(K, 21, "50") + " x 100 과 일치하지 않습니다."}},
        {"ratio one hundredth above", with(clean, {{22, "3334"}, {23, "-1666"}}), false,
         {P() + C(K, 22) + "(33.34%)이 " + CV(K, 20, "1") + " / " + CV(K, 21, "3") + " x 100 과 일치하지 않습니다."}},
        {"sums and rates off", with(clean, {{4, "501"}, {23, "0"}, {26, "5001"}}), false,
         {P() + CV(K, 4, "501") + "가 " + CV(K, 2, "300") + " + " + CV(K, 3, "200") + " 값과 일치하지 않습니다.",
          P() + CV(K, 5, "300") + "가 " + CV(K, 19, "800") + " - " + CV(K, 4, "501") + " 값과 일치하지 않습니다.",
          P() + C(K, 23) + "(0%)이 " + C(K, 22) + "(33.33%) - " + C(K, 26) + "(50.01%)" + " 값과 일치하지 않습니다.",
          P() + C(K, 26) + "(50.01%)이 " + ratioOff}},
        {"divisors 0", with(clean, {{21, "0"}, {25, "0"}}), false,
         {P() + CV(K, 21, "0") + "이 '0'이면 " + C(K, 22) + "를 구할 수 없습니다(0으로 나눌 수 없습니다)",
          P() + CV(K, 25, "0") + "이 '0'이면 " + C(K, 26) + "를 구할 수 없습니다(0으로 나눌 수 없습니다)"}},
        {"negative divisors run no ratio rule", with(clean, {{21, "-3"}, {25, "-400"}}), true, {}},
        {"dates", with(clean, {{14, "20231301"}, {16, "20230230"}, {18, "2023010"}, {27, ""}, {28, ""}}), false,
         {VM(14, "20231301", "이 올바르지 않습니다."), VM(16, "20230230", "이 올바르지 않습니다."),
          VM(18, "2023010", "이 올바르지 않습니다."), E(27, "이 입력되지 않았습니다."), E(28, "이 입력되지 않았습니다.")}},
        {"report date not valid", with(clean, {{27, "20231232"}}), false, {VM(27, "20231232", "이 올바르지 않습니다.")}},
        {"amount that does not convert", clean, false, {exceptionRow(P())}, {20}},
    });
}

TEST_F(RelocationRestructuringChecks, DebtRepayments) {
    K = "83A188";
    const Items clean{{2, "000001"},   {3, "국민은행"}, {4, "20200101"}, {5, "1000"},
                      {6, "20231231"}, {7, "500"},      {8, "20231130"}, {9, "400"}};
    // Serial 000000 fails here, and 999999 marks a totals line that passes with only item 5. Items
    // 3, 4, 6 and 8 are required, and 4, 6 and 8 must be real dates; 20230431 fails as April has
    // 30 days.
    runItemCases(K, UDF_RecSum_83A188, {
        {"clean", clean, true, {}},
        {"serial 000000", with(clean, {{2, "000000"}}), false, {check(2, "000000")}},
        {"items not entered", with(clean, {{3, ""}, {4, ""}, {6, ""}, {8, ""}}), false,
         {E(3, "이 입력되지 않았습니다."), E(4, "가 입력되지 않았습니다."), E(6, "가 입력되지 않았습니다."),
          E(8, "가 입력되지 않았습니다.")}},
        {"dates not valid", with(clean, {{4, "20231301"}, {6, "20230230"}, {8, "20230431"}}), false,
         {VM(4, "20231301", "가 올바르지 않습니다."), VM(6, "20230230", "가 올바르지 않습니다."),
          VM(8, "20230431", "가 올바르지 않습니다.")}},
        {"totals line", {{2, "999999"}, {5, "1000"}}, true, {}},
    });
}

TEST_F(RelocationRestructuringChecks, SelfRescueReport) {
    K = "83A189";
    const Items clean{{2, "1000"}, {3, "500"}, {4, "300"}, {5, "1300"}, {6, "800"}, {7, "500"},
                      {8, "20231231"}, {9, "홍길동"}};
    // Item 5 must be item 2 + item 4 = 1,000 + 300 = 1,300; item 3 takes no part, so 1,200 fails.
    // Items 8 and 9 are required.
    runItemCases(K, UDF_RecSum_83A189, {
        {"clean", clean, true, {}},
        {"sum off and items not entered", with(clean, {{5, "1200"}, {8, ""}, {9, ""}}), false,
         {P() + CV(K, 5, "1,200") + "이 " + CV(K, 2, "1,000") + " + " + CV(K, 4, "300") + " 값과 일치하지 않습니다.",
          E(8, "가 입력되지 않았습니다."), E(9, "가 입력되지 않았습니다.")}},
        {"date not valid", with(clean, {{8, "20231301"}}), false, {VM(8, "20231301", "가 올바르지 않습니다.")}},
        {"amount that does not convert", clean, false, {exceptionRow(P())}, {4}},
    });
}

TEST_F(RelocationRestructuringChecks, SelfRescueUses) {
    K = "84A189";
    const Items clean{{2, "2"}, {3, "000001"}, {4, "운영자금"}, {5, "100"}};
    // Item 2 accepts 2 and rejects 3. An empty use in item 4 is reported through VM with an empty
    // value, not as missing. It is allowed when the amount in item 5 is 0 or the serial is 999999.
    // Serial 000000 fails.
    runItemCases(K, UDF_RecSum_84A189, {
        {"clean", clean, true, {}},
        {"kind not entered", with(clean, {{2, ""}}), false, {E(2, "가 입력되지 않았습니다.")}},
        {"kind, serial and use not valid", with(clean, {{2, "3"}, {3, "000000"}, {4, ""}}), false,
         {VM(2, "3", "가 올바르지 않습니다."), check(3, "000000"), VM(4, "", "을 확인하십시오.")}},
        {"amount 0 spares the use", with(clean, {{4, ""}, {5, "0"}}), true, {}},
        {"totals line", with(clean, {{3, "999999"}, {4, ""}}), true, {}},
        {"amount that does not convert", clean, false, {exceptionRow(P())}, {5}},
    });
}

TEST_F(RelocationRestructuringChecks, SelfRescuePlanUses) {
    K = "83A190";
    const Items clean{{2, "000001"}, {3, "운영자금"}, {4, "20240101"}, {5, "100"},
                      {7, "1"},      {8, "20231231"}, {9, "홍길동"}};
    // Items 3, 4, 7, 8 and 9 are required, but an amount of 0 in item 5 spares items 3 and 4. Item
    // 7 accepts 1 and rejects 3. Serial 0000AB fails its format check.
    runItemCases(K, UDF_RecSum_83A190, {
        {"clean", clean, true, {}},
        {"items not entered", with(clean, {{3, ""}, {4, ""}, {7, ""}, {8, ""}, {9, ""}}), false,
         {E(3, "가 입력되지 않았습니다."), E(4, "가 입력되지 않았습니다."), E(7, "이 입력되지 않았습니다."),
          E(8, "가 입력되지 않았습니다."), E(9, "가 입력되지 않았습니다.")}},
        {"values not valid", with(clean, {{2, "0000AB"}, {4, "20241301"}, {7, "3"}, {8, "20230230"}}), false,
         {check(2, "0000AB"), VM(4, "20241301", "가 올바르지 않습니다."), VM(7, "3", "이 올바르지 않습니다."),
          VM(8, "20230230", "가 올바르지 않습니다.")}},
        {"amount 0 spares the use", with(clean, {{3, ""}, {4, ""}, {5, "0"}}), true, {}},
        {"amount that does not convert", clean, false, {exceptionRow(P())}, {5}},
    });
}

TEST_F(RelocationRestructuringChecks, SelfRescuePlanAssets) {
    K = "84A190";
    const Items clean{{2, "000001"}, {3, "토지"}, {4, "서울"}, {5, "1500"}, {6, "20200101"}, {7, "1000"},
                      {8, "20240101"}};
    // Ending used both for an empty date when item 7 is 0 and for a date that is not valid.
    const std::string emptyDate = "가 올바르지 않습니다.";
    // An area of 0 in item 5 is an error, and a negative one is shown in thousands: -3,000 as -3.
    // With an amount in item 7, empty dates 6 and 8 are reported as missing. With item 7 at 0, the
    // same empty dates are reported as not valid instead.
    runItemCases(K, UDF_RecSum_84A190, {
        {"clean", clean, true, {}},
        {"items not entered and no area", with(clean, {{3, ""}, {4, ""}, {5, "0"}}), false,
         {E(3, "가 입력되지 않았습니다."), E(4, "가 입력되지 않았습니다."), E(5, " 이 0 이면 오류입니다.")}},
        {"negative area shown in thousands", with(clean, {{5, "-3000"}}), false, {E(5, " 이 -3 이면 오류입니다.")}},
        {"both dates empty with an amount", with(clean, {{6, ""}, {8, ""}}), false,
         {E(6, "가 입력되지 않았습니다."), E(8, "가 입력되지 않았습니다.")}},
        {"both dates empty without an amount", with(clean, {{6, ""}, {7, "0"}, {8, ""}}), false,
         {VM(6, "", emptyDate), VM(8, "", emptyDate)}},
        {"dates not valid", with(clean, {{6, "20201301"}, {8, "20240230"}}), false,
         {VM(6, "20201301", emptyDate), VM(8, "20240230", emptyDate)}},
        {"amount that does not convert", clean, false, {exceptionRow(P())}, {5}},
    });
}

TEST_F(RelocationRestructuringChecks, RestructuringPlanLimit) {
    K = "83A191";
    const Items clean{{2, "20230101"}, {3, "600"}, {4, "400"}, {5, "1000"}, {6, "1"}, {7, "20231231"},
                      {8, "홍길동"}};
    // Item 5 must be item 3 + item 4 = 600 + 400 = 1,000, so 999 fails. Item 6 accepts 1 and
    // rejects 3. Items 2, 6, 7 and 8 are required.
    runItemCases(K, UDF_RecSum_83A191, {
        {"clean", clean, true, {}},
        {"items not entered", with(clean, {{2, ""}, {6, ""}, {7, ""}, {8, ""}}), false,
         {E(2, "이 입력되지 않았습니다."), E(6, "이 입력되지 않았습니다."), E(7, "가 입력되지 않았습니다."),
          E(8, "가 입력되지 않았습니다.")}},
        {"values not valid", with(clean, {{2, "20231301"}, {5, "999"}, {6, "3"}, {7, "20230230"}}), false,
         {VM(2, "20231301", "이 올바르지 않습니다."),
          P() + CV(K, 5, "999") + " 가 " + CV(K, 3, "600") + " + " + CV(K, 4, "400") + " 값과 일치하지 않습니다.",
          VM(6, "3", "이 올바르지 않습니다."), VM(7, "20230230", "가 올바르지 않습니다.")}},
        {"amount that does not convert", clean, false, {exceptionRow(P())}, {3}},
    });
}

TEST_F(RelocationRestructuringChecks, RestructuringPlanRepayments) {
    K = "84A191";
    const Items clean{{2, "000001"}, {3, "국민은행"}, {4, "20200101"}, {5, "1000"}, {6, "20241231"}, {7, "500"}};
    // A debt of 0 in item 5 spares the bank in item 3 and the date in item 4. Items 5 and 7 at
    // 999,999,999,999,999 multiply to about 10^30, past 64 bits, giving one exception row. Serial
    // 000000 fails.
    runItemCases(K, UDF_RecSum_84A191, {
        {"clean", clean, true, {}},
        {"items not entered", with(clean, {{3, ""}, {4, ""}, {6, ""}}), false,
         {E(3, "이 입력되지 않았습니다."), E(4, "가 입력되지 않았습니다."), E(6, "가 입력되지 않았습니다.")}},
        {"values not valid", with(clean, {{2, "000000"}, {4, "20201301"}, {6, "20240230"}}), false,
         {check(2, "000000"), VM(4, "20201301", "가 올바르지 않습니다."), VM(6, "20240230", "가 올바르지 않습니다.")}},
        {"debt 0 requires neither bank nor borrowing date", with(clean, {{3, ""}, {4, ""}, {5, "0"}}), true, {}},
        {"product of the amounts beyond 64 bits", with(clean, {{5, "999999999999999"}, {7, "999999999999999"}}), false,
         {exceptionRow(P())}},
    });
}

TEST_F(RelocationRestructuringChecks, RestructuringPlanAssets) {
    K = "85A191";
    const Items clean{{2, "000001"}, {3, "토지"}, {4, "서울"}, {5, "1500"}, {6, "20240101"}, {7, "1000"},
                      {8, "20240201"}, {9, "500"}};
    // Items 3, 4, 6 and 8 are required, and an area of 0 in item 5 is an error. Amounts of 0 in
    // items 7 and 9 spare dates 6 and 8.
    runItemCases(K, UDF_RecSum_85A191, {
        {"clean", clean, true, {}},
        {"items not entered", with(clean, {{3, ""}, {4, ""}, {6, ""}, {8, ""}}), false,
         {E(3, "이 입력되지 않았습니다."), E(4, "가 입력되지 않았습니다."), E(6, "가 입력되지 않았습니다."),
          E(8, "가 입력되지 않았습니다.")}},
        {"no area and dates not valid", with(clean, {{5, "0"}, {6, "20241301"}, {8, "20240230"}}), false,
         {E(5, "0이  '0' 이면 오류입니다."), VM(6, "20241301", "가 올바르지 않습니다."),
          VM(8, "20240230", "가 올바르지 않습니다.")}},
        {"amounts 0 spare the dates", with(clean, {{6, ""}, {7, "0"}, {8, ""}, {9, "0"}}), true, {}},
        {"amount that does not convert", clean, false, {exceptionRow(P())}, {7}},
    });
}

TEST_F(RelocationRestructuringChecks, PlanProgress) {
    K = "83A192";
    // Debt ratios in hundredths of a per cent; year 1 and 2 in progress, year 2 below its
    // target by 10 points and entered as 0.
    const Items clean{{2, "1"},      {3, "20200101"}, {4, "20000"}, {5, "18000"}, {7, "15000"}, {8, "19000"},
                      {10, "5000"},  {17, "100"},     {20, "1"},    {21, "2"},    {22, "20231231"},
                      {23, "홍길동"}};
    // Start of item 21's mismatch row; the expected highest year in progress follows, then the
    // closing text.
    const std::string highest = " 각 재무구조개선계획이행상황 이행연도 및 자구계획이행상황 이행연도의 이행상황연도 중 최대 차수연도(";
    // Differences are in hundredths of a per cent but shown in whole per cent. Item 10 is 4 - 7 =
    // 20,000 - 15,000 = 5,000, so 4,999 fails, shown as 50. Item 11 is 5 - 8 = -1,000 and may be
    // that or 0, so 500 fails. Item 12 is 6 - 9 = 0. Item 3 or 13 must hold a plan date; with both
    // given, only item 3 is validated. Item 21 must equal the highest year in progress. That is 2
    // here and with only item 18 set, and 0 when nothing is in progress.
    runItemCases(K, UDF_RecSum_83A192, {
        {"clean", clean, true, {}},
        {"negative difference entered as itself", with(clean, {{11, "-1000"}}), true, {}},
        {"both plan dates empty", with(clean, {{3, ""}}), false,
         {P() + C(K, 3) + "," + C(K, 13) + "가 입력되지 않았습니다."}},
        {"both dates given: only the first is validated", with(clean, {{3, "20201301"}, {13, "20201301"}}), false,
         {VM(3, "20201301", "가 올바르지 않습니다.")}},
        {"the second date alone", with(clean, {{3, ""}, {13, "20201301"}}), false,
         {VM(13, "20201301", "가 올바르지 않습니다.")}},
        {"page and differences", with(clean, {{2, "-1"}, {10, "4999"}, {11, "500"}, {12, "1"}}), false,
         {check(2, "-00001"),
          P() + CV(K, 10, "50") + "가 " + CV(K, 4, "200") + " - " + CV(K, 7, "150") + "과 일치하지 않습니다.",
          P() + CV(K, 11, "5") + "가 " + CV(K, 5, "180") + " - " + CV(K, 8, "190") + " " + "또는, '0'과 일치하지 않습니다.",
          P() + CV(K, 12, "0") + "가 " + CV(K, 6, "0") + " - " + C(K, 9) + "(0) 과 일치하지 않습니다."}},
        {"codes not entered", with(clean, {{20, ""}, {21, ""}, {22, ""}, {23, ""}}), false,
         {E(20, "이 입력되지 않았습니다."), E(21, "가 입력되지 않았습니다."), E(22, "가 입력되지 않았습니다."),
          E(23, "가 입력되지 않았습니다.")}},
        {"codes not valid", with(clean, {{20, "3"}, {21, "4"}, {22, "20231301"}}), false,
         {VM(20, "3", "이 올바르지 않습니다."), VM(21, "4", "가 올바르지 않습니다."),
          VM(22, "20231301", "가 올바르지 않습니다.")}},
        {"year below the highest in progress", with(clean, {{21, "1"}}), false,
         {P() + CV(K, 21, "1") + "가" + highest + "2)와 일치하지 않습니다."}},
        {"year 2 in progress by its self-rescue result only",
         {{2, "1"}, {3, "20200101"}, {18, "100"}, {20, "1"}, {21, "2"}, {22, "20231231"}, {23, "홍길동"}}, true, {}},
        {"no year in progress", {{2, "1"}, {3, "20200101"}, {20, "1"}, {21, "1"}, {22, "20231231"}, {23, "홍길동"}},
         false, {P() + CV(K, 21, "1") + "가" + highest + "0)와 일치하지 않습니다."}},
        {"amount that does not convert", clean, false, {exceptionRow(P())}, {7}},
    });
}

TEST_F(RelocationRestructuringChecks, ContributionInKind) {
    K = "83A193";
    const Items clean{{2, "1"}, {3, "가나상사"}, {4, "1248100998"}, {5, "홍길동"}, {6, "1101111234567"},
                      {7, "서울"}, {9, "1"}};
    const std::string signs = "가 올바르게 입력되지 않았습니다. \"-\" 기호나 특수문자는 허용하지 않습니다.";
    // Items 3 to 7 and 9 are required. A nine-digit item 4 and item 9 at 6 fail their format
    // checks, while item 6 with a hyphen gets the signs ending instead.
    runItemCases(K, UDF_RecSum_83A193, {
        {"clean", clean, true, {}},
        {"items not entered", with(clean, {{3, ""}, {4, ""}, {5, ""}, {6, ""}, {7, ""}, {9, ""}}), false,
         {E(3, "가 입력되지 않았습니다."), E(4, "가 입력되지 않았습니다."), E(5, "가 입력되지 않았습니다."),
          E(6, "가 입력되지 않았습니다."), E(7, "가 입력되지 않았습니다."), E(9, "가 입력되지 않았습니다.")}},
        {"values not valid", with(clean, {{2, "-1"}, {4, "124810099"}, {6, "110111-123456"}, {9, "6"}}), false,
         {check(2, "-00001"), check(4, "124810099"), VM(6, "110111-123456", signs), check(9, "6")}},
    });
}

TEST_F(RelocationRestructuringChecks, ContributionInKindLines) {
    K = "84A193";
    const Items clean{{2, "1"}, {3, "000001"}, {4, "토지"}, {5, "서울"}, {6, "1000"}, {7, "20230101"},
                      {8, "900"}, {9, "100"}};
    // An amount of 0 in item 6 is an error and is shown as fifteen zeros. Serial 000000 fails,
    // while 999999 marks a totals line that passes with only the page.
    runItemCases(K, UDF_RecSum_84A193, {
        {"clean", clean, true, {}},
        {"items not entered", with(clean, {{4, ""}, {5, ""}, {7, ""}}), false,
         {E(4, "이 입력되지 않았습니다."), E(5, "가 입력되지 않았습니다."), E(7, "이 입력되지 않았습니다.")}},
        {"values not valid", with(clean, {{2, "-1"}, {3, "000000"}, {6, "0"}, {7, "20231301"}}), false,
         {check(2, "-00001"), check(3, "000000"), VM(6, "000000000000000", "이 '0'이면 오류입니다."),
          VM(7, "20231301", "이 올바르지 않습니다.")}},
        {"totals line", {{2, "1"}, {3, "999999"}}, true, {}},
        {"amount that does not convert", clean, false, {exceptionRow(P())}, {6}},
    });
}

TEST_F(RelocationRestructuringChecks, MergerShares) {
    K = "83A194";
    // 1,000 x 100 / 300 is 333.3, cut to 333.
    const Items clean{{2, "1"},      {3, "합병법인"},     {4, "1248100998"}, {5, "홍길동"}, {6, "1101111234567"},
                      {7, "서울"},   {9, "피합병법인"},   {10, "1248100998"}, {11, "김철수"},
                      {12, "1101112345678"}, {13, "부산"}, {21, "20230101"}, {22, "1000"}, {23, "300"},
                      {24, "100"},   {25, "333"}};
    // Row for a pair of items neither of which is entered, both named with empty values.
    const auto neither = [&](int a, int b) {
        return P() + CV(K, a, "") + "," + CV(K, b, "") + "이 입력되지 않았습니다.";
    };
    const std::string signs = "가 올바르게 입력되지 않았습니다. \"-\" 기호나 특수문자는 허용하지 않습니다.";
    // Item 25 is item 22 × (item 24 / item 23), the quotient taken first and the product cut: 100
    // × (115 / 100) gives 115. Parties 9 to 13 may be replaced by 15 to 19, and a row comes only
    // when both of a pair are empty. Of items 10 and 16, only the first one entered is checked, so
    // a bad 16 beside a bad 10 gives no row. When item 23 is 0, item 25 is not verified and item
    // 23 is shown as fifteen zeros.
    runItemCases(K, UDF_RecSum_83A194, {
        {"clean", clean, true, {}},
        {"merging corporation not entered", with(clean, {{3, ""}, {4, ""}, {5, ""}, {6, ""}, {7, ""}, {21, ""}}), false,
         {E(3, "이 입력되지 않았습니다."), E(4, "가 입력되지 않았습니다."), E(5, "이 입력되지 않았습니다."),
          E(6, "가 입력되지 않았습니다."), E(7, "가 입력되지 않았습니다."), E(21, "이 입력되지 않았습니다.")}},
        {"neither party given", with(clean, {{9, ""}, {10, ""}, {11, ""}, {12, ""}, {13, ""}}), false,
         {neither(9, 15), neither(10, 16), neither(11, 17), neither(12, 18), neither(13, 19)}},
        {"the other party given instead",
         with(clean, {{9, ""}, {10, ""}, {11, ""}, {12, ""}, {13, ""}, {15, "분할법인"}, {16, "1248100998"},
                      {17, "이영희"}, {18, "1101113456789"}, {19, "대전"}}),
         true, {}},
        {"only the first given registration number is checked", with(clean, {{10, "12481009"}, {16, "ABC"}}), false,
         {check(10, "12481009")}},
        {"the second registration number when the first is empty", with(clean, {{10, ""}, {16, "12481009"}}), false,
         {check(16, "12481009")}},
        {"values not valid", with(clean, {{2, "-1"}, {4, "12481009AB"}, {6, "abc"}, {21, "20231301"}}), false,
         {check(2, "-00001"), check(4, "12481009AB"), VM(6, "abc", signs), VM(21, "20231301", "이 올바르지 않습니다.")}},
        {"100 x (115 / 100) is 115", with(clean, {{22, "100"}, {23, "100"}, {24, "115"}, {25, "115"}}), true, {}},
        // The quotient first: 59 / 7 in extended times 7 comes out just below 59.
        {"7 x (59 / 7) is 58", with(clean, {{22, "7"}, {23, "7"}, {24, "59"}, {25, "58"}}), true, {}},
        {"7 x (59 / 7) stated as 59", with(clean, {{22, "7"}, {23, "7"}, {24, "59"}, {25, "59"}}), false,
         {P() + CV(K, 25, "59") + "," + CV(K, 22, "7") + " *" + CV(K, 24, "59") + " /" + CV(K, 23, "7") +
          " 과 일치하지 않습니다."}},
        {"shares acquired off", with(clean, {{25, "334"}}), false,
         {P() + CV(K, 25, "334") + "," + CV(K, 22, "1,000") + " *" + CV(K, 24, "100") + " /" + CV(K, 23, "300") +
          " 과 일치하지 않습니다."}},
        {"shares 0: the ratio is not computed", with(clean, {{23, "0"}, {25, "999"}}), false,
         {P() + CV(K, 23, "000000000000000") + "가 '0'이면" + C(K, 25) + "을 검증할 수 없습니다"}},
        {"amount that does not convert", clean, false, {exceptionRow(P())}, {22}},
    });
}

TEST_F(RelocationRestructuringChecks, MergerSharesAcquired) {
    K = "84A194";
    const Items clean{{2, "1"}, {3, "000001"}, {4, "20230101"}, {5, "합병법인"}, {6, "합병"}, {7, "100"},
                      {8, "1000"}, {9, "100"}};
    // Items 4, 5 and 6 are required. Serial 000000 fails, and 999999 marks a totals line that
    // passes with only the page.
    runItemCases(K, UDF_RecSum_84A194, {
        {"clean", clean, true, {}},
        {"items not entered", with(clean, {{4, ""}, {5, ""}, {6, ""}}), false,
         {E(4, "이 입력되지 않았습니다."), E(5, "이 입력되지 않았습니다."), E(6, "이 입력되지 않았습니다.")}},
        {"values not valid", with(clean, {{2, "-1"}, {3, "000000"}, {4, "20231301"}}), false,
         {check(2, "-00001"), check(3, "000000"), VM(4, "20231301", "이 올바르지 않습니다.")}},
        {"totals line", {{2, "1"}, {3, "999999"}}, true, {}},
    });
}

TEST_F(RelocationRestructuringChecks, CorporationTransferred) {
    K = "83A195";
    const Items clean{{2, "1"}, {3, "가나상사"}, {4, "1248100998"}, {5, "홍길동"}, {6, "011000"}, {7, "서울"}};
    // Item 4 as a blank followed by nine digits passes, cut to ten characters by the case name,
    // while nine digits alone fail. An empty business type in item 6 is reported as an unknown
    // code, like 999999.
    runItemCases(K, UDF_RecSum_83A195, {
        {"clean", clean, true, {}},
        {"registration number of nine digits after a blank: ten as cut", with(clean, {{4, " 124810099"}}), true, {}},
        {"items not entered", with(clean, {{3, ""}, {4, ""}, {5, ""}, {6, ""}, {7, ""}}), false,
         {E(3, "이 입력되지 않았습니다."), E(4, "가 입력되지 않았습니다."), E(5, "이 입력되지 않았습니다."),
          VM(6, "", "가 없는 코드입니다."), E(7, "가 입력되지 않았습니다.")}},
        {"values not valid", with(clean, {{2, "-1"}, {4, "124810099"}, {6, "999999"}}), false,
         {check(2, "-00001"), check(4, "124810099"), VM(6, "999999", "가 없는 코드입니다.")}},
    });
}

TEST_F(RelocationRestructuringChecks, TransferLines) {
    K = "84A195";
    const Items clean{{2, "1"}, {3, "1"}, {4, "000001"}, {5, "홍길동"}, {6, "8001011234567"}, {7, "100"},
                      {8, "50"}, {11, "1"}};
    // Item 3 empty and item 11 at 3 give an input-error row each, and a serial with a leading
    // blank fails its format check. Item 6 with a hyphen is not valid. Serial 999999 marks a
    // totals line needing only page and code.
    runItemCases(K, UDF_RecSum_84A195, {
        {"clean", clean, true, {}},
        {"codes and a serial with a leading blank", with(clean, {{3, ""}, {4, " 00001"}, {11, "3"}}), false,
         {E(3, "입력 오류입니다."), check(4, " 00001"), E(11, "입력 오류입니다.")}},
        {"party not valid", with(clean, {{2, "-1"}, {5, ""}, {6, "8001011-23456"}}), false,
         {check(2, "-00001"), E(5, "이 입력되지 않았습니다."), VM(6, "8001011-23456", "이 올바르지 않습니다.")}},
        {"totals line", {{2, "1"}, {3, "1"}, {4, "999999"}}, true, {}},
    });
}

TEST_F(RelocationRestructuringChecks, DebtsAssumed) {
    K = "85A195";
    const Items clean{{2, "1"}, {3, "000001"}, {4, "국민은행"}, {5, "1248100998"}, {6, "100"}};
    // Item 4 is required, and item 5 with a hyphen, 124-810099, is not valid. Serial 00001A fails,
    // and 999999 marks a totals line.
    runItemCases(K, UDF_RecSum_85A195, {
        {"clean", clean, true, {}},
        {"values not valid", with(clean, {{2, "-1"}, {3, "00001A"}, {4, ""}, {5, "124-810099"}}), false,
         {check(2, "-00001"), check(3, "00001A"), E(4, "이 입력되지 않았습니다."),
          VM(5, "124-810099", "이 올바르지 않습니다.")}},
        {"totals line", {{2, "1"}, {3, "999999"}}, true, {}},
    });
}

}  // namespace
