// Record checks of the statements of special tax treatment: the asset exchange (83A163,
// 84A163, 85A163), the income deductions (83A164, 83A169), the applications for tax credits
// and reductions (83A165, 83A166), the carry-over taxation (83A167, 84A167, 85A167), the
// share-gain deferral (83A168, 84A168), the loss carry-back refund (83A170) and the
// disaster-loss credit (83A171).
#include "checks/record/unCheckRecSum007Relief.h"

#include "checks/record/RecordFrame.h"
#include "checks/record/RuleCodes.h"
#include "checks/record/RuleMandatory.h"
#include "checks/record/RuleRates.h"
#include "checks/record/RuleSerials.h"
#include "checks/record/RuleSums.h"
#include "checks/record/RuleTexts.h"
#include "base/StrictNum.h"
#include "base/comlib.h"
#include "base/diverDB.h"

using rec::minus;
using rec::TRecCheck;

namespace {

// Every check of this file passes Plain wording to its frame.
constexpr auto Plain = rec::TExceptWording::Plain;

// These are the endings of the not-entered rows. The passive form is used only by namedNumber.
const std::string NotInput = "를 입력하지 않았습니다.";
const std::string NotInputPassive = "를 입력되지 않았습니다.";

using rec::mandatory;
using rec::serialRule;
using rec::numSum;

// A date that must be given: the not-entered row, or else the date row.
void mandatoryDate(TRecCheck& r, int n, std::string_view notEntered) {
    // The date is checked only when mandatory reports the item as given, so an empty item gets
    // only the not-entered row.
    if (mandatory(r, n, notEntered) && UDF_ChkDate(r.V(n)) != 0) rec::valueRow(r, n, rec::NotValidI);
}

// The head of a statement line: item 2 digits only, item 3 the serial of the line.
void numberAndSerial(TRecCheck& r) {
    // This opens the lines of 84A163, 85A163, 84A167 and 84A168.
    rec::digitsRule(r, 2);
    serialRule(r, 3);
}

// The income deduction of 83A164 and 83A169: 90 % of the income, and the answer whether the
// deduction stays within its limit.
void deductionRules(TRecCheck& r, int income, int deduction, int limit, int answer) {
    // The deduction must equal the income times 0.9, computed in extended and cut, with no
    // tolerance.
    if (r.W(deduction) != (zur::Ext(r.W(income)) * zur::Ext(0.9L)).trunc())
        r.fail(r.C(deduction) + "(" + r.N(deduction) + ")가 " + r.C(income) + "(" + r.N(income) +
               ") x 90% 와 일치하지 않습니다.");
    // Above the limit, the answer must be "02". Equal to or below it, the answer must be "01", so
    // an equal amount counts as within the limit.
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

namespace {

// Five items of one party of 83A163: an item, its business code (looked up trimmed or as
// read), two dates and a last item, each to be given.
void exchangeParty(TRecCheck& r, int first, bool trimmedCode) {
    mandatory(r, first, rec::NotEnteredI);
    const int code = first + 1;
    // The first party of 83A163 passes true and looks up its code trimmed. The second party passes
    // false and looks it up as read.
    if (!UDF_ChkBusnTpCd(trimmedCode ? r.T(code) : r.V(code)))
        rec::valueRow(r, code, "이 없는 코드입니다.");
    mandatoryDate(r, first + 2, rec::NotEnteredI);
    mandatoryDate(r, first + 3, rec::NotEnteredI);
    mandatory(r, first + 4, rec::NotEnteredGa);
}

}  // namespace

// The 83A163 check runs the two parties at items 5 to 9 and 13 to 17. Around them it needs items
// 3, 4, 11, 12 and 19 given and item 20 a valid date.
bool UDF_RecSum_83A163(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        rec::digitsRule(r, 2);
        mandatory(r, 3, rec::NotEnteredI);
        mandatory(r, 4, rec::NotEnteredGa);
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
    // Lines with a zero amount or the serial 999999 stop after the number and serial rules.
    if (r.W(amount) == 0 || r.V(3) == "999999") return;
    mandatory(r, 4, rec::NotEnteredI);
    mandatory(r, 5, rec::NotEnteredGa);
    // The date is checked only once item 7 is given. The acquired side checks it as T(7), the
    // transferred side as V(7).
    if (mandatory(r, 7, rec::NotEnteredI) && UDF_ChkDate(acquired ? r.T(7) : r.V(7)) != 0) rec::valueRow(r, 7, rec::NotValidI);
    mandatory(r, 8, rec::NotEnteredGa);
    // Only the acquired side, 85A163, needs item 9.
    if (acquired) mandatory(r, 9, rec::NotEnteredGa);
}

}  // namespace

// This is the transferred side, with its amount in item 10.
bool UDF_RecSum_84A163(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] { exchangeAssetLine(r, 10, false); });
}

