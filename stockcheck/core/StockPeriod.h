// The period of a file that describes several business years: every statement of the total
// and cross-file checks is restricted to one year end, and every message names it.
#pragma once

#include <string>

#include "platform/Query.h"

namespace stock {

struct TPeriod {
    bool on = false;      // per-period variant
    std::string E;        // the year end of the B row

    // "사업연도(종료일자)[E]일때의 " in the per-period variant, else "".
    std::string text() const { return on ? "사업연도(종료일자)[" + E + "]일때의 " : ""; }
    // The statement with the period's condition joined by "where" or "and" (the year end is
    // bound, never written into the text).
    std::string sql(const std::string& Head, const std::string& Tail = "") const;
    std::string sqlAnd(const std::string& Head, const std::string& Tail = "") const;
    void bind(zur::Query& Q) const;
};

// Sets, binds and opens a statement of the period on the query.
void UDP_OpenPeriod(zur::Query& Q, const TPeriod& Period, const std::string& Sql);

// The per-period loop: the variant when Perioded, once per B row of Table (its year ends in
// the order the database returns them), else once unrestricted.
template <class F>
void UDP_ForEachPeriod(zur::Database& Db, bool Perioded, const std::string& Table, F&& Body) {
    if (!Perioded) {
        Body(TPeriod{});
        return;
    }
    zur::Query years(Db);
    years.setSql("select busn_year_to_dt from " + Table);
    years.open();
    for (; !years.eof(); years.next()) Body(TPeriod{true, years.fieldStr("busn_year_to_dt")});
}

}  // namespace stock
