// Relation checks of the international forms A156 and A158 and of the loss carry-back
// application A170: lines missing on A157 or under another name (letter case included),
// A246 filed or not, the loss against the income of A101 or of the A260 return, the kinds and
// the refund request, kinds stored with blanks, and the fallback rows.
#include "tests/relation/RelationFixture.h"

namespace {

const std::string Tail = "서식간 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";
const std::string A156 = "83|A156|A156(국외특수관계자의요약손익계산서) 서식의 ";
// Has no trailing particle because the rows continue it differently: some with "이 존재하면", some with
// "의 ".
const std::string A170 = "83|A170|A170(소급공제법인세액환급신청서) 서식";
const std::string A101 = "A101(법인세과세표준및세액조정계산서) 서식의 ";
const std::string A260 = "A260(법인세과세표준및세액신고서(성실중소법인)) 서식의 ";

// A156 and A157 lines are paired by seqno and their names compared; a name differing only in
// letter case still counts as different.
TRec summary(const char* seqno, const char* title) { return {"83A156", {{"seqno", seqno}, {"title", title}}}; }
TRec transactions(const char* seqno, const char* name) { return {"83A157", {{"seqno", seqno}, {"trade_nm1", name}}}; }

// A loss of 1,000 carried back by a corporation of kind 30 that asks for the refund.
std::vector<TRec> carryBack(const char* income = "-1000", const char* kind = "30", const char* request = "1") {
    return {{"83A101", {{"incm", income}}}, {"83A100", {{"corp_kd_cd", kind}, {"wroff_ddct_rfnd_fg", request}}},
            {"83A170", {{"defic_amt", "1000"}}}};
}
// The A260 return brings its own income of -500 and kind, matching the deficit of 500; these cases
// run with the "81A260" return.
std::vector<TRec> faithfulCarryBack(const char* kind) {
    return {{"83A260", {{"busn_year_income_amt", "-500"}, {"corp_kd_cd", kind}}}, {"83A170", {{"defic_amt", "500"}}}};
}

const std::string KindNotAllowed = A170 + "이 존재하면 A100(법인세 과세표준및세액신고서) 서식의 법인종류별구분(10)은 "
                                          "[주권상장중소(11), 협회등록중소(21), 기타중소(30), 비영리중소(60)]중 선택해야 합니다.";

class A156Relation : public RelationTest {};
class A158Relation : public RelationTest {};
class A170Relation : public RelationTest {};

TEST_P(A156Relation, EachLineOnA157) { expectRows(UDF_RepRel_A156, GetParam()); }
TEST_P(A158Relation, FiledWithA246) { expectRows(UDF_RepRel_A158, GetParam()); }
TEST_P(A170Relation, AgainstTheReturnForm) { expectRows(UDF_RepRel_A170, GetParam()); }

// 000001 agrees. 000002 has no A157 line and gets a row. 000003 exists but "ABC Ltd" against "abc
// ltd" gets the other message. The A157 lines are listed out of seqno order, and pairing still
// works.
INSTANTIATE_TEST_SUITE_P(
    Cases, A156Relation,
    ::testing::Values(
        RelCase{"Clean", {summary("000001", "가나상사"), transactions("000001", "가나상사")}, {}, {}},
        RelCase{"MissingAndRenamedLines",
                {summary("000001", "가나상사"), summary("000002", "다라"), summary("000003", "ABC Ltd"), transactions("000003", "abc ltd"),
                 transactions("000001", "가나상사")},
                {},
                {A156 + "일련번호 '000002'(다라)의 자료가 A157(국제거래명세서) 서식에 있어야 합니다.",
                 A156 + "일련번호 '000003'(ABC Ltd)의 자료가 A157(국제거래명세서) 서식의 같은 일련번호 자료의 법인명(상호)(abc ltd)가 "
                        "일치해야 합니다."}},
        RelCase{"Fallback", {summary("000001", "가나상사")}, {}, {A156 + Tail}, "drop table bnak1826"}),
    relCaseName);

INSTANTIATE_TEST_SUITE_P(
    Cases, A158Relation,
    ::testing::Values(RelCase{"WithA246", {{"83A158", {}}, {"83A246", {}}}, {}, {}},
                      RelCase{"WithoutA246", {{"83A158", {}}}, {},
                              {"83|A158|A158(국외지배주주에게지급하는이자에대한조정명세서(갑))서식 제출시 "
                               "A246(국외지배주주에게 지급하는 이자에 대한 조정명세서(을)) 서식 필수 제출입니다. "}}),
    relCaseName);

// Blanks around kind 60 and request 1 still pass, so the stored codes are compared without them.
// An income of 0 gives a single row and no loss comparison. -900 * (-1) = 900 against 1,000 gives
// one row. On the A260 return, kind 65 passes and 30 gives a row.
INSTANTIATE_TEST_SUITE_P(
    Cases, A170Relation,
    ::testing::Values(
        RelCase{"Clean", carryBack(), {}, {}},
        RelCase{"RefundNotRequested", carryBack("-1000", "30", "2"), {},
                {A170 + "이 존재하면 A100(법인세 과세표준및세액신고서) 서식의 결손금소급공제 법인세환급신청(2)이 '여' 이어야 합니다.",
                 "83|A170|A100(법인세 과세표준 및 세액신고서) 서식의 결손금소급공제 법인세환급신청(항목26)이 '여'인 경우 소급공제 환급신청("
                 "A170(소급공제법인세액환급신청서) 서식 제출) 대상입니다."}},
        RelCase{"KindNotAllowed", carryBack("-1000", "10"), {}, {KindNotAllowed}},
        RelCase{"KindWithBlanksAllowed", carryBack(), {}, {}, "update bnak1751 set corp_kd_cd = ' 60 ', wroff_ddct_rfnd_fg = '1 '"},
        RelCase{"NoLossNoComparison", carryBack("0"), {},
                {"83|A170|" + A101 + "각 사업년도 소득금액(0)이  '0'보다 크거나 같을 경우 소급공제 환급신청(A170(소급공제법인세액환급신청서) "
                                     "서식 제출) 대상이 아닙니다."}},
        RelCase{"LossDiffers", carryBack("-900"), {},
                {A170 + "의 결손금액(1,000)이 " + A101 + "각 사업년도 소득금액(-900) * (-1)과 일치하지 않습니다."}},
        RelCase{"A260ReturnOfKind65", faithfulCarryBack("65"), {}, {}, "", "81A260"},
        RelCase{"A260ReturnOfAnotherKind", faithfulCarryBack("30"), {},
                {A170 + "이 존재하면 " + A260 + "법인종류별구분(30)은 [성실중소법인(65)이어야 합니다."},
                "",
                "81A260"},
        RelCase{"Fallback", carryBack(), {}, {A170 + "의 " + Tail}, "update bnak1844 set defic_amt = 'x'"}),
    relCaseName);

}  // namespace
