// The sum-check frame and the shared reads of a stored return: values as the checks read
// them, the error and fallback rows, and the recurring rule kinds over a small table of one
// return.
#include <functional>

#include "checks/StoredReturn.h"
#include "checks/sum/SumFrame.h"
#include "platform/Errors.h"
#include "tests/sum/SumFixture.h"

namespace {

// Stores an empty return under the default keys. It then creates tsum with the same return-key
// columns plus seqno, page, a, b and t, so rules run over rows that add() writes.
class SumFrame : public SumDbTest {
protected:
    void SetUp() override {
        SumDbTest::SetUp();
        // This must come first: it gives the keys and the bnak1750 row whose data_flag the tests
        // read.
        keys = store({});
        exec(
            "create table tsum (txtp_cd TEXT, ass_yymm_fr TEXT, resid_busnid TEXT, rtn_tp TEXT, "
            "rtn_serial_no INTEGER, serial_no INTEGER, txpayer_tp TEXT, user_id TEXT, "
            "seqno TEXT, page TEXT, a INTEGER, b INTEGER, t TEXT)");
    }

    // A row of the stored return; values are SQL literals for seqno, page, a, b and t.
    void add(const std::string& values, const std::string& busnid = "1018112345") {
        // The fixed key values are those store() writes in the header, so each row belongs to the
        // return of busnid.
        exec("insert into tsum values ('31', '202512', '" + busnid + "', '1', 1, 1, '8', 'SUMTEST', " +
             values + ")");
    }

    // Builds the check from the error-insert SQL of an A100 return and the label of a test form
    // under record code 83. As the tests below show, run returns false and adds one fallback row
    // when the rules raise.
    bool run(const std::function<void(sum::TSumCheck&)>& rules) {
        const std::string sql = DataModule1.UDF_InsertErrSQL("A100", keys);
        sum::TSumCheck c(seq_, sql, keys, {"83", "A999", "A999(시험서식)", 2});
        return c.run([&] { rules(c); });
    }

