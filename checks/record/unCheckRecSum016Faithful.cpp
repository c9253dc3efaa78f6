// Record checks of the return of a faithful-filing small or medium corporation: its tax base
// and tax return (83A260), the tax credits (83A259), the entertainment expenses (83A261), the
// retirement-allowance provision (83A262, 84A262) and the donations (83A263).
#include "checks/record/unCheckRecSum016Faithful.h"

#include <algorithm>
#include <string>
#include <vector>

#include "checks/record/RecordFrame.h"
#include "checks/record/RuleCodes.h"
#include "checks/record/RuleRates.h"
#include "checks/record/RuleSums.h"
#include "checks/record/RuleTexts.h"
#include "base/ExtNum.h"
#include "base/StrictNum.h"
#include "base/comlib.h"

using rec::Computed;
using rec::computedRule;
using rec::cv;
using rec::Fmt;
using rec::minus;
using rec::Term;
using rec::TRecCheck;
using rec::valueRow;

namespace {

const char Negative[] = "은 음수일 수 없습니다.";
const char NotBelowZero[] = "은 0보다 적을 수 없습니다. 음수일 경우 0으로 기입해야 합니다.";

int64_t sumOf(const TRecCheck& r, std::vector<Term> terms) { return rec::signedSum(r, terms); }

// Computed amounts are held as four-decimal amounts: one outside that type's range ends the
// check in its exception row.
zur::Curr amount(int64_t v) { return zur::Curr::fromWhole(v); }
// A whole part cut from an extended computation, held as a four-decimal amount.
zur::Curr amount(zur::Ext v) { return zur::Curr::fromWhole(v.trunc()); }

// The stated amount against the signed sum of other items.
void sumComputed(TRecCheck& r, int n, std::vector<Term> terms, Fmt shown = Fmt::N, Computed c = Computed::Formatted) {
    computedRule(r, n, amount(sumOf(r, std::move(terms))), shown, c);
}

// Ca(Na) + "은 " + Cb + "이 0이면 반드시 0이어야 합니다.": an add-on needs its additional tax.
void pairRule(TRecCheck& r, int addOn, int tax) {
    if (r.W(addOn) != 0 && r.W(tax) == 0) r.fail(cv(r, addOn) + "은 " + r.C(tax) + "이 0이면 반드시 0이어야 합니다.");
}

// Ca(Na) + particle + Cb + "(" + Nb + "과 일치해야 합니다." (the texts leave the parenthesis open).
void sameAsRule(TRecCheck& r, int a, int b, const std::string& particle) {
    if (r.W(a) != r.W(b)) r.fail(cv(r, a) + particle + r.C(b) + "(" + r.N(b) + "과 일치해야 합니다.");
}

// The part of a detail line of the entertainment expenses that cannot exceed the amount.
void notBelowRule(TRecCheck& r, int amount, int part) {
    if (r.W(amount) < r.W(part)) r.fail(cv(r, amount) + "은 " + r.C(part) + "보다 크거나 같아야 합니다.");
}

}  // namespace

