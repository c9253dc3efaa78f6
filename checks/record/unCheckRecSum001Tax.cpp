// Record checks of the tax computation (83A101) and the minimum-tax computation (83A140).
#include "checks/record/unCheckRecSum001.h"

#include <algorithm>

#include "checks/record/RecordFrame.h"
#include "checks/record/RuleRates.h"
#include "checks/record/RuleReads.h"
#include "checks/record/RuleSums.h"
#include "checks/record/RuleTaxChain.h"
#include "checks/record/RuleTexts.h"
#include "base/ExtNum.h"
#include "base/StrictNum.h"
#include "base/TaxRates.h"
#include "base/comlib.h"
#include "base/comvar.h"
#include "base/diverDB.h"
#include "platform/Errors.h"

using rec::cv;
using rec::Fmt;
using rec::minus;
using rec::rate;
using rec::TRecCheck;

namespace {

// Rule 16 of 83A101: the rates a business year allows, each regime with its own message;
// 12 % is allowed in every regime.
void taxRateRule(TRecCheck& r, const std::string& S, const std::string& E) {
    // Only the regime messages depend on S and E. A rate of 1200 passes before the regime is
    // consulted, so 12 % needs no entry in rec::isRegimeRate. Every other value is left to
    // rec::isRegimeRate for the regime that UDF_RateRegime derives from S and E.
    const int64_t w13 = r.W(13);
    const std::string head = r.C(13) + "(" + rate(r, 13) + "%)은";
    const std::string base = "과세표준금액2(56)(" + r.N(58) + ")이 '0'보다 큰 경우 ";
    const TRateRegime regime = UDF_RateRegime(S, E);
    if (w13 == 1200 || rec::isRegimeRate(w13, regime)) return;
    switch (regime) {
        case TRateRegime::Before2005:
            r.fail(head + "과세표준금액2(56)이 '0'보다 큰 경우 12%, 15% 또는 27% 입니다.");
            break;
        case TRateRegime::EndsBeforeChg1:
            r.fail(head + "사업연도 종료년월(" + E + ")이 " + RateChgDate1 + " 이전일 경우 " + base +
                   "12%, 13% 또는 25% 입니다.");
            break;
        case TRateRegime::SpansChg1:
            r.fail(head + "사업연도 시작년월(" + S + ")~종료년월(" + E + ")가 " + RateChgDate1 + " 울 속하는 경우 " +
                   base + "12%, 11% 또는 25% 입니다.");
            break;
        case TRateRegime::FromChg2:
            r.fail(head + "사업연도 시작년월(" + S + ")이 " + RateChgDate2 + " 이후일 경우 " + base +
                   "12%, 11% 또는 22% 입니다.");
            break;
        case TRateRegime::FromChg3:
            r.fail(head + "사업연도 시작년월이 '20050101' 이후일 경우 " + base + "12%, 10% 또는 20% 입니다.");
            break;
    }
}

}  // namespace

