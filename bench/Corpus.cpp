// The returns of the conversion benchmark.
#include "bench/Corpus.h"

#include <cstdio>

namespace lb = zur::linebuilder;

const char* const BenchUserId = "BENCHID01";

namespace {

std::string amt(int64_t won) { return std::to_string(won); }

// Statements whose items pass their record checks when left blank or zero: the further
// forms of a return, in the order they are added. (Forms whose record checks are still to
// come are left out, so that the corpus keeps its meaning when they come.)
const char* const Further[] = {"83A104", "83A106", "83A107", "83A110", "83A117", "83A118", "83A119", "83A120",
                               "83A121", "83A123", "83A139", "83A143", "83A151", "83A161", "83A165", "83A166",
                               "83A173", "84A124", "84A133", "84A139", "84A144", "84A176", "85A139"};
constexpr int FurtherCount = sizeof Further / sizeof Further[0];

// The forms every general corporation files, with amounts that agree (scaled by k): net
// income 100 + 20 added - 10 deducted, taxed at 10 %.
std::vector<std::string> mainForms(lb::LineBuilder& b, const std::string& busnid, int64_t k)
{
    const int64_t net = 100'000'000 * k, plus = 20'000'000 * k, minus = 10'000'000 * k;
    const int64_t base = net + plus - minus;
    const bool upper = base > 200'000'000;
    const int64_t tax = upper ? (base - 200'000'000) / 5 + 20'000'000 : base / 10;
    const int64_t prepaid = 2'000'000 * k, payable = tax - prepaid;
    const int64_t instalment = payable > 20'000'000 ? payable / 2 : 0;
    const int64_t revenue = 1'200'000'000 * k;
    std::vector<std::string> r;
    r.push_back(b.line("81A100", {{"txtp_cd", "31"}, {"ass_yymm_fr", "202512"}, {"resid_busnid", busnid},
                                  {"rtn_tp", "1"}, {"rtn_serial_no", "1"}, {"serial_no", "1"}, {"txpayer_tp", "8"},
                                  {"user_id", BenchUserId}, {"submit_yymm", "202603"}, {"trade_nm1", "벤치상사"},
                                  {"rprsnt_nm", "홍길동"}, {"busn_addr", "서울특별시 중구 세종대로 1"},
                                  {"busn_telno", "0212345678"}, {"email_addr", "tax@example.co.kr"},
                                  {"corp_regno", "1101111234567"}, {"busn_cond_nm", "제조업"},
                                  {"busn_item_nm", "기계부품"}, {"main_busntp_cd", "292100"},
                                  {"busn_year_fr_dt", "20250101"}, {"busn_year_to_dt", "20251231"},
                                  {"write_dt", "20260310"}, {"tax_prog_cd", "9000"}}));
    r.push_back(b.line("83A100", {{"corp_tp_cd", "1"}, {"frgn_invst_rt", "0"}, {"corp_kd_cd", "30"}, {"adj_tp", "2"},
                                  {"ext_audit_fg", "2"}, {"estab_dt", "20100301"}, {"rtn_dt", "20260310"},
                                  {"rtn_kd_cd", "10"}, {"stk_trns_fg", "2"}, {"bk_edps_fg", "2"},
                                  {"busn_year_fg", "2"}, {"wroff_ddct_rfnd_fg", "2"}, {"defr_submit_fg", "2"},
                                  {"invtasst_submit_fg", "2"}, {"revn", amt(revenue)}, {"ass_stdamt", amt(base)},
                                  {"ass_stdamt_tot", amt(base)}, {"calcul_tx", amt(tax)}, {"calcul_tx_tot", amt(tax)},
                                  {"tot_detrm_tx", amt(tax)}, {"tot_detrm_tx_tot", amt(tax)},
                                  {"prpaid_tx", amt(prepaid)}, {"prpaid_tx_tot", amt(prepaid)},
                                  {"bal_bepay_tx", amt(payable)}, {"bal_bepay_tx_tot", amt(payable)},
                                  {"instpay_tx", amt(instalment)}, {"rfnd_bank_cd", "003"},
                                  {"rfnd_acnt_kd", "보통예금"}, {"rfnd_acnt_no", "12345678901"}, {"file_fg", "N"},
                                  {"corp_class_cd", "101"}, {"liquidt_dt", "20260305"},
                                  {"bal_pay_tx", amt(payable - instalment)}}));
    r.push_back(b.line("83A101", {{"netpl", amt(net)}, {"incm_adj_prof", amt(plus)}, {"incm_adj_loss", amt(minus)},
                                  {"bal_incm", amt(base)}, {"incm", amt(base)}, {"ass_stdamt", amt(base)},
                                  {"calcul_tx_rt1_t", upper ? "2000" : "1000"}, {"calcul_tx1", amt(tax)},
                                  {"tot_calcul_tx", amt(tax)}, {"bal_tx", amt(tax)}, {"bepay_tx_tot", amt(tax)},
                                  {"prpaid_mid", amt(prepaid)}, {"prpaid_subtot", amt(prepaid)},
                                  {"prpaid_tot", amt(prepaid)}, {"bal_bepay_tx", amt(payable)},
                                  {"bal_bepay_tx_tot", amt(payable)}, {"instpay_range", amt(payable)},
                                  {"instpay_cash", amt(instalment)}, {"instpay_tx", amt(instalment)},
                                  {"bal_pay_cash", amt(payable - instalment)}, {"bal_pay_tx", amt(payable - instalment)},
                                  {"ass_stdamt2", amt(base)}}));
    struct TAdjust {
        const char* gubun;
        const char* seqno;
        const char* subject;
        int64_t won;
        const char* disp;
    };
    const TAdjust adjust[] = {{"1", "000001", "기업업무추진비한도초과액", 15'000'000 * k, "500"},
                              {"1", "000002", "감가상각비한도초과액", 5'000'000 * k, "400"},
                              {"1", "999999", "", plus, ""},
                              {"2", "000001", "미수이자", minus, "200"},
                              {"2", "999999", "", minus, ""}};
    for (const TAdjust& a : adjust) {
        r.push_back(b.line("83A102", {{"gubun", a.gubun}, {"seqno", a.seqno}, {"subj_nm", a.subject},
                                      {"amt", amt(a.won)}, {"income_disp_cd", a.disp}}));
        const char* kind = *a.gubun == '1' ? "83A240" : "83A241";
        r.push_back(b.line(kind, {{"seqno", a.seqno}, {"acct_nm", a.subject}, {"amt", amt(a.won)}, {"disp_cd", a.disp}}));
    }
    for (const char* seqno : {"000001", "999999"}) {
        r.push_back(b.line("83A103", {{"seqno", seqno}, {"subj_nm", *seqno == '0' ? "감가상각비" : ""},
                                      {"basic_bal", "0"}, {"curr_middle_de", "0"},
                                      {"curr_middle_inc", amt(5'000'000 * k)}, {"remain_amt", amt(5'000'000 * k)}}));
        r.push_back(b.line("83A111", {{"seqno", seqno}, {"busn_cond", "제조업"}, {"busn_item", "기계부품"},
                                      {"std_incm_rt_no_b", "292100"}, {"revn_tot_b", amt(revenue)},
                                      {"revn_country_in_goods_b", amt(revenue)}}));
    }
    r.push_back(b.line("84A111", {{"vat_gen", amt(revenue)}, {"vat_tot", amt(revenue)}, {"vat_revn", amt(revenue)}}));
    r.push_back(b.line("83A112", {}));
    r.push_back(b.line("83A113", {}));
    r.push_back(b.line("83A115", {{"b_s1amt00", amt(revenue)}, {"b_s1amt01", amt(revenue)},
                                  {"b_s1amt19", amt(revenue)}, {"b_s1amt20", amt(revenue - net)},
                                  {"b_s1amt21", amt(revenue - net)}, {"b_s1amt36", amt(net)},
                                  {"b_s1amt80", amt(net)}, {"b_s1amt82", amt(net)}}));
    r.push_back(b.line("83A142", {{"disp_fix_dt", "20260305"}, {"term_net_prof", amt(net)},
                                  {"disp_bef_prof_surp", amt(net)}, {"disp_sum_amt", amt(net)},
                                  {"next_carry_prof_surp", amt(net)}}));
    return r;
}

}  // namespace

