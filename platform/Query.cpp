// SQLite connection with a statement cache, and the query over it.
#include "platform/Query.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <variant>

#include "platform/Errors.h"
#include "platform/Text.h"

namespace zur {

namespace {

constexpr int kBusyTimeoutMs = 10000;

// The engine's memory statistics are never read; kept, they take a lock at every one of its
// allocations. Set before the engine starts, so at the program's load.
[[maybe_unused]] const int kEngineConfigured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
// The run keeps each return in a savepoint of its own, and the engine keeps the pages a
// savepoint changes in a journal of its own. Past the default of 64 KiB, which one return
// outgrows, that journal went to a temporary file, written and thrown away for every return.
// Up to 8 MiB it stays in memory (the engine takes the whole bound as one block, so it stays
// far below the page cache); only a much larger change at once still goes to a file.
constexpr int kSavepointJournalInMemory = 8 << 20;
[[maybe_unused]] const int kJournalConfigured =
    sqlite3_config(SQLITE_CONFIG_STMTJRNL_SPILL, kSavepointJournalInMemory);
// Statement texts that carry literal values (the error-row insert with its return key)
// are new for every return; the cache forgets the oldest idle texts once it holds this
// many. It must hold the texts that the checks of one return run (a count per form table
// among them) with room to spare, or they would be prepared again for every return.
constexpr size_t kCacheLimit = 4096;
constexpr size_t kCacheKeep = 3072;

[[noreturn]] void engineError(sqlite3* db, int rc) {
    int code = db ? sqlite3_extended_errcode(db) : rc;
    if (code == SQLITE_OK) code = rc;
    const char* msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    throw EDBEngineError(code, {msg ? msg : sqlite3_errstr(rc)});
}

// repeat(text, n): the text n times; '' for n <= 0; NULL when an argument is NULL.
// The statements pad codes with it: repeat('0', 2 - length(gb_cd)) || gb_cd.
void sqlRepeat(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto* s = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const int len = sqlite3_value_bytes(argv[0]);
    const sqlite3_int64 n = sqlite3_value_int64(argv[1]);
    if (n <= 0 || len == 0) {
        sqlite3_result_text(ctx, "", 0, SQLITE_STATIC);
        return;
    }
    const int limit = sqlite3_limit(sqlite3_context_db_handle(ctx), SQLITE_LIMIT_LENGTH, -1);
    if (n > limit / len) {
        sqlite3_result_error_toobig(ctx);
        return;
    }
    std::string r;
    r.reserve(static_cast<size_t>(n * len));
    for (sqlite3_int64 i = 0; i < n; ++i) r.append(s, static_cast<size_t>(len));
    sqlite3_result_text(ctx, r.data(), static_cast<int>(r.size()), SQLITE_TRANSIENT);
}

// What the system's SQL takes from its engine and SQLite lacks, added to every connection:
//   repeat(text, n)   the string function, as above
//   dummy             the engine's one-row table (one column dummy_col = 0), as a view
void registerFunctions(sqlite3* db) {
    int rc = sqlite3_create_function_v2(db, "repeat", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                        sqlRepeat, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) engineError(db, rc);
    rc = sqlite3_exec(db, "CREATE TEMP VIEW IF NOT EXISTS dummy AS SELECT 0 AS dummy_col", nullptr, nullptr,
                      nullptr);
    if (rc != SQLITE_OK) engineError(db, rc);
}

// SQLite reads a statement text up to its first NUL byte: the rest would be silently lost.
void refuseNul(const std::string& sql) {
    if (sql.find('\0') != std::string::npos) throw EDatabaseError("SQL text holds a NUL byte");
}

sqlite3_stmt* prepareOne(sqlite3* db, const std::string& sql) {
    refuseNul(sql);
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size() + 1), SQLITE_PREPARE_PERSISTENT,
                                &stmt, &tail);
    if (rc != SQLITE_OK) engineError(db, rc);
    if (!stmt) throw EDatabaseError("No SQL statement available");
    // A second statement in the same text would be silently skipped: refuse it.
    for (const char* p = tail; p && *p; ++p) {
        if (*p != ';' && static_cast<unsigned char>(*p) > ' ') {
            sqlite3_finalize(stmt);
            throw EDatabaseError("More than one statement in one query text");
        }
    }
    return stmt;
}