// Builds a TRecCheck over the record and runs the numbered rules below in the lambda, in order.
// The function returns whatever r.run reports. S and E are read once, at rule 15, and only rule 16
// uses them.
bool UDF_RecSum_83A101(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::TExceptWording::InputItems);
    return r.run([&] {
        const std::string notNegative = "'0'보다 크거나 같아야 합니다.";
        // 1, 2
        rec::numSum(r, 5, {2, 3, minus(4)}, "이 ", rec::NotEqualGwa);
        rec::numSum(r, 8, {5, 6, minus(7)}, "이 ", rec::NotEqualGwa);
        // 3: the corporation kind of the main return
        const auto kind = rec::readRowByKey(DataModule1.Qry_Select, "bnak1751", "corp_kd_cd", Keys);
        std::string K = kind.value_or("1");
        if (!kind) {
            r.failRaw("83A100(법인세신고공통)의 다른 오류로 인해 법인종류별구분이 입력되지 않았습니다.");
        }
        // 4 to 7: carried-forward losses
        if (K != "50" && r.W(9) < 0) r.fail(cv(r, 9) + "은 " + notNegative);
        if (K == "50" && r.W(9) != 0)
            r.fail("법인 종류별 구분이 당기순이익과세법인 '50'이면 " + cv(r, 9) + "은 " +
                   "'0'이어야 합니다.(당기순이익 과세법인은 이월결손금을 공제받을 수 없습니다.[조특법 제72조])" +
                   " 법인 종류별 구분(" + K + ")을 확인하세요");
        // When W(8) is 0, neither of these two rules applies, so only the kind rules above limit
        // 9. For example, W(8) = 100 and W(9) = 150 fails the second rule.
        if (r.W(8) < 0 && r.W(9) > 0) r.fail(cv(r, 9) + "은 " + cv(r, 8) + "이 음수이면 '0'이어야 합니다.");
        if (r.W(8) > 0 && r.W(9) > r.W(8)) r.fail(cv(r, 9) + "은 " + cv(r, 8) + "보다 작거나 같아야 합니다.");
        // 8 to 10: non-taxable income
        if (r.W(10) < 0) {
            r.fail(cv(r, 10) + "은 " + notNegative);
        } else if (r.W(8) < 0 && r.W(10) > 0) {
            r.fail(cv(r, 10) + "은 " + cv(r, 8) + "이 음수이면 '0'이어야 합니다.");
        } else if (r.W(8) - r.W(9) > 0 && r.W(10) > r.W(8) - r.W(9)) {
            r.fail(cv(r, 10) + "은 " + cv(r, 8) + " - " + cv(r, 9) + "보다 작거나 같아야 합니다.");
        }
        // 11 to 13: income deduction
        if (r.W(11) < 0) {
            r.fail(cv(r, 11) + "은 " + notNegative);
        } else if (r.W(8) < 0 && r.W(11) > 0) {
            r.fail(cv(r, 11) + "은 " + cv(r, 8) + "이 음수이면 '0'이어야 합니다.");
        } else if (r.W(8) - r.W(9) - r.W(10) > 0 && r.W(11) > r.W(8) - r.W(9) - r.W(10)) {
            r.fail(cv(r, 11) + "은 " + cv(r, 8) + " - " + cv(r, 9) + " - " + cv(r, 10) + "보다 작거나 같아야 합니다.");
        }
        // 14
        rec::numSum(r, 12, {8, minus(9), minus(10), minus(11)}, "이 ", rec::NotEqualWa);
        // 15: the business year of the header
        const auto [S, E] = rec::businessYear(r, DataModule1.Qry_Select, Keys, "81A100(법인세신고공통)");
        // 16
        if (r.W(58) > 0) taxRateRule(r, S, E);
        // 17 to 19: branch retained income
        if (r.W(15) == 0 && r.W(16) != 0) r.fail(r.C(15) + "의 금액이 없으면 " + r.C(16) + "도 '0'이어야 합니다.");
        if (r.W(17) > 0) {
            const std::string head = cv(r, 17) + "이 '0'보다 큰 경우 ";
            // The division comes before the multiplication, and the product is truncated. For
            // example, X(16) = 2500 and X(15) = 1,000,000 give 0.25 × 1,000,000 = 250,000, which
            // W(17) must equal.
            if (r.W(17) != (r.X(16) / zur::Ext(10000) * r.X(15)).trunc())
                r.fail(head + cv(r, 15) + " * " + r.C(16) + "(" + rec::clip(r.V(16), 1, 3) + "." +
                       rec::clip(r.V(16), 4, 2) + ") " + "와 같아야 합니다.");
            // This is checked only when 17 is positive, beside the product rule above.
            if (r.F(15) <= 0) r.fail(head + cv(r, 15) + "은 '0'보다 커야 합니다.");
        }
        // 20 to 26: the tax chain
        rec::numSum(r, 18, {14, 17}, "가 ", rec::NotEqualGwa);
        if (r.W(19) > r.W(18)) r.fail(cv(r, 19) + "은 " + cv(r, 18) + "보다 작거나 같아야 합니다.");
        // A negative 20 draws only the sign message. The sum rule for 20 is then skipped.
        if (r.W(20) < 0)
            r.fail(cv(r, 20) + "은 " + notNegative);
        else
            rec::numSum(r, 20, {18, minus(19)}, "가 ", rec::NotEqualGwa);
        if (r.W(21) > r.W(20)) r.fail(cv(r, 21) + "은 " + cv(r, 20) + "보다 작거나 같아야 합니다.");
        if (r.W(22) < 0) r.fail(cv(r, 22) + "은 " + notNegative);
        rec::numSum(r, 23, {20, minus(21), 22}, "가 ", rec::NotEqualGwa);
        // 27, 28: taxes paid
        rec::numSum(r, 28, {24, 25, 26, 27}, "가 ", rec::NotEqualGwa);
        rec::numSum(r, 30, {28, 29}, "가 ", rec::NotEqualWa);
        // 29 to 37: the tax on the transfer of land
        rec::numSum(r, 36, {33, 34, minus(35)}, "이 ", rec::NotEqualGwa);
        // These four values follow the scaling of 1200 for 12 % at rule 16, matching the 10 % to
        // 40 % of the message.
        if (r.W(36) > 0 && r.W(37) != 1000 && r.W(37) != 2000 && r.W(37) != 3000 && r.W(37) != 4000)
            r.fail(r.C(37) + "(" + rate(r, 37) + "%)은" +
                   "과세표준금액(34)이 '0'보다 큰 경우 10% 또는 20% 또는 30% 또는 40% 입니다.");
        if (r.W(38) > 0 && r.W(36) <= 0)
            r.fail(cv(r, 38) + "이 0보다 클 때 " + cv(r, 36) + "은 0보다 작거나 같을 수 없습니다.");
        rec::numSum(r, 40, {38, minus(39)}, "이 ", rec::NotEqualGwa);
        if (r.W(42) < 0) r.fail(cv(r, 42) + "은 " + notNegative);
        rec::numSum(r, 43, {40, minus(41), 42}, "가 ", rec::NotEqualWa);
        rec::numSum(r, 46, {44, 45}, "가 ", rec::NotEqualGwa);
        rec::numSum(r, 47, {43, minus(46)}, "이 ", rec::NotEqualWa);
        rec::numSum(r, 48, {32, 47}, "가 ", rec::NotEqualGwa);
        // 38 to 42: the instalment and its limits
        if (r.W(50) > 0)
            rec::sumRule(r, {50,
                             {{48}, {29}, minus(22), minus(31), minus(42), minus(49)},
                             Fmt::N,
                             "이 ",
                             "값과 일치하지 않습니다.",
                             {{48}, minus(22), minus(31), minus(42), {29}, minus(49)}});
        rec::numSum(r, 53, {51, 52}, "가 ", "값과 일치하지 않습니다.");
        rec::instalmentRangeRule(r, 50, 53);
        // 43, 44: the tax to pay
        rec::numSum(r, 56, {48, minus(49), minus(53)}, "가 ", rec::NotEqualWa);
        rec::numSum(r, 56, {54, 55}, "가 ", rec::NotEqualGwa);
        // 45 to 48: the tax base with the ship standard profit
        rec::shipProfitBaseRules(r, 12, 57, 58);
        if (r.W(14) > 0 && r.W(58) <= 0)
            r.fail(cv(r, 14) + "이 '0'보다 클 경우 " + cv(r, 58) + "이 '0'보다 작거나 같으면 오류입니다.");
        // 49: amounts that may not be negative
        rec::notNegativeItems(r, 2, 60, {2, 5, 8, 12, 32, 33, 34, 36, 47, 48, 54, 56, 58});
        // 50
        if (r.W(58) <= 0 && r.W(13) != 0)
            r.fail(cv(r, 58) + "가 '0'보다 작거나 같으면 " + r.C(13) + "(" + rate(r, 13) + "%)은 '0%'이어야 합니다.");
    });
}

