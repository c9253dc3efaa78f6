// Record checks of the relocation reductions (83A206 to 84A207), the exemptions of farming
// and fishing association corporations (83A208, 83A209), the treasury-stock loss reserve
// (83A210, 84A210), the special-depreciation assets (83A211 to 83A213), the debt-equity swap
// (83A214, 84A214) and the arm's-length price method (83A215, 84A215).
#include "checks/record/unCheckRecSum012.h"

#include <algorithm>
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
#include "platform/Cp949.h"

using rec::cv;
using rec::digitsRule;
using rec::givenDate;
using rec::mandatory;
using rec::minus;
using rec::numSum;
using rec::serialRule;
using rec::TRecCheck;
using rec::valueRow;

namespace {

// The sums of the reserve and depreciation statements close with three blanks.
const std::string NotEqualGwa3 = std::string("   ") + rec::NotEqualGwa;
const std::string NotEqualWa3 = std::string("   ") + rec::NotEqualWa;

// A given number of digits only: Cn + notEntered when empty, else Cn(Vn) + CheckReul.
void givenDigits(TRecCheck& r, int n, std::string_view notEntered) {
    if (mandatory(r, n, notEntered) && !UDF_IsNumber(r.T(n))) valueRow(r, n, rec::CheckReul);
}

// The dates of a block, each given and valid.
void givenDates(TRecCheck& r, int from, int to) {
    for (int n = from; n <= to; ++n) givenDate(r, n, rec::NotInputEul, rec::NotValidI);
}

// The reduction rate of a relocation block is 50 % or 100 % once its reduction is above 0;
// the message opens with the page of item 2.
void relocationRate(TRecCheck& r, int rate, int reduction) {
    if (r.W(reduction) > 0 && !rec::inSet(r.T(rate), {"05000", "10000"}))
        r.fail(r.V(2) + "페이지의 " + r.C(rate) + "(" + rec::rate(r, rate) + "%)은 50% 또는 100% 입니다.");
}

// A two-digit code compared as text with its bounds: "5" comes after "10".
void codeBetween(TRecCheck& r, int n, const std::string& lo, const std::string& hi) {
    if (rec::sortsOutside(r.V(n), lo, hi)) valueRow(r, n, "를 확인(" + lo + "~" + hi + ")하십시오.");
}

// The head of a line of the special-depreciation statements: the serial, the asset code
// on every line but the first (the statement's grand total), the name where the form asks
// for it, the acquisition date when given and the useful life.
void depreciationHead(TRecCheck& r, bool nameRequired) {
    serialRule(r, 2);
    const bool firstLine = r.T(2) == "000001";
    if (!firstLine) codeBetween(r, 3, "01", "10");
    if (nameRequired && !firstLine) mandatory(r, 4, rec::NotEnteredI);
    rec::optionalDate(r, 5, rec::NotValidI);
    if (r.I(6) < 0) valueRow(r, 6, "는 음수일수 없습니다.");
}

}  // namespace

bool UDF_RecSum_83A206(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        digitsRule(r, 2);
        mandatory(r, 3, rec::NotEnteredGa);
        givenDigits(r, 4, rec::NotEnteredGa);
        mandatory(r, 5, rec::NotEnteredI);
        rec::regNoRule(r, 6, rec::NotInputReul, 13, rec::LengthOf::Trimmed);
        mandatory(r, 7, rec::NotEnteredGa);
        mandatory(r, 8, rec::NotEnteredI);
        givenDates(r, 9, 15);
        numSum(r, 20, {18, minus(19)}, "이 ", rec::NotEqualGwa);
    });
}

bool UDF_RecSum_83A207(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        digitsRule(r, 2);
        // Block A, the factory: tested once it has an amount.
        if (r.W(11) > 0) {
            mandatory(r, 3, rec::NotEnteredI);
            givenDigits(r, 4, rec::NotEnteredGa);
            mandatory(r, 5, rec::NotEnteredGa);
            givenDates(r, 6, 10);
            relocationRate(r, 12, 13);
        }
        // Block B, the head office.
        if (r.W(36) > 0) {
            mandatory(r, 14, rec::NotEnteredI);
            givenDates(r, 15, 20);
            relocationRate(r, 37, 38);
        }
        numSum(r, 39, {13, 38}, "이 ", rec::NotEqualGwaSpaced);
    });
}

