// Record checks of the statement of changes in shareholdings (83A131, 84A131, 85A131), the
// statement of share transfers (83A132, 84A132, 85A132), the computation of penalty taxes
// (83A133, 84A133) and the statement of revenue adjustment (83A134, 84A134, 85A134).
#include "checks/record/unCheckRecSum003Shares.h"

#include <array>

#include "checks/record/RecordFrame.h"
#include "checks/record/RuleCodes.h"
#include "checks/record/RuleMandatory.h"
#include "checks/record/RuleReads.h"
#include "checks/record/RuleSerials.h"
#include "checks/record/RuleSums.h"
#include "checks/record/RuleTexts.h"
#include "base/ExtNum.h"
#include "base/StrictNum.h"
#include "platform/Cp949.h"
#include "base/comlib.h"

using rec::minus;
using rec::TRecCheck;
using rec::fmtWhole;
using rec::serialRule;

namespace {

// Wording style passed to each TRecCheck built in this file.
constexpr auto Plain = rec::TExceptWording::Plain;

// This text and MediaA132 go to failRaw, not fail, when the main form sends share changes on
// media.
const std::string MediaA131 =
    "83A100(법인세과세표준및세액신고서) 서식의 주식변동자료매체로제출여부가 'Y'인 경우 83A131(주식등변동상황명세서) 서식을 입력할 수 없습니다.";
const std::string MediaA132 =
    "83A100(법인세과세표준및세액신고서) 서식의 주식변동자료매체로제출여부가 'Y'인 경우 83A132(주식,출자지분양도명세서) 서식을 입력할 수 없습니다.";
// An all-zero date counts as not given in dateGiven, so it skips the date check.
const std::string AllZeros = "00000000";
// TotalsRegNo marks the totals line in 85A131 and 85A132. MinorsRegNo marks the small-shareholder
// subtotal line of 85A131 and is exempt from the length rule of 85A132.
const std::string TotalsRegNo = "AAAAAAAAAAAAA";
const std::string MinorsRegNo = "BBBBBBBBBBBBB";

// This is the filer number that the basic data and the share lines compare their taxpayer items
// against.
std::string keyBusnid(const TKeys& Keys) { return Keys.value("resid_busnid"); }

// "Cn(Vn)가 A100(...)의 납세자 사업자등록번호(KeyBusnid)와 일치하지 않습니다."
void notTaxpayerNo(TRecCheck& r, int n, const TKeys& Keys) {
    r.fail(r.C(n) + "(" + r.V(n) + ")가 " + "A100(법인세신고공통)의 납세자 사업자등록번호(" + keyBusnid(Keys) + ")와 " +
           "일치하지 않습니다.");
}

// A registration number shorter than four bytes of its CP949 form, as the other share
// statements count it: two Hangul characters are four bytes.
bool shorterThan4(const std::string& utf8) { return zur::cp949::byteLength(utf8) < 4; }

// Item 2 of the statements: digits only, when it is given.
void numberWhenGiven(TRecCheck& r) {
    // An empty item 2 passes, and only a given one must pass UDF_IsNumber.
    if (!r.V(2).empty() && !UDF_IsNumber(r.V(2))) rec::valueRow(r, 2, rec::CheckEul);
}

// Rules 1 to 14 of the basic data of forms A131 and A132: the statement, its preparer and
// the preparer's numbers.
void basicDataRules(TRecCheck& r, const TKeys& Keys) {
    // Item 4 chooses the preparer. With "1", item 5 must be given in digits and capitals, and item
    // 6 must be a number. With "2", item 5 must be empty and item 6 must equal keyBusnid. Any
    // other value gets only the item-4 row.
    numberWhenGiven(r);
    if (r.V(3).empty()) r.fail(r.C(3) + "이 입력되지 않았습니다.");
    // An empty item 3 gets only the not-entered row and is not dated.
    if (!r.V(3).empty() && UDF_ChkDate(r.V(3)) != 0) rec::valueRow(r, 3, rec::CheckEul);
    const std::string v4 = r.V(4);
    if (v4 != "1" && v4 != "2") r.fail(r.C(4) + "(" + v4 + ")을 확인하십시오.");
    if (v4 == "1" && r.V(5).empty())
        r.fail(r.C(4) + "이 '1:세무대리인'인 경우 " + r.C(5) + "를 반드시 입력하여야 합니다.");
    // The character test runs only once item 5 is given both ways. An item that passes the V test
    // but not the T test skips it.
    if (v4 == "1" && !r.V(5).empty() && !r.T(5).empty() && !rec::allDigitsOrCapitals(r.T(5)))
        rec::valueRow(r, 5, rec::SignsNotAllowed);
    if (v4 == "1" && r.V(6).empty()) r.fail(r.C(6) + "가 입력되지 않았습니다.");
    if (v4 == "1" && !r.V(6).empty() && !UDF_IsNumber(r.V(6))) rec::valueRow(r, 6, rec::CheckReul);
    if (v4 == "2" && !r.V(5).empty()) r.fail(r.C(4) + "이 '2:납세자'인 경우 " + r.C(5) + "는 공란이어야 합니다.");
    // For example, a taxpayer-prepared line whose item 6 differs from the key number gets the
    // notTaxpayerNo row.
    if (v4 == "2" && r.V(6) != keyBusnid(Keys)) notTaxpayerNo(r, 6, Keys);
    if (r.V(7).empty()) r.fail(r.C(7) + "가 입력되지 않았습니다.");
    if (r.V(8).empty()) r.fail(r.C(8) + "이 입력되지 않았습니다.");
    if (r.V(9).empty()) r.fail(r.C(9) + "가 입력되지 않았습니다.");
    // Item 11 must be exactly "101".
    if (r.V(11) != "101") rec::valueRow(r, 11, rec::CheckEul);
}

// A date that may be left out: empty or "00000000".
bool dateGiven(const TRecCheck& r, int n) {
    const std::string t = r.T(n);
    return !t.empty() && t != AllZeros;
}

// ---- 84A131: the ten capital changes ---------------------------------------------------------

// The running share counts and face values of the replay, held as doubles: every value put
// into them is rounded to a double, and they are compared with the items in floating point.
struct Running {
    // Kc and Kp hold the counts, and Fc and Fp the face values, for entries of kind "1" and "2".
    // splitSeen is set once any entry has cause 15 or 16, and it switches off the final face-value
    // check of 84A131.
    zur::Ext Kc, Kp, Fc, Fp;
    bool splitSeen = false;
};
zur::Ext held(zur::Ext v) { return v.asDouble(); }
// A running value as the messages show it: its shortest decimal text through UDF_FormatNum.
std::string runText(zur::Ext v) { return UDF_FormatNum(0, 0, zur::ExtToStr(v)); }

// Item texts of the following entry; entry 10 has none.
struct NextEntry {
    // These fields hold the date item text in both forms, plus the cause and kind of the entry
    // that follows. For entry 10 they stay empty, so every comparison with them meets empty texts.
    std::string Vd, Td, Tc, Ts;
};

// Entry k, from 1 to 10, has seven items starting at 7k + 11: date, cause, kind, count, face
// value, issue price and capital change. For example, k = 1 uses 18 to 24 and k = 10 uses 81 to
// 87. The next entry's items lie seven higher.
void capitalEntry(TRecCheck& r, int k, Running& run) {
    const int d = 7 * k + 11, c = d + 1, s = d + 2, q = d + 3, f = d + 4, p = d + 5, a = d + 6;
    const std::string Ek = std::to_string(k), Ek1 = std::to_string(k + 1);
    NextEntry nx;
    if (k <= 9) nx = {r.V(d + 7), r.T(d + 7), r.T(c + 7), r.T(s + 7)};
    const std::string Td = r.T(d), Tc = r.T(c), Ts = r.T(s);

    // Dates must be filled in from entry 1 onward. For example, an empty date in entry 2 followed
    // by a given date in entry 3 fails.
    if (k <= 9 && Td.empty() && !nx.Td.empty())
        r.fail("변동_일자" + Ek + "(" + r.V(d) + ")가 없으면 " + "변동_일자" + Ek1 + "(" + nx.Vd + ")는 입력할 수 없습니다." +
               "(변동_일자1 부터 순서대로 입력하셔야 합니다.)");
    // An entry with no date must have every other item empty or zero. It returns here and leaves
    // the running values unchanged.
    if (Td.empty()) {
        if (!Tc.empty() || !Ts.empty() || r.W(q) != 0 || r.W(f) != 0 || r.W(p) != 0 || r.W(a) != 0)
            r.fail(r.C(d) + "(" + r.V(d) + ")가 공백인 경우" + "원인코드(" + r.V(c) + "), 종류(" + r.V(s) +
                   ")는 공백이어야 하고, 주식수(" + r.N(q) + "), 주당액면가액(" + r.N(f) + "), 주당발행(인수)가액(" +
                   r.N(p) + "), 증가(감소)자본금(" + r.N(a) + ")은 0이어야 합니다.");
        return;
    }

    // e3 gates the year-range rule, and e3 with e4 gates the order rule. A bad date therefore gets
    // only its value row.
    const bool e3 = UDF_ChkDate(r.V(d)) == 0;
    if (!e3) rec::valueRow(r, d, rec::CheckReul);
    bool e4 = false;
    if (e3) {
        // The date is compared as text with items 8 and 9, the business year whose end the line
        // prefix names. Both bounds are inclusive.
        e4 = !(r.V(d) < r.V(8) || r.V(d) > r.V(9));
        if (!e4)
            r.fail(r.C(d) + "(" + r.V(d) + ")는 " + r.C(8) + "(" + r.V(8) + ")보다 작거나" + r.C(9) + "(" + r.V(9) +
                   ")보다 클 수 없습니다.");
    }
    // The two dates are compared through StrToInt. Equal dates pass, and a later entry dated
    // before this one fails.
    if (e3 && e4 && k <= 9 && !nx.Td.empty() && zur::StrToInt(nx.Td) < zur::StrToInt(Td))
        r.fail("변동_일자" + Ek + "(" + r.V(d) + ")가 " + "변동_일자" + Ek1 + "(" + nx.Vd + ")보다 이후일 수 없습니다.");
    if (!rec::inSet(r.V(c), {"01", "02", "03", "04", "05", "06", "07", "08", "09", "15", "16"}))
        rec::valueRow(r, c, rec::NoCodeNeun);
    if (r.V(s) != "1" && r.V(s) != "2") rec::valueRow(r, s, rec::NoCodeNeun);
    if (r.W(q) <= 0) r.fail(r.C(q) + "(" + r.N(q) + ")는 0보다 커야 합니다.");
    if (r.W(f) <= 0) r.fail(r.C(f) + "(" + r.N(f) + ")는 0보다 커야 합니다.");
    // Causes 01, 03 and 05 need a nonzero issue price.
    if (rec::inSet(Tc, {"01", "03", "05"}) && r.W(p) == 0)
        r.fail("변동_원인코드가 유상증자(01), 출자전환(03), 유상감자(05)인 경우" + r.C(p) + "(" + r.N(p) +
               ")는 반드시 입력해야 합니다.");

    // The entry moves the running values by its cause.
    if (Tc == "15" || Tc == "16") run.splitSeen = true;
    const bool increase = rec::inSet(Tc, {"01", "02", "03", "04"});
    const bool decrease = rec::inSet(Tc, {"05", "06", "09"});
    if (increase || decrease) {
        // K and F point at the second kind's values for any kind other than "1". The guard below
        // stops kinds other than "1" and "2" from writing to them.
        zur::Ext& K = Ts == "1" ? run.Kc : run.Kp;
        zur::Ext& F = Ts == "1" ? run.Fc : run.Fp;
        if (Ts == "1" || Ts == "2") {
            // For example, if Kc is 10000, an entry with cause 01, kind "1" and count 2000 makes
            // it 12000, and Fc becomes this entry's face value.
            K = held(increase ? K + zur::Ext(r.W(q)) : K - zur::Ext(r.W(q)));
            F = held(zur::Ext(r.W(f)));
        }
    }

    // Apart from splits and merges (07, 08, 15 and 16), the face value must equal the running face
    // value of its kind.
    if (!rec::inSet(Tc, {"07", "08", "15", "16"})) {
        if (Ts == "1" && zur::Ext(r.W(f)) != run.Fc)
            r.fail("변동_주당액면가액" + Ek + "(" + r.N(f) + ")이 " +
                   "당기초 또는 액면분할(주식병합) 후의 액면가액(" + runText(run.Fc) + ")" +
                   rec::NotEqualGwa);
        if (Ts == "2" && zur::Ext(r.W(f)) != run.Fp)
            r.fail("변동_주당액면가액" + Ek + "(" + r.N(f) + ")이 " +
                   "당기초 또는 액면분할(주식병합) 후의 액면가액(" + runText(run.Fp) + ")" +
                   rec::NotEqualGwa);
    }

    if (Tc == "07" || Tc == "08") {
        // When the next entry repeats this date and cause, this one must be kind "1". The next
        // must be kind "2" unless the second kind's running count is zero.
        if (Td == nx.Td && Tc == nx.Tc && (Ts != "1" || (nx.Ts != "2" && run.Kp != 0)))
            r.fail("액면분할, 주식병합일 경우 변동_주식종류('" + Ts + "','" + nx.Ts +
                   "')는 '1:보통주','2:우선주'가 순서대로 입력되어야 합니다. ");
        if (Ts == "1" || Ts == "2") {
            const bool common = Ts == "1";
            zur::Ext& K = common ? run.Kc : run.Kp;
            zur::Ext& F = common ? run.Fc : run.Fp;
            const std::string kindText = common ? "보통주" : "우선주";
            if (r.W(f) > 0) {
                // The product of the running values and the quotient are taken in extended, the
                // product of the entry in 64 bits.
                const zur::Ext runningProduct = K * F;
                // For example, K = 1000 and F = 5000 give 5000000. A face value of 500 then
                // requires 10000 shares. A face value of 3000 gives a quotient truncated to 1666;
                // a count of 1666 passes here, but 1666 × 3000 = 4998000 fails the product rule.
                const bool quotientOk = r.W(q) == (runningProduct / zur::Ext(r.W(f))).trunc();
                if (!quotientOk)
                    r.fail(r.C(q) + "(" + r.N(q) + ")가 ( " + kindText + " 누적수량(" + runText(K) + ") x  " +
                           "액면분할, 주식병합 이전의 주당액면가액(" + runText(F) + ") ) / " + r.C(f) + "(" +
                           r.N(f) + ")" + rec::NotEqualGwa);
                // The product rule runs only after the quotient rule passes, so a line gets at
                // most one of the two rows.
                if (quotientOk && runningProduct != zur::Ext(zur::checkedMul(r.W(q), r.W(f))))
                    r.fail(r.C(q) + "(" + r.N(q) + ") x " + r.C(f) + "(" + r.N(f) + ")가 " +
                           "액면분할, 주식병합 이전의 보통주 누적수량(" + runText(K) + ") x  " +
                           "주당액면가액(" + runText(F) + ") 과 일치하지 않습니다.");
            }
            if (r.W(f) <= 0)
                r.fail(r.C(f) + "(" + r.N(f) + ")이 0보다 작을 경우 신고할 수 없습니다. " +
                       "신설법인이 아니고, 주식 변동내역이 없으면 주식등변동상황명세서를 신고할 수 없습니다.");
            // The entry's count and face value replace the running ones even when the rules above
            // failed, so later entries are compared against this entry.
            K = held(zur::Ext(r.W(q)));
            F = held(zur::Ext(r.W(f)));
        }
        if (r.W(a) != 0)
            r.fail("변동_원인코드가 액면분할(07), 주식병합(08)일 경우 자본금의 변동이 없으므로 " + r.C(a) + "(" + r.N(a) +
                   ")는 '0'이어야 합니다.");
    }

    // The capital change must equal count × face value, except for causes 07, 08 and 09. For
    // example, 2000 × 5000 means 10000000.
    if (r.V(c) != "09" && Tc != "07" && Tc != "08" && r.W(a) != zur::checkedMul(r.W(q), r.W(f)))
        r.fail(r.C(a) + "(" + r.N(a) + ")이 ( " + r.C(q) + "(" + r.N(q) + ") ) x " + r.C(f) + "(" + r.N(f) +
               ")" + rec::NotEqualWa);

    // Causes 15 and 16 must repeat the running count exactly. Only on a match do the running
    // values take the entry's count and face value.
    if (Tc == "15" || Tc == "16") {
        if (Td == nx.Td && Tc == nx.Tc && (Ts != "1" || nx.Ts != "2"))
            r.fail("액면분할감소 감자일 경우 변동_주식종류('" + Ts + "','" + nx.Ts +
                   "')는 '1:보통주','2:우선주'가 순서대로 입력되어야 합니다. ");
        if (Ts == "1") {
            if (zur::Ext(r.W(q)) != run.Kc)
                r.fail(r.C(q) + "(" + r.N(q) + ")가 " + "보통주 누적수량(" + runText(run.Kc) + ")" +
                       rec::NotEqualGwa);
            else
                run.Kc = held(zur::Ext(r.W(q))), run.Fc = held(zur::Ext(r.W(f)));
        }
        if (Ts == "2") {
            if (zur::Ext(r.W(q)) != run.Kp)
                r.fail(r.C(q) + "(" + r.N(q) + ")가 " + "우선주 누적수량(" + runText(run.Kp) + ")" +
                       rec::NotEqualGwa);
            else
                run.Kp = held(zur::Ext(r.W(q))), run.Fp = held(zur::Ext(r.W(f)));
        }
    }
}

// ---- 84A133: shares of the under-reported income ---------------------------------------------

void shareRule(TRecCheck& r, int d, int m, int a, int res) {
    // A zero divisor needs both factors to be zero, and no quotient is taken.
    if (r.W(d) != 0) {
        // The product is taken in 64 bits and the quotient in extended, then truncated. For
        // example, 3 × 1000 / 7 = 428.57, so 428 is required.
        if (r.W(res) != (zur::Ext(zur::checkedMul(r.W(m), r.W(a))) / zur::Ext(r.W(d))).trunc())
            r.fail(r.C(res) + "(" + r.N(res) + ")" + " 은 " + r.C(m) + "(" + r.N(m) + ")" + " * " + r.C(a) + "(" + r.N(a) +
                   ")" + " / " + r.C(d) + "(" + r.N(d) + ")" + " 값과 일치하지 않습니다.");
    } else if (r.W(m) != 0 || r.W(a) != 0) {
        r.fail(r.C(d) + "(" + r.N(d) + ")" + " '0'이면 " + r.C(m) + "(" + r.N(m) + ")" + " , " + r.C(a) + "(" + r.N(a) +
               ")" + " 도 '0'이어야 합니다. ");
    }
}

// A revenue-adjustment line with only its first amount must give items 3 and 4.
void describedLine(TRecCheck& r, bool onlyFirstAmount, const char* ending4) {
    // Only a line carrying nothing but its first amount must describe itself through items 3 and
    // 4.
    if (!onlyFirstAmount) return;
    rec::mandatory(r, 3, rec::NotEnteredI);
    if (r.T(4).empty()) r.fail(r.C(4) + ending4);
}

// Form A131 is refused whole when the main form sends the share changes on separate media:
// its row and no other rule.
bool refusedOnMedia(TRecCheck& r, const TKeys& Keys) {
    // sharesOnMedia decides from the keys whether the main form sends share changes on media.
    if (!rec::sharesOnMedia(Keys)) return false;
    r.failRaw(MediaA131);
    return true;
}

// The head of the lines of form A131 after its basic data: the refusal on media, the prefix
// naming the end of the business year of item `endDate`, and item 2. False when refused.
bool shareLineHead(TRecCheck& r, const TKeys& Keys, int endDate) {
    // A refused line returns before the prefix is set, so the refusal row keeps the caller's
    // prefix.
    if (refusedOnMedia(r, Keys)) return false;
    // Every later row of this line carries the extended prefix, which starts from r.msgPrefix().
    r.setPrefix(r.msgPrefix() + "사업연도_종료일자가 (" + r.V(endDate) + ") 일때의 ");
    numberWhenGiven(r);
    return true;
}

// The head of the lines of form A132 after its basic data: the refusal row on media (the
// rules still run), the prefix naming the end of the business year of item `endDate`, and
// item 2.
void transferLineHead(TRecCheck& r, const TKeys& Keys, int endDate) {
    // Unlike A131, a refused A132 line still runs every rule below.
    if (rec::sharesOnMedia(Keys)) r.failRaw(MediaA132);
    r.setPrefix(r.msgPrefix() + "사업연도_종료일자(" + r.V(endDate) + ") 일때 ");
    numberWhenGiven(r);
}

}  // namespace

