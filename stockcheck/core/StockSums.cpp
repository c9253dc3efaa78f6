// The total checks of the X file and the Y file.
#include "stockcheck/core/StockSums.h"

#include <array>

#include "base/ExtNum.h"
#include "base/StrictNum.h"
#include "base/diverDB.h"
#include "platform/Text.h"
#include "stockcheck/core/StockData.h"
#include "stockcheck/core/StockPeriod.h"
#include "stockcheck/core/StockRules.h"

namespace stock {

namespace {

// Every query in this file opens on this one connection of the data module.
zur::Database& db() { return DataModule1.DB_dIver; }

// The fourteen share columns of the C lines and the labels of their total rules.
struct TColumn {
    const char* column;
    const char* label;
};
// The order here fixes the column order of shareColumnList and the order in which the column rules
// report; each label ends in "(" so a message can append the value and close it with ")".
constexpr std::array<TColumn, 14> ShareColumns = {{
    {"gicho_jusik", "기초주식수의 합계("}, {"inc1", "증가_양수의 합계("},       {"inc2", "증가_유상증자의 합계("},
    {"inc3", "증가_무상증자의 합계("},     {"inc4", "증가_상속의 합계("},       {"inc5", "증가_증여의 합계("},
    {"inc6", "증가_출자전환의 합계("},     {"inc7", "증가_기타의 합계("},       {"dec1", "감소_양도의 합계("},
    {"dec2", "감소_상속의 합계("},         {"dec3", "감소_증여의 합계("},       {"dec4", "감소_감자의 합계("},
    {"dec5", "감소_기타의 합계("},         {"gimal_jusik", "기말주식수의 합계("},
}};

// With summed false the result is "gicho_jusik, inc1, …, gimal_jusik"; with summed true each
// becomes "sum(gicho_jusik) as gicho_jusik", so the aggregate row keeps the plain names that
// fieldInt64(c.column) reads.
std::string shareColumnList(bool summed) {
    std::string out;
    for (const TColumn& c : ShareColumns) {
        const std::string col = c.column;
        // The separator goes in only once out holds a column, so the list has no leading comma.
        out += (out.empty() ? "" : ", ") + (summed ? "sum(" + col + ") as " + col : col);
    }
    return out;
}

// A share ratio stored with two implied decimals as the messages show it: 3340 is "33.4".
std::string ratioText(int64_t r) {
    // Integer division cuts toward zero, so -50 / 100 gives "0" and the sign is lost; the next
    // line restores it for ratios between -1 and 0.
    std::string text = std::to_string(r / 100);
    if (r < 0 && r > -100) text = "-" + text;
    // The fraction is taken as a magnitude: 3340 gives "33" and 40, shown as "33.4"; 305 gives "3"
    // and 5, shown as "3.05"; 1200 gives "12" alone; -50 gives "-0.5".
    int64_t frac = r % 100;
    if (frac < 0) frac = -frac;
    if (frac == 0) return text;
    return text + "." + (frac % 10 == 0 ? std::to_string(frac / 10) : (frac < 10 ? "0" : "") + std::to_string(frac));
}

// Rules 23 and 24: the stored ratio agrees with shares / issued to a tenth of a percent, both
// sides cut: ratio / 10 and shares / issued x 100 x 10, in extended floating point in this
// order.
bool ratioAgrees(int64_t ratio, int64_t shares, int64_t issued) {
    // Both sides are cut to whole tenths of a percent. With shares 1 and issued 3 the right side
    // is 333.33…, cut to 333; ratio 3339 gives 333.9, cut to 333, and agrees; ratio 3340 gives 334
    // and fails. Callers pass a non-zero issued.
    return (zur::Ext(ratio) / 10).trunc() == (zur::Ext(shares) / zur::Ext(issued) * 100 * 10).trunc();
}

// The submitter kind and business number of the A table, read once per run and shared by every
// period.
struct TSubmitter {
    std::string kind, busnid;
};

// The fields are read straight after open, so they come from the first row the query returns.
TSubmitter submitter(const char* table) {
    zur::Query q(db());
    q.setSql(std::string("select submit_user_tp, submit_busnid from ") + table);
    q.open();
    return {q.fieldStr("submit_user_tp"), q.fieldStr("submit_busnid")};
}

// True as soon as one C row has a non-blank end date; the result is the flag handed to
// UDP_ForEachPeriod.
bool perioded(const char* cTable) {
    zur::Query q(db());
    q.setSql(std::string("select busn_year_to_dt from ") + cTable + " where trim(busn_year_to_dt) <> ''");
    q.open();
    return q.recordCount() > 0;
}

// D1 to D5: the dates of listing changes and mergers across the B records of the X file.
void dateRules(TRuleWriter& w) {
    // The B records are walked in end-date order, so "previous" and "next" below follow that
    // order.
    zur::Query q(db());
    q.setSql("select chng_stk_qty, busn_year_to_dt, busn_year_fr_dt, regst_dt, merge_part_dt from bnak1990 "
             "order by busn_year_to_dt");
    q.open();
    const int N = q.recordCount();
    std::string prevRegst, prevMerge, E;
    // k counts records from 1 alongside the cursor so it can be compared with the record count N.
    for (int k = 1; !q.eof(); q.next(), ++k) {
        // E takes the record's own end date for every record but the last, which keeps the value
        // of the record before it; with a single record E stays empty.
        if (k < N) E = q.fieldStr("busn_year_to_dt");
        const std::string Fr = q.fieldStr("busn_year_fr_dt");
        // The previous record's listing-change and merger dates must sort before this record's
        // start date; both sides must be non-empty for the rule to apply.
        if (!prevRegst.empty() && !Fr.empty() && !UDF_NullOrLess(prevRegst, Fr))
            w.fail("B레코드의 상장(등록)변경일(" + prevRegst + ")은 " + "그 다음의 사업연도(시작일자)(" + Fr +
                   ")보다 이전이어야 합니다.");
        if (!prevMerge.empty() && !Fr.empty() && !UDF_NullOrLess(prevMerge, Fr))
            w.fail("B레코드의 합병,분할일(" + prevMerge + ")은 " + "그 다음의 사업연도(시작일자)(" + Fr +
                   ")보다 이전이어야 합니다.");
        const std::string regst = q.fieldStr("regst_dt"), merge = q.fieldStr("merge_part_dt");
        // The previous dates are replaced only after the checks above, so those checks compare
        // against the record before this one.
        prevRegst = regst;
        prevMerge = merge;
        if (!regst.empty() && !UDF_NullOrEqual(regst, E))
            w.fail("B레코드의 상장(등록)변경일(" + regst + ")은 " + "사업연도(종료일자)(" + E + ")와 같아야 합니다.");
        if (!merge.empty() && !UDF_NullOrEqual(merge, E))
            w.fail("B레코드의 합병,분할일(" + merge + ")은 " + "사업연도(종료일자)(" + E + ")와 같아야 합니다.");
        // With two or more B records each record needs at least one of the two dates; trim makes
        // an all-blank date count as missing.
        if (N >= 2 && zur::trim(regst).empty() && zur::trim(merge).empty())
            w.fail("B레코드가 2건 이상 입력되면 상장(등록)변경일(" + regst + "), 합병,분할일(" + merge +
                   ") 중 하나라도 입력되지 않으면 오류입니다.");
    }
}

// Rule 19 of the X file and rule 6 of the Y file: every C line names the B record's
// corporation.
void corporationRule(TRuleWriter& w, const TPeriod& period, const char* cTable, const std::string& BB,
                     const std::string& bName, const std::string& cName) {
    // One failure per C row of the period whose business number differs from BB, naming that row's
    // seqno; the X and Y files pass their own C table and record names.
    zur::Query q(db());
    UDP_OpenPeriod(q, period, period.sql(std::string("select seqno, rtn_busnid from ") + cTable));
    for (; !q.eof(); q.next())
        if (q.fieldStr("rtn_busnid") != BB)
            w.fail(period.text() + "B 레코드[" + bName + "] 신고법인의 사업자등록번호(" + BB + ")와 " + "C 레코드[" +
                   cName + "] 일련번호[" + q.fieldStr("seqno") + "] 신고법인의 사업자등록번호(" +
                   q.fieldStr("rtn_busnid") + ")가 일치하지 않습니다.");
}

// Rules 1 to 24 of the X file for one period.
void periodRules40(TRuleWriter& w, const TPeriod& period, const TSubmitter& a) {
    const std::string PT = period.text();
    zur::Query q(db());
    // The period's B record is read from the first row; its counts and issued shares feed every
    // rule below.
    UDP_OpenPeriod(q, period, period.sql("select chng_stk_qty, tot_stk_qty_init_ord, tot_stk_qty_init_pre, "
                                         "tot_stk_qty_end_ord, tot_stk_qty_end_pre, rtn_busnid from bnak1990"));
    const int64_t Q = q.fieldInt64("chng_stk_qty"), IO = q.fieldInt64("tot_stk_qty_init_ord"),
                  IP = q.fieldInt64("tot_stk_qty_init_pre"), EO = q.fieldInt64("tot_stk_qty_end_ord"),
                  EP = q.fieldInt64("tot_stk_qty_end_pre");
    const std::string BB = q.fieldStr("rtn_busnid");

    // The submitter must match the B record's corporation only when the submitter kind is "2".
    if (a.kind == "2" && a.busnid != BB)
        w.fail(PT + "A 레코드[기본사항] 제출자 구분(" + a.kind + ")이 '2:납세자'이면서 " + "제출자 사업자등록번호(" +
               a.busnid + ")와 " + "B 레코드[자본금변동상황]의 신고법인 사업자등록번호(" + BB + ")가 일치하지 않습니다.");
    // With no share changes declared, none of the C rules for this period run.
    if (Q <= 0) return;
    UDP_OpenPeriod(q, period, period.sql("select count(seqno) as cnt from bnak1991"));
    const int64_t C = q.fieldInt64("cnt");
    // Without C lines there is nothing to total, so the period ends after this one message; a
    // count that is merely different is reported and the rules go on.
    if (C == 0) {
        w.fail(PT + "B 레코드[자본금변동상황] 주식수변동상황건수(" + fx(Q) + ")에 대한 " +
               "C 레코드[주식수변동상황]가 입력되지 않았습니다.");
        return;
    }
    if (C != Q)
        w.fail(PT + "B 레코드[자본금변동상황] 주식수변동상황건수(" + fx(Q) + ")와 " + "C 레코드[주식수변동상황]에 입력 건수(" +
               fx(C) + ")가 일치하지 않습니다.");

    zur::Query T(db()), S(db()), I(db());
    UDP_OpenPeriod(T, period, "select " + shareColumnList(false) + ", gicho_rate_t, gimal_rate_t from bnak1991 " +
                                  period.sqlAnd("where seqno = '000001'"));
    UDP_OpenPeriod(S, period, "select " + shareColumnList(false) + " from bnak1991 " + period.sqlAnd("where seqno = '000002'"));
    UDP_OpenPeriod(I, period, "select " + shareColumnList(true) + " from bnak1991 " +
                                  period.sqlAnd("where seqno not in ('000001', '000002')"));
    for (const TColumn& c : ShareColumns) {
        const int64_t t = T.fieldInt64(c.column), s = S.fieldInt64(c.column), i = I.fieldInt64(c.column);
        // Each column must satisfy total = subtotal + individual lines, e.g. t 1000, s 400, i 600
        // passes; a failing column names its own label.
        if (t != zur::checkedAdd(s, i))
            w.fail(PT + "C 레코드[주식수변동상황] " + c.label + fx(t) + ")가 " + "소액주주의 소계(" + fx(s) + ") + " +
                   "개별주주보유주식수(" + fx(i) + ")와 일치하지 않습니다 ");
    }

    corporationRule(w, period, "bnak1991", BB, "자본금변동상황", "주식수변동상황");

    // One failure per shareholder number that occurs on more than one C line of the period.
    UDP_OpenPeriod(q, period, period.sql("select stk_busnid_resid, count(*) as cnt from bnak1991",
                                         " group by stk_busnid_resid having count(*) > 1"));
    for (; !q.eof(); q.next())
        w.fail(PT + "C 레코드[주식수변동상황] 사업자(주민)등록번호(" + q.fieldStr("stk_busnid_resid") + ")가 중복되었습니다.");

    const int64_t gicho = T.fieldInt64("gicho_jusik"), gimal = T.fieldInt64("gimal_jusik");
    // The issued totals are ordinary plus preferred shares; they must equal the total line's
    // opening and closing share counts.
    const int64_t initIssued = zur::checkedAdd(IO, IP), endIssued = zur::checkedAdd(EO, EP);
    if (initIssued != gicho)
        w.fail(PT + "B 레코드[자본금변동상황] 당기초_총발행주식수_보통주(" + fx(IO) + ") + " + "당기초_총발행주식수_우선주(" +
               fx(IP) + ")가 " + "C 레코드[주식수변동상황] 기초주식수_합계(" + fx(gicho) + ")와 일치하지 않습니다.");
    if (endIssued != gimal)
        w.fail(PT + "B 레코드[자본금변동상황] 당기말_총발행주식수_보통주(" + fx(EO) + ") + " + "당기말_총발행주식수_우선주(" +
               fx(EP) + ")가 " + "C 레코드[주식수변동상황] 기말주식수_합계(" + fx(gimal) + ")와 일치하지 않습니다.");
    const int64_t R0 = T.fieldInt64("gicho_rate_t"), R1 = T.fieldInt64("gimal_rate_t");
    // A zero issued total skips the ratio rule, which keeps ratioAgrees from dividing by zero.
    if (initIssued != 0 && !ratioAgrees(R0, gicho, initIssued))
        w.fail(PT + "C 레코드[주식수변동상황] 기초지분율(" + ratioText(R0) + "%)이 " + "기초주식수(" + fx(gicho) + ") / ( " +
               "B 레코드[자본금변동상황] 당기초_총발행주식수_보통주(" + fx(IO) + ") + " + "당기초_총발행주식수_우선주(" +
               fx(IP) + ") ) " + "x 100% ±0.1(허용오차)과 일치하지 않습니다.");
    if (endIssued != 0 && !ratioAgrees(R1, gimal, endIssued))
        w.fail(PT + "C 레코드[주식수변동상황] 기말지분율(" + ratioText(R1) + "%)이 " + "기말주식수(" + fx(gimal) + ") / ( " +
               "B 레코드[자본금변동상황] 당기말_총발행주식수_보통주(" + fx(EO) + ") + " + "당기말_총발행주식수_우선주(" +
               fx(EP) + ") ) " + "x 100% ±0.1(허용오차)과 일치하지 않습니다.");
}

// Rules 1 to 6 of the Y file for one period.
void periodRules41(TRuleWriter& w, const TPeriod& period, const TSubmitter& a) {
    const std::string PT = period.text();
    zur::Query q(db());
    // The period's B record gives the corporation's number BB and the declared transfer count Q.
    UDP_OpenPeriod(q, period, period.sql("select rtn_busnid, rtn_trns_cnt from bnak1993"));
    const std::string BB = q.fieldStr("rtn_busnid");
    const int64_t Q = q.fieldInt64("rtn_trns_cnt");
    if (a.kind == "2" && a.busnid != BB)
        w.fail(PT + "A 레코드[기본사항] 제출자 구분(" + a.kind + ")이 '2:납세자'이면서 " + "제출자 사업자등록번호(" +
               a.busnid + ")와 " + "B 레코드[법인사항]의 신고법인 사업자등록번호(" + BB + ")가 일치하지 않습니다.");
    // With no transfers declared, none of the C rules for this period run.
    if (Q <= 0) return;
    UDP_OpenPeriod(q, period, period.sql("select count(seqno) as cnt from bnak1994"));
    const int64_t C = q.fieldInt64("cnt");
    if (C == 0) {
        w.fail(PT + "B 레코드[법인사항] 양도내용건수(" + fx(Q) + ")에 대한 " + "C 레코드[양도내용]가 입력되지 않았습니다.");
        return;
    }
    if (C != Q)
        w.fail(PT + "B 레코드[법인사항] 양도사항건수(" + fx(Q) + ")와 " + "C 레코드[양도내용]에 입력 건수(" + fx(C) +
               ")가 일치하지 않습니다.");
    // The total line is the one whose taker number is the marker value or empty; only the first
    // such row is read.
    UDP_OpenPeriod(q, period, "select trns_stk_cnt from bnak1994 " +
                                  period.sqlAnd("where (busnid_taker = 'AAAAAAAAAAAAA' or busnid_taker = '')"));
    // Without a total line the sum rule is skipped and only the corporation rule runs.
    if (!q.eof()) {
        const int64_t T = q.fieldInt64("trns_stk_cnt");
        // The other lines are summed and the sum must equal the total line's share count.
        UDP_OpenPeriod(q, period, "select sum(trns_stk_cnt) as tr_cnt from bnak1994 " +
                                      period.sqlAnd("where busnid_taker <> 'AAAAAAAAAAAAA' and busnid_taker <> ''"));
        const int64_t I = q.fieldInt64("tr_cnt");
        if (T != I)
            w.fail(PT + "C 레코드[양도내용] 주식수(출자좌수)의 계(" + fx(T) + ")가 " + "개별주식수의 합계(" + fx(I) +
                   ")와 일치하지 않습니다 ");
    }
    corporationRule(w, period, "bnak1994", BB, "법인사항", "양도내용");
}

}  // namespace

bool UDF_NullOrEqual(const std::string& A, const std::string& B) { return A.empty() || A == B; }

// Byte order matches date order only for digit strings of one width: "20231231" sorts before
// "20240101".
bool UDF_NullOrLess(const std::string& A, const std::string& B) { return A.empty() || B.empty() || A < B; }

bool UDF_SumCheck40(const std::string& Prefix) {
    // Period rules write with Prefix, date rules with an empty prefix; the run passes only when
    // both writers stay ok.
    TRuleWriter w{Prefix};
    TRuleWriter dates{""};
    try {
        // The date rules run once over all B records, before the per-period rules.
        const TSubmitter a = submitter("bnak1989");
        dateRules(dates);
        UDP_ForEachPeriod(db(), perioded("bnak1991"), "bnak1990",
                          [&](const TPeriod& p) { periodRules40(w, p, a); });
    } catch (...) {
        UDF_InsertErrData(Prefix + "합계관련 오류점검 중 예외적인 오류가 발생했습니다. " + ReportRequest);
        return false;
    }
    return w.ok && dates.ok;
}

bool UDF_SumCheck41(const std::string& Prefix) {
    // The Y file has no date rules, so one writer decides the result.
    TRuleWriter w{Prefix};
    try {
        const TSubmitter a = submitter("bnak1992");
        UDP_ForEachPeriod(db(), perioded("bnak1994"), "bnak1993",
                          [&](const TPeriod& p) { periodRules41(w, p, a); });
    } catch (...) {
        UDF_InsertErrData(Prefix + "합계관련 오류점검 중 예외적인 오류가 발생했습니다. " + ReportRequest);
        return false;
    }
    return w.ok;
}

}  // namespace stock
