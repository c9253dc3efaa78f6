// Relation check of the faithful-filing return A260 (its amounts against their source forms
// A111, the income statement of the corporation's kind, A102, A144, A259, A159/A160 and A133,
// the forms its amounts and flags call for, and the share-change statement A131).
#include "checks/DBChecks.h"
#include "checks/relation/RelationFrame.h"
#include "base/StrictNum.h"
#include "base/diverDB.h"

namespace {

using rel::num;
using rel::TRow;

// Every A260 message starts with this prefix; the sentences that demand equality end with ForA260
// after their closing "와 ".
const std::string A260 = "A260(성실중소법인_과세표준및세액신고서) 서식의 ";
const std::string ForA260 = "일치하여야합니다.";

// A penalty tax of A260 against its code on A133: the code's amount where A133 carries the
// code, else no penalty above 0.
void penaltyRule(rel::TRelCheck& c, int64_t Penalty, const char* Code, const std::string& Caption) {
    // The A133 row of the given gb_cd is the only source for the comparison, so each penalty of
    // A260 is matched against its own code alone.
    const TRow r = c.read(" select calcul_tx from bnak1787 where" + ReturnKeyCondition + " and gb_cd = :code order by rowid ",
                          {{"code", std::string(Code)}});
    // With a row for the code, the amounts must be equal even at 0. Without one, only a positive
    // penalty fails: 5000 with no row fails, while 0 with no row passes.
    if (r.found()) {
        if (Penalty != r.amount("calcul_tx"))
            c.fail("83", A260 + Caption + "(" + num(Penalty) + ")은 " + "가산세액계산서(9호)의 코드(" + Code + ")합계의 항목(6)가산세액(" +
                             num(r.amount("calcul_tx")) + ") 와 " + ForA260);
    } else if (Penalty > 0) {
        c.fail("83", A260 + Caption + "(" + num(Penalty) + ") > 0 인 경우 " + "가산세액계산서 서식이 반드시 있어야합니다.");
    }
}

// The corporate tax of a withholding statement's totals line (0 without one).
int64_t withheld(rel::TRelCheck& c, const char* Table) {
    return c.read(" select corptx from " + std::string(Table) + " where" + ReturnKeyCondition + " and seqno = '999999' order by rowid ")
        .amount("corptx");
}

}  // namespace

