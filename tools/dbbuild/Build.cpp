// Writing the shipped database: tables, indexes, layout rows, descriptions, reference codes.
#include "tools/dbbuild/Build.h"

#include <sqlite3.h>

#include <stdexcept>
#include <variant>

#include "platform/Text.h"
#include "tools/dbbuild/IsoCodes.h"
#include "tools/dbbuild/Schema.h"

namespace zur::dbbuild {

namespace {

using Value = std::variant<std::nullptr_t, long long, std::string>;

// Owns one SQLite connection for the life of the object; copying is deleted, so only the
// destructor closes the handle.
class Db {
public:
    explicit Db(const std::filesystem::path& file)
    {
        // Opening creates the file when it is absent. On failure SQLite may still return a handle
        // that carries the error text, so the message is read from it before it is closed; a null
        // handle means the connection could not be allocated.
        if (sqlite3_open_v2(file.c_str(), &h_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
            std::string msg = h_ ? sqlite3_errmsg(h_) : "out of memory";
            sqlite3_close(h_);
            throw std::runtime_error(file.string() + ": " + msg);
        }
    }
    ~Db() { sqlite3_close(h_); }
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;

    // Runs one or more semicolon-separated statements that return no rows. Any failure throws with
    // SQLite's message and the full SQL text, so the caller can see which statement failed.
    void exec(const std::string& sql)
    {
        char* err = nullptr;
        if (sqlite3_exec(h_, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
            std::string msg = err ? err : "unknown error";
            sqlite3_free(err);
            throw std::runtime_error(msg + " in: " + sql);
        }
    }
    sqlite3* handle() const { return h_; }

private:
    sqlite3* h_ = nullptr;
};

// An INSERT of fixed columns into one table, prepared once.
class Inserter {
public:
    // Builds the column list and one placeholder per column, so columns {a, b} give "insert into T
    // (a, b) values (?, ?)". The statement is prepared once here and finalized by the destructor.
    // A bad table or column name throws here, before any row is written.
    Inserter(Db& db, const std::string& table, const std::vector<std::string>& columns)
    {
        std::string cols, marks;
        for (const auto& c : columns) {
            cols += (cols.empty() ? "" : ", ") + c;
            marks += marks.empty() ? "?" : ", ?";
        }
        sql_ = "insert into " + table + " (" + cols + ") values (" + marks + ")";
        if (sqlite3_prepare_v2(db.handle(), sql_.c_str(), -1, &s_, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string(sqlite3_errmsg(db.handle())) + " in: " + sql_);
    }
    ~Inserter() { sqlite3_finalize(s_); }
    Inserter(const Inserter&) = delete;
    Inserter& operator=(const Inserter&) = delete;

    // Binds the values by position, in the order of the constructor's column list, and runs the
    // insert. The reset comes first so that the same prepared statement can run again after the
    // previous row.
    void row(const std::vector<Value>& values)
    {
        sqlite3_reset(s_);
        for (size_t i = 0; i < values.size(); ++i) {
            int n = int(i) + 1;
            // A long long binds as an integer, a string as text and nullptr as NULL.
            // SQLITE_TRANSIENT makes SQLite copy the text, so the strings need not outlive the
            // call.
            if (auto* v = std::get_if<long long>(&values[i]))
                sqlite3_bind_int64(s_, n, *v);
            else if (auto* t = std::get_if<std::string>(&values[i]))
                sqlite3_bind_text(s_, n, t->c_str(), int(t->size()), SQLITE_TRANSIENT);
            else
                sqlite3_bind_null(s_, n);
        }
        // A constraint violation, such as a duplicate under a unique index, makes the step fail
        // and throw.
        if (sqlite3_step(s_) != SQLITE_DONE)
            throw std::runtime_error(std::string(sqlite3_errmsg(sqlite3_db_handle(s_))) + " in: " + sql_);
    }

private:
    sqlite3_stmt* s_ = nullptr;
    std::string sql_;
};

// Creates each schema table with its column types and constraints, then its indexes. All indexes
// exist before writeLayouts and writeReference write any row.
void createTables(Db& db, const Schema& schema)
{
    for (const auto& t : schema.tables) {
        std::string sql = "create table " + t.name + " (";
        for (size_t i = 0; i < t.columns.size(); ++i) {
            const Column& c = t.columns[i];
            sql += (i ? ", " : "") + c.name + " " + c.type;
            if (!c.constraint.empty())
                sql += " " + c.constraint;
        }
        db.exec(sql + ")");
        // The deletion of a return and every check of a stored return filter on the return
        // key; user_id is left out because the deletion does not use it.
        bool keyed = true;
        // Only the names before the last one in kKeyNames count: with four names, a table needs
        // the first three to get the index.
        for (size_t k = 0; k + 1 < kKeyNames.size(); ++k)
            keyed = keyed && t.has(kKeyNames[k]);
        if (keyed) {
            std::string cols;
            for (size_t k = 0; k + 1 < kKeyNames.size(); ++k)
                cols += (k ? ", " : "") + kKeyNames[k];
            db.exec("create index " + t.name + "_key on " + t.name + " (" + cols + ")");
        }
        // The statements in ReturnStateIndexSql run right after this table is created.
        if (t.name == "bnak1750")
            for (const char* sql : ReturnStateIndexSql)
                db.exec(sql);
        if (t.name == "bnak1994" && t.has("busnid_taker"))
            db.exec(StockTakerIndexSql);
        // The stamp after each input file finds the returns of that file by their empty file
        // name; without an index it would read every stored return once per file.
        if (t.has("file_nm"))
            db.exec("create index " + t.name + "_unstamped on " + t.name + " (file_nm) where file_nm = ''");
    }
    // The one-row table that the original database engine provides; existence queries select
    // from it.
    db.exec("create view dummy as select 1 as dummy_col");
    // DataElement and dcltables must be among the schema tables, or these statements throw. The
    // unique index makes a second layout row with the same data_gb, docum_cd and seqno fail its
    // insert in writeLayouts.
    db.exec("create unique index dataelement_kind on DataElement (data_gb, docum_cd, seqno)");
    db.exec("create index dcltables_table on dcltables (table_id)");
}

// Writes the layout rows, the stock record kinds with their fields, and the dcltables rows from
// the schema. Each table uses one prepared insert.
void writeLayouts(Db& db, const Schema& schema)
{
    Inserter ins(db, "DataElement",
                 {"data_gb", "docum_cd", "seqno", "docum_depth", "table_id", "field_id", "field_nm", "rec_pos",
                  "db_field_fg", "com_seqno", "field_len", "data_type", "test_type"});
    // Integer fields are cast to long long so that the variant holds them as integers and they
    // bind as integers.
    for (const auto& r : schema.layoutRows)
        ins.row({r.data_gb, r.docum_cd, (long long)r.seqno, (long long)r.docum_depth, r.table_id, r.field_id,
                 r.field_nm, (long long)r.rec_pos, r.db_field_fg, (long long)r.com_seqno, (long long)r.field_len,
                 r.data_type, (long long)r.test_type});
    // The stock tables get rows only when stock layouts were read; a missing stock folder leaves
    // them empty.
    if (!schema.stockKinds.empty()) {
        Inserter rec(db, "StockRecord",
                     {"record_tp", "dat_tp", "max_len", "record_nm", "table_id", "form_nm", "min_len"});
        for (const auto& k : schema.stockKinds)
            rec.row({k.record_tp, k.dat_tp, (long long)k.max_len, k.record_nm, k.table, k.form_nm,
                     (long long)k.min_len});
        Inserter el(db, "StockElement", {"record_tp", "dat_tp", "seqno", "table_id", "field_id", "field_nm",
                                          "rec_pos", "field_len", "data_type"});
        for (const auto& r : schema.stockRows)
            el.row({r.record_tp, r.dat_tp, (long long)r.seqno, r.table_id, r.field_id, r.field_nm,
                    (long long)r.rec_pos, (long long)r.field_len, r.data_type});
    }
    Inserter dcl(db, "dcltables",
                 {"table_id", "table_pk", "table_nm", "docum_cd", "data_gb", "data_gb_dcl", "docum_cd_dcl"});
    for (const auto& r : schema.dclRows)
        dcl.row({r.table_id, r.table_pk, r.table_nm, r.docum_cd, r.data_gb, r.data_gb_dcl, r.docum_cd_dcl});
}

// Fills the reference tables: one version row, country and currency codes from the ISO lists, and
// business codes from ref/bnak1851.tsv. Bad lines in that file become problems, which build checks
// after the commit.
void writeReference(Db& db, const Options& o, Problems& problems)
{
    Inserter ver(db, "bnek2000", {"wkb_txtp", "wkb_service_tp", "db_version"});
    // The first two columns take fixed values; only db_version comes from the options.
    ver.row({std::string("31"), std::string("40"), o.dbVersion});

    // Country rows carry no currency and currency rows no country: a NULL never equals a
    // looked-up code, so neither kind of row answers for the other.
    auto countries = readIsoList(o.isoDir / "iso_3166-1.json", "3166-1");
    auto currencies = readIsoList(o.isoDir / "iso_4217.json", "4217");
    Inserter cc(db, "bnak1850", {"code_tp", "country_cd_corp", "curr_cd_corp", "code_nm"});
    Inserter c95(db, "bnak1995", {"country_cd", "country_nm"});
    // Entries without an alpha-2 code are skipped. Each remaining country goes into bnak1850 with
    // code type 1 and also into bnak1995.
    for (auto& c : countries) {
        if (c["alpha_2"].empty())
            continue;
        cc.row({std::string("1"), c["alpha_2"], nullptr, c["name"]});
        c95.row({c["alpha_2"], c["name"]});
    }
    // Currencies go only into bnak1850, with code type 2, and need an alpha-3 code.
    for (auto& c : currencies) {
        if (c["alpha_3"].empty())
            continue;
        cc.row({std::string("2"), nullptr, c["alpha_3"], c["name"]});
    }

    Inserter busn(db, "bnak1851", {"main_busntp_cd", "busntp_nm"});
    // A line must have exactly two fields and a non-empty code. A bad line is reported and
    // skipped; an unreadable file is reported by forEachLine itself.
    forEachLine(o.dataDir / "ref" / "bnak1851.tsv", problems, [&](int no, const std::vector<std::string>& f) {
        if (f.size() != 2 || f[0].empty()) {
            problems.push_back("bnak1851.tsv:" + std::to_string(no) + ": a line is: code, name");
            return;
        }
        busn.row({f[0], f[1]});
    });
}

}  // namespace

// All inputs are read before the problems are checked, so one run reports the problems of every
// file together. The summary is filled even when the build stops at that check.
Problems build(const Options& o, Summary* summary)
{
    Problems problems;
    auto docs = readLayouts(o.dataDir / "layouts", problems);
    auto tables = readTableFile(o.dataDir / "tables.tsv", problems);
    auto stock = readStockLayouts(o.dataDir / "layouts" / "stock", problems);
    Schema schema = makeSchema(docs, tables, problems, stock);
    if (summary) {
        summary->kinds = schema.kindCount;
        summary->tables = int(schema.tables.size());
    }
    if (!problems.empty())
        return problems;

    // The database is written to the output path plus ".tmp", so out.db becomes out.db.tmp. A
    // leftover from an earlier run is removed first; through ec, a missing file is ignored.
    std::filesystem::path tmp = o.outFile;
    tmp += ".tmp";
    std::error_code ec;
    std::filesystem::remove(tmp, ec);
    try {
        {
            // The inner scope closes the connection before the rename, so the file that gets
            // renamed is complete.
            Db db(tmp);
            // The journal and sync are off and all writes run in one transaction, which gives up
            // crash safety for speed. Only the temporary file can be left damaged.
            db.exec("pragma journal_mode = off; pragma synchronous = off; begin");
            createTables(db, schema);
            writeLayouts(db, schema);
            writeReference(db, o, problems);
            db.exec("commit");
        }
        // Problems from bnak1851.tsv do not throw, so they are checked here. The output file is
        // replaced only when none arose.
        if (problems.empty())
            std::filesystem::rename(tmp, o.outFile);
    } catch (const std::exception& e) {
        // Any SQLite or filesystem error, including a failed rename, becomes a problem. An
        // exception thrown before the commit leaves the transaction uncommitted when the
        // connection closes.
        problems.push_back(e.what());
    }
    // On any problem the temporary file is removed, and an existing output file is left as it was.
    if (!problems.empty())
        std::filesystem::remove(tmp, ec);
    return problems;
}

}  // namespace zur::dbbuild