// Names (of columns, of parameters) found without regard to ASCII case: an open-addressed
// table of positions with each name's hash beside it, so that a lookup reads one or two
// cache lines of the table and the name it finds. The checks look columns up by name
// millions of times a run; node-based maps spent most of that waiting for memory.
class NoCaseIndex {
public:
    // Hash of the name folded to lower case eight bytes at a time. Setting bit 0x20 of
    // every byte folds the letters and maps a few other bytes together, which only makes
    // such names share a hash; the comparison that follows decides.
    static uint64_t hash(std::string_view s) {
        uint64_t h = 0x9E3779B97F4A7C15ULL ^ s.size();
        const char* p = s.data();
        size_t n = s.size();
        uint64_t w;
        for (; n >= 8; p += 8, n -= 8) {
            std::memcpy(&w, p, 8);
            h = (h ^ (w | 0x2020202020202020ULL)) * 0xFF51AFD7ED558CCDULL;
            h ^= h >> 32;
        }
        if (n > 0) {
            w = 0;
            std::memcpy(&w, p, n);
            h = (h ^ (w | 0x2020202020202020ULL)) * 0xFF51AFD7ED558CCDULL;
            h ^= h >> 32;
        }
        return h;
    }

    // Adds a name at position Pos unless an equal name is in already; gives the position
    // the name has.
    int add(std::string_view name, int Pos, const std::vector<std::string>& Names) {
        if ((used_ + 1) * 2 > slots_.size()) grow(Names);
        const uint64_t h = hash(name);
        Slot& s = slots_[probe(name, h, Names)];
        if (s.pos < 0) {
            s = {h, Pos};
            ++used_;
        }
        return s.pos;
    }

    int find(std::string_view name, const std::vector<std::string>& Names) const {
        return used_ == 0 ? -1 : slots_[probe(name, hash(name), Names)].pos;
    }

private:
    struct Slot {
        uint64_t hash = 0;
        int pos = -1;
    };
    std::vector<Slot> slots_;
    size_t mask_ = 0;
    size_t used_ = 0;

    // The slot of the name, or the empty one where it would go (the table is never full).
    size_t probe(std::string_view name, uint64_t h, const std::vector<std::string>& Names) const {
        for (size_t i = h & mask_;; i = (i + 1) & mask_) {
            const Slot& s = slots_[i];
            if (s.pos < 0 || (s.hash == h && equalsNoCase(Names[static_cast<size_t>(s.pos)], name))) return i;
        }
    }

    void grow(const std::vector<std::string>& Names) {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
        mask_ = slots_.size() - 1;
        used_ = 0;
        for (const Slot& s : old)
            if (s.pos >= 0) add(Names[static_cast<size_t>(s.pos)], s.pos, Names);
    }
};

// The result columns of a prepared statement: read once, not at every run of it.
struct Columns final : FieldNames {
    std::vector<std::string> names;
    NoCaseIndex index;  // name -> first such column

    Columns() = default;
    explicit Columns(sqlite3_stmt* stmt) {
        const int n = sqlite3_column_count(stmt);
        names.reserve(static_cast<size_t>(n));
        for (int c = 0; c < n; ++c) {
            const char* nm = sqlite3_column_name(stmt, c);
            names.emplace_back(nm ? nm : "");
        }
        for (int c = 0; c < n; ++c) index.add(names[static_cast<size_t>(c)], c, names);
    }
    const std::vector<std::string>& list() const override { return names; }
    int find(std::string_view name) const override { return index.find(name, names); }
};

// The statements of one SQL text and its parameter names. A statement taken by a query
// is marked in use, so two queries with the same text never share one.
struct StmtSet {
    struct Slot {
        sqlite3_stmt* stmt = nullptr;
        bool inUse = false;
        std::shared_ptr<const Columns> columns;  // as of the statement's last preparation
        int prepared = -1;
    };
    std::vector<std::string> names;  // distinct parameter names, without the colon
    NoCaseIndex nameIndex;           // name -> its index in names
    std::vector<int> nameOf;         // statement parameter index - 1 -> index in names
    std::vector<Slot> slots;
    // The positions of the last array of names given to Query::setTexts.
    const char* const* textNames = nullptr;
    std::vector<int> textNameIndex;
    uint64_t lastUse = 0;
    int holders = 0;      // queries that hold this set; never dropped meanwhile
    bool pinned = false;  // handed out by Database::prepare: kept until close

