// Record checks of the liquidation plans (83A196 to 84A197), the donated assets (83A198 to
// 84A200), the transfer gains and their deductible adjustment (83A201, 84A201), the debt
// forgiveness (83A202, 84A202), the investment-loss reserve (83A203, 84A203), the use of the
// head-office disposal proceeds (83A204) and the gains on the transfer of land (83A205,
// 84A205).
#include "checks/record/unCheckRecSum011.h"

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

using rec::codeEntryRule;
using rec::digitsRule;
using rec::givenDate;
using rec::mandatory;
using rec::minus;
using rec::numSum;
using rec::serialRule;
using rec::SerialKind;
using rec::TRecCheck;
using rec::valueRow;

namespace {

// True only when the text of item 2 is exactly "1". Callers use it to pick the gift or transfer
// branch of a line, and it does not depend on item 2 having passed its code check.
bool divisionOne(const TRecCheck& r) { return r.T(2) == "1"; }

// The head of a line whose item 2 is its division ('1' gifts received or a transfer, '2'
// other) and item 3 its serial. True for a detail line whose amount item is not 0.
bool divisionLine(TRecCheck& r, int amount) {
    // Item 2 is checked for '1' or '2' and item 3 as a six-digit serial before the line is
    // classified. Both rows are written even when the rest of the line is then skipped.
    codeEntryRule(r, 2, {"1", "2"});
    serialRule(r, 3, SerialKind::Digits6);
    // The amount is read only once detailLine has accepted the serial in item 3. A line whose
    // amount is 0 returns false, so its caller runs none of the item checks.
    return rec::detailLine(r, 3) && r.W(amount) != 0;
}

// The donor of a gift received (division '1'): its number of capital letters and digits and
// its name.
void donorOfGift(TRecCheck& r, int number, int name) {
    // On a division '2' line, or on any line whose item 2 is not "1", neither the donor number nor
    // the name is checked.
    if (!divisionOne(r)) return;
    // A number that fails UDF_IsAlphaNum gets one NotValidI row, and the name is still checked
    // afterwards.
    if (!UDF_IsAlphaNum(r.V(number))) valueRow(r, number, rec::NotValidI);
    mandatory(r, name, rec::NotEnteredGa);
}

// The endings in which the two liquidation plans differ.
struct PlanEndings {
    std::string_view yearDates;   // items 9 and 10 not valid
    std::string_view endDate;     // item 16 not valid
    std::string_view liquidator;  // item 17 not entered
};

// The liquidation plan of 83A196 and 83A197: the same rules on the same items.
void liquidationPlan(TRecCheck& r, const PlanEndings& e) {
    // Item 2 is checked as digits, and items 3 and 5 only as present.
    digitsRule(r, 2);
    mandatory(r, 3, rec::NotEnteredI);
    // The two registration numbers differ: item 4 is checked against 10 with LengthOf::AsCut, item
    // 6 against 13 with LengthOf::Trimmed.
    rec::regNoRule(r, 4, rec::NotEnteredGa, 10, rec::LengthOf::AsCut);
    mandatory(r, 5, rec::NotEnteredI);
    rec::regNoRule(r, 6, rec::NotInputReul, 13, rec::LengthOf::Trimmed);
    mandatory(r, 7, rec::NotEnteredGa);
    mandatory(r, 8, rec::NotEnteredGa);
    // An empty business-year date is not a date either.
    for (int n : {9, 10})
        if (UDF_ChkDate(r.V(n)) != 0 || r.T(n).empty()) valueRow(r, n, e.yearDates);
    // Item 11 only has to be present. The dates of items 12 to 15 share one pair of endings, and
    // only items 9, 10, 16 and 17 take their endings from the plan.
    mandatory(r, 11, rec::NotInputReul);
    for (int n : {12, 13, 14, 15}) givenDate(r, n, rec::NotInputEul, rec::NotValidI);
    // Item 16 is given and valid like items 12 to 15, but its "not valid" ending comes from
    // PlanEndings.
    givenDate(r, 16, rec::NotInputReul, e.endDate);
    // Item 17 is checked only for presence, with the plan's own ending.
    mandatory(r, 17, e.liquidator);
}

}  // namespace

