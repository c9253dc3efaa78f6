// Relation checks of the revenue statements A111 (its VAT differences against their details)
// and A134 (adjusted revenue against A111), of the penalty-tax computation A133 against A101,
// and the checks of A125, A129, A136 and A137 that always pass.

#include "checks/DBChecks.h"
#include "checks/record/RuleRates.h"
#include "checks/relation/RelationFrame.h"
#include "base/ExtNum.h"
#include "base/StrictNum.h"
#include "base/comlib.h"
#include "platform/Errors.h"

namespace {

using rel::num;
using rel::TRow;

const std::string A111 = "A111(조정후수입금액명세서) 서식의 ";
const std::string A133 = "A133(가산세액계산서) 서식의 ";
const std::string A134 = "A134(수입금액조정명세서) 서식의 ";

// A penalty amount as the penalty rules hold it: read as a double (NULL and no row 0) and
// held as a four-decimal fixed-point amount, rounded to the nearest ten-thousandth. A text
// that is no number, or an amount outside the fixed-point range, raises.
zur::Curr penalty(const TRow& r, const char* column) {
    const std::string t = r.text(column);
    return zur::Curr::fromExt(zur::Ext(static_cast<long double>(t.empty() ? 0 : zur::StrToFloat(t))));
}

std::string penaltyText(zur::Curr v) { return UDF_FormatNum(0, 0, zur::ExtToStr(v.toExt())); }

// One penalty total of A133 against its A101 amount, when A133 has the line of Code.
void penaltyRule(rel::TRelCheck& c, const char* Code, const char* A101Column, const std::string& Item,
                 const std::string& A101Item) {
    const TRow p = c.read(" select calcul_tx from bnak1787 where" + ReturnKeyCondition + " and gb_cd = :code order by rowid ",
                          {{"code", std::string(Code)}});
    if (!p.found()) return;
    const zur::Curr mine = penalty(p, "calcul_tx");
    const zur::Curr theirs =
        penalty(c.read(std::string(" select ") + A101Column + " from bnak1752 where" + ReturnKeyCondition), A101Column);
    if (mine != theirs)
        c.fail("83", A133 + Item + "(" + penaltyText(mine) + ")이 " + "A101(법인세과세표준및세액조정계산서) 서식의 " + A101Item + "(" +
                         penaltyText(theirs) + ")과 일치하지 않습니다.");
}

}  // namespace

bool UDF_RepRel_A111(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A111", A111);
    return c.run([&] {
        // The difference total is converted from its text: without the part on the VAT tax
        // base, as with an empty total, it does not convert and the check ends in its fallback.
        const TRow v = c.read(" select vat_deduce from bnak1763 where" + ReturnKeyCondition + " order by rowid ");
        if (v.whole("vat_deduce") <= 0) return;
        const TRow d = c.read(" select revn_deduce_amt from bnak2138 where" + ReturnKeyCondition + " and seqno = '999999' order by rowid ");
        const std::string details = d.found() ? d.text("revn_deduce_amt") : "0";
        if (v.whole("vat_deduce") != zur::StrToInt64(details))
            c.fail("83", "84A111(조정후수입금액명세서_부가가치세 과세표준과 수입금액 차액검토) 서식의 차액계(" +
                             UDF_FormatAmt(v.text("vat_deduce")) + ")와 " + "85A111(조정후수입금액명세서_수입금액과의차액내역) 서식의 차액금액_계(" +
                             UDF_FormatAmt(details) + ")가 일치하지 않습니다.");
    });
}

bool UDF_RepRel_A133(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A133", A133);
    return c.run([&] {
        if (c.isA260()) return;
        penaltyRule(c, "21", "bepay_pnlt_tx", "각사업연도소득_합계", "납부할세액계산_가산세액(코드:20)");
        penaltyRule(c, "53", "spclvat_pnlt", "토지등양도소득_계", "토지등양도소득_가산세액(코드:40)");
    });
}

bool UDF_RepRel_A134(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A134", A134);
    return c.run([&] {
        const int64_t adjusted =
            c.read(" select adj_aft_revn_amt from bnak1789 where" + ReturnKeyCondition + " and seqno = '999999' order by rowid ")
                .amount("adj_aft_revn_amt");
        if (adjusted == 0) return;
        const TRow r = c.read(" select revn_tot_b from bnak1762 where" + ReturnKeyCondition + " and seqno = '999999' order by rowid ");
        if (!r.found())
            c.fail("83", A134 + "조정후수입금액_계와 일치하는 A111(조정후수입금액명세서) 서식의 수입금액-합계가 없거나, 서식이 없습니다.");
        else if (adjusted != r.amount("revn_tot_b"))
            c.fail("83", A134 + "조정후수입금액_계(" + num(adjusted) + ")가 " + "A111(조정후수입금액명세서) 서식의 수입금액-합계(" +
                             num(r.amount("revn_tot_b")) + ")와 일치하지 않습니다.");
    });
}

bool UDF_RepRel_A125(int&, const std::string&, const TKeys&) { return true; }
bool UDF_RepRel_A129(int&, const std::string&, const TKeys&) { return true; }
bool UDF_RepRel_A136(int&, const std::string&, const TKeys&) { return true; }
bool UDF_RepRel_A137(int&, const std::string&, const TKeys&) { return true; }
