// Record checks of the income adjustments by account (83A240, 83A241), the dividends received
// (83A242, 84A242), the deemed interest on provisional payments (83A243 to 88A243), the
// interest on borrowings for non-business property (83A244, 84A244), the transaction-price
// adjustment (83A245, 84A245), the interest paid to foreign controlling shareholders (83A246),
// the withholding-tax adjustment (83A247, 84A247) and the retained income of specified foreign
// corporations (83A248).
#include "checks/record/unCheckRecSum016Adjust.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "checks/record/RecordFrame.h"
#include "checks/record/RuleCodes.h"
#include "checks/record/RuleMandatory.h"
#include "checks/record/RuleSerials.h"
#include "checks/record/RuleSums.h"
#include "checks/record/RuleTexts.h"
#include "base/ExtNum.h"
#include "base/StrictNum.h"
#include "base/comlib.h"
#include "platform/Cp949.h"

using rec::clip;
using rec::cv;
using rec::digitsRule;
using rec::isTotalsLine;
using rec::mandatory;
using rec::minus;
using rec::NotEqualGwaSpaced;
using rec::numSum;
using rec::serialRule;
using rec::SerialKind;
using rec::TRecCheck;
using rec::valueRow;

namespace {

// A rate of five characters with two implied decimals as the messages show it: "01400" shows
// as "014.00".
std::string r2(const TRecCheck& r, int n) { return clip(r.V(n), 1, 3) + "." + clip(r.V(n), 4, 2); }
// A percentage of eight characters with five implied decimals: "00900000" shows as
// "009.00000"; the rules compare the number that text reads as.
std::string r5(const TRecCheck& r, int n) { return clip(r.V(n), 1, 3) + "." + clip(r.V(n), 4, 5); }
zur::Ext r5Number(const TRecCheck& r, int n) { return zur::StrToExt(r5(r, n)); }

// Amounts of up to 18 digits sit in 20 characters: a value begins with "00", or with "-" when
// it is negative.
void amountWidthRule(TRecCheck& r, int n) {
    const std::string& v = r.V(n);
    if (clip(v, 1, 2) != "00" && clip(v, 1, 1) != "-") valueRow(r, n, "금액은 18자리까지만 입력 가능합니다.");
}

void notBelowZero(TRecCheck& r, int n) { rec::belowZeroRule(r, n, rec::AtLeastZeroNeun); }

// The head of a deemed-interest line: a serial of six digits other than "000000", and then
// the name of item 3, whose absence is reported on the serial too.
void interestLineHead(TRecCheck& r) {
    if (r.T(2).size() != 6 || r.V(2) == "000000" || !UDF_IsNumber(r.V(2)))
        valueRow(r, 2, rec::CheckReul);
    else if (r.T(3).empty())
        valueRow(r, 2, rec::CheckReul);
}

// An amount that is not above 0 leaves nothing for the next one.
void notPositiveThenZero(TRecCheck& r, int amount, int next) {
    if (r.W(amount) <= 0 && r.W(next) != 0)
        r.fail(cv(r, amount) + "가 '0'인 경우 " + cv(r, next) + "는 '0'이어야 합니다." + "'0'과 같거나 커야합니다.");
}

// An interest of 0 leaves no ratio and no adjustment.
void zeroThenZero(TRecCheck& r, int amount, int ratio, int adjustment) {
    if (r.W(amount) == 0 && (r.W(ratio) != 0 || r.W(adjustment) != 0))
        r.fail(cv(r, amount) + "가 '0'인 경우 " + cv(r, ratio) + ", " + cv(r, adjustment) + "는 '0' 이어야 합니다.");
}

// The ratio of a difference to the interest, in percent with five implied decimals: the
// quotient in extended, times 100, then times 100,000, cut. It is given while the interest is
// not 0 and the difference above 0, else it is 0. asCurrency: both amounts are read as
// four-decimal amounts (out of range raises) and a negative interest gives a ratio of 0. The
// row of a ratio that must be 0 shows it with two or with five decimals.
struct RatioItems {
    int difference, interest, ratio;
    bool asCurrency;
    bool zeroRowShowsFive;
};
void ratioRule(TRecCheck& r, const RatioItems& x) {
    if (r.W(x.interest) != 0 && r.W(x.difference) > 0) {
        using zur::Ext;
        int64_t q = 0;
        if (!x.asCurrency) {
            q = (Ext(r.W(x.difference)) / Ext(r.W(x.interest)) * Ext(100) * Ext(100000)).trunc();
        } else {
            // The quotient of two four-decimal amounts is that of their counts of ten-thousandths.
            const zur::Curr interest = zur::StrToCurr(r.V(x.interest));
            const zur::Curr difference = zur::StrToCurr(r.V(x.difference));
            if (interest > zur::Curr())
                q = (Ext(difference.ticks()) / Ext(interest.ticks()) * Ext(100) * Ext(100000)).trunc();
        }
        if (r.W(x.ratio) != q)
            r.fail(r.C(x.ratio) + "(" + r5(r, x.ratio) + ")이 (" + cv(r, x.difference) + " / " + cv(r, x.interest) +
                   ") * 100" + NotEqualGwaSpaced);
    } else if (r.W(x.ratio) != 0) {
        r.fail(cv(r, x.interest) + "이 '0'이거나 " + cv(r, x.difference) + "가 '0'보다 작거나 같으면 " + r.C(x.ratio) +
               "(" + (x.zeroRowShowsFive ? r5(r, x.ratio) : r2(r, x.ratio)) + ")은 '0'이어야 합니다.");
    }
}

// The adjustment: 0 while the difference stays below 300,000,000 won and the ratio below
// 5 %, else the whole difference.
void adjustmentRule(TRecCheck& r, int difference, int adjustment, bool small) {
    if (small) {
        if (r.W(adjustment) != 0) r.fail(cv(r, adjustment) + "은 '0'이어야 합니다.");
    } else if (r.W(adjustment) != r.W(difference)) {
        r.fail(cv(r, adjustment) + "이 (" + cv(r, difference) + NotEqualGwaSpaced);
    }
}

// A line of an income adjustment by account: a positive six-digit serial; on a detail line the
// subject (item 3, its untrimmed value when subjectTrimmed is false, so that only an empty one is
// missing) and a disposition code of the form's list (item 5, trimmed).
void accountLine(TRecCheck& r, bool subjectTrimmed, std::initializer_list<std::string_view> codes,
                 std::string_view ending) {
    serialRule(r, 2, SerialKind::Digits6Positive);
    if (isTotalsLine(r, 2)) return;
    if ((subjectTrimmed ? r.T(3) : r.V(3)).empty()) r.fail(r.C(3) + rec::NotEnteredI);
    if (!rec::inSet(r.T(5), codes)) valueRow(r, 5, ending);
}

// The head of a withholding line: a six-digit serial, then, on a detail line, the name of
// item 3. True for a detail line.
bool withholdingLineHead(TRecCheck& r) {
    serialRule(r, 2, SerialKind::Digits6);
    if (isTotalsLine(r, 2)) return false;
    if (r.T(3).empty()) r.fail("일련번호(" + r.V(2) + ")에 " + r.C(3) + rec::NotEnteredI);
    return true;
}

// A business-type code that must exist, reported with the page it stands on.
void pageBusinessType(TRecCheck& r, int n) {
    if (!UDF_ChkBusnTpCd(r.V(n)))
        r.fail(r.C(2) + "(" + r.V(2) + ")의 " + r.C(n) + "(" + r.V(n) + ")" + rec::NoCodeEun);
}

// A whole code compared as a number with its range.
void wholeCodeRule(TRecCheck& r, int n, int32_t lo, int32_t hi, const std::string& ending) {
    const int32_t code = r.I(n);
    if (code < lo || code > hi) valueRow(r, n, ending);
}

// The part of the shares that a count of shares gives, as a rate with two implied decimals:
// without shares issued the rate is 0; with them only its whole part is compared with the
// whole part of the quotient (so that any rate below 100 % passes).
void shareRatioRule(TRecCheck& r, int issued, int owned, int rate) {
    const std::string head = r.C(rate) + "(" + r2(r, rate) + ")이 " + cv(r, owned) + " / " + cv(r, issued) + " ";
    if (r.F(issued) == 0) {
        if (r.F(rate) != 0) r.fail(head + "와 일치하지 않습니다.");
        return;
    }
    const int64_t whole = (r.X(rate) / zur::Ext(10000)).trunc();
    const int64_t quotient = (r.X(owned) / r.X(issued)).trunc();
    if (zur::checkedSub(whole, quotient) != 0) r.fail(head + "와 +0.1(허용오차)과 일치하지 않습니다.");
}

// The row of a withdrawn section of the deemed-interest statement.
bool withdrawnPart(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                   const TTransField& Rec, const TKeys& Keys, const std::string& text) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] { r.fail(text); });
}

