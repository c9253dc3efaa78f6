// The check across the X file and the Y file of one business.
#include "stockcheck/core/StockSums.h"

#include <utility>
#include <vector>

#include "base/diverDB.h"
#include "stockcheck/core/StockData.h"
#include "stockcheck/core/StockPeriod.h"
#include "stockcheck/core/StockRules.h"

namespace stock {

namespace {

void periodRules(TRuleWriter& w, const TPeriod& period) {
    zur::Database& db = DataModule1.DB_dIver;
    zur::Query q(db), tr(db);
    UDP_OpenPeriod(q, period, period.sql("select rtn_stk_tp from bnak1993"));
    const int NB = q.recordCount();

    // Shareholders who gave shares away by transfer.
    std::vector<std::pair<std::string, int64_t>> holders;
    UDP_OpenPeriod(q, period,
                   "select stk_busnid_resid, dec1 from bnak1991 where content_tp_corp = '3' and stk_stkh_tp in "
                   "('1', '4', '5') and seqno <> '000001'" + period.sqlAnd("", " and dec1 > 0"));
    for (; !q.eof(); q.next()) holders.emplace_back(q.fieldStr("stk_busnid_resid"), q.fieldInt64("dec1"));
    const std::string xHead = period.on ? "[주식등변동상황명세서] 서식의 " + period.text() : "[주식등변동상황명세서] 서식의 ";
    for (const auto& [number, dec1] : holders) {
        tr.setSql(period.sqlAnd("select sum(trns_stk_cnt) as tr_cnt from bnak1994 where busnid_taker = :n"));
        period.bind(tr);
        tr.setText("n", number);
        tr.open();
        const int64_t TR = tr.fieldInt64("tr_cnt");
        if (TR > 0 && dec1 != TR)
            w.fail(xHead + "C 레코드[주식수변동상황] 사업자(주민)등록번호(" + number + ")의 양도주식수(" + fx(dec1) + ")와 " +
                   "[주식,출자지분양도명세서] 서식의 C 레코드[양도내용] 주식수(출자좌수)(" + fx(TR) + ")가 일치하지 않습니다.");
    }

    UDP_OpenPeriod(q, period, period.sql("select busn_year_fr_dt, busn_year_to_dt from bnak1990"));
    const std::string Fr = q.fieldStr("busn_year_fr_dt"), To = q.fieldStr("busn_year_to_dt");
    UDP_OpenPeriod(q, period, period.sql("select rtn_trns_cnt from bnak1993"));
    const int64_t Q = q.fieldInt64("rtn_trns_cnt");
    // The single-period variant names no year end: its brackets stand empty.
    if (Q == 0 && NB > 0)
        w.fail("[주식,출자지분양도명세서] 서식의 사업연도(종료일자)[" + period.E + "]일때의 " + "B레코드[법인사항]의 양도사항건수(" +
               std::to_string(Q) + ")가 '0'일 경우 " + "[주식,출자지분양도명세서] 서식을 신고할 수 없습니다.");

    const std::string yHead = period.on ? "[주식,출자지분양도명세서] 서식의 " + period.text()
                                        : "[주식,출자지분양도명세서] 서식의 ";
    UDP_OpenPeriod(q, period, "select seqno, trns_dt, trns_stk_cnt from bnak1994 where busnid_taker <> 'AAAAAAAAAAAAA' "
                              "and busnid_taker <> ''" + period.sqlAnd(""));
    for (; !q.eof(); q.next()) {
        const std::string dt = q.fieldStr("trns_dt");
        if (!dt.empty() && (dt < Fr || dt > To))
            w.fail(yHead + "C 레코드[양도내용] 양도일자(" + dt + ")가 " + "[주식등변동상황명세서] 서식의 B 레코드[자본금변동상황] 사업년도(" +
                   Fr + " ~ " + To + ") 기간내에 있지 않습니다.");
    }
}

}  // namespace

bool UDF_RelCheck() {
    TRuleWriter w{""};
    try {
        // Per period only when a transfer line carries a year end, as the total checks choose:
        // the files of one year leave it blank, and restricting them to the B record's year
        // end would leave nothing to compare.
        zur::Query q(DataModule1.DB_dIver);
        q.setSql("select busn_year_to_dt from bnak1994 where trim(busn_year_to_dt) <> ''");
        q.open();
        UDP_ForEachPeriod(DataModule1.DB_dIver, q.recordCount() > 0, "bnak1993",
                          [&](const TPeriod& p) { periodRules(w, p); });
    } catch (...) {
        UDF_InsertErrData("주식매체 서식간 오류점검 중 예외적인 오류가 발생했습니다. " + ReportRequest);
        return false;
    }
    return w.ok;
}

}  // namespace stock
