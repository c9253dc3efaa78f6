// Record checks of the financial status of an overseas subsidiary (83A126), the overseas
// branches (83A128), donations (83A129), the computer system (83A130) and the special
// depreciation application (83A173).
#include "checks/record/unCheckRecSum003.h"

#include "checks/record/RecordFrame.h"
#include "checks/record/RuleCodes.h"
#include "checks/record/RuleMandatory.h"
#include "checks/record/RuleSerials.h"
#include "checks/record/RuleSums.h"
#include "checks/record/RuleTexts.h"
#include "base/StrictNum.h"
#include "base/comlib.h"
#include "base/diverDB.h"
#include "platform/Cp949.h"

using rec::Fmt;
using rec::minus;
using rec::TRecCheck;

namespace {

// Wording style passed to each TRecCheck built in this file.
constexpr auto Plain = rec::TExceptWording::Plain;

// This suffix is shared by band9 and by the item-31 band rule of 83A128, so both messages end
// alike.
const std::string Band9 = "의 -9 ~ +9 범위 이내 이어야 합니다.";

// Sends item n to a value row whenever knownCurrency rejects its code. An empty code is handed to
// knownCurrency like any other.
void currencyRule(TRecCheck& r, int n) {
    if (!rec::knownCurrency(r.V(n))) rec::valueRow(r, n, rec::CheckReul);
}

void positiveRule(TRecCheck& r, int n) {
    // Both zero and negative values fail, so r.W(n) must be at least 1.
    if (r.W(n) <= 0) r.fail(r.C(n) + "을 확인하십시오.");
}

// A sum rule of the financial statements, which pass within 9 won either way.
void band9(TRecCheck& r, int total, std::vector<rec::Term> terms, const char* particle) {
    // The band -9 to 9 goes to sumRule as its last two fields. For example, a total of 1000 passes
    // against terms that sum to 991 or 1009, and fails at 1010.
    rec::sumRule(r, {total, std::move(terms), Fmt::N, particle, Band9, {}, -9, 9});
}

// Y/N flags.
bool yesNo(const std::string& v) { return v == "Y" || v == "N"; }

}  // namespace

// Item 2 must be digits, item 3 must be given and item 4 passes the investment-number rule.
// Sixteen band-9 sums tie the statement together. Items 49, 50 and 57 must be zero. Items 62 and
// 64 must be positive, each followed by a currency code, and items 66 and 67 must pass
// UDF_ChkDate.
bool UDF_RecSum_83A126(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        rec::digitsRule(r, 2);
        if (r.T(3).empty()) r.fail(r.C(3) + "이 입력되지 않았습니다 ");
        rec::investNoRule(r, 4, "1234", "9",
                           ")는 해외지사명세서 작성대상 번호입니다. "
                           "해외현지법인재무상황표는 구분자 '1','2','3','4'(4번째자리코드) 만 가능합니다.",
                           ")는 해외현지법인재무상황표 작성대상 번호가 아닙니다. "
                           "구분자 '1','2','3','4'(4번째자리코드) 만 가능합니다.");
        // Item 5 is checked against its eleven detail items and against 18 + 25. A later rule
        // checks 25 against 5 − 18, so the same identity is tested from both sides, each within
        // its own band.
        band9(r, 5, {53, 6, 7, 8, 9, 10, 11, 12, 16, 17, 58}, "는 ");
        band9(r, 5, {18, 25}, "는 ");
        band9(r, 12, {13, 14, 15}, "은 ");
        band9(r, 18, {19, 20, 21, 22, 23, 24}, "는 ");
        band9(r, 25, {26, 27}, "는 ");
        band9(r, 25, {5, minus(18)}, "는 ");
        band9(r, 27, {28, 29, 30}, "은 ");
        band9(r, 31, {32, 33}, "은 ");
        band9(r, 34, {54, 55}, "은 ");
        // Items 59 to 61 and 52 form a chain: 59 = 31 − 34, 60 = 59 − 35, 61 = 60 + 42 − 46 and 52
        // = 61 − 51. For example, 31 = 1000 and 34 = 200 give 59 ≈ 800. Then 35 = 100 gives 60 ≈
        // 700, 42 = 50 with 46 = 30 gives 61 ≈ 720, and 51 = 20 gives 52 ≈ 700, each within 9.
        band9(r, 59, {31, minus(34)}, "은 ");
        band9(r, 35, {36, 37, 38, 39, 40, 41}, "은 ");
        band9(r, 60, {59, minus(35)}, "은 ");
        band9(r, 42, {43, 44, 45, 56}, "은 ");
        band9(r, 46, {47, 48}, "은 ");
        band9(r, 61, {60, 42, minus(46)}, "은 ");
        band9(r, 52, {61, minus(51)}, "는 ");
        // Items 49, 50 and 57 are shown in Fmt::A form and must all be zero, with the
        // DeletedNotZero wording.
        rec::zeroItemsRule(r, {49, 50, 57}, Fmt::A, rec::DeletedNotZero);
        // Each amount is followed by its currency: 62 is paired with 63 and 64 with 65.
        positiveRule(r, 62);
        currencyRule(r, 63);
        positiveRule(r, 64);
        currencyRule(r, 65);
        // Both dates are passed to UDF_ChkDate even when they are empty.
        if (UDF_ChkDate(r.V(66)) != 0) rec::valueRow(r, 66, rec::CheckReul);
        if (UDF_ChkDate(r.V(67)) != 0) rec::valueRow(r, 67, rec::CheckReul);
    });
}

