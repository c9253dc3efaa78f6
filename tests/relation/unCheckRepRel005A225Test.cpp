// Relation checks of the forms that require or exclude others (A225 and A226 never together,
// A229 with A230, A231 with A225 or A226, A234 with A229) and of A227 against A101, with
// their fallback rows.
#include "tests/relation/RelationFixture.h"

namespace {

// Ending shared by every fallback row in this file; each fallback case puts its own form header in
// front of it.
const std::string Tail = "서식간 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";
// Unlike A101 on the next line, this prefix carries the whole "83|A227|" row lead, so A227 + text
// is a complete expected row and A101 only ever appears inside one.
const std::string A227 = "83|A227|A227(인적회사 소득공제신청서) 서식의 ";
const std::string A101 = "A101(법인세과세표준 및 세액조정계산서) 서식의 ";
// Both the A225 check and the A226 check report this same sentence; only the "83|A225|" or
// "83|A226|" lead in front tells which check wrote the row.
const std::string Together = "A225(해운기업의법인세과세표준계산특례_적용신청서) 서식과 A226(해운기업의법인세과세표준계산특례_요건명세서) 서식은 "
                             "동시에 제출 할 수 없습니다.";

// These records carry no fields, so the cases below turn only on which forms are present.
const TRec A225Form = {"83A225", {}};
const TRec A226Form = {"83A226", {}};
const TRec A229Form = {"83A229", {}};
const TRec A230Form = {"83A230", {}};
// Only the A231 and A234 records carry a seqno, 000001.
const TRec A231Form = {"83A231", {{"seqno", "000001"}}};
const TRec A234Form = {"83A234", {{"seqno", "000001"}}};

// The checks that test which forms stand beside each other.
class RequiredForms : public SumCaseTest {};

// One body for the whole suite; each TSumCase supplies the check function, the records, the rows
// expected and, for the fallback, an SQL statement.
TEST_P(RequiredForms, BesideEachOther) { runCase(); }

// A231WithA226Only shows that A226 alone satisfies A231. A234WithoutA229 files A230 to show that
// another form does not stand in for A229. In A231Fallback the dropped table turns the check's
// result into the fallback row.
INSTANTIATE_TEST_SUITE_P(
    Cases, RequiredForms,
    ::testing::Values(
        TSumCase{"A225Alone", UDF_RepRel_A225, {A225Form}, {}},
        TSumCase{"A225WithA226", UDF_RepRel_A225, {A225Form, A226Form}, {"83|A225|" + Together}},
        TSumCase{"A226WithA225", UDF_RepRel_A226, {A225Form, A226Form}, {"83|A226|" + Together}},
        TSumCase{"A229WithA230", UDF_RepRel_A229, {A229Form, A230Form}, {}},
        TSumCase{"A229WithoutA230", UDF_RepRel_A229, {A229Form},
                   {"83|A229|A229(성실신고사업자법인세액공제계산서) 서식의 입력시 반드시 A230(성실신고사업자세액공제요건검토표) 서식을 입력해야 합니다."}},
        TSumCase{"A230Alone", UDF_RepRel_A230, {A230Form}, {}},
        TSumCase{"A231WithA226Only", UDF_RepRel_A231, {A231Form, A226Form}, {}},
        TSumCase{"A231Alone", UDF_RepRel_A231, {A231Form},
                   {"83|A231|A231(선박표준이익 산출명세서) 서식의 입력시 반드시 A225(해운기업의법인세과세표준계산특례_적용신청서) 서식 또는 "
                    "A226(해운기업의법인세과세표준계산특례_요건명세서) 서식을 입력해야 합니다."}},
        TSumCase{"A234WithA229", UDF_RepRel_A234, {A234Form, A229Form}, {}},
        TSumCase{"A234WithoutA229", UDF_RepRel_A234, {A234Form, A230Form},
                   {"83|A234|A234(수입금액계좌(변경)신고서) 서식의 입력시 반드시 A229(성실신고사업자세액공제신청서) 서식을 입력해야 합니다."}},
        TSumCase{"A231Fallback", UDF_RepRel_A231, {A231Form},
                   {"83|A231|A231(선박표준이익 산출명세서) 서식의 " + Tail}, "drop table bnak2132"}),
    sumCaseName);

// The defaults 1000, 200 and 30 equal a101's incm, carried_wroff and notx_incm, so the default
// pair passes; each argument moves one of the three comparisons.
TRec partnership(const char* income = "1000", const char* loss = "200", const char* exempt = "30") {
    return {"83A227", {{"busn_year_incmamt", income}, {"defic_amt", loss}, {"ex_income", exempt}}};
}
TRec a101() { return {"83A101", {{"incm", "1000"}, {"carried_wroff", "200"}, {"notx_incm", "30"}}}; }

class A227Relation : public RelationTest {};

TEST_P(A227Relation, AgainstA101) { expectRows(UDF_RepRel_A227, GetParam()); }

// Amounts in the rows carry thousands separators, as in 1,001. With all three values zero and no
// A101, a single combined row is written instead of three. The Fallback update leaves notx_incm
// holding 'x', which does not convert.
INSTANTIATE_TEST_SUITE_P(
    Cases, A227Relation,
    ::testing::Values(
        RelCase{"Clean", {partnership(), a101()}, {}, {}},
        RelCase{"AllThreeDiffer", {partnership("1001", "201", "31"), a101()}, {},
                {A227 + "각사업연도소득금액(1,001)이 " + A101 + "코드(06)각사업연도소득금액(107)(1,000)과 일치하지 않습니다.",
                 A227 + "이월결손금(201)이 " + A101 + "코드(07)이월결손금(109)(200)과 일치하지 않습니다.",
                 A227 + "비과세소득(31)이 " + A101 + "코드(08)비과세소득(110)(30)과 일치하지 않습니다."}},
        RelCase{"ZerosWithoutA101", {partnership("0", "0", "0")}, {},
                {A227 + "각사업연도소득금액, 이월결손금, 비과세소득과 일치하는 " + A101 + "각사업연도소득금액, 이월결손금, 비과세소득이 없거나, 서식이 없습니다."}},
        RelCase{"Fallback", {partnership(), a101()}, {}, {A227 + Tail}, "update bnak1752 set notx_incm = 'x'"}),
    relCaseName);

}  // namespace