bool UDF_RecSum_84A207(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        digitsRule(r, 2);
        rec::codeEntryRule(r, 3, {"1", "2"});
        serialRule(r, 4);
        if (!rec::detailLine(r, 4)) return;
        // A property before the relocation counts with its transfer or acquisition price, one
        // after it with its acquisition price.
        const std::string division = r.T(3);
        const bool priced = (division == "1" && zur::checkedAdd(r.W(9), r.W(10)) > 0) ||
                            (division == "2" && r.W(10) > 0);
        if (!priced) return;
        mandatory(r, 5, rec::NotEnteredI);
        mandatory(r, 6, rec::NotEnteredGa);
        mandatory(r, 7, rec::NotEnteredI);
        givenDate(r, 8, rec::NotInputEul, rec::NotValidI);
    });
}

bool UDF_RecSum_83A208(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        numSum(r, 4, {2, 3}, "가 ", rec::NotEqualGwaSpaced);
        if (r.I(6) > 12) valueRow(r, 6, "는 12개월을 초과할 수 없습니다.");
        // 12,000,000 won a year for each unit of item 5, pro rata by the months of item 6,
        // the product in 64 bits, the months' share in extended, cut to whole won.
        const int64_t limit =
            (zur::Ext(zur::checkedMul(r.W(5), 12000000)) * (zur::Ext(r.W(6)) / zur::Ext(12))).trunc();
        if (r.W(7) != limit)
            r.fail(cv(r, 7) + "이 " + cv(r, 5) + " * 12000000 * (" + cv(r, 6) + " / 12) " + "와 일치하지 않습니다.");
        const int64_t exempt = zur::checkedAdd(std::min(r.W(3), r.W(7)), r.W(2));
        if (r.W(8) != exempt)
            r.fail(cv(r, 8) + "가 " + cv(r, 3) + " 과 " + cv(r, 7) + " 중 적은금액 + " + cv(r, 2) + " " +
                   rec::NotEqualGwa);
    });
}

bool UDF_RecSum_83A209(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        if (r.I(4) > 12) valueRow(r, 4, rec::NotValidGa);
    });
}

bool UDF_RecSum_83A210(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        // The rate is compared as cut: " 3000" reads as 30 % but is not the rate's text.
        if (r.V(3) != "03000") r.fail(r.C(3) + "(" + rec::rateF(r, 3) + "%)이 '30%'이어야 합니다.");
        // The limit: the amount times the rate (a 64-bit product), cut, less item 4. A negative
        // limit, and a negative remainder, may also be entered as 0.
        const int64_t D =
            zur::checkedSub((zur::Ext(zur::checkedMul(r.W(2), r.W(3))) / zur::Ext(10000)).trunc(), r.W(4));
        if (!rec::computedOrZero(r.W(5), D))
            r.fail(cv(r, 5) + "이 " + cv(r, 2) + " * " + r.C(3) + "(" + rec::rateF(r, 3) + "%) - " + cv(r, 4) +
                   (D < 0 ? std::string(" ") + "금액 또는, '0'과 일치하지 않습니다." : NotEqualGwa3));
        numSum(r, 9, {7, 8}, "가 ", NotEqualGwa3);
        const int64_t E = zur::checkedSub(r.W(6), r.W(9));
        if (!rec::computedOrZero(r.W(10), E))
            r.fail(cv(r, 10) + "이 " + cv(r, 6) + " - " + cv(r, 9) +
                   (E < 0 ? std::string(" ") + "또는, '0'과 일치하지 않습니다." : NotEqualGwa3));
    });
}

bool UDF_RecSum_84A210(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        serialRule(r, 2);
        if (rec::detailLine(r, 2)) givenDate(r, 3, rec::NotInputReul, rec::NotValidGa, "01");
        numSum(r, 8, {6, minus(7)}, "이 ", NotEqualGwa3);
        numSum(r, 12, {9, 10, 11}, "가 ", NotEqualWa3);
    });
}

bool UDF_RecSum_83A211(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        depreciationHead(r, false);
        numSum(r, 9, {7, minus(8)}, "이 ", NotEqualGwa3);
        numSum(r, 15, {9, 10, minus(11), 12, minus(13), 14}, "가 ", NotEqualWa3);
        numSum(r, 21, {18, 19, 20}, "가 ", NotEqualGwa3);
        numSum(r, 24, {10, 12}, "이 ", NotEqualGwa3);
        numSum(r, 26, {24, 25}, "가 ", NotEqualGwa3);
        numSum(r, 27, {26, minus(23)}, "이 ", NotEqualGwa3);
    });
}

