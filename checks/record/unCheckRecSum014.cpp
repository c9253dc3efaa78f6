// Record checks of the use of the cultural-business reserve (83A224, 84A224), the shipping
// companies' special tax base (83A225, 83A226, 83A231), the income deduction of personal
// companies (83A227), the own-purpose reserve (83A228), the honest-filer credit (83A229,
// 83A230), related-party transactions (83A232), the tax-haven adjustment (83A233) and the
// revenue bank account (83A234).
#include "checks/record/unCheckRecSum014.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "checks/record/RecordFrame.h"
#include "checks/record/RuleCodes.h"
#include "checks/record/RuleMandatory.h"
#include "checks/record/RuleRates.h"
#include "checks/record/RuleReads.h"
#include "checks/record/RuleSerials.h"
#include "checks/record/RuleSums.h"
#include "checks/record/RuleTexts.h"
#include "base/StrictNum.h"
#include "base/comlib.h"
#include "platform/Cp949.h"

using rec::cv;
using rec::mandatory;
using rec::minus;
using rec::numSum;
using rec::serialRule;
using rec::TRecCheck;
using rec::validDate;
using rec::valueRow;

namespace {

const char OneOrTwo[] = "는'1'또는 '2'이어야 합니다.";

// True when the first character of value n is "1" or "2". An empty value has none, which
// ends the check in its exception row.
bool oneOrTwo(const TRecCheck& r, int n) { return rec::inSet(rec::firstChar(r, n), {"1", "2"}); }

// The earlier of two text dates may not come after the later: Ca(Va) + "가 " + Cb(Vb) + "보다
// 클 수 없습니다.".
void notAfter(TRecCheck& r, int a, int b) {
    if (r.V(a) > r.V(b)) r.fail(r.C(a) + "(" + r.V(a) + ")가 " + r.C(b) + "(" + r.V(b) + ")보다 " + "클 수 없습니다.");
}

// The head shared by the shipping company's application and its requirements: the period,
// the business-year end against the return header, and the choice of item 7 by whether the
// amount of item 5 is at most five times that of item 6. `choiceTail` closes the last message.
void shippingHead(TRecCheck& r, const std::string& choiceTail) {
    for (int n : {2, 3})
        if (UDF_ChkDate(r.V(n)) != 0) valueRow(r, n, std::string(" ") + rec::NotValidGa);
    notAfter(r, 2, 3);
    rec::businessYearEndRule(r, 4);
    if (!oneOrTwo(r, 7)) {
        valueRow(r, 7, OneOrTwo);
        return;
    }
    const bool withinFive = r.X(5) <= r.X(6) * zur::Ext(5);
    if (r.V(7) != (withinFive ? "1" : "2"))
        r.fail(cv(r, 5) + " <= (" + cv(r, 6) + " * 5) 조건에 만족하면 " + cv(r, 7) + choiceTail);
}

// The rate of increase of the honest-filer checklist: "99999" stands in for a base of 0;
// otherwise its whole per cent is the increase over the base x 100, cut, in extended.
enum class RateFault { None, NotMarked, Differs };
RateFault increaseRateFault(const TRecCheck& r, int base, int increase, int rate) {
    if (r.X(base) == 0) return r.V(rate) == "99999" ? RateFault::None : RateFault::NotMarked;
    const int64_t stated = (r.X(rate) / zur::Ext(100)).trunc();
    const int64_t computed = (zur::Ext(r.W(increase)) / zur::Ext(r.W(base)) * zur::Ext(100)).trunc();
    return stated == computed ? RateFault::None : RateFault::Differs;
}

// A section of the related-party transactions: its code, date and amounts, tested on a
// detail line that has an amount in the section.
void transactionSection(TRecCheck& r, int code, int date, std::initializer_list<int> amounts) {
    if (!rec::anyNonZero(r, amounts) || r.T(code).empty()) return;
    if (!rec::inSet(r.V(code), {"1", "2"})) valueRow(r, code, rec::NotValidI);
    if (r.T(date).empty())
        r.fail(r.C(code) + "에 대한 " + r.C(date) + rec::NotEnteredGa);
    else if (UDF_ChkDate(r.V(date)) != 0)
        valueRow(r, date, rec::NotValidGa);
}

// The tonnage bands of the ship standard profit: the profit per ton a band asks for and the
// text that names the band.
struct TonnageBand {
    int64_t upTo;
    int64_t perTon;
    const char* text;
};
constexpr TonnageBand Bands[] = {
    {1000, 14, " 이 1,000톤 이하일 경우 "},
    {10000, 11, " 이 1,000톤 초과 ~ 10,000이하일 경우"},
    {25000, 7, " 이 10,000톤 초과 ~ 25,000이하일 경우"},
    {INT64_MAX, 4, " 이 25,000톤 초과일 경우"},
};

// The standard profit of a ship's tonnage at the fixed band rates, each band on the part of
// the tonnage within it, in extended; a tonnage of 0 or less is taken in the last band.
zur::Ext bandAmount(int64_t t) {
    using zur::Ext;
    if (t > 0 && t <= 1000) return Ext(14) * Ext(t);
    if (t > 1000 && t <= 10000) return Ext(14000) + Ext(11) * (Ext(t) - Ext(1000));
    if (t > 10000 && t <= 25000) return Ext(14000) + Ext(99000) + Ext(7) * (Ext(t) - Ext(10000));
    return Ext(14000) + Ext(99000) + Ext(105000) + Ext(4) * (Ext(t) - Ext(25000));
}

}  // namespace

