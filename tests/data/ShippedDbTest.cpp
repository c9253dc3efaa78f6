// The built database holds what the data module, the deletion and the lookups rely on.
#include <gtest/gtest.h>

#include <string>

#include "base/comdef.h"
#include "platform/Query.h"
#include "platform/Text.h"
#include "tests/support/TestRoot.h"

namespace {

class ShippedDb : public testing::Test {
protected:
    // Each test opens the database found under its own test root.
    void SetUp() override { db.open(root.dbPath().string()); }

    // Reads the first column of the current row as an integer, so the SQL must yield a single
    // value such as count(*).
    int count(const std::string& sql)
    {
        zur::Query q(db);
        q.setSql(sql);
        q.open();
        return q.fieldInt(q.fieldName(0));
    }

    TestRoot root;
    zur::Database db;
};

TEST_F(ShippedDb, EveryRecordKindHasALayoutThatCutsItsWholeLine)
{
    zur::Query q(db);
    for (const auto& r : RecLenTable) {
        // The kind is the two-character data_gb followed by the document code, as in "81" + "A100"
        // → "81A100".
        std::string kind = std::string(r.data_gb) + std::string(r.docum_cd);
        // Rows are read in seqno order so that the running position follows the layout.
        q.setSql("select * from DataElement where data_gb = :gb and docum_cd = :cd order by seqno");
        q.setText("gb", std::string(r.data_gb));
        q.setText("cd", std::string(r.docum_cd));
        q.open();
        ASSERT_FALSE(q.eof()) << kind;
        std::string table = q.fieldStr("table_id");
        // The table and depth are read from the first row and used for the whole kind.
        int depth = q.fieldInt("docum_depth");
        int width = 0;
        int pos = 1;
        std::vector<std::string> keys;
        for (; !q.eof(); q.next()) {
            // Items cut from the line must follow one another from column 1: widths 2 then 4 must
            // start at 1 and 3, and the next item at 7. Rows with no position are key columns that
            // the line does not hold.
            if (q.fieldInt("rec_pos") >= 1) {
                EXPECT_EQ(q.fieldInt("rec_pos"), pos) << kind << " " << q.fieldStr("field_id");
                width += q.fieldInt("field_len");
                pos += q.fieldInt("field_len");
            } else {
                EXPECT_LT(q.fieldInt("com_seqno"), depth) << kind;
                keys.push_back(q.fieldStr("field_id"));
            }
            EXPECT_EQ(q.fieldStr("db_field_fg"), "Y");
        }
        // line_len is compared as text, so the sum of the widths must match it exactly.
        EXPECT_EQ(std::to_string(width), std::string(r.line_len)) << kind;
        if (r.data_gb == "81") {
            EXPECT_EQ(depth, 1) << kind;
            EXPECT_EQ(table, "bnak1750") << kind;
        } else {
            EXPECT_GE(depth, 2) << kind;
            // Every form kind must carry the same eight key columns in this order.
            EXPECT_EQ(keys, (std::vector<std::string>{"txtp_cd", "ass_yymm_fr", "resid_busnid", "rtn_tp",
                                                      "rtn_serial_no", "serial_no", "txpayer_tp", "user_id"}))
                << kind;
        }
        // The named table must exist once in sqlite_master; quotedStr quotes the name for the SQL
        // literal.
        EXPECT_EQ(count("select count(*) from sqlite_master where type = 'table' and name = " +
                        zur::quotedStr(table)), 1) << kind << " " << table;
    }
}

TEST_F(ShippedDb, HeadersCutTheUserIdAtColumn38)
{
    // In each of these header codes user_id fills columns 38 to 57, the same columns the builder's
    // UserIdColumns rule names.
    for (const char* cd : {"A100", "A138", "A260", "A250", "A350"}) {
        zur::Query q(db);
        q.setSql("select rec_pos, field_len, com_seqno from DataElement "
                 "where data_gb = '81' and docum_cd = :cd and field_id = 'user_id'");
        q.setText("cd", cd);
        q.open();
        ASSERT_FALSE(q.eof()) << cd;
        EXPECT_EQ(q.fieldInt("rec_pos"), 38) << cd;
        EXPECT_EQ(q.fieldInt("field_len"), 20) << cd;
        EXPECT_EQ(q.fieldInt("com_seqno"), 1) << cd;
    }
}

TEST_F(ShippedDb, EveryDocumentCodeHasErrorTableRows)
{
    // Counts document codes that appear outside data_gb '99' but have no error row with seqno 1 in
    // bnak2457; any such code would leave its errors with no table.
    EXPECT_EQ(count("select count(distinct docum_cd) from DataElement where data_gb <> '99' and docum_cd not in "
                    "(select docum_cd from DataElement where data_gb = '99' and seqno = 1 and table_id = 'bnak2457')"),
              0);
    zur::Query q(db);
    q.setSql("select field_id from DataElement where data_gb = '99' and docum_cd = 'A101' order by seqno");
    q.open();
    std::string cols;
    for (; !q.eof(); q.next())
        cols += q.fieldStr("field_id") + " ";
    // The error layout holds the eight key columns first and then the error fields, each name
    // followed by a blank.
    EXPECT_EQ(cols, "txtp_cd ass_yymm_fr resid_busnid rtn_tp rtn_serial_no serial_no txpayer_tp user_id "
                    "data_gb docum_cd seqno error_tp error_msg error_line_no create_dt ");
}

TEST_F(ShippedDb, HeaderKindsLinkToTheErrorTable)
{
    // The stamp after each input file pairs the header table with its error table this way.
    zur::Query q(db);
    // Pairs the table of every depth-1 header row with the table of its '99' row; exactly one
    // distinct pair may come back.
    q.setSql(" select distinct a.table_id dcl_table, b.table_id err_table from dataelement a, dcltables b "
             " where a.data_gb = b.data_gb_dcl and a.docum_cd = b.docum_cd_dcl and a.docum_depth = '1' "
             "   and b.data_gb = '99' ");
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.fieldStr("dcl_table"), "bnak1750");
    EXPECT_EQ(q.fieldStr("err_table"), "bnak2457");
    // Eight distinct keys for the header table, one for each key column checked above.
    EXPECT_EQ(count("select count(distinct table_pk) from dcltables where table_id = 'bnak1750'"), 8);
    EXPECT_EQ(count("select count(*) from dcltables where table_pk = 'USER_ID' and data_gb = '83' "
                    "and docum_cd = 'A101'"), 1);
}

