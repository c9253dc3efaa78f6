// Record checks of the surplus of specified foreign corporations (83A249, 84A249), the donation
// receipts issued (83A253), the acquisition completion report (83A252, 84A252), the valuation
// method of currency derivatives (83A254), the credit for foreign-source income (83A255 to
// 85A255), the foreign tax credits (83A256) and the direct, deemed and indirect foreign taxes
// paid (83A257, 84A257, 83A258 to 86A258).
#include "checks/record/unCheckRecSum016Foreign.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "checks/record/RecordFrame.h"
#include "checks/record/RuleCodes.h"
#include "checks/record/RuleMandatory.h"
#include "checks/record/RuleRates.h"
#include "checks/record/RuleSerials.h"
#include "checks/record/RuleSums.h"
#include "checks/record/RuleTexts.h"
#include "base/ExtNum.h"
#include "base/StrictNum.h"
#include "base/comlib.h"
#include "platform/Cp949.h"

using rec::cv;
using rec::digitsRule;
using rec::mandatory;
using rec::minus;
using rec::NotEqualGwaSpaced;
using rec::numSum;
using rec::TRecCheck;
using rec::valueRow;

namespace {

// The endings of the foreign-tax lines name the line: "(일련번호:" + serial + ")", with the
// sub-serial in the parts that have one.
std::string serialTail(const TRecCheck& r) { return "(일련번호:" + r.V(2) + ")"; }
std::string subSerialTail(const TRecCheck& r) { return "(일련번호:" + r.V(2) + ",부일련번호:" + r.V(3) + ")"; }

// An amount that must be above 0.
void positiveRule(TRecCheck& r, int n, const std::string& tail) {
    if (r.W(n) <= 0) r.fail(cv(r, n) + "은 반드시 0보다 커야 합니다." + tail);
}

// A country code of a foreign-tax line: given, and known in the country table.
void countryRule(TRecCheck& r, int n, const std::string& tail) {
    if (r.T(n).empty())
        r.fail(r.C(n) + rec::NotEnteredGa + tail);
    else
        rec::lookupRule(r, n, rec::knownCountry, tail);
}

// A share in percent with one implied decimal (1000 is 100.0 %) between 0 and 100 %.
void shareRule(TRecCheck& r, int n, const std::string& tail) {
    const zur::Ext share = r.X(n) / zur::Ext(1000);
    if (share > zur::Ext(1) || share < zur::Ext(0))
        r.fail(r.C(n) + "(" + zur::ExtToStr(zur::Ext(r.W(n)) / zur::Ext(10)) +
               ")는 0 이상 100 이하이어야 합니다." + tail);
}

// One list of the surplus statement: its period (from, to) and its amounts. The amounts are
// shown as "Ca(Na), Cb(Nb" for the message to close.
struct PeriodGroup {
    int from, to;
    std::vector<int> amounts;
};
std::string amountList(const TRecCheck& r, const std::vector<int>& amounts) {
    std::string out;
    for (int n : amounts) out += (out.empty() ? "" : "), ") + r.C(n) + "(" + r.N(n);
    return out;
}
// Amounts other than 0 need their period; a period needs an amount other than 0. The period
// items show as amounts too.
void periodGroupRules(TRecCheck& r, const PeriodGroup& g) {
    bool allZero = true;
    for (int n : g.amounts)
        if (r.W(n) != 0) {
            allZero = false;
            break;
        }
    const std::string period = r.C(g.from) + "(" + r.N(g.from) + ") ~ " + r.C(g.to) + "(" + r.N(g.to) + ")";
    const bool blank = r.T(g.from).empty() || r.T(g.to).empty();
    const bool given = !r.T(g.from).empty() || !r.T(g.to).empty();
    if (!allZero && blank)
        r.fail(amountList(r, g.amounts) + ") 중 0이 아닌 금액이 존재하는 경우 " + period + "는 공백이 올수 없습니다. ");
    if (allZero && given) r.fail(period + "가 공백이 아닐 경우 " + amountList(r, g.amounts) + ")  모두 '0'일수 없습니다.");
}

// An extended value with two decimals, as the decimal conversion of the extended type gives
// it: its 18 significant digits, rounded half away from zero at the second decimal (12.995,
// held as 12.99499999999999999990, shows as 13.00).
std::string twoDecimalText(zur::Ext v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17Le", v.value());  // [-]d.ddddddddddddddddde[+-]x
    std::string t = buf;
    const bool neg = t[0] == '-';
    if (neg) t.erase(0, 1);
    const size_t e = t.find('e');
    const int exp = std::stoi(t.substr(e + 1));
    std::string digits = t.substr(0, 1) + t.substr(2, e - 2);  // 18 digits, value 0.D x 10^(exp+1)
    // The digits of the value in hundredths, before rounding, and the rounding digit.
    const int keep = exp + 3;
    std::string hundredths;
    char next = '0';
    if (keep <= 0) {
        hundredths = "0";
        next = keep == 0 ? digits[0] : '0';
    } else if (keep >= int(digits.size())) {
        hundredths = digits + std::string(size_t(keep) - digits.size(), '0');
    } else {
        hundredths = digits.substr(0, size_t(keep));
        next = digits[size_t(keep)];
    }
    if (next >= '5') {
        int i = int(hundredths.size()) - 1;
        while (i >= 0 && hundredths[size_t(i)] == '9') hundredths[size_t(i--)] = '0';
        if (i < 0)
            hundredths.insert(0, "1");
        else
            ++hundredths[size_t(i)];
    }
    while (hundredths.size() < 3) hundredths.insert(0, "0");
    const size_t first = std::min(hundredths.find_first_not_of('0'), hundredths.size() - 3);
    const std::string whole = hundredths.substr(first, hundredths.size() - 2 - first);
    const std::string text = whole + "." + hundredths.substr(hundredths.size() - 2);
    return neg && hundredths.find_first_not_of('0') != std::string::npos ? "-" + text : text;
}

// A donation group: the amount, the receipts issued on it and their percentage (two implied
// decimals, 99999 standing for anything above 999.99 %). The percentage R = receipts / amount
// x 100 in extended; its text has two decimals, and only the whole part of that text is
// compared with the stated percentage.
void receiptGroupRules(TRecCheck& r, int amount, int receipts, int pct) {
    rec::belowZeroRule(r, amount, rec::AtLeastZeroNeun);
    if (r.W(receipts) <= 0) r.fail(cv(r, receipts) + "는 " + "'0'보다 커야합니다.");
    const zur::Ext R = zur::Ext(r.W(receipts)) / zur::Ext(r.W(amount)) * zur::Ext(100);
    const std::string formula = "{" + cv(r, receipts) + " / " + cv(r, amount) + " * 100 } 계산식의 값";
    auto shownPct = [&] {
        return r.C(pct) + "(" + std::to_string(zur::StrToInt(rec::clip(r.V(pct), 1, 3))) + "." + rec::clip(r.V(pct), 4, 2) + ")";
    };
    if (R > zur::Ext(999.99L)) {
        if (r.W(pct) != 99999)
            r.fail(formula + "이 '999.99' 보다 큰경우는 " + shownPct() + "이 '999.99'로 지정되어야 합니다.");
        return;
    }
    const std::string text = twoDecimalText(R);
    if (zur::StrToInt(rec::clip(r.V(pct), 1, 3)) == zur::StrToExt(text).trunc()) return;
    r.fail(formula + "(" + text + ")은 " + shownPct() + "과 같아야 합니다.");
}

// The sum of two amounts, its computed value in plain digits.
void plainSumRule(TRecCheck& r, int total, int a, int b) {
    const int64_t sum = zur::checkedAdd(r.W(a), r.W(b));
    if (r.W(total) != sum)
        r.fail(cv(r, total) + "는 " + cv(r, a) + " + " + cv(r, b) + "의 계산식값(" + std::to_string(sum) + ") 과 같아야 합니다.");
}

// The rows (1) to (5) of the credit limit: year, amount, and two sums, each row eight items
// from item 6 on; row i shows its number after the amounts.
void earlierYearRules(TRecCheck& r, int row) {
    const int Y = 6 + 8 * (row - 1), A = Y + 1, B = Y + 2, C = Y + 3, D = Y + 4, E = Y + 5, F = Y + 6, G = Y + 7;
    const std::string mark = "(" + std::to_string(row) + ")";
    if (!r.T(Y).empty() && zur::checkedSub(r.W(46), r.W(Y)) > 5)
        r.fail(r.C(Y) + "(" + r.V(Y) + (row == 1 ? ")은" : ")는") + " 당기 연도 직전 5년 이내여야 합니다.");
    if (r.W(A) <= 0 && !r.T(Y).empty())
        r.fail(r.C(A) + "(" + (row == 1 ? r.V(A) : r.N(A)) + ")" + mark + "은 (7)사업연도 입력 시 반드시 0보다 커야 합니다.");
    if (r.W(B) != zur::checkedAdd(r.W(C), r.W(D)))
        r.fail(cv(r, B) + mark + "는 (10)이월공제분 + (11)해당연도발생분과 일치해야 합니다.");
    if (r.W(E) != zur::checkedAdd(r.W(F), r.W(G))) r.fail(cv(r, E) + mark + "는 (13)기한내 + (14)기한경과와 일치해야 합니다.");
    if (row > 1 && r.W(G) != 0) r.fail(cv(r, G) + mark + "는 0이어야 합니다.");
}

// The two direct and deemed foreign-tax lines share their rules; the totals line is not tested.
bool foreignTaxLine(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                    const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        if (!rec::detailLine(r, 2)) return;
        const std::string tail = serialTail(r);
        countryRule(r, 3, tail);
        positiveRule(r, 4, tail);
        if (r.T(5).empty()) r.fail(r.C(5) + "은 반드시 기재되어야 합니다." + tail);
        positiveRule(r, 6, tail);
    });
}

}  // namespace

