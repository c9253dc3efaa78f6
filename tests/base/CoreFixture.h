// Shared test fixture of the core tests: a scripted person and the data module opened on a
// fresh root's database.
#pragma once

#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/UserInterface.h"
#include "base/comvar.h"
#include "base/diverDB.h"
#include "tests/support/TestRoot.h"

// Records every box and progress status; answers questions with a fixed reply.
class ScriptedUi : public UserInterface {
public:
    struct Box {
        std::string text, caption;
    };
    std::vector<Box> errors, infos;
    std::vector<std::string> statuses;
    std::time_t clock = 1718000000;  // 2024-06-10 in every time zone east of -10h
    bool answer = true;

    void information(const std::string& t, const std::string& c) override { infos.push_back({t, c}); }
    void error(const std::string& t, const std::string& c) override { errors.push_back({t, c}); }
    bool confirm(const std::string&, const std::string&) override { return answer; }
    bool askUserId(std::string&) override { return false; }
    void gaugeOpen() override {}
    void gaugeStatus(const std::string& s, double, double) override { statuses.push_back(s); }
    bool gaugeCancelled() override { return false; }
    void gaugeClose(int) override {}
    std::time_t now() override { return clock; }
};

// Thrown by the replaced program end, so that a test sees the end without ending.
struct ProgramEnded : std::runtime_error {
    explicit ProgramEnded(int s) : std::runtime_error("program ended"), status(s) {}
    int status;
};

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        setUserInterface(&ui_);
        UDP_ResetComVar();
        UDP_ProgramEnd = [](int s) { throw ProgramEnded(s); };
        ASSERT_TRUE(DataModule1.UDF_DBOpenFile(root_.dbPath().string()));
        DataModule1.UDP_ClearTabSumList();
    }
    void TearDown() override {
        DataModule1.UDF_DBClose();
        setUserInterface(nullptr);
    }

    // Runs a statement on the module's connection (fixture set-up only).
    void exec(const std::string& sql) { DataModule1.DB_dIver.exec(sql); }
    // The first column of the first row as text.
    std::string scalar(const std::string& sql) {
        DataModule1.Qry_Select5.setSql(sql);
        DataModule1.Qry_Select5.open();
        std::string v = DataModule1.Qry_Select5.eof() ? "<none>" : DataModule1.Qry_Select5.fieldStr(0);
        DataModule1.Qry_Select5.close();
        return v;
    }
    int count(const std::string& sql) { return std::stoi(scalar("select count(*) from " + sql)); }

    // The return key of a return, user "user'01" unless given.
    static TKeys keys(const std::string& serial = "0001", const std::string& user = "user'01",
                      const std::string& busn = "1234567890") {
        return TKeys{"txtp_cd=31", "ass_yymm_fr=202401", "resid_busnid=" + busn, "rtn_tp=1",
                     "rtn_serial_no=" + serial, "serial_no=" + serial, "txpayer_tp=1", "user_id=" + user};
    }

    // A record of the kind with every item filled: key items from Keys, the codes from the
    // kind, other items by type (or from the values given by field_id).
    TTransField record(const std::string& gb, const std::string& cd, const TKeys& k,
                       const std::map<std::string, std::string>& values = {}) {
        TTransField f;
        EXPECT_TRUE(DataModule1.UDF_GetDocElement(gb, cd, f)) << gb << cd;
        for (int i = 0; i < f.field_cnt; ++i) {
            const auto u = static_cast<size_t>(i);
            const std::string& id = f.field_id[u];
            std::string v = f.data_type[u] == "I" || f.data_type[u] == "F" ? "0"
                            : f.data_type[u] == "D" ? std::string("20240101").substr(0, static_cast<size_t>(f.field_len[u]))
                                                     : "x";
            if (i == 0) v = gb;
            if (i == 1) v = cd;
            if (k.indexOfName(id) >= 0) v = k.value(id);
            if (auto it = values.find(id); it != values.end()) v = it->second;
            f.field_value[u] = v;
        }
        return f;
    }

    TestRoot root_;
    ScriptedUi ui_;
};