// None of the numbered rules returns early. Each one is tested even after an earlier one has
// failed, so a single return can record several failures.
bool UDF_RepRel_A260(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A260", "83A260(법인세과세표준및세액신고서) 서식의 ", rel::FormFallbackTail);
    return c.run([&] {
        // A single A260 row supplies every amount and flag that the rules below compare.
        const TRow a = c.read(" select revn, netpl, adjamt_prof, adjamt_loss, donation_over_amt, carried_wroff, ddct_tx, pnlt_tx, "
                              "        prpaid_tx_withhd_tx, exmpt_addpay_tx, spclvat_pnlt_tx, stk_trns_fg, file_fg "
                              "   from bnak2161 where" + ReturnKeyCondition + " order by rowid ");
        const std::string busntp = c.read(" select main_busntp_cd from bnak1750 where" + ReturnKeyCondition).text("main_busntp_cd");
        // The prefix test on the main business code picks the income statement. Both queries alias
        // their columns to amt and expense, so rules 2 and 3 read the same names whichever
        // statement is used.
        const bool financial = TDataModule1::UDF_ChkCodePrefix(busntp);
        const TRow is = financial ? c.read(" select b_s2amt73 as amt, b_s2amt72 as expense from bnak1768 where" + ReturnKeyCondition + " order by rowid ")
                                  : c.read(" select b_s1amt82 as amt, b_s1amt81 as expense from bnak1767 where" + ReturnKeyCondition + " order by rowid ");
        const int64_t revenue = a.amount("revn"), net = a.amount("netpl"), added = a.amount("adjamt_prof"), deducted = a.amount("adjamt_loss");

        // 1 revenue against A111's total (a revenue of 0 stands against a negative total)
        const int64_t a111 = c.read(" select revn_tot_b from bnak1762 where" + ReturnKeyCondition + " and seqno = '999999' order by rowid ")
                                 .amount("revn_tot_b");
        // A260 revenue 0 against an A111 total of -300 passes. Revenue 0 against 500 fails, and
        // revenue 100 against -300 fails, because the exception holds only for a zero revenue.
        if (revenue != a111 && !(revenue == 0 && a111 < 0))
            c.fail("83", A260 + "수입금액(" + num(revenue) + ")은 " + "A111(조정후수입금액명세서(17호))서식의 코드(99)수입금액 합계의 항목(4)계 (" +
                             num(a111) + ") 와 " + ForA260);
        // 2, 3 net income and the tax expense of the income statement
        if (net != is.amount("amt"))
            c.fail("83", A260 + "결산서상당기순손익(" + num(net) + ")은 " + "표준손익계산서(3호3)의 당기순손익(" + num(is.amount("amt")) + ") 과 " + ForA260);
        // The added adjustment may exceed the tax expense but not fall short of it: 1,000 against
        // an expense of 1,200 fails, while 1,200 passes.
        if (added < is.amount("expense"))
            c.fail("83", A260 + "소득금액조정_익금산입(" + num(added) + ")은 " + "표준손익계산서(3호3)의 법인세비용(" + num(is.amount("expense")) +
                             ") 보다 " + "크거나 같아야합니다.");
        // 4 to 6 the income adjustments against the totals lines of A102
        bool anyTotal = false;
        // The walk covers every totals line of A102. Gubun "1" is compared with the added amount
        // and "2" with the deducted amount; any other gubun only counts as present.
        c.walk(" select gubun, amt from bnak1753 where" + ReturnKeyCondition + " and seqno = '999999' order by gubun, seqno, rowid ",
               [&](const TRow& r) {
                   anyTotal = true;
                   if (r.text("gubun") == "1" && added != r.amount("amt"))
                       c.fail("83", A260 + "소득금액조정_익금산입(" + num(added) + ")은 " + "소득금액조정합계표(15호)의 익금산입금및손금불산입의 금액(2)(" +
                                        num(r.amount("amt")) + ") 와 " + ForA260);
                   else if (r.text("gubun") == "2" && deducted != r.amount("amt"))
                       c.fail("83", A260 + "소득금액조정_손금산입(" + num(deducted) + ")은 " + "소득금액조정합계표(15호)의 손금산입금및익금불산입의 금액(5)(" +
                                        num(r.amount("amt")) + ") 와 " + ForA260);
               });
        // The missing-form failure needs no totals line at all. If only the gubun "1" line exists,
        // the deducted amount is never compared and nothing fails for it.
        if (!anyTotal && (added > 0 || deducted > 0))
            c.fail("83", A260 + "소득금액조정_익금산입(" + num(added) + ")이나 " + "소득금액조정_손금산입(" + num(deducted) + ")이 있는 경우 " +
                             "소득금액조정합계표(15호)는 반드시 있어야합니다.");
        // 7 donations over the limit need the donation statement
        const int64_t donations = a.amount("donation_over_amt");
        // Only a positive excess needs the donation statement; 0 or a negative excess passes
        // without one.
        if (donations > 0 && c.read(" select count(1) cnt from bnak2166 where" + ReturnKeyCondition).amount("cnt") <= 0)
            c.fail("83", A260 + "기부금 한도초과액(" + num(donations) + ") > 0 인 경우 " + "기부금 조정명세서 서식이 반드시 있어야합니다.");
        // 8 losses carried over against A144
        const int64_t carried = a.amount("carried_wroff");
        const int64_t a144 = c.read(" select curr_ddct_amt from bnak1804 where" + ReturnKeyCondition + " and seqno = '999999' order by rowid ")
                                 .amount("curr_ddct_amt");
        // The carried-over losses are compared with A144's totals line exactly, with no exception
        // for zero like the one in rule 1.
        if (carried != a144)
            c.fail("83", A260 + "이월결손금(" + num(carried) + ")은 " + "자본금과적립금조정명세서(갑)의 항목(11) 이월결손금_감소내역_당기공제액의 합계(" +
                             num(a144) + ") 와 " + ForA260);
        // 9 credits against A259, or none without it
        const int64_t credits = a.amount("ddct_tx");
        const TRow a259 = c.read(" select ddct_tx_tot_tot from bnak2162 where" + ReturnKeyCondition + " order by rowid ");
        // When A259 exists, the credits must equal its grand total. Without it, the credits and
        // the exempt additional tax are tested separately, so both can fail.
        if (a259.found()) {
            if (credits != a259.amount("ddct_tx_tot_tot"))
                c.fail("83", A260 + "공제세액(" + num(credits) + ")은 " + "성실중소법인 공제세액 계산서의 1.공제세액합계표_(라)공제세액_(6)합계(" +
                                 num(a259.amount("ddct_tx_tot_tot")) + ") 와 " + ForA260);
        } else {
            if (credits > 0)
                c.fail("83", A260 + "공제세액(" + num(credits) + ") > 0 인 경우 " + "성실중소법인 공제세액 계산서 서식이 반드시 있어야합니다.");
            if (a.amount("exmpt_addpay_tx") > 0)
                c.fail("83", A260 + "감면분추가납부세액(" + num(a.amount("exmpt_addpay_tx")) + ") > 0 인 경우 " +
                                 "성실중소법인 공제세액 계산서 서식이 반드시 있어야합니다.");
        }
        // 10 tax withheld against the withholding statements
        const int64_t prepaid = a.amount("prpaid_tx_withhd_tx");
        // Any nonzero withheld tax, a negative one too, needs at least one row in A159 or A160.
        if (prepaid != 0 && !c.read(" select 1 as found where exists ( select 'Y' from bnak1828 where" + ReturnKeyCondition +
                                    " ) or exists ( select 'Y' from bnak1829 where" + ReturnKeyCondition + " ) ")
                                 .found())
            c.fail("83", "A101(법인세과세표준및세액조정계산서) 서식의 원천납부세액 이 '0' 보다 클 경우 A159(원천납부세액명세서(갑)), "
                         "A160(원천납부세액명세서(을)) 서식 중 하나 이상 존재 해야합니다.");
        // The sum is compared even when rule 10's first test has already failed. Withheld tax of
        // 700 with no statements fails twice, once here against 0 + 0; 300 + 400 against 700
        // passes.
        const int64_t w1 = withheld(c, "bnak1828"), w2 = withheld(c, "bnak1829");
        if (prepaid != zur::checkedAdd(w1, w2))
            c.fail("83", "A101(법인세과세표준및세액조정계산서) 서식의 원천납부세액(" + num(prepaid) + ")이 " + "A159(원천납부세액명세서(갑)) 서식의 법인세 합계(" +
                             num(w1) + ") + " + "A160(원천납부세액명세서(을)) 서식의 법인세 합계(" + num(w2) + ") 와 일치하지 않습니다.");
        // 11, 12 penalty taxes against A133
        penaltyRule(c, a.amount("pnlt_tx"), "21", "가산세액");
        penaltyRule(c, a.amount("spclvat_pnlt_tx"), "53", "[토지등양도소득에대한법인세계산]가산세액");
        // 13 the share-change statement
        rel::shareChangeRules(c, A260, a.text("stk_trns_fg"), a.text("file_fg"));
    });
}
