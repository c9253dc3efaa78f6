// Record checks of the allocation of head-office expenses (83A155, 84A155), the foreign
// related parties and international transactions (83A156, 83A157), the interest paid to
// foreign controlling shareholders (83A158), the taxes paid at source (83A159, 83A160), the
// credit computation (1) (83A161), the branch retained income (83A162), the asset exchange
// (83A163, 84A163, 85A163), the income deductions (83A164, 83A169), the carry-over taxation
// (83A167, 84A167, 85A167), the share-gain deferral (83A168, 84A168), the loss carry-back
// refund (83A170) and the disaster-loss credit (83A171).
#include "checks/record/unCheckRecSum007_11.h"

#include <algorithm>

#include "checks/record/RecordFrame.h"
#include "checks/record/RuleCodes.h"
#include "checks/record/RuleMandatory.h"
#include "checks/record/RuleRates.h"
#include "checks/record/RuleReads.h"
#include "checks/record/RuleSerials.h"
#include "checks/record/RuleSums.h"
#include "checks/record/RuleTexts.h"
#include "core/ExactNum.h"
#include "core/StrictNum.h"
#include "core/comlib.h"
#include "core/diverDB.h"

using rec::minus;
using rec::TRecCheck;
using zur::Exact;

namespace {

// The exception wording that every check in this file hands to its TRecCheck; none of them chooses
// a wording per record.
constexpr auto Plain = rec::TExceptWording::Plain;

// Message tail for an item that was not entered, used where the form's wording differs from the
// shared rec tails.
const std::string NotInput = "를 입력하지 않았습니다.";
const std::string NotInputPassive = "를 입력되지 않았습니다.";

using rec::fmtWhole;
using rec::idRule;
using rec::mandatory;
using rec::serialRule;
using rec::knownCountry;
using rec::numSum;

// Template G: digits only, trimmed.
void digitsRule(TRecCheck& r, int n) {
    // Tests the trimmed text, so leading or trailing blanks do not fail it; a failure adds a row
    // with the CheckReul tail.
    if (!UDF_IsNumber(r.T(n))) rec::valueRow(r, n, rec::CheckReul);
}

// A date that must be given: the not-entered row, or else the date row.
void mandatoryDate(TRecCheck& r, int n, std::string_view notEntered) {
    // The date test runs only when mandatory reports the item as given, so an empty date yields
    // one not-entered row and no second invalid-date row.
    if (mandatory(r, n, notEntered) && UDF_ChkDate(r.V(n)) != 0) rec::valueRow(r, n, rec::NotValidI);
}

// An exact text comparison: only "1" and "2" pass, so "01", " 1" or "3" fail.
bool oneOrTwo(const std::string& v) { return v == "1" || v == "2"; }

// The head of a statement line: item 2 digits only, item 3 the serial of the line.
void numberAndSerial(TRecCheck& r) {
    // Items 2 and 3 are checked independently, and each can add its own row.
    digitsRule(r, 2);
    serialRule(r, 3);
}

// The income deduction of 83A164 and 83A169: 90 % of the income, and the answer whether the
// deduction stays within its limit.
void deductionRules(TRecCheck& r, int income, int deduction, int limit, int answer) {
    // The deduction must equal nine tenths of the income, computed by mulDivTrunc on the whole-won
    // values; an income of 1,000,000 requires a deduction of 900,000.
    if (r.W(deduction) != zur::mulDivTrunc(r.W(income), 9, 10))
        r.fail(r.C(deduction) + "(" + r.N(deduction) + ")가 " + r.C(income) + "(" + r.N(income) +
               ") x 90% 와 일치하지 않습니다.");
    // The answer code follows the comparison with the limit: a deduction of 900,000 over a limit
    // of 800,000 requires "02", and one of 800,000 or less requires "01"; any other code fails in
    // either branch.
    if (r.W(deduction) > r.W(limit)) {
        if (r.V(answer) != "02")
            r.fail(r.C(deduction) + "(" + r.N(deduction) + ")가 " + r.C(limit) + "(" + r.N(limit) + ")보다 크면 " +
                   r.C(answer) + "(" + r.V(answer) + ")는 '02:해당없슴'이어야 합니다.");
    } else if (r.V(answer) != "01") {
        r.fail(r.C(deduction) + "(" + r.N(deduction) + ")가 " + r.C(limit) + "(" + r.N(limit) + ")보다 작거나 같으면 " +
               r.C(answer) + "(" + r.V(answer) + ")는 '01:해당'이어야 합니다.");
    }
}

}  // namespace