const char WithdrawnForm[] = "(가지급금 등의 인정이자조정명세서(갑))서식의 ";
const char Section4[] = "'4.당좌대출이자율 등에 의한 가지급금 등 인정이자 조정' 은";

}  // namespace

bool UDF_RecSum_83A240(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        accountLine(r, true, {"100", "200", "300", "400", "500", "600"}, "는 '100,200,300,400,500,600'만 입력 가능합니다.");
    });
}

bool UDF_RecSum_83A241(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] { accountLine(r, false, {"100", "200"}, "는 '100,200'만 입력 가능합니다."); });
}

bool UDF_RecSum_83A242(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        serialRule(r, 3, SerialKind::Digits6Positive);
        if (!rec::inSet(r.V(2), {"1", "2"})) valueRow(r, 2, std::string("은 ") + "'1(지주회사)' 또는, '2(일반법인)'이어야 합니다.");
        if (r.T(4).empty()) valueRow(r, 4, std::string("은 ") + "공백이 올수 없습니다.");
        if (!rec::inSet(r.V(5), {"1", "2"}))
            valueRow(r, 5, std::string("은 ") + "'1(주권,코스닥상장)' 또는, '2(기타법인)'이어야 합니다.");
        if (r.T(6).empty())
            r.fail(r.C(6) + rec::NotEnteredGa);
        else if (zur::cp949::byteLength(r.V(6)) != 10)
            valueRow(r, 6, "를 확인하십시오.(10자리 숫자 및 문자만 가능)");
        if (r.T(8).empty()) valueRow(r, 8, std::string("은 ") + "공백이 올수 없습니다.");
    });
}