bool UDF_RecSum_83A249(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        digitsRule(r, 2);
        mandatory(r, 3, rec::NotEnteredI);
        if (!UDF_ChkBusnTpCd(r.V(4))) valueRow(r, 4, rec::NoCodeGa);
        mandatory(r, 5, rec::NotEnteredI);
        mandatory(r, 9, rec::NotEnteredI);
        numSum(r, 12, {9, minus(11)}, "가 ", NotEqualGwaSpaced);
        numSum(r, 16, {13, minus(15)}, "가 ", NotEqualGwaSpaced);
    });
}

bool UDF_RecSum_84A249(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        digitsRule(r, 2);
        if (rec::isTotalsLine(r, 3)) return;
        for (const PeriodGroup& g : {PeriodGroup{4, 5, {6, 7, 8, 9}}, PeriodGroup{10, 11, {12, 13, 14, 15}},
                                     PeriodGroup{16, 17, {18, 19, 20}}})
            periodGroupRules(r, g);
        numSum(r, 9, {6, 7, minus(8)}, "가 ", NotEqualGwaSpaced);
    });
}

bool UDF_RecSum_83A253(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        receiptGroupRules(r, 2, 3, 4);
        receiptGroupRules(r, 5, 6, 7);
    });
}

bool UDF_RecSum_83A252(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        digitsRule(r, 2);
        rec::validDate(r, 3, rec::NotValidGa);
        rec::validDate(r, 4, rec::NotValidGa);
        if (r.V(3) > r.V(4))
            r.fail(r.C(3) + "(" + r.V(3) + ")은 " + r.C(4) + "(" + r.V(4) + ") 보다 같거나 빨라야 합니다.");
        plainSumRule(r, 5, 6, 7);
        plainSumRule(r, 8, 9, 10);
    });
}