bool UDF_RecSum_83A131(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        // A refused line gets the media row and nothing else.
        if (refusedOnMedia(r, Keys)) return;
        basicDataRules(r, Keys);
    });
}

bool UDF_RecSum_84A131(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        if (!shareLineHead(r, Keys, 9)) return;
        if (r.V(3).empty()) r.fail(r.C(3) + "가 입력되지 않았습니다.");
        if (!r.V(3).empty() && r.V(3) != keyBusnid(Keys)) notTaxpayerNo(r, 3, Keys);
        if (r.V(4).empty()) r.fail(r.C(4) + "이 입력되지 않았습니다.");
        if (r.V(5).empty()) r.fail(r.C(5) + "이 입력되지 않았습니다.");
        if (dateGiven(r, 6) && UDF_ChkDate(r.V(6)) != 0) rec::valueRow(r, 6, rec::CheckReul);
        if (dateGiven(r, 7) && UDF_ChkDate(r.V(7)) != 0) rec::valueRow(r, 7, rec::CheckReul);

        // Both running face values start from item 14, and the counts start from items 10 and 11.
        // For example, items 10 = 10000, 11 = 0 and 14 = 5000 start Kc = 10000, Kp = 0 and Fc = Fp
        // = 5000.
        Running run{held(zur::Ext(r.W(10))), held(zur::Ext(r.W(11))), held(zur::Ext(r.W(14))),
                    held(zur::Ext(r.W(14)))};
        (void)r.W(16);   // converted with the opening figures; no rule reads it
        // The entries are replayed in order, and each sees the running values left by the one
        // before. A failing entry still moves them.
        for (int k = 1; k <= 10; ++k) capitalEntry(r, k, run);

        // The closing counts, items 12 and 13, must equal the replayed counts. The message shows
        // the change as running minus opening, for example 12000 − 10000 = 2000.
        if (zur::Ext(r.W(12)) != run.Kc)
            r.fail(r.C(12) + "(" + r.N(12) + ")가 (" + r.C(10) + "(" + r.N(10) + ")와 " +
                   "당기초로부터 원인코드별로 증가(감소)한 발행주식수_보통주 합계(" +
                   runText(run.Kc - zur::Ext(r.W(10))) + "))이 " + "일치하지 않습니다.");
        if (zur::Ext(r.W(13)) != run.Kp)
            r.fail(r.C(13) + "(" + r.N(13) + ")가 (" + r.C(11) + "(" + r.N(11) + ") + " +
                   "당기초로부터 원인코드별로 증가(감소)한 발행주식수_우선주 합계(" +
                   runText(run.Kp - zur::Ext(r.W(11))) + "))와 " + "일치하지 않습니다.");
        // Item 15 is compared with the running face value only when no entry had cause 15 or 16.
        if (!run.splitSeen && zur::Ext(r.W(15)) != run.Fc)
            r.fail(r.C(15) + "(" + r.N(15) + ")이 " + "최종 발행주식수 주당액면가액(" + runText(run.Fc) +
                   ")와 " + "일치하지 않습니다.");
        // Nonzero opening counts need a positive item 14, and nonzero closing counts need a
        // positive item 15.
        if (zur::checkedAdd(r.W(10), r.W(11)) != 0 && r.W(14) <= 0)
            r.fail(r.C(10) + "(" + r.N(10) + ") + " + r.C(11) + "(" + r.N(11) + ")가 '0'이 아닐 때 " + r.C(14) + "(" +
                   r.N(14) + ")은 '0'보다 커야 합니다.");
        if (zur::checkedAdd(r.W(12), r.W(13)) != 0 && r.W(15) <= 0)
            r.fail(r.C(12) + "(" + r.N(12) + ") + " + r.C(13) + "(" + r.N(13) + ")가 '0'이 아닐 때 " + r.C(15) + "(" +
                   r.N(15) + ")은 '0'보다 커야 합니다.");
    });
}

