// Record checks of the applications for tax credits (83A165) and tax reductions (83A166);
// both serve the regular return and the interim return on own computation alike.
#include "checks/record/unCheckRecSum007_10.h"

#include "checks/record/RecordFrame.h"
#include "checks/record/RuleMandatory.h"
#include "checks/record/RuleSums.h"
#include "checks/record/RuleTexts.h"

using rec::Fmt;
using rec::TRecCheck;

namespace {

constexpr auto Plain = rec::TExceptWording::Plain;

}  // namespace

bool UDF_RecSum_83A165(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        // Every summand, the last included, is followed by " + " in this form's message.
        rec::numSum(r, 39, {3, 7, 12, 16, 18, 20, 22, 24, 26, 30, 32, 34, 41, 43, 45, 47, 49}, "이 ",
                    " + 과 일치하지 않습니다.");
        rec::zeroItemsRule(r, {13, 14, 27, 28, 4, 5, 9, 10, 35, 36, 37, 38}, Fmt::N, rec::DeletedItemsNotAllowed);
    });
}

bool UDF_RecSum_83A166(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        rec::numSum(r, 39, {3, 5, 7, 9, 11, 13, 16, 18, 20, 41, 24, 43, 26, 28, 30, 32, 34, 38, 45, 47}, "이 ",
                    rec::NotEqualGwa);
        rec::zeroItemsRule(r, {21, 22}, Fmt::N, rec::DeletedItemsNotAllowed);
    });
}