std::vector<TBenchReturn> UDF_BenchCorpus(lb::LineBuilder& b, int First, int Count, int RefusedEvery)
{
    std::vector<TBenchReturn> out;
    out.reserve(size_t(Count));
    for (int n = First; n < First + Count; ++n) {
        char busnid[16];
        std::snprintf(busnid, sizeof busnid, "10181%05d", n);
        TBenchReturn r;
        r.lines = mainForms(b, busnid, 1 + n % 3);
        // 0 to 23 further statements, spread evenly over the corpus.
        const int further = (n * 7) % (FurtherCount + 1);
        for (int f = 0; f < further; ++f)
            r.lines.push_back(b.line(Further[(n + f) % FurtherCount], {}));
        // A refused return ends with a statement one byte short: its length rule refuses it.
        r.lastRefused = RefusedEvery > 0 && n % RefusedEvery == 0;
        if (r.lastRefused) {
            r.lines.push_back(b.line("83A118", {}));
            r.lines.back().pop_back();
        }
        out.push_back(std::move(r));
    }
    return out;
}

std::vector<TBenchFile> UDF_WriteBenchFiles(const std::filesystem::path& folder, const std::vector<TBenchReturn>& returns,
                                            bool filePerReturn)
{
    std::vector<TBenchFile> files;
    std::vector<std::string> lines;
    auto flush = [&](const std::string& name) {
        lb::writeInputFile(folder / name, lines);
        lines.clear();
    };
    for (size_t i = 0; i < returns.size(); ++i) {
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
            files.back().stored.push_back(!(r.lastRefused && l + 1 == r.lines.size()));
        }
    }
    if (!files.empty())
        flush(files.back().path.filename().string());
    return files;
}
