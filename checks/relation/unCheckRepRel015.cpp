// Relation checks of the foreign-tax-credit forms: the credit limit A255 (its limit against
// A101's computed tax in the share of foreign income, its year against the end of the
// business year), the statement of foreign tax credits A256 (its amounts against the totals
// of A257 and of A258's third part) and the indirect foreign tax credit A258 (A125 filed, its
// subsidiaries on A125 with a warning for a differing share ratio, its parts referring to one
// another).
#include "checks/DBChecks.h"
#include "checks/record/RuleRates.h"
#include "checks/relation/RelationFrame.h"
#include "base/ExtNum.h"
#include "base/StrictNum.h"

namespace {

using rel::num;
using rel::TRow;

const std::string A256 = "83A256(외국납부세액공제 등 명세서) 서식의 ";
const std::string A258 = "(간접외국납부세액공제명세서)서식의 일련번호(";
const std::string NoMatch = "과 일치하는 자료가 없습니다.";

// The detail lines of a part of A258 (its totals line is "9999"), in stored order.
void eachDetail(rel::TRelCheck& c, const char* Table, const char* Columns, const std::function<void(const TRow&)>& Each) {
    c.walk(" select " + std::string(Columns) + " from " + Table + " where" + ReturnKeyCondition + " and seqno <> '9999' order by rowid ", Each);
}

}  // namespace

bool UDF_RepRel_A255(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A255", "83A255(공제감면세액계산서(5)) 서식의 ", rel::FormFallbackTail);
    return c.run([&] {
        const std::string year = rel::part(c.read(" select busn_year_to_dt from bnak1750 where" + ReturnKeyCondition).text("busn_year_to_dt"), 1, 4);
        const TRow a101 = c.read(" select ass_stdamt2, tot_calcul_tx from bnak1752 where" + ReturnKeyCondition + " order by rowid ");
        const TRow a = c.read(" select lim_txddct_overs_pay, lim_ddct_lim, busn_yy_curr from bnak2151 where" + ReturnKeyCondition +
                              " order by rowid ");
        if (!a.found()) return;
        // The limit: the computed tax in the share of foreign income in the base, each held as
        // a four-decimal fixed-point amount, the product first, then the quotient, in extended
        // floating point and cut to whole won. A base of 0 (or no A101) raises and ends the
        // check in its fallback row.
        auto held = [](int64_t v) { return zur::Curr::fromWhole(v).toExt(); };
        const int64_t limit = (held(a101.amount("tot_calcul_tx")) * held(a.amount("lim_txddct_overs_pay")) /
                               held(a101.amount("ass_stdamt2")))
                                  .trunc();
        if (a.amount("lim_ddct_lim") != limit)
            c.fail("83", "83A255(공제감면세액계산서(5)) 서식의  항목(6)공제한도(" + num(a.amount("lim_ddct_lim")) + ")가 계산값(" + num(limit) +
                             ")과 일치하지 않습니다.");
        if (a.text("busn_yy_curr") != year)
            c.fail("83", "83A255(공제감면세액계산서(5)) 서식의 당기사업연도(" + a.text("busn_yy_curr") +
                             ")는 81A100(법인세과세표준및세액신고서) 서식의 사업종료일의 연도(" + year + ")와 일치해야 합니다.");
    });
}

bool UDF_RepRel_A256(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A256", A256, rel::FormFallbackTail);
    return c.run([&] {
        auto total = [&](const char* table, const char* column, const char* seqno) {
            return c.read(" select " + std::string(column) + " as amt from " + table + " where" + ReturnKeyCondition +
                              " and seqno = :seqno order by rowid ",
                          {{"seqno", std::string(seqno)}})
                .amount("amt");
        };
        const int64_t paid = total("bnak2155", "extern_withhd_frn_paytx", "999999");
        const int64_t deemed = total("bnak2156", "extern_withhd_frn_paytx", "999999");
        const int64_t indirect = total("bnak2159", "revn_divd_indict_frn_paytx", "9999");
        const TRow a = c.read(" select tagt_1_amt, tagt_3_amt, tagt_4_amt from bnak2154 where" + ReturnKeyCondition + " order by rowid ");
        if (!a.found()) return;
        if (a.amount("tagt_1_amt") != paid)
            c.fail("83", A256 + "항목(1)금액(원화)(" + num(a.amount("tagt_1_amt")) + ")는 83A257(직접.간주외국납부세액공제 명세서) 서식의  " +
                             "항목(5)외국납부세액(" + num(paid) + ")과 일치해야 합니다.");
        if (a.amount("tagt_3_amt") != deemed)
            c.fail("83", A256 + "항목(2)금액(원화)(" + num(a.amount("tagt_3_amt")) + ")는 84A257(직접.간주외국납부세액공제 명세서) 서식의  " +
                             "항목(10)간주외국납부세액(" + num(deemed) + ")과 일치해야 합니다.");
        if (a.amount("tagt_4_amt") != indirect)
            c.fail("83", A256 + "항목(3)금액(원화)(" + num(a.amount("tagt_4_amt")) + ")는 85A258(간접외국납부세액공제명세서) 서식의  " +
                             "항목(18)수입배당금액에대응하는간접외국납부세액(" + num(indirect) + ")과 일치해야 합니다.");
    });
}

