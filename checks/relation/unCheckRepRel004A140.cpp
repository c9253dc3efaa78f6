// Relation check of the minimum-tax adjustment A140: its three tax columns against the tax
// computation A101, the special expenses A108, the income deductions A109, the reduction
// subtotal of A106 and the ship standard profit A231. Most rows go under form code "A101".
#include "checks/DBChecks.h"
#include "checks/relation/RelationFrame.h"
#include "checks/relation/unCheckRepRel004A140.h"
#include "base/StrictNum.h"

namespace {

using rel::amt;
using rel::num;
using rel::TRow;

// The prefix that opens every A140 message. Most failures go under form code "A101"; the three
// A108 presence rules below call fail without a form code.
const std::string A140 = "A140(최저한세조정계산서) 서식의 ";
const std::string A101 = "A101(법인세과세표준및세액조정계산서) 서식의 ";

// One A140 amount that must equal one A101 amount.
void agree(rel::TRelCheck& c, int64_t mine, const std::string& item, int64_t theirs, const std::string& counterpart) {
    // Exact equality with no tolerance. The message shows this form's amount first and then the
    // counterpart's, and it always goes under "A101".
    if (mine != theirs)
        c.fail("83", "A101", A140 + item + "(" + num(mine) + ")이 " + counterpart + "(" + num(theirs) + ")과 일치하지 않습니다.");
}

}  // namespace

namespace rel {

// A strict comparison, so a tax after reductions equal to the minimum tax does not bind. For
// example, 900 against a floor of 1,000 binds, but 1,000 against 1,000 does not.
bool minimumTaxBinds(const TRow& M) { return M.amount("bal_tx_exmpt_aft") < M.amount("calcul_lowest_bound"); }

void minimumTaxIncomeRules(TRelCheck& c, const TRow& M, const TRow& T) {
    auto a = [&M](const char* column) { return M.amount(column); };
    // Net profit is compared for every return, and its amounts are shown through amt rather than
    // num.
    if (a("liquidt_netpl_exmpt_aft") != T.amount("netpl"))
        c.fail("83", "A101", A140 + "결산상당순이익-감면후세액(" + amt(a("liquidt_netpl_exmpt_aft")) + ")이 " + A101 +
                                 "결산서상당기순손익(" + amt(T.amount("netpl")) + ")과 일치하지 않습니다.");
    // Income added and deducted are compared only when neither minimum-tax column is above 0. A
    // reserve floor of 5 skips both rules.
    if (a("resv_lowest_bound") <= 0 && a("spcl_depr_lowest_bound") <= 0) {
        agree(c, a("profamt_exmpt_aft"), "익금산입-감면후세액", T.amount("incm_adj_prof"), A101 + "소득조정_익금산입");
        agree(c, a("loss_exmpt_aft"), "손금산입-감면후세액", T.amount("incm_adj_loss"), A101 + "소득조정_손금산입");
    }
    const int64_t exceeded = T.amount("donor_exlimit"), carried = T.amount("donor_exlimit_inc");
    // Both donation-over-limit columns must equal A101's amount. One message covers a mismatch in
    // either column or in both.
    if (exceeded != a("donate_exmpt_aft") || exceeded != a("donate_lowest_bound"))
        c.fail("83", "A101", A140 + "기부금한도초과-감면후세액(" + num(a("donate_exmpt_aft")) + ") 또는, " + "기부금한도초과-최저한세(" +
                                 num(a("donate_lowest_bound")) + ")가 " + A101 + "기부금한도초과금액(" + num(exceeded) +
                                 ")과 일치하지 않습니다.");
    // The carried-forward donations follow the same rule against A101's carried-forward deduction.
    if (carried != a("donate_forward_exmpt_aft") || carried != a("donate_forward_lowest_bound"))
        c.fail("83", "A101", A140 + "기부금한도초과이월액-감면후세액(" + num(a("donate_forward_exmpt_aft")) + ") 또는, " +
                                 "기부금한도초과이월액-최저한세(" + num(a("donate_forward_lowest_bound")) + ")가 " + A101 +
                                 "기부금한도초과이월액손금산입(" + num(carried) + ")과 일치하지 않습니다.");
}

void minimumTaxDonationRules(TRelCheck& c, const TRow& M, const TRow& T) {
    // No condition is applied here. The caller runs these rules only when the minimum tax binds
    // and the kind is not "50", "60" or "70".
    agree(c, M.amount("donate_adj_aft"), "기부금한도초과-조정후세액", T.amount("donor_exlimit"), A101 + "기부금한도초과금액");
    agree(c, M.amount("donate_forward_adj_aft"), "기부금한도초과이월액-조정후세액", T.amount("donor_exlimit_inc"),
          A101 + "기부금한도초과이월액손금산입");
}

void minimumTaxComputedRules(TRelCheck& c, const TRow& M, const TRow& T, const std::string& Kind) {
    // Kind "50" skips both rules below, including the tax-base rule that depends only on whether
    // the minimum tax binds.
    if (Kind == "50") return;
    // Kinds other than "40" and "70" always count as large. Those two count only with a
    // minimum-tax base strictly above 100,000,000,000. The same test is repeated at the caller.
    const bool largeBase = (Kind != "40" && Kind != "70") || M.amount("ass_std_lowest_bound") > 100000000000;
    const int64_t computed = M.amount("calcul_adj_aft"), total = T.amount("tot_calcul_tx");
    const int64_t gap = zur::checkedSub(computed, total);
    // A computed tax of 0 is not tested. A gap of up to 10 either way passes: 1,000,015 against
    // 1,000,000 fails, while 1,000,010 passes.
    if (largeBase && computed != 0 && (gap > 10 || gap < -10))
        c.fail("83", "A101", A140 + "산출세액-조정후세액(" + num(computed) + ")이 " + A101 + "산출세액_합계(" + num(total) +
                                 ")±10(허용오차)와 일치하지 않습니다.");
    // The tax base is compared only when the minimum tax binds, whatever the size of the base.
    if (minimumTaxBinds(M) && M.amount("ass_std_adj_aft2") != T.amount("ass_stdamt2"))
        c.fail("83", "A101", A140 + "산출세액-최저한세(" + num(M.amount("calcul_lowest_bound")) + ")가 " + "차감세액-감면후세액(" +
                                 num(M.amount("bal_tx_exmpt_aft")) + ")보다 클 경우 " + "과세표준2-조정후세액(" +
                                 num(M.amount("ass_std_adj_aft2")) + ")이 " + A101 + "과세표준금액2(" +
                                 num(T.amount("ass_stdamt2")) + ")와 일치해야 합니다.");
}

void minimumTaxShipRules(TRelCheck& c, const TRow& M) {
    const int64_t ship = M.amount("ship_std_adj_aft");
    // A ship profit of 0 or less is not tested, and A231 is then not read.
    if (ship <= 0) return;
    // Only the '999999' line of A231 is read, the first one by rowid.
    const TRow p = c.read(" select ship_std_prof from bnak1996 where" + ReturnKeyCondition + " and seqno = '999999' order by rowid ");
    // A missing A231 line and a differing amount produce two different messages.
    if (!p.found())
        c.fail("83", "A101", A140 + "선박표준이익-조정후세액과 일치하는 A231(선박표준이익 산출명세서)) 서식의 " +
                                 "항목(7)선박표준이익이 없거나, 서식이 없습니다.");
    else
        agree(c, ship, "선박표준이익-조정후세액", p.amount("ship_std_prof"), "A231(선박표준이익 산출명세서) 서식의 항목(7)선박표준이익");
}

}  // namespace rel