    ~StmtSet() {
        for (auto& s : slots) sqlite3_finalize(s.stmt);
    }

    sqlite3_stmt* take(sqlite3* db, const std::string& sql, bool mark) {
        for (auto& s : slots) {
            if (!s.inUse) {
                s.inUse = mark;
                return s.stmt;
            }
        }
        slots.push_back({prepareOne(db, sql), mark, nullptr, -1});
        return slots.back().stmt;
    }

    // The columns of a statement of this set; read again after the engine has prepared the
    // statement anew (a changed schema can change what "select *" gives).
    std::shared_ptr<const Columns> columnsOf(sqlite3_stmt* stmt) {
        for (auto& s : slots) {
            if (s.stmt != stmt) continue;
            const int prepared = sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_REPREPARE, 0);
            if (!s.columns || s.prepared != prepared) {
                s.columns = std::make_shared<const Columns>(stmt);
                s.prepared = prepared;
            }
            return s.columns;
        }
        return std::make_shared<const Columns>(stmt);
    }

    void give(sqlite3_stmt* stmt) {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        for (auto& s : slots)
            if (s.stmt == stmt) s.inUse = false;
    }
};

struct StmtCache {
    std::unordered_map<std::string, std::unique_ptr<StmtSet>> map;
    uint64_t clock = 0;
    uint64_t generation = 1;  // changes at every close: earlier statements are gone

    StmtSet& find(sqlite3* db, const std::string& sql) {
        auto it = map.find(sql);
        if (it == map.end()) {
            sqlite3_stmt* stmt = prepareOne(db, sql);
            auto set = std::make_unique<StmtSet>();
            set->slots.push_back({stmt, false, nullptr, -1});
            const int n = sqlite3_bind_parameter_count(stmt);
            for (int i = 1; i <= n; ++i) {
                const char* nm = sqlite3_bind_parameter_name(stmt, i);
                std::string name = nm ? std::string(nm + 1) : std::to_string(i);
                // A new name goes into the list first, so that the index can read it there.
                const int next = static_cast<int>(set->names.size());
                set->names.push_back(std::move(name));
                const int at = set->nameIndex.add(set->names.back(), next, set->names);
                set->nameOf.push_back(at);
                if (at != next) set->names.pop_back();
            }
            forgetIdle();
            it = map.emplace(sql, std::move(set)).first;
        }
        it->second->lastUse = ++clock;
        return *it->second;
    }

    void forgetIdle() {
        if (map.size() < kCacheLimit) return;
        std::vector<std::pair<uint64_t, std::string>> idle;
        for (auto& [text, set] : map)
            if (set->holders == 0 && !set->pinned) idle.emplace_back(set->lastUse, text);
        std::sort(idle.begin(), idle.end());
        const size_t drop = map.size() - kCacheKeep;
        for (size_t i = 0; i < idle.size() && i < drop; ++i) map.erase(idle[i].second);
    }

    void clear() {
        map.clear();
        ++generation;
    }
};

std::string realText(double v) {
    // Whole numbers read as plain digits; others as the shortest text that reads back
    // as the same double.
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e17)
        return std::to_string(static_cast<int64_t>(v));
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// The whole text as one number: blanks around it and a leading '+' are allowed.
template <typename T>
bool parseNumber(std::string_view s, T& out) {
    std::string t = trim(s);
    const char* b = t.data();
    const char* e = b + t.size();
    if (b != e && *b == '+') ++b;
    if (b == e) return false;
    auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && r.ptr == e;
}

bool parseInt64(std::string_view s, int64_t& out) { return parseNumber(s, out); }

bool parseDouble(std::string_view s, double& out) { return parseNumber(s, out) && std::isfinite(out); }

using Value = std::variant<std::monostate, int64_t, double, std::string>;

}  // namespace

