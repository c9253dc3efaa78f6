// Record checks of the tax-haven judgement (83A216), the foreign investors (83A217, 84A217),
// the adjustment team (83A218, 84A218), the remittances of expenses (83A219), the credit for
// accounting that departed from the facts (83A220, 84A220), the credit for filing payment
// statements electronically (83A222) and the cultural-business reserve (83A223, 84A223).
#include "checks/record/unCheckRecSum013.h"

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
using rec::mandatory;
using rec::minus;
using rec::numSum;
using rec::serialRule;
using rec::TRecCheck;
using rec::validDate;
using rec::valueRow;

namespace {

const char AboveZero[] = "은 '0'보다 큰 값이 입력되어야 합니다.";
const char OnePercent[] = " ±1%(허용오차) ";

// A flag item: Cn(Vn) + NotEnteredGa when empty, else the same row when it is neither "Y"
// nor "N".
void flagRule(TRecCheck& r, int n) {
    if (r.T(n).empty())
        valueRow(r, n, rec::NotEnteredGa);
    else if (!rec::inSet(r.T(n), {"Y", "N"}))
        valueRow(r, n, " 'Y','N' 형식이 아닙니다.");
}

// A rate within 1 % (100 in hundredths) of part / whole x 10000. The message shows the rate,
// then `parts` (the caption and amount of the part), then the whole.
void ratioRule(TRecCheck& r, int rate, zur::Ext part, const std::string& parts, int whole) {
    if (rec::ratioHolds(r, rate, part, r.X(whole), 100)) return;
    r.fail(r.C(rate) + "(" + rec::rateF(r, rate) + "%)이 " + parts + " / " + cv(r, whole) + OnePercent +
           rec::NotEqualWa);
}

// The particulars of a foreign investor from item `first`: the corporation and its
// representative, the countries of residence and of location (each looked up) and the
// address.
void investorParticulars(TRecCheck& r, int first) {
    mandatory(r, first, rec::NotEnteredI);
    mandatory(r, first + 1, rec::NotEnteredI);
    rec::givenLookup(r, first + 2, rec::NotEnteredI, rec::knownCountry);
    rec::givenLookup(r, first + 3, rec::NotEnteredGa, rec::knownCountry);
    mandatory(r, first + 4, rec::NotEnteredGa);
}

// The numbers of an adjuster from item `first`: the management number (6 capital letters or
// digits, its length shown when it has another), the business registration number (digits)
// and the resident registration number, whose first six characters are a date of the 1900s.
void adjusterNumbers(TRecCheck& r, int first) {
    const int cntl = first, busnid = first + 1, resid = first + 2;
    if (mandatory(r, cntl, rec::NotEnteredGa)) {
        const size_t len = zur::cp949::byteLength(r.T(cntl));
        if (len != 6)
            r.fail(r.C(cntl) + "(" + std::to_string(len) + ")" + "의 길이(6)를 확인하십시오.");
        else if (!UDF_IsAlphaNum(r.V(cntl)))
            valueRow(r, cntl, rec::SignsNotAllowed);
    }
    if (mandatory(r, busnid, rec::NotEnteredGa) && !UDF_IsNumber(r.V(busnid))) valueRow(r, busnid, rec::SignsNotAllowed);
    if (mandatory(r, resid, rec::NotEnteredGa) && UDF_ChkDate("19" + rec::clip(r.T(resid), 1, 6)) != 0)
        valueRow(r, resid, rec::NotValidGa);
}

// A year-month item tested as cut: Cn(Vn) + NotEnteredGa when empty, else Cn(Vn) + CheckReul
// when it is no month.
void yearMonth(TRecCheck& r, int n) {
    if (r.V(n).empty())
        valueRow(r, n, rec::NotEnteredGa);
    else if (UDF_ChkDate(r.V(n) + "01") != 0)
        valueRow(r, n, rec::CheckReul);
}

// The 43 bank codes of the remittance lines, in the order they are compared.
constexpr std::string_view RemittanceBanks[] = {
    "002", "003", "005", "006", "007", "010", "011", "012", "013", "014", "015", "020", "023", "027", "031",
    "032", "034", "035", "037", "039", "071", "072", "073", "074", "075", "081", "099", "001", "008", "076",
    "077", "045", "048", "050", "053", "054", "055", "056", "057", "058", "059", "060", "088"};

}  // namespace

