// Set-up of the relation-check tests: returns stored from lines of the line builder through
// the conversion's own cutting and row writers (the set-up of the sum-check tests), with the
// header items of the case, and the boxes shown during a check.
#pragma once

#include <algorithm>
#include <ostream>

#include "checks/DBChecks.h"
#include "tests/sum/SumFixture.h"

// One case of a table: the records after the header, header items that differ from the
// clean header, the error rows the check writes ("data_gb|docum_cd|error_msg") and its
// result. AfterStore runs on the stored rows before the check.
struct RelCase {
    const char* name;
    std::vector<TRec> records;
    Values header;
    Rows rows;
    const char* afterStore = "";
    const char* headerKind = "81A100";
    const char* busnid = "1018112345";
};

// Values with some items replaced or added.
inline Values with(Values v, const Values& over) {
    for (const auto& [k, x] : over) v[k] = x;
    return v;
}

// Records without those of the given kinds, in their order.
inline std::vector<TRec> without(std::vector<TRec> Records, const std::vector<std::string>& Kinds) {
    std::erase_if(Records, [&](const TRec& r) { return std::find(Kinds.begin(), Kinds.end(), r.kind) != Kinds.end(); });
    return Records;
}

inline std::ostream& operator<<(std::ostream& os, const RelCase& c) { return os << c.name; }
inline std::string relCaseName(const ::testing::TestParamInfo<RelCase>& i) { return i.param.name; }

class RelationTest : public ::testing::TestWithParam<RelCase>, public SumTest {
protected:
    void SetUp() override { setUp(); }
    void TearDown() override { tearDown(); }

    // Stores the case's return; the header of a general corporation in manufacturing for the
    // business year 2025, with the case's header items over it.
    TKeys storeCase(const RelCase& c) {
        const TKeys keys = store(c.records, c.headerKind, c.busnid);
        Values head = {{"main_busntp_cd", "292100"}};
        for (const auto& [k, v] : c.header) head[k] = v;
        for (const auto& [k, v] : head)
            exec("update bnak1750 set " + k + " = '" + v + "' where resid_busnid = '" + c.busnid + "'");
        if (*c.afterStore) exec(c.afterStore);
        return keys;
    }

    // Runs the check on the case's return and compares its rows and its result.
    void expectRows(Check check, const RelCase& c) {
        const TKeys keys = storeCase(c);
        EXPECT_EQ(this->check(check, keys, c.headerKind + 2), c.rows.empty());
        EXPECT_EQ(errorRows(), c.rows);
        EXPECT_EQ(dataFlag(c.busnid), c.rows.empty() ? "3" : "1");
    }

    // The texts of the information boxes shown so far.
    Rows infos() const {
        Rows out;
        for (const TShownBox& b : boxes())
            if (b.kind == "information") out.push_back(b.text);
        return out;
    }
};