bool UDF_RecSum_85A131(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        if (!shareLineHead(r, Keys, 26)) return;
        serialRule(r, 3);
        if (r.V(4).empty()) r.fail(r.C(4) + "가 입력되지 않았습니다.");
        if (!r.V(4).empty() && r.V(4) != keyBusnid(Keys)) notTaxpayerNo(r, 4, Keys);
        // Item 5 chooses the line kind. "1" is the totals line (serial 000001, TotalsRegNo), and
        // "3" is an individual shareholder (serial from 000003, with items 6, 7 and 25 checked).
        // Any other value, including an out-of-range one, falls under the subtotal rules (serial
        // 000002, MinorsRegNo).
        if (r.I(5) < 1 || r.I(5) > 3) rec::valueRow(r, 5, rec::NoCodeNeun);
        const std::string v3 = r.V(3), v6 = r.V(6), v8 = r.V(8);
        if (r.I(5) == 3 && (v3 == "000001" || v3 == "000002"))
            r.fail(r.C(5) + "(" + r.V(5) + ")이 '3:주주(개별)'인 경우 " + r.C(3) + "(" + v3 + ")는 '000003'부터입니다.");
        if (r.I(5) == 3 && r.T(7).empty()) r.fail(r.C(7) + "가 입력되지 않았습니다.");
        if (r.I(5) == 3 && !rec::inSet(v6, {"1", "2", "3", "4", "5", "6"}))
            r.fail(r.C(6) + "(" + v6 + ")는 없는 코드입니다.");
        if (r.I(5) == 3) {
            // The head that rec::clip takes from item 8 decides the holder class item 6 must give:
            // DDDDDDDDDD needs "4", EEEEEEEEEE needs "5" and FFFFFFFFFF needs "6". A CCCCCCCCCC
            // head is exempt, and any other item 8 shorter than four CP949 bytes fails.
            const std::string head = rec::clip(v8, 1, 10);
            if (head == "DDDDDDDDDD") {
                if (v6 != "4")
                    r.fail(r.C(8) + "(" + v8 + ")가 'DDDDDDDDDD'로 시작하는 경우는 " + r.C(6) + "(" + v6 +
                           ")이 '4:개인단체'이어야 합니다.");
            } else if (head == "EEEEEEEEEE") {
                if (v6 != "5")
                    r.fail(r.C(8) + "(" + v8 + ")가 'EEEEEEEEEE'로 시작하는 경우는 " + r.C(6) + "(" + v6 +
                           ")이 '5:외국투자자'이어야 합니다.");
            } else if (head == "FFFFFFFFFF") {
                if (v6 != "6")
                    r.fail(r.C(8) + "(" + v8 + ")가 'FFFFFFFFFF'로 시작하는 경우는 " + r.C(6) + "(" + v6 +
                           ")이 '6:외국법인'이어야 합니다.");
            } else if (head != "CCCCCCCCCC" && shorterThan4(v8)) {
                r.fail(r.C(8) + "(" + v8 + ")를 확인하십시오");
            }
        }
        // These rows name the shareholder by items 7 and 8.
        if (r.I(5) == 3 && r.T(25).empty()) r.fail(r.V(7) + "(" + v8 + ")의 " + r.C(25) + "가 입력되지 않았습니다.");
        if (r.I(5) == 3 && !r.T(25).empty() &&
            !rec::inSet(r.V(25), {"00", "01", "02", "03", "04", "05", "06", "07", "08", "09"}))
            r.fail(r.V(7) + "(" + v8 + ")의 " + r.C(25) + "(" + r.V(25) + ")는 없는 코드입니다.");
        // Outside kind 3, items 6 and 7 must both be empty.
        if (r.I(5) != 3 && !v6.empty())
            r.fail(r.C(5) + "(" + r.V(5) + ")이 '3:주주(개별)'이 아닌 경우, " + r.C(6) + "(" + v6 + ")은 공란이어야 합니다.");
        if (r.I(5) != 3 && !r.V(7).empty())
            r.fail(r.C(5) + "(" + r.V(5) + ")이 '3:주주(개별)'이 아닌 경우, " + r.C(7) + "(" + r.V(7) +
                   ")은 공란이어야 합니다.");
        // Each kind is tied to both its registration text and its serial, so a mismatch in either
        // gets its own row.
        if (r.I(5) == 1 && v8 != TotalsRegNo) r.fail(r.C(8) + "(" + v8 + ")를 확인하십시오");
        if (r.I(5) == 1 && v3 != "000001")
            r.fail(r.C(5) + "(" + r.V(5) + ")이 '1:합계'인 경우 " + r.C(3) + "(" + v3 + ")는 '000001'입니다.");
        if (r.I(5) != 1 && r.I(5) != 3 && v8 != MinorsRegNo) r.fail(r.C(8) + "(" + v8 + ")를 확인하십시오");
        if (r.I(5) != 1 && r.I(5) != 3 && v3 != "000002")
            r.fail(r.C(5) + "(" + r.V(5) + ")이 '2:소액주주소계'인 경우 " + r.C(3) + "(" + v3 + ")는 '000002'입니다.");
        if (r.I(5) != 1) {
            // Item 23 must equal 9 + 11 + ... + 17 − 18 − ... − 22. Item 10 is not a term. For
            // example, 9 = 1000, 11 = 300 and 18 = 100 require 1200.
            const std::array<rec::Term, 13> terms{rec::Term(9),  11, 12, 13, 14, 15, 16, 17, minus(18),
                                                  minus(19), minus(20), minus(21), minus(22)};
            if (r.W(23) != rec::signedSum(r, terms)) {
                auto cn = [&](int n) { return r.C(n) + "(" + r.N(n) + ")"; };
                r.fail(cn(23) + "가 " + cn(9) + " + 변동(증가)주식{ " + cn(11) + " + " + cn(12) + " + " + cn(13) + " + " +
                       cn(14) + " + " + cn(15) + " + " + cn(16) + " + " + cn(17) + " } - 변동(감소)주식{ " + cn(18) + " + " +
                       cn(19) + " + " + cn(20) + " + " + cn(21) + " + " + cn(22) + " } 와 일치하지 않습니다.");
            }
        }
        // Holder classes 2, 3, 4 and 6 require item 25 to be "09". This rule runs on every line
        // kind.
        if (rec::inSet(v6, {"2", "3", "4", "6"}) && r.V(25) != "09")
            r.fail(r.C(6) + "(" + v6 + ")이 '2:영리내국법인'," + "'3:비영리내국법인','4:개인단체','6:외국법인'인 경우 " +
                   r.C(25) + "(" + r.V(25) + ")는 '09:기타'입니다.");
        // An all-zero item 26 passes the not-entered rule and also skips the date check.
        if (r.V(26).empty()) r.fail(r.C(26) + "이 입력되지 않았습니다.");
        if (dateGiven(r, 26) && UDF_ChkDate(r.V(26)) != 0) rec::valueRow(r, 26, rec::CheckReul);
    });
}

