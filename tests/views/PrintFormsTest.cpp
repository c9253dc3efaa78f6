// The print forms written to PDF from a small root and read back as text.
#include "views/PrintForms.h"

#include "tests/views/QtApp.h"
#include "tests/views/ViewFixture.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <regex>

using namespace zur::views;
using viewtest::contains;
using viewtest::Key;

namespace {

// The PDF is read back before the function returns, because the temporary folder and its file are
// removed when dir goes out of scope.
std::vector<std::string> written(const PrintForm& f, int& pages) {
    viewtest::app();
    QTemporaryDir dir;
    const QString path = dir.filePath("p.pdf");
    pages = f.writePdf(path);
    return viewtest::pdfPages(path.toStdString());
}

// Running numbers at the start of a line, followed by a message.
std::vector<int> counts(const std::string& page) {
    std::vector<int> out;
    // Captures a number that starts a line and is followed by blanks and "메시지", which is how every
    // error message in this root begins.
    static const std::regex re(R"((^|\n)\s*(\d+)\s+메시지)");
    for (std::sregex_iterator it(page.begin(), page.end(), re), end; it != end; ++it)
        out.push_back(std::stoi((*it)[2]));
    return out;
}

struct ErrorPrintRoot : viewtest::ViewDb {
    // a1 and a2 share a business number but are different returns, c has errors without a header,
    // and b has a header without errors.
    Key a1{"1111111111"}, a2{"1111111111", "1", "202401", "3"}, b{"2222222222"}, c{"3333333333"};
    ErrorPrintRoot() {
        header(a1, "가나상사", "1");
        header(a2, "가나상사", "1");
        header(b, "다라물산", "2");
        error(a1, 2, "메시지 하나");
        error(a1, 5, "메시지 둘");
        error(a2, 9, "메시지 셋");
        error(c, 11, "메시지 넷");
    }
};

}  // namespace

// Pages follow the returns a1, a2 and c, so there are 3 pages. The running count does not restart
// per page: 1,2 for a1, then 3 for a2, then 4 for c.
TEST(ErrorPrint, OnePagePerReturnWithRunningCount) {
    ErrorPrintRoot r;
    const ErrorList list = loadErrorList(r.db);
    int pages = 0;
    const auto text = written(TfmErrView_rept(loadErrorReport(r.db, list)), pages);
    ASSERT_EQ(pages, 3);
    ASSERT_EQ(text.size(), 3u);
    for (const std::string& p : text) {
        EXPECT_TRUE(contains(p, "페이지 번호")) << p;
        EXPECT_TRUE(contains(p, "법인세 변환 오류사항 조회")) << p;
        EXPECT_TRUE(contains(p, "에러 내용")) << p;
    }
    EXPECT_TRUE(contains(text[0], "가나상사") && contains(text[0], "111-11-11111") && contains(text[0], "정기"));
    EXPECT_TRUE(contains(text[1], "중간예납"));
    // Errors whose return has no header still get their own page, printed with the dashed business
    // number.
    EXPECT_TRUE(contains(text[2], "333-33-33333") && !contains(text[2], "가나상사"));
    EXPECT_FALSE(contains(text[0] + text[1] + text[2], "다라물산"));   // clean business not printed
    EXPECT_EQ(counts(text[0]), (std::vector<int>{1, 2}));
    EXPECT_EQ(counts(text[1]), (std::vector<int>{3}));
    EXPECT_EQ(counts(text[2]), (std::vector<int>{4}));
}

TEST(ErrorPrint, OneReturnWithMaskedDateAndFooter) {
    ErrorPrintRoot r;
    const ErrorList list = loadErrorList(r.db);
    int pages = 0;
    // Passing a row limits the report to that return, so only a1's two messages appear and a2's
    // are left out.
    const auto text = written(TfmErrViewOne_rept(loadErrorReport(r.db, list, &list.rows[0])), pages);
    ASSERT_EQ(pages, 1);
    EXPECT_TRUE(contains(text[0], "법인세 변환 오류사항 조회 (단일 사업자)"));
    EXPECT_TRUE(contains(text[0], "2024-03-15"));
    EXPECT_TRUE(contains(text[0], "다 온 원 전 자 신 고"));
    EXPECT_EQ(counts(text[0]), (std::vector<int>{1, 2}));
    EXPECT_FALSE(contains(text[0], "메시지 셋"));
}

