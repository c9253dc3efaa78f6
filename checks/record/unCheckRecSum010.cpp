// Record checks of the relocation plan (83A186, 84A186), the financial-restructuring and
// self-rescue plans and their reports (83A187 to 83A192 with their parts), the contributions
// in kind (83A193, 84A193), the acquisition of shares of the merging corporation (83A194,
// 84A194) and the transfer of a corporation (83A195, 84A195, 85A195).
#include "checks/record/unCheckRecSum010.h"

#include <string>

#include "checks/record/RecordFrame.h"
#include "checks/record/RuleCodes.h"
#include "checks/record/RuleMandatory.h"
#include "checks/record/RuleRates.h"
#include "checks/record/RuleSerials.h"
#include "checks/record/RuleSums.h"
#include "checks/record/RuleTexts.h"
#include "base/StrictNum.h"
#include "base/comlib.h"

using rec::codeEntryRule;
using rec::codeRule;
using rec::digitsRule;
using rec::givenDate;
using rec::mandatory;
using rec::minus;
using rec::numSum;
using rec::optionalDate;
using rec::serialRule;
using rec::SerialKind;
using rec::TRecCheck;
using rec::valueRow;

namespace {

// An amount item divided by 100 or 1000 as the messages show it: the general decimal text of
// the quotient through UDF_FormatNum.
std::string perAmount(const TRecCheck& r, int n, double divisor) {
    // The quotient is taken from F(n) as a double. For example, 123456 over 1000 is 123.456.
    return UDF_FormatNum(0, 0, rec::shortestText(r.F(n) / divisor));
}

// A ratio whose divisor is 0: Cdivisor(Ndivisor) + "이 '0'이면 " + Cresult + ending.
void divisorZeroRow(TRecCheck& r, int divisor, int result) {
    r.fail(r.C(divisor) + "(" + r.N(divisor) + ")" + "이 '0'이면 " + r.C(result) +
           "를 구할 수 없습니다(0으로 나눌 수 없습니다)");
}

// One of two party items must be given: Ca(Va),Cb(Vb) + "이 입력되지 않았습니다.". True when
// one is given.
bool eitherGiven(TRecCheck& r, int a, int b) {
    // The result is true as soon as either text is non-empty. Otherwise the row quotes both values
    // and the result is false; 83A194 uses it to decide whether a registration number is tested.
    if (!r.T(a).empty() || !r.T(b).empty()) return true;
    r.fail(r.C(a) + "(" + r.V(a) + ")" + "," + r.C(b) + "(" + r.V(b) + ")" + "이 입력되지 않았습니다.");
    return false;
}

// An area or quantity that must be above 0, shown in thousandths.
void positiveArea(TRecCheck& r, int n, const std::string& between, const std::string& ending) {
    // A value of 0 or below fails, and the message shows it divided by 1000.
    if (r.W(n) <= 0) r.fail(r.C(n) + between + perAmount(r, n, 1000) + ending);
}

// One year of the progress statement: d must be a - b, or may be 0 when a - b is below 0.
// closing is the piece after the last amount of the message of a difference not below 0.
void yearDifference(TRecCheck& r, int d, int a, int b, const std::string& closing) {
    // Worked: a = 50 and b = 80 give D = -30, so a d of -30 or 0 passes. a = 80 and b = 50 demand
    // d = 30 exactly.
    const int64_t D = zur::checkedSub(r.W(a), r.W(b));
    // The amounts are shown divided by 100, and head leaves the bracket after b open for the
    // ending to close.
    const std::string head = r.C(d) + "(" + perAmount(r, d, 100) + ")가 " + r.C(a) + "(" + perAmount(r, a, 100) +
                             ") - " + r.C(b) + "(" + perAmount(r, b, 100);
    if (D < 0) {
        const int64_t v = r.W(d);
        if (v != D && v != 0) r.fail(head + ") " + "또는, '0'과 일치하지 않습니다.");
    } else if (r.W(d) != D) {
        r.fail(head + closing + "과 일치하지 않습니다.");
    }
}

}  // namespace