bool UDF_RecSum_83A132(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        // The refusal row does not stop the basic-data rules.
        if (rec::sharesOnMedia(Keys)) r.failRaw(MediaA132);
        basicDataRules(r, Keys);
    });
}

bool UDF_RecSum_84A132(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        transferLineHead(r, Keys, 7);
        if (r.V(3).empty()) r.fail(r.C(3) + "가 입력되지 않았습니다.");
        if (!r.V(3).empty() && r.V(3) != keyBusnid(Keys)) notTaxpayerNo(r, 3, Keys);
        if (r.V(4).empty()) r.fail(r.C(4) + "이 입력되지 않았습니다.");
        if (r.V(5).empty()) r.fail(r.C(5) + "이 입력되지 않았습니다.");
        // Items 6 and 7 are both required. An empty one gets only the not-entered row, and a given
        // one must pass UDF_ChkDate.
        for (int n : {6, 7}) {
            if (r.V(n).empty())
                r.fail(r.C(n) + "이 입력되지 않았습니다.");
            else if (UDF_ChkDate(r.V(n)) != 0)
                rec::valueRow(r, n, rec::CheckReul);
        }
        // Item 8 must be one of "1" to "7".
        if (!rec::inSet(r.V(8), {"1", "2", "3", "4", "5", "6", "7"})) rec::valueRow(r, 8, rec::NoCodeNeun);
    });
}