// Each check here builds a TRecCheck over the record and passes its rules to run as a lambda, then
// returns what run returns. The rules report their failures through r.
bool UDF_RecSum_83A196(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    // In 83A196 the endings are NotValidGa for items 9 and 10, NotValidI for item 16 and
    // NotInputEul for item 17; 83A197 uses other endings on the same items.
    return r.run([&] { liquidationPlan(r, {rec::NotValidGa, rec::NotValidI, rec::NotInputEul}); });
}

bool UDF_RecSum_84A196(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        // The checks on items 4 and 5 run only when sheetLine accepts the line and its six-digit
        // serial.
        if (rec::sheetLine(r, SerialKind::Digits6)) {
            mandatory(r, 4, rec::NotEnteredI);
            if (!UDF_IsAlphaNum(r.V(5))) valueRow(r, 5, rec::NotValidI);
        }
    });
}

bool UDF_RecSum_83A197(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    // The endings here are NotValidI for items 9 and 10, NotValidGa for item 16 and NotEnteredI
    // for item 17. Only the message wording differs from 83A196.
    return r.run([&] { liquidationPlan(r, {rec::NotValidI, rec::NotValidGa, rec::NotEnteredI}); });
}

bool UDF_RecSum_84A197(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        // Same gate as 84A196, followed by a name and a given date instead of an alphanumeric
        // number.
        if (rec::sheetLine(r, SerialKind::Digits6)) {
            mandatory(r, 4, rec::NotEnteredI);
            givenDate(r, 5, rec::NotInputEul, rec::NotValidI);
        }
    });
}

bool UDF_RecSum_83A198(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        // The amount is item 8, so a line whose item 8 is 0 skips every check below.
        if (divisionLine(r, 8)) {
            givenDate(r, 4, rec::NotInputEul, rec::NotValidI);
            mandatory(r, 5, rec::NotEnteredI);
            // Item 6 is checked only on a gift line. When it is empty, only the "not entered" row
            // is written, because mandatory returns false and the number test is skipped. When it
            // is entered but not a number, a CheckReul row follows.
            if (divisionOne(r) && mandatory(r, 6, rec::NotEnteredGa) && !UDF_IsNumber(r.T(6)))
                valueRow(r, 6, rec::CheckReul);
            if (divisionOne(r)) mandatory(r, 7, rec::NotEnteredGa);
        }
    });
}

bool UDF_RecSum_84A198(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        if (divisionLine(r, 10)) {
            givenDate(r, 4, rec::NotInputEul, rec::NotValidI);
            givenDate(r, 5, rec::NotInputEul, rec::NotValidI);
            // On a gift line item 6 must be 0; any other value, negative included, produces this
            // message naming item 6.
            if (divisionOne(r) && r.W(6) != 0)
                r.fail("구분이 '1:수증내역'인 경우 " + r.C(6) + "(" + r.N(6) + ")은 '0'이어야 합니다.");
            mandatory(r, 7, rec::NotEnteredI);
            // Items 8 and 9 are the donor's number and name, checked only when item 2 is "1".
            donorOfGift(r, 8, 9);
        }
    });
}

bool UDF_RecSum_83A199(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        // The amount is item 8, and the donor's number and name are items 6 and 7.
        if (divisionLine(r, 8)) {
            givenDate(r, 4, rec::NotInputEul, rec::NotValidI);
            mandatory(r, 5, rec::NotEnteredGa);
            donorOfGift(r, 6, 7);
        }
    });
}

bool UDF_RecSum_84A199(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        // The amount is item 10 and the donor fields are items 8 and 9, as in 84A198.
        if (divisionLine(r, 10)) {
            givenDate(r, 4, rec::NotInputEul, rec::NotValidI);
            givenDate(r, 5, rec::NotInputEul, rec::NotValidI);
            mandatory(r, 7, rec::NotEnteredGa);
            donorOfGift(r, 8, 9);
        }
    });
}

bool UDF_RecSum_83A200(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        digitsRule(r, 2);
        codeEntryRule(r, 3, {"1", "2"});
        codeEntryRule(r, 4, {"1", "2"});
        // Item 5 (the trustee company) and item 11 (the shareholder) cannot both be empty. If both
        // are, only this one row is written and neither block below runs.
        if (r.T(5).empty() && r.T(11).empty()) r.fail("위탁기업체 항목,주주항목 둘 중 하나는 필수 입력사항입니다.");
        // The company block of items 6 to 10 is checked only when item 5 is given. When items 5
        // and 11 are both given, both blocks are checked.
        if (!r.T(5).empty()) {
            rec::regNoRule(r, 6, rec::NotEnteredGa, 10, rec::LengthOf::AsCut);
            mandatory(r, 7, rec::NotEnteredI);
            if (!UDF_ChkBusnTpCd(r.V(8))) valueRow(r, 8, rec::NoCodeGa);
            mandatory(r, 9, rec::NotEnteredGa);
            givenDate(r, 10, rec::NotInputEul, rec::NotValidI);
        }
        // Item 12 is checked only when item 11 is entered.
        if (!r.T(11).empty() && !UDF_IsAlphaNum(r.V(12))) valueRow(r, 12, rec::NotValidI);
    });
}