bool UDF_RecSum_83A216(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        digitsRule(r, 2);
        mandatory(r, 3, rec::NotEnteredIBlank);
        if (!UDF_ChkBusnTpCd(r.V(4))) valueRow(r, 4, rec::NoCodeEun);
        mandatory(r, 5, rec::NotEnteredGaBlank);
        validDate(r, 6, rec::NotValidGa);
        validDate(r, 7, rec::NotValidGa);
        // The business year: its end not before its start and at most twelve months after it.
        // A start that is no date ends the check here, after the date row above.
        rec::notBeforeRule(r, 7, 6);
        if (r.V(7) > UDF_PeriodEndDate(r.V(6), 12))
            r.fail(r.C(7) + "(" + r.V(7) + ")은 " + r.C(6) + "(" + r.V(6) + ")로부터 1년을 초과할수 없습니다.");
        mandatory(r, 8, rec::NotEnteredGaBlank);
        rec::givenLookup(r, 9, rec::NotEnteredGa, rec::knownCountry);
        rec::givenLookup(r, 10, rec::NotEnteredGa, rec::knownCurrency);
        // Digits only: 0 passes although the messages ask for more.
        if (!UDF_IsNumber(r.V(12))) r.fail(r.C(12) + " (" + r.N(12) + ") 금액이 '0'보다 큰 값이 입력되어야 합니다.");
        for (int n : {13, 14, 15})
            if (!UDF_IsNumber(r.V(n))) r.fail(r.C(n) + AboveZero);
        // From here on the amounts and ratios are read as decimal numbers: a value with a
        // fraction is compared like any other.
        if (r.X(16) != r.X(14) + r.X(15)) {
            const rec::Term terms[] = {{14}, {15}};
            r.fail(rec::capVal(r, 16, rec::Fmt::N) + " 은 " + rec::termList(r, terms, rec::Fmt::N) +
                   rec::NotEqualValue);
        }
        // The ownership ratios against the shares issued.
        if (r.X(13) != 0) {
            ratioRule(r, 17, r.X(14), cv(r, 14), 13);
            ratioRule(r, 18, r.X(15), cv(r, 15), 13);
            ratioRule(r, 19, r.X(16), cv(r, 16), 13);
        }
        if (r.X(19) < 2000 && r.X(20) > 0)
            r.fail(r.C(20) + "는 합계소유 비율(" + rec::rateF(r, 19) + "%) >= 20% " + "일경우만 작성한다.");
        // The passive-income ratio against the total revenue; the sum is held as a double.
        if (r.X(21) != 0 && r.X(22) != 0) {
            const zur::Ext passive = (r.X(24) + r.X(26) + r.X(27)).asDouble();
            ratioRule(r, 21, passive,
                      r.C(24) + " + " + r.C(26) + " + " + r.C(27) + "(" + zur::ExtToStr(passive) + ")", 22);
        }
        if (r.X(22) < 0) r.fail(cv(r, 22) + "가 " + "0보다 커야합니다.");
        if (r.X(24) > 0 && r.T(23).empty())
            r.fail(cv(r, 24) + " 이 0보다 클 때" + r.C(23) + rec::NotEnteredI);
        if (r.X(26) > 0 && r.T(25).empty())
            r.fail(cv(r, 26) + "이 '0' 보다 크면 " + r.C(25) + "은 공란이 될수 없습니다.");
        if (r.X(27) < 0) r.fail(cv(r, 27) + "가 " + "0보다 커야합니다.");
        for (int n : {31, 32, 33}) flagRule(r, n);
        if (r.T(33) == "Y" && !rec::inSet(r.T(9), {"LI", "MC", "AD"}))
            r.fail(r.C(33) + "(" + r.V(33) + ")가 'Y' 일때 " + r.C(9) + "(" + r.V(9) + ")의 값은 " +
                   "'LI(리히텐슈타인),모나코(MC),안도라(AD)' 중 하나여야 합니다.");
        if (r.T(34).empty()) r.fail("지정된조세피난처국가명,지역명(" + r.C(34) + ")가 입력되지 않았습니다.");
        for (int n : {35, 36, 37, 38}) flagRule(r, n);
    });
}

bool UDF_RecSum_83A217(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        digitsRule(r, 2);
        investorParticulars(r, 3);
        validDate(r, 8, rec::NotValidGa);
        rec::busnTpRule(r, 9, rec::NotEnteredIBlank, rec::NoCodeEun);
        rec::sumRule(r, {16, {13, 14}, rec::Fmt::N, " 은 (", rec::NotEqualValue});
    });
}

