// Relation checks of the financial restructuring report A187 (names and dates of its year's
// repayment, when no statement of repayments A188 carries the totals), of that statement A188
// (its totals against A187) and of the investment-loss reserve A203 (its four amounts against
// the two investment-loss reserves of A108 together).
#include "checks/DBChecks.h"
#include "checks/relation/RelationFrame.h"
#include "base/comlib.h"
#include "platform/Text.h"

namespace {

using rel::num;
using rel::TRow;

// Each label is used both as the check's caption and as the head of its messages, so it ends in a
// space and the captions are appended directly.
const std::string A187 = "A187(재무구조개선계획이행보고서) 서식의 ";
const std::string A188 = "A188(금융기관부채상환(예정)명세서) 서식의 ";
const std::string A203 = "A203(투자손실준비금조정명세서) 서식의 ";
// Names both of A108's investment-loss reserves, because every A203 amount below is compared with
// the two reserve columns together rather than with one.
const std::string BothReserves = "A108(특별비용조정명세서) 서식의 기업구조조정전문회사 투자손실준비금 또는, 부동산투자회사 투자손실준비금의 ";

// Text holding only whitespace counts as blank, so a date of spaces is reported as missing, not as
// invalid.
bool blank(const std::string& s) { return zur::trim(s).empty(); }

// An amount repaid with its date: the date is asked for when the amount is not 0 and must
// then be a valid date as read.
void dateRule(rel::TRelCheck& c, const TRow& r, const char* Amount, const char* Date, const std::string& AmountCaption,
              const std::string& DateCaption, const std::string& DateItem) {
    // A negative amount also asks for a date; only an amount of exactly 0 needs none.
    const int64_t v = r.amount(Amount);
    if (v == 0) return;
    const std::string d = r.text(Date);
    // Blankness is tested first, so a missing date gets the missing-date message and never reaches
    // UDF_ChkDate; any other date that UDF_ChkDate rejects is quoted back in its message.
    if (blank(d))
        c.fail("83", A187 + AmountCaption + "(" + num(v) + ")에 대한 " + DateCaption + "가 입력되지 않았습니다.");
    else if (UDF_ChkDate(d) != 0)
        c.fail("83", A187 + DateItem + "(" + d + ")를 " + "확인하십시오.");
}

}  // namespace

// The check's result is whatever c.run returns for the lambda, which records failures through
// c.fail.
bool UDF_RepRel_A187(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A187", A187);
    return c.run([&] {
        // With the totals of A188 the amounts are tested by the check of A188.
        if (c.read(" select 1 as found from bnak1876 where" + ReturnKeyCondition + " and seqno = '999999' ").found()) return;
        const TRow r = c.read(" select af_bank_agency_nm, af_debt_dt, af_debt_amt, af_rede_expt_dt, af_rede_expt_amt, af_rede_dt, "
                              "        af_rede_amt from bnak1875 where" + ReturnKeyCondition + " order by rowid ");
        // Any one nonzero amount asks for the bank name. For example, amounts 0, 0 and 5,000,000
        // with a blank name give this message once.
        if ((r.amount("af_debt_amt") != 0 || r.amount("af_rede_expt_amt") != 0 || r.amount("af_rede_amt") != 0) &&
            blank(r.text("af_bank_agency_nm")))
            c.fail("83", A187 + "당년상환액(부채금액, 상환예정금액, 상환금액)에 대한 금융기관명이 입력되지 않았습니다.");
        // The three pairs are tested independently, so one row can give up to three date messages.
        dateRule(c, r, "af_debt_amt", "af_debt_dt", "부채금액", "차입일자", "당년상환액_차입일자");
        dateRule(c, r, "af_rede_expt_amt", "af_rede_expt_dt", "상환예정금액", "상환예정일자", "당년상환액_상환예정일자");
        dateRule(c, r, "af_rede_amt", "af_rede_dt", "상환금액", "상환일자", "당년상환액_상환일자");
    });
}

