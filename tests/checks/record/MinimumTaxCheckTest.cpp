// The check of the minimum-tax computation (83A140): the chains of its table, the minimum
// tax and the corporate tax recomputed from the annualised bases, and the process-wide rates
// it leaves for later checks.
#include "tests/checks/record/RecordChecksFixture.h"

namespace {

// A return whose tables carry one base through every line: the tax base base (also the
// minimum-tax base), the rate in item 50, the corporate tax, the minimum tax and the tax
// after reductions (item 62).
Values minTaxReturn(int64_t base, const std::string& rate, int64_t tax, int64_t minTax, int64_t afterReductions) {
    // The base is formatted once and written to every listed id, so each line of the table's chain
    // agrees with the next and the chain rules pass unless a case overrides one item.
    const std::string b = std::to_string(base);
    Values v;
    for (const char* id : {"liquidt_netpl_exmpt_aft", "adj_incm_exmpt_aft", "adj_incm_lowest_bound", "adj_incm_adj_aft",
                           "bfr_spcl_exmpt_aft", "bfr_spcl_lowest_bound", "bfr_spcl_adj_aft", "incm_exmpt_aft",
                           "incm_lowest_bound", "incm_adj_aft", "bal_incm_exmpt_aft", "bal_incm_lowest_bound",
                           "bal_incm_adj_aft", "ass_std_exmpt_aft", "ass_std_lowest_bound", "ass_std_adj_aft",
                           "ass_std_exmpt_aft2", "ass_std_lowest_bound2", "ass_std_adj_aft2"})
        v[id] = b;
    // The rate is a five-digit string; the expected rows show "01100" reported as 11 % and "02200"
    // as 22 %.
    v["tx_rt_exmpt_aft"] = rate;
    v["calcul_exmpt_aft"] = std::to_string(tax);
    v["calcul_lowest_bound"] = std::to_string(minTax);
    // The tax after reductions goes into both items. The adjustment rules stay quiet while it is
    // not below minTax. When it is below, the adjusted value must be overridden, as
    // WhenTheMinimumTaxApplies does.
    v["bal_tx_exmpt_aft"] = std::to_string(afterReductions);
    v["bal_tx_adj_aft"] = std::to_string(afterReductions);
    return v;
}

// Each test starts with a corporation-kind row and a ship-profit row of 0 already stored. Cases
// that need another kind or a ship profit replace them.
class MinimumTaxCheck : public RecordChecksTest {
protected:
    void SetUp() override {
        RecordChecksTest::SetUp();
        // Kind "70" is the default. corpKind("21") switches to the 8 % minimum-tax rate and
        // corpKind("50") to the net-income corporation's 12 %.
        store("bnak1751", {{"corp_kd_cd", "70"}});
        // A stored ship profit of 0 adds no share to the minimum tax. Clearing the table instead
        // yields the "not stored" row in ShipStandardProfit.
        store("bnak1752", {{"ship_std_prof", "0"}});
    }
    void shipProfit(const std::string& amount) { replaceRow("bnak1752", {{"ship_std_prof", amount}}); }
    // The replaced items are applied after the record is cut, so they can hold values that would
    // not survive the cut. The result is the check's own return, which RatesLeftForLaterChecks
    // reads together with the process-wide rates.
    bool run(const Values& v, const Values& replaced = {}) {
        TTransField rec = cut("83A140", v);
        replaceItems(rec, replaced);
        int seq = 0;
        return UDF_RecSum_83A140(1, seq, P, "", rec, keys());
    }
    const std::string P = prefix("83A140");
};

TEST_F(MinimumTaxCheck, MinimumTaxOfTheYear) {
    businessYear("20090101", "20091231");
    // 100,000,000 at 11 % gives 11,000,000 for both the tax and the minimum tax. The tax after
    // reductions, 12,000,000, is above the minimum tax, so no adjustment rule runs.
    const Values clean = minTaxReturn(100000000, "01100", 11000000, 11000000, 12000000);
    const std::string minTaxRow = P + "산출세액_최저한세(11,000,011)가 과세표준금액2_최저한세(100,000,000)를 사업연도 및 "
                                      "세율(11%)에 따라 계산한 금액(±10허용오차)과 일치하지 않습니다.";
    // The minimum tax has a ±10 tolerance. 11,000,010 passes, and 11,000,011 is the first value
    // outside it.
    runCases("83A140", UDF_RecSum_83A140, {
        {"clean", clean, true, {}},
        {"minimum tax 10 won above", with(clean, {{"calcul_lowest_bound", "11000010"}}), true, {}},
        {"minimum tax 11 won above", with(clean, {{"calcul_lowest_bound", "11000011"}}), false, {minTaxRow}},
        {"the table's chain", with(clean, {{"profamt_exmpt_aft", "1"}}), false,
         {P + "조정후소득금액_감면후세액(100,000,000)이 결산서상당기순이익_감면후세액(100,000,000) + "
              "소득조정금액_익금산입_감면후세액(1) - 소득조정금액_손금산입_감면후세액(0)과 일치하지 않습니다."}},
        {"negative base with ship profit",
         with(clean, {{"ddct_exmpt_aft", "100000005"}, {"ass_std_exmpt_aft", "-5"}, {"ship_std_exmpt_aft", "7"},
                      {"ass_std_exmpt_aft2", "8"}, {"calcul_exmpt_aft", "0"}}),
         false,
         {P + "과세표준금액_감면후세액(-5)가 0보다 작으면 과세표준금액2_감면후세액(8)은 선박표준이익_감면후세액(7)과 "
              "일치하여야 합니다."}},
    });
    // The same clean return now fails: this kind's minimum-tax rate is 8 %, so the expected figure
    // is 100,000,000 × 8 % = 8,000,000.
    corpKind("21");
    runCases("83A140", UDF_RecSum_83A140, {
        {"group kind uses 8 %", clean, false,
         {P + "산출세액_최저한세(11,000,000)가 과세표준금액2_최저한세(100,000,000)를 사업연도 및 세율(8%)에 따라 계산한 "
              "금액(±10허용오차)과 일치하지 않습니다."}},
        {"group kind with 8,000,000", with(clean, {{"calcul_lowest_bound", "8000000"}}), true, {}},
    });
}

TEST_F(MinimumTaxCheck, WhenTheMinimumTaxApplies) {
    businessYear("20090101", "20091231");
    // The tax after reductions (10,000,000) is below the minimum tax: the adjustment rules run.
    const Values applies = minTaxReturn(100000000, "01100", 11000000, 11000000, 10000000);
    // The adjusted tax must be the smaller of the tax and the minimum tax: min(11,000,000,
    // 11,000,000) = 11,000,000.
    const Values clean = with(applies, {{"bal_tx_adj_aft", "11000000"}});
    // The adjusted reduction must lie within ±10 of 0 − 0. A value of 10 is accepted and 11 is
    // refused. The adjusted base must equal 100,000,000 − 0 + 0, so 99,999,999 fails.
    runCases("83A140", UDF_RecSum_83A140, {
        {"clean", clean, true, {}},
        {"tax after adjustment not the smaller tax", applies, false,
         {P + "산출세액_최저한세(11,000,000가 차감세액_감면후세액(10,000,000보다 큰 경우 산출세액_감면후세액(11,000,000과 "
              "산출세액_최저한세(11,000,000중 적은 금액이 차감세액_조정후세액(10,000,000과 일치해야 합니다."}},
        {"reduction 10 won off", with(clean, {{"exmpt_adj_aft", "10"}}), true, {}},
        {"reduction 11 won off", with(clean, {{"exmpt_adj_aft", "11"}}), false,
         {P + "감면세액_조정후세액(11)은 감면세액_감면후세액(0) - 감면세액_조정감(0) 값 (-10 ~ 10)범위안에 있어야 합니다."}},
        {"adjusted base", with(clean, {{"ass_std_adj_aft", "99999999"}, {"ass_std_adj_aft2", "99999999"}}), false,
         {P + "과세표준금액_조정후세액(99,999,999) 은 차가감소득금액_조정후세액(100,000,000) - 소득공제_조정후세액(0) + "
              "최저한세적용대상소득공제_조정후세액(0) 값과 일치하지 않습니다."}},
    });
}

TEST_F(MinimumTaxCheck, CorporateTaxAtTheRatesOfTheBusinessYear) {
    businessYear("20090101", "20091231");
    // 2009 with a 200,000,000 bracket: 200,000,000 × 11 % + 100,000,000 × 22 % = 44,000,000. The
    // allowed range is 43,999,990 to 44,000,010. The minimum tax is 300,000,000 × 11 % =
    // 33,000,000. A base of 0 demands both a rate of 0 and a tax of 0, so two rows are raised.
    runCases("83A140", UDF_RecSum_83A140, {
        {"2009 above the bracket at 22 %", minTaxReturn(300000000, "02200", 44000000, 33000000, 50000000), true, {}},
        {"2009 above the bracket at 25 %", minTaxReturn(300000000, "02500", 44000000, 33000000, 50000000), false,
         {P + "세율_감면후세액(25%)은 계산기준 과세표준 금액(300,000,000) 이 2억 이상일 경우 22(%)이어야 합니다."}},
        {"2009 tax 11 won off", minTaxReturn(300000000, "02200", 44000011, 33000000, 50000000), false,
         {P + "산출세액_감면후세액(44,000,011)이 과세표준금액2_감면후세액(300,000,000)으로부터 사업년도월수, 과세표준금액 및 "
              "세율(22%)에 따라 계산된 금액(43,999,990 ~ 44,000,010)의 범위내에 있어야 합니다."}},
        {"base of 0 demands rate and tax 0", minTaxReturn(0, "01100", 5, 0, 0), false,
         {P + "세율_감면후세액(11%)은 과세표준금액2_감면후세액(0) 이 '0' 이하일 경우 '0(%)'이어야 합니다.",
          P + "산출세액_감면후세액(5)은 과세표준금액2_감면후세액(0) 이 '0' 이하일 경우 '0'이어야 합니다."}},
    });
    // A year that spans the first change keeps 25 % above the bracket.
    businessYear("20080101", "20081231");
    // 47,000,000 fits 11 % on the first 200,000,000 plus 25 % on the remaining 100,000,000. The
    // minimum tax of 39,000,000 is 300,000,000 × 13 %.
    runCases("83A140", UDF_RecSum_83A140, {
        {"2008 above the bracket at 25 %", minTaxReturn(300000000, "02500", 47000000, 39000000, 50000000), true, {}},
    });
    // A correct 2010 return at 10 % passes; the rates of 2009 would refuse it.
    businessYear("20100101", "20101231");
    // Below the 2010 bracket the rate must be 10 %, so 100,000,000 gives 10,000,000 for both the
    // tax and the minimum tax.
    runCases("83A140", UDF_RecSum_83A140, {
        {"2010 at 10 %", minTaxReturn(100000000, "01000", 10000000, 10000000, 12000000), true, {}},
        {"2010 at 11 %", minTaxReturn(100000000, "01100", 11000000, 10000000, 12000000), false,
         {P + "세율_감면후세액(11%)은 계산기준 과세표준 금액(100,000,000) 이 2억 이하일 경우 10(%)이어야 합니다."}},
    });
    // The net-income corporation must use 12 % whatever the base, so 10 % is refused even for
    // 2010.
    corpKind("50");
    runCases("83A140", UDF_RecSum_83A140, {
        {"net-income corporation at 12 %", minTaxReturn(100000000, "01200", 12000000, 10000000, 12000000), true, {}},
        {"net-income corporation at 10 %", minTaxReturn(100000000, "01000", 10000000, 10000000, 12000000), false,
         {P + "세율_감면후세액(10%)은 당기순이익과세법인일 경우12(%)이어야 합니다."}},
    });
}

TEST_F(MinimumTaxCheck, InterimReturnCountsSixMonths) {
    businessYear("20090101", "20091231");
    // The interim mode is set on a process-wide variable, not on the return.
    DocSelMode = 2;
    // Half a year's base of 50,000,000 is annualised to 100,000,000: rate 11 %, tax and
    // minimum tax 5,500,000 for the half year.
    runCases("83A140", UDF_RecSum_83A140, {
        {"half year", minTaxReturn(50000000, "01100", 5500000, 5500000, 6000000), true, {}},
        {"a full year's tax", minTaxReturn(50000000, "01100", 5500000, 11000000, 12000000), false,
         {P + "산출세액_최저한세(11,000,000)가 과세표준금액2_최저한세(50,000,000)를 사업연도 및 세율(11%)에 따라 계산한 "
              "금액(±10허용오차)과 일치하지 않습니다."}},
    });
}

TEST_F(MinimumTaxCheck, ShipStandardProfit) {
    businessYear("20090101", "20091231");
    shipProfit("10000000");
    // Base 100,000,000 and ship profit 10,000,000: tax 12,100,000; the minimum tax is
    // 11,000,000 plus the tax's share of the ship profit, 1,100,000.
    Values ship = minTaxReturn(100000000, "01100", 12100000, 12100000, 13000000);
    // The second base is 100,000,000 + 10,000,000 = 110,000,000. The share is 12,100,000 ×
    // 10,000,000 / 110,000,000 = 1,100,000, so the minimum tax is 11,000,000 + 1,100,000 =
    // 12,100,000.
    ship = with(ship, {{"ship_std_exmpt_aft", "10000000"}, {"ship_std_lowest_bound", "10000000"},
                       {"ass_std_exmpt_aft2", "110000000"}, {"ass_std_lowest_bound2", "110000000"}});
    runCases("83A140", UDF_RecSum_83A140, {
        {"with ship profit", ship, true, {}},
        {"minimum tax 11 won above", with(ship, {{"calcul_lowest_bound", "12100011"}}), false,
         {P + "산출세액_최저한세(12,100,011)가 사업연도 및 세율(11%)에 따라 계산된 금액(±10허용오차){11,000,000} + "
              "{산출세액_감면후세액(12,100,000) x 선박표준이익_감면후세액(10,000,000) / 과세표준금액2_감면후세액(110,000,000)}"
              "과 일치하지 않습니다."}},
        // The share divides by item 67: a base of 0 ends in the exception row, never in a division by zero.
        {"ship profit with a base of 0", minTaxReturn(0, "0", 0, 0, 0), false, {exceptionRow(P)}},
    });
    // Without the ship-profit row, the check reports the missing amount as a row of 83A101, not as
    // a rule of this record.
    clearTable("bnak1752");
    runCases("83A140", UDF_RecSum_83A140, {
        {"computation not stored", minTaxReturn(100000000, "01100", 11000000, 11000000, 12000000), false,
         {"83A101(법인세 과세표준 및 세액조정계산서)의 다른 오류로 인해 선박표준금액이 입력되지 않았습니다."}},
    });
}

TEST_F(MinimumTaxCheck, MonthsOfNoLengthEndInTheExceptionRow) {
    const Values clean = minTaxReturn(100000000, "01100", 11000000, 11000000, 12000000);
    // Both years end before they start, so the month count has no length and the check ends in the
    // exception row instead of computing a rate.
    for (const auto& [from, to] : {std::pair{"20090101", "20081231"}, std::pair{"20090101", "20080101"}}) {
        businessYear(from, to);
        runCases("83A140", UDF_RecSum_83A140, {{std::string("year ") + from + "-" + to, clean, false, {exceptionRow(P)}}});
    }
}

TEST_F(MinimumTaxCheck, RatesLeftForLaterChecks) {
    // Each case holds a business year and the six process-wide values the check must leave after
    // running on it.
    struct RateCase {
        const char *from, *to;
        double group, lower, upper, taxLower, taxUpper;
        int64_t bracket;
    };
    // The paired start dates, 20081226 against 20081227 and 20091226 against 20091227, sit one day
    // apart on each side of a rate change. They show which day first takes the new rates.
    const RateCase cases[] = {
        {"20050101", "20051231", 8, 13, 15, 13, 25, 100000000},
        {"20081226", "20091225", 8, 13, 15, 11, 25, 200000000},
        {"20081227", "20091226", 8, 11, 14, 11, 25, 200000000},
        {"20091226", "20101225", 8, 11, 14, 11, 22, 200000000},
        {"20091227", "20101226", 7, 10, 13, 11, 22, 200000000},
        {"20100101", "20101231", 7, 10, 13, 10, 20, 200000000},
    };
    // An all-zero return is enough here: only the process-wide values are compared, and the run's
    // result is ignored.
    const Values v = minTaxReturn(0, "0", 0, 0, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        businessYear(c.from, c.to);
        run(v);
        EXPECT_EQ(MinTaxRateGroup, c.group);
        EXPECT_EQ(MinTaxRateLower, c.lower);
        EXPECT_EQ(MinTaxRateUpper, c.upper);
        EXPECT_EQ(TaxRateLower, c.taxLower);
        EXPECT_EQ(TaxRateUpper, c.taxUpper);
        EXPECT_EQ(TaxBracketAmt, c.bracket);
    }
    // A year that starts before 2005 keeps the minimum-tax rates of the last return.
    businessYear("20040101", "20041231");
    // The last table case (2010) left 7, 10 and 13, and a 2004 year writes none of its own.
    run(v);
    EXPECT_EQ(MinTaxRateGroup, 7);
    EXPECT_EQ(MinTaxRateLower, 10);
    EXPECT_EQ(MinTaxRateUpper, 13);
    // A record that raises in the table's rules writes no rate.
    businessYear("20050101", "20051231");
    // A 2005 year would set the lower rate to 13. Still reading 10 from the 2004 run shows that
    // the raising record wrote nothing.
    EXPECT_FALSE(run(v, {{"profamt_exmpt_aft", "1.5"}}));
    EXPECT_EQ(MinTaxRateLower, 10);
}

}  // namespace
