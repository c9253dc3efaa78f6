// The checks of the income adjustments (83A102, 83A103) and the special rural development
// tax (83A104, 83A105).
#include "tests/checks/record/RecordChecksFixture.h"

namespace {

// Adds no helpers. The cases name fields by their record keys, not by item numbers.
class AdjustmentChecks : public RecordChecksTest {};

TEST_F(AdjustmentChecks, IncomeAdjustmentLines) {
    const std::string P = prefix("83A102");
    // Base detail line: gubun 1 with disposal code 500, amount 1,000 and a subject. line1 is the
    // prefix that line-level rows carry for serial 000001.
    const Values detail{{"gubun", "1"}, {"seqno", "000001"}, {"subj_nm", "접대비한도초과"}, {"amt", "1000"},
                        {"income_disp_cd", "500"}};
    const std::string line1 = P + "일련번호(000001) 일때 ";
    // Gubun 1 allows codes 100 to 600, and gubun 2 allows only 100 and 200. Gubun 3 fails its own
    // rule and is then tested against the gubun-2 codes, giving two rows. A totals line (999999)
    // passes with amount 0 and code 999. Serials need six characters and may not be 000000. The
    // fraction case lists "1.5" for amt after its expected rows and expects only the exception
    // row.
    runCases("83A102", UDF_RecSum_83A102, {
        {"clean detail line", detail, true, {}},
        {"totals line is tested only for kind and serial",
         {{"gubun", "1"}, {"seqno", "999999"}, {"amt", "0"}, {"income_disp_cd", "999"}}, true, {}},
        {"serial 000000", with(detail, {{"seqno", "000000"}}), false, {P + "일련번호(000000)를 확인하십시오."}},
        {"serial of five digits", with(detail, {{"seqno", "00001"}}), false, {P + "일련번호(00001)를 확인하십시오."}},
        {"amount 0 and no subject", with(detail, {{"amt", "0"}, {"subj_nm", ""}}), false,
         {line1 + "금액(0)은 '0'보다 커야 합니다.", line1 + "과목이 입력되지 않았습니다."}},
        {"deduction with code 300",
         with(detail, {{"gubun", "2"}, {"income_disp_cd", "300"}}), false,
         {line1 + "손익구분이 '2(손금산입및익금불산입)'인 경우 소득처분(300)은 '100(유보)', '200(기타)'중 하나 입니다."}},
        {"inclusion with code 300", with(detail, {{"income_disp_cd", "300"}}), true, {}},
        {"inclusion with code 700", with(detail, {{"income_disp_cd", "700"}}), false,
         {line1 + "손익구분이 '1(익금산입및손금불산입)'인 경우 소득처분(700)은 '100(상여)', '200(배당)', "
                  "'300(기타소득)', '400(유보)', '500(기타사외유출)', '600(기타)'중 하나 입니다."}},
        {"kind 3 is tested against the deduction codes",
         with(detail, {{"gubun", "3"}, {"income_disp_cd", "300"}}), false,
         {P + "손익구분(3)은 '1(익금산입및손금불산입)' 또는, '2(손금산입및익금불산입)' 입니다.",
          line1 + "손익구분이 '2(손금산입및익금불산입)'인 경우 소득처분(300)은 '100(유보)', '200(기타)'중 하나 입니다."}},
        {"amount with a fraction", detail, false, {exceptionRow(P)}, {{"amt", "1.5"}}},
    });
}

TEST_F(AdjustmentChecks, ReservesAdjustmentLines) {
    const std::string P = prefix("83A103");
    // Closing balance remain_amt is basic_bal - curr_middle_de + curr_middle_inc: 1,000 - 200 +
    // 300 = 1,100.
    const Values detail{{"seqno", "000001"}, {"subj_nm", "대손충당금"}, {"basic_bal", "1000"},
                        {"curr_middle_de", "200"}, {"curr_middle_inc", "300"}, {"remain_amt", "1100"}};
    // A totals line passes with no subject and a wrong balance. A blank serial is quoted as empty
    // parentheses, and its row comes before the subject row.
    runCases("83A103", UDF_RecSum_83A103, {
        {"clean detail line", detail, true, {}},
        {"totals line is tested only for its serial", with(detail, {{"seqno", "999999"}, {"subj_nm", ""}, {"remain_amt", "5"}}),
         true, {}},
        {"closing balance off by one", with(detail, {{"remain_amt", "1101"}}), false,
         {P + "기말잔액(1,101)이 기초잔액(1,000) - 당기중증감_감소(200) + 당기중증감_증가(300)와 일치하지 않습니다."}},
        {"blank serial and no subject", with(detail, {{"seqno", ""}, {"subj_nm", ""}}), false,
         {P + "일련번호()를 확인하십시오.", P + "과목또는사항이 입력되지 않았습니다."}},
    });
}

TEST_F(AdjustmentChecks, RuralTaxReturn) {
    const std::string P = prefix("83A104");
    // The figures form a chain. tot_tx = 200,000 + 10,000 = 210,000; bal_bepay_tx = 210,000 -
    // 10,000 = 200,000; bal_pay_tx = 200,000 - 50,000 = 150,000. With nothing settled,
    // offset_aft_pay_tx equals bal_pay_tx.
    const Values clean{{"ass_stdamt", "1000000"}, {"calcul_tx", "200000"}, {"pnlt_tx", "10000"},
                       {"tot_tx", "210000"},      {"prpaid_tx", "10000"},  {"bal_bepay_tx", "200000"},
                       {"instpay_tx", "50000"},   {"bal_pay_tx", "150000"}, {"offset_aft_pay_tx", "150000"},
                       {"rfnd_corptx", "0"},      {"beoffset_rfnd_agclrtx", "0"}};
    // Each case changes one link and keeps the rest of the chain intact. An instalment of 120,000
    // leaves 80,000 to pay, which fails for being smaller than the instalment. A settlement of -5
    // raises offset_aft_pay_tx to 150,005. Without a refund (rfnd_corptx 0) it fails for needing
    // one; with refund 3 it fails only for being negative.
    runCases("83A104", UDF_RecSum_83A104, {
        {"clean", clean, true, {}},
        {"total off by one", with(clean, {{"calcul_tx", "200001"}}), false,
         {P + "합계(210,000)이 산출세액(200,001) + 가산세액(10,000)과 일치하지 않습니다."}},
        {"tax to pay below the instalment",
         with(clean, {{"instpay_tx", "120000"}, {"bal_pay_tx", "80000"}, {"offset_aft_pay_tx", "80000"}}), false,
         {P + "차감납부세액(80,000)이 분납할세액(120,000)보다 작으면 오류입니다."}},
        {"settlement without a refund", with(clean, {{"beoffset_rfnd_agclrtx", "-5"}, {"offset_aft_pay_tx", "150005"}}),
         false,
         {P + "국세환급금충당신청_충당할농어촌특별세(-5)는 국세환급금충당신청_환급법인세(0)가 있을때만 입력이 가능합니다."}},
        {"negative settlement with a refund",
         with(clean, {{"rfnd_corptx", "3"}, {"beoffset_rfnd_agclrtx", "-5"}, {"offset_aft_pay_tx", "150005"}}), false,
         {P + "국세환급금충당신청_충당할농어촌특별세(-5)는 '0'보다 크거나 같아야 합니다."}},
        {"negative refund", with(clean, {{"rfnd_corptx", "-1"}}), false,
         {P + "국세환급금충당신청_환급법인세(-1)는 '0'보다 크거나 같아야 합니다."}},
        {"amount with a fraction", clean, false, {exceptionRow(P)}, {{"tot_tx", "1.5"}}},
    });
}

TEST_F(AdjustmentChecks, RuralTaxComputation) {
    const std::string P = prefix("83A105");
    // Rates are in hundredths of a percent. 00150 is 1.50 %, so 1,000,000 x 1.50 % = 15,000; 01000
    // is 10 %, so 2,000,000 x 10 % = 200,000. Each subtotal equals its only nonzero part.
    const Values clean{{"gen_corp_ass_std_amt", "1000000"}, {"gen_corp_rt", "00150"},  {"gen_corp_tx", "15000"},
                       {"gen_corp_ass_std_tot", "1000000"}, {"gen_corp_tot", "15000"}, {"ass_corp_ass_std_amt", "2000000"},
                       {"ass_corp_rt", "01000"},            {"ass_corp_tx", "200000"}, {"ass_corp_ass_std_tot", "2000000"},
                       {"ass_corp_tx_tot", "200000"}};
    // A rate of 1.55 % must give 15,500 and its matching subtotal. A nonzero gen_intr_stdamt gives
    // two rows: its must-be-0 rule, and the subtotal it breaks, 1,000,000 against 1,000,000 + 5 +
    // 0.
    runCases("83A105", UDF_RecSum_83A105, {
        {"clean", clean, true, {}},
        {"rate 1.55 % demands 15,500", with(clean, {{"gen_corp_rt", "00155"}}), false,
         {P + "일반법인_감면세액_세액(15,000)이 일반법인_감면세액_과세표준(1,000,000) x 일반법인_감면세액_세율(1.55%)과 "
              "일치하지 않습니다."}},
        {"rate 1.55 % with 15,500",
         with(clean, {{"gen_corp_rt", "00155"}, {"gen_corp_tx", "15500"}, {"gen_corp_tot", "15500"}}), true, {}},
        // 0.03 % of 10,000 is 3 in extended (in double it would be cut to 2).
        {"a product of 3 in extended",
         with(clean, {{"gen_corp_ass_std_amt", "10000"}, {"gen_corp_rt", "00003"}, {"gen_corp_tx", "3"},
                      {"gen_corp_ass_std_tot", "10000"}, {"gen_corp_tot", "3"}}),
         true, {}},
        {"an item that must be 0, and its total", with(clean, {{"gen_intr_stdamt", "5"}}), false,
         {P + "일반법인_이자소득비과세_과세표준(5)은 '0'이어야 합니다.",
          P + "일반법인_과세표준_소계(1,000,000)가 일반법인_감면세액_과세표준(1,000,000) + "
              "일반법인_이자소득비과세_과세표준(5) + 일반법인_기타_과세표준(0)과 일치하지 않습니다."}},
        {"association tax total", with(clean, {{"ass_corp_tx_tot", "200001"}}), false,
         {P + "조합법인_산출세액_소계(200,001)이 조합법인_감면세액_세액(200,000) + 조합법인_기타_세액(0)과 일치하지 않습니다."}},
    });
}

}  // namespace
