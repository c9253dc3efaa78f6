// The form-base-data check: forms whose further parts hold rows of the return while their
// base part holds none, over the shipped layouts (changed per case where a case needs it).
#include "checks/DBChecks.h"
#include "checks/sum/FormBaseData.h"
#include "tests/sum/SumFixture.h"

namespace {

// Tail of every row written for a form whose further parts hold rows while its base part holds
// none.
const std::string Attached =
    " 서식이 기본자료없이 첨부되었습니다. 해당 세무회계프로그램업체에 문의하시기 바랍니다.";
// Rows read "data_gb|docum_cd|message". Each is written under record code 83 and the form code,
// with the form's name from the layouts inside the parentheses.
const std::string A111 = "83|A111|A111(조정후수입금액명세서_업종별소득금액명세서)" + Attached;
const std::string A133 = "83|A133|A133(가산세액계산서_각사업년도소득에대한법인세)" + Attached;
// Written under 81 and A100 when the walk raises. It comes after any rows already written.
const std::string Failed =
    "81|A100|서식별 테이블 관계 점검시 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";

class FormBaseData : public SumCaseTest {};

// runCase stores the records, runs the case's statement, then compares the result, the rows and
// the flag.
TEST_P(FormBaseData, FormsWithoutTheirBasePart) { runCase(); }

// Two 85A111 rows still give a single A111 row, and A172's parts 84 and 85 alone give none. The
// statements after the expected rows change the layouts. Without a kind-83 element the form is
// skipped, and without names the parentheses stay empty. A table name that is no identifier gives
// only the failure row.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormBaseData,
    ::testing::Values(
        TSumCase{"BasePartOnly", UDF_CheckFormBaseData, {{"83A111", {}}}, {}},
        TSumCase{"AllParts", UDF_CheckFormBaseData, {{"83A111", {}}, {"84A111", {}}, {"85A111", {}}}, {}},
        TSumCase{"TwoFurtherPartsOneRow",
                 UDF_CheckFormBaseData,
                 {{"84A111", {}}, {"85A111", {}}, {"85A111", {}}},
                 {A111}},
        TSumCase{
            "EachFormUnderItsOwnCode", UDF_CheckFormBaseData, {{"84A133", {}}, {"84A111", {}}}, {A111, A133}},
        TSumCase{"BalanceSheetPartsStandAlone", UDF_CheckFormBaseData, {{"84A172", {}}, {"85A172", {}}}, {}},
        TSumCase{"FormWithoutBaseKindSkipped",
                 UDF_CheckFormBaseData,
                 {{"84A111", {}}},
                 {},
                 "delete from dataelement where docum_cd = 'A111' and data_gb = '83'"},
        TSumCase{"FormWithoutNameHasEmptyParentheses",
                 UDF_CheckFormBaseData,
                 {{"84A111", {}}},
                 {"83|A111|A111()" + Attached},
                 "delete from dcltables where docum_cd = 'A111' and data_gb <> '99'"},
        // A missing base table ends the walk there even when its form holds no row.
        TSumCase{"MissingBaseTableEndsTheWalk",
                 UDF_CheckFormBaseData,
                 {{"84A111", {}}},
                 {A111, Failed},
                 "update dataelement set table_id = 'bnak9999' where docum_cd = 'A125' and data_gb = '83'"},
        TSumCase{"MissingTableEndsTheWalk",
                 UDF_CheckFormBaseData,
                 {{"84A111", {}}, {"84A133", {}}},
                 {A111, Failed},
                 "update dataelement set table_id = 'bnak9999' where docum_cd = 'A125' and data_gb = '84'"},
        TSumCase{
            "TableNameThatIsNoIdentifier",
            UDF_CheckFormBaseData,
            {{"84A111", {}}},
            {Failed},
            "update dataelement set table_id = 'bnak1763 where 1=1 --' where docum_cd = 'A111' and data_gb = '85'"}),
    sumCaseName);

// What the walk keeps of the layouts between returns does not hide a table dropped since.
TEST_F(SumDbTest, TableDroppedBetweenTwoWalks) {
    // The first walk writes the A111 row. After bnak2458 is dropped, the second walk writes that
    // row again and then the failure row.
    const TKeys keys = store({{"84A111", {}}});
    EXPECT_FALSE(check(UDF_CheckFormBaseData, keys, "A100"));
    exec("drop table bnak2458");
    EXPECT_FALSE(check(UDF_CheckFormBaseData, keys, "A100"));
    EXPECT_EQ(errorRows(), (Rows{A111, A111, Failed}));
}

TEST_F(SumDbTest, A260ReturnWalksTheSameFormsAndSetsTheDateSeparator) {
    // The return is stored under header 81A260 in place of the default 81A100.
    const TKeys keys = store({{"84A111", {}}}, "81A260");
    DateSeparator = '/';
    // The A260 check writes the same A111 row and sets the separator to '-' whatever it held. The
    // written row moves the return's flag to "1".
    EXPECT_FALSE(check(UDF_DBSum_A260, keys, "A260"));
    EXPECT_EQ(DateSeparator, '-');
    EXPECT_EQ(errorRows(), Rows{A111});
    EXPECT_EQ(dataFlag(), "1");
}

}  // namespace
