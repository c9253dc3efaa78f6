// Relation checks of the interim return on own computation that carry its tax: the
// computation part (A350) against the return header and, amount by amount, against the tax
// computation A101; and A101 against the income statement, the tax base annualised from the
// six months at the rates of the business year, and the forms that feed its amounts.
#include <optional>

#include "checks/DBChecks.h"
#include "checks/interim/InterimRelation.h"
#include "checks/record/RuleRates.h"
#include "checks/relation/unCheckRepRel001.h"
#include "base/StrictNum.h"
#include "base/TaxRates.h"
#include "base/comlib.h"
#include "base/diverDB.h"

namespace {

using rel::num;
using rel::TRow;

// One amount of the computation part that A101 carries too: the part's column and caption,
// the particle after it, A101's caption (ending in "(") and column (or the sum of two, each
// shown), and the particle before "일치하지 않습니다.".
struct TCarried {
    const char* own;
    const char* caption;
    const char* particle;
    const char* a101Caption;
    const char* a101;
    const char* a101Second;   // nullptr, or the second term of A101's amount
    const char* secondCaption;
    const char* join;
    bool payable;   // skipped with the other payable when nothing is to pay and A101 refunds
};

constexpr TCarried Carried[] = {
    {"ass_stdamt", "과세표준", ")이 ", "과세표준2(", "ass_stdamt2", nullptr, nullptr, ")와 ", false},
    {"bf_calcul_tx", "산출세액", ")이 ", "산출세액합계(", "tot_calcul_tx", nullptr, nullptr, ")와 ", false},
    {"bf_ddct_tx", "공제감면세액", ")이 ", "공제감면세액(ㄱ)(", "bepay_ddcttx_ga", "bepay_ddcttx_na", "공제감면세액(ㄴ)(", ")과 ",
     false},
    {"bf_prpaid_occa_ass", "산출세액", ")이 ", "기납부세액의 산출세액합계(", "prpaid_occa_ass", nullptr, nullptr, ")과 ", false},
    {"bf_prpaid_withhd", "원천납부세액", ")이 ", "기납부세액의 원천납부세액(", "prpaid_withhd", nullptr, nullptr, ")과 ", false},
    {"pnlt_tx_corp", "가산세액", ")이 ", "가산세액(", "bepay_pnlt_tx", nullptr, nullptr, ")과 ", false},
    {"bepay_tx_corp", "납부할세액계", ")가 ", "차감납부할세액(", "bal_bepay_tx_tot", nullptr, nullptr, ")과 ", true},
    {"instpay_tx", "분납세액", ")이 ", "분납할세액_계(", "instpay_tx", nullptr, nullptr, ")와 ", false},
    {"pay_tx", "납부세액", ")이 ", "차감납부세액_계(", "bal_pay_tx", nullptr, nullptr, ")와 ", true},
};

}  // namespace

bool UDF_RepRel_A350(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    const std::string A350 = "A350(법인세중간예납신고납부계산서) 서식의 ";
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A350", A350);
    return c.run([&] {
        const TRow part = interim::headerRelationRules(c, "A350");
        // 6 to 14; without A101 every amount reads 0
        const TRow a101 = c.read(" select * from bnak1752 where" + ReturnKeyCondition + " order by rowid ");
        // Nothing to pay on the interim return while A101 refunds: the payables are not compared.
        const bool refund = part.amount("bepay_tx_corp") == 0 && a101.amount("bal_bepay_tx_tot") < 0;
        for (const TCarried& t : Carried) {
            if (t.payable && refund) continue;
            const int64_t own = part.amount(t.own), first = a101.amount(t.a101);
            const int64_t second = t.a101Second ? a101.amount(t.a101Second) : 0;
            if (own == zur::checkedAdd(first, second)) continue;
            std::string theirs = t.a101Caption + num(first);
            if (t.a101Second) theirs += ") + " + std::string(t.secondCaption) + num(second);
            c.fail("83", A350 + t.caption + "(" + num(own) + t.particle + "A101(법인세과세표준 및 세액조정계산서) 서식의 " + theirs +
                             t.join + "일치하지 않습니다.");
        }
    });
}