bool UDF_RecSum_84A217(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        digitsRule(r, 2);
        serialRule(r, 3);
        investorParticulars(r, 4);
        mandatory(r, 9, rec::NotEnteredGa);
        rec::busnTpRule(r, 10, rec::NotEnteredIBlank, rec::NoCodeEun);
        rec::sumRule(r, {17, {14, 15}, rec::Fmt::N, " 은 (", rec::NotEqualValue});
        rec::givenLookup(r, 23, rec::NotEnteredGa, rec::knownCurrency);
    });
}

bool UDF_RecSum_83A218(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        mandatory(r, 2, rec::NotEnteredI);
        mandatory(r, 3, rec::NotEnteredGa);
        adjusterNumbers(r, 4);
        mandatory(r, 7, rec::NotEnteredGa);
        validDate(r, 9, rec::NotValidGa);
        if (mandatory(r, 10, rec::NotEnteredGa) && zur::cp949::byteLength(r.T(10)) != 5)
            valueRow(r, 10, "의 길이(5)를 확인하십시오.");
        mandatory(r, 11, rec::NotEnteredI);
        validDate(r, 12, rec::NotValidGa);
    });
}

bool UDF_RecSum_84A218(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        serialRule(r, 2);
        mandatory(r, 3, rec::NotEnteredI);
        // The management number is tested for being given twice: an empty one gives two rows.
        mandatory(r, 5, rec::NotEnteredGa);
        adjusterNumbers(r, 5);
        mandatory(r, 8, rec::NotEnteredGa);
    });
}

bool UDF_RecSum_83A219(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        serialRule(r, 2);
        if (rec::isTotalsLine(r, 2)) return;
        validDate(r, 3, rec::NotValidGa);
        if (r.T(4).empty() && r.T(5).empty())
            r.fail(r.C(4) + "와 " + r.C(5) + "의 둘 중 하나는 반드시 입력해야 합니다.");
        mandatory(r, 6, rec::NotEnteredGa);
        mandatory(r, 7, rec::NotEnteredI);
        // Only 0 fails: a negative amount passes.
        if (r.W(8) == 0) r.fail(r.C(8) + AboveZero);
        validDate(r, 9, rec::NotValidGa);
        if (mandatory(r, 10, rec::NotEnteredGa) && !rec::inSet(r.V(10), RemittanceBanks))
            valueRow(r, 10, rec::NoCodeNeun);
        // A foreign bank ("99", which the code list itself refuses) needs its name.
        if (r.T(10) == "99" && r.T(11).empty())
            r.fail("(국외)은행코드:'99' 입력하고 " + r.C(11) + rec::NotInputEul);
    });
}

bool UDF_RecSum_83A220(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        serialRule(r, 2);
        if (!rec::detailLine(r, 2)) {
            // The totals line carries the refund interest, in the last year-month only.
            if (r.T(3) != "999999")
                r.fail("일련번호가 '999999(환급가산금)' 이면 " + r.C(3) + "(" + r.V(3) + ")는 '999999' 이어야 합니다.");
            for (int n : {24, 25})
                if (r.W(n) != 0) r.fail("일련번호가 '999999(환급가산금)' 일때 " + cv(r, n) + "는 '0' 이어야 합니다.");
            int given = 0;
            for (int n = 9; n <= 23; n += 2)
                if (r.W(n) > 0) ++given;
            if (given >= 2)
                r.fail("일련번호가 '999999'인 경우 환급가산금은 연도별공제금액 마지막 년월에 1개만 입력하셔야 합니다.");
            return;
        }
        yearMonth(r, 3);
        // The refund-restricted tax: item 4 x (item 6 / item 5), the quotient in extended, cut;
        // a divisor of 0 ends the check in its exception row.
        if (r.X(7) != zur::Ext((r.X(4) * (r.X(6) / r.X(5))).trunc()))
            r.fail(cv(r, 7) + " 은 (" + cv(r, 4) + " x " + cv(r, 6) + " / " + cv(r, 5) + rec::NotEqualValue);
        if (r.V(8).empty()) valueRow(r, 8, rec::NotEnteredGa);
        // The year-months of the yearly deductions rise strictly from left to right as far as
        // they are given; an empty one stops nothing.
        for (int k = 8; k <= 22; k += 2) {
            if (!r.V(k).empty() && UDF_ChkDate(r.V(k) + "01") != 0) valueRow(r, k, rec::CheckReul);
            const int next = k + 2;
            if (next <= 22 && !r.V(next).empty() && !(r.V(k) < r.V(next)))
                r.fail(r.C(k) + "(" + r.V(next) + ")" + rec::CheckReul);
        }
        rec::sumRule(r, {24, {9, 11, 13, 15, 17, 19, 21, 23}, rec::Fmt::N, " 은 (",
                         std::string(" + ") + rec::NotEqualValue});
        rec::sumRule(r, {25, {7, minus(24)}, rec::Fmt::N, " 은 (", rec::NotEqualValue});
    });
}