bool UDF_RecSum_83A224(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        // Three years of six items: the period, the amount to use, the amount used, the
        // amount returned and the remainder, which the next year takes over.
        for (int g = 0; g < 3; ++g) {
            const int b = 6 * g;
            validDate(r, 2 + b, rec::NotValidGa);
            validDate(r, 3 + b, rec::NotValidGa);
            rec::notBeforeRule(r, 3 + b, 2 + b);
            numSum(r, 7 + b, {4 + b, minus(5 + b), minus(6 + b)}, " 이 ", rec::NotEqualGwaSpaced);
            if (g < 2 && r.W(7 + b) > 0 && r.W(7 + b) != r.W(10 + b))
                r.fail(cv(r, 7 + b) + " 이 0보다 클 경우 " + cv(r, 10 + b) + " 과 일치해야 합니다.");
        }
    });
}

bool UDF_RecSum_84A224(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] { serialRule(r, 2); });
}

bool UDF_RecSum_83A225(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] { shippingHead(r, "'1'을 만족하지 않으면 '2'를 입력하여 주십시요. "); });
}

bool UDF_RecSum_83A226(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        shippingHead(r, "항목에 '1'을 만족하지 않으면 '2'를 입력하여 주십시요. ");
        // Five requirements, each a period and whether it is met; one without a period is
        // not tested.
        for (int g = 0; g < 5; ++g) {
            const int from = 8 + 3 * g, to = 9 + 3 * g, met = 10 + 3 * g;
            if (r.T(from).empty() && r.T(to).empty()) continue;
            if (r.V(from) > r.V(to))
                r.fail(r.C(from) + "(" + r.V(from) + ")은 " + r.C(to) + "(" + r.V(to) + ")" + "보다 클 수 없습니다.");
            if (!oneOrTwo(r, met)) valueRow(r, met, OneOrTwo);
        }
    });
}

bool UDF_RecSum_83A227(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        if (r.W(5) != zur::checkedSub(r.W(2), zur::checkedAdd(r.W(3), r.W(4))))
            r.fail(cv(r, 5) + "이 " + cv(r, 2) + " - (" + cv(r, 3) + " + " + cv(r, 4) + " )" + rec::NotEqualGwaSpaced);
        if (r.W(7) != std::min(r.W(5), r.W(6)))
            r.fail(cv(r, 7) + "은 " + cv(r, 5) + "와" + cv(r, 6) + " 중 적은 금액과 일치하여야 합니다.");
    });
}

bool UDF_RecSum_83A228(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        if (r.V(2) != "999999" && !rec::singleCodeIn(rec::firstChar(r, 3), '1', '4'))
            valueRow(r, 3, "은 '1' ~ '4'가 아닙니다.");
    });
}