bool UDF_RecSum_83A155(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        serialRule(r, 2);
        // The country, item 13 and a positive item 14 are demanded only when isTotalsLine reports
        // true for item 2; the country must be given and accepted by knownCountry.
        if (rec::isTotalsLine(r, 2)) {
            if (mandatory(r, 3, rec::NotEnteredI) && !knownCountry(r.V(3))) rec::valueRow(r, 3, rec::CheckReul);
            mandatory(r, 13, rec::NotEnteredI);
            // A zero amount fails here as well as a negative one.
            if (r.W(14) <= 0) r.fail(r.C(14) + "을 확인하십시오.");
        }
        // Lines whose item 2 is one of these three codes skip the 1-or-2 test of items 4 and 5.
        if (!rec::inSet(r.V(2), {"999997", "999998", "999999"})) {
            if (!oneOrTwo(r.V(4))) r.fail(r.C(4) + "을 확인하십시오.");
            if (!oneOrTwo(r.V(5))) r.fail(r.C(5) + "을 확인하십시오.");
        }
        // Item 12 must equal item 9 less item 11, computed with checkedSub; 5,000 less 1,200
        // requires 3,800.
        if (r.W(12) != zur::checkedSub(r.W(9), r.W(11)))
            r.fail(r.C(12) + "(" + r.N(12) + ")이 " + r.C(9) + "(" + r.N(9) + " - " + r.C(11) + "(" + r.N(11) + "과 " +
                   "일치하지 않습니다.");
        digitsRule(r, 15);
    });
}

bool UDF_RecSum_84A155(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        if (!oneOrTwo(r.V(2))) rec::valueRow(r, 2, rec::CheckEul);
        if (!oneOrTwo(r.V(4))) rec::valueRow(r, 4, rec::CheckEul);
        numSum(r, 14, {7, 11}, "이 ", rec::NotEqualGwa);
        numSum(r, 15, {9, 13}, "이 ", rec::NotEqualGwa);
        // The allocated amount against item 3 x the ratio of six implied decimals, exactly.
        const int64_t e = zur::mulDivTrunc(r.W(3), r.W(16), 1000000);
        // Item 17 is compared with e, which is item 3 times item 16 over 1,000,000. With item 3 at
        // 40,000,000 and item 16 at 250000 (0.25), e is 10,000,000, and item 17 must fall within
        // the band of -100,000 to +100,000 around it.
        if (!rec::withinBand(r.W(17), e, -100000, 100000))
            r.fail(r.C(17) + "(" + r.N(17) + ")이 " + r.C(3) + "(" + r.N(3) + ") x " + r.C(16) + "(" +
                   rec::scaledText(r.W(16), 6) + ")±100000(허용오차)과 " + "일치하지 않습니다.");
        digitsRule(r, 18);
    });
}

