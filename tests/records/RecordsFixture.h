// Fixture of the record-path tests that need the shipped layouts: a fresh root, the data
// module opened on its database, a quiet person, and lines made by the line builder.
#pragma once

#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "run/RecordCut.h"
#include "base/UserInterface.h"
#include "base/comlib.h"
#include "base/comvar.h"
#include "base/diverDB.h"
#include "tests/support/TestRoot.h"
#include "tools/linebuilder/LineBuilder.h"

// Stands in for the dialogs during a test. It keeps only the title of each error, in call order.
// It answers yes to every confirmation and user-id request, never reports a cancelled gauge, and
// gives one fixed time so anything stamped with the clock repeats from run to run.
class QuietUi : public UserInterface {
public:
    std::vector<std::string> errors;
    void information(const std::string&, const std::string&) override {}
    void error(const std::string& t, const std::string&) override { errors.push_back(t); }
    bool confirm(const std::string&, const std::string&) override { return true; }
    bool askUserId(std::string&) override { return true; }
    void gaugeOpen() override {}
    void gaugeStatus(const std::string&, double, double) override {}
    bool gaugeCancelled() override { return false; }
    void gaugeClose(int) override {}
    std::time_t now() override { return 1718000000; }
};

class RecordsTest : public ::testing::Test {
protected:
    // The interface is installed first so anything reported while opening the database lands in
    // ui_. The shared settings are reset so values left by an earlier test cannot leak in. If the
    // open fails, ASSERT_TRUE ends the test here.
    void SetUp() override {
        setUserInterface(&ui_);
        UDP_ResetComVar();
        UDP_ResetDateSettings();
        ASSERT_TRUE(DataModule1.UDF_DBOpenFile(root_.dbPath().string()));
        DataModule1.UDP_ClearTabSumList();
    }
    // This mirrors SetUp. The interface pointer is cleared because ui_ dies with the fixture, and
    // the shared settings are reset again for whatever test runs next.
    void TearDown() override {
        DataModule1.UDF_DBClose();
        setUserInterface(nullptr);
        UDP_ResetComVar();
        UDP_ResetDateSettings();
    }

    // The layout is loaded from the root's database on every call, so a line always follows the
    // layouts shipped with that database.
    std::string line(const std::string& kind, const zur::linebuilder::Values& values) {
        return zur::linebuilder::Layout::load(root_.dbPath(), kind).render(values);
    }

    // A header that every item rule accepts, with the given changes.
    zur::linebuilder::Values header(zur::linebuilder::Values changes = {}) {
        zur::linebuilder::Values v{
            {"txtp_cd", "31"},          {"ass_yymm_fr", "200912"},     {"resid_busnid", "1238112345"},
            {"rtn_tp", "1"},            {"rtn_serial_no", "1"},       {"serial_no", "1"},
            {"txpayer_tp", "8"},        {"user_id", "LINEID"},        {"submit_yymm", "201003"},
            {"trade_nm1", "가나다상사"}, {"rprsnt_nm", "홍길동"},      {"busn_addr", "서울시 종로구"},
            {"busn_telno", "02-123-4567"}, {"email_addr", "tax@example.kr"}, {"busn_cond_nm", "제조"},
            {"busn_item_nm", "기계"},   {"main_busntp_cd", "292203"}, {"busn_year_fr_dt", "20090101"},
            {"busn_year_to_dt", "20091231"}, {"write_dt", "20100310"}, {"tax_prog_cd", "1001"},
        };
        // A change replaces the item of the same name or adds a new one. For example,
        // header({{"busn_year_to_dt", "20091232"}}) changes only the year end.
        for (const auto& [k, val] : changes) v[k] = val;
        return v;
    }

    // Cuts one line of the kind into cut (its layout loaded by the data module).
    bool cutLine(TRecordCut& cut, const std::string& kind, const std::string& text, int lineNo = 1) {
        cut.CurLine = text;
        // A kind splits after two characters: "81A100" gives record code "81" and form code
        // "A100". A kind shorter than two characters makes substr(2) throw std::out_of_range.
        cut.CurRecCode = kind.substr(0, 2);
        cut.CurDocCode = kind.substr(2);
        // A missing layout throws rather than returning false, so a wrong kind is not mistaken for
        // a line that fails its check.
        if (!DataModule1.UDF_GetDocElement(cut.CurRecCode, cut.CurDocCode, cut.TransField))
            throw std::runtime_error("no layout for " + kind);
        // A line of depth 1 is a header, so it starts with an empty key list. Lines of any other
        // depth keep the list as the earlier lines left it.
        if (cut.TransField.docum_depth == 1) cut.KeyList.clear();
        const std::string prefix =
            kind + "(" + UDF_GetDocName(cut.CurRecCode, cut.CurDocCode) + ") 서식의 ";
        // The prefix reads like "81A100(<form name>) 서식의 ". The result is whatever UDF_RecordCheck
        // returns for the line.
        return UDF_RecordCheck(cut, prefix, lineNo, ErrSeqNo);
    }

    // This is a linear search that gives the first index whose id matches. An unknown id throws
    // instead of yielding an index that would misread field_value.
    static int item(const TTransField& tf, const std::string& id) {
        for (size_t i = 0; i < tf.field_id.size(); ++i)
            if (tf.field_id[i] == id) return int(i);
        throw std::runtime_error("no item " + id);
    }

    TestRoot root_;
    QuietUi ui_;
};
