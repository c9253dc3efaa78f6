// Relation check of form A101 against the schedules behind its amounts: each rule failing
// once, a missing counterpart form, and the rules that a ship standard profit or a foreign
// corporation leaves out.
#include "tests/relation/A101Return.h"

namespace {

// Shared ending of the mismatch rows, appended right after the closing parenthesis of the compared
// amount.
const std::string Differ = "과 일치하지 않습니다.";
// Registration number whose fourth and fifth digits are 84, the value the foreign-corporation
// rules look for; the foreign cases pass it last, with form 81A100.
const char* const Foreign = "1018412345";

// Builds a record of any form kind from fields written out in full, as in DeductionDiffers, where
// an A109 deduction of 4 meets the return's 5.
TRec line(const char* kind, Values v) { return {kind, std::move(v)}; }
// Builds a total row with only the compared column filled; seqno 999999 marks the total line of a
// schedule unless a case gives another, as CorrectionCreditDiffers does with 999998 for 84A220.
TRec totals(const char* kind, const char* column, const char* amount, const char* seqno = "999999") {
    return {kind, {{"seqno", seqno}, {column, amount}}};
}

// With corp_tp_cd 2 on the foreign registration, the general-type row of
// ForeignRegistrationOfGeneralType is gone and the A162 branch statement rules apply instead,
// comparing incm with busn_income_amt_corp and over_incm with ass_income_amt.
class A101Forms : public RelationTest {};

// Each case lists every row the A101 check should write, so an empty list means the return passes;
// WithholdingWithoutStatements gets two rows from one amount, the missing-form row and the sum 0 +
// 0 that cannot equal 500.
TEST_P(A101Forms, AgainstTheSchedules) { expectRows(UDF_RepRel_A101, GetParam()); }

// PayableDiffers worked through: prpaid_tot of 2,000,000 makes the expected payable 10,000,000 -
// 2,000,000 + 0 = 8,000,000, which no longer matches the 10,000,000 in the return.
// ReductionPaymentDiffers raises bal_bepay_tx to 10,000,010 so that 10,000,000 + 10 still agrees
// and only the A107 rule fails. OnlyTheGivenCreditIsCompared sets only credit (ㄱ), so
// B_K1AMT10_TOT is never reported, and an A133 row of gb_cd 22 holding the matching 10 still
// counts as missing.
INSTANTIATE_TEST_SUITE_P(
    Cases, A101Forms,
    ::testing::Values(
        RelCase{"WithholdingWithoutStatements",
                a101Return({{"prpaid_withhd", "500"}}),
                {},
                {A101Head + "원천납부세액 이 '0' 보다 클 경우 A159(원천납부세액명세서(갑)), A160(원천납부세액명세서(을)) 서식 중 "
                            "하나 이상 존재 해야합니다.",
                 A101Head + "원천납부세액(500)이 A159(원천납부세액명세서(갑)) 서식의 법인세 합계(0) + "
                            "A160(원천납부세액명세서(을)) 서식의 법인세 합계(0) 와 일치하지 않습니다."}},
        RelCase{"WithholdingDiffers",
                a101Return({{"prpaid_withhd", "500"}}, {totals("83A159", "corptx", "300")}),
                {},
                {A101Head + "원천납부세액(500)이 A159(원천납부세액명세서(갑)) 서식의 법인세 합계(300) + "
                            "A160(원천납부세액명세서(을)) 서식의 법인세 합계(0) 와 일치하지 않습니다."}},
        RelCase{"AdditionsWithoutA102",
                a101Return({{"incm_adj_prof", "1000"}}),
                {},
                {A101Head + "소득조정금액_익금산입과 일치하는 A102(소득금액조정합계표) 서식의 익금산입 및 손금불산입 합계금액이 "
                            "없거나, 서식이 없습니다."}},
        RelCase{"DeductionsDiffer",
                a101Return({{"incm_adj_loss", "1000"}}, {line("83A102", {{"gubun", "2"}, {"seqno", "999999"}, {"amt", "900"}})}),
                {},
                {A101Head + "소득조정금액_손금산입(1,000)이 A102(소득금액조정합계표) 서식의 손금산입및익금불산입_합계금액(900)" +
                 Differ}},
        RelCase{"ShipProfitLeavesTheAdjustmentsOut",
                a101Return({{"incm_adj_prof", "1000"}}, {totals("83A231", "ship_std_prof", "5")}),
                {},
                {}},
        RelCase{"LossesWithoutA144",
                a101Return({{"carried_wroff", "10000000"}}),
                {},
                {A101Head + "이월결손금(10,000,000)이 A144(자본금과적립금조정명세서(갑)) 서식의 이월결손금 감소내역당기공제액의 "
                            "합계금액(0)" + Differ}},
        RelCase{"DeductionWithoutA109",
                a101Return({{"ass_incm_ddct", "5"}}),
                {},
                {A101Head + "소득공제와 일치하는 A109(소득공제조정명세서(A109)) 서식의 법인_합계-소득공제액이 없거나, 서식이 없습니다."}},
        RelCase{"DeductionDiffers",
                a101Return({{"ass_incm_ddct", "5"}}, {line("83A109", {{"corp_tot_income_ddct", "4"}})}),
                {},
                {A101Head + "소득공제(5)가 A109(소득공제조정명세서) 서식의 법인_합계-소득공제액(4)과 일치하지 않습니다. "
                            "세액조정계산서의 코드09 소득공제 값과 일치하도록 소득공제조정명세서를 작성합니다."}},
        RelCase{"A109WithoutDeduction",
                a101Return({}, {line("83A109", {})}),
                {},
                {A101Head + "소득공제 금액이 '0'일 경우A109(소득공제조정명세서(A109)) 서식을 입력하실 수 없습니다."}},
        RelCase{"OnlyTheGivenCreditIsCompared",
                a101Return({{"bepay_ddcttx_ga", "100"}}, {line("83A106", {{"B_K1AMT50_TOT", "90"}, {"B_K1AMT10_TOT", "7"}})}),
                {},
                {A101Head + "납부할세액공제감면세액(ㄱ)(100)이 A106(공제감면세액및추가납부세액합계표(갑)) 서식의 세액공제_합계(90)" +
                 Differ}},
        RelCase{"CreditsWithoutA106",
                a101Return({{"bepay_ddcttx_na", "5"}}),
                {},
                {A101Head + "납부할세액공제감면세액(ㄱ)(0) 또는, 납부할세액공제감면세액(ㄴ)(5)과 일치하는 "
                            "A106(공제감면세액및추가납부세액합계표(갑)) 서식의 세액공제_합계 또는, 법인세법등_소계가 없거나, "
                            "서식이 없습니다."}},
        RelCase{"PenaltyTaxOfAnotherCode",
                a101Return({{"bepay_pnlt_tx", "10"}}, {line("83A133", {{"gb_cd", "22"}, {"calcul_tx", "10"}})}),
                {},
                {A101Head + "납부할세액가산세액과 일치하는 A133(가산세액계산서)) 서식의 가산세액이 없거나, 서식이 없습니다."}},
        RelCase{"ReductionPaymentDiffers",
                a101Return({{"exmpt_add_pay", "10"}, {"bal_bepay_tx", "10000010"}},
                           {line("83A107", {{"B_K2AMT90", "9"}})}),
                {},
                {A101Head + "납부할세액감면분추가납부(10)가 A107(공제감면세액및추가납부세액합계표(을)) 서식의 추가납부세액합계(9)와 "
                            "일치하지 않습니다."}},
        RelCase{"CorrectionCreditDiffers",
                a101Return({{"over_ass_rvs_ddct", "10"}}, {totals("84A220", "rfnd_pnlt", "9", "999998")}),
                {},
                {A101Head + "사실과다른회계처리경정세액공제(10)가 A220(사실과다른회계처리세액공제명세서) 서식의 환급할세액(9)와 "
                            "일치하지 않습니다."}},
        RelCase{"ForeignRegistrationOfGeneralType",
                a101Return(),
                {},
                {A101Head + "사업자등록번호(4번째 2자리)가 외국인 법인(84)이면 법인구분은 '2:외국법인' 이어야 합니다."},
                "",
                "81A100",
                Foreign},
        RelCase{"ForeignCorporationWithoutBranchStatementNeedsNoIdentity",
                a101Return({{"over_incm", "5"}, {"bal_bepay_tx", "1"}}, {}, {{"corp_tp_cd", "2"}}),
                {},
                {A101Head + "각사업년도소득금액 또는, 지점유보소득과 일치하는 A162(지점유보소득금액계산서) 서식의 "
                            "각사업년도소득금액 또는, 과세대상소득금액이 없거나, 서식이 없습니다."},
                "",
                "81A100",
                Foreign},
        RelCase{"ForeignBranchIncomeDiffers",
                a101Return({{"incm", "100"}, {"over_incm", "5"}}, {line("83A162", {{"busn_income_amt_corp", "99"}, {"ass_income_amt", "4"}})},
                           {{"corp_tp_cd", "2"}}),
                {},
                {A101Head + "각사업년도소득금액(100)이 A162(지점유보소득금액계산서) 서식의 각사업년도소득금액(99)" + Differ,
                 A101Head + "산출세액지점유보소득(5)이 A162(지점유보소득금액계산서) 서식의 과세대상소득금액(4)" + Differ},
                "",
                "81A100",
                Foreign},
        RelCase{"PayableDiffers",
                a101Return({{"prpaid_tot", "2000000"}}),
                {},
                {"83|A101|A101(법인세과세표준및세액조정계산서) 납부할세액차감납부할세액(10,000,000)이 납부할세액가감계(10,000,000) - "
                 "납부할세액기납부합계(2,000,000) + 납부할세액감면분추가납부(0)와 일치하지 않습니다."}},
        RelCase{"ShipProfitWithoutA231",
                a101Return({{"ship_std_prof", "100"}}),
                {},
                {A101Head + "선박표준이익과 일치하는 A231(선박표준이익 산출명세서)) 서식의 항목(7)선박표준이익이 없거나, 서식이 없습니다."}}),
    relCaseName);

}  // namespace