bool UDF_RecSum_83A156(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        serialRule(r, 2);
        mandatory(r, 3, rec::NotEnteredI);
        mandatory(r, 4, rec::NotEnteredGa);
        // Dates 5 and 6 are tested on trimmed text without a mandatory test, so an empty date goes
        // straight to UDF_ChkDate.
        for (int n : {5, 6})
            if (UDF_ChkDate(r.T(n)) != 0) rec::valueRow(r, n, rec::NotValidGa);
        if (!UDF_ChkBusnTpCd(r.V(7))) rec::valueRow(r, 7, rec::NoCodeGa);
        // Only a single character from 1 to 6 passes; the message names the item but not its
        // value.
        if (!rec::inSet(r.V(9), {"1", "2", "3", "4", "5", "6"})) r.fail(r.C(9) + "을 확인하십시오.");
        // Item 16 must equal item 14 less item 15.
        numSum(r, 16, {14, minus(15)}, "이 ", rec::NotEqualGwa);
    });
}

bool UDF_RecSum_83A157(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        serialRule(r, 2);
        mandatory(r, 3, rec::NotEnteredI);
        mandatory(r, 4, rec::NotEnteredGa);
        // The code 999999 is accepted without the business-code lookup.
        if (r.V(5) != "999999" && !UDF_ChkBusnTpCd(r.V(5))) rec::valueRow(r, 5, rec::NoCodeGa);
        if (!rec::inSet(r.V(6), {"1", "2", "3", "4", "5"})) rec::valueRow(r, 6, "를 확인('1'~'5')하십시오.");
        // Item 7 totals items 8 and 14, and each of those totals five items of its own, so one
        // wrong amount can raise rows at two levels.
        numSum(r, 7, {8, 14}, "가 ", rec::NotEqualWa);
        numSum(r, 8, {9, 10, 11, 12, 13}, "가 ", rec::NotEqualWa);
        numSum(r, 14, {15, 16, 17, 18, 19}, "가 ", rec::NotEqualWa);
    });
}

bool UDF_RecSum_83A158(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        mandatory(r, 2, rec::NotEnteredI);
        mandatory(r, 4, rec::NotEnteredI);
        // The code set "1" to "7" exactly: a range of texts would also let "10" through.
        if (!rec::singleCodeIn(r.V(5), '1', '7')) rec::valueRow(r, 5, rec::CheckReul);
        const std::string kind = r.V(6);
        // A kind that fails here is reported, but the later rules still run; the conversion below
        // simply skips it.
        if (!rec::inSet(kind, {"1", "2", "3"})) rec::valueRow(r, 6, rec::CheckReul);
        // For kind 3, item 7 must be an integer from 1 to 99; this test reports the error but does
        // not stop the conversion, which uses item 7 as read.
        if (kind == "3" && (r.I(7) < 1 || r.I(7) > 99))
            r.fail(r.C(6) + "이 3인 경우" + r.C(7) + "(" + r.V(7) + ")는 1에서 99범위 입니다.");
        // A kind that failed its code rule is not converted: the rule runs for 1, 2 and 3 only.
        if (r.W(9) != 0 && rec::inSet(kind, {"1", "2", "3"})) {
            // Item 15 is multiplied by 3 for kind 1, by 6 for kind 2 and by item 7 for kind 3.
            // Item 9 at 1,000, item 15 at 100 and kind 1 give a base of 700; with item 17 at 500,
            // e is 700 x 500 / 1,000 = 350, and item 18 must lie within 100 of it. Item 9 is
            // nonzero here, so the division has a divisor.
            const int64_t multiple = kind == "1" ? 3 : kind == "2" ? 6 : r.W(7);
            const int64_t base = zur::checkedSub(r.W(9), zur::checkedMul(r.W(15), multiple));
            const int64_t e = (Exact(base) * Exact(r.W(17)) / Exact(r.W(9))).trunc();
            if (!rec::withinBand(r.W(18), e, -100, 100)) {
                // The message repeats the multiple: the literal 3 or 6, or item 7's number for
                // kind 3.
                const std::string multText =
                    kind == "1" ? "(3)) } / " : kind == "2" ? "(6)) } / " : "(" + r.N(7) + ")) } / ";
                r.fail(r.C(18) + "(" + r.N(18) + ")이 " + r.C(17) + "(" + r.N(17) + ") x { " + r.C(9) + "(" + r.N(9) +
                       ") - (" + r.C(15) + "(" + r.N(15) + ") x " + r.C(7) + multText + r.C(9) + "(" + r.N(9) +
                       ")±100(허용오차)와 " + "일치하지 않습니다.");
            }
        }
        if (r.W(11) != 0) {
            // Item 13 is a percentage with three implied decimals. Item 12 at 25 over item 11 at
            // 100 gives 25 x 100000 / 100 = 25,000, shown as 25.000%, and item 13 may differ by 10
            // units, the ±0.01 of the message.
            const int64_t e = zur::mulDivTrunc(r.W(12), 100000, r.W(11));
            if (!rec::withinBand(r.W(13), e, -10, 10))
                r.fail(r.C(13) + "(" + rec::scaledText(r.W(13), 3) + "%) 이 (" + r.C(12) + "(" + r.N(12) + ") / " +
                       r.C(11) + "(" + r.N(11) + ") * 100) ±0.01(허용오차) 과 " + "일치하지 않습니다.");
        } else if (r.W(13) != r.W(12)) {
            // When item 11 is zero, no division is made, and item 13 must hold the same number as
            // item 12.
            r.fail(r.C(13) + "(" + rec::scaledText(r.W(13), 5) + ")이 " + r.C(12) + "(" + r.N(12) + ") / " + r.C(11) +
                   "(" + r.N(11) + ")" + rec::NotEqualWa);
        }
        // Item 14 must be the larger of items 10 and 11; when the two are equal, either value
        // matches.
        if (r.W(14) != std::max(r.W(10), r.W(11)))
            r.fail("항목(8)이 " + r.C(10) + "(" + r.N(10) + ")와 " + r.C(11) + "(" + r.N(11) +
                   ") 중 큰 금액과 일치하지 않습니다.");
        // Item 15 is item 14 scaled by the rate in item 13: 1,000,000 at 25,000 gives 1,000,000 x
        // 25,000 / 100,000 = 250,000.
        if (r.W(15) != zur::mulDivTrunc(r.W(14), r.W(13), 100000))
            r.fail(r.C(15) + "(" + r.N(15) + ")가 " + r.C(14) + "(" + r.N(14) + ") x " + r.C(13) + "(" +
                   rec::scaledText(r.W(13), 5) + ")" + rec::NotEqualGwa);
    });
}

