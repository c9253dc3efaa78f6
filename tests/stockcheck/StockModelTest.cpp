// The stock record model: finding a line's kind, its length limits, cutting into fields, the
// work-table inserts and deletion, and the numbered error list.
#include "stockcheck/core/StockLayout.h"
#include "tests/stockcheck/StockFixture.h"

using namespace stocktest;

TEST_F(StockTest, LineKindAndLengthDecideTheCut) {
    const std::string a41 = line("A41", {{"submit_nm", "홍길동"}});
    const std::string b40 = line("B40", {{"rtn_busnid", "1238112345"}, {"chng_stk_qty", "000003"}});
    // The stated sizes anchor the length cases below: A41 is 199 bytes and B40 is 894.
    ASSERT_EQ(a41.size(), 199u);
    ASSERT_EQ(b40.size(), 894u);
    struct Case {
        const char* name;
        std::string line;
        bool cut;
        const char* entry;
    };
    // A41 accepts 199 and 200 bytes and refuses 198 and 201. B40 accepts anything from its 894
    // bytes of fields up to 950 (894 + 56) and refuses 893.
    const std::vector<Case> cases = {
        {"A of the Y file, 199 bytes", a41, true, nullptr},
        {"A of the Y file, 200 bytes", a41 + " ", true, nullptr},
        {"A of the Y file, 201 bytes", a41 + "  ", false, "P\r\n\t해당 Record의 길이(201)가 잘못되었습니다."},
        {"A of the Y file, 198 bytes", a41.substr(0, 198), false, "P\r\n\t해당 Record의 길이(198)가 잘못되었습니다."},
        {"unknown kind", "D40" + a41.substr(3), false, "P\r\n\t해당 Record(D40)는 없는 Record입니다."},
        {"full B of the X file", b40, true, nullptr},
        {"B of the X file at its maximum", b40 + std::string(56, ' '), true, nullptr},
        {"B of the X file one byte short of its fields", b40.substr(0, 893), false,
         "P\r\n\t해당 Record의 길이(893)가 잘못되었습니다."},
        {"bytes that are not CP949", a41.substr(0, 71) + "\xff\xff" + a41.substr(73), false,
         "P\r\n\t제출자_성명(72번째 자리부터 30자리)에 한글코드(KS X 1001 완성형)가 아닌 문자가 있습니다."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearList();
        // The fields are cleared so the emptiness check after a refusal cannot see the fields of
        // an earlier case.
        stock::StockFields.clear();
        EXPECT_EQ(stock::UDF_GetDocElement("P", c.line), c.cut);
        if (c.cut) {
            EXPECT_EQ(stock::ErrorList, "");
        } else {
            // A refused line writes exactly one numbered entry headed by the given prefix "P".
            ASSERT_EQ(entries().size(), 1u);
            EXPECT_EQ(entries()[0], c.entry);
            EXPECT_TRUE(stock::StockFields.empty());
        }
    }
}

TEST_F(StockTest, FieldsAreCutByBytesAndLoseOnlyTrailingBlanks) {
    // A field keeps its leading blank (" 123") and loses only its trailing blanks; an all-blank
    // last field comes back as "".
    cut("C41", {{"seqno", "000002"}, {"busnid_taker", " 123"}, {"taker_nm", "홍길동"}, {"trns_stk_cnt", "300"}});
    ASSERT_EQ(stock::StockFields.size(), 11u);
    EXPECT_EQ(stock::StockFields[0], "C");
    EXPECT_EQ(stock::StockFields[1], "41");
    EXPECT_EQ(stock::StockFields[5], " 123");
    EXPECT_EQ(stock::StockFields[6], "홍길동");
    // trns_stk_cnt is a 13-byte whole-number field, and its text comes back with all 13 digits,
    // leading zeros included.
    EXPECT_EQ(stock::StockFields[9], "0000000000300");
    EXPECT_EQ(stock::StockFields[10], "");
    // UDF_GetRecordDef looks up the record definition by kind letter, form and column. The kind
    // letter is case-sensitive, so "c" finds nothing, and column 6 of the B40 row holds its
    // length, 894.
    EXPECT_EQ(stock::UDF_GetRecordDef("A", "40", 5), "주식등 변동상황명세서");
    EXPECT_EQ(stock::UDF_GetRecordDef("C", "40", 3), "주식수변동상황");
    EXPECT_EQ(stock::UDF_GetRecordDef("B", "40", 6), "894");
    EXPECT_EQ(stock::UDF_GetRecordDef("c", "40", 3), "");
}

TEST_F(StockTest, InsertStoresExactIntegersOrWritesItsFailureLine) {
    cut("C40", {{"seqno", "000003"}, {"stk_busnid_resid", "8001011234567"}, {"gicho_jusik", "9999999999999"},
                {"gimal_rate_t", "3333"}});
    ASSERT_TRUE(stock::UDF_Insert40C("P:"));
    zur::Query q(DataModule1.DB_dIver);
    q.setSql("select seqno, gicho_jusik, gimal_rate_t, typeof(gicho_jusik) as t from bnak1991");
    q.open();
    EXPECT_EQ(q.fieldStr("seqno"), "000003");
    EXPECT_EQ(q.fieldInt64("gicho_jusik"), 9999999999999LL);
    EXPECT_EQ(q.fieldInt64("gimal_rate_t"), 3333);
    // SQLite's typeof confirms the 13-digit value was stored as an integer rather than as text or
    // a real number.
    EXPECT_EQ(q.fieldStr("t"), "integer");

    cut("C40", {{"seqno", "000004"}, {"dec1", "12a"}});
    // A non-numeric value makes the insert fail. It writes one line that starts with the given
    // prefix and has no number, so ErrCount stays 0 and only the first row remains in the table.
    EXPECT_FALSE(stock::UDF_Insert40C("P:"));
    EXPECT_EQ(stock::ErrCount, 0);   // the failure line has no number
    EXPECT_EQ(stock::ErrorList, "P:저장(bnak1991) 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.");
    EXPECT_EQ(count("select count(*) from bnak1991"), 1);
}

TEST_F(StockTest, DeleteEmptiesEveryWorkTable) {
    const std::pair<const char*, bool (*)(const std::string&)> kinds[] = {
        {"A40", stock::UDF_Insert40A}, {"B40", stock::UDF_Insert40B}, {"C40", stock::UDF_Insert40C},
        {"A41", stock::UDF_Insert41A}, {"B41", stock::UDF_Insert41B}, {"C41", stock::UDF_Insert41C}};
    // The six kinds fill the six work tables, bnak1989 to bnak1994, one row each.
    for (const auto& [kind, insert] : kinds) {
        cut(kind, {});
        ASSERT_TRUE(insert("P")) << kind;
    }
    for (int n = 1989; n <= 1994; ++n) EXPECT_EQ(count("select count(*) from bnak" + std::to_string(n)), 1) << n;
    EXPECT_TRUE(stock::UDF_DeleteData());
    for (int n = 1989; n <= 1994; ++n) EXPECT_EQ(count("select count(*) from bnak" + std::to_string(n)), 0) << n;
}

TEST_F(StockTest, NumberedEntriesShowAsABlankLineAndTheNumber) {
    stock::UDF_InsertErrData("하나");
    stock::UDF_InsertErrData("둘\r\n\t둘째 줄");
    stock::UDF_InsertErrData("셋");
    EXPECT_EQ(stock::ErrCount, 3);
    // Every entry starts with CR LF, then its number and three spaces; entries after the first
    // have an extra blank line in front. The entries() pattern accepts both forms of the head.
    EXPECT_EQ(stock::ErrorList, "\r\n1   하나\r\n\r\n2   둘\r\n\t둘째 줄\r\n\r\n3   셋");
}
