// Record checks of the summaries of tax credits and reductions (83A106, 83A107), the
// special-expense and income-deduction statements (83A108, 83A109) and the statement of
// main accounts (83A110).
#include "checks/record/unCheckRecSum002.h"

#include "checks/record/RecordFrame.h"
#include "checks/record/RuleMandatory.h"
#include "checks/record/RuleReads.h"
#include "checks/record/RuleSums.h"
#include "checks/record/RuleTexts.h"
#include "base/diverDB.h"
#include "platform/Query.h"

using rec::Fmt;
using rec::minus;
using rec::TRecCheck;
using rec::ZTerm;

namespace {

// Every check in this file uses this wording, unlike the InputItems wording of the tax computation
// checks.
constexpr auto Plain = rec::TExceptWording::Plain;

// Template M: the text of a row whose amounts are not all 0 must be given.
void textOfRow(TRecCheck& r, int text, std::initializer_list<int> amounts) {
    // The text is required only when some listed amount is non-zero. A row of all zeros may leave
    // it empty.
    if (rec::anyNonZero(r, amounts) && r.T(text).empty()) r.fail(r.C(text) + "이 입력되지 않았습니다.");
}

// Sum with particle " 은 " and the ending " 값과 일치하지 않습니다.".
void sumEun(TRecCheck& r, int total, std::vector<rec::Term> terms, std::vector<rec::Term> shown = {}) {
    rec::sumRule(r, {total, std::move(terms), Fmt::N, " 은 ", rec::NotEqualValue, std::move(shown)});
}

// Row relations of a row (a, b, c, d, e, f) of the special-expense statement.
void rowRelations(TRecCheck& r, int a, int b, int c, int d, int e, int f) {
    // For example, a = 100, b = 30 and d = 20 require c = 70, e = 50 and f = 50.
    sumEun(r, c, {a, minus(b)});
    sumEun(r, e, {b, d});
    sumEun(r, f, {a, minus(e)});
}

// Template X: a row of six amounts that may not be entered.
void rowNotEntered(TRecCheck& r, int first) {
    // The six items run consecutively from first, so rowNotEntered(r, 2) covers items 2 to 7.
    rec::zeroItemsRule(r, {first, first + 1, first + 2, first + 3, first + 4, first + 5}, Fmt::N,
                       " 은 입력될 수 없습니다.");
}

}  // namespace

bool UDF_RecSum_83A106(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        textOfRow(r, 36, {38, 37});
        rec::zeroItemsRule(r, {11, 47, 84, 105, 111, 114, 75}, Fmt::N, rec::DeletedItemsNotAllowed);
        // Items 146 and 147 are totalled first, and item 39 must then equal their sum.
        sumEun(r, 146, {9, 149, 13, 15, 17, 19, 23, 25, 27, 129, 131, 133, 135, 137, 29, 31, 33, 35, 182, 38});
        textOfRow(r, 140, {141, 142});
        sumEun(r, 147, {3, 5, 7, 21, 139, 184, 180, 142});
        sumEun(r, 39, {146, 147});
        textOfRow(r, 66, {67, 68});
        rec::numSum(r, 69, {41, 43, 45, 151, 49, 153, 51, 53, 55, 57, 59, 61, 63, 65, 68, 155, 157, 159}, "가 ",
                    rec::NotEqualGwa);
        textOfRow(r, 115, {116, 117, 118});
        // Items 111 and 114 stay on the paper line of this total but left the sum when the
        // form dropped them; the message still names them.
        rec::sumRule(r, {119,
                         {72, 78, 81, 87, 90, 93, 96, 99, 102, 108, 145, 118, 162, 165, 168, 171, 174, 177, 187, 190, 193,
                          196},
                         Fmt::N, "가 ", rec::NotEqualGwa,
                         {72, 78, 81, 87, 90, 93, 96, 99, 102, 108, 111, 145, 114, 118, 162, 165, 168, 171, 174, 177, 187,
                          190, 193, 196}});
        // This follows the same pattern: 69 and 119 give 120, and 39 and 120 give 121.
        rec::numSum(r, 120, {69, 119}, "가 ", rec::NotEqualWa);
        rec::numSum(r, 121, {39, 120}, "가 ", rec::NotEqualWa);
        // The first item of each triple is one of the items summed into 119 or zeroed at the top.
        // Each triple goes to upperBoundRule in that order.
        static const int bounds[][3] = {
            {72, 70, 71},    {78, 76, 77},    {81, 79, 80},    {84, 82, 83},    {87, 85, 86},    {90, 88, 89},
            {93, 91, 92},    {96, 94, 95},    {99, 97, 98},    {102, 100, 101}, {105, 103, 104}, {108, 106, 107},
            {111, 109, 110}, {145, 143, 144}, {114, 112, 113}, {118, 116, 117}, {162, 160, 161}, {165, 163, 164},
            {168, 166, 167}, {171, 169, 170}, {174, 172, 173}, {177, 175, 176}, {187, 185, 186}, {190, 188, 189},
            {193, 191, 192}, {196, 194, 195}};
        for (const auto& b : bounds) rec::upperBoundRule(r, b[0], b[1], b[2]);
    });
}

