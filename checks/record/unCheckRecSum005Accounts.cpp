// Record checks of the depreciation summary (83A135), the income classification (83A136),
// the income data (83A137), the subsidies received (83A141), the appropriation of retained
// earnings (83A142), the main accounts (B) (83A143) and the capital and reserves adjustment
// (83A144, 84A144).
#include "checks/record/unCheckRecSum005Accounts.h"

#include <algorithm>

#include "checks/record/RecordFrame.h"
#include "checks/record/RuleCodes.h"
#include "checks/record/RuleMandatory.h"
#include "checks/record/RuleReads.h"
#include "checks/record/RuleSerials.h"
#include "checks/record/RuleSums.h"
#include "checks/record/RuleTexts.h"
#include "base/StrictNum.h"
#include "base/comlib.h"
#include "base/diverDB.h"

using rec::Fmt;
using rec::minus;
using rec::TRecCheck;
using rec::serialRule;

namespace {

// Every check in this file builds its TRecCheck with the plain exception wording.
constexpr auto Plain = rec::TExceptWording::Plain;

// Line identity d = a - b + c of the capital and reserves computation, in the wording that
// shows the computed amount. brace is ")금액은 { " on every line but one, which has no blank.
void computedLine(TRecCheck& r, int a, int b, int c, int d, const char* brace = ")금액은 { ") {
    const int64_t wd = r.W(d);
    // The computed amount is a - b + c, built with checkedSub and checkedAdd; when d matches,
    // nothing is raised.
    if (wd == zur::checkedAdd(zur::checkedSub(r.W(a), r.W(b)), r.W(c))) return;
    const int64_t computed = zur::checkedAdd(zur::checkedSub(r.W(a), r.W(b)), r.W(c));
    // With a = 1000, b = 300 and c = 50, d must be 750, and the message shows that amount
    // formatted by rec::fmtWhole.
    r.fail(r.C(d) + "(" + r.N(d) + brace + r.C(a) + "(" + r.N(a) + ") - " + r.C(b) + "(" + r.N(b) + ") + " + r.C(c) +
           "(" + r.N(c) + ") }의 계산금액(" + rec::fmtWhole(computed) + ")과 일치 해야 합니다.");
}

}  // namespace

bool UDF_RecSum_83A135(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        // Item 2 must be a single code from '1' to '7'.
        if (!rec::singleCodeIn(r.V(2), '1', '7')) r.fail(r.C(2) + "(" + r.V(2) + ")는 '1' ~ '7' 입니다.");
        rec::numSum(r, 3, {4, 5, 6, 7}, "이 ", rec::NotEqualGwa);
    });
}

bool UDF_RecSum_83A136(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        rec::digitsRule(r, 2);
        rec::mandatory(r, 3, rec::NotEnteredI);
        // The code is read trimmed for every bound: a blank beside a valid code is no reason
        // for the exception row, and a code that is no number still raises.
        const int32_t code = zur::StrToInt(r.T(6));
        // Codes 14 to 20 are excluded from 1 to 25: 13 and 21 pass, while 15 and 0 fail.
        if (code < 1 || code > 25 || (code >= 14 && code <= 20))
            r.fail(r.C(6) + "는 '1' ~ '25' 입니다.('14','15','16','17','18','19','20' 삭제) - 자료:(" + r.V(6) + ")");
    });
}

bool UDF_RecSum_83A137(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        serialRule(r, 2);
        // On a totals line, the serial check is the only one made.
        if (rec::isTotalsLine(r, 2)) return;
        if (r.I(3) <= 0 || r.I(3) > 3) r.fail(r.C(3) + "는 1 ~ 3 입니다.");
        // Item 4 is checked as a date only after "0101" is appended to it.
        if (UDF_ChkDate(r.V(4) + "0101") != 0) rec::valueRow(r, 4, rec::NotValidGa);
        const std::string t9 = r.T(9);
        // Item 9 may be blank; otherwise its trimmed length must be 10 or 13 and the untrimmed
        // value must pass UDF_IsNumber.
        if (!t9.empty() && ((t9.size() != 10 && t9.size() != 13) || !UDF_IsNumber(r.V(9))))
            rec::valueRow(r, 9, rec::NotValidGa);
    });
}

