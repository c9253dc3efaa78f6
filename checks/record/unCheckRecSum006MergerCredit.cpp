// Record checks of the statement of merger (83A147, 84A147), the transfer gain on an asset
// exchange (83A148, 84A148), the statement of tax-credit adjustment (3) (83A149, 84A149),
// the computation of additional tax payable (83A150, 84A150, 85A150), the summary of
// reductions subject to the rural-development tax (83A151) and the SME review sheet (83A152).
#include "checks/record/unCheckRecSum006MergerCredit.h"

#include <algorithm>
#include <array>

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
#include "base/diverDB.h"

using rec::minus;
using rec::TRecCheck;
using rec::mandatory;
using rec::serialRule;
using rec::fmtWhole;
using rec::particulars;

namespace {

// The wording style handed to every TRecCheck in this file.
constexpr auto Plain = rec::TExceptWording::Plain;

// A year item tested as the first day of that year.
void yearRule(TRecCheck& r, int n) {
    // The year text gets "0101" appended, so a year "2019" is tested as the date "20190101".
    if (UDF_ChkDate(r.T(n) + "0101") != 0) rec::valueRow(r, n, rec::NotValidGa);
}

// The interest of a line within 10,000 won of tax-equivalent x daily rate x days, the
// amount and the rate read as decimal numbers, the days as a whole number or, where
// floatDays, as a decimal number; the rate in the message is read like the days. `shown`
// gives the middle of the message, between the interest and the range.
template <typename Shown>
void interestRule(TRecCheck& r, int i, int a, int rt, int d, bool floatDays, Shown&& shown) {
    // Days are read as a whole number unless floatDays is set, and then they are read as a decimal
    // like the amount and the rate.
    const zur::Ext days = floatDays ? r.X(d) : zur::Ext(r.W(d));
    const rec::InterestBand b = rec::interestBand(r.X(a), r.X(rt), days);
    // Both bounds are inclusive, so an interest equal to b.lower or b.upper passes.
    if (r.W(i) < b.lower || r.W(i) > b.upper) {
        const zur::Ext rate = floatDays ? r.X(rt) : zur::Ext(r.W(rt));
        // The message shows the rate divided by 10,000,000; for example, a stored 2500 appears as
        // 0.00025.
        const std::string rateText = zur::ExtToStr(rate / zur::Ext(10000000));
        // The days in the message always come from the whole-number reading, even when floatDays
        // is set.
        const std::string daysText = std::to_string(r.W(d));
        r.fail(r.C(i) + "(" + r.N(i) + ")" + shown(rateText, daysText) + "의 계산값이 (" + fmtWhole(b.lower) + " ~ " +
               fmtWhole(b.upper) + ")" + "범위 이내 이어야 합니다. ");
    }
}
// "은 Ca(Na) x Cr(rate) x Cd(days)": the captions of the lines' own items.
auto captionedShown(TRecCheck& r, int a, int rt, int d) {
    // The lambda holds r by reference, so it must be used while r is alive; each caller passes it
    // straight into interestRule.
    return [&r, a, rt, d](const std::string& rate, const std::string& days) {
        return "은 " + r.C(a) + "(" + r.N(a) + ") x " + r.C(rt) + "(" + rate + ") x " + r.C(d) + "(" + days + ")";
    };
}

}  // namespace

