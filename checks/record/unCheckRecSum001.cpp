// Record checks of the return headers (81A100, 81A138, 81A260) and the main return (83A100).
#include "checks/record/unCheckRecSum001.h"

#include "checks/record/RecordFrame.h"
#include "checks/record/RuleCodes.h"
#include "checks/record/RuleHeader.h"
#include "checks/record/RuleMandatory.h"
#include "checks/record/RuleRates.h"
#include "checks/record/RuleSums.h"
#include "checks/record/RuleTexts.h"
#include "base/StrictNum.h"
#include "base/comlib.h"

using rec::TRecCheck;

namespace {

// The common header; the 81A100 header runs every rule, the other two a subset with some
// messages worded differently.
bool checkHeader(TRecCheck& r, bool full) {
    // Every rule adds its row through r.fail inside r.run, and the header check returns run's
    // result. full picks the particle of several messages and adds the rules on items 17 to 19 and
    // on the dates 22 and 23.
    return r.run([&] {
        // 1
        if (r.T(2) != "31")
            r.fail(r.C(2) + "(" + r.V(2) + (full ? ")는 '31'이어야 합니다." : ")은 '31'이어야 합니다."));
        // 2, 3
        rec::taxMonthRules(r);
        // 4
        if (!rec::inSet(rec::clip(r.V(4), 4, 2), {"81", "82", "84", "86", "87", "88"}))
            r.fail((full ? r.C(4) + "(" : std::string("사업자등록번호(")) + r.V(4) + ")의 " +
                   "4번째부터 2개의 번호는 81,82,84,86,87,88 중 하나 이어야 합니다.");
        // 5, 6
        if (r.V(5) != "1" && r.V(5) != "3")
            r.fail(r.C(5) + "(" + r.V(5) + ")은 " + "'1(정기신고)'또는 '3(중간예납)'이어야 합니다.");
        else if (r.T(5) == "3" && zur::StrToInt(rec::clip(r.V(3), 5, 2)) < 5)
            r.fail(r.C(5) + "(" + r.V(5) + ")은 " + "'3(중간예납)'일 경우 과세년월이 5월이후만 가능합니다.");
        // 7, 8
        if (r.I(6) != 1) r.fail(r.C(6) + "(" + r.V(6) + ")는 '1'이어야 합니다.");
        if (r.I(7) != 1) r.fail(r.C(7) + "(" + r.V(7) + ")는 '1'이어야 합니다.");
        // 9 to 16
        if (r.V(8) != "8") r.fail(r.C(8) + "(" + r.V(8) + ")는 '8'이어야 합니다.");
        rec::corporationRules(r);
        // 17 to 19
        if (full) {
            rec::mandatory(r, 17, rec::NotEnteredI);
            // Item 18 may stay empty only when item 19 is "999999". Item 19 itself is still
            // required on the next line.
            if (r.T(19) != "999999" && r.T(18).empty()) r.fail(r.C(18) + "이 입력되지 않았습니다.");
            rec::mandatory(r, 19, rec::NotEnteredGa);
        }
        // 20 to 23
        if (UDF_ChkDate(r.T(20)) != 0) rec::valueRow(r, 20, rec::NotValidGa);
        // Each date gets its own validity row. The order rules below still run on dates already
        // reported invalid.
        if (UDF_ChkDate(r.T(21)) != 0) rec::valueRow(r, 21, rec::NotValidGa);
        // The dates are compared as strings. For digit dates of equal length this is their
        // calendar order, e.g. "20240101" < "20241231".
        if (r.V(21) < r.V(20))
            r.fail(r.C(21) + "(" + r.V(21) + ")" + (full ? "는 " : "은 ") + r.C(20) + "(" + r.V(20) +
                   ") 이후이어야 합니다.");
        // The end date may not lie beyond the date UDF_PeriodEndDate gives for the start date and
        // 12. This is also compared as text.
        if (r.V(21) > UDF_PeriodEndDate(r.V(20), 12))
            r.fail(r.C(21) + "(" + r.V(21) + ")은 " + r.C(20) + "(" + r.V(20) + ")로부터 1년을 초과할수 없습니다.");
        // 24, 25
        if (full) {
            // The two optional dates are checked only when entered.
            if (!r.T(22).empty() && UDF_ChkDate(r.V(22)) != 0)
                rec::valueRow(r, 22, rec::NotValidI);
            if (!r.T(23).empty() && UDF_ChkDate(r.V(23)) != 0)
                rec::valueRow(r, 23, rec::NotValidI);
        }
        // 26, 27
        if (r.T(24).empty())
            r.fail(r.C(24) + "가 입력되지 않았습니다.");
        else if (UDF_ChkDate(r.V(24)) != 0)
            rec::valueRow(r, 24, rec::NotValidGa);
        // 28 to 31
        if (!r.T(26).empty() && !r.T(29).empty() && !rec::allDigits(r.T(29)))
            r.fail(r.C(29) + "(" + r.V(29) + ")" + rec::SignsNotAllowed);
        // Called in both directions for the pair 26 and 29, with the same ending each way.
        rec::givenWith(r, 26, 29, "가 입력되지 않았습니다.");
        rec::givenWith(r, 29, 26, "가 입력되지 않았습니다.");
        // Item 26 is checked for digits or capitals only when entered. Item 29's digit check above
        // applies only when 26 is entered too.
        if (!r.T(26).empty() && !rec::allDigitsOrCapitals(r.T(26)))
            r.fail(r.C(26) + "(" + r.V(26) + ")" + rec::SignsNotAllowed);
        // 32
        if (!rec::inSet(r.V(28), {"1001", "1002", "1003", "1004", "1005", "1006", "1007", "1008", "1009", "1010",
                                  "1013", "1014", "1016", "1022", "1028", "1030", "9000", "9999", "1031", "1035"}))
            rec::valueRow(r, 28, rec::NoCodeNeun);
    });
}

// Exactly "1" or "2" as read, with no trimming.
bool isFlag(const std::string& v) { return v == "1" || v == "2"; }

// Codes 100-115, 199, 201-206, 301-312, 399, 401-404, 499.
bool isCorpClassCode(const std::string& v) {
    // Length and digits are tested first, so stoi only ever sees three plain digits. "1a2" and
    // "-12" are rejected here. "099" passes this test but gives 99, which no range accepts.
    if (v.size() != 3 || !rec::allDigits(v)) return false;
    const int n = std::stoi(v);
    return (n >= 100 && n <= 115) || n == 199 || (n >= 201 && n <= 206) || (n >= 301 && n <= 312) || n == 399 ||
           (n >= 401 && n <= 404) || n == 499;
}

}  // namespace

