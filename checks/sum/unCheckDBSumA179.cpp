// Sum checks of forms A179 to A183: the target amounts of the promissory-note credit, the
// business loss reserve, research and human-resource development expenses with their
// increase over the previous years, ship acquisition and the social overhead capital reserve.
#include <vector>

#include "checks/DBChecks.h"
#include "checks/sum/SumFrame.h"
#include "base/StrictNum.h"
#include "platform/Query.h"

namespace {

// The totals line of a line table against its lines, as these forms word it: Head, the
// column's label and Tail name the column; a missing totals line reads 0.
sum::TTotalRule lineTotal(const char* Table, const std::vector<sum::TLabelledColumn>& Columns,
                          const std::string& Head, const std::string& Tail) {
    // Join and Close give the wording shared by A180 to A183. No DetailWhere or TotalWhere is set
    // here, unlike A179, so telling the totals line from the detail lines is left to totalRule.
    return {.Table = Table,
            .Columns = sum::labelledColumns(Head, Columns, Tail),
            .Join = ")가 계(999999) 금액(",
            .Close = ")과 일치하지 않습니다."};
}

}  // namespace

bool UDF_DBSum_A179(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    // Kept in one string because it both names the form in the frame and starts the column's
    // message.
    const std::string form = "A179(기업의 어음제도개선을 위한 공제세액계산서_대상금액)";
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"84", "A179", form, 2});
    return c.run([&] {
        // Here the totals line is the row with asset type code '7' rather than a serial, and every
        // other code counts as a detail row, as the two conditions below set.
        sum::totalRule(c, {.Table = "bnak2139",
                           .Columns = {{"ass_amt", form + " 서식의 대상금액_합계("}},
                           .Join = ")와 대상금액의 계 금액(",
                           .DetailWhere = " and ass_tp_cd <> '7' ",
                           .TotalWhere = " and ass_tp_cd = '7' ",
                           .TextFirst = true});
    });
}

bool UDF_DBSum_A180(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"84", "A180", "A180(사업손실준비금명세서)", 1});
    return c.run([&] {
        // Eight columns of bnak1863, each with the label its message shows. Head, label and Tail
        // together name each column, as in "...조정의 설정액 합계(" for setup_amt.
        sum::totalRule(c, lineTotal("bnak1863",
                                    {{"setup_amt", "설정액"},
                                     {"loss_no_amt", "손금불산입액"},
                                     {"incm_adj_loss", "손금산입액"},
                                     {"bf_revn_inc_amt", "직전연도까지의익금산입액"},
                                     {"revn_inc_amt_tagt", "익금산입대상"},
                                     {"af_revn_inc_amt_defic_amt", "당기익금산입액_결손금"},
                                     {"af_revn_inc_amt_prd_after", "당기익금산입액_기간경과분"},
                                     {"af_revn_inc_amt_tot", "당기익금산입액_계"}},
                                    "A180(사업손실준비금명세서) 서식 익금산입에 따른 조정의 ", " 합계("));
    });
}

bool UDF_DBSum_A181(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"83", "A181", "A181(연구및인력개발비 명세서)", 1});
    return c.run([&] {
        // Nine columns of bnak1864. Three of them, amt_tot, amt_sub_tot and sm_amt, are read again
        // from its totals line by A181_2 below.
        sum::totalRule(
            c, lineTotal("bnak1864",
                         {{"amt6", "(6)"},
                          {"amt7", "(7)"},
                          {"amt8", "(8)"},
                          {"amt9", "(9)"},
                          {"amt10", "(10)"},
                          {"amt_tot", "(6+7+8+9+10+11의 합)"},
                          {"amt_sub_tot", "(소계의 합)"},
                          {"sm_amt", "(중소기업위탁비용의 합)"},
                          {"match_edu_cost", "(맞춤형교육비용의 합)"}},
                         "A181(연구및인력개발비 명세서) 서식 당해연도의연구및인력개발비발생명세의 금액",
                         "의 합계("));
    });
}