bool UDF_RepRel_A258(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A258", "83A258(간접외국납부세액공제명세서) 서식의 ", rel::FormFallbackTail);
    return c.run([&] {
        // 1 A125 filed, or nothing more is tested
        if (c.read(" select count(1) cnt_a125 from bnak2458 where" + ReturnKeyCondition).amount("cnt_a125") < 1) {
            c.fail("83", "A258(간접외국납부세액공제명세서)서식 제출시에는 A125(해외현지법인명세서) 서식이 존재해야 합니다.");
            return;
        }
        // 2, 3 each subsidiary on its page of A125, with the Korean parent's share ratio
        eachDetail(c, "bnak2157", "seqno, trade_nm, country_cd, forn_entpri_att_no, int_corp_stk_own_rt", [&](const TRow& r) {
            const std::string s = r.text("seqno");
            if (!c.read(" select 1 as found from bnak2458 where" + ReturnKeyCondition +
                            " and page_no = :s and nation_country_cd = :country and loc_corp_nm = :name and loc_seqno_corp = :no ",
                        {{"s", s}, {"country", r.text("country_cd")}, {"name", r.text("trade_nm")}, {"no", r.text("forn_entpri_att_no")}})
                     .found()) {
                c.fail("83", "83A258" + A258 + s + "), 국가코드(" + r.text("country_cd") + "), 법인명(" + r.text("trade_nm") + "), 해외현지기업고유번호(" +
                                 r.text("forn_entpri_att_no") + ")가 " +
                                 "83A125(해외현지법인명세서) 서식의 페이지번호, 투자국코드, 현지법인명, 현지기업고유번호" + NoMatch + " ");
                return;
            }
            const TRow parent = c.read(" select ivst_pcnt from bnak2459 where" + ReturnKeyCondition +
                                           " and page_no = :s and stkh_country_cd = 'KR' order by rowid ",
                                       {{"s", s}});
            // The two ratios carry one implied decimal; a difference is only a warning.
            const int64_t own = r.amount("int_corp_stk_own_rt");
            if (parent.found() && own != parent.amount("ivst_pcnt"))
                c.warn("83", "[경고]83A258(간접외국납부세액공제명세서) 서식의 일련번호(" + s + ")의 " + "항목(5)내국법인의주식소유비율(" +
                                 rec::scaledText(own, 1) + ")이 84A125(해외현지법인명세서) 서식의  해당 페이지번호(" + s + ")의 항목(22)모법인 지분율" +
                                 rec::scaledText(parent.amount("ivst_pcnt"), 1) + "과 일치하지 않습니다.");
        });
        // 4, 5 each line of the second part on A125's subsidiaries and on the first part
        eachDetail(c, "bnak2158", "seqno, add_seqno, frn_comp_1_trade_nm, frn_comp_1_frn_comp_trade_nm", [&](const TRow& r) {
            const std::string s = r.text("seqno"), n = r.text("add_seqno"), f1 = r.text("frn_comp_1_trade_nm"),
                              g1 = r.text("frn_comp_1_frn_comp_trade_nm");
            if (!c.read(" select 1 as found from bnak2460 where" + ReturnKeyCondition + " and page_no = :s and seqno = :n and trade_nm1 = :f1 ",
                        {{"s", s}, {"n", n}, {"f1", f1}})
                     .found())
                c.fail("84", "84A258" + A258 + s + "), 부일련번호(" + n + "), 법인명(" + f1 + ")이 " +
                                 "85A125(해외현지법인명세서) 서식의 페이지번호, 일련번호, 자회사명" + NoMatch);
            else if (!c.read(" select 1 as found from bnak2157 where" + ReturnKeyCondition + " and seqno = :s and trade_nm = :g1 ",
                             {{"s", s}, {"g1", g1}})
                          .found())
                c.fail("84", "84A258" + A258 + s + "), 외국자회사의법인명(" + g1 + ")이 " + "83A258(간접외국납부세액공제명세서) 서식의 일련번호, 법인명" +
                                 NoMatch);
        });
        // 6 each line of the third part on the first part
        eachDetail(c, "bnak2159", "seqno, frn_comp_2_trade_nm", [&](const TRow& r) {
            const std::string s = r.text("seqno"), f2 = r.text("frn_comp_2_trade_nm");
            if (!c.read(" select 1 as found from bnak2157 where" + ReturnKeyCondition + " and seqno = :s and trade_nm = :f2 ", {{"s", s}, {"f2", f2}})
                     .found())
                c.fail("85", "85A258" + A258 + s + "), 외국자회사법인명(" + f2 + ")이 " + "83A258(간접외국납부세액공제명세서) 서식의 일련번호, 법인명" + NoMatch);
        });
        // 7 each line of the fourth part on the second part
        eachDetail(c, "bnak2160", "seqno, add_seqno, frn_comp_2_trade_nm, frn_comp_1_trade_nm", [&](const TRow& r) {
            const std::string s = r.text("seqno"), n = r.text("add_seqno"), f2 = r.text("frn_comp_2_trade_nm"), f1 = r.text("frn_comp_1_trade_nm");
            if (!c.read(" select 1 as found from bnak2158 where" + ReturnKeyCondition +
                            " and seqno = :s and add_seqno = :n and frn_comp_1_trade_nm = :f1 and frn_comp_1_frn_comp_trade_nm = :f2 ",
                        {{"s", s}, {"n", n}, {"f1", f1}, {"f2", f2}})
                     .found())
                c.fail("86", "86A258" + A258 + s + "), " + "부일련번호(" + n + "), " + "외국자회사법인명(" + f2 + "), " + "외국손회사법인명(" + f1 + ")이 " +
                                 "84A258(간접외국납부세액공제명세서) 서식의 일련번호, 부일련번호, 외국자회사의법인명, 법인명" + NoMatch);
        });
    });
}
