// Record checks of the reduction computation (83A153, 84A153, 85A153), the exemption on fees
// for imported technology (83A154) and the combined standard balance sheets (83A172, 84A172,
// 85A172).
#include "checks/record/unCheckRecSum006Reduction.h"

#include "checks/record/RecordFrame.h"
#include "checks/record/RuleCodes.h"
#include "checks/record/RuleMandatory.h"
#include "checks/record/RuleRates.h"
#include "checks/record/RuleReads.h"
#include "checks/record/RuleSerials.h"
#include "checks/record/RuleSums.h"
#include "checks/record/RuleTexts.h"
#include "base/ExtNum.h"
#include "base/StrictNum.h"
#include "base/comlib.h"
#include "base/diverDB.h"

using rec::TRecCheck;

namespace {

constexpr auto Plain = rec::TExceptWording::Plain;

using rec::fmtWhole;
using rec::mandatory;
using rec::serialRule;

// Ratio of the reduced business: p (five implied decimals, shown as a percentage) against
// a / t x 10000, capped at 100 %, all read as decimal numbers and computed in extended. Both
// sides are cut to hundredths of a percent.
void reducedRatioRule(TRecCheck& r, int a, int t, int p) {
    const int64_t ratio = (r.X(a) / r.X(t) * zur::Ext(10000)).trunc();
    const int64_t q = (r.X(p) / zur::Ext(10)).trunc();
    const std::string pText = zur::ExtToStr(r.X(p) / zur::Ext(1000));
    if (ratio > 10000) {
        if (q != 10000)
            r.fail(r.C(a) + "(" + r.N(a) + ") / " + r.C(t) + "(" + r.N(t) + ")의 계산값이 100%을 초과할 경우 " + r.C(p) +
                   "(" + pText + ")은 " + "100%와 일치해야 합니다.");
    } else if (q != ratio) {
        r.fail(r.C(p) + "(" + pText + ")이 " + r.C(a) + "(" + r.N(a) + ") / " + r.C(t) + "(" + r.N(t) + ")과 " +
               "일치하지 않습니다.(단, 100% 를 초과하는 경우는 100%)");
    }
}

// Reduction Wx against tax Wc x (ratio Wp / 100,000) x (reduction ratio Ws / 100,000) in
// extended, cut to whole won, within 1,000,000 won either way.
void reductionRule(TRecCheck& r, int x, int c, int p, int s) {
    using zur::Ext;
    const int64_t e = (Ext(r.W(c)) * (Ext(r.W(p)) / Ext(100000)) * (Ext(r.W(s)) / Ext(100000))).trunc();
    const int64_t lo = zur::checkedSub(e, 1000000);
    const int64_t hi = zur::checkedAdd(e, 1000000);
    const int64_t wx = r.W(x);
    if (wx >= lo && wx <= hi) return;
    r.fail(r.C(x) + "(" + r.N(x) + ")" + "은 산출세액(" + r.N(c) + ")" + " * 감면대상사업소득비율(" +
           rec::scaledText(r.W(p), 5) + ")" + " * 감면비율(" + rec::scaledText(r.W(s), 5) + ")의 계산 값이 (" +
           fmtWhole(lo) + " ~ " + fmtWhole(hi) + ")" + "범위 이내 이어야 합니다. ");
}

// One block of the reduction computation: text, income sum, ratio and reduction.
void reductionBlock(TRecCheck& r, int first) {
    const int text = first, inc = first + 1, other = first + 2, total = first + 3, tax = first + 4,
              ratio = first + 5, redRatio = first + 6, reduction = first + 7;
    mandatory(r, text, rec::NotEnteredI);
    rec::numSum(r, total, {inc, other}, "가 ", rec::NotEqualGwa);
    if (r.W(total) != 0) reducedRatioRule(r, inc, total, ratio);
    reductionRule(r, reduction, tax, ratio, redRatio);
}

// Rules 2 to 4 of the capital-increase lines: only detail lines with an amount.
void capitalIncreaseCodes(TRecCheck& r, const char* classText) {
    if (rec::isTotalsLine(r, 2) || r.W(15) == 0) return;
    const auto outside = [&](int n, int lo, int hi) {
        if (r.T(n).empty()) return true;
        const int32_t v = r.I(n);
        return v < lo || v > hi;
    };
    if (outside(3, 0, 8))
        r.fail(r.C(3) + " 입력값은 '0'-당초, '1'-1차, '2'-2차, '3'-3차, '4'-4차 " +
               " ,'5'-5차, '6'-6차, '7'-7차, '8'-8차 입니다.");
    if (outside(4, 1, 6))
        r.fail(r.C(4) + " 입력값은 '1'-현금, '2'-현물, '3'-배당금, '4'-이익준비금, '5'-재평가적립금, '6'-기타 입니다.");
    if (outside(14, 1, 3)) r.fail(r.C(14) + classText);
}

void zeroOnDetail(TRecCheck& r, int n) {
    if (!rec::isTotalsLine(r, 2) && r.W(n) != 0) r.fail(r.C(n) + "(" + r.V(n) + ")은 '0' 이어야 합니다.");
}

bool dateBad(const std::string& v) { return UDF_ChkDate(v) != 0; }

}  // namespace