bool UDF_RecSum_85A132(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        transferLineHead(r, Keys, 10);
        serialRule(r, 3);
        if (r.V(4).empty()) r.fail(r.C(4) + "가 입력되지 않았습니다.");
        if (!r.V(4).empty() && r.V(4) != keyBusnid(Keys)) notTaxpayerNo(r, 4, Keys);
        const std::string v5 = r.V(5);
        // A detail line gives item 5 as something other than TotalsRegNo. An empty or totals item
        // 5 makes the line a totals line, which needs serial 000001.
        const bool detail = !v5.empty() && v5 != TotalsRegNo;
        if (detail) {
            rec::mandatory(r, 6, rec::NotEnteredGa);
            const bool given7 = dateGiven(r, 7);
            if (!given7) r.fail(r.C(7) + "가 입력되지 않았습니다. 자료를 확인하시기 바랍니다.");
            if (given7 && UDF_ChkDate(r.V(7)) != 0) rec::valueRow(r, 7, rec::CheckReul);
            const bool given8 = dateGiven(r, 8);
            if (!given8) r.fail(r.C(8) + "가 입력되지 않았습니다. 자료를 확인하시기 바랍니다.");
            const bool valid8 = given8 && UDF_ChkDate(r.V(8)) == 0;
            if (given8 && !valid8) rec::valueRow(r, 8, rec::CheckReul);
            // Item 7 may not sort before item 8. The texts are compared only after item 8 has
            // passed UDF_ChkDate.
            if (valid8 && r.V(7) < r.V(8))
                r.fail(r.C(7) + "(" + r.V(7) + ")는 " + r.C(8) + "(" + r.V(8) + ") 이전일 수 없습니다.");
            if (r.W(9) <= 0) r.fail(r.C(9) + "(" + r.V(9) + ")는 '0'보다 커야 합니다.");
            const std::string head = rec::clip(v5, 1, 10);
            // MinorsRegNo and the four lettered heads are exempt from the length rule. For
            // example, "AB" is two bytes and fails.
            if (v5 != MinorsRegNo && !rec::inSet(head, {"CCCCCCCCCC", "DDDDDDDDDD", "EEEEEEEEEE", "FFFFFFFFFF"}) &&
                shorterThan4(v5))
                r.fail(r.C(5) + "(" + v5 + ")를 확인하십시오.");
            if (r.V(10).empty()) r.fail(r.C(10) + "이 입력되지 않았습니다.");
            if (dateGiven(r, 10) && UDF_ChkDate(r.V(10)) != 0) rec::valueRow(r, 10, rec::CheckReul);
        } else if (r.V(3) != "000001") {
            r.fail(r.C(5) + "(" + v5 + ")가 'AAAAAAAAAAAAA' 또는 공백인 경우는 " + "합계 자료로서 " + r.C(3) + "(" + r.V(3) +
                   ")가 '000001'이어야 합니다.");
        }
    });
}