bool UDF_RecSum_83A159(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        serialRule(r, 2);
        // On a totals line the check ends after the serial, and no detail rule applies.
        if (rec::isTotalsLine(r, 2)) return;
        mandatory(r, 3, rec::NotEnteredGa);
        idRule(r, 4);
        mandatory(r, 5, rec::NotEnteredI);
        if (UDF_ChkDate(r.V(6)) != 0) rec::valueRow(r, 6, rec::NotValidI);
    });
}

bool UDF_RecSum_83A160(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        serialRule(r, 2);
        if (rec::isTotalsLine(r, 2)) return;
        mandatory(r, 3, rec::NotEnteredI);
        // Item 6 must match one of these ten codes exactly.
        if (!rec::inSet(r.V(6), {"00", "55", "66", "77", "88", "99", "78", "11", "33", "44"}))
            rec::valueRow(r, 6, rec::CheckEul);
        // Dates 7 and 8 are optional: an empty trimmed text skips them, otherwise the value must
        // be a valid date.
        for (int n : {7, 8})
            if (!r.T(n).empty() && UDF_ChkDate(r.V(n)) != 0) rec::valueRow(r, n, rec::NotValidI);
        // Item 12 goes through idRule for every code except 78.
        if (r.V(6) != "78") idRule(r, 12);
        if (!r.T(16).empty() && UDF_ChkDate(r.V(16)) != 0) rec::valueRow(r, 16, rec::NotValidI);
    });
}