// Each entry point wraps the record in a TRecCheck with InputItems wording and returns the check's
// result. 81A100 runs every header rule.
bool UDF_RecSum_81A100(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::TExceptWording::InputItems);
    return checkHeader(r, true);
}

// 81A138 runs the header subset with its own wording.
bool UDF_RecSum_81A138(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::TExceptWording::InputItems);
    return checkHeader(r, false);
}

// 81A260 shares the 81A138 subset.
bool UDF_RecSum_81A260(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::TExceptWording::InputItems);
    return checkHeader(r, false);
}

bool UDF_RecSum_83A100(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::TExceptWording::InputItems);
    return r.run([&] {
        // The ending shared by the yes/no items 10 to 12 and 15 to 17.
        const std::string flagText = std::string("'1(여)' 또는, '2(부)' 입니다.");
        // 1 to 3
        const int kind = r.I(2);
        // The class is read as a number here. The two rules on item 3 below test the trimmed text
        // against "3", so item 3 must be non-zero exactly when the class is '3'.
        if (kind < 1 || kind > 3)
            r.fail(r.C(2) + "(" + r.V(2) + ")은 " + "'1(내국법인)', '2(외국법인)', '3(외투법인)' 중 하나 이어야 입니다.");
        if (r.T(2) != "3" && r.W(3) != 0)
            r.fail("법인구분이 '3(외투법인)'이 아니면 " + r.C(3) + "(" + rec::scaledText(r.W(3), 3) + ")은 " +
                   "'0'이어야 합니다.");
        if (r.T(2) == "3" && r.W(3) == 0)
            r.fail("법인구분이 '3(외투법인)'이면 " + r.C(3) + "(" + rec::scaledText(r.W(3), 3) + ")은 " +
                   "'0'보다 커야 합니다.");
        // 4
        if (!rec::inSet(r.V(4), {"11", "12", "21", "22", "30", "40", "50", "60", "70"}))
            r.fail(r.C(4) + "(" + r.V(4) + ")은 " + "11,12,21,22,30,40,50,60,70 중 하나 이어야 합니다.");
        // 5, 6
        if (!isFlag(r.V(5)))
            r.fail(r.C(5) + "(" + r.V(5) + ")은 " + "'1(외부조정)' 또는, '2(자기조정)' 입니다.");
        else if (!r.V(35).empty() && !r.V(36).empty() && r.V(5) == "2")
            r.fail(r.C(5) + "(" + r.V(5) + ")은 " + "조정반번호와 조정자관리번호 입력시 '1(외부조정)'이어야 합니다.");
        // 7
        if (!isFlag(r.V(6))) r.fail(r.C(6) + "(" + r.V(6) + ")는 " + "'1(여)' 또는, '2(부)'이어야 합니다.");
        // 8
        if (!isCorpClassCode(r.V(44))) r.fail(r.C(44) + "(" + r.V(44) + ")는 " + "없는 코드입니다.");
        // 9 to 11
        if (UDF_ChkDate(r.T(7)) != 0) rec::valueRow(r, 7, rec::NotValidI);
        // Each date is checked alone, and no order between items 7 and 8 is required.
        if (UDF_ChkDate(r.T(8)) != 0) rec::valueRow(r, 8, rec::NotValidI);
        if (r.V(9) != "10") r.fail(r.C(9) + "(" + r.V(9) + ")은 " + "'10(정기신고)'이어야 합니다.");
        // 12 to 19
        for (int n : {10, 11, 12})
            if (!isFlag(r.V(n))) r.fail(r.C(n) + "(" + r.V(n) + ")는 " + flagText);
        // Items 13 and 14 must stay empty: any entered text writes a row.
        for (int n : {13, 14})
            if (!r.T(n).empty())
                r.fail(r.C(n) + "(" + r.V(n) + "은 입력하실 수 없습니다." +
                       "전자신고는 기한 연장신고가 불가능하므로 서면으로 신고하여 주시기 바랍니다.");
        for (int n : {15, 16, 17})
            if (!isFlag(r.V(n))) r.fail(r.C(n) + "(" + r.V(n) + ")는 " + flagText);
        // 20 to 25
        if (r.W(18) < 0) r.fail(r.C(18) + "(" + r.N(18) + ")은 " + "'0'보다 크거나 같아야 합니다.");
        // Five pairs. Each total must be the exact sum of the two items before it, e.g. W(21) =
        // W(19) + W(20). Only the ending differs between them.
        rec::numSum(r, 21, {19, 20}, "가 ", rec::NotEqualGwa);
        rec::numSum(r, 24, {22, 23}, "가 ", rec::NotEqualWa);
        rec::numSum(r, 27, {25, 26}, "가 ", rec::NotEqualWa);
        rec::numSum(r, 30, {28, 29}, "가 ", "와 치하지 않습니다.");
        rec::numSum(r, 33, {31, 32}, "가 ", rec::NotEqualWa);
        // 26 to 31: the particulars of an external adjustment
        if (r.V(5) == "1") {
            // Item 5 = "1" (external adjustment) requires item 36 to be five characters that
            // UDF_IsNumber accepts. Items 37 to 39 must also be entered.
            if (r.T(36).empty())
                r.fail("조정구분이 '1(외부조정)'이면서 " + r.C(36) + "가 입력되지 않았습니다.");
            else if (!UDF_IsNumber(r.V(36)) || r.T(36).size() != 5)
                r.fail(r.C(36) + "를 확인(숫자 5자리)하십시오.");
            // Item 37 is checked for signs only when entered, so an empty item writes only the
            // not-entered row.
            if (r.T(37).empty())
                r.fail("조정구분이 '1(외부조정)'이면서 " + r.C(37) + "가 입력되지 않았습니다.");
            else if (!rec::allDigitsOrLetters(r.T(37)))
                r.fail(r.C(37) + "(" + r.V(37) + ")" + rec::SignsNotAllowed);
            if (r.T(38).empty()) r.fail("조정구분이 '1(외부조정)'이면서 " + r.C(38) + "이 입력되지 않았습니다.");
            if (r.T(39).empty()) r.fail("조정구분이 '1(외부조정)'이면서 " + r.C(39) + "가 입력되지 않았습니다.");
        }
        // 32 to 35: refund bank and account
        if (!r.T(40).empty() && !rec::isRefundBank(r.V(40)))
            rec::valueRow(r, 40, rec::NoCodeNeun);
        // The account digits are checked only when a bank is entered too.
        if (!r.T(40).empty() && !r.T(42).empty() && !rec::allDigits(r.T(42)))
            r.fail(r.C(42) + "(" + r.V(42) + ")" + rec::SignsNotAllowed);
        // Same both-way pairing as the header's items 26 and 29.
        rec::givenWith(r, 40, 42, "가 입력되지 않았습니다.");
        rec::givenWith(r, 42, 40, "가 입력되지 않았습니다.");
        // 36
        if (r.V(43) != "Y" && r.V(43) != "N") r.fail(r.C(43) + "(" + r.V(43) + ")는 'Y' 나 'N' 이어야 합니다.");
    });
}