// This follows the layout of 83A125 for a branch. It adds a profit/loss flag in item 10 tied to
// the sixteen amounts in items 16 to 31, along with several sum rules on those amounts.
bool UDF_RecSum_83A128(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        rec::digitsRule(r, 2);
        rec::operatingCountRule(r, 3, 4, 5, 6);
        // An empty country fails as not entered, and only a given one is tested against
        // knownCountry. A line therefore gets at most one of the two rows.
        if (r.T(7).empty()) {
            r.fail(r.C(7) + "이 입력되지 않았습니다.");
        } else if (!rec::knownCountry(r.V(7))) {
            rec::valueRow(r, 7, rec::CheckEul);
        }
        if (r.V(8).empty()) r.fail(r.C(8) + "이 입력되지 않았습니다.");
        // The sets are swapped from 83A125 and 83A126: only "9" is accepted here, and "1234" are
        // refused.
        rec::investNoRule(r, 9, "9", "1234",
                           ")는 해외현지법인명세서 작성대상 번호입니다. "
                           "해외지사명세서는 구분자 '9'(4번째자리코드) 만 가능합니다.",
                           ")는 해외지사명세서 작성대상 번호가 아닙니다. 구분자 '9'(4번째자리코드) 만 가능합니다.");
        // The profit check runs only when item 10 is "1" or "2". Any other value gets just this
        // row.
        if (r.V(10) != "1" && r.V(10) != "2") {
            r.fail(r.C(10) + "(" + r.V(10) + ")가 " + "올바르지 않습니다.");
        } else {
            // "No profit or loss" means every one of the sixteen amounts is zero as a number,
            // whatever zero-filling or sign the line gives it.
            int zeros = 0;
            for (int n = 16; n <= 31; ++n)
                if (r.W(n) == 0) ++zeros;
            // For example, if only item 20 is 5, then zeros is 15. Flag "1" passes and flag "2"
            // fails.
            if (r.T(10) == "1" && zeros == 16)
                r.fail(r.C(10) + "(" + r.V(10) + ") " + "당기순손익 금액이 모두 0이면 오류 입니다. ");
            if (r.T(10) == "2" && zeros != 16)
                r.fail(r.C(10) + "(" + r.V(10) + ") " + "당기순손익 금액이 모두 0이 아니면 오류 입니다. ");
        }
        // Item 11 is always dated. Item 32 is dated only when it is given.
        if (UDF_ChkDate(r.V(11)) != 0) rec::valueRow(r, 11, rec::CheckReul);
        if (!r.V(32).empty()) {
            if (UDF_ChkDate(r.V(32)) != 0) rec::valueRow(r, 32, rec::CheckReul);
            // The two dates are compared as texts. This comparison runs even when either one has
            // just failed UDF_ChkDate.
            if (r.V(11) > r.V(32))
                r.fail(r.C(11) + "," + r.C(32) + " 설립일:(" + r.V(11) + ") ,폐쇄일:( " + r.V(32) + ")" +
                       "설립일자가 폐쇄일자 보다 크면 오류입니다.");
        }
        if (r.V(12).empty()) r.fail(r.C(12) + "이 입력되지 않았습니다.");
        if (!UDF_ChkBusnTpCd(r.V(13))) rec::valueRow(r, 13, rec::NoCodeGa);
        rec::staffRule(r, 14, 15, true);
        // Item 16 must equal both 17 + 18 + 19 and 20 + 21 exactly. These rules have no ±9 band,
        // unlike the item-31 rule below.
        if (r.W(16) != rec::signedSum(r, std::vector<rec::Term>{17, 18, 19}))
            r.fail(rec::cv(r, 16) + "은 " + rec::cv(r, 17) + "+ " + rec::cv(r, 18) +
                   "+ " + rec::cv(r, 19) + "와 " + " 값이 동일해야 합니다.");
        if (r.W(16) != rec::signedSum(r, std::vector<rec::Term>{20, 21}))
            r.fail(rec::cv(r, 16) + "은 " + rec::cv(r, 20) + "+ " + rec::cv(r, 21) +
                   "와 " + "값이 동일해야 합니다.");
        {
            // Item 31 must equal 23 − 24 − 25 + 26 − 27 − 30 within ±9, and termList writes the
            // same terms for the message. For example, 1000 − 100 − 50 + 20 − 10 − 60 = 800, so
            // item 31 may be anything from 791 to 809.
            const std::vector<rec::Term> terms{23, minus(24), minus(25), 26, minus(27), minus(30)};
            if (!rec::withinBand(r.W(31), rec::signedSum(r, terms), -9, 9))
                r.fail(rec::cv(r, 31) + "은 " + rec::termList(r, terms, Fmt::N, "+ ", "- ") + Band9);
        }
        // A positive r.W(33) needs item 32 to be given.
        if (r.T(32).empty() && r.W(33) > 0)
            r.fail(rec::cv(r, 33) + "가 '0'보다 큰 경우" + r.C(32) + "(" + r.V(32) + ")을 반드시 입력해야 합니다.");
        // Each amount is followed by its currency: 34 is paired with 35 and 36 with 37.
        positiveRule(r, 34);
        currencyRule(r, 35);
        positiveRule(r, 36);
        currencyRule(r, 37);
        // Items 28 and 29 must be zero. They are also left out of the item-31 sum above.
        rec::zeroItemsRule(r, {28, 29}, Fmt::A, rec::DeletedNotZero);
    });
}

