// Record checks of the standard balance sheets (83A112, 83A113, 83A114), the standard income
// statements (83A115, 83A116) and the cost statements (83A117 to 83A121, 83A123).
#include "checks/record/unCheckRecSum004.h"

#include "checks/record/RecordFrame.h"
#include "checks/record/RuleMandatory.h"
#include "checks/record/RuleReads.h"
#include "checks/record/RuleSums.h"
#include "checks/record/RuleTexts.h"
#include "base/diverDB.h"

using rec::minus;
using rec::TRecCheck;
using rec::stmtSum;

namespace {

// Every check in this file builds its TRecCheck with the plain exception wording.
constexpr auto Plain = rec::TExceptWording::Plain;

// Corporations of kind "50" are taxed on their net income for the year: their statement's
// net income is not tied to the income before tax.
std::string corpKind(const TKeys& Keys) {
    // Each call runs one lookup of corp_kd_cd in bnak1751 on the shared Qry_Select, using the
    // record's keys, so 83A115 and 83A116 read it once at the start of their run.
    return rec::readByKey(DataModule1.Qry_Select, "bnak1751", "corp_kd_cd", Keys);
}

}  // namespace

bool UDF_RecSum_83A112(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        stmtSum(r, 2, {3, 17});
        rec::FormRevision rev(Keys);
        // The two revision tests are separate ifs, so if neither holds, item 3 is not checked; the
        // new form adds item 68 to item 3's terms.
        if (rev.isOld()) stmtSum(r, 3, {4, 5, 6, 7, 8, 11, 15, 16});
        if (rev.isNew()) stmtSum(r, 3, {4, 5, 6, 7, 8, 11, 15, 68, 16});
        stmtSum(r, 8, {9, 10});
        stmtSum(r, 11, {12, 13, 14});
        stmtSum(r, 17, {18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30});
        rec::FormRevision rev2(Keys);   // read again for the non-current assets
        // This test uses else, so any revision that is not old takes the new layout, where item 70
        // becomes a subtotal of 39, 71, 72, 41, 42 and 73 inside item 31.
        if (rev2.isOld()) {
            stmtSum(r, 31, {32, 45, 55});
            stmtSum(r, 32, {33, 34, 35, 39, 40, 41, 42, 43, 44});
            // Items 68 to 73 appear only in the new form's sums, so on the old form they go to
            // oldFormItems instead.
            rec::oldFormItems(r, {68, 69, 70, 71, 72, 73});
        } else {
            stmtSum(r, 31, {32, 45, 55, 70});
            stmtSum(r, 32, {33, 34, 69, 35, 40, 44});
            stmtSum(r, 70, {39, 71, 72, 41, 42, 73});
        }
        stmtSum(r, 35, {36, 37, 38});
        stmtSum(r, 45, {46, 47, 48, 49, 50, 51, 52, 53, 54});
        stmtSum(r, 55, {56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66});
        // The grand total is checked last and ties the two part totals 2 and 31 together.
        stmtSum(r, 67, {2, 31});
    });
}

bool UDF_RecSum_83A113(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        rec::FormRevision rev(Keys);
        if (rev.isOld()) {
            // On the old form item 14 belongs to item 2; the new form moves it into item 16 and
            // puts item 62 in its place.
            stmtSum(r, 2, {3, 4, 5, 6, 7, 11, 12, 13, 14, 15});
            stmtSum(r, 16, {17, 18, 19, 23, 24, 25, 26, 27, 28, 29, 30});
            stmtSum(r, 48, {49, 50, 51, 52, 53, 54, 55});
            stmtSum(r, 56, {32, 35, 41, 48});
            // Items 58 to 62 are used only by the new form's sums (58 as a new subtotal of 53, 54,
            // 59, 60 and 61 inside item 56), so the old form hands them to oldFormItems.
            rec::oldFormItems(r, {58, 59, 60, 61, 62});
        } else {
            stmtSum(r, 2, {3, 4, 5, 6, 7, 11, 12, 13, 62, 15});
            stmtSum(r, 16, {17, 18, 19, 23, 24, 25, 14, 26, 27, 28, 29, 30});
            stmtSum(r, 48, {49, 50, 51, 52, 55});
            stmtSum(r, 58, {53, 54, 59, 60, 61});
            stmtSum(r, 56, {32, 35, 41, 48, 58});
        }
        stmtSum(r, 7, {8, 9, 10});
        stmtSum(r, 19, {20, 21, 22});
        stmtSum(r, 31, {2, 16});
        stmtSum(r, 32, {33, 34});
        stmtSum(r, 35, {36, 37, 38, 39, 40});
        stmtSum(r, 41, {42, 43, 44, 45, 46, 47});
        stmtSum(r, 57, {31, 56});
    });
}