// With no rows at all, the single-return form still writes one page carrying its header.
TEST(ErrorPrint, EmptyReportStillHasItsPage) {
    viewtest::ViewDb r;
    int pages = 0;
    const auto text = written(TfmErrViewOne_rept(loadErrorReport(r.db, loadErrorList(r.db))), pages);
    ASSERT_EQ(pages, 1);
    EXPECT_TRUE(contains(text[0], "페이지 번호"));
}

TEST(FinePrint, AmountsMaskedWithModeCaptions) {
    FineRow row;
    row.indx = 1;
    row.number = 1;
    row.tradeName = "마바상사";
    row.busnidDashed = "555-55-55555";
    row.busnYearToDt = "20231231";
    row.rtnTp = "1";
    row.docCount = "2종";
    row.assStdamtTot = 1234567;
    row.balBepayTxTot = 130000;
    row.balBepayTx = 3000;
    row.refund = 5;
    row.offset = 88;
    int pages = 0;
    const auto text = written(TfmFineView_rept({row}, 0), pages);
    ASSERT_EQ(pages, 1);
    const std::string& p = text[0];
    for (const char* s : {"법인세 변환 정상자료 조회", "과세표준", "차감납부할세액", "농어촌특별세", "2023-12-31",
                          "정기신고", "1,234,567", "130,000", "3,000", "다 온 원 전 자 신 고"})
        EXPECT_TRUE(contains(p, s)) << s << "\n" << p;
    // The offset value 88 never appears on the print.
    EXPECT_FALSE(contains(p, "88"));   // the print keeps bal_bepay_tx
    // Mode 1 switches the captions to the interim form even when there are no rows.
    EXPECT_TRUE(contains(written(TfmFineView_rept({}, 1), pages)[0], "중간예납세액"));

    // Amounts its form's table cannot give yet print blank, not as 0.
    FineRow unread = row;
    // A nullopt amount leaves its cell empty in the form's data, not "0". Present values stay raw
    // digits there, since the comma mask is applied only when printing.
    unread.assStdamtTot = unread.balBepayTx = std::nullopt;
    const PrintForm f = TfmFineView_rept({unread}, 0);
    EXPECT_EQ(f.data.value(0, "ass_stdamt_tot"), "");
    EXPECT_EQ(f.data.value(0, "bal_bepay_tx"), "");
    EXPECT_EQ(f.data.value(0, "bal_bepay_tx_tot"), "130000");
}

TEST(SearchPrint, FormsTwoToALine) {
    ReturnDetail d;
    d.found = true;
    d.tradeName = "마바상사";
    d.busnidDashed = "555-55-55555";
    d.busnYearToDt = "20231231";
    d.rtnTp = "정기";
    d.docCount = "(4종)";
    d.assStdamtTot = 1234567;
    std::vector<AttachedForm> forms;
    for (int i = 1; i <= 5; ++i) forms.push_back({i, "서식" + std::to_string(i)});
    // Five forms at two per line make three rows, and the last row has an empty second number.
    const PrintForm f = TfmSearchView_rept(d, forms, 1);
    ASSERT_EQ(f.data.rowCount(), 3);
    EXPECT_EQ(f.data.value(2, "number1"), "5");
    EXPECT_EQ(f.data.value(2, "number2"), "");
    int pages = 0;
    const auto text = written(f, pages);
    ASSERT_EQ(pages, 1);
    const std::string& p = text[0];
    for (const char* s : {"법인세 변환 상세조회", "555-55-55555", "2023-12-31", "(4종)", "1,234,567",
                          "임시투자세액공제액", "서식5"})
        EXPECT_TRUE(contains(p, s)) << s << "\n" << p;
    // The numbers and names of the first two forms share one line, in order.
    EXPECT_TRUE(std::regex_search(p, std::regex(R"(1\s+서식1\s+2\s+서식2)"))) << p;
}
