// Relation checks of the forms that require or exclude others: the two applications of the
// shipping tonnage tax A225 and A226 (never both), the partnership income deduction A227
// (its amounts on A101), the faithful-filing credit A229 (with its review sheet A230), the
// ships' standard profit A231 (with A225 or A226) and the revenue account A234 (with A229);
// the check of A230 always passes.
#include "checks/DBChecks.h"
#include "checks/relation/RelationFrame.h"
#include "base/StrictNum.h"

namespace {

using rel::TRow;

const std::string A227 = "A227(인적회사 소득공제신청서) 서식의 ";
const std::string A101 = "A101(법인세과세표준 및 세액조정계산서) 서식의 ";

int64_t rows(rel::TRelCheck& c, const char* Table) {
    return c.read(" select count(1) cnt from " + std::string(Table) + " where" + ReturnKeyCondition).amount("cnt");
}

// A225 and A226 are never filed together; the row stands under the form that checks.
bool tonnageCheck(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys, const char* DocumCd, const std::string& Label) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, DocumCd, Label);
    return c.run([&] {
        if (rows(c, "bnak2131") >= 1 && rows(c, "bnak2132") >= 1)
            c.fail("83", "A225(해운기업의법인세과세표준계산특례_적용신청서) 서식과 A226(해운기업의법인세과세표준계산특례_요건명세서) 서식은 "
                         "동시에 제출 할 수 없습니다.");
    });
}

}  // namespace

bool UDF_RepRel_A225(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    return tonnageCheck(ErrSeq, ErrInsertSQL, Keys, "A225", "A225(해운기업의법인세과세표준계산특례_적용신청서) 서식의 ");
}

bool UDF_RepRel_A226(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    return tonnageCheck(ErrSeq, ErrInsertSQL, Keys, "A226", "A226(해운기업의법인세과세표준계산특례_요건명세서) 서식의 ");
}

bool UDF_RepRel_A227(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A227", A227);
    return c.run([&] {
        const TRow a = c.read(" select busn_year_incmamt, defic_amt, ex_income from bnak2133 where" + ReturnKeyCondition + " order by rowid ");
        const std::string ending = ")과 일치하지 않습니다.";
        rel::repeatedOn(c, " select incm, carried_wroff, notx_incm from bnak1752 where" + ReturnKeyCondition + " order by rowid ",
                        A227 + "각사업연도소득금액, 이월결손금, 비과세소득과 일치하는 " + A101 + "각사업연도소득금액, 이월결손금, 비과세소득이 없거나, "
                                                                                     "서식이 없습니다.",
                        {{a.amount("busn_year_incmamt"), "incm", A227 + "각사업연도소득금액(", ")이 " + A101 + "코드(06)각사업연도소득금액(107)(",
                          ending},
                         {a.amount("defic_amt"), "carried_wroff", A227 + "이월결손금(", ")이 " + A101 + "코드(07)이월결손금(109)(", ending},
                         {a.amount("ex_income"), "notx_incm", A227 + "비과세소득(", ")이 " + A101 + "코드(08)비과세소득(110)(", ending}});
    });
}

bool UDF_RepRel_A229(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A229", "A229(성실신고사업자법인세액공제계산서) 서식의 ");
    return c.run([&] {
        if (rows(c, "bnak2141") <= 0)
            c.fail("83", "A229(성실신고사업자법인세액공제계산서) 서식의 입력시 반드시 A230(성실신고사업자세액공제요건검토표) 서식을 입력해야 합니다.");
    });
}

bool UDF_RepRel_A230(int&, const std::string&, const TKeys&) { return true; }

bool UDF_RepRel_A231(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A231", "A231(선박표준이익 산출명세서) 서식의 ");
    return c.run([&] {
        if (zur::checkedAdd(rows(c, "bnak2131"), rows(c, "bnak2132")) <= 0)
            c.fail("83", "A231(선박표준이익 산출명세서) 서식의 입력시 반드시 A225(해운기업의법인세과세표준계산특례_적용신청서) 서식 또는 "
                         "A226(해운기업의법인세과세표준계산특례_요건명세서) 서식을 입력해야 합니다.");
    });
}

bool UDF_RepRel_A234(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A234", "A234(수입금액계좌(변경)신고서) 서식의 ");
    return c.run([&] {
        if (rows(c, "bnak2142") >= 1 && rows(c, "bnak2140") <= 0)
            c.fail("83", "A234(수입금액계좌(변경)신고서) 서식의 입력시 반드시 A229(성실신고사업자세액공제신청서) 서식을 입력해야 합니다.");
    });
}