bool UDF_RecSum_83A141(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        serialRule(r, 2);
        if (UDF_ChkDate(r.T(3)) != 0) rec::valueRow(r, 3, rec::CheckReul);
        rec::mandatory(r, 4, rec::NotEnteredI);
        if (r.T(5).empty()) r.fail(r.C(5) + "가 올바르지 않습니다.");
        rec::mandatory(r, 6, rec::NotEnteredI);
        if (!rec::inSet(r.V(7), {"11", "21", "22", "31"})) r.fail(r.C(7) + "는 11, 21, 22, 31 입니다.");
        // Codes 21, 22 and 31 require item 10 to be non-zero; code 11 is exempt.
        if (rec::inSet(r.V(7), {"21", "22", "31"}) && r.W(10) == 0)
            r.fail(r.C(7) + "이 '21', '22', '31' 인 경우 " + r.C(10) + "이 '0'일 수 없습니다.");
        // Every code other than "11", including one already rejected above, requires item 9 to be
        // a valid date.
        if (r.V(7) != "11" && UDF_ChkDate(r.T(9)) != 0) rec::valueRow(r, 9, rec::CheckEul);
    });
}

bool UDF_RecSum_83A142(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        zur::Query& q = DataModule1.Qry_Select;
        // Two separate lookups in bnak1750 on the shared query give the business code and the
        // document code used below.
        const std::string mainBusnTp = rec::readByKey(q, "bnak1750", "main_busntp_cd", Keys);
        const std::string returnDoc = rec::readByKey(q, "bnak1750", "docum_cd", Keys);
        const auto notBelowZero = [&](int n) {
            if (r.W(n) < 0) r.fail(r.C(n) + "(" + r.N(n) + ")은 " + "'0'보다 크거나 같아야 합니다");
        };
        if (UDF_ChkDate(r.T(2)) != 0) rec::valueRow(r, 2, rec::CheckEul);
        notBelowZero(7);
        rec::numSum(r, 3, {4, 5, 6, minus(7), 8}, "이 ", rec::NotEqualGwa);
        rec::numSum(r, 10, {3, 9}, "가 ", rec::NotEqualGwa);
        // A negative total before appropriation belongs on the deficit statement, except for a
        // business whose code prefix allows it while it pays out of item 15.
        if (TDataModule1::UDF_ChkCodePrefix(mainBusnTp) && r.W(10) < 0 && r.W(15) != 0) {
            if (rec::anyNonZero(r, {23, 24, 25, 26, 27}))
                r.fail(r.C(10) + "가 '0'보다 작고, " + r.C(15) + "가 '0'이 아닌 경우 " +
                       "I.처분전결손금 항목들의 값을 I.처분전이익잉여금 항목들에 입력해야 합니다.");
        } else if (r.W(10) < 0 && rec::anyNonZero(r, {4, 5, 6, 7, 8})) {
            r.fail(r.C(10) + "가 '0'보다 적은 경우 " + "I.처분전이익잉여금 항목들의 값을 I.처분전결손금 항목들에 입력해야 합니다.");
        }
        rec::numSum(r, 11, {12, 13, 14, 15, 18, 19, 20, 34, 35, 36}, "이 ", rec::NotEqualGwa);
        rec::numSum(r, 15, {16, 17}, "이 ", rec::NotEqualGwa);
        rec::numSum(r, 21, {3, 9, minus(11)}, "이 ", rec::NotEqualGwa);
        notBelowZero(26);
        rec::FormRevision rev(Keys);
        const std::vector<rec::Term> deficit = {24, 23, 25, 26, 27};
        if (rev.isOld()) {
            // The old form books the deficit items as positive amounts and the total as their
            // negated balance.
            const std::vector<rec::Term> terms = {24, 23, 25, minus(26), minus(27)};
            // On the old form, with 24, 23, 25, 26 and 27 at 100, 50, 0, 30 and 0, the signed sum
            // is 120 and item 22 must be -120; the new form requires the plain sum of the five
            // items.
            if (r.W(22) != zur::checkedSub(0, rec::signedSum(r, terms)))
                r.fail(rec::cv(r, 22) + "이 (" + rec::termList(r, terms, Fmt::N) + ") * -1 " + rec::NotEqualGwa);
        } else if (r.W(22) != rec::signedSum(r, deficit)) {
            r.fail(rec::cv(r, 22) + "이 (" + rec::termList(r, deficit, Fmt::N) + ") " + rec::NotEqualGwa);
        }
        if (r.W(22) < 0)
            r.fail(rec::cv(r, 22) + "이 \"0\"보다 작으면, 1.이익잉여금처분계산서에 입력을 하는 경우이거나, " +
                   "코드31.전기이월이익잉여금 또는 코드35.당기순손실의 값에 대한 표현이 잘못 되어 있을 수 있습니다. " +
                   "다시 확인하십시오.");
        rec::numSum(r, 28, {29, 30, 31, 32}, "이 ", rec::NotEqualGwa);
        rec::numSum(r, 33, {22, minus(28)}, "이 ", rec::NotEqualGwa);
        // Unless the document code is "A260", a record with amounts in both the retained-earnings
        // group (3 to 21, 34 to 36) and the deficit group (22 to 33) is rejected.
        if (returnDoc != "A260" &&
            rec::anyNonZero(r, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 34, 35, 36}) &&
            rec::anyNonZero(r, {22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33}))
            r.fail("이익잉여금처분계산서와 결손금처분계산서는 동시에 입력될 수 없습니다.");
    });
}