namespace {

// Prefix shared by every message of the increase part, both those raised in increase() and those
// in A181_2.
const std::string A181Increase = "A181(연구및인력개발비 명세서) 서식 연구및인력개발비의증가발생액의계산의 ";

// The increase of one kind of expenses: the year's subtotal less the average of the previous
// four years, or 0 when that average is 0. Kind names the expenses ("일반비용"), Item the
// subtotal of the year's lines ("금액(11)소계").
void increase(sum::TSumCheck& c, const std::string& Kind, int64_t Increase, const std::string& Item,
              int64_t Subtotal, int64_t Average) {
    // Opens the increase's parenthesis with its amount; both messages below continue from it.
    const std::string head = A181Increase + "증가발생금액_" + Kind + "(" + stored::amountText(Increase);
    // With a nonzero average, the increase must equal the subtotal less the average exactly.
    // Subtotal 500 and average 300 require 200. Subtotal 100 and average 300 require -200, since
    // nothing here clamps a negative result.
    if (Average != 0) {
        if (Increase != zur::checkedSub(Subtotal, Average))
            c.fail(head + ")이 " + "당해연도의연구및인력개발비발생명세의 " + Item + "의 합계(" +
                   stored::amountText(Subtotal) + ")" + " - " + "직전4년간연평균발생액_" + Kind + "(" +
                   stored::amountText(Average) + ")과 일치하지 않습니다.");
    } else if (Increase != 0) {
        // With an average of 0 the increase must be 0 whatever the subtotal, so subtotal 500,
        // average 0 and increase 500 fails.
        c.fail(head + ")은 " + "당해연도의연구및인력개발비발생명세의 직전4년간연평균발생액_" + Kind + "(" +
               stored::amountText(Average) + ")이 '0'일때 '0'이 아니면 오류입니다.");
    }
}

}  // namespace

// Runs under the same form name as A181 but with data code "84" and frame number 2. It compares
// stored values across two tables rather than lines against a totals line.
bool UDF_DBSum_A181_2(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"84", "A181", "A181(연구및인력개발비 명세서)", 2});
    return c.run([&] {
        // Reads the totals line of the year's lines (seqno '999999'); Values keeps the order of
        // the column list.
        const std::vector<int64_t> year =
            sum::readAmounts(c, "bnak1864", {{"amt_tot"}, {"amt_sub_tot"}, {"sm_amt"}}, false,
                             " and seqno = '999999' ")
                .Values;
        // Named after the form's item numbers: amt_tot is (13), amt_sub_tot (11) and sm_amt (12).
        // Reordering the column list above without these indices would swap them.
        const int64_t t13 = year[0], t11 = year[1], t12 = year[2];
        // Reads the increase part from bnak1865 with no extra condition.
        const std::vector<int64_t> part = sum::readAmounts(c, "bnak1865",
                                                           {{"incr_occur_amt"},
                                                            {"incr_occur_gen_amt"},
                                                            {"bf_busn_year_gen_avg_amt"},
                                                            {"incr_occur_sm_amt"},
                                                            {"bf_busn_year_sm_avg_amt"},
                                                            {"af_tot_entpri_exmpt_ass"}},
                                                           false, "")
                                              .Values;
        // Bound by position to the six columns listed just above, so both lists must change
        // together.
        const int64_t total = part[0], general = part[1], generalAverage = part[2], entrusted = part[3],
                      entrustedAverage = part[4], target = part[5];

        // General expenses are set against subtotal (11) and those entrusted to small firms
        // against (12), each with its own four-year average.
        increase(c, "일반비용", general, "금액(11)소계", t11, generalAverage);
        increase(c, "중소위탁비용", entrusted, "금액(12)중소위탁비용", t12, entrustedAverage);
        // The increase total must equal the two increases added, also when both are 0.
        if (zur::checkedAdd(general, entrusted) != total)
            c.fail(A181Increase + "증가발생금액_합계(" + stored::amountText(total) + ")는 " +
                   " 항목(20)증가발생금액_일반비용(" + stored::amountText(general) + ")" + " + " +
                   "항목(21)증가발생금액_중소위탁비용(" + stored::amountText(entrusted) +
                   ")과 일치하지 않습니다.");
        // The target is tested only when positive; a target of 0 or a negative entry passes
        // whatever t13 holds.
        if (target > 0 && target != t13)
            c.fail(A181Increase + "해당연도총발생금액공제_중소기업외_대상금액(" + stored::amountText(target) +
                   ")이 " + "당해연도의연구및인력개발비발생명세의 금액(13)의 합계(" +
                   stored::amountText(t13) + ")와 일치하지 않습니다.");
    });
}

