// The checks of the computation of additional tax payable (83A150, 84A150, 85A150), the summary
// of reductions subject to the rural-development tax (83A151), the SME review sheet (83A152)
// and the applications for tax credits and reductions (83A165, 83A166).
#include <initializer_list>

#include "tests/checks/record/RecordChecksFixture.h"

namespace {

// Adds one helper to the record fixture, `terms`, which builds the long sums that the checks quote
// when a total is off.
class AdditionalTaxChecks : public RecordChecksTest {
protected:
    // "Cn(v) + Cm(v) + ..." with every item shown from `values` or as 0.
    static std::string terms(const std::vector<std::string>& C, std::initializer_list<int> items, const Items& values,
                             const std::string& join = " + ") {
        // Builds the sum in the order of `items`, not `values`, because the expected rows quote
        // summands in that order. An absent item is quoted as "0". For example, items {3, 7} with
        // values {{3, "1"}} give cv(C, 3, "1") + " + " + cv(C, 7, "0").
        std::string out;
        for (int n : items) {
            // The separator goes only between items, so one item gives no separator and an empty
            // list gives an empty string.
            if (!out.empty()) out += join;
            const auto it = values.find(n);
            out += cv(C, n, it == values.end() ? "0" : it->second);
        }
        return out;
    }
};

// Tax-equivalent 1,234,567 at a daily rate of 0.00022 over 100 days is 27,160.474 won: the
// band is 17,160 to 37,160 once both bounds are cut.
TEST_F(AdditionalTaxChecks, ReversedReserves) {
    const std::string kind = "83A150";
    const std::string P = prefix(kind);
    const auto C = captions(kind);
    // The base line passes every rule. Reserve 7 is 500 - 200 = 300, and interest 11 is the
    // computed 27,160. The 2200 in item 9 is the daily rate that the row shows as 0.00022.
    const Items line{{2, "000001"}, {3, "준비금"}, {4, "2020"}, {5, "500"}, {6, "200"}, {7, "300"},
                     {8, "1234567"}, {9, "2200"}, {10, "100"}, {11, "27160"}};
    // Builds the band row for a given interest. The bounds stay fixed because items 8 to 10 are
    // the same in every case that uses it.
    auto band = [&](const std::string& v11) {
        return P + cv(C, 11, v11) + "은 법인세상당액(1,234,567) * 이율(일변)(0.00022) * 기간(100)의 계산값이 (17,160 ~ 37,160)" +
               "범위 이내 이어야 합니다. ";
    };
    // Both bounds are inclusive: 17,160 and 37,160 pass, and one won outside either fails. A
    // negative interest is still tested against the band, after the row for blank text 3. A line
    // with no interest passes even with text 3 empty and reserve 9 unequal to 0 - 0. A totals line
    // (999999) also passes. In the last case, 999,999,999,999,999 x about 1,000 x 999,999 is near
    // 10^24, past the 64-bit range, so only the exception row is expected.
    runItemCases(kind, UDF_RecSum_83A150, {
        {"interest as computed", line, true, {}},
        {"interest on the lower bound", with(line, {{11, "17160"}}), true, {}},
        {"interest on the upper bound", with(line, {{11, "37160"}}), true, {}},
        {"one won below", with(line, {{11, "17159"}}), false, {band("17,159")}},
        {"one won above", with(line, {{11, "37161"}}), false, {band("37,161")}},
        {"negative interest is tested", with(line, {{11, "-5"}, {3, ""}}), false,
         {P + C[3] + "이 입력되지 않았습니다.", band("-5")}},
        {"impossible year and reserve off", with(line, {{4, "19x9"}, {7, "301"}}), false,
         {P + cv(C, 4, "19x9") + "가 올바르지 않습니다.",
          P + cv(C, 7, "301") + "가 " + cv(C, 5, "500") + " - " + cv(C, 6, "200") + "과 일치하지 않습니다."}},
        {"line without interest", {{2, "000001"}, {7, "9"}}, true, {}},
        {"totals line", {{2, "999999"}, {11, "5"}}, true, {}},
        {"serial of five characters", with(line, {{2, "00001"}}), false, {P + cv(C, 2, "00001") + "를 확인하십시오."}},
        {"interest beyond 64 bits ends in the exception row",
         with(line, {{8, "999999999999999"}, {9, "9999999999"}, {10, "999999"}}), false, {plainExceptionRow(P)}},
    });
}

TEST_F(AdditionalTaxChecks, IncomeDeductions) {
    const std::string kind = "84A150";
    const std::string P = prefix(kind);
    const auto C = captions(kind);
    // Interest 10 is 1,000,000 x 0.00025 x 365 = 91,250, and total 11 is 1,000,000 + 91,250 =
    // 1,091,250, so the base line passes.
    const Items line{{2, "000001"}, {3, "소득공제"}, {4, "2021"}, {5, "조특법"}, {7, "1000000"}, {8, "2500"},
                     {9, "365"},    {10, "91250"}, {11, "1091250"}};
    // Each band case moves total 11 together with interest 10 (1,101,249 = 1,000,000 + 101,249),
    // so only the band rule can fail. A line without a total passes, and missing texts 3 and 5 are
    // reported in item order.
    runItemCases(kind, UDF_RecSum_84A150, {
        {"interest and total", line, true, {}},
        {"line without a total", {{2, "000001"}, {10, "5"}}, true, {}},
        {"texts missing", with(line, {{3, ""}, {5, ""}}), false,
         {P + C[3] + "이 입력되지 않았습니다.", P + C[5] + "가 입력되지 않았습니다."}},
        // 1,000,000 x 0.00025 x 365 comes out just below 91,250 in extended: the band is
        // 81,249 to 101,249.
        {"interest at the top of its band", with(line, {{10, "101249"}, {11, "1101249"}}), true, {}},
        {"interest beyond its band", with(line, {{10, "101250"}, {11, "1101250"}}), false,
         {P + cv(C, 10, "101,250") + "은 " + cv(C, 7, "1,000,000") + " x " + cv(C, 8, "0.00025") + " x " + cv(C, 9, "365") +
          "의 계산값이 (81,249 ~ 101,249)범위 이내 이어야 합니다. "}},
        {"total off", with(line, {{11, "1091251"}}), false,
         {P + cv(C, 11, "1,091,251") + "이 " + cv(C, 7, "1,000,000") + " + " + cv(C, 10, "91,250") + "과 일치하지 않습니다."}},
    });
}

TEST_F(AdditionalTaxChecks, RecapturedCredits) {
    const std::string kind = "85A150";
    const std::string P = prefix(kind);
    const auto C = captions(kind);
    // Same figures as 84A150, one item lower: amount 6, rate 7, days 8, interest 9, total 10.
    const Items line{{2, "000001"}, {3, "감면"}, {4, "2021"}, {5, "조특법"}, {6, "1000000"}, {7, "2500"},
                     {8, "365"},    {9, "91250"}, {10, "1091250"}};
    // With interest and total absent, the line passes despite year "x", but the serial is still
    // tested, so serial "1" fails. A subtotal serial 999998 passes, and the lower bound 81,249 is
    // inclusive. The last case fixes the row order: text 3, year 4, text 5, then total 10 (1
    // against 1,000,000 + 91,250).
    runItemCases(kind, UDF_RecSum_85A150, {
        {"interest and total", line, true, {}},
        {"interest and total 0 end the check", {{2, "000001"}, {6, "7"}, {4, "x"}}, true, {}},
        {"interest and total 0 with a bad serial", {{2, "1"}}, false, {P + cv(C, 2, "1") + "를 확인하십시오."}},
        {"subtotal line", {{2, "999998"}, {9, "5"}}, true, {}},
        {"interest at the bottom of its band", with(line, {{9, "81249"}, {10, "1081249"}}), true, {}},
        {"interest below its band", with(line, {{9, "81248"}, {10, "1081248"}}), false,
         {P + cv(C, 9, "81,248") + "은 " + cv(C, 6, "1,000,000") + " x " + cv(C, 7, "0.00025") + " x " + cv(C, 8, "365") +
          "의 계산값이 (81,249 ~ 101,249)범위 이내 이어야 합니다. "}},
        {"texts, year and total", with(line, {{3, ""}, {4, "0000"}, {5, ""}, {10, "1"}}), false,
         {P + C[3] + "이 입력되지 않았습니다.", P + cv(C, 4, "0000") + "가 올바르지 않습니다.", P + C[5] + "가 입력되지 않았습니다.",
          P + cv(C, 10, "1") + "이 " + cv(C, 6, "1,000,000") + " + " + cv(C, 9, "91,250") + "과 일치하지 않습니다."}},
    });
}

TEST_F(AdditionalTaxChecks, RuralTaxReductions) {
    const std::string kind = "83A151";
    const std::string P = prefix(kind);
    const auto C = captions(kind);
    // Three general reductions summing to 10: the first, a middle and the last summand of total
    // 33.
    const Items parts{{11, "5"}, {55, "3"}, {32, "2"}};
    // Total 33 sums 31 items in form order, which leaves out 18, 21 and 23. Item 23 is a deleted
    // code and must be 0. Cooperative tax 36 is 34 x 35 cut, not rounded: 1,001 x 15 % = 150.15
    // gives 150, so 151 fails. Giving general items 11 and 33 together with cooperative item 37
    // produces one row of its own. There is no total row there, because 33 = 500 matches its only
    // summand.
    runItemCases(kind, UDF_RecSum_83A151, {
        {"no reductions", {}, true, {}},
        {"general reductions and their total", with(parts, {{33, "10"}}), true, {}},
        {"total one won off lists every summand", with(parts, {{33, "9"}}), false,
         {P + cv(C, 33, "9") + "가 " +
          terms(C, {11, 12, 13, 44, 45, 46, 47, 48, 14, 15, 16, 17, 19, 20, 22, 24, 25, 40, 26, 41, 27, 49, 50, 28, 42,
                    51, 52, 53, 54, 55, 32},
                parts) +
          "과 일치하지 않습니다."}},
        {"deleted code", {{23, "1"}}, false, {P + cv(C, 23, "1") + "은 삭제된 코드이므로 반드시 0을 기입하여야 합니다."}},
        {"cooperative computation cut at 15 %", {{34, "1001"}, {35, "1500"}, {36, "150"}, {38, "150"}}, true, {}},
        {"cooperative computation rounded", {{34, "1001"}, {35, "1500"}, {36, "151"}, {38, "151"}}, false,
         {P + cv(C, 36, "151") + "이 " + cv(C, 34, "1,001") + " x " + cv(C, 35, "15%") + "과 일치하지 않습니다."}},
        {"both blocks given", {{11, "500"}, {33, "500"}, {37, "1"}}, false,
         {P + "일반법인의 감면세액 항목과 조합법인 등의 감면세액 항목은 같이 입력할 수 없습니다."}},
    });
}

TEST_F(AdditionalTaxChecks, SmeReview) {
    const std::string kind = "83A152";
    const std::string P = prefix(kind);
    const auto C = captions(kind);
    // Base answers: revenue 10 equals 4 = 1,000 with no second business, criteria 11, 20 and 21
    // are answered 1, 23 is 2 and verdict 24 is 1.
    const Items sme{{2, "제조업"}, {4, "1000"}, {10, "1000"}, {11, "1"}, {20, "1"}, {21, "1"}, {23, "2"}, {24, "1"}};
    const std::string answers = " 입력값은 '1', '2' 입니다.";
    // Year 22 must be after 2000. Verdict 24 must follow the answers: all criteria met demands 1;
    // 20 at 2 with 23 at 1 still allows 1; 20 and 23 both at 2 allow 2. An answer of 3 gets its
    // own row and also makes verdict 1 wrong. A second business in 7 makes texts 3, 5 and 6
    // required, and a missing text 2 is reported before total 10 = 4 + 7 + 9.
    runItemCases(kind, UDF_RecSum_83A152, {
        {"SME by all criteria", sme, true, {}},
        {"year 2001", with(sme, {{22, "2001"}}), true, {}},
        {"year 2000", with(sme, {{22, "2000"}}), false, {P + cv(C, 22, "2000") + "가 올바르지 않습니다."}},
        {"all criteria met but answered 2", with(sme, {{24, "2"}}), false, {P + cv(C, 24, "2") + "가 올바르지 않습니다."}},
        {"in its grace period", with(sme, {{20, "2"}, {23, "1"}}), true, {}},
        {"outside the criteria", with(sme, {{20, "2"}, {23, "2"}, {24, "2"}}), true, {}},
        {"blank answer", with(sme, {{24, ""}}), false, {P + cv(C, 24, "") + "가 올바르지 않습니다."}},
        {"criterion answered 3", with(sme, {{11, "3"}}), false,
         {P + cv(C, 11, "3") + answers, P + cv(C, 24, "1") + "가 올바르지 않습니다."}},
        {"second business without its texts", with(sme, {{7, "500"}, {10, "1500"}}), false,
         {P + C[3] + "가 입력되지 않았습니다.", P + C[5] + "가 입력되지 않았습니다.", P + C[6] + "가 입력되지 않았습니다."}},
        {"revenue total off", with(sme, {{10, "999"}, {2, ""}}), false,
         {P + C[2] + "가 입력되지 않았습니다.",
          P + cv(C, 10, "999") + "이 " + cv(C, 4, "1,000") + " + " + cv(C, 7, "0") + " + " + cv(C, 9, "0") +
              "과 일치하지 않습니다."}},
    });
}

TEST_F(AdditionalTaxChecks, CreditAndReductionApplications) {
    const std::string P = prefix("83A165");
    const auto C = captions("83A165");
    // Total 39 sums 17 items, so giving only item 3 as 1 leaves total 0 unequal. The twelve
    // deleted items form one set: giving any one of them yields a single row quoting all twelve,
    // joined by commas.
    runItemCases("83A165", UDF_RecSum_83A165, {
        {"no credits", {}, true, {}},
        {"credit and its total", {{3, "4"}, {49, "5"}, {39, "9"}}, true, {}},
        {"total one won off", {{3, "1"}}, false,
         {P + cv(C, 39, "0") + "이 " +
          terms(C, {3, 7, 12, 16, 18, 20, 22, 24, 26, 30, 32, 34, 41, 43, 45, 47, 49}, {{3, "1"}}) +
          " + 과 일치하지 않습니다."}},
        {"deleted credit lists all twelve items", {{38, "5"}}, false,
         {P + terms(C, {13, 14, 27, 28, 4, 5, 9, 10, 35, 36, 37, 38}, {{38, "5"}}, ", ") +
          "는 삭제된 항목들이므로 입력할 수 없습니다."}},
    });
    const std::string P6 = prefix("83A166");
    const auto C6 = captions("83A166");
    // In 83A166, total 39 sums 20 items, with 41 quoted between 20 and 24 and 43 between 24 and
    // 26. The deleted pair 21 and 22 is reported together even when only 22 is given.
    runItemCases("83A166", UDF_RecSum_83A166, {
        {"reductions and their total", {{3, "4"}, {47, "5"}, {39, "9"}}, true, {}},
        {"total off", {{41, "2"}}, false,
         {P6 + cv(C6, 39, "0") + "이 " +
          terms(C6, {3, 5, 7, 9, 11, 13, 16, 18, 20, 41, 24, 43, 26, 28, 30, 32, 34, 38, 45, 47}, {{41, "2"}}) +
          "과 일치하지 않습니다."}},
        {"deleted reduction", {{22, "5"}}, false,
         {P6 + cv(C6, 21, "0") + ", " + cv(C6, 22, "5") + "는 삭제된 항목들이므로 입력할 수 없습니다."}},
    });
}

}  // namespace
