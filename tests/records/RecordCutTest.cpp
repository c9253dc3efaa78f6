// Cutting a line by the byte positions of its layout, the key list, the line length and the
// item rules, with the error rows they write.
#include <gtest/gtest.h>

#include "tests/records/RecordsFixture.h"
#include "tests/records/RowCapture.h"

namespace {

// Cuts fixed-width lines into items by the byte offsets of each form layout and checks the items,
// using the fixture's database and a row capture. A header line (81A100) is cut first. It fills
// the key list and the error insert text, which later form lines cut on the same TRecordCut reuse.
// Each bad item writes one row: HeaderPrefix, the item caption, the item as cut in parentheses,
// and one of the two tails. A wrong line length writes a single row and no item rows.
const std::string TypeTail =
    "항목의 데이타 형식을 확인하십시오.(숫자란에 문자를 넣었을 때,입력 필수 항목을 넣지 않았을 때 발생할 수 있습니다. "
    "세무회계프로그램과 변환프로그램의 최신버전도 확인해주세요.)";
const std::string NeedTail =
    "항목을 입력하세요.(입력 필수 항목을 넣지 않았을 때 발생할 수 있습니다. 세무회계프로그램과 변환프로그램의 "
    "최신버전도 확인해주세요.)";
const std::string HeaderPrefix = "81A100(법인세신고공통) 서식의 ";

class RecordCut : public RecordsTest {
protected:
    // Collects the rows written during a test. Looping tests clear it before each case.
    RowCapture capture;
};

TEST_F(RecordCut, HangulItemsAtBytePositionsAndTheKeyList) {
    TRecordCut cut;
    cut.NuriloId = "CONFIRMED";
    ASSERT_TRUE(cutLine(cut, "81A100", line("81A100", header())));
    const TTransField& tf = cut.TransField;
    EXPECT_EQ(tf.field_value[item(tf, "trade_nm1")], "가나다상사");
    EXPECT_EQ(tf.field_value[item(tf, "rprsnt_nm")], "홍길동");
    EXPECT_EQ(tf.field_value[item(tf, "busn_addr")], "서울시 종로구");
    EXPECT_EQ(tf.field_value[item(tf, "busn_telno")], "02-123-4567");
    EXPECT_EQ(tf.field_value[item(tf, "rtn_serial_no")], "0001");   // numbers as cut
    EXPECT_EQ(tf.field_value[item(tf, "user_id")], "CONFIRMED");     // not the line's text
    // Numeric key items are written as numbers, so rtn_serial_no cut as 0001 appears here as 1.
    EXPECT_EQ(cut.KeyList.lines(),
              (std::vector<std::string>{"txtp_cd=31", "ass_yymm_fr=200912", "resid_busnid=1238112345", "rtn_tp=1",
                                        "rtn_serial_no=1", "serial_no=1", "txpayer_tp=8",
                                        "user_id=CONFIRMED"}))
        << "key items as the store writes them";
    EXPECT_NE(cut.ErrInsertSQLText.find("'1238112345'"), std::string::npos);
    EXPECT_TRUE(capture.rows.empty());

    // A record of a form takes its key items from the key list.
    ASSERT_TRUE(cutLine(cut, "83A174", line("83A174", {}), 2));
    // The header cut above must come first on this same cut object, because its key list is where
    // the form takes its key items from.
    const TTransField& form = cut.TransField;
    EXPECT_EQ(form.field_value[item(form, "resid_busnid")], "1238112345");
    EXPECT_EQ(form.field_value[item(form, "user_id")], "CONFIRMED");
    EXPECT_EQ(form.field_value[0] + form.field_value[1], "83A174");
}

struct ItemCase {
    const char* name;
    const char* field;        // item changed in the line
    const char* value;
    bool mandatory;           // mark the item mandatory in the layout
    const char* caption;      // "" when no row is expected
    const char* shownValue;
    bool need;                // NeedMsg instead of TypeMsg
};

TEST_F(RecordCut, EachItemRuleOnce) {
    // The shown value is the item as cut at its full width, so 12 with one blank shows with two
    // blanks. A leading minus is a good integer, and 29 February passes only in a leap year. An
    // empty mandatory date gets the type tail, not the need tail.
    const ItemCase cases[] = {
        {"mandatory text empty", "trade_nm1", "", true, "법인명(상호)", "", true},
        {"optional text empty", "trade_nm1", "", false, "", "", false},
        {"integer of blanks", "rtn_serial_no", "    ", false, "신고서일련번호", "    ", false},
        {"integer with trailing blank", "rtn_serial_no", "12 ", false, "신고서일련번호", "12  ", false},
        {"integer with leading minus", "rtn_serial_no", "-12", false, "", "", false},
        {"year-month 13", "submit_yymm", "200913", false, "제출년월", "200913", false},
        {"year-month 12", "submit_yymm", "200912", false, "", "", false},
        {"29 February 2009", "busn_year_fr_dt", "20090229", false, "사업연도시작일자", "20090229", false},
        {"29 February 2008", "busn_year_fr_dt", "20080229", false, "", "", false},
        {"mandatory date empty", "write_dt", "", true, "작성일자", "", false},
        {"optional date empty", "write_dt", "", false, "", "", false},
    };
    for (const auto& c : cases) {
        capture.rows.clear();
        TRecordCut cut;
        cut.NuriloId = "ID";
        // The line is checked with UDF_RecordCheck directly rather than through cutLine, so the
        // layout can be changed before the check.
        cut.CurLine = line("81A100", header({{c.field, c.value}}));
        cut.CurRecCode = "81";
        cut.CurDocCode = "A100";
        ASSERT_TRUE(DataModule1.UDF_GetDocElement("81", "A100", cut.TransField));
        // A test_type of 1 marks the item mandatory, in this cut's copy of the layout only.
        if (c.mandatory) cut.TransField.test_type[size_t(item(cut.TransField, c.field))] = 1;
        const bool ok = UDF_RecordCheck(cut, HeaderPrefix, 3, ErrSeqNo);
        // An empty caption means the value must pass and write no row.
        if (*c.caption == 0) {
            EXPECT_TRUE(ok) << c.name;
            EXPECT_TRUE(capture.rows.empty()) << c.name;
            continue;
        }
        EXPECT_FALSE(ok) << c.name;
        const std::string msg = HeaderPrefix + c.caption + "(" + c.shownValue + ")" + (c.need ? NeedTail : TypeTail);
        EXPECT_EQ(capture.messages(), std::vector<std::string>{msg}) << c.name;
        ASSERT_EQ(capture.rows.size(), 1u);
        EXPECT_EQ(capture.rows[0].lineNo, 3);
        EXPECT_EQ(capture.rows[0].errTp, "1");
    }
}

TEST_F(RecordCut, LineLengthRowAndNoItemRows) {
    TRecordCut cut;
    std::string text = line("81A100", header({{"submit_yymm", "200913"}}));
    text.pop_back();
    EXPECT_FALSE(cutLine(cut, "81A100", text));
    EXPECT_EQ(capture.messages(),
              std::vector<std::string>{HeaderPrefix +
                                       "Line 길이가 비정상(489) 입니다(서식의 정상 길이는 '490' 이며, 개정된 서식에 대해 "
                                       "프로그램이 업데이트 되지 않았습니다.  세무회계프로그램과 법인세 변환프로그램 "
                                       "최신 버전을 확인하세요)"});
    // A kind without a length row has no length rule.
    int seq = 0;
    // 84A124 has no length row, so the check passes and the sequence stays at 0.
    EXPECT_TRUE(UDF_ChkLineLen("x", 1, seq, "", "", "84", "A124"));
    EXPECT_EQ(seq, 0);
}

TEST_F(RecordCut, FailingHeaderRowsCarryTheSerialsItIsStoredUnder) {
    TRecordCut cut;
    cut.NuriloId = "ID";
    // A header whose start date has month 13 fails. Its serials are then stored as 9999 in the
    // items, the key list and the insert text, with no 0001 left.
    EXPECT_FALSE(cutLine(cut, "81A100", line("81A100", header({{"busn_year_fr_dt", "20091301"}}))));
    ASSERT_EQ(capture.rows.size(), 1u);
    const TTransField& tf = cut.TransField;
    EXPECT_EQ(tf.field_value[item(tf, "rtn_serial_no")], "9999");
    EXPECT_EQ(tf.field_value[item(tf, "serial_no")], "9999");
    EXPECT_EQ(cut.KeyList.value("rtn_serial_no"), "9999");
    EXPECT_EQ(cut.KeyList.value("serial_no"), "9999");
    EXPECT_EQ(capture.rows[0].insertSql, cut.ErrInsertSQLText);
    EXPECT_NE(cut.ErrInsertSQLText.find("'9999'"), std::string::npos);
    EXPECT_EQ(cut.ErrInsertSQLText.find("'0001'"), std::string::npos);

    // A form record that fails keeps the return's serials.
    capture.rows.clear();
    // A form that fails after a good header keeps the header's serial 1 in its row.
    TRecordCut ok;
    ASSERT_TRUE(cutLine(ok, "81A100", line("81A100", header())));
    std::string form = line("83A174", {});
    form.pop_back();
    EXPECT_FALSE(cutLine(ok, "83A174", form, 2));
    EXPECT_EQ(ok.KeyList.value("serial_no"), "1");
    EXPECT_NE(capture.rows.at(0).insertSql.find("'1'"), std::string::npos);
}

TEST_F(RecordCut, BytesThatAreNotCodePage949AreAnItemRow) {
    TRecordCut cut;
    std::string text = line("81A100", header());
    // Item 11 of the 81A100 layout is trade_nm1. rec_pos counts from 1, hence the minus one.
    const size_t pos = size_t(zur::linebuilder::Layout::load(root_.dbPath(), "81A100").fields()[11].rec_pos - 1);
    // Two 0xFF bytes form no character of code page 949, so the item cannot be read and writes a
    // row under its caption.
    text[pos] = char(0xFF);
    text[pos + 1] = char(0xFF);
    EXPECT_FALSE(cutLine(cut, "81A100", text));
    ASSERT_EQ(capture.rows.size(), 1u);
    EXPECT_EQ(capture.rows[0].msg.rfind(HeaderPrefix + "법인명(상호)(", 0), 0u);
}

// A control byte anywhere in an item, also after Hangul, is bad input; a blank and the
// highest printable byte are not.
TEST_F(RecordCut, ControlBytesAnywhereInAnItemAreAnItemRow) {
    const auto field = zur::linebuilder::Layout::load(root_.dbPath(), "81A100").fields()[11];
    const size_t pos = size_t(field.rec_pos - 1), len = size_t(field.width);
    ASSERT_GE(len, 20u);
    // The name fills the first ten bytes of the item in code page 949. Offsets 10 and 11 fall just
    // after it, while 15, 16 and the last byte lie further into the item.
    const std::string base = line("81A100", header({{"trade_nm1", "가나다상사"}}));
    for (const char c : {'\x00', '\x01', '\x09', '\x1F', '\x7F', ' ', '~'}) {
        for (const size_t at : {size_t(10), size_t(11), size_t(15), size_t(16), len - 1}) {
            SCOPED_TRACE(std::to_string(int(c)) + " at " + std::to_string(at));
            capture.rows.clear();
            std::string text = base;
            text[pos + at] = c;
            TRecordCut cut;
            // 0x7F counts as a control byte here, but a blank and a tilde do not.
            const bool control = c != ' ' && c != '~';
            EXPECT_EQ(cutLine(cut, "81A100", text), !control);
            ASSERT_EQ(capture.rows.size(), control ? 1u : 0u);
            if (control) {
                EXPECT_EQ(capture.rows[0].msg.rfind(HeaderPrefix + "법인명(상호)(", 0), 0u);
            }
        }
    }
}

TEST_F(RecordCut, TextItemEndingInHalfACharacterKeepsTheWholeCharacters) {
    // The writing program cut the name at its width inside a character: its last byte is the
    // first byte of a character. The item is good and holds the whole characters.
    TRecordCut cut;
    std::string text = line("81A100", header());
    const auto& field = zur::linebuilder::Layout::load(root_.dbPath(), "81A100").fields()[11];
    text[size_t(field.rec_pos - 1 + field.width - 1)] = char(0xB0);
    ASSERT_TRUE(cutLine(cut, "81A100", text));
    EXPECT_EQ(cut.TransField.field_value[item(cut.TransField, "trade_nm1")], "가나다상사");
    EXPECT_TRUE(capture.rows.empty());
}

TEST_F(RecordCut, UnexpectedFailureRowWithoutPrefixAndErrorBox) {
    TRecordCut cut;
    cut.CurLine = line("81A100", header());
    cut.CurRecCode = "81";
    cut.CurDocCode = "A100";
    ASSERT_TRUE(DataModule1.UDF_GetDocElement("81", "A100", cut.TransField));
    // Removing one data_type entry makes the layout arrays differ in length. The check takes its
    // unexpected-failure path: one unprefixed row naming the routine, and one entry in ui_.errors.
    cut.TransField.data_type.pop_back();   // a layout whose arrays disagree
    EXPECT_FALSE(UDF_RecordCheck(cut, HeaderPrefix, 5, ErrSeqNo));
    EXPECT_EQ(capture.messages(), std::vector<std::string>{"fmSelFile.UDF_RecordCheck 처리중 오류 발생!!"});
    ASSERT_EQ(ui_.errors.size(), 1u);
    EXPECT_NE(ui_.errors[0].find("fmSelFile.UDF_RecordCheck"), std::string::npos);
}

TEST_F(RecordCut, DateItemLeavesTheDashSeparator) {
    // DateSeparator is global. Cutting a line with date items leaves it at '-', whatever it held
    // before.
    DateSeparator = '/';
    TRecordCut cut;
    ASSERT_TRUE(cutLine(cut, "81A100", line("81A100", header())));
    EXPECT_EQ(DateSeparator, '-');
}

TEST(RecordCutValues, IsNumFieldAndDocName) {
    struct Case { const char* v; bool ok; };
    // Leading blanks, a sign, a point followed by digits and an exponent are accepted. A trailing
    // blank, a comma, a lone sign or a trailing point is not.
    const Case cases[] = {{"", false},    {"   ", false}, {"007", true},  {" 7", true},    {"-7", true},
                          {"1.5", true},  {"1e3", true},  {"7 ", false},  {"1,000", false}, {"7-", false},
                          {"-", false},   {"abc", false}, {"+7", true},   {"1.", false},
                          {"1.2.3", false}, {"--5", false}, {".5", true},   {" -0.25", true}, {"12a3", false}};
    for (const auto& c : cases) EXPECT_EQ(UDF_IsNumField(c.v, "-"), c.ok) << "'" << c.v << "'";
    EXPECT_EQ(UDF_GetDocName("83", "A101"), "법인세과세표준및세액조정계산서");
    EXPECT_EQ(UDF_GetDocName("84", "A124"), "");
}

}  // namespace
