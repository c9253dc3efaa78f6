// Relation checks of the income adjustment summary A102 and of the statement of capital and
// reserves adjustments A103: reserve adjustments against their movements, adjustment totals
// against the tax computation, dispositions against the income data statement A137, the
// detail statements A240 and A241, and the A103 totals against the summary A144.
#include "checks/DBChecks.h"
#include "checks/relation/RelationFrame.h"

namespace {

using rel::num;
using rel::TRow;

const std::string A102 = "A102(소득금액조정합계표) 서식의 ";
const std::string A103 = "A103(자본금과적립금조정명세서(을)) 서식의 ";

// The sums of the A102 lines that are not totals lines: R400 the reserves added, R100 the
// reserves deducted, D the bonus, dividend and other income dispositions added.
struct TAdjustmentSums {
    int64_t r400, r100, d;
};

TAdjustmentSums adjustmentSums(rel::TRelCheck& c) {
    const TRow r = c.read(
        " select coalesce(sum(case when gubun = '1' and income_disp_cd = '400' then amt else 0 end), 0) r400, "
        "        coalesce(sum(case when gubun = '2' and income_disp_cd = '100' then amt else 0 end), 0) r100, "
        "        coalesce(sum(case when gubun = '1' and income_disp_cd in ('100', '200', '300') then amt else 0 end), 0) d "
        "   from bnak1753 where" + ReturnKeyCondition + " and seqno <> '999999' ");
    return {r.amount("r400"), r.amount("r100"), r.amount("d")};
}

// The amounts of the two A102 totals lines, P the additions and L the deductions (0 when a
// line is missing).
struct TAdjustmentTotals {
    int64_t p, l;
};

TAdjustmentTotals adjustmentTotals(rel::TRelCheck& c) {
    auto total = [&c](const char* gubun) {
        return c.read(" select amt from bnak1753 where" + ReturnKeyCondition + " and gubun = :gubun and seqno = '999999' ",
                      {{"gubun", std::string(gubun)}})
            .amount("amt");
    };
    return {total("1"), total("2")};
}

}  // namespace

bool UDF_RepRel_A102(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A102", A102);
    return c.run([&] {
        // 1 A103 must carry the reserves that A102 adjusts (each sum tested, not their difference)
        const TAdjustmentSums s = adjustmentSums(c);
        if ((s.r400 != 0 || s.r100 != 0) &&
            !c.read(" select seqno from bnak1754 where" + ReturnKeyCondition + " and seqno = '999999' ").found())
            c.fail("83", "A103", A102 + "금액(익금산입_유보 - 손금산입_유보 : " + num(s.r400 - s.r100) + ")과 일치하는 " +
                                     "A103(자본금과적립금조정명세서(을)) 서식의 합계(당기중 증가 - 당기중 감소)가 없거나, 서식이 없습니다.");
        // 2 the kind of return
        const bool a260 = c.isA260();
        // 3 the adjustment totals against the tax computation
        if (!c.shipProfit()) {
            const TAdjustmentTotals t = adjustmentTotals(c);
            std::string form, added, deducted;
            TRow r;
            if (a260) {
                r = c.read(" select adjamt_prof as added, adjamt_loss as deducted from bnak2161 where" + ReturnKeyCondition);
                form = "A260(법인세과세표준및세액신고서(성실중소법인)) 서식의 ";
            } else {
                r = c.read(" select incm_adj_prof as added, incm_adj_loss as deducted from bnak1752 where" + ReturnKeyCondition);
                form = "A101(법인세과세표준및세액조정계산서) 서식의 ";
            }
            if (t.p != 0 && t.p != r.amount("added"))
                c.fail("83", A102 + "익금산입및손금불산입_합계금액(" + num(t.p) + ")이 " + form + "소득조정금액_익금산입(" +
                                 num(r.amount("added")) + ")과 일치하지 않습니다.");
            if (t.l != 0 && t.l != r.amount("deducted"))
                c.fail("83", A102 + "손금산입및익금불산입_합계금액(" + num(t.l) + ")이 " + form + "소득조정금액_손금산입(" +
                                 num(r.amount("deducted")) + ")과 일치하지 않습니다.");
        }
        // 4 dispositions against the income data statement
        if (s.d > 0) {
            const int64_t i = c.read(" select coalesce(sum(income_amt), 0) i from bnak1794 where" + ReturnKeyCondition +
                                     " and income_type in ('1', '2', '3') and seqno <> '999999' ")
                                  .amount("i");
            if (s.d != i)
                c.fail("83", "A137", "소득금액조정합계표(A102) 서식의 손익구분이 '1'인 소득처분_코드('100','200','300')의 금액합 (" +
                                         num(s.d) + ")은 " + "소득자료명세서(A137)의 항목(4)배당상여 및 기타소득금액의 합계 (" + num(i) +
                                         ")와 일치하지 않습니다.");
        }
        // 5 the detail statements behind the totals, on a regular return
        if (!a260) {
            const TAdjustmentTotals t = adjustmentTotals(c);
            if (t.p > 0 && !c.exists("bnak2473"))
                c.fail("83", A102 + "익금산입및손금불산입(손익구분(1))의 합계가 '0'초과시 과목별소득금액조정명세서(1)(A240)서식을 신고해야 합니다.");
            if (t.l > 0 && !c.exists("bnak2492"))
                c.fail("83", A102 + "손금산입및익금불산입(손익구분(2))의 합계가 '0'초과시 과목별소득금액조정명세서(2)(A241)서식을 신고해야 합니다.");
        }
    });
}

