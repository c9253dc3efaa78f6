// Record checks of the allocation of head-office expenses (83A155, 84A155), the foreign
// related parties and international transactions (83A156, 83A157), the interest paid to
// foreign controlling shareholders (83A158), the taxes paid at source (83A159, 83A160), the
// credit computation (1) (83A161) and the branch retained income (83A162).
#include "checks/record/unCheckRecSum007Foreign.h"

#include <algorithm>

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

using rec::fmtWhole;
using rec::idRule;
using rec::knownCountry;
using rec::mandatory;
using rec::minus;
using rec::numSum;
using rec::serialRule;
using rec::TRecCheck;

namespace {

constexpr auto Plain = rec::TExceptWording::Plain;

}  // namespace

// The 83A155 check begins with the serial rule on item 2. On a totals line, the country in item 3
// and item 13 must be given, and item 14 must be above zero. Every line whose item 2 is not one of
// three reserved codes must hold "1" or "2" in items 4 and 5.
bool UDF_RecSum_83A155(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        serialRule(r, 2);
        if (rec::isTotalsLine(r, 2)) {
            // The country is looked up only when mandatory reports item 3 as given, so an empty
            // item 3 gets only the not-entered row.
            if (mandatory(r, 3, rec::NotEnteredI) && !knownCountry(r.V(3))) rec::valueRow(r, 3, rec::CheckReul);
            mandatory(r, 13, rec::NotEnteredI);
            // Zero fails here as well as a negative amount.
            if (r.W(14) <= 0) r.fail(r.C(14) + "을 확인하십시오.");
        }
        // Lines whose item 2 is 999997, 999998 or 999999 skip the code rules of items 4 and 5.
        if (!rec::inSet(r.V(2), {"999997", "999998", "999999"})) {
            if (!rec::inSet(r.V(4), {"1", "2"})) r.fail(r.C(4) + "을 확인하십시오.");
            if (!rec::inSet(r.V(5), {"1", "2"})) r.fail(r.C(5) + "을 확인하십시오.");
        }
        // Item 12 must equal item 9 minus item 11 exactly, with no tolerance; the difference is
        // taken with zur::checkedSub.
        if (r.W(12) != zur::checkedSub(r.W(9), r.W(11)))
            r.fail(r.C(12) + "(" + r.N(12) + ")이 " + r.C(9) + "(" + r.N(9) + " - " + r.C(11) + "(" + r.N(11) + "과 " +
                   "일치하지 않습니다.");
        // Item 15 is held to digits only.
        rec::digitsRule(r, 15);
    });
}

// The 84A155 check runs the code rules on items 2 and 4, then two sums: item 14 is items 7 + 11
// and item 15 is items 9 + 13. Last comes the allocated amount in item 17 against item 3 times the
// ratio in item 16.
bool UDF_RecSum_84A155(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        if (!rec::inSet(r.V(2), {"1", "2"})) rec::valueRow(r, 2, rec::CheckEul);
        if (!rec::inSet(r.V(4), {"1", "2"})) rec::valueRow(r, 4, rec::CheckEul);
        numSum(r, 14, {7, 11}, "이 ", rec::NotEqualGwa);
        numSum(r, 15, {9, 13}, "이 ", rec::NotEqualGwa);
        // The allocated amount against item 3 x (the ratio read as a decimal number / 10^6) in
        // extended, cut.
        const int64_t e = (zur::Ext(r.W(3)) * (r.X(16) / zur::Ext(1000000))).trunc();
        // The band runs from -100,000 to +100,000 around the expected amount. For example, item 3
        // = 50,000,000 with item 16 read as 250000 gives 0.25 and e = 12,500,000. An item 17
        // between 12,400,000 and 12,600,000 passes.
        if (!rec::withinBand(r.W(17), e, -100000, 100000))
            r.fail(r.C(17) + "(" + r.N(17) + ")이 " + r.C(3) + "(" + r.N(3) + ") x " + r.C(16) + "(" +
                   zur::ExtToStr(r.X(16) / zur::Ext(1000000)) + ")±100000(허용오차)과 " +
                   "일치하지 않습니다.");
        // Item 18 is held to digits only.
        rec::digitsRule(r, 18);
    });
}

