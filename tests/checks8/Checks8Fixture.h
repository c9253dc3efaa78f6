// Fixture of the credit, statement and overseas record-check tests: the return and tax
// fixture (fresh root, data module, line builder, record cutter, captured rows) with item
// values given by item number, as the rules name them, and the captions of a kind.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/checks7/Checks7Fixture.h"

class Checks8Test : public Checks7Test {
protected:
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
        for (const auto& c : cases) byName.push_back({c.name, valuesOf(kind, c.values), c.result, c.rows});
        runCases(kind, check, byName);
    }
};

// Items with one value changed or added.
inline Items with(Items base, const Items& changes) {
    for (const auto& [k, v] : changes) base[k] = v;
    return base;
}
