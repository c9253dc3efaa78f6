// Relation check of the non-profit return A138: tax withheld backed by A159 or A160, the
// rural-development forms A151 and A105 not filed with it, and its corporate-tax rate and
// computed tax against the tax base, the months of the business year and the rates of that
// year.
#include "checks/DBChecks.h"
#include "checks/relation/RelationFrame.h"
#include "base/StrictNum.h"
#include "base/TaxRates.h"
#include "platform/Errors.h"

namespace {

const std::string A138 = "A138(법인세농어촌특별세과세표준및세액신고서) 서식의 ";

}  // namespace

bool UDF_RepRel_A138(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A138", A138);
    return c.run([&] {
        const rel::TRow a = c.read(" select corp_ass_stdamt, corp_withhd_tx, corp_tx_rt_t, corp_calcul_tx from bnak1795 where" +
                                   ReturnKeyCondition + " order by rowid ");
        const int64_t base = a.amount("corp_ass_stdamt"), withheld = a.amount("corp_withhd_tx");
        // 1 tax withheld needs a withholding statement
        if (withheld > 0 && !c.read(" select 1 as found where exists ( select 'Y' from bnak1828 where" + ReturnKeyCondition +
                                    " ) or exists ( select 'Y' from bnak1829 where" + ReturnKeyCondition + " ) ")
                                 .found())
            c.fail("83", A138 + "법인세_원천납부세액(" + rel::num(withheld) + ")이 '0' 보다 클 경우 " +
                             "A159(원천납부세액명세서(갑)), A160(원천납부세액명세서(을)) 서식 중 하나 이상 존재 해야합니다.");
        // 2, 3 the rural-development forms belong to no non-profit return
        if (c.exists("bnak1817")) c.fail("83", "A151(농어촌특별세과세표준및세액조정계산서) 서식은 법인세 정기신고 대상서식이 아닙니다.");
        if (c.exists("bnak1756")) c.fail("83", "A105(농어촌특별세과세대상감면세액합계표) 서식은 법인세 정기신고 대상서식이 아닙니다.");

        const rel::TRow head = c.read(" select busn_year_fr_dt, busn_year_to_dt from bnak1750 where" + ReturnKeyCondition);
        const std::string S = head.text("busn_year_fr_dt"), E = head.text("busn_year_to_dt");
        // The rates are set for every return, whatever the rules below find.
        UDP_SetTaxRates(S, E);
        // Dates that are no numbers, and a business year of no months (or fewer), end the
        // check in its fallback row: there is no annualised base to compute.
        const int64_t M = UDF_BusinessYearMonths(S, E);
        if (M <= 0) throw zur::EDivByZero("월수가 0 이하인 사업연도: " + S + " ~ " + E);
        const int64_t annual = rel::annualisedBase(base, M);
        // 4 to 7 the computation, from the business years of 2003 on
        if (const auto regime = rel::taxRegimeOfYear(S))
            rel::taxComputationRules(c, {A138, "법인세_과세표준", "법인세_세율", "법인세_산출세액"}, *regime, base, annual, M,
                                     a.amount("corp_tx_rt_t"), a.amount("corp_calcul_tx"));
    });
}
