// The print of the error list, written to PDF and read back as text.
#include <QApplication>
#include <QTemporaryDir>

#include "stockcheck/core/StockData.h"
#include "stockcheck/frmPrtErr.h"
#include "tests/stockcheck/StockFixture.h"
#include "tests/views/QtApp.h"

namespace {

// The text of each page, blanks removed (pdftotext drops most blanks between Korean words).
std::vector<std::string> pdfPages(const std::string& path) {
    std::vector<std::string> pages;
    for (const std::string& p : viewtest::pdfPages(path)) pages.push_back(viewtest::flat(p));
    return pages;
}

}  // namespace

TEST(ErrorPrint, TitleAndPageNumberOnEveryPageAndTheWholeList) {
    viewtest::app();
    stock::UDP_ResetStockVars();
    for (int i = 1; i <= 40; ++i)
        stock::UDF_InsertErrData("[주식등 변동상황명세서] C레코드[주식수변동상황]의 [일련번호 : " + std::to_string(100000 + i) +
                                 "]\r\n\t주주_구분(7)은 없는 코드입니다.");
    stock::TfrmPrtErr form;
    form.UDP_SetLines(stock::ErrorList);
    QTemporaryDir dir;
    const QString path = dir.filePath("err.pdf");
    const int pages = form.UDF_WritePdf(path);
    ASSERT_GE(pages, 2);
    const auto text = pdfPages(path.toStdString());
    ASSERT_EQ(static_cast<int>(text.size()), pages);
    std::string all;
    for (int p = 0; p < pages; ++p) {
        EXPECT_NE(text[p].find("주식등변동상황명세오류사항조회"), std::string::npos) << p;
        EXPECT_NE(text[p].find("페이지번호"), std::string::npos) << p;
        all += text[p];
    }
    for (int i : {1, 40})
        EXPECT_NE(all.find("[일련번호:" + std::to_string(100000 + i) + "]"), std::string::npos) << i;
    EXPECT_NE(all.find("40[주식등변동상황명세서]"), std::string::npos);

    // A second print takes the list of the second run.
    stock::ErrorList.clear();
    stock::ErrCount = 0;
    stock::UDF_InsertErrData("두 번째 실행의 오류");
    form.UDP_SetLines(stock::ErrorList);
    ASSERT_EQ(form.UDF_WritePdf(path), 1);
    const auto second = pdfPages(path.toStdString());
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NE(second[0].find("1두번째실행의오류"), std::string::npos) << second[0];
    EXPECT_EQ(second[0].find("일련번호"), std::string::npos);
}
