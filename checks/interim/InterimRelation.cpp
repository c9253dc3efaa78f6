// What the relation checks of the two interim returns share.
#include "checks/interim/InterimRelation.h"

#include "checks/relation/unCheckRepRel001.h"
#include "base/comlib.h"

namespace interim {

rel::TRow headerRelationRules(rel::TRelCheck& c, const std::string& Form) {
    const rel::TRow part = c.read(" select * from bnak1852 where" + ReturnKeyCondition + " order by rowid ");
    rel::foreignCorporationRules(c, part.text("corp_tp_cd"));
    const rel::TRow head =
        c.read(" select main_busntp_cd, busn_year_fr_dt, busn_year_to_dt from bnak1750 where" + ReturnKeyCondition);
    // A corporation of kinds 60 and 70 may have no business of its own (code 999999).
    const std::string kind = part.text("corp_kd_cd"), code = head.text("main_busntp_cd");
    // Kinds "60" and "70" with code "999999" skip the lookup. Any other kind with "999999", e.g.
    // "10", still goes through UDF_ChkBusnTpCd.
    if (!((kind == "60" || kind == "70") && code == "999999") && !UDF_ChkBusnTpCd(code))
        c.fail("81", Form, Form + "(법인세신고공통) 서식의 주업종코드(" + code + ")는 없는 코드입니다.");
    const std::string own = Form + "(법인세중간예납신고납부계산서) 서식의 ", common = Form + "(법인세신고공통) 서식의 ";
    const std::string from = part.text("interm_ass_fr_dt"), to = part.text("interm_ass_to_dt");
    // The end date is tested only when the start dates agree, so a mismatched start yields one
    // "83" row and no second one. Example: an interim period 20240101–20241231 against a business
    // year 20240101–20241231 fails the end rule.
    if (from != head.text("busn_year_fr_dt"))
        c.fail("83", Form, own + "중간예납기간(시작일자)(" + from + ")가 " + common + "사업년도(시작일자)(" +
                               head.text("busn_year_fr_dt") + ")와 일치하지 않습니다.");
    else if (to == head.text("busn_year_to_dt"))
        c.fail("83", Form, own + "중간예납기간(종료일자)(" + to + ")와 " + common + "사업년도(종료일자)(" +
                               head.text("busn_year_to_dt") + ")는 일치할 수 없습니다.");
    // The caller gets the full computation row read above and can reuse it without querying
    // bnak1852 again.
    return part;
}

}  // namespace interim