bool UDF_RepRel_A103(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A103", A103);
    return c.run([&] {
        if (c.shipProfit()) return;
        const TRow t = c.read(" select basic_bal, curr_middle_de, curr_middle_inc, remain_amt from bnak1754 where" +
                              ReturnKeyCondition + " and seqno = '999999' ");
        const int64_t basic = t.amount("basic_bal"), de = t.amount("curr_middle_de"), inc = t.amount("curr_middle_inc"),
                      remain = t.amount("remain_amt");
        if (basic == 0 && de == 0 && inc == 0 && remain == 0) return;
        // 3 against the summary A144, when it was filed
        const TRow g = c.read(
            " select details_tot_basic_remaind, details_tot_curr_de, details_tot_curr_incr, details_tot_eprd_remaind "
            "   from bnak2463 where" + ReturnKeyCondition);
        if (g.found()) {
            const std::string a144 = "A144(자본금과적립금조정명세서(갑)) 서식의 ";
            const struct {
                int64_t a;
                const char* column;
                const char* item;
                const char* particle;
                const char* counterpart;
                const char* ending;
            } pairs[] = {
                {basic, "details_tot_basic_remaind", "합계-기초잔액(", ")이 ", "기초잔액(", ")과 일치하지 않습니다."},
                {de, "details_tot_curr_de", "합계-당기중감소(", ")가 ", "당기중감소(", ")와 일치하지 않습니다."},
                {inc, "details_tot_curr_incr", "합계-당기중증가(", ")가 ", "당기중증가(", ")와 일치하지 않습니다."},
                {remain, "details_tot_eprd_remaind", "합계-기말잔액(", ")이 ", "기말잔액(", ")과 일치하지 않습니다."},
            };
            for (const auto& p : pairs)
                if (p.a != g.amount(p.column))
                    c.fail("83", "A144", A103 + p.item + num(p.a) + p.particle + a144 + p.counterpart + num(g.amount(p.column)) +
                                             p.ending);
        }
        // 4 the movements against the reserve adjustments of A102
        const TAdjustmentSums s = adjustmentSums(c);
        if (inc - de != s.r400 - s.r100)
            c.fail("83", A103 + "당기중 증가의 합(" + num(inc) + ") - " + "당기중 감소의 합(" + num(de) + ")이 " +
                             "A102(소득금액조정합계표) 서식의 익금산입 처분코드 '400:유보'의 금액합(" + num(s.r400) + ") - " +
                             "손금산입 처분코드 '100:유보'의 금액합(" + num(s.r100) + ")과 일치하지 않습니다.");
    });
}