bool UDF_RecSum_83A186(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        digitsRule(r, 2);
        givenDate(r, 3, rec::NotEnteredI, rec::NotValidI);
        givenDate(r, 4, rec::NotEnteredI, rec::NotValidI);
        mandatory(r, 5, rec::NotEnteredGa);
        mandatory(r, 6, rec::NotEnteredGa);
        // Item 7 sums items 8 to 11, and item 12 sums items 13 to 16.
        numSum(r, 7, {8, 9, 10, 11}, "가 ", rec::NotEqualValue);
        numSum(r, 12, {13, 14, 15, 16}, "가 ", rec::NotEqualValue);
        codeRule(r, 17, rec::NotEnteredI, {"1", "2", "3", "4", "5"}, rec::NotValidI);
    });
}

bool UDF_RecSum_84A186(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        // The three items are demanded only on a line that sheetLine accepts and whose items 8 and
        // 9 are both nonzero.
        if (rec::sheetLine(r, SerialKind::Digits6) && r.W(8) != 0 && r.W(9) != 0) {
            mandatory(r, 4, rec::NotEnteredI);
            mandatory(r, 5, rec::NotEnteredI);
            givenDate(r, 7, rec::NotEnteredI, rec::NotValidI);
        }
    });
}

bool UDF_RecSum_83A187(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        // Item 4 = 2 + 3, and item 5 = 19 - 4.
        numSum(r, 4, {2, 3}, "가 ", rec::NotEqualValue);
        numSum(r, 5, {19, minus(4)}, "가 ", rec::NotEqualValue);
        optionalDate(r, 14, rec::NotValidI);
        optionalDate(r, 16, rec::NotValidI);
        optionalDate(r, 18, rec::NotValidI);
        // Debt ratios in hundredths of a per cent: the quotient in extended, x 10000, cut.
        if (r.W(21) > 0 && r.W(22) != (zur::Ext(r.W(20)) / zur::Ext(r.W(21)) * zur::Ext(10000)).trunc())
            r.fail(r.C(22) + "(" + rec::rateF(r, 22) + "%)이 " + r.C(20) + "(" + r.N(20) + ") / " + r.C(21) + "(" +
                   r.N(21) + ") x 100 과 일치하지 않습니다.");
        if (r.W(21) == 0) divisorZeroRow(r, 21, 22);
        // The difference is compared on the floating values, with no tolerance.
        if (r.F(23) != r.F(22) - r.F(26))
            r.fail(r.C(23) + "(" + rec::rateF(r, 23) + "%)이 " + r.C(22) + "(" + rec::rateF(r, 22) + "%) - " + r.C(26) +
                   "(" + rec::rateF(r, 26) + "%)" + " 값과 일치하지 않습니다.");
        // Worked: 24 = 300, 19 = 100 and 25 = 100 give 200 / 100 x 10,000 = 20,000.
        if (r.W(25) > 0 &&
            r.W(26) !=
                (zur::Ext(zur::checkedSub(r.W(24), r.W(19))) / zur::Ext(r.W(25)) * zur::Ext(10000)).trunc())
            r.fail(r.C(26) + "(" + rec::rateF(r, 26) + "%)이 " + "{ 기준부채비율산정기준일 현재의차입금총액(" + r.N(24) +
                   ") - 상환누계액_상환금액(" + r.N(19) + ") } / 기준부채비율 산정기준일 현재의 자기자본(" + r.N(25) +
                   ") x 100 과 일치하지 않습니다.");
        if (r.W(25) == 0) divisorZeroRow(r, 25, 26);
        givenDate(r, 27, rec::NotEnteredI, rec::NotValidI);
        mandatory(r, 28, rec::NotEnteredI);
    });
}

