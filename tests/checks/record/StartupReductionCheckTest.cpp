// The check of the reduction of employment-creating start-ups (83A174): its dates, the
// employee counts, the additional rate that follows the growth of the staff, the total rate
// and the reduction, computed in extended as the form's rules write them.
#include "tests/checks/record/RecordChecksFixture.h"

namespace {

class StartupReductionCheck : public RecordChecksTest {};

TEST_F(StartupReductionCheck, RulesInOrder) {
    const std::string K = "83A174";
    const std::string P = prefix(K);
    const auto row = [&](int n, const std::string& shown, const std::string& ending) {
        return P + CV(K, n, shown) + ending;
    };
    // Staff from 100 to 150: the additional rate is half the growth, 25 %, within 1 point.
    const Items clean{{2, "20200101"}, {3, "202001"}, {4, "1000000"}, {5, "5000"}, {6, "2500"},
                      {7, "150"},      {8, "100"},    {9, "7500"},    {10, "750000"}};
    // The same without amounts, so that the rate alone decides.
    const auto rate6 = [&](const std::string& r6, const std::string& r9) {
        return with(clean, {{4, "0"}, {6, r6}, {9, r9}, {10, "0"}});
    };
    const std::string growthText = "이 ( ( " + CV(K, 7, "150.00") + " - " + CV(K, 8, "100.00") + " ) / " +
                                   CV(K, 8, "100.00") + " ) x 50 / 100 ±1(%) 또는, 50% 한도 중 작은 요율과 일치하지 않습니다.";
    runItemCases(K, UDF_RecSum_83A174, {
        {"clean", clean, true, {}},
        {"dates missing", with(clean, {{2, ""}, {3, ""}}), false,
         {P + C(K, 2) + "이 입력되지 않았습니다.", P + C(K, 3) + "가 입력되지 않았습니다."}},
        {"dates that are no dates", with(clean, {{2, "20201301"}, {3, "202013"}}), false,
         {row(2, "20201301", "이 올바르지 않습니다."), row(3, "202013", "가 올바르지 않습니다.")}},
        {"no staff this year, a negative count the year before", with(clean, {{7, "0"}, {8, "-1"}}), false,
         {row(7, "000000", "는 '0'이하일 수 없습니다."), row(8, "-00001", "는 음수일 수 없습니다.")}},
        {"rate above the limit", with(clean, {{6, "5100"}, {9, "10100"}, {10, "1010000"}}), false,
         {P + CV(K, 6, "51%") + "의 한도값은 '50%'입니다."}},
        {"lowest rate of the band", rate6("2400", "7400"), true, {}},
        {"highest rate of the band", rate6("2600", "7600"), true, {}},
        {"below the band", rate6("2399", "7399"), false, {P + CV(K, 6, "23.99%") + growthText}},
        {"above the band", rate6("2601", "7601"), false, {P + CV(K, 6, "26.01%") + growthText}},
        // 103 against 100 is a growth of 3 %, held as a double just below 0.03: half of it is
        // 149 in hundredths of a per cent, so the band is 49 to 249.
        {"growth of 3 %: the lowest rate of its band", with(rate6("49", "5049"), {{7, "103"}}), true, {}},
        {"growth of 3 %: the highest rate of its band", with(rate6("249", "5249"), {{7, "103"}}), true, {}},
        {"growth of 3 %: 2.5 % lies above its band", with(rate6("250", "5250"), {{7, "103"}}), false,
         {P + CV(K, 6, "2.50%") + "이 ( ( " + CV(K, 7, "103.00") + " - " + CV(K, 8, "100.00") + " ) / " +
          CV(K, 8, "100.00") + " ) x 50 / 100 ±1(%) 또는, 50% 한도 중 작은 요율과 일치하지 않습니다."}},
        {"growth of 3 %: 0.48 % lies below its band", with(rate6("48", "5048"), {{7, "103"}}), false,
         {P + CV(K, 6, "0.48%") + "이 ( ( " + CV(K, 7, "103.00") + " - " + CV(K, 8, "100.00") + " ) / " +
          CV(K, 8, "100.00") + " ) x 50 / 100 ±1(%) 또는, 50% 한도 중 작은 요율과 일치하지 않습니다."}},
        {"staff fell but a rate is given", with(rate6("100", "5100"), {{7, "100"}, {8, "150"}}), false,
         {P + CV(K, 6, "1%") + "은 " + CV(K, 7, "1.00") + " - " + CV(K, 8, "1.50") + "값이 음수일때 '0'이어야 합니다."}},
        {"no staff the year before and no rate", with(rate6("0", "5000"), {{8, "0"}}), true, {}},
        {"no staff the year before but a rate", with(rate6("100", "5100"), {{8, "0"}}), false,
         {P + CV(K, 8, "0") + "이 '0' 일때 " + CV(K, 6, "1%") + "은 '0'이 아니면 오류입니다."}},
        {"total rate and reduction", with(clean, {{9, "7600"}, {10, "750001"}}), false,
         {P + CV(K, 9, "76%") + "이 " + CV(K, 5, "50%") + " + " + CV(K, 6, "25%") + "과 일치하지 않습니다.",
          P + CV(K, 10, "750,001") + "가 " + CV(K, 4, "1,000,000") + " x " + CV(K, 9, "76%") + "와 일치하지 않습니다."}},
        // 100 x (11500 / 10000) is 115 in extended (in double it would be 114).
        {"a reduction of 115 % of 100", with(clean, {{4, "100"}, {5, "9000"}, {6, "2500"}, {9, "11500"}, {10, "115"}}), true, {}},
        {"a count that is no number ends the check", clean, false, {plainExceptionRow(P)}, {}, {{8, "1x"}}},
    });
}

}  // namespace
