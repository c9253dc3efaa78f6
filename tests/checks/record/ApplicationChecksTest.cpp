// The checks of the asset exchange (83A163, 84A163, 85A163), the income deductions (83A164,
// 83A169), the carry-over taxation (83A167, 84A167, 85A167), the share-gain deferral (83A168,
// 84A168), the loss carry-back refund (83A170) and the disaster-loss credit (83A171).
#include "tests/checks/record/RecordChecksFixture.h"

namespace {

// Fixture for the application checks: both overloads build one expected message as prefix(K), then
// the item label C (or the label with its value, CV), then the ending.
class ApplicationChecks : public RecordChecksTest {
protected:
    // Prefix + Cn + ending, or Prefix + Cn(Vn) + ending.
    std::string row(const std::string& K, int n, const std::string& ending) { return prefix(K) + C(K, n) + ending; }
    // Use this overload when the check prints the entered value, e.g. row(K, 7, "20231301",
    // BadDate). The value may be empty, as for the code items 6 and 14 in AssetExchangeBasics.
    std::string row(const std::string& K, int n, const std::string& v, const std::string& ending) {
        return prefix(K) + CV(K, n, v) + ending;
    }
};

// Several endings differ only in the particle or verb form. Each check pairs an item with one
// exact ending, so a case must pick the same one, e.g. NotInputPassive only for items 10, 12, 16
// and 18 of 83A168.
const std::string NotEntered = "이 입력되지 않았습니다.";
const std::string NotEnteredGa = "가 입력되지 않았습니다.";
const std::string NotInput = "를 입력하지 않았습니다.";
const std::string NotInputPassive = "를 입력되지 않았습니다.";
const std::string BadDate = "이 올바르지 않습니다.";
const std::string CheckIt = "를 확인하십시오.";

// Item 2 is echoed zero-padded ("-1" as "-01"). The code items 6 and 14 report an empty or unknown
// value with the code ending rather than a missing ending.
TEST_F(ApplicationChecks, AssetExchangeBasics) {
    const std::string K = "83A163";
    const Items clean{{2, "001"}, {3, "갑법인"}, {4, "김대표"}, {5, "1248100998"}, {6, "011000"}, {7, "20200101"},
                      {8, "20230101"}, {9, "서울"}, {11, "을법인"}, {12, "이대표"}, {13, "2208100998"}, {14, "011000"},
                      {15, "20190101"}, {16, "20230101"}, {17, "부산"}, {19, "사업재편"}, {20, "20230601"}};
    // Each case gives a name, the items, whether the check passes, and the rows it must yield in
    // that order.
    runItemCases(K, UDF_RecSum_83A163, {
        {"clean", clean, true, {}},
        {"everything missing",
         {{2, "001"}},
         false,
         {row(K, 3, NotEntered), row(K, 4, NotEnteredGa), row(K, 5, NotEntered), row(K, 6, "", "이 없는 코드입니다."),
          row(K, 7, NotEntered), row(K, 8, NotEntered), row(K, 9, NotEnteredGa), row(K, 11, NotEntered),
          row(K, 12, NotEntered), row(K, 13, NotEntered), row(K, 14, "", "이 없는 코드입니다."), row(K, 15, NotEntered),
          row(K, 16, NotEntered), row(K, 17, NotEnteredGa), row(K, 19, NotEnteredGa), row(K, 20, NotEntered)}},
        {"dates that are no dates", with(clean, {{7, "20231301"}, {20, "2023"}}), false,
         {row(K, 7, "20231301", BadDate), row(K, 20, "2023", BadDate)}},
        {"number with a sign, unknown business type", with(clean, {{2, "-1"}, {14, "123456"}}), false,
         {row(K, 2, "-01", CheckIt), row(K, 14, "123456", "이 없는 코드입니다.")}},
    });
}

// 84A163 and 85A163 share one layout: the amount sits at item 10 or 11, and only 85A163 also
// requires item 9.
TEST_F(ApplicationChecks, AssetExchangeLines) {
    for (const std::string K : {"84A163", "85A163"}) {
        // The value of K picks the check, the amount item and the clean line for that record.
        const bool acquired = K == "85A163";
        const int amount = acquired ? 11 : 10;
        TRecordCheck* check = acquired ? UDF_RecSum_85A163 : UDF_RecSum_84A163;
        const Items line = acquired ? Items{{2, "001"}, {3, "000001"}, {4, "토지"}, {5, "서울"}, {7, "20200101"},
                                            {8, "공장"}, {9, "교환"}, {11, "5000"}}
                                    : Items{{2, "001"}, {3, "000001"}, {4, "토지"}, {5, "서울"}, {7, "20200101"},
                                            {8, "공장"}, {10, "5000"}};
        // Expected rows follow item order, so item 9 is appended after item 8 only for 85A163.
        std::vector<std::string> missing{row(K, 4, NotEntered), row(K, 5, NotEnteredGa), row(K, 7, NotEntered),
                                         row(K, 8, NotEnteredGa)};
        if (acquired) missing.push_back(row(K, 9, NotEnteredGa));
        // Required items are tested only on a line with an amount that is not serial 999999; a
        // totals line passes with the amount alone. When the amount in the trailing list is used,
        // the only expected row is the plain exception row.
        runItemCases(K, check, {
            {"clean", line, true, {}},
            {"line with an amount and nothing else", {{2, "001"}, {3, "000002"}, {amount, "5000"}}, false, missing},
            {"date that is no date", with(line, {{7, "20201301"}}), false, {row(K, 7, "20201301", BadDate)}},
            {"line without amount", {{2, "001"}, {3, "000003"}}, true, {}},
            {"totals line", {{2, "001"}, {3, "999999"}, {amount, "5000"}}, true, {}},
            {"number and serial", with(line, {{2, "-1"}, {3, "12345"}}), false,
             {row(K, 2, "-01", CheckIt), row(K, 3, "12345", CheckIt)}},
            {"totals line amount that does not convert", {{2, "001"}, {3, "999999"}}, false,
             {plainExceptionRow(prefix(K))}, {amount}},
        });
    }
}

// Both records check an income sum, a 90 % deduction cut to whole won, and an answer that depends
// on deduction against limit.
TEST_F(ApplicationChecks, IncomeDeductions) {
    std::string K = "83A164";
    // 90 % of 1,005 is 904.5: 904.
    const Items a{{2, "1005"}, {3, "100"}, {4, "50"}, {5, "50"}, {8, "1005"}, {9, "904"}, {10, "904"}, {11, "01"}};
    // within covers a deduction at or below the limit with a wrong answer; over covers one above
    // the limit. Amounts appear with thousands separators, e.g. "1,005".
    const auto within = [&](const std::string& K, int d, int l, int ans, const std::string& vd, const std::string& vl,
                            const std::string& va) {
        return prefix(K) + CV(K, d, vd) + "가 " + CV(K, l, vl) + "보다 작거나 같으면 " + CV(K, ans, va) +
               "는 '01:해당'이어야 합니다.";
    };
    const auto over = [&](const std::string& K, int d, int l, int ans, const std::string& vd, const std::string& vl,
                          const std::string& va) {
        return prefix(K) + CV(K, d, vd) + "가 " + CV(K, l, vl) + "보다 크면 " + CV(K, ans, va) +
               "는 '02:해당없슴'이어야 합니다.";
    };
    // In "half won not cut", 905 against limit 905 raises no answer row; only the 90 % row fails,
    // because 904.5 counts as 904. In "income off" only the income row appears, since item 9 is
    // compared with item 8 as entered.
    runItemCases(K, UDF_RecSum_83A164, {
        {"deduction equal to the limit", a, true, {}},
        {"deduction above the limit", with(a, {{10, "903"}}), false, {over(K, 9, 10, 11, "904", "903", "01")}},
        {"answer 02 within the limit", with(a, {{11, "02"}}), false, {within(K, 9, 10, 11, "904", "904", "02")}},
        {"half won not cut", with(a, {{9, "905"}, {10, "905"}}), false,
         {prefix(K) + CV(K, 9, "905") + "가 " + CV(K, 8, "1,005") + " x 90% 와 일치하지 않습니다."}},
        {"income off", with(a, {{7, "1"}}), false,
         {prefix(K) + CV(K, 8, "1,005") + "이 " + CV(K, 2, "1,005") + " - " + CV(K, 3, "100") + " + " +
          CV(K, 4, "50") + " + " + CV(K, 5, "50") + " - " + CV(K, 6, "0") + " - " + CV(K, 7, "1") +
          "과 일치하지 않습니다."}},
    });
    // Item 6 is 2 + 3 - 4 - 5 = 1,000, and item 7 is 90 % of it = 900.
    K = "83A169";
    const Items b{{2, "1000"}, {6, "1000"}, {7, "900"}, {8, "900"}, {9, "01"}};
    // The current amounts are 13 and 14. Once either is entered, dates 11 and 12 and kind 16 are
    // required, and the kind must be 1 or 2.
    const Items dated = with(b, {{11, "20230101"}, {12, "20231231"}, {13, "100"}, {16, "1"}});
    // With b, items 13 and 14 are empty, so blank dates and kind raise nothing. Making item 13
    // unconvertible still yields the exception row.
    runItemCases(K, UDF_RecSum_83A169, {
        {"no current amounts: nothing more is tested", b, true, {}},
        {"one won above the limit", with(b, {{8, "899"}}), false, {over(K, 7, 8, 9, "900", "899", "01")}},
        {"answer 02 within the limit, empty dates untested", with(b, {{9, "02"}}), false,
         {within(K, 7, 8, 9, "900", "900", "02")}},
        {"ninety percent off", with(b, {{7, "899"}, {8, "899"}}), false,
         {prefix(K) + CV(K, 7, "899") + "가 " + CV(K, 6, "1,000") + " x 90% 와 일치하지 않습니다."}},
        {"income off", with(b, {{5, "1"}}), false,
         {prefix(K) + CV(K, 6, "1,000") + "이 " + CV(K, 2, "1,000") + " + " + CV(K, 3, "0") + " - " + CV(K, 4, "0") +
          " - " + CV(K, 5, "1") + "과 일치하지 않습니다."}},
        {"current amounts with dates and kind", dated, true, {}},
        {"current amounts without dates and kind", with(b, {{14, "100"}}), false,
         {row(K, 11, "", CheckIt), row(K, 12, "", CheckIt), row(K, 16, NotEntered)}},
        {"kind 3", with(dated, {{16, "3"}}), false, {row(K, 16, "의 입력값은 '1' 또는 '2' 입니다.")}},
        {"current amount that does not convert", b, false, {plainExceptionRow(prefix(K))}, {13}},
    });
}

// The business numbers (4, 10) need ten digits and the resident numbers (6, 12) digits only. Nine
// digits, a letter or a dash each give a CheckIt row with the value.
TEST_F(ApplicationChecks, CarryOverTaxation) {
    std::string K = "83A167";
    // Items 2 to 7 describe one party and 9 to 13 the other, in the same order.
    const Items basic{{2, "001"}, {3, "갑"}, {4, "1248100998"}, {5, "김"}, {6, "8001011234567"}, {7, "서울"},
                      {9, "을"}, {10, "2208100998"}, {11, "이"}, {12, "8101011234567"}, {13, "부산"}};
    runItemCases(K, UDF_RecSum_83A167, {
        {"clean", basic, true, {}},
        {"nine digits", with(basic, {{10, "220810099"}}), false, {row(K, 10, "220810099", CheckIt)}},
        {"ten characters with a letter", with(basic, {{4, "12481009A8"}}), false,
         {row(K, 4, "12481009A8", CheckIt)}},
        {"number with a dash", with(basic, {{6, "80-01"}, {12, "x"}}), false,
         {row(K, 6, "80-01", CheckIt), row(K, 12, "x", CheckIt)}},
        {"everything missing", {{2, "A"}}, false,
         {row(K, 2, "A", CheckIt), row(K, 3, NotInput), row(K, 4, NotInput), row(K, 5, NotInput), row(K, 6, NotInput),
          row(K, 7, NotInput), row(K, 9, NotInput), row(K, 10, NotInput), row(K, 11, NotInput), row(K, 12, NotInput),
          row(K, 13, NotInput)}},
    });
    // A line without amounts has only its number and serial tested, and serial "1" is rejected.
    // Unlike 84A163, a line with amount 11 needs items 4, 5, 7 and 9 even on serial 999999.
    K = "84A167";
    const Items item{{2, "001"}, {3, "000001"}, {4, "토지"}, {5, "서울"}, {7, "20200101"}, {8, "100"},
                     {9, "20230101"}, {10, "200"}, {11, "50"}};
    runItemCases(K, UDF_RecSum_84A167, {
        {"clean", item, true, {}},
        {"line without amounts: number and serial only", {{2, "A"}, {3, "1"}}, false,
         {row(K, 2, "A", CheckIt), row(K, 3, "1", CheckIt)}},
        {"line with an amount and nothing else, whatever its serial", {{2, "001"}, {3, "999999"}, {11, "5"}}, false,
         {row(K, 4, NotInput), row(K, 5, NotInput), row(K, 7, NotInput), row(K, 9, NotInput)}},
        {"dates that are no dates", with(item, {{7, "20201301"}, {9, "2023"}}), false,
         {row(K, 7, "20201301", BadDate), row(K, 9, "2023", BadDate)}},
        {"amount that does not convert", {{2, "001"}, {3, "000001"}}, false, {plainExceptionRow(prefix(K))}, {10}},
    });
    // Item 6 must be 3 - 5 = 1,000 - 400 = 600, and kind 7 must be 1 or 2. With no amounts, the
    // kind is not tested.
    K = "85A167";
    const Items net{{2, "001"}, {3, "1000"}, {4, "토지"}, {5, "400"}, {6, "600"}, {7, "1"}};
    runItemCases(K, UDF_RecSum_85A167, {
        {"clean", net, true, {}},
        {"no amounts: kind untested", {{2, "001"}}, true, {}},
        {"net assets off", with(net, {{6, "601"}}), false,
         {prefix(K) + CV(K, 6, "601") + "이 " + CV(K, 3, "1,000") + " - " + CV(K, 5, "400") + "과 일치하지 않습니다."}},
        {"texts missing", with(net, {{4, ""}, {7, ""}}), false, {row(K, 4, NotEntered), row(K, 7, NotEntered)}},
        {"kind 3", with(net, {{7, "3"}}), false, {row(K, 7, "의 입력값은 '1' 또는 '2' 입니다.")}},
    });
}

// Date 7 is reported with BadDate but date 14 with CheckIt, even for "x". A missing business
// number 4 also gets BadDate with an empty value.
TEST_F(ApplicationChecks, ShareGainDeferral) {
    std::string K = "83A168";
    const Items basic{{2, "001"}, {4, "1248100998"}, {7, "20230101"}, {8, "20230201"}, {9, "모회사"}, {10, "1248100998"},
                      {11, "김"}, {12, "1101111234567"}, {13, "서울"}, {14, "20000101"}, {15, "자회사"},
                      {16, "2208100998"}, {17, "이"}, {18, "1101111234568"}, {19, "부산"}};
    runItemCases(K, UDF_RecSum_83A168, {
        {"clean", basic, true, {}},
        {"letter in a number", with(basic, {{16, "22081009A8"}}), false, {row(K, 16, "22081009A8", CheckIt)}},
        {"dates that are no dates", with(basic, {{7, "20231301"}, {14, "x"}}), false,
         {row(K, 7, "20231301", BadDate), row(K, 14, "x", CheckIt)}},
        {"everything missing", {{2, "001"}}, false,
         {row(K, 4, "", BadDate), row(K, 7, NotInput), row(K, 8, NotInput), row(K, 9, NotEntered),
          row(K, 10, NotInputPassive), row(K, 11, NotEntered), row(K, 12, NotInputPassive), row(K, 13, NotEntered),
          row(K, 14, "", CheckIt), row(K, 15, NotEntered), row(K, 16, NotInputPassive), row(K, 17, NotEntered),
          row(K, 18, NotInputPassive), row(K, 19, NotEntered)}},
    });
    K = "84A168";
    runItemCases(K, UDF_RecSum_84A168, {
        {"clean", {{2, "001"}, {3, "000001"}, {4, "20230101"}}, true, {}},
        {"totals line without a date", {{2, "001"}, {3, "999999"}}, true, {}},
        {"detail line without a date", {{2, "-1"}, {3, "000001"}}, false,
         {row(K, 2, "-01", CheckIt), row(K, 4, "", CheckIt)}},
    });
}

// In the clean record, 7 ≤ 6 and 7 ≤ 8 (500 ≤ 1,000, 800), 12 = 10 - 11 = 80, 13 = 10 = 100, 14 ≥
// 10 - 12 = 20, and 15 = 13 - 14 = 70 ≤ 12.
TEST_F(ApplicationChecks, LossCarryBackRefund) {
    const std::string K = "83A170";
    const std::string P = prefix(K);
    const Items clean{{2, "20220101"}, {3, "20221231"}, {4, "20210101"}, {5, "20211231"}, {6, "1000"}, {7, "500"},
                      {8, "800"}, {10, "100"}, {11, "20"}, {12, "80"}, {13, "100"}, {14, "30"}, {15, "70"}};
    // A bank code in 16 needs an account in 19, and an unknown code yields both rows. An account
    // without a bank is not tested. In "tax sums", 15 = 99 - 18 = 81 ≤ 81 raises nothing, while 14
    // = 18 < 100 - 81 = 19 fails. The difference and the bound for 15 share one row, raised
    // whether either or both fail.
    runItemCases(K, UDF_RecSum_83A170, {
        {"clean without a bank", clean, true, {}},
        {"bank with account", with(clean, {{16, "002"}, {19, "12345"}}), true, {}},
        {"unknown bank without account", with(clean, {{16, "001"}}), false,
         {P + CV(K, 16, "001") + "는 없는 코드입니다.", P + CV(K, 16, "001") + "에 대한 " + C(K, 19) + NotEnteredGa}},
        {"account with a dash", with(clean, {{16, "002"}, {19, "123-45"}}), false,
         {P + CV(K, 19, "123-45") + " 를 확인하십시오.(정수형식점검)"}},
        {"account without a bank", with(clean, {{19, "x"}}), true, {}},
        {"dates", with(clean, {{2, "2022"}, {5, ""}}), false, {row(K, 2, "2022", CheckIt), row(K, 5, "", CheckIt)}},
        {"loss carried back above both bounds", with(clean, {{7, "1200"}}), false,
         {P + CV(K, 7, "1,200") + "은 " + CV(K, 6, "1,000") + "보다 작거나 같아야 합니다.",
          P + CV(K, 7, "1,200") + "은 " + CV(K, 8, "800") + "보다 작거나 같아야 합니다."}},
        {"tax sums", with(clean, {{12, "81"}, {13, "99"}, {14, "18"}, {15, "81"}}), false,
         {P + CV(K, 12, "81") + "이 " + CV(K, 10, "100") + " - " + CV(K, 11, "20") + "과 일치하지 않습니다.",
          P + CV(K, 13, "99") + "이 " + CV(K, 10, "100") + "과 일치하지 않습니다.",
          P + CV(K, 14, "18") + "은 " + CV(K, 10, "100") + " - " + CV(K, 12, "81") + "보다 크거나 같아야 합니다."}},
        {"refund equal to its difference but above the tax", with(clean, {{13, "200"}, {15, "170"}}), false,
         {P + CV(K, 13, "200") + "이 " + CV(K, 10, "100") + "과 일치하지 않습니다.",
          P + CV(K, 15, "170") + "이 " + CV(K, 13, "200") + " - " + CV(K, 14, "30") + "과 같지 않거나, " +
              CV(K, 12, "80") + "보다 큽니다."}},
        {"refund off and above the tax: one row", with(clean, {{15, "90"}}), false,
         {P + CV(K, 15, "90") + "이 " + CV(K, 13, "100") + " - " + CV(K, 14, "30") + "과 같지 않거나, " +
          CV(K, 12, "80") + "보다 큽니다."}},
    });
}

// Ratio 6 holds thousandths of a percent: "025010" is 25.010 %. Against 100 / 400 = 25 %, "025009"
// passes and "025010" fails, so only the hundredths count.
TEST_F(ApplicationChecks, DisasterLoss) {
    const std::string K = "83A171";
    const std::string P = prefix(K);
    const Items clean{{3, "20230101"}, {4, "400"}, {5, "100"}, {6, "025000"}, {7, "화재"}};
    // With assets 4 at zero the ratio is skipped, so there is no division by zero. A blank date 3
    // gets BadDate, and a blank reason 7 gets NotEnteredGa.
    runItemCases(K, UDF_RecSum_83A171, {
        {"clean", clean, true, {}},
        {"ratio at the top of its tenth", with(clean, {{6, "025009"}}), true, {}},
        {"ratio one tenth above", with(clean, {{6, "025010"}}), false,
         {P + C(K, 6) + "(25.01%)이 " + CV(K, 5, "100") + " / " + CV(K, 4, "400") + " x 100% 와 일치하지 않습니다."}},
        {"29 of 100 is 29 % in extended (in double it would be cut to 28.99)",
         with(clean, {{4, "100"}, {5, "29"}, {6, "029000"}}), true, {}},
        {"no assets: ratio untested", with(clean, {{4, "0"}, {6, "000001"}}), true, {}},
        {"date and reason missing", with(clean, {{3, ""}, {7, ""}}), false,
         {row(K, 3, "", BadDate), row(K, 7, NotEnteredGa)}},
        {"loss that does not convert", clean, false, {plainExceptionRow(P)}, {5}},
    });
}

}  // namespace
