// The data module: creation, layouts and the error-row statement.
#include <gtest/gtest.h>

#include "base/DataSource.h"
#include "base/LibBox.h"
#include "platform/Errors.h"
#include "tests/base/CoreFixture.h"

namespace {

// Fixture over CoreTest: DataModule1 and the ui_ record of shown boxes and statuses are shared
// state the tests read and reset.
class DataModuleTest : public CoreTest {};

TEST_F(DataModuleTest, LayoutIsReadOnceAndKeptWhenAKindHasNoRows) {
    TTransField f;
    ASSERT_TRUE(DataModule1.UDF_GetDocElement("81", "A100", f));
    EXPECT_EQ(f.docum_depth, 1);
    EXPECT_EQ(f.table_id, "bnak1750");
    ASSERT_GE(f.field_cnt, 10);
    EXPECT_EQ(f.field_value.size(), static_cast<size_t>(f.field_cnt));
    // The key columns rtn_serial_no and serial_no sit at fixed positions 6 and 7 of this layout.
    EXPECT_EQ(f.field_id[6], "rtn_serial_no");
    EXPECT_EQ(f.field_id[7], "serial_no");
    // The statement starts with a space, names each column, binds each by a same-named parameter
    // and ends with " )".
    EXPECT_EQ(f.insert_sql.rfind(" insert into bnak1750 (  dat_tp, docum_cd,", 0), 0u) << f.insert_sql;
    EXPECT_NE(f.insert_sql.find(" ) values (  :dat_tp, :docum_cd,"), std::string::npos);
    EXPECT_NE(f.insert_sql.find(", :user_id,"), std::string::npos);
    EXPECT_EQ(f.insert_sql.substr(f.insert_sql.size() - 2), " )");

    // The same kind again is not read again: a changed layout stays as it is.
    f.table_id = "changed";
    // The kind matches the one the record already holds, so True comes back without reading the
    // table again.
    EXPECT_TRUE(DataModule1.UDF_GetDocElement("81", "A100", f));
    EXPECT_EQ(f.table_id, "changed");

    // A kind without rows: False, and the record still holds the last kind. An empty record
    // holds no kind, also not the empty one of an empty line.
    TTransField none;
    // An empty record with an empty kind is still read, and gives False: an empty record never
    // counts as already holding a kind.
    EXPECT_FALSE(DataModule1.UDF_GetDocElement("", "", none));
    // An unknown kind gives False and leaves the record as it was.
    EXPECT_FALSE(DataModule1.UDF_GetDocElement("84", "A999", f));
    EXPECT_EQ(f.docum_cd, "A100");
    EXPECT_EQ(f.table_id, "changed");

    ASSERT_TRUE(DataModule1.UDF_GetDocElement("83", "A101", f));
    EXPECT_GE(f.docum_depth, 2);
    // In this deeper layout the last eight items all have rec_pos of zero or below.
    for (int i = f.field_cnt - 8; i < f.field_cnt; ++i) EXPECT_LE(f.rec_pos[static_cast<size_t>(i)], 0);
    EXPECT_TRUE(ui_.errors.empty());
}

// A field_id that is not a plain column name makes the whole layout refused. field_cnt stays 0 and
// one box names the context.
TEST_F(DataModuleTest, LayoutWithABadColumnNameIsRefused) {
    exec("update DataElement set field_id = 'x; drop table bnak1750' where data_gb = '83' and docum_cd = 'A101'"
         " and seqno = 3");
    TTransField f;
    EXPECT_FALSE(DataModule1.UDF_GetDocElement("83", "A101", f));
    EXPECT_EQ(f.field_cnt, 0);
    ASSERT_EQ(ui_.errors.size(), 1u);
    EXPECT_EQ(ui_.errors[0].text.find("알림 : \rdiverDB.UDF_GetDocElement \r\n"), 0u);
}

TEST_F(DataModuleTest, ErrorStatementCarriesTheKeyQuotedAndInsertsRows) {
    // The key values are embedded as quoted literals with inner quotes doubled. Only the message
    // is left as the :error_msg parameter for UDF_InsertErrData to fill.
    const std::string sql = DataModule1.UDF_InsertErrSQL("A101", keys("0001", "o'neil"));
    EXPECT_EQ(sql.rfind(" insert into bnak2457 (", 0), 0u) << sql;
    EXPECT_NE(sql.find("'o''neil'"), std::string::npos) << sql;
    EXPECT_NE(sql.find("'0001'"), std::string::npos) << sql;
    EXPECT_NE(sql.find(":error_msg"), std::string::npos);
    EXPECT_EQ(sql.substr(sql.size() - 2), " )");

    int seq = 0;
    ASSERT_TRUE(DataModule1.UDF_InsertErrData(12, seq, "83", "A101", sql, "1", "메시지"));
    EXPECT_EQ(scalar("select user_id || '|' || rtn_serial_no || '|' || error_line_no || '|' || create_dt ||"
                     " '|' || error_msg from bnak2457"),
              "o'neil|1|12|20240610|메시지");
}

TEST_F(DataModuleTest, ErrorStatementKeepsControlBytesOfTheKey) {
    // A NUL in the statement text would cut it short and the row would be lost.
    const std::string id = std::string("a\0b", 3) + "'\t";
    const std::string sql = DataModule1.UDF_InsertErrSQL("A101", keys("0001", id));
    // NUL and tab bytes are spliced in as char(n) terms between quoted pieces, so the statement
    // text itself holds no control byte. The hex check confirms all five bytes survive.
    EXPECT_NE(sql.find("'a'||char(0)||'b'''||char(9)"), std::string::npos) << sql;
    int seq = 0;
    ASSERT_TRUE(DataModule1.UDF_InsertErrData(1, seq, "83", "A101", sql, "1", "m"));
    EXPECT_EQ(scalar("select hex(user_id) from bnak2457"), "6100622709");
    EXPECT_FALSE(DataModule1.ErrRowLost);

    // A statement text that holds a NUL itself is refused, and the loss is noted.
    EXPECT_FALSE(DataModule1.UDF_InsertErrData(1, seq, "83", "A101", sql + std::string(1, '\0'), "1", "m"));
    // A refused row sets ErrRowLost. It is reset next because DataModule1 lives across tests.
    EXPECT_TRUE(DataModule1.ErrRowLost);
    DataModule1.ErrRowLost = false;
}

TEST_F(DataModuleTest, DocumentCodeWithoutErrorLayoutGivesNoStatement) {
    exec("delete from DataElement where data_gb = '99' and docum_cd = 'A101'");
    // Without an error layout under data_gb "99" no statement can be built: an empty text and a
    // box.
    EXPECT_EQ(DataModule1.UDF_InsertErrSQL("A101", keys()), "");
    ASSERT_EQ(ui_.errors.size(), 1u);
    EXPECT_EQ(ui_.errors[0].text.find("알림 : \rdiverDB.UDF_InsertErrSQL \r\n"), 0u);

    // Rows written with the empty statement fail one by one; the counter still advances.
    int seq = 0;
    EXPECT_FALSE(DataModule1.UDF_InsertErrData(1, seq, "83", "A101", "", "1", "m"));
    // The counter advances even though the insert failed.
    EXPECT_EQ(seq, 1);
    EXPECT_EQ(ui_.errors.size(), 2u);
}

TEST_F(DataModuleTest, CreationChecksTheAliasThenOpens) {
    DataModule1.UDF_DBClose();
    // No alias yet: the box, then the end.
    EXPECT_THROW(DataModule1.DataModuleCreate(), ProgramEnded);
    ASSERT_EQ(ui_.infos.size(), 1u);
    EXPECT_EQ(ui_.infos[0].text, "DB Alias 없음!");
    EXPECT_EQ(ui_.infos[0].caption, "확인");

    ASSERT_EQ(UDF_Create_Alias(), "");
    DataModule1.DataModuleCreate();
    EXPECT_TRUE(DataModule1.DB_dIver.isOpen());
    // After opening, UID and PWD are cleared from the data source key; the password is held only
    // in DBParams.
    EXPECT_EQ(UDF_RegReadString(TRegRoot::CurrentUser, DataSourceKey, "UID"), "");
    EXPECT_EQ(UDF_RegReadString(TRegRoot::CurrentUser, DataSourceKey, "PWD"), "");
    EXPECT_EQ(DataModule1.DBParams.value("PASSWORD"), "pelimuzd38!");

    // The data source names a file that is not there: the open fails.
    DataModule1.UDF_DBClose();
    ASSERT_TRUE(UDF_RegWriteString(TRegRoot::CurrentUser, DataSourceKey, "DataBaseFile", "c:\\zur\\none.db"));
    EXPECT_THROW(DataModule1.DataModuleCreate(), ProgramEnded);
    EXPECT_EQ(ui_.infos.back().text.rfind("DB Open 오류!\r\nunable to open database file: ", 0), 0u)
        << "the box says why" << ui_.infos.back().text;
    // The failed open does not create the named file.
    EXPECT_FALSE(std::filesystem::exists(root_.root() / "none.db"));
}

TEST_F(DataModuleTest, AliasIsFoundInAnyCaseAndTrimmed) {
    ASSERT_EQ(UDF_Create_Alias(), "");
    ASSERT_TRUE(UDF_RegWriteString(TRegRoot::CurrentUser, DataSourceListKey, " Other_Db ", "x"));
    // The list search ignores case and trims spaces around listed names, so " Other_Db " is found
    // as "other_db".
    EXPECT_TRUE(DataModule1.UDF_DBAliasSch("DEDOZ_ORU_RO"));
    EXPECT_TRUE(DataModule1.UDF_DBAliasSch("dedoz_oru_ro"));
    EXPECT_TRUE(DataModule1.UDF_DBAliasSch("other_db"));
    // The environment check's search compares the name it is given unchanged.
    EXPECT_TRUE(UDF_AliasSch("DEDOZ_ORU_RO"));
    EXPECT_FALSE(UDF_AliasSch("dedoz_oru_ro"));
    EXPECT_TRUE(UDF_AliasSch("OTHER_DB"));
    EXPECT_FALSE(UDF_AliasSch("NONE"));
}

TEST_F(DataModuleTest, CreatingTheDataSourceOverwritesItsValuesAndKeepsOthers) {
    ASSERT_TRUE(UDF_RegWriteString(TRegRoot::CurrentUser, DataSourceKey, "Debug", "Yes"));
    ASSERT_TRUE(UDF_RegWriteString(TRegRoot::CurrentUser, DataSourceKey, "Mine", "keep"));
    ASSERT_EQ(UDF_Create_Alias(), "");
    // Values the alias writes are overwritten, such as Debug; values it does not write, such as
    // Mine, stay.
    EXPECT_EQ(UDF_RegReadString(TRegRoot::CurrentUser, DataSourceKey, "Debug"), "No");
    EXPECT_EQ(UDF_RegReadString(TRegRoot::CurrentUser, DataSourceKey, "Mine"), "keep");
    EXPECT_EQ(UDF_RegReadString(TRegRoot::CurrentUser, DataSourceKey, "Start"),
              "c:\\zur\\win32\\rteng6.exe -c 8m -x tcpip");
    EXPECT_EQ(UDF_RegReadString(TRegRoot::CurrentUser, DataSourceListKey, "dedoz_oru_ro"),
              "Adaptive Server Anywhere 6.0");
    EXPECT_EQ(UDF_DataBaseFile(DBAlias), root_.dbPath().string());

    // The password is a setting: a configured value replaces the default.
    ASSERT_TRUE(UDF_RegWriteString(TRegRoot::CurrentUser, "SOFTWARE\\zur\\DataBase", "DsnPassword", "other"));
    // With DsnPassword set, the next alias creation writes that value as PWD instead of the
    // default.
    ASSERT_EQ(UDF_Create_Alias(), "");
    EXPECT_EQ(UDF_RegReadString(TRegRoot::CurrentUser, DataSourceKey, "PWD"), "other");
}

TEST_F(DataModuleTest, UncaughtExceptionIsShownAndEndsTheProgram) {
    EXPECT_THROW(UDP_AppException(zur::EDivByZero("d")), ProgramEnded);
    ASSERT_EQ(ui_.errors.size(), 1u);
    // Unlike the error box, this text has no context line or blank line, and its closing text has
    // no space before CRLF.
    EXPECT_EQ(ui_.errors[0].text,
              "0으로 나눌 수 없습니다.(d)\r\n작업한 내용과 메세지 내용을 다온원으로\r\n통보한 후 조치를 받으시기 바랍니다.");
}

TEST_F(DataModuleTest, ProgramWideValuesStartAtTheirInitialValues) {
    ErrSeqNo = 9;
    TaxRateLower = 10;
    // UDP_ResetComVar puts every program-wide value back, including ones changed just above. The
    // paths are rooted at the fixture root.
    UDP_ResetComVar();
    EXPECT_EQ(ErrSeqNo, 0);
    EXPECT_EQ(DocSelMode, 0);
    EXPECT_EQ(TaxRateLower, 13.0);
    EXPECT_EQ(TaxRateUpper, 25.0);
    EXPECT_EQ(TaxBracketAmt, 100000000);
    EXPECT_EQ(MinTaxRateUpper, 15.0);
    EXPECT_EQ(MinTaxRateLower, 13.0);
    EXPECT_EQ(MinTaxRateGroup, 10.0);
    EXPECT_EQ(FileNameKey.size(), 11u);
    EXPECT_EQ(OrgPath, (root_.root() / "zov_ovev/pedata_org/").string());
    EXPECT_EQ(BmpPath, (root_.root() / "zov_ovev/bmp").string());
    EXPECT_EQ(ClientPath, (root_.root() / "zov_ovev/").string());
}

}  // namespace
