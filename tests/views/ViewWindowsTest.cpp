// The result windows over a small root: what their grids and boxes show and what they print.
#include "views/PrintForms.h"
#include "views/ViewFactory.h"
#include "views/fmErrViewF1.h"
#include "views/fmFineViewF1.h"
#include "views/fmSerchViewF1.h"

#include "tests/views/QtApp.h"
#include "tests/views/ViewFixture.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextEdit>

#include <memory>

#include "base/UserInterface.h"
#include "tools/harness/ScriptedUI.h"

using namespace zur::views;
using viewtest::Key;

namespace {

// A root plus a host that reads it and keeps the print forms the windows show.
struct Host : viewtest::ViewDb {
    std::vector<PrintForm> printed;
    int mode = 0;
    Host() {
        viewtest::app();
        ViewHost h;
        h.database = [this]() -> zur::Database& { return db; };
        h.docSelMode = [this] { return mode; };
        h.preview = [this](const PrintForm& f, QWidget*) { printed.push_back(f); };
        setViewHost(std::move(h));
    }
    ~Host() { setViewHost({}); }
};

QString cell(QTableWidget* g, int row, int col) {
    const QTableWidgetItem* item = g->item(row, col);
    return item ? item->text() : QString();
}

}  // namespace

TEST(ErrViewWindow, ListsReturnsShowsMessagesAndPrints) {
    Host h;
    const Key a1{"1111111111"}, a2{"1111111111", "1", "202401", "3"}, c{"3333333333"};
    h.header(a1, "가나상사", "1");
    h.header(a2, "가나상사", "1");
    h.error(a1, 2, "첫째");
    h.error(a1, 1, "영번째");
    h.error(a2, 3, "중간");
    h.error(c, 4, "머리없음");

    auto view = std::make_unique<TfmErrView>();
    EXPECT_EQ(fmErrView, view.get());
    EXPECT_FALSE(view->ErrDataChanged);
    QTableWidget* g = view->sg_ErrorData;
    ASSERT_EQ(g->rowCount(), 3);
    EXPECT_EQ(cell(g, 0, 0), "1");
    EXPECT_EQ(cell(g, 0, 1), QStringLiteral("가나상사"));
    EXPECT_EQ(cell(g, 0, 2), "111-11-11111");
    EXPECT_EQ(cell(g, 2, 1), "");
    EXPECT_EQ(view->re_Errorlist->toPlainText(), QStringLiteral("영번째\n\n첫째\n\n"));
    EXPECT_EQ(view->SelBusnid, "1111111111");
    EXPECT_TRUE(view->img_Print->isEnabled());
    EXPECT_TRUE(view->Img_PrintOne->isEnabled());

    g->setCurrentCell(2, 0);
    view->sg_ErrorDataClick();
    EXPECT_EQ(view->re_Errorlist->toPlainText(), QStringLiteral("머리없음\n\n"));
    EXPECT_EQ(view->SelBusnid, "3333333333");

    view->img_PrintClick();
    view->Img_PrintOneClick();
    ASSERT_EQ(h.printed.size(), 2u);
    EXPECT_EQ(h.printed[0].caption, QStringLiteral("법인세 변환 오류사항 조회"));
    EXPECT_EQ(h.printed[0].data.rowCount(), 4);
    EXPECT_EQ(h.printed[1].caption, QStringLiteral("법인세 변환 오류사항 조회(사업자)"));
    ASSERT_EQ(h.printed[1].data.rowCount(), 1);
    EXPECT_EQ(h.printed[1].data.value(0, "error_msg"), QStringLiteral("머리없음"));

    // A run in between: the main window marks the view and it reloads before showing.
    h.error(Key{"4444444444"}, 5, "새 오류");
    view->setProperty("ErrDataChanged", true);
    EXPECT_TRUE(view->ErrDataChanged);
    errViewBeforeShow(view.get());
    EXPECT_EQ(g->rowCount(), 4);
    EXPECT_FALSE(view->ErrDataChanged);
    view.reset();
    EXPECT_EQ(fmErrView, nullptr);
}

TEST(ErrViewWindow, NoErrorsShowOneCell) {
    Host h;
    h.header(Key{"2222222222"}, "다라물산", "2");
    TfmErrView view;
    QTableWidget* g = view.sg_ErrorData;
    ASSERT_EQ(g->rowCount(), 1);
    ASSERT_EQ(g->columnCount(), 1);
    EXPECT_EQ(cell(g, 0, 0), QStringLiteral("변환 오류가 없습니다."));
    EXPECT_FALSE(view.img_Print->isEnabled());
    EXPECT_FALSE(view.Img_PrintOne->isEnabled());
    view.sg_ErrorDataClick();
    EXPECT_EQ(view.SelBusnid, "");
    EXPECT_TRUE(view.re_Errorlist->toPlainText().isEmpty());
}