bool UDF_RecSum_83A107(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        rec::zeroItemsRule(r, {36, 77, 80}, Fmt::N, rec::DeletedItemsNotAllowed);
        rec::zeroItemsRule(r, {100, 101}, Fmt::N, rec::DeletedItemsNotAllowed);
        textOfRow(r, 7, {8});
        // In each triple, the first item must equal the sum of the other two.
        static const int rowsA[][3] = {{115, 113, 114}, {118, 116, 117}, {12, 10, 11}, {121, 119, 120}, {15, 13, 14},
                                       {18, 16, 17},    {21, 19, 20},    {124, 122, 123}, {24, 22, 23}, {27, 25, 26},
                                       {30, 28, 29},    {33, 31, 32},    {36, 34, 35},  {39, 37, 38},   {43, 41, 42}};
        for (const auto& t : rowsA) sumEun(r, t[0], {t[1], t[2]});
        textOfRow(r, 40, {41, 42, 43});
        static const int rowsB[][3] = {{47, 45, 46},    {50, 48, 49},    {53, 51, 52},    {56, 54, 55}, {59, 57, 58},
                                       {62, 60, 61},    {65, 63, 64},    {68, 66, 67},    {71, 69, 70}, {74, 72, 73},
                                       {77, 75, 76},    {80, 78, 79},    {83, 81, 82},    {87, 85, 86}, {156, 154, 155},
                                       {159, 157, 158}, {165, 163, 164}, {162, 160, 161}};
        for (const auto& t : rowsB) sumEun(r, t[0], {t[1], t[2]});
        textOfRow(r, 84, {85, 86, 87});
        textOfRow(r, 91, {92});
        sumEun(r, 93, {89, 90, 92});
        // Each row total here sits beside the text rules of the same rows above.
        sumEun(r, 9, {2, 3, 4, 5, 6, 8});
        sumEun(r, 44, {168, 132, 115, 156, 12, 15, 18, 21, 135, 124, 24, 27, 30, 33, 138, 141, 159, 171, 39, 165, 43});
        sumEun(r, 88, {47, 144, 174, 50, 53, 59, 62, 65, 147, 68, 71, 74, 150, 153, 83, 162, 177, 56, 87});
        // Item 101 left the sum when the form dropped it; the message still names it.
        sumEun(r, 104, {95, 97, 99, 103}, {95, 97, 99, 101, 103});
        sumEun(r, 111, {106, 108, 126, 110});
        // The grand total 112 is built from the totals 104 and 111, which are checked first.
        sumEun(r, 112, {104, 111});
    });
}