std::string sqlLiteral(std::string_view s) {
    std::string r = "'";
    bool open = true;  // inside a quoted part
    for (char c : s) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) {
            r += open ? "'||" : "||";
            r += "char(" + std::to_string(b) + ")";
            open = false;
            continue;
        }
        if (!open) {
            r += "||'";
            open = true;
        }
        if (c == '\'') r += '\'';
        r += c;
    }
    r += open ? "'" : "";
    return r;
}

struct Database::Cache : StmtCache {};

Database::Database() : cache_(std::make_shared<Cache>()) {}

Database::~Database() { close(); }

int64_t Database::lastInsertRowid() const { return db_ ? sqlite3_last_insert_rowid(db_) : 0; }

void Database::open(const std::string& path) {
    close();
    sqlite3* db = nullptr;
    // One thread uses a connection at a time, so SQLite need not lock it at every call.
    const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        EDBEngineError err(db ? sqlite3_extended_errcode(db) : rc,
                           {std::string(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)) + ": " + path});
        sqlite3_close_v2(db);
        throw err;
    }
    db_ = db;
    path_ = path;
    try {
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
        // Setting the journal mode reads the file, which also proves it is a database.
        // A run's pass reads back every return the run has just stored, about 8 KiB of pages
        // a return across a few hundred tables. A page cache of up to 256 MiB keeps the pages
        // of some 30,000 returns at hand; a smaller one (64 MiB held 8,000) let the store
        // push the earliest returns' pages out, and the pass read each of them back from
        // the file. The cache grows only with the pages a run touches.
        // A run commits every few hundred returns, some 4 MiB of pages each time. At the
        // engine's default the log was copied into the database file (and both flushed to
        // the disk) after nearly every commit, the same upper pages of every table again each
        // time; up to 64 MiB of log (16,384 pages) it is copied once every dozen commits or
        // so. What a reader sees, and what a crash of the program keeps, is the same either
        // way; the log reaches the disk at a copy, or when the system writes it back.
        exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA cache_size=-262144; "
             "PRAGMA wal_autocheckpoint=16384;");
        registerFunctions(db_);
    } catch (...) {
        close();
        throw;
    }
}

void Database::close() {
    if (!db_) return;
    cache_->clear();
    sqlite3_close_v2(db_);
    db_ = nullptr;
    path_.clear();
}

bool Database::isOpen() const { return db_ != nullptr; }

void Database::exec(const std::string& sql) {
    if (!db_) throw EDatabaseError("Database is not open");
    refuseNul(sql);
    char* err = nullptr;
    const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        std::string msg = err ? err : sqlite3_errstr(rc);
        sqlite3_free(err);
        throw EDBEngineError(sqlite3_extended_errcode(db_), {msg});
    }
}

void Database::execKept(const std::string& sql) {
    sqlite3_stmt* stmt = prepare(sql);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        const int code = sqlite3_extended_errcode(db_);
        std::string msg = sqlite3_errmsg(db_);
        sqlite3_reset(stmt);
        throw EDBEngineError(code, {msg});
    }
    sqlite3_reset(stmt);
}

void Database::beginWork() {
    if (!inWork()) execKept("BEGIN IMMEDIATE");
}

void Database::commitWork() {
    if (inWork()) execKept("COMMIT");
}

void Database::rollbackWork() {
    if (inWork()) execKept("ROLLBACK");
}

void Database::setBusyTimeout(int ms) {
    if (!db_) throw EDatabaseError("Database is not open");
    sqlite3_busy_timeout(db_, ms);
}

bool Database::inWork() const { return db_ != nullptr && sqlite3_get_autocommit(db_) == 0; }

sqlite3_stmt* Database::prepare(const std::string& sql) {
    if (!db_) throw EDatabaseError("Database is not open");
    StmtSet& set = cache_->find(db_, sql);
    set.pinned = true;
    sqlite3_stmt* stmt = set.take(db_, sql, false);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return stmt;
}

// ---------------------------------------------------------------------------------------
// Query. open() reads every row of the result into the query; execSql() steps to the end.

struct Query::Param {
    enum Kind { Unset, Null, Text, Int, Float } kind = Unset;
    std::string text;
    int64_t i = 0;
    double f = 0;
};

struct Query::Impl {
    std::shared_ptr<StmtCache> cache;  // the connection's, alive as long as this query
    StmtSet* set = nullptr;            // held while the text stays the same
    uint64_t generation = 0;           // of the cache the set came from
    std::vector<Param> params;