bool UDF_RecSum_83A229(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        rec::sumRule(r, {8, {5, minus(7)}, rec::Fmt::N, " 은 ", rec::NotEqualValue});
        // The credit: the share of item 8 in item 5 (in extended) times the tax, cut; an item 5
        // of 0 ends the check in its exception row.
        if (r.W(10) != (zur::Ext(r.W(8)) / zur::Ext(r.W(5)) * zur::Ext(r.W(9))).trunc())
            r.fail(cv(r, 10) + " 은 " + cv(r, 8) + " / " + cv(r, 5) + " * " + cv(r, 9) + rec::NotEqualValue);
    });
}

bool UDF_RecSum_83A230(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        // The verdicts; a letter cannot be shown as an amount and ends the check.
        for (int n : {6, 11, 12, 13, 14})
            if (!rec::inSet(r.V(n), {"1", "2"})) r.fail(cv(r, n) + "의 값은" + " '1'(여), '2'(부) 만 가능합니다.");
        // The revenue: its increase and the rate of increase, which decides item 6.
        if (r.X(4) != zur::Ext(zur::checkedSub(r.W(3), r.W(2))))
            r.fail(cv(r, 4) + "이 " + cv(r, 3) + " - " + cv(r, 2) + " " + rec::NotEqualGwaSpaced);
        const std::string rate5 = r.C(5) + "(" + rec::pointedRate(r, 5) + ")" + " 은 ";
        switch (increaseRateFault(r, 2, 4, 5)) {
            case RateFault::NotMarked: r.fail(cv(r, 2) + "이 0인 경우 " + rate5 + "'99999'가 입력되어야 합니다."); break;
            case RateFault::Differs: r.fail(rate5 + cv(r, 4) + " / " + cv(r, 2) + rec::NotEqualValue); break;
            case RateFault::None: break;
        }
        if (r.X(5) > 2000) {
            if (r.V(6) != "1")
                r.fail(r.C(5) + "(" + rec::rateF(r, 5) + ")이 20%초과일 경우 " + r.C(6) + "(" + r.V(6) +
                       ")는 '1'(적합)이어야 합니다.");
        } else if (r.V(6) != "2") {
            r.fail(r.C(5) + "(" + rec::rateF(r, 5) + ")이 20%이하일 경우 " + r.C(6) + "(" + r.V(6) +
                   ")는 '2'(부적합)이어야 합니다.");
        }
        // The employees: the same with items 7 to 11.
        if (r.X(9) != zur::Ext(zur::checkedSub(r.W(8), r.W(7))))
            r.fail(cv(r, 9) + "이 " + cv(r, 8) + " - " + cv(r, 7) + " " + rec::NotEqualGwaSpaced);
        switch (increaseRateFault(r, 7, 9, 10)) {
            case RateFault::NotMarked: r.fail(cv(r, 7) + "이 0인 경우 " + cv(r, 10) + "은 " + "'99999'가 입력되어야 합니다."); break;
            case RateFault::Differs: r.fail(cv(r, 10) + " 은 " + cv(r, 9) + " / " + cv(r, 7) + rec::NotEqualValue); break;
            case RateFault::None: break;
        }
        // Without employees at the base, a decrease counts as an increase.
        const int64_t rate10 = r.W(10);
        const int64_t D = r.W(7) > 0 || rate10 >= 0 ? rate10 : zur::checkedSub(0, rate10);
        const std::string head = r.C(10) + "(" + rec::scaledText(D, 2) + ")";
        if (D > 0 && r.V(11) != "1")
            r.fail(head + "이 0% 보다 클 경우 " + r.C(11) + "(" + r.V(11) + ")는 '1'(적합)이어야 합니다.");
        else if (D <= 0 && r.V(11) != "2")
            r.fail(head + "이 0%일 경우 " + r.C(11) + "(" + r.V(11) + ")는 '2'(부적합)이어야 합니다.");
    });
}

