// Record checks of the income adjustments (83A102, 83A103), the special rural development
// tax (83A104, 83A105) and the non-profit return (83A138, 83A139, 84A139, 85A139).
#include "checks/record/unCheckRecSum001.h"

#include "checks/record/RecordFrame.h"
#include "checks/record/RuleCodes.h"
#include "checks/record/RuleMandatory.h"
#include "checks/record/RuleRates.h"
#include "checks/record/RuleReads.h"
#include "checks/record/RuleSerials.h"
#include "checks/record/RuleSums.h"
#include "checks/record/RuleTexts.h"
#include "base/TaxRates.h"
#include "base/comlib.h"
#include "base/comvar.h"
#include "base/diverDB.h"

using rec::minus;
using rec::TRecCheck;
using rec::cv;
using rec::rate;
using rec::serialRule;

namespace {

// Rule 9 of 83A138: the corporate-tax rates a business year allows besides 0.
void nonProfitRateRule(TRecCheck& r, const std::string& S, const std::string& E) {
    // The rate is shown as percentage text through rate. The row names the rates of the regime
    // UDF_RateRegime gives for the business year S to E. The caller skips a rate of 0, which every
    // message lists as allowed.
    const int64_t w8 = r.W(8);
    const std::string head = r.C(8) + "(" + rate(r, 8) + "%)은 ";
    const TRateRegime regime = UDF_RateRegime(S, E);
    if (rec::isRegimeRate(w8, regime)) return;
    switch (regime) {
        case TRateRegime::Before2005:
            r.fail(head + "'0%', '15%', '27%'중 하나 이어야 합니다.");
            break;
        case TRateRegime::EndsBeforeChg1:
            r.fail(head + "사업연도 종료년월이 " + RateChgDate1 + " 이전일 경우 '0%', '13%', '25%'중 하나 이어야 합니다.");
            break;
        case TRateRegime::SpansChg1:
            r.fail(head + "사업연도 시작년월(" + S + ")~종료년월(" + E + ")에 " + RateChgDate1 + "이 포함된 경우 " +
                   " '0%', '11%', '25%'중 하나 이어야 합니다.");
            break;
        case TRateRegime::FromChg2:
            r.fail(head + "사업연도 시작년월이 " + RateChgDate2 + " 이후일 경우 '0%', '11%', '22%'중 하나 이어야 합니다.");
            break;
        case TRateRegime::FromChg3:
            r.fail(head + "사업연도 시작년월이 '20050101' 이후일 경우 '0%', '10%', '20%'중 하나 이어야 합니다.");
            break;
    }
}

// An invalid date writes its value row with the NotValidI ending.
void dateRule(TRecCheck& r, int n) {
    if (UDF_ChkDate(r.T(n)) != 0) rec::valueRow(r, n, rec::NotValidI);
}

// "Cx(Nx)은 '0'이어야 합니다." for an amount that must be 0.
void zeroRule(TRecCheck& r, int n) {
    // Any non-zero amount writes the row, whether above or below 0.
    if (r.W(n) != 0) r.fail(cv(r, n) + "은 " + "'0'이어야 합니다.");
}

}  // namespace

bool UDF_RecSum_83A102(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::TExceptWording::InputItems);
    return r.run([&] {
        // Item 2 must be "1" or "2". An invalid value still runs the per-line rules below.
        if (r.V(2) != "1" && r.V(2) != "2")
            r.fail(r.C(2) + "(" + r.V(2) + ")은 " + "'1(익금산입및손금불산입)' 또는, '2(손금산입및익금불산입)' 입니다.");
        serialRule(r, 3, rec::SerialKind::Digits6Positive);
        // On a totals line the return ends the rule body, so the per-line rules below are skipped.
        if (rec::isTotalsLine(r, 3)) return;
        const std::string line = "일련번호(" + r.V(3) + ") 일때 ";
        if (r.W(5) <= 0) r.fail(line + cv(r, 5) + "은 " + "'0'보다 커야 합니다.");
        if (r.T(4).empty()) r.fail(line + r.C(4) + "이 입력되지 않았습니다.");
        // Any item 2 other than "1", including one already reported invalid, takes the narrower
        // 100/200 set for item 6.
        if (r.V(2) != "1") {
            if (r.V(6) != "100" && r.V(6) != "200")
                r.fail(line + "손익구분이 '2(손금산입및익금불산입)'인 경우 " + r.C(6) + "(" + r.V(6) + ")은 " +
                       "'100(유보)', '200(기타)'중 하나 입니다.");
        } else if (!rec::inSet(r.V(6), {"100", "200", "300", "400", "500", "600"})) {
            r.fail(line + "손익구분이 '1(익금산입및손금불산입)'인 경우 " + r.C(6) + "(" + r.V(6) + ")은 " +
                   "'100(상여)', '200(배당)', '300(기타소득)', " + "'400(유보)', '500(기타사외유출)', '600(기타)'중 하나 입니다.");
        }
    });
}