bool UDF_RecSum_83A114(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        stmtSum(r, 2, {3, 4, 5});
        rec::FormRevision rev(Keys);
        if (rev.isOld()) {
            stmtSum(r, 6, {7, 8, 9, 10});
            stmtSum(r, 11, {12, 13, 14, 15});
            stmtSum(r, 29, {30, 31, 36, 37});
            stmtSum(r, 38, {39, 40, 41, 42, 43});
            // On the old form, items 6, 11 and 29 enter total 44; the new form replaces them with
            // 86, 31 and 101 and deletes 6 to 15, 29 and 37 below.
            stmtSum(r, 44, {2, 6, 11, 16, 23, 24, 29, 38});
            stmtSum(r, 68, {45, 48, 54, 55, 64});
            stmtSum(r, 80, {81, 82, 83});
            stmtSum(r, 84, {69, 70, 74, 80});
            rec::oldFormItems(r, {88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106});
        } else {
            stmtSum(r, 86, {87, 91, 95, 99});
            stmtSum(r, 87, {88, 89, 90});
            stmtSum(r, 91, {92, 93, 94});
            stmtSum(r, 95, {96, 97, 98});
            stmtSum(r, 38, {30, 39, 40, 41, 42, 100, 36, 43});
            stmtSum(r, 44, {2, 86, 16, 23, 24, 31, 38, 101});
            stmtSum(r, 68, {45, 48, 54, 55, 64, 102});
            stmtSum(r, 80, {81, 83, 103});
            stmtSum(r, 104, {82, 105, 106});
            stmtSum(r, 84, {69, 70, 74, 80, 104});
            // Items moved out by the new form are passed to deletedItems with the
            // DeletedNotZeroSpaced wording.
            rec::deletedItems(r, {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 29, 37}, rec::DeletedNotZeroSpaced);
        }
        stmtSum(r, 16, {17, 18, 19, 20, 21, 22});
        stmtSum(r, 24, {25, 26, 27, 28});
        stmtSum(r, 31, {32, 33, 34, 35});
        stmtSum(r, 45, {46, 47});
        stmtSum(r, 48, {49, 50, 51, 52, 53});
        stmtSum(r, 55, {56, 57, 58, 59, 60, 61, 62, 63});
        stmtSum(r, 64, {65, 66, 67});
        stmtSum(r, 70, {71, 72, 73});
        stmtSum(r, 74, {75, 76, 77, 78, 79});
        stmtSum(r, 85, {68, 84});
        // The two sides of the balance sheet.
        rec::sumRule(r, {44, {85}, rec::Fmt::A, "가 ", rec::NotEqualWa});
    });
}

