// Sum checks of forms A207 to A214: the sheets and the real-estate totals of the reduction for
// relocating factories and head offices, the reserve for losses on treasury shares, the
// depreciation of special-depreciation assets by both methods, and the debt-to-equity
// conversion.
#include <vector>

#include "checks/DBChecks.h"
#include "checks/sum/SumFrame.h"

// Fewer sheets of real estate than base sheets is no error.
bool UDF_DBSum_A207(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    // Compares the page count of the statement table bnak1961 with that of the real-estate table
    // bnak1962 and labels the two counts in the message with the given pieces.
    return sum::pageCountCheck(ErrSeq, ErrInsertSQL, Keys, "83", "A207", "A207(채무면제명세서)", "bnak1961",
                               "bnak1962", "세액감면계산서 페이지 수(", "양도.취득내역 페이지 수(", true);
}

// Every page carries one total row per kind of property: 1 the property before the
// relocation (its transfer and acquisition prices), 2 the property after it (its acquisition
// price); rows of another kind need only their total row.
bool UDF_DBSum_A207_2(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    const std::string form = "A207(공장및본사를수도권외지역이전 법인감면세액계산서 부동산양도,취득내역";
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"84", "A207", form, 0, false, false});
    return c.run([&] {
        // kindGroups groups the rows of each page by kind; Sums and Totals hold the columns in the
        // order given, so index 0 is trns_amt and index 1 is take_real_amt.
        for (const sum::TKindGroup& g : sum::kindGroups(c, "bnak1962", {"trns_amt", "take_real_amt"})) {
            const std::string group = "[" + std::to_string(g.Page) + "]페이지";
            const std::string kind = "구분(" + std::to_string(g.Kind);
            // A group without its total row has nothing to compare against, so only the missing
            // total is reported and the loop moves on to the next group.
            if (!g.Totals) {
                c.fail("A207(" + form + " " + group + "의 " + kind + ")의 계('999999') 금액이 없습니다.");
                continue;
            }
            // Compares one column's line sum with the same column of the group's total row. For
            // example, kind 1 lines of 400 and 600 in trns_amt against a total of 1000 report
            // nothing, while a total of 900 reports both figures.
            const auto compare = [&](size_t Column, const char* Item) {
                if (g.Sums[Column] != (*g.Totals)[Column])
                    c.fail(form + " 서식의 " + group + " " + kind + Item +
                           stored::amountText(g.Sums[Column]) + ")과 계('999999') 금액(" +
                           stored::amountText((*g.Totals)[Column]) + ")이 일치하지 않습니다.");
            };
            if (g.Kind == 1) {
                compare(0, ")의 이전전공장_양도가액_실지거래액 합계(");
                compare(1, ")의 이전전공장_취득가액등 합계(");
            } else if (g.Kind == 2) {
                // Kind 2 is checked on the acquisition column only, so its trns_amt values are
                // never compared; kinds other than 1 and 2 pass once their total row exists.
                compare(1, ")의 이전후공장_실지취득(예정)가액 합계(");
            }
        }
    });
}

namespace {

// The total row of a line table against its other rows, with a message of its own when it is
// missing; Head + label + "의 합계금액(" names a column.
sum::TTotalRule markedTotal(const char* Table, const std::string& Head,
                            const std::vector<sum::TLabelledColumn>& Columns, std::string Join,
                            std::string MissingTotal, const std::string& Marker) {
    // Splits the table by the marker on seqno: the detail rows are summed with every marker row
    // left out, and the total rows are those carrying the marker. A different marker, such as
    // "000001" for A211, changes both sides at once.
    return {.Table = Table,
            .Columns = sum::labelledColumns(Head, Columns, "의 합계금액("),
            .MissingTotal = std::move(MissingTotal),
            .Join = std::move(Join),
            .DetailWhere = " and seqno <> '" + Marker + "' ",
            .TotalWhere = " and seqno = '" + Marker + "' "};
}

}  // namespace

bool UDF_DBSum_A210(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    const std::string form = "A210(자사주처분손실준비금명세서_익금산입에따른조정)";
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"84", "A210", form, 1});
    return c.run([&] {
        // The rule is kept in a variable so that one column's message can be replaced before it
        // runs. labelledColumns keeps the order of the list, so index 4 is the fifth entry,
        // revn_inc_amt_tagt; reordering the list changes which message gets replaced.
        sum::TTotalRule rule = markedTotal("bnak1966", form + " 서식의  ",
                                           {{"setup_amt", "설정액"},
                                            {"loss_no_amt", "손금불산입액"},
                                            {"incm_adj_loss", "손금산입액"},
                                            {"bf_revn_inc_amt", "직전연도까지의익금산입액"},
                                            {"revn_inc_amt_tagt", "익금산입대상"},
                                            {"af_revn_inc_amt_list_corp", "당기익금산입액_자사주처분손실"},
                                            {"af_revn_inc_amt_prd_after", "당기익금산입액_기간경과분"},
                                            {"af_revn_inc_amt_etc", "당기익금산입액_기타"},
                                            {"af_revn_inc_amt_tot", "당기익금산입액_계"}},
                                           ")과 합계('999999') 금액(",
                                           form + " 서식의 합계('999999') 금액이 없습니다.", "999999");
        // The fifth message spells the form's name differently from the other eight.
        rule.Columns[4].First =
            "A210(합자사주처분손실준비금명세서_익금산입에따른조정) 서식의  익금산입대상의 합계금액(";
        // Runs the edited rule: each of the nine columns is summed over the rows other than
        // "999999" and compared with the "999999" row.
        sum::totalRule(c, rule);
    });
}