bool UDF_RecSum_84A252(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        for (int n = 5; n <= 9; ++n) mandatory(r, n, rec::NotInputReul);
        if (!rec::inSet(r.V(3), {"1", "2"}))
            valueRow(r, 3, "는 없는 구분 항목입니다. 반드시 '1'(취득자산명세) 또는 '2'(양도자산명세) 이어야 합니다.");
        rec::serialRule(r, 4, rec::SerialKind::Digits6Positive);
    });
}

bool UDF_RecSum_83A254(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        const std::string regNo = r.T(8);
        const size_t len = zur::cp949::byteLength(regNo);
        if (!regNo.empty() && ((len != 10 && len != 13) || !UDF_IsNumber(r.V(8)))) valueRow(r, 8, rec::NotValidGa);
        if (!rec::inSet(r.T(3), {"1", "2"})) valueRow(r, 3, "는 반드시 1 또는 2가 입력되어야 합니다.");
        rec::validDate(r, 4, rec::NotValidI);
        if (!r.T(5).empty() && rec::validDate(r, 5, rec::NotValidI) && r.T(5) < r.T(4))
            r.fail(r.C(5) + "(" + r.V(5) + ")은 " + r.C(4) + "(" + r.V(4) + ")보다 같거나 커야 합니다.");
    });
}

