// Reads of the checks through the data module's queries: business-type codes, code tables
// and one column of the current return by its key, with values bound whatever they hold.
#include <gtest/gtest.h>

#include "checks/record/RuleHelpers.h"
#include "platform/Errors.h"
#include "platform/Query.h"
#include "tests/records/RecordsFixture.h"

namespace {

// Checks the data module's lookups with values that are treated only as data. Business-type codes
// must match exactly, and a code-table read returns a name and reports whether a row was found. A
// table name carrying extra statement text raises a database error. One column of a return row is
// read by its key list, and the shared query is closed after the read.
class DirectRead : public RecordsTest {};

TEST_F(DirectRead, BusinessTypeCodes) {
    EXPECT_TRUE(UDF_ChkBusnTpCd("011000"));
    EXPECT_FALSE(UDF_ChkBusnTpCd("011000 "));   // compared untrimmed
    EXPECT_FALSE(UDF_ChkBusnTpCd("   "));
    EXPECT_FALSE(UDF_ChkBusnTpCd("' or '1'='1"));
}

TEST_F(DirectRead, CodeTablesAndReturnKeyReads) {
    zur::Query& q = DataModule1.Qry_Select;
    bool found = false;
    EXPECT_EQ(rec::readCode(q, "bnak1850", "code_nm", "country_cd_corp", "AW", &found), "Aruba");
    EXPECT_TRUE(found);
    EXPECT_EQ(rec::readCode(q, "bnak1850", "code_nm", "country_cd_corp", "' or ''='", &found), "");
    EXPECT_FALSE(found);
    EXPECT_EQ(rec::countCode(q, "bnak1850", "curr_cd_corp", "KRW"), 1);
    // The table name with statement text appended makes the query fail with a database error
    // instead of running.
    EXPECT_THROW(rec::countCode(q, "bnak1850; drop table x", "curr_cd_corp", "KRW"), zur::EDatabaseError);

    DataModule1.DB_dIver.exec(
        "insert into bnak1750 (txtp_cd, ass_yymm_fr, resid_busnid, rtn_tp, rtn_serial_no, serial_no, txpayer_tp,"
        " user_id, busn_year_fr_dt) values ('31', '200912', 'O''Neil', '1', 1, 1, '8', 'ID', '20090101')");
    // The key list gives rtn_serial_no as 0001 while the inserted row holds 1, and the read still
    // finds the row.
    TKeys keys{"txtp_cd=31",    "ass_yymm_fr=200912", "resid_busnid=O'Neil", "rtn_tp=1",
               "rtn_serial_no=0001", "serial_no=1",  "txpayer_tp=8",        "user_id=ID"};
    EXPECT_EQ(rec::readByKey(q, "bnak1750", "busn_year_fr_dt", keys), "20090101");
    EXPECT_FALSE(q.active());
    keys.setValue("serial_no", "1 or 1=1");
    EXPECT_EQ(rec::readByKey(q, "bnak1750", "busn_year_fr_dt", keys), "");
}

}  // namespace
