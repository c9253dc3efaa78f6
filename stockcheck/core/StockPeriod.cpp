// Statements restricted to one period of a file.
#include "stockcheck/core/StockPeriod.h"

namespace stock {

// Without a period the result is Head + Tail unchanged. With one, the condition on :e is placed
// between them, so Head must end where that clause fits.
std::string TPeriod::sql(const std::string& Head, const std::string& Tail) const {
    return Head + (on ? " where busn_year_to_dt = :e" : "") + Tail;
}

std::string TPeriod::sqlAnd(const std::string& Head, const std::string& Tail) const {
    return Head + (on ? " and busn_year_to_dt = :e" : "") + Tail;
}

// :e is bound only when the text got the condition.
void TPeriod::bind(zur::Query& Q) const {
    if (on) Q.setText("e", E);
}

void UDP_OpenPeriod(zur::Query& Q, const TPeriod& Period, const std::string& Sql) {
    Q.setSql(Sql);
    Period.bind(Q);
    Q.open();
}

}  // namespace stock