bool UDF_RecSum_83A161(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    // Item 6 must total items 2, 3 and 5; item 4 is not part of the sum.
    return r.run([&] { numSum(r, 6, {2, 3, 5}, "이 ", rec::NotEqualGwa); });
}

bool UDF_RecSum_83A162(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        // Only a foreign corporation files the form: its class comes from the return's header.
        const std::string corpTp = rec::readByKey(DataModule1.Qry_Select2, "bnak1751", "CORP_TP_CD", Keys);
        // An empty class gets a message that points to the header form, and any class other than
        // "2" gets the form-restriction message; both go through failRaw.
        if (corpTp.empty())
            r.failRaw("83A100(법인세신고공통)의 다른 오류로 인해 법인종류별구분이 입력되지 않았습니다.");
        else if (corpTp != "2")
            r.failRaw("83A162(지점유보소득계산서)는 A100(법인세 과세표준 및 세액신고서) 서식의 법인구분(" + corpTp +
                      ")이 " + "(2. 외국) 일 경우에만 작성가능합니다.");

        // Items 19 and 20 may not both be positive; one positive and the other zero or negative
        // passes.
        if (r.W(19) > 0 && r.W(20) > 0)
            r.fail(r.C(19) + "(" + r.N(19) + ")과 " + r.C(20) + "(" + r.N(20) + ")금액이 동시에 존재 할 수 없습니다. ");
        numSum(r, 14, {3, minus(12), 13}, "가 ", rec::NotEqualWa);
        numSum(r, 16, {2, minus(14), minus(15)}, "이 ", rec::NotEqualWa);
        // The larger of items 17 and 18 decides which item must hold the difference. If 17 exceeds
        // 18, the difference goes into item 19; if 18 exceeds 17, into item 20. Equal amounts
        // check neither.
        if (r.W(17) > r.W(18)) numSum(r, 19, {17, minus(18)}, "이 ", rec::NotEqualGwa);
        if (r.W(18) > r.W(17)) numSum(r, 20, {18, minus(17)}, "이 ", rec::NotEqualGwa);
        // Item 21 takes the smaller of items 20 and 24, so 500 and 300 require 300; if that
        // smaller amount is negative, item 21 must be 0 instead.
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
            // Builds the message text of the computation that item 23 is checked against; op is
            // the sign placed before item x.
            return "{ " + r.C(16) + "(" + r.N(16) + ")" + op + r.C(x) + "(" + r.N(x) + ") - " + r.C(22) + "(" +
                   r.N(22) + ") }의 계산금액";
        };
        const auto retainedRules = [&](int trigger, int x, int64_t d, const char* op) {
            // Item 23 is checked only when the trigger item is positive.
            if (r.W(trigger) <= 0) return;
            const std::string head = r.C(trigger) + "(" + r.N(trigger) + ") > 0 이면 " + r.C(23) + "(" + r.N(23) + ")";
            // A negative d demands 0 in item 23, a positive d demands d itself, and a d of exactly
            // 0 leaves item 23 unchecked.
            if (d < 0) {
                if (r.W(23) != 0)
                    r.fail(head + "은 " + braces(x, op) + "(" + fmtWhole(d) + ")" + ")이 0보다 작으므로 0으로 입력해야 합니다.");
            } else if (d > 0 && r.W(23) != d) {
                r.fail(head + "이 " + braces(x, op) + "(" + fmtWhole(d) + ")과 " + " 일치 해야 합니다.");
            }
        };
        // The first case, triggered by item 19: item 16 less item 19 less item 22. For example,
        // 1,000 - 200 - 300 = 500, so item 23 must be 500.
        const int64_t d1 = zur::checkedSub(zur::checkedSub(r.W(16), r.W(19)), r.W(22));
        retainedRules(19, 19, d1, " - ");
        // The second case, triggered by item 20, adds item 21 instead: 1,000 + 300 - 300 = 1,000.
        // If items 19 and 20 are both positive, both cases run and each may report.
        const int64_t d2 = zur::checkedSub(zur::checkedAdd(r.W(16), r.W(21)), r.W(22));
        retainedRules(20, 21, d2, " + ");
        numSum(r, 26, {24, 25}, "이 ", rec::NotEqualGwa);
        // Negative values in items 23, 19 and 20 are reported apart from the computations above,
        // so one wrong amount can yield two rows.
        for (int n : {23, 19, 20})
            if (r.W(n) < 0) r.fail(r.C(n) + "(" + r.N(n) + ")은 " + "음수 허용 불가합니다. ");
    });
}

