// Relation checks of the reduced forms of the faithful-filing return: the credit computation
// A259 and the donation adjustment A263 against the amounts of A260, and the entertainment
// expense A261 and retirement allowance A262 adjustments, whose amounts above 0 call for A102.
#include <utility>

#include "checks/DBChecks.h"
#include "checks/relation/RelationFrame.h"

namespace {

using rel::num;
using rel::TRow;

// Prefix placed before each A260 caption in a mismatch message, so that every such message names
// the A260 form before the amount it differs from.
const std::string A260Of = "A260(법인세과세표준및세액신고서) 서식의 ";
// Tail that follows the amount in the messages of A261 and A262. It starts with ")" to close the
// parenthesis that ends each of their captions.
const std::string NeedsA102 = ")이 0원을 초과하는 경우 반드시 소득금액조정합계표 서식이 존재하여야 합니다.";

// Reads the A260 amounts (bnak2161) of the current return, ordered by rowid so the row order is
// stable when more than one row is stored.
TRow faithful(rel::TRelCheck& c) {
    return c.read(" select ddct_tx, calcul_tx, revn, exmpt_addpay_tx, donation_over_amt from bnak2161 where" + ReturnKeyCondition +
                  " order by rowid ");
}

// True when bnak1753 holds at least one row of the current return.
bool hasA102(rel::TRelCheck& c) { return c.read(" select count(1) cnt from bnak1753 where" + ReturnKeyCondition).amount("cnt") > 0; }

// An amount of a reduced form and the amount of A260 it repeats, with their captions.
struct TRepeated {
    // Column in the reduced form's own table.
    const char* own;
    // Caption ending in "(", so the amount that follows is wrapped in parentheses.
    const char* ownCaption;
    // Column of bnak2161 that the own amount must equal.
    const char* theirs;
    const char* theirCaption;
};

// Each amount of the form's row Own against A260's, one row per difference.
void againstA260(rel::TRelCheck& c, const std::string& Head, const TRow& Own, std::initializer_list<TRepeated> Pairs) {
    // A260 is read once per call, however many pairs there are. Each differing pair writes its own
    // row: ddct_tx_tot_tot 100 against ddct_tx 90 gives one row carrying both amounts.
    const TRow a = faithful(c);
    for (const TRepeated& p : Pairs)
        if (Own.amount(p.own) != a.amount(p.theirs))
            c.fail("83", Head + p.ownCaption + num(Own.amount(p.own)) + ")이 " + A260Of + p.theirCaption + num(a.amount(p.theirs)) +
                             ")과 일치하지 않습니다.");
}

}  // namespace

// Five amounts of bnak2162 are compared with A260. calcul_tx appears twice, so both of A259's
// computed-tax amounts must equal the same A260 amount.
bool UDF_RepRel_A259(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A259", "83A259(성실중소법인공제세액계산서) 서식의 ", rel::FormFallbackTail);
    return c.run([&] {
        const TRow own = c.read(" select ddct_tx_tot_tot, std_ddct_cmpt_af_calcul_tx, revn_ddct_af_revn, revn_ddct_afcalcul_tx, add_addpay_tx_tot "
                                "   from bnak2162 where" + ReturnKeyCondition + " order by rowid ");
        againstA260(c, "A259(성실중소법인공제세액계산서) 서식의 ", own,
                    {{"ddct_tx_tot_tot", "공제세액합계표_합계금액(", "ddct_tx", "공제세액("},
                     {"std_ddct_cmpt_af_calcul_tx", "표준세액공제액계산_해당사업연도산출세액(", "calcul_tx", "산출세액("},
                     {"revn_ddct_af_revn", "수입금액증가세액공제액계산_해당사업연도수입금액(", "revn", "수입금액("},
                     {"revn_ddct_afcalcul_tx", "수입금액증가세액공제액계산_해당사업연도산출세액(", "calcul_tx", "산출세액("},
                     {"add_addpay_tx_tot", "추가납부세액_세액(", "exmpt_addpay_tx", "감면분추가납부세액("}});
    });
}

// The three amounts come from the total row (seqno '999999'). Each one above zero requires A102.
bool UDF_RepRel_A261(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A261", "83A261(접대비조정명세서) 서식의 ", rel::FormFallbackTail);
    return c.run([&] {
        const TRow t = c.read(" select entermt_priv_use_cost, entermt_amt, entermt_over_over_amt from bnak2163 where" + ReturnKeyCondition +
                              " and seqno = '999999' order by rowid ");
        // Asked once, before the loop, rather than once per amount.
        const bool a102 = hasA102(c);
        const std::pair<const char*, const char*> Amounts[] = {
            {"entermt_priv_use_cost", "A261(접대비조정명세서) 서식의 접대비계상액중사적사용경비 합계금액("},
            {"entermt_amt", "A261(접대비조정명세서) 서식의 접대비부인액 합계금액("},
            {"entermt_over_over_amt", "A261(접대비조정명세서) 서식의 접대비한도초과액("},
        };
        // Each positive amount fails on its own, so all three positive without A102 writes three
        // rows.
        for (const auto& [column, caption] : Amounts)
            if (t.amount(column) > 0 && !a102) c.fail("83", caption + num(t.amount(column)) + NeedsA102);
    });
}

bool UDF_RepRel_A262(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A262", "83A262(퇴직급여충당금조정명세서) 서식의 ", rel::FormFallbackTail);
    return c.run([&] {
        const int64_t over = c.read(" select lim_over_amt from bnak2164 where" + ReturnKeyCondition + " order by rowid ").amount("lim_over_amt");
        // Because of the short-circuit, hasA102 runs only when the excess is above zero.
        if (over > 0 && !hasA102(c)) c.fail("83", "A262(퇴직급여충당금조정명세서) 서식의 한도초과액(" + num(over) + NeedsA102);
    });
}

// A263's first amount is compared with A260's revn and its second with donation_over_amt.
bool UDF_RepRel_A263(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A263", "83A263(기부금조정명세서) 서식의 ", rel::FormFallbackTail);
    return c.run([&] {
        const TRow own = c.read(" select donate_ov_diss_amt, donate_ov_donate_lim_over_amt from bnak2166 where" + ReturnKeyCondition +
                                " order by rowid ");
        againstA260(c, "A263(기부금조정명세서) 서식의 ", own,
                    {{"donate_ov_diss_amt", "기부금한도초과액조정_해당사업연도수입금액(", "revn", "수입금액("},
                     {"donate_ov_donate_lim_over_amt", "기부금한도초과액조정_기부금한도초과액(", "donation_over_amt", "기부금한도초과액("}});
    });
}
