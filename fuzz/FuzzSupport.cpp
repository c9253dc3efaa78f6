// Shared parts of the fuzz targets.
#include "fuzz/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>

namespace lb = zur::linebuilder;

void fuzzFail(const std::string& why, std::string_view input)
{
    // The size is counted in bytes, not characters; the report starts on a fresh line.
    std::fprintf(stderr, "\n==fuzz== %s\n==fuzz== input (%zu bytes): ", why.c_str(), input.size());
    for (const char c : input) {
        // The cast to unsigned makes bytes from 0x80 compare above 0x7F rather than as negative
        // chars, and print as two hex digits.
        const auto b = static_cast<unsigned char>(c);
        // Printable ASCII passes as is; control bytes, bytes from 0x7F and the backslash itself
        // print as \xNN, so a literal backslash cannot be mistaken for an escape. A tab prints as
        // \x09, and each of the three bytes of a UTF-8 Hangul syllable is escaped on its own.
        if (b >= 0x20 && b < 0x7F && b != '\\')
            std::fputc(b, stderr);
        else
            std::fprintf(stderr, "\\x%02x", b);
    }
    std::fputc('\n', stderr);
    // abort ends the process by signal without running destructors or exit handlers, so the state
    // that broke the rule is left as it was.
    std::abort();
}

// The header 81A100 comes first, since callers take front() as the header. The amounts agree with
// each other: bal_incm 110000000 = netpl 100000000 + incm_adj_prof 20000000 - incm_adj_loss
// 10000000, and calcul_tx 10000000 is 10% of ass_stdamt 100000000. The 83A102 line with seqno
// 999999 repeats the single item's 20000000, which is also incm_adj_prof. Items left out of a map,
// and all of 83A112 and 83A115, are left to the line builder.
std::vector<std::string> regularReturn(lb::LineBuilder& b, const std::string& busnid)
{
    // The braced list keeps the record order of the return.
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
    // busnid lands in resid_busnid, one of the return's key columns, so calls with different ids
    // give different returns. The 81A250 header is followed by two 83A250 lines whose items are
    // all left to the line builder.
    return {b.line("81A250", {{"txtp_cd", "31"}, {"ass_yymm_fr", "202512"}, {"resid_busnid", busnid},
                              {"rtn_tp", "1"}, {"rtn_serial_no", "1"}, {"serial_no", "1"}, {"txpayer_tp", "1"},
                              {"user_id", "FUZZID01"}, {"main_busntp_cd", "111111"},
                              {"busn_year_fr_dt", "20250101"}, {"busn_year_to_dt", "20251231"}}),
            b.line("83A250", {}), b.line("83A250", {})};
}

namespace {

// Both the X and the Y file start from these items, so their A lines name the same submitter.
const lb::Values StockA = {{"txoff_cd", "123"},           {"submit_dt", "20250310"},       {"submit_user_tp", "2"},
                           {"submit_busnid", "1238112345"}, {"submit_trade_nm", "가나상사"}, {"submit_nm", "홍길동"},
                           {"submit_addr", "서울특별시 중구"}, {"use_hcd", "101"}};

lb::Values holder(const std::string& seqno, const std::string& name, const std::string& id, const std::string& init,
                  const std::string& inc, const std::string& dec, const std::string& end, const std::string& kind)
{
    // init and end each fill both a share count and its matching rate item.
    return {{"txoff_cd", "123"},     {"seqno", seqno},          {"rtn_busnid", "1238112345"},
            {"content_tp_corp", "3"}, {"stk_stkh_tp", "1"},      {"stk_stkh_nm", name},
            {"stk_busnid_resid", id}, {"gicho_jusik", init},     {"gicho_rate_t", init},
            {"inc1", inc},            {"dec1", dec},             {"gimal_jusik", end},
            {"gimal_rate_t", end},    {"rtn_stkhld", kind}};
}

}  // namespace

std::vector<std::string> stockXLines(lb::LineBuilder& b)
{
    // The numbers balance. Capital 50000000 is 10000 shares at face 5000. chng_stk_qty 000004
    // matches the four C40 lines. Holder 000003 goes from 6000 less 500 to 5500, and holder 000004
    // from 4000 plus 500 to 4500, so together they hold 10000 at both the start and the end.
    return {b.line("A40", StockA),
            b.line("B40", {{"txoff_cd", "123"}, {"rtn_busnid", "1238112345"}, {"rtn_trade_nm", "가나상사"},
                           {"rtn_chief_nm", "홍길동"}, {"busn_year_fr_dt", "20240101"}, {"busn_year_to_dt", "20241231"},
                           {"tot_stk_qty_init_ord", "10000"}, {"tot_stk_qty_end_ord", "10000"},
                           {"face_amt_init", "5000"}, {"face_amt_end", "5000"}, {"capt_init", "50000000"},
                           {"capt_end", "50000000"}, {"chng_stk_qty", "000004"}}),
            b.line("C40", {{"txoff_cd", "123"}, {"seqno", "000001"}, {"rtn_busnid", "1238112345"},
                           {"content_tp_corp", "1"}, {"stk_busnid_resid", "AAAAAAAAAAAAA"}, {"gicho_jusik", "10000"},
                           {"gicho_rate_t", "10000"}, {"inc1", "500"}, {"dec1", "500"}, {"gimal_jusik", "10000"},
                           {"gimal_rate_t", "10000"}}),
            b.line("C40", {{"txoff_cd", "123"}, {"seqno", "000002"}, {"rtn_busnid", "1238112345"},
                           {"content_tp_corp", "2"}, {"stk_busnid_resid", "BBBBBBBBBBBBB"}}),
            b.line("C40", holder("000003", "홍길동", "8001011234567", "6000", "0", "500", "5500", "00")),
            b.line("C40", holder("000004", "김철수", "7001011234567", "4000", "500", "0", "4500", "01"))};
}

std::vector<std::string> stockYLines(lb::LineBuilder& b)
{
    // rtn_trns_cnt 2 matches the two C41 lines of 500 shares each. The second line names the same
    // id and name as holder 000003 of the X file.
    return {b.line("A41", StockA),
            b.line("B41", {{"txoff_cd", "123"}, {"rtn_busnid", "1238112345"}, {"rtn_trade_nm", "가나상사"},
                           {"rtn_chief_nm", "홍길동"}, {"busn_year_fr_dt", "20240101"}, {"busn_year_to_dt", "20241231"},
                           {"rtn_stk_tp", "1"}, {"rtn_trns_cnt", "2"}}),
            b.line("C41", {{"txoff_cd", "123"}, {"seqno", "000001"}, {"rtn_busnid", "1238112345"},
                           {"busnid_taker", "AAAAAAAAAAAAA"}, {"trns_stk_cnt", "500"}}),
            b.line("C41", {{"txoff_cd", "123"}, {"seqno", "000002"}, {"rtn_busnid", "1238112345"},
                           {"busnid_taker", "8001011234567"}, {"taker_nm", "홍길동"}, {"trns_dt", "20240601"},
                           {"take_dt", "20200101"}, {"trns_stk_cnt", "500"}})};
}