bool UDF_RecSum_83A103(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::TExceptWording::InputItems);
    return r.run([&] {
        serialRule(r, 2, rec::SerialKind::Digits6Positive);
        if (rec::isTotalsLine(r, 2)) return;
        rec::mandatory(r, 3, rec::NotEnteredI);
        // Closing balance = opening - decrease + increase, e.g. 1,000 - 300 + 200 = 900. The row
        // is built here, so the three terms are named by fixed words rather than captions.
        if (r.W(7) != r.W(4) - r.W(5) + r.W(6))
            r.fail(cv(r, 7) + "이 " + "기초잔액(" + r.N(4) + ") - " + "당기중증감_감소(" + r.N(5) + ") + " +
                   "당기중증감_증가(" + r.N(6) + ")" + rec::NotEqualWa);
    });
}

bool UDF_RecSum_83A104(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::TExceptWording::InputItems);
    return r.run([&] {
        // A chain: 5 = 3 + 4, 7 = 5 - 6, 9 = 7 - 8, 10 = 9 - 12. Each link is checked on its own,
        // so one wrong amount can fail two links.
        rec::numSum(r, 5, {3, 4}, "이 ", rec::NotEqualGwa);
        rec::numSum(r, 7, {5, minus(6)}, "이 ", rec::NotEqualGwa);
        rec::numSum(r, 9, {7, minus(8)}, "이 ", rec::NotEqualGwa);
        if (r.W(9) < r.W(8)) r.fail(cv(r, 9) + "이 " + cv(r, 8) + "보다 작으면 오류입니다.");
        rec::numSum(r, 10, {9, minus(12)}, "이 ", rec::NotEqualWa);
        if (r.W(11) < 0) r.fail(cv(r, 11) + "는 " + "'0'보다 크거나 같아야 합니다.");
        // When item 11 is 0, any non-zero item 12 takes the first row. A negative 12 is reported
        // as negative only when item 11 is non-zero.
        if (r.W(11) == 0 && r.W(12) != 0)
            r.fail(cv(r, 12) + "는 " + cv(r, 11) + "가 " + "있을때만 입력이 가능합니다.");
        else if (r.W(12) < 0)
            r.fail(cv(r, 12) + "는 " + "'0'보다 크거나 같아야 합니다.");
    });
}

bool UDF_RecSum_83A105(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::TExceptWording::InputItems);
    return r.run([&] {
        // The rate and base are read as decimals, the rate divided by 10000 first, and the
        // fraction dropped. E.g. rate 1000, base 12,345: 0.1 × 12,345 = 1,234.5, which gives
        // 1,234.
        auto productRule = [&](int tax, int base, int rt) {
            // The rate over 10000 times the base, both read as decimal numbers, in extended, cut.
            if (r.W(tax) != (r.X(rt) / zur::Ext(10000) * r.X(base)).trunc())
                r.fail(cv(r, tax) + "이 " + cv(r, base) + " x " + r.C(rt) + "(" + rate(r, rt) + "%)과 일치하지 않습니다.");
        };
        productRule(4, 2, 3);
        // These four items must be 0, so the sums of items 13 and 14 below come down to items 2
        // and 4 when every rule holds.
        for (int n : {6, 8, 10, 12}) zeroRule(r, n);
        rec::numSum(r, 13, {2, 6, 10}, "가 ", rec::NotEqualGwa);
        rec::numSum(r, 14, {4, 8, 12}, "가 ", rec::NotEqualGwa);
        productRule(17, 15, 16);
        for (int n : {19, 21}) zeroRule(r, n);
        rec::numSum(r, 22, {15, 19}, "이 ", rec::NotEqualGwa);
        rec::numSum(r, 23, {17, 21}, "이 ", rec::NotEqualGwa);
    });
}

