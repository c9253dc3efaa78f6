// A correct regular return of a general corporation must go through the whole run without
// a single error row, end as passed and be written out: what a tax agent relies on most.
// The amounts are consistent across the forms, so any rule that refuses them is a fault.
#include "tests/run/ConvertFixture.h"

namespace {

using Rows = std::vector<std::string>;
using GridRow = std::array<std::string, 5>;
using zur::linebuilder::Values;

std::string amt(int64_t won) { return std::to_string(won); }

class CleanReturnTest : public ConvertTest {
protected:
    void SetUp() override
    {
        ConvertTest::SetUp();
        std::tm tm{};
        tm.tm_year = 2026 - 1900;
        tm.tm_mon = 2;
        tm.tm_mday = 16;
        tm.tm_hour = 10;
        tm.tm_isdst = -1;
        script.now = std::mktime(&tm);
    }

    // A fault to put into the first line of one kind: its values replace the correct ones.
    struct TFault {
        std::string kind;
        Values values;
    };

    // The lines of one correct return for the business year 2025; every amount is scaled by k
    // so that two returns of one file differ.
    Rows cleanReturn(const std::string& busnid, const std::string& name, int64_t k, const TFault& fault = {})
    {
        bool faultUsed = false;
        auto line = [&](const std::string& kind, Values v = {}) {
            if (kind == fault.kind && !faultUsed) {
                for (const auto& [f, val] : fault.values)
                    v[f] = val;
                faultUsed = true;
            }
            return ConvertTest::line(kind, v);
        };
        // Income chain of the computation: 100 + 20 added - 10 deducted = 110, no losses carried
        // forward, taxed at the rates of 2025: 10 % up to 200 and 20 % above.
        const int64_t net = 100'000'000 * k, plus = 20'000'000 * k, minus = 10'000'000 * k;
        const int64_t income = net + plus - minus, losses = 0, base = income - losses;
        const bool upper = base > 200'000'000;
        const int64_t tax = upper ? (base - 200'000'000) / 5 + 20'000'000 : base / 10;
        const int64_t prepaid = 2'000'000 * k, payable = tax - prepaid;
        // The depreciation above its limit stays in the reserves of A103.
        const int64_t reserve = 5'000'000 * k;
        const int64_t instalment = payable > 20'000'000 ? payable / 2 : 0;
        Rows r;
        Values head = {{"ass_yymm_fr", "202512"}, {"txpayer_tp", "8"}, {"submit_yymm", "202603"},
                            {"trade_nm1", name}, {"rprsnt_nm", "홍길동"}, {"busn_addr", "서울특별시 중구 세종대로 1"},
                            {"busn_telno", "0212345678"}, {"email_addr", "tax@example.co.kr"},
                            {"corp_regno", "1101111234567"}, {"busn_cond_nm", "제조업"},
                            {"busn_item_nm", "기계부품"}, {"main_busntp_cd", "292100"},
                            {"busn_year_fr_dt", "20250101"}, {"busn_year_to_dt", "20251231"},
                            {"write_dt", "20260310"}, {"tax_prog_cd", "9000"}};
        if (fault.kind == "81A100")
            for (const auto& [f, val] : fault.values)
                head[f] = val;
        r.push_back(header(busnid, head, "81A100"));
        r.push_back(line("83A100", {{"corp_tp_cd", "1"}, {"frgn_invst_rt", "0"}, {"corp_kd_cd", "30"},
                                    {"adj_tp", "2"}, {"ext_audit_fg", "2"}, {"estab_dt", "20100301"},
                                    {"rtn_dt", "20260310"}, {"rtn_kd_cd", "10"}, {"stk_trns_fg", "2"},
                                    {"bk_edps_fg", "2"}, {"busn_year_fg", "2"}, {"wroff_ddct_rfnd_fg", "2"},
                                    {"defr_submit_fg", "2"}, {"invtasst_submit_fg", "2"},
                                    {"revn", amt(1'200'000'000 * k)}, {"ass_stdamt", amt(base)},
                                    {"ass_stdamt_tot", amt(base)}, {"calcul_tx", amt(tax)},
                                    {"calcul_tx_tot", amt(tax)}, {"tot_detrm_tx", amt(tax)},
                                    {"tot_detrm_tx_tot", amt(tax)}, {"prpaid_tx", amt(prepaid)},
                                    {"prpaid_tx_tot", amt(prepaid)}, {"bal_bepay_tx", amt(payable)},
                                    {"bal_bepay_tx_tot", amt(payable)}, {"instpay_tx", amt(instalment)},
                                    {"rfnd_bank_cd", "003"}, {"rfnd_acnt_kd", "보통예금"},
                                    {"rfnd_acnt_no", "12345678901"}, {"file_fg", "N"},
                                    {"corp_class_cd", "101"}, {"liquidt_dt", "20260305"},
                                    {"bal_pay_tx", amt(payable - instalment)}}));
        r.push_back(line("83A101", {{"netpl", amt(net)}, {"incm_adj_prof", amt(plus)}, {"incm_adj_loss", amt(minus)},
                                    {"bal_incm", amt(income)}, {"incm", amt(income)}, {"carried_wroff", amt(losses)},
                                    {"ass_stdamt", amt(base)}, {"calcul_tx_rt1_t", upper ? "2000" : "1000"},
                                    {"calcul_tx1", amt(tax)}, {"tot_calcul_tx", amt(tax)}, {"bal_tx", amt(tax)},
                                    {"bepay_tx_tot", amt(tax)}, {"prpaid_mid", amt(prepaid)},
                                    {"prpaid_subtot", amt(prepaid)}, {"prpaid_tot", amt(prepaid)},
                                    {"bal_bepay_tx", amt(payable)}, {"bal_bepay_tx_tot", amt(payable)},
                                    {"instpay_range", amt(payable)}, {"instpay_cash", amt(instalment)},
                                    {"instpay_tx", amt(instalment)}, {"bal_pay_cash", amt(payable - instalment)},
                                    {"bal_pay_tx", amt(payable - instalment)}, {"ass_stdamt2", amt(base)}}));
        // Income adjustments behind items 3 and 4 of the computation, with their totals lines.
        auto adj = [&](const char* kind, const char* seq, const char* subject, int64_t won, const char* disp) {
            r.push_back(line("83A102", {{"gubun", kind}, {"seqno", seq}, {"subj_nm", subject},
                                        {"amt", amt(won)}, {"income_disp_cd", disp}}));
        };
        adj("1", "000001", "기업업무추진비한도초과액", 15'000'000 * k, "500");
        adj("1", "000002", "감가상각비한도초과액", reserve, "400");
        adj("1", "999999", "", plus, "");
        adj("2", "000001", "미수이자", minus, "200");
        adj("2", "999999", "", minus, "");
        r.push_back(line("83A103", {{"seqno", "000001"}, {"subj_nm", "감가상각비"}, {"basic_bal", "0"},
                                    {"curr_middle_de", "0"}, {"curr_middle_inc", amt(reserve)},
                                    {"remain_amt", amt(reserve)}}));
        r.push_back(line("83A103", {{"seqno", "999999"}, {"basic_bal", "0"}, {"curr_middle_de", "0"},
                                    {"curr_middle_inc", amt(reserve)}, {"remain_amt", amt(reserve)}}));
        // The statements behind the adjustment totals, line by line as in A102.
        auto byAccount = [&](const char* kind, const char* seq, const char* subject, int64_t won, const char* disp) {
            r.push_back(line(kind, {{"seqno", seq}, {"acct_nm", subject}, {"amt", amt(won)}, {"disp_cd", disp}}));
        };
        byAccount("83A240", "000001", "기업업무추진비한도초과액", 15'000'000 * k, "500");
        byAccount("83A240", "000002", "감가상각비한도초과액", reserve, "400");
        byAccount("83A240", "999999", "", plus, "");
        byAccount("83A241", "000001", "미수이자", minus, "200");
        byAccount("83A241", "999999", "", minus, "");
        // The other forms every general corporation files.
        const int64_t revenue = 1'200'000'000 * k;
        for (const char* seqno : {"000001", "999999"})
            r.push_back(line("83A111", {{"seqno", seqno}, {"busn_cond", "제조업"}, {"busn_item", "기계부품"},
                                        {"std_incm_rt_no_b", "292100"}, {"revn_tot_b", amt(revenue)},
                                        {"revn_country_in_goods_b", amt(revenue)}}));
        r.push_back(line("84A111", {{"vat_gen", amt(revenue)}, {"vat_tot", amt(revenue)}, {"vat_revn", amt(revenue)}}));
        // The balance sheet at the year end: cash and a machine against payables, capital and
        // the retained earnings brought forward plus the year's net income, and the combined
        // balance sheet whose debit and credit totals of the year give the same balances.
        const int64_t cash = 150'000'000 * k, machine = 150'000'000 * k, assets = cash + machine;
        const int64_t payables = 100'000'000 * k, capital = 50'000'000 * k, broughtForward = 50'000'000 * k;
        const int64_t retained = broughtForward + net, equity = capital + retained;
        r.push_back(line("83A112", {{"b_d1amt01", amt(cash)}, {"b_d1amt02", amt(cash)}, {"b_d1amt03", amt(cash)},
                                    {"b_d1amt30", amt(machine)}, {"b_d1amt50", amt(machine)},
                                    {"b_d1amt54", amt(machine)}, {"b_d1amt72", amt(assets)}}));
        r.push_back(line("83A113", {{"b_d2amt01", amt(payables)}, {"b_d2amt04", amt(payables)},
                                    {"b_d2amt29", amt(payables)}, {"b_d2amt41", amt(capital)},
                                    {"b_d2amt42", amt(capital)}, {"b_d2amt50", amt(retained)},
                                    {"b_d2amt56", amt(retained)}, {"b_d2amt65", amt(equity)},
                                    {"b_d2amt66", amt(payables + equity)}}));
        const int64_t cashIn = 1'300'000'000 * k, cashOut = cashIn - cash;
        const int64_t bought = 200'000'000 * k, depreciated = bought - machine;
        r.push_back(line("83A172", {{"b_h1amt01", amt(cashIn)}, {"b_h1amt02", amt(cashOut)},
                                    {"b_h1amt04", amt(cashIn)}, {"b_h1amt05", amt(cashOut)},
                                    {"b_h1amt07", amt(cashIn)}, {"b_h1amt08", amt(cashOut)},
                                    {"b_h1amt88", amt(bought)}, {"b_h1amt89", amt(depreciated)},
                                    {"b_h1amt130", amt(bought)}, {"b_h1amt131", amt(depreciated)},
                                    {"b_h1amt142", amt(bought)}, {"b_h1amt143", amt(depreciated)},
                                    {"b_h1amt196", amt(cashIn + bought)},
                                    {"b_h1amt197", amt(cashOut + depreciated)}}));
        const int64_t paidOff = 400'000'000 * k, owed = paidOff + payables;
        r.push_back(line("84A172", {{"b_h2amt01", amt(paidOff)}, {"b_h2amt02", amt(owed)},
                                    {"b_h2amt10", amt(paidOff)}, {"b_h2amt11", amt(owed)},
                                    {"b_h2amt85", amt(paidOff)}, {"b_h2amt86", amt(owed)},
                                    {"b_h2amt89", amt(capital)}, {"b_h2amt92", amt(capital)},
                                    {"b_h2amt116", amt(retained)}, {"b_h2amt134", amt(retained)},
                                    {"b_h2amt161", amt(equity)}, {"b_h2amt163", amt(paidOff)},
                                    {"b_h2amt164", amt(owed + equity)}}));
        // Sales less salaries give the net income of the computation, without corporate tax.
        r.push_back(line("83A115", {{"b_s1amt00", amt(revenue)}, {"b_s1amt01", amt(revenue)}, {"b_s1amt19", amt(revenue)},
                                    {"b_s1amt20", amt(revenue - net)}, {"b_s1amt21", amt(revenue - net)},
                                    {"b_s1amt36", amt(net)}, {"b_s1amt80", amt(net)}, {"b_s1amt82", amt(net)}}));
        // Nothing is appropriated: the retained earnings are carried forward whole.
        r.push_back(line("83A142", {{"disp_fix_dt", "20260305"}, {"disp_bef_prof_surp", amt(retained)},
                                    {"bef_carry_prof_surp", amt(broughtForward)}, {"term_net_prof", amt(net)},
                                    {"disp_sum_amt", amt(retained)}, {"next_carry_prof_surp", amt(retained)}}));
        // Capital and retained earnings as on the balance sheet, the reserves of A103 in their
        // own line, no corporate tax left out of the accounts.
        r.push_back(line("83A144", {{"capt_basic_remaind", amt(capital)}, {"capt_eprd_remaind", amt(capital)},
                                    {"profsurf_basic_remaind", amt(broughtForward)}, {"profsurf_curr_incr", amt(net)},
                                    {"profsurf_eprd_remaind", amt(retained)},
                                    {"eul_tot_basic_remaind", amt(capital + broughtForward)},
                                    {"eul_tot_curr_incr", amt(net)}, {"eul_tot_eprd_remaind", amt(equity)},
                                    {"details_tot_curr_incr", amt(reserve)}, {"details_tot_eprd_remaind", amt(reserve)},
                                    {"diff_tot_basic_remaind", amt(capital + broughtForward)},
                                    {"diff_tot_curr_incr", amt(net + reserve)},
                                    {"diff_tot_eprd_remaind", amt(equity + reserve)}}));
        EXPECT_TRUE(fault.kind.empty() || fault.kind == "81A100" || faultUsed) << fault.kind;
        return r;
    }
};

TEST_F(CleanReturnTest, CorrectRegularReturnsPassAndAreWrittenOut)
{
    const Rows first = cleanReturn("1018112345", "가나다상사", 1);
    Rows lines = first;
    for (const std::string& l : cleanReturn("2208154321", "라마바산업", 3))
        lines.push_back(l);
    writeFile("clean.A100", lines);

    const THarnessResult r = run({"clean.A100"}, 0);

    EXPECT_EQ(errorRows(), Rows{});
    EXPECT_EQ(column("select resid_busnid || ':' || data_flag from bnak1750 order by resid_busnid"),
              (Rows{"1018112345:2", "2208154321:2"}));
    EXPECT_EQ(column("select group_concat(docum_cd, ' ') from (select docum_cd from tabsum01 "
                     "where resid_busnid = '2208154321' order by docum_cd)"),
              Rows{"A100 A101 A102 A103 A111 A112 A113 A115 A142 A144 A172 A240 A241"})
        << "every form of the return is stored";
    ASSERT_EQ(r.grid.rows.size(), 2u);
    EXPECT_EQ(r.grid.rows[0], (GridRow{"clean.A100", "2", "0", "2", std::to_string(lines.size())}));
    EXPECT_TRUE(r.boxes.empty()) << r.boxes.front().text;
    const auto outs = filesIn(out());
    ASSERT_EQ(outs.size(), 2u);
    for (const fs::path& p : outs) {
        const std::string written = slurp(p);
        EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), static_cast<long>(first.size())) << p;
    }
}

// A form attached without its base part is found in the returns the run has just stored as
// in any stored return, also when a return is converted again later in the same run, with
// or without that part.
TEST_F(CleanReturnTest, FormWithoutItsBasePartWithinOneRun)
{
    const auto withoutBase = [](Rows r) {
        r.erase(std::remove_if(r.begin(), r.end(), [](const std::string& l) { return l.rfind("83A111", 0) == 0; }),
                r.end());
        return r;
    };
    const auto join = [](Rows a, const Rows& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Rows x = cleanReturn("1018112345", "가나다상사", 1), y = cleanReturn("2208154321", "라마바산업", 3);
    writeFile("a.A100", join(withoutBase(x), y));
    writeFile("b.A100", join(x, withoutBase(y)));

    run({"a.A100", "b.A100"}, 0);

    EXPECT_EQ(column("select resid_busnid || ':' || docum_cd from bnak2457 "
                     "where error_msg like '%서식이 기본자료없이 첨부되었습니다%' order by 1"),
              Rows{"2208154321:A111"});
    EXPECT_EQ(column("select resid_busnid || ':' || data_flag from bnak1750 order by resid_busnid"),
              (Rows{"1018112345:2", "2208154321:1"}));
}

// The same return with one broken rule: the fixture above is only worth something if the
// run refuses it, so each case must give its row and keep the return from passing.
TEST_F(CleanReturnTest, OneBrokenRuleFailsOnlyItsReturn)
{
    struct Case {
        const char* name;
        TFault fault;
        const char* row;  // "docum_cd|error_tp|part of the message"
    };
    const Case cases[] = {
        {"HeaderProgramCode", {"81A100", {{"tax_prog_cd", "1234"}}}, "A100|1|세무프로그램코드(1234)는 없는 코드입니다."},
        {"MainReturnSum", {"83A100", {{"ass_stdamt_tot", "100000001"}}}, "A100|1|과세표준_계(100,000,001)가 "},
        {"ComputationIncome", {"83A101", {{"bal_incm", "110000001"}}}, "A101|1|차가감소득금액(110,000,001)이 "},
        {"ComputationRate", {"83A101", {{"calcul_tx_rt1_t", "2500"}}}, "A101|1|세율(25%)은"},
        {"AdjustmentDisposal", {"83A102", {{"income_disp_cd", "700"}}}, "A102|1|일련번호(000001) 일때 "},
        {"ReservesBalance", {"83A103", {{"remain_amt", "4999999"}}}, "A103|1|기말잔액"},
        {"TotalAssets", {"83A112", {{"b_d1amt72", "300000001"}}},
         "A112|1|자산총계(300,000,001) 은 유동자산"},
        {"LiabilitiesAndEquity", {"83A113", {{"b_d2amt66", "300000001"}}},
         "A113|1|부채와자본총계(300,000,001) 은 부채총계"},
        // the combined balance sheet is summed in the database pass
        {"CombinedDebitTotal", {"83A172", {{"b_h1amt196", "1500000001"}}},
         "A172|2|A172(합계표준대차대조표) 서식의 자산총계(72)_차변(1,500,000,001)이 내역의 합계"},
        {"AppropriationDate", {"83A142", {{"disp_fix_dt", "20261301"}}},
         "A142|1|처분확정일(20261301)을 확인하십시오."},
        {"ClosingCapital", {"83A144", {{"capt_eprd_remaind", "50000001"}}},
         "A144|1|자본금_기말잔액(50,000,001)금액은 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UDP_ResetComVar();
        Rows lines = cleanReturn("1018112345", "가나다상사", 1, c.fault);
        for (const std::string& l : cleanReturn("2208154321", "라마바산업", 3))
            lines.push_back(l);
        writeFile("mixed.A100", lines);

        const THarnessResult r = run({"mixed.A100"}, 0);

        const Rows rows = errorRows();
        ASSERT_FALSE(rows.empty());
        const std::string want = c.row;
        const size_t text = want.find('|', want.find('|') + 1) + 1;
        EXPECT_EQ(rows[0].substr(0, text), want.substr(0, text)) << rows[0];
        EXPECT_NE(rows[0].find(want.substr(text)), std::string::npos) << rows[0];
        EXPECT_EQ(column("select resid_busnid || ':' || (data_flag = '2') from bnak1750 order by resid_busnid"),
                  (Rows{"1018112345:0", "2208154321:1"}));
        ASSERT_EQ(r.grid.rows.size(), 2u);
        EXPECT_EQ(r.grid.rows[0][2], "1");
        EXPECT_EQ(r.grid.rows[0][3], "1");
    }
}

}  // namespace