bool UDF_RepRel201_A101(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A101", rel::A101);
    return c.run([&] {
        const TRow a = c.read(" select netpl, incm_adj_prof, incm_adj_loss, calcul_tx1, bepay_pnlt_tx, prpaid_withhd, "
                              "        calcul_tx_rt1_t, ship_std_prof, ass_stdamt2 from bnak1752 where" + ReturnKeyCondition);
        const std::string kind =
            c.read(" select corp_kd_cd from bnak1852 where" + ReturnKeyCondition + " order by rowid ").text("corp_kd_cd");
        // The rates of the business year, set before any rule reads them.
        const std::string S = DataModule1.UDF_GetBusnYearFrDt(Keys), E = DataModule1.UDF_GetBusnYearToDt(Keys);
        UDP_SetTaxRates(S, E);
        const std::string busntp = c.read(" select main_busntp_cd from bnak1750 where" + ReturnKeyCondition).text("main_busntp_cd");
        const TRow general = c.read(" select b_s1amt82 as net from bnak1767 where" + ReturnKeyCondition);
        const TRow financial = c.read(" select b_s2amt73 as net from bnak1768 where" + ReturnKeyCondition);
        // The interim period counts six months: the base for a year is twice the interim base.
        constexpr int64_t Months = 6;
        const int64_t B = a.amount("ass_stdamt2");
        const int64_t AB = rel::annualisedBase(B, Months);

        std::optional<rel::TTaxRegime> regime;
        if (kind == "50") {
            // Taxed on its net income: 12 % of the base from 2003, and no net-income rule.
            if (S >= "20030101") regime = rel::TTaxRegime{rel::TTaxRegime::Flat, 12, 12, 0};
        } else {
            // 1, 2: the net profit of the income statement. A corporation without a business
            // of its own (kinds 60 and 70, code 999999) files none and is not held to it.
            const bool isFinancial = TDataModule1::UDF_ChkCodePrefix(busntp);
            const TRow& is = isFinancial ? financial : general;
            const bool lawfullyWithout = !isFinancial && (kind == "60" || kind == "70") && busntp == "999999";
            if (a.amount("ship_std_prof") == 0 && !(lawfullyWithout && !is.found()))
                rel::netIncomeRule(c, a.amount("netpl"), isFinancial, is.whole("net"), is.text("net"));
            regime = rel::taxRegimeOfYear(S);
        }
        // 3 to 12: the rate and the computed tax of the path
        const int64_t rate = a.amount("calcul_tx_rt1_t"), tax = a.amount("calcul_tx1");
        if (regime && regime->kind == rel::TTaxRegime::RateValues && B <= 0) {
            const std::string head = rel::A101 + "과세표준금액(" + rel::amt(B) + ")이 " +
                                     "'0'이하인 경우 사업년도 시작년월이 '2005년1월1일' 이후 부터 ";
            if (rate != 0) c.fail("83", head + "산출세액계산_세율(코드:11)(" + rec::scaledText(rate, 2) + "%)은 '0%'이어야 합니다.");
            if (tax != 0) c.fail("83", head + "산출세액계산_산출세액(코드:12)(" + rel::amt(tax) + ")은 " + "'0'이어야 합니다.");
        } else if (regime) {
            // Up to the bracket the interim return takes the rate over 100 first, then the base.
            rel::taxComputationRules(c, {rel::A101, "과세표준금액", "산출세액계산_세율(코드:11)", "산출세액계산_산출세액(코드:12)"},
                                     *regime, B, AB, Months, rate, tax, true);
        }
        // 13 to 22: the amounts that other forms feed
        rel::agreement(c, a, rel::AdjustmentAdded);
        rel::agreement(c, a, rel::AdjustmentDeducted);
        rel::withholdingRules(c, a, true);
        rel::agreement(c, a, rel::PenaltyTax);
        rel::agreement(c, a, rel::ShipProfit);
    });
}
