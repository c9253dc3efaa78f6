// Relation check of the interim return on the previous-year basis (A250): its computation
// part against the return header, and its temporary investment credit against the
// application for tax credits A165.
#include "checks/DBChecks.h"
#include "checks/interim/InterimRelation.h"

bool UDF_RepRel_A250(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    const std::string A250 = "A250(법인세중간예납신고납부계산서) 서식의 ";
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A250", A250);
    return c.run([&] {
        const rel::TRow part = interim::headerRelationRules(c, "A250");
        // 6 to 8: a credit needs the application that claims the same amount, and no credit none
        const int64_t credit = part.amount("temp_ivst_txddct");
        if (credit != 0) {
            const rel::TRow a165 = c.read(" select temp_ivst_tx from bnak1836 where" + ReturnKeyCondition + " order by rowid ");
            if (!a165.found())
                c.fail("83", A250 + "임시투자세액공제액(" + rel::num(credit) + ")이 " +
                                 "입력되면 A165(세액공제신청서) 서식을 작성하셔야 합니다.");
            else if (credit != a165.amount("temp_ivst_tx"))
                c.fail("83", A250 + "임시투자세액공제액(" + rel::num(credit) + ")이 " + "A165(세액공제신청서) 서식의 임시투자세액공제_공제세액(" +
                                 rel::num(a165.amount("temp_ivst_tx")) + ")과 일치하지 않습니다.");
        } else if (c.exists("bnak1836")) {
            c.fail("83", A250 + "임시투자세액공제액이 '0'이면 A165(세액공제신청서) 서식을 작성하지 않아야 합니다.");
        }
    });
}