bool UDF_RecSum_83A260(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        rec::belowZeroRule(r, 2, "은 0보다 적을 수 없습니다.");
        sumComputed(r, 7, {3, 4, minus(5), 6}, Fmt::V);
        for (int n : {4, 5, 6, 8}) rec::belowZeroRule(r, n, Negative);
        // Losses carried over are deducted from an income of 0 or more only, and never more.
        if (r.W(7) < 0) {
            if (r.W(8) != 0) r.fail(cv(r, 8) + "은 " + cv(r, 7) + "이 음수일 경우 0이어야 합니다.");
        } else if (r.W(8) > r.W(7)) {
            r.fail(cv(r, 8) + "은 " + cv(r, 7) + "보다 클 수 없습니다.");
        }
        sumComputed(r, 9, {7, minus(8)});
        rec::belowZeroRule(r, 10, Negative);
        if (r.W(9) <= 0 && r.W(10) != 0)
            r.fail(r.C(10) + "(" + rec::rateF(r, 10) + "%)은 코드(08)과세표준이 0 이하일 경우 0% 이어야 합니다.");
        for (int n : {11, 12}) rec::belowZeroRule(r, n, Negative);
        if (r.W(12) > r.W(11)) r.fail(cv(r, 12) + "은 " + cv(r, 11) + "보다 클 수 없습니다.");
        rec::belowZeroRule(r, 13, Negative);
        sumComputed(r, 14, {11, minus(12), 13}, Fmt::V);
        for (int n : {15, 16, 17}) rec::belowZeroRule(r, n, Negative);
        sumComputed(r, 18, {15, 16, 17});
        rec::belowZeroRule(r, 19, Negative);
        sumComputed(r, 20, {18, 19});
        rec::belowZeroRule(r, 21, Negative);
        sumComputed(r, 22, {14, minus(20), 21});
        // The tax on land transfer income.
        rec::belowZeroRule(r, 25, Negative);
        sumComputed(r, 26, {23, 24, minus(25)});
        if (r.W(26) <= 0 && r.W(28) > 0) r.fail(cv(r, 26) + "은 " + r.C(28) + "이 0보다 큰 경우 반드시 0보다 커야 합니다.");
        rec::belowZeroRule(r, 27, Negative);
        const std::string rate27 = r.C(27) + "(" + rec::rateF(r, 27) + "%)은 ";
        if (r.W(27) != 0 && (r.W(26) <= 0 || r.W(28) <= 0))
            r.fail(rate27 + r.C(26) + " 또는 " + r.C(28) + "이 0 이하인 경우에는 0이어야 합니다.");
        if (r.W(26) > 0) {
            const long double percent = r.F(27) / 100;
            if (percent != 10 && percent != 20 && percent != 30 && percent != 40)
                r.fail(rate27 + r.C(26) + "이 0보다 큰 경우 10%, 20%, 30%, 40% 중 하나를 입력해야 합니다.");
        }
        rec::belowZeroRule(r, 28, Negative);
        // The penalty tax is tested twice: a negative one gets two equal rows.
        rec::belowZeroRule(r, 29, Negative);
        rec::belowZeroRule(r, 29, Negative);
        sumComputed(r, 30, {28, 29});
        rec::belowZeroRule(r, 31, Negative);
        sumComputed(r, 32, {30, minus(31)});
        sumComputed(r, 33, {22, 32});
        if (r.W(34) > 0) sumComputed(r, 34, {33, minus(13), minus(21), minus(29), 19});
        // The instalment: nothing is bounded up to 10,000,000 won, the part above it up to
        // 20,000,000 won, half of the tax above that.
        switch (rec::instalBand(r.W(34))) {
            case rec::InstalBand::Over20M:
                if (r.W(35) > r.W(34) / 2) r.fail(cv(r, 35) + "은 " + cv(r, 34) + "의 50%보다 클 수 없습니다.");
                break;
            case rec::InstalBand::UpTo20M:
                if (r.W(35) > r.W(34) - 10000000) r.fail(cv(r, 35) + "은 " + cv(r, 34) + " - 1천만원보다 클 수 없습니다.");
                break;
            case rec::InstalBand::UpTo10M: break;
        }
        rec::belowZeroRule(r, 35, Negative);
        sumComputed(r, 36, {33, minus(35)});
        if (r.T(44) != "65") valueRow(r, 44, "은 65(성실중소법인 일반)만 입력할 수 있습니다.");
        if (!rec::inSet(r.T(45), {"1", "2"})) valueRow(r, 45, "은 1(외부조정) 또는 2(자기조정)만 입력할 수 있습니다.");
        if (!rec::inSet(r.T(46), {"1", "2"})) valueRow(r, 46, "은 1(여) 또는 2(부)만 입력할 수 있습니다.");
        if (!rec::inSet(r.T(47), {"Y", "N"})) valueRow(r, 47, "은 Y(여) 또는 N(부)만 입력할 수 있습니다.");
        // The outside adjuster of an external adjustment.
        if (r.T(45) == "1") {
            for (int n = 37; n <= 40; ++n)
                if (r.T(n).empty()) valueRow(r, n, "는 조정구분이 1(외부조정)일 경우 반드시 입력되어야 합니다.");
            if (!r.T(40).empty() && !UDF_IsNumber(r.V(40))) valueRow(r, 40, "는 숫자만 입력 가능합니다.");
        }
    });
}

bool UDF_RecSum_83A259(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        sameAsRule(r, 5, 10, "는 ");
        sameAsRule(r, 6, 15, "는 ");
        sumComputed(r, 7, {2, 3, 4, 5, 6});
        if (r.W(8) != r.W(14)) r.fail(cv(r, 8) + "은 " + r.C(14) + "과 일치해야 합니다.");
        const long double percent = r.F(9) / 100;
        if (percent != 25 && percent != 15)
            r.fail(r.C(9) + "(" + rec::rateF(r, 9) + ")은 수도권외지역은 25%, 수도권은 15% 를 입력해야 합니다.");
        // Rates and shares in extended, in the order written, cut to whole won.
        using zur::Ext;
        computedRule(r, 10, amount(Ext(r.W(8)) * (Ext(r.W(9)) / Ext(10000))));
        computedRule(r, 13, amount(zur::checkedSub(r.W(12), (Ext(r.W(11)) * Ext(1.15L)).trunc())));
        rec::belowZeroRule(r, 13, "은 음수일 수 없습니다. 계산값이 음수일 경우 0으로 기입해야 합니다.");
        // A revenue of 0 this year leaves nothing to divide by and ends the check.
        computedRule(r, 15, amount(Ext(r.W(14)) * (Ext(r.W(13)) / Ext(r.W(12)))));
        for (int a : {16, 18, 20, 22}) pairRule(r, a, a + 1);
        sumComputed(r, 24, {16, 18, 20, 22});
        sumComputed(r, 25, {17, 19, 21, 23});
        for (int a : {26, 28, 30, 33}) pairRule(r, a, a + 1);
        sumComputed(r, 35, {26, 28, 30, 33});
        sumComputed(r, 36, {27, 29, 31, 34}, Fmt::N, Computed::Plain);
        sumComputed(r, 37, {25, 36});
    });
}

