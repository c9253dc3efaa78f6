// Sum checks of form A262, the retirement-benefit provision of the faithful-filing return:
// the provision against the wages part and the income adjustments, and the wages part's
// totals line.
#include <vector>

#include "checks/DBChecks.h"
#include "checks/sum/SumFrame.h"
#include "base/ExtNum.h"
#include "base/StrictNum.h"
#include "platform/Query.h"

// The first check reads the provision part, counts the income adjustments and reads the wages
// totals line before it tests anything, so every message can use all of those values.
bool UDF_DBSum_A262(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys,
                     {"83", "A262", "A262(성실중소법인-퇴직급여충당금 조정명세서)", 1, true});
    return c.run([&] {
        // The amounts come back in the order the columns are asked for, which the next line relies
        // on: balance as the deduction, then the cumulative limit, then total wages.
        const std::vector<int64_t> provision =
            sum::readAmounts(c, "bnak2164", {{"bal_amt"}, {"agg_lim_amt"}, {"retr_sup_tot_pay_amt"}}, false,
                             "")
                .Values;
        const int64_t deduction = provision[0], limit = provision[1], wages = provision[2];
        zur::Query& q = c.q2();
        // Only the count of bnak1753 rows under the return's keys is used, and only to test for
        // zero in the deduction check below.
        c.open(q, " select count(1) cnt from bnak1753 where" + ReturnKeyCondition);
        const int32_t adjustments = stored::integer(q, "cnt");
        q.close();
        // Only the totals line '999999' of bnak2165 is read; index 0 is the eligible wages and
        // index 1 the year-end wages.
        const std::vector<int64_t> totals =
            sum::readAmounts(c, "bnak2165", {{"retr_amt"}, {"busn_dt_end_amt"}}, false,
                             " and seqno = '999999' ")
                .Values;
        const int64_t eligible = totals[0], yearEnd = totals[1];

        const std::string form = "A262(퇴직급여충당금조정명세서) 서식의 ";
        // A deduction of zero or more passes whatever the count; a negative one fails only when no
        // row was counted.
        if (deduction < 0 && adjustments == 0)
            c.fail(form + "차감액(" + stored::amountText(deduction) + ")이 " +
                   "음수인 경우 반드시 소득금액조정합계표 서식이 존재하여야 합니다.");
        // There is no tolerance here: the two wage amounts must match to the won.
        if (eligible != wages)
            c.fail(form + "항목(1)퇴직급여지급대상이되는임원또는사용인에게지급한총급여액(" +
                   stored::amountText(wages) + ")은 " +
                   "항목(18)퇴직급여지급대상이되는임원또는사용인에대한급여액_계(" +
                   stored::amountText(eligible) + ")와 같아야 합니다.");
        // The year-end wages, held as a four-decimal fixed-point amount, times 0.2 in extended
        // floating point, cut to whole won.
        const int64_t ceiling = (zur::Curr::fromWhole(yearEnd).toExt() * 0.2L).trunc();
        // Example: year-end wages of 50,000,000 give a ceiling of 10,000,000, so a limit of
        // 9,999,999 fails and a limit of 10,000,000 passes.
        if (ceiling > limit)
            c.fail(form + "누적한도액(" + stored::amountText(limit) + ")은 " +
                   "[항목18]사업연도종료일현재재직중인임원또는사용인의총급여액 계 ×20%(" +
                   stored::amountText(ceiling) + ")보다 크거나 같아야 합니다.");
    });
}

bool UDF_DBSum_A262_2(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    // Built outside run and captured by reference, so it lives for the whole check.
    const std::string form = "84A262(성실중소법인-퇴직급여충당금 조정명세서) 서식의 ";
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys,
                     {"84", "A262", "A262(성실중소법인-퇴직급여충당금 조정명세서)", 1, true});
    return c.run([&] {
        const std::string heads = ")와 계의('999999')인원(", amounts = ")와 계의('999999')금액(";
        // Six columns, in pairs of a head count and an amount for total wages, for wages of those
        // not eligible and for wages of those eligible; each column's third text matches its kind.
        sum::totalRule(
            c, {.Table = "bnak2165",
                .Columns = {{"tot_pay_amt_prsn_cnt", form + "총급여액 인원 합계(", heads},
                            {"tot_pay_amt_amt", form + "총급여액 금액 합계(", amounts},
                            {"retr_not_prsn_cnt",
                             form + "퇴직급여지급대상이아닌임원또는사용인에대한급여액 인원 합계(", heads},
                            {"retr_not_amt",
                             form + "퇴직급여지급대상이아닌임원또는사용인에대한급여액 금액 합계(", amounts},
                            {"retr_prsn_cnt",
                             form + "퇴직급여지급대상이되는임원또는사용인에대한급여액 인원 합계(", heads},
                            {"retr_amt", form + "퇴직급여지급대상이되는임원또는사용인에대한급여액 금액 합계(",
                             amounts}},
                .MissingTotal = form + "총급여액 및 퇴직급여추계액 계('999999')의 자료가 없습니다."});
    });
}