bool UDF_RecSum_83A212(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        depreciationHead(r, true);
        numSum(r, 9, {7, minus(8)}, "이 ", NotEqualGwa3);
        numSum(r, 12, {10, 11}, "가 ", NotEqualWa3);
        numSum(r, 15, {13, 14}, "가 ", NotEqualGwa3);
        numSum(r, 16, {9, 12, 15}, "이 ", NotEqualWa3);
        numSum(r, 20, {11, 14}, "이 ", NotEqualGwa3);
        numSum(r, 22, {20, 21}, "가 ", NotEqualGwa3);
        numSum(r, 23, {22, minus(19)}, "이 ", NotEqualGwa3);
    });
}

bool UDF_RecSum_83A213(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        codeBetween(r, 2, "01", "09");
        numSum(r, 3, {4, 5, 6}, "이 ", NotEqualGwa3);
    });
}

bool UDF_RecSum_83A214(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        digitsRule(r, 2);
        mandatory(r, 3, rec::NotEnteredIBlank);
        mandatory(r, 4, rec::NotEnteredGaBlank);
        mandatory(r, 5, rec::NotEnteredIBlank);
        rec::busnTpRule(r, 6, rec::NotEnteredIBlank, rec::NoCodeEun);
        mandatory(r, 7, rec::NotEnteredGaBlank);
        givenDate(r, 8, rec::NotEnteredI, rec::NotValidI);
        mandatory(r, 9, rec::NotEnteredIBlank);
        mandatory(r, 10, rec::NotEnteredGaBlank);
        mandatory(r, 11, rec::NotEnteredIBlank);
        // A creditor with a business registration number has a business type.
        if (zur::cp949::byteLength(r.T(10)) == 10) rec::busnTpRule(r, 12, rec::NotEnteredIBlank, rec::NoCodeEun);
        mandatory(r, 13, rec::NotEnteredIBlank);
    });
}

bool UDF_RecSum_84A214(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        digitsRule(r, 2);
        serialRule(r, 3);
        givenDate(r, 4, rec::NotEnteredI, rec::NotValidI);
        if (r.W(6) <= 0) r.fail(cv(r, 6) + " 은 " + "'0'보다 커야 합니다 ");
        if (r.W(7) <= 0) r.fail(cv(r, 7) + " 는 " + "'0'보다 커야 합니다 ");
        if (r.W(8) <= 0) r.fail(cv(r, 8) + " 는 " + "'0'보다 커야 합니다 ");
        // The gain: the issue price less the market price, times the shares, in 64 bits.
        const int64_t gain = zur::checkedMul(zur::checkedSub(r.W(6), r.W(7)), r.W(8));
        if (r.W(9) != gain)
            r.fail(cv(r, 9) + " 은 (" + cv(r, 6) + " - " + cv(r, 7) + ") X " + cv(r, 8) + rec::NotEqualValue);
    });
}

bool UDF_RecSum_83A215(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        serialRule(r, 2);
        mandatory(r, 3, rec::NotEnteredIBlank);
        rec::givenLookup(r, 4, rec::NotEnteredGa, rec::knownCountryCode);
        mandatory(r, 5, rec::NotEnteredGaBlank);
        // "999999" stands for a business type the related party does not have.
        if (r.V(6) != "999999" && !UDF_ChkBusnTpCd(r.V(6))) valueRow(r, 6, rec::NoCodeEun);
        if (!rec::singleCodeIn(r.V(7), '1', '8')) r.fail(r.C(7) + "를 확인('1'~'8')하십시오.");
        mandatory(r, 8, rec::NotEnteredGaBlank);
    });
}

bool UDF_RecSum_84A215(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        serialRule(r, 2);
        // The transaction kinds are compared as numbers: 1 and 01 are the same kind.
        const int64_t kind = r.W(3);
        if (!(kind == 1 || kind == 4 || kind == 5 || kind == 6 || (kind >= 9 && kind <= 12)))
            valueRow(r, 3, "를 확인 하십시오.(대상거래 : 01,04,05,06,09,10,11,12 만 허용)");
        const int32_t method = r.I(4);
        if (method < 1 || method > 7) valueRow(r, 4, "을 확인('1'~'7')하십시오.");
        mandatory(r, 5, rec::NotEnteredGa);
    });
}
