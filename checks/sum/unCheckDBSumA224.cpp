// Sum checks of forms A224 to A233 and A124: the use of the cultural business reserve, the
// proper-purpose reserve, the standard profit of ships, the tax-haven determination per page
// and the transactions with related parties.
#include "checks/DBChecks.h"
#include "checks/sum/SumFrame.h"

bool UDF_DBSum_A224(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    const std::string form = "A224(문화사업준비금사용명세서_투자금액사용내역)";
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"84", "A224", form, 1});
    return c.run([&] {
        // The head ends in " 서식 ", so every label reads as the form name, 서식 and the column label,
        // followed by the amount. The double space inside "사용금액의  합계(" is part of the message text
        // as written.
        const std::string head = form + " 서식 ";
        sum::totalRule(
            c, {.Table = "bnak1998",
                .Columns =
                    {{"invest_amt_1", head + "1차연도_사용금액의  합계(", ")가 1차연도 소계(999999) 금액("},
                     {"invest_amt_2", head + "2차연도_사용금액의  합계(", ")가 2차연도 소계(999999) 금액("},
                     {"invest_amt_3", head + "3차연도_사용금액의  합계(", ")가 3차연도 소계(999999) 금액("}},
                .Close = ")과 일치하지 않습니다."});
    });
}

namespace {

// A routine of one total-row rule over one column, reported under "84" and falling back
// under "83"; First names the column.
bool oneColumnTotal(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys, const char* DocumCd,
                    const std::string& Form, const char* Table, const char* Column,
                    const std::string& First) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"83", DocumCd, Form, 1});
    return c.run([&] {
        sum::totalRule(c, {.DataGb = "84",
                           .Table = Table,
                           .Columns = {{Column, Form + " 서식 " + First}},
                           .Join = ")가 계(999999) 금액(",
                           .Close = ")과 일치하지 않습니다."});
    });
}

}  // namespace

// Sums the amt lines of bnak2134 against its 계(999999) line through the shared one-column routine.
bool UDF_DBSum_A228(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    return oneColumnTotal(ErrSeq, ErrInsertSQL, Keys, "A228", "A228(고유목적사업준비금조정명세서(을))",
                          "bnak2134", "amt", "금액의  합계(");
}

// Checks ship_std_prof of bnak1996 against its 계(999999) line with the same routine; the label
// passed names the column in the message.
bool UDF_DBSum_A231(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    return oneColumnTotal(ErrSeq, ErrInsertSQL, Keys, "A231", "A231(선박표준이익 산출명세서)", "bnak1996",
                          "ship_std_prof", "제출건수의  합계(");
}

bool UDF_DBSum_A233(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    const std::string form = "A233(조세피난처과세조정판정명세서(을))";
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"83", "A233", form, 1});
    return c.run([&] {
        // Works per page rather than over the whole table: each page's four columns are compared
        // with that page's '999999' line. The bracket pieces of Head and MissingHead, closed by
        // "]페이지…" in MissingClose, frame the page number. MissingClose reports a page that lacks
        // those four amounts.
        sum::pageTotalRule(
            c,
            {.Table = "bnak2137",
             .Columns = {{"bef_net_prof", "세전당기순이익 합계 금액 (",
                          ")과 세전당기순이익 계('999999'일때)금액("},
                         {"pay_tx", "납부세액_세액 (", ")과 납부세액_세액 계('999999'일때)금액("},
                         {"etc_pay_tx", "기타국가_세액 금액 (", ")과 기타국가_세액 계('999999'일때)금액("},
                         {"dec_tx", "감소세액_세액 금액 (", ")과 감소세액_세액 계('999999'일때)금액("}},
             .Head = form + " 서식의 [",
             .MissingClose = "]페이지의 세전당기순이익,납부세액_세액,기타국가_세액,감소세액_세액이 없습니다.",
             .MissingHead = form + "  서식의 [",
             .Close = ")와 일치해야 합니다."});
    });
}

bool UDF_DBSum_A124(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    const std::string form = "A124(특수관계자간거래명세서(갑))";
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"83", "A124", form, 1});
    return c.run([&] {
        // labelledColumns builds fourteen columns, seven sales and then seven purchases. Each
        // label is the form prefix, the item name and "의  합계(". For example, "계(매출)" becomes "… 서식
        // 계(매출)의  합계(". MissingTotal reports a table with no 999999 line. The frame files under
        // "83" while the rule reports under "84".
        sum::totalRule(c, {.DataGb = "84",
                           .Table = "bnak1775",
                           .Columns = sum::labelledColumns(form + " 서식 ",
                                                           {{"trade_tot_sal", "계(매출)"},
                                                            {"store_ass_sal", "유형자산_재고자산(매출)"},
                                                            {"rest_tang_sal", "유형자산_기타(매출)"},
                                                            {"intang_sal", "무형자산(매출)"},
                                                            {"serv_contr_sal", "용역(매출)"},
                                                            {"money_lend_sal", "금전대부(매출)"},
                                                            {"rest_sal", "기타(매출)"},
                                                            {"trade_tot_buy", "계(매입)"},
                                                            {"store_ass_buy", "유형자산_재고자산(매입)"},
                                                            {"rest_tang_buy", "유형자산_기타(매입)"},
                                                            {"intang_buy", "무형자산(매입)"},
                                                            {"serv_contr_buy", "용역(매입)"},
                                                            {"money_lend_buy", "금전대부(매입)"},
                                                            {"rest_buy", "기타(매입)"}},
                                                           "의  합계("),
                           .MissingTotal = form + " 서식 제출건수의 합계(999999) 가 없습니다",
                           .Join = ")가 계(999999) 금액(",
                           .Close = ")과 일치하지 않습니다."});
    });
}
