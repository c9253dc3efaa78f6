// Relation checks of the international forms A156 (each line on A157 under the same company
// name) and A158 (filed with A246), and of the loss carry-back refund application A170 (the
// year's loss, the corporation kind and the refund request of the return, or of the A260
// return); the check of A157 always passes.
#include "checks/DBChecks.h"
#include "checks/relation/RelationFrame.h"
#include "base/StrictNum.h"
#include "platform/Text.h"

namespace {

using rel::num;
using rel::TRow;

const std::string A156 = "A156(국외특수관계자의요약손익계산서) 서식의 ";
const std::string A170 = "A170(소급공제법인세액환급신청서) 서식의 ";
const std::string Present = "A170(소급공제법인세액환급신청서) 서식이 존재하면 ";
const std::string A260 = "A260(법인세과세표준및세액신고서(성실중소법인)) 서식의 ";

// The year's income of the return form (A101, or A260 for its return) must be a loss, and the
// loss carried back on A170 must be that loss. Form: the label of the return form.
void lossRule(rel::TRelCheck& c, int64_t Income, const std::string& Form) {
    if (Income >= 0) {
        c.fail("83", Form + "각 사업년도 소득금액(" + num(Income) + ")이 " + " '0'보다 크거나 같을 경우 소급공제 환급신청(A170(소급공제법인세액환급신청서) 서식 제출) " +
                         "대상이 아닙니다.");
        return;
    }
    const int64_t loss = c.read(" select defic_amt from bnak1844 where" + ReturnKeyCondition).amount("defic_amt");
    if (zur::checkedSub(0, Income) != loss)
        c.fail("83", A170 + "결손금액(" + num(loss) + ")이 " + Form + "각 사업년도 소득금액(" + num(Income) + ") * (-1)과 " + "일치하지 않습니다.");
}

bool hasA170(rel::TRelCheck& c) { return c.read(" select TXTP_CD from bnak1844 where" + ReturnKeyCondition).found(); }

}  // namespace

bool UDF_RepRel_A156(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A156", A156);
    return c.run([&] {
        c.walk(" select seqno, title from bnak1825 where" + ReturnKeyCondition + " order by rowid ", [&](const TRow& line) {
            const std::string seqno = line.text("seqno"), title = line.text("title");
            const TRow other = c.read(" select trade_nm1 from bnak1826 where" + ReturnKeyCondition + " and seqno = :seqno order by rowid ",
                                      {{"seqno", seqno}});
            const std::string head = A156 + "일련번호 '" + seqno + "'(" + title + ")의 자료가 ";
            if (!other.found())
                c.fail("83", head + "A157(국제거래명세서) 서식에 있어야 합니다.");
            else if (title != other.text("trade_nm1"))
                c.fail("83", head + "A157(국제거래명세서) 서식의 같은 일련번호 자료의 법인명(상호)(" + other.text("trade_nm1") +
                                 ")가 일치해야 합니다.");
        });
    });
}

bool UDF_RepRel_A157(int&, const std::string&, const TKeys&) { return true; }

bool UDF_RepRel_A158(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A158", "A158(국외지배주주에게지급하는이자에대한조정명세서(갑)) 서식의 ");
    return c.run([&] {
        if (c.read(" select count(1) CNT from bnak2485 where" + ReturnKeyCondition).amount("CNT") == 0)
            c.fail("83", "A158(국외지배주주에게지급하는이자에대한조정명세서(갑))서식 제출시 "
                         "A246(국외지배주주에게 지급하는 이자에 대한 조정명세서(을)) 서식 필수 제출입니다. ");
    });
}

bool UDF_RepRel_A170(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A170", A170);
    return c.run([&] {
        if (c.isA260()) {
            const TRow r = c.read(" select busn_year_income_amt, CORP_KD_CD from bnak2161 where" + ReturnKeyCondition);
            lossRule(c, r.amount("busn_year_income_amt"), A260);
            const std::string kind = zur::trim(r.text("CORP_KD_CD"));
            if (hasA170(c) && kind != "65")
                c.fail("83", Present + A260 + "법인종류별구분(" + kind + ")은 " + "[성실중소법인(65)이어야 합니다.");
            return;
        }
        lossRule(c, c.read(" select incm from bnak1752 where" + ReturnKeyCondition).amount("incm"),
                 "A101(법인세과세표준및세액조정계산서) 서식의 ");
        // The kind and the request are taken only from a row that carries a kind.
        const TRow h = c.read(" select CORP_KD_CD, WROFF_DDCT_RFND_FG from bnak1751 where" + ReturnKeyCondition);
        const bool known = !h.isNull("CORP_KD_CD");
        const std::string kind = known ? zur::trim(h.text("CORP_KD_CD")) : "";
        const std::string request = known ? zur::trim(h.text("WROFF_DDCT_RFND_FG")) : "";
        if (hasA170(c)) {
            if (kind != "11" && kind != "21" && kind != "30" && kind != "60")
                c.fail("83", Present + "A100(법인세 과세표준및세액신고서) 서식의 법인종류별구분(" + kind + ")은 " +
                                 "[주권상장중소(11), 협회등록중소(21), 기타중소(30), 비영리중소(60)]중 선택해야 합니다.");
            if (request != "1")
                c.fail("83", Present + "A100(법인세 과세표준및세액신고서) 서식의 결손금소급공제 법인세환급신청(" + request +
                                 ")이 '여' " + "이어야 합니다.");
        }
        if (zur::trim(c.read(" select wroff_ddct_rfnd_fg from bnak1751 where" + ReturnKeyCondition).text("wroff_ddct_rfnd_fg")) != "1")
            c.fail("83", "A100(법인세 과세표준 및 세액신고서) 서식의 결손금소급공제 법인세환급신청(항목26)이 '여'인 경우 소급공제 환급신청("
                         "A170(소급공제법인세액환급신청서) 서식 제출) 대상입니다.");
    });
}
