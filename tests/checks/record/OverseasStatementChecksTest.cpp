// The checks of the financial status of an overseas subsidiary (83A126), the overseas
// branches (83A128), donations (83A129), the computer system (83A130) and the special
// depreciation application (83A173).
#include "tests/checks/record/RecordChecksFixture.h"

namespace {

class OverseasStatementChecks : public RecordChecksTest {
protected:
    // The check writes an item as its caption followed by the value in parentheses. C is indexed
    // by item number without a bounds check.
    static std::string cv(const std::vector<std::string>& C, int n, const std::string& v) { return C[n] + "(" + v + ")"; }
};

// Portal is the suffix of every row about a number unknown to the filer. Band is the suffix of
// every row with a ±9 tolerance.
const std::string Portal =
    " 누리로 홈페이지의 [조회/계산] 또는 [세무대리정보조회] 서비스를 이용하거나 관할세무서 법인계로 문의 하십시오.";
const std::string Band = "의 -9 ~ +9 범위 이내 이어야 합니다.";

TEST_F(OverseasStatementChecks, SubsidiaryFinancialStatus) {
    const std::string P = prefix("83A126");
    const auto C = captions("83A126");
    // The number in item 4 is read by its fourth digit: "123100001" has '1', a subsidiary code,
    // while "123900001" has '9', a branch code. The 8-digit "12340000" is refused although its
    // fourth digit is '4'.
    const Items clean{{2, "1"},     {3, "ABC Inc"}, {4, "123100001"}, {62, "1200"},      {63, "USD"},
                      {64, "1"},    {65, "KRW"},    {66, "20230101"}, {67, "20231231"}};
    std::string assets;
    // The total-assets row lists these eleven items at 0 joined by " + ", in the check's order. An
    // off total assets of 100 raises three rows: against that sum, against items 18 + 25, and item
    // 25 against 5 − 18.
    for (int n : {53, 6, 7, 8, 9, 10, 11, 12, 16, 17, 58}) assets += (assets.empty() ? "" : " + ") + cv(C, n, "0");
    // 9 won off passes and 100 fails the ±9 band. In the last case, the row for the missing item 3
    // is raised before the fractional item 6 is read, so it stays ahead of the exception row.
    runItemCases("83A126", UDF_RecSum_83A126, {
        {"clean", clean, true, {}},
        {"number not known to the filer", with(clean, {{4, "99999999"}}), false, {P + cv(C, 4, "99999999") + Portal}},
        {"number of a branch", with(clean, {{4, "123900001"}}), false,
         {P + cv(C, 4, "123900001") + "는 해외지사명세서 작성대상 번호입니다. " +
          "해외현지법인재무상황표는 구분자 '1','2','3','4'(4번째자리코드) 만 가능합니다."}},
        {"number of 8 digits", with(clean, {{4, "12340000"}}), false,
         {P + cv(C, 4, "12340000") + "는 해외현지법인재무상황표 작성대상 번호가 아닙니다. " +
          "구분자 '1','2','3','4'(4번째자리코드) 만 가능합니다."}},
        {"total assets 9 won off", with(clean, {{5, "9"}}), true, {}},
        {"total assets 100 won off", with(clean, {{5, "100"}}), false,
         {P + cv(C, 5, "100") + "는 " + assets + Band,
          P + cv(C, 5, "100") + "는 " + cv(C, 18, "0") + " + " + cv(C, 25, "0") + Band,
          P + cv(C, 25, "0") + "는 " + cv(C, 5, "100") + " - " + cv(C, 18, "0") + Band}},
        {"deleted item", with(clean, {{49, "1"}}), false,
         {P + cv(C, 49, "1") + ", " + cv(C, 50, "0") + ", " + cv(C, 57, "0") +
          " 는 삭제된 항목이므로 '0'이 아니면 오류입니다."}},
        {"rate 0 and unknown currency", with(clean, {{62, "0"}, {63, "ZZZ"}}), false,
         {P + C[62] + "을 확인하십시오.", P + cv(C, 63, "ZZZ") + "를 확인하십시오."}},
        {"invalid end date", with(clean, {{67, "20231301"}}), false, {P + cv(C, 67, "20231301") + "를 확인하십시오."}},
        {"amount with a fraction keeps the rows before it", with(clean, {{3, ""}}), false,
         {P + C[3] + "이 입력되지 않았습니다 ", plainExceptionRow(P)}, {}, {{6, "1.5"}}},
    });
}

TEST_F(OverseasStatementChecks, OverseasBranches) {
    const std::string P = prefix("83A128");
    const auto C = captions("83A128");
    // The counts in items 2 to 6 fit the count rule. Item 6 set to "3" or to "AB" raises the same
    // row. Items 16, 17 and 20 at 100 give the profit indicator 1 a non-zero amount and keep both
    // revenue splits equal.
    const Items clean{{2, "1"},        {3, "2"},       {4, "1"},    {5, "1"},    {6, "2"},   {7, "US"},
                      {8, "뉴욕지사"}, {9, "123900001"}, {10, "1"}, {11, "20200101"}, {12, "뉴욕"}, {13, "011000"},
                      {14, "5"},       {15, "2"},      {16, "100"}, {17, "100"}, {20, "100"}, {34, "1200"},
                      {35, "USD"},     {36, "1"},      {37, "KRW"}};
    // Zeroing the three amounts makes indicator 1 wrong, because indicator 1 needs some profit
    // amount that is not 0.
    const Items noProfit = with(clean, {{16, "0"}, {17, "0"}, {20, "0"}});
    const std::string count = "가 전기말가동법인수 + 당기신설법인수 - 당기청산(폐업)법인수와 일치하지 않습니다.";
    // An equal set-up and closure date passes; only a set-up after the closure fails. Net profit
    // is compared within ±9, so 9 passes and 10 fails. The staff in item 14 must be at least the
    // staff sent in item 15. A remittance in item 33 demands a closure date in item 32.
    runItemCases("83A128", UDF_RecSum_83A128, {
        {"clean", clean, true, {}},
        {"operating count off", with(clean, {{6, "3"}}), false, {P + cv(C, 6, "3") + count}},
        {"operating count in letters", with(clean, {{6, "AB"}}), false, {P + cv(C, 6, "AB") + count}},
        {"number not known to the filer", with(clean, {{9, "99999999"}}), false, {P + cv(C, 9, "99999999") + Portal}},
        {"number of a subsidiary", with(clean, {{9, "123100001"}}), false,
         {P + cv(C, 9, "123100001") + "는 해외현지법인명세서 작성대상 번호입니다. " +
          "해외지사명세서는 구분자 '9'(4번째자리코드) 만 가능합니다."}},
        {"number of another kind", with(clean, {{9, "123500001"}}), false,
         {P + cv(C, 9, "123500001") + "는 해외지사명세서 작성대상 번호가 아닙니다. " +
          "구분자 '9'(4번째자리코드) 만 가능합니다."}},
        {"profit indicator 1 with every amount 0", with(noProfit, {}), false,
         {P + cv(C, 10, "1") + " 당기순손익 금액이 모두 0이면 오류 입니다. "}},
        // A signed zero is still zero: the sixteen amounts are compared as numbers.
        {"profit indicator 1 with a signed zero", with(noProfit, {{21, "-0"}}), false,
         {P + cv(C, 10, "1") + " 당기순손익 금액이 모두 0이면 오류 입니다. "}},
        {"profit indicator 2 with an amount", with(clean, {{10, "2"}}), false,
         {P + cv(C, 10, "2") + " 당기순손익 금액이 모두 0이 아니면 오류 입니다. "}},
        {"profit indicator 3", with(clean, {{10, "3"}}), false, {P + cv(C, 10, "3") + "가 올바르지 않습니다."}},
        {"closed on the day it was set up", with(clean, {{32, "20200101"}}), true, {}},
        {"set up after its closure", with(clean, {{32, "20191231"}}), false,
         {P + C[11] + "," + C[32] + " 설립일:(20200101) ,폐쇄일:( 20191231)" + "설립일자가 폐쇄일자 보다 크면 오류입니다."}},
        {"net profit 9 won off", with(clean, {{31, "9"}}), true, {}},
        {"net profit 10 won off", with(clean, {{31, "10"}}), false,
         {P + cv(C, 31, "10") + "은 " + cv(C, 23, "0") + "- " + cv(C, 24, "0") + "- " + cv(C, 25, "0") + "+ " +
          cv(C, 26, "0") + "- " + cv(C, 27, "0") + "- " + cv(C, 30, "0") + Band}},
        {"more staff sent than employed", with(clean, {{14, "2"}, {15, "3"}}), false,
         {P + "직원수(2)는 현지채용직원과 모법인파견직원수(3)를 포함한 인원이므로, " +
          "직원수가 모법인파견직원수보다 크거나 같아야 합니다."}},
        {"revenue off its parts", with(clean, {{18, "1"}}), false,
         {P + cv(C, 16, "100") + "은 " + cv(C, 17, "100") + "+ " + cv(C, 18, "1") + "+ " + cv(C, 19, "0") + "와 " +
          " 값이 동일해야 합니다."}},
        {"revenue off the other split", with(clean, {{20, "99"}, {21, "2"}}), false,
         {P + cv(C, 16, "100") + "은 " + cv(C, 20, "99") + "+ " + cv(C, 21, "2") + "와 " + "값이 동일해야 합니다."}},
        {"remittance without a closure date", with(clean, {{33, "5"}}), false,
         {P + cv(C, 33, "5") + "가 '0'보다 큰 경우" + cv(C, 32, "") + "을 반드시 입력해야 합니다."}},
        {"no country, rate 0, unknown currency", with(clean, {{7, ""}, {36, "0"}, {37, "ZZZ"}}), false,
         {P + C[7] + "이 입력되지 않았습니다.", P + C[36] + "을 확인하십시오.", P + cv(C, 37, "ZZZ") + "를 확인하십시오."}},
        {"unknown country", with(clean, {{7, "ZZ"}}), false, {P + cv(C, 7, "ZZ") + "을 확인하십시오."}},
        {"deleted item", with(clean, {{28, "3"}}), false,
         {P + cv(C, 28, "3") + ", " + cv(C, 29, "0") + " 는 삭제된 항목이므로 '0'이 아니면 오류입니다."}},
        {"staff with a fraction keeps the rows before it", with(clean, {{12, ""}}), false,
         {P + C[12] + "이 입력되지 않았습니다.", plainExceptionRow(P)}, {}, {{14, "1.5"}}},
    });
}

TEST_F(OverseasStatementChecks, Donations) {
    const std::string P = prefix("83A129");
    const auto C = captions("83A129");
    // line is the serial prefix shared by most rows. The missing registration number uses a
    // different prefix that also shows the kind code.
    const Items clean{{2, "000001"}, {3, "10"}, {5, "202301"}, {7, "적십자"}, {8, "1234567890"}, {9, "100"}};
    const std::string line = C[2] + "(000001)의 ";
    // The totals line with serial 999999 is tested only for its serial. Kind 20 raises the kind
    // row and a row demanding an amount above 0. A five-digit serial raises only its own row, with
    // no line prefix.
    runItemCases("83A129", UDF_RecSum_83A129, {
        {"clean", clean, true, {}},
        {"totals line is tested for its serial only", {{2, "999999"}, {3, "99"}}, true, {}},
        {"reserved serial", {{2, "999998"}, {3, "99"}}, false,
         {P + C[2] + " '999997', '999998', '999991', '999992', '999995'은 사용할수 없는 번호입니다." +
          "합계자료의 일련번호는 '999999'입니다."}},
        {"kind 20", {{2, "000001"}, {3, "20"}}, false,
         {P + line + cv(C, 3, "20") + "를 확인하십시오.", P + line + C[9] + "은 '0'보다 커야 합니다."}},
        {"registration number of 12 characters", with(clean, {{8, "123456789012"}}), false,
         {P + line + cv(C, 8, "123456789012") + "를 확인하십시오."}},
        {"no registration number", with(clean, {{8, ""}}), false,
         {P + "일련번호:000001,  코드:10의 " + C[8] + "가 입력되지 않았습니다."}},
        {"month 13 and no donee", with(clean, {{5, "202313"}, {7, ""}}), false,
         {P + line + cv(C, 5, "202313") + "를 확인하십시오.", P + line + C[7] + "이 입력되지 않았습니다."}},
        {"serial of five digits", with(clean, {{2, "00001"}}), false, {P + cv(C, 2, "00001") + "를 확인하십시오."}},
        {"amount with a fraction", clean, false, {plainExceptionRow(P)}, {}, {{9, "1.5"}}},
    });
}

TEST_F(OverseasStatementChecks, ComputerSystem) {
    const std::string P = prefix("83A130");
    const auto C = captions("83A130");
    // Flag 32 at "Y" selects one unit system, and item 24 at "2" means no commerce, so the clean
    // return needs no commerce kind or other names.
    Items clean{{2, "1"}, {3, "1"}, {5, "1"}, {7, "1"}, {9, "자체개발"}, {24, "2"}, {32, "Y"}};
    for (int n : {25, 26, 27, 28, 29, 30, 33, 34, 35, 36, 37, 38, 39, 40}) clean[n] = "N";
    // check and missing build the two row shapes most cases expect.
    const auto check = [&](int n, const std::string& v) { return P + cv(C, n, v) + "을 확인하십시오."; };
    const auto missing = [&](int n) { return P + C[n] + "이 입력되지 않았습니다."; };
    // Kind 4 tests the code in item 12 and kind 3 the code in item 10; each code has its own name
    // item, 13 or 11. A letter in item 10 under kind 3 ends in the exception row alone.
    runItemCases("83A130", UDF_RecSum_83A130, {
        {"clean", clean, true, {}},
        {"kind 5", with(clean, {{2, "5"}}), false, {check(2, "5")}},
        {"kind 4 with code 7", with(clean, {{2, "4"}, {12, "7"}}), false, {check(12, "7")}},
        {"kind 4 with code 5 and no name", with(clean, {{2, "4"}, {12, "5"}}), false, {missing(13)}},
        {"kind 3 with code 8 and no name", with(clean, {{2, "3"}, {10, "8"}}), false, {check(10, "8"), missing(11)}},
        {"other hardware without its name", with(clean, {{3, "6"}}), false, {missing(4)}},
        {"other system software without its name", with(clean, {{5, "8"}}), false, {missing(6)}},
        {"commerce present without a kind", with(clean, {{24, "1"}}), false,
         {P + C[24] + "가 '① 있음'이면, 전자상거래 유형을 하나이상 선택해야 합니다."}},
        {"other commerce without its name", with(clean, {{30, "Y"}}), false,
         {P + "전자상거래 유형의 '⑥ 기타' 선택시 기타명을 입력해야 합니다."}},
        {"flag that is neither Y nor N", with(clean, {{25, "X"}, {33, "X"}}), false,
         {P + C[25] + "의 값은 'Y' 또는, 'N' 입니다.", P + C[33] + "의 값은 'Y' 또는, 'N' 입니다."}},
        {"no unit system", with(clean, {{32, "N"}}), false, {P + "단위업무시스템 종류를 하나이상 선택해야 합니다."}},
        {"other unit system without its name", with(clean, {{40, "Y"}}), false,
         {P + "단위업무시스템 종류의 '⑨ 기타' 선택시 기타명을 입력해야 합니다."}},
        {"kind 3 with a letter for its number", with(clean, {{2, "3"}, {10, "A"}}), false, {plainExceptionRow(P)}},
    });
}

TEST_F(OverseasStatementChecks, SpecialDepreciation) {
    const std::string P = prefix("83A173");
    const auto C = captions("83A173");
    // A group is tested only when its indicator (items 2, 6, 10, 27) is set, so bounds out of
    // order pass without it. A value on either bound passes. With a lower bound of 100, only the
    // range row is expected, no order row. The non-numeric bound of the second group keeps the
    // first group's range row ahead of the exception row.
    runItemCases("83A173", UDF_RecSum_83A173, {
        {"no group in use", {}, true, {}},
        {"group not in use with bounds out of order", {{3, "9"}, {4, "3"}}, true, {}},
        {"bounds out of order and value outside", {{2, "1"}, {3, "9"}, {4, "3"}, {5, "5"}}, false,
         {P + cv(C, 3, "9") + "은 " + cv(C, 4, "3") + "보다 작거나 같아야 합니다.", P + cv(C, 5, "5") + "는 9 ~ 3 이내이어야 합니다."}},
        {"lower bound of 100 is only compared with the value", {{6, "1"}, {7, "100"}, {8, "50"}, {9, "70"}}, false,
         {P + cv(C, 9, "70") + "는 100 ~ 50 이내이어야 합니다."}},
        {"named group without its name", {{27, "1"}, {28, "1"}, {29, "5"}, {30, "3"}}, false,
         {P + C[26] + "이 입력되지 않았습니다."}},
        {"value on either bound", {{6, "1"}, {7, "3"}, {8, "5"}, {9, "3"}, {10, "1"}, {11, "3"}, {12, "5"}, {13, "5"}},
         true, {}},
        {"bound that is not a number keeps the rows before it",
         {{2, "1"}, {3, "1"}, {4, "5"}, {5, "6"}, {6, "1"}, {7, "AB"}}, false,
         {P + cv(C, 5, "6") + "는 1 ~ 5 이내이어야 합니다.", plainExceptionRow(P)}},
    });
}

}  // namespace