bool UDF_RecSum_84A220(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        serialRule(r, 2);
        // The subtotal line ("999998", the tax to refund) and the totals line carry "999999".
        for (const char* special : {"999998", "999999"})
            if (r.T(2) == special && r.T(3) != "999999")
                r.fail(std::string("일련번호가 '") + special + "' 이면 " + r.C(3) + "(" + r.V(3) +
                       ")는 '999999' 이어야 합니다.");
        if (r.I(2) >= 999998) return;
        yearMonth(r, 3);
        // Item 5 is a rate in hundredths of a per cent: the 64-bit product over 10000 in extended, cut.
        if (r.W(6) != (zur::Ext(zur::checkedMul(r.W(4), r.W(5))) / zur::Ext(10000)).trunc())
            r.fail(cv(r, 6) + " 은 " + cv(r, 4) + " x " + cv(r, 5) + " x 0.01% " + rec::NotEqualGwaSpaced);
    });
}

bool UDF_RecSum_83A222(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        if (rec::isTotalsLine(r, 2)) return;
        validDate(r, 3, rec::NotValidGa);
        // The receipt number: sixteen digits that begin with the filing date.
        const std::string receipt = r.T(4);
        if (UDF_ChkDate(rec::clip(receipt, 1, 8)) != 0 || zur::cp949::byteLength(receipt) != 16 ||
            !UDF_IsNumber(receipt))
            valueRow(r, 4, rec::NotValidGa);
        if (!rec::inSet(r.V(5), {"01", "02", "03", "04", "05", "06", "07", "08", "10"}))
            valueRow(r, 5, rec::NoCodeNeun);
        if (UDF_ChkDate(r.T(6) + "0101") != 0) valueRow(r, 6, rec::NotValidGa);
    });
}

bool UDF_RecSum_83A223(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        numSum(r, 4, {2, minus(3)}, " 이 ", rec::NotEqualGwaSpaced);
        if (r.T(5) != "03000") valueRow(r, 5, std::string("는 설정률 30%") + rec::NotEqualWa);
        // The limit: item 4 times the rate (a 64-bit product) over 10000, cut; none for a
        // negative item 4.
        if (r.W(4) >= 0 && r.W(6) != (zur::Ext(zur::checkedMul(r.W(4), r.W(5))) / zur::Ext(10000)).trunc())
            r.fail(cv(r, 6) + " 이 " + cv(r, 4) + " x " + r.C(5) + "(" + rec::scaledText(r.I(5), 2) + ")%" + " " +
                   rec::NotEqualWa);
        if (r.W(4) < 0 && r.W(6) != 0) r.fail(cv(r, 4) + "이 음수이면 " + cv(r, 6) + "은 '0'이어야 합니다.");
        // The amount over the limit; a negative difference may also be entered as 0.
        const int64_t over = zur::checkedSub(r.W(7), r.W(6));
        if (!rec::computedOrZero(r.W(8), over))
            r.fail(cv(r, 8) + " 이 " + cv(r, 7) + " - " + cv(r, 6) + (over < 0 ? " 또는 '0'" : "") +
                   rec::NotEqualGwaSpaced);
        numSum(r, 10, {8, 9}, " 이 ", rec::NotEqualGwaSpaced);
        numSum(r, 11, {7, minus(10)}, " 이 ", rec::NotEqualGwaSpaced);
    });
}

bool UDF_RecSum_84A223(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        serialRule(r, 2, rec::SerialKind::Digits6Positive);
        if (rec::detailLine(r, 2)) rec::givenDate(r, 3, rec::NotEnteredGa, rec::NotValidGa, "01");
        numSum(r, 8, {5, minus(6), minus(7)}, " 가 ", rec::NotEqualGwaSpaced);
        numSum(r, 18, {15, 16, 17}, " 가 ", rec::NotEqualGwaSpaced);
        numSum(r, 19, {10, 14, 18}, " 가 ", rec::NotEqualGwaSpaced);
        numSum(r, 21, {19, minus(20)}, " 이 ", rec::NotEqualGwaSpaced);
    });
}
