// The fixture of the record-check tests: a fresh root with the shipped database, the data
// module opened on it, lines rendered by the line builder and cut by the record cutter, item
// values given by field name or by item number (as the rule tables count them), the captions
// of a kind, and every error row captured.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "checks/RecordChecks.h"
#include "run/RecordCut.h"
#include "base/comvar.h"
#include "base/diverDB.h"
#include "tests/records/RowCapture.h"
#include "tests/support/TestRoot.h"
#include "tools/linebuilder/LineBuilder.h"

using Values = zur::linebuilder::Values;
// Item values by item number, as the rules count items: value text as the line builder takes it.
using Items = std::map<int, std::string>;

// A value set with some items replaced.
inline Values with(Values base, std::initializer_list<std::pair<const std::string, std::string>> changes) {
    for (const auto& [k, v] : changes) base[k] = v;
    return base;
}

// Items with one value changed or added.
inline Items with(Items base, const Items& changes) {
    for (const auto& [k, v] : changes) base[k] = v;
    return base;
}

// One case of a check's table: item values in, result and rows (messages, in order) out.
struct CheckCase {
    std::string name;
    Values values;
    bool result;
    std::vector<std::string> rows;
    Values replaced = {};   // items by field name replaced after cutting
};

// The same with the values by item number. Items may be blanked or replaced after cutting:
// values the item checks of the cutting refuse (a fraction in a whole-number item), or that
// no layout width holds, still reach a check that is called directly.
struct ItemCase {
    std::string name;
    Items items;
    bool result;
    std::vector<std::string> rows;
    std::vector<int> blanked = {};   // items set to "" after cutting
    Items replaced = {};             // items replaced after cutting
};

class RecordChecksTest : public ::testing::Test {
protected:
    void SetUp() override {
        UDP_ResetComVar();
        ASSERT_TRUE(DataModule1.UDF_DBOpenFile(root_.dbPath().string()));
    }
    void TearDown() override { DataModule1.UDF_DBClose(); }

    // The key of the return every case belongs to.
    TKeys keys() const {
        return TKeys{"txtp_cd=31",    "ass_yymm_fr=202312", "resid_busnid=1248100998", "rtn_tp=1",
                     "rtn_serial_no=1", "serial_no=1",       "txpayer_tp=8",            "user_id=tester"};
    }

    // Stores one row of a return table under the key, with the given columns.
    void store(const std::string& table, std::initializer_list<std::pair<std::string, std::string>> cols) {
        std::string names = "txtp_cd, ass_yymm_fr, resid_busnid, rtn_tp, rtn_serial_no, serial_no, txpayer_tp, user_id";
        std::string vals = "'31', '202312', '1248100998', '1', 1, 1, '8', 'tester'";
        for (const auto& [c, v] : cols) {
            names += ", " + c;
            vals += ", '" + v + "'";
        }
        DataModule1.DB_dIver.exec("insert into " + table + " (" + names + ") values (" + vals + ")");
    }

    // Removes the rows of a table (fixture set-up between groups of cases).
    void clearTable(const std::string& table) { DataModule1.DB_dIver.exec("delete from " + table); }

    // Makes the given columns the only row of a return table.
    void replaceRow(const std::string& table, std::initializer_list<std::pair<std::string, std::string>> cols) {
        clearTable(table);
        store(table, cols);
    }
    // The business year of the return header and the corporation kind of the return, as the
    // checks read them back.
    void businessYear(const std::string& from, const std::string& to) {
        replaceRow("bnak1750", {{"busn_year_fr_dt", from}, {"busn_year_to_dt", to}});
    }
    void corpKind(const std::string& kind) { replaceRow("bnak1751", {{"corp_kd_cd", kind}}); }
    // The header row of the return with its business-year start (and any other columns).
    void header(std::initializer_list<std::pair<std::string, std::string>> cols) { replaceRow("bnak1750", cols); }
    void businessYearFrom(const std::string& from) { header({{"busn_year_fr_dt", from}}); }
    // The registration number of the return every case belongs to.
    static std::string busnid() { return "1248100998"; }

    // The message prefix the conversion driver builds for a kind.
    static std::string prefix(const std::string& kind) {
        return kind + "(" + UDF_GetDocName(kind.substr(0, 2), kind.substr(2)) + ") 서식의 ";
    }

    // The values of the items by number, under their field names of the kind's layout.
    Values valuesOf(const std::string& kind, const Items& byNumber) {
        const auto layout = zur::linebuilder::Layout::load(root_.dbPath(), kind);
        Values v;
        for (const auto& [n, value] : byNumber) v[layout.fields().at(size_t(n)).field_id] = value;
        return v;
    }

