// Relation checks of the statement of income deduction adjustment A109 (against the
// minimum-tax adjustment A140 and the tax computation A101) and of the principal accounts
// statement A110 (donations against A129, entertainment expenses against the income and
// cost statements, income dispositions against A137, the designated-donation limit, profit
// appropriation against A142 and non-business real estate against A244).
#include "checks/DBChecks.h"
#include "checks/relation/RelationFrame.h"
#include "base/StrictNum.h"

namespace {

using rel::num;
using rel::TRow;

const std::string A109 = "A109(소득공제조정명세서) 서식의 ";
const std::string A110 = "A110(주요계정명세서(갑)) 서식의 ";
const std::string A129 = "A129(기부금명세서) 서식의 ";
const std::string A142 = "A142(이익잉여금처분계산서) 서식의 ";

// The income statements and cost statements whose entertainment expenses A110 must book.
constexpr std::pair<const char*, const char*> Entertainment[] = {
    {"bnak1767", "b_s1amt25"}, {"bnak1768", "b_s2amt37"}, {"bnak1769", "b_b1amt27"}, {"bnak1770", "b_b2amt22"},
    {"bnak1771", "b_b3amt14"}, {"bnak1772", "b_b4amt24"}, {"bnak1773", "b_b5amt27"}, {"bnak1774", "b_b6amt25"},
};

// Builds one select that yields a row only when at least one of the eight statements in
// Entertainment has a nonzero entertainment column for the return, so found() on its result is the
// whole test. Each exists clause ends with ')' while the seed text ends with "where ", so " or "
// goes only between clauses: with two entries the text reads "... where exists (...) or exists
// (...)".
std::string entertainmentExists() {
    std::string sql = " select '1' as found where ";
    for (const auto& [table, column] : Entertainment) {
        if (sql.back() == ')') sql += " or ";
        sql += std::string("exists ( select 'Y' from ") + table + " where" + ReturnKeyCondition + " and " + column + " <> 0 )";
    }
    return sql;
}

// Donations booked against the subtotals of A129.
void donationRules(rel::TRelCheck& c, const TRow& a) {
    // All five amounts come from the A110 row. The early return below means that when none of them
    // is positive, A129 is never read and nothing fails, so zero and negative booked amounts are
    // never compared.
    const int64_t statutory = a.amount("prop_corp_cal_amt"), half = a.amount("loss_50_corp_cal_amt"),
                  designated = a.amount("assign_corp_cal_amt"), other = a.amount("oth_corp_cal_amt"),
                  otherAdjusted = a.amount("oth_tx_adj_amt");
    if (statutory <= 0 && half <= 0 && designated <= 0 && other <= 0 && otherAdjusted <= 0) return;
    // One aggregated row of A129 subtotals. Seqno 999990 gives amt1, 999993 gives amt2, 999994 and
    // 999995 are summed into amt3, and 999996 gives amt4. The inner filter drops every other
    // seqno, and coalesce turns an empty sum into 0.
    const TRow d = c.read(
        " select coalesce(sum(case when seqno = '999990' then coalesce(amt_1, 0) else 0 end), 0) amt1, "
        "        coalesce(sum(case when seqno = '999993' then coalesce(amt_1, 0) else 0 end), 0) amt2, "
        "        coalesce(sum(case when seqno in ('999994', '999995') then coalesce(amt_1, 0) else 0 end), 0) amt3, "
        "        coalesce(sum(case when seqno = '999996' then coalesce(amt_1, 0) else 0 end), 0) amt4 "
        "   from ( select seqno, amt_1 from bnak1781 where" + ReturnKeyCondition +
        "          and seqno between '999990' and '999996' ) a ");
    // Without a row, one combined failure is reported and the return skips every item comparison.
    if (!d.found()) {
        c.fail("83", A110 + "당연손금기부금-회사계상금액, 50%손금기부금-회사계상금액, 지정기부금-회사계상금액, 기타기부금-회사계상금액(" +
                         "기타기부금-세무조정금액)과 일치하는 " + A129 + "법정기부금 소계, 조세특례제한법 제74조 제1항 기부금, " +
                         "지정기부금, 기타 기부금이 없거나, 서식이 없습니다.");
        return;
    }
    const int64_t amt1 = d.amount("amt1"), amt2 = d.amount("amt2"), amt3 = d.amount("amt3"), amt4 = d.amount("amt4");
    // Each subtotal is compared only when its A110 amount is positive. For example, statutory
    // 500,000 against amt1 480,000 fails, while statutory 0 passes even when amt1 is 480,000.
    if (statutory > 0 && statutory != amt1)
        c.fail("83", A110 + "법정기부금-회사계상금액(" + num(statutory) + ")이 " + A129 + "법정기부금 소계(" + num(amt1) +
                         ")와 일치하지 않습니다.");
    if (half > 0 && half != amt2)
        c.fail("83", A110 + "50%손금기부금-회사계상금액(" + num(half) + ")이 " + A129 + "조세특례제한법 제73조 제1항 기부금(코드30)(" +
                         num(amt2) + ")과 일치하지 않습니다.");
    if (designated > 0 && designated != amt3)
        c.fail("83", A110 + "지정기부금-회사계상금액(" + num(designated) + ")이 " + A129 + "지정기부금 소계(" + num(amt3) +
                         ")와 일치하지 않습니다.");
    // Both "other" amounts are compared with the single amt4 and share one message, and either
    // mismatch alone triggers it. For example, other 100 equals amt4 100, but otherAdjusted 90
    // still fails.
    if ((other > 0 && other != amt4) || (otherAdjusted > 0 && otherAdjusted != amt4))
        c.fail("83", A110 + "기타기부금-회사계상금액(" + num(other) + ")과 " + A110 + "기타기부금-세무조정금액(" + num(otherAdjusted) +
                         ")이 둘다 " + A129 + "기타 기부금(" + num(amt4) + ")과 일치하지 않습니다.");
}

}  // namespace