bool UDF_RecSum_83A129(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        // A malformed serial gets a value row but does not stop the line. Its text still goes
        // through the totals sets below.
        if (!rec::serialOk(r, 2, rec::SerialKind::Digits6)) rec::valueRow(r, 2, rec::CheckReul);
        // Serials 999990, 999993, 999994, 999996 and 999999 end the line with no further rule.
        // Serials 999991, 999992, 999995, 999997 and 999998 fail once and end it. Every other
        // serial is treated as a detail line.
        if (rec::inSet(r.V(2), {"999990", "999993", "999994", "999996", "999999"})) return;
        if (rec::inSet(r.V(2), {"999997", "999998", "999992", "999995", "999991"})) {
            r.fail(r.C(2) + " '999997', '999998', '999991', '999992', '999995'은 사용할수 없는 번호입니다." +
                   "합계자료의 일련번호는 '999999'입니다.");
            return;
        }
        // This prefix names the serial in each detail row that follows.
        const std::string line = r.C(2) + "(" + r.V(2) + ")의 ";
        if (!rec::inSet(r.V(3), {"10", "30", "40", "50"})) r.fail(line + r.C(3) + "(" + r.V(3) + ")를 확인하십시오.");
        if (r.V(3) != "20") {
            // Item 5 gets "01" appended before UDF_ChkDate, so a value without a day is tested as
            // the first day of its month.
            if (UDF_ChkDate(r.T(5) + "01") != 0) r.fail(line + r.C(5) + "(" + r.V(5) + ")를 확인하십시오.");
            if (r.T(7).empty()) r.fail(line + r.C(7) + "이 입력되지 않았습니다.");
            const std::string t8 = r.T(8);
            if (t8.empty()) {
                r.fail("일련번호:" + r.V(2) + ", " + " 코드:" + r.V(3) + "의 " + r.C(8) + "가 입력되지 않았습니다.");
            } else {
                // Item 8 must be 10 or 13 CP949 bytes long. For example, a ten-digit number passes
                // and a twelve-digit one fails.
                const size_t len = zur::cp949::byteLength(t8);
                if (len != 10 && len != 13) r.fail(line + r.C(8) + "(" + r.V(8) + ")를 확인하십시오.");
            }
        }
        // Every detail line needs r.W(9) of at least 1, whatever its type code.
        if (r.W(9) <= 0) r.fail(line + r.C(9) + "은 '0'보다 커야 합니다.");
    });
}