bool UDF_RecSum_84A200(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        if (rec::sheetLine(r, SerialKind::Digits6)) {
            givenDate(r, 4, rec::NotInputEul, rec::NotValidI);
            mandatory(r, 5, rec::NotEnteredGa);
            if ((r.W(7) != 0 || r.W(8) != 0) && (r.T(5).empty() || r.T(6).empty()))
                r.fail(r.C(7) + "(" + r.V(7) + ")과" + r.C(8) + "(" + r.V(8) + ")이 0이 아니면 " + r.C(5) + "(" +
                       r.V(5) + ")과  " + r.C(6) + "(" + r.V(6) + ")  " + "는 반드시 들어와야 합니다.");
        }
    });
}

bool UDF_RecSum_83A201(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        serialRule(r, 2, SerialKind::Digits6);
        if (rec::detailLine(r, 2)) {
            mandatory(r, 3, rec::NotEnteredI);
            mandatory(r, 4, rec::NotEnteredGa);
            givenDate(r, 6, rec::NotInputReul, rec::NotValidGa);
            // Item 9 must equal item 7 minus item 8. For example, 1,000 and 300 require 700.
            numSum(r, 9, {7, minus(8)}, "이 ", rec::NotEqualGwa);
            // Item 10 is compared with inSet, so it gets this fixed ending rather than the wording
            // of codeEntryRule.
            if (!rec::inSet(r.T(10), {"1", "2"})) valueRow(r, 10, "은 '1','2' 만 가능합니다.");
        }
    });
}

bool UDF_RecSum_84A201(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        serialRule(r, 2, SerialKind::Digits6);
        if (rec::detailLine(r, 2)) {
            // Item 3 is checked as a year-month, the same way as the instalment months below.
            givenDate(r, 3, rec::NotInputReul, rec::NotValidGa, "01");
            // Each instalment's year-month is needed only when its amount is not 0.
            for (int ym : {5, 7, 9})
                if (r.W(ym + 1) != 0) givenDate(r, ym, rec::NotInputReul, rec::NotValidGa, "01");
        }
    });
}

bool UDF_RecSum_83A202(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        digitsRule(r, 2);
        // Item 3 is a given, valid date; item 4 must be '1' or '2'.
        givenDate(r, 3, rec::NotInputEul, rec::NotValidI);
        codeEntryRule(r, 4, {"1", "2"});
        mandatory(r, 5, rec::NotEnteredI);
        // Only a number that is neither digits nor ten bytes long fails: a text of ten letters
        // passes, and so does a number of any length.
        if (mandatory(r, 6, rec::NotEnteredGa) && !UDF_IsNumber(r.T(6)) && zur::cp949::byteLength(r.T(6)) != 10)
            valueRow(r, 6, rec::CheckReul);
        mandatory(r, 7, rec::NotEnteredI);
        // An unknown business type in item 8 fails with NoCodeGa, whatever its length.
        if (!UDF_ChkBusnTpCd(r.V(8))) valueRow(r, 8, rec::NoCodeGa);
        mandatory(r, 9, rec::NotEnteredGa);
    });
}

bool UDF_RecSum_84A202(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        // The date in item 4 is needed only when item 5 is above 0. An amount of 0 or below skips
        // it, but the checks inside sheetLine always run.
        if (rec::sheetLine(r, SerialKind::Digits6) && r.W(5) > 0) givenDate(r, 4, rec::NotInputEul, rec::NotValidI);
    });
}

