// Record checks of the standard balance sheets in the interim return on own computation:
// the assets (83A112) and the liabilities and equity (83A113) of a general corporation and
// the balance sheet of a financial corporation (83A114), every total against its items.
#include "checks/RecordChecks.h"
#include "checks/record/RecordFrame.h"
#include "checks/record/RuleMandatory.h"
#include "checks/record/RuleSums.h"
#include "checks/record/RuleTexts.h"

using rec::stmtSum;
using rec::TRecCheck;

namespace {
constexpr auto Plain = rec::TExceptWording::Plain;
}

bool UDF_RecSum201_83A112(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                          const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        stmtSum(r, 2, {3, 17});
        stmtSum(r, 3, {4, 5, 6, 7, 8, 11, 15, 68, 16});
        stmtSum(r, 8, {9, 10});
        stmtSum(r, 11, {12, 13, 14});
        stmtSum(r, 17, {18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30});
        stmtSum(r, 31, {32, 45, 55, 70});
        stmtSum(r, 32, {33, 34, 69, 35, 40, 44});
        stmtSum(r, 35, {36, 37, 38});
        stmtSum(r, 45, {46, 47, 48, 49, 50, 51, 52, 53, 54});
        stmtSum(r, 55, {56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66});
        stmtSum(r, 70, {39, 71, 72, 41, 42, 73});
        stmtSum(r, 67, {2, 31});
        // The form dropped item 43 for business years from 2007; it is read as a decimal number.
        if (r.F(43) != 0)
            r.fail(r.C(43) + "(" + r.N(43) + ")" + " 값은 2007.1.1이후 시작법인부터 삭제된 항목이므로 값을 입력하실 수 없습니다.");
    });
}

bool UDF_RecSum201_83A113(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                          const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        stmtSum(r, 2, {3, 4, 5, 6, 7, 11, 12, 13, 62, 15});
        stmtSum(r, 7, {8, 9, 10});
        stmtSum(r, 16, {17, 18, 19, 23, 24, 25, 14, 26, 27, 28, 29, 30});
        stmtSum(r, 19, {20, 21, 22});
        stmtSum(r, 31, {2, 16});
        stmtSum(r, 32, {33, 34});
        stmtSum(r, 35, {36, 37, 38, 39, 40});
        stmtSum(r, 41, {42, 43, 44, 45, 46, 47});
        stmtSum(r, 48, {49, 50, 51, 52, 55});
        stmtSum(r, 58, {53, 54, 59, 60, 61});
        stmtSum(r, 56, {32, 35, 41, 48, 58});
        stmtSum(r, 57, {31, 56});
    });
}

bool UDF_RecSum201_83A114(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                          const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        stmtSum(r, 2, {3, 4, 5});
        stmtSum(r, 86, {87, 91, 95, 99});
        stmtSum(r, 87, {88, 89, 90});
        stmtSum(r, 91, {92, 93, 94});
        stmtSum(r, 95, {96, 97, 98});
        stmtSum(r, 38, {30, 39, 40, 41, 42, 100, 36, 43});
        stmtSum(r, 16, {17, 18, 19, 20, 21, 22});
        stmtSum(r, 24, {25, 26, 27, 28});
        stmtSum(r, 31, {32, 33, 34, 35});
        stmtSum(r, 45, {46, 47});
        stmtSum(r, 48, {49, 50, 51, 52, 53});
        stmtSum(r, 55, {56, 57, 58, 59, 60, 61, 62, 63});
        stmtSum(r, 64, {65, 66, 67});
        stmtSum(r, 68, {45, 48, 54, 55, 64, 102});
        stmtSum(r, 70, {71, 72, 73});
        stmtSum(r, 74, {75, 76, 77, 78, 79});
        stmtSum(r, 80, {81, 83, 103});
        stmtSum(r, 104, {82, 105, 106});
        stmtSum(r, 84, {69, 70, 74, 80, 104});
        stmtSum(r, 85, {68, 84});
        // The two sides of the balance sheet; no rule ties item 44 to its own items.
        rec::sumRule(r, {44, {85}, rec::Fmt::A, "가 ", rec::NotEqualWa});
        rec::deletedItems(r, {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 29, 37});
    });
}