bool UDF_RecSum_83A130(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        // Code ranges compare as texts; an empty code sorts before "1".
        auto outside = [&](int n, const char* hi) { return r.V(n) < "1" || r.V(n) > hi; };
        // Every out-of-range code goes through the same value row with the CheckEul wording.
        auto checkCode = [&](int n) { rec::valueRow(r, n, rec::CheckEul); };
        auto mustFill = [&](int n) {
            rec::mandatory(r, n, rec::NotEnteredI);
        };
        // Item 2 chooses the groups that follow. Kinds "1" and "2" check items 5 and 6, kinds "1"
        // to "3" check items 7 to 9, kind "3" checks items 10 and 11, and kind "4" checks items 12
        // and 13.
        const std::string kind = r.V(2);
        // Item 3 is ranged against "6", and its code "6" additionally requires item 4.
        if (outside(2, "4")) checkCode(2);
        if (outside(3, "6")) checkCode(3);
        if (r.V(3) == "6") mustFill(4);
        if (kind == "1" || kind == "2") {
            if (outside(5, "8")) checkCode(5);
            if (r.V(5) == "8") mustFill(6);
        }
        if (kind == "1" || kind == "2" || kind == "3") {
            if (outside(7, "8")) checkCode(7);
            if (r.V(7) == "8") mustFill(8);
            mustFill(9);
        }
        // A code that must be given and lie in 1..hi; its "other" code needs the next item.
        auto codeWithOther = [&](int n, int64_t hi, const char* other) {
            // The mandatory rule comes first, and an empty code returns at once with only that
            // row. The range test reads r.W(n), while the "other" test compares r.V(n) as text.
            mustFill(n);
            if (r.T(n).empty()) return;
            const int64_t v = r.W(n);
            if (v < 1 || v > hi) checkCode(n);
            if (r.V(n) == other) mustFill(n + 1);
        };
        // Kind "3" ranges item 10 over 1 to 6. Kind "4" ranges item 12 over 1 to 5, and its "5"
        // also requires item 13.
        if (kind == "3") codeWithOther(10, 6, "8");
        if (kind == "4") codeWithOther(12, 5, "5");
        // Item 24 must be "1" or "2". Items 25 to 30 must each be "Y" or "N" on every line.
        if (r.V(24) != "1" && r.V(24) != "2") checkCode(24);
        for (int n = 25; n <= 30; ++n)
            if (!yesNo(r.V(n))) r.fail(r.C(n) + "의 값은 'Y' 또는, 'N' 입니다.");
        // With item 24 at "1", at least one of items 25 to 30 must be something other than "N".
        // For example, six "N" values give this row.
        if (r.V(24) == "1") {
            bool allNo = true;
            for (int n = 25; n <= 30; ++n) allNo = allNo && r.V(n) == "N";
            if (allNo) r.fail(r.C(24) + "가 '① 있음'이면, 전자상거래 유형을 하나이상 선택해야 합니다.");
        }
        // Choosing "Y" for item 30 requires the name in item 31.
        if (r.V(30) == "Y" && r.T(31).empty()) r.fail("전자상거래 유형의 '⑥ 기타' 선택시 기타명을 입력해야 합니다.");
        // Items 32 to 40 may not all be "N", whatever item 24 says. Each must then be "Y" or "N".
        bool allNo = true;
        for (int n = 32; n <= 40; ++n) allNo = allNo && r.V(n) == "N";
        if (allNo) r.fail("단위업무시스템 종류를 하나이상 선택해야 합니다.");
        for (int n = 32; n <= 40; ++n)
            if (!yesNo(r.T(n))) r.fail(r.C(n) + "의 값은 'Y' 또는, 'N' 입니다.");
        // Choosing "Y" for item 40 requires the name in item 41.
        if (r.V(40) == "Y" && r.T(41).empty()) r.fail("단위업무시스템 종류의 '⑨ 기타' 선택시 기타명을 입력해야 합니다.");
    });
}

