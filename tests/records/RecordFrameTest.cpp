// The record-check frame and the shared rule helpers, through a small check written
// against them and a row-capturing writer.
#include <gtest/gtest.h>

#include "checks/record/RecordFrame.h"
#include "checks/record/RuleHelpers.h"
#include "tests/records/RowCapture.h"

using rec::Fmt;
using rec::TRecCheck;

namespace {

// Drives a small check built on TRecCheck and the rec rule helpers against a row capture, to fix
// how the frame numbers rows, applies the prefix and ends a run. Inside run, each broken rule
// writes one row and the check goes on. An item that cannot be converted, or one past the record's
// end, stops the run and writes one exception row. The run then returns false even if no rule had
// failed.
const std::string Prefix = "83A999(시험서식) 서식의 ";

// Items: 0 record code, 1 document code, 2 name, 3..5 amounts, 6 total, 7 serial.
TTransField record(std::vector<std::string> values) {
    // Every record is form 83A999, but it has only as many items as values given, so a short list
    // leaves later items missing.
    TTransField r;
    r.data_gb = "83";
    r.docum_cd = "A999";
    r.field_nm = {"자료구분", "서식코드", "상호", "금액1", "금액2", "금액3", "합계", "일련번호"};
    r.field_value = std::move(values);
    r.field_cnt = int(r.field_value.size());
    return r;
}

// A check in the shape the families write: rules in order, one row per broken rule.
bool sampleCheck(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                 const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::TExceptWording::Plain);
    return r.run([&] {
        if (r.T(2).empty()) r.fail(r.C(2) + "이 입력되지 않았습니다.");
        if (!rec::serialOk(r, 7, rec::SerialKind::Digits6)) r.fail(r.C(7) + "(" + r.V(7) + ")를 확인하십시오.");
        // Item 6 must equal item 3 plus item 4 minus item 5. The row shows each term with its
        // sign, and amounts with thousands separators, as in 1,400.
        rec::sumRule(r, {6, {3, 4, rec::minus(5)}, Fmt::N, "이 ", "과 일치하지 않습니다."});
        if (r.W(5) < 0) r.fail(r.C(5) + "(" + r.N(5) + ")은 " + "'0'보다 크거나 같아야 합니다.");
    });
}

struct FrameCase {
    const char* name;
    std::vector<std::string> values;
    bool result;
    std::vector<std::string> rows;
};

class RecordFrame : public ::testing::Test {
protected:
    RowCapture capture;
    TKeys keys{"txtp_cd=31"};
};

TEST_F(RecordFrame, RulesInOrderAndTheExceptionRow) {
    const std::string except = Prefix + "예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";
    // In the third case item 4 is empty, so the sum rule raises after the serial row. The rule
    // about item 5 being below zero therefore writes nothing.
    const FrameCase cases[] = {
        {"passes", {"83", "A999", "가나", "1000", "500", "200", "1300", "000001"}, true, {}},
        {"two rules fail",
         {"83", "A999", "", "1000", "500", "200", "1400", "000001"},
         false,
         {Prefix + "상호이 입력되지 않았습니다.",
          Prefix + "합계(1,400)이 금액1(1,000) + 금액2(500) - 금액3(200)과 일치하지 않습니다."}},
        {"conversion ends the check",
         {"83", "A999", "", "1000", "", "-1", "1300", "00001"},
         false,
         {Prefix + "상호이 입력되지 않았습니다.", Prefix + "일련번호(00001)를 확인하십시오.", except}},
        {"raise after no failure is still False",
         {"83", "A999", "가", "1000", "x", "0", "1000", "000001"}, false, {except}},
        {"short record ends in the exception row", {"83", "A999", "가"}, false, {except}},
    };
    for (const auto& c : cases) {
        capture.rows.clear();
        int seq = 10;
        EXPECT_EQ(sampleCheck(7, seq, Prefix, "INS", record(c.values), keys), c.result) << c.name;
        EXPECT_EQ(capture.messages(), c.rows) << c.name;
        // The sequence passed in advances once per row, and rows are numbered from its old value
        // plus one.
        EXPECT_EQ(seq, 10 + int(c.rows.size())) << c.name;
        for (size_t i = 0; i < capture.rows.size(); ++i) {
            const auto& row = capture.rows[i];
            EXPECT_EQ(row.seq, 11 + int(i));
            EXPECT_EQ(row.lineNo, 7);
            EXPECT_EQ(row.errTp, "1");
            EXPECT_EQ(row.dataGb + row.documCd, "83A999");
            EXPECT_EQ(row.insertSql, "INS");
        }
    }
}

