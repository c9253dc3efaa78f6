// The checks of the head-office expense allocation (83A155, 84A155), the foreign related
// parties and international transactions (83A156, 83A157), the interest paid to foreign
// controlling shareholders (83A158), the taxes paid at source (83A159, 83A160), the credit
// computation (1) (83A161) and the branch retained income (83A162).
#include "tests/checks/record/RecordChecksFixture.h"

namespace {

// Unlike KindChecksTest, these helpers take the record code as an argument, because several tests
// switch K between records.
class ForeignChecks : public RecordChecksTest {
protected:
    std::string checkIt(const std::string& K, int n, const std::string& v) {
        return prefix(K) + CV(K, n, v) + "를 확인하십시오.";
    }
    // The particle is passed in because the expected text varies by item, for example "가" for
    // items 4 and 12.
    std::string notEntered(const std::string& K, int n, const char* particle = "이") {
        return prefix(K) + C(K, n) + particle + " 입력되지 않았습니다.";
    }
};

TEST_F(ForeignChecks, CommonExpenses) {
    const std::string K = "83A155";
    const std::string P = prefix(K);
    // On the detail line, item 12 is 9 - 11 = 1,000 - 300 = 700, and page 001 is given.
    const Items detail{{2, "000001"}, {4, "1"}, {5, "2"}, {9, "1000"}, {11, "300"}, {12, "700"}, {15, "001"}};
    // Serial 999999 makes this a totals line, which needs country, name and a positive rate, with
    // no amounts.
    const Items totals{{2, "999999"}, {3, "US"}, {13, "본점"}, {14, "000120000"}, {15, "001"}};
    // The allocated-amount row is written without closing parentheses, as the check emits it. A
    // page of -1 is quoted as "-01". A subtotal line, 999998, passes with serial, code and page
    // only.
    runItemCases(K, UDF_RecSum_83A155, {
        {"clean detail line", detail, true, {}},
        {"detail line codes", with(detail, {{4, "3"}, {5, ""}}), false,
         {P + C(K, 4) + "을 확인하십시오.", P + C(K, 5) + "을 확인하십시오."}},
        {"allocated amount off, written without closing parentheses", with(detail, {{12, "600"}}), false,
         {P + C(K, 12) + "(600)이 " + C(K, 9) + "(1,000 - " + C(K, 11) + "(300과 " + "일치하지 않습니다."}},
        {"page with a sign", with(detail, {{15, "-1"}}), false, {checkIt(K, 15, "-01")}},
        {"page empty", detail, false, {checkIt(K, 15, "")}, {15}},
        {"subtotal line: serial, amounts and page only", {{2, "999998"}, {4, "9"}, {15, "002"}}, true, {}},
        {"clean totals line", totals, true, {}},
        {"totals line without country, name and rate", {{2, "999999"}, {15, "001"}}, false,
         {notEntered(K, 3), notEntered(K, 13), P + C(K, 14) + "을 확인하십시오."}},
        {"totals line with an unknown country and a negative rate", with(totals, {{3, "ZZ"}, {14, "-1"}}), false,
         {checkIt(K, 3, "ZZ"), P + C(K, 14) + "을 확인하십시오."}},
        {"serial of letters", with(detail, {{2, "ABCDEF"}}), false, {checkIt(K, 2, "ABCDEF")}},
        {"amount that does not convert", detail, false, {plainExceptionRow(P)}, {9}},
    });
}

TEST_F(ForeignChecks, CommonExpenseAllocation) {
    const std::string K = "84A155";
    const std::string P = prefix(K);
    // A quarter of 1,000,000 is 250,000, and 100,000 either way passes.
    const Items clean{{2, "1"}, {3, "1000000"}, {4, "2"}, {7, "100"}, {11, "50"}, {14, "150"}, {9, "10"}, {13, "5"},
                      {15, "15"}, {16, "0250000"}, {17, "250000"}, {18, "001"}};
    // The tolerance is ±100,000 around 1,000,000 x 0.25 = 250,000, so 150,000 to 350,000 pass and
    // 350,001 fails. The ratio "0250000" is quoted as 0.25.
    runItemCases(K, UDF_RecSum_84A155, {
        {"clean", clean, true, {}},
        {"100,000 above", with(clean, {{17, "350000"}}), true, {}},
        {"100,000 below", with(clean, {{17, "150000"}}), true, {}},
        {"one won beyond", with(clean, {{17, "350001"}}), false,
         {P + CV(K, 17, "350,001") + "이 " + CV(K, 3, "1,000,000") + " x " + CV(K, 16, "0.25") + "±100000(허용오차)과 " +
          "일치하지 않습니다."}},
        {"codes", with(clean, {{2, "3"}, {4, ""}}), false,
         {P + CV(K, 2, "3") + "을 확인하십시오.", P + CV(K, 4, "") + "을 확인하십시오."}},
        {"sums off", with(clean, {{14, "151"}, {15, "16"}}), false,
         {P + CV(K, 14, "151") + "이 " + CV(K, 7, "100") + " + " + CV(K, 11, "50") + "과 일치하지 않습니다.",
          P + CV(K, 15, "16") + "이 " + CV(K, 9, "10") + " + " + CV(K, 13, "5") + "과 일치하지 않습니다."}},
        {"page with a sign", with(clean, {{18, "-1"}}), false, {checkIt(K, 18, "-01")}},
        {"ratio that does not convert", clean, false, {plainExceptionRow(P)}, {16}},
    });
}

TEST_F(ForeignChecks, RelatedPartiesAndTransactions) {
    std::string K = "83A156";
    std::string P = prefix(K);
    // Item 16 is 14 - 15 = 1,000 - 200 = 800.
    const Items party{{2, "000001"}, {3, "해외법인"}, {4, "홍길동"}, {5, "20230101"}, {6, "20231231"}, {7, "011000"},
                      {9, "1"}, {14, "1000"}, {15, "200"}, {16, "800"}};
    // "every rule" passes a sparse row, so each rule gives one row in order. Missing amounts are
    // quoted as 0.
    runItemCases(K, UDF_RecSum_83A156, {
        {"clean", party, true, {}},
        {"every rule", {{2, "1"}, {7, "999998"}, {9, "7"}, {16, "1"}}, false,
         {checkIt(K, 2, "1"), notEntered(K, 3), notEntered(K, 4, "가"), P + CV(K, 5, "") + "가 올바르지 않습니다.",
          P + CV(K, 6, "") + "가 올바르지 않습니다.", P + CV(K, 7, "999998") + "가 없는 코드입니다.",
          P + C(K, 9) + "을 확인하십시오.",
          P + CV(K, 16, "1") + "이 " + CV(K, 14, "0") + " - " + CV(K, 15, "0") + "과 일치하지 않습니다."}},
        {"amount that does not convert", party, false, {plainExceptionRow(P)}, {14}},
    });
    // K and P are non-const here so the same test can move on to 83A157.
    K = "83A157";
    P = prefix(K);
    // Item 7 is 8 + 14 = 100 + 200. Item 8 is the sum of items 9 to 13, and item 14 the sum of
    // items 15 to 19.
    const Items trade{{2, "000001"}, {3, "상대법인"}, {4, "미국"}, {5, "011000"}, {6, "1"}, {7, "300"}, {8, "100"},
                      {9, "100"}, {14, "200"}, {19, "200"}};
    // The business type 999999 passes without a lookup, while 123456 is reported as an unknown
    // code.
    runItemCases(K, UDF_RecSum_83A157, {
        {"clean", trade, true, {}},
        {"business type 999999 is not looked up", with(trade, {{5, "999999"}}), true, {}},
        {"unknown business type", with(trade, {{5, "123456"}}), false,
         {P + CV(K, 5, "123456") + "가 없는 코드입니다."}},
        {"kind and totals", {{2, "000001"}, {3, "x"}, {4, "y"}, {5, "999999"}, {6, "0"}, {7, "5"}, {9, "1"}, {15, "2"}},
         false,
         {P + CV(K, 6, "0") + "를 확인('1'~'5')하십시오.",
          P + CV(K, 7, "5") + "가 " + CV(K, 8, "0") + " + " + CV(K, 14, "0") + "와 일치하지 않습니다.",
          P + CV(K, 8, "0") + "가 " + CV(K, 9, "1") + " + " + CV(K, 10, "0") + " + " + CV(K, 11, "0") + " + " +
              CV(K, 12, "0") + " + " + CV(K, 13, "0") + "와 일치하지 않습니다.",
          P + CV(K, 14, "0") + "가 " + CV(K, 15, "2") + " + " + CV(K, 16, "0") + " + " + CV(K, 17, "0") + " + " +
              CV(K, 18, "0") + " + " + CV(K, 19, "0") + "와 일치하지 않습니다."}},
        {"texts missing", with(trade, {{3, ""}, {4, ""}}), false, {notEntered(K, 3), notEntered(K, 4, "가")}},
    });
}

TEST_F(ForeignChecks, InterestToForeignShareholders) {
    const std::string K = "83A158";
    const std::string P = prefix(K);
    // Borrowing 1,000,000 against three times the equity 200,000: 50,000 x 400,000 / 1,000,000.
    const Items clean{{2, "주주"}, {4, "동경"}, {5, "1"}, {6, "1"}, {9, "1000000"}, {10, "100"}, {11, "400000"},
                      {12, "200000"}, {13, "050000"}, {14, "400000"}, {15, "200000"}, {17, "50000"}, {18, "20000"}};
    // The multiple text depends on the kind in item 6. Kind 1 prints "(3)", and kind 3 with item 7
    // empty prints "(0)".
    const auto interestRow = [&](const std::string& x, const std::string& multiple) {
        return P + CV(K, 18, x) + "이 " + CV(K, 17, "50,000") + " x { " + CV(K, 9, "1,000,000") + " - (" +
               CV(K, 15, "200,000") + " x " + C(K, 7) + multiple + CV(K, 9, "1,000,000") + "±100(허용오차)와 " +
               "일치하지 않습니다.";
    };
    // The computed interest is 50,000 x (1,000,000 - 200,000 x 3) / 1,000,000 = 20,000, within
    // ±100. Kind 2 uses six times 100,000 and gives the same 20,000. Kind 4 gives only the kind
    // row, even with interest 1. The ratio 12 / 11 x 100 = 50% allows ±0.01, so 50.011% fails.
    // With no equity, item 13 must equal item 12. Item 15 must be 300,000 x 0.5.
    runItemCases(K, UDF_RecSum_83A158, {
        {"clean", clean, true, {}},
        {"100 above", with(clean, {{18, "20100"}}), true, {}},
        {"101 above", with(clean, {{18, "20101"}}), false, {interestRow("20,101", "(3)) } / ")}},
        {"six times half the equity", with(clean, {{6, "2"}, {15, "100000"}, {14, "200000"}, {11, "200000"},
                                                        {12, "100000"}}),
         true, {}},
        {"six times, 101 below", with(clean, {{6, "2"}, {15, "100000"}, {14, "200000"}, {11, "200000"},
                                                   {12, "100000"}, {18, "19899"}}),
         false,
         {P + CV(K, 18, "19,899") + "이 " + CV(K, 17, "50,000") + " x { " + CV(K, 9, "1,000,000") + " - (" +
          CV(K, 15, "100,000") + " x " + C(K, 7) + "(6)) } / " + CV(K, 9, "1,000,000") + "±100(허용오차)와 " +
          "일치하지 않습니다."}},
        {"own multiple of 0", with(clean, {{6, "3"}}), false,
         {P + C(K, 6) + "이 3인 경우" + CV(K, 7, "00") + "는 1에서 99범위 입니다.", interestRow("20,000", "(0)) } / ")}},
        {"own multiple of 3", with(clean, {{6, "3"}, {7, "3"}}), true, {}},
        {"unknown kind is not computed", with(clean, {{6, "4"}, {18, "1"}}), false, {checkIt(K, 6, "4")}},
        {"kind that is no number is refused, not converted", with(clean, {{6, "A"}}), false,
         {checkIt(K, 6, "A")}},
        {"relation code 8", with(clean, {{5, "8"}}), false, {checkIt(K, 5, "8")}},
        {"relation code 10 is no code of 1 to 7", with(clean, {{5, "10"}}), false, {checkIt(K, 5, "10")}},
        {"texts missing", with(clean, {{2, ""}, {4, ""}}), false, {notEntered(K, 2), notEntered(K, 4)}},
        {"ratio 0.011 points off", with(clean, {{13, "050011"}, {15, "200044"}}), false,
         {P + C(K, 13) + "(50.011%) 이 (" + CV(K, 12, "200,000") + " / " + CV(K, 11, "400,000") +
          " * 100) ±0.01(허용오차) 과 일치하지 않습니다."}},
        {"no equity: ratio must equal the part", with(clean, {{11, "0"}, {12, "0"}, {13, "0"}, {14, "100"},
                                                                     {15, "0"}, {18, "50000"}}),
         true, {}},
        {"no equity with a part", with(clean, {{11, "0"}, {12, "5"}, {13, "0"}, {14, "100"}, {15, "0"},
                                                     {18, "50000"}}),
         false, {P + C(K, 13) + "(0)이 " + CV(K, 12, "5") + " / " + CV(K, 11, "0") + "와 일치하지 않습니다."}},
        {"larger amount and equity part", with(clean, {{14, "300000"}}), false,
         {P + "항목(8)이 " + CV(K, 10, "100") + "와 " + CV(K, 11, "400,000") + " 중 큰 금액과 일치하지 않습니다.",
          P + CV(K, 15, "200,000") + "가 " + CV(K, 14, "300,000") + " x " + C(K, 13) + "(0.5)과 일치하지 않습니다."}},
        {"borrowing that does not convert", clean, false, {plainExceptionRow(P)}, {9}},
    });
}

TEST_F(ForeignChecks, TaxesPaidAtSource) {
    std::string K = "83A159";
    std::string P = prefix(K);
    // This suffix is shared by item-4 rows for a hyphen and for small letters.
    const std::string special = "가 올바르게 입력되지 않았습니다. \"-\" 기호나 특수문자는 허용하지 않습니다.";
    const Items a{{2, "000001"}, {3, "은행"}, {4, "1248100998"}, {5, "이자"}, {6, "20230630"}};
    // A totals line, serial 999999, passes with no other item, so no rule is applied to it.
    runItemCases(K, UDF_RecSum_83A159, {
        {"clean", a, true, {}},
        {"every rule", {{2, "000001"}, {4, "12-34"}}, false,
         {notEntered(K, 3, "가"), P + CV(K, 4, "12-34") + special, notEntered(K, 5),
          P + CV(K, 6, "") + "이 올바르지 않습니다."}},
        {"number in small letters", with(a, {{4, "ab12"}}), false, {P + CV(K, 4, "ab12") + special}},
        {"number missing", with(a, {{4, ""}}), false, {notEntered(K, 4, "가")}},
        {"totals line", {{2, "999999"}}, true, {}},
    });
    K = "83A160";
    P = prefix(K);
    // Kind 00 requires the number in item 12, while kind 78 passes without it.
    const Items b{{2, "000001"}, {3, "국채"}, {6, "00"}, {12, "1248100998"}};
    // A date with month 13 fails, a four-digit item 8 fails, and a totals line passes even with
    // kind 12.
    runItemCases(K, UDF_RecSum_83A160, {
        {"clean without dates", b, true, {}},
        {"kind 78 needs no number", with(b, {{6, "78"}, {12, ""}}), true, {}},
        {"every rule", {{2, "000001"}, {6, "12"}, {7, "20231340"}, {8, "2023"}, {16, "x"}}, false,
         {notEntered(K, 3), P + CV(K, 6, "12") + "을 확인하십시오.", P + CV(K, 7, "20231340") + "이 올바르지 않습니다.",
          P + CV(K, 8, "2023") + "이 올바르지 않습니다.", notEntered(K, 12, "가"),
          P + CV(K, 16, "x") + "이 올바르지 않습니다."}},
        {"totals line", {{2, "999999"}, {6, "12"}}, true, {}},
    });
    K = "83A161";
    P = prefix(K);
    // Item 6 is 2 + 3 + 5 = 1 + 2 + 3 = 6. Item 4 is not part of the sum.
    const Items c{{2, "1"}, {3, "2"}, {4, "100"}, {5, "3"}, {6, "6"}};
    runItemCases(K, UDF_RecSum_83A161, {
        {"clean", c, true, {}},
        {"total off", with(c, {{6, "7"}}), false,
         {P + CV(K, 6, "7") + "이 " + CV(K, 2, "1") + " + " + CV(K, 3, "2") + " + " + CV(K, 5, "3") +
          "과 일치하지 않습니다."}},
        {"amount that does not convert", c, false, {plainExceptionRow(P)}, {5}},
    });
}

TEST_F(ForeignChecks, BranchRetainedIncome) {
    const std::string K = "83A162";
    const std::string P = prefix(K);
    // This row comes from the header table bnak1751: the check reads corp_tp_cd and expects it to
    // be 2.
    const std::string notForeign = "83A162(지점유보소득계산서)는 A100(법인세 과세표준 및 세액신고서) 서식의 법인구분(1)이 " +
                                   std::string("(2. 외국) 일 경우에만 작성가능합니다.");
    // Item 14 is 100 - 20 + 10 = 90, and item 16 is 1,000 - 90 - 10 = 900. Item 19 is 500 - 300 =
    // 200, item 23 is 900 - 200 - 100 = 600, and item 26 is 50 + 10 = 60.
    const Items clean{{2, "1000"}, {3, "100"}, {12, "20"}, {13, "10"}, {14, "90"}, {15, "10"}, {16, "900"},
                      {17, "500"}, {18, "300"}, {19, "200"}, {22, "100"}, {23, "600"}, {24, "50"}, {25, "10"}, {26, "60"}};
    // The trailing blank is part of the check's text and must stay for the rows to match.
    const auto negative = [&](int n, const std::string& v) { return P + CV(K, n, v) + "은 음수 허용 불가합니다. "; };

    // With no header row, the check returns a single row naming 83A100 instead of checking items.
    clearTable("bnak1751");
    runItemCases(K, UDF_RecSum_83A162, {
        {"no header", clean, false, {"83A100(법인세신고공통)의 다른 오류로 인해 법인종류별구분이 입력되지 않았습니다."}},
    });
    // A code of 1 gives the notForeign row, yet the item rules still run.
    store("bnak1751", {{"corp_tp_cd", "1"}});
    runItemCases(K, UDF_RecSum_83A162, {
        {"domestic corporation, items still tested", with(clean, {{26, "61"}}), false,
         {notForeign, P + CV(K, 26, "61") + "이 " + CV(K, 24, "50") + " + " + CV(K, 25, "10") + "과 일치하지 않습니다."}},
    });
    // The table is cleared before code 2 is stored, so the next cases do not read the code-1 row.
    clearTable("bnak1751");
    store("bnak1751", {{"corp_tp_cd", "2"}});
    // A stated item 14 of 91 also fails item 16 (1,000 - 91 - 10 = 899), so later sums use the
    // stated value. When item 20 is positive, item 23 is 16 + 21 - 22 = 850. Item 21 must equal
    // the smaller of items 20 and 24, or 0 when that amount is negative. A computed 0 leaves item
    // 23 unchecked, and 900 - 200 - 800 = -100 requires 0.
    runItemCases(K, UDF_RecSum_83A162, {
        {"clean", clean, true, {}},
        {"sums off", with(clean, {{14, "91"}}), false,
         {P + CV(K, 14, "91") + "가 " + CV(K, 3, "100") + " - " + CV(K, 12, "20") + " + " + CV(K, 13, "10") +
              "와 일치하지 않습니다.",
          P + CV(K, 16, "900") + "이 " + CV(K, 2, "1,000") + " - " + CV(K, 14, "91") + " - " + CV(K, 15, "10") +
              "와 일치하지 않습니다."}},
        {"increase off and the retained income with it", with(clean, {{19, "201"}}), false,
         {P + CV(K, 19, "201") + "이 " + CV(K, 17, "500") + " - " + CV(K, 18, "300") + "과 일치하지 않습니다.",
          P + CV(K, 19, "201") + " > 0 이면 " + CV(K, 23, "600") + "이 { " + CV(K, 16, "900") + " - " +
              CV(K, 19, "201") + " - " + CV(K, 22, "100") + " }의 계산금액(599)과  일치 해야 합니다."}},
        {"increase and decrease together",
         with(clean, {{17, "500"}, {18, "500"}, {19, "100"}, {20, "100"}, {21, "50"}, {23, "700"}}), false,
         {P + CV(K, 19, "100") + "과 " + CV(K, 20, "100") + "금액이 동시에 존재 할 수 없습니다. ",
          P + CV(K, 20, "100") + " > 0 이면 " + CV(K, 23, "700") + "이 { " + CV(K, 16, "900") + " + " +
              CV(K, 21, "50") + " - " + CV(K, 22, "100") + " }의 계산금액(850)과  일치 해야 합니다."}},
        {"smaller amount negative",
         with(clean, {{17, "200"}, {18, "500"}, {19, "0"}, {20, "300"}, {21, "5"}, {23, "805"}, {24, "-50"},
                           {26, "-40"}}),
         false,
         {P + "((12)자본금 상당액 감소액(300) 또는 (16)직전사업년도 종료일 현재 미과세누적 유보소득(-50) 중 적은금액)이 " +
          "음수인 경우 '0'입니다."}},
        {"smaller amount negative: the decrease is 0",
         with(clean, {{17, "200"}, {18, "500"}, {19, "0"}, {20, "300"}, {21, "0"}, {23, "800"}, {24, "-50"},
                           {26, "-40"}}),
         true, {}},
        {"smaller amount taken from the retained income",
         with(clean, {{17, "200"}, {18, "500"}, {19, "0"}, {20, "300"}, {21, "200"}, {23, "1000"}, {24, "200"},
                           {26, "210"}}),
         true, {}},
        {"smaller amount not taken",
         with(clean, {{17, "200"}, {18, "500"}, {19, "0"}, {20, "300"}, {21, "150"}, {23, "950"}, {24, "200"},
                           {26, "210"}}),
         false,
         {P + "항목(13)의 금액이 " + CV(K, 20, "300") + "과 " + CV(K, 24, "200") + " 중 적은 금액과 같지 않습니다."}},
        {"computed amount 0 leaves the taxable income untested",
         with(clean, {{2, "200"}, {16, "100"}, {17, "400"}, {18, "300"}, {19, "100"}, {22, "0"}, {23, "77"}}),
         true, {}},
        {"computed amount negative", with(clean, {{22, "800"}}), false,
         {P + CV(K, 19, "200") + " > 0 이면 " + CV(K, 23, "600") + "은 { " + CV(K, 16, "900") + " - " +
          CV(K, 19, "200") + " - " + CV(K, 22, "800") + " }의 계산금액(-100))이 0보다 작으므로 0으로 입력해야 합니다."}},
        {"negative amounts", with(clean, {{17, "300"}, {18, "300"}, {19, "-1"}, {20, "-2"}, {23, "-5"}}), false,
         {negative(23, "-5"), negative(19, "-1"), negative(20, "-2")}},
        {"amount that does not convert", clean, false, {plainExceptionRow(P)}, {19}},
    });
}

}  // namespace
