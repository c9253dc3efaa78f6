// The required-forms check: which rows each kind of return and corporation gets.
#include <optional>

#include "run/unCheckRequiredForms.h"
#include "tests/run/RunFixture.h"

namespace {

struct TCorpRow {
    std::string busntp, tp, kd;
};

struct TCase {
    const char* name;
    // DocSelMode for the check; mode 2 puts the corporation row in bnak1852, which has no
    // corp_tp_cd column.
    int mode;
    std::string doc;
    std::vector<std::string> forms;
    // busntp fills main_busntp_cd in bnak1750, tp fills corp_tp_cd and kd fills corp_kd_cd; with
    // nullopt the return still gets main_busntp_cd "111111".
    std::optional<TCorpRow> corp;   // nullopt: no corporation row
    // The docum_cd can differ from doc: NonProfitWithOtherForm checks A138 yet expects an A100
    // row.
    std::vector<std::string> rows;  // expected "docum_cd|start of the message"
    // A datTp other than "81", as in OtherDatTp with "83", expects no rows even with forms
    // missing.
    std::string datTp = "81";
};

// The eight key values in column order txtp_cd, ass_yymm_fr, resid_busnid, rtn_tp, rtn_serial_no,
// serial_no, txpayer_tp, user_id, shared by every insert below.
const std::string Keys8 = "'31', '202312', '1234567890', '1', 1, 1, '1', 'RUNTEST'";

class RequiredFormsTest : public RunDbTest, public ::testing::WithParamInterface<TCase> {};

TEST_P(RequiredFormsTest, WritesTheRowsOfItsCase)
{
    const TCase& c = GetParam();
    DocSelMode = c.mode;
    // The columns are added before the inserts that name them.
    ensureColumn("bnak1751", "corp_tp_cd");
    ensureColumn("bnak1751", "corp_kd_cd");
    ensureColumn("bnak1852", "corp_kd_cd");
    const std::string busntp = c.corp ? c.corp->busntp : "111111";
    // The return starts with data_flag '3'; when rows are written the test expects it changed to
    // '1'.
    exec("insert into bnak1750 (dat_tp, docum_cd, txtp_cd, ass_yymm_fr, resid_busnid, rtn_tp, rtn_serial_no, "
         "serial_no, txpayer_tp, user_id, main_busntp_cd, data_flag) values ('" + c.datTp + "', '" + c.doc + "', " +
         Keys8 + ", '" + busntp + "', '3')");
    if (c.corp) {
        const std::string table = c.mode == 2 ? "bnak1852" : "bnak1751";
        exec("insert into " + table + " (txtp_cd, ass_yymm_fr, resid_busnid, rtn_tp, rtn_serial_no, serial_no, "
             "txpayer_tp, user_id, corp_kd_cd" + (c.mode == 2 ? "" : ", corp_tp_cd") + ") values (" + Keys8 + ", '" +
             c.corp->kd + "'" + (c.mode == 2 ? "" : ", '" + c.corp->tp + "'") + ")");
    }
    // Each listed form gets one tabsum01 row under the same key.
    for (const std::string& f : c.forms)
        exec("insert into tabsum01 values (" + Keys8 + ", '" + f + "', 'bnak1751')");

    TKeys keys{"dat_tp=" + c.datTp, "txtp_cd=31",   "ass_yymm_fr=202312", "resid_busnid=1234567890",
               "rtn_tp=1",          "rtn_serial_no=1", "serial_no=1",     "txpayer_tp=1",
               "user_id=RUNTEST"};
    const std::string sql = DataModule1.UDF_InsertErrSQL(c.doc, keys);
    // The number 40 is the last seqno already used: the first error row must get seqno 41.
    const bool ok = UDF_CheckRequiredForms(c.forms, c.doc, 40, sql, keys);

    const std::vector<std::string> rows = errorRows();
    ASSERT_EQ(rows.size(), c.rows.size()) << ::testing::PrintToString(rows);
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string& want = c.rows[i];
        // Each expectation splits at its first '|': "A100|A111(" expects docum_cd A100 and a
        // message holding "A111(".
        const std::string docum = want.substr(0, want.find('|'));
        const std::string msg = want.substr(want.find('|') + 1);
        // The row must start with its docum_cd and an error type of 2.
        EXPECT_EQ(rows[i].substr(0, docum.size() + 3), docum + "|2|") << rows[i];
        // Only a fragment of the message is given, so it is searched for anywhere in the row.
        EXPECT_NE(rows[i].find(msg), std::string::npos) << rows[i] << " / " << msg;
    }
    // The check succeeds exactly when it writes no rows.
    EXPECT_EQ(ok, c.rows.empty());
    if (!c.rows.empty()) {
        EXPECT_EQ(column("select min(seqno) from bnak2457"), std::vector<std::string>{"41"});
        EXPECT_EQ(column("select data_flag from bnak1750"), std::vector<std::string>{"1"});
    }
}