namespace {

// Five items of one party of 83A163: an item, its business code (looked up trimmed or as
// read), two dates and a last item, each to be given.
void exchangeParty(TRecCheck& r, int first, bool trimmedCode) {
    mandatory(r, first, rec::NotEnteredI);
    const int code = first + 1;
    // The first party's code is looked up on trimmed text and the second party's code as read, as
    // chosen by trimmedCode.
    if (!UDF_ChkBusnTpCd(trimmedCode ? r.T(code) : r.V(code)))
        rec::valueRow(r, code, "이 없는 코드입니다.");
    // Items first+2 and first+3 are dates that must be both given and valid.
    mandatoryDate(r, first + 2, rec::NotEnteredI);
    mandatoryDate(r, first + 3, rec::NotEnteredI);
    mandatory(r, first + 4, rec::NotEnteredGa);
}

}  // namespace

bool UDF_RecSum_83A163(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        digitsRule(r, 2);
        mandatory(r, 3, rec::NotEnteredI);
        mandatory(r, 4, rec::NotEnteredGa);
        // The first party spans items 5 to 9; the second, after items 11 and 12, spans items 13 to
        // 17.
        exchangeParty(r, 5, true);
        mandatory(r, 11, rec::NotEnteredI);
        mandatory(r, 12, rec::NotEnteredI);
        exchangeParty(r, 13, false);
        mandatory(r, 19, rec::NotEnteredGa);
        mandatoryDate(r, 20, rec::NotEnteredI);
    });
}

namespace {

// The lines of transferred and acquired assets of 84A163 and 85A163; a detail line with an
// amount must describe its asset.
void exchangeAssetLine(TRecCheck& r, int amount, bool acquired) {
    numberAndSerial(r);
    // A line with a zero amount, or with 999999 in item 3, needs no description; its number and
    // serial have still been checked.
    if (r.W(amount) == 0 || r.V(3) == "999999") return;
    mandatory(r, 4, rec::NotEnteredI);
    mandatory(r, 5, rec::NotEnteredGa);
    // The acquired side (85A163) tests the trimmed date and the transferred side tests the value
    // as read; item 9 is demanded only on the acquired side.
    if (mandatory(r, 7, rec::NotEnteredI) && UDF_ChkDate(acquired ? r.T(7) : r.V(7)) != 0) rec::valueRow(r, 7, rec::NotValidI);
    mandatory(r, 8, rec::NotEnteredGa);
    if (acquired) mandatory(r, 9, rec::NotEnteredGa);
}

}  // namespace

bool UDF_RecSum_84A163(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    // Item 10 is the amount that makes a transferred-asset line a detail line; on the acquired
    // side it is item 11.
    return r.run([&] { exchangeAssetLine(r, 10, false); });
}

bool UDF_RecSum_85A163(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] { exchangeAssetLine(r, 11, true); });
}

bool UDF_RecSum_83A164(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        // Item 8 is items 2, 4 and 5 less items 3, 6 and 7. The deduction rules then use item 8 as
        // their income even when this sum fails.
        numSum(r, 8, {2, minus(3), 4, 5, minus(6), minus(7)}, "이 ", rec::NotEqualGwa);
        deductionRules(r, 8, 9, 10, 11);
    });
}