    TKeys keys;
};

TEST_F(SumFrame, ValuesAsTheChecksReadThem) {
    // Row 1 holds NULL in a. Row 2 holds a fraction in a and letters in t. Row 3 holds a whole 7.0
    // and text with a leading space.
    add("'000001', 1, NULL, 1234, ''");
    add("'000002', 2, 1.5, 0, '12a'");
    add("'000003', 3, 7.0, 0, ' 15'");
    // The widest whole numbers, held as integers: read as they are stored.
    add("'000004', 4, -9223372036854775808, 9223372036854775807, '-9223372036854775808'");
    // One read: the row chosen by where, the reader, and the value expected. No value means
    // EConvertError is expected.
    struct Read {
        const char* where;
        std::function<int64_t(const zur::Query&)> read;
        std::optional<int64_t> value;  // none: the read raises
    };
    using stored::amount, stored::amountTextFirst, stored::wholeFromText;
    // amount gives 0 for NULL and for no row, 7 for 7.0, and raises on 1.5 and on '12a'.
    // amountTextFirst gives 0 for empty text and 15 for ' 15'. wholeFromText raises on empty text,
    // on NULL and on no row. integer raises on 1.5.
    const std::vector<Read> reads = {
        {"seqno = '000001'", [](const zur::Query& q) { return amount(q, "a"); }, 0},
        {"seqno = '000001'", [](const zur::Query& q) { return amount(q, "b"); }, 1234},
        {"seqno = '000002'", [](const zur::Query& q) { return amount(q, "a"); }, std::nullopt},
        {"seqno = '000003'", [](const zur::Query& q) { return amount(q, "a"); }, 7},
        {"seqno = '000002'", [](const zur::Query& q) { return amount(q, "t"); }, std::nullopt},
        {"seqno = 'none'", [](const zur::Query& q) { return amount(q, "a"); }, 0},
        {"seqno = '000001'", [](const zur::Query& q) { return amountTextFirst(q, "t"); }, 0},
        {"seqno = '000003'", [](const zur::Query& q) { return amountTextFirst(q, "t"); }, 15},
        {"seqno = '000001'", [](const zur::Query& q) { return wholeFromText(q, "t"); }, std::nullopt},
        {"seqno = '000001'", [](const zur::Query& q) { return wholeFromText(q, "a"); }, std::nullopt},
        {"seqno = 'none'", [](const zur::Query& q) { return wholeFromText(q, "b"); }, std::nullopt},
        {"seqno = '000004'", [](const zur::Query& q) { return amount(q, "a"); }, INT64_MIN},
        {"seqno = '000004'", [](const zur::Query& q) { return wholeFromText(q, "b"); }, INT64_MAX},
        {"seqno = '000004'", [](const zur::Query& q) { return amountTextFirst(q, "a"); }, INT64_MIN},
        {"seqno = '000004'", [](const zur::Query& q) { return wholeFromText(q, "t"); }, INT64_MIN},
        {"seqno = '000001'", [](const zur::Query& q) { return int64_t{stored::integer(q, "page")}; }, 1},
        {"seqno = '000002'", [](const zur::Query& q) { return int64_t{stored::integer(q, "a")}; },
         std::nullopt},
    };
    // One query is reused for every read. Closing it after each read lets the next open start a
    // new statement.
    zur::Query& q = DataModule1.Qry_Select2;
    for (const Read& r : reads) {
        stored::openForReturn(
            q, " select a, b, t, page from tsum where" + ReturnKeyCondition + " and " + r.where, keys);
        if (r.value)
            EXPECT_EQ(r.read(q), *r.value) << r.where;
        else
            EXPECT_THROW(r.read(q), zur::EConvertError) << r.where;
        q.close();
    }
    // Thousands are grouped with commas, the sign is kept, and zero reads "0".
    EXPECT_EQ(stored::amountText(-1234567), "-1,234,567");
    EXPECT_EQ(stored::amountText(0), "0");
}

// A second return under another busnid holds two tsum rows; the default return holds one.
TEST_F(SumFrame, ReturnKeyIsBoundNotJoined) {
    const TKeys other = store({}, "81A100", "2208154321");
    add("'000001', 1, 5, 0, ''", "2208154321");
    add("'000002', 1, 6, 0, ''", "2208154321");
    add("'000001', 1, 7, 0, ''");
    // These are the second return's keys with a user_id holding a quote. Its rows are changed to
    // match.
    TKeys quoted = other;
    quoted.setValue("user_id", "O'NEIL");
    exec("update tsum set user_id = 'O''NEIL' where resid_busnid = '2208154321'");
    zur::Query& q = DataModule1.Qry_Select2;
    // The default keys count 1. The second return's keys count 0, because its rows now carry the
    // quoted user_id. The quoted keys count both rows, so a quote in a key value is matched as
    // plain data.
    for (const auto& [k, n] : std::vector<std::pair<TKeys, int>>{{keys, 1}, {other, 0}, {quoted, 2}}) {
        stored::openForReturn(q, " select count(1) cnt from tsum where" + ReturnKeyCondition, k);
        EXPECT_EQ(stored::integer(q, "cnt"), n) << k.value("resid_busnid") << k.value("user_id");
        q.close();
    }
}

TEST_F(SumFrame, FallbackLabels) {
    const std::string tail =
        "합계관련 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";
    // The fourth field sets how many spaces follow the label's word: 2, 1 or 0 here. With the
    // fifth field true, the record code is put before the label.
    EXPECT_EQ(sum::fallbackText({"84", "A185", "A185(이전완료보고서)", 2}),
              "A185(이전완료보고서) 서식의  " + tail);
    EXPECT_EQ(sum::fallbackText({"83", "A102", "A102(소득금액조정 합계표)", 1}),
              "A102(소득금액조정 합계표) 서식의 " + tail);
    EXPECT_EQ(sum::fallbackText({"83", "A111", "A111(조정후수입금액명세서)", 0}),
              "A111(조정후수입금액명세서) 서식의" + tail);
    EXPECT_EQ(sum::fallbackText({"83", "A240", "A240(과목별 소득금액조정명세서(1))", 1, true}),
              "83A240(과목별 소득금액조정명세서(1)) 서식의 " + tail);
}

TEST_F(SumFrame, RowsBeforeAFailureStayAndOneFallbackRowFollows) {
    // Rules that write nothing pass and leave the return in state "3".
    EXPECT_TRUE(run([](sum::TSumCheck&) {}));
    EXPECT_EQ(dataFlag(), "3");
    // fail writes under the form's record code unless a code is given. The raise after two rows
    // keeps both rows and adds the fallback row under 83.
    EXPECT_FALSE(run([](sum::TSumCheck& c) {
        c.fail("첫째");
        c.fail("84", "둘째");
        throw zur::EConvertError("x");
    }));
    EXPECT_EQ(errorRows(),
              (Rows{"83|A999|첫째", "84|A999|둘째",
                    "83|A999|A999(시험서식) 서식의  합계관련 오류점검 중 예외적인 오류가 발생했습니다. "
                    "다온원으로 통보한 후 조치를 받으시기 바랍니다."}));
    EXPECT_EQ(dataFlag(), "1");
    // seq counts the three rows written.
    EXPECT_EQ(seq(), 3);
}

// Total rule over columns a and b of tsum. missing is the row written when no 999999 row exists;
// without it, the total reads as 0.
sum::TTotalRule totals(std::optional<std::string> missing, bool onlyNonZero = false) {
    return {.Table = "tsum",
            .Columns = {{"a", "A999 서식의 가("}, {"b", "A999 서식의 나("}},
            .MissingTotal = std::move(missing),
            .Join = ")가 계(999999) 금액(",
            .Close = ")과 일치하지 않습니다.",
            .OnlyNonZeroSum = onlyNonZero};
}

TEST_F(SumFrame, TotalRowAgainstDetailRows) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;  // seqno, page, a, b, t
        sum::TTotalRule rule;
        Rows errors;
    };
    // In AgreeingTotal, a sums 3+2=5 and b sums 4, with NULL adding nothing; both match the 999999
    // row. MissingTotalReadsZero reports a only, because b's sum of 0 equals the absent total.
    // AnyDifference reports each column, even a difference of one. In OnlyNonZeroSums no detail
    // rows give sums of 0, so the total of 5 is not compared.
    const std::vector<Case> cases = {
        {"NoRowsAtAll", {}, totals(std::nullopt), {}},
        {"AgreeingTotal",
         {"'000001', 1, 3, 4, ''", "'000002', 1, 2, NULL, ''", "'999999', 1, 5, 4, ''"},
         totals(std::nullopt),
         {}},
        {"MissingTotalReadsZero",
         {"'000001', 1, 3, 0, ''"},
         totals(std::nullopt),
         {"83|A999|A999 서식의 가(3)가 계(999999) 금액(0)과 일치하지 않습니다."}},
        {"MissingTotalReported",
         {"'000001', 1, 3, 0, ''"},
         totals("합계가 없습니다."),
         {"83|A999|합계가 없습니다."}},
        {"AnyDifference",
         {"'000001', 1, 1000000, 1, ''", "'999999', 1, 999999, 2, ''"},
         totals("없음"),
         {"83|A999|A999 서식의 가(1,000,000)가 계(999999) 금액(999,999)과 일치하지 않습니다.",
          "83|A999|A999 서식의 나(1)가 계(999999) 금액(2)과 일치하지 않습니다."}},
        {"OnlyNonZeroSums", {"'999999', 1, 5, 0, ''"}, totals(std::nullopt, true), {}},
    };
    for (const Case& c : cases) {
        // Clears the table and the error rows so each case's rows stand alone.
        exec("delete from tsum; delete from bnak2457");
        for (const std::string& r : c.rows) add(r);
        // run passes exactly when the rule writes no row.
        EXPECT_EQ(run([&](sum::TSumCheck& k) { sum::totalRule(k, c.rule); }), c.errors.empty()) << c.name;
        EXPECT_EQ(errorRows(), c.errors) << c.name;
    }
}

