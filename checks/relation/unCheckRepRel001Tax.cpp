// Relation check of form A101, first half: the tax-rate values of the business year, the
// months of the business year, the income-statement rules and the tax computation.
#include "checks/DBChecks.h"
#include "checks/relation/unCheckRepRel001.h"
#include "base/StrictNum.h"
#include "base/TaxRates.h"
#include "base/comlib.h"
#include "base/diverDB.h"

namespace rel {
const std::string A101 = "A101(법인세과세표준및세액조정계산서) 서식의 ";

void netIncomeRule(TRelCheck& c, int64_t A101Net, bool Financial, int64_t StatementNet, const std::string& StatementText) {
    if (StatementNet == A101Net) return;
    c.fail("83", "A101", A101 + "결산서상당기순손익(" + amt(A101Net) + ")이 " +
                             (Financial ? "A116(표준손익계산서) 서식의 " : "A115(표준손익계산서) 서식의 ") + "당기순이익(" +
                             UDF_FormatAmt(StatementText) + ")과 일치하지 않습니다.");
}
}  // namespace rel

namespace {

using rel::A101;
using rel::amt;
using rel::TRow;

// The income statement of the return against A101: A116 for a financial corporation, A115
// otherwise. LawfullyWithout: the corporation may file no income statement at all.
void incomeStatementRules(rel::TRelCheck& c, const TRow& a, bool Financial, bool LawfullyWithout) {
    const TRow is = Financial ? c.read(" select b_s2amt72 as expense, b_s2amt73 as net from bnak1768 where" + ReturnKeyCondition)
                              : c.read(" select b_s1amt81 as expense, b_s1amt82 as net from bnak1767 where" + ReturnKeyCondition);
    // A corporation that need not file the statement is not refused for its absence; for
    // any other the empty text does not convert and the check ends in its fallback row.
    if (!is.found() && LawfullyWithout) return;
    const int64_t expense = is.whole("expense");
    const int64_t net = is.whole("net");
    const std::string form = Financial ? "A116(표준손익계산서) 서식의 " : "A115(표준손익계산서) 서식의 ";
    if (!c.shipProfit() && expense > a.amount("incm_adj_prof"))
        c.fail("83", A101 + "소득조정금액_익금산입(" + amt(a.amount("incm_adj_prof")) + ")이 " + form + "법인세비용(" +
                         UDF_FormatAmt(is.text("expense")) + ")보다 크거나 같아야 합니다.");
    if (a.amount("ship_std_prof") == 0) rel::netIncomeRule(c, a.amount("netpl"), Financial, net, is.text("net"));
}

}  // namespace

bool UDF_RepRel_A101(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A101", A101);
    return c.run([&] {
        const TRow a = c.read(
            " select netpl, incm_adj_prof, incm_adj_loss, carried_wroff, ass_incm_ddct, calcul_tx1, incm, over_incm, "
            "        bepay_ddcttx_ga, bepay_ddcttx_na, bepay_pnlt_tx, exmpt_add_pay, prpaid_withhd, calcul_tx_rt1_t, "
            "        bepay_tx_tot, prpaid_tot, bal_bepay_tx, over_ass_rvs_ddct, ship_std_prof, ass_stdamt2 "
            "   from bnak1752 where" + ReturnKeyCondition);
        const TRow corp = c.read(" select corp_kd_cd, corp_tp_cd from bnak1751 where" + ReturnKeyCondition);
        const TRow head = c.read(" select main_busntp_cd, busn_year_fr_dt, busn_year_to_dt from bnak1750 where" +
                                 ReturnKeyCondition);
        const std::string kind = corp.text("corp_kd_cd");
        const std::string busntp = head.text("main_busntp_cd");
        const std::string S = head.text("busn_year_fr_dt");
        const std::string E = head.text("busn_year_to_dt");

        // The rates are set before any rule, so they stay set even when the check ends early.
        UDP_SetTaxRates(S, E);
        // Dates that are no numbers, and a count of no months, end the check in its fallback row.
        const int64_t M = UDF_BusinessYearMonths(S, E);
        const int64_t B = a.amount("ass_stdamt2");
        const int64_t A = rel::annualisedBase(B, M);

        if (kind != "50") {
            const bool financial = TDataModule1::UDF_ChkCodePrefix(busntp);
            // The kinds that the required-forms check lets file without an income statement.
            const bool exempt = !financial && TDataModule1::UDF_FilesNoStatements(kind, busntp);
            incomeStatementRules(c, a, financial, exempt);
        }

        std::optional<rel::TTaxRegime> regime;
        if (kind == "50") {
            if (S >= "20030101") regime = rel::TTaxRegime{rel::TTaxRegime::Flat, 12, 12, 0};
        } else {
            regime = rel::taxRegimeOfYear(S);
        }
        if (regime)
            rel::taxComputationRules(c, {A101, "과세표준금액", "산출세액계산_세율(코드:11)", "산출세액계산_산출세액(코드:12)"}, *regime, B, A, M,
                                     a.amount("calcul_tx_rt1_t"), a.amount("calcul_tx1"));

        rel::A101CrossFormRules(c, a, corp.text("corp_tp_cd"));
    });
}
