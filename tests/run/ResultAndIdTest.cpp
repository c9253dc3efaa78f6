// The result grid's content and the rules of the user-ID dialog.
#include <gtest/gtest.h>

#include "run/CheckIDRules.h"
#include "run/TransResult.h"

namespace {

TEST(ResultShow, NoFilesGiveOneEmptyRow)
{
    // With no files the grid keeps one row of blank cells and the last column's width of 138.
    const TResultGrid g = UDP_ResultShow({});
    ASSERT_EQ(g.rows.size(), 1u);
    for (const std::string& cell : g.rows[0])
        EXPECT_EQ(cell, "");
    EXPECT_EQ(g.col4Width, 138);
}

// The fourth column comes from the second less the third (3 − 1 = 2), replacing the given "0"; the
// total row adds only the files that have counts, so the name-only row adds nothing.
TEST(ResultShow, RowsCleanColumnAndTotals)
{
    // The second file stopped at its first header: only its name.
    const TResultGrid g = UDP_ResultShow({{"a.A100", "3", "1", "0", "40"}, {"b.A100"}});
    ASSERT_EQ(g.rows.size(), 3u);
    EXPECT_EQ(g.rows[0], (std::array<std::string, 5>{"a.A100", "3", "1", "2", "40"}));
    EXPECT_EQ(g.rows[1], (std::array<std::string, 5>{"b.A100", "", "", "", ""}));
    EXPECT_EQ(g.rows[2], (std::array<std::string, 5>{"합        계", "3", "1", "2", "40"}));
}

TEST(ResultShow, NarrowLastColumnBeyondFourRows)
{
    const TResultGrid g = UDP_ResultShow({{"a", "1", "0", "0", "2"}, {"b", "1", "0", "0", "2"},
                                          {"c", "1", "1", "0", "2"}, {"d", "2", "0", "0", "4"}});
    EXPECT_EQ(g.rows.size(), 5u);
    // Four files and the total make five rows, which narrows the last column to 120; totals:
    // 1+1+1+2=5, 0+0+1+0=1, 5−1=4, 2+2+2+4=10.
    EXPECT_EQ(g.col4Width, 120);
    EXPECT_EQ(g.rows[4], (std::array<std::string, 5>{"합        계", "5", "1", "4", "10"}));
}

TEST(CheckUserId, Rules)
{
    struct Case {
        const char* id;
        TCheckIdVerdict verdict;
        const char* messageStart;
    };
    // Spaces around the ID are trimmed, the length must be 4 to 20, "-" and non-ASCII letters are
    // refused, and a blank ID asks to stop.
    const Case cases[] = {
        {"ab12", TCheckIdVerdict::Accept, ""},
        {"  ab12  ", TCheckIdVerdict::Accept, ""},
        {"ABCDEFGHIJ0123456789", TCheckIdVerdict::Accept, ""},
        {"ab-12", TCheckIdVerdict::Refuse, "누리로ID가 올바르게 입력되지 않았습니다.\r\n \"-\" 기호나"},
        {"abc", TCheckIdVerdict::Refuse, "누리로ID는 4자 이상, 20자 이하여야 합니다."},
        {"ABCDEFGHIJ01234567890", TCheckIdVerdict::Refuse, "누리로ID는 4자 이상"},
        {"가나다", TCheckIdVerdict::Refuse, "누리로ID가 올바르게"},
        {"   ", TCheckIdVerdict::AskStop, "사용자ID가 입력되지 않았습니다. 따라서 [변환]을 진행하지 않습니다.\r\n"},
    };
    for (const Case& c : cases) {
        const TCheckIdOutcome o = UDF_CheckUserId(c.id);
        EXPECT_EQ(o.verdict, c.verdict) << c.id;
        // rfind(prefix, 0) tests for a prefix; the empty start of an accepted case always matches,
        // so those cases check only the verdict.
        EXPECT_EQ(o.message.rfind(c.messageStart, 0), 0u) << c.id << ": " << o.message;
    }
}

}  // namespace
