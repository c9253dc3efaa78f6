// The query class over SQLite: names without regard to case, the statement cache,
// column affinity as the statements rely on it, and failures of the engine.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <tuple>
#include <fstream>

#include "platform/Errors.h"
#include "platform/Query.h"
#include "platform/Text.h"
#include "tests/support/TestRoot.h"

using namespace zur;
namespace fs = std::filesystem;

namespace {

// A fresh database file with the tables the cases use, opened through Database.
class QueryTest : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = (root_.root() / "q.db").string();
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(path_.c_str(), &raw), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(raw,
                               "create table t (rtn_serial_no INTEGER, seqno TEXT, rate REAL, nm TEXT);"
                               "create table u (k TEXT primary key, v INTEGER);",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(raw);
        db_.open(path_);
    }

    void insert(const std::string& serial, const std::string& seqno, double rate, const std::string& nm) {
        Query q(db_);
        q.setSql("insert into t (rtn_serial_no, seqno, rate, nm) values (:RTN_SERIAL_NO, :Seqno, :rate, :nm)");
        q.setText("rtn_serial_no", serial);
        q.setText("SEQNO", seqno);
        q.setFloat("Rate", rate);
        q.setText("NM", nm);
        q.execSql();
        EXPECT_EQ(q.rowsAffected(), 1);
    }

    TestRoot root_;
    std::string path_;
    Database db_;
};

TEST_F(QueryTest, ParametersAndFieldsIgnoreCase) {
    insert("1", "000001", 0.15, "가");
    Query q(db_);
    // One name used twice is one parameter; the name is matched without regard to case.
    q.setSql("select SeqNo, NM as Name from t where seqno = :Key or nm = :KEY");
    EXPECT_EQ(q.paramNames(), std::vector<std::string>{"Key"});
    q.setText("key", "000001");
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.fieldStr("SEQNO"), "000001");
    EXPECT_EQ(q.fieldStr("name"), "가");
    EXPECT_TRUE(q.hasField("Name"));
    EXPECT_FALSE(q.hasField("nm"));
    EXPECT_THROW(q.fieldStr("nm"), EDatabaseError);
}

// Many names, of every length up to past two words, found in upper and lower case; names
// whose bytes differ only in the bit that folds letters ("a@" and "a`", "x[" and "x{") are
// different names; a repeated column name gives its first column.
TEST_F(QueryTest, ManyNamesOfAnyLength) {
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i)
        names.push_back("c" + std::string(static_cast<size_t>(i % 19), 'q') + std::to_string(i));
    for (const char* odd : {"a@", "a`", "x[", "x{"}) names.push_back(odd);
    std::string cols, params;
    for (size_t i = 0; i < names.size(); ++i) {
        cols += (i ? ", " : "") + std::to_string(i) + " \"" + names[i] + "\"";
        if (names[i].find_first_of("@`[{") == std::string::npos) params += (i ? " + :" : ":") + names[i];
    }
    Query q(db_);
    q.setSql("select " + cols + ", 99 \"C0\", " + params + " total");
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i].find_first_of("@`[{") == std::string::npos)
            q.setInt(upperAscii(names[i]), static_cast<int64_t>(i));
    q.open();
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(q.fieldInt(names[i]), static_cast<int>(i)) << names[i];
        EXPECT_EQ(q.fieldInt(upperAscii(names[i])), static_cast<int>(i)) << names[i];
    }
    EXPECT_EQ(q.fieldInt("total"), 780);  // 0 + 1 + ... + 39
    EXPECT_EQ(q.fieldNames()->find("c0"), 0);
    for (const char* missing : {"a", "a@@", "c", "cq2", "A_", "x;"})
        EXPECT_EQ(q.fieldNames()->find(missing), -1) << missing;
    EXPECT_THROW(q.setInt("a@", 1), EDatabaseError);
}

