// Fixture of the credit, statement and overseas record-check tests: the return and tax
// fixture (fresh root, data module, line builder, record cutter, captured rows) with item
// values given by item number, as the rules name them, and the captions of a kind.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/checks7/Checks7Fixture.h"

using Items = std::map<int, std::string>;

class Checks8Test : public Checks7Test {
protected:
    // The values of the items by number, under their field names of the kind's layout.
    Values items(const std::string& kind, const Items& byNumber) {
        const auto layout = zur::linebuilder::Layout::load(root_.dbPath(), kind);
        Values v;
        for (const auto& [n, value] : byNumber) v[layout.fields().at(size_t(n)).field_id] = value;
        return v;
    }
    // The captions of the kind's items, by item number.
    std::vector<std::string> captions(const std::string& kind) { return cut(kind, {}).field_nm; }

    // Runs check on cases whose values are given by item number.
    struct ItemCase {
        std::string name;
        Items values;
        bool result;
        std::vector<std::string> rows;
    };
    void runItemCases(const std::string& kind, TRecordCheck* check, const std::vector<ItemCase>& cases) {
        std::vector<CheckCase> byName;
        for (const auto& c : cases) byName.push_back({c.name, items(kind, c.values), c.result, c.rows});
        runCases(kind, check, byName);
    }
};

// The exception row of every unit but the return and main computation unit.
inline std::string plainExceptionRow(const std::string& prefix) {
    return prefix + "예외적인 오류가 발생했습니다. " + "다온원으로 통보한 후 조치를 받으시기 바랍니다.";
}

// Items with one value changed or added.
inline Items with(Items base, const Items& changes) {
    for (const auto& [k, v] : changes) base[k] = v;
    return base;
}
