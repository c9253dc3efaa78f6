// The band renderer and its masks, read back from the PDF it writes.
#include "widgets/ReportMask.h"
#include "widgets/ReportRenderer.h"

#include "tests/views/QtApp.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <regex>

using namespace zur::report;
using viewtest::contains;

TEST(ReportMask, FormatsNumbersAndPatterns) {
    struct Case { const char* value; const char* mask; const char* want; };
    const Case cases[] = {
        {"1234567", "###,##0", "1,234,567"},
        {"0", "###,##0", "0"},
        {"", "###,##0", ""},
        {"-1234", "#,##0", "-1,234"},
        {"999", "#,##0", "999"},
        {"1000", "#,##0", "1,000"},
        {"1234.6", "###,##0", "1,235"},       // rounded to the mask's whole won
        {"-0.4", "#,##0", "0"},
        {"12.345", "#,##0.00", "12.35"},
        {"9223372036854775807", "#,##0", "9,223,372,036,854,775,807"},   // exact, no float
        {"7", "000", "007"},
        {"abc", "#,##0", "abc"},                // not a number: shown as it is
        {"20261212", "####-##-##", "2026-12-12"},
        {"202612", "####-##-##", "2026-12"},
        {"", "####-##-##", ""},
        {"anything", "", "anything"},
    };
    // Rounding is to the mask's places, e.g. 1234.6 gives 1,235, 12.345 gives 12.35, and -0.4
    // gives 0 without a sign. The largest int64 stays exact, text that is not a number passes
    // through unchanged, and a short value fills a pattern only as far as it reaches ("202612"
    // gives "2026-12").
    for (const Case& c : cases)
        EXPECT_EQ(applyMask(c.value, c.mask), c.want) << c.value << " / " << c.mask;
}

namespace {

// A report shaped like the error list: page header with the page number, a group header
// per business, a detail with the running count and a wrapped message, a page footer.
Layout groupedLayout() {
    // Grouping on busnid with newPageAfterGroup puts each business on its own page. The page
    // header and footer repeat on every page, so each page can be checked for its number and
    // footer.
    Layout l;
    l.orientation = QPageLayout::Landscape;
    l.pageHeader.height = 8;
    l.pageHeader.items = {
        {Item::Kind::Label, 230, 1, 20, 5, "페이지 번호", {}, Align::Right, {}, false, false},
        {Item::Kind::PageNumber, 252, 1, 20, 5, {}, {}, Align::Left, {}, false, false}};
    l.groupHeader.height = 20;
    l.groupHeader.items = {
        {Item::Kind::Label, 0, 0, 277, 8, "오류사항 조회", {}, Align::Center, {19, true, true}, false, false},
        {Item::Kind::Field, 0, 10, 80, 6, "trade_nm1", {}, Align::Left, {}, false, true},
        {Item::Kind::Field, 80, 10, 60, 6, "amount", "###,##0", Align::Right, {}, false, true}};
    l.detail.height = 6;
    l.detail.items = {
        {Item::Kind::RunningCount, 0, 0, 15, 6, {}, {}, Align::Right, {}, false, false},
        {Item::Kind::Field, 20, 0, 100, 6, "error_msg", {}, Align::Left, {}, true, false}};
    l.pageFooter.height = 8;
    l.pageFooter.items = {
        {Item::Kind::Line, 0, 1, 277, 0, {}, {}, Align::Left, {}, false, false},
        {Item::Kind::Label, 0, 2, 277, 5, "꼬리글", {}, Align::Center, {13, true, false}, false, false}};
    l.groupFields = {"busnid"};
    l.newPageAfterGroup = true;
    return l;
}

// Column order is fixed as busnid, trade_nm1, amount, error_msg, and each array is read in that
// order.
Dataset rows(const std::vector<std::array<const char*, 4>>& values) {
    Dataset d({"busnid", "trade_nm1", "amount", "error_msg"});
    for (const auto& v : values) d.addRow({v[0], v[1], v[2], v[3]});
    return d;
}

struct Pdf {
    // The temporary folder is a member, so the PDF exists as long as the Pdf object, and it is
    // created before the constructor body writes into it.
    QTemporaryDir dir;
    int pages = 0;
    std::vector<std::string> text;
    Pdf(const Layout& l, const Dataset& d) {
        viewtest::app();
        const QString path = dir.filePath("r.pdf");
        pages = writePdf(path, "test", l, d);
        text = viewtest::pdfPages(path.toStdString());
    }
};

// The numbers that stand alone at the start of a line: the running count of the details.
std::vector<int> countsOn(const std::string& page) {
    std::vector<int> out;
    // At least two blanks and then a non-blank must follow the number. This picks out the
    // running-count column at the start of a detail line.
    static const std::regex re(R"((^|\n)\s*(\d+)\s{2,}\S)");
    for (std::sregex_iterator it(page.begin(), page.end(), re), end; it != end; ++it)
        out.push_back(std::stoi((*it)[2]));
    return out;
}

}  // namespace