TEST_F(QueryTest, ParameterErrors) {
    Query q(db_);
    q.setSql("insert into u (k, v) values (:k, :v)");
    // Binding a name the statement lacks fails, as an item outside the insert must.
    EXPECT_THROW(q.setText("missing", "x"), EDatabaseError);
    q.setText("k", "a");
    EXPECT_THROW(q.execSql(), EDatabaseError);  // :v has no value
    q.setNull("V");
    q.execSql();
    // A new text clears the values.
    q.setSql("insert into u (k, v) values (:k, :v)");
    q.setInt("v", 1);
    EXPECT_THROW(q.execSql(), EDatabaseError);
}

// Texts set by a list of names that comes again and again (the return key): each statement
// text finds the names' places of its own, and a name it lacks fails after the ones before.
TEST_F(QueryTest, TextsByARepeatedListOfNames) {
    insert("1", "000001", 0.15, "가");
    insert("2", "000002", 0.25, "나");
    static const char* const names[] = {"SEQ", "nm"};
    Query q(db_);
    for (const auto& [seq, nm, rows] : {std::tuple{"000001", "가", 1}, {"000002", "가", 0}, {"000002", "나", 1}}) {
        const std::string_view values[] = {seq, nm};
        q.setSql("select rtn_serial_no from t where seqno = :seq and nm = :NM");
        q.setTexts(names, 2, values);
        q.open();
        EXPECT_EQ(q.recordCount(), rows) << seq << nm;
    }
    // Another text puts the same names elsewhere.
    const std::string_view values[] = {"000002", "나"};
    q.setSql("select count(1) c from t where nm = :nm and seqno = :seq");
    q.setTexts(names, 2, values);
    q.open();
    EXPECT_EQ(q.fieldInt("c"), 1);
    q.setSql("select count(1) c from t where seqno = :seq");
    EXPECT_THROW(q.setTexts(names, 2, values), EDatabaseError);
    q.open();
    EXPECT_EQ(q.fieldInt("c"), 1);
}

TEST_F(QueryTest, SerialColumnsMatchQuotedAndUnquotedValues) {
    insert("0001", "000001", 0.1, "a");
    const struct { const char* where; int rows; } cases[] = {
        {"rtn_serial_no = 1", 1},       {"rtn_serial_no = '0001'", 1}, {"rtn_serial_no = '1'", 1},
        {"seqno = '000001'", 1},        {"seqno = 1", 0},              {"seqno < '000011'", 1},
        {"rate = 0.1", 1},
    };
    Query q(db_);
    for (const auto& c : cases) {
        q.setSql(std::string("select * from t where ") + c.where);
        q.open();
        EXPECT_EQ(q.recordCount(), c.rows) << c.where;
    }
    q.setSql("select rtn_serial_no, seqno, rate from t");
    q.open();
    EXPECT_EQ(q.fieldStr("rtn_serial_no"), "1");
    EXPECT_EQ(q.fieldInt("rtn_serial_no"), 1);
    EXPECT_EQ(q.fieldInt("seqno"), 1);
    EXPECT_EQ(q.fieldStr("rate"), "0.1");
}