bool UDF_RecSum_83A115(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    // Every row of this statement carries its rule's tag before the prefix, "[83A115101]" for
    // rule 1; the exception row carries the empty tag.
    auto tag = [&](int rule) { r.setPrefix("[83A115" + std::to_string(100 + rule) + "]" + MsgPrefix); };
    return r.run([&] {
        try {
            // The lookup runs inside the try, so a failing query also reaches the handler below
            // before any rule has been tagged.
            const std::string kind = corpKind(Keys);
            tag(1), stmtSum(r, 2, {3, 4, 5, 6, 7, 8, 9});
            // The " 는 " particle is passed on sums whose terms are sub-items of a single line,
            // here 11 and 16 under item 10.
            tag(2), stmtSum(r, 10, {11, 16}, " 는 ");
            tag(3), stmtSum(r, 11, {12, 13, minus(14), minus(15)}, " 는 ");
            tag(4), stmtSum(r, 16, {17, 18, minus(19), minus(20)}, " 는 ");
            tag(5), stmtSum(r, 21, {2, minus(10)});
            tag(6), stmtSum(r, 37, {89, 91, 93, 94}, " 는 ");
            tag(7), stmtSum(r, 22, {23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 85, 86, 87}, " 는 ");
            tag(8), stmtSum(r, 38, {21, minus(22)});
            tag(9), stmtSum(r, 54, {97, 99, 101, 102}, " 는 ");
            rec::FormRevision rev(Keys);
            if (rev.isOld()) {
                tag(10), stmtSum(r, 39, {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 95});
                tag(11), stmtSum(r, 55, {56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 103});
                // Rule numbers 10 to 15 belong only to the old form and 16 to 19 only to the new
                // form, so a tag tells which layout was checked.
                tag(12), stmtSum(r, 73, {38, 39, minus(55)});
                tag(13), stmtSum(r, 74, {75, 76, 77, 78});
                tag(14), stmtSum(r, 79, {80, 81});
                tag(15), stmtSum(r, 82, {73, 74, minus(79)});
            } else {
                tag(16), stmtSum(r, 39, {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 95, 75, 76, 77});
                tag(17), stmtSum(r, 55, {56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 103, 80});
                // The new form folds 75 to 77 into item 39 and 80 into item 55, then rejects the
                // old subtotals 73, 74, 78, 79 and 81 as deleted items.
                tag(18), rec::deletedItems(r, {73, 74, 78, 79, 81});
                tag(19), stmtSum(r, 82, {38, 39, minus(55)});
            }
            tag(20), stmtSum(r, 72, {105, 107, 109, 110}, " 는 ");
            // The comma operator makes the tag and the sum one statement, so for kind "50" neither
            // runs and rule 21 never appears.
            if (kind != "50") tag(21), stmtSum(r, 84, {82, minus(83)});
            const rec::AccountGroup groups[] = {
                {"기타판매비와관리비의 (라)항목의 금액(", 89, 91, 93, 94},
                {"기타영업외수익의 (라)항목의 금액(", 97, 99, 101, 102},
                {"기타영업외비용의 (라)항목의 금액(", 105, 107, 109, 110},
            };
            // rule is captured by reference, so numbering continues from 22 across all three
            // groups, one number per call of the callback.
            int rule = 22;
            for (const auto& g : groups) rec::accountGroup(r, g, [&](int) { tag(rule++); });
        } catch (...) {
            // The prefix is reset before rethrowing, so whatever the exception produces is not
            // stamped with the last rule's tag.
            r.setPrefix("[]" + MsgPrefix);
            throw;
        }
    });
}

