// Record checks of the research and human-resources development costs: the costs of the year
// (83A181) and their increase and the tax credit (84A181), which follows the corporation kind
// of the return.
#include "checks/record/unCheckRecSum009.h"

#include <initializer_list>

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

using rec::capVal;
using rec::cv;
using rec::Fmt;
using rec::numSum;
using rec::TRecCheck;

namespace {

// Items that may not be negative: one row per negative item, in the order given.
void nonNegative(TRecCheck& r, std::initializer_list<int> items) {
    // Each negative item gives its own row, tested on its whole value W(n).
    for (int n : items)
        if (r.W(n) < 0) r.fail(cv(r, n) + "은(는) " + "음수를 입력할 수 없는 항목이므로 '0'보다 크거나 같아야 합니다.");
}

// A preceding period of 84A181: its amount a with its start s and end e.
void periodRules(TRecCheck& r, int a, int s, int e) {
    // The text of the two dates is built once, for both rows that name them.
    const std::string dates = capVal(r, s, Fmt::V) + "과 " + capVal(r, e, Fmt::V);
    const bool noDates = r.T(s).empty() && r.T(e).empty();
    // A nonzero amount needs both dates. Each given date is then validated on its own, so an empty
    // date is reported only by the row above.
    if (r.W(a) != 0) {
        if (r.T(s).empty() || r.T(e).empty()) r.fail(cv(r, a) + " 이 '0'이 아닐 경우 " + dates + "을 입력해야 합니다.");
        rec::optionalDate(r, s, rec::NotValidI);
        rec::optionalDate(r, e, rec::NotValidI);
        // A start without an end sorts after it too.
        if (!noDates && r.T(s) > r.T(e))
            r.fail(capVal(r, s, Fmt::V) + " => " + capVal(r, e, Fmt::V) + " " + "의 기간 범위가 잘못 되었습니다.");
    }
    // A zero amount that carries dates fails only while item 14, the four-year total, is 0 as
    // well. With a nonzero total, a zero period may keep its dates.
    if (r.W(a) == 0 && r.W(14) == 0 && !noDates) r.fail(cv(r, a) + "이 '0'일 때 " + dates + "을 입력할 수 없습니다.");
}

// The average of the preceding four years of item `total`, over the months of item 16 and
// scaled to the months of the year (item 17), within 1 won.
void averageRule(TRecCheck& r, int average, int total) {
    if (r.F(16) == 0) return;
    // Worked: total 4,000,000 with 16 = 48 and 17 = 12 gives 4,000,000 x 1 x 0.25 x 1 = 1,000,000.
    // With 16 = 24 the result doubles to 2,000,000. With 17 = 6 it halves.
    const int64_t t =
        (r.X(total) * (zur::Ext(48) / r.X(16)) * zur::Ext(0.25L) * (r.X(17) / zur::Ext(12))).trunc();
    // The entered average may differ from t by 1 either way.
    if (!rec::withinBand(r.X(average), t, -1, 1))
        r.fail(cv(r, average) + "이 " + cv(r, total) + " x ( 48 /" + cv(r, 16) + " ) x ( 1 / 4 ) x ( " + cv(r, 17) +
               " / 12 )±1(허용오차)" + rec::NotEqualWa);
}

// A credit: the amount times the rate item (two implied decimals), within 10,000 won.
void creditRule(TRecCheck& r, int credit, int amount, int rate) {
    // Worked: amount 10,000,000 at rate 1500 gives 10,000,000 x 0.15 = 1,500,000. Any credit from
    // 1,490,000 to 1,510,000 passes.
    const int64_t expected = (r.X(amount) * (r.X(rate) / zur::Ext(10000))).trunc();
    if (!rec::withinBand(r.X(credit), expected, -10000, 10000))
        r.fail(cv(r, credit) + "이 " + cv(r, amount) + " x " + r.C(rate) + "(" + rec::rateF(r, rate) +
               "%) ±10000(허용오차)" + rec::NotEqualGwa);
}

// Only these four kind codes count as SME. Every other code, and the empty one, counts as general.
bool isSme(const std::string& kind) { return rec::inSet(kind, {"11", "21", "30", "60"}); }

}  // namespace

