// Record checks of the interim return on own computation: its header (81A350) and its
// computation (83A350), whose declared rate is tested against the rates of the business year.
#include "checks/RecordChecks.h"
#include "checks/interim/InterimRecord.h"
#include "checks/record/RecordFrame.h"
#include "checks/record/RuleReads.h"
#include "checks/record/RuleSums.h"
#include "checks/record/RuleTexts.h"
#include "base/TaxRates.h"
#include "base/diverDB.h"

using rec::minus;
using rec::TRecCheck;
using rec::cv;

bool UDF_RecSum_81A350(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::TExceptWording::Plain);
    return r.run([&] { interim::headerRules(r, true); });
}

bool UDF_RecSum_83A350(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::TExceptWording::InputItems);
    return r.run([&] {
        interim::computationHeadRules(r, "2", "'2(자기계산)' 이어야 합니다.");
        // 14: the business year of the header stored before this line sets the rates
        const auto [S, E] = rec::businessYear(r, DataModule1.Qry_Select, Keys, interim::OwnHeader);
        UDP_SetTaxRates(S, E);
        // 15, 16: the declared rate
        if (r.W(12) > 0) interim::declaredRateRule(r, 11, cv(r, 12) + "이 ", S);
        // 17: a computed tax needs a tax base
        if (r.W(13) > 0 && r.W(12) <= 0)
            r.fail(cv(r, 13) + "이 '0' 보다 클 경우 " + cv(r, 12) + "은 '0' 보다 작거나 같을 수 없습니다.");
        // 18 to 23: the previous-year lines stay 0; the interim tax is the computed tax less
        // what was deducted and paid
        for (int n : {15, 16, 19})
            if (r.W(n) != 0) r.fail(cv(r, n) + "은 '0'이어야 합니다.");
        rec::numSum(r, 20, {13, minus(14), minus(17), minus(18)}, "이 ", rec::NotEqualGwa);
        for (int n : {21, 22})
            if (r.W(n) != 0) r.fail(cv(r, n) + "은 '0'이어야 합니다.");
        interim::taxToPayRules(r, 20);
    });
}