namespace {

// Ten digits: a registration number.
void tenDigits(TRecCheck& r, int n) {
    // The digit and length tests run only on a given number: nine digits fail, and so does any
    // text containing a non-digit.
    if (mandatory(r, n, NotInput) && (!UDF_IsNumber(r.T(n)) || r.V(n).size() != 10)) rec::valueRow(r, n, rec::CheckReul);
}

void mandatoryDigits(TRecCheck& r, int n, const std::string& notEntered) {
    // An empty item gets only the not-entered row; the digit test runs only on given items.
    if (mandatory(r, n, notEntered)) digitsRule(r, n);
}

// The five items of one party of 83A167, each to be given: the second a registration
// number of ten digits, the fourth digits only.
void partyRules(TRecCheck& r, int first) {
    mandatory(r, first, NotInput);
    tenDigits(r, first + 1);
    mandatory(r, first + 2, NotInput);
    mandatoryDigits(r, first + 3, NotInput);
    mandatory(r, first + 4, NotInput);
}

// An item to be given, followed by its number of digits only (83A168).
void namedNumber(TRecCheck& r, int n) {
    mandatory(r, n, rec::NotEnteredI);
    mandatoryDigits(r, n + 1, NotInputPassive);
}

}  // namespace

bool UDF_RecSum_83A167(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        digitsRule(r, 2);
        // The two parties occupy items 3 to 7 and items 9 to 13.
        partyRules(r, 3);
        partyRules(r, 9);
    });
}

bool UDF_RecSum_84A167(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        numberAndSerial(r);
        // A line with items 8, 10 and 11 all zero is not checked further, though its number and
        // serial have been checked.
        if (!rec::anyNonZero(r, {8, 10, 11})) return;
        mandatory(r, 4, NotInput);
        mandatory(r, 5, NotInput);
        mandatoryDate(r, 7, NotInput);
        mandatoryDate(r, 9, NotInput);
    });
}

bool UDF_RecSum_85A167(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        digitsRule(r, 2);
        // The sum is checked on every line; only the descriptive items are skipped when items 3, 5
        // and 6 are all zero.
        numSum(r, 6, {3, minus(5)}, "이 ", rec::NotEqualGwa);
        if (!rec::anyNonZero(r, {3, 5, 6})) return;
        mandatory(r, 4, rec::NotEnteredI);
        // Item 7 must be given and be exactly "1" or "2".
        if (mandatory(r, 7, rec::NotEnteredI) && !oneOrTwo(r.V(7))) r.fail(r.C(7) + "의 입력값은 '1' 또는 '2' 입니다.");
    });
}

bool UDF_RecSum_83A168(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        digitsRule(r, 2);
        // Item 4 is tested with UDF_IsAlphaNum and has no mandatory test.
        if (!UDF_IsAlphaNum(r.V(4))) rec::valueRow(r, 4, rec::NotValidI);
        mandatoryDate(r, 7, NotInput);
        mandatoryDate(r, 8, NotInput);
        // The pairs 9–10, 11–12, 15–16 and 17–18 each require the first item given and the second
        // item given and made of digits only.
        namedNumber(r, 9);
        namedNumber(r, 11);
        mandatory(r, 13, rec::NotEnteredI);
        // The date in item 14 is tested on trimmed text, without a mandatory test.
        if (UDF_ChkDate(r.T(14)) != 0) rec::valueRow(r, 14, rec::CheckReul);
        namedNumber(r, 15);
        namedNumber(r, 17);
        mandatory(r, 19, rec::NotEnteredI);
    });
}

bool UDF_RecSum_84A168(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        numberAndSerial(r);
        // The date in item 4 is skipped on lines whose item 3 is 999999.
        if (r.V(3) != "999999" && UDF_ChkDate(r.T(4)) != 0) rec::valueRow(r, 4, rec::CheckReul);
    });
}

