// Record check of the reduction of employment-creating start-ups (83A174): its dates, the
// employee counts, the additional rate that follows the growth of the staff, the total rate
// and the reduction.
#include "checks/record/unCheckRecSum008.h"

#include <algorithm>

#include "checks/record/RecordFrame.h"
#include "checks/record/RuleMandatory.h"
#include "checks/record/RuleRates.h"
#include "checks/record/RuleTexts.h"
#include "base/ExtNum.h"
#include "base/StrictNum.h"
#include "base/comlib.h"

using rec::TRecCheck;

namespace {

// A computed number as the messages of this form show it: two decimals and separators.
std::string twoDecimals(long double v) { return UDF_FormatNum(0, 2, rec::shortestText(v)); }

}  // namespace

bool UDF_RecSum_83A174(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        rec::givenDate(r, 2, rec::NotEnteredI, rec::NotValidI);
        rec::givenDate(r, 3, rec::NotEnteredGa, rec::NotValidGa, "01");
        if (r.W(7) <= 0) rec::valueRow(r, 7, "는 '0'이하일 수 없습니다.");
        if (r.W(8) < 0) rec::valueRow(r, 8, "는 음수일 수 없습니다.");

        // The additional rate of item 6 when the staff grew (item 7 this year, item 8 the year
        // before): half the growth rate within one percentage point, at most 50 %, in
        // hundredths of a per cent as the rate items hold it.
        const bool grew = r.W(8) != 0 && r.W(7) > 0 && r.W(8) > 0 && r.W(8) < r.W(7);
        if (grew) {
            if (r.F(6) > 5000) {
                r.fail(r.C(6) + "(" + rec::rateF(r, 6) + "%)의 " + "한도값은 '50%'입니다.");
            } else {
                // The growth held as a double, halved and in hundredths of a per cent, cut:
                // a growth of 3 % gives 149.
                const zur::Ext q = ((r.X(7) - r.X(8)) / r.X(8)).asDouble();
                const int64_t x = (q * zur::Ext(50) / zur::Ext(100) * zur::Ext(100) * zur::Ext(100)).trunc();
                const zur::Ext lo(std::min<int64_t>(5000, zur::checkedSub(x, 100)));
                const zur::Ext hi(std::min<int64_t>(5000, zur::checkedAdd(x, 100)));
                const zur::Ext rate6 = r.X(6);
                if (rate6 < lo || rate6 > hi)
                    r.fail(r.C(6) + "(" + twoDecimals(r.F(6) / 100) + "%)이 " + "( ( " + r.C(7) + "(" +
                           twoDecimals(r.F(7)) + ") - " + r.C(8) + "(" + twoDecimals(r.F(8)) + ") ) / " + r.C(8) +
                           "(" + twoDecimals(r.F(8)) + ") ) " +
                           "x 50 / 100 ±1(%) 또는, 50% 한도 중 작은 요율과 일치하지 않습니다.");
            }
        }
        if (r.W(8) != 0 && r.W(7) > 0 && r.W(8) > 0 && r.W(8) >= r.W(7) && r.F(6) != 0)
            r.fail(r.C(6) + "(" + rec::rateF(r, 6) + "%)은 " + r.C(7) + "(" + twoDecimals(r.F(7) / 100) + ") - " +
                   r.C(8) + "(" + twoDecimals(r.F(8) / 100) + ")값이 음수일때 " + "'0'이어야 합니다.");
        if (r.W(8) == 0 && r.V(6) != "00000")
            r.fail(r.C(8) + "(" + rec::rateF(r, 8) + ")이 '0' 일때 " + r.C(6) + "(" + rec::rateF(r, 6) +
                   "%)은 '0'이 아니면 오류입니다.");

        const auto R = [&](int n) { return r.C(n) + "(" + rec::rateF(r, n); };
        if (r.W(9) != zur::checkedAdd(r.W(5), r.W(6)))
            r.fail(R(9) + "%)이 " + R(5) + "%) + " + R(6) + "%)" + rec::NotEqualGwa);
        const int64_t reduction = (r.X(4) * (r.X(9) / zur::Ext(10000))).trunc();
        if (r.W(10) != reduction)
            r.fail(rec::cv(r, 10) + "가 " + rec::cv(r, 4) + " x " + r.C(9) + "(" + rec::scaledText(r.I(9), 2) + "%)" +
                   rec::NotEqualWa);
    });
}