    // Renders the line, cuts it as the driver does (the items must pass their checks) and
    // returns the record with its values.
    TTransField cut(const std::string& kind, const Values& values) {
        const auto layout = zur::linebuilder::Layout::load(root_.dbPath(), kind);
        TRecordCut c;
        c.CurLine = layout.render(values);
        c.CurRecCode = kind.substr(0, 2);
        c.CurDocCode = kind.substr(2);
        c.NuriloId = "tester";
        c.KeyList = keys();
        EXPECT_TRUE(DataModule1.UDF_GetDocElement(c.CurRecCode, c.CurDocCode, c.TransField));
        int seq = 0;
        RowCapture itemRows;
        EXPECT_TRUE(UDF_RecordCheck(c, prefix(kind), 1, seq)) << kind << ": " << testing::PrintToString(itemRows.messages());
        return c.TransField;
    }

    // Runs check on one cut record as line 7 and compares the result and the rows it wrote.
    void expectCheck(const std::string& kind, TRecordCheck* check, const TTransField& rec, bool expected,
                     const std::vector<std::string>& expectedRows) {
        RowCapture rows;
        int seq = 0;
        const bool result = check(7, seq, prefix(kind), "insert", rec, keys());
        EXPECT_EQ(result, expected);
        std::string actual;
        for (const auto& m : rows.messages()) actual += "\n  " + m;
        EXPECT_EQ(rows.messages(), expectedRows) << "rows written:" << actual;
        EXPECT_EQ(seq, int(rows.rows.size()));
        for (const auto& row : rows.rows) {
            EXPECT_EQ(row.lineNo, 7);
            EXPECT_EQ(row.errTp, "1");
            EXPECT_EQ(row.dataGb + row.documCd, kind);
        }
    }

    // Sets items by field name after cutting.
    static void replaceItems(TTransField& rec, const Values& replaced) {
        for (const auto& [field, value] : replaced) {
            const auto it = std::find(rec.field_id.begin(), rec.field_id.end(), field);
            ASSERT_NE(it, rec.field_id.end()) << field;
            rec.field_value.at(size_t(it - rec.field_id.begin())) = value;
        }
    }

    // Runs check on the cut record of each case and compares the result and the rows.
    void runCases(const std::string& kind, TRecordCheck* check, const std::vector<CheckCase>& cases) {
        for (const auto& tc : cases) {
            SCOPED_TRACE(kind + ": " + tc.name);
            TTransField rec = cut(kind, tc.values);
            replaceItems(rec, tc.replaced);
            expectCheck(kind, check, rec, tc.result, tc.rows);
        }
    }

    // The same for cases whose values are given by item number.
    void runItemCases(const std::string& kind, TRecordCheck* check, const std::vector<ItemCase>& cases) {
        for (const auto& tc : cases) {
            SCOPED_TRACE(kind + ": " + tc.name);
            TTransField rec = cut(kind, valuesOf(kind, tc.items));
            for (int n : tc.blanked) rec.field_value.at(size_t(n)) = "";
            for (const auto& [n, v] : tc.replaced) rec.field_value.at(size_t(n)) = v;
            expectCheck(kind, check, rec, tc.result, tc.rows);
        }
    }

    // The captions of the kind's items by item number, from the layout in the database.
    std::vector<std::string> captions(const std::string& kind) {
        TTransField tf;
        EXPECT_TRUE(DataModule1.UDF_GetDocElement(kind.substr(0, 2), kind.substr(2), tf));
        return tf.field_nm;
    }
    // Caption of item n of a kind; Caption + "(" + shown + ")".
    std::string C(const std::string& kind, int n) { return captions(kind).at(size_t(n)); }
    std::string CV(const std::string& kind, int n, const std::string& shown) { return C(kind, n) + "(" + shown + ")"; }
    static std::string cv(const std::vector<std::string>& C, int n, const std::string& v) { return C[n] + "(" + v + ")"; }
    // "Ca(Xa), Cb(Xb), ..." of the items, all shown as "0" but those given.
    std::string zeroList(const std::string& kind, std::initializer_list<int> items, const Items& given = {}) {
        std::string out;
        for (int n : items) {
            if (!out.empty()) out += ", ";
            out += CV(kind, n, given.count(n) ? given.at(n) : "0");
        }
        return out;
    }

    TestRoot root_;
};

// The cases of one record kind at a time: K is the kind under test, and the expected
// messages are built for it.
class KindChecksTest : public RecordChecksTest {
protected:
    std::string P() { return prefix(K); }
    std::string X(int n, const std::string& v) { return CV(K, n, v); }   // Cn(v)
    std::string E(int n, const std::string& ending) { return P() + C(K, n) + ending; }
    std::string VM(int n, const std::string& v, const std::string& ending) { return P() + X(n, v) + ending; }
    std::string check(int n, const std::string& v) { return VM(n, v, "를 확인하십시오."); }

    std::string K;
};

// The exception row of the return header and main computation checks.
inline std::string exceptionRow(const std::string& prefix) {
    return prefix + "입력항목 중에서 예외적인 오류가 발생했습니다. " + "다온원으로 통보한 후 조치를 받으시기 바랍니다.";
}

// The exception row of every other record-check unit.
inline std::string plainExceptionRow(const std::string& prefix) {
    return prefix + "예외적인 오류가 발생했습니다. " + "다온원으로 통보한 후 조치를 받으시기 바랍니다.";
}
