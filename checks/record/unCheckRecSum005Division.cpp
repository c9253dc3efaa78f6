// Record checks of the adjustment of the valuation gain on a merger or division (83A145) and
// the statement of physical division (83A146, 84A146).
#include "checks/record/unCheckRecSum005Division.h"

#include <algorithm>

#include "checks/record/RecordFrame.h"
#include "checks/record/RuleCodes.h"
#include "checks/record/RuleMandatory.h"
#include "checks/record/RuleSerials.h"
#include "checks/record/RuleSums.h"
#include "checks/record/RuleTexts.h"
#include "base/StrictNum.h"
#include "base/comlib.h"

using rec::minus;
using rec::TRecCheck;
using rec::mandatory;

namespace {

// The wording style handed to every TRecCheck built in this file.
constexpr auto Plain = rec::TExceptWording::Plain;

}  // namespace

// Each rule runs inside the lambda given to r.run, and a broken rule reports through r.fail; the
// function returns whatever r.run returns.
bool UDF_RecSum_83A145(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        // Item 2 is compared as text, so only "1" or "2" pass; an empty value or "3" fails.
        if (r.V(2) != "1" && r.V(2) != "2") r.fail(r.C(2) + "을 확인하십시오.");
        // Items 4 and 5 are tied to items 12 and 18, which are themselves checked against the row
        // items further down, so one wrong row amount can be reported twice.
        rec::numSum(r, 4, {12}, "이 ", rec::NotEqualGwa);
        rec::numSum(r, 5, {18}, "이 ", rec::NotEqualGwa);
        // Items 6, 3, 4 and 5 as decimal numbers: the product over item 5 in extended, cut.
        if (r.W(5) != 0 && r.X(6) != zur::Ext((r.X(3) * r.X(4) / r.X(5)).trunc()))
            r.fail(r.C(6) + "(" + r.N(6) + ")이 " + r.C(3) + "(" + r.N(3) + ") * " + r.C(4) + "(" + r.N(4) + ") / " +
                   r.C(5) + "(" + r.N(5) + ")" + rec::NotEqualGwa);
        // Item 7 is compared with item 6, which carries the truncated product into the difference
        // on the next line.
        rec::numSum(r, 7, {6}, "이 ", rec::NotEqualGwa);
        // The three row pairs (8,7), (11,10) and (14,13) each give a difference in items 9, 12 and
        // 15.
        rec::numSum(r, 9, {8, minus(7)}, "이 ", rec::NotEqualGwa);
        rec::numSum(r, 12, {11, minus(10)}, "이 ", rec::NotEqualGwa);
        rec::numSum(r, 15, {14, minus(13)}, "이 ", rec::NotEqualGwa);
        // Items 16 to 18 are column totals: 10+13, 11+14 and 12+15.
        rec::numSum(r, 16, {10, 13}, "가 ", rec::NotEqualGwa);
        rec::numSum(r, 17, {11, 14}, "가 ", rec::NotEqualGwa);
        rec::numSum(r, 18, {12, 15}, "가 ", rec::NotEqualGwa);
    });
}

// Checks the physical-division statement: a digit item, two particulars blocks, a date and a chain
// of amounts ending in item 23.
bool UDF_RecSum_83A146(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        rec::digitsRule(r, 2);
        for (int first : {3, 9}) rec::particulars(r, first, rec::NotEnteredI);
        // A nonzero result from UDF_ChkDate marks the text of item 15 as an invalid date.
        if (UDF_ChkDate(r.T(15)) != 0) rec::valueRow(r, 15, rec::NotValidGa);
        rec::numSum(r, 19, {17}, "이 ", rec::NotEqualGwa);
        // Item 21 must equal the smaller of items 19 and 20; for example, with 19 = 500 and 20 =
        // 300, item 21 must be 300.
        if (r.W(21) != std::min(r.W(19), r.W(20)))
            r.fail(r.C(21) + "(" + r.N(21) + ")이 " + r.C(19) + "(" + r.N(19) + ")과 " + r.C(20) + "(" + r.N(20) +
                   ") 중 작은금액과 " + "일치하지 않습니다.");
        rec::numSum(r, 23, {22, minus(21)}, "이 ", rec::NotEqualGwa);
    });
}

// The serial in item 3 is checked before the early returns, so even rows skipped later have their
// serial tested.
bool UDF_RecSum_84A146(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        rec::digitsRule(r, 2);
        if (!rec::serialOk(r, 3, rec::SerialKind::Digits6)) rec::valueRow(r, 3, rec::CheckReul);
        // When items 7, 8 and 9 are all zero, no further rule applies to the row.
        if (!rec::anyNonZero(r, {7, 8, 9})) return;
        // Serial "999999" also ends the checks here, after the serial test above.
        if (r.V(3) == "999999") return;
        mandatory(r, 4, " 이 입력되지 않았습니다.");
        mandatory(r, 5, " 이 입력되지 않았습니다.");
        // The form speaks of an absolute value, but the difference is compared with its sign.
        if (r.W(9) != zur::checkedSub(r.W(7), r.W(8)))
            r.fail(r.C(9) + "(" + r.N(9) + ")이 {" + r.C(7) + "(" + r.N(7) + ") - " + r.C(8) + "(" + r.N(8) + ")}" +
                   "의 절대값과 일치하지 않습니다.");
    });
}