bool UDF_RecSum_83A181(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        rec::serialRule(r, 2);
        // Items 4, 6, 8 and 10 must be empty as texts. Item 11 must be 0 as a number.
        for (int n : {4, 6, 8, 10})
            if (!r.T(n).empty()) r.fail(r.C(n) + "항목(" + r.V(n) + ")은 삭제된 항목이므로 입력할 수 없습니다.");
        if (r.F(11) != 0) r.fail(r.C(11) + "항목(" + r.N(11) + ")은 삭제된 항목이므로 입력할 수 없습니다.");
        // Item 3 is demanded on detail lines only.
        if (r.T(2) != "999999") rec::mandatory(r, 3, rec::NotEnteredI);
        // Item 14 = 5 + 7 + 9 + 16 + 12, and item 13 = 14 + 15.
        numSum(r, 14, {5, 7, 9, 16, 12}, "가 ", rec::NotEqualWa);
        numSum(r, 13, {14, 15}, "가 ", rec::NotEqualWa);
        rec::zeroItemsRule(r, {11}, Fmt::N, rec::DeletedItemsNotAllowed);
        nonNegative(r, {5, 7, 9, 12, 13, 14, 15, 16});
    });
}

bool UDF_RecSum_84A181(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        // The corporation kind K; a return without one counts as a general enterprise.
        std::string K = rec::corpKind(r.keys());
        // With "00" cleared, the kind shows as empty in the messages, and isSme sees an empty
        // kind.
        if (K == "00") K.clear();
        const bool sme = isSme(K);

        // The first period is checked before the months rule and the other periods, so its rows
        // come first.
        periodRules(r, 4, 2, 3);
        // The months of the year are read whole when the first year has an amount.
        if (r.W(14) == 0 && (r.W(4) != 0 ? r.I(17) != 0 : r.F(17) != 0))
            r.fail(r.C(14) + "(" + std::to_string(r.W(14)) + ")가 '0' 이면  " + r.C(17) + "(" +
                   std::to_string(r.W(17)) + ")가 '0' 이어야 합니다.  ");
        periodRules(r, 7, 5, 6);
        periodRules(r, 10, 8, 9);
        periodRules(r, 13, 11, 12);

        // parts is true when a period's amount differs from its general part plus its SME part.
        const auto parts = [&](int period, int general, int sm) {
            return r.W(period) != zur::checkedAdd(r.W(general), r.W(sm));
        };
        // The || stops at the first mismatching period, so any number of mismatches gives one row.
        if (parts(4, 29, 33) || parts(7, 30, 34) || parts(10, 31, 35) || parts(13, 32, 36))
            r.fail(std::string("직전4년간발생합계액_기간별(1~4)의 각각의 합계는 직전4년간발생합계액_기간별(1~4) 일반비용 + ") +
                   "직전4년간발생합계액_기간별(1~4) 중소위탁과 같아야 합니다.");
        // Item 14 must be the sum of the four period amounts.
        numSum(r, 14, {4, 7, 10, 13}, "가 ", rec::NotEqualGwa);
        if (r.I(16) > 48 || r.I(16) < 0) rec::valueRow(r, 16, "는 '0' ~ '48'개월입니다.");
        // The test lets 0 months through although the message names 1 to 12.
        if (r.I(17) > 12 || r.I(17) < 0) rec::valueRow(r, 17, "는'1' ~ '12'개월입니다.");
        // Average 39 comes from total 37, and average 40 from total 38. Both are skipped when item
        // 16 is 0.
        averageRule(r, 39, 37);
        averageRule(r, 40, 38);
        // This covers the case that averageRule skips: with no months in item 16, item 15 must be
        // 0.
        if (r.F(16) == 0 && r.W(15) != 0)
            r.fail(capVal(r, 16, Fmt::V) + "가 '0' 인 경우 " + capVal(r, 15, Fmt::V) + "은 '0'이어야 합니다.");
        numSum(r, 15, {39, 40}, "가 ", rec::NotEqualGwa);
        // Rate 20 must be 1500 hundredths, which is 15%.
        if (r.I(20) != 1500) r.fail(r.C(20) + "(" + rec::rateF(r, 20) + "%)의 값은 15% 이어야 합니다.");
        creditRule(r, 21, 19, 20);
        // Item 24 must read exactly "00000" as a value.
        if (r.V(24) != "00000") rec::valueRow(r, 24, "의 값은 '0' 이 아니면 오류입니다.");
        // The credits 45 and 48 each follow their own amount and rate, and item 25 must be their
        // sum.
        creditRule(r, 45, 43, 44);
        creditRule(r, 48, 46, 47);
        numSum(r, 25, {45, 48}, "이 ", rec::NotEqualGwa);

        const std::string kindText = "(법인구분:" + K + ")일 경우 ";
        // An SME may use items 19 and 21 but not 49 and 55. A general enterprise is the other way
        // round.
        if (!sme && (r.F(19) != 0 || r.F(21) != 0))
            r.fail("일반기업" + kindText + cv(r, 19) + " 또는 " + cv(r, 21) + "이 " +
                   "입력되면 오류입니다.(중소기업만 입력가능합니다.)");
        if (sme && (r.F(49) != 0 || r.F(55) != 0))
            r.fail("중소기업" + kindText + cv(r, 49) + " 또는 " + cv(r, 55) + "이 " +
                   "입력되면 오류입니다.(중소기업외의 기업만 입력가능합니다.)");
        // For an SME, item 27 must match item 21 or item 25.
        if (sme && r.F(27) != r.F(21) && r.F(27) != r.F(25))
            r.fail(cv(r, 27) + "은 중소기업" + kindText + cv(r, 21) + ", " + cv(r, 25) + " 중 하나와 일치해야 합니다.");
        if (!sme) {
            if (r.F(27) != r.F(25) && r.F(27) != r.F(55))
                r.fail(cv(r, 27) + "은 " + "일반기업" + kindText + cv(r, 25) + ", " + cv(r, 55) +
                       " 중 하나와 일치해야 합니다.");
            // Item 50 must be above 0 and item 51 must not be negative. These apply to general
            // enterprises only.
            if (r.F(50) <= 0) rec::valueRow(r, 50, " 0보다  커야 합니다.");
            if (r.F(51) < 0) rec::valueRow(r, 51, " 0 이상이어야 합니다.");
            if (r.V(52) != "00300") r.fail(r.C(52) + "(" + rec::rateF(r, 52) + "%)" + "의 값은 3% 이어야 합니다.");
            // The rates are turned into per cent. Worked: 52 = 300 and 53 = 300 give 3 + 3 = 6,
            // which passes. With 53 = 301, item 53 alone exceeds 3.
            const zur::Ext rate52 = r.X(52) / zur::Ext(100);
            const zur::Ext rate53 = r.X(53) / zur::Ext(100);
            if (rate53 > zur::Ext(3))
                r.fail(r.C(53) + "(" + rec::rateF(r, 53) + "%)" + "의 값은 3%를 초과할 수 없습니다.");
            if (rate52 + rate53 > zur::Ext(6))
                r.fail(r.C(52) + "(" + rec::rateF(r, 52) + "%) +" + r.C(53) + "(" + rec::rateF(r, 53) + "%)" +
                       "의 값은 6%를 초과할 수 없습니다.");
            creditRule(r, 55, 49, 54);
        }
        // A negative item 41 forces item 43 to 0, and a negative item 42 forces item 46 to 0.
        if (r.F(41) < 0 && r.F(43) != 0)
            r.fail(cv(r, 43) + "은 " + cv(r, 41) + "이 " + "'0'보다 작을 경우 '0'이어야 합니다.");
        if (r.F(42) < 0 && r.F(46) != 0)
            r.fail(cv(r, 46) + "은 " + cv(r, 42) + "이 " + "'0'보다 작을 경우 '0'이어야 합니다.");
        // Rate 44 may be 40% or 50%. Rate 47 must be 50%.
        if (!rec::inSet(r.V(44), {"04000", "05000"}))
            r.fail(r.C(44) + "(" + rec::rateF(r, 44) + "%)" + "의 값은 40%이거나 중소기업인 경우 50% 이여야 합니다.");
        if (r.V(47) != "05000")
            r.fail(r.C(47) + "(" + rec::rateF(r, 47) + "%)" + "의 값은 중소기업인 경우 50% 이여야 합니다.");
        // When both items 41 and 42 are not negative, item 23 must equal item 18.
        if (r.F(41) >= 0 && r.F(42) >= 0 && r.F(23) != r.F(18))
            r.fail(cv(r, 23) + "은 " + cv(r, 41) + "과 " + cv(r, 42) + "이 둘 다 0보다 크거나 같을 때" + cv(r, 18) + "와 " +
                   "같지 않으면 오류입니다.");
        // Exactly one of items 19 and 49 must be nonzero. Both set, or neither, gives a row.
        if (r.F(19) != 0 && r.F(49) != 0) r.fail(cv(r, 19) + ", " + cv(r, 49) + " 중 1개 항목만 입력 가능합니다.");
        if (r.F(19) == 0 && r.F(49) == 0)
            r.fail(cv(r, 19) + ", " + cv(r, 49) + " 중 1개 항목은 반드시 입력되어야 합니다.");
        nonNegative(r, {4,  7,  10, 13, 14, 15, 16, 17, 19, 20, 21, 23, 24, 25, 27, 29, 30, 31, 32, 33, 34,
                        35, 36, 37, 38, 39, 40, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55});
    });
}