// The 83A156 check needs items 3 and 4 given and each of the dates in items 5 and 6 valid. Item 7
// must be a known business code and item 9 one of "1" to "6".
bool UDF_RecSum_83A156(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        serialRule(r, 2);
        mandatory(r, 3, rec::NotEnteredI);
        mandatory(r, 4, rec::NotEnteredGa);
        for (int n : {5, 6})
            if (UDF_ChkDate(r.T(n)) != 0) rec::valueRow(r, n, rec::NotValidGa);
        if (!UDF_ChkBusnTpCd(r.V(7))) rec::valueRow(r, 7, rec::NoCodeGa);
        if (!rec::inSet(r.V(9), {"1", "2", "3", "4", "5", "6"})) r.fail(r.C(9) + "을 확인하십시오.");
        // minus(15) enters item 15 as a subtrahend, so item 16 must be item 14 minus item 15. For
        // example, 1,000 and 300 require 700.
        numSum(r, 16, {14, minus(15)}, "이 ", rec::NotEqualGwa);
    });
}

// The 83A157 check accepts 999999 in item 5 in place of a business code. Item 6 must be "1" to
// "5". Three sums follow, and each runs on its own. Item 7 totals items 8 and 14, which are
// themselves totals of items 9 to 13 and 15 to 19, so one wrong detail amount can raise more than
// one row.
bool UDF_RecSum_83A157(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        serialRule(r, 2);
        mandatory(r, 3, rec::NotEnteredI);
        mandatory(r, 4, rec::NotEnteredGa);
        if (r.V(5) != "999999" && !UDF_ChkBusnTpCd(r.V(5))) rec::valueRow(r, 5, rec::NoCodeGa);
        if (!rec::inSet(r.V(6), {"1", "2", "3", "4", "5"})) rec::valueRow(r, 6, "를 확인('1'~'5')하십시오.");
        numSum(r, 7, {8, 14}, "가 ", rec::NotEqualWa);
        numSum(r, 8, {9, 10, 11, 12, 13}, "가 ", rec::NotEqualWa);
        numSum(r, 14, {15, 16, 17, 18, 19}, "가 ", rec::NotEqualWa);
    });
}

// The 83A158 check covers the interest computation. Item 6 picks a multiple of 3, 6 or item 7,
// which sets the expected item 18. Items 11 to 13 hold a ratio, item 14 the larger amount, and
// item 15 that amount times the ratio.
bool UDF_RecSum_83A158(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        mandatory(r, 2, rec::NotEnteredI);
        mandatory(r, 4, rec::NotEnteredI);
        // The code set "1" to "7" exactly: a range of texts would also let "10" through.
        if (!rec::singleCodeIn(r.V(5), '1', '7')) rec::valueRow(r, 5, rec::CheckReul);
        // The kind is read once and reused by the range rule of item 7 and by the computation
        // below.
        const std::string kind = r.V(6);
        if (!rec::inSet(kind, {"1", "2", "3"})) rec::valueRow(r, 6, rec::CheckReul);
        // Only kind "3" takes its multiple from item 7, so only then must item 7 lie from 1 to 99.
        if (kind == "3" && (r.I(7) < 1 || r.I(7) > 99))
            r.fail(r.C(6) + "이 3인 경우" + r.C(7) + "(" + r.V(7) + ")는 1에서 99범위 입니다.");
        // A kind that failed its code rule is not converted: the rule runs for 1, 2 and 3 only.
        // The amounts of the computations are read as decimal numbers and computed in extended.
        using zur::Ext;
        // Item 9 is the divisor of the computation, so a zero item 9 skips the rule.
        if (r.X(9) != 0 && rec::inSet(kind, {"1", "2", "3"})) {
            // For example, kind "1" with item 9 = 1,000, item 15 = 100 and item 17 = 50 gives
            // (1,000 - 300) x 50 / 1,000 = 35. Item 18 must then lie within 35 ± 100.
            const Ext multiple = kind == "1" ? Ext(3) : kind == "2" ? Ext(6) : r.X(7);
            const int64_t e = ((r.X(9) - r.X(15) * multiple) * r.X(17) / r.X(9)).trunc();
            if (!rec::withinBand(r.X(18), e, -100, 100)) {
                const std::string multText =
                    kind == "1" ? "(3)) } / " : kind == "2" ? "(6)) } / " : "(" + r.N(7) + ")) } / ";
                r.fail(r.C(18) + "(" + r.N(18) + ")이 " + r.C(17) + "(" + r.N(17) + ") x { " + r.C(9) + "(" + r.N(9) +
                       ") - (" + r.C(15) + "(" + r.N(15) + ") x " + r.C(7) + multText + r.C(9) + "(" + r.N(9) +
                       ")±100(허용오차)와 " + "일치하지 않습니다.");
            }
        }
        // With item 11 non-zero, item 12 / item 11 is scaled by 100,000 and cut, then compared
        // with item 13 cut, within 10 either way. For example, 30 / 200 gives 15000, which the
        // message shows as 15% through the division by 1,000. The band of 10 is the ±0.01 % it
        // names.
        if (r.X(11) != 0) {
            const int64_t e = (r.X(12) / r.X(11) * Ext(1000) * Ext(100)).trunc();
            if (!rec::withinBand(r.X(13).trunc(), e, -10, 10))
                r.fail(r.C(13) + "(" + zur::ExtToStr(r.X(13) / Ext(1000)) + "%) 이 (" + r.C(12) + "(" +
                       r.N(12) + ") / " + r.C(11) + "(" + r.N(11) + ") * 100) ±0.01(허용오차) 과 " +
                       "일치하지 않습니다.");
        } else if (r.X(13) != r.X(12)) {
            // With item 11 zero, no ratio is computed, and item 13 must equal item 12 exactly.
            r.fail(r.C(13) + "(" + zur::ExtToStr(r.X(13) / Ext(100000)) + ")이 " + r.C(12) + "(" + r.N(12) +
                   ") / " + r.C(11) + "(" + r.N(11) + ")" + rec::NotEqualWa);
        }
        // Item 14 must equal the larger of items 10 and 11; when they are equal, either one
        // serves.
        if (r.W(14) != std::max(r.W(10), r.W(11)))
            r.fail("항목(8)이 " + r.C(10) + "(" + r.N(10) + ")와 " + r.C(11) + "(" + r.N(11) +
                   ") 중 큰 금액과 일치하지 않습니다.");
        // Item 15 must equal item 13 / 100,000 times item 14, cut, with no tolerance. For example,
        // 15000 and 2,000 give 0.15 x 2,000 = 300.
        if (r.X(15) != Ext((r.X(13) / Ext(100000) * r.X(14)).trunc()))
            r.fail(r.C(15) + "(" + r.N(15) + ")가 " + r.C(14) + "(" + r.N(14) + ") x " + r.C(13) + "(" +
                   zur::ExtToStr(r.X(13) / Ext(100000)) + ")" + rec::NotEqualGwa);
    });
}