// Checks the merger statement: a digit item, the particulars at 3, at least one of the divided or
// merging party items, a date and a pro-rata amount.
bool UDF_RecSum_83A147(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        rec::digitsRule(r, 2);
        particulars(r, 3, rec::NotEnteredGa);
        bool anyGiven = false;
        // The scan stops at the first item with non-empty text; the items are only tested for
        // presence here.
        for (int n : {9, 15, 10, 16, 11, 17, 12, 18, 13, 19})
            if (!r.T(n).empty()) {
                anyGiven = true;
                break;
            }
        // A single failure is reported when every one of the ten items is empty.
        if (!anyGiven) r.fail("분할법인 또는 합병법인 둘 중 하나는 필수 입력사항입니다.");
        // Each party block's particulars are required only when the first or second item of that
        // block has text.
        if (!r.T(9).empty() || !r.T(10).empty()) particulars(r, 9, rec::NotEnteredGa);
        if (!r.T(15).empty() || !r.T(16).empty()) particulars(r, 15, rec::NotEnteredGa);
        if (UDF_ChkDate(r.T(21)) != 0) rec::valueRow(r, 21, rec::NotValidI);
        // The division is skipped when item 24 is zero; for example, with 22 = 1000, 23 = 3 and 24
        // = 7, item 25 must be 3000 / 7 truncated, which is 428.
        if (r.W(24) != 0 &&
            r.W(25) != (zur::Ext(zur::checkedMul(r.W(22), r.W(23))) / zur::Ext(r.W(24))).trunc())
            r.fail(r.C(25) + " 이 압축기장충당금 잔액상당액 X 합병대가중주식가액 / 합병대가총액 과 일치하지 않습니다.");
    });
}

bool UDF_RecSum_84A147(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        rec::digitsRule(r, 2);
        serialRule(r, 3);
        // Serial "999999" skips the date check on item 4 and the mandatory check on item 5, but
        // serialRule above still runs for it.
        if (r.V(3) != "999999" && UDF_ChkDate(r.T(4)) != 0) rec::valueRow(r, 4, rec::NotValidI);
        if (r.V(3) != "999999") mandatory(r, 5, rec::NotEnteredI);
    });
}

bool UDF_RecSum_83A148(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        serialRule(r, 2);
        if (r.V(2) == "999999") return;
        // Item 6 = 3 - 4 - 5; with 3 = 1000, 4 = 600 and 5 = 100, item 6 must be 300.
        const std::array<rec::Term, 3> terms{rec::Term(3), minus(4), minus(5)};
        if (r.W(6) != rec::signedSum(r, terms))
            r.fail(r.C(6) + " 이 교환취득자산의 시가 - 사업용고용자산의 장부가액 - 현금지급액 과 일치하지 않습니다.");
    });
}

bool UDF_RecSum_84A148(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        // The serial is checked before the "999999" return, so every row gets this check.
        if (!rec::serialOk(r, 2, rec::SerialKind::Digits6)) r.fail(r.C(2) + "를 확인하십시오.");
        if (r.V(2) == "999999") return;
        // The transfer-gain line of the same serial, by the return key and the serial, all bound.
        zur::Query& q = DataModule1.Qry_Select;
        rec::prepareForReturn(q, "select busn_asst_tot_amt, exchange_trns_gain from bnak1810 where ", "seqno = :seqno",
                                Keys);
        q.setText("seqno", r.V(2));
        q.open();
        // Only the first row found is read, and both amounts stay 0 when no row matches.
        const bool found = !q.eof();
        int64_t bookValue = 0, valuationGain = 0;
        if (found) {
            bookValue = q.fieldInt64("busn_asst_tot_amt");
            valuationGain = q.fieldInt64("exchange_trns_gain");
        }
        // The query is closed before any comparison, so the checks below use only the copied
        // values.
        q.close();
        // Without a matching row, the checks of items 4 and 5 are skipped, but the check of item 7
        // below still runs.
        if (found) {
            if (r.W(4) != zur::checkedSub(r.W(3), bookValue))
                r.fail(r.C(4) + "(" + r.N(4) + ")이 " + r.C(3) + "(" + r.N(3) + ") - " + "사업용고용자산의 장부가액(" +
                       fmtWhole(bookValue) + ")" + rec::NotEqualGwa);
            // Item 5 must be the smaller of the valuation gain and item 4; with a gain of 200 and
            // item 4 of 350, item 5 must be 200.
            if (r.W(5) != std::min(valuationGain, r.W(4)))
                r.fail(r.C(5) + "(" + r.N(5) + ")이 " + r.C(4) + "(" + r.N(4) + ")과 " + "사업용 고정자산의 평가차익(" +
                       fmtWhole(valuationGain) + ") 중 " + "적은금액 과 일치하지 않습니다.");
        }
        rec::numSum(r, 7, {6, minus(5)}, "이 ", rec::NotEqualGwa);
    });
}