namespace {

// "Cx(Nx)은 Ca(Na) - Cb(Nb) 값 (L ~ H)범위안에 있어야 합니다." when Wx lies more than 10 won off Wa - Wb.
void differenceBand(TRecCheck& r, int x, int a, int b) {
    // The band is ±10 around W(a) - W(b). For example, W(a) = 1000 and W(b) = 300 give d = 700,
    // and the message shows the range 690 ~ 710.
    const int64_t d = zur::checkedSub(r.W(a), r.W(b));
    if (rec::withinBand(r.W(x), d, -10, 10)) return;
    r.fail(cv(r, x) + "은 " + cv(r, a) + " - " + cv(r, b) + " 값 " + "(" + std::to_string(d - 10) + " ~ " +
           std::to_string(d + 10) + ")" + "범위안에 있어야 합니다.");
}

// True when the amount, read as a decimal number, lies within 10 won of T.
bool nearTo(zur::Ext amount, int64_t T) { return rec::withinBand(amount, T, -10, 10); }

// A rate value of the program, in per cent.
zur::Ext pct(double rate) { return zur::Ext(static_cast<long double>(rate)); }

// These four kind codes take MinTaxRateGroup on the whole base in 83A140. Every other code, the
// empty one included, takes the lower or upper rate.
bool isGroupKind(const std::string& K) { return K == "11" || K == "21" || K == "30" || K == "60"; }

}  // namespace

