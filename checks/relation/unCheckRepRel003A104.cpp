// Relation checks of the special rural development tax: its return A104 against the
// computation A105 and against the refund of corporate tax of A101, and A105 against the
// reduced taxes of A151 and the return A104.
#include "checks/DBChecks.h"
#include "checks/relation/RelationFrame.h"
#include "base/StrictNum.h"

namespace {

using rel::num;
using rel::TRow;

const std::string A104 = "A104(농어촌특별세과세표준및세액신고서) 서식의 ";
const std::string A105 = "A105(농어촌특별세과세표준및세액조정계산서) 서식의 ";
const std::string A101 = "A101(법인세과세표준및세액조정계산서) 서식의 ";

// The absolute value of an amount; the one amount without one raises.
int64_t absolute(int64_t v) { return v < 0 ? zur::checkedSub(0, v) : v; }

}  // namespace

bool UDF_RepRel_A104(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A104", A104);
    return c.run([&] {
        const TRow a = c.read(" select ass_stdamt, calcul_tx, bal_pay_tx, rfnd_corptx, beoffset_rfnd_agclrtx from bnak1755 where" +
                              ReturnKeyCondition);
        const int64_t base = a.amount("ass_stdamt"), tax = a.amount("calcul_tx");
        // 1 the tax base and the tax against the subtotals of A105, general or association
        const TRow s = c.read(" select gen_corp_ass_std_tot, gen_corp_tot, ass_corp_ass_std_tot, ass_corp_tx_tot from bnak1756 where" +
                              ReturnKeyCondition);
        if (!s.found()) {
            c.fail("83", A104 + "과세표준 또는 산출세액과 일치하는 A105(농어촌특별세과세표준및세액조정계산서) 서식의 일반(조합)법인 " +
                             "과세표준금액_소계 또는 세액_소계가 없거나, 서식이 없습니다.");
        } else {
            const bool general = s.amount("gen_corp_ass_std_tot") != 0 || s.amount("gen_corp_tot") != 0;
            const char* kind = general ? "일반법인" : "조합법인";
            const int64_t baseTot = s.amount(general ? "gen_corp_ass_std_tot" : "ass_corp_ass_std_tot");
            const int64_t taxTot = s.amount(general ? "gen_corp_tot" : "ass_corp_tx_tot");
            if (base != baseTot)
                c.fail("83", A104 + "과세표준(" + num(base) + ")이 " + A105 + kind + " 과세표준금액_소계(" + num(baseTot) +
                                 ")와 일치하지 않습니다.");
            if (tax != taxTot)
                c.fail("83", A104 + "산출세액(" + num(tax) + ")이 " + A105 + kind + " 세액_소계(" + num(taxTot) +
                                 ")와 일치하지 않습니다.");
        }
        // 2 the tax payable of A101, which a refund must offset
        const TRow t = c.read(" select bal_bepay_tx_tot from bnak1752 where" + ReturnKeyCondition);
        if (!t.found()) {
            c.fail("83", A104 + "국세환급금충당신청-충당할농어촌특별세와 절대값이 일치하는 " + A101 + "차감납부할세액계가 없거나, 서식이 없습니다.");
            return;
        }
        const int64_t payable = t.amount("bal_bepay_tx_tot");
        // 3 the refund of corporate tax
        const int64_t refund = a.amount("rfnd_corptx");
        if (refund > 0 && (payable >= 0 || refund != absolute(payable)))
            c.fail("83", A104 + "국세환급금충당신청-환급법인세(" + num(refund) + ")가 " + A101 + "차감납부할세액계(" + num(payable) +
                             ")와" + " 절대값이 일치하지 않거나, 차감납부할세액계가 '0'보다 작아야 합니다.");
        else if (refund < 0)
            c.fail("83", A104 + "국세환급금충당신청-환급법인세는 입력시'0'보다 커야합니다.");
        // 4 the tax to be settled by the refund
        const int64_t settled = a.amount("beoffset_rfnd_agclrtx");
        if (settled > 0) {
            if (settled > absolute(payable))
                c.fail("83", A104 + "국세환급금충당신청-충당할농어촌특별세(" + num(settled) + ")는 " + A101 + "차감납부할세액계(" +
                                 num(payable) + ")보다" + " 절대값이 작거나 같아야 합니다.");
            if (settled > a.amount("bal_pay_tx"))
                c.fail("83", A104 + "국세환급금충당신청-충당할농어촌특별세는 차감납부세액보다 작거나 같아야 합니다.");
        } else if (settled < 0) {
            c.fail("83", A104 + "국세환급금충당신청-충당할농어촌특별세는 입력시'0'보다 커야합니다.");
        }
    });
}

bool UDF_RepRel_A105(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A105", A105);
    return c.run([&] {
        const TRow s = c.read(" select gen_corp_ass_std_tot, gen_corp_tot, ass_corp_ass_std_tot, ass_corp_tx_tot from bnak1756 where" +
                              ReturnKeyCondition);
        const int64_t general = s.amount("gen_corp_ass_std_tot"), association = s.amount("ass_corp_ass_std_tot");
        // 1 the tax-base subtotal against the reduced taxes of A151
        if (general != 0 || association != 0) {
            const TRow r = c.read(" select tot_exmpt, exmpt_tx from bnak1817 where" + ReturnKeyCondition);
            const std::string a151 = "A151(농어촌특별세과세대상감면세액합계표) 서식의 ";
            if (!r.found())
                c.fail("83", A105 + "과세표준금액소계와 일치하는 " + a151 + "일반(조합)법인 감면세액합계가 없거나, 서식이 없습니다.");
            else if (general != 0 && general != r.amount("tot_exmpt"))
                c.fail("83", A105 + "과세표준금액소계(" + num(general) + ")가 " + a151 + "일반법인 감면세액합계(" +
                                 num(r.amount("tot_exmpt")) + ")와 일치하지 않습니다.");
            else if (general == 0 && association != r.amount("exmpt_tx"))
                c.fail("83", A105 + "과세표준금액소계(" + num(association) + ")가 " + a151 + "조합법인 감면세액합계(" +
                                 num(r.amount("exmpt_tx")) + ")와 일치하지 않습니다.");
        }
        // 2 any subtotal needs the return A104
        if ((general != 0 || association != 0 || s.amount("gen_corp_tot") != 0 || s.amount("ass_corp_tx_tot") != 0) &&
            c.read(" select count(resid_busnid) cnt from bnak1755 where" + ReturnKeyCondition).amount("cnt") == 0)
            c.fail("83", A105 + "일반(조합)법인 과세표준금액_소계, 산출세액_소계와 일치하는 A104(농어촌특별세과세표준및세액신고서) 서식의 " +
                             "과세표준 또는 산출세액이 없거나, 서식이 없습니다.");
    });
}