TEST_F(SumFrame, TotalRowOfEveryPage) {
    // Page '10' and '000010' are the same page. Page 2 sums 4 against 5, page 3 has no total row,
    // and page 4 has only a total row, which gives no row.
    for (const char* r :
         {"'000001', '10', 7, 0, ''", "'999999', '000010', 7, 0, ''",                 // agrees, page as text
          "'000001', 1, 2, 0, ''", "'000002', 1, 3, 0, ''", "'999999', 1, 5, 0, ''",  // agrees
          "'000001', 2, 4, 0, ''", "'999999', 2, 5, 0, ''",                           // differs
          "'000001', 3, 1, 0, ''",                                                    // no total row
          "'999999', 4, 9, 0, ''"})                                                   // totals only
        add(r);
    const sum::TPageTotalRule rule{.Table = "tsum",
                                   .Columns = {{"a", "가("}},
                                   .Head = "A999(시험서식) 서식의 [",
                                   .MissingClose = "]페이지의 합계(999999)가 없습니다."};
    // Fails because two rows are written: the difference on page 2 and the missing total on page
    // 3.
    EXPECT_FALSE(run([&](sum::TSumCheck& c) { sum::pageTotalRule(c, rule); }));
    EXPECT_EQ(
        errorRows(),
        (Rows{"83|A999|A999(시험서식) 서식의 [2]페이지의 가(4)과 계('999999') 금액(5)이 일치하지 않습니다.",
              "83|A999|A999(시험서식) 서식의 [3]페이지의 합계(999999)가 없습니다."}));
}