// This is the acquired side, with its amount in item 11.
bool UDF_RecSum_85A163(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] { exchangeAssetLine(r, 11, true); });
}

bool UDF_RecSum_83A164(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        // Item 8 must be 2 - 3 + 4 + 5 - 6 - 7. It is then the income of the deduction rules, with
        // deduction 9, limit 10 and answer 11.
        numSum(r, 8, {2, minus(3), 4, 5, minus(6), minus(7)}, "이 ", rec::NotEqualGwa);
        deductionRules(r, 8, 9, 10, 11);
    });
}

// The applications for tax credits and reductions serve the regular return and the interim
// return on own computation alike.
bool UDF_RecSum_83A165(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        // Every summand, the last included, is followed by " + " in this form's message.
        numSum(r, 39, {3, 7, 12, 16, 18, 20, 22, 24, 26, 30, 32, 34, 41, 43, 45, 47, 49}, "이 ",
                    " + 과 일치하지 않습니다.");
        // All twelve listed items must be zero.
        rec::zeroItemsRule(r, {13, 14, 27, 28, 4, 5, 9, 10, 35, 36, 37, 38}, rec::Fmt::N, rec::DeletedItemsNotAllowed);
    });
}

bool UDF_RecSum_83A166(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        // Item 39 must be the sum of the twenty listed items.
        numSum(r, 39, {3, 5, 7, 9, 11, 13, 16, 18, 20, 41, 24, 43, 26, 28, 30, 32, 34, 38, 45, 47}, "이 ",
                    rec::NotEqualGwa);
        // Items 21 and 22 must be zero.
        rec::zeroItemsRule(r, {21, 22}, rec::Fmt::N, rec::DeletedItemsNotAllowed);
    });
}

namespace {

// Ten digits: a registration number.
void tenDigits(TRecCheck& r, int n) {
    // A given item must be all digits and exactly ten characters long.
    if (mandatory(r, n, NotInput) && (!UDF_IsNumber(r.T(n)) || r.V(n).size() != 10)) rec::valueRow(r, n, rec::CheckReul);
}

void mandatoryDigits(TRecCheck& r, int n, const std::string& notEntered) {
    // The digits rule runs only on a given item.
    if (mandatory(r, n, notEntered)) rec::digitsRule(r, n);
}

// The five items of one party of 83A167, each to be given: the second a registration
// number of ten digits, the fourth digits only.
void partyRules(TRecCheck& r, int first) {
    // 83A167 calls this at items 3 and 9, covering items 3 to 7 and 9 to 13.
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
        rec::digitsRule(r, 2);
        partyRules(r, 3);
        partyRules(r, 9);
    });
}

bool UDF_RecSum_84A167(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        numberAndSerial(r);
        // Only lines with any of items 8, 10 or 11 non-zero must describe their asset.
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
        rec::digitsRule(r, 2);
        // The sum runs before the check that stops lines with items 3, 5 and 6 all zero, so it
        // applies to every line.
        numSum(r, 6, {3, minus(5)}, "이 ", rec::NotEqualGwa);
        if (!rec::anyNonZero(r, {3, 5, 6})) return;
        mandatory(r, 4, rec::NotEnteredI);
        // The code rule runs only on a given item 7.
        if (mandatory(r, 7, rec::NotEnteredI) && !rec::inSet(r.V(7), {"1", "2"})) r.fail(r.C(7) + "의 입력값은 '1' 또는 '2' 입니다.");
    });
}