// The grand total of the two depreciation statements stands in the row "000001"; every other
// row, "999999" included, is a detail row.
bool UDF_DBSum_A211(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    const std::string form = "A211(감가상각특례자산 감가상각비조정명세서(정률법))";
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"83", "A211", form, 1});
    return c.run([&] {
        // Compares the 23 listed columns of bnak1967 against the "000001" row, and reports the
        // message given here when that row is absent.
        sum::totalRule(c, markedTotal("bnak1967", form + " 서식의 ",
                                      {{"asst_eprd_curr_amt", "대차대조표자산가액_기말현재액"},
                                       {"asst_defr_tot", "대차대조표자산가액_감가상각누계액"},
                                       {"asst_nodefr_remaind", "대차대조표자산가액_미상각잔액"},
                                       {"comp_cal_depr_cost", "회사계산감가상각비"},
                                       {"bf_eprd_prnt_depr_rt_tot", "전기말신고조정감가상각비누계"},
                                       {"capt_expns", "자본적지출액"},
                                       {"pre_depr_tot", "전기말의제상각누계액"},
                                       {"pre_end_reject_tot", "전기말부인누계"},
                                       {"adjustment_tot", "가감계"},
                                       {"cur_calcul_depr", "당기산출상각액"},
                                       {"take_price_bf_eprd", "취득가액_전기말현재취득가액"},
                                       {"take_price_curr_addup_amt", "취득가액_당기회사계산증가액"},
                                       {"take_price_curr_capt_expns", "취득가액_당기자본적지출액"},
                                       {"take_price_tot", "취득가액계"},
                                       {"curr_allow_limit_defr", "당기상각시인범위액"},
                                       {"corp_cal_defr_amt", "회사계상상각액"},
                                       {"rtn_loss_calcul_amt", "신고조정손금산입액"},
                                       {"corp_depr_tot", "회사의상각액계"},
                                       {"bal_amt", "차감액"},
                                       {"lowest_tx_apply_defr", "최저한세적용에따른감가상각부인액"},
                                       {"defr_reject_amt", "상각부인액"},
                                       {"curr_deemed_defr_amt", "당기의제상각액"},
                                       {"deemed_defr_tot", "의제상각누계"}},
                                      ")과 총계('000001') 금액(",
                                      form + " 서식의 총계('000001') 금액이 없습니다.", "000001"));
    });
}

bool UDF_DBSum_A212(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    const std::string form = "A212(감가상각특례자산 감가상각비조정명세서(정액법))";
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"83", "A212", form, 1});
    return c.run([&] {
        // Uses the same marker and message pieces as A211 against bnak1968 with its own 20
        // columns; the head ends in two spaces, and each message is head + label + "의 합계금액(".
        sum::totalRule(c, markedTotal("bnak1968", form + " 서식의  ",
                                      {{"asst_eprd_curr_amt", "대차대조표자산가액_기말현재액"},
                                       {"asst_defr_tot", "대차대조표자산가액_감가상각누계액"},
                                       {"asst_nodefr_remaind", "대차대조표자산가액_미상각잔액"},
                                       {"defr_pre_end_amt", "회사계산상각비_전기말누계액"},
                                       {"defr_curr_cost", "회사계산상각비_당기상각비"},
                                       {"defr_curr_tot", "회사계산상각비_당기말누계"},
                                       {"exp_pre_end_amt", "자본적지출액_전기말누계"},
                                       {"exp_curr_exp_amt", "자본적지출액_당기지출액"},
                                       {"exp_tot", "자본적지출액_합계액_감가상각누계액"},
                                       {"take_price", "취득가액_감가상각누계액"},
                                       {"curr_calcul_defr", "당기산출상각액_감가상각누계액"},
                                       {"curr_allow_limit_defr", "당기상각시인범위액_감가상각누계액"},
                                       {"corp_cal_defr_amt", "회사계상상각액_감가상각누계액"},
                                       {"rtn_loss_calcul_amt", "신고조정손금산입액_감가상각누계액"},
                                       {"corp_depr_tot", "회사의상각액계"},
                                       {"bal_amt", "차감액"},
                                       {"lowest_tx_apply_defr", "최저한세적용에따른감가상각부인액"},
                                       {"defr_reject_amt", "상각부인액"},
                                       {"pre_end_reject_tot", "전기말부인누계"},
                                       {"deemed_defr_tot", "의제상각누계액"}},
                                      ")과 총계('000001') 금액(",
                                      form + " 서식의 총계('000001') 금액이 없습니다.", "000001"));
    });
}

bool UDF_DBSum_A213(int&, const std::string&, const TKeys&) { return true; }

bool UDF_DBSum_A214(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    // Compares the page counts of the debt-relief parties table bnak1970 and the relief-details
    // table bnak1971, passing no final flag, unlike A207.
    return sum::pageCountCheck(ErrSeq, ErrInsertSQL, Keys, "83", "A214", "A214(출자전환채무면제명세서)",
                               "bnak1970", "bnak1971", "채무면제법인 및 채권자 페이지 수(",
                               "채무면제내역 페이지 수(");
}