// In the 83A159 check, a totals line stops after the serial rule. Only detail lines need items 3
// and 5 given, an identification number in item 4 and a valid date in item 6.
bool UDF_RecSum_83A159(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        serialRule(r, 2);
        if (rec::isTotalsLine(r, 2)) return;
        mandatory(r, 3, rec::NotEnteredGa);
        idRule(r, 4);
        mandatory(r, 5, rec::NotEnteredI);
        if (UDF_ChkDate(r.V(6)) != 0) rec::valueRow(r, 6, rec::NotValidI);
    });
}

// The 83A160 check likewise stops after the serial rule on a totals line. On a detail line, item 6
// must be one of ten codes.
bool UDF_RecSum_83A160(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        serialRule(r, 2);
        if (rec::isTotalsLine(r, 2)) return;
        mandatory(r, 3, rec::NotEnteredI);
        if (!rec::inSet(r.V(6), {"00", "55", "66", "77", "88", "99", "78", "11", "33", "44"}))
            rec::valueRow(r, 6, rec::CheckEul);
        for (int n : {7, 8})
            if (!r.T(n).empty() && UDF_ChkDate(r.V(n)) != 0) rec::valueRow(r, n, rec::NotValidI);
        // The identification rule on item 12 is skipped for code 78.
        if (r.V(6) != "78") idRule(r, 12);
        if (!r.T(16).empty() && UDF_ChkDate(r.V(16)) != 0) rec::valueRow(r, 16, rec::NotValidI);
    });
}

// Item 6 must be items 2 + 3 + 5; item 4 is not a summand.
bool UDF_RecSum_83A161(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] { numSum(r, 6, {2, 3, 5}, "이 ", rec::NotEqualGwa); });
}

