// Parse-and-insert without rules, and the comparison of two databases.
#include "bench/Limit.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>

#include "platform/Cp949.h"
#include "platform/Text.h"

namespace {

// Owns one SQLite connection for the lifetime of the object. The file is opened read-write without
// the create flag, so a missing file fails here instead of yielding an empty database. SQLite
// fills h even when the open fails, so the message can still be read and the destructor still
// closes it.
struct TDb {
    sqlite3* h = nullptr;
    explicit TDb(const std::string& file)
    {
        if (sqlite3_open_v2(file.c_str(), &h, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            throw std::runtime_error(file + ": " + sqlite3_errmsg(h));
    }
    ~TDb() { sqlite3_close_v2(h); }
    void exec(const std::string& sql)
    {
        char* err = nullptr;
        if (sqlite3_exec(h, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
            const std::string msg = err ? err : "error";
            sqlite3_free(err);
            throw std::runtime_error(sql + ": " + msg);
        }
    }
};

// Owns one prepared statement. The persistent hint suits the inserts, each of which is stepped
// once for every line of its kind.
struct TStmt {
    sqlite3_stmt* s = nullptr;
    TStmt(sqlite3* db, const std::string& sql)
    {
        if (sqlite3_prepare_v3(db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK)
            throw std::runtime_error(sql + ": " + sqlite3_errmsg(db));
    }
    ~TStmt() { sqlite3_finalize(s); }
};

// One item of a record layout: id is the column it fills, pos its 1-based byte position in the
// line (0 or less: not in the line), len its byte length, keyLevel the depth it is a key at, and
// type the first letter of data_type ('S' when empty).
struct TItem {
    std::string id;
    int pos = 0, len = 0, keyLevel = 0;
    char type = 'S';
};

// One record kind: its table, its depth (1 starts a return), its items in column order, and its
// insert statement, made on first use.
struct TKind {
    std::string table;
    int depth = 0;
    std::vector<TItem> items;
    std::unique_ptr<TStmt> insert;
};

// A NULL column gives a null pointer, which becomes an empty string.
std::string text(sqlite3_stmt* s, int c)
{
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
    return p ? p : "";
}

// Every record kind's layout, read once.
std::map<std::string, TKind> layouts(TDb& db)
{
    std::map<std::string, TKind> kinds;
    // The map key is data_gb followed by docum_cd, the same text a line's first six bytes are
    // matched against. Ordering by seqno fixes item order, which is also column order and bind
    // order.
    TStmt q(db.h, "select data_gb || docum_cd, table_id, docum_depth, field_id, rec_pos, field_len, data_type, "
                  "com_seqno from DataElement where data_gb <> '99' order by data_gb, docum_cd, seqno");
    while (sqlite3_step(q.s) == SQLITE_ROW) {
        TKind& k = kinds[text(q.s, 0)];
        // Table and depth are taken from the first row of each kind only.
        if (k.items.empty()) {
            k.table = text(q.s, 1);
            k.depth = sqlite3_column_int(q.s, 2);
        }
        const std::string type = text(q.s, 6);
        k.items.push_back({text(q.s, 3), sqlite3_column_int(q.s, 4), sqlite3_column_int(q.s, 5),
                           sqlite3_column_int(q.s, 7), type.empty() ? 'S' : type[0]});
    }
    return kinds;
}

// Builds "insert into T (a, b) values (?, ?)", so parameter i + 1 is item i.
void prepare(TDb& db, TKind& k)
{
    std::string cols, marks;
    for (const TItem& i : k.items) {
        cols += (cols.empty() ? "" : ", ") + i.id;
        marks += marks.empty() ? "?" : ", ?";
    }
    k.insert = std::make_unique<TStmt>(db.h, "insert into " + k.table + " (" + cols + ") values (" + marks + ")");
}

// Splits on CR, LF or CRLF, counting CRLF once: "a\r\nb\n\nc" gives "a", "b", "", "c". The empty
// line is kept so indices match TBenchFile::stored, and a final terminator adds no line. The views
// point into bytes, which must outlive them.
std::vector<std::string_view> splitLines(const std::string& bytes)
{
    std::vector<std::string_view> lines;
    const std::string_view data(bytes);
    size_t start = 0;
    for (size_t i = 0; i < data.size(); ++i) {
        if (data[i] != '\r' && data[i] != '\n')
            continue;
        lines.push_back(data.substr(start, i - start));
        if (data[i] == '\r' && i + 1 < data.size() && data[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < data.size())
        lines.push_back(data.substr(start));
    return lines;
}

// Leading spaces are skipped and parsing stops at the first character that is not part of a
// number: "  00123" gives 123. Empty or non-numeric text leaves the value at 0.
template <typename T>
T number(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    T v{};
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

}  // namespace

size_t UDF_LimitRun(const std::string& DbFile, const std::vector<TBenchFile>& Files, const std::string& UserId)
{
    TDb db(DbFile);
    // A negative cache_size is in KiB, so the cache is 64 MiB.
    db.exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA cache_size=-65536;");
    std::map<std::string, TKind> kinds = layouts(db);
    size_t rows = 0;
    // IMMEDIATE takes the write lock at once. If anything below throws, no COMMIT runs and closing
    // the connection discards the inserts.
    db.exec("BEGIN IMMEDIATE");
    std::map<std::string, std::string> keys;   // the current return's key items by name
    for (const TBenchFile& f : Files) {
        std::ifstream in(f.path, std::ios::binary | std::ios::ate);
        // The stream opens at its end, so tellg is the file size. An unopened file reports -1,
        // which the max turns into an empty buffer with no lines.
        std::string bytes(static_cast<size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
        in.seekg(0);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        const std::vector<std::string_view> lines = splitLines(bytes);
        for (size_t l = 0; l < lines.size(); ++l) {
            // Lines the run does not store are skipped, as is any line beyond the flags.
            if (l >= f.stored.size() || !f.stored[l])
                continue;
            const std::string_view line = lines[l];
            // A line shorter than six bytes gives a shorter key, which matches no layout and
            // throws.
            auto it = kinds.find(std::string(line.substr(0, 6)));
            if (it == kinds.end())
                throw std::runtime_error("no layout for " + std::string(line.substr(0, 6)));
            TKind& k = it->second;
            if (!k.insert)
                prepare(db, k);
            // A depth-1 line starts a new return, so the previous return's keys must not reach its
            // rows.
            if (k.depth == 1)
                keys.clear();
            sqlite3_stmt* s = k.insert->s;
            for (size_t i = 0; i < k.items.size(); ++i) {
                const TItem& item = k.items[i];
                std::string v;
                // Items with a position are cut from the line. Items without one take the value
                // the current return's key map holds under the same id; operator[] gives an empty
                // string when there is none.
                if (item.pos >= 1) {
                    // A slice that fails to decode stores an empty string.
                    const auto u = zur::cp949::toUtf8(zur::cp949::slice(line, size_t(item.pos - 1), size_t(item.len)));
                    v = u ? *u : std::string();
                    if (item.id == "user_id")
                        v = UserId;
                    else if (item.type == 'S' || item.type == 'D')
                        v = item.len >= 20 ? zur::trim(v) : zur::trimRight(v);
                    // A key is recorded after the user ID and trim are applied, so later rows
                    // receive exactly what this row stores.
                    if (item.keyLevel == k.depth)
                        keys[item.id] = v;
                } else {
                    v = keys[item.id];
                }
                const int c = int(i + 1);
                // SQLITE_TRANSIENT makes SQLite copy the text, which is needed because v ends with
                // this iteration. Every parameter is rebound on each line, so no value carries
                // over from the previous row.
                if (item.type == 'I')
                    sqlite3_bind_int64(s, c, number<int64_t>(v));
                else if (item.type == 'F')
                    sqlite3_bind_double(s, c, number<double>(v));
                else
                    sqlite3_bind_text(s, c, v.data(), int(v.size()), SQLITE_TRANSIENT);
            }
            if (sqlite3_step(s) != SQLITE_DONE)
                throw std::runtime_error(k.table + ": " + sqlite3_errmsg(db.h));
            // The reset lets the same statement insert the next line of this kind.
            sqlite3_reset(s);
            ++rows;
        }
    }
    db.exec("COMMIT");
    // The statements are finalized here, before the connection is closed.
    for (auto& [name, k] : kinds)
        k.insert.reset();
    return rows;
}

// For each table a layout names, compares all columns except four state columns in both directions
// with EXCEPT. Because EXCEPT compares distinct rows, the row-count difference is added: with {r,
// r} in main and {r} in other, both EXCEPTs give 0 and the count gives 1, so the difference is 1.
// RowsCompared sums main's row counts.
size_t UDF_RowDifference(const std::string& DbFile, const std::string& OtherDbFile, size_t& RowsCompared)
{
    TDb db(DbFile);
    db.exec("ATTACH DATABASE '" + OtherDbFile + "' AS other");
    std::vector<std::string> tables;
    {
        TStmt q(db.h, "select distinct table_id from DataElement where data_gb <> '99'");
        while (sqlite3_step(q.s) == SQLITE_ROW)
            tables.push_back(text(q.s, 0));
    }
    size_t diff = 0;
    RowsCompared = 0;
    for (const std::string& t : tables) {
        std::string cols;
        // The column list comes from main's schema and is used for both sides.
        TStmt info(db.h, "select name from pragma_table_info('" + t + "')");
        while (sqlite3_step(info.s) == SQLITE_ROW) {
            const std::string c = text(info.s, 0);
            if (c != "file_nm" && c != "data_flag" && c != "cfile_trans_dt" && c != "create_seqno")
                cols += (cols.empty() ? "" : ", ") + c;
        }
        const std::string a = "select " + cols + " from main." + t, b = "select " + cols + " from other." + t;
        TStmt d(db.h, "select (select count(1) from (" + a + " except " + b + ")) + (select count(1) from (" + b +
                          " except " + a + ")), (select count(1) from main." + t +
                          ") - (select count(1) from other." + t + "), (select count(1) from main." + t + ")");
        if (sqlite3_step(d.s) == SQLITE_ROW) {
            diff += size_t(sqlite3_column_int64(d.s, 0)) + size_t(std::llabs(sqlite3_column_int64(d.s, 1)));
            RowsCompared += size_t(sqlite3_column_int64(d.s, 2));
        }
    }
    return diff;
}