bool UDF_RecSum_84A242(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        serialRule(r, 2, SerialKind::Digits6Positive);
        if (r.T(3).size() != 4 || !UDF_IsNumber(r.V(3))) valueRow(r, 3, rec::CheckReul);
        const int64_t excluded = rec::signedSum(r, std::vector<rec::Term>{9, 10});
        if (r.W(8) != excluded)
            r.fail(cv(r, 8) + "는 " + cv(r, 9) + " + " + cv(r, 10) + " 계산금액(" + rec::fmtWhole(excluded) + ")" +
                   rec::NotEqualGwa);
        // A value of 0 passes although the text asks for more.
        rec::belowZeroRule(r, 11, "은 반드시 '0' 초과 이어야 합니다. ");
        const bool totals = isTotalsLine(r, 2);
        if (!totals) {
            if (r.V(3) == "9999")
                r.fail(r.C(2) + "(" + r.V(2) + ")일때 " + r.C(3) + "(" + r.V(3) + ") '9999'가 올수 업습니다. ");
            if (r.W(5) <= 0) valueRow(r, 5, std::string("은 ") + " 0 보다 커야 합니다.");
            const int64_t rate = r.W(6);
            if (rate != 100 && rate != 90 && rate != 80 && rate != 70 && rate != 50 && rate != 30)
                valueRow(r, 6, std::string("은 ") + " 100,90,80,70,50,30 만 입력 가능합니다.");
        } else if (r.V(3) != "9999") {
            r.fail(r.C(2) + " '999999' 일때 " + r.C(3) + "(" + r.V(3) + ")는 '9999'와 일치해야 합니다.");
        }
    });
}

bool UDF_RecSum_83A243(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        rec::zeroItemsRule(r, {2, 3, 4, 5}, rec::Fmt::N, std::string("은") + " 삭제된 항목이므로 입력할 수 없습니다.");
        for (int n : {6, 7})
            if (!rec::inSet(r.T(n), {"Y", "N"})) r.fail(r.C(n) + "(" + r.V(n) + ")" + "은 Y 또는 N 만 입력할 수 있습니다.");
        if (r.T(6) == "N" && r.T(7) == "N")
            r.fail(r.C(6) + "(" + r.V(6) + ")," + r.C(7) + "(" + r.V(7) + ")" + " 중 적어도 하나는 Y 이어야 합니다.");
    });
}

bool UDF_RecSum_84A243(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        for (int n : {4, 5, 6}) amountWidthRule(r, n);
        if (isTotalsLine(r, 2)) return;
        interestLineHead(r);
        numSum(r, 6, {4, minus(5)}, "이 ", NotEqualGwaSpaced);
        notPositiveThenZero(r, 6, 7);
        notBelowZero(r, 7);
        zeroThenZero(r, 7, 10, 11);
        notBelowZero(r, 8);
        numSum(r, 9, {7, minus(8)}, "이 ", NotEqualGwaSpaced);
        ratioRule(r, {9, 7, 10, false, false});
        adjustmentRule(r, 9, 11, r.W(9) < 300000000 && r5Number(r, 10) < 5);
        notBelowZero(r, 11);
    });
}

