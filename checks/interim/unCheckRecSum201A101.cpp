// Record check of the tax computation (83A101) in the interim return on own computation: the
// chain from income to the tax to pay for the half year, the declared rate against the rates
// of the business year, and the amounts such a return cannot declare.
#include <initializer_list>

#include "checks/RecordChecks.h"
#include "checks/interim/InterimRecord.h"
#include "checks/record/RecordFrame.h"
#include "checks/record/RuleRates.h"
#include "checks/record/RuleReads.h"
#include "checks/record/RuleSums.h"
#include "checks/record/RuleTaxChain.h"
#include "checks/record/RuleTexts.h"
#include "base/StrictNum.h"
#include "base/TaxRates.h"
#include "base/diverDB.h"

using rec::minus;
using rec::TRecCheck;
using rec::cv;

namespace {

const std::string NotNegative = "은 '0'보다 크거나 같아야 합니다.";

// A deduction from the income of the year (item `n`): 0 or more, 0 when the income (item 8)
// is negative, and otherwise at most the income left after the deductions `before`.
void deductionRule(TRecCheck& r, int n, std::initializer_list<int> before) {
    if (r.W(n) < 0) {
        r.fail(cv(r, n) + NotNegative);
        return;
    }
    if (r.W(8) < 0 && r.W(n) != 0) {
        r.fail(cv(r, n) + "은 " + cv(r, 8) + "이 음수이면 '0'이어야 합니다.");
        return;
    }
    int64_t left = r.W(8);
    std::string shown = cv(r, 8);
    for (int b : before) {
        left = zur::checkedSub(left, r.W(b));
        shown += " - " + cv(r, b);
    }
    if (left > 0 && r.W(n) > left) r.fail(cv(r, n) + "은 " + shown + "보다 작거나 같아야 합니다.");
}

}  // namespace

bool UDF_RecSum201_83A101(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                          const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::TExceptWording::InputItems);
    return r.run([&] {
        // 1: the corporation type of the interim header
        const auto type = rec::readRowByKey(DataModule1.Qry_Select2, "bnak1852", "corp_tp_cd", Keys);
        if (!type)
            r.failRaw(std::string(interim::OwnHeader) + "의 다른 오류로 인해 법인구분코드가 입력되지 않았습니다.");
        const std::string corpTp = type.value_or("1");
        // 2, 3: income of the year
        rec::numSum(r, 5, {2, 3, minus(4)}, "이 ", rec::NotEqualGwa);
        rec::numSum(r, 8, {5, 6, minus(7)}, "이 ", rec::NotEqualGwa);
        // 4 to 13: losses carried forward, non-taxable income and income deductions, then the base
        if (r.W(9) < 0)
            r.fail(cv(r, 9) + NotNegative);
        else if (r.W(8) < 0 && r.W(9) != 0)
            r.fail(cv(r, 9) + "은 " + cv(r, 8) + "이 음수이면 '0'이어야 합니다.");
        else if (r.W(8) > 0 && r.W(9) > r.W(8))
            r.fail(cv(r, 9) + "은 " + cv(r, 8) + "보다 작거나 같아야 합니다.");
        deductionRule(r, 10, {9});
        deductionRule(r, 11, {9, 10});
        rec::numSum(r, 12, {8, minus(9), minus(10), minus(11)}, "이 ", rec::NotEqualWa);
        // 14: the business year of the header sets the rates
        const auto [S, E] = rec::businessYear(r, DataModule1.Qry_Select, Keys, interim::OwnHeader);
        UDP_SetTaxRates(S, E);
        // 15, 16
        if (r.W(12) > 0) interim::declaredRateRule(r, 13, "과세표준금액(10)이 ", S);
        // 17 to 25: the tax chain
        rec::numSum(r, 18, {14, 17}, "가 ", rec::NotEqualGwa);
        if (r.W(19) > r.W(18)) r.fail(cv(r, 19) + "은 " + cv(r, 18) + "보다 작거나 같아야 합니다.");
        if (r.W(20) < 0)
            r.fail(cv(r, 20) + NotNegative);
        else
            rec::numSum(r, 20, {18, minus(19)}, "가 ", rec::NotEqualGwa);
        if (r.W(21) > r.W(20)) r.fail(cv(r, 21) + "은 " + cv(r, 20) + "보다 작거나 같아야 합니다.");
        rec::numSum(r, 23, {20, minus(21), 22}, "가 ", rec::NotEqualGwa);
        rec::numSum(r, 28, {24, 25, 26, 27}, "가 ", rec::NotEqualGwa);
        rec::numSum(r, 30, {28, 29}, "가 ", rec::NotEqualWa);
        if (zur::StrToInt(corpTp) != 2) rec::numSum(r, 32, {23, minus(30), 31}, "이 ", rec::NotEqualWa);
        // 26 to 32: the tax on the transfer of land, which stays 0 here (rule 44)
        rec::numSum(r, 36, {33, 34, minus(35)}, "이 ", rec::NotEqualGwa);
        if (r.W(36) > 0 && r.W(37) != 1000 && r.W(37) != 2000 && r.W(37) != 3000 && r.W(37) != 4000)
            r.fail(r.C(37) + "(" + rec::rate(r, 37) + "%)은 " + "과세표준금액(34)이 '0'보다 큰 경우 10%,20%,30% 또는 40% 입니다.");
        rec::numSum(r, 40, {38, minus(39)}, "이 ", rec::NotEqualGwa);
        rec::numSum(r, 43, {40, minus(41), 42}, "가 ", rec::NotEqualWa);
        rec::numSum(r, 46, {44, 45}, "가 ", rec::NotEqualGwa);
        rec::numSum(r, 47, {43, minus(46)}, "이 ", rec::NotEqualWa);
        rec::numSum(r, 48, {32, 47}, "가 ", rec::NotEqualGwa);
        // 33 to 39: the instalment and the tax to pay
        if (r.W(50) > 0)
            rec::numSum(r, 50, {48, minus(22), minus(31), minus(42), 29}, "이 ", "값과 일치하지 않습니다.");
        rec::numSum(r, 53, {51, 52}, "가 ", "값과 일치하지 않습니다.");
        rec::instalmentRangeRule(r, 50, 53);
        rec::numSum(r, 56, {48, minus(49), minus(53)}, "가 ", rec::NotEqualWa);
        rec::numSum(r, 56, {54, 55}, "가 ", rec::NotEqualGwa);
        // 40 to 42
        rec::shipProfitBaseRules(r, 12, 57, 58);
        // 43, 44
        rec::notNegativeItems(r, 2, 60, {2, 5, 8, 12, 32, 33, 34, 36, 47, 48, 54, 56, 58});
        for (int n : {24, 27, 29, 31, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 49})
            if (r.W(n) != 0) r.fail(cv(r, n) + "은(는) " + "중간예납 자기계산방식으로 제출시 입력할 수 없는 값입니다.");
    });
}
