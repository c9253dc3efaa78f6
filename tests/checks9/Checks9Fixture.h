// Shared fixture of the statement record-check tests: the return fixture of the record
// checks, with item values given by item number (as the rule tables count them), items that
// may be blanked after cutting (a value the item check would refuse) and captions read from
// the layouts.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/checks7/Checks7Fixture.h"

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
    // "Ca(Xa), Cb(Xb), ..." of the items, all shown as "0" but those given.
    std::string zeroList(const std::string& kind, std::initializer_list<int> items, const Items& given = {}) {
        std::string out;
        for (int n : items) {
            if (!out.empty()) out += ", ";
            out += CV(kind, n, given.count(n) ? given.at(n) : "0");
        }
        return out;
    }

    void runItemCases(const std::string& kind, TRecordCheck* check, const std::vector<ItemCase>& cases) {
        for (const auto& tc : cases) {
            SCOPED_TRACE(kind + ": " + tc.name);
            TTransField rec = cut(kind, valuesOf(kind, tc.items));
            for (int n : tc.blanked) rec.field_value.at(size_t(n)) = "";
            for (const auto& [n, v] : tc.replaced) rec.field_value.at(size_t(n)) = v;
            expectCheck(kind, check, rec, tc.result, tc.rows);
        }
    }

    // The header row of the return with its business-year start (and any other columns).
    void header(std::initializer_list<std::pair<std::string, std::string>> cols) { replaceRow("bnak1750", cols); }
    void businessYearFrom(const std::string& from) { header({{"busn_year_fr_dt", from}}); }
};