TEST(ErrViewWindow, NineteenReturnsNarrowTheLastColumn) {
    Host h;
    for (int i = 0; i < 19; ++i) h.error(Key{std::to_string(1000000000 + i)}, i + 1, "오류");
    TfmErrView view;
    EXPECT_EQ(view.sg_ErrorData->rowCount(), 19);
    EXPECT_EQ(view.sg_ErrorData->columnWidth(2), 98);
}

namespace {

struct FineHost : Host {
    Key g{"5555555555"}, r{"1111111111"};
    FineHost() {
        header(g, "마바상사");
        forms(g, {"A100", "A101", "A102", "A103", "A104"});
        row("bnak1751", g, ", ass_stdamt_tot, bal_bepay_tx_tot, revn", ", 1234567, 130000, 5000000");
        row("bnak1755", g, ", bal_bepay_tx, rfnd_corptx, offset_aft_pay_tx", ", 3000, 0, 777");
        header(r, "가나상사");
        forms(r, {"A100", "A101"});
        row("bnak1751", r, ", ass_stdamt_tot, bal_bepay_tx_tot", ", 500, 600");
        row("bnak1755", r, ", bal_bepay_tx, rfnd_corptx, offset_aft_pay_tx", ", 40, 5, 88");
    }
};

void setRange(TfmFineView& v, const char* y1, const char* m1, const char* d1, const char* y2, const char* m2,
              const char* d2) {
    v.cb_trans_yy_st->setCurrentText(y1);
    v.cb_trans_mm_st->setCurrentText(m1);
    v.cb_trans_dd_st->setCurrentText(d1);
    v.cb_trans_yy_ed->setCurrentText(y2);
    v.cb_trans_mm_ed->setCurrentText(m2);
    v.cb_trans_dd_ed->setCurrentText(d2);
}

}  // namespace

TEST(FineViewWindow, SearchFillsTheGridAndDetailShowsTheReturn) {
    FineHost h;
    TfmFineView view;
    // The year boxes offer the last six years; dates of the fixture lie in 2024.
    ASSERT_GE(view.cb_trans_yy_st->findText("2024"), 0);
    setRange(view, "2024", "3", "1", "2024", "3", "31");
    view.FormActivate();
    QTableWidget* g = view.sg_DataList;
    ASSERT_EQ(g->rowCount(), 2);
    ASSERT_EQ(g->columnCount(), 16);
    EXPECT_EQ(cell(g, 0, 1), QStringLiteral("가나상사"));
    EXPECT_EQ(cell(g, 1, 2), "555-55-55555");
    EXPECT_EQ(cell(g, 1, 3), "2023-12-31");
    EXPECT_EQ(cell(g, 1, 4), QStringLiteral("정기"));
    EXPECT_EQ(cell(g, 1, 5), QStringLiteral("4종"));
    EXPECT_EQ(cell(g, 1, 6), "1,234,567");
    EXPECT_EQ(cell(g, 1, 8), "3,000");
    EXPECT_EQ(cell(g, 0, 8), "88");      // refund asked: the offset
    EXPECT_EQ(cell(g, 1, 15), "1");
    EXPECT_TRUE(g->isColumnHidden(9));
    EXPECT_EQ(view.Panel5->text(), QStringLiteral("과세표준"));
    EXPECT_TRUE(view.Image4->isEnabled());

    view.Image4Click();
    ASSERT_EQ(h.printed.size(), 1u);
    EXPECT_EQ(h.printed[0].data.rowCount(), 2);
    EXPECT_EQ(view.TransDtFrom, "20240301");
    EXPECT_EQ(view.TransDtTo, "20240331");

    // The detail of the second row, as the double click hands it on.
    view.SelBusnid = "5555555555";
    view.SelReturnKey = {"1", "1", "202401", "1", "1", "1", "user01", "1"};
    TfmSerchView detail(&view);
    EXPECT_EQ(detail.Panel7->text(), QStringLiteral("마바상사"));
    EXPECT_EQ(detail.Panel9->text(), "2023-12-31");
    EXPECT_EQ(detail.Panel91->text(), QStringLiteral("(4종)"));
    EXPECT_EQ(detail.AmountPanels[0]->text(), "5,000,000");
    EXPECT_EQ(detail.AmountPanels[1]->text(), "1,234,567");
    EXPECT_EQ(detail.AmountPanels[7]->text(), "3,000");
    EXPECT_EQ(detail.Panel51->text(), QStringLiteral("농어촌특별세"));
    // Five forms: three rows, the last with its second half empty.
    ASSERT_EQ(detail.sg_doc01->rowCount(), 3);
    EXPECT_EQ(cell(detail.sg_doc01, 0, 0), "1");
    EXPECT_EQ(cell(detail.sg_doc01, 0, 2), "2");
    EXPECT_EQ(cell(detail.sg_doc01, 2, 0), "5");
    EXPECT_EQ(cell(detail.sg_doc01, 2, 2), "");
    detail.img_CurPrintClick();
    ASSERT_EQ(h.printed.size(), 2u);
    EXPECT_EQ(h.printed[1].caption, QStringLiteral("법인세 변환 상세조회"));
    EXPECT_EQ(h.printed[1].data.rowCount(), 3);
}