    std::shared_ptr<const Columns> columns;  // of the open result
    std::vector<Value> cells;                          // row after row
    size_t rows = 0;
    size_t pos = 0;

    // Field i of the current row: nullptr past the last row; an index out of range raises.
    const Value* cellAt(int i) const {
        if (i < 0 || !columns || static_cast<size_t>(i) >= columns->names.size())
            throw EDatabaseError("Field index " + std::to_string(i) + " out of range");
        if (pos >= rows) return nullptr;
        return &cells[pos * columns->names.size() + static_cast<size_t>(i)];
    }

    const Value* cell(std::string_view name, bool active, size_t at) const {
        if (!active || !columns) throw EDatabaseError("Field '" + std::string(name) + "' not found");
        const int c = columns->find(name);
        if (c < 0) throw EDatabaseError("Field '" + std::string(name) + "' not found");
        if (at >= rows) return nullptr;
        return &cells[at * columns->names.size() + static_cast<size_t>(c)];
    }
};

Query::Query(Database& db) : db_(&db), impl_(std::make_unique<Impl>()) { impl_->cache = db.cache_; }

Query::~Query() { release(); }

void Query::release() {
    close();
    if (impl_->set && impl_->cache->generation == impl_->generation) --impl_->set->holders;
    impl_->set = nullptr;
    impl_->params.clear();
}

void Query::hold() {
    if (!db_->isOpen()) throw EDatabaseError("Database is not open");
    StmtCache& cache = *db_->cache_;
    if (impl_->set && impl_->generation == cache.generation) return;
    if (sql_.find_first_not_of(" \t\r\n;") == std::string::npos)
        throw EDatabaseError("No SQL statement available");
    // After a close and reopen of the database the values already set stay.
    StmtSet& set = cache.find(db_->handle(), sql_);
    ++set.holders;
    impl_->set = &set;
    impl_->generation = cache.generation;
    impl_->params.resize(set.names.size());
}

void Query::setSql(std::string sql) {
    // The record insert sets the same text again for every record: keep its statements.
    if (impl_->set && sql == sql_ && impl_->cache->generation == impl_->generation) {
        close();
        for (auto& p : impl_->params) p.kind = Param::Unset;
        return;
    }
    release();
    sql_ = std::move(sql);
}

Query::Param& Query::param(std::string_view name) {
    const int i = paramIndex(name);
    if (i < 0) throw EDatabaseError("Parameter '" + std::string(name) + "' not found");
    return impl_->params[static_cast<size_t>(i)];
}

Query::Param& Query::param(int index) {
    hold();
    if (index < 0 || static_cast<size_t>(index) >= impl_->params.size())
        throw EDatabaseError("Parameter index " + std::to_string(index) + " out of range");
    return impl_->params[static_cast<size_t>(index)];
}

int Query::paramIndex(std::string_view name) const {
    const_cast<Query*>(this)->hold();
    return impl_->set->nameIndex.find(name, impl_->set->names);
}

void Query::setText(int index, const std::string& value) {
    Param& p = param(index);
    p.kind = Param::Text;
    p.text = value;
}

void Query::setInt(int index, int64_t value) {
    Param& p = param(index);
    p.kind = Param::Int;
    p.i = value;
}

void Query::setFloat(int index, double value) {
    Param& p = param(index);
    p.kind = Param::Float;
    p.f = value;
}

void Query::setTexts(const char* const* Names, size_t Count, const std::string_view* Values) {
    hold();
    StmtSet& set = *impl_->set;
    if (set.textNames != Names || set.textNameIndex.size() != Count) {
        set.textNames = nullptr;
        set.textNameIndex.clear();
        for (size_t i = 0; i < Count; ++i) {
            set.textNameIndex.push_back(set.nameIndex.find(Names[i], set.names));
        }
        set.textNames = Names;
    }
    for (size_t i = 0; i < Count; ++i) {
        const int at = set.textNameIndex[i];
        if (at < 0) throw EDatabaseError("Parameter '" + std::string(Names[i]) + "' not found");
        Param& p = impl_->params[static_cast<size_t>(at)];
        p.kind = Param::Text;
        p.text.assign(Values[i]);
    }
}

