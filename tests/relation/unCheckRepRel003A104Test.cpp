// Relation checks of the special rural development tax forms A104 and A105: general against
// association subtotals, the refund of corporate tax against A101 by absolute value, the
// missing counterparts and the fallback rows.
#include "tests/relation/RelationFixture.h"

namespace {

const std::string A104 = "83|A104|A104(농어촌특별세과세표준및세액신고서) 서식의 ";
const std::string A105 = "83|A105|A105(농어촌특별세과세표준및세액조정계산서) 서식의 ";
// Name of A101 used inside the refund rows.
const std::string A101 = "A101(법인세과세표준및세액조정계산서) 서식의 ";
const std::string Tail = "서식간 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";

// Return whose figures all agree: base 100 and tax 20 match the general subtotals, the refund of
// 300,000 equals the absolute value of an A101 payable of -300,000, and the 40,000 to settle is
// within both that 300,000 and the 50,000 payable.
TRec ruralReturn(const Values& over = {}) {
    return {"83A104", with({{"ass_stdamt", "100"}, {"calcul_tx", "20"}, {"bal_pay_tx", "50000"}, {"rfnd_corptx", "300000"},
                            {"beoffset_rfnd_agclrtx", "40000"}},
                           over)};
}
// Only the general subtotals are set; the association subtotals are absent.
TRec ruralComputation(const Values& over = {}) {
    return {"83A105", with({{"gen_corp_ass_std_tot", "100"}, {"gen_corp_tot", "20"}}, over)};
}
// A101 carrying only the payable total that the refund rules compare with.
TRec payable(const char* amount) { return {"83A101", {{"bal_bepay_tx_tot", amount}}}; }
TRec reduced(const Values& v) { return {"83A151", v}; }

// General subtotals at zero, so the association subtotals of 100 and 20 are the ones compared.
const Values Association = {{"gen_corp_ass_std_tot", "0"}, {"gen_corp_tot", "0"}, {"ass_corp_ass_std_tot", "100"},
                            {"ass_corp_tx_tot", "20"}};

// One message covers both a different absolute value and a payable that is not below zero.
std::string RefundMismatch(const char* a101) {
    return A104 + "국세환급금충당신청-환급법인세(300,000)가 " + A101 + "차감납부할세액계(" + a101 +
           ")와 절대값이 일치하지 않거나, 차감납부할세액계가 '0'보다 작아야 합니다.";
}

// GeneralTaxAloneSelectsTheGeneralSubtotals: a general tax of 20 makes the general subtotals the
// compared ones, so the base of 100 meets a general base of 0 even though the association base is
// 100.
class A104Relation : public RelationTest {};
// SettledAboveBoth: 50,000 to settle exceeds both the absolute value 40,000 and the payable of
// 49,999, giving one row each, while the refund of 0 is not compared.
class A105Relation : public RelationTest {};

// WithoutA101OneRowOnly writes only the missing-A101 row; the rows requiring positive input are
// not written for the -1 either.
TEST_P(A104Relation, AgainstTheComputationAndTheRefund) { expectRows(UDF_RepRel_A104, GetParam()); }
// NegativeGeneralSubtotalCounts: a general base of -5 is still compared, against a general
// reduction total of 0, because exmpt_tx is the association total.
TEST_P(A105Relation, AgainstA151AndTheReturn) { expectRows(UDF_RepRel_A105, GetParam()); }

// Fallback stores 'x' as the A101 payable in bnak1752.
INSTANTIATE_TEST_SUITE_P(
    Cases, A104Relation,
    ::testing::Values(
        RelCase{"CleanGeneral", {ruralReturn(), ruralComputation(), payable("-300000")}, {}, {}},
        RelCase{"CleanAssociation", {ruralReturn(), ruralComputation(Association), payable("-300000")}, {}, {}},
        RelCase{"AssociationSubtotalsDiffer",
                {ruralReturn(), ruralComputation(with(Association, {{"ass_corp_ass_std_tot", "90"}, {"ass_corp_tx_tot", "21"}})),
                 payable("-300000")},
                {},
                {A104 + "과세표준(100)이 A105(농어촌특별세과세표준및세액조정계산서) 서식의 조합법인 과세표준금액_소계(90)와 일치하지 않습니다.",
                 A104 + "산출세액(20)이 A105(농어촌특별세과세표준및세액조정계산서) 서식의 조합법인 세액_소계(21)와 일치하지 않습니다."}},
        RelCase{"GeneralTaxAloneSelectsTheGeneralSubtotals",
                {ruralReturn(), ruralComputation({{"gen_corp_ass_std_tot", "0"}, {"gen_corp_tot", "20"}, {"ass_corp_ass_std_tot", "100"}}),
                 payable("-300000")},
                {},
                {A104 + "과세표준(100)이 A105(농어촌특별세과세표준및세액조정계산서) 서식의 일반법인 과세표준금액_소계(0)와 일치하지 않습니다."}},
        RelCase{"WithoutA105", {ruralReturn(), payable("-300000")}, {},
                {A104 + "과세표준 또는 산출세액과 일치하는 A105(농어촌특별세과세표준및세액조정계산서) 서식의 일반(조합)법인 "
                        "과세표준금액_소계 또는 세액_소계가 없거나, 서식이 없습니다."}},
        RelCase{"RefundAbsoluteValueDiffers", {ruralReturn(), ruralComputation(), payable("-290000")}, {},
                {RefundMismatch("-290,000")}},
        RelCase{"RefundWithoutTaxToRefund", {ruralReturn(), ruralComputation(), payable("300000")}, {},
                {RefundMismatch("300,000")}},
        RelCase{"SettledAboveBoth",
                {ruralReturn({{"rfnd_corptx", "0"}, {"beoffset_rfnd_agclrtx", "50000"}, {"bal_pay_tx", "49999"}}),
                 ruralComputation(), payable("-40000")},
                {},
                {A104 + "국세환급금충당신청-충당할농어촌특별세(50,000)는 " + A101 + "차감납부할세액계(-40,000)보다 절대값이 작거나 같아야 합니다.",
                 A104 + "국세환급금충당신청-충당할농어촌특별세는 차감납부세액보다 작거나 같아야 합니다."}},
        RelCase{"NegativeRefundAndSettled",
                {ruralReturn({{"rfnd_corptx", "-1"}, {"beoffset_rfnd_agclrtx", "-1"}}), ruralComputation(), payable("-300000")},
                {},
                {A104 + "국세환급금충당신청-환급법인세는 입력시'0'보다 커야합니다.",
                 A104 + "국세환급금충당신청-충당할농어촌특별세는 입력시'0'보다 커야합니다."}},
        RelCase{"WithoutA101OneRowOnly",
                {ruralReturn({{"rfnd_corptx", "-1"}, {"beoffset_rfnd_agclrtx", "999999"}}), ruralComputation()},
                {},
                {A104 + "국세환급금충당신청-충당할농어촌특별세와 절대값이 일치하는 " + A101 + "차감납부할세액계가 없거나, 서식이 없습니다."}},
        RelCase{"Fallback", {ruralReturn(), ruralComputation(), payable("-300000")}, {}, {A104 + Tail},
                "update bnak1752 set bal_bepay_tx_tot = 'x'"}),
    relCaseName);

// TaxSubtotalAloneNeedsOnlyA104: with no base subtotal above 0, the A151 rule is not applied and
// only the A104 row is expected.
INSTANTIATE_TEST_SUITE_P(
    Cases, A105Relation,
    ::testing::Values(
        RelCase{"CleanGeneral", {ruralComputation(), reduced({{"tot_exmpt", "100"}}), ruralReturn()}, {}, {}},
        RelCase{"AssociationAgainstItsTotal", {ruralComputation(Association), reduced({{"tot_exmpt", "100"}, {"exmpt_tx", "90"}}), ruralReturn()},
                {},
                {A105 + "과세표준금액소계(100)가 A151(농어촌특별세과세대상감면세액합계표) 서식의 조합법인 감면세액합계(90)와 일치하지 않습니다."}},
        RelCase{"NegativeGeneralSubtotalCounts",
                {ruralComputation({{"gen_corp_ass_std_tot", "-5"}}), reduced({{"exmpt_tx", "-5"}}), ruralReturn()},
                {},
                {A105 + "과세표준금액소계(-5)가 A151(농어촌특별세과세대상감면세액합계표) 서식의 일반법인 감면세액합계(0)와 일치하지 않습니다."}},
        RelCase{"WithoutA151AndA104",
                {ruralComputation()},
                {},
                {A105 + "과세표준금액소계와 일치하는 A151(농어촌특별세과세대상감면세액합계표) 서식의 일반(조합)법인 감면세액합계가 없거나, 서식이 없습니다.",
                 A105 + "일반(조합)법인 과세표준금액_소계, 산출세액_소계와 일치하는 A104(농어촌특별세과세표준및세액신고서) 서식의 "
                        "과세표준 또는 산출세액이 없거나, 서식이 없습니다."}},
        RelCase{"TaxSubtotalAloneNeedsOnlyA104",
                {ruralComputation({{"gen_corp_ass_std_tot", "0"}, {"ass_corp_tx_tot", "3"}})},
                {},
                {A105 + "일반(조합)법인 과세표준금액_소계, 산출세액_소계와 일치하는 A104(농어촌특별세과세표준및세액신고서) 서식의 "
                        "과세표준 또는 산출세액이 없거나, 서식이 없습니다."}},
        RelCase{"Fallback", {ruralComputation(), reduced({{"tot_exmpt", "100"}})}, {}, {A105 + Tail},
                "update bnak1817 set tot_exmpt = '1.5'"}),
    relCaseName);

}  // namespace