bool UDF_RecSum_83A133(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        const std::string t2 = r.T(2);
        const bool numeric = UDF_IsNumber(t2);
        if (!numeric) rec::valueRow(r, 2, rec::NotValidI);
        // The size is counted in bytes. For example, "4" passes UDF_IsNumber but gets the
        // two-digit row, while "04" goes on to the code test.
        const bool twoDigits = numeric && t2.size() > 1;
        if (numeric && !twoDigits)
            r.fail(r.C(2) + "(" + r.V(2) + ")값은 '01','02','03'...,'26'과 같이 2자리여야 합니다.");
        if (twoDigits) {
            const int32_t c = zur::StrToInt(t2);
            // The accepted codes are 3, 4, 8 to 35, 38 to 53, 61 and 62.
            const bool valid = c == 3 || c == 4 || (c >= 8 && c <= 35) || (c >= 38 && c <= 53) || c == 61 || c == 62;
            if (!valid) r.fail(r.C(2) + "(" + r.V(2) + ")은 존재하지 않는 코드입니다.");
        }
        // Rules 4 to 12 read the code as a number again: a code that is no number ends here.
        const int32_t code = zur::StrToInt(t2);
        // For codes 4, 35, 51 and 52, item 5 is required when item 3 is nonzero and forbidden when
        // item 3 is zero.
        for (int paired : {4, 35, 51, 52}) {
            if (code != paired) continue;
            const std::string head = r.C(2) + "(" + r.V(2) + ")가 '" + std::to_string(paired) + "'이고 " + r.C(3) + "(" +
                                     r.V(3) + ")가 ";
            const int32_t base = zur::StrToInt(r.T(3));
            if (base != 0 && r.T(5).empty())
                r.fail(head + "0이 아닐경우 " + r.C(5) + "(" + r.V(5) + ")를 입력하여야 합니다.");
            if (zur::StrToInt(r.T(3)) == 0 && !r.T(5).empty())
                r.fail(head + "0인 경우 " + r.C(5) + "(" + r.V(5) + ")는 입력할 수 없습니다.");
        }
        // Code 41 may carry item 5 and has no pairing rule. Every code outside these five must
        // leave item 5 empty.
        if (code != 4 && code != 35 && code != 41 && code != 51 && code != 52 && !r.T(5).empty())
            r.fail(r.C(2) + "(" + r.V(2) + ")가 '4','35','41','51','52'가 아닐 경우 " + r.C(5) + "(" + r.V(5) +
                   ")를 입력할 수 없습니다.");
    });
}