TEST_F(QueryTest, ValueReading) {
    insert("7", "abc", 115.0, "x");
    Query q(db_);
    q.setSql("select rtn_serial_no, seqno, rate, null as n, 2.5 as half, 1e300 as big, 3000000000 as wide from t");
    q.open();
    EXPECT_EQ(q.fieldStr("rate"), "115");
    EXPECT_EQ(q.fieldStr("half"), "2.5");
    EXPECT_DOUBLE_EQ(std::stod(q.fieldStr("big")), 1e300);
    EXPECT_EQ(q.fieldStr("n"), "");
    EXPECT_EQ(q.fieldInt("n"), 0);
    EXPECT_TRUE(q.fieldIsNull("N"));
    EXPECT_EQ(q.fieldInt64("wide"), 3000000000LL);
    // Never a silently changed value: text that is no number, or a number too wide.
    EXPECT_THROW(q.fieldInt("seqno"), EConvertError);
    EXPECT_THROW(q.fieldFloat("seqno"), EConvertError);
    EXPECT_THROW(q.fieldInt("wide"), ERangeError);
    EXPECT_THROW(q.fieldInt64("big"), ERangeError);
    // Only a value the engine holds as an integer is one; a whole real number is not.
    EXPECT_EQ(q.fieldStoredInt("RTN_serial_no"), std::optional<int64_t>(7));
    EXPECT_EQ(q.fieldStoredInt("wide"), std::optional<int64_t>(3000000000LL));
    for (const char* other : {"seqno", "rate", "n", "half"}) EXPECT_EQ(q.fieldStoredInt(other), std::nullopt) << other;
    EXPECT_THROW(q.fieldStoredInt("nothing"), EDatabaseError);
    // Past the last row every field reads empty.
    q.next();
    EXPECT_TRUE(q.eof());
    EXPECT_EQ(q.fieldStr("seqno"), "");
    EXPECT_EQ(q.fieldInt("rtn_serial_no"), 0);
    EXPECT_EQ(q.fieldStoredInt("rtn_serial_no"), std::nullopt);
    q.first();
    EXPECT_EQ(q.fieldStr("seqno"), "abc");
}

TEST_F(QueryTest, QueriesWithTheSameTextDoNotShareAStatement) {
    for (int i = 1; i <= 3; ++i) insert(std::to_string(i), "s", 0, "n" + std::to_string(i));
    const std::string sql = "select nm from t where rtn_serial_no >= :from order by rtn_serial_no";
    Query a(db_), b(db_);
    a.setSql(sql);
    b.setSql(sql);
    a.setInt("from", 1);
    b.setInt("from", 3);
    a.open();
    b.open();
    EXPECT_EQ(a.fieldStr("nm"), "n1");
    a.next();
    EXPECT_EQ(b.recordCount(), 1);
    EXPECT_EQ(b.fieldStr("nm"), "n3");
    EXPECT_EQ(a.fieldStr("nm"), "n2");
    // The same query re-run with a new value.
    a.setInt("from", 2);
    a.open();
    EXPECT_EQ(a.recordCount(), 2);
    // A statement handed out directly is never the one a query holds.
    sqlite3_stmt* s = db_.prepare(sql);
    EXPECT_EQ(db_.prepare(sql), s);
    EXPECT_EQ(sqlite3_bind_parameter_count(s), 1);
}

// The columns of a statement are kept between runs, but a changed table shows at once:
// "select *" run again after a column was added names it and reads its values.
TEST_F(QueryTest, ColumnsFollowAChangedTable) {
    insert("1", "000001", 0, "가");
    Query q(db_);
    q.setSql("select * from t");
    q.open();
    EXPECT_EQ(q.fieldCount(), 4);
    EXPECT_FALSE(q.hasField("extra"));
    EXPECT_TRUE(q.fieldIsNull(2) == false && q.fieldStr(2) == "0");
    const auto before = q.fieldNames();
    db_.exec("alter table t add column Extra TEXT default 'x'");
    db_.exec("update t set rate = null");
    q.setSql("select * from t");
    q.open();
    ASSERT_EQ(q.fieldCount(), 5);
    EXPECT_EQ(q.fieldName(4), "Extra");
    EXPECT_EQ(q.fieldStr("EXTRA"), "x");
    EXPECT_EQ(q.fieldStr("nm"), "가");
    EXPECT_TRUE(q.fieldIsNull(2));
    // Names handed out earlier stay as they were.
    EXPECT_EQ(before->list().size(), 4u);
    EXPECT_EQ(q.fieldNames()->list().back(), "Extra");
}

