// The database pass: which stored returns it visits, which sum and relation checks run in
// which order, and what happens to returns it cannot finish.
#include "run/unCheckDBSumMain.h"
#include "run/unCheckRepRelMain.h"
#include "tests/run/RunFixture.h"
#include "tools/harness/ScriptedUI.h"

namespace {

// Fixture for the database pass: the pass reports its progress through the user interface, so a
// scripted one is hooked in and its status texts are read back as the record of which checks ran.
class DBPassTest : public RunDbTest {
protected:
    void SetUp() override
    {
        RunDbTest::SetUp();
        // Installed before any test body runs, so every status of the pass lands in ui_.
        setUserInterface(&ui_);
        // Corporation columns are added to bnak1751 and to bnak1852, as in the conversion fixture,
        // so they exist before the pass runs.
        for (const char* c : {"corp_tp_cd", "corp_kd_cd"})
            ensureColumn("bnak1751", c);
        ensureColumn("bnak1852", "corp_kd_cd");
    }
    void TearDown() override
    {
        // Unhooked before the base teardown, because ui_ is destroyed with the fixture.
        setUserInterface(nullptr);
        RunDbTest::TearDown();
    }

    // A stored return in state flag of a general corporation (business code 111111).
    void storeReturn(const std::string& busnid, const std::string& doc, const std::vector<std::string>& forms,
                     const std::string& flag = "3")
    {
        // One key string feeds both inserts, so each tabsum01 row matches the stored return: tax
        // type 31, period 202312, return type and both serial numbers 1, taxpayer type 1, user
        // RUNTEST.
        const std::string keys = "'31', '202312', '" + busnid + "', '1', 1, 1, '1', 'RUNTEST'";
        exec("insert into bnak1750 (dat_tp, docum_cd, txtp_cd, ass_yymm_fr, resid_busnid, rtn_tp, rtn_serial_no, "
             "serial_no, txpayer_tp, user_id, main_busntp_cd, data_flag) values ('81', '" + doc + "', " + keys +
             ", '111111', '" + flag + "')");
        // tabsum01 is filled by position: the return's keys, the form, then the table name; an
        // empty list leaves a return with no forms.
        for (const std::string& f : forms)
            exec("insert into tabsum01 values (" + keys + ", '" + f + "', 'bnak1751')");
    }

    // Keeps only the statuses ending a check step, in the order they were shown.
    std::vector<std::string> checkStatuses() const
    {
        std::vector<std::string> out;
        for (const std::string& s : ui_.statuses)
            if (s.find("검증.") != std::string::npos)
                out.push_back(s);
        return out;
    }