bool UDF_RecSum_83A149(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        // Item 32 becomes mandatory only when item 34 holds a nonzero amount.
        if (r.W(34) != 0) mandatory(r, 32, rec::NotEnteredI);
        // Thirty amounts of up to 15 digits: a 64-bit sum, overflow raising.
        const std::array<rec::Term, 30> base{rec::Term(3), 5,  7,  9,  11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31,
                                             34,           37, 39, 41, 43, 45, 47, 49, 51, 53, 55, 57, 59, 61, 63};
        // The total from the listed items is kept so the message can show the computed value next
        // to item 35.
        const int64_t creditBase = rec::signedSum(r, base);
        if (r.W(35) != creditBase)
            r.fail(r.C(35) + "(" + r.N(35) + ")가 " + "공제대상세액(코드 (01) + … + (29) + (1A) + (1B) + (1C) ) 계산값(" +
                   fmtWhole(creditBase) + ")" + rec::NotEqualGwa);
    });
}

// Checks one credit-adjustment row: the serial, a code from the accepted list, a date and three
// amount chains.
bool UDF_RecSum_84A149(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        serialRule(r, 2);
        if (r.V(2) == "999999") return;
        // The code in item 3 is matched as text against the accepted list, so the order of the
        // list does not matter; values such as "1A" to "1C" are accepted alongside the two-digit
        // codes.
        if (!rec::inSet(r.V(3), {"01", "02", "16", "04", "05", "06", "07", "08", "09", "10", "11",
                                 "15", "12", "17", "18", "13", "19", "20", "14", "30", "21", "22",
                                 "25", "26", "23", "1A", "1B", "1C", "28", "29", "24", "27"}))
            rec::valueRow(r, 3, rec::NoCodeNeun);
        if (UDF_ChkDate(r.T(4)) != 0) rec::valueRow(r, 4, rec::NotValidGa);
        // Item 12 totals items 7 to 11, item 14 subtracts item 13 from it, and item 16 builds on
        // item 14.
        rec::numSum(r, 12, {7, 8, 9, 10, 11}, "가 ", rec::NotEqualGwa);
        rec::numSum(r, 14, {12, minus(13)}, "이 ", rec::NotEqualGwa);
        rec::numSum(r, 16, {5, 6, minus(14), minus(15)}, "이 ", rec::NotEqualGwa);
    });
}

bool UDF_RecSum_83A150(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        serialRule(r, 2);
        // The condition is evaluated again before each rule, so each rule runs only for a serial
        // other than "999999" with a nonzero item 11.
        auto withInterest = [&] { return r.V(2) != "999999" && r.W(11) != 0; };
        if (withInterest()) mandatory(r, 3, rec::NotEnteredI);
        if (withInterest()) yearRule(r, 4);
        if (withInterest()) rec::numSum(r, 7, {5, minus(6)}, "가 ", rec::NotEqualGwa);
        // With floatDays false, both the days and the rate in the message are read as whole
        // numbers.
        if (withInterest())
            interestRule(r, 11, 8, 9, 10, false, [&](const std::string& rate, const std::string& days) {
                return "은 법인세상당액(" + r.N(8) + ") * 이율(일변)(" + rate + ") * 기간(" + days + ")";
            });
    });
}

bool UDF_RecSum_84A150(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        serialRule(r, 2);
        // Only a positive item 11 turns on these rules, so a negative item 11 skips them like zero
        // does.
        auto withTotal = [&] { return r.V(2) != "999999" && r.W(11) > 0; };
        if (withTotal()) mandatory(r, 3, rec::NotEnteredI);
        if (withTotal()) yearRule(r, 4);
        if (withTotal()) mandatory(r, 5, rec::NotEnteredGa);
        // Interest item 10 is tested from amount 7, rate 8 and days 9, and item 11 must then equal
        // 7 + 10.
        if (withTotal()) interestRule(r, 10, 7, 8, 9, false, captionedShown(r, 7, 8, 9));
        if (withTotal()) rec::numSum(r, 11, {7, 10}, "이 ", rec::NotEqualGwa);
    });
}