bool UDF_RecSum_83A188(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        serialRule(r, 2, SerialKind::Digits6Positive);
        // The required items and dates are tested only when detailLine returns true for item 2.
        if (rec::detailLine(r, 2)) {
            mandatory(r, 3, rec::NotEnteredI);
            givenDate(r, 4, rec::NotEnteredGa, rec::NotValidGa);
            givenDate(r, 6, rec::NotEnteredGa, rec::NotValidGa);
            givenDate(r, 8, rec::NotEnteredGa, rec::NotValidGa);
        }
    });
}

bool UDF_RecSum_83A189(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        numSum(r, 5, {2, 4}, "이 ", rec::NotEqualValue);
        givenDate(r, 8, rec::NotEnteredGa, rec::NotValidGa);
        mandatory(r, 9, rec::NotEnteredGa);
    });
}

bool UDF_RecSum_84A189(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        codeRule(r, 2, rec::NotEnteredGa, {"1", "2"}, rec::NotValidGa);
        serialRule(r, 3, SerialKind::Digits6Positive);
        // On any line but the totals line, a nonzero item 5 needs item 4.
        if (!rec::isTotalsLine(r, 3) && r.W(5) != 0 && r.T(4).empty()) valueRow(r, 4, rec::CheckEul);
    });
}

bool UDF_RecSum_83A190(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        serialRule(r, 2, SerialKind::Digits6Positive);
        // Item 3 and the date in item 4 are demanded only when item 5 is nonzero. Items 7 to 9 are
        // tested on every line.
        if (r.W(5) != 0) {
            mandatory(r, 3, rec::NotEnteredGa);
            givenDate(r, 4, rec::NotEnteredGa, rec::NotValidGa);
        }
        codeRule(r, 7, rec::NotEnteredI, {"1", "2"}, rec::NotValidI);
        givenDate(r, 8, rec::NotEnteredGa, rec::NotValidGa);
        mandatory(r, 9, rec::NotEnteredGa);
    });
}

bool UDF_RecSum_84A190(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        serialRule(r, 2, SerialKind::Digits6Positive);
        mandatory(r, 3, rec::NotEnteredGa);
        mandatory(r, 4, rec::NotEnteredGa);
        // The message shows the area in thousandths.
        positiveArea(r, 5, " 이 ", " 이면 오류입니다.");
        // Both dates depend on item 7; with item 7 at 0 an empty date fails as not valid.
        for (int date : {6, 8}) {
            if (r.T(date).empty() && r.W(7) != 0)
                r.fail(r.C(date) + rec::NotEnteredGa);
            else if (UDF_ChkDate(r.V(date)) != 0)
                valueRow(r, date, rec::NotValidGa);
        }
    });
}

bool UDF_RecSum_83A191(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        givenDate(r, 2, rec::NotEnteredI, rec::NotValidI);
        numSum(r, 5, {3, 4}, " 가 ", rec::NotEqualValue);
        codeRule(r, 6, rec::NotEnteredI, {"1", "2"}, rec::NotValidI);
        givenDate(r, 7, rec::NotEnteredGa, rec::NotValidGa);
        mandatory(r, 8, rec::NotEnteredGa);
    });
}

bool UDF_RecSum_84A191(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        serialRule(r, 2, SerialKind::Digits6Positive);
        // The product of two amounts can leave 64 bits: that ends the check in its exception row.
        if (zur::checkedMul(r.W(7), r.W(5)) != 0) mandatory(r, 3, rec::NotEnteredI);
        // Each date is demanded only when its own amount is nonzero.
        if (r.W(5) != 0) givenDate(r, 4, rec::NotEnteredGa, rec::NotValidGa);
        if (r.W(7) != 0) givenDate(r, 6, rec::NotEnteredGa, rec::NotValidGa);
    });
}

