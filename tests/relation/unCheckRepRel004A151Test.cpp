// Relation check of the summary of reductions A151: the gate that opens the comparison with A106
// (and the pairs that do not open it), the two message shapes of the pairs, a missing A106, the
// totals against A105 and the fallback row.
#include "tests/relation/RelationFixture.h"

namespace {

const std::string A151 = "83|A151|A151(농어촌특별세과세대상감면세액합계표) 서식의 ";
// Ends without the word that follows it in most rows, so each row adds it or leaves it out; the
// fore_develop pair leaves it out.
const std::string A106 = "A106(공제감면세액및추가납부세액합계표(갑)) ";
const std::string Tail = "서식간 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";

// These wrappers only tag a field set with its form kind: A151 reductions, A106 credits, A105
// rural computation.
TRec reductions(const Values& v) { return {"83A151", v}; }
TRec credits(const Values& v) { return {"83A106", v}; }
TRec ruralComputation(const Values& v) { return {"83A105", v}; }

class A151Relation : public RelationTest {};

// spcl_invest_exmpt of 5 has no pair yet opens every comparison. Then interest 0 against 100,
// environment 7 against 0 and value added 9 against 0 give rows, while fore_develop 3 agrees with
// 3. value_added 100 and conv_med 1 alone, with an empty A106, open nothing.
TEST_P(A151Relation, AgainstA106AndA105) { expectRows(UDF_RepRel_A151, GetParam()); }

// Clean pairs interest 100 with A106 code 23, tot_exmpt 100 with A105 general 100, and exmpt_tx 50
// with A105 association 50. Without A106 one row names every pair. A tot_exmpt of 100 against an
// absent A105 is shown as 0. An exmpt_tx of -5 is not above zero, so no association row appears.
// The association total of 50 against 40 gives its own row.
INSTANTIATE_TEST_SUITE_P(
    Cases, A151Relation,
    ::testing::Values(
        RelCase{"Clean",
                {reductions({{"intern_bank_int_exmpt", "100"}, {"tot_exmpt", "100"}, {"exmpt_tx", "50"}}), credits({{"b_k1amt23_ddct", "100"}}),
                 ruralComputation({{"gen_corp_ass_std_amt", "100"}, {"ass_corp_ass_std_amt", "50"}})},
                {},
                {}},
        // An amount of the gate that has no pair of its own opens every comparison.
        RelCase{"GateOpenedComparesEveryPair",
                {reductions({{"spcl_invest_exmpt", "5"}, {"fore_develop_exmpt", "3"}, {"env_eqp_exmpt", "7"}, {"value_added_exmpt", "9"}}),
                 credits({{"b_k1amt23_ddct", "100"}, {"b_k1amt03_ddct", "3"}})},
                {},
                {A151 + "국제금융거래이자-감면세액(0)이 " + A106 + "서식의 국제금융거래이자-공제세액(100)과 일치하지 않습니다.",
                 A151 + "환경보전시설투자세액공제(코드143)-감면세액(7)은 " + A106 + "서식의 환경보전시설투자세액공제(코드4A)-공제세액(0)과 일치해야 합니다.",
                 A151 + "세액공제_부가가치세매입자납부제도세액공제(코드:13C)(9)은 " + A106 +
                     "서식의 부가가치세매입자납부제도세액공제_감면세액(코드:4G)(0)과 일치해야 합니다."}},
        RelCase{"PairWithoutTheFormWord", {reductions({{"fore_develop_exmpt", "3"}}), credits({})}, {},
                {A151 + "해외자원개발배당-감면세액(3)이 " + A106 + "해외개발투자-감면세액(0)과 일치하지 않습니다."}},
        RelCase{"LaterPairsDoNotOpenTheGate", {reductions({{"value_added_exmpt", "100"}, {"conv_med_exmpt", "1"}}), credits({})}, {}, {}},
        RelCase{"WithoutA106AndA105", {reductions({{"intern_bank_int_exmpt", "100"}, {"tot_exmpt", "100"}, {"exmpt_tx", "-5"}})}, {},
                {A151 + "감면세액(국제금융거래이자, 해외자원개발배당, 사업전환중소기업, 중소기업, 기업의어음제도, 중소기업전자상거래, "
                        "생산성향상시설, 특정설비, 에너지절약시설, 임시투자, 근로자복지증진시설, 환경보전시설투자, 의약품품진관리시설투자, "
                        "제3자물류비용,사업전환중소기업,무역조정지원기업의사업전환,기업구조조정전문회사의주식양도차익,행정중심복합도시등공장이전,"
                        "사회적기업,지방대학맞춤형교육비용,지방대학기부설비에대한,해외자원개발사업지원,대학맞춤형교육비용등,대학기부설비에대한,"
                        "수입금액증가,부가가치세매입자납부제도)과 일치하는 A106(공제감면세액및추가납부세액합계표(갑)) 서식의 "
                        "공제세액(국제금융거래이자, 해외개발투자, 사업전환중소기업, 중소기업, 기업의어음제도개선, 중소기업전자상거래, "
                        "생산성향상시설, 특정설비, 에너지절약시설, 임시투자, 근로자복지증진, 환경보전시설투자, 의약품품진관리시설투자, "
                        "제3자물류비용,사업전환중소기업,무역조정지원기업의사업전환,기업구조조정전문회사주식양도차익,"
                        "세액감면_행정중심복합도시등공장이전,사회적기업,지방대학맞춤형교육비용,지방대학기부설비,해외자원개발사업지원,"
                        "대학맞춤형교육비등,대학기부설비에대한,수입금액증가,부가가치세매입자납부제도)이 없거나, 서식이 없습니다.",
                 A151 + "일반법인 감면세액합계(100)가 '0'보다 큰 경우 A105(농어촌특별세과세표준및세액조정계산서) 서식의 "
                        "항목(5)법인세감면세액_금액(0)과 일치해야 합니다."}},
        RelCase{"AssociationTotalDiffers", {reductions({{"exmpt_tx", "50"}}), ruralComputation({{"ass_corp_ass_std_amt", "40"}})}, {},
                {A151 + "조합법인 감면세액합계(50)가 '0'보다 큰 경우 A105(농어촌특별세과세표준및세액조정계산서) 서식의 "
                        "항목(10)법인세감면세액_금액(40)과 일치해야 합니다."}},
        RelCase{"Fallback", {reductions({{"tot_exmpt", "100"}})}, {}, {A151 + Tail}, "update bnak1817 set tot_exmpt = 'x'"}),
    relCaseName);

}  // namespace
