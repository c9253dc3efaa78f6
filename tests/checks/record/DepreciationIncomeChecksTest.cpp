// The checks of the depreciation summary (83A135), the income classification (83A136) and
// the income data (83A137): codes, serials, years and identification numbers.
#include "tests/checks/record/RecordChecksFixture.h"

namespace {

class DepreciationIncomeChecks : public RecordChecksTest {};

// K is the record code and P is prefix(K), the text every expected row of this record starts with.
TEST_F(DepreciationIncomeChecks, DepreciationSummary) {
    const std::string K = "83A135", P = prefix(K);
    // In the clean row item 3 is 10, and items 4 to 7 are 4 + 3 + 2 + 1 = 10, so the total holds.
    // The code in item 2 is 1, inside '1' to '7'.
    const Items clean{{2, "1"}, {3, "10"}, {4, "4"}, {5, "3"}, {6, "2"}, {7, "1"}};
    // codeRow builds the row for a bad item-2 code. It quotes the value as read, so an empty code
    // gives "()".
    auto codeRow = [&](const std::string& v) { return P + C(K, 2) + "(" + v + ")는 '1' ~ '7' 입니다."; };
    // "total off" raises item 3 to 11 against 4 + 3 + 2 + 1 = 10. The row quotes every addend with
    // its value through CV.
    runItemCases(K, UDF_RecSum_83A135, {
        {"clean", clean, true, {}},
        {"code 7", with(clean, {{2, "7"}}), true, {}},
        {"code 0", with(clean, {{2, "0"}}), false, {codeRow("0")}},
        {"code 8", with(clean, {{2, "8"}}), false, {codeRow("8")}},
        {"no code", with(clean, {{2, ""}}), false, {codeRow("")}},
        // A byte-wise range would let "10" through; it is no code of the form.
        {"code 10", clean, false, {codeRow("10")}, {}, {{2, "10"}}},
        {"total off", with(clean, {{3, "11"}}), false,
         {P + CV(K, 3, "11") + "이 " + CV(K, 4, "4") + " + " + CV(K, 5, "3") + " + " + CV(K, 6, "2") + " + " +
          CV(K, 7, "1") + "과 일치하지 않습니다."}},
    });
}

TEST_F(DepreciationIncomeChecks, IncomeClassification) {
    const std::string K = "83A136", P = prefix(K);
    // The clean code 13 lies inside 1 to 25 and outside the deleted codes 14 to 20.
    const Items clean{{2, "000001"}, {3, "제조업"}, {6, "13"}};
    auto codeRow = [&](const std::string& v) {
        // The value is quoted after "자료:" exactly as read. The case with a leading blank expects "
        // 14", blank kept.
        return P + C(K, 6) + "는 '1' ~ '25' 입니다.('14','15','16','17','18','19','20' 삭제) - 자료:(" + v + ")";
    };
    // Codes 1 and 25 pass, the deleted 14, 17 and 20 fail, and 0 and 26 fall outside the range. A
    // trailing blank after a valid code passes, but a leading blank does not make a deleted code
    // pass. An empty code expects only plainExceptionRow, with no code row.
    runItemCases(K, UDF_RecSum_83A136, {
        {"clean", clean, true, {}},
        {"code 21", with(clean, {{6, "21"}}), true, {}},
        {"code 1", with(clean, {{6, "1"}}), true, {}},
        {"code 25", with(clean, {{6, "25"}}), true, {}},
        {"code 14", with(clean, {{6, "14"}}), false, {codeRow("14")}},
        {"code 17", with(clean, {{6, "17"}}), false, {codeRow("17")}},
        {"code 20", with(clean, {{6, "20"}}), false, {codeRow("20")}},
        {"code 0", with(clean, {{6, "0"}}), false, {codeRow("0")}},
        {"code 26", with(clean, {{6, "26"}}), false, {codeRow("26")}},
        {"number after a blank", with(clean, {{2, " 12"}}), true, {}},
        {"number with a letter, no subject", with(clean, {{2, "12a"}, {3, ""}}), false,
         {P + CV(K, 2, "12a") + "를 확인하십시오.", P + C(K, 3) + "이 입력되지 않았습니다."}},
        {"code with a trailing blank", clean, true, {}, {}, {{6, "13 "}}},
        {"deleted code after a blank", clean, false, {codeRow(" 14")}, {}, {{6, " 14"}}},
        {"no code", with(clean, {{6, ""}}), false, {plainExceptionRow(P)}},
    });
}

TEST_F(DepreciationIncomeChecks, IncomeData) {
    const std::string K = "83A137", P = prefix(K);
    // Item 9 is absent from the clean row, so the identification-number rule is not met there.
    const Items clean{{2, "000001"}, {3, "1"}, {4, "2023"}, {5, "1000000"}, {7, "홍길동"}};
    // The cases for item 9 show that only ten or thirteen digits pass. Twelve digits, a hyphen or
    // a letter each give this row.
    auto idRow = [&](const std::string& v) { return P + CV(K, 9, v) + "가 올바르지 않습니다."; };
    // The year row is expected for "0000" and for an empty year, while 1800 and 2200 both pass.
    auto yearRow = [&](const std::string& v) { return P + CV(K, 4, v) + "가 올바르지 않습니다."; };
    // Serial 999999 marks a totals line, which passes without kind or year. A five-digit serial is
    // still treated as a detail line, so it gets the serial row and the year row. For "0000x1"
    // with no kind, the rows end with plainExceptionRow, not with a kind row.
    runItemCases(K, UDF_RecSum_83A137, {
        {"clean", clean, true, {}},
        {"ten digits", with(clean, {{9, "1234567890"}}), true, {}},
        {"thirteen digits", with(clean, {{9, "1234567890123"}}), true, {}},
        {"twelve digits", with(clean, {{9, "123456789012"}}), false, {idRow("123456789012")}},
        {"ten with a hyphen", with(clean, {{9, "12345-7890"}}), false, {idRow("12345-7890")}},
        {"ten with a letter", with(clean, {{9, "123456789A"}}), false, {idRow("123456789A")}},
        {"kind 4", with(clean, {{3, "4"}}), false, {P + C(K, 3) + "는 1 ~ 3 입니다."}},
        {"kind 0", with(clean, {{3, "0"}}), false, {P + C(K, 3) + "는 1 ~ 3 입니다."}},
        {"year 1800", with(clean, {{4, "1800"}}), true, {}},
        {"year 2200", with(clean, {{4, "2200"}}), true, {}},
        {"year 0000", with(clean, {{4, "0000"}}), false, {yearRow("0000")}},
        {"no year", with(clean, {{4, ""}}), false, {yearRow("")}},
        {"totals line without kind or year", {{2, "999999"}}, true, {}},
        {"five-digit serial is still a detail line", with(clean, {{2, "00001"}, {4, ""}}), false,
         {P + CV(K, 2, "00001") + "를 확인하십시오.", yearRow("")}},
        {"detail line without kind", with(clean, {{2, "0000x1"}, {3, ""}}), false,
         {P + CV(K, 2, "0000x1") + "를 확인하십시오.", plainExceptionRow(P)}},
    });
}

}  // namespace