bool UDF_RecSum_83A138(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::TExceptWording::InputItems);
    return r.run([&] {
        // 1 to 7: the tax bases
        if (r.W(3) > r.W(2)) r.fail(cv(r, 3) + "은 " + cv(r, 2) + "보다 작거나 같아야 합니다.");
        if (r.W(5) > r.W(4)) r.fail(cv(r, 5) + "은 " + cv(r, 4) + "보다 작거나 같아야 합니다.");
        rec::numSum(r, 4, {2, minus(3)}, "이 ", rec::NotEqualGwa);
        // A negative item 6 writes only the sign row. Its sum is checked only when it is 0 or
        // more.
        if (r.W(6) < 0)
            r.fail(cv(r, 6) + "은 " + "'0'보다 크거나 같아야 합니다.");
        else
            rec::numSum(r, 6, {4, minus(5)}, "이 ", rec::NotEqualGwa);
        // A non-zero base needs a non-zero rate. The rate rule below checks a non-zero rate
        // against the business year.
        if (r.W(6) > 0 && r.W(8) == 0)
            r.fail("법인세_과세표준(" + r.N(6) + ")이 '0'이 아닌 경우, " + r.C(8) + "이 '0'이면 오류입니다.");
        if (r.W(7) > 0 && r.W(9) == 0)
            r.fail("농특세_과세표준(" + r.N(7) + ")이 '0'이 아닌 경우, " + r.C(9) + "이 '0'이면 오류입니다.");
        // 8, 9: the rate of the business year
        const auto [S, E] = rec::businessYear(r, DataModule1.Qry_Select, Keys, "81A138(법인세신고공통(비영리))");
        if (r.W(8) != 0) nonProfitRateRule(r, S, E);
        // 10 to 17: the tax chain
        rec::numSum(r, 34, {10, 32}, "이 ", rec::NotEqualGwa);
        rec::numSum(r, 35, {11, 33}, "이 ", rec::NotEqualGwa);
        if (r.W(13) != 0) r.fail(cv(r, 13) + "은 " + "0 이어야 합니다.");
        rec::numSum(r, 19, {12, 14, 17}, "이 ", rec::NotEqualGwa);
        rec::numSum(r, 20, {13, 15, 18}, "가 ", rec::NotEqualGwa);
        if (r.W(22) != 0) r.fail(cv(r, 22) + "은 " + "0 이어야 합니다.");
        // Item 23 = 34 - 19 + 21. The particle is passed without a trailing blank.
        rec::numSum(r, 23, {34, minus(19), 21}, "이", rec::NotEqualWa);
        rec::numSum(r, 24, {35, minus(20), 22}, "이", rec::NotEqualWa);
        // 18 to 20: the instalment and its limits
        if (rec::instalExceeds(r.W(23), r.W(25))) {
            const std::string head = cv(r, 25) + "는 " + cv(r, 23) + "이 ";
            switch (rec::instalBand(r.W(23))) {
                case rec::InstalBand::UpTo20M:
                    r.fail(head + "2천만원 이하이고, 1,000만원 초과 일때 (" + r.C(23) + " - 1,000만원)보다 작거나 같아야 합니다.");
                    break;
                case rec::InstalBand::UpTo10M:
                    r.fail(head + "1,000만원 이하 일때 " + "'0'이어야 합니다.");
                    break;
                case rec::InstalBand::Over20M:
                    r.fail(head + "2,000만원 초과 일때 " + r.C(23) + " x 50% 보다 작거나 같아야 합니다.");
                    break;
            }
        }
        // 21 to 23: the tax to pay
        if (r.W(28) < r.W(26)) r.fail(cv(r, 28) + "이 " + cv(r, 26) + "보다 작으면 오류입니다.");
        rec::numSum(r, 27, {23, minus(25)}, "이 ", rec::NotEqualGwa);
        rec::numSum(r, 28, {24, minus(26)}, "이 ", rec::NotEqualGwa);
        // 24 to 27: refund bank and account
        if (!r.V(29).empty() && !rec::isRefundBank(r.V(29))) rec::valueRow(r, 29, rec::NoCodeNeun);
        if (!r.V(29).empty() && !r.T(31).empty() && !rec::allDigits(r.T(31)))
            rec::valueRow(r, 31, rec::SignsNotAllowed);
        // A bank without an account writes this row. givenWith below covers an account without a
        // bank.
        if (!r.V(29).empty() && r.T(31).empty())
            r.fail(r.C(29) + "(" + r.V(29) + ")에 대한 " + r.C(31) + "가 입력되지 않았습니다.");
        rec::givenWith(r, 31, 29, "가 입력되지 않았습니다.");
    });
}

bool UDF_RecSum_83A139(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::TExceptWording::InputItems);
    return r.run([&] {
        // A line whose item 4 is 0 is skipped whole. So the rule on item 4 below only fires for a
        // negative amount.
        if (r.W(4) == 0) return;
        serialRule(r, 2, rec::SerialKind::Digits6);
        rec::mandatory(r, 3, rec::NotEnteredI);
        if (r.W(4) <= 0) r.fail(r.C(4) + "(" + r.V(4) + ")는 " + "'0'보다 커야 합니다 ");
        dateRule(r, 5);
        rec::numSum(r, 9, {6, 7, 8}, "가 ", rec::NotEqualWa);
    });
}

bool UDF_RecSum_84A139(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::TExceptWording::InputItems);
    return r.run([&] {
        const int64_t w4 = r.W(4), w6 = r.W(6), w7 = r.W(7);
        // A line with items 4, 6 and 7 all 0 is skipped, and its serial and dates are not checked.
        if (w4 == 0 && w6 == 0 && w7 == 0) return;
        serialRule(r, 2, rec::SerialKind::Digits6);
        dateRule(r, 3);
        dateRule(r, 5);
    });
}

bool UDF_RecSum_85A139(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::TExceptWording::InputItems);
    return r.run([&] {
        const int64_t w6 = r.W(6), w8 = r.W(8), w9 = r.W(9);
        // Skipped when items 6, 8 and 9 are all 0.
        if (w6 == 0 && w8 == 0 && w9 == 0) return;
        serialRule(r, 2, rec::SerialKind::Digits6);
        rec::mandatory(r, 3, rec::NotEnteredGa);
        // An item 4 of 0 or less is reported as not entered.
        if (r.W(4) <= 0) r.fail(r.C(4) + "이 입력되지 않았습니다.");
        dateRule(r, 5);
        dateRule(r, 7);
    });
}
