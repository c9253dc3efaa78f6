// Statements of the error view and its two print forms.
#include "views/ViewQueries.h"

#include "platform/Errors.h"
#include "platform/Text.h"

#include <algorithm>

namespace zur::views {

namespace {

// Characters from..from+len of s, clipped to it.
std::string part(std::string_view s, size_t from, size_t len) {
    return from < s.size() ? std::string(s.substr(from, len)) : std::string();
}

}  // namespace

std::string dashedBusnid(std::string_view b) { return part(b, 0, 3) + "-" + part(b, 3, 2) + "-" + part(b, 5, 6); }

std::string busnidDigits(std::string_view d) { return part(d, 0, 3) + part(d, 4, 2) + part(d, 7, 5); }

std::string keyOrderBusnidFirst() {
    std::string s = "a.resid_busnid";
    for (const char* k : ReturnKeyNames)
        if (std::string_view(k) != "resid_busnid") s += std::string(", a.") + k;
    return s;
}

std::string keyJoin(const char* left, const char* right) {
    std::string s;
    for (const char* k : ReturnKeyNames)
        s += std::string(s.empty() ? " on " : " and ") + left + "." + k + " = " + right + "." + k;
    return s;
}

namespace {

// "k = :k0 and ..." where an empty value also finds NULL: a key read back as text cannot
// tell the two apart.
std::string keyFilter(const std::vector<std::string>& keys) {
    std::string s;
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string p = ":k" + std::to_string(i);
        s += std::string(i ? " and " : "") + "(a." + keys[i] + " = " + p + " or (a." + keys[i] +
             " is null and " + p + " = ''))";
    }
    return s;
}

void bindKeys(Query& q, const std::vector<std::string>& values) {
    for (size_t i = 0; i < values.size(); ++i) q.setText("k" + std::to_string(i), values[i]);
}

}  // namespace

ErrorList loadErrorList(Database& db) {
    ErrorList list;
    Query q(db);
    q.setSql(" select distinct table_id from dcltables where data_gb = '99'");
    for (q.open(); !q.eof(); q.next()) list.tables.push_back({q.fieldStr("table_id"), {}});
    q.close();

    for (size_t j = 0; j < list.tables.size(); ++j) {
        ErrorTable& t = list.tables[j];
        checkedIdentifier(t.name);
        q.setSql(" select distinct table_pk from dcltables where table_id = :table_id");
        q.setText("table_id", t.name);
        for (q.open(); !q.eof(); q.next()) {
            const std::string k = lowerAscii(trim(q.fieldStr("table_pk")));
            if (!k.empty() && std::find(t.keys.begin(), t.keys.end(), k) == t.keys.end())
                t.keys.push_back(checkedIdentifier(k));
        }
        q.close();
        // A listed row stands for one return: its key is the full return key, whatever
        // part of it the description names. A business may have several refused returns
        // (years, kinds, serial numbers); on a shorter key they would share one row, and its
        // messages and print would mix theirs. The header is joined on the same key, so that a
        // row never takes the name of another return of the business (its passed return of
        // another year, say), and kept optional, so that a return whose header row is missing
        // is still listed.
        for (const char* k : ReturnKeyNames)
            if (std::find(t.keys.begin(), t.keys.end(), k) == t.keys.end()) t.keys.emplace_back(k);

        std::string cols;
        for (const std::string& k : t.keys) cols += ", a." + k;
        q.setSql(" select distinct b.trade_nm1" + cols + " from " + t.name + " a left join bnak1750 b" +
                 keyJoin("a", "b") + " order by " + keyOrderBusnidFirst());
        for (q.open(); !q.eof(); q.next()) {
            ErrorBusiness row;
            row.table = static_cast<int>(j);
            row.tradeName = q.fieldStr("trade_nm1");
            row.busnid = q.fieldStr("resid_busnid");
            for (const std::string& k : t.keys) row.keyValues.push_back(q.fieldStr(k));
            list.rows.push_back(std::move(row));
        }
        q.close();
    }
    return list;
}

std::vector<std::string> loadErrorMessages(Database& db, const ErrorTable& table,
                                           const std::vector<std::string>& keyValues) {
    std::vector<std::string> out;
    if (table.keys.empty() || keyValues.size() != table.keys.size()) return out;
    for (const std::string& k : table.keys) checkedIdentifier(k);
    Query q(db);
    q.setSql(" select seqno, error_msg from " + checkedIdentifier(table.name) + " a where " +
             keyFilter(table.keys) + " order by seqno ");
    bindKeys(q, keyValues);
    for (q.open(); !q.eof(); q.next()) out.push_back(q.fieldStr("error_msg"));
    q.close();
    return out;
}

std::string errorMessageText(const std::vector<std::string>& messages) {
    std::string text;
    for (const std::string& m : messages) text += m + "\n\n";
    return text;
}

std::vector<ErrorPrintRow> loadErrorReport(Database& db, const ErrorList& list, const ErrorBusiness* only) {
    std::vector<ErrorPrintRow> out;
    Query q(db);
    // The header is joined on the full key, as in the list: on part of the key an error row
    // meets the headers of the business's other returns and is printed once per header, under
    // their names. The join is optional, so that the errors of a return without a header row,
    // which the list shows, are printed too (with an empty name) rather than silently left out.
    for (size_t j = 0; j < list.tables.size(); ++j) {
        const ErrorTable& t = list.tables[j];
        if (only && only->table != static_cast<int>(j)) continue;
        const std::string keys = keyOrderBusnidFirst();
        std::string sql =
            "select distinct " + keys + ","
            " substr(a.resid_busnid,1,3)||'-'||substr(a.resid_busnid,4,2)||'-'||substr(a.resid_busnid,6,6) resid_busnid_s,"
            " a.seqno, b.trade_nm1,"
            " case when a.rtn_tp = '1' then '정기' when a.rtn_tp = '3' then '중간예납' end rtn_tp_nm,"
            " a.create_dt, a.error_msg"
            " from " + checkedIdentifier(t.name) + " a left join bnak1750 b" + keyJoin("a", "b");
        if (only) {
            for (const std::string& k : t.keys) checkedIdentifier(k);
            sql += " where " + keyFilter(t.keys);
        }
        sql += " order by " + keys + ", a.seqno, a.error_msg";
        q.setSql(sql);
        if (only) bindKeys(q, only->keyValues);
        for (q.open(); !q.eof(); q.next()) {
            ErrorPrintRow r;
            for (size_t k = 0; k < ReturnKeyNames.size(); ++k) r.key[k] = q.fieldStr(ReturnKeyNames[k]);
            r.busnidDashed = q.fieldStr("resid_busnid_s");
            r.seqno = q.fieldStr("seqno");
            r.tradeName = q.fieldStr("trade_nm1");
            r.txtpCd = q.fieldStr("txtp_cd");
            r.rtnTp = q.fieldStr("rtn_tp_nm");
            r.txpayerTp = q.fieldStr("txpayer_tp");
            r.userId = q.fieldStr("user_id");
            r.createDt = q.fieldStr("create_dt");
            r.errorMsg = q.fieldStr("error_msg");
            out.push_back(std::move(r));
        }
        q.close();
    }
    return out;
}

}  // namespace zur::views