bool UDF_RecSum_83A153(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        reductionBlock(r, 2);
        reductionBlock(r, 10);
    });
}

bool UDF_RecSum_84A153(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        serialRule(r, 2);
        capitalIncreaseCodes(r, " 입력값은 '1:-100%', '2-50%', '3-0%'(감면기간 종료) 입니다.");
        zeroOnDetail(r, 16);
        zeroOnDetail(r, 17);
    });
}

bool UDF_RecSum_85A153(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        serialRule(r, 2);
        capitalIncreaseCodes(r, " 입력값은 '1'-100%, '2'-50%, '3'-0%(감면기간 종료) 입니다.");
        if (rec::isTotalsLine(r, 2) && r.W(16) != 0) {
            // Item 18 holds the ratio in tenths of the fourth decimal: compare it cut to four
            // decimals with 17 / 100,000 x (15 / 16) x 10,000 in extended, cut.
            using zur::Ext;
            const int64_t expected = (r.X(17) / Ext(100000) * (r.X(15) / r.X(16)) * Ext(10000)).trunc();
            if ((r.X(18) / Ext(10)).trunc() != expected)
                r.fail(r.C(18) + "이 감면대상외국투자가자본금 / 총감면대상외국투자가자본금 * 외국인투자비율 과 일치하지 않습니다.");
        }
        zeroOnDetail(r, 16);
        zeroOnDetail(r, 17);
        zeroOnDetail(r, 18);
    });
}

bool UDF_RecSum_83A154(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        serialRule(r, 2);
        if (rec::isTotalsLine(r, 2)) return;
        mandatory(r, 3, rec::NotEnteredI);
        for (int n : {4, 5, 6})
            if (dateBad(r.T(n))) rec::valueRow(r, n, rec::NotValidI);
        if (r.T(8).empty()) {
            r.fail(r.C(8) + "이 입력되지 않았습니다.");
        } else if (!rec::knownCountry(r.V(8))) {
            rec::valueRow(r, 8, rec::CheckReul);
        }
        for (int n : {9, 10})
            if (dateBad(r.T(n))) rec::valueRow(r, n, rec::NotValidI);
    });
}

// The combined balance sheets: one group of items by the form revision of the business year.
// Every item of a group is listed as Cn(An) followed by ", " before the ending.
namespace {
const std::string ListedOldForm = std::string(", ") + rec::OldFormItems;
const std::string ListedDeleted = std::string(", ") + rec::DeletedNotZeroSpaced;
}  // namespace

bool UDF_RecSum_83A172(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        rec::FormRevision rev(Keys);
        if (rev.isOld())
            rec::deletedItems(r, {134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145}, ListedOldForm);
        else
            rec::deletedItems(r, {84, 85}, rec::DeletedNotZeroSpaced);
    });
}

bool UDF_RecSum_84A172(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        rec::FormRevision rev(Keys);
        if (rev.isOld()) rec::deletedItems(r, {114, 115, 116, 117, 118, 119, 120, 121, 122, 123}, ListedOldForm);
    });
}

bool UDF_RecSum_85A172(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        rec::FormRevision rev(Keys);
        if (rev.isOld())
            rec::deletedItems(r,
                               {170, 171, 172, 173, 174, 175, 176, 177, 178, 179, 180, 181, 182, 183,
                                184, 185, 186, 187, 188, 189, 190, 191, 192, 193, 194, 195, 196, 197,
                                198, 199, 200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211},
                               ListedOldForm);
        else
            rec::deletedItems(r, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29,
                                   56, 57, 72, 73},
                               ListedDeleted);
    });
}
