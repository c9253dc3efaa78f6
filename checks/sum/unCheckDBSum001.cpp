// Sum checks of the return header (A100), the summary of income adjustments (A102) and the
// statement of capital and reserve adjustments, part B (A103).
#include "checks/DBChecks.h"
#include "checks/sum/FormBaseData.h"
#include "checks/sum/SumFrame.h"
#include "base/comlib.h"
#include "platform/Query.h"

bool UDF_DBSum_A100(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"81", "A100", "A100(법인세 신고공통)", 1});
    bool formsOk = true;
    const bool ran = c.run([&] {
        // Kept for the later date conversions of the run; the date checks themselves do not
        // depend on it.
        DateSeparator = '-';
        formsOk = UDF_CheckFormBaseData(ErrSeq, ErrInsertSQL, Keys);
    });
    return ran && formsOk;
}

bool UDF_DBSum_A102(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"83", "A102", "A102(소득금액조정 합계표)", 1});
    return c.run([&] {
        zur::Query& q = c.q2();
        // Each sum adds the amounts of one kind of adjustment; rows of any other kind count in
        // neither.
        const auto byKind = [](const char* first, const char* second) {
            return std::string(" select sum(case when gubun = '1' then amt else 0 end) ") + first +
                   ", sum(case when gubun = '2' then amt else 0 end) " + second + " from bnak1753 where" +
                   ReturnKeyCondition;
        };
        c.open(q, byKind("amt_1", "amt_2") + " and seqno <> '999999' ");
        const int64_t s1 = stored::amount(q, "amt_1"), s2 = stored::amount(q, "amt_2");
        q.close();

        const bool hasTotal = sum::countRows(c, "bnak1753", " and seqno = '999999' ") > 0;
        if (!hasTotal) {
            c.fail(
                "A102(소득금액조정 합계표) 서식의 익금산입및손금불산입 또는 손금산입및익금불산입 계('999999') 금액이 없습니다.");
            return;
        }
        c.open(q, byKind("amt_2", "amt_3") + " and seqno = '999999' ");
        const int64_t t1 = stored::amount(q, "amt_2"), t2 = stored::amount(q, "amt_3");
        q.close();

        if (s1 != t1)
            c.fail("A102(소득금액조정 합계표) 서식의  익금산입및손금불산입 합계금액(" +
                   stored::amountText(s1) + ")과 계('999999')금액(" + stored::amountText(t1) +
                   ")이 일치하지 않습니다.");
        if (s2 != t2)
            c.fail("A102(소득금액조정 합계표) 서식의 손금산입및익금불산입 합계금액(" +
                   stored::amountText(s2) + ")과 계('999999')금액(" + stored::amountText(t2) +
                   ")이 일치하지 않습니다.");
    });
}

bool UDF_DBSum_A103(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"83", "A103", "A103(자본금과 적립금 조정명세서(을))", 1});
    return c.run([&] {
        sum::totalRule(
            c, {.Table = "bnak1754",
                .Columns = {{"basic_bal", "A103(자본금과 적립금 조정명세서(을)) 서식의 기초잔액합계금액("},
                            {"curr_middle_de",
                             "A103(자본금과 적립금 조정명세서(을))  서식의당기중감소합계금액("},
                            {"curr_middle_inc",
                             "A103(자본금과 적립금 조정명세서(을)) 서식의 당기중증가합계금액("},
                            {"remain_amt", "A103(자본금과 적립금 조정명세서(을)) 서식의  기말잔액합계금액("}},
                .MissingTotal = "A103(자본금과 적립금 조정명세서(을)) 서식의 기초잔액,당기중감소,당기중증가,"
                                "기말잔액 계('999999') 금액이 없습니다."});
    });
}
