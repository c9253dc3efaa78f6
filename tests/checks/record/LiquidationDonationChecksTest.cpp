// The checks of the liquidation plans (83A196 to 84A197), the donated assets (83A198 to
// 84A200), the transfer gains (83A201, 84A201), the debt forgiveness (83A202, 84A202), the
// investment-loss reserve (83A203, 84A203), the use of the head-office disposal proceeds
// (83A204) and the gains on the transfer of land (83A205, 84A205).
#include "tests/checks/record/RecordChecksFixture.h"

namespace {

// Fixture for one record kind at a time. Each test sets K before building expected rows, and every
// helper reads K. Google Test builds a new fixture object per test, so K never carries over
// between tests.
class LiquidationDonationChecks : public RecordChecksTest {
protected:
    // Prefix + Cn + ending, and prefix + Cn(v) + ending, for the kind under test.
    std::string E(int n, const std::string& ending) { return prefix(K) + C(K, n) + ending; }
    std::string VM(int n, const std::string& v, const std::string& ending) { return prefix(K) + CV(K, n, v) + ending; }
    // Row for a value in the wrong form. The value is given as the message shows it, e.g. -1 in
    // item 2 as -00001.
    std::string check(int n, const std::string& v) { return VM(n, v, "를 확인하십시오."); }
    // Row for a code outside its allowed set; it names the item but not its value.
    std::string entry(int n) { return E(n, "입력 오류입니다."); }
    // A function rather than a stored string, since the prefix must follow K, which each test sets
    // after construction.
    std::string P() { return prefix(K); }