bool UDF_RecSum_85A191(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        serialRule(r, 2, SerialKind::Digits6Positive);
        mandatory(r, 3, rec::NotEnteredI);
        mandatory(r, 4, rec::NotEnteredGa);
        // Unlike 84A190, no text is placed between the caption and the shown area.
        positiveArea(r, 5, "", "이  '0' 이면 오류입니다.");
        if (r.W(7) != 0) givenDate(r, 6, rec::NotEnteredGa, rec::NotValidGa);
        if (r.W(9) != 0) givenDate(r, 8, rec::NotEnteredGa, rec::NotValidGa);
    });
}

bool UDF_RecSum_83A192(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        // Only one of the two plan dates is validated: item 3 when it is given, else item 13.
        optionalDate(r, 3, rec::NotValidGa);
        if (r.T(3).empty()) optionalDate(r, 13, rec::NotValidGa);
        // The row for two empty plan dates comes before any row from the digits rule.
        if (r.T(3).empty() && r.T(13).empty()) r.fail(r.C(3) + "," + r.C(13) + "가 입력되지 않았습니다.");
        digitsRule(r, 2);
        // Years 1 to 3: item 10 = 4 - 7, item 11 = 5 - 8 and item 12 = 6 - 9. Each may be 0 when
        // its difference is negative.
        yearDifference(r, 10, 4, 7, ")");
        yearDifference(r, 11, 5, 8, ")");
        yearDifference(r, 12, 6, 9, ") ");
        codeRule(r, 20, rec::NotEnteredI, {"1", "2"}, rec::NotValidI);
        // The highest year in progress: plan and result of the restructuring, or the self-rescue
        // result, above 0.
        int highest = 0;
        // The last qualifying j wins. For example, years 1 and 3 qualifying give 3. When none
        // qualifies, highest stays 0, and no code that codeRule accepts can match it.
        for (int j = 1; j <= 3; ++j)
            if (zur::checkedAdd(r.W(3 + j), r.W(6 + j)) > 0 || r.W(16 + j) > 0) highest = j;
        // The match against highest is tested only when codeRule returns true.
        if (codeRule(r, 21, rec::NotEnteredGa, {"1", "2", "3"}, rec::NotValidGa) &&
            r.T(21) != std::to_string(highest))
            r.fail(r.C(21) + "(" + r.V(21) + ")" + "가" +
                   " 각 재무구조개선계획이행상황 이행연도 및 자구계획이행상황 이행연도의 이행상황연도 중 최대 차수연도(" +
                   std::to_string(highest) + ")와 일치하지 않습니다.");
        givenDate(r, 22, rec::NotEnteredGa, rec::NotValidGa);
        mandatory(r, 23, rec::NotEnteredGa);
    });
}

bool UDF_RecSum_83A193(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        digitsRule(r, 2);
        mandatory(r, 3, rec::NotEnteredGa);
        // The registration number must be given and is checked against a length of 10 on its
        // trimmed text.
        rec::regNoRule(r, 4, rec::NotEnteredGa, 10, rec::LengthOf::Trimmed);
        mandatory(r, 5, rec::NotEnteredGa);
        rec::idRule(r, 6);
        mandatory(r, 7, rec::NotEnteredGa);
        codeRule(r, 9, rec::NotEnteredGa, {"1", "2", "3", "4", "5"}, rec::CheckReul);
    });
}

bool UDF_RecSum_84A193(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        if (rec::sheetLine(r, SerialKind::Digits6Positive)) {
            mandatory(r, 4, rec::NotEnteredI);
            mandatory(r, 5, rec::NotEnteredGa);
            // On a line that sheetLine accepts, an item 6 of 0 fails.
            if (r.W(6) == 0) valueRow(r, 6, "이 '0'이면 오류입니다.");
            givenDate(r, 7, rec::NotEnteredI, rec::NotValidI);
        }
    });
}