bool UDF_RecSum_85A243(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        for (int n : {4, 5, 6, 8}) amountWidthRule(r, n);
        if (isTotalsLine(r, 2)) return;
        interestLineHead(r);
        numSum(r, 6, {4, minus(5)}, "이 ", NotEqualGwaSpaced);
        if (r.W(6) > 0) {
            if (r5Number(r, 7) != 9) r.fail(r.C(7) + "(" + r5(r, 7) + ")이 '9%'어어야 합니다.");
        } else if (r.W(7) != 0) {
            r.fail(cv(r, 6) + "이 '0'인 경우 " + r.C(7) + "(" + r5(r, 7) + ")는 '0'이어야 합니다.");
        }
        notPositiveThenZero(r, 6, 8);
        notBelowZero(r, 8);
        zeroThenZero(r, 8, 11, 12);
        // A year's interest on the daily balances: rate / 10,000,000 x balances / 365, in
        // extended in that order, cut.
        if (r.W(8) != (zur::Ext(r.W(7)) / zur::Ext(10000000) * zur::Ext(r.W(6)) / zur::Ext(365)).trunc())
            r.fail(cv(r, 8) + "이 " + cv(r, 6) + " * " + r.C(7) + "(" + r5(r, 7) + ") / 365" + NotEqualGwaSpaced);
        notBelowZero(r, 9);
        numSum(r, 10, {8, minus(9)}, "이 ", NotEqualGwaSpaced);
        ratioRule(r, {10, 8, 11, true, true});
        adjustmentRule(r, 10, 12, r.W(10) < 300000000 && zur::Ext(r.W(11)) / zur::Ext(100000) < zur::Ext(5));
        notBelowZero(r, 12);
    });
}

bool UDF_RecSum_86A243(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    return withdrawnPart(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys,
                         std::string(WithdrawnForm) + Section4 + " 삭제되었습니다. 해당 자료를 삭제하여 주십시오");
}

bool UDF_RecSum_87A243(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    // The text names section 4 although this part held the daily balances.
    return withdrawnPart(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys,
                         std::string(WithdrawnForm) + Section4 + " 삭제되었습니다. " + "해당 자료를 삭제하여 주십시오");
}

bool UDF_RecSum_88A243(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    return withdrawnPart(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys,
                         std::string(WithdrawnForm) + "'5.이자율별 차입금 적수계산' 은 삭제되었습니다. " +
                             "해당 자료를 삭제하여 주십시오");
}

bool UDF_RecSum_83A244(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        for (int n = 3; n <= 9; ++n) amountWidthRule(r, n);
    });
}

bool UDF_RecSum_84A244(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        for (int n : {5, 8, 9, 12, 13, 15}) amountWidthRule(r, n);
        serialRule(r, 2, SerialKind::Digits6);
    });
}

bool UDF_RecSum_83A245(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        digitsRule(r, 2);
        if (!UDF_ChkBusnTpCd(r.V(6))) valueRow(r, 6, rec::NoCodeGa);
        if (!rec::inSet(r.V(7), {"1", "2", "3", "4", "5"}))
            valueRow(r, 7, std::string("는 ") + " '1','2','3','4','5'만 입력 가능합니다.");
    });
}

bool UDF_RecSum_84A245(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        digitsRule(r, 2);
        if (isTotalsLine(r, 3)) return;
        if (r.V(3).empty()) r.fail(r.C(3) + rec::NotEnteredI);
        wholeCodeRule(r, 7, 1, 7, std::string("는 ") + " '1','2','3','4','5','6','7'만 입력 가능합니다.");
        wholeCodeRule(r, 4, 1, 14,
                      std::string("는 ") + " '01','02','03','04','05','06','07','08','09','10','11' " +
                          " ,'12','13','14'만 입력 가능합니다.");
    });
}

bool UDF_RecSum_83A246(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        digitsRule(r, 2);
        pageBusinessType(r, 6);
        if (!r.V(18).empty()) pageBusinessType(r, 18);
    });
}

bool UDF_RecSum_83A247(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        if (!withholdingLineHead(r)) return;
        // The start date is tested twice: a start that is no date gets two equal rows.
        for (int n : {5, 6, 5})
            if (UDF_ChkDate(r.V(n)) != 0) valueRow(r, n, rec::NotValidGa);
        if (r.V(5) > r.V(6))
            r.fail(r.C(5) + "(" + r.V(5) + ")" + "과" + r.C(6) + "(" + r.V(6) + ")관계가 올바르지 않습니다.");
        if (UDF_ChkDate(r.V(8)) != 0 && r.T(8) != "N") valueRow(r, 8, rec::NotValidGa);
    });
}