bool UDF_RecSum_83A168(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        rec::digitsRule(r, 2);
        // Item 4 must be letters and digits; it is not required to be given.
        if (!UDF_IsAlphaNum(r.V(4))) rec::valueRow(r, 4, rec::NotValidI);
        mandatoryDate(r, 7, NotInput);
        mandatoryDate(r, 8, NotInput);
        namedNumber(r, 9);
        namedNumber(r, 11);
        mandatory(r, 13, rec::NotEnteredI);
        // The date in item 14 is checked as T(14) and is not required to be given first.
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
        // The date in item 4 is skipped on a line whose item 3 is 999999.
        if (r.V(3) != "999999" && UDF_ChkDate(r.T(4)) != 0) rec::valueRow(r, 4, rec::CheckReul);
    });
}

bool UDF_RecSum_83A169(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        // Item 6 must be 2 + 3 - 4 - 5 and is the income of the deduction, with deduction 7, limit
        // 8 and answer 9. Only lines with any of items 13 and 14 non-zero go on to the dates and
        // item 16.
        numSum(r, 6, {2, 3, minus(4), minus(5)}, "이 ", rec::NotEqualGwa);
        deductionRules(r, 6, 7, 8, 9);
        if (!rec::anyNonZero(r, {13, 14})) return;
        for (int n : {11, 12})
            if (UDF_ChkDate(r.V(n)) != 0) rec::valueRow(r, n, rec::CheckReul);
        if (mandatory(r, 16, rec::NotEnteredI) && !rec::inSet(r.V(16), {"1", "2"})) r.fail(r.C(16) + "의 입력값은 '1' 또는 '2' 입니다.");
    });
}

bool UDF_RecSum_83A170(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        for (int n : {2, 3, 4, 5})
            if (UDF_ChkDate(r.V(n)) != 0) rec::valueRow(r, n, rec::CheckReul);
        // Item 7 may be above neither item 6 nor item 8.
        for (int n : {6, 8})
            if (r.W(7) > r.W(n))
                r.fail(r.C(7) + "(" + r.N(7) + ")은 " + r.C(n) + "(" + r.N(n) + ")보다 작거나 같아야 합니다.");
        // Item 12 is item 10 minus item 11, while item 13 must equal item 10 alone.
        numSum(r, 12, {10, minus(11)}, "이 ", rec::NotEqualGwa);
        numSum(r, 13, {10}, "이 ", rec::NotEqualGwa);
        // For example, item 10 = 1,000 and item 11 = 400 give item 12 = 600 and item 13 = 1,000.
        // Item 14 must then be at least 400, and item 14 = 700 requires an item 15 of 300, which
        // is not above 600.
        if (r.W(14) < zur::checkedSub(r.W(10), r.W(12)))
            r.fail(r.C(14) + "(" + r.N(14) + ")은 " + r.C(10) + "(" + r.N(10) + ") - " + r.C(12) + "(" + r.N(12) +
                   ")보다 크거나 같아야 합니다.");
        if (r.W(15) != zur::checkedSub(r.W(13), r.W(14)) || r.W(15) > r.W(12))
            r.fail(r.C(15) + "(" + r.N(15) + ")이 " + r.C(13) + "(" + r.N(13) + ") - " + r.C(14) + "(" + r.N(14) +
                   ")과 같지 않거나, " + r.C(12) + "(" + r.N(12) + ")보다 큽니다.");
        // The refund bank rules run only when item 16 is given. Item 19 must then be given with it
        // and be a number.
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
        // The rule runs only when item 4 is above zero. Item 6 divided by 10 must equal item 5 /
        // item 4 x 10,000, cut. For example, 1 / 8 gives 1250, which item 6 = 12500 meets.
        if (r.W(4) > 0 &&
            r.W(6) / 10 != (zur::Ext(r.W(5)) / zur::Ext(r.W(4)) * zur::Ext(100) * zur::Ext(100)).trunc())
            r.fail(r.C(6) + "(" + rec::scaledText(r.W(6), 3) + "%)이 " + r.C(5) + "(" + r.N(5) + ") / " + r.C(4) + "(" +
                   r.N(4) + ") x 100% 와 " + "일치하지 않습니다.");
        // Item 7 must be given.
        mandatory(r, 7, rec::NotEnteredGa);
    });
}
