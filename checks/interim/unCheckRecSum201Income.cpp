// Record checks of the standard income statements in the interim return on own computation:
// of a general corporation (83A115) and of a financial corporation (83A116). Totals against
// their items, the items the form dropped, and the groups of "other" accounts, whose amounts
// need their names and whose remainder needs all three named amounts.
#include "checks/RecordChecks.h"
#include "checks/interim/InterimRecord.h"
#include "checks/record/RecordFrame.h"
#include "checks/record/RuleMandatory.h"
#include "checks/record/RuleReads.h"
#include "checks/record/RuleSums.h"
#include "checks/record/RuleTexts.h"
#include "base/diverDB.h"

using rec::minus;
using rec::stmtSum;
using rec::TRecCheck;

namespace {

constexpr auto Plain = rec::TExceptWording::Plain;

// The corporation kind of the interim header, read afresh for every record; without the
// header the row that blames it, and the kind "1". Corporations of kind "50" are taxed on
// their net income, so their statement's net income is not tied to the income before tax.
std::string interimCorpKind(TRecCheck& r) {
    const auto kind = rec::readRowByKey(DataModule1.Qry_Select, "bnak1852", "corp_kd_cd", r.keys());
    if (kind) return *kind;
    r.failRaw(std::string(interim::OwnHeader) + "의 다른 오류로 인해 법인종류별구분이 입력되지 않았습니다.");
    return "1";
}

}  // namespace

bool UDF_RecSum201_83A115(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                          const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        const std::string kind = interimCorpKind(r);
        stmtSum(r, 2, {3, 4, 5, 6, 7, 8, 9});
        stmtSum(r, 10, {11, 16});
        stmtSum(r, 11, {12, 13, minus(14), minus(15)});
        stmtSum(r, 16, {17, 18, minus(19), minus(20)});
        stmtSum(r, 21, {2, minus(10)});
        stmtSum(r, 22, {23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 85, 86, 87}, " 는 ");
        stmtSum(r, 38, {21, minus(22)});
        stmtSum(r, 54, {97, 99, 101, 102}, " 는 ");
        stmtSum(r, 39, {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 95, 75, 76, 77});
        stmtSum(r, 72, {105, 107, 109, 110}, " 는 ");
        stmtSum(r, 55, {56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 103, 80});
        rec::deletedItems(r, {73, 74, 78, 79, 81});
        stmtSum(r, 82, {38, 39, minus(55)});
        if (kind != "50") stmtSum(r, 84, {82, minus(83)});
        const rec::AccountGroup groups[] = {
            {"기타판매비와관리비의 (라)항목의 금액(", 89, 91, 93, 94},
            {"기타영업외수익의 (라)항목의 금액(", 97, 99, 101, 102},
            {"기타영업외비용의 (라)항목의 금액(", 105, 107, 109, 110},
        };
        for (const auto& g : groups) rec::accountGroup(r, g);
    });
}

bool UDF_RecSum201_83A116(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                          const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        const std::string kind = interimCorpKind(r);
        stmtSum(r, 2, {3, 10, 11, 14, 15, 16, 17, 115, 116});
        stmtSum(r, 115, {12, 51});
        stmtSum(r, 116, {13, 53});
        stmtSum(r, 3, {4, 5, 6, 7, 8, 9});
        stmtSum(r, 17, {76, 78, 80, 81}, " 는 ");
        stmtSum(r, 18, {19, 25, 28, 29, 30, 31, 32, 33, 46, 117, 118});
        stmtSum(r, 19, {20, 21, 22, 23, 24});
        stmtSum(r, 117, {26, 58});
        stmtSum(r, 118, {27, 59});
        stmtSum(r, 33, {34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 82, 83, 84});
        stmtSum(r, 45, {86, 88, 90, 91}, " 는 ");
        stmtSum(r, 46, {93, 95, 97, 98}, " 는 ");
        stmtSum(r, 47, {2, minus(18)});
        stmtSum(r, 48, {49, 50, 52, 99, 54, 65, 66, 67});
        stmtSum(r, 54, {101, 103, 105, 106}, " 는 ");
        stmtSum(r, 55, {56, 57, 60, 61, 107, 62, 70});
        stmtSum(r, 62, {109, 111, 113, 114}, " 는 ");
        rec::deletedItems(r, {63, 64, 68, 69, 71});
        stmtSum(r, 72, {47, 48, minus(55)});
        if (kind != "50") stmtSum(r, 74, {72, minus(73)});
        const rec::AccountGroup groups[] = {
            {"기타영업수익의 (라)항목의 금액(", 76, 78, 80, 81},
            {"기타판매비와일반관리비의 (라)항목의 금액(", 86, 88, 90, 91},
            {"기타영업비용의 (라)항목의 금액(", 93, 95, 97, 98},
            {"기타영업외수익의 (라)항목의 금액(", 101, 103, 105, 106},
            {"기타영업외비용의 (라)항목의 금액(", 109, 111, 113, 114},
        };
        for (const auto& g : groups) rec::accountGroup(r, g);
    });
}