TEST(FineViewWindow, EmptyRangeAndDayBoxes) {
    FineHost h;
    TfmFineView view;
    setRange(view, "2024", "4", "1", "2024", "4", "30");
    view.Img_SearchClick();
    ASSERT_EQ(view.sg_DataList->columnCount(), 1);
    EXPECT_EQ(cell(view.sg_DataList, 0, 0), QStringLiteral("변환 자료가 없습니다."));
    EXPECT_FALSE(view.Image4->isEnabled());
    view.sg_DataListDblClick();   // ignored without data
    EXPECT_EQ(view.SelBusnid, "");

    // February of a leap year offers 29 days, the first one selected.
    view.cb_trans_yy_st->setCurrentText("2024");
    view.cb_trans_mm_st->setCurrentText("2");
    EXPECT_EQ(view.cb_trans_dd_st->count(), 29);
    EXPECT_EQ(view.cb_trans_dd_st->currentText(), "1");

    h.mode = 1;
    view.FormActivate();
    EXPECT_EQ(view.Panel5->text(), QStringLiteral("중간예납세액"));
}

TEST(FineViewWindow, LoadsWhenItsFrameBecomesActive) {
    FineHost h;
    QMdiArea area;
    auto* view = new TfmFineView;
    setRange(*view, "2024", "3", "1", "2024", "3", "31");
    QMdiSubWindow* sub = area.addSubWindow(view);
    area.show();
    sub->show();
    area.setActiveSubWindow(sub);
    QApplication::processEvents();
    EXPECT_EQ(view->sg_DataList->rowCount(), 2);
    EXPECT_TRUE(sub->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(sub->isVisible());

    // Another return arrives; the list is read again when the frame is activated again.
    const Key k{"9999999999"};
    h.header(k, "새법인");
    h.forms(k, {"A100"});
    h.row("bnak1751", k, ", ass_stdamt_tot", ", 1");
    auto* other = area.addSubWindow(new QWidget);
    other->show();
    area.setActiveSubWindow(other);
    area.setActiveSubWindow(sub);
    QApplication::processEvents();
    EXPECT_EQ(view->sg_DataList->rowCount(), 3);
}

TEST(ReturnDetailWindow, FifteenRowsOfFormsNarrowTheLastColumn) {
    struct Case { int forms, rows, lastWidth; };
    for (const Case& c : {Case{28, 14, 378}, Case{29, 15, 362}}) {
        FineHost h;
        const Key k{"9999999999"};
        h.header(k, "서식많은법인");
        std::vector<std::string> codes;
        for (int i = 1; i <= c.forms; ++i) {
            const std::string code = "T" + std::to_string(100 + i);
            h.exec("insert into dcltables (table_id, table_pk, data_gb, docum_cd, table_nm) values ('x" + code +
                   "', 'user_id', '83', '" + code + "', '서식" + code + "')");
            codes.push_back(code);
        }
        h.forms(k, codes);
        h.row("bnak1751", k, ", ass_stdamt_tot", ", 1");
        TfmFineView view;
        view.SelBusnid = "9999999999";
        view.SelReturnKey = {"1", "1", "202401", "1", "1", "1", "user01", "1"};
        TfmSerchView detail(&view);
        EXPECT_EQ(detail.sg_doc01->rowCount(), c.rows) << c.forms;
        EXPECT_EQ(detail.sg_doc01->columnWidth(3), c.lastWidth) << c.forms;
    }
}

TEST(FineViewWindow, InterimTableWithoutItsColumnsShowsANoticeNotAFailure) {
    FineHost h;
    h.exec("drop table bnak1852");
    h.exec("create table bnak1852 (raw_data TEXT, " + std::string(
           "txtp_cd TEXT, ass_yymm_fr TEXT, resid_busnid TEXT, rtn_tp TEXT, rtn_serial_no INTEGER,"
           " serial_no INTEGER, txpayer_tp TEXT, user_id TEXT)"));
    TfmFineView view;
    setRange(view, "2024", "1", "1", "2024", "12", "31");
    h.mode = 1;
    ASSERT_NO_THROW(view.FormActivate());
    EXPECT_EQ(cell(view.sg_DataList, 0, 0), QStringLiteral("변환 자료가 없습니다."));
    EXPECT_FALSE(view.lb_Notice->isHidden());
    EXPECT_TRUE(view.lb_Notice->text().contains(QStringLiteral("중간예납(직전년도)")));
    h.mode = 0;
    view.FormActivate();
    EXPECT_TRUE(view.lb_Notice->isHidden());   // the annual kinds can all be read
    EXPECT_EQ(view.sg_DataList->rowCount(), 2);
}

// The selected business is marked in the list, so that the person sees whose messages are
// shown beside it; the other rows stay white.
TEST(ErrViewWindow, SelectedBusinessIsMarked) {
    Host h;
    const Key a{"1111111111"}, b{"2222222222"};
    h.header(a, "가나상사");
    h.header(b, "다라상사");
    h.error(a, 1, "하나");
    h.error(b, 2, "둘");
    TfmErrView view;
    view.resize(900, 600);
    view.show();
    QTableWidget* g = view.sg_ErrorData;
    g->setCurrentCell(1, 0);
    QApplication::processEvents();
    const QImage shot = g->viewport()->grab().toImage();
    const QColor marked = g->palette().color(QPalette::Active, QPalette::Highlight);
    // A point of each row left of its number (the text is centred).
    const int x = 3, y0 = g->rowViewportPosition(0) + 3, y1 = g->rowViewportPosition(1) + 3;
    EXPECT_EQ(QColor(shot.pixel(x, y1)), marked);
    EXPECT_EQ(QColor(shot.pixel(x, y0)), QColor(Qt::white));
    EXPECT_EQ(view.re_Errorlist->toPlainText(), QStringLiteral("둘\n\n"));
}

// At the size of the design every shown column fits the list: no sideways scrolling that
// would part the columns from their headings, and no column of the return's key or kind.
TEST(FineViewWindow, ShownColumnsFitWithoutSidewaysScrolling) {
    FineHost h;
    TfmFineView view;
    view.resize(1024 - 150 - 10, 700);
    view.show();
    setRange(view, "2024", "3", "1", "2024", "3", "31");
    view.Img_SearchClick();
    QApplication::processEvents();
    QTableWidget* g = view.sg_DataList;
    ASSERT_EQ(g->columnCount(), 16);
    int shown = 0;
    for (int c = 0; c < g->columnCount(); ++c)
        if (!g->isColumnHidden(c)) shown += g->columnWidth(c);
    EXPECT_EQ(shown, 33 + 183 + 78 + 64 + 51 + 43 + 117 + 115 + 134);
    EXPECT_LE(shown, g->viewport()->width());
    for (int c = 9; c <= 15; ++c) EXPECT_TRUE(g->isColumnHidden(c)) << c;
    EXPECT_FALSE(g->horizontalScrollBar()->isVisible());
}

// Returns converted after midnight: when the view comes back on a later day, the end of the
// range it was given moves to that day; an end the person chose stays.
TEST(FineViewWindow, EndOfTheRangeFollowsTheDayWhenShownAgain) {
    FineHost h;
    // A clock the test moves on.
    struct Clock : QuietUserInterface {
        std::time_t at = 0;
        std::time_t now() override { return at; }
    } clock;
    clock.at = UDF_LocalTime(2024, 3, 31, 23, 50);
    setUserInterface(&clock);
    TfmFineView view;
    view.FormActivate();
    EXPECT_EQ(view.TransDtTo, "20240331");
    const Key late{"7777777777"};
    h.header(late, "자정넘어", "2", "20240401");
    h.forms(late, {"A100"});
    h.row("bnak1751", late, ", ass_stdamt_tot", ", 1");

    clock.at = UDF_LocalTime(2024, 4, 1, 0, 10);
    view.FormActivate();
    EXPECT_EQ(view.TransDtFrom, "20240331");
    EXPECT_EQ(view.TransDtTo, "20240401");
    ASSERT_EQ(view.sg_DataList->rowCount(), 1);
    EXPECT_EQ(cell(view.sg_DataList, 0, 1), QStringLiteral("자정넘어"));

    // On a new year the year boxes offer it; the start keeps its year.
    clock.at = UDF_LocalTime(2025, 1, 1, 9, 0);
    view.FormActivate();
    EXPECT_EQ(view.TransDtFrom, "20240331");
    EXPECT_EQ(view.TransDtTo, "20250101");
    // An end chosen by hand stays where it is.
    view.cb_trans_dd_ed->setCurrentText("2");
    clock.at = UDF_LocalTime(2025, 1, 3, 9, 0);
    view.FormActivate();
    EXPECT_EQ(view.TransDtTo, "20250102");
    setUserInterface(nullptr);
}