// The forms a general domestic corporation needs; GeneralComplete expects no rows with all of
// them.
const std::vector<std::string> GeneralFull = {"A100", "A101", "A111", "A112", "A113", "A115", "A142"};

// Each case's name field becomes the test's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, RequiredFormsTest,
    ::testing::Values(
        TCase{"A100WithoutA101", 0, "A100", {"A100", "A111"}, TCorpRow{"111111", "1", "30"},
              {"A100|A100(법인세과세표준및세액신고서) 서식과 A101"}},
        TCase{"GeneralComplete", 0, "A100", GeneralFull, TCorpRow{"111111", "1", "30"}, {}},
        TCase{"ForeignNeedsNoA142", 0, "A100", {"A100", "A101", "A111", "A112", "A113", "A115"},
              TCorpRow{"111111", "2", "30"}, {}},
        TCase{"ExemptGeneral", 0, "A100", {"A100", "A101", "A138", "A114", "A116"}, TCorpRow{"999999", "1", "60"},
              {"A100|A111(조정후수입금액명세서) 서식은 필수", "A100|일반법인이므로 A138", "A100|일반법인이므로 A114",
               "A100|일반법인이므로 A116"}},
        TCase{"FinancialWithA112AndA113", 0, "A100",
              {"A100", "A101", "A111", "A112", "A113", "A114", "A116", "A142"}, TCorpRow{"651000", "1", "30"},
              {"A100|금융법인이므로 A112(표준대차대조표(일반법인_자산)) 또는"}},
        TCase{"FinancialMissingAll", 0, "A100", {"A100", "A101", "A115", "A138"}, TCorpRow{"671100", "1", "30"},
              {"A100|A111(", "A100|A114(", "A100|A116(", "A100|A142(", "A100|금융법인이므로 A138",
               "A100|금융법인이므로 A115(표준손익계산서(일반법인))"}},
        TCase{"NoCorporationRow", 0, "A100", {"A100", "A101"}, std::nullopt,
              {"A100|A111(", "A100|A112(", "A100|A113(", "A100|A115(", "A100|A142("}},
        TCase{"NonProfitWithOtherForm", 0, "A138", {"A102", "A138", "A159"}, std::nullopt,
              {"A100|비영리법인이므로"}},
        TCase{"NonProfitWithoutA138", 0, "A138", {"A159"}, std::nullopt,
              {"A138|A138(농어촌특별세 과세표준 및 세액신고서(A138)) 서식은 필수"}},
        TCase{"FaithfulWithA122", 0, "A260", {"A111", "A112", "A113", "A115", "A122", "A142", "A260"},
              TCorpRow{"111111", "1", "30"}, {"A100|성실중소법인 신고 사업자는"}},
        TCase{"FaithfulWithoutA260", 0, "A260", {"A102"}, TCorpRow{"111111", "1", "30"},
              {"A260|A260(법인세과세표준및세액신고서(세액조정계산서)) 서식은 필수"}},
        TCase{"FaithfulFinancial", 0, "A260", {"A111", "A114", "A116", "A142", "A260"}, TCorpRow{"660000", "1", "30"},
              {"A260|A144(본금과적립금조정명세서(갑))"}},
        TCase{"OtherDatTp", 0, "A100", {"A100"}, std::nullopt, {}, "83"},
        TCase{"InterimPreviousYear", 1, "A250", {"A102"}, std::nullopt, {"A250|A250(법인세중간예납신고납부계산서(A250))"}},
        TCase{"InterimOwnWithoutA101", 2, "A350", {"A350"}, std::nullopt, {"A350|A350(법인세중간예납신고납부계산서) 서식과"}},
        TCase{"InterimOwnFinancial", 2, "A350", {"A101", "A350"}, TCorpRow{"651000", "", "30"},
              {"A350|A114(", "A350|A116("}},
        TCase{"InterimOwnExempt", 2, "A350", {"A101", "A350"}, TCorpRow{"999999", "", "70"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