TEST_F(RecordFrame, WordingPrefixAndRawRows) {
    int seq = 0;
    const TTransField rec = record({"83", "A999", "", "x"});
    TRecCheck r(1, seq, Prefix, "", rec, keys, rec::TExceptWording::InputItems);
    EXPECT_FALSE(r.run([&] {
        // failRaw writes its text with no prefix. setPrefix applies to every later row, the
        // exception row included, which in InputItems wording carries an extra phrase before the
        // exception text.
        r.failRaw("태그 없는 행");
        r.setPrefix("[83A999001]" + Prefix);
        r.W(3);
    }));
    EXPECT_EQ(capture.messages(),
              (std::vector<std::string>{"태그 없는 행", "[83A999001]" + Prefix +
                                                          "입력항목 중에서 예외적인 오류가 발생했습니다. "
                                                          "다온원으로 통보한 후 조치를 받으시기 바랍니다."}));
}

TEST_F(RecordFrame, SumRuleShownTermsAndBands) {
    int seq = 0;
    const TTransField rec = record({"83", "A999", "", "100", "20", "5", "130", ""});
    TRecCheck r(1, seq, Prefix, "", rec, keys, rec::TExceptWording::Plain);
    r.run([&] {
        // 130 against 100 + 20 = 120: outside an exact rule, inside a band of +-10.
        EXPECT_FALSE(rec::sumRule(r, {6, {3, 4}, Fmt::A, " 은 ", " 값과 일치하지 않습니다.", {3, 4, 5}}));
        // The difference is 130 - 120 = 10, which is inside a band of -10..10 and outside -9..9.
        // Only the failing calls write rows, hence two.
        EXPECT_TRUE(rec::sumRule(r, {6, {3, 4}, Fmt::N, "가 ", "", {}, -10, 10}));
        EXPECT_FALSE(rec::sumRule(r, {6, {3, 4}, Fmt::N, "가 ", "", {}, -9, 9}));
    });
    ASSERT_EQ(capture.rows.size(), 2u);
    EXPECT_EQ(capture.rows[0].msg, Prefix + "합계(130) 은 금액1(100) + 금액2(20) + 금액3(5) 값과 일치하지 않습니다.");
    // Extreme 64-bit values still give false, so they do not wrap into the band.
    EXPECT_TRUE(rec::withinBand(INT64_MAX, INT64_MIN, 0, INT64_MAX) == false);
}

TEST_F(RecordFrame, ZeroItemsStopsAtTheFirstNonZero) {
    int seq = 0;
    // Item 5 is no number, but the rule stops at item 4 and never converts it.
    const TTransField rec = record({"83", "A999", "", "0", "-7", "x", "0", ""});
    TRecCheck r(1, seq, Prefix, "", rec, keys, rec::TExceptWording::Plain);
    EXPECT_FALSE(r.run([&] {
        EXPECT_FALSE(rec::zeroItemsRule(r, {3, 4, 5}, Fmt::V, "는 삭제된 항목들이므로 입력할 수 없습니다."));
        EXPECT_TRUE(rec::zeroItemsRule(r, {3, 6}, Fmt::N, "x"));
    }));
    // The row lists item 5 as its raw text x, since it is only shown and never converted.
    EXPECT_EQ(capture.messages(), (std::vector<std::string>{
                                      Prefix + "금액1(0), 금액2(-7), 금액3(x)는 삭제된 항목들이므로 입력할 수 없습니다."}));
}