bool UDF_RecSum_84A133(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        // Each row is {divisor, multiplier, amount, result}. The blocks are eight items apart,
        // starting at items 3, 11, 19 and 27, and each gives two rows that share a divisor and a
        // multiplier. For example, the first row checks item 8 = 5 × 3 / 6.
        static constexpr int shares[8][4] = {{6, 5, 3, 8},     {6, 5, 4, 9},     {14, 13, 11, 16}, {14, 13, 12, 17},
                                             {22, 21, 19, 24}, {22, 21, 20, 25}, {30, 29, 27, 32}, {30, 29, 28, 33}};
        for (const auto& s : shares) shareRule(r, s[0], s[1], s[2], s[3]);
        // Both dates are optional and are checked only when given.
        for (int n : {34, 35})
            if (!r.T(n).empty() && UDF_ChkDate(r.V(n)) != 0) r.fail(r.C(n) + "(" + r.T(n) + ")" + "을 확인하십시오.");
    });
}

bool UDF_RecSum_83A134(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        serialRule(r, 2);
        // The booked amount (item 5) alone, with items 6 to 8 at zero, requires the description
        // items.
        const bool onlyBooked = r.V(2) != "999999" && r.F(5) != 0 && r.F(6) == 0 && r.F(7) == 0 && r.F(8) == 0;
        describedLine(r, onlyBooked, "이 입력되지 않았습니다.");
        // For example, 5 = 1000, 6 = 200 and 7 = 50 require item 8 to be 1150.
        rec::numSum(r, 8, {5, 6, minus(7)}, "이 ", rec::NotEqualGwa);
    });
}