bool UDF_RecSum_83A108(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        // Each row, taken from the top, is either one that may not be entered or one with the a to
        // f relations. Rows 44 and 49 take 103 and 104 as their d.
        rowNotEntered(r, 2);
        rowRelations(r, 8, 9, 10, 11, 12, 13);
        rowRelations(r, 14, 15, 16, 17, 18, 19);
        rowNotEntered(r, 20);
        rowRelations(r, 26, 27, 28, 29, 30, 31);
        rowNotEntered(r, 32);
        rowRelations(r, 38, 39, 40, 41, 42, 43);
        rowRelations(r, 44, 45, 46, 103, 47, 48);
        rowRelations(r, 49, 50, 51, 104, 52, 53);
        rowNotEntered(r, 54);
        rowRelations(r, 60, 61, 62, 63, 64, 65);
        rowRelations(r, 66, 67, 68, 69, 70, 71);
        // The row (84 ...) may leave its results empty; they count as 0 where they are the total.
        rec::zSumRule(r, rec::zt(86), {ZTerm(84), minus(85)}, " 은 ", rec::NotEqualValue);
        rec::zSumRule(r, rec::zt(88), {ZTerm(85), ZTerm(87)}, " 은 ", rec::NotEqualValue);
        rec::zSumRule(r, rec::zt(89), {ZTerm(84), minus(88)}, " 은 ", rec::NotEqualValue);
        // Each of these six rules totals one column of the rows above. Column 75 leaves out 103
        // and 104, the d items of rows 44 and 49.
        rec::zSumRule(r, 72, {8, 14, 26, 38, 44, 49, 60, 66, rec::znz(97)}, " 은 ", rec::NotEqualValue);
        rec::zSumRule(r, 73, {9, 15, 27, 39, 45, 50, 61, 67, rec::znz(98)}, " 은 ", rec::NotEqualValue);
        rec::zSumRule(r, 74, {10, 16, 28, 40, 46, 51, 62, 68, rec::znz(99)}, " 은 ", rec::NotEqualValue);
        rec::zSumRule(r, 75, {11, 17, 29, 41, 63, 69, rec::znz(100)}, " 은 ", rec::NotEqualValue);
        rec::zSumRule(r, 76, {12, 18, 30, 42, 47, 52, 64, 70, rec::znz(101)}, " 은 ", rec::NotEqualValue);
        rec::zSumRule(r, 77, {13, 19, 31, 43, 48, 53, 65, 71, rec::znz(102)}, " 은 ", rec::NotEqualValue);
        rowRelations(r, 78, 79, 80, 81, 82, 83);
        // The final row 90 to 95 adds row 78, the column totals 72 to 77, and the row starting at
        // 84.
        sumEun(r, 90, {78, 72, 84});
        sumEun(r, 91, {79, 73, 85});
        sumEun(r, 92, {80, 74, 86});
        sumEun(r, 93, {81, 75, 87});
        sumEun(r, 94, {82, 76, 88});
        sumEun(r, 95, {83, 77, 89});
        rowRelations(r, 97, 98, 99, 100, 101, 102);
    });
}

bool UDF_RecSum_83A109(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        sumEun(r, 4, {3});
        sumEun(r, 8, {6, minus(7)});
        sumEun(r, 12, {10, minus(11)});
        // The difference rule for 17 runs only when 15, 16 and 17 all carry text.
        if (!r.T(17).empty() && !r.T(15).empty() && !r.T(16).empty())
            rec::zSumRule(r, rec::zt(17), {ZTerm(15), minus(16)}, " 은 ", rec::NotEqualValue);
        textOfRow(r, 13, {14, 15, 16, 17});
        rec::zSumRule(r, 20, {4, 8, 12, rec::zt(17)}, " 은 ", rec::NotEqualValue);
        textOfRow(r, 27, {28, 29, 30});
        rec::zSumRule(r, 33, {23, 26, rec::zt(30)}, " 은 ", rec::NotEqualValue);
        sumEun(r, 34, {19});
    });
}

bool UDF_RecSum_83A110(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        auto mustBeZero = [&](int n) {
            if (r.W(n) != 0) r.fail(rec::cv(r, n) + "은 '0'이어야 합니다.");
        };
        // Each row of three gives its third item as the first minus the second. The steps run from
        // a = 2 (4 = 2 - 3) to a = 35 (37 = 35 - 36).
        for (int a = 2; a <= 35; a += 3) sumEun(r, a + 2, {a, minus(a + 1)});
        mustBeZero(38);
        mustBeZero(39);
        for (int a : {41, 47, 50, 53}) sumEun(r, a + 2, {a, minus(a + 1)});
        // When no start is read, the default of 20060101 lets the deleted-items check run. The
        // comparison works on eight-digit texts.
        const std::string start =
            rec::businessYearStart(r, DataModule1.Qry_Select, Keys, "81A100(법인세신고공통)").value_or("20060101");
        if (start >= "20060101") {
            bool any = false;
            // Any non-zero item among the six draws one combined message.
            for (int n : {56, 58, 59, 60, 61, 62})
                if (r.F(n) != 0) {
                    any = true;
                    break;
                }
            if (any)
                r.fail(r.C(56) + "(" + r.N(56) + ")," + r.C(58) + "(" + r.N(58) + ")," + r.C(59) + "(" + r.N(59) + ")," +
                       r.C(60) + "(" + r.N(60) + ")," + r.C(61) + "(" + r.N(61) + ")," + r.C(62) + "(" + r.N(62) + ")" +
                       " 값은 2006.1.1이후 시작법인부터 삭제된 항목이므로 값을 입력하실 수 없습니다.");
        }
        sumEun(r, 62, {61});
        // Each of the six must be 0 whatever the start. For a start from 2006 on, a non-zero item
        // therefore draws both the combined message and its own.
        for (int n : {56, 58, 59, 60, 61, 62}) mustBeZero(n);
    });
}