TEST_F(QueryTest, HeldStatementSurvivesManyOtherTexts) {
    Query held(db_);
    held.setSql("insert into u (k, v) values (:k, :v)");
    held.setText("k", "held");
    Query other(db_);
    for (int i = 0; i < 700; ++i) {
        other.setSql("insert into u (k, v) values ('" + std::to_string(i) + "', " + std::to_string(i) + ")");
        other.execSql();
    }
    held.setInt("v", 1);
    held.execSql();
    other.setSql("select count(*) as c from u");
    other.open();
    EXPECT_EQ(other.fieldInt("C"), 701);
}

TEST_F(QueryTest, EngineErrorsCarryCodeAndMessage) {
    Query q(db_);
    q.setSql("insert into u (k, v) values ('a', 1)");
    q.execSql();
    try {
        q.execSql();
        FAIL() << "duplicate key accepted";
    } catch (const EDBEngineError& e) {
        EXPECT_EQ(e.errorCode(), SQLITE_CONSTRAINT_PRIMARYKEY);
        ASSERT_EQ(e.messages().size(), 1u);
        EXPECT_NE(e.messages()[0].find("UNIQUE"), std::string::npos) << e.messages()[0];
    }
    q.setSql("select * from no_such_table");
    EXPECT_THROW(q.open(), EDBEngineError);
    q.setSql("delete from u; drop table u");
    EXPECT_THROW(q.execSql(), EDatabaseError);
    q.setSql("  ");
    EXPECT_THROW(q.open(), EDatabaseError);
}

TEST_F(QueryTest, ConnectionSettingsAndFunctions) {
    Query q(db_);
    q.setSql("pragma journal_mode");
    q.open();
    EXPECT_EQ(q.fieldStr("journal_mode"), "wal");
    const struct { const char* expr; const char* out; } cases[] = {
        {"repeat('0', 2 - length('5')) || '5'", "05"},
        {"repeat('0', 2 - length('15')) || '15'", "15"},
        {"repeat('0', 2 - length('123')) || '123'", "123"},
        {"repeat('ab', 3)", "ababab"},
        {"coalesce(repeat(null, 2), 'null')", "null"},
        {"(select count(*) from dummy where exists (select 1 from u))", "0"},
        {"(select count(*) from dummy where not exists (select 1 from u))", "1"},
    };
    for (const auto& c : cases) {
        q.setSql(std::string("select ") + c.expr + " as r");
        q.open();
        EXPECT_EQ(q.fieldStr("r"), c.out) << c.expr;
    }
}

TEST(Database, OpenNeverCreatesAFile) {
    TestRoot root;
    Database db;
    const fs::path missing = root.root() / "none.db";
    EXPECT_THROW(db.open(missing.string()), EDBEngineError);
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_FALSE(db.isOpen());
    const fs::path junk = root.root() / "junk.db";
    std::ofstream(junk) << "this is not a database file, just some text long enough to be read";
    EXPECT_THROW(db.open(junk.string()), EDBEngineError);
    EXPECT_FALSE(db.isOpen());
}

TEST(Database, QueryOutlivesCloseAndReopen) {
    TestRoot root;
    const std::string path = (root.root() / "r.db").string();
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
    sqlite3_exec(raw, "create table x (a INTEGER)", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    Database db;
    db.open(path);
    Query q(db);
    q.setSql("insert into x values (:a)");
    q.setInt("a", 1);
    q.execSql();
    db.close();
    EXPECT_THROW(q.execSql(), EDatabaseError);
    db.open(path);
    q.execSql();
    q.setSql("select sum(a) as s from x");
    q.open();
    EXPECT_EQ(q.fieldInt("s"), 2);

    // A query that ends after its connection leaves nothing behind to touch.
    auto gone = std::make_unique<Database>();
    gone->open(path);
    auto late = std::make_unique<Query>(*gone);
    late->setSql("select a from x");
    late->open();
    gone.reset();
    late.reset();
}

}  // namespace