bool UDF_RecSum_85A150(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        serialRule(r, 2);
        // Rows with items 9 and 10 both zero, or with serial "999998" or "999999", end here after
        // the serial check.
        if (r.W(9) == 0 && r.W(10) == 0) return;
        if (r.V(2) == "999998" || r.V(2) == "999999") return;
        mandatory(r, 3, rec::NotEnteredI);
        yearRule(r, 4);
        mandatory(r, 5, rec::NotEnteredGa);
        // With floatDays true, the rate and the days are read as decimal numbers for the range.
        interestRule(r, 9, 6, 7, 8, true, captionedShown(r, 6, 7, 8));
        rec::numSum(r, 10, {6, 9}, "이 ", rec::NotEqualGwa);
    });
}

bool UDF_RecSum_83A151(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        // Item 23 must be exactly zero; any other value fails.
        if (r.W(23) != 0) r.fail(r.C(23) + "(" + r.N(23) + ")은 " + "삭제된 코드이므로 반드시 0을 기입하여야 합니다.");
        rec::numSum(r, 33, {11, 12, 13, 44, 45, 46, 47, 48, 14, 15, 16, 17, 19, 20, 22, 24,
                            25, 40, 26, 41, 27, 49, 50, 28, 42, 51, 52, 53, 54, 55, 32},
                    "가 ", rec::NotEqualGwa);
        // Item 36 must equal 34 × 35 / 10000, truncated; with 34 = 50000 and 35 = 1000, item 36
        // must be 5000.
        if (r.W(36) != (zur::Ext(zur::checkedMul(r.W(34), r.W(35))) / zur::Ext(10000)).trunc())
            r.fail(r.C(36) + "(" + r.N(36) + ")이 " + r.C(34) + "(" + r.N(34) + ") x " + r.C(35) + "(" +
                   rec::scaledText(r.W(35), 2) + "%)과 " + "일치하지 않습니다.");
        rec::numSum(r, 39, {38, minus(36)}, "이 ", rec::NotEqualGwa);
        // A nonzero item 33 together with any nonzero item among 34, 36, 37, 38 and 39 fails,
        // because the two groups of items cannot both be filled.
        if (r.W(33) != 0 && rec::anyNonZero(r, {34, 36, 37, 38, 39}))
            r.fail(std::string("일반법인의 감면세액 항목과 ") + "조합법인 등의 감면세액 항목은 같이 입력할 수 없습니다.");
    });
}

bool UDF_RecSum_83A152(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        // Each amount item turns on its own required text items: 4 needs 2, 7 needs 3, 5 and 6,
        // and 9 needs 8.
        if (r.W(4) != 0) mandatory(r, 2, rec::NotEnteredGa);
        if (r.W(7) != 0) mandatory(r, 3, rec::NotEnteredGa);
        if (r.W(7) != 0) mandatory(r, 5, rec::NotEnteredGa);
        if (r.W(7) != 0) mandatory(r, 6, rec::NotEnteredGa);
        if (r.W(9) != 0) mandatory(r, 8, rec::NotEnteredGa);
        rec::numSum(r, 10, {4, 7, 9}, "이 ", rec::NotEqualGwa);
        // The test uses the text reading of item n, while the message shows its value reading.
        auto oneOrTwo = [&](int n) {
            if (r.T(n) != "1" && r.T(n) != "2") r.fail(r.C(n) + "(" + r.V(n) + ") 입력값은 '1', '2' 입니다.");
        };
        oneOrTwo(11);
        oneOrTwo(20);
        oneOrTwo(21);
        // Item 22 is optional; when given, it must not be below "2001" as text, and it must form a
        // valid first-of-year date, so "2000" fails.
        if (!r.T(22).empty() && (r.V(22) < "2001" || UDF_ChkDate(r.V(22) + "0101") != 0))
            rec::valueRow(r, 22, rec::NotValidGa);
        oneOrTwo(23);
        // For example, with 11 = "1", 20 = "1" and 21 = "2", neither branch holds, so item 24 must
        // be "2".
        const bool sme = (r.V(11) == "1" && r.V(20) == "1" && r.V(21) == "1") || (r.V(20) == "2" && r.V(23) == "1");
        if (r.V(24) != (sme ? "1" : "2")) rec::valueRow(r, 24, rec::NotValidGa);
    });
}
