// A return through cutting, dispatch and storing into a fresh root's database: the stored
// rows, the form-list rows and the error rows, and the stamp of the file's returns.
#include <gtest/gtest.h>

#include "run/unCheckRecSumMain.h"
#include "platform/Query.h"
#include "tests/records/RecordsFixture.h"

namespace {

// A reduction statement that passes its own check: the dates and this year's staff.
const zur::linebuilder::Values StartupReduction{
    {"estb_dt", "20200101"}, {"first_incm_yymm", "202001"}, {"curr_employ_cnt", "1"}};

class ReturnStore : public RecordsTest {
protected:
    // The record steps of the conversion for one return's lines, in file order.
    void convert(const std::vector<std::pair<std::string, std::string>>& lines) {
        TRecordCut cut;
        cut.NuriloId = "CONFIRMED";
        bool returnOk = true;
        int lineNo = 0;
        for (const auto& [kind, text] : lines) {
            ++lineNo;
            const bool ok = cutLine(cut, kind, text, lineNo);
            const bool header = cut.TransField.docum_depth == 1;
            if (header) returnOk = true;
            const std::string prefix = kind + "(" + UDF_GetDocName(kind.substr(0, 2), kind.substr(2)) + ") 서식의 ";
            if (ok) {
                if (header)
                    returnOk = DataModule1.UDF_DeleteDcl(cut.CurRecCode, cut.CurDocCode, cut.TransField.table_id,
                                                         cut.KeyList);
                if (!UDF_CheckRecSum(lineNo, ErrSeqNo, prefix, cut.ErrInsertSQLText, cut.TransField, cut.KeyList))
                    returnOk = false;
                if (returnOk || header) {
                    EXPECT_TRUE(DataModule1.UDF_InsertRecord(cut.CurRecCode, cut.CurDocCode, cut.TransField)) << kind;
                }
            } else {
                if (header) {
                    // The driver stores a failing header under the serial numbers "9999".
                    cut.TransField.field_value[6] = cut.TransField.field_value[7] = "9999";
                    DataModule1.UDF_InsertRecord(cut.CurRecCode, cut.CurDocCode, cut.TransField);
                }
                returnOk = false;
            }
            if (header) DataModule1.UDP_ClearTabSumList();
        }
    }

    std::vector<std::string> column(const std::string& sql, const std::string& field) {
        zur::Query q(DataModule1.DB_dIver);
        q.setSql(sql);
        std::vector<std::string> out;
        for (q.open(); !q.eof(); q.next()) out.push_back(q.fieldStr(field));
        return out;
    }
    int count(const std::string& table) {
        return std::stoi(column("select count(*) as n from " + table, "n").at(0));
    }
};

TEST_F(ReturnStore, HeaderAndRecordsOfThreeKinds) {
    convert({{"81A100", line("81A100", header())},
             {"83A174", line("83A174", StartupReduction)},
             {"84A176", line("84A176", {})},
             {"83A221", line("83A221", {})},
             {"83A177", line("83A177", {{"rpt_tp", "1"}})}});

    // The header and the records before the failing one are stored, nothing after it.
    EXPECT_EQ(column("select trade_nm1 from bnak1750", "trade_nm1"), std::vector<std::string>{"가나다상사"});
    EXPECT_EQ(column("select user_id from bnak1750", "user_id"), std::vector<std::string>{"CONFIRMED"});
    EXPECT_EQ(column("select resid_busnid from bnak1855", "resid_busnid"), std::vector<std::string>{"1238112345"});
    EXPECT_EQ(count("bnak1858"), 1);
    EXPECT_EQ(count("bnak1984"), 0);
    EXPECT_EQ(count("bnak1859"), 0);

    // One form-list row per stored form of record code 83.
    EXPECT_EQ(column("select docum_cd || ' ' || table_id as t from tabsum01", "t"),
              std::vector<std::string>{"A174 bnak1855"});

    // One error row: the form that the regular return does not file, under the return's key.
    zur::Query q(DataModule1.DB_dIver);
    q.setSql("select * from bnak2457");
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.fieldStr("data_gb") + q.fieldStr("docum_cd"), "83A221");
    EXPECT_EQ(q.fieldStr("error_msg"), "83A221(고유목적사업준비금조정명세서(을)) 서식은 법인세 정기신고 대상서식이 아닙니다.");
    EXPECT_EQ(q.fieldStr("error_tp"), "1");
    EXPECT_EQ(q.fieldInt("error_line_no"), 4);
    EXPECT_EQ(q.fieldInt("seqno"), 1);
    EXPECT_EQ(q.fieldStr("resid_busnid"), "1238112345");
    EXPECT_EQ(q.fieldInt("rtn_serial_no"), 1);
    EXPECT_EQ(q.fieldStr("user_id"), "CONFIRMED");
    q.next();
    EXPECT_TRUE(q.eof());
    q.close();

    // The stamp finds the error row: the return is marked as having errors.
    ASSERT_TRUE(DataModule1.UDF_UpdateDcl("in.txt", "20100310", "101010_0000001"));
    EXPECT_EQ(column("select data_flag from bnak1750", "data_flag"), std::vector<std::string>{"1"});
}

TEST_F(ReturnStore, FailingHeaderIsNeverMarkedPassed) {
    convert({{"81A100", line("81A100", header({{"busn_year_to_dt", "20091232"}}))},
             {"83A174", line("83A174", StartupReduction)}});
    EXPECT_EQ(column("select rtn_serial_no || '/' || serial_no as s from bnak1750", "s"),
              std::vector<std::string>{"9999/9999"});
    EXPECT_EQ(column("select rtn_serial_no || '/' || serial_no as s from bnak2457", "s"),
              std::vector<std::string>{"9999/9999"});
    ASSERT_TRUE(DataModule1.UDF_UpdateDcl("in.txt", "20100310", "101010_0000001"));
    EXPECT_EQ(column("select data_flag from bnak1750", "data_flag"), std::vector<std::string>{"1"});
}

}  // namespace
