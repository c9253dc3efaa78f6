// SQLite connection and a query shaped like the original query component: SQL text,
// parameters and fields by name without regard to case, statements prepared once.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace zur {

// The text as an SQL string literal for a statement text built ahead of time: apostrophes
// doubled, and every control byte written as char(n) joined with || (a NUL would end the
// statement text where it stands): O'Neil -> 'O''Neil', "a<NUL>b" -> 'a'||char(0)||'b'.
std::string sqlLiteral(std::string_view s);

// One open database file. Opening never creates the file: a missing file raises
// EDBEngineError. The connection runs in WAL mode with synchronous=NORMAL and a busy
// timeout; every statement commits on its own. Failures raise EDBEngineError carrying
// SQLite's extended result code and message. Every connection also has what the system's
// SQL takes from its former engine: the function repeat(text, n) and the one-row table
// dummy.
class Database {
public:
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void open(const std::string& path);
    void close();
    bool isOpen() const;
    const std::string& path() const { return path_; }
    sqlite3* handle() const { return db_; }
    // The row number of the last row this connection inserted into a table with row numbers.
    int64_t lastInsertRowid() const;

    // Runs one or more statements without parameters or results.
    void exec(const std::string& sql);
    // Runs one statement without parameters or results that is run again and again (a
    // savepoint, the end of a transaction): prepared once, kept until close().
    void execKept(const std::string& sql);

    // Work groups: the conversion stores many rows in one commit instead of one per
    // statement. beginWork() starts a group when none is open; it takes the write lock at
    // once, so that another program's lock makes it wait the busy timeout instead of
    // failing the first write of the group. commitWork() ends the open group (nothing when
    // none is open), rollbackWork() discards it. A program that ends inside a group loses
    // only that group's rows.
    void beginWork();
    void commitWork();
    void rollbackWork();
    bool inWork() const;

    // How long a statement waits for another program's lock before it fails with
    // SQLITE_BUSY (10 seconds unless set).
    void setBusyTimeout(int ms);

    // A prepared statement for this text, taken from the cache (prepared once per text).
    // The statement is reset and its bindings cleared before it is handed out. It stays
    // valid until close(); it is never one that a Query is running at that moment.
    sqlite3_stmt* prepare(const std::string& sql);

private:
    friend class Query;
    struct Cache;
    sqlite3* db_ = nullptr;
    std::string path_;
    std::shared_ptr<Cache> cache_;  // shared with queries, which may end after the connection
};

// The names of a result's fields and where each is, ASCII case ignored; shared by every
// result of one statement.
class FieldNames {
public:
    virtual ~FieldNames() = default;
    virtual const std::vector<std::string>& list() const = 0;
    // The position of the first field of that name without walking the others; -1 for none.
    virtual int find(std::string_view name) const = 0;
};

// A query on a Database: replace its SQL text, set parameters (":name" in the text),
// then open() for rows or execSql() for a statement without rows. open() reads the whole
// result, so the statement is free again at once and no read stays open between calls.
// Setting a parameter the text does not have raises EDatabaseError.
// A missing parameter value at open/execSql raises EDatabaseError; a field that the
// result lacks raises EDatabaseError; a NULL or a read past the last row reads as 0 or "".
// A number read from a text that is not one raises EConvertError, a value too wide for
// the result type ERangeError: a value is never silently changed.
class Query {
public:
    explicit Query(Database& db);
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    Database& database() const { return *db_; }

    void setSql(std::string sql);  // replaces the text, closes and clears parameters
    const std::string& sql() const { return sql_; }
    void clear() { setSql(std::string()); }

    // Parameters by name, without the colon, ASCII case ignored.
    void setText(std::string_view name, const std::string& value);
    void setInt(std::string_view name, int64_t value);
    void setFloat(std::string_view name, double value);
    void setNull(std::string_view name);
    bool hasParam(std::string_view name) const;
    std::vector<std::string> paramNames() const;

    // The same by the position of a name in paramNames(), for a caller that sets many
    // parameters of one text again and again; paramIndex gives -1 for a name the text lacks.
    int paramIndex(std::string_view name) const;
    void setText(int index, const std::string& value);
    // Text parameters by names that a caller passes again and again in the same array (the
    // return key): their positions are found once per statement text. Values[i] goes to
    // Names[i]; a name the text lacks raises as setText does, the names before it set.
    void setTexts(const char* const* Names, size_t Count, const std::string_view* Values);
    void setInt(int index, int64_t value);
    void setFloat(int index, double value);

    void open();     // runs the statement and positions on the first row
    void execSql();  // runs the statement to its end; rowsAffected() then gives the rows changed
    void close();
    bool active() const { return active_; }

    bool eof() const;
    void next();
    void first();       // back to the first row of the result read at open()
    int recordCount();  // rows of the open result; keeps the position
    int64_t rowsAffected() const { return changes_; }

    // Fields of the current row by name, ASCII case ignored.
    bool hasField(std::string_view name) const;
    std::string fieldStr(std::string_view name) const;
    int32_t fieldInt(std::string_view name) const;
    int64_t fieldInt64(std::string_view name) const;
    double fieldFloat(std::string_view name) const;
    bool fieldIsNull(std::string_view name) const;
    // The field's value when the engine holds it as an integer; nothing for a text, a real
    // number, NULL or a position past the last row. Spares the text and its reading back
    // where a stored amount is read as a whole number.
    std::optional<int64_t> fieldStoredInt(std::string_view name) const;
    int fieldCount() const;
    std::string fieldName(int i) const;
    std::string fieldStr(int i) const;
    bool fieldIsNull(int i) const;
    // The names of the open result's fields with their positions, shared with every later
    // result of the same statement (empty when no result is open).
    std::shared_ptr<const FieldNames> fieldNames() const;
    // Field i's value when the engine holds it as an integer, as fieldStoredInt(name).
    std::optional<int64_t> fieldStoredInt(int i) const;

private:
    struct Impl;
    struct Param;
    Param& param(std::string_view name);
    Param& param(int index);
    void hold();
    void release();
    void bindAll(sqlite3_stmt* stmt, bool copyValues);
    Database* db_;
    std::string sql_;
    bool active_ = false;
    int64_t changes_ = 0;
    std::unique_ptr<Impl> impl_;
};

}  // namespace zur