bool UDF_RepRel_A188(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A188", A188);
    return c.run([&] {
        // Only the totals line is read; its three totals are compared with A187's repayment
        // columns below.
        const TRow t = c.read(" select af_debt_amt, af_rede_expt_amt, af_rede_amt from bnak1876 where" + ReturnKeyCondition +
                              " and seqno = '999999' order by rowid ");
        const std::string ending = ")과 일치하지 않습니다.";
        // Each entry gives an A188 total, the A187 column it must equal, and the message pieces
        // that go before and after the two numbers; the long text is the message for a missing
        // form.
        rel::repeatedOn(c, " select af_debt_amt, af_rede_expt_amt, af_rede_amt from bnak1875 where" + ReturnKeyCondition + " order by rowid ",
                        A188 + "부채금액_합계, 상환예정금액_합계, 상환금액_합계와 일치하는 " + A187 +
                            "당년상환액_부채금액, 당년상환액_상환예정금액, 당년상환액_상환금액이 없거나, 서식이 없습니다.",
                        {{t.amount("af_debt_amt"), "af_debt_amt", A188 + "부채금액_합계(", ")가 " + A187 + "당년상환액_부채금액(", ending},
                         {t.amount("af_rede_expt_amt"), "af_rede_expt_amt", A188 + "상환예정금액_합계(",
                          ")가 " + A187 + "당년상환액_상환예정금액(", ending},
                         {t.amount("af_rede_amt"), "af_rede_amt", A188 + "상황금액_합계(", ")가 " + A187 + "당년상환액_상황금액(", ending}});
    });
}

bool UDF_RepRel_A203(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A203", A203);
    return c.run([&] {
        const TRow a = c.read(" select comp_addup_amt, lim_over_amt, lowest_tx_apply, incm_adj_loss from bnak1956 where" +
                              ReturnKeyCondition + " order by rowid ");
        // The four amounts feed both the guard below and the comparison entries.
        const int64_t booked = a.amount("comp_addup_amt"), over = a.amount("lim_over_amt"), minimum = a.amount("lowest_tx_apply"),
                      deducted = a.amount("incm_adj_loss");
        // When none of the four amounts is above 0 (for example 0, 0, 0, 0), A108 is not consulted
        // at all.
        if (!rel::anyAbove0({booked, over, minimum, deducted})) return;
        const std::string ending = ")과 일치하지 않습니다.";
        // Each entry also names the real-estate reserve column beside the restructuring one. The
        // last entry ends its message with ")와" instead of the shared ending.
        rel::repeatedOn(
            c,
            " select structure_adj_corp_cal, estate_invest_corp_cal, structure_adj_lim_over, estate_invest_lim_over, "
            "        structure_adj_lowest_tx_apply, estate_invest_lowest_tx_apply, structure_adj_loss_tot, estate_invest_loss_tot "
            "   from bnak1759 where" + ReturnKeyCondition + " order by rowid ",
            A203 + "회사계상액, 한도초과액, 최저한세적용에따른손금부인액, 손금산입액과 일치하는 " + BothReserves +
                "회사계상액, 한도초과액, 최저한세적용손금부인액, 손금산입계가 없거나, 서식이 없습니다.",
            {{booked, "structure_adj_corp_cal", A203 + "회사계상액(", ")이 " + BothReserves + "회사계상액(", ending, "estate_invest_corp_cal"},
             {over, "structure_adj_lim_over", A203 + "한도초과액(", ")이 " + BothReserves + "한도초과액(", ending, "estate_invest_lim_over"},
             {minimum, "structure_adj_lowest_tx_apply", A203 + "최저한세적용에 따른 손금부인액(", ")이 " + BothReserves + "최저한세적용손금부인액(",
              ending, "estate_invest_lowest_tx_apply"},
             {deducted, "structure_adj_loss_tot", A203 + "손금산입액(", ")이 " + BothReserves + "손금산입계액(", ")와 일치하지 않습니다.",
              "estate_invest_loss_tot"}});
    });
}
