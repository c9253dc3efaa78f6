// The row writers: error rows and the counter, return states, records with their form-list
// rows, deletion of a stored return and the file stamp.
#include <gtest/gtest.h>

#include "platform/Cp949.h"
#include "platform/Text.h"
#include "tests/base/CoreFixture.h"

namespace {

class WritersTest : public CoreTest {
protected:
    // Stores a return header with the key and returns its error statement.
    std::string storeHeader(const TKeys& k) {
        const TTransField h = record("81", "A100", k);
        EXPECT_TRUE(DataModule1.UDF_InsertRecord("81", "A100", h));
        return DataModule1.UDF_InsertErrSQL("A100", k);
    }
};

TEST_F(WritersTest, ErrorCounterAdvancesPerRowAcrossRunsAndOnFailure) {
    const std::string sql = storeHeader(keys());
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(DataModule1.UDF_InsertErrData(i + 1, ErrSeqNo, "81", "A100", sql, "1", "a"));
    // A second run keeps counting; a failed insert still uses a number.
    EXPECT_FALSE(DataModule1.UDF_InsertErrData(9, ErrSeqNo, "81", "A100", "insert into nowhere", "1", "b"));
    ASSERT_TRUE(DataModule1.UDF_InsertErrData(10, ErrSeqNo, "81", "A100", sql, "1", "c"));
    EXPECT_EQ(ErrSeqNo, 5);
    EXPECT_EQ(scalar("select group_concat(seqno, ',') from (select seqno from bnak2457 order by seqno)"), "1,2,3,5");
    EXPECT_EQ(ui_.errors.size(), 1u);
}

TEST_F(WritersTest, DatabaseCheckRowsSetTheStateUnlessOfTypeThree) {
    const TKeys k = keys();
    const std::string sql = storeHeader(k);
    TKeys passKeys = k;
    passKeys.insert(0, "dat_tp=81");
    exec("update bnak1750 set data_flag = '3'");
    int seq = 0;
    EXPECT_TRUE(DataModule1.UDF_InsertErrSum(seq, "bnak1750", "83", "A101", sql, "3", "t3", passKeys));
    EXPECT_EQ(scalar("select data_flag from bnak1750"), "3");
    EXPECT_TRUE(DataModule1.UDF_InsertErrSum(seq, "bnak1750", "83", "A101", sql, "2", "t2", passKeys));
    EXPECT_EQ(scalar("select data_flag from bnak1750"), "1");
    EXPECT_EQ(scalar("select group_concat(error_tp || error_line_no, ',') from bnak2457"), "30,20");

    // A failing insert of type "2": the state is still set, the result is False.
    exec("update bnak1750 set data_flag = '3'");
    EXPECT_FALSE(DataModule1.UDF_InsertErrSum(seq, "bnak1750", "83", "A101", "bad", "2", "x", passKeys));
    EXPECT_EQ(scalar("select data_flag from bnak1750"), "1");
    EXPECT_EQ(seq, 3);
}

TEST_F(WritersTest, StateUpdateTouchesOnlyTheKeyedReturn) {
    storeHeader(keys("0001"));
    storeHeader(keys("0002"));
    exec("update bnak1750 set data_flag = '3'");
    EXPECT_TRUE(DataModule1.UDF_UpdateDataFlag("2", "bnak1750", keys("0002")));
    EXPECT_EQ(scalar("select group_concat(data_flag, ',') from (select data_flag from bnak1750 order by serial_no)"),
              "3,2");
    // An empty key list would change every return: it changes none.
    EXPECT_FALSE(DataModule1.UDF_UpdateDataFlag("1", "bnak1750", TKeys{}));
    EXPECT_EQ(count("bnak1750 where data_flag = '1'"), 0);
    // A key name that is not a plain column name never reaches the statement.
    EXPECT_FALSE(DataModule1.UDF_UpdateDataFlag("1", "bnak1750", TKeys{"txtp_cd or 1=1 --=x"}));
    EXPECT_EQ(count("bnak1750 where data_flag = '1'"), 0);
    EXPECT_EQ(ui_.errors.size(), 2u);
}

TEST_F(WritersTest, FormRowIsWrittenOncePerFormOfAReturn) {
    const TKeys k = keys();
    ASSERT_TRUE(DataModule1.UDF_InsertRecord("83", "A101", record("83", "A101", k)));
    ASSERT_TRUE(DataModule1.UDF_InsertRecord("83", "A101", record("83", "A101", k)));
    ASSERT_TRUE(DataModule1.UDF_InsertRecord("83", "A102", record("83", "A102", k)));
    EXPECT_EQ(count("tabsum01"), 2);
    EXPECT_EQ(count("tabsum01 where docum_cd = 'A101' and rtn_serial_no = 1 and user_id = 'user''01'"), 1);
    EXPECT_EQ(DataModule1.TabSumDocs[0], "A101");
    EXPECT_EQ(DataModule1.TabSumDocs[1], "A102");
    EXPECT_EQ(DataModule1.TabSumTables[1], record("83", "A102", k).table_id);
    EXPECT_EQ(DataModule1.TabSumDocs[2], "");

    // A new return starts a new list.
    DataModule1.UDP_ClearTabSumList();
    ASSERT_TRUE(DataModule1.UDF_InsertRecord("83", "A101", record("83", "A101", keys("0002"))));
    EXPECT_EQ(count("tabsum01"), 3);
}

TEST_F(WritersTest, FinancialBalanceSheetRecordNamesTheFormsTable) {
    const TKeys k = keys();
    const TTransField base = record("83", "A172", k);
    const TTransField fin = record("85", "A172", k);
    // With the form's base record: its row is replaced by one naming the "85" record's table.
    ASSERT_TRUE(DataModule1.UDF_InsertRecord("83", "A172", base));
    ASSERT_TRUE(DataModule1.UDF_InsertRecord("85", "A172", fin));
    EXPECT_EQ(count("tabsum01 where docum_cd = 'A172'"), 1);
    const std::string tableColumn = scalar("select name from pragma_table_info('tabsum01') where cid = 9");
    EXPECT_EQ(scalar("select " + tableColumn + " from tabsum01 where docum_cd = 'A172'"), fin.table_id);
    // Without it: the "85" record creates the row.
    DataModule1.UDP_ClearTabSumList();
    const TTransField fin2 = record("85", "A172", keys("0002"));
    ASSERT_TRUE(DataModule1.UDF_InsertRecord("85", "A172", fin2));
    EXPECT_EQ(count("tabsum01 where docum_cd = 'A172'"), 2);
    EXPECT_EQ(count("tabsum01 where serial_no = 2"), 1);
    EXPECT_TRUE(ui_.errors.empty());
}

TEST_F(WritersTest, RecordValuesAreBoundByTypeAndLongTextsCutByBytes) {
    TTransField f = record("83", "A101", keys());
    // Find the long text item of the layout; a value that ends with a Hangul character
    // straddling the width loses that character whole.
    int wide = -1;
    for (int i = 2; i < f.field_cnt - 8; ++i)
        if (f.data_type[static_cast<size_t>(i)] == "S" && f.field_len[static_cast<size_t>(i)] >= 20) wide = i;
    ASSERT_GE(wide, 0);
    const auto w = static_cast<size_t>(wide);
    const int len = f.field_len[w];
    std::string v(static_cast<size_t>(len - 1), 'a');
    v += "가";  // one byte fits, the second does not
    f.field_value[w] = v;
    ASSERT_TRUE(DataModule1.UDF_InsertRecord("83", "A101", f));
    const std::string stored =
        scalar("select " + f.field_id[w] + " from " + f.table_id + " where user_id = 'user''01'");
    EXPECT_EQ(stored, std::string(static_cast<size_t>(len - 1), 'a'));

    // A layout item whose column is not in the INSERT makes the whole insert fail.
    TTransField g = record("83", "A101", keys("0002"));
    g.db_field_fg[2] = "N";
    g.insert_sql.clear();
    TTransField fresh;
    ASSERT_TRUE(DataModule1.UDF_GetDocElement("83", "A101", fresh));
    g.insert_sql = fresh.insert_sql;
    g.field_id.push_back("not_a_column");
    g.field_value.push_back("1");
    g.data_type.push_back("I");
    g.field_len.push_back(5);
    g.field_cnt += 1;
    EXPECT_FALSE(DataModule1.UDF_InsertRecord("83", "A101", g));
    EXPECT_EQ(ui_.errors.size(), 1u);
}

TEST_F(WritersTest, ValuesBindByTypeAmountsInSixtyFourBits) {
    exec("create table t_amounts (dat_tp text, docum_cd text, amt integer, rate real, dt text)");
    TTransField f;
    f.table_id = "t_amounts";
    f.field_id = {"dat_tp", "docum_cd", "amt", "rate", "dt"};
    f.data_type = {"S", "S", "I", "F", "D"};
    f.field_len = {2, 4, 15, 7, 8};
    f.field_cnt = 5;
    f.insert_sql = " insert into t_amounts ( dat_tp, docum_cd, amt, rate, dt ) values ( :dat_tp, :docum_cd, :amt,"
                   " :rate, :dt )";
    struct Case {
        std::string amt, rate;
        bool ok;
        std::string stored;
    };
    const std::vector<Case> cases = {
        {"000005000000000", "0012.50", true, "5000000000|12.5"},
        {"  -00000000001", "1e2", true, "-1|100.0"},
        {"9223372036854775807", "0", true, "9223372036854775807|0.0"},
        {"9223372036854775808", "0", false, ""},
        {"12a", "0", false, ""},
        {"", "0", false, ""},
        {"1", "1,5", false, ""},
    };
    for (const auto& c : cases) {
        exec("delete from t_amounts");
        f.field_value = {"84", "A101", c.amt, c.rate, "20240101"};
        EXPECT_EQ(DataModule1.UDF_InsertRecord("84", "A101", f), c.ok) << c.amt << " " << c.rate;
        if (c.ok) EXPECT_EQ(scalar("select amt || '|' || rate from t_amounts"), c.stored);
        else EXPECT_EQ(count("t_amounts"), 0);
    }
    EXPECT_EQ(ui_.errors.size(), 4u);
}

TEST_F(WritersTest, DeletingAReturnEmptiesEveryFormTableWithProgress) {
    storeHeader(keys("0001"));
    ASSERT_TRUE(DataModule1.UDF_InsertRecord("83", "A101", record("83", "A101", keys("0001"))));
    storeHeader(keys("0002"));
    ASSERT_TRUE(DataModule1.UDF_DeleteData("", "", " where rtn_serial_no = 1 and serial_no = 1 "));
    EXPECT_EQ(count("bnak1750"), 1);
    EXPECT_EQ(count("tabsum01"), 0);
    const std::vector<std::string> expected = {
        "기존자료 삭제 중.",      "기존자료 삭제 중..",     "기존자료 삭제 중...",    "기존자료 삭제 중....",
        "기존자료 삭제 중.....",  "기존자료 삭제 중......", "기존자료 삭제 중......", "기존자료 삭제 중......",
        "기존자료 삭제 중......", "기존자료 삭제 완료"};
    EXPECT_EQ(ui_.statuses, expected);

    // A missing table stops the deletion, and the tables emptied before it get their rows
    // back: a return is removed whole or not at all.
    ASSERT_TRUE(DataModule1.UDF_InsertRecord("83", "A101", record("83", "A101", keys("0002"))));
    exec("drop table bnak1855");
    EXPECT_FALSE(DataModule1.UDF_DeleteData("", "", " where serial_no = 2 "));
    EXPECT_EQ(count("bnak1750"), 1);
    ASSERT_EQ(ui_.errors.size(), 1u);
    EXPECT_NE(ui_.errors[0].text.find("diverDB.UDF_DeleteData "), std::string::npos);
}

// The start of a run removes every return under the serial numbers 9999 with all its rows,
// and reads no form table when no header is stored under them.
TEST_F(WritersTest, FailedHeadersAreRemovedWithTheirRows) {
    storeHeader(keys("9999"));
    ASSERT_TRUE(DataModule1.UDF_InsertRecord("83", "A101", record("83", "A101", keys("9999"))));
    storeHeader(keys("0001"));
    ASSERT_TRUE(DataModule1.UDF_InsertRecord("83", "A101", record("83", "A101", keys("0001"))));
    const std::string formTable = scalar("select table_id from dataelement where data_gb = '83' and docum_cd = 'A101'");
    ASSERT_TRUE(DataModule1.UDF_DeleteFailedHeaders());
    EXPECT_EQ(count("bnak1750"), 1);
    EXPECT_EQ(count(formTable + " where serial_no = 9999"), 0);
    EXPECT_EQ(ui_.statuses.size(), 10u) << "every table emptied";

    ui_.statuses.clear();
    exec("drop table bnak1855");
    EXPECT_TRUE(DataModule1.UDF_DeleteFailedHeaders()) << "no failed header: no form table is touched";
    EXPECT_EQ(ui_.statuses, std::vector<std::string>{"기존자료 삭제 완료"});
    EXPECT_EQ(count(formTable), 1);
}

TEST_F(WritersTest, HeaderDeletionRemovesTheReturnWhateverItsUser) {
    // A return converted again replaces the one stored earlier under the same key, also
    // when another user converted it; key names count in any case.
    storeHeader(keys("0001", "alice"));
    storeHeader(keys("0001", "bob"));
    storeHeader(keys("0001", "alice", "9999999999"));
    ASSERT_TRUE(DataModule1.UDF_DeleteDcl("81", "A100", "bnak1750", keys("0001", "carol")));
    EXPECT_EQ(scalar("select group_concat(user_id || resid_busnid, ',') from bnak1750"), "alice9999999999");

    TKeys upper;
    const TKeys k = keys("0001", "carol", "9999999999");
    for (int i = 0; i < k.count(); ++i) upper.add(zur::upperAscii(k.name(i)) + "=" + k.valueFromIndex(i));
    ASSERT_TRUE(DataModule1.UDF_DeleteDcl("81", "A100", "bnak1750", upper));
    EXPECT_EQ(count("bnak1750"), 0);

    storeHeader(keys("0001", "alice"));
    EXPECT_FALSE(DataModule1.UDF_DeleteDcl("81", "A100", "bnak1750 where 1=1 --", keys()));
    EXPECT_EQ(count("bnak1750"), 1);
    // An empty key list names no return: nothing is removed.
    EXPECT_FALSE(DataModule1.UDF_DeleteDcl("81", "A100", "bnak1750", TKeys{}));
    EXPECT_EQ(count("bnak1750"), 1);
}

// During a run (which skips the tables without rows) a return converted again loses its rows
// and only its own; a table missing from the database stops the deletion with the return kept
// whole.
TEST_F(WritersTest, ReturnDeletionDuringARunRemovesItsRowsWhole) {
    const std::string a101 = scalar("select table_id from dataelement where data_gb = '83' and docum_cd = 'A101'");
    storeHeader(keys("0001"));
    ASSERT_TRUE(DataModule1.UDF_InsertRecord("83", "A101", record("83", "A101", keys("0001"))));
    storeHeader(keys("0002"));
    DataModule1.UDP_ClearTabSumList();
    ASSERT_TRUE(DataModule1.UDF_InsertRecord("83", "A101", record("83", "A101", keys("0002"))));
    DataModule1.UDP_TrackFilledTables(true);
    ASSERT_TRUE(DataModule1.UDF_DeleteDcl("81", "A100", "bnak1750", keys("0001")));
    EXPECT_EQ(scalar("select group_concat(serial_no) from bnak1750"), "2");
    EXPECT_EQ(scalar("select group_concat(serial_no) from " + a101), "2");
    EXPECT_EQ(scalar("select group_concat(serial_no) from tabsum01"), "2");
    // A table that gets its first row after a deletion is gone through by the next one.
    const std::string a102 =
        scalar("select table_id from dataelement where data_gb = '83' and docum_cd = 'A102'");
    storeHeader(keys("0003"));
    DataModule1.UDP_ClearTabSumList();
    ASSERT_TRUE(DataModule1.UDF_InsertRecord("83", "A102", record("83", "A102", keys("0003"))));
    ASSERT_EQ(count(a102), 1);
    ASSERT_TRUE(DataModule1.UDF_DeleteDcl("81", "A100", "bnak1750", keys("0003")));
    EXPECT_EQ(count(a102), 0);
    EXPECT_EQ(scalar("select group_concat(serial_no) from bnak1750"), "2");

    exec("alter table " + a101 + " rename to gone");
    EXPECT_FALSE(DataModule1.UDF_DeleteDcl("81", "A100", "bnak1750", keys("0002")));
    EXPECT_EQ(count("bnak1750"), 1);
    EXPECT_EQ(count("tabsum01"), 1);
    DataModule1.UDP_TrackFilledTables(false);
}

TEST_F(WritersTest, FileStampMarksReturnsWithErrorsAndWithout) {
    const std::string sqlA = storeHeader(keys("0001", "o'neil"));
    storeHeader(keys("0002", "o'neil"));
    int seq = 0;
    ASSERT_TRUE(DataModule1.UDF_InsertErrData(3, seq, "83", "A101", sqlA, "1", "bad"));
    ASSERT_TRUE(DataModule1.UDF_UpdateDcl("a'b.txt", "20240610", "000007"));
    EXPECT_EQ(scalar("select group_concat(data_flag || '|' || file_nm || '|' || cfile_trans_dt || '|' || "
                     "coalesce(create_seqno, ''), ',') from (select * from bnak1750 order by serial_no)"),
              "1|a'b.txt|20240610|,3|a'b.txt|20240610|000007");
    // Returns already stamped keep their stamp.
    storeHeader(keys("0003", "o'neil"));
    ASSERT_TRUE(DataModule1.UDF_UpdateDcl("next.txt", "20240611", "000008"));
    EXPECT_EQ(count("bnak1750 where file_nm = 'next.txt'"), 1);
    EXPECT_EQ(count("bnak1750 where file_nm = 'a''b.txt'"), 2);
}

TEST_F(WritersTest, ReturnDeletionUsesTheKeyIndexes) {
    // Every table that carries the return key is emptied per return header: each delete
    // must find its rows through an index, not by reading the whole table.
    std::vector<std::string> tables;
    auto& q = DataModule1.Qry_Select4;
    q.setSql("select m.name from sqlite_master m where m.type = 'table' and exists (select 1 from "
             "pragma_table_info(m.name) c where c.name = 'rtn_serial_no') order by m.name");
    for (q.open(); !q.eof(); q.next()) tables.push_back(q.fieldStr("name"));
    q.close();
    ASSERT_GT(tables.size(), 250u);
    for (const auto& table : tables) {
        if (table == "bnak2457") continue;  // emptied whole at every run, never by key
        q.setSql("explain query plan delete from " + table +
                 " where txtp_cd = :a and ass_yymm_fr = :b and resid_busnid = :c and rtn_tp = :d"
                 " and rtn_serial_no = :e and serial_no = :f and txpayer_tp = :g");
        for (const char* p : {"a", "b", "c", "d", "e", "f", "g"}) q.setText(p, "1");
        q.open();
        const std::string plan = q.fieldStr("detail");
        q.close();
        EXPECT_NE(plan.find("USING INDEX"), std::string::npos) << table << ": " << plan;
    }
}

}  // namespace