bool UDF_RecSum_83A194(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        digitsRule(r, 2);
        mandatory(r, 3, rec::NotEnteredI);
        rec::regNoRule(r, 4, rec::NotEnteredGa, 10, rec::LengthOf::Trimmed);
        mandatory(r, 5, rec::NotEnteredI);
        rec::idRule(r, 6);
        mandatory(r, 7, rec::NotEnteredGa);
        // Two parties of which one is given; of the registration numbers only the first given
        // is validated.
        eitherGiven(r, 9, 15);
        if (eitherGiven(r, 10, 16)) {
            // Item 10 is taken when given, else item 16.
            const int given = r.T(10).empty() ? 16 : 10;
            if (!rec::regNoOk(r, given, 10, rec::LengthOf::Trimmed)) valueRow(r, given, rec::CheckReul);
        }
        eitherGiven(r, 11, 17);
        eitherGiven(r, 12, 18);
        eitherGiven(r, 13, 19);
        givenDate(r, 21, rec::NotEnteredI, rec::NotValidI);
        // A zero item 23 gives its own row and skips the ratio. Otherwise item 25 = trunc(22 x (24
        // / 23)), with the quotient formed first. For example, 22 = 1,000, 24 = 3 and 23 = 2 give
        // 1,500.
        if (r.W(23) == 0)
            r.fail(r.C(23) + "(" + r.V(23) + ")" + "가 '0'이면" + r.C(25) + "을 검증할 수 없습니다");
        else if (r.W(25) != (zur::Ext(r.W(22)) * (zur::Ext(r.W(24)) / zur::Ext(r.W(23)))).trunc())
            r.fail(r.C(25) + "(" + r.N(25) + ")" + "," + r.C(22) + "(" + r.N(22) + ") *" + r.C(24) + "(" + r.N(24) +
                   ") /" + r.C(23) + "(" + r.N(23) + ")" + " 과 일치하지 않습니다.");
    });
}

bool UDF_RecSum_84A194(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        // The date and both items are demanded only on a line that sheetLine accepts.
        if (rec::sheetLine(r, SerialKind::Digits6Positive)) {
            givenDate(r, 4, rec::NotEnteredI, rec::NotValidI);
            mandatory(r, 5, rec::NotEnteredI);
            mandatory(r, 6, rec::NotEnteredI);
        }
    });
}

bool UDF_RecSum_83A195(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        digitsRule(r, 2);
        mandatory(r, 3, rec::NotEnteredI);
        // The length of 10 is taken with LengthOf::AsCut here, where 83A193 and 83A194 use
        // LengthOf::Trimmed.
        rec::regNoRule(r, 4, rec::NotEnteredGa, 10, rec::LengthOf::AsCut);
        mandatory(r, 5, rec::NotEnteredI);
        // A false result from UDF_ChkBusnTpCd gives a NoCodeGa row.
        if (!UDF_ChkBusnTpCd(r.V(6))) valueRow(r, 6, rec::NoCodeGa);
        mandatory(r, 7, rec::NotEnteredGa);
    });
}

bool UDF_RecSum_84A195(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        digitsRule(r, 2);
        // Item 3 is tested on every line, while item 11 is tested on detail lines only.
        codeEntryRule(r, 3, {"1", "2"});
        serialRule(r, 4, SerialKind::Digits6);
        if (rec::detailLine(r, 4)) {
            mandatory(r, 5, rec::NotEnteredI);
            if (!UDF_IsAlphaNum(r.V(6))) valueRow(r, 6, rec::NotValidI);
            codeEntryRule(r, 11, {"1", "2"});
        }
    });
}

bool UDF_RecSum_85A195(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        // Item 2 is tested with UDF_IsNumber on every line, before the serial rule.
        if (!UDF_IsNumber(r.V(2))) valueRow(r, 2, rec::CheckReul);
        serialRule(r, 3, SerialKind::Digits6);
        // Item 5 must pass UDF_IsAlphaNum on detail lines.
        if (rec::detailLine(r, 3)) {
            mandatory(r, 4, rec::NotEnteredI);
            if (!UDF_IsAlphaNum(r.V(5))) valueRow(r, 5, rec::NotValidI);
        }
    });
}
