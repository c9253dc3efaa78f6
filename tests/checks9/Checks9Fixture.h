// Shared fixture of the statement record-check tests: the return fixture of the record
// checks, with item values given by item number (as the rule tables count them), items that
// may be blanked after cutting (a value the item check would refuse), captions read from the
// layouts, and the exception row of the units after the first.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/checks7/Checks7Fixture.h"

// Items by number: value text as the line builder takes it ("-1500", "abc").
using Items = std::map<int, std::string>;

struct ItemCase {
    std::string name;
    Items items;
    bool result;
    std::vector<std::string> rows;
    std::vector<int> blanked = {};   // items set to "" after cutting
    Items replaced = {};             // items replaced after cutting (values no layout width holds)
};

inline Items withItems(Items base, const Items& changes) {
    for (const auto& [k, v] : changes) base[k] = v;
    return base;
}

class Checks9Test : public Checks7Test {
protected:
    // Caption of item n of a kind, from the layout in the database.
    std::string C(const std::string& kind, int n) {
        TTransField tf;
        EXPECT_TRUE(DataModule1.UDF_GetDocElement(kind.substr(0, 2), kind.substr(2), tf));
        return tf.field_nm.at(size_t(n));
    }
    // Caption + "(" + shown + ")".
    std::string CV(const std::string& kind, int n, const std::string& shown) {
        return C(kind, n) + "(" + shown + ")";
    }

    Values valuesOf(const std::string& kind, const Items& items) {
        const auto layout = zur::linebuilder::Layout::load(root_.dbPath(), kind);
        Values v;
        for (const auto& [n, text] : items) v[layout.fields().at(size_t(n)).field_id] = text;
        return v;
    }

    void runItemCases(const std::string& kind, TRecordCheck* check, const std::vector<ItemCase>& cases) {
        for (const auto& tc : cases) {
            SCOPED_TRACE(kind + ": " + tc.name);
            TTransField rec = cut(kind, valuesOf(kind, tc.items));
            for (int n : tc.blanked) rec.field_value.at(size_t(n)) = "";
            for (const auto& [n, v] : tc.replaced) rec.field_value.at(size_t(n)) = v;
            RowCapture rows;
            int seq = 0;
            const bool result = check(7, seq, prefix(kind), "insert", rec, keys());
            EXPECT_EQ(result, tc.result);
            std::string actual;
            for (const auto& m : rows.messages()) actual += "\n  " + m;
            EXPECT_EQ(rows.messages(), tc.rows) << "rows written:" << actual;
            EXPECT_EQ(seq, int(rows.rows.size()));
            for (const auto& row : rows.rows) {
                EXPECT_EQ(row.lineNo, 7);
                EXPECT_EQ(row.errTp, "1");
                EXPECT_EQ(row.dataGb + row.documCd, kind);
            }
        }
    }

    // The header row of the return with its business-year start (and any other columns).
    void header(std::initializer_list<std::pair<std::string, std::string>> cols) {
        clearTable("bnak1750");
        store("bnak1750", cols);
    }
    void businessYearFrom(const std::string& from) { header({{"busn_year_fr_dt", from}}); }
};

// The exception row of every unit but the first.
inline std::string plainExceptionRow(const std::string& prefix) {
    return prefix + "예외적인 오류가 발생했습니다. " + "다온원으로 통보한 후 조치를 받으시기 바랍니다.";
}