bool UDF_RecSum_84A247(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        if (!withholdingLineHead(r)) return;
        // The serial of these rows is read as a number only when one of them is written.
        auto serial = [&] { return "일련번호(" + std::to_string(r.I(2)) + ")에 "; };
        if (r.F(7) != r.F(5) - r.F(6))
            r.fail(serial() + cv(r, 7) + " 은 " + cv(r, 5) + " - " + cv(r, 6) + rec::NotEqualValue);
        // The tax: item 8 less rate / 10,000 x amount, in extended, within 10,000 won either
        // way (both bounds excluded).
        const zur::Ext d = zur::Ext(r.W(8)) - zur::Ext(r.W(7)) / zur::Ext(10000) * zur::Ext(r.W(4));
        if (d >= zur::Ext(10000) || d <= zur::Ext(-10000))
            r.fail(serial() + cv(r, 8) + "이 " + cv(r, 4) + " * " + r.C(7) + "(" + r2(r, 7) + ") " +
                   "와 +-10,000(허용오차)과 일치하지 않습니다.");
    });
}

bool UDF_RecSum_83A248(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        const std::string AboveZero = std::string(" 은 ") + "'0'보다 커야 합니다 ";
        digitsRule(r, 2);
        mandatory(r, 3, rec::NotEnteredI);
        if (!UDF_ChkBusnTpCd(r.V(4))) valueRow(r, 4, rec::NoCodeGa);
        mandatory(r, 5, rec::NotEnteredI);
        mandatory(r, 6, rec::NotEnteredI);
        // Both texts ask for more than 0, but a value of 0 passes.
        for (int n : {9, 10, 11, 12}) rec::belowZeroRule(r, n, AboveZero);
        numSum(r, 12, {10, 11}, "가 ", NotEqualGwaSpaced);
        for (int n : {13, 14, 15})
            if (r.F(n) < 0) r.fail(cv(r, n) + AboveZero);
        shareRatioRule(r, 9, 10, 13);
        shareRatioRule(r, 9, 11, 14);
        if (r.F(15) != r.F(13) + r.F(14))
            r.fail(cv(r, 15) + "가 " + cv(r, 13) + " + " + cv(r, 14) + NotEqualGwaSpaced);
        if (!rec::inSet(r.V(16), {"1", "2"}))
            r.fail(r.C(16) + "(" + r.V(16) + ")를 확인하십시오." + " '1(우리나라법령)' 또는 '2(외국(거주지국)법령)'만 가능합니다. ");
        rec::belowZeroRule(r, 18, std::string("은 ") + "0 보다 커야 합니다.");
        numSum(r, 20, {18, 19}, "가 ", NotEqualGwaSpaced);
        // A negative difference leaves item 26 untested.
        const int64_t legal = zur::checkedSub(r.W(24), r.W(25));
        if (legal >= 0 && r.W(26) != legal)
            r.fail(cv(r, 26) + "가 " + cv(r, 24) + " - " + cv(r, 25) + NotEqualGwaSpaced);
        numSum(r, 29, {27, minus(28)}, "가 ", NotEqualGwaSpaced);
        // The voluntary reserves may be added or taken off.
        const int64_t base = rec::signedSum(r, std::vector<rec::Term>{21, 22, 23, 26});
        if (r.W(30) != zur::checkedAdd(base, r.W(29)) && r.W(30) != zur::checkedSub(base, r.W(29)))
            r.fail(cv(r, 30) + "가 " + cv(r, 21) + " + " + cv(r, 22) + " + " + cv(r, 23) + " + " + cv(r, 26) + " +- " +
                   cv(r, 29) + " " + NotEqualGwaSpaced);
        numSum(r, 31, {20, minus(30)}, "가 ", NotEqualGwaSpaced);
        numSum(r, 35, {33, minus(34)}, "가 ", NotEqualGwaSpaced);
        if (r.W(36) != (zur::Ext(zur::checkedMul(r.W(35), r.W(15))) / zur::Ext(10000)).trunc())
            r.fail(cv(r, 36) + "가 " + cv(r, 35) + " * " + r.C(15) + "(" + r2(r, 15) + ")" + NotEqualGwaSpaced);
        if (r.W(33) <= 0 && r.W(35) <= 0)
            r.fail(cv(r, 33) + "과 " + cv(r, 35) + "이 모두 '0'인 경우 " + "A248(특정외국법인의 유보소득계산명세서는 제출할 수 없습니다.");
        if (r.T(17).empty())
            r.fail(r.C(17) + rec::NotEnteredGa);
        else
            rec::lookupRule(r, 17, rec::knownCurrency);
    });
}