// Runs two independent rules inside c.run and returns run's result. A failure in the first rule
// does not stop the second.
bool UDF_RepRel_A109(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A109", A109);
    return c.run([&] {
        // The A109 row supplies two sums, with NULL columns counted as 0: the total of the two
        // trade deductions, and the special-treatment amount of stock plus national rent
        // deductions.
        const TRow a = c.read(
            " select coalesce(spec_trade_tot_income_ddct, 0) + coalesce(corp_trade_tot_income_ddct, 0) income_ddct_tot, "
            "        coalesce(spec_stock_income_ddct_ass, 0) + coalesce(spec_nation_rent_income_ddct_ass, 0) spec_income_ddct_ass "
            "   from bnak1760 where" + ReturnKeyCondition);
        // 1 the special-treatment deduction against the minimum-tax adjustment
        const int64_t special = a.amount("spec_income_ddct_ass");
        // Only a zero sum skips the rule. A negative sum is still compared with A140.
        if (special != 0) {
            const TRow m = c.read(" select lowest_ddct_lowest_bound from bnak1799 where" + ReturnKeyCondition);
            if (!m.found())
                c.fail("83", A109 + "조세특례_소득공제대상금액(배당금액제외)과 일치하는 A140(최저한세조정계산서) " +
                                 "최저한세적용소득-최저한세가 없거나, 서식이 없습니다.");
            else if (special != m.amount("lowest_ddct_lowest_bound"))
                c.fail("83", A109 + "조세특례_소득공제대상금액(배당금액제외)(" + num(special) + ")이 " +
                                 "A140(최저한세조정계산서) 서식의 최저한세적용소득-최저한세(" +
                                 num(m.amount("lowest_ddct_lowest_bound")) + ")와 일치하지 않습니다.");
        }
        // 2 the total deduction against the tax computation
        const int64_t total = a.amount("income_ddct_tot");
        // As above, only a total of exactly zero skips the comparison with code 09 of A101.
        if (total != 0) {
            const TRow t = c.read(" select ass_incm_ddct from bnak1752 where" + ReturnKeyCondition);
            if (!t.found())
                c.fail("83", A109 + "코드(99)합계_소득공제액과 일치하는 A101(법인세과세표준및세액조정계산서)서식의 " +
                                 "코드(09)과세표준소득공제 금액이 없거나, 서식이 없습니다.");
            else if (total != t.amount("ass_incm_ddct"))
                c.fail("83", A109 + "코드(99)합계_소득공제액(" + num(total) + ")과 " +
                                 "A101(법인세과세표준및세액조정계산서)서식의 코드(09)과세표준소득공제금액(" +
                                 num(t.amount("ass_incm_ddct")) + ")이 일치하지 않습니다.");
        }
    });
}

