// Shared set-up of the stock verifier tests: a fresh root with the shipped database and
// configuration, a scripted person, and stock lines made by the line builder.
#pragma once

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "base/DataSource.h"
#include "base/UserInterface.h"
#include "base/comvar.h"
#include "base/diverDB.h"
#include "stockcheck/core/StockData.h"
#include "stockcheck/core/StockVars.h"
#include "tests/support/TestRoot.h"
#include "tools/linebuilder/LineBuilder.h"

namespace stocktest {

namespace fs = std::filesystem;
using Values = zur::linebuilder::Values;

// Records every box and progress status; presses cancel after a number of verified lines.
class ScriptedPerson : public UserInterface {
public:
    std::vector<std::string> infos, errors, statuses, captions;
    int cancelAfterLines = -1;

    void information(const std::string& t, const std::string&) override { infos.push_back(t); }
    void error(const std::string& t, const std::string&) override { errors.push_back(t); }
    bool confirm(const std::string&, const std::string&) override { return true; }
    bool askUserId(std::string&) override { return false; }
    void gaugeOpen() override {}
    void gaugeStatus(const std::string& s, double, double) override {
        statuses.push_back(s);
        if (s.rfind(" 오류검증 수행", 0) == 0 && cancelAfterLines >= 0 && --cancelAfterLines <= 0) cancelled_ = true;
    }
    bool gaugeCancelled() override { return cancelled_; }
    void gaugeClose(int) override {}
    void gaugeCaption(const std::string& c) override { captions.push_back(c); }
    std::time_t now() override { return 1718000000; }

private:
    bool cancelled_ = false;
};

// Values over a base: the base's values with some replaced or added.
inline Values with(Values base, const Values& changes) {
    for (const auto& [k, val] : changes) base[k] = val;
    return base;
}

class StockTest : public ::testing::Test {
protected:
    void SetUp() override {
        setUserInterface(&person_);
        stock::UDP_ResetStockVars();
        UDP_ProgramEnd = [](int) { throw std::runtime_error("program ended"); };
        ASSERT_TRUE(DataModule1.UDF_DBOpenFile(root_.dbPath().string()));
    }
    void TearDown() override {
        DataModule1.UDF_DBClose();
        setUserInterface(nullptr);
    }

    std::string line(const std::string& kind, const Values& values) { return lines_.line(kind, values); }

    // Cuts the line into StockFields; fails the test when it is refused.
    void cut(const std::string& kind, const Values& values) {
        ASSERT_TRUE(stock::UDF_GetDocElement("P", line(kind, values))) << stock::ErrorList;
    }

    // The messages of the numbered entries of the error list, each without its number.
    static std::vector<std::string> entries() {
        std::vector<std::string> out;
        static const std::regex head("\r\n\r?\n?([0-9]+)   ");
        const std::string& t = stock::ErrorList;
        std::vector<std::pair<size_t, size_t>> at;   // start of the head, start of the message
        for (std::sregex_iterator it(t.begin(), t.end(), head), end; it != end; ++it)
            at.push_back({size_t(it->position(0)), size_t(it->position(0) + it->length(0))});
        for (size_t i = 0; i < at.size(); ++i)
            out.push_back(t.substr(at[i].second, (i + 1 < at.size() ? at[i + 1].first : t.size()) - at[i].second));
        return out;
    }

    // The messages of a record check after its prefix "P:".
    static std::vector<std::string> messages() {
        std::vector<std::string> out;
        for (const auto& e : entries()) out.push_back(e.rfind("P:", 0) == 0 ? e.substr(2) : e);
        return out;
    }

    // One table of cases of a record check: each line is the base with the case's changes, and
    // its messages after the prefix "P:" must be the expected ones.
    struct CheckCase {
        const char* name;
        Values changes;
        std::vector<std::string> expected;
    };
    void runCheckCases(const char* kind, const Values& base, bool (*check)(const std::string&),
                       const std::vector<CheckCase>& cases) {
        for (const CheckCase& c : cases) {
            SCOPED_TRACE(c.name);
            clearList();
            cut(kind, with(base, c.changes));
            EXPECT_EQ(check("P:"), c.expected.empty());
            EXPECT_EQ(messages(), c.expected);
        }
    }

    void clearList() {
        stock::ErrorList.clear();
        stock::ErrCount = 0;
    }

    int count(const std::string& sql) {
        zur::Query q(DataModule1.DB_dIver);
        q.setSql(sql);
        q.open();
        return q.fieldInt(q.fieldName(0));
    }

    static void writeFile(const fs::path& p, const std::string& text) {
        fs::create_directories(p.parent_path());
        std::ofstream f(p, std::ios::binary | std::ios::trunc);
        f << text;
    }

    TestRoot root_;
    ScriptedPerson person_;
    zur::linebuilder::LineBuilder lines_{TestRoot::shippedDb()};
};

}  // namespace stocktest
