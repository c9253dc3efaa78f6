// Relation checks of the financial statements and the minimum-tax adjustment in the interim
// return on own computation: the balance sheet's two sides (A112, A113), the income
// statements against the cost statements and the income adjustments (A115, A116), and the
// minimum-tax adjustment against the tax computation and the ship standard profit (A140).
#include "checks/DBChecks.h"
#include "checks/relation/RelationFrame.h"
#include "checks/relation/unCheckRepRel003.h"
#include "checks/relation/unCheckRepRel004A140.h"
#include "base/diverDB.h"

namespace {

using rel::TRow;

// The corporation kind of the interim header: empty without one, which is no kind "50".
std::string interimCorpKind(rel::TRelCheck& c, zur::Query& Q) {
    return c.read(Q, " select corp_kd_cd from bnak1852 where" + ReturnKeyCondition + " order by rowid ").text("corp_kd_cd");
}

}  // namespace

bool UDF_RepRel201_A112(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A112", "A112(표준대차대조표(일반법인_자산)) 서식의 ");
    return c.run([&] { rel::balanceRule(c, c.read(" select b_d1amt72 from bnak1764 where" + ReturnKeyCondition)); });
}

bool UDF_RepRel201_A115(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A115", "[83A115306]A115(표준손익계산서(일반법인)) 서식의 ");
    return c.run([&] {
        const TRow own = c.read(" select b_s1amt16, b_s1amt81 from bnak1767 where" + ReturnKeyCondition);
        rel::totalCostRule(c, own, rel::costRows(c));
        rel::taxExpenseRule(c, true, own, interimCorpKind(c, DataModule1.Qry_Select2));
    });
}

bool UDF_RepRel201_A116(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A116", "A116(표준손익계산서(금융법인)) 서식의 ");
    return c.run([&] {
        const TRow own = c.read(" select b_s2amt72 from bnak1768 where" + ReturnKeyCondition);
        rel::taxExpenseRule(c, false, own, interimCorpKind(c, DataModule1.Qry_Select2));
    });
}

bool UDF_RepRel201_A140(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A140", "A140(최저한세조정계산서) 서식의 ");
    return c.run([&] {
        const TRow m = c.read(" select * from bnak1799 where" + ReturnKeyCondition + " order by rowid ");
        const TRow t = c.read(" select netpl, incm_adj_prof, incm_adj_loss, donor_exlimit, donor_exlimit_inc, tot_calcul_tx, "
                              "        ass_stdamt2 from bnak1752 where" + ReturnKeyCondition);
        // 1 to 7
        rel::minimumTaxIncomeRules(c, m, t);
        if (rel::minimumTaxBinds(m)) rel::minimumTaxDonationRules(c, m, t);
        // 8, 9: the kind is read on the pass's own query, free once the relation checks run
        rel::minimumTaxComputedRules(c, m, t, interimCorpKind(c, DataModule1.Qry_Select));
        // 10, 11
        rel::minimumTaxShipRules(c, m);
    });
}