void Query::setText(std::string_view name, const std::string& value) {
    Param& p = param(name);
    p.kind = Param::Text;
    p.text = value;
}

void Query::setInt(std::string_view name, int64_t value) {
    Param& p = param(name);
    p.kind = Param::Int;
    p.i = value;
}

void Query::setFloat(std::string_view name, double value) {
    Param& p = param(name);
    p.kind = Param::Float;
    p.f = value;
}

void Query::setNull(std::string_view name) { param(name).kind = Param::Null; }

bool Query::hasParam(std::string_view name) const { return paramIndex(name) >= 0; }

std::vector<std::string> Query::paramNames() const {
    const_cast<Query*>(this)->hold();
    return impl_->set->names;
}

void Query::bindAll(sqlite3_stmt* stmt, bool copyValues) {
    auto destructor = copyValues ? SQLITE_TRANSIENT : SQLITE_STATIC;
    const auto& nameOf = impl_->set->nameOf;
    for (size_t i = 0; i < nameOf.size(); ++i) {
        const Param& p = impl_->params[static_cast<size_t>(nameOf[i])];
        const int idx = static_cast<int>(i + 1);
        int rc = SQLITE_OK;
        switch (p.kind) {
            case Param::Unset:
                throw EDatabaseError("No value for parameter '" +
                                     impl_->set->names[static_cast<size_t>(nameOf[i])] + "'");
            case Param::Null:
                rc = sqlite3_bind_null(stmt, idx);
                break;
            case Param::Text:
                rc = sqlite3_bind_text(stmt, idx, p.text.data(), static_cast<int>(p.text.size()), destructor);
                break;
            case Param::Int:
                rc = sqlite3_bind_int64(stmt, idx, p.i);
                break;
            case Param::Float:
                rc = sqlite3_bind_double(stmt, idx, p.f);
                break;
        }
        if (rc != SQLITE_OK) engineError(db_->handle(), rc);
    }
}

namespace {

// Gives the statement back to its set however the run ends.
struct Taken {
    StmtSet& set;
    sqlite3_stmt* stmt;
    ~Taken() { set.give(stmt); }
};

}  // namespace

void Query::open() {
    close();
    hold();
    sqlite3* db = db_->handle();
    Taken t{*impl_->set, impl_->set->take(db, sql_, true)};
    sqlite3_reset(t.stmt);
    bindAll(t.stmt, false);

    Impl& q = *impl_;
    q.cells.clear();
    q.rows = 0;
    // The columns are taken after the first step: a statement that the engine prepares anew
    // on its first step names the columns of the schema it now reads.
    int rc = sqlite3_step(t.stmt);
    q.columns = impl_->set->columnsOf(t.stmt);
    const int ncol = static_cast<int>(q.columns->names.size());
    for (; rc == SQLITE_ROW; rc = sqlite3_step(t.stmt)) {
        for (int c = 0; c < ncol; ++c) {
            switch (sqlite3_column_type(t.stmt, c)) {
                case SQLITE_INTEGER:
                    q.cells.emplace_back(static_cast<int64_t>(sqlite3_column_int64(t.stmt, c)));
                    break;
                case SQLITE_FLOAT:
                    q.cells.emplace_back(sqlite3_column_double(t.stmt, c));
                    break;
                case SQLITE_NULL:
                    q.cells.emplace_back(std::monostate{});
                    break;
                default: {
                    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(t.stmt, c));
                    q.cells.emplace_back(
                        std::string(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(t.stmt, c))));
                }
            }
        }
        ++q.rows;
    }
    if (rc != SQLITE_DONE) {
        q.cells.clear();
        q.rows = 0;
        engineError(db, rc);
    }
    changes_ = sqlite3_stmt_readonly(t.stmt) ? 0 : sqlite3_changes64(db);
    q.pos = 0;
    active_ = true;
}

