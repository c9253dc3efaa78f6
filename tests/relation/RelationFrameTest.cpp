// The relation-check frame over a stored return: reads of one row and of all rows, NULL and
// missing rows, the rule kinds, the return kind, the message formats and the fallback row.
#include <stdexcept>

#include "checks/relation/RelationFrame.h"
#include "base/diverDB.h"
#include "platform/Errors.h"
#include "tests/relation/RelationFixture.h"

namespace {

using rel::TRow;

// run hands the rules a relation check of form A102, built over the error-insert SQL of the
// return's A100 keys.
class RelationFrame : public SumDbTest {
protected:
    // Runs Rules as the body of a relation check of form A102 and gives its result.
    template <typename Rules>
    bool run(const TKeys& keys, Rules&& rules) {
        const std::string sql = DataModule1.UDF_InsertErrSQL("A100", keys);
        int& seq = seq_;
        rel::TRelCheck c(seq, sql, keys, "A102", "A102(소득금액조정합계표) 서식의 ");
        // When the rules throw, run ends them, writes the fallback row and returns false, as the
        // fallback test below shows.
        return c.run([&] { rules(c); });
    }

    // The two rows are stored with seqno 000002 first, so a walk ordered by seqno shows the sort
    // rather than the storing order.
    TKeys adjustments() {
        return store({{"83A102", {{"gubun", "1"}, {"seqno", "000002"}, {"amt", "1234567"}}},
                      {"83A102", {{"gubun", "1"}, {"seqno", "000001"}, {"amt", "-5000"}}}});
    }
};

// A read that finds no row gives amount 0 and empty text. A NULL column also gives amount 0, but
// whole() rejects the empty text. An unknown column throws even when the row exists, and column
// names match without regard to case.
TEST_F(RelationFrame, MissingRowAndNullReadAsZeroOrEmpty) {
    const TKeys keys = adjustments();
    exec("update bnak1753 set amt = null, income_disp_cd = null where seqno = '000002'");
    EXPECT_TRUE(run(keys, [](rel::TRelCheck& c) {
        const TRow none = c.read(" select amt, income_disp_cd from bnak1753 where" + ReturnKeyCondition + " and seqno = '9' ");
        EXPECT_FALSE(none.found());
        EXPECT_EQ(none.amount("amt"), 0);
        EXPECT_EQ(none.text("income_disp_cd"), "");
        const TRow null = c.read(" select amt, income_disp_cd from bnak1753 where" + ReturnKeyCondition + " and seqno = '000002' ");
        EXPECT_TRUE(null.found());
        EXPECT_EQ(null.amount("AMT"), 0);
        EXPECT_THROW(null.whole("income_disp_cd"), zur::EConvertError) << "the empty text is no number";
        EXPECT_THROW(null.text("no_such_column"), zur::EDatabaseError);
    }));
    // Reads alone write no error rows.
    EXPECT_EQ(errorRows(), Rows{});
}

// A wide row finds its columns by name as a narrow one does: the first of a repeated name,
// without regard to case; integers, reals, texts and NULL read as before.
TEST_F(RelationFrame, WideRowReadsByName) {
    const TKeys keys = adjustments();
    EXPECT_TRUE(run(keys, [](rel::TRelCheck& c) {
        // Both amt and AMT are selected, so the first of the repeated name must win. Both
        // amount("Amt") and text("AMT") give the stored 1234567, not the 5.
        const TRow r = c.read(" select amt, 5 as AMT, gubun, seqno, 7 as i, 2.5 as r, '12' as s, null as n, "
                              " 'x' as t1, 'y' as t2, -9223372036854775808 as low from bnak1753 where" +
                              ReturnKeyCondition + " and seqno = '000002' ");
        ASSERT_TRUE(r.found());
        EXPECT_EQ(r.amount("Amt"), 1234567);
        EXPECT_EQ(r.text("AMT"), "1234567");
        EXPECT_EQ(r.amount("I"), 7);
        EXPECT_EQ(r.whole("i"), 7);
        EXPECT_EQ(r.whole("low"), INT64_MIN);
        EXPECT_EQ(r.text("r"), "2.5");
        // The real 2.5 reads as text, but amount() refuses it. The text '12' reads as the amount
        // 12.
        EXPECT_THROW(r.amount("r"), zur::EConvertError);
        EXPECT_EQ(r.amount("s"), 12);
        EXPECT_TRUE(r.isNull("N"));
        EXPECT_EQ(r.amount("n"), 0);
        EXPECT_THROW(r.whole("n"), zur::EConvertError);
        EXPECT_EQ(r.text("t2"), "y");
        EXPECT_THROW(r.text("t3"), zur::EDatabaseError);
        // With no row found, amount() still gives 0 and whole() still throws. An unknown name
        // still throws, so the column is looked up even when no row is found.
        const TRow none = c.read(" select amt, 5 as AMT, gubun, seqno, 7 as i, 2.5 as r, '12' as s, null as n, "
                                 " 'x' as t1, 'y' as t2 from bnak1753 where" + ReturnKeyCondition + " and seqno = '9' ");
        EXPECT_FALSE(none.found());
        EXPECT_EQ(none.amount("i"), 0);
        EXPECT_THROW(none.whole("i"), zur::EConvertError);
        EXPECT_THROW(none.text("t3"), zur::EDatabaseError);
    }));
    EXPECT_EQ(errorRows(), Rows{});
}

TEST_F(RelationFrame, WalkInOrderWithReadsBetween) {
    const TKeys keys = adjustments();
    Rows seen;
    run(keys, [&](rel::TRelCheck& c) {
        // The callback runs once per row in query order, and exists() may be called inside it
        // between rows. The return has no bnak1754 rows, so every line ends in "missing".
        c.walk(" select seqno, amt from bnak1753 where" + ReturnKeyCondition + " order by seqno ", [&](const TRow& r) {
            seen.push_back(r.text("seqno") + ":" + rel::num(r.amount("amt")) + ":" +
                           (c.exists("bnak1753") ? "filed" : "missing") + ":" + (c.exists("bnak1754") ? "filed" : "missing"));
        });
    });
    EXPECT_EQ(seen, (Rows{"000001:-5,000:filed:missing", "000002:1,234,567:filed:missing"}));
}

TEST_F(RelationFrame, ReturnKindAndShipProfit) {
    const TKeys regular = store({}, "81A100", "1018112345");
    const TKeys faithful = store({{"83A231", {{"seqno", "999999"}}}}, "81A260", "2208154321");
    run(regular, [](rel::TRelCheck& c) {
        EXPECT_FALSE(c.isA260());
        EXPECT_FALSE(c.shipProfit());
    });
    run(faithful, [](rel::TRelCheck& c) {
        EXPECT_TRUE(c.isA260());
        EXPECT_TRUE(c.shipProfit());
    });
}

// The rows written before the throw are kept. The fallback row comes third, under record code 83
// and form A102 with the check's prefix. Nothing after the throw runs, and a plain
// std::runtime_error is caught like any other error.
TEST_F(RelationFrame, FallbackAfterEarlierRowsEndsTheRules) {
    const TKeys keys = adjustments();
    bool after = false;
    EXPECT_FALSE(run(keys, [&](rel::TRelCheck& c) {
        c.mustFile("bnak1754", "83", "first");
        c.fail("84", "A103", "second");
        throw std::runtime_error("database gone");
        after = true;
    }));
    EXPECT_FALSE(after);
    EXPECT_EQ(errorRows(), (Rows{"83|A102|first", "84|A103|second",
                                 "83|A102|A102(소득금액조정합계표) 서식의 서식간 오류점검 중 예외적인 오류가 발생했습니다. "
                                 "다온원으로 통보한 후 조치를 받으시기 바랍니다."}));
    EXPECT_EQ(seq(), 3);
    // Flag "1" marks a return with error rows. A clean return gets "3", as expectRows in the
    // relation fixture checks.
    EXPECT_EQ(dataFlag(), "1");
}

TEST(RelationTexts, AmountsAndRates) {
    EXPECT_EQ(rel::num(1234567), "1,234,567");
    EXPECT_EQ(rel::num(-5000), "-5,000");
    EXPECT_EQ(rel::amt(-5000), "-5,000");
    EXPECT_EQ(rel::amt(0), "0");
    // part takes a start counted from 1 and a length: characters 4 and 5 of "1018412345" are "84".
    // When the text is shorter than the start, the result is empty.
    EXPECT_EQ(rel::part("1018412345", 4, 2), "84");
    EXPECT_EQ(rel::part("101", 4, 2), "");
}

}  // namespace