// Reads one bnak1761 row and passes it through seven rules in order. Each rule fails on its own
// and none ends the run early; only the A100 row read in step 5 feeds step 6.
bool UDF_RepRel_A110(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A110", A110);
    return c.run([&] {
        const TRow a = c.read(
            " select prop_corp_cal_amt, loss_50_corp_cal_amt, assign_corp_cal_amt, oth_corp_cal_amt, oth_tx_adj_amt, "
            "        entermt_corp_cal_amt, reward_income_disp_tx, assign_lim_bal_amt, reward_prof_disp_tx, no_estate_bal_amt "
            "   from bnak1761 where" + ReturnKeyCondition);
        // 1 donations
        donationRules(c, a);
        // 2 entertainment expenses in the income and cost statements must be booked
        if (!c.shipProfit() && c.read(entertainmentExists()).found() && a.amount("entermt_corp_cal_amt") == 0)
            c.fail("83", A110 + "접대비(5만원초과접대비포함)-회사계상금액이 없습니다.(표준손익계산서 및 부속명세서의 접대비금액이 존재)");
        // 3 income dispositions against A137
        const int64_t disposed = a.amount("reward_income_disp_tx");
        // Dispositions are compared only when positive, against the total line (seqno 999999) of
        // A137.
        if (disposed > 0) {
            const TRow i = c.read(" select income_amt from bnak1794 where" + ReturnKeyCondition + " and seqno = '999999' ");
            if (!i.found())
                c.fail("83", A110 + "상여_배당등-소득처분금액과 일치하는 A137(소득자료명세서) 서식의 소득금액이 없거나, 서식이 없습니다.");
            else if (disposed != i.amount("income_amt"))
                c.fail("83", A110 + "상여_배당등-소득처분금액(" + num(disposed) + ")이 " + "A137(소득자료명세서) 서식의 소득금액(" +
                                 num(i.amount("income_amt")) + ")과 일치하지 않습니다.");
        }
        // 4 the designated-donation limit
        const int64_t base = c.read(" select ass_stdamt2 from bnak1752 where" + ReturnKeyCondition).amount("ass_stdamt2");
        // A tax base under 1,000,000 skips the rule. Otherwise the designated-donation total is
        // read from the 999997 line of A129, ordered by rowid.
        if (base >= 1000000) {
            const int64_t designated = c.read(" select amt_1 from bnak1781 where" + ReturnKeyCondition +
                                              " and seqno = '999997' order by rowid ")
                                           .amount("amt_1");
            const int64_t balance = a.amount("assign_lim_bal_amt");
            // Fails only when both the base and the designated total reach 1,000,000 and the
            // balance is not positive. For example, base 2,000,000, designated 1,500,000 and
            // balance 0 fails; a balance of 1 passes.
            if (designated >= 1000000 && balance <= 0)
                c.fail("83", A110 + "지정기부금한도액-차가감금액(" + num(balance) + ")은 " + "A101(법인세과세표준및세액조정계산서) 서식의 과세표준금액(" +
                                 num(base) + ")이 " + "100만원 이상이고, A129(기부금명세서)의 지정기부금 계 금액(" + num(designated) +
                                 ")이 100만원 이상일 경우, " + "'0'보다 커야 합니다.");
        }
        // 5 the corporation type
        const TRow head = c.read(" select corp_tp_cd from bnak1751 where" + ReturnKeyCondition);
        // A missing A100 row is reported, but the remaining rules still run.
        if (!head.found())
            c.fail("83", A110 + "외국법인 여부 검증 중 A100(법인세과세표준및세액신고서)서식이 없습니다.");
        // 6 profit appropriation against A142, for a domestic corporation
        const int64_t appropriated = a.amount("reward_prof_disp_tx");
        // Corporation type code "2" skips the appropriation rule, as does an appropriated amount
        // that is zero or less.
        if (head.text("corp_tp_cd") != "2" && appropriated > 0) {
            const TRow p = c.read(" select middle_divd_amt_1, div_tot, middle_divd_amt_2, prof_disp_reward from bnak1801 where" +
                                  ReturnKeyCondition);
            if (!p.found()) {
                c.fail("83", A110 + "상여_배당등-이익처분금액과 일치하는 " + A142 + "중간배당액+배당금(이익처분시), " +
                                 "중간배당액(결손처분시)이 없거나, 서식이 없습니다.");
            } else {
                // The appropriation passes if it equals either the dividend sum or the
                // deficit-side interim dividend. For example, 300 against middle 100 + dividends
                // 150 + reward 50 passes even when the deficit amount is 0.
                const int64_t sum = zur::checkedAdd(zur::checkedAdd(p.amount("middle_divd_amt_1"), p.amount("div_tot")),
                                                    p.amount("prof_disp_reward"));
                const int64_t deficit = p.amount("middle_divd_amt_2");
                if (appropriated != sum && appropriated != deficit)
                    c.fail("83", A110 + "상여_배당등-이익처분금액(" + num(appropriated) + ")이 " + A142 +
                                     "이익잉여금처분시 중간배당액+배당금+이익처분에의한상여금(" + num(sum) + ") 과 일치하거나 " + A142 +
                                     "결손금처리시 중간배당액(" + num(deficit) + ")과 일치하지 않습니다.");
            }
        }
        // 7 non-business real estate needs A244
        const int64_t estate = a.amount("no_estate_bal_amt");
        // count(1) always returns one row, so a count of zero means A244 has no row for this
        // return.
        if (estate > 0 && c.read(" select count(1) cnt from bnak2481 where" + ReturnKeyCondition).amount("cnt") == 0)
            c.fail("83", A110 + "업무무관 부동산 등(코드76)_차가감금액(항목5)의 금액(" + num(estate) + ")이 '0'보다 큰 경우 " +
                             "A244업무무관부동산등에관련한차입금이자조정명세서(갑) 서식을 신고해야 합니다.");
    });
}