bool UDF_RecSum_84A134(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        serialRule(r, 2);
        // The contract amount (item 9) alone, with items 10 to 12 at zero, requires the
        // description items.
        const bool onlyContract = r.V(2) != "999999" && r.W(9) != 0 && r.W(10) == 0 && r.W(11) == 0 && r.W(12) == 0;
        describedLine(r, onlyContract, "가 입력되지 않았습니다.");
        const std::array<rec::Term, 3> terms{rec::Term(9), minus(10), minus(11)};
        const int64_t x = rec::signedSum(r, terms);
        // The tolerance is 10000 either way. For example, 50000 − 20000 − 5000 = 25000, so item 12
        // may be anything from 15000 to 35000.
        const int64_t lo = zur::checkedSub(x, 10000), hi = zur::checkedAdd(x, 10000);
        if (r.W(12) < lo || r.W(12) > hi)
            r.fail(r.C(12) + "(" + r.N(12) + ")" + "은 " + r.C(9) + "(" + r.N(9) + ")" + " - " + r.C(10) + "(" + r.N(10) +
                   ")" + " - " + r.C(11) + "(" + r.N(11) + ") 의 계산값이 (" + fmtWhole(lo) + " ~ " + fmtWhole(hi) +
                   ") " + "범위 이내 이어야 합니다. ");
    });
}

bool UDF_RecSum_85A134(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        serialRule(r, 2);
        // Only an item 5 that is nonzero with a zero item 6 needs item 3. The totals line "999999"
        // is exempt.
        if (r.V(2) != "999999" && r.W(5) != 0 && r.W(6) == 0 && r.T(3).empty())
            r.fail(r.C(3) + "이 입력되지 않았습니다.");
    });
}
