// Record checks of the adjustment of the valuation gain on a merger or division (83A145) and
// the statement of physical division (83A146, 84A146).
#include "checks/record/unCheckRecSum005_10.h"

#include <algorithm>

#include "checks/record/RecordFrame.h"
#include "checks/record/RuleHelpers.h"
#include "checks/record/RuleHelpers10.h"
#include "checks/record/RuleHelpers11.h"
#include "checks/record/RuleHelpers8.h"
#include "core/StrictNum.h"
#include "core/comlib.h"

using rec::Fmt;
using rec::minus;
using rec::TRecCheck;
using rec11::mandatory;
using rec8::checkPlease;

namespace {

// The wording style handed to every TRecCheck in this file.
constexpr auto Plain = rec::TExceptWording::Plain;
// The common "does not match" ending for the sum rules and the product check below.
const std::string NotEqual = "과 일치하지 않습니다.";

}  // namespace

// Runs each rule inside r.run and returns its result; a broken rule reports through r.fail and
// later rules still follow.
bool UDF_RecSum_83A145(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        // Item 2 is compared as text, so only "1" or "2" pass.
        if (r.V(2) != "1" && r.V(2) != "2") r.fail(r.C(2) + "을 확인하십시오.");
        // Items 4 and 5 are checked against the totals 12 and 18, which lines further down check
        // against the row items.
        rec::sumRule(r, {4, {12}, Fmt::N, "이 ", NotEqual});
        rec::sumRule(r, {5, {18}, Fmt::N, "이 ", NotEqual});
        // When item 5 is zero, the product check is skipped, which avoids a division by zero;
        // otherwise item 6 must equal zur::mulDivTrunc of items 3, 4 and 5.
        if (r.W(5) != 0 && r.W(6) != zur::mulDivTrunc(r.W(3), r.W(4), r.W(5)))
            r.fail(r.C(6) + "(" + r.N(6) + ")이 " + r.C(3) + "(" + r.N(3) + ") * " + r.C(4) + "(" + r.N(4) + ") / " +
                   r.C(5) + "(" + r.N(5) + ")" + NotEqual);
        rec::sumRule(r, {7, {6}, Fmt::N, "이 ", NotEqual});
        // Items 9, 12 and 15 are differences within the pairs (8,7), (11,10) and (14,13).
        rec::sumRule(r, {9, {8, minus(7)}, Fmt::N, "이 ", NotEqual});
        rec::sumRule(r, {12, {11, minus(10)}, Fmt::N, "이 ", NotEqual});
        rec::sumRule(r, {15, {14, minus(13)}, Fmt::N, "이 ", NotEqual});
        // Items 16 to 18 are column totals: 10+13, 11+14 and 12+15.
        rec::sumRule(r, {16, {10, 13}, Fmt::N, "가 ", NotEqual});
        rec::sumRule(r, {17, {11, 14}, Fmt::N, "가 ", NotEqual});
        rec::sumRule(r, {18, {12, 15}, Fmt::N, "가 ", NotEqual});
    });
}

bool UDF_RecSum_83A146(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        // Item 2 must be numeric text; otherwise checkPlease reports it.
        if (!UDF_IsNumber(r.T(2))) checkPlease(r, 2);
        // The same particulars rule runs for the block starting at item 3 and for the block
        // starting at item 9.
        for (int first : {3, 9}) rec10::particulars(r, first, "이 입력되지 않았습니다.");
        // A nonzero result from UDF_ChkDate rejects item 15, and the message shows the raw value.
        if (UDF_ChkDate(r.T(15)) != 0) r.fail(r.C(15) + "(" + r.V(15) + ")가 올바르지 않습니다.");
        rec::sumRule(r, {19, {17}, Fmt::N, "이 ", NotEqual});
        // Item 21 must be the smaller of 19 and 20; with 19 = 500 and 20 = 300, item 21 must be
        // 300.
        if (r.W(21) != std::min(r.W(19), r.W(20)))
            r.fail(r.C(21) + "(" + r.N(21) + ")이 " + r.C(19) + "(" + r.N(19) + ")과 " + r.C(20) + "(" + r.N(20) +
                   ") 중 작은금액과 " + "일치하지 않습니다.");
        rec::sumRule(r, {23, {22, minus(21)}, Fmt::N, "이 ", NotEqual});
    });
}

bool UDF_RecSum_84A146(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        if (!UDF_IsNumber(r.T(2))) checkPlease(r, 2);
        // The serial is tested before the early returns, so every row gets this check.
        if (!rec::serialOk(r, 3, rec::SerialKind::Digits6)) checkPlease(r, 3);
        // A row whose items 7, 8 and 9 are all zero, or whose serial is "999999", skips the
        // mandatory and difference checks.
        if (!rec::anyNonZero(r, {7, 8, 9})) return;
        if (r.V(3) == "999999") return;
        mandatory(r, 4, " 이 입력되지 않았습니다.");
        mandatory(r, 5, " 이 입력되지 않았습니다.");
        // The form speaks of an absolute value, but the difference is compared with its sign.
        if (r.W(9) != zur::checkedSub(r.W(7), r.W(8)))
            r.fail(r.C(9) + "(" + r.N(9) + ")이 {" + r.C(7) + "(" + r.N(7) + ") - " + r.C(8) + "(" + r.N(8) + ")}" +
                   "의 절대값과 일치하지 않습니다.");
    });
}