    // Record kind under test; empty until the test body assigns it.
    std::string K;
};

// Two forms of the same 'not entered' ending. Which form an item takes is fixed by the rows each
// test expects.
const std::string NotInputEul = "을 입력하지 않았습니다.";
const std::string NotInputReul = "를 입력하지 않았습니다.";

// Filled liquidation plan shared by 83A196 and 83A197. It has a ten-digit registration number, a
// thirteen-digit resident number and valid calendar dates in items 9, 10 and 12 to 16.
const Items plan{{2, "1"},         {3, "가나상사"},   {4, "1248100998"}, {5, "홍길동"},     {6, "1101111234567"},
                 {7, "서울"},      {8, "02-123-4567"}, {9, "20230101"},  {10, "20231231"}, {11, "해산"},
                 {12, "20230301"}, {13, "20230310"},  {14, "20230601"}, {15, "20230901"}, {16, "20231201"},
                 {17, "김청산"}};

TEST_F(LiquidationDonationChecks, LiquidationPlan28) {
    K = "83A196";
    Items empty = plan;
    // Blanks items 3 to 17 and keeps item 2, giving one row per item in item order. Dates 9 and 10
    // are reported as not valid with an empty value; the others are reported as not entered.
    for (int n = 3; n <= 17; ++n) empty[n] = "";
    // The invalid dates cover month 13, February 30, April 31 and December 32. In the last case
    // item 4, a blank and nine digits, passes as ten bytes. Item 6, a blank and twelve digits,
    // counts as twelve once trimmed and fails.
    runItemCases(K, UDF_RecSum_83A196, {
        {"clean", plan, true, {}},
        {"nothing entered", empty, false,
         {E(3, "이 입력되지 않았습니다."), E(4, "가 입력되지 않았습니다."), E(5, "이 입력되지 않았습니다."),
          E(6, NotInputReul), E(7, "가 입력되지 않았습니다."), E(8, "가 입력되지 않았습니다."),
          VM(9, "", "가 올바르지 않습니다."), VM(10, "", "가 올바르지 않습니다."), E(11, NotInputReul),
          E(12, NotInputEul), E(13, NotInputEul), E(14, NotInputEul), E(15, NotInputEul), E(16, NotInputReul),
          E(17, NotInputEul)}},
        {"values not valid",
         with(plan, {{2, "-1"}, {4, "124810099A"}, {6, "110111123456"}, {9, "20231301"}, {10, "20230230"},
                     {12, "20230431"}, {16, "20231232"}}),
         false,
         {check(2, "-00001"), check(4, "124810099A"), check(6, "110111123456"), VM(9, "20231301", "가 올바르지 않습니다."),
          VM(10, "20230230", "가 올바르지 않습니다."), VM(12, "20230431", "이 올바르지 않습니다."),
          VM(16, "20231232", "이 올바르지 않습니다.")}},
        {"a blank before the numbers: ten bytes as cut pass, thirteen are counted trimmed",
         with(plan, {{4, " 124810099"}, {6, " 110111123456"}}), false, {check(6, " 110111123456")}},
    });
}

// Same plan under 83A197, whose endings differ for items 9, 10, 16 and 17; here an invalid item 16
// ends with 가.
TEST_F(LiquidationDonationChecks, LiquidationPlan29) {
    K = "83A197";
    runItemCases(K, UDF_RecSum_83A197, {
        {"clean", plan, true, {}},
        {"the endings of its own", with(plan, {{9, ""}, {10, "20231301"}, {16, ""}, {17, ""}}), false,
         {VM(9, "", "이 올바르지 않습니다."), VM(10, "20231301", "이 올바르지 않습니다."), E(16, NotInputReul),
          E(17, "이 입력되지 않았습니다.")}},
        {"end date not valid", with(plan, {{16, "20231232"}}), false, {VM(16, "20231232", "가 올바르지 않습니다.")}},
    });
}

TEST_F(LiquidationDonationChecks, LiquidationDebtsAssumed) {
    K = "84A196";
    const Items clean{{2, "1"}, {3, "000001"}, {4, "국민은행"}, {5, "1248100998"}, {6, "100"}};
    // A serial of 999999 marks the totals line. Only the first two rules run, so item 2's row
    // appears and the absent items 4 to 6 give none.
    runItemCases(K, UDF_RecSum_84A196, {
        {"clean", clean, true, {}},
        {"values not valid", with(clean, {{2, "-1"}, {3, "00000A"}, {4, ""}, {5, "124-810099"}}), false,
         {check(2, "-00001"), check(3, "00000A"), E(4, "이 입력되지 않았습니다."),
          VM(5, "124-810099", "이 올바르지 않습니다.")}},
        {"totals line: only the first two rules", {{2, "-1"}, {3, "999999"}}, false, {check(2, "-00001")}},
    });
}

TEST_F(LiquidationDonationChecks, LiquidationDebtRelief) {
    K = "84A197";
    const Items clean{{2, "1"}, {3, "000001"}, {4, "국민은행"}, {5, "20230101"}, {6, "100"}};
    // The totals line passes with nothing but items 2 and 3.
    runItemCases(K, UDF_RecSum_84A197, {
        {"clean", clean, true, {}},
        {"items not entered", with(clean, {{4, ""}, {5, ""}}), false,
         {E(4, "이 입력되지 않았습니다."), E(5, NotInputEul)}},
        {"values not valid", with(clean, {{2, "-1"}, {3, "ABCDEF"}, {5, "20231301"}}), false,
         {check(2, "-00001"), check(3, "ABCDEF"), VM(5, "20231301", "이 올바르지 않습니다.")}},
        {"totals line", {{2, "1"}, {3, "999999"}}, true, {}},
    });
}

TEST_F(LiquidationDonationChecks, DonatedMoney) {
    K = "83A198";
    const Items clean{{2, "1"}, {3, "000001"}, {4, "20230101"}, {5, "홍길동"}, {6, "1248100998"}, {7, "서울"},
                      {8, "1000"}};
    // An empty date gives only its not-entered row, with no second invalid-date row. Division 2
    // does not require items 6 and 7, an amount of 0 spares the date and name, and the totals line
    // spares the date. The last case names item 8 and expects the exception row alone.
    runItemCases(K, UDF_RecSum_83A198, {
        {"clean", clean, true, {}},
        {"items not entered: no date row for an empty date", with(clean, {{4, ""}, {5, ""}, {6, ""}, {7, ""}}), false,
         {E(4, NotInputEul), E(5, "이 입력되지 않았습니다."), E(6, "가 입력되지 않았습니다."),
          E(7, "가 입력되지 않았습니다.")}},
        {"values not valid", with(clean, {{3, "00000A"}, {4, "20231301"}, {6, "12-3"}}), false,
         {check(3, "00000A"), VM(4, "20231301", "이 올바르지 않습니다."), check(6, "12-3")}},
        {"division not valid", with(clean, {{2, "3"}}), false, {entry(2)}},
        {"division 2 spares items 6 and 7", with(clean, {{2, "2"}, {6, ""}, {7, ""}}), true, {}},
        {"amount 0 spares the line", with(clean, {{4, ""}, {5, ""}, {8, "0"}}), true, {}},
        {"totals line", with(clean, {{3, "999999"}, {4, ""}}), true, {}},
        {"amount that does not convert", clean, false, {exceptionRow(P())}, {8}},
    });
}

TEST_F(LiquidationDonationChecks, DonatedOtherAssets) {
    K = "84A198";
    const Items clean{{2, "1"}, {3, "000001"}, {4, "20230101"}, {5, "20230102"}, {7, "토지"}, {8, "1248100998"},
                      {9, "홍길동"}, {10, "1000"}};
    // Under division 1 item 6 must be 0 (1500 is shown as 1,500). Under division 2 item 6 may hold
    // an amount, and items 8 and 9 are not checked. An empty division is rejected like an unknown
    // one.
    runItemCases(K, UDF_RecSum_84A198, {
        {"clean", clean, true, {}},
        {"items not entered", with(clean, {{4, ""}, {5, ""}, {7, ""}, {9, ""}}), false,
         {E(4, NotInputEul), E(5, NotInputEul), E(7, "이 입력되지 않았습니다."), E(9, "가 입력되지 않았습니다.")}},
        {"values not valid", with(clean, {{4, "20231301"}, {5, "20230230"}, {6, "1500"}, {8, "124-810099"}}), false,
         {VM(4, "20231301", "이 올바르지 않습니다."), VM(5, "20230230", "이 올바르지 않습니다."),
          P() + "구분이 '1:수증내역'인 경우 " + CV(K, 6, "1,500") + "은 '0'이어야 합니다.",
          VM(8, "124-810099", "이 올바르지 않습니다.")}},
        {"division 2 with an amount in item 6", with(clean, {{2, "2"}, {6, "1500"}, {8, "x"}, {9, ""}}), true, {}},
        {"division empty", with(clean, {{2, ""}, {6, "1500"}}), false, {entry(2)}},
        {"amount that does not convert", clean, false, {exceptionRow(P())}, {10}},
    });
}

TEST_F(LiquidationDonationChecks, DonatedMoneyFinancial) {
    K = "83A199";
    const Items clean{{2, "1"}, {3, "000001"}, {4, "20230101"}, {5, "국민은행"}, {6, "1248100998"}, {7, "서울"},
                      {8, "1000"}};
    // Here an empty item 6 is reported as not valid rather than not entered, and a serial of 1
    // without leading zeros fails the serial check.
    runItemCases(K, UDF_RecSum_83A199, {
        {"clean", clean, true, {}},
        {"items not entered", with(clean, {{4, ""}, {5, ""}, {6, ""}, {7, ""}}), false,
         {E(4, NotInputEul), E(5, "가 입력되지 않았습니다."), VM(6, "", "이 올바르지 않습니다."),
          E(7, "가 입력되지 않았습니다.")}},
        {"serial and date not valid", with(clean, {{3, "1"}, {4, "20231301"}}), false,
         {check(3, "1"), VM(4, "20231301", "이 올바르지 않습니다.")}},
        {"division not valid", with(clean, {{2, "0"}, {6, ""}}), false, {entry(2)}},
        {"division 2 spares items 6 and 7", with(clean, {{2, "2"}, {6, ""}, {7, ""}}), true, {}},
        {"amount that does not convert", clean, false, {exceptionRow(P())}, {8}},
    });
}

TEST_F(LiquidationDonationChecks, DonatedOtherAssetsFinancial) {
    K = "84A199";
    const Items clean{{2, "1"}, {3, "000001"}, {4, "20230101"}, {5, "20230102"}, {7, "토지"}, {8, "1248100998"},
                      {9, "국민은행"}, {10, "1000"}};
    // Division 2 spares items 8 and 9, and an amount of 0 spares the date in item 4.
    runItemCases(K, UDF_RecSum_84A199, {
        {"clean", clean, true, {}},
        {"items not entered", with(clean, {{4, ""}, {5, ""}, {7, ""}, {9, ""}}), false,
         {E(4, NotInputEul), E(5, NotInputEul), E(7, "가 입력되지 않았습니다."), E(9, "가 입력되지 않았습니다.")}},
        {"values not valid", with(clean, {{4, "20231301"}, {5, "20230230"}, {8, "abc"}}), false,
         {VM(4, "20231301", "이 올바르지 않습니다."), VM(5, "20230230", "이 올바르지 않습니다."),
          VM(8, "abc", "이 올바르지 않습니다.")}},
        {"division 2 spares items 8 and 9", with(clean, {{2, "2"}, {8, "abc"}, {9, ""}}), true, {}},
        {"amount 0 spares the line", with(clean, {{4, ""}, {10, "0"}}), true, {}},
        {"amount that does not convert", clean, false, {exceptionRow(P())}, {10}},
    });
}

TEST_F(LiquidationDonationChecks, DonationParties) {
    K = "83A200";
    const Items clean{{2, "1"}, {3, "1"}, {4, "2"}, {5, "위탁상사"}, {6, "1248100998"}, {7, "홍길동"}, {8, "011000"},
                      {9, "서울"}, {10, "20230101"}, {11, "김주주"}, {12, "8001011234567"}};
    // Either the entrusting company (items 5 to 10) or the shareholder (items 11, 12) must be
    // given. With both names blank, one row is expected, and even code 999999 and number x-1 go
    // unreported. With the company blank, the shareholder block alone passes.
    runItemCases(K, UDF_RecSum_83A200, {
        {"clean", clean, true, {}},
        {"neither block: one row and no rule of either block",
         with(clean, {{5, ""}, {8, "999999"}, {11, ""}, {12, "x-1"}}), false,
         {P() + "위탁기업체 항목,주주항목 둘 중 하나는 필수 입력사항입니다."}},
        {"entrusting company not entered", with(clean, {{6, ""}, {7, ""}, {8, ""}, {9, ""}, {10, ""}}), false,
         {E(6, "가 입력되지 않았습니다."), E(7, "이 입력되지 않았습니다."), VM(8, "", "가 없는 코드입니다."),
          E(9, "가 입력되지 않았습니다."), E(10, NotInputEul)}},
        {"values not valid",
         with(clean, {{2, "-1"}, {3, "3"}, {4, ""}, {6, "124810099"}, {8, "999999"}, {10, "20231301"},
                      {12, "800101-123456"}}),
         false,
         {check(2, "-00001"), entry(3), entry(4), check(6, "124810099"), VM(8, "999999", "가 없는 코드입니다."),
          VM(10, "20231301", "이 올바르지 않습니다."), VM(12, "800101-123456", "이 올바르지 않습니다.")}},
        {"shareholder only", with(clean, {{5, ""}, {6, ""}, {7, ""}, {8, ""}, {9, ""}, {10, ""}}), true, {}},
    });
}

TEST_F(LiquidationDonationChecks, DonationsReceived) {
    K = "84A200";
    const Items clean{{2, "1"}, {3, "000001"}, {4, "20230101"}, {5, "토지"}, {6, "서울"}, {7, "1000"}, {8, "1200"}};
    // With items 7 and 8 nonzero, blank items add an extra row. That row shows the amounts padded
    // to fifteen digits and item 6 with its value. With both amounts 0 the extra row goes away,
    // but item 5's not-entered row remains.
    runItemCases(K, UDF_RecSum_84A200, {
        {"clean", clean, true, {}},
        {"items not entered with amounts", with(clean, {{4, ""}, {5, ""}}), false,
         {E(4, NotInputEul), E(5, "가 입력되지 않았습니다."),
          P() + CV(K, 7, "000000000001000") + "과" + CV(K, 8, "000000000001200") + "이 0이 아니면 " + CV(K, 5, "") +
              "과  " + CV(K, 6, "서울") + "  " + "는 반드시 들어와야 합니다."}},
        {"amounts 0 with the items blank", with(clean, {{5, ""}, {6, ""}, {7, "0"}, {8, "0"}}), false,
         {E(5, "가 입력되지 않았습니다.")}},
        {"values not valid", with(clean, {{2, "-1"}, {3, "00000A"}, {4, "20231301"}}), false,
         {check(2, "-00001"), check(3, "00000A"), VM(4, "20231301", "이 올바르지 않습니다.")}},
        {"totals line", with(clean, {{3, "999999"}, {4, ""}, {5, ""}}), true, {}},
        {"amount that does not convert", clean, false, {exceptionRow(P())}, {7}},
    });
}

TEST_F(LiquidationDonationChecks, TransferGains) {
    K = "83A201";
    const Items clean{{2, "000001"}, {3, "토지"}, {4, "서울"}, {6, "20230101"}, {7, "1000"}, {8, "600"},
                      {9, "400"},    {10, "1"}};
    // Item 9 must equal 7 - 8, here 1000 - 600 = 400, so 401 fails. Item 10 accepts only 1 or 2,
    // and an empty value fails the same way.
    runItemCases(K, UDF_RecSum_83A201, {
        {"clean", clean, true, {}},
        {"items not entered", with(clean, {{3, ""}, {4, ""}, {6, ""}, {10, ""}}), false,
         {E(3, "이 입력되지 않았습니다."), E(4, "가 입력되지 않았습니다."), E(6, NotInputReul),
          VM(10, "", "은 '1','2' 만 가능합니다.")}},
        {"values not valid", with(clean, {{6, "20231301"}, {9, "401"}, {10, "3"}}), false,
         {VM(6, "20231301", "가 올바르지 않습니다."),
          P() + CV(K, 9, "401") + "이 " + CV(K, 7, "1,000") + " - " + CV(K, 8, "600") + "과 일치하지 않습니다.",
          VM(10, "3", "은 '1','2' 만 가능합니다.")}},
        {"serial not valid", with(clean, {{2, "00000A"}}), false, {check(2, "00000A")}},
        {"totals line", {{2, "999999"}}, true, {}},
        {"amount that does not convert", clean, false, {exceptionRow(P())}, {7}},
    });
}

TEST_F(LiquidationDonationChecks, TransferGainAdjustment) {
    K = "84A201";
    const Items clean{{2, "000001"}, {3, "202301"}, {4, "1000"}, {5, "202401"}, {6, "300"}, {7, "202501"},
                      {8, "300"},    {9, "202601"}, {10, "400"}};
    // Each year-month (items 3, 5, 7, 9) goes with the amount after it. The invalid forms cover
    // month 13, month 00, four digits and five digits. An amount of 0 spares its year-month.
    runItemCases(K, UDF_RecSum_84A201, {
        {"clean", clean, true, {}},
        {"year-months not entered", with(clean, {{3, ""}, {5, ""}, {7, ""}, {9, ""}}), false,
         {E(3, NotInputReul), E(5, NotInputReul), E(7, NotInputReul), E(9, NotInputReul)}},
        {"year-months not valid", with(clean, {{3, "202313"}, {5, "202400"}, {7, "2025"}, {9, "20260"}}), false,
         {VM(3, "202313", "가 올바르지 않습니다."), VM(5, "202400", "가 올바르지 않습니다."),
          VM(7, "2025", "가 올바르지 않습니다."), VM(9, "20260", "가 올바르지 않습니다.")}},
        {"amounts 0 spare their year-months", with(clean, {{5, ""}, {6, "0"}, {7, ""}, {8, "0"}, {9, ""}, {10, "0"}}),
         true, {}},
        {"totals line", {{2, "999999"}}, true, {}},
        {"amount that does not convert", clean, false, {exceptionRow(P())}, {6}},
    });
}

TEST_F(LiquidationDonationChecks, DebtForgivenessInstitution) {
    K = "83A202";
    const Items clean{{2, "1"}, {3, "20230101"}, {4, "1"}, {5, "국민은행"}, {6, "1248100998"}, {7, "홍길동"},
                      {8, "011000"}, {9, "서울"}};
    // A blank item 8 is reported as an unknown code, and item 4 accepts only listed values, so 3
    // is rejected.
    runItemCases(K, UDF_RecSum_83A202, {
        {"clean", clean, true, {}},
        {"items not entered", with(clean, {{3, ""}, {5, ""}, {6, ""}, {7, ""}, {8, ""}, {9, ""}}), false,
         {E(3, NotInputEul), E(5, "이 입력되지 않았습니다."), E(6, "가 입력되지 않았습니다."),
          E(7, "이 입력되지 않았습니다."), VM(8, "", "가 없는 코드입니다."), E(9, "가 입력되지 않았습니다.")}},
        {"values not valid", with(clean, {{2, "-1"}, {3, "20231301"}, {4, "3"}, {6, "12-4567"}, {8, "999999"}}), false,
         {check(2, "-00001"), VM(3, "20231301", "이 올바르지 않습니다."), entry(4), check(6, "12-4567"),
          VM(8, "999999", "가 없는 코드입니다.")}},
        // The registration number fails only when it is neither digits nor ten bytes long.
        {"a number of five digits", with(clean, {{6, "12345"}}), true, {}},
        {"ten letters", with(clean, {{6, "ABCDEFGHIJ"}}), true, {}},
    });
}

TEST_F(LiquidationDonationChecks, DebtsForgiven) {
    K = "84A202";
    const Items clean{{2, "1"}, {3, "000001"}, {4, "20230101"}, {5, "1000"}};
    // A negative amount spares the date, as the totals line does.
    runItemCases(K, UDF_RecSum_84A202, {
        {"clean", clean, true, {}},
        {"date not entered", with(clean, {{4, ""}}), false, {E(4, NotInputEul)}},
        {"values not valid", with(clean, {{2, "-1"}, {3, "00000A"}, {4, "20231301"}}), false,
         {check(2, "-00001"), check(3, "00000A"), VM(4, "20231301", "이 올바르지 않습니다.")}},
        {"a negative amount skips the date", with(clean, {{4, ""}, {5, "-1000"}}), true, {}},
        {"totals line", with(clean, {{3, "999999"}, {4, ""}}), true, {}},
        {"amount that does not convert", clean, false, {exceptionRow(P())}, {5}},
    });
}

TEST_F(LiquidationDonationChecks, InvestmentLossReserve) {
    K = "83A203";
    const Items clean{{2, "1000"}, {3, "05000"}, {4, "500"}, {5, "700"}, {6, "500"}, {7, "600"}, {8, "50"},
                      {9, "50"},   {10, "500"}};
    // Item 6 must be the smaller of items 4 and 5, min(500, 700) = 500. Item 10 must be 7 - 8 - 9
    // = 600 - 50 - 50 = 500. The rate has five digits, 05000 reading as 50 %; the four-digit 5000,
    // given in the case's last element, is rejected.
    runItemCases(K, UDF_RecSum_83A203, {
        {"clean", clean, true, {}},
        {"rate of four digits", clean, false, {P() + C(K, 3) + "(50%)이 '50%'이어야 합니다."}, {}, {{3, "5000"}}},
        {"amounts off", with(clean, {{6, "700"}, {10, "499"}}), false,
         {P() + CV(K, 6, "700") + "이 " + CV(K, 4, "500") + "과 " + CV(K, 5, "700") + "중 작은금액 500 와 일치하지 않습니다.",
          P() + CV(K, 10, "499") + "이 " + CV(K, 7, "600") + " - " + CV(K, 8, "50") + " - " + CV(K, 9, "50") +
              "  과 일치하지 않습니다."}},
        {"amount that does not convert", clean, false, {exceptionRow(P())}, {4}},
    });
}

TEST_F(LiquidationDonationChecks, InvestmentLossReserveIncluded) {
    K = "84A203";
    const Items clean{{2, "000001"}, {3, "202001"}, {4, "1000"}, {5, "800"}, {6, "100"}, {7, "100"}, {8, "100"},
                      {9, "500"}};
    // Item 9 must be 5 - 6 - 7 - 8 = 800 - 100 - 100 - 100 = 500. The totals line passes even with
    // item 9 at 1.
    runItemCases(K, UDF_RecSum_84A203, {
        {"clean", clean, true, {}},
        {"year-month not entered", with(clean, {{3, ""}}), false, {E(3, NotInputEul)}},
        {"values not valid", with(clean, {{2, "00000A"}, {3, "202013"}, {9, "501"}}), false,
         {check(2, "00000A"), VM(3, "202013", "이 올바르지 않습니다."),
          P() + CV(K, 9, "501") + "이 " + CV(K, 5, "800") + " - " + CV(K, 6, "100") + " - " + CV(K, 7, "100") + " - " +
              CV(K, 8, "100") + "  과 일치하지 않습니다."}},
        {"totals line", {{2, "999999"}, {9, "1"}}, true, {}},
        {"amount that does not convert", clean, false, {exceptionRow(P())}, {5}},
    });
}

TEST_F(LiquidationDonationChecks, HeadOfficeProceeds) {
    K = "83A204";
    // 1,000,000 x 33.33 % is 333,300, all of it used: 100 %.
    const Items clean{{2, "1"}, {3, "본사건물"}, {4, "1000000"}, {5, "03333"}, {6, "333300"}, {7, "200000"},
                      {8, "133300"}, {9, "333300"}, {10, "10000"}};
    // Item 6 must be item 4 times the rate in hundredths of a percent (03333 as 33.33 %), and item
    // 9 must be 7 + 8. Item 10 is 9 / 6 x 100 in the same hundredths (10000 as 100 %), so raising
    // item 6 to 333,301 breaks both the product and the ratio. A related amount of 0 gives a
    // division row instead of the ratio. The product 999,999,999,999,999 x 99,999, about 10^20,
    // exceeds a signed 64-bit integer and raises the exception.
    runItemCases(K, UDF_RecSum_83A204, {
        {"clean", clean, true, {}},
        {"items not entered", with(clean, {{2, ""}, {3, ""}}), false, {entry(2), E(3, "이 입력되지 않았습니다.")}},
        {"related amount off", with(clean, {{6, "333301"}}), false,
         {P() + CV(K, 6, "333,301") + "이 " + CV(K, 4, "1,000,000") + " * " + C(K, 5) + "(33.33%)" +
              "과 일치하지 않습니다.",
          P() + C(K, 10) + "(100%)이 " + CV(K, 9, "333,300") + " / " + CV(K, 6, "333,301") + " * 100" +
              "과 일치하지 않습니다."}},
        // 53 / 50 in extended times 10000 is 10599.
        {"53 used of 50: 10599", with(clean, {{4, "50"}, {5, "10000"}, {6, "50"}, {7, "53"}, {8, "0"}, {9, "53"},
                                              {10, "10599"}}),
         true, {}},
        {"53 used of 50 stated as 10600", with(clean, {{4, "50"}, {5, "10000"}, {6, "50"}, {7, "53"}, {8, "0"},
                                                       {9, "53"}, {10, "10600"}}),
         false,
         {P() + C(K, 10) + "(106%)이 " + CV(K, 9, "53") + " / " + CV(K, 6, "50") + " * 100" + "과 일치하지 않습니다."}},
        {"uses off", with(clean, {{8, "133301"}}), false,
         {P() + CV(K, 9, "333,300") + "가 " + CV(K, 7, "200,000") + " + " + CV(K, 8, "133,301") +
          "과 일치하지 않습니다."}},
        {"related amount 0", with(clean, {{4, "0"}, {6, "0"}}), false,
         {P() + CV(K, 9, "333,300") + "는" + " 항목(10)본사관련처분금액(0)으로 나눌 수 없습니다."}},
        {"product beyond 64 bits", with(clean, {{4, "999999999999999"}, {5, "99999"}}), false, {exceptionRow(P())}},
    });
}

TEST_F(LiquidationDonationChecks, LandTransfers) {
    K = "83A205";
    const Items clean{{2, "1"}, {3, "000001"}, {4, "토지"}, {5, "서울"}, {7, "1000"}};
    // Division 2 marks an acquisition, which reads its amount from item 8. With no amount there,
    // items 4 and 5 may be blank; with 500, item 4 is required while item 5 is not.
    runItemCases(K, UDF_RecSum_83A205, {
        {"clean", clean, true, {}},
        {"items not entered", with(clean, {{4, ""}, {5, ""}}), false,
         {E(4, "이 입력되지 않았습니다."), E(5, "가 입력되지 않았습니다.")}},
        {"an acquisition line reads item 8", with(clean, {{2, "2"}, {4, ""}, {5, ""}}), true, {}},
        {"an acquisition with its amount", with(clean, {{2, "2"}, {4, ""}, {8, "500"}}), false,
         {E(4, "이 입력되지 않았습니다.")}},
        {"division and serial not valid", with(clean, {{2, "3"}, {3, "00000A"}}), false, {entry(2), check(3, "00000A")}},
        {"totals line", with(clean, {{3, "999999"}, {4, ""}}), true, {}},
        {"amount that does not convert", clean, false, {exceptionRow(P())}, {7}},
    });
}

TEST_F(LiquidationDonationChecks, LandTransferExclusion) {
    K = "84A205";
    // (10,000,000 - 4,000,000 - 1,000,000) x 50 % is 2,500,000.
    const Items clean{{2, "10000000"}, {3, "4000000"}, {4, "1000000"}, {7, "05000"}, {8, "2500000"}, {9, "1"}};
    // Item 8 may differ from (10,000,000 - 4,000,000 - 1,000,000) x 50 % = 2,500,000 by up to
    // 100,000 either way. So 2,600,000 and 2,400,000 pass, and 2,600,001 fails. An empty item 9 is
    // rejected as a division code.
    runItemCases(K, UDF_RecSum_84A205, {
        {"clean", clean, true, {}},
        {"100,000 above", with(clean, {{8, "2600000"}}), true, {}},
        {"100,000 below", with(clean, {{8, "2400000"}}), true, {}},
        {"one won beyond", with(clean, {{8, "2600001"}}), false,
         {P() + CV(K, 8, "2,600,001") + "이 [(" + CV(K, 2, "10,000,000") + " - " + CV(K, 3, "4,000,000") + " - " +
          CV(K, 4, "1,000,000") + ") x " + C(K, 7) + "(50%)] ±100,000(허용오차)" + "과 일치하지 않습니다."}},
        {"division not valid", with(clean, {{9, ""}}), false, {entry(9)}},
        {"amount that does not convert", clean, false, {exceptionRow(P())}, {2}},
    });
}

}  // namespace
