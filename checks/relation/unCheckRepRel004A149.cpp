// Relation checks of the credit statement A149 (its research credit needs A181, its credits
// of the year need A106), the additional-tax computation A150 (against codes 71 to 73 of
// A107), the credit computation A153 of a foreign-invested corporation (against A101) and
// the technology-import exemption A154 (against code 83 of A106); the checks of A159 and A161
// always pass.
#include "checks/DBChecks.h"
#include "checks/relation/RelationFrame.h"
#include "base/StrictNum.h"

namespace {

using rel::num;
using rel::TRow;

// Message prefixes; each ends in a space so that an item name can follow directly. The first A149
// rule writes its own form name instead of using this prefix.
const std::string A149 = "A149(세액공제조정명세서(3)_당기공제세액 및 이월액계산) 서식의 ";
const std::string A150 = "A150(추가납부세액계산서(6)) 서식의 ";
const std::string A153 = "A153(공제감면세액계산서(4)) 서식의 ";
const std::string A107 = "A107(공제감면세액및추가납부세액합계표(을)) 서식의 ";

// One additional tax of A150 and its code on A107.
struct TAdditional {
    const char* sql;   // the A150 amount as "addpay_tx", after the key condition
    // Appended after ReturnKeyCondition: picks the total row by seqno, and for the two tables read
    // without a sum it adds an order by rowid.
    const char* sqlTail;
    // The column of the A107 table bnak1758 that must hold the same amount.
    const char* a107;
    // Both message pieces end with an open parenthesis that the formatted amount and the closing
    // text fill.
    const char* a150Piece;
    const char* a107Piece;
};
// Codes 71 to 73 in that order. The first entry sums the total rows with coalesce, so with no row
// it still yields one row of 0. bnak1816 keys its total on seqno '999998' rather than '999999'.
constexpr TAdditional Additional[] = {
    {" select coalesce(sum(addpay_tx), 0) addpay_tx from bnak1814 where", " and seqno = '999999' ", "b_k2amt71_tx",
     "항목(9)법인세추가납부액(준비금환입)(", "준비금환입에 대한 법인세 추가납부(코드71)-세액("},
    {" select addpay_tx from bnak1815 where", " and seqno = '999999' order by rowid ", "b_k2amt72_tx",
     "항목(18)법인세추가납부액(소득공제액)(", "소득공제액에 대한 법인세 추가납부(코드72)-세액("},
    {" select addpay_tx from bnak1816 where", " and seqno = '999998' order by rowid ", "b_k2amt73_tx",
     "항목(26)법인세추가납부액(공제감면세액)(", "공제감면세액에 대한 법인세 추가납부(코드73)-세액("},
};

// The query must name its count column cnt.
int64_t count(rel::TRelCheck& c, const std::string& Sql) { return c.read(Sql).amount("cnt"); }

}  // namespace

bool UDF_RepRel_A149(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A149", A149);
    return c.run([&] {
        // A positive research credit on bnak1812 fails unless bnak1864 exists; only the presence
        // of that table is tested, not its amount.
        const int64_t credit = c.read(" select invst_dvp_ddct from bnak1812 where" + ReturnKeyCondition).amount("invst_dvp_ddct");
        if (credit > 0 && !c.exists("bnak1864"))
            c.fail("83", "A100", "A149(세액공제조정명세서(3)) 서식의 연구인력개발비세액공제_공제대상세액(" + num(credit) +
                                     ")이 0보다 큰 경우 A181(연구및인력개발비명세서) 서식을 신고해야 합니다.");
        // Any bnak1813 line with a positive credit requires at least one bnak1757 row. This tests
        // presence only, and it runs even when the first rule failed, so both can fail in one run.
        if (count(c, " select count(resid_busnid) cnt from bnak1813 where" + ReturnKeyCondition + " and ddct_tx > 0 ") > 0 &&
            count(c, " select count(resid_busnid) cnt from bnak1757 where" + ReturnKeyCondition) == 0)
            c.fail("83", A149 + "공제세액과 일치하는 A106(공제감면세액및추가납부세액합계표(갑)) 서식의 세액공제_소계-공제세액이 없거나, 서식이 없습니다.");
    });
}