bool UDF_RecSum_83A173(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        // Each group lists the item numbers of its name, use flag, lower bound, upper bound and
        // chosen value. A name of 0 means the group has no name item.
        struct Group {
            int name, use, lo, hi, chosen;
        };
        // There are ten groups, and the first six have no name item. For example, in group {26,
        // 27, 28, 29, 30}, a positive item 27 requires item 26. Item 28 must then not exceed item
        // 29, and item 30 must lie between the two.
        static const Group groups[] = {{0, 2, 3, 4, 5},       {0, 6, 7, 8, 9},       {0, 10, 11, 12, 13},
                                       {0, 14, 15, 16, 17},   {0, 18, 19, 20, 21},   {0, 22, 23, 24, 25},
                                       {26, 27, 28, 29, 30},  {31, 32, 33, 34, 35},  {36, 37, 38, 39, 40},
                                       {41, 42, 43, 44, 45}};
        for (const Group& g : groups) {
            // Only the first group's use item is trimmed before it is converted.
            const int32_t use = g.use == 2 ? zur::StrToInt(r.T(g.use)) : r.I(g.use);
            // A group whose use value is zero or negative is skipped entirely.
            if (use <= 0) continue;
            if (g.name != 0 && r.T(g.name).empty()) r.fail(r.C(g.name) + "이 입력되지 않았습니다.");
            const int32_t lo = r.I(g.lo), hi = r.I(g.hi);
            // The order rule is waived when the lower bound is above 99.
            if (lo > hi && lo <= 99)
                r.fail(r.C(g.lo) + "(" + r.T(g.lo) + ")은 " + r.C(g.hi) + "(" + r.T(g.hi) + ")보다 작거나 같아야 합니다.");
            const int32_t x = r.I(g.chosen);
            // The bounds are inclusive. For example, with bounds 1 and 5, a chosen value of 5
            // passes and 6 fails.
            if (x < lo || x > hi)
                r.fail(r.C(g.chosen) + "(" + r.T(g.chosen) + ")는 " + r.T(g.lo) + " ~ " + r.T(g.hi) + " 이내이어야 합니다.");
        }
    });
}
