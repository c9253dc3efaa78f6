// Reads of the stored return and of the code tables for the checks.
#include "checks/record/RuleReads.h"

#include "checks/StoredReturn.h"
#include "checks/record/RecordFrame.h"
#include "base/StrictNum.h"
#include "base/diverDB.h"
#include "platform/Errors.h"
#include "platform/Query.h"
#include "platform/Text.h"

namespace rec {

namespace {
// Table and column names cannot be bound as parameters, so each one is tested as an identifier
// before it is spliced into the SQL. Any other name raises EDatabaseError.
std::string checkedName(std::string_view name) {
    if (!zur::isIdentifier(name)) throw zur::EDatabaseError("invalid name: " + std::string(name));
    return std::string(name);
}
}  // namespace

// The column is read back under the same checked name it was selected as. With no row the result
// is "", whatever the table holds.
std::string readByKey(zur::Query& q, std::string_view table, std::string_view column, const TKeys& keys,
                      bool keepOpen) {
    const std::string col = checkedName(column);
    const std::string sql = "select " + col + " from " + checkedName(table) + " where" + ReturnKeyCondition;
    stored::openForReturn(q, sql, keys);
    std::string v = q.eof() ? std::string() : q.fieldStr(col);
    if (!keepOpen) q.close();
    return v;
}

// Reads with keepOpen so that eof still tells whether a row existed, then closes the query itself.
std::optional<std::string> readRowByKey(zur::Query& q, std::string_view table, std::string_view column,
                                        const TKeys& keys) {
    std::string v = readByKey(q, table, column, keys, true);
    const bool found = !q.eof();
    q.close();
    if (!found) return std::nullopt;
    return v;
}

void prepareForReturn(zur::Query& q, std::string head, const std::string& tail, const TKeys& keys) {
    stored::prepareForReturn(q, head + ReturnKeyCondition + " and " + tail, keys);
}

// found is written before the close, and only when a pointer is given. With no matching row the
// result is "".
std::string readCode(zur::Query& q, std::string_view table, std::string_view column,
                     std::string_view matchColumn, const std::string& value, bool* found) {
    const std::string col = checkedName(column);
    q.setSql("select " + col + " from " + checkedName(table) + " where " + checkedName(matchColumn) +
             " = :code");
    q.setText("code", value);
    q.open();
    if (found) *found = !q.eof();
    std::string v = q.eof() ? std::string() : q.fieldStr(col);
    q.close();
    return v;
}

// count(*) always yields exactly one row, so the field is read without an eof test.
int64_t countCode(zur::Query& q, std::string_view table, std::string_view column, const std::string& value) {
    q.setSql("select count(*) as cnt from " + checkedName(table) + " where " + checkedName(column) + " = :code");
    q.setText("code", value);
    q.open();
    const int64_t n = q.fieldInt64("cnt");
    q.close();
    return n;
}

// Uses the shared DataModule1.Qry_Select and replaces whatever SQL it held. The tail has no
// parameters, so it is opened directly.
bool sharesOnMedia(const TKeys& keys) {
    zur::Query& q = DataModule1.Qry_Select;
    prepareForReturn(q, "select count(*) as cnt from bnak1751 where ", "file_fg = 'Y'", keys);
    q.open();
    const int64_t n = q.fieldInt64("cnt");
    q.close();
    return n >= 1;
}

// The row goes through failRaw, so it carries no item caption. An empty start column still counts
// as found.
std::optional<std::string> businessYearStart(TRecCheck& r, zur::Query& q, const TKeys& keys,
                                             std::string_view headerKind) {
    auto start = readRowByKey(q, "bnak1750", "busn_year_fr_dt", keys);
    if (!start)
        r.failRaw(std::string(headerKind) + "의 다른 오류로 인해 사업연도(시작일자)가 입력되지 않았습니다.");
    return start;
}

// value_or applies only when there is no row. An empty corp_kd_cd stays "".
std::string corpKind(const TKeys& keys) {
    return readRowByKey(DataModule1.Qry_Select2, "bnak1751", "corp_kd_cd", keys).value_or("00");
}

// Compares the untrimmed V(n) with the stored text exactly, so padding or a different width fails.
bool businessYearEndRule(TRecCheck& r, int n) {
    const auto end = readRowByKey(DataModule1.Qry_Select, "bnak1750", "busn_year_to_dt", r.keys());
    if (!end) {
        r.failRaw("81A100(법인세신고공통)의 다른 오류로 인해 사업년도(종료일자)가 입력되지 않았습니다.");
        return false;
    }
    if (r.V(n) == *end) return true;
    r.fail(r.C(n) + "(" + r.V(n) + ")는" + "81A100(법인세신고공통)의 사업년도(종료일자)(" + *end + ")와 일치하여야 합니다.");
    return false;
}

// The end is read on the same query after the start. Without a header row the fixed fallback start
// is returned and no end is read.
BusinessYear businessYear(TRecCheck& r, zur::Query& q, const TKeys& keys, std::string_view headerKind) {
    const auto start = businessYearStart(r, q, keys, headerKind);
    if (!start) return {"20050101", ""};
    return {*start, readByKey(q, "bnak1750", "busn_year_to_dt", keys)};
}

// Nothing is read here. The lambda runs only at the first isNew, on DataModule1.
FormRevision::FormRevision(const TKeys& keys)
    : read_([&keys] { return DataModule1.UDF_GetBusnYearFrDt(keys); }) {}

// The result is cached in isNew_, so read_ runs at most once per object. The start is compared as
// a number: "20070101" is new and "20061231" is old.
bool FormRevision::isNew() {
    if (!isNew_) isNew_ = zur::StrToFloat(read_()) >= 20070101.0;
    return *isNew_;
}

}  // namespace rec