bool UDF_RepRel_A140(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A140", A140);
    return c.run([&] {
        // All columns are read, so the helpers can take any A140 column from this row.
        const TRow m = c.read(" select * from bnak1799 where" + ReturnKeyCondition);
        const TRow t = c.read(" select netpl, incm_adj_prof, incm_adj_loss, donor_exlimit, donor_exlimit_inc, tot_calcul_tx, "
                              "        ass_stdamt2 from bnak1752 where" + ReturnKeyCondition);
        auto a = [&m](const char* column) { return m.amount(column); };
        const int64_t calculFloor = a("calcul_lowest_bound");
        // This is decided once, from the row as read, and it selects the rules for columns 10 to
        // 16.
        const bool binds = rel::minimumTaxBinds(m);
        // 1 to 5 the columns after reductions against A101
        rel::minimumTaxIncomeRules(c, m, t);
        // 6 to 8 the special expenses behind the adjustments
        const TRow s = c.read(" select tot_lowest_tx_apply, spec_depr_tot_lowest_tx_apply, spcl_asset_lowest_tx_apply from bnak1759 where" +
                              ReturnKeyCondition);
        // These three rules only require an A108 row to exist. Whether its amounts agree is tested
        // further down, and only when the minimum tax binds.
        if (a("resv_adj") > 0 && !s.found())
            c.fail("83", A140 + "(코드05)준비금_조정감(" + num(a("resv_adj")) + ")이 '0' 보다 큰 경우 " + "A108(특별비용조정명세서) 서식이 있어야 합니다.");
        if (a("spcl_depr_adj") > 0 && !s.found())
            c.fail("83", A140 + "(코드06)특별상각_조정감(" + num(a("spcl_depr_adj")) + ")이 '0' 보다 큰 경우 " +
                             "A108(특별비용조정명세서) 서식이 있어야 합니다.");
        if ((a("resv_lowest_bound") != 0 || a("spcl_depr_lowest_bound") != 0) && !s.found())
            c.fail("83", A140 + "준비금-최저한세, 특별상각-최저한세와 일치하는 A108(특별비용조정명세서) 서식의 준비금계-차감액, " +
                             "특별감가상각비 계_최저한세적용 손금부인액 + 특례자산감가상각비 계_최저한세적용 손금부인액이 없거나, 서식이 없습니다.");
        // 9 the income deductions behind the minimum-tax income
        const TRow d = c.read(" select spec_trade_tot_income_ddct_ass, corp_trade_tot_income_ddct_ass, corp_tot_lowest__apply "
                              "   from bnak1760 where" + ReturnKeyCondition);
        // Only the presence of A109 is tested here, and its amounts are compared further down.
        if (a("lowest_ddct_lowest_bound") != 0 && !d.found())
            c.fail("83", "A101", A140 + "최저한세적용소득-최저한세와 일치하는 A109(소득공제조정명세서) 서식의 " +
                                     "축산업소득공제-소득공제대상금액 + 국민주택임대소득공제-소득공제대상금액이 없거나, 서식이 없습니다.");
        // 10 to 16 the columns after the adjustment, when the minimum tax binds
        const std::string kind = c.read(" select corp_kd_cd from bnak1751 where" + ReturnKeyCondition).text("corp_kd_cd");
        // This value is used only by the A106 rule below, while minimumTaxComputedRules works it
        // out again from kind.
        const bool largeBase = (kind != "40" && kind != "70") || a("ass_std_lowest_bound") > 100000000000;
        if (binds) {
            // The donation rules after the adjustment run only for kinds other than "50", "60" and
            // "70".
            if (kind != "50" && kind != "60" && kind != "70") rel::minimumTaxDonationRules(c, m, t);
            agree(c, a("resv_adj"), "준비금-조정감", s.amount("tot_lowest_tx_apply"),
                  "A108(특별비용조정명세서) 서식의 준비금 계-최저한세적용 손금부인액");
            const int64_t special = s.amount("spec_depr_tot_lowest_tx_apply"), assets = s.amount("spcl_asset_lowest_tx_apply");
            // Special depreciation after the adjustment must equal the sum of A108's two
            // disallowed depreciation amounts, added with checkedAdd.
            if (a("spcl_depr_adj") != zur::checkedAdd(special, assets))
                c.fail("83", "A101", A140 + "특별상각-조정감(" + num(a("spcl_depr_adj")) + ")이 " +
                                         "A108(특별비용조정명세서) 서식의 특별감가상각비 계-최저한세적용 손금부인액(" + num(special) + ") + " +
                                         "특례자산감가상각비 계-최저한세적용 손금부인액(" + num(assets) + ")과 일치하지 않습니다.");
            const int64_t byLaw = d.amount("spec_trade_tot_income_ddct_ass"), byCorp = d.amount("corp_trade_tot_income_ddct_ass");
            // The deduction after the adjustment must equal the sum of A109's two deduction bases.
            if (a("ddct_adj_aft") != zur::checkedAdd(byLaw, byCorp))
                c.fail("83", "A101", A140 + "소득공제-조정후세액(" + num(a("ddct_adj_aft")) + ")이 " +
                                         "A109(소득공제조정명세서) 서식의 조세특례제한법 계-소득공제대상금액(" + num(byLaw) + ") + " +
                                         "법인세법 계-소득공제대상금액(" + num(byCorp) + ")과 일치하지 않습니다.");
            agree(c, a("lowest_ddct_adj"), "최저한세적용대상 소득공제-조정감", d.amount("corp_tot_lowest__apply"),
                  "A109(소득공제조정명세서) 서식의 합계-최저한세적용 감면배제금액");
            // Because of the order of the && operands, A106 is read only when the base is large.
            // The rule fails only when A106's reduction subtotal is 0 and the tax after the
            // adjustment is below the floor: a subtotal of 0, a tax of 900 and a floor of 1,000
            // fail.
            if (largeBase &&
                c.read(" select B_K1AMT10_TOT from bnak1757 where" + ReturnKeyCondition).amount("B_K1AMT10_TOT") == 0 &&
                a("bal_tx_adj_aft") < calculFloor)
                c.fail("83", "A101", "A106(공제감면세액및추가납부세액합계표(갑)) 서식의 법인세 공제감면세액_감면세액 소계가 '0'이면, " + A140 +
                                         "차감세액_조정후세액(" + num(a("bal_tx_adj_aft")) + ")이 " + "산출세액_최저한세(" +
                                         num(calculFloor) + ") 이상이어야 합니다.");
        }
        // 17 and 18 the computed tax and the tax base
        rel::minimumTaxComputedRules(c, m, t, kind);
        // 19 and 20 the ship standard profit
        rel::minimumTaxShipRules(c, m);
    });
}
