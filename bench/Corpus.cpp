// The returns of the conversion benchmark.
#include "bench/Corpus.h"

#include <cstdio>

namespace lb = zur::linebuilder;

// Every return's 81A100 header carries this as its user_id, so all returns in the corpus share one
// submitting user.
const char* const BenchUserId = "BENCHID01";

namespace {

// Gives the plain decimal digits of the amount with no separators, e.g. 120000000 becomes
// "120000000".
std::string amt(int64_t won) { return std::to_string(won); }

// The further statements of a return, in the order they are added: each its lines, the
// base record of a form first, so that no further part of a form comes without its base
// record. Most hold blank or zero items: the forms they relate to then hold nothing that
// they must agree with.
struct TFurtherLine {
    // The record kind handed to the builder.
    const char* kind;
    // The items of that record; an empty list passes no items to the builder.
    lb::Values values;
};
using TStatement = std::vector<TFurtherLine>;
// Entries are picked in turn, starting from one that moves with the return number, and are added
// whole. The sizes run from one to three lines, 26 lines in all, so even the largest room of 20
// never takes every statement.
const TStatement Further[] = {
    {{"83A104", {}}, {"83A105", {}}},
    {{"83A106", {}}},
    {{"83A107", {}}},
    {{"83A110", {}}},
    {{"83A117", {}}},
    {{"83A118", {}}},
    {{"83A119", {}}},
    {{"83A120", {}}},
    {{"83A121", {}}},
    {{"83A123", {}}},
    {{"83A139", {}}, {"84A139", {}}, {"85A139", {}}},
    {{"83A143", {}}},
    {{"83A151", {}}},
    {{"83A161", {}}},
    {{"83A165", {}}},
    {{"83A166", {}}},
    {{"83A173", {}}},
    {{"84A124", {}}},
    // No penalty: the total line of the penalty tax, as A101 has it.
    {{"83A133", {{"gb_cd", "21"}}}, {"84A133", {}}},
    {{"84A144", {}}},
    // The useful life of the machines and the depreciation methods.
    {{"83A176", {{"seqno", "000001"}, {"asset_tp", "기계장치"}, {"life_range_lo", "8"}, {"life_range_hi", "12"},
                 {"std_life", "10"}, {"rpt_life", "10"}, {"asset_nm", "기계장치"}}},
     {"84A176", {{"busn_start_dt", "20100301"}, {"apply_start_dt", "20250101"}, {"struct_depr_mth", "1"},
                 {"vehicle_depr_mth", "1"}}}},
};
// Counts statements, not lines: 21 here, so the start index (n + f) % FurtherCount wraps over
// these entries.
constexpr int FurtherCount = sizeof Further / sizeof Further[0];
// At most this many lines of further statements: with the main forms 25 to 45 lines a return.
constexpr int FurtherLines = 20;

// The amounts of one return, scaled by k: net income 100 + 20 added - 10 deducted, taxed at
// 10 % (20 % above 200 million), and a balance sheet that holds the year's income and tax.
struct TAmounts {
    // Trace for k = 1: base 110 million is at most 200 million, so tax is 11 million, payable 9
    // million and instalment 0. For k = 2: base 220 million, tax 20/5 + 20 = 24 million, payable
    // 20 million, still no instalment since it is not above 20 million. For k = 3: base 330
    // million, tax 46 million, payable 40 million, instalment 20 million.
    explicit TAmounts(int64_t k)
        : net(100'000'000 * k), plus(20'000'000 * k), minus(10'000'000 * k), base(net + plus - minus),
          upper(base > 200'000'000), tax(upper ? (base - 200'000'000) / 5 + 20'000'000 : base / 10),
          prepaid(2'000'000 * k), payable(tax - prepaid), instalment(payable > 20'000'000 ? payable / 2 : 0),
          revenue(1'200'000'000 * k), reserve(5'000'000 * k), priorRetained(60'000'000 * k),
          retained(priorRetained + net), capital(500'000'000 * k), tradePayables(150'000'000 * k),
          loans(200'000'000 * k), receivables(200'000'000 * k), products(100'000'000 * k),
          land(300'000'000 * k), machines(200'000'000 * k), depreciation(50'000'000 * k)
    {
        // These run in the body because they read payable and retained, which the initializer list
        // has already set.
        liabilities = tradePayables + payable + loans;
        equity = capital + retained;
        // Cash is the balancing item, so total assets always equal liabilities plus equity. For k
        // = 1: liabilities 359 million plus equity 660 million, less 800 million of other assets,
        // gives cash 219 million.
        cash = liabilities + equity - receivables - products - land - machines;
    }
    // The initializer list reads earlier members (base reads net, plus and minus; tax reads
    // upper), so this declaration order must stay ahead of its readers.
    int64_t net, plus, minus, base;
    bool upper;
    int64_t tax, prepaid, payable, instalment, revenue;
    int64_t reserve;   // the depreciation over the limit, kept as a reserve (A103)
    int64_t priorRetained, retained, capital;
    int64_t tradePayables, loans, liabilities, equity;
    int64_t receivables, products, land, machines, depreciation, cash;
    // Current assets for k = 1: 219 + 200 + 100 = 519 million; with the 500 million of fixed
    // assets, total assets are 1019 million.
    int64_t current() const { return cash + receivables + products; }
    int64_t fixed() const { return land + machines; }
    int64_t assets() const { return current() + fixed(); }
    // The short-term liabilities are the trade payables plus the tax still to pay; the loans stay
    // outside them.
    int64_t currentLiabilities() const { return tradePayables + payable; }
};

// The return itself, the tax computation and the adjustments of income.
void taxForms(lb::LineBuilder& b, const std::string& busnid, const TAmounts& a, std::vector<std::string>& r)
{
    // Only resid_busnid varies between returns; every other header item is the same fixed text.
    r.push_back(b.line("81A100", {{"txtp_cd", "31"}, {"ass_yymm_fr", "202512"}, {"resid_busnid", busnid},
                                  {"rtn_tp", "1"}, {"rtn_serial_no", "1"}, {"serial_no", "1"}, {"txpayer_tp", "8"},
                                  {"user_id", BenchUserId}, {"submit_yymm", "202603"}, {"trade_nm1", "벤치상사"},
                                  {"rprsnt_nm", "홍길동"}, {"busn_addr", "서울특별시 중구 세종대로 1"},
                                  {"busn_telno", "0212345678"}, {"email_addr", "tax@example.co.kr"},
                                  {"corp_regno", "1101111234567"}, {"busn_cond_nm", "제조업"},
                                  {"busn_item_nm", "기계부품"}, {"main_busntp_cd", "292100"},
                                  {"busn_year_fr_dt", "20250101"}, {"busn_year_to_dt", "20251231"},
                                  {"write_dt", "20260310"}, {"tax_prog_cd", "9000"}}));
    // The balance to pay is the payable less the instalment. For k = 3 that is 40 - 20 = 20
    // million.
    r.push_back(b.line("83A100", {{"corp_tp_cd", "1"}, {"frgn_invst_rt", "0"}, {"corp_kd_cd", "30"}, {"adj_tp", "2"},
                                  {"ext_audit_fg", "2"}, {"estab_dt", "20100301"}, {"rtn_dt", "20260310"},
                                  {"rtn_kd_cd", "10"}, {"stk_trns_fg", "2"}, {"bk_edps_fg", "2"},
                                  {"busn_year_fg", "2"}, {"wroff_ddct_rfnd_fg", "2"}, {"defr_submit_fg", "2"},
                                  {"invtasst_submit_fg", "2"}, {"revn", amt(a.revenue)}, {"ass_stdamt", amt(a.base)},
                                  {"ass_stdamt_tot", amt(a.base)}, {"calcul_tx", amt(a.tax)},
                                  {"calcul_tx_tot", amt(a.tax)}, {"tot_detrm_tx", amt(a.tax)},
                                  {"tot_detrm_tx_tot", amt(a.tax)}, {"prpaid_tx", amt(a.prepaid)},
                                  {"prpaid_tx_tot", amt(a.prepaid)}, {"bal_bepay_tx", amt(a.payable)},
                                  {"bal_bepay_tx_tot", amt(a.payable)}, {"instpay_tx", amt(a.instalment)},
                                  {"rfnd_bank_cd", "003"}, {"rfnd_acnt_kd", "보통예금"},
                                  {"rfnd_acnt_no", "12345678901"}, {"file_fg", "N"}, {"corp_class_cd", "101"},
                                  {"liquidt_dt", "20260305"}, {"bal_pay_tx", amt(a.payable - a.instalment)}}));
    // The rate item follows a.upper, so it agrees with the bracket that TAmounts used to compute
    // the tax.
    r.push_back(b.line("83A101", {{"netpl", amt(a.net)}, {"incm_adj_prof", amt(a.plus)},
                                  {"incm_adj_loss", amt(a.minus)}, {"bal_incm", amt(a.base)}, {"incm", amt(a.base)},
                                  {"ass_stdamt", amt(a.base)}, {"calcul_tx_rt1_t", a.upper ? "2000" : "1000"},
                                  {"calcul_tx1", amt(a.tax)}, {"tot_calcul_tx", amt(a.tax)}, {"bal_tx", amt(a.tax)},
                                  {"bepay_tx_tot", amt(a.tax)}, {"prpaid_mid", amt(a.prepaid)},
                                  {"prpaid_subtot", amt(a.prepaid)}, {"prpaid_tot", amt(a.prepaid)},
                                  {"bal_bepay_tx", amt(a.payable)}, {"bal_bepay_tx_tot", amt(a.payable)},
                                  {"instpay_range", amt(a.payable)}, {"instpay_cash", amt(a.instalment)},
                                  {"instpay_tx", amt(a.instalment)}, {"bal_pay_cash", amt(a.payable - a.instalment)},
                                  {"bal_pay_tx", amt(a.payable - a.instalment)}, {"ass_stdamt2", amt(a.base)}}));
    // gubun "1" marks an addition to income and "2" a deduction; seqno 999999 marks the total row
    // of each side.
    struct TAdjust {
        const char* gubun;
        const char* seqno;
        const char* subject;
        int64_t won;
        const char* disp;
    };
    // The additions split plus so the rows sum to their total. For k = 1: 15 million + 5 million
    // of reserve = 20 million. The reserve row ties to the reserve shown in A103 and A144.
    const TAdjust adjust[] = {{"1", "000001", "기업업무추진비한도초과액", a.plus - a.reserve, "500"},
                              {"1", "000002", "감가상각비한도초과액", a.reserve, "400"},
                              {"1", "999999", "", a.plus, ""},
                              {"2", "000001", "미수이자", a.minus, "200"},
                              {"2", "999999", "", a.minus, ""}};
    for (const TAdjust& j : adjust) {
        r.push_back(b.line("83A102", {{"gubun", j.gubun}, {"seqno", j.seqno}, {"subj_nm", j.subject},
                                      {"amt", amt(j.won)}, {"income_disp_cd", j.disp}}));
        // Only the first character of gubun is tested, so additions go to 83A240 and deductions to
        // 83A241, mirroring each 83A102 row.
        const char* kind = *j.gubun == '1' ? "83A240" : "83A241";
        r.push_back(b.line(kind, {{"seqno", j.seqno}, {"acct_nm", j.subject}, {"amt", amt(j.won)}, {"disp_cd", j.disp}}));
    }
    // Each form gets a detail row and a total row. Only the detail row, whose seqno starts with
    // '0', names its subject. Both rows carry the same reserve, so the total equals its single
    // detail.
    for (const char* seqno : {"000001", "999999"}) {
        r.push_back(b.line("83A103", {{"seqno", seqno}, {"subj_nm", *seqno == '0' ? "감가상각비" : ""},
                                      {"basic_bal", "0"}, {"curr_middle_de", "0"},
                                      {"curr_middle_inc", amt(a.reserve)}, {"remain_amt", amt(a.reserve)}}));
        r.push_back(b.line("83A111", {{"seqno", seqno}, {"busn_cond", "제조업"}, {"busn_item", "기계부품"},
                                      {"std_incm_rt_no_b", "292100"}, {"revn_tot_b", amt(a.revenue)},
                                      {"revn_country_in_goods_b", amt(a.revenue)}}));
    }
    // The VAT revenue equals the revenue declared in 83A100 and 83A111.
    r.push_back(b.line("84A111", {{"vat_gen", amt(a.revenue)}, {"vat_tot", amt(a.revenue)},
                                  {"vat_revn", amt(a.revenue)}}));
}

// The financial statements: the balance sheet (A112, A113) with its trial balance (A172),
// the income statement (A115), the appropriation of retained earnings (A142) and the
// statement of capital and reserves (A144), all holding the same amounts.
void statementForms(lb::LineBuilder& b, const TAmounts& a, std::vector<std::string>& r)
{
    // b_d1amt72 is total assets, which equals b_d2amt66 below because cash is the balancing item.
    r.push_back(b.line("83A112", {{"b_d1amt01", amt(a.current())}, {"b_d1amt02", amt(a.cash + a.receivables)},
                                  {"b_d1amt03", amt(a.cash)}, {"b_d1amt05", amt(a.receivables)},
                                  {"b_d1amt16", amt(a.products)}, {"b_d1amt18", amt(a.products)},
                                  {"b_d1amt30", amt(a.fixed())}, {"b_d1amt50", amt(a.fixed())},
                                  {"b_d1amt51", amt(a.land)}, {"b_d1amt54", amt(a.machines)},
                                  {"b_d1amt72", amt(a.assets())}}));
    r.push_back(b.line("83A113", {{"b_d2amt01", amt(a.currentLiabilities())}, {"b_d2amt02", amt(a.tradePayables)},
                                  {"b_d2amt11", amt(a.payable)}, {"b_d2amt15", amt(a.loans)},
                                  {"b_d2amt17", amt(a.loans)}, {"b_d2amt29", amt(a.liabilities)},
                                  {"b_d2amt41", amt(a.capital)}, {"b_d2amt42", amt(a.capital)},
                                  {"b_d2amt50", amt(a.retained)}, {"b_d2amt56", amt(a.retained)},
                                  {"b_d2amt65", amt(a.equity)}, {"b_d2amt66", amt(a.liabilities + a.equity)}}));
    // The trial balance: debit and credit totals whose difference is each balance. Cash and
    // receivables turn over, the machines carry their accumulated depreciation on the credit
    // side, the payables are partly paid.
    const int64_t cashIn = a.cash + a.revenue, cashOut = a.revenue;
    // Billed less collected leaves the receivables. For k = 1: 1200 - 1000 = 200 million.
    const int64_t billed = a.revenue, collected = a.revenue - a.receivables;
    // The gross cost less the depreciation credited against it leaves the machines' book value:
    // 250 - 50 = 200 million for k = 1.
    const int64_t machinesCost = a.machines + a.depreciation;
    // For k = 1 the debit is 1419 + 1200 + 100 = 2719 million and the credit 2200 million. The
    // difference of 519 million equals current().
    const int64_t currentDebit = cashIn + billed + a.products, currentCredit = cashOut + collected;
    // The grand totals are 3269 million debit and 2250 million credit for k = 1. Their difference
    // of 1019 million equals assets().
    r.push_back(b.line("83A172", {{"b_h1amt01", amt(currentDebit)}, {"b_h1amt02", amt(currentCredit)},
                                  {"b_h1amt04", amt(cashIn + billed)}, {"b_h1amt05", amt(cashOut + collected)},
                                  {"b_h1amt07", amt(cashIn)}, {"b_h1amt08", amt(cashOut)},
                                  {"b_h1amt10", amt(billed)}, {"b_h1amt11", amt(collected)},
                                  {"b_h1amt46", amt(a.products)}, {"b_h1amt49", amt(a.products)},
                                  {"b_h1amt88", amt(a.land + machinesCost)}, {"b_h1amt89", amt(a.depreciation)},
                                  {"b_h1amt130", amt(a.land + machinesCost)}, {"b_h1amt131", amt(a.depreciation)},
                                  {"b_h1amt133", amt(a.land)}, {"b_h1amt136", amt(machinesCost)},
                                  {"b_h1amt137", amt(a.depreciation)},
                                  {"b_h1amt196", amt(currentDebit + a.land + machinesCost)},
                                  {"b_h1amt197", amt(currentCredit + a.depreciation)}}));
    // Integer division, exact for every k used: 50, 100 or 150 million.
    const int64_t paidOff = a.tradePayables / 3;
    const int64_t currentPaid = paidOff, currentBooked = a.currentLiabilities() + paidOff;
    // The booked side less the paid side leaves each liability. For k = 1: booked 209 million,
    // paid 50 million, leaving 159 million = currentLiabilities().
    r.push_back(b.line("84A172", {{"b_h2amt01", amt(currentPaid)}, {"b_h2amt02", amt(currentBooked)},
                                  {"b_h2amt04", amt(paidOff)}, {"b_h2amt05", amt(a.tradePayables + paidOff)},
                                  {"b_h2amt08", amt(a.payable)}, {"b_h2amt44", amt(a.loans)},
                                  {"b_h2amt50", amt(a.loans)}, {"b_h2amt53", amt(a.loans)},
                                  {"b_h2amt85", amt(currentPaid)}, {"b_h2amt86", amt(currentBooked + a.loans)},
                                  {"b_h2amt89", amt(a.capital)}, {"b_h2amt92", amt(a.capital)},
                                  {"b_h2amt116", amt(a.retained)}, {"b_h2amt119", amt(a.retained)},
                                  {"b_h2amt161", amt(a.equity)}, {"b_h2amt163", amt(currentPaid)},
                                  {"b_h2amt164", amt(currentBooked + a.loans + a.equity)}}));
    // Expenses are set to revenue less net income, so the net income ties to netpl in 83A101.
    r.push_back(b.line("83A115", {{"b_s1amt00", amt(a.revenue)}, {"b_s1amt01", amt(a.revenue)},
                                  {"b_s1amt19", amt(a.revenue)}, {"b_s1amt20", amt(a.revenue - a.net)},
                                  {"b_s1amt21", amt(a.revenue - a.net)}, {"b_s1amt36", amt(a.net)},
                                  {"b_s1amt80", amt(a.net)}, {"b_s1amt82", amt(a.net)}}));
    // Nothing is appropriated, so the amount carried forward equals the retained earnings.
    r.push_back(b.line("83A142", {{"disp_fix_dt", "20260305"}, {"bef_carry_prof_surp", amt(a.priorRetained)},
                                  {"term_net_prof", amt(a.net)}, {"disp_bef_prof_surp", amt(a.retained)},
                                  {"disp_sum_amt", amt(a.retained)}, {"next_carry_prof_surp", amt(a.retained)}}));
    // Capital, retained earnings and the reserve of A103, with their totals.
    const int64_t opening = a.capital + a.priorRetained, closing = a.equity;
    // The diff totals add the A103 reserve to the equity totals. For k = 1: opening 560 million,
    // closing 660 million, diff closing 665 million.
    r.push_back(b.line("83A144", {{"capt_basic_remaind", amt(a.capital)}, {"capt_eprd_remaind", amt(a.capital)},
                                  {"profsurf_basic_remaind", amt(a.priorRetained)},
                                  {"profsurf_curr_incr", amt(a.net)}, {"profsurf_eprd_remaind", amt(a.retained)},
                                  {"eul_tot_basic_remaind", amt(opening)}, {"eul_tot_curr_incr", amt(a.net)},
                                  {"eul_tot_eprd_remaind", amt(closing)},
                                  {"details_tot_curr_incr", amt(a.reserve)},
                                  {"details_tot_eprd_remaind", amt(a.reserve)},
                                  {"diff_tot_basic_remaind", amt(opening)},
                                  {"diff_tot_curr_incr", amt(a.net + a.reserve)},
                                  {"diff_tot_eprd_remaind", amt(closing + a.reserve)}}));
}

}  // namespace

// Builds Count returns numbered First to First + Count - 1. Each return holds the tax forms, then
// the statements, then any further statements, then any refused line. Count is cast to size_t for
// reserve, so it must not be negative.
std::vector<TBenchReturn> UDF_BenchCorpus(lb::LineBuilder& b, int First, int Count, int RefusedEvery)
{
    std::vector<TBenchReturn> out;
    out.reserve(size_t(Count));
    for (int n = First; n < First + Count; ++n) {
        char busnid[16];
        // Return 42 gets "1018100042". From 100000 upward the number simply takes more digits.
        std::snprintf(busnid, sizeof busnid, "10181%05d", n);
        TBenchReturn r;
        // The scale cycles 1, 2, 3 with n, so the corpus covers both tax brackets and the
        // instalment boundary.
        const TAmounts a(1 + n % 3);
        taxForms(b, busnid, a, r.lines);
        statementForms(b, a, r.lines);
        // 0 to FurtherLines lines of further statements, spread evenly over the corpus: the
        // statements in turn from one that moves with the return, each whole or not at all.
        int room = (n * 11) % (FurtherLines + 1);
        // Since 11 and 21 share no factor, any 21 consecutive returns take each room from 0 to 20
        // once. For n = 10 the room is 5: Further[10] adds three lines, then Further[11] and
        // Further[12] add one each. A statement too large for what is left is skipped, but smaller
        // ones after it may still fit.
        for (int f = 0; f < FurtherCount && room > 0; ++f) {
            const TStatement& s = Further[(n + f) % FurtherCount];
            if (int(s.size()) > room)
                continue;
            for (const TFurtherLine& l : s)
                r.lines.push_back(b.line(l.kind, l.values));
            room -= int(s.size());
        }
        // A refused return ends with a statement one byte short: its length rule refuses it.
        r.lastRefused = RefusedEvery > 0 && n % RefusedEvery == 0;
        if (r.lastRefused) {
            // This 83A118 is added even when the further statements already hold one, so such a
            // return carries two.
            r.lines.push_back(b.line("83A118", {}));
            r.lines.back().pop_back();
        }
        out.push_back(std::move(r));
    }
    return out;
}
// Returns the written files in order, each with one stored flag per line. A flag is false only for
// the last line of a refused return.
std::vector<TBenchFile> UDF_WriteBenchFiles(const std::filesystem::path& folder, const std::vector<TBenchReturn>& returns,
                                            bool filePerReturn)
{
    std::vector<TBenchFile> files;
    std::vector<std::string> lines;
    // Writes the lines gathered so far to the named file in folder, then empties them so the next
    // file starts fresh.
    auto flush = [&](const std::string& name) {
        lb::writeInputFile(folder / name, lines);
        lines.clear();
    };
    for (size_t i = 0; i < returns.size(); ++i) {
        // A new file starts at the first return, and at every return when filePerReturn is set.
        // The previous file is flushed first, so its lines never spill into the next. Names carry
        // the index of the first return: a single file is bench000000.A100.
        if (files.empty() || filePerReturn) {
            if (!files.empty())
                flush(files.back().path.filename().string());
            char name[32];
            std::snprintf(name, sizeof name, "bench%06zu.A100", i);
            files.push_back({folder / name, {}});
        }
        const TBenchReturn& r = returns[i];
        for (size_t l = 0; l < r.lines.size(); ++l) {
            lines.push_back(r.lines[l]);
            // The flags run parallel to the lines of the current file, in the same order.
            files.back().stored.push_back(!(r.lastRefused && l + 1 == r.lines.size()));
        }
    }
    // The last file is written here. With no returns, no file is created and an empty list comes
    // back.
    if (!files.empty())
        flush(files.back().path.filename().string());
    return files;
}
