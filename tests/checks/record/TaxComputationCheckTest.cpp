// The check of the tax computation (83A101): its chains, the stored corporation kind and
// business year, the rate of the business year and the instalment limits.
#include "tests/checks/record/RecordChecksFixture.h"

namespace {

// A consistent computation: income 110,000,000 less losses of 10,000,000 gives a base of
// 100,000,000 taxed at 10 %; 7,000,000 is left to pay.
const Values Clean{
    {"netpl", "100000000"},   {"incm_adj_prof", "20000000"}, {"incm_adj_loss", "10000000"},
    {"bal_incm", "110000000"}, {"incm", "110000000"},        {"carried_wroff", "10000000"},
    {"ass_stdamt", "100000000"}, {"calcul_tx_rt1_t", "01000"}, {"calcul_tx1", "10000000"},
    {"tot_calcul_tx", "10000000"}, {"bepay_ddcttx_ga", "1000000"}, {"bal_tx", "9000000"},
    {"bepay_tx_tot", "9000000"},  {"prpaid_mid", "2000000"},     {"prpaid_subtot", "2000000"},
    {"prpaid_tot", "2000000"}, {"bal_bepay_tx", "7000000"}, {"bal_bepay_tx_tot", "7000000"},
    {"instpay_range", "7000000"}, {"bal_pay_cash", "7000000"}, {"bal_pay_tx", "7000000"},
    {"ass_stdamt2", "100000000"}};

// The clean computation with an amount to pay of base and an instalment inst.
Values instalment(int64_t base, int64_t inst) {
    // The rest, base minus inst, goes to both bal_pay_cash and bal_pay_tx, so the amount to pay
    // still splits into instalment plus rest; instalment(20000000, 10000000) leaves 10,000,000 in
    // each.
    const std::string b = std::to_string(base), i = std::to_string(inst), rest = std::to_string(base - inst);
    // base also stands as instpay_range, so each instalment case tests the limit against the
    // amount it is built on, while every field not listed keeps its value from Clean.
    return with(Clean, {{"bal_bepay_tx", b}, {"bal_bepay_tx_tot", b}, {"instpay_range", b}, {"instpay_cash", i},
                        {"instpay_tx", i}, {"bal_pay_cash", rest}, {"bal_pay_tx", rest}});
}

// Tests set the business year and the corporation kind themselves before running cases; a test
// that sets neither gets the rows for a missing header and main return, as
// MissingHeaderAndMainReturn expects.
class TaxComputationCheck : public RecordChecksTest {
protected:
    // Every row written by the rules of 83A101 begins with P; the rows about a missing header or
    // main return do not.
    const std::string P = prefix("83A101");
};

// Kind 11 with a 2023 year accepts the clean 10 % on 100,000,000, so each case below fails only on
// the rows it lists.
TEST_F(TaxComputationCheck, ChainsSignsAndInstalments) {
    businessYear("20230101", "20231231");
    corpKind("11");
    // The instalment cases sit on the borders of the limits: a range of 10,000,000 allows only 0;
    // a range of 20,000,000 allows up to 20,000,000 - 10,000,000 = 10,000,000; a range of
    // 20,000,001 falls under the 50 % rule, whose limit of 10,000,000.5 lets 10,000,000 pass and
    // refuses 10,000,001.
    runCases("83A101", UDF_RecSum_83A101, {
        {"clean", Clean, true, {}},
        {"income chain off by one", with(Clean, {{"incm_adj_loss", "9999999"}}), false,
         {P + "차가감소득금액(110,000,000)이 결산서상당기순손익(100,000,000) + 소득조정금액_익금산입(20,000,000) - "
              "소득조정금액_손금산입(9,999,999)과 일치하지 않습니다."}},
        {"losses above the income",
         with(Clean, {{"carried_wroff", "120000000"}, {"ass_stdamt", "-10000000"}, {"ass_stdamt2", "-10000000"},
                      {"calcul_tx_rt1_t", "0"}, {"calcul_tx1", "0"}, {"tot_calcul_tx", "0"}, {"bepay_ddcttx_ga", "0"},
                      {"bal_tx", "0"}, {"bepay_tx_tot", "0"}}),
         false, {P + "이월결손금(120,000,000)은 각사업연도소득금액(110,000,000)보다 작거나 같아야 합니다."}},
        {"losses with a negative income",
         with(Clean, {{"netpl", "-30000000"}, {"bal_incm", "-20000000"}, {"incm", "-20000000"},
                      {"carried_wroff", "5000000"}, {"ass_stdamt", "-25000000"}, {"ass_stdamt2", "-25000000"},
                      {"calcul_tx_rt1_t", "0"}, {"calcul_tx1", "0"}, {"tot_calcul_tx", "0"}, {"bepay_ddcttx_ga", "0"},
                      {"bal_tx", "0"}, {"bepay_tx_tot", "0"}}),
         false, {P + "이월결손금(5,000,000)은 각사업연도소득금액(-20,000,000)이 음수이면 '0'이어야 합니다."}},
        {"branch income tax not the product",
         with(Clean, {{"over_incm", "100000000"}, {"over_incm_rt", "01000"}, {"over_incm_tx", "9999999"},
                      {"calcul_tx1", "10000001"}, {"tot_calcul_tx", "20000000"}, {"bal_tx", "19000000"},
                      {"bepay_tx_tot", "19000000"}}),
         false,
         {P + "지점유보소득_산출세액(9,999,999)이 '0'보다 큰 경우 지점유보소득(100,000,000) * 지점유보소득_세율(010.00) "
              "와 같아야 합니다."}},
        {"branch rate without income", with(Clean, {{"over_incm_rt", "01000"}}), false,
         {P + "지점유보소득의 금액이 없으면 지점유보소득_세율도 '0'이어야 합니다."}},
        {"instalment of 1 on 10,000,000", instalment(10000000, 1), false,
         {P + "분납할세액_계(1)는 분납세액계산범위액(10,000,000)(47)이 1,000만원 이하 일때 '0'이어야 합니다."}},
        {"10,000,000 on 20,000,000", instalment(20000000, 10000000), true, {}},
        {"10,000,001 on 20,000,000", instalment(20000000, 10000001), false,
         {P + "분납할세액_계(10,000,001)는 분납세액계산범위액(20,000,000)(47)이 2천만원 이하이고, 1,000만원 초과 일때 "
              "(분납세액계산범위액(47) - 1,000만원)보다 작거나 같아야 합니다."}},
        {"10,000,000 on 20,000,001", instalment(20000001, 10000000), true, {}},
        {"10,000,001 on 20,000,001", instalment(20000001, 10000001), false,
         {P + "분납할세액_계(10,000,001)는 분납세액계산범위액(20,000,001)(47)이 2,000만원 초과 일때 "
              "분납세액계산범위액(47) x 50% 보다 작거나 같아야 합니다."}},
        {"negative amount that must not be", with(Clean, {{"recirc_incm", "-1"}}), false,
         {P + "미환류소득(-1)은(는) '0'보다 크거나 같아야 합니다."}},
        {"amount with a fraction", Clean, false, {exceptionRow(P)}, {{"incm_adj_prof", "1.5"}}},
    });
}

// Kind 50 may carry no losses: Clean, with 10,000,000 of them, is refused, and with them at 0 both
// bases rise to the full income of 110,000,000.
TEST_F(TaxComputationCheck, NetIncomeCorporationMayNotDeductLosses) {
    businessYear("20230101", "20231231");
    corpKind("50");
    runCases("83A101", UDF_RecSum_83A101, {
        {"losses deducted", Clean, false,
         {P + "법인 종류별 구분이 당기순이익과세법인 '50'이면 이월결손금(10,000,000)은 '0'이어야 합니다.(당기순이익 "
              "과세법인은 이월결손금을 공제받을 수 없습니다.[조특법 제72조]) 법인 종류별 구분(50)을 확인하세요"}},
        {"no losses",
         with(Clean, {{"carried_wroff", "0"}, {"ass_stdamt", "110000000"}, {"ass_stdamt2", "110000000"}}), true, {}},
    });
}

// The two 2008 years differ only in their end, 20081225 against 20081226, and swap 13 % and 11 %
// between allowed and refused, so the end date chooses the table.
TEST_F(TaxComputationCheck, RateOfTheBusinessYear) {
    corpKind("11");
    // Rates are five-digit codes in hundredths of a per cent: "01000" is 10 % and "01250" is 12.5
    // %.
    struct YearCase {
        const char *from, *to;
        std::vector<const char*> allowed, refused;
    };
    const YearCase years[] = {
        {"20040101", "20041231", {"02700", "01500", "01200"}, {"01300", "01000"}},
        {"20070101", "20071231", {"02500", "01300", "01200"}, {"01100", "02200"}},
        {"20080101", "20081225", {"02500", "01300", "01200"}, {"01100"}},
        {"20080101", "20081226", {"02500", "01100", "01200"}, {"01300"}},
        {"20090101", "20091231", {"02200", "01100", "01200"}, {"02500", "01000"}},
        {"20100101", "20101231", {"02000", "01000", "01200"}, {"01100", "02200"}},
    };
    // The business year is set anew for each entry, before both the direct calls and runCases
    // below.
    for (const auto& y : years) {
        businessYear(y.from, y.to);
        std::vector<CheckCase> cases;
        for (const char* rt : y.allowed) cases.push_back({std::string(y.from) + " allows " + rt, with(Clean, {{"calcul_tx_rt1_t", rt}}), true, {}});
        // Refused rates are called directly and checked only for failing with exactly one row,
        // since the text of that row depends on the year.
        for (const char* rt : y.refused) {
            const TTransField rec = cut("83A101", with(Clean, {{"calcul_tx_rt1_t", rt}}));
            RowCapture rows;
            int seq = 0;
            EXPECT_FALSE(UDF_RecSum_83A101(1, seq, P, "", rec, keys())) << y.from << " refuses " << rt;
            EXPECT_EQ(rows.rows.size(), 1u) << y.from << " refuses " << rt;
        }
        runCases("83A101", UDF_RecSum_83A101, cases);
    }
    // The wording names the year and the rate-change date.
    businessYear("20090101", "20091231");
    // One refused rate is compared by its full text, which names the start 20090101 and the rates
    // of 12 %, 11 % or 22 % allowed from then.
    runCases("83A101", UDF_RecSum_83A101, {
        {"12.5 % in 2009", with(Clean, {{"calcul_tx_rt1_t", "01250"}}), false,
         {P + "세율(12.5%)은사업연도 시작년월(20090101)이 20090101 이후일 경우 과세표준금액2(56)(100,000,000)이 '0'보다 "
              "큰 경우 12%, 11% 또는 22% 입니다."}},
    });
}

// Neither kind nor year is set: each case first gets the two rows for the missing main return and
// header, and with no end the rate rule takes the table of years ending before 20081226, which
// refuses 10 %.
TEST_F(TaxComputationCheck, MissingHeaderAndMainReturn) {
    // Zeroing the chain from net profit to computed tax gives a base of 0, where any rate other
    // than 0 %, here 10 %, writes a row.
    runCases("83A101", UDF_RecSum_83A101, {
        {"tested as a year from 20050101 without an end",
         Clean, false,
         {"83A100(법인세신고공통)의 다른 오류로 인해 법인종류별구분이 입력되지 않았습니다.",
          "81A100(법인세신고공통)의 다른 오류로 인해 사업연도(시작일자)가 입력되지 않았습니다.",
          P + "세율(10%)은사업연도 종료년월()이 20081226 이전일 경우 과세표준금액2(56)(100,000,000)이 '0'보다 큰 경우 "
              "12%, 13% 또는 25% 입니다."}},
        {"a base of 0 skips the rate table and demands a rate of 0",
         with(Clean, {{"incm_adj_prof", "0"}, {"netpl", "0"}, {"incm_adj_loss", "0"}, {"bal_incm", "0"}, {"incm", "0"},
                      {"carried_wroff", "0"}, {"ass_stdamt", "0"}, {"ass_stdamt2", "0"}, {"calcul_tx1", "0"},
                      {"tot_calcul_tx", "0"}, {"bepay_ddcttx_ga", "0"}, {"bal_tx", "0"}, {"bepay_tx_tot", "0"}}),
         false,
         {"83A100(법인세신고공통)의 다른 오류로 인해 법인종류별구분이 입력되지 않았습니다.",
          "81A100(법인세신고공통)의 다른 오류로 인해 사업연도(시작일자)가 입력되지 않았습니다.",
          P + "과세표준금액(0)가 '0'보다 작거나 같으면 세율(10%)은 '0%'이어야 합니다."}},
    });
}

// Here the rate rule uses a table naming neither start nor end, allowing 12 %, 15 % or 27 %, and
// refuses 10 % in the one row.
TEST_F(TaxComputationCheck, StoredRowsWithEmptyValuesAreNotMissingRows) {
    // The main return and the header were stored with the kind and the start left empty:
    // the rows exist, so the rows that stand in for a missing return must not be written.
    corpKind("");
    businessYear("", "");
    runCases("83A101", UDF_RecSum_83A101, {
        {"empty kind and start", Clean, false,
         {P + "세율(10%)은과세표준금액2(56)이 '0'보다 큰 경우 12%, 15% 또는 27% 입니다."}},
    });
}

}  // namespace