bool UDF_RecSum_83A231(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        serialRule(r, 2, rec::SerialKind::Digits6Positive);
        if (!rec::detailLine(r, 2)) return;
        // The profit per ton is tested twice: a value of none of the four rates gives two
        // equal rows.
        for (int twice = 0; twice < 2; ++twice) {
            const int64_t perTon = r.W(5);
            if (perTon != 14 && perTon != 11 && perTon != 7 && perTon != 4)
                r.fail(cv(r, 5) + " 은 " + "'14,11,7,4(원)' 중의 한 값이 입력되어야 합니다.");
        }
        const int64_t t = r.W(4);
        for (const TonnageBand& band : Bands) {
            if (t > band.upTo) continue;
            if (r.W(5) != band.perTon)
                r.fail(cv(r, 4) + band.text + cv(r, 5) + " 은 " + std::to_string(band.perTon) + "원이어야 합니다. ");
            break;
        }
        // The standard profit: days x band amount x rate (two implied decimals), in extended in
        // that order and cut; the difference to item 8, taken in extended, within 10,000 won.
        const int64_t P = (zur::Ext(r.W(6)) * bandAmount(t) * zur::Ext(r.W(7)) / zur::Ext(10000)).trunc();
        const zur::Ext diff = zur::Ext(r.W(8)) - zur::Ext(P);
        if (diff > zur::Ext(10000) || diff < zur::Ext(-10000))
            r.fail(cv(r, 8) + " 이 " + cv(r, 4) + ", " + cv(r, 5) + "의 구간별 계산금액 " + cv(r, 6) + " X " + r.C(7) +
                   "(" + rec::rateF(r, 7) + ")(%)" + "의 ±10,000(허용오차)과 일치하지 않습니다.");
    });
}

bool UDF_RecSum_83A232(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        serialRule(r, 2);
        // A line without any amount of either section ends the check here.
        if (!rec::anyNonZero(r, {7, 8, 9, 10, 13, 14, 15, 16})) {
            r.fail(" 1.증자 및 감자내역 또는 2.합병 및 분할등의 내역을 이력하여 주십시오.");
            return;
        }
        if (!rec::detailLine(r, 2)) return;
        mandatory(r, 3, rec::NotEnteredI);
        // The related party's number: given, not the filer's own, and 9, 10 or 13 long.
        const std::string party = r.T(4);
        const size_t len = zur::cp949::byteLength(party);
        if (party.empty())
            r.fail(r.C(4) + rec::NotEnteredGa);
        else if (party == r.key("resid_busnid"))
            valueRow(r, 4, "가 신고 사업자의 사업자등록번호와 같으면 오류입니다.");
        else if (len != 9 && len != 10 && len != 13 && party != "9999999999")
            valueRow(r, 4, rec::NotValidGa);
        transactionSection(r, 5, 6, {7, 8, 9, 10});
        transactionSection(r, 11, 12, {13, 14, 15, 16});
    });
}

bool UDF_RecSum_83A233(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        rec::digitsRule(r, 2);
        serialRule(r, 3);
        if (!rec::isTotalsLine(r, 3)) {
            mandatory(r, 4, rec::NotEnteredIBlank);
            rec::busnTpRule(r, 5, rec::NotEnteredIBlank, rec::NoCodeEun);
            mandatory(r, 6, rec::NotEnteredGaBlank);
            mandatory(r, 7, rec::NotEnteredGaBlank);
            notAfter(r, 8, 9);
            for (int n : {8, 9})
                if (!r.T(n).empty()) validDate(r, n, rec::NotValidGa);
        }
        // Digits only: 0 passes although the message asks for more.
        for (int n : {17, 18})
            if (!UDF_IsNumber(r.V(n)) || r.W(n) < 0) r.fail(cv(r, n) + "은 '0'보다 큰 값이 입력되어야 합니다.");
        rec::givenLookup(r, 21, rec::NotEnteredGa, rec::knownCurrency);
    });
}

bool UDF_RecSum_83A234(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        serialRule(r, 2);
        const std::string kind = rec::firstChar(r, 3);
        if (kind != "1" && kind != "2") r.fail(r.C(3) + "(" + kind + ")은 '1'(계좌신고),'2'(계좌변경)이 아닙니다.");
        mandatory(r, 4, rec::NotEnteredIBlank);
        mandatory(r, 5, rec::NotEnteredGaBlank);
        mandatory(r, 6, rec::NotEnteredGaBlank);
    });
}