bool UDF_RepRel_A150(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A150", A150);
    return c.run([&] {
        // A nonzero total (seqno '999998') on bnak1816 with no bnak1758 row is one failure; the
        // comparison loop below still runs.
        if (count(c, " select count(resid_busnid) cnt from bnak1816 where" + ReturnKeyCondition +
                         " and seqno = '999998' and addpay_tx <> 0 ") >= 1 &&
            count(c, " select count(resid_busnid) cnt from bnak1758 where" + ReturnKeyCondition) == 0)
            c.fail("83", A150 + "법인세추가납부액(준비금환입)과 일치하는 " + A107 + "준비금환입에 대한 법인세 추가납부-세액이 없거나, 서식이 없습니다.");
        // Read once and shared by all three comparisons.
        const TRow w = c.read(" select b_k2amt71_tx, b_k2amt72_tx, b_k2amt73_tx from bnak1758 where" + ReturnKeyCondition);
        for (const TAdditional& t : Additional) {
            const int64_t v = c.read(std::string(t.sql) + ReturnKeyCondition + t.sqlTail).amount("addpay_tx");
            // Only a positive A150 amount is compared. With addpay_tx 500 and b_k2amt72_tx 400 the
            // second entry fails, while 0 skips the entry whatever A107 holds.
            if (v > 0 && w.amount(t.a107) != v)
                c.fail("83", A150 + t.a150Piece + num(v) + ")과 " + A107 + t.a107Piece + num(w.amount(t.a107)) + ")은 일치해야 합니다.");
        }
    });
}

bool UDF_RepRel_A153(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A153", A153);
    return c.run([&] {
        // The whole check applies only to corporation type code '3'; any other code passes with no
        // further reads.
        if (c.read(" select corp_tp_cd from bnak1751 where" + ReturnKeyCondition).text("corp_tp_cd") != "3") return;
        const TRow t = c.read(" select ass_stdamt2, calcul_tx1 from bnak1752 where" + ReturnKeyCondition);
        // Each sum treats a null part as 0, so a general amount of 1,000 with no capital-increase
        // amount gives 1,000.
        const TRow a = c.read(" select coalesce(tot_ass_std_amt, 0) + coalesce(ass_sum, 0) amt01, "
                              "        coalesce(calcul_tx, 0) + coalesce(incr_calcul_tx, 0) amt02 from bnak1819 where" +
                              ReturnKeyCondition);
        const int64_t base = a.amount("amt01"), tax = a.amount("amt02");
        // A zero sum skips its comparison, so a form without amounts passes. The base and tax
        // comparisons are independent of each other.
        if (base != 0 && base != t.amount("ass_stdamt2"))
            c.fail("83", "A101", A153 + "일반적인_과세표준금액-계+증자분_과세표준금액-계(" + num(base) + ")가 " +
                                     "A101(법인세과세표준및세액조정계산서) 서식의 과세표준금액(" + num(t.amount("ass_stdamt2")) +
                                     ")과 일치하지 않습니다.");
        if (tax != 0 && tax != t.amount("calcul_tx1"))
            c.fail("83", "A101", A153 + "일반적인_산출세액+증자분_산출세액(" + num(tax) + ")이 " +
                                     "A101(법인세과세표준및세액조정계산서) 서식의 산출세액(" + num(t.amount("calcul_tx1")) +
                                     ")과 일치하지 않습니다.");
    });
}

bool UDF_RepRel_A154(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A154", "A154(기술도입대가에대한조세면제명세서) 서식의 ");
    return c.run([&] {
        const TRow t = c.read(" select exmpt_tx from bnak1822 where" + ReturnKeyCondition + " and seqno = '999999' order by rowid ");
        // Both start at 0, and credited is read only when the total row exists with exempted above
        // 0. So a total of -5 fails against 0, while no total row passes.
        int64_t exempted = 0, credited = 0;
        if (t.found()) {
            exempted = t.whole("exmpt_tx");
            if (exempted > 0) {
                const TRow a = c.read(" select B_K1AMT83_DDCT from bnak1757 where" + ReturnKeyCondition);
                // A missing A106 row counts as 0: an exemption of 300 then fails with credited 0.
                credited = a.found() ? a.whole("B_K1AMT83_DDCT") : 0;
            }
        }
        if (credited != exempted)
            c.fail("83", "A154(기술도입대가에 대한 조세면제 명세서) 서식의 항목(8)면제세액_합계(" + num(exempted) +
                             ")가 '0'보다 큰 경우 A106(공제감면세액및추가납부세액합계표(갑)) 서식의 " +
                             "코드(83)기술도입대가에대한조세면세의 항목(7)공제세액(" + num(credited) + ")과 같아야 합니다.");
    });
}

bool UDF_RepRel_A159(int&, const std::string&, const TKeys&) { return true; }
bool UDF_RepRel_A161(int&, const std::string&, const TKeys&) { return true; }