bool UDF_RecSum_83A255(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        // A value of 0 passes although the text asks for more.
        rec::belowZeroRule(r, 2, "은 '0'보다 큰 값이 입력되어야 합니다.");
        rec::belowZeroRule(r, 3, "은 음수일 수 없습니다.");
        // The difference is held as a four-decimal amount.
        rec::computedRule(r, 4, zur::Curr::fromWhole(zur::checkedSub(r.W(2), r.W(3))), rec::Fmt::N,
                          rec::Computed::Plain);
        // Without the current year nothing else can be tested.
        if (r.T(46).empty()) {
            valueRow(r, 46, "는 반드시 입력되어야 합니다.");
            return;
        }
        if (r.W(48) != zur::checkedAdd(r.W(49), r.W(50)))
            r.fail(cv(r, 48) + "(당기)는 (10)이월공제분 + (11)해당연도발생분과 일치해야 합니다.");
        if (r.W(51) != zur::checkedAdd(r.W(52), r.W(53))) r.fail(cv(r, 51) + "(당기)는 (13)기한내 + (14)기한경과와 일치해야 합니다.");
        if (r.W(53) != 0) r.fail(cv(r, 53) + "(당기)는 0이어야 합니다.");
        for (int row = 1; row <= 5; ++row) earlierYearRules(r, row);
        if (r.W(55) <= 0 && !r.T(54).empty()) r.fail(cv(r, 55) + "(합계)은 (7)사업연도 입력 시 반드시 0보다 커야 합니다.");
        if (r.W(56) != zur::checkedAdd(r.W(57), r.W(58)))
            r.fail(cv(r, 56) + "(합계)는 (10)이월공제분 + (11)해당연도발생분과 일치해야 합니다.");
        if (r.W(56) > r.W(5)) r.fail(cv(r, 56) + "(합계)는 (6)공제한도 값보다 적거나 같아야 합니다.");
        if (r.W(59) != zur::checkedAdd(r.W(60), r.W(61))) r.fail(cv(r, 59) + "(합계)는 (13)기한내 + (14)기한경과와 일치해야 합니다.");
        // Each column of the total row is the sum of the rows (1) to (5) and the current year.
        for (int n = 55; n <= 61; ++n) {
            int64_t sum = 0;
            for (int k = n - 48; k < n; k += 8) sum = zur::checkedAdd(sum, r.W(k));
            if (r.W(n) != sum) r.fail(cv(r, n) + "(합계)가 사업연도별 총 합계와 일치하지 않습니다.");
        }
    });
}

bool UDF_RecSum_84A255(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        const std::string tail = serialTail(r);
        const bool detail = rec::detailLine(r, 2);
        if (detail) {
            countryRule(r, 3, tail);
            bool anyAmount = false;
            std::string captions;
            for (int n = 4; n <= 10; ++n) {
                anyAmount = anyAmount || r.W(n) > 0;
                captions += (n == 4 ? "" : ", ") + r.C(n);
            }
            if (!anyAmount) r.fail(captions + " 중 적어도 하나의 값은 입력되어야 합니다." + tail);
        } else if (r.W(11) != r.W(12)) {
            r.fail(r.C(11) + "(" + r.V(11) + ")와 " + r.C(12) + "(" + r.V(12) + "의 금액이 일치하지 않습니다.");
        }
        for (int n = 4; n <= 10; ++n) rec::belowZeroRule(r, n, "는 음수일 수 없습니다." + tail);
        // The sum is held as a four-decimal amount.
        const zur::Curr sum =
            zur::Curr::fromWhole(rec::signedSum(r, std::vector<rec::Term>{4, 5, 6, 7, 8, 9, 10}));
        if (zur::Curr::fromWhole(r.W(11)) != sum)
            r.fail("국외원천소득 항목 (15)~(21)의 합계와 " + cv(r, 11) + "의 값이 일치하지 않습니다." + tail);
    });
}

bool UDF_RecSum_85A255(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        if (!rec::detailLine(r, 2)) {
            if (r.W(8) != r.W(9))
                r.fail(cv(r, 8) + "와 " + r.C(9) + "(" + r.N(9) + "의 금액이 일치하지 않습니다.");
            return;
        }
        const std::string tail = serialTail(r);
        countryRule(r, 4, tail);
        // An empty item is none of the codes as well: it gets both rows.
        if (r.T(5).empty()) r.fail(r.C(5) + rec::NotEnteredGa + tail);
        if (!rec::inSet(r.T(5), {"01", "02", "03", "04", "05", "06", "07"}))
            r.fail(r.C(5) + "(" + r.V(5) + ")는 존재하지 않는 항목입니다." + tail);
        const zur::Ext rate = r.X(7) / zur::Ext(10000);
        if (rate > zur::Ext(1) || rate < zur::Ext(0))
            r.fail(r.C(7) + "(" + UDF_FormatNum(0, 0, zur::ExtToStr(zur::Ext(r.W(7)) / zur::Ext(100))) +
                   ")은 0 이상 100 이하이어야 합니다." + tail);
        // Nothing is cut: the deducted amount matches only a product that comes out whole in
        // extended.
        if (zur::Ext(r.W(8)) != r.X(7) / zur::Ext(10000) * zur::Ext(r.W(6)))
            r.fail(cv(r, 8) + "이 " + r.C(6) + " * " + r.C(7) + "과 일치하지 않습니다." + tail);
    });
}