TEST_F(ShippedDb, FormNameIsTheNameOfItsBasePart)
{
    zur::Query q(db);
    // Only the first row is read; the table_nm of A100's base part must be this exact text.
    q.setSql("select distinct table_nm from dcltables where docum_cd = 'A100' and data_gb <> '99'");
    q.open();
    EXPECT_EQ(q.fieldStr("table_nm"), "법인세과세표준및세액신고서");
}

TEST_F(ShippedDb, OneRowTableAnswersExistenceQueries)
{
    // dummy holds exactly one row; the exists query returns 0 only while bnak1750 is empty, as it
    // is in a freshly built database.
    EXPECT_EQ(count("select count(*) from dummy"), 1);
    EXPECT_EQ(count("select count(*) from dummy where exists (select 1 from bnak1750)"), 0);
}

TEST_F(ShippedDb, DatabaseVersionIs00022)
{
    zur::Query q(db);
    q.setSql("select db_version from bnek2000 where wkb_txtp = '31' and wkb_service_tp = '40'");
    q.open();
    EXPECT_EQ(q.fieldStr("db_version"), "00022");
}

TEST_F(ShippedDb, EveryTableOfTheReturnDeletionTakesTheKeyCondition)
{
    // Inclusive ranges: 100 + 1 + 45 + 39 + 3 + 12 + 38 + 17 = 255 tables, plus TABSUM01, for 256
    // deletions.
    const std::pair<int, int> ranges[] = {{1750, 1849}, {1852, 1852}, {1855, 1899}, {1950, 1988},
                                          {1996, 1998}, {2131, 2142}, {2458, 2495}, {2150, 2166}};
    // The serial numbers are written bare and every other key is quoted; every table must accept
    // this clause without an error.
    const std::string where = "  where txtp_cd = '31'    and ass_yymm_fr = '202412'    and resid_busnid = "
                              "'1238112345'    and rtn_tp = '1'    and rtn_serial_no = 1    and serial_no = 1"
                              "    and txpayer_tp = '8'";
    for (auto [from, to] : ranges)
        for (int n = from; n <= to; ++n)
            EXPECT_NO_THROW(db.exec("delete from BNAK" + std::to_string(n) + " " + where)) << n;
    EXPECT_NO_THROW(db.exec("delete from TABSUM01 " + where));
}

TEST_F(ShippedDb, SerialNumbersMatchQuotedAndUnquoted)
{
    // The error INSERT quotes the serial numbers, the deletion writes them bare; both must
    // find the same row, also when the line held them zero-padded.
    db.exec("insert into tabsum01 values ('31', '202412', '1238112345', '1', '0001', '0001', '8', 'me', "
            "'A101', 'bnak1752')");
    // Passes only if the stored '0001' compares equal to the bare number 1.
    EXPECT_EQ(count("select count(*) from tabsum01 where rtn_serial_no = 1 and serial_no = 1"), 1);
    // The same row must also match '1' and '0001' written as text, so padding in the input line
    // makes no difference.
    EXPECT_EQ(count("select count(*) from tabsum01 where rtn_serial_no = '1' and serial_no = '0001'"), 1);
}

TEST_F(ShippedDb, NewHeaderRowHasAnEmptyFileName)
{
    // file_nm is left out of the insert, so the new row relies on the column's default; a NULL
    // default would fail the = '' test.
    db.exec("insert into bnak1750 (dat_tp, docum_cd, txtp_cd) values ('81', 'A100', '31')");
    EXPECT_EQ(count("select count(*) from bnak1750 where file_nm = ''"), 1);
}

TEST_F(ShippedDb, ReferenceCodesKeepCountriesAndCurrenciesApart)
{
    // Two-letter country codes and three-letter currency codes must each appear only in their own
    // column.
    EXPECT_EQ(count("select count(*) from bnak1850 where country_cd_corp = 'KR'"), 1);
    EXPECT_EQ(count("select count(*) from bnak1850 where curr_cd_corp = 'KRW'"), 1);
    EXPECT_EQ(count("select count(*) from bnak1850 where curr_cd_corp = 'USD'"), 1);
    EXPECT_EQ(count("select count(*) from bnak1850 where country_cd_corp = 'KRW'"), 0);
    EXPECT_EQ(count("select count(*) from bnak1850 where curr_cd_corp = 'KR'"), 0);
    EXPECT_EQ(count("select count(*) from bnak1995 where country_cd = 'US'"), 1);
    // At least one industry code starts with 65, and 999999 is never a real industry code.
    EXPECT_GT(count("select count(*) from bnak1851 where main_busntp_cd like '65%'"), 0);
    EXPECT_EQ(count("select count(*) from bnak1851 where main_busntp_cd = '999999'"), 0);
}

}  // namespace
