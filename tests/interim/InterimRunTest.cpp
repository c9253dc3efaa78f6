// Interim returns converted end to end: a correct return of each basis goes through the whole
// run without an error row and ends as passed, and a return with one broken rule in one of its
// forms is refused alone.
#include <algorithm>

#include "tests/run/ConvertFixture.h"

namespace {

using Values = zur::linebuilder::Values;
using Lines = std::vector<std::string>;
using Rows = std::vector<std::string>;

// A fault: the values that replace the correct ones in the first line of a kind.
struct TFault {
    std::string kind;
    Values values;
};

class InterimRunTest : public ConvertTest {
protected:
    // The line of a kind with the fault's values put in when it is the fault's kind.
    std::string faulty(const std::string& kind, Values v, const TFault& fault)
    {
        if (kind == fault.kind)
            for (const auto& [f, val] : fault.values)
                v[f] = val;
        return line(kind, v);
    }

    // The header of an interim return for the business year 2024.
    std::string interimHeader(const std::string& kind, const std::string& busnid, const TFault& fault)
    {
        return faulty(kind,
                      {{"txtp_cd", "31"}, {"ass_yymm_fr", "202412"}, {"resid_busnid", busnid}, {"rtn_tp", "3"},
                       {"rtn_serial_no", "1"}, {"serial_no", "1"}, {"txpayer_tp", "8"}, {"user_id", "FILEID01"},
                       {"submit_yymm", "202408"}, {"trade_nm1", "중간예납법인"}, {"rprsnt_nm", "홍길동"},
                       {"busn_addr", "서울특별시 중구 세종대로 1"}, {"busn_telno", "0212345678"},
                       {"email_addr", "tax@example.co.kr"}, {"busn_cond_nm", "제조업"}, {"busn_item_nm", "기계부품"},
                       {"main_busntp_cd", "292100"}, {"busn_year_fr_dt", "20240101"},
                       {"busn_year_to_dt", "20241231"}, {"write_dt", "20240825"}, {"tax_prog_cd", "9000"}},
                      fault);
    }

    // The computation line of an interim return for the half year 2024-01-01 to 2024-06-30.
    static Values computation(const std::string& basis)
    {
        return {{"corp_tp_cd", "1"}, {"corp_kd_cd", "30"}, {"bf_busn_months", "12"},
                {"interm_ass_fr_dt", "20240101"}, {"interm_ass_to_dt", "20240630"}, {"revn", "600000000"},
                {"rtn_dt", "20240825"}, {"interm_cal_base", basis}, {"rtn_kd_cd", "1"}};
    }

    // A return on the previous-year basis: last year's tax of 28,000,000 less 2,000,000 of
    // credits, half of it for the six months, 3,000,000 of it in instalments.
    Lines previousYearReturn(const std::string& busnid, const TFault& fault = {})
    {
        Values a250 = computation("1");
        a250.insert({{"bf_calcul_tx", "28000000"}, {"bf_ddct_tx", "2000000"}, {"bf_detrm_tx", "26000000"},
                     {"bf_bal_tx", "26000000"}, {"interm_tx_corp", "13000000"}, {"bal_interm_tx", "13000000"},
                     {"bepay_tx_corp", "13000000"}, {"instpay_tx", "3000000"}, {"pay_tx", "10000000"}});
        Lines r = {interimHeader("81A250", busnid, fault), faulty("83A250", a250, fault)};
        if (fault.kind == "83A165")
            r.push_back(faulty("83A165", {}, fault));
        return r;
    }

