// The return lookups and the financial business-type test.
#include <gtest/gtest.h>

#include "platform/Text.h"
#include "tests/base/CoreFixture.h"

namespace {

class LookupsTest : public CoreTest {};

TEST_F(LookupsTest, ReadTheStoredReturnOrGiveTheDefault) {
    const TKeys k = keys("0001", "o'neil");
    EXPECT_EQ(DataModule1.UDF_GetCorpKdCd(k), "00");
    EXPECT_EQ(DataModule1.UDF_GetCorpKdCdMid(k), "00");
    EXPECT_EQ(DataModule1.UDF_GetBusnYearFrDt(k), "00000000");
    EXPECT_EQ(DataModule1.UDF_GetBusnYearToDt(k), "00000000");
    EXPECT_FALSE(DataModule1.UDF_ExistsBnak1996(k));

    // The form layouts may not name the corporation kind yet.
    for (const char* t : {"bnak1751", "bnak1852"})
        if (scalar(std::string("select count(*) from pragma_table_info('") + t + "') where name = 'corp_kd_cd'") == "0")
            exec(std::string("alter table ") + t + " add column corp_kd_cd text");
    const char* cols = "txtp_cd, ass_yymm_fr, resid_busnid, rtn_tp, rtn_serial_no, serial_no, txpayer_tp, user_id";
    const char* vals = "'31', '202401', '1234567890', '1', 1, 1, '1', 'o''neil'";
    exec(std::string("insert into bnak1750 (") + cols + ", busn_year_fr_dt, busn_year_to_dt) values (" + vals +
         ", '20240101', '20241231')");
    exec(std::string("insert into bnak1751 (") + cols + ", corp_kd_cd) values (" + vals + ", '30')");
    exec(std::string("insert into bnak1852 (") + cols + ", corp_kd_cd) values (" + vals + ", '60')");
    exec(std::string("insert into bnak1996 (") + cols + ") values (" + vals + ")");

    // The key's serials are zero-padded texts; the stored serials are numbers.
    EXPECT_EQ(DataModule1.UDF_GetCorpKdCd(k), "30");
    EXPECT_EQ(DataModule1.UDF_GetCorpKdCdMid(k), "60");
    EXPECT_EQ(DataModule1.UDF_GetBusnYearFrDt(k), "20240101");
    EXPECT_EQ(DataModule1.UDF_GetBusnYearToDt(k), "20241231");
    EXPECT_TRUE(DataModule1.UDF_ExistsBnak1996(k));

    // Names in another case are found; another user's key is another return.
    TKeys upper;
    for (int i = 0; i < k.count(); ++i) upper.add(zur::upperAscii(k.name(i)) + "=" + k.valueFromIndex(i));
    EXPECT_EQ(DataModule1.UDF_GetCorpKdCd(upper), "30");
    EXPECT_EQ(DataModule1.UDF_GetCorpKdCd(keys("0001", "oneil")), "00");

    // A key list without the serial numbers gives the default, silently.
    TKeys partial{"txtp_cd=31", "ass_yymm_fr=202401", "resid_busnid=1234567890", "rtn_tp=1", "txpayer_tp=1",
                  "user_id=o'neil"};
    EXPECT_EQ(DataModule1.UDF_GetCorpKdCd(partial), "00");
    EXPECT_FALSE(DataModule1.UDF_ExistsBnak1996(partial));
    EXPECT_TRUE(ui_.errors.empty());
}

// While a return is stored its facts are read once, yet a record stored into the table a
// fact came from, or a deletion, is seen by the next lookup.
TEST_F(LookupsTest, FactsOfTheOpenReturnFollowWhatIsStored) {
    const TKeys k = keys("0001");
    DataModule1.UDP_ReturnFacts(true);
    EXPECT_EQ(DataModule1.UDF_GetBusnYearFrDt(k), "00000000");
    EXPECT_EQ(DataModule1.UDF_GetCorpKdCd(k), "00");
    ASSERT_TRUE(DataModule1.UDF_InsertRecord("81", "A100", record("81", "A100", k, {{"busn_year_fr_dt", "20230701"}})));
    EXPECT_EQ(DataModule1.UDF_GetBusnYearFrDt(k), "20230701");
    exec("update bnak1750 set busn_year_fr_dt = '20230801'");
    EXPECT_EQ(DataModule1.UDF_GetBusnYearFrDt(k), "20230701") << "read once while the return is open";
    ASSERT_TRUE(DataModule1.UDF_DeleteData("", "", " where rtn_serial_no = 1 and serial_no = 1 "));
    EXPECT_EQ(DataModule1.UDF_GetBusnYearFrDt(k), "00000000");
    ASSERT_TRUE(DataModule1.UDF_InsertRecord("81", "A100", record("81", "A100", keys("0002"))));
    EXPECT_EQ(DataModule1.UDF_GetBusnYearFrDt(k), "00000000") << "another return's record";
    DataModule1.UDP_ReturnFacts(false);
    EXPECT_TRUE(ui_.errors.empty());
}

TEST(ChkCodePrefix, FinancialBusinessTypes) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"651000", true}, {"661100", true}, {"671100", true}, {"67", true},
        {"671900", false}, {"672000", false}, {"640000", false}, {"", false}, {"6", false}, {"7650", false},
    };
    for (const auto& [code, expected] : cases) EXPECT_EQ(TDataModule1::UDF_ChkCodePrefix(code), expected) << code;
}

// The key values of a return come from the first line of each name, whatever stands
// before, between or after them; a key without a line is bound empty.
TEST_F(LookupsTest, ReturnKeysBindTheFirstLineOfEachName) {
    const std::vector<std::vector<const char*>> lists = {
        {"dat_tp=83", "TXTP_CD=31", "ass_yymm_fr=202412", "resid_busnid=111", "rtn_tp=1", "resid_busnid=222",
         "noline", "rtn_serial_no=1", "serial_no=2", "txpayer_tp=8"},
        {"txpayer_tp=8", "serial_no=2", "rtn_serial_no=1", "rtn_tp=1", "resid_busnid=111", "rtn_tp=9",
         "ass_yymm_fr=202412", "txtp_cd=31", "resid_busnid=222"},
    };
    for (const auto& lines : lists) {
        TKeys k;
        for (const char* line : lines) k.add(line);
        zur::Query q(DataModule1.DB_dIver);
        q.setSql("select :txtp_cd || '/' || :ass_yymm_fr || '/' || :resid_busnid || '/' || :rtn_tp || '/' || "
                 ":rtn_serial_no || '/' || :serial_no || '/' || :txpayer_tp || '/' || :user_id || '.' v");
        UDP_BindReturnKeys(q, k);
        q.open();
        EXPECT_EQ(q.fieldStr("v"), "31/202412/111/1/1/2/8/.") << lines[0];
    }
}

}  // namespace