// The 83A162 check first reads the corporation class from the return's header, then runs the
// retained-income computation.
bool UDF_RecSum_83A162(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        // Only a foreign corporation files the form: its class comes from the return's header.
        const std::string corpTp = rec::readByKey(DataModule1.Qry_Select2, "bnak1751", "CORP_TP_CD", Keys);
        // An empty class and a class other than "2" each raise their own row. No return follows,
        // so the rules of the statement still run in both cases.
        if (corpTp.empty())
            r.failRaw("83A100(법인세신고공통)의 다른 오류로 인해 법인종류별구분이 입력되지 않았습니다.");
        else if (corpTp != "2")
            r.failRaw("83A162(지점유보소득계산서)는 A100(법인세 과세표준 및 세액신고서) 서식의 법인구분(" + corpTp +
                      ")이 " + "(2. 외국) 일 경우에만 작성가능합니다.");

        // Items 19 and 20 may not both be above zero.
        if (r.W(19) > 0 && r.W(20) > 0)
            r.fail(r.C(19) + "(" + r.N(19) + ")과 " + r.C(20) + "(" + r.N(20) + ")금액이 동시에 존재 할 수 없습니다. ");
        // Item 14 is item 3 - item 12 + item 13, and item 16 is item 2 - item 14 - item 15.
        numSum(r, 14, {3, minus(12), 13}, "가 ", rec::NotEqualWa);
        numSum(r, 16, {2, minus(14), minus(15)}, "이 ", rec::NotEqualWa);
        // Only one of items 19 and 20 is checked, chosen by which of items 17 and 18 is larger;
        // when they are equal, neither is. For example, 17 = 500 and 18 = 200 require item 19 =
        // 300.
        if (r.W(17) > r.W(18)) numSum(r, 19, {17, minus(18)}, "이 ", rec::NotEqualGwa);
        if (r.W(18) > r.W(17)) numSum(r, 20, {18, minus(17)}, "이 ", rec::NotEqualGwa);
        // m is the smaller of items 20 and 24. When m is negative, item 21 must be zero; otherwise
        // item 21 must equal m. For example, 20 = 0 and 24 = -50 give m = -50, which requires item
        // 21 = 0.
        const int64_t m = std::min(r.W(20), r.W(24));
        if (m < 0) {
            if (r.W(21) != 0)
                r.fail("((12)자본금 상당액 감소액(" + r.N(20) + ") 또는 (16)직전사업년도 종료일 현재 미과세누적 유보소득(" +
                       r.N(24) + ") 중 적은금액)이 음수인 경우 '0'입니다.");
        } else if (r.W(21) != m) {
            r.fail("항목(13)의 금액이 " + r.C(20) + "(" + r.N(20) + ")과 " + r.C(24) + "(" + r.N(24) +
                   ") 중 적은 금액과 같지 않습니다.");
        }
        // Retained income after the capital change, computed in whole won.
        const auto braces = [&](int x, const char* op) {
            // This builds only the message text of the computation; the amount itself comes in as
            // d.
            return "{ " + r.C(16) + "(" + r.N(16) + ")" + op + r.C(x) + "(" + r.N(x) + ") - " + r.C(22) + "(" +
                   r.N(22) + ") }의 계산금액";
        };
        // The rule runs only when the trigger item is above zero. A negative d requires item 23 to
        // be zero, and a positive d requires item 23 to equal d. When d is zero, item 23 is not
        // checked.
        const auto retainedRules = [&](int trigger, int x, int64_t d, const char* op) {
            if (r.W(trigger) <= 0) return;
            const std::string head = r.C(trigger) + "(" + r.N(trigger) + ") > 0 이면 " + r.C(23) + "(" + r.N(23) + ")";
            if (d < 0) {
                if (r.W(23) != 0)
                    r.fail(head + "은 " + braces(x, op) + "(" + fmtWhole(d) + ")" + ")이 0보다 작으므로 0으로 입력해야 합니다.");
            } else if (d > 0 && r.W(23) != d) {
                r.fail(head + "이 " + braces(x, op) + "(" + fmtWhole(d) + ")과 " + " 일치 해야 합니다.");
            }
        };
        // d1 is item 16 - item 19 - item 22, the case of item 19 above zero.
        const int64_t d1 = zur::checkedSub(zur::checkedSub(r.W(16), r.W(19)), r.W(22));
        retainedRules(19, 19, d1, " - ");
        // d2 is item 16 + item 21 - item 22, the case of item 20 above zero. Nothing here stops
        // both cases from running on one line.
        const int64_t d2 = zur::checkedSub(zur::checkedAdd(r.W(16), r.W(21)), r.W(22));
        retainedRules(20, 21, d2, " + ");
        // Item 26 must be items 24 + 25.
        numSum(r, 26, {24, 25}, "이 ", rec::NotEqualGwa);
        // Items 23, 19 and 20 may not be negative.
        for (int n : {23, 19, 20})
            if (r.W(n) < 0) r.fail(r.C(n) + "(" + r.N(n) + ")은 " + "음수 허용 불가합니다. ");
    });
}