bool UDF_RecSum_83A143(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        // Six account lines of (first code, second code, a, b, c, d) from item 2 on; the codes
        // of lines 5 and 6 go to "5" only.
        for (int k = 0; k < 6; ++k) {
            // Line k starts at 2 + 6k: its two codes are first and first + 1 and its amounts a to
            // a + 3; for k = 4 that is codes 26 and 27 and amounts 28 to 31.
            const int first = 2 + 6 * k;
            const int a = first + 2;
            // A line whose four amounts are all zero skips the code check.
            if (!rec::anyNonZero(r, {a, a + 1, a + 2, a + 3})) continue;
            const char hi = k < 4 ? '8' : '5';
            const std::string ending = k < 4 ? "코드는 1 ~ 8 입니다." : "코드는 1 ~ 5 입니다.";
            for (int code : {first, first + 1})
                if (!rec::singleCodeIn(r.T(code), '1', hi)) r.fail(r.C(code) + ending);
        }
        for (int k = 0; k < 6; ++k) {
            const int a = 4 + 6 * k, b = a + 1, c = a + 2, d = a + 3;
            // d is accepted as either b - a or the larger of b and c, less a; with a = 100, b =
            // 300 and c = 500, d may be 200 or 400.
            if (r.W(d) == zur::checkedSub(r.W(b), r.W(a))) continue;
            if (r.W(d) == zur::checkedSub(std::max(r.W(b), r.W(c)), r.W(a))) continue;
            r.fail(rec::cv(r, d) + "이 (" + rec::cv(r, b) + " - " + rec::cv(r, a) +
                   ") 또는, (" + rec::cv(r, b) + ", " + rec::cv(r, c) + " 중 큰 금액) - " +
                   rec::cv(r, a) + ")" + rec::NotEqualGwa);
        }
        for (int col = 0; col < 4; ++col) {
            const int t = 4 + col;
            // Each column total takes the same column from all six lines, for example item 38 = 4
            // + 10 + 16 + 22 + 28 + 34.
            rec::numSum(r, 38 + col, {t, t + 6, t + 12, t + 18, t + 24, t + 30}, "이 ",
                        rec::NotEqualGwa);
        }
        rec::numSum(r, 45, {44, minus(43)}, "이 ", rec::NotEqualGwa);
        rec::numSum(r, 50, {49, minus(48)}, "이 ", rec::NotEqualGwa);
        rec::numSum(r, 55, {54, minus(53)}, "이 ", rec::NotEqualGwa);
        rec::numSum(r, 59, {57, minus(58)}, "이 ", rec::NotEqualGwa);
        rec::numSum(r, 66, {63, minus(64), minus(65)}, "이 ", rec::NotEqualGwa);
        rec::numSum(r, 70, {67, minus(68)}, "이 ", rec::NotEqualGwa);
        rec::numSum(r, 71, {63, 67}, "가 ", rec::NotEqualWa);
        rec::numSum(r, 72, {64, 68}, "이 ", rec::NotEqualGwa);
        rec::numSum(r, 73, {65, 69}, "이 ", rec::NotEqualGwa);
        rec::numSum(r, 74, {66, 70}, "이 ", rec::NotEqualGwa);
    });
}