void Query::execSql() {
    close();
    hold();
    sqlite3* db = db_->handle();
    Taken t{*impl_->set, impl_->set->take(db, sql_, true)};
    sqlite3_reset(t.stmt);
    // The values are only read while the statement runs here: no copies needed.
    bindAll(t.stmt, false);
    int rc;
    while ((rc = sqlite3_step(t.stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) engineError(db, rc);
    changes_ = sqlite3_stmt_readonly(t.stmt) ? 0 : sqlite3_changes64(db);
}

void Query::close() {
    active_ = false;
    impl_->columns.reset();
    impl_->cells.clear();
    impl_->rows = 0;
    impl_->pos = 0;
}

bool Query::eof() const { return impl_->pos >= impl_->rows; }

void Query::next() {
    if (impl_->pos < impl_->rows) ++impl_->pos;
}

void Query::first() { impl_->pos = 0; }

int Query::recordCount() { return static_cast<int>(impl_->rows); }

bool Query::hasField(std::string_view name) const {
    return active_ && impl_->columns && impl_->columns->find(name) >= 0;
}

namespace {

std::optional<int64_t> storedInt(const Value* v) {
    if (const auto* p = v ? std::get_if<int64_t>(v) : nullptr) return *p;
    return std::nullopt;
}

std::string valueStr(const Value* v) {
    if (!v) return {};
    if (auto p = std::get_if<std::string>(v)) return *p;
    if (auto p = std::get_if<int64_t>(v)) return std::to_string(*p);
    if (auto p = std::get_if<double>(v)) return realText(*p);
    return {};
}

int64_t valueInt64(const Value* v) {
    if (!v) return 0;
    if (auto p = std::get_if<int64_t>(v)) return *p;
    if (auto p = std::get_if<double>(v)) {
        const double r = std::nearbyint(*p);
        if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0))
            throw ERangeError("Value " + realText(*p) + " is out of range");
        return static_cast<int64_t>(r);
    }
    if (auto p = std::get_if<std::string>(v)) {
        int64_t i = 0;
        if (parseInt64(*p, i)) return i;
        throw EConvertError("'" + *p + "' is not a valid integer value");
    }
    return 0;
}

double valueFloat(const Value* v) {
    if (!v) return 0;
    if (auto p = std::get_if<double>(v)) return *p;
    if (auto p = std::get_if<int64_t>(v)) return static_cast<double>(*p);
    if (auto p = std::get_if<std::string>(v)) {
        double d = 0;
        if (parseDouble(*p, d)) return d;
        throw EConvertError("'" + *p + "' is not a valid floating point value");
    }
    return 0;
}

}  // namespace

std::string Query::fieldStr(std::string_view name) const {
    return valueStr(impl_->cell(name, active_, impl_->pos));
}

int32_t Query::fieldInt(std::string_view name) const {
    const int64_t v = fieldInt64(name);
    if (v < INT32_MIN || v > INT32_MAX) throw ERangeError("Value " + std::to_string(v) + " is out of range");
    return static_cast<int32_t>(v);
}

int64_t Query::fieldInt64(std::string_view name) const {
    return valueInt64(impl_->cell(name, active_, impl_->pos));
}

double Query::fieldFloat(std::string_view name) const {
    return valueFloat(impl_->cell(name, active_, impl_->pos));
}

bool Query::fieldIsNull(std::string_view name) const {
    const Value* v = impl_->cell(name, active_, impl_->pos);
    return !v || std::holds_alternative<std::monostate>(*v);
}

std::optional<int64_t> Query::fieldStoredInt(std::string_view name) const {
    return storedInt(impl_->cell(name, active_, impl_->pos));
}

int Query::fieldCount() const { return impl_->columns ? static_cast<int>(impl_->columns->names.size()) : 0; }

std::string Query::fieldName(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= static_cast<size_t>(fieldCount()))
        throw EDatabaseError("Field index " + std::to_string(i) + " out of range");
    return impl_->columns->names[static_cast<size_t>(i)];
}

bool Query::fieldIsNull(int i) const {
    const Value* v = impl_->cellAt(i);
    return !v || std::holds_alternative<std::monostate>(*v);
}

std::shared_ptr<const FieldNames> Query::fieldNames() const {
    if (!impl_->columns) return std::make_shared<const Columns>();
    return impl_->columns;
}

std::optional<int64_t> Query::fieldStoredInt(int i) const { return storedInt(impl_->cellAt(i)); }

std::string Query::fieldStr(int i) const { return valueStr(impl_->cellAt(i)); }

}  // namespace zur