// The former ships are not tested while none of their amounts is entered.
bool UDF_DBSum_A182(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    // Same frame header as A182_2: both check under the same form name, each on its own table.
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys,
                     {"83", "A182", "A182(선박취득명세(계획)서_종전선박양도내용)", 2});
    return c.run([&] {
        sum::TTotalRule rule =
            lineTotal("bnak1866",
                      {{"old_trns_amt", "종전선박_양도가액"},
                       {"old_ledger_amt", "종전선박_장부가액"},
                       {"old_trns_gain", "종전선박_양도차익"}},
                      "A182(선박취득명세(계획)서) 서식 종전선박양도내용의 금액(6)의 ", "의 합계(");
        // lineTotal leaves this unset, so only this rule switches it on; A182_2 keeps what
        // lineTotal gives.
        rule.SkipWhenAllZero = true;
        sum::totalRule(c, rule);
    });
}

bool UDF_DBSum_A182_2(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys,
                     {"83", "A182", "A182(선박취득명세(계획)서_종전선박양도내용)", 2});
    return c.run([&] {
        // One column with an empty label and an empty Tail, so Head alone carries the wording
        // before the amount.
        sum::totalRule(
            c, lineTotal("bnak1867", {{"new_take_amt", ""}},
                         "A182(선박취득명세(계획)서) 서식 _새로운선박취득내용의 취득(할)금액의  합계(", ""));
    });
}

bool UDF_DBSum_A183(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys,
                     {"84", "A183", "A183(사회간접자본투자준비금 명세서_익금산입액 조정)", 2});
    return c.run([&] {
        // Sixteen columns of bnak1869 against its totals line, each label wrapped in the same Head
        // and Tail.
        sum::totalRule(
            c, lineTotal("bnak1869",
                         {{"setup_amt", "설정액"},
                          {"book_resv_basic_remaind", "장부상준비금기초잔액"},
                          {"resv_returned", "기중준비금환입액"},
                          {"resv_denial_tot", "준비금부인누계액"},
                          {"bal_duedt_in_invest_amt", "차감액_3년미경과_투자금액상당액"},
                          {"bal_duedt_in_use_not", "차감액_3년미경과_미사용분"},
                          {"bal_duedt_after_invest_amt", "차감액_3년경과_투자금액상당액"},
                          {"bal_duedt_after_resv", "차감액_3년경과_기타준비금"},
                          {"revn_inc_adj_tot", "익금산입액조정_계"},
                          {"invest_amt_returned_1", "투자금액_환입할금액_1차연도"},
                          {"invest_amt_returned_2", "투자금액_환입할금액_2차연도"},
                          {"invest_amt_returned_3", "투자금액_환입할금액_3차연도"},
                          {"invest_amt_returned_tot", "투자금액_환입할금액_계_합"},
                          {"returned_tot", "환입할금액계_합"},
                          {"corp_returned", "회사환입액_합"},
                          {"little_over_returned", "과소환입액과다환입_합"}},
                         "A183(사회간접자본투자준비금 명세서) 서식 _익금산입액 조정의 ", "의  합계("));
    });
}