// Rules 1 to 12 run only while W(62) < W(54). The rest always run. The months of the business year
// and the kind code feed both the minimum tax and the corporate tax rules that follow.
bool UDF_RecSum_83A140(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::TExceptWording::InputItems);
    return r.run([&] {
        // 1 to 12: only when the minimum tax exceeds the tax after reductions
        if (r.W(62) < r.W(54)) {
            rec::numSum(r, 5, {7}, "이 ", rec::NotEqualGwa);
            rec::numSum(r, 10, {9}, "이 ", rec::NotEqualGwa);
            rec::numSum(r, 13, {12}, "이 ", rec::NotEqualGwa);
            rec::numSum(r, 34, {33}, "이 ", rec::NotEqualGwa);
            rec::numSum(r, 37, {36}, "이 ", rec::NotEqualGwa);
            rec::numSum(r, 46, {45}, "이 ", rec::NotEqualGwa);
            // Items 58 and 61 only have to fall within 10 of the difference; they are not required
            // to equal it.
            differenceBand(r, 58, 56, 57);
            differenceBand(r, 61, 59, 60);
            rec::numSum(r, 16, {7, 10, 13}, "이 ", rec::NotEqualGwa);
            rec::numSum(r, 25, {16, 19, minus(22)}, "이 ", rec::NotEqualGwa);
            rec::numSum(r, 40, {25, minus(28), minus(31), 33, 36}, "이 ", rec::NotEqualGwa);
            rec::numSum(r, 49, {40, minus(43), 46}, " 은 ", rec::NotEqualValue);
        }
        // 13 to 22: the chains of the table
        rec::numSum(r, 5, {6}, "이 ", rec::NotEqualWa);
        rec::numSum(r, 5, {2, 3, minus(4)}, "이 ", rec::NotEqualGwa);
        rec::numSum(r, 14, {5}, "이 ", rec::NotEqualGwa);
        rec::numSum(r, 15, {6, 8, 11}, "가 ", rec::NotEqualWa);
        rec::numSum(r, 23, {14, 17, minus(20)}, "이 ", rec::NotEqualGwa);
        rec::numSum(r, 24, {15, 18, minus(21)}, "가 ", rec::NotEqualWa);
        rec::numSum(r, 38, {23, minus(26), minus(29)}, "이 ", rec::NotEqualGwa);
        rec::numSum(r, 39, {24, minus(27), minus(30), 32, 35}, "가 ", rec::NotEqualWa);
        rec::numSum(r, 47, {38, minus(41)}, "이 ", rec::NotEqualGwa);
        rec::numSum(r, 48, {39, minus(42), 44}, "가 ", rec::NotEqualWa);
        // 23 to 28: the bases with the ship standard profit
        const struct { int base, ship, total; const char* particle; const char* ending; } withShip[] = {
            {47, 64, 67, "이 ", rec::NotEqualGwa},
            {48, 65, 68, "가 ", rec::NotEqualWa},
            {49, 66, 69, "이 ", rec::NotEqualGwa},
        };
        // A negative base with a positive ship profit drops the base, so the total must equal the
        // ship profit alone. For example, base -500 and ship 300 require a total of 300, not -200.
        // Any other case is checked as base + ship.
        for (const auto& s : withShip) {
            if (r.W(s.base) < 0 && r.W(s.ship) > 0) {
                if (r.W(s.ship) != r.W(s.total))
                    r.fail(cv(r, s.base) + "가 0보다 작으면 " + cv(r, s.total) + "은 " + cv(r, s.ship) +
                           "과 일치하여야 합니다.");
            } else {
                rec::numSum(r, s.total, {{s.base}, {s.ship}}, s.particle, s.ending);
            }
        }
        // 29: the ship standard profit of the tax computation
        const std::string ship = rec::readByKey(DataModule1.Qry_Select, "bnak1752", "ship_std_prof", Keys);
        // An empty read is reported against 83A101 and leaves P false, so rule 30 falls back to
        // the branch on 68. Any non-zero text sets P.
        bool P = false;
        if (ship.empty())
            r.failRaw("83A101(법인세 과세표준 및 세액조정계산서)의 다른 오류로 인해 선박표준금액이 입력되지 않았습니다.");
        else
            P = zur::StrToFloat(ship) != 0;

        // The code "00" falls back to the mid code. A second "00" becomes empty, which matches
        // neither the group codes nor "50".
        std::string K = DataModule1.UDF_GetCorpKdCd(Keys);
        if (K == "00") K = DataModule1.UDF_GetCorpKdCdMid(Keys);
        if (K == "00") K.clear();
        const std::string S = DataModule1.UDF_GetBusnYearFrDt(Keys);
        const std::string E = DataModule1.UDF_GetBusnYearToDt(Keys);

        // The rates stay in force for the later checks. The corporate-tax rates are those of
        // the business year, as the tax computation accepts them, not one fixed pair.
        UDP_WriteTaxRates(UDF_MinTaxCheckRates(S, E, UDF_TaxRatesInForce()));

        // A count of 0 or less cannot be divided by and ends the check like the division would.
        int64_t M = UDF_BusinessYearMonths(S, E);
        // DocSelMode 2 replaces the month count of the business year with 6, before the zero test.
        if (DocSelMode == 2) M = 6;
        if (M <= 0) throw zur::EDivByZero("business year of no months");
        using zur::Ext;
        const Ext months(M);

        // The bases and the minimum tax in extended, in the order written, cut where a whole
        // number is taken.
        const Ext f48 = r.X(48);
        // The base is annualised and truncated, and a negative base counts as 0. For example,
        // 600,000,000 over 6 months gives 600,000,000 × 12 / 6 = 1,200,000,000.
        const int64_t B48 = f48 >= Ext(0) ? (f48 * Ext(12) / months).trunc() : 0;
        constexpr int64_t lowerPart = 100000000000;
        Ext MT;
        double R;
        // In every branch, the rate applies to the annualised base, and the tax is scaled back by
        // months / 12. Above lowerPart, the first 100,000,000,000 takes MinTaxRateLower and only
        // the excess takes MinTaxRateUpper.
        if (isGroupKind(K)) {
            R = MinTaxRateGroup;
            MT = Ext(B48) * pct(R) / Ext(100) * months / Ext(12);
        } else if (B48 <= lowerPart) {
            R = MinTaxRateLower;
            MT = Ext(B48) * pct(R) / Ext(100) * months / Ext(12);
        } else {
            R = MinTaxRateUpper;
            MT = (Ext(lowerPart) * pct(MinTaxRateLower) / Ext(100) +
                  Ext(zur::checkedSub(B48, lowerPart)) * pct(R) / Ext(100)) *
                 months / Ext(12);
        }

        // 30 to 32: the minimum tax
        bool minTaxTested = false;
        // Every branch above sets R, so the text names the rate that produced MT.
        const std::string rateText = rec::shortestText(R);
        if (P) {
            minTaxTested = true;
            // With a ship standard profit, the expected value is MT plus the share 64 / 67 of 53,
            // and the whole sum is truncated. The test passes when 54 lies within 10 of it.
            const int64_t T = (r.X(64) * r.X(53) / r.X(67) + MT).trunc();
            if (!nearTo(r.X(54), T))
                r.fail(cv(r, 54) + "가 사업연도 및 세율(" + rateText + "%)에 따라 계산된 금액(±10허용오차){" +
                       UDF_FormatNum(0, 0, zur::ExtToStr(MT)) + "} + {" + cv(r, 53) + " x " + cv(r, 64) +
                       " / " + cv(r, 67) + "}과 일치하지 않습니다.");
        } else if (r.F(68) > 0) {
            minTaxTested = true;
            if (!nearTo(r.X(54), MT.trunc()))
                r.fail(cv(r, 54) + "가 " + cv(r, 68) + "를 사업연도 및 세율(" + rateText +
                       "%)에 따라 계산한 금액(±10허용오차)" + rec::NotEqualGwa);
        }
        // This applies only after one of the two tests above has run, outside the group kinds,
        // within the lower part of the base, and while F(62) < F(54).
        if (minTaxTested && !isGroupKind(K) && B48 <= lowerPart && r.F(62) < r.F(54)) {
            const long double smaller = std::min(r.F(53), r.F(54));
            if (r.F(63) != smaller)
                r.fail(r.C(54) + "(" + r.N(54) + "가 " + r.C(62) + "(" + r.N(62) + "보다 큰 경우 " + r.C(53) + "(" +
                       r.N(53) + "과 " + r.C(54) + "(" + r.N(54) + "중 적은 금액이 " + r.C(63) + "(" + r.N(63) +
                       "과 일치해야 합니다.");
        }

        // 33 to 40: the corporate tax on the annualised base
        const int64_t B67 = (r.X(67) * Ext(12) / months).trunc();
        // Rate 50 is held in hundredths of a per cent. 1200 shows as 12, which is why the flat tax
        // below divides by 10000.
        const std::string r50 = rec::shortestText(r.F(50) / 100);
        const Ext f50 = r.X(50);
        // The tax is truncated, and 53 passes within 10 of it. Otherwise, the message shows the
        // range T - 10 ~ T + 10.
        auto taxBand = [&](Ext tax) {
            const int64_t T = tax.trunc();
            if (nearTo(r.X(53), T)) return;
            r.fail(cv(r, 53) + "이 " + cv(r, 67) + "으로부터 사업년도월수, 과세표준금액 및 세율(" + r50 +
                   "%)에 따라 계산된 금액" + "(" + rec::fmtWhole(T - 10) + " ~ " + rec::fmtWhole(T + 10) + ")의 범위내에 있어야 합니다.");
        };
        const std::string bracketHead = r.C(50) + "(" + r50 + "%)은 " + "계산기준 과세표준 금액(" + rec::fmtWhole(B67) + ") 이 " +
                                        rec::scaledText(TaxBracketAmt, 8) + "억 ";
        // For example, f50 = 1000 and B67 = 200,000,000 over 12 months give 1000 / 10000 ×
        // 200,000,000 = 20,000,000.
        const Ext flatTax = f50 * Ext(B67) / Ext(10000) * months / Ext(12);
        // The two bracket rules and the rule for "50" exclude one another on K and B67. Each one
        // checks the rate first and tests the tax only when the rate is right.
        if (r.F(67) > 0 && K != "50" && B67 <= TaxBracketAmt) {
            if (r.F(50) != TaxRateLower * 100)
                r.fail(bracketHead + "이하일 경우 " + rec::shortestText(TaxRateLower) + "(%)이어야 합니다.");
            else
                taxBand(flatTax);
        }
        if (r.F(67) > 0 && K != "50" && B67 > TaxBracketAmt) {
            if (r.F(50) != TaxRateUpper * 100)
                r.fail(bracketHead + "이상일 경우 " + rec::shortestText(TaxRateUpper) + "(%)이어야 합니다.");
            else
                taxBand((f50 / Ext(10000) * Ext(zur::checkedSub(B67, TaxBracketAmt)) +
                         pct(TaxRateLower) / Ext(100) * Ext(TaxBracketAmt)) *
                        months / Ext(12));
        }
        if (r.F(67) > 0 && K == "50") {
            if (r.F(50) != 1200)
                r.fail(r.C(50) + "(" + r50 + "%)은 당기순이익과세법인일 경우" + "12(%)이어야 합니다.");
            else
                taxBand(flatTax);
        }
        // A non-positive 67 requires both the rate and the tax to be 0. The two failures are
        // reported separately.
        if (r.F(67) <= 0) {
            if (r.F(50) != 0)
                r.fail(r.C(50) + "(" + r50 + "%)은 " + cv(r, 67) + " 이 '0' 이하일 경우 '0(%)'이어야 합니다.");
            if (r.F(53) != 0) r.fail(cv(r, 53) + "은 " + cv(r, 67) + " 이 '0' 이하일 경우 '0'이어야 합니다.");
        }
    });
}