bool UDF_RecSum_83A169(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        numSum(r, 6, {2, 3, minus(4), minus(5)}, "이 ", rec::NotEqualGwa);
        // Item 6 is items 2 and 3 less items 4 and 5; the deduction rules compare items 7, 8 and 9
        // against it.
        deductionRules(r, 6, 7, 8, 9);
        // The dates and item 16 are checked only when item 13 or item 14 holds an amount.
        if (!rec::anyNonZero(r, {13, 14})) return;
        for (int n : {11, 12})
            if (UDF_ChkDate(r.V(n)) != 0) rec::valueRow(r, n, rec::CheckReul);
        if (mandatory(r, 16, rec::NotEnteredI) && !oneOrTwo(r.V(16))) r.fail(r.C(16) + "의 입력값은 '1' 또는 '2' 입니다.");
    });
}

bool UDF_RecSum_83A170(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        // All four dates are tested as read, with no test that they were given.
        for (int n : {2, 3, 4, 5})
            if (UDF_ChkDate(r.V(n)) != 0) rec::valueRow(r, n, rec::CheckReul);
        // Item 7 may exceed neither item 6 nor item 8, and each excess gets its own row.
        for (int n : {6, 8})
            if (r.W(7) > r.W(n))
                r.fail(r.C(7) + "(" + r.N(7) + ")은 " + r.C(n) + "(" + r.N(n) + ")보다 작거나 같아야 합니다.");
        numSum(r, 12, {10, minus(11)}, "이 ", rec::NotEqualGwa);
        // Item 13 must equal item 10 alone.
        numSum(r, 13, {10}, "이 ", rec::NotEqualGwa);
        // Item 14 has a lower bound: with item 10 at 1,000 and item 12 at 400, it must be at least
        // 600.
        if (r.W(14) < zur::checkedSub(r.W(10), r.W(12)))
            r.fail(r.C(14) + "(" + r.N(14) + ")은 " + r.C(10) + "(" + r.N(10) + ") - " + r.C(12) + "(" + r.N(12) +
                   ")보다 크거나 같아야 합니다.");
        // One row covers both conditions on item 15: it must equal item 13 less item 14, and it
        // must not exceed item 12.
        if (r.W(15) != zur::checkedSub(r.W(13), r.W(14)) || r.W(15) > r.W(12))
            r.fail(r.C(15) + "(" + r.N(15) + ")이 " + r.C(13) + "(" + r.N(13) + ") - " + r.C(14) + "(" + r.N(14) +
                   ")과 같지 않거나, " + r.C(12) + "(" + r.N(12) + ")보다 큽니다.");
        // The bank rules run only when item 16 has text; item 19 is then demanded through
        // givenWith and must be made of digits.
        if (!r.T(16).empty()) {
            if (!rec::isRefundBank(r.V(16))) rec::valueRow(r, 16, rec::NoCodeNeun);
            if (rec::givenWith(r, 16, 19, rec::NotEnteredGa) && !UDF_IsNumber(r.T(19)))
                r.fail(r.C(19) + "(" + r.V(19) + ") 를 확인하십시오.(정수형식점검)");
        }
    });
}

bool UDF_RecSum_83A171(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        if (UDF_ChkDate(r.T(3)) != 0) rec::valueRow(r, 3, rec::NotValidI);
        // Item 6 holds a percentage with three decimals, and dividing it by 10 drops the last one.
        // Item 5 at 25 and item 4 at 100 give 25 x 10000 / 100 = 2,500, which an item 6 of 25,000
        // (25.000%) matches, as does 25,009 after truncation. The check runs only when item 4 is
        // positive.
        if (r.W(4) > 0 && r.W(6) / 10 != zur::mulDivTrunc(r.W(5), 10000, r.W(4)))
            r.fail(r.C(6) + "(" + rec::scaledText(r.W(6), 3) + "%)이 " + r.C(5) + "(" + r.N(5) + ") / " + r.C(4) + "(" +
                   r.N(4) + ") x 100% 와 " + "일치하지 않습니다.");
        mandatory(r, 7, rec::NotEnteredGa);
    });
}
