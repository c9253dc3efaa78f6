// Record checks of the depreciation and valuation-method reports (83A176, 84A176, 83A177),
// the SME-support deductions (83A178), the promissory-note credit (83A179, 84A179), the
// business-loss reserve (83A180, 84A180), the ship acquisition statement (83A182, 84A182),
// the social-overhead-capital reserve (83A183, 84A183, 83A184) and the relocation completion
// report (83A185, 84A185). The research and development costs (83A181, 84A181) are in
// unCheckRecSum009Research.cpp.
#include "checks/record/unCheckRecSum009.h"

#include <algorithm>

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

using rec::cv;
using rec::minus;
using rec::numSum;
using rec::TRecCheck;

namespace {

// Endings that begin with a space, used where the message before them has no trailing space of its
// own. The choice between the two follows the word they are attached to.
const std::string NotEqualSpacedGwa = " 과 일치하지 않습니다.";
const std::string NotEqualSpacedWa = " 와 일치하지 않습니다.";

// Every check in this file starts from this helper, so each one gets the except-wording that
// rec::exceptWordingOf derives from the record.
TRecCheck frame(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                const TTransField& Rec, const TKeys& Keys) {
    return TRecCheck(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
}

// A code item that may be empty: given, it must be one of the codes (as read).
void optionalCode(TRecCheck& r, int n, std::initializer_list<std::string_view> codes, std::string_view ending) {
    // Presence is judged on T(n) and membership on V(n). An empty T(n) skips the test whatever
    // V(n) holds, and a value outside the set gives a single row through rec::valueRow.
    if (!r.T(n).empty() && !rec::inSet(r.V(n), codes)) rec::valueRow(r, n, ending);
}

// The same with a range of codes compared as texts, byte by byte, as the form's rule does:
// any text that sorts from "1" up to "3" passes.
void optionalCodeRange(TRecCheck& r, int n) {
    // Worked: "2" passes; "10" passes because its first byte '1' sorts below '3'; "0" and "4"
    // fail; "3A" fails because it sorts after "3".
    if (!r.T(n).empty() && (r.V(n) < "1" || r.V(n) > "3")) rec::valueRow(r, n, "은 '1' ~ '3' 이어야 합니다.");
}

// Item `out` takes a - b when that is 0 or more, and 0 when it is negative.
void clampedDifference(TRecCheck& r, int out, int a, int b) {
    // The difference is taken once and its sign picks the rule. For a=100 and b=30, item out must
    // be 70. For a=30 and b=100, d is -70 and out must be 0.
    const int64_t d = zur::checkedSub(r.W(a), r.W(b));
    if (d >= 0) {
        if (r.W(out) != d) r.fail(cv(r, out) + "이 " + cv(r, a) + " - " + cv(r, b) + rec::NotEqualGwa);
    } else if (r.W(out) != 0) {
        r.fail(cv(r, a) + " - " + cv(r, b) + "이 음수이면 " + cv(r, out) + "은 " + "'0'이어야 합니다.");
    }
}

}  // namespace

bool UDF_RecSum_83A176(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r = frame(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys);
    return r.run([&] {
        // The serial rule runs before the early return, so it is tested even on lines whose years
        // are all 0.
        rec::serialRule(r, 2);
        // A line whose four years are all 0 has nothing more to test.
        const bool given = r.I(4) != 0 || r.I(5) != 0 || r.I(6) != 0 || r.I(7) != 0;
        if (!given) return;
        // Item 3 is demanded only once a year is given, and the row quotes the serial so the line
        // can be found.
        if (r.T(3).empty()) r.fail("일련번호(" + r.V(2) + ")에 " + r.C(3) + rec::NotEnteredI);
        // Only a negative count is rejected here. Each call adds its own row, so the rows come out
        // in the order of the calls below.
        const auto years = [&](int n) {
            if (r.I(n) < 0) rec::valueRow(r, n, "는 '0' ~ '99' 입니다");
        };
        years(4);
        years(5);
        // The ordering test sits between years(5) and years(6), so its row falls between theirs.
        // For example, item 4 = 10 with item 5 = 5 fails.
        if (r.I(5) < r.I(4))
            r.fail(r.C(4) + "(" + r.V(4) + ") => " + r.C(5) + "(" + r.V(5) + ") " + "기간이 잘못 되었습니다.");
        years(6);
        years(7);
    });
}

bool UDF_RecSum_84A176(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r = frame(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys);
    return r.run([&] {
        rec::optionalDate(r, 2, rec::NotValidI);
        rec::optionalDate(r, 3, rec::NotValidGa);
        // Items 4 and 5 allow "1" or "2", items 7 and 8 allow "1" or "3", and items 10 and 11 take
        // the text range. All of them may be left empty.
        optionalCode(r, 4, {"1", "2"}, "은 '1' , '2' 이어야 합니다.");
        optionalCode(r, 5, {"1", "2"}, "은 '1' , '2' 이어야 합니다.");
        optionalCode(r, 7, {"1", "3"}, "은 '1' , '3' 이어야 합니다.");
        optionalCode(r, 8, {"1", "3"}, "은 '1' , '3' 이어야 합니다.");
        optionalCodeRange(r, 10);
        optionalCodeRange(r, 11);
    });
}

bool UDF_RecSum_83A177(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r = frame(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys);
    return r.run([&] {
        // The code is tested only when mandatory returns true, and it is tested on T(2) against
        // the exact texts, so "01" fails.
        if (rec::mandatory(r, 2, rec::NotEnteredI) && !rec::inSet(r.T(2), {"1", "2", "3"}))
            rec::valueRow(r, 2, "는 '1' ~ '3' 입니다.");
        rec::optionalDate(r, 3, rec::NotValidI);
        rec::optionalDate(r, 4, rec::NotValidGa);
    });
}

bool UDF_RecSum_83A178(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r = frame(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys);
    return r.run([&] {
        // The items form a chain. Item 5 = 3 + 4, item 7 = max(6 - 5, 0) and item 8 = 6 - 7.
        // Worked: 6 = 100 and 5 = 30 give 7 = 70 and 8 = 30; 6 = 20 and 5 = 30 give 7 = 0 and 8 =
        // 20.
        numSum(r, 5, {3, 4}, "이 ", rec::NotEqualGwa);
        clampedDifference(r, 7, 6, 5);
        numSum(r, 8, {6, minus(7)}, "이 ", rec::NotEqualGwa);
        // Item 9 = 2 + 8, and item 10 must repeat item 9 unchanged.
        numSum(r, 9, {2, 8}, "가 ", rec::NotEqualGwa);
        numSum(r, 10, {9}, "가 ", rec::NotEqualWa);
        // Items 12 to 15 repeat the pattern of items 5 to 8: 14 = max(13 - 12, 0) and 15 = 13 -
        // 14.
        clampedDifference(r, 14, 13, 12);
        numSum(r, 15, {13, minus(14)}, "이 ", rec::NotEqualGwa);
        // The final item is the repeated total less items 11 and 15.
        numSum(r, 16, {10, minus(11), minus(15)}, "가 ", rec::NotEqualGwa);
    });
}

bool UDF_RecSum_83A179(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r = frame(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys);
    return r.run([&] {
        rec::mandatory(r, 2, rec::NotEnteredI);
        // D: what is left of item 3 after item 9.
        const int64_t d = r.W(3) >= r.W(9) ? zur::checkedSub(r.W(3), r.W(9)) : 0;
        // The text of D is built once and used in both rows about item 12 below.
        const std::string dShown = r.C(3) + "(" + rec::fmtWhole(d) + ")[공제대상금액(가)차감후금액])";
        if (r.W(3) >= r.W(9) && r.W(11) != 0)
            r.fail(cv(r, 11) + " 은 (" + cv(r, 9) + " - " + cv(r, 3) + ")값이 음수일때 " + "0이 아니면 오류입니다.");
        // The credit is taken in extended precision and truncated. Worked: 10 = 1,000,000 and D =
        // 200,000 give 800,000 x 15 / 10,000 = 1,200. When item 10 does not exceed D, item 12 must
        // be 0.
        if (r.X(10) > zur::Ext(d)) {
            const int64_t credit = ((r.X(10) - zur::Ext(d)) * zur::Ext(15) / zur::Ext(10000)).trunc();
            if (r.W(12) != credit)
                r.fail(cv(r, 12) + " 은 (" + cv(r, 10) + " - " + dShown + " x 공제율(15/10,000) " + rec::NotEqualGwa);
        } else if (r.W(12) != 0) {
            r.fail(cv(r, 12) + " 은 (" + cv(r, 10) + " - " + dShown + "값이 음수일때 " + "0이 아니면 오류입니다.");
        }
        // Item 4 = 11 + 12 and item 8 = 9 + 10.
        numSum(r, 4, {11, 12}, " 은 ", NotEqualSpacedWa);
        numSum(r, 8, {9, 10}, " 은 ", NotEqualSpacedWa);
        // Item 6 is a tenth of item 5, truncated. For example, 5 = 12,345 gives 123,450 / 100 =
        // 1,234.5, so item 6 must be 1,234.
        if (r.W(6) != (zur::Ext(zur::checkedMul(r.W(5), 10)) / zur::Ext(100)).trunc())
            r.fail(cv(r, 6) + " 은 " + cv(r, 5) + " x 10/100 " + rec::NotEqualGwa);
        // Item 7 must be the smaller of items 4 and 6, compared as whole amounts.
        if (r.W(7) != std::min(r.W(4), r.W(6)))
            r.fail(cv(r, 7) + "이 " + cv(r, 4) + "과 " + cv(r, 6) + " 중 " + "적은값과 일치하지 않습니다.");
    });
}

bool UDF_RecSum_84A179(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r = frame(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys);
    return r.run([&] {
        const std::string kind = rec::firstChar(r, 2);
        // An empty result fails as well as any character outside '1' to '7', and the row quotes
        // what was read.
        if (kind.size() != 1 || kind[0] < '1' || kind[0] > '7')
            r.fail(r.C(2) + "(" + kind + ")은 '1' ~ '7'가 아닙니다.");
        numSum(r, 3, {4, 5}, " 은 ", NotEqualSpacedWa);
    });
}

bool UDF_RecSum_83A180(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r = frame(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys);
    return r.run([&] {
        // The rate must read exactly "03000" as a value, which is 3000 hundredths, i.e. 30%. The
        // row shows it scaled by two decimals.
        if (r.V(3) != "03000") r.fail(r.C(3) + "(" + rec::scaledText(r.I(3), 2) + "%)은" + "30%입니다.");
        // When item 2 is negative, item 4 must be 0. Otherwise item 4 = trunc(2 x 3 / 10,000),
        // computed with the entered rate. For example, 2 = 1,000,000 and 3 = 3000 give 300,000.
        if (r.W(2) < 0) {
            if (r.W(4) != 0) r.fail(cv(r, 2) + "이 " + "음수인 경우, " + cv(r, 4) + "은 '0'이어야 합니다.");
        } else if (r.W(4) != (zur::Ext(zur::checkedMul(r.W(2), r.W(3))) / zur::Ext(10000)).trunc()) {
            r.fail(cv(r, 4) + "이 " + cv(r, 2) + " x 30% " + "와  일치하지 않습니다.");
        }
        numSum(r, 8, {6, 7}, "가 ", rec::NotEqualGwa);
    });
}

bool UDF_RecSum_84A180(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r = frame(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys);
    return r.run([&] {
        rec::serialRule(r, 2);
        // No emptiness test: an empty year-month of a detail line is no date either.
        if (r.T(2) != "999999" && UDF_ChkDate(r.T(3) + "01") != 0) rec::valueRow(r, 3, rec::NotValidGa);
        // Item 8 = 6 - 7 and item 11 = 9 + 10, on every line, the totals line included.
        numSum(r, 8, {6, minus(7)}, "이 ", rec::NotEqualGwa);
        numSum(r, 11, {9, 10}, "가 ", rec::NotEqualGwa);
    });
}

bool UDF_RecSum_83A182(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r = frame(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys);
    return r.run([&] {
        rec::serialRule(r, 2);
        // A line whose three amounts are all 0 has nothing more to test.
        if (!rec::anyNonZero(r, {5, 6, 7})) return;
        // The sum is tested before the totals-line return, so the totals line is held to 7 = 5 - 6
        // as well.
        numSum(r, 7, {5, minus(6)}, " 이 ", rec::NotEqualGwa);
        if (r.T(2) == "999999") return;
        rec::mandatory(r, 3, rec::NotEnteredGa);
        // The date is validated only when mandatory returns true, so an empty item 4 gives one
        // row, not two.
        if (rec::mandatory(r, 4, rec::NotEnteredGa)) rec::optionalDate(r, 4, rec::NotValidGa);
    });
}

bool UDF_RecSum_84A182(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r = frame(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys);
    return r.run([&] {
        rec::serialRule(r, 2, rec::SerialKind::Digits6Positive);
        // The serial is read as a number on every line but the totals line, so a serial that
        // is no number ends the check here.
        if (r.T(2) == "999999" || r.W(2) == 0) return;
        // On a detail line with a numeric serial, the date in item 3 must be given and valid, and
        // item 4 must be given.
        rec::givenDate(r, 3, rec::NotEnteredI, rec::NotValidI);
        rec::mandatory(r, 4, rec::NotEnteredI);
    });
}

bool UDF_RecSum_83A183(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r = frame(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys);
    return r.run([&] {
        // An empty rate item passes this test. A given rate must read exactly "00500" or "01500",
        // that is 5% or 15%.
        if (!r.T(3).empty() && !rec::inSet(r.T(3), {"00500", "01500"}))
            r.fail(r.C(3) + "(" + rec::rateF(r, 3) + "%)은 " + "5% 또는 15%(종전의 규정 적용시) 입니다.");
        // Item 4 = trunc(2 x 3 / 10,000), computed with the rate as entered. For example, 2 =
        // 2,000,000 and 3 = 500 give 100,000.
        if (r.W(4) != (zur::Ext(r.W(2)) * r.X(3) / zur::Ext(10000)).trunc())
            r.fail(cv(r, 4) + "이 " + cv(r, 2) + " x " + r.C(3) + "(" + rec::rateF(r, 3) + "%)" + NotEqualSpacedGwa);
        // A negative 5 - 4 lets item 6 be either that difference or 0. A difference of 0 or more
        // puts no condition on item 6 here.
        const int64_t d = zur::checkedSub(r.W(5), r.W(4));
        if (d < 0 && r.W(6) != d && r.W(6) != 0)
            r.fail(cv(r, 5) + " - " + cv(r, 4) + "가 음수 일 경우 " + cv(r, 6) + "이 '0'또는 " + cv(r, 5) + " - " +
                   cv(r, 4) + " " + rec::NotEqualGwa);
        // Item 8 = 6 + 7 and item 9 = 5 - 6 - 7.
        numSum(r, 8, {6, 7}, "가 ", rec::NotEqualGwa);
        numSum(r, 9, {5, minus(6), minus(7)}, "이 ", rec::NotEqualGwa);
    });
}

bool UDF_RecSum_84A183(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r = frame(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys);
    return r.run([&] {
        rec::serialRule(r, 2, rec::SerialKind::Digits6Positive);
        // The date test is skipped on the totals line. The sums below run on every line.
        if (r.T(2) != "999999") rec::givenDate(r, 3, rec::NotEnteredGa, rec::NotValidGa, "01");
        numSum(r, 12, {5, minus(6), minus(7)}, "가 ", NotEqualSpacedGwa);
        // Item 16 sums items 13 to 15, and is itself a part of item 17 (11 + 16). Item 19 is item
        // 17 less item 18.
        numSum(r, 16, {13, 14, 15}, "가 ", NotEqualSpacedGwa);
        numSum(r, 17, {11, 16}, "가 ", NotEqualSpacedGwa);
        numSum(r, 19, {17, minus(18)}, "이 ", NotEqualSpacedGwa);
    });
}

bool UDF_RecSum_83A184(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r = frame(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys);
    return r.run([&] {
        // 1 to 3, but the test lets every negative number through as well.
        if (r.W(2) == 0 || r.W(2) > 3) rec::valueRow(r, 2, "가  올바르지 않습니다.");
        // Both dates must be given and valid.
        rec::givenDate(r, 3, rec::NotEnteredGa, rec::NotValidGa);
        rec::givenDate(r, 4, rec::NotEnteredGa, rec::NotValidGa);
        // Item 6 is the sum of the eight items 7 to 14, and item 15 = 5 - 6.
        numSum(r, 6, {7, 8, 9, 10, 11, 12, 13, 14}, " 가 ", NotEqualSpacedGwa);
        numSum(r, 15, {5, minus(6)}, "이 ", NotEqualSpacedGwa);
    });
}

bool UDF_RecSum_83A185(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r = frame(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys);
    return r.run([&] {
        rec::digitsRule(r, 2);
        rec::givenDate(r, 3, rec::NotEnteredI, rec::NotValidI);
        rec::givenDate(r, 4, rec::NotEnteredI, rec::NotValidI);
        rec::mandatory(r, 5, rec::NotEnteredGa);
        rec::mandatory(r, 6, rec::NotEnteredGa);
        rec::mandatory(r, 7, rec::NotEnteredI);
        rec::mandatory(r, 8, rec::NotEnteredI);
        // Item 9 sums items 10 to 13, and item 14 sums items 15 to 18.
        numSum(r, 9, {10, 11, 12, 13}, "가 ", NotEqualSpacedGwa);
        numSum(r, 14, {15, 16, 17, 18}, "가 ", NotEqualSpacedGwa);
        // Item 19 must be given, and must then be one of "1", "2", "5", "6" or "7". For example,
        // "3" and "4" fail.
        if (rec::mandatory(r, 19, rec::NotEnteredI) && !rec::inSet(r.T(19), {"1", "2", "5", "6", "7"}))
            rec::valueRow(r, 19, rec::NotValidI);
    });
}

bool UDF_RecSum_84A185(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r = frame(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys);
    return r.run([&] {
        rec::digitsRule(r, 2);
        // The serial here is item 4, and item 4 is also what decides the totals line further down.
        rec::serialRule(r, 4, rec::SerialKind::Digits6Positive);
        // The code in item 3 is tested only when mandatory returns true. Only "1" and "2" pass.
        if (rec::mandatory(r, 3, rec::NotEnteredI) && !rec::inSet(r.T(3), {"1", "2"}))
            rec::valueRow(r, 3, rec::NotValidI);
        // The asset particulars of a detail line with both amounts.
        if (r.T(4) == "999999" || r.W(9) == 0 || r.W(10) == 0) return;
        rec::mandatory(r, 5, rec::NotEnteredI);
        rec::mandatory(r, 6, rec::NotEnteredGa);
        // A given and valid date is demanded, with the CheckEul ending used for both failures.
        rec::givenDate(r, 8, rec::NotEnteredI, rec::CheckEul);
    });
}
