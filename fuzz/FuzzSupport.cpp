// Shared parts of the fuzz targets.
#include "fuzz/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>

namespace lb = zur::linebuilder;

void fuzzFail(const std::string& why, std::string_view input)
{
    std::fprintf(stderr, "\n==fuzz== %s\n==fuzz== input (%zu bytes): ", why.c_str(), input.size());
    for (const char c : input) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F && b != '\\')
            std::fputc(b, stderr);
        else
            std::fprintf(stderr, "\\x%02x", b);
    }
    std::fputc('\n', stderr);
    std::abort();
}

std::vector<std::string> regularReturn(lb::LineBuilder& b, const std::string& busnid)
{
    return {
        b.line("81A100", {{"txtp_cd", "31"}, {"ass_yymm_fr", "202512"}, {"resid_busnid", busnid}, {"rtn_tp", "1"},
                          {"rtn_serial_no", "1"}, {"serial_no", "1"}, {"txpayer_tp", "8"}, {"user_id", "FUZZID01"},
                          {"submit_yymm", "202603"}, {"trade_nm1", "가나다상사"}, {"rprsnt_nm", "홍길동"},
                          {"busn_addr", "서울특별시 중구 세종대로 1"}, {"busn_telno", "0212345678"},
                          {"corp_regno", "1101111234567"}, {"busn_cond_nm", "제조업"}, {"busn_item_nm", "기계부품"},
                          {"main_busntp_cd", "292100"}, {"busn_year_fr_dt", "20250101"},
                          {"busn_year_to_dt", "20251231"}, {"write_dt", "20260310"}, {"tax_prog_cd", "9000"}}),
        b.line("83A100", {{"corp_tp_cd", "1"}, {"corp_kd_cd", "30"}, {"revn", "1200000000"},
                          {"ass_stdamt", "100000000"}, {"ass_stdamt_tot", "100000000"}, {"calcul_tx", "10000000"},
                          {"calcul_tx_tot", "10000000"}}),
        b.line("83A101", {{"netpl", "100000000"}, {"incm_adj_prof", "20000000"}, {"incm_adj_loss", "10000000"},
                          {"bal_incm", "110000000"}, {"incm", "110000000"}, {"ass_stdamt", "100000000"}}),
        b.line("83A102", {{"gubun", "1"}, {"seqno", "000001"}, {"subj_nm", "기업업무추진비한도초과액"},
                          {"amt", "20000000"}, {"income_disp_cd", "500"}}),
        b.line("83A102", {{"gubun", "1"}, {"seqno", "999999"}, {"amt", "20000000"}}),
        b.line("83A111", {{"seqno", "000001"}, {"busn_cond", "제조업"}, {"busn_item", "기계부품"},
                          {"std_incm_rt_no_b", "292100"}, {"revn_tot_b", "1200000000"}}),
        b.line("83A112", {}),
        b.line("83A115", {}),
        b.line("84A124", {{"seqno", "000001"}, {"trade_tot_sal", "1500"}}),
    };
}

std::vector<std::string> interimReturn(lb::LineBuilder& b, const std::string& busnid)
{
    return {b.line("81A250", {{"txtp_cd", "31"}, {"ass_yymm_fr", "202512"}, {"resid_busnid", busnid},
                              {"rtn_tp", "1"}, {"rtn_serial_no", "1"}, {"serial_no", "1"}, {"txpayer_tp", "1"},
                              {"user_id", "FUZZID01"}, {"main_busntp_cd", "111111"},
                              {"busn_year_fr_dt", "20250101"}, {"busn_year_to_dt", "20251231"}}),
            b.line("83A250", {}), b.line("83A250", {})};
}