    TScriptedUI ui_{TScript{}};
};

// A return in state 1 is not visited: the pass reports success, leaves the counter at 7 and shows
// no check.
TEST_F(DBPassTest, NothingToCheckGivesTrue)
{
    storeReturn("1000000001", "A100", {"A100", "A101"}, "1");
    int seq = 7;
    EXPECT_TRUE(UDF_CheckDBSum(seq));
    EXPECT_EQ(seq, 7);
    EXPECT_TRUE(checkStatuses().empty());
}

TEST_F(DBPassTest, ReturnWithoutFormsIsSkipped)
{
    storeReturn("1000000001", "A100", {});
    int seq = 0;
    EXPECT_TRUE(UDF_CheckDBSum(seq));
    EXPECT_TRUE(checkStatuses().empty());
    EXPECT_TRUE(errorRows().empty());
}

TEST_F(DBPassTest, RegularReturnRunsSumsFormByFormThenRelations)
{
    // The forms are stored out of order; the expected statuses run sums before relations, each in
    // form order, with some forms showing more than one sum step.
    storeReturn("1000000001", "A100", {"A125", "A101", "A100", "A111", "A112", "A113", "A115", "A142"});
    int seq = 0;
    UDF_CheckDBSum(seq);
    const std::vector<std::string> want = {
        "A100서식 합계 검증.", "A111서식 합계 검증.", "A111서식 합계 검증.", "A125서식 합계 검증.",
        "A125서식 합계 검증.", "A125서식 합계 검증.", "A100서식 관계 검증.", "A101서식 관계 검증.",
        "A111서식 관계 검증.", "A112서식 관계 검증.", "A113서식 관계 검증.", "A115서식 관계 검증.",
        "A125서식 관계 검증.", "A142서식 관계 검증."};
    EXPECT_EQ(checkStatuses(), want);
}

TEST_F(DBPassTest, MissingRequiredFormsStopTheRelationChecks)
{
    // A106 has a sum check that tests nothing, so the one row is the required-forms row.
    storeReturn("1000000001", "A100", {"A100", "A106"});
    // The counter passed in stays at 3 while the stored row is numbered 4.
    int seq = 3;
    UDF_CheckDBSum(seq);
    EXPECT_EQ(checkStatuses(), (std::vector<std::string>{"A100서식 합계 검증.", "A106서식 합계 검증."}));
    ASSERT_EQ(errorRows().size(), 1u);
    EXPECT_EQ(seq, 3) << "required-forms rows are numbered on a copy of the counter";
    EXPECT_EQ(column("select seqno from bnak2457"), std::vector<std::string>{"4"});
}

TEST_F(DBPassTest, TablesByKindOfReturn)
{
    struct Case {
        int mode;
        std::string doc;
        std::vector<std::string> forms;
        std::vector<std::string> relations;
    };
    // One case per selection mode; the relation checks can differ from the stored forms, e.g. A260
    // runs A259 and A260 first, and A138 with A159 runs only A138.
    const std::vector<Case> cases = {
        {0, "A260", {"A102", "A111", "A112", "A113", "A115", "A142", "A259", "A260"},
         {"A259", "A260", "A102", "A111", "A112", "A113", "A115", "A142"}},
        {0, "A138", {"A138", "A159"}, {"A138"}},
        {1, "A250", {"A250", "A102"}, {"A250"}},
        {2, "A350", {"A101", "A112", "A113", "A115", "A350"}, {"A101", "A112", "A115", "A350"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doc);
        exec("delete from bnak1750");
        exec("delete from tabsum01");
        ui_.statuses.clear();
        // The mode is global, so it is set again for each case before the pass.
        DocSelMode = c.mode;
        // A new business number per case, 1000000010 then 1000000011 and so on.
        storeReturn("10000000" + std::to_string(10 + n++), c.doc, c.forms);
        int seq = 0;
        UDF_CheckDBSum(seq);
        std::vector<std::string> relations;
        for (const std::string& s : checkStatuses())
            if (s.find("관계 검증.") != std::string::npos)
                relations.push_back(s.substr(0, 4));
        EXPECT_EQ(relations, c.relations);
    }
}

TEST_F(DBPassTest, InterimOwnComputationSumChecks)
{
    DocSelMode = 2;
    storeReturn("1000000001", "A350", {"A350", "A133", "A102", "A101"});
    int seq = 0;
    UDF_CheckDBSum(seq);
    std::vector<std::string> sums;
    for (const std::string& s : checkStatuses())
        if (s.find("합계 검증.") != std::string::npos)
            sums.push_back(s.substr(0, 4));
    EXPECT_EQ(sums, (std::vector<std::string>{"A102", "A133", "A350"}));
}

TEST_F(DBPassTest, AnAbortedPassLeavesNoReturnToBePassed)
{
    storeReturn("1000000001", "A100", {"A100", "A101"});
    storeReturn("1000000002", "A100", {"A100", "A101"});
    // Without tabsum01 the pass fails: both returns go back to state 1, each gets an error row,
    // and the counter moves from 10 to 12.
    exec("drop table tabsum01");
    int seq = 10;
    EXPECT_FALSE(UDF_CheckDBSum(seq));
    EXPECT_EQ(column("select data_flag from bnak1750 order by resid_busnid"), (std::vector<std::string>{"1", "1"}));
    EXPECT_EQ(errorRows().size(), 2u);
    EXPECT_EQ(seq, 12);
}

}  // namespace
