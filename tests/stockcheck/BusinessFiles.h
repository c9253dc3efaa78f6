// The X file and the Y file of one clean business, made with the line builder: 10,000 common
// shares at 5,000 won, one shareholder transfers 500 shares to another during 2024.
#pragma once

#include "tests/stockcheck/StockFixture.h"

namespace stocktest {

// Each member holds the field values of one line, keyed by field name, and xLines and yLines turn
// them into text. A test can change one value, as the driver tests do with transferTotal or buyer,
// and write the pair again.
struct BusinessFiles {
    // Submitter kind 2 with no agent number, which the submitter check accepts. The same values
    // open both files.
    Values a = {{"txoff_cd", "123"},       {"submit_dt", "20250310"},     {"submit_user_tp", "2"},
                {"submit_busnid", "1238112345"}, {"submit_trade_nm", "가나상사"}, {"submit_nm", "홍길동"},
                {"submit_addr", "서울특별시 중구"}, {"use_hcd", "101"}};
    // The counts balance: 10,000 shares at 5,000 give the capital of 50,000,000 at both ends.
    // chng_stk_qty announces the four C40 lines that xLines builds.
    Values b40 = {{"txoff_cd", "123"},          {"rtn_busnid", "1238112345"},     {"rtn_trade_nm", "가나상사"},
                  {"rtn_chief_nm", "홍길동"},     {"busn_year_fr_dt", "20240101"},  {"busn_year_to_dt", "20241231"},
                  {"tot_stk_qty_init_ord", "10000"}, {"tot_stk_qty_end_ord", "10000"}, {"face_amt_init", "5000"},
                  {"face_amt_end", "5000"},      {"capt_init", "50000000"},        {"capt_end", "50000000"},
                  {"chng_stk_qty", "000004"}};
    // These are the sums of the two holders below: 6,000 + 4,000 at the start, 500 moved in and
    // out, and 5,500 + 4,500 at the end.
    Values total = {{"txoff_cd", "123"}, {"seqno", "000001"}, {"rtn_busnid", "1238112345"}, {"content_tp_corp", "1"},
                    {"stk_busnid_resid", "AAAAAAAAAAAAA"}, {"gicho_jusik", "10000"}, {"gicho_rate_t", "10000"},
                    {"inc1", "500"}, {"dec1", "500"}, {"gimal_jusik", "10000"}, {"gimal_rate_t", "10000"}};
    Values subtotal = {{"txoff_cd", "123"}, {"seqno", "000002"}, {"rtn_busnid", "1238112345"},
                       {"content_tp_corp", "2"}, {"stk_busnid_resid", "BBBBBBBBBBBBB"}};
    // 6,000 - 500 = 5,500 shares. Its number is the taker number on the Y file's transfer line, so
    // this 500 must match that line's count.
    Values seller = {{"txoff_cd", "123"},   {"seqno", "000003"},        {"rtn_busnid", "1238112345"},
                     {"content_tp_corp", "3"}, {"stk_stkh_tp", "1"},      {"stk_stkh_nm", "홍길동"},
                     {"stk_busnid_resid", "8001011234567"}, {"gicho_jusik", "6000"}, {"gicho_rate_t", "6000"},
                     {"dec1", "500"},       {"gimal_jusik", "5500"},    {"gimal_rate_t", "5500"},
                     {"rtn_stkhld", "00"}};
    // Copies the seller and overrides what differs: 4,000 + 500 = 4,500, no decrease, and relation
    // 01 instead of 00.
    Values buyer = with(seller, {{"seqno", "000004"}, {"stk_stkh_nm", "김철수"}, {"stk_busnid_resid", "7001011234567"},
                                 {"gicho_jusik", "4000"}, {"gicho_rate_t", "4000"}, {"dec1", "0"}, {"inc1", "500"},
                                 {"gimal_jusik", "4500"}, {"gimal_rate_t", "4500"}, {"rtn_stkhld", "01"}});
    // rtn_trns_cnt announces the two C41 lines that yLines builds.
    Values b41 = {{"txoff_cd", "123"},         {"rtn_busnid", "1238112345"},    {"rtn_trade_nm", "가나상사"},
                  {"rtn_chief_nm", "홍길동"},    {"busn_year_fr_dt", "20240101"}, {"busn_year_to_dt", "20241231"},
                  {"rtn_stk_tp", "1"},          {"rtn_trns_cnt", "2"}};
    // trns_stk_cnt must equal the sum of the transfer lines, 500. Setting it to 400 gives the
    // total error the driver test expects.
    Values transferTotal = {{"txoff_cd", "123"}, {"seqno", "000001"}, {"rtn_busnid", "1238112345"},
                            {"busnid_taker", "AAAAAAAAAAAAA"}, {"trns_stk_cnt", "500"}};
    Values transfer = {{"txoff_cd", "123"},   {"seqno", "000002"},     {"rtn_busnid", "1238112345"},
                       {"busnid_taker", "8001011234567"}, {"taker_nm", "홍길동"}, {"trns_dt", "20240601"},
                       {"take_dt", "20200101"}, {"trns_stk_cnt", "500"}};

    // Line order matters: A first, B second, then the C lines. The driver stops when the second
    // line is not a B record.
    std::vector<std::string> xLines(zur::linebuilder::LineBuilder& lb) const {
        return {lb.line("A40", a), lb.line("B40", b40), lb.line("C40", total), lb.line("C40", subtotal),
                lb.line("C40", seller), lb.line("C40", buyer)};
    }
    std::vector<std::string> yLines(zur::linebuilder::LineBuilder& lb) const {
        return {lb.line("A41", a), lb.line("B41", b41), lb.line("C41", transferTotal), lb.line("C41", transfer)};
    }
};

}  // namespace stocktest