TEST(ReportRenderer, GroupStartsNewPageAndCountRunsOn) {
    Pdf pdf(groupedLayout(), rows({{"1", "가나상사", "1234567", "첫째 오류"},
                                   {"1", "가나상사", "1234567", "둘째 오류"},
                                   {"2", "다라물산", "0", "셋째 오류"},
                                   {"2", "다라물산", "0", "넷째 오류"}}));
    // Two businesses give two pages. The second page shows the page number 2, and the count there
    // continues with 3 and 4.
    ASSERT_EQ(pdf.pages, 2);
    ASSERT_EQ(pdf.text.size(), 2u);
    const std::string& p1 = pdf.text[0];
    const std::string& p2 = pdf.text[1];
    EXPECT_TRUE(contains(p1, "페이지 번호")) << p1;
    EXPECT_TRUE(contains(p1, "가나상사") && !contains(p1, "다라물산")) << p1;
    EXPECT_TRUE(contains(p2, "다라물산") && !contains(p2, "가나상사")) << p2;
    EXPECT_TRUE(contains(p1, "1,234,567")) << p1;
    EXPECT_TRUE(contains(p1, "꼬리글") && contains(p2, "꼬리글"));
    EXPECT_EQ(countsOn(p1), (std::vector<int>{1, 2})) << p1;
    EXPECT_EQ(countsOn(p2), (std::vector<int>{3, 4})) << p2;   // not restarted per group
    EXPECT_TRUE(std::regex_search(p2, std::regex(R"(페이지\s*번호\s+2)"))) << p2;
}

TEST(ReportRenderer, LongDetailsWrapAndFlowOntoNewPages) {
    std::string longMsg;
    for (int i = 1; i <= 40; ++i) longMsg += "낱말" + std::to_string(i) + " ";
    std::vector<std::array<const char*, 4>> v;
    // Only the first of 60 rows has the 40-word message, which must wrap. The other 59 short rows
    // push the group past one page.
    for (int i = 0; i < 60; ++i) v.push_back({"1", "가나상사", "5", i == 0 ? longMsg.c_str() : "짧은 오류"});
    Pdf pdf(groupedLayout(), rows(v));
    ASSERT_GE(pdf.pages, 2);
    ASSERT_EQ(pdf.text.size(), static_cast<size_t>(pdf.pages));

    // The first message spans several lines, its words in order and none lost.
    const std::string p1 = viewtest::flat(pdf.text[0]);
    const auto first = p1.find("낱말1낱말2"), last = p1.find("낱말40");
    ASSERT_NE(first, std::string::npos) << p1;
    ASSERT_NE(last, std::string::npos) << p1;
    // flat removes only blanks, so a newline between the first and last words shows that the
    // message was wrapped over lines.
    EXPECT_NE(p1.substr(first, last - first).find('\n'), std::string::npos);

    // Every row printed once, counted 1..60 across the pages; each page has its number.
    std::vector<int> all;
    for (size_t i = 0; i < pdf.text.size(); ++i) {
        const auto c = countsOn(pdf.text[i]);
        all.insert(all.end(), c.begin(), c.end());
        EXPECT_TRUE(std::regex_search(pdf.text[i],
                                      std::regex("페이지\\s*번호\\s+" + std::to_string(i + 1))));
        EXPECT_TRUE(contains(pdf.text[i], "꼬리글"));
    }
    // The counts collected from all pages must be exactly 1 to 60, with no row lost or printed
    // twice across page breaks.
    std::vector<int> want(60);
    for (int i = 0; i < 60; ++i) want[static_cast<size_t>(i)] = i + 1;
    EXPECT_EQ(all, want);
}

TEST(ReportRenderer, RowTallerThanAPageLeavesNoBlankPage) {
    std::string huge;
    for (int i = 1; i <= 3000; ++i) huge += "낱말" + std::to_string(i) + " ";
    // Each row alone is taller than a page. Two groups give exactly two pages, so an oversized row
    // is neither pushed onto an extra blank page nor spread over more pages.
    Pdf pdf(groupedLayout(), rows({{"1", "가나상사", "5", huge.c_str()}, {"2", "다라물산", "5", huge.c_str()}}));
    ASSERT_EQ(pdf.text.size(), 2u);
    EXPECT_TRUE(contains(pdf.text[0], "가나상사") && contains(pdf.text[0], "낱말1"));
    EXPECT_TRUE(contains(pdf.text[1], "다라물산") && contains(pdf.text[1], "낱말1"));
}

TEST(ReportRenderer, EmptyDataStillPrintsOnePageWithHeaders) {
    Layout l = groupedLayout();
    l.columnHeader.height = 8;
    l.columnHeader.items = {{Item::Kind::Label, 0, 0, 100, 6, "열 머리", {}, Align::Left, {}, false, false}};
    // With no rows, the page header, the added column header and the footer still make exactly one
    // page.
    Pdf pdf(l, rows({}));
    ASSERT_EQ(pdf.pages, 1);
    EXPECT_TRUE(contains(pdf.text[0], "페이지 번호"));
    EXPECT_TRUE(contains(pdf.text[0], "열 머리"));
    EXPECT_TRUE(contains(pdf.text[0], "꼬리글"));
}