bool UDF_RecSum_83A203(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        // The rate must be the exact text "05000", that is, 50.00 % with two implied decimals.
        if (r.T(3) != "05000") r.fail(r.C(3) + "(" + rec::rateF(r, 3) + "%)이 '50%'이어야 합니다.");
        // Item 6 must equal the smaller of items 4 and 5. For example, 800 and 500 require 500;
        // when the two are equal, that value is required.
        const int64_t smaller = std::min(r.W(4), r.W(5));
        if (r.W(6) != smaller)
            r.fail(rec::cv(r, 6) + "이 " + rec::cv(r, 4) + "과 " + rec::cv(r, 5) + "중 작은금액 " +
                   rec::fmtWhole(smaller) + " 와 일치하지 않습니다.");
        // Item 10 must equal item 7 less items 8 and 9. For example, 1,000 − 200 − 100 requires
        // 700.
        numSum(r, 10, {7, minus(8), minus(9)}, "이 ", "  과 일치하지 않습니다.");
    });
}

bool UDF_RecSum_84A203(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        serialRule(r, 2, SerialKind::Digits6);
        if (rec::detailLine(r, 2)) {
            givenDate(r, 3, rec::NotInputEul, rec::NotValidI, "01");
            // Item 9 must equal item 5 less items 6, 7 and 8.
            numSum(r, 9, {5, minus(6), minus(7), minus(8)}, "이 ", "  과 일치하지 않습니다.");
        }
    });
}

bool UDF_RecSum_83A204(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        codeEntryRule(r, 2, {"1", "2"});
        mandatory(r, 3, rec::NotEnteredI);
        // Rates carry two implied decimals: the 64-bit product amount x rate divided by 10000,
        // and amount / amount x 10000, both in extended and cut towards zero; the stated
        // values are read as decimal numbers.
        if (r.X(6) != zur::Ext((zur::Ext(zur::checkedMul(r.W(4), r.W(5))) / zur::Ext(10000)).trunc()))
            r.fail(rec::cv(r, 6) + "이 " + rec::cv(r, 4) + " * " + r.C(5) + "(" + rec::rateF(r, 5) + "%)" +
                   rec::NotEqualGwa);
        // Item 9 must equal item 7 plus item 8.
        numSum(r, 9, {7, 8}, "가 ", rec::NotEqualGwa);
        if (r.W(6) != 0) {
            // For example, item 9 = 300 and item 6 = 1,200 give 0.25 × 10000 = 2500. Item 10 must
            // therefore read 2500 (25.00 %). The division is done in extended, not as a
            // whole-number division.
            if (r.X(10) != zur::Ext((zur::Ext(r.W(9)) / zur::Ext(r.W(6)) * zur::Ext(10000)).trunc()))
                r.fail(r.C(10) + "(" + rec::rateF(r, 10) + "%)이 " + rec::cv(r, 9) + " / " + rec::cv(r, 6) + " * 100" +
                       rec::NotEqualGwa);
        } else {
            // With item 6 equal to 0, the rate cannot be derived, so the line always fails here,
            // even when item 9 is 0 too.
            r.fail(rec::cv(r, 9) + "는" + " 항목(10)본사관련처분금액(0)으로 나눌 수 없습니다.");
        }
    });
}

bool UDF_RecSum_83A205(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        // The line's amount: the transfer value on a transfer line, else the acquisition value.
        if (divisionLine(r, divisionOne(r) ? 7 : 8)) {
            mandatory(r, 4, rec::NotEnteredI);
            mandatory(r, 5, rec::NotEnteredGa);
        }
    });
}

bool UDF_RecSum_84A205(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        // (transfer value - book value - costs) x a rate of two implied decimals, cut; 100,000
        // either way passes.
        const int64_t base = zur::checkedSub(zur::checkedSub(r.W(2), r.W(3)), r.W(4));
        // With a rate of 1000 (10.00 %), the example base gives 3,000,000 × 1000 / 10000 =
        // 300,000. Item 8 may then differ from that by up to 100,000 either way.
        const int64_t expected = (zur::Ext(zur::checkedMul(base, r.I(7))) / zur::Ext(10000)).trunc();
        if (!rec::withinBand(r.W(8), expected, -100000, 100000))
            r.fail(rec::cv(r, 8) + "이 [(" + rec::cv(r, 2) + " - " + rec::cv(r, 3) + " - " + rec::cv(r, 4) + ") x " +
                   r.C(7) + "(" + rec::rateF(r, 7) + "%)] ±100,000(허용오차)" + rec::NotEqualGwa);
        // The code of item 9 is checked whether or not the amount check has failed.
        codeEntryRule(r, 9, {"1", "2"});
    });
}
