// Record checks of the interim return on the previous-year basis: its header (81A250), its
// computation (83A250) and the application for tax credits (83A165), on which only the
// temporary investment credit may be claimed.
#include "checks/RecordChecks.h"
#include "checks/interim/InterimRecord.h"
#include "checks/record/RecordFrame.h"
#include "checks/record/RuleSums.h"
#include "checks/record/RuleTexts.h"
#include "base/ExtNum.h"
#include "base/StrictNum.h"

using rec::minus;
using rec::TRecCheck;
using rec::cv;

bool UDF_RecSum_81A250(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::TExceptWording::Plain);
    return r.run([&] { interim::headerRules(r, false); });
}

bool UDF_RecSum_83A250(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::TExceptWording::InputItems);
    return r.run([&] {
        interim::computationHeadRules(r, "1", "'1(직전사업년도)' 이어야 합니다.");
        // 14, 15: no rate on this basis; the item is read as a small number, then as an amount
        if (r.I(11) != 0) r.fail(r.C(11) + "(" + r.V(11) + ")은 '0'이어야 합니다.");
        if (r.W(11) != 0) r.fail(cv(r, 11) + "은 '0'이어야 합니다.");
        // 16 to 18: the previous year's tax and what was paid of it
        if (r.W(13) <= 0) r.fail(cv(r, 13) + "은 직전년도 기준으로 신고하실 경우 '0'보다 커야 합니다.");
        rec::numSum(r, 16, {13, minus(14), 15}, "이 ", rec::NotEqualGwa);
        rec::numSum(r, 19, {16, minus(17), minus(18)}, "이 ", rec::NotEqualGwa);
        // 19 to 21: the interim tax is six months of the previous year's, within 10 won
        const int64_t previous = r.W(19);
        const int32_t months = r.I(4);
        if (previous > 0 && months != 0) {
            // The 64-bit product divided in extended, cut.
            const int64_t expected = (zur::Ext(zur::checkedMul(previous, 6)) / zur::Ext(months)).trunc();
            if (!rec::withinBand(r.W(20), expected, -10, 10))
                r.fail(cv(r, 20) + "이 " + cv(r, 19) + " x 6 / " + r.C(4) + "(" + r.V(4) + ")±10(허용오차)와 일치하지 않습니다.");
        }
        if (previous > 0 && r.W(20) <= 0)
            r.fail(cv(r, 19) + "이 " + "'0'보다 큽니다. " + cv(r, 20) + "을 확인하십시오.");
        if (previous <= 0 && r.W(20) != 0)
            r.fail(cv(r, 19) + "이 " + "'0'보다 작거나 같으면, " + cv(r, 20) + "은 '0'이어야 합니다.");
        // 22, 23: the temporary investment credit deducted, never below 0
        if (zur::checkedSub(r.W(20), r.W(21)) >= 0)
            rec::numSum(r, 22, {20, minus(21)}, "이 ", rec::NotEqualGwa);
        else if (r.W(22) != 0)
            r.fail(cv(r, 20) + " - " + cv(r, 21) + "이 " + "'0'보다 작으면, " + cv(r, 22) + "은 '0'이어야 합니다.");
        interim::taxToPayRules(r, 22);
    });
}

bool UDF_RecSum101_83A165(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                          const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::TExceptWording::Plain);
    return r.run([&] {
        // 1: the total of every credit of the form
        std::vector<rec::Term> credits = {3, 5, 7};
        for (int n = 10; n <= 38; n += 2) credits.emplace_back(n);
        rec::numSum(r, 39, credits, "가 ", rec::NotEqualGwa);
        // 2: nothing but the temporary investment credit (items 25 and 26); the first item
        // that breaks the rule ends the test
        for (int n = 2; n <= 38; ++n) {
            if (n == 25 || n == 26) continue;
            const bool given = n == 8 ? !r.T(n).empty() : r.W(n) != 0;
            if (given) {
                r.failRaw("83A165(세액공제신청서) 서식은 중간예납_직전년도일 경우 코드37.임시투자세액공제 항목만 입력하셔야 합니다.");
                break;
            }
        }
    });
}