bool UDF_RecSum_83A261(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        const bool totals = r.T(2) == "999999";
        if (!totals && r.T(3).empty()) r.fail(r.C(3) + rec::NotEnteredI);
        sumComputed(r, 6, {4, minus(5)}, Fmt::N, Computed::Plain);
        const int64_t spent = sumOf(r, {8, 10, 12, 13});
        if (r.W(6) < spent)
            r.fail(cv(r, 6) + "은 " + r.C(8) + " + " + r.C(10) + " + " + r.C(12) + " + " + r.C(13) + " (" +
                   rec::fmtWhole(spent) + ") 이상이어야 합니다.");
        // Tested twice: a totals line whose amount differs gets two equal rows.
        auto totalsRule = [&] {
            if (totals && r.W(6) != r.W(17)) r.fail(cv(r, 6) + "은 " + r.C(17) + "과 일치해야 합니다.");
        };
        totalsRule();
        notBelowRule(r, 8, 7);
        notBelowRule(r, 10, 9);
        notBelowRule(r, 12, 11);
        if (r.W(13) != 0) r.fail(cv(r, 13) + "은 0 이외의 값을 입력할 수 없습니다.");
        sumComputed(r, 14, {7, 9, 11}, Fmt::N, Computed::Plain);
        totalsRule();
        sumComputed(r, 15, {5, 14});
        if (totals) {
            if (r.W(16) != 19000000) r.fail(cv(r, 16) + "은 19,000,000 이어야 합니다.");
            sumComputed(r, 19, {17, minus(18)});
            const int64_t over = zur::checkedSub(r.W(19), r.W(16));
            if (over > 0)
                computedRule(r, 20, amount(over));
            else
                rec::belowZeroRule(r, 20, Negative);
        } else {
            for (int n = 16; n <= 20; ++n)
                if (r.W(n) != 0) r.fail(cv(r, n) + "은 일련번호가 '999999'가 아닌 경우 0이어야 합니다.");
        }
    });
}

bool UDF_RecSum_83A262(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        computedRule(r, 4, amount(zur::Ext(zur::checkedMul(r.W(2), 5)) / zur::Ext(100)));
        if (r.W(4) <= 0) r.fail(cv(r, 4) + "은 0보다 커야 합니다.");
        const int64_t deduction = sumOf(r, {5, minus(6), minus(7), minus(8)});
        if (deduction < 0) {
            if (r.W(9) != 0)
                r.fail(r.C(9) + " 계산값이 음수일 경우 " + cv(r, 9) + "은 0으로 기입해야 합니다.");
        } else {
            computedRule(r, 9, amount(deduction));
        }
        rec::belowZeroRule(r, 10, NotBelowZero);
        sumComputed(r, 11, {10, minus(9)});
        rec::belowZeroRule(r, 11, NotBelowZero);
        if (r.W(12) != std::min(r.W(4), r.W(11)))
            r.fail(cv(r, 12) + "는 " + r.C(4) + "과 " + r.C(11) + " 중 적은 금액을 입력해야 합니다.");
        sumComputed(r, 14, {13, minus(12)});
    });
}

bool UDF_RecSum_84A262(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        if (r.T(2) == "999999") return;
        for (int n : {10, 11})
            if (r.W(n) != 0) r.fail(cv(r, n) + "은 합계(일련번호:'999999')만 값을 입력할 수 있습니다.");
    });
}

bool UDF_RecSum_83A263(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        sumComputed(r, 5, {2, 3, 4});
        // 0.5 % of the revenue: the 64-bit product divided in extended, cut.
        computedRule(r, 7, amount(zur::Ext(zur::checkedMul(r.W(6), 5)) / zur::Ext(1000)));
        sameAsRule(r, 8, 5, "은 ");
        sumComputed(r, 9, {8, minus(7)}, Fmt::N, Computed::Plain);
        rec::belowZeroRule(r, 9, NotBelowZero);
    });
}
