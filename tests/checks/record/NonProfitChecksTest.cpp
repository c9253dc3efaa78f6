// The checks of the non-profit corporation's return (83A138) and its statements of revenue
// from the profit-making business (83A139, 84A139, 85A139).
#include "tests/checks/record/RecordChecksFixture.h"

namespace {

// Tax base 50,000,000 at 10 %, 1,000,000 withheld, 4,000,000 left to pay.
const Values CleanReturn{
    {"corp_revn", "50000000"},      {"corp_incm", "50000000"},      {"corp_ass_stdamt", "50000000"},
    {"corp_tx_rt_t", "01000"},      {"corp_calcul_tx", "5000000"},  {"corp_withhd_tx", "1000000"},
    {"corp_prpaid_tot", "1000000"}, {"corp_tot_tx", "5000000"},     {"corp_bepay_tx", "4000000"},
    {"corp_bal_pay_1", "4000000"}};

// The clean return with an amount to pay of due and an instalment inst.
Values instalment(int64_t due, int64_t inst) {
    // The tax and the total are due + 1,000,000, so the total less the 1,000,000 prepaid equals
    // due, and the balance is due − inst. For example, instalment(20000000, 10000000) gives a tax
    // of 21,000,000, 20,000,000 to pay and a balance of 10,000,000.
    return with(CleanReturn, {{"corp_calcul_tx", std::to_string(due + 1000000)},
                              {"corp_tot_tx", std::to_string(due + 1000000)},
                              {"corp_bepay_tx", std::to_string(due)},
                              {"corp_instpay_tx", std::to_string(inst)},
                              {"corp_bal_pay_1", std::to_string(due - inst)}});
}

// The fixture adds nothing: every helper comes from RecordChecksTest.
class NonProfitChecks : public RecordChecksTest {};

TEST_F(NonProfitChecks, NonProfitReturn) {
    const std::string P = prefix("83A138");
    // From 20050101 the allowed rates are 0, 10 and 20 %, which is why the clean return at 10 %
    // passes for 2023.
    businessYear("20230101", "20231231");
    // Instalment limits as these cases trace them: up to 10,000,000 due allows 0; above that and
    // up to 20,000,000 it allows due − 10,000,000; above 20,000,000 it allows half. So 20,000,001
    // allows 10,000,000.5, and 10,000,001 is over. The last case puts "1.5" in after the cut,
    // which ends in the exception row.
    runCases("83A138", UDF_RecSum_83A138, {
        {"clean", CleanReturn, true, {}},
        {"base without a rate", with(CleanReturn, {{"corp_tx_rt_t", "0"}}), false,
         {P + "법인세_과세표준(50,000,000)이 '0'이 아닌 경우, 법인세_세율이 '0'이면 오류입니다."}},
        {"rate of another year", with(CleanReturn, {{"corp_tx_rt_t", "01100"}}), false,
         {P + "법인세_세율(11%)은 사업연도 시작년월이 '20050101' 이후일 경우 '0%', '10%', '20%'중 하나 이어야 합니다."}},
        {"rural tax withheld", with(CleanReturn, {{"spcl_withhd_tx", "5"}}), false,
         {P + "농특세_원천납부세액(5)은 0 이어야 합니다.",
          P + "농특세_기납부세액계(0)가 농특세_원천납부세액(5) + 농특세_중간예납세액(0) + 농특세_수시부과세액(0)과 일치하지 않습니다."}},
        {"tax to pay off by one", with(CleanReturn, {{"corp_bepay_tx", "4000001"}, {"corp_bal_pay_1", "4000001"}}), false,
         {P + "법인세_차감납부할세액(4,000,001)이법인세_합계(5,000,000) - 법인세_기납부세액계(1,000,000) + "
              "법인세_감면분추가납부세액(0)와 일치하지 않습니다."}},
        {"10,000,000 on 20,000,000", instalment(20000000, 10000000), true, {}},
        {"10,000,001 on 20,000,000", instalment(20000000, 10000001), false,
         {P + "법인세_분납할세액(10,000,001)는 법인세_차감납부할세액(20,000,000)이 2천만원 이하이고, 1,000만원 초과 일때 "
              "(법인세_차감납부할세액 - 1,000만원)보다 작거나 같아야 합니다."}},
        {"10,000,001 on 20,000,001", instalment(20000001, 10000001), false,
         {P + "법인세_분납할세액(10,000,001)는 법인세_차감납부할세액(20,000,001)이 2,000만원 초과 일때 "
              "법인세_차감납부할세액 x 50% 보다 작거나 같아야 합니다."}},
        {"1 on 10,000,000", instalment(10000000, 1), false,
         {P + "법인세_분납할세액(1)는 법인세_차감납부할세액(10,000,000)이 1,000만원 이하 일때 '0'이어야 합니다."}},
        {"unknown bank without account", with(CleanReturn, {{"rfnd_bank_cd", "001"}}), false,
         {P + "국세환급금_입금은행(001)는 없는 코드입니다.",
          P + "국세환급금_입금은행(001)에 대한 국세환급금_계좌번호가 입력되지 않았습니다."}},
        {"account of letters without bank", with(CleanReturn, {{"rfnd_acnt_no", "AB"}}), false,
         {P + "국세환급금_계좌번호(AB)에 대한 국세환급금_입금은행가 입력되지 않았습니다."}},
        {"amount with a fraction", CleanReturn, false, {exceptionRow(P)}, {{"corp_notx_incm", "1.5"}}},
    });
    // From 20090101 the allowed list is 0, 11 and 22 %, so 11 % passes and 12 % does not.
    businessYear("20090101", "20091231");
    runCases("83A138", UDF_RecSum_83A138, {
        {"22 % from the second change", with(CleanReturn, {{"corp_tx_rt_t", "02200"}}), true, {}},
        {"11 % from the second change", with(CleanReturn, {{"corp_tx_rt_t", "01100"}}), true, {}},
        {"12 % from the second change", with(CleanReturn, {{"corp_tx_rt_t", "01200"}}), false,
         {P + "법인세_세율(12%)은 사업연도 시작년월이 20090101 이후일 경우 '0%', '11%', '22%'중 하나 이어야 합니다."}},
    });
    // With the header table cleared, the check reports the missing start date. It also applies the
    // list for years ending before 20081226 (0, 13, 25 %), so the clean 10 % is refused as well.
    clearTable("bnak1750");
    runCases("83A138", UDF_RecSum_83A138, {
        {"no header: a year from 20050101 without an end", CleanReturn, false,
         {"81A138(법인세신고공통(비영리))의 다른 오류로 인해 사업연도(시작일자)가 입력되지 않았습니다.",
          P + "법인세_세율(10%)은 사업연도 종료년월이 20081226 이전일 경우 '0%', '13%', '25%'중 하나 이어야 합니다."}},
    });
}

TEST_F(NonProfitChecks, DividendLines) {
    const std::string P = prefix("83A139");
    // The withheld total 154,000 equals 140,000 + 14,000 + 0, as the sum rule requires.
    const Values clean{{"seqno", "000001"},          {"payer_nm", "주식회사 갑"}, {"dvdnd_amt", "1000000"},
                       {"dvdnd_dt", "20230401"},      {"corp_withhd_tx", "140000"}, {"local_withhd_tx", "14000"},
                       {"withhd_tot", "154000"}};
    // A dividend amount of 0 skips every rule, so even a bad serial, date and total pass. In the
    // "every rule" case the rows come in the order shown, and the amount -1 is quoted zero-padded.
    runCases("83A139", UDF_RecSum_83A139, {
        {"clean", clean, true, {}},
        {"serial 000000 is accepted", with(clean, {{"seqno", "000000"}}), true, {}},
        {"no dividend: nothing is tested",
         with(clean, {{"dvdnd_amt", "0"}, {"seqno", "x"}, {"payer_nm", ""}, {"dvdnd_dt", "2023"}, {"withhd_tot", "1"}}),
         true, {}},
        {"every rule", with(clean, {{"dvdnd_amt", "-1"}, {"seqno", "12345"}, {"payer_nm", ""}, {"dvdnd_dt", "20230231"},
                                    {"withhd_tot", "154001"}}),
         false,
         {P + "일련번호(12345)를 확인하십시오.", P + "배당지급법인명이 입력되지 않았습니다.",
          P + "배당금액(-00000000000001)는 '0'보다 커야 합니다 ", P + "배당일자(20230231)이 올바르지 않습니다.",
          P + "원천징수세액계(154,001)가 법인세원천징수세액(140,000) + 지방소득세원천징수세액(14,000) + "
              "농어촌특별세원천징수세액(0)와 일치하지 않습니다."}},
        {"guard amount with a fraction", clean, false, {exceptionRow(P)}, {{"withhd_tot", "1.5"}}},
    });
}

TEST_F(NonProfitChecks, ShareAndRealEstateDisposals) {
    const std::string P84 = prefix("84A139");
    // Dates are tested only once an amount is given: invalid dates pass with no amounts, and a
    // gain alone with valid dates passes. A guard amount of "0.5", put in after the cut, ends in
    // the exception row before any rule's row.
    runCases("84A139", UDF_RecSum_84A139, {
        {"no amounts: invalid dates pass", {{"seqno", "1"}, {"acqs_dt", "20231301"}, {"trns_dt", "x"}}, true, {}},
        {"gain only", {{"seqno", "000001"}, {"acqs_dt", "20200101"}, {"trns_dt", "20230101"}, {"disp_gain", "5"}}, true, {}},
        {"dates tested once an amount is given",
         {{"seqno", "000001"}, {"acqs_dt", "20231301"}, {"trns_dt", ""}, {"trns_amt", "5"}}, false,
         {P84 + "취득일자(20231301)이 올바르지 않습니다.", P84 + "양도일자()이 올바르지 않습니다."}},
        {"a guard amount that is no number, checked before any rule", {{"trns_amt", "5"}}, false,
         {exceptionRow(P84)}, {{"disp_gain", "0.5"}}},
    });
    const std::string P85 = prefix("85A139");
    const Values clean{{"seqno", "000002"}, {"location", "서울시 중구"}, {"area", "120"}, {"acqs_dt", "20100301"},
                       {"acqs_amt", "500000000"}, {"trns_dt", "20230301"}, {"trns_amt", "800000000"},
                       {"disp_gain", "300000000"}};
    // With no amounts, a bad serial and an area of 0 pass. Once the amounts are set, all five
    // rules report in order.
    runCases("85A139", UDF_RecSum_85A139, {
        {"clean", clean, true, {}},
        {"no amounts", {{"seqno", "?"}, {"area", "0"}}, true, {}},
        {"every rule", with(clean, {{"seqno", ""}, {"location", ""}, {"area", "0"}, {"acqs_dt", "2010"}, {"trns_dt", "00000000"}}),
         false,
         {P85 + "일련번호()를 확인하십시오.", P85 + "소재지가 입력되지 않았습니다.", P85 + "면적이 입력되지 않았습니다.",
          P85 + "취득일자(2010)이 올바르지 않습니다.", P85 + "양도일자(00000000)이 올바르지 않습니다."}},
    });
}

}  // namespace
