// Set-up of the sum-check tests: a fresh root, returns stored through the conversion's own
// cutting and row writers from lines of the line builder, and readers of the error rows.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "run/RecordCut.h"
#include "base/UserInterface.h"
#include "base/comlib.h"
#include "base/comvar.h"
#include "base/diverDB.h"
#include "platform/Query.h"
#include "tests/support/TestRoot.h"
#include "tools/harness/ScriptedUI.h"
#include "tools/linebuilder/LineBuilder.h"

using Rows = std::vector<std::string>;
using zur::linebuilder::Values;

// One record of a return: its kind ("83A103") and item values.
struct TRec {
    std::string kind;
    Values values;
};

class SumTest {
public:
    void setUp() {
        setUserInterface(&ui_);
        UDP_ResetComVar();
        UDP_ResetDateSettings();
        if (!DataModule1.UDF_DBOpenFile(root_.dbPath().string()))
            throw std::runtime_error("database not opened");
    }
    void tearDown() {
        DataModule1.UDF_DBClose();
        setUserInterface(nullptr);
        UDP_ResetComVar();
        UDP_ResetDateSettings();
    }

    // Stores a return (header kind and records, in file order) as the conversion stores a
    // return without record errors, and gives its key list as the database pass builds it.
    TKeys store(const std::vector<TRec>& records, const std::string& headerKind = "81A100",
                const std::string& busnid = "1018112345") {
        TRecordCut cut;
        cut.NuriloId = "SUMTEST";
        DataModule1.UDP_ClearTabSumList();
        auto put = [&](const std::string& kind, const Values& v) {
            cut.CurLine = builder_.line(kind, v);
            cut.CurRecCode = kind.substr(0, 2);
            cut.CurDocCode = kind.substr(2);
            if (!DataModule1.UDF_GetDocElement(cut.CurRecCode, cut.CurDocCode, cut.TransField))
                throw std::runtime_error("no layout for " + kind);
            if (cut.TransField.docum_depth == 1) cut.KeyList.clear();
            const std::string prefix =
                kind + "(" + UDF_GetDocName(cut.CurRecCode, cut.CurDocCode) + ") 서식의 ";
            if (!UDF_RecordCheck(cut, prefix, 1, ErrSeqNo)) throw std::runtime_error("line refused: " + kind);
            if (!DataModule1.UDF_InsertRecord(cut.CurRecCode, cut.CurDocCode, cut.TransField))
                throw std::runtime_error("not stored: " + kind);
        };
        put(headerKind, {{"txtp_cd", "31"},
                         {"ass_yymm_fr", "202512"},
                         {"resid_busnid", busnid},
                         {"rtn_tp", "1"},
                         {"rtn_serial_no", "1"},
                         {"serial_no", "1"},
                         {"txpayer_tp", "8"},
                         {"user_id", "SUMTEST"},
                         {"busn_year_fr_dt", "20250101"},
                         {"busn_year_to_dt", "20251231"}});
        for (const TRec& r : records) put(r.kind, r.values);
        exec("update bnak1750 set data_flag = '3' where resid_busnid = '" + busnid + "'");
        TKeys keys;
        keys.add("dat_tp=" + headerKind.substr(0, 2));
        for (const char* k : ReturnKeyNames) keys.add(std::string(k) + "=" + cut.KeyList.value(k));
        return keys;
    }

    using Check = bool (*)(int&, const std::string&, const TKeys&);

    // Runs a check over a stored return as the database pass calls it.
    bool check(Check c, const TKeys& keys, const std::string& returnKind = "A100") {
        const std::string sql = DataModule1.UDF_InsertErrSQL(returnKind, keys);
        return c(seq_, sql, keys);
    }

    void exec(const std::string& sql) { DataModule1.DB_dIver.exec(sql); }

    // The error rows as "data_gb|docum_cd|error_msg", in the order written.
    Rows errorRows() {
        return column("select data_gb || '|' || docum_cd || '|' || error_msg from bnak2457 order by seqno");
    }

    Rows column(const std::string& sql) {
        zur::Query q(DataModule1.DB_dIver);
        q.setSql(sql);
        Rows out;
        for (q.open(); !q.eof(); q.next()) out.push_back(q.fieldStr(0));
        return out;
    }

    std::string dataFlag(const std::string& busnid = "1018112345") {
        const Rows r = column("select data_flag from bnak1750 where resid_busnid = '" + busnid + "'");
        return r.empty() ? "" : r.front();
    }

    int seq() const { return seq_; }
    const std::vector<TShownBox>& boxes() const { return ui_.boxes; }

protected:
    TestRoot root_;
    static TScript fixedClock() {
        TScript s;
        s.now = 1718000000;
        return s;
    }
    TScriptedUI ui_{fixedClock()};
    zur::linebuilder::LineBuilder builder_{root_.dbPath()};
    int seq_ = 0;
};

// One case of a check: the return's records, a statement run on the stored rows before the
// check (a value no line can carry, a changed layout), the rows the check must write, and
// the header of the return's kind.
struct TSumCase {
    const char* name;
    SumTest::Check check;
    std::vector<TRec> records;
    Rows rows;
    const char* afterStore = "";
    const char* headerKind = "81A100";
};

inline std::ostream& operator<<(std::ostream& os, const TSumCase& c) { return os << c.name; }
inline std::string sumCaseName(const ::testing::TestParamInfo<TSumCase>& i) { return i.param.name; }

// A fixture of gtest over the set-up above.
class SumDbTest : public ::testing::Test, public SumTest {
protected:
    void SetUp() override { setUp(); }
    void TearDown() override { tearDown(); }
};

// The same for a table of cases: the check passes exactly when it writes no row, and a row
// takes the return out of state "3".
class SumCaseTest : public ::testing::TestWithParam<TSumCase>, public SumTest {
protected:
    void SetUp() override { setUp(); }
    void TearDown() override { tearDown(); }

    void runCase() {
        const TSumCase& c = GetParam();
        const TKeys keys = store(c.records, c.headerKind);
        if (*c.afterStore) exec(c.afterStore);
        EXPECT_EQ(check(c.check, keys, std::string(c.headerKind).substr(2)), c.rows.empty());
        EXPECT_EQ(errorRows(), c.rows);
        EXPECT_EQ(dataFlag(), c.rows.empty() ? "3" : "1");
    }
};