bool UDF_RecSum_83A116(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        const std::string kind = corpKind(Keys);
        rec::FormRevision rev(Keys);
        // As in 83A115, old and new forms differ; the new form builds subtotals 115 to 118 (for
        // example 115 = 12 + 51) and carries them in items 2 and 18.
        if (rev.isOld()) {
            stmtSum(r, 2, {3, 10, 11, 12, 13, 14, 15, 16, 17});
            stmtSum(r, 18, {19, 25, 26, 27, 28, 29, 30, 31, 32, 33, 46});
            stmtSum(r, 48, {49, 50, 51, 52, 53, 99, 54});
            stmtSum(r, 55, {56, 57, 58, 59, 60, 61, 107, 62});
            stmtSum(r, 63, {47, 48, minus(55)});
            stmtSum(r, 64, {65, 66, 67, 68});
            stmtSum(r, 69, {70, 71});
            stmtSum(r, 72, {63, 64, minus(69)});
            // Items 115 to 118 exist only as new-form subtotals, so the old form passes them to
            // oldFormItems.
            rec::oldFormItems(r, {115, 116, 117, 118});
        } else {
            stmtSum(r, 2, {3, 10, 11, 14, 15, 16, 17, 115, 116});
            stmtSum(r, 115, {12, 51});
            stmtSum(r, 116, {13, 53});
            stmtSum(r, 18, {19, 25, 28, 29, 30, 31, 32, 33, 46, 117, 118});
            stmtSum(r, 117, {26, 58});
            stmtSum(r, 118, {27, 59});
            stmtSum(r, 48, {49, 50, 52, 99, 54, 65, 66, 67});
            stmtSum(r, 55, {56, 57, 60, 61, 107, 62, 70});
            // The new form computes item 72 directly from 47, 48 and 55 because 64 to 67 and 70
            // are already folded into 48 and 55.
            stmtSum(r, 72, {47, 48, minus(55)});
            rec::deletedItems(r, {63, 64, 68, 69, 71});
        }
        stmtSum(r, 3, {4, 5, 6, 7, 8, 9});
        // Each " 는 " sum here has as its terms the four items of one account group below, for
        // example 17 from 76, 78, 80 and 81.
        stmtSum(r, 17, {76, 78, 80, 81}, " 는 ");
        stmtSum(r, 19, {20, 21, 22, 23, 24});
        stmtSum(r, 33, {34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 82, 83, 84});
        stmtSum(r, 45, {86, 88, 90, 91}, " 는 ");
        stmtSum(r, 46, {93, 95, 97, 98}, " 는 ");
        stmtSum(r, 47, {2, minus(18)});
        stmtSum(r, 54, {101, 103, 105, 106}, " 는 ");
        stmtSum(r, 62, {109, 111, 113, 114}, " 는 ");
        // Kind "50" skips this identity, so item 74 is not tied to 72 minus 73 for those
        // corporations.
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

bool UDF_RecSum_83A117(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        // Item 2 is 3 plus 4 less 5; with 500, 200 and 100, item 2 must be 600.
        stmtSum(r, 2, {3, 4, minus(5)});
        stmtSum(r, 6, {7, 8, 9});
        // Item 36 is listed last but is a term of item 10 like items 11 to 29.
        stmtSum(r, 10, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 36});
        stmtSum(r, 30, {2, 6, 10});
        stmtSum(r, 32, {30, 31});
        stmtSum(r, 35, {32, minus(33), minus(34)});
    });
}

bool UDF_RecSum_83A118(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        stmtSum(r, 2, {3, 4, minus(5)});
        stmtSum(r, 6, {7, 8, 9});
        stmtSum(r, 11, {12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 34, 35});
        // Item 10 is a term of total 27 but has no breakdown of its own here.
        stmtSum(r, 27, {2, 6, 10, 11});
        stmtSum(r, 30, {27, 28, 29});
        stmtSum(r, 33, {30, minus(31), minus(32)});
    });
}

bool UDF_RecSum_83A119(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    // Total 18 sits in the middle of its terms: it must equal items 2 to 17 plus item 19.
    return r.run([&] { stmtSum(r, 18, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19}); });
}

bool UDF_RecSum_83A120(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        stmtSum(r, 2, {3, 4});
        // Item 4 is a term of item 2 and also a total in its own right, 5 plus 6 less 7.
        stmtSum(r, 4, {5, 6, minus(7)});
        stmtSum(r, 8, {9, 10, 11});
        stmtSum(r, 13, {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 36});
        stmtSum(r, 29, {2, 8, 12, 13});
        stmtSum(r, 32, {29, 30, 31});
        stmtSum(r, 35, {32, minus(33), minus(34)});
    });
}

bool UDF_RecSum_83A121(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        stmtSum(r, 2, {3, 4, 5, 6});
        stmtSum(r, 7, {8, 9, 10});
        stmtSum(r, 11, {12, 13, 14, 15, 16, 17, 18, 19, 23, 24, 25, 26, 27, 28, 29, 32, 33});
        // Item 19 enters item 11 as a subtotal, and its parts 20 to 22 are left out of item 11 so
        // they are not counted twice.
        stmtSum(r, 19, {20, 21, 22});
        // Item 30 is subtracted from the three group totals; with 2, 7 and 11 at 400, 300 and 200
        // and item 30 at 100, item 31 must be 800.
        stmtSum(r, 31, {2, 7, 11, minus(30)});
    });
}

bool UDF_RecSum_83A123(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        stmtSum(r, 2, {3, 4, minus(5)});
        stmtSum(r, 6, {7, 8, 9});
        stmtSum(r, 10, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 34});
        stmtSum(r, 28, {2, 6, 10});
        stmtSum(r, 30, {28, 29});
        // Item 33 is item 30 less items 31 and 32, the last step of the chain 2, 6 and 10 into 28,
        // then 30.
        stmtSum(r, 33, {30, minus(31), minus(32)});
    });
}