bool UDF_RecSum_83A256(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        for (int text : {2, 4, 6}) {
            const int amount = text + 1;
            if (r.W(amount) != 0 && r.T(text).empty()) r.fail(r.C(text) + rec::NotEnteredI);
            if (!r.T(text).empty() && r.W(amount) <= 0) r.fail(cv(r, amount) + "은 0보다 커야 합니다.");
        }
        if (r.T(9) == "N" && r.T(10) == "N" && r.T(11) == "N" && r.T(12) == "N")
            r.fail(rec::capVal(r, 9, rec::Fmt::V) + ", " + rec::capVal(r, 10, rec::Fmt::V) + ", " +
                   rec::capVal(r, 11, rec::Fmt::V) + ", " + rec::capVal(r, 12, rec::Fmt::V) + " " +
                   "중 하나 이상은 'Y'이어야 합니다.");
        for (int n = 9; n <= 12; ++n)
            if (!rec::inSet(r.T(n), {"Y", "N"})) valueRow(r, n, "는 'Y' 또는 'N'만 입력 가능합니다.");
        const bool credit = r.T(9) == "Y", deduction = r.T(10) == "Y";
        const bool carried = r.T(11) == "Y" || r.T(12) == "Y";
        if (!credit && !deduction && carried) {
            // The sum is held as a four-decimal amount.
            const zur::Curr sum =
                zur::Curr::fromWhole(rec::signedSum(r, std::vector<rec::Term>{13, 14, 15, 16, 17}));
            if (zur::Curr::fromWhole(r.W(18)) != sum)
                r.fail(cv(r, 18) + "가 항목(8)+항목(9)+항목(10)+항목(11)+항목(12)(" +
                       UDF_FormatNum(0, 0, sum.text()) + ")와 일치하지 않습니다.");
            if (r.W(18) <= 0)
                r.fail(r.C(11) + "," + r.C(12) + "중 선택값이 있을 경우" + cv(r, 18) + "는 반드시 '0'을 초과해야 합니다.");
        }
        if (credit || deduction) {
            if (credit && deduction) r.fail(r.C(9) + "와 " + r.C(10) + "는 중복선택 할 수 없습니다.");
            const std::string chosen = r.C(9) + " 또는 " + r.C(10) + " 선택 시 ";
            if (carried) r.fail(chosen + r.C(11) + " ," + r.C(12) + "은 선택 할 수 없습니다.");
            bool anyAmount = false;
            for (int n = 13; n <= 17 && !anyAmount; ++n) anyAmount = r.W(n) > 0;
            if (anyAmount)
                r.fail(chosen + cv(r, 13) + ", " + cv(r, 14) + ", " + cv(r, 15) + ", " + cv(r, 16) + ", " + cv(r, 17) +
                       "은 모두 0 이어야 합니다.");
        }
    });
}

bool UDF_RecSum_83A257(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    return foreignTaxLine(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys);
}

bool UDF_RecSum_84A257(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    return foreignTaxLine(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys);
}

bool UDF_RecSum_83A258(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        shareRule(r, 6, serialTail(r));
        if (r.F(7) != 50 && r.F(7) != 100)
            r.fail(r.C(7) + "(" + r.N(7) + "%)은 50% 또는 100% 이어야 합니다." + serialTail(r));
    });
}

bool UDF_RecSum_84A258(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        for (int n : {7, 8}) shareRule(r, n, subSerialTail(r));
    });
}

bool UDF_RecSum_85A258(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        for (int n = 4; n <= 8; ++n) positiveRule(r, n, serialTail(r));
    });
}

bool UDF_RecSum_86A258(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        const std::string tail = subSerialTail(r);
        // The indirect tax in proportion: item 7 x item 8 / (item 6 - item 7), the product and
        // the difference in 64 bits, the quotient in extended, cut; equal items 6 and 7 leave
        // nothing to divide by and end the check.
        const int64_t P =
            (zur::Ext(zur::checkedMul(r.W(7), r.W(8))) / zur::Ext(zur::checkedSub(r.W(6), r.W(7)))).trunc();
        rec::computedRule(r, 9, P, rec::Fmt::V, rec::Computed::Formatted, tail);
        for (int n = 6; n <= 9; ++n) positiveRule(r, n, tail);
    });
}