    // A return on own computation: a net profit of 100,000,000 for the half year is the tax
    // base, taxed at 10 % of its annual amount of 200,000,000 for six months: 10,000,000.
    Lines ownComputationReturn(const std::string& busnid, const TFault& fault = {})
    {
        const std::string base = "100000000", tax = "10000000";
        Values a350 = computation("2");
        a350.insert({{"calcul_tx_rt", "1000"}, {"ass_stdamt", base}, {"bf_calcul_tx", tax}, {"interm_tx_corp", tax},
                     {"bepay_tx_corp", tax}, {"pay_tx", tax}});
        const Values a101 = {{"netpl", base}, {"bal_incm", base}, {"incm", base}, {"ass_stdamt", base},
                             {"calcul_tx_rt1_t", "1000"}, {"calcul_tx1", tax}, {"tot_calcul_tx", tax},
                             {"bal_tx", tax}, {"bepay_tx_tot", tax}, {"bal_bepay_tx", tax},
                             {"bal_bepay_tx_tot", tax}, {"instpay_range", tax}, {"bal_pay_cash", tax},
                             {"bal_pay_tx", tax}, {"ass_stdamt2", base}};
        // The income statement shows the same net profit; the balance sheet is empty.
        const Values a115 = {{"b_s1amt00", base}, {"b_s1amt02", base}, {"b_s1amt19", base}, {"b_s1amt36", base},
                             {"b_s1amt80", base}, {"b_s1amt82", base}};
        return {interimHeader("81A350", busnid, fault), faulty("83A350", a350, fault), faulty("83A101", a101, fault),
                faulty("83A112", {}, fault), faulty("83A113", {}, fault), faulty("83A115", a115, fault)};
    }

    // Return states by registration number, and the record and document codes of the error
    // rows by registration number.
    Rows states() { return column("select resid_busnid || ':' || data_flag from bnak1750 order by resid_busnid"); }
    Rows errorKinds()
    {
        return column("select resid_busnid || ':' || data_gb || docum_cd from bnak2457 order by resid_busnid, seqno");
    }
};

TEST_F(InterimRunTest, CorrectReturnsPassAndABrokenRuleRefusesOnlyItsReturn)
{
    struct ModeCase {
        int mode;
        std::string file;
        std::vector<TFault> faults;   // one return each, after the correct one
        std::vector<Rows> rowKinds;   // the kinds of each one's error rows
    };
    const ModeCase modes[] = {
        {1, "prev.A250",
         {{"81A250", {{"write_dt", ""}}},
          {"83A250", {{"instpay_tx", "3000001"}, {"pay_tx", "9999999"}}},
          {"83A165", {{"ddct_amt02", "5"}, {"tot_ddct_amt", "0"}}}},
         {{"81A250"}, {"83A250"}, {"83A165"}}},
        {2, "own.A350",
         {{"81A350", {{"main_busntp_cd", "000000"}}},
          {"83A350", {{"calcul_tx_rt", "2200"}}},
          {"83A101", {{"calcul_tx_rt1_t", "2200"}}}},
         // A refused line is not stored: the tax computation and the income statement then
         // miss the interim header.
         {{"81A350", "83A101", "83A115"}, {"83A350", "83A101", "83A115"}, {"83A101"}}},
    };
    for (const ModeCase& m : modes) {
        SCOPED_TRACE(m.file);
        exec("delete from bnak1750");
        exec("delete from bnak2457");
        for (const fs::path& p : filesIn(out())) fs::remove(p);
        auto returnOf = [&](const std::string& busnid, const TFault& fault) {
            return m.mode == 1 ? previousYearReturn(busnid, fault) : ownComputationReturn(busnid, fault);
        };
        // Registration numbers of their own for each kind of return.
        const std::string numbers = "10181" + std::to_string(m.mode) + "000";
        Lines lines = returnOf(numbers + "0", {});
        Rows expectedStates = {numbers + "0:2"}, expectedErrors;
        for (size_t i = 0; i < m.faults.size(); ++i) {
            const std::string busnid = numbers + std::to_string(i + 1);
            const Lines r = returnOf(busnid, m.faults[i]);
            lines.insert(lines.end(), r.begin(), r.end());
            expectedStates.push_back(busnid + ":1");
            for (const std::string& kind : m.rowKinds[i])
                expectedErrors.push_back(busnid + ":" + kind);
        }
        writeFile(m.file, lines);

        const THarnessResult r = run({m.file}, m.mode);

        EXPECT_EQ(errorKinds(), expectedErrors) << ::testing::PrintToString(errorRows());
        EXPECT_EQ(states(), expectedStates);
        ASSERT_EQ(r.grid.rows.size(), 2u);
        const int refused = int(m.faults.size());
        EXPECT_EQ(r.grid.rows[0][1], std::to_string(refused + 1));
        EXPECT_EQ(r.grid.rows[0][2], std::to_string(refused));
        EXPECT_EQ(filesIn(out()).size(), size_t(refused + 1)) << "one output file per return";
    }
}

}  // namespace