TEST_F(RecordFrame, SerialsCodesAndItemsGivenTogether) {
    struct SerialCase { const char* v; bool digits, positive, length; };
    const SerialCase serials[] = {
        {"000001", true, true, true}, {"000000", true, false, true}, {"00001 ", false, false, false},
        {"12345a", false, false, true}, {"", false, false, false},    {" 12345", false, false, false},
    };
    for (const auto& c : serials) {
        int seq = 0;
        const TTransField rec = record({"83", "A999", "", "", "", "", "", c.v});
        TRecCheck r(1, seq, Prefix, "", rec, keys, rec::TExceptWording::Plain);
        // Digits6 needs six digits, and Digits6Positive also rejects all zeros. Length6 accepts
        // 12345a, but rejects an empty value and a six-byte value with a blank at either end.
        EXPECT_EQ(rec::serialOk(r, 7, rec::SerialKind::Digits6), c.digits) << c.v;
        EXPECT_EQ(rec::serialOk(r, 7, rec::SerialKind::Digits6Positive), c.positive) << c.v;
        EXPECT_EQ(rec::serialOk(r, 7, rec::SerialKind::Length6), c.length) << c.v;
    }
    EXPECT_TRUE(rec::inSet("82", {"81", "82"}));
    EXPECT_FALSE(rec::inSet("8", {"81", "82"}));
    // inSet matches whole codes, so 10 does not match 1.
    EXPECT_FALSE(rec::inSet("10", {"1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_TRUE(rec::allDigitsOrCapitals("AB12"));
    EXPECT_FALSE(rec::allDigitsOrCapitals("Ab-1"));
    EXPECT_FALSE(rec::allDigits("12가"));

    int seq = 0;
    const TTransField rec = record({"83", "A999", "ABC", "", "", "", "", ""});
    TRecCheck r(1, seq, Prefix, "", rec, keys, rec::TExceptWording::Plain);
    // Item 2 is given but item 3 is empty, so one row names both. The reverse call passes because
    // its first item is empty.
    EXPECT_FALSE(rec::givenWith(r, 2, 3, "가 입력되지 않았습니다."));
    EXPECT_TRUE(rec::givenWith(r, 3, 2, "가 입력되지 않았습니다."));
    EXPECT_EQ(capture.messages(), (std::vector<std::string>{Prefix + "상호(ABC)에 대한 금액1가 입력되지 않았습니다."}));
}

TEST(RuleHelpers, RevisionRatesAndClipping) {
    int reads = 0;
    // The reader runs only when first asked, and only once for both questions.
    rec::FormRevision rev([&] { ++reads; return std::string("20070101"); });
    EXPECT_EQ(reads, 0);
    EXPECT_TRUE(rev.isNew());
    EXPECT_FALSE(rev.isOld());
    EXPECT_EQ(reads, 1);
    // Eight zeros count as the old revision, and a dashed, shorter text throws.
    EXPECT_TRUE(rec::FormRevision([] { return std::string("00000000"); }).isOld());
    EXPECT_ANY_THROW(rec::FormRevision([] { return std::string("2007-01"); }).isNew());

    // scaledText divides by ten to the given power and drops trailing zeros: 1550 gives 15.5 and 5
    // gives 0.05.
    EXPECT_EQ(rec::scaledText(1500, 2), "15");
    EXPECT_EQ(rec::scaledText(1550, 2), "15.5");
    EXPECT_EQ(rec::scaledText(5, 2), "0.05");
    EXPECT_EQ(rec::scaledText(-1250, 2), "-12.5");
    EXPECT_EQ(rec::scaledText(0, 2), "0");

    // clip takes a 1-based start and a length. A start past the end gives empty, and a length
    // running past the end stops at the end.
    EXPECT_EQ(rec::clip("1234567890", 4, 2), "45");
    EXPECT_EQ(rec::clip("123", 4, 2), "");
    EXPECT_EQ(rec::clip("1234", 3, 5), "34");
    EXPECT_EQ(rec::clip("", 1, 6), "");
}

}  // namespace
