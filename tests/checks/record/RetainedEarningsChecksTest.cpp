// The checks of the subsidies received (83A141) and of the appropriation of retained earnings
// with the disposition of deficit (83A142): kinds and dates of the subsidy lines; the sums of
// both statements, the business code and the return's form, the revision of the deficit total.
#include "tests/checks/record/RecordChecksFixture.h"

namespace {

// Message tail for a sum that does not match, used by the 83A142 rows.
const std::string Gwa = "과 일치하지 않습니다.";

class RetainedEarningsChecks : public RecordChecksTest {};

// Kinds 21, 22 and 31 need an asset amount other than 0 and a valid date in item 9. A kind outside
// the list, such as 12, gives the kind row and, without a date, the date row as well. The totals
// line is checked like any other line. The last case passes item 10 in the extra argument and
// expects only the plain exception row.
TEST_F(RetainedEarningsChecks, Subsidies) {
    const std::string K = "83A141", P = prefix(K);
    const Items clean{{2, "000001"}, {3, "20230105"}, {4, "지급자"}, {5, "1248100998"}, {6, "연구보조금"}, {7, "11"}};
    const Items asset = with(clean, {{7, "21"}, {9, "20230301"}, {10, "5000"}});
    // Row for item 9 with the given value; an empty value stands for a missing date.
    auto dateRow = [&](const std::string& v) { return P + CV(K, 9, v) + "을 확인하십시오."; };
    // Row listing the accepted kinds, expected whenever item 7 holds anything else, including
    // blank.
    const std::string kindRow = P + C(K, 7) + "는 11, 21, 22, 31 입니다.";
    runItemCases(K, UDF_RecSum_83A141, {
        {"kind 11 without asset or date", clean, true, {}},
        {"kind 21 with asset and date", asset, true, {}},
        {"kind 21 without asset", with(asset, {{10, "0"}}), false,
         {P + C(K, 7) + "이 '21', '22', '31' 인 경우 " + C(K, 10) + "이 '0'일 수 없습니다."}},
        {"kind 22 with a bad date", with(asset, {{7, "22"}, {9, "20231301"}}), false, {dateRow("20231301")}},
        {"kind 12 without date", with(clean, {{7, "12"}}), false, {kindRow, dateRow("")}},
        {"kind 12 with a date", with(clean, {{7, "12"}, {9, "20230301"}}), false, {kindRow}},
        {"five-digit serial", with(clean, {{2, "00001"}}), false, {P + CV(K, 2, "00001") + "를 확인하십시오."}},
        {"serial with a letter", with(clean, {{2, "00000A"}}), false, {P + CV(K, 2, "00000A") + "를 확인하십시오."}},
        {"totals line is tested too", with(clean, {{2, "999999"}, {7, ""}}), false, {kindRow, dateRow("")}},
        {"bad receipt date, texts missing", with(clean, {{3, "20230230"}, {4, ""}, {5, ""}, {6, ""}}), false,
         {P + CV(K, 3, "20230230") + "를 확인하십시오.", P + C(K, 4) + "이 입력되지 않았습니다.",
          P + C(K, 5) + "가 올바르지 않습니다.", P + C(K, 6) + "이 입력되지 않았습니다."}},
        {"blank asset amount of kind 31", with(asset, {{7, "31"}}), false, {plainExceptionRow(P)}, {10}},
    });
}

// Appropriation side only: retained earnings 150 (100 brought forward, 50 net income), 10
// transferred in, 50 appropriated (20 legal reserve, 30 cash dividends), 110 carried forward.
const Items Appropriation{{2, "20240315"}, {3, "150"}, {4, "100"}, {8, "50"}, {9, "10"}, {10, "160"}, {11, "50"},
                          {12, "20"},      {15, "30"}, {16, "30"}, {21, "110"}};
// Deficit side only, as the new form books it: 100 brought forward, carried forward.
const Items Deficit{{2, "20240315"}, {22, "100"}, {23, "100"}, {33, "100"}};

// Adds a helper that writes the return's header. Each phase of these tests writes its own header
// first, because the outcome depends on the form code, the main business code and the start of the
// business year.
class AppropriationCheck : public RetainedEarningsChecks {
protected:
    void returnHeader(const std::string& docum, const std::string& busnTp, const std::string& from) {
        header({{"docum_cd", docum}, {"main_busntp_cd", busnTp}, {"busn_year_fr_dt", from}});
    }
};

// With the year starting in 2006 the old form applies, so the deficit booked as the new form does
// fails the old sign rule. In the negative set, 3 is -200 + 50 = -150, 10 is -150 + 10 = -140 and
// 21 is -140 - 50 = -190. The interim dividend is subtracted, so -5 also breaks the sum: 100 + 0 +
// 0 + 5 + 50 = 155, not 150.
TEST_F(AppropriationCheck, OldForm) {
    const std::string K = "83A142", P = prefix(K);
    const std::string negativeTen = P + C(K, 10) + "가 '0'보다 적은 경우 " +
                                    "I.처분전이익잉여금 항목들의 값을 I.처분전결손금 항목들에 입력해야 합니다.";
    // Retained earnings below 0 on the appropriation side.
    const Items negative = with(Appropriation, {{4, "-200"}, {3, "-150"}, {10, "-140"}, {21, "-190"}});
    returnHeader("A100", "151100", "20061201");
    runItemCases(K, UDF_RecSum_83A142, {
        {"clean", Appropriation, true, {}},
        {"bad date", with(Appropriation, {{2, "20241301"}}), false, {P + CV(K, 2, "20241301") + "을 확인하십시오."}},
        {"negative interim dividend", with(Appropriation, {{7, "-5"}}), false,
         {P + CV(K, 7, "-5") + "은 '0'보다 크거나 같아야 합니다",
          P + CV(K, 3, "150") + "이 " + CV(K, 4, "100") + " + " + CV(K, 5, "0") + " + " + CV(K, 6, "0") + " - " +
              CV(K, 7, "-5") + " + " + CV(K, 8, "50") + Gwa}},
        {"negative total on the appropriation side", negative, false, {negativeTen}},
        {"deficit booked as the new form does", Deficit, false,
         {P + CV(K, 22, "100") + "이 (" + CV(K, 24, "0") + " + " + CV(K, 23, "100") + " + " + CV(K, 25, "0") + " - " +
          CV(K, 26, "0") + " - " + CV(K, 27, "0") + ") * -1 " + Gwa}},
        {"deficit as the old form books it", with(Deficit, {{22, "-100"}, {33, "-100"}}), false,
         {P + CV(K, 22, "-100") + "이 \"0\"보다 작으면, 1.이익잉여금처분계산서에 입력을 하는 경우이거나, " +
          "코드31.전기이월이익잉여금 또는 코드35.당기순손실의 값에 대한 표현이 잘못 되어 있을 수 있습니다. " +
          "다시 확인하십시오."}},
    });
    // With business code 651100 a negative total is accepted while dividends are paid. Without
    // dividends, or with deficit items added, the same set is refused.
    returnHeader("A100", "651100", "20061201");
    runItemCases(K, UDF_RecSum_83A142, {
        {"financial business paying dividends", negative, true, {}},
        {"financial business with deficit items", with(negative, {{26, "1"}, {22, "1"}, {33, "1"}}), false,
         {P + C(K, 10) + "가 '0'보다 작고, " + C(K, 15) + "가 '0'이 아닌 경우 " +
              "I.처분전결손금 항목들의 값을 I.처분전이익잉여금 항목들에 입력해야 합니다.",
          P + "이익잉여금처분계산서와 결손금처분계산서는 동시에 입력될 수 없습니다."}},
        {"financial business without dividends", with(negative, {{15, "0"}, {16, "0"}, {11, "20"}, {21, "-160"}}),
         false, {negativeTen}},
    });
}

// A year starting in 2007 brings the new form, where the deficit statement passes. Its total is 24
// + 23 + 25 + 26 + 27, so 0 + 100 + 0 + 0 + 5 = 105 does not match 100.
TEST_F(AppropriationCheck, NewFormAndReturnForm) {
    const std::string K = "83A142", P = prefix(K);
    const Items both = with(Appropriation, Deficit);
    returnHeader("A100", "151100", "20070101");
    runItemCases(K, UDF_RecSum_83A142, {
        {"deficit statement", Deficit, true, {}},
        {"deficit total off", with(Deficit, {{27, "5"}}), false,
         {P + CV(K, 22, "100") + "이 (" + CV(K, 24, "0") + " + " + CV(K, 23, "100") + " + " + CV(K, 25, "0") + " + " +
          CV(K, 26, "0") + " + " + CV(K, 27, "5") + ") " + Gwa}},
        {"both statements", both, false, {P + "이익잉여금처분계산서와 결손금처분계산서는 동시에 입력될 수 없습니다."}},
    });
    // An A260 return accepts both statements together, while an A100 return does not.
    returnHeader("A260", "151100", "20070101");
    runItemCases(K, UDF_RecSum_83A142, {{"both statements on an A260 return", both, true, {}}});
    // With the header table empty, the old form's sign rule and the rule against both statements
    // apply together.
    clearTable("bnak1750");
    runItemCases(K, UDF_RecSum_83A142, {
        {"no header: old form, and the both-statements rule applies", with(both, {{22, "-100"}, {33, "-100"}}),
         false,
         {P + CV(K, 22, "-100") + "이 \"0\"보다 작으면, 1.이익잉여금처분계산서에 입력을 하는 경우이거나, " +
              "코드31.전기이월이익잉여금 또는 코드35.당기순손실의 값에 대한 표현이 잘못 되어 있을 수 있습니다. " +
              "다시 확인하십시오.",
          P + "이익잉여금처분계산서와 결손금처분계산서는 동시에 입력될 수 없습니다."}},
    });
    // Here the sums are kept consistent (100 + 50 + 5 = 155, 155 + 10 = 165, 165 - 50 = 115), so
    // only the negative row appears before a start date that is not a number ends the check.
    returnHeader("A100", "151100", "x");
    runItemCases(K, UDF_RecSum_83A142, {
        {"start not a number at the deficit total", with(Appropriation, {{7, "-5"}, {3, "155"}, {10, "165"},
                                                                              {21, "115"}}),
         false, {P + CV(K, 7, "-5") + "은 '0'보다 크거나 같아야 합니다", plainExceptionRow(P)}},
    });
}

}  // namespace