TEST_F(SumFrame, PageCounts) {
    // tsum is empty at this point, so tsum2 gets its columns and no rows.
    exec("create table tsum2 as select * from tsum");
    struct Case {
        const char* name;
        std::vector<int> firstRows;            // one row per sheet, by page
        std::vector<std::string> secondPages;  // one row per line, by page (SQL literals)
        bool onlyGreater;
        Rows errors;
    };
    const std::string differ = "84|A999|A999(시험서식) 서식의 갑 페이지 수(";
    // Pages count once each, as numbers: 1 and '001' are one page, while empty page text counts as
    // a page of its own. With onlySecondGreater, only a second table with more pages is reported.
    // The row goes under DataGb 84.
    const std::vector<Case> cases = {
        {"SameCount", {1, 2}, {"1", "3", "3"}, false, {}},
        {"LinesOnOnePageCountOnce",
         {1, 2, 3},
         {"1", "'001'", "2"},
         false,
         {differ + "3)와 을 페이지 수(2)가 일치하지 않습니다."}},
        {"FewerSecondSheetsPassWhenOnlyMoreAreReported", {1, 2, 3}, {"1", "1", "2"}, true, {}},
        {"MoreSecondSheets", {1}, {"1", "''"}, true, {differ + "1)와 을 페이지 수(2)가 일치하지 않습니다."}},
    };
    for (const Case& c : cases) {
        exec("delete from tsum; delete from tsum2; delete from bnak2457");
        // One row per page in the first table.
        for (int p : c.firstRows) add("'000001', " + std::to_string(p) + ", 0, 0, ''");
        for (const std::string& p : c.secondPages)
            exec(
                "insert into tsum2 values ('31', '202512', '1018112345', '1', 1, 1, '8', 'SUMTEST', '000001', " +
                p + ", 0, 0, '')");
        const sum::TPageCountRule rule{.DataGb = "84",
                                       .FirstTable = "tsum",
                                       .SecondTable = "tsum2",
                                       .First = "A999(시험서식) 서식의 갑 페이지 수(",
                                       .Second = "을 페이지 수(",
                                       .OnlySecondGreater = c.onlyGreater};
        EXPECT_EQ(run([&](sum::TSumCheck& k) { sum::pageCountRule(k, rule); }), c.errors.empty()) << c.name;
        EXPECT_EQ(errorRows(), c.errors) << c.name;
    }
}

}  // namespace