bool UDF_RecSum_83A144(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        // Each computedLine checks d = a - b + c on one line of the computation; the message shows
        // the computed amount.
        computedLine(r, 2, 3, 4, 5);
        computedLine(r, 6, 7, 8, 9);
        computedLine(r, 10, 11, 12, 13);
        computedLine(r, 14, 15, 16, 17);
        rec::FormRevision rev(Keys);
        // The new form adds one more line, items 52 to 55, which also enters the column totals
        // below.
        if (rev.isNew()) computedLine(r, 52, 53, 54, 55);
        computedLine(r, 19, 20, 21, 22);
        // This line alone uses the brace without the trailing blank.
        computedLine(r, 24, 25, 26, 27, ")금액은 {");
        computedLine(r, 28, 29, 30, 31);
        for (int a : {2, 6, 10, 14})
            rec::numSum(r, a + 3, {a, minus(a + 1), a + 2}, "이 ", rec::NotEqualGwa);
        rec::FormRevision rev2(Keys);   // read again for the column totals
        const bool withLine7 = rev2.isNew();
        const char* particles[] = {"이 ", "가 ", "가 ", "은 "};
        for (int col = 0; col < 4; ++col) {
            // Column col totals lines starting at 2, 6, 10, 14, 19 and 24, so items 18 and 23 are
            // never a term; for col 0, item 28 = 2 + 6 + 10 + 14 + 19 + 24, plus 52 on the new
            // form.
            std::vector<rec::Term> terms = {2 + col, 6 + col, 10 + col, 14 + col, 19 + col, 24 + col};
            if (withLine7) terms.push_back(52 + col);
            rec::numSum(r, 28 + col, std::move(terms), particles[col], rec::NotEqualGwa);
        }
        computedLine(r, 32, 33, 34, 35);
        computedLine(r, 36, 37, 38, 39);
        computedLine(r, 40, 41, 42, 43);
        computedLine(r, 44, 45, 46, 47);
        computedLine(r, 48, 49, 50, 51);
        // Items 44 to 47 total the two lines starting at 36 and 40, column by column.
        rec::numSum(r, 44, {36, 40}, "은 ", rec::NotEqualWa);
        rec::numSum(r, 45, {37, 41}, "이 ", rec::NotEqualWa);
        rec::numSum(r, 46, {38, 42}, "은 ", rec::NotEqualWa);
        rec::numSum(r, 47, {39, 43}, "은 ", rec::NotEqualWa);
        for (int col = 0; col < 4; ++col)
            rec::numSum(r, 48 + col, {28 + col, 32 + col, minus(44 + col)}, "이 ", rec::NotEqualGwa);
    });
}

bool UDF_RecSum_84A144(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        // A line without a loss, a deduction or a balance is a blank line of the form.
        if (!rec::anyNonZero(r, {6, 10, 13})) return;
        // The serial check is made only on lines that carry an amount.
        serialRule(r, 2);
        if (rec::isTotalsLine(r, 2)) return;
        if (UDF_ChkDate(r.V(3)) != 0) rec::valueRow(r, 3, rec::NotValidGa);
        rec::numSum(r, 10, {7, 8, 9}, "가 ", rec::NotEqualGwa);
        // Item 10 gathers 7, 8 and 9, and item 13 is 6 less 10; with 6 at 1000 and 7 to 9 at 100,
        // 200 and 0, item 10 must be 300 and item 13 must be 700.
        rec::numSum(r, 13, {6, minus(10)}, "가 ", rec::NotEqualWa);
    });
}
