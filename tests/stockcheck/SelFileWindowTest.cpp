// The main window of the stock verifier: its start, the listing and the selection.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QListWidget>
#include <QMouseEvent>

#include "base/DataSource.h"
#include "stockcheck/fmSelFile.h"
#include "tests/stockcheck/StockFixture.h"
#include "tests/views/QtApp.h"
#include "widgets/Application.h"
#include "widgets/PictureButton.h"
#include "widgets/QtText.h"

using namespace stocktest;

namespace {

// Each test starts from a client folder holding the shipped configuration, the verfetch file, a
// registered alias and four data files; readme.txt fails the stock file-name rule, so the window
// lists the other three.
class WindowTest : public StockTest {
protected:
    void SetUp() override {
        viewtest::app();
        StockTest::SetUp();
        // Binary mode copies the shipped configuration byte for byte, so the configuration check
        // reads exactly what is shipped.
        std::ifstream f(TestRoot::sourceDir() / "data" / "config" / "divuze_ror.ini", std::ios::binary);
        writeFile(root_.client() / "divuze_ror.ini",
                  std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()));
        // Without verfetch the configuration check returns status 5 and start-up shows a notice
        // (see StartupTest), so the file is written to keep the window tests free of that box.
        writeFile(root_.client() / "verfetch", "x");
        // UDF_Create_Alias returns an empty string on success; without an alias the version and
        // updater tests are skipped.
        ASSERT_EQ(UDF_Create_Alias(), "");
        for (const char* n : {"Y1238112.345", "X1238112.345", "X9998112.000", "readme.txt"})
            writeFile(root_.client() / "data" / n, "A");
    }
    // A click (or a double click) of the mouse on a row of the list.
    static void click(QListWidget* l, int row, bool twice = false) {
        // The centre of the row's rectangle is in viewport coordinates, and the events go to the
        // viewport, because that is where the list view takes its mouse input.
        const QPointF at = l->visualItemRect(l->item(row)).center();
        const QPointF global = l->viewport()->mapToGlobal(at);
        // The press carries LeftButton in its button state and the release carries NoButton,
        // matching what Qt reports once the button is up.
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(t, at, global, Qt::LeftButton, t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
            QApplication::sendEvent(l->viewport(), &e);
        }
        // Qt delivers a double click as press, release, double-click, release; the first pair has
        // already been sent, so only the last two events follow.
        if (!twice) return;
        QMouseEvent d(QEvent::MouseButtonDblClick, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(l->viewport(), &d);
        QMouseEvent r(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(l->viewport(), &r);
    }
};

}  // namespace

TEST_F(WindowTest, StartListsTheStockFilesAndPlainClicksToggle) {
    stock::TfmSelFile w;
    ASSERT_TRUE(w.FormCreate());
    EXPECT_EQ(ss(w.windowTitle()), "주식등변동상황명세서 전산매체 제출대상자 PC용 검증프로그램[Version : " + ProgVer + "]");
    w.show();
    w.FormShow();
    // The three names that pass the rule appear sorted with X before Y, so X9998112.000 takes the
    // middle row.
    ASSERT_EQ(w.lb_FileList->count(), 3);
    EXPECT_EQ(ss(w.lb_FileList->item(0)->text()), "X1238112.345");
    EXPECT_EQ(ss(w.lb_FileList->item(2)->text()), "Y1238112.345");
    // Nothing is selected yet, so the convert button starts disabled.
    EXPECT_FALSE(w.img_Convert->isEnabled());

    // Plain clicks without Ctrl or Shift add to the selection instead of replacing it: rows 0 and
    // 2 end up selected together and the counter reads 2.
    click(w.lb_FileList, 0);
    click(w.lb_FileList, 2);
    EXPECT_EQ(ss(w.lb_count->text()), "2");
    EXPECT_TRUE(w.img_Convert->isEnabled());
    // A plain click on a row that is already selected clears it again, leaving only row 0.
    click(w.lb_FileList, 2);
    EXPECT_EQ(ss(w.lb_count->text()), "1");
    // After the double click on row 1, the test expects the counter to read 0 and the convert
    // button to be disabled again.
    click(w.lb_FileList, 1, true);
    EXPECT_EQ(ss(w.lb_count->text()), "0");
    EXPECT_FALSE(w.img_Convert->isEnabled());
}

TEST_F(WindowTest, AFileOutsideTheNameRuleLeavesTheListEmpty) {
    stock::TfmSelFile w;
    ASSERT_TRUE(w.FormCreate());
    // A name outside the rule empties the list and shows exactly one information box.
    w.UDP_FileChosen((root_.client() / "data" / "readme.txt").string());
    EXPECT_EQ(w.lb_FileList->count(), 0);
    ASSERT_EQ(person_.infos.size(), 1u);
    EXPECT_EQ(person_.infos[0], "선택하신 화일은 주식매체 오류검증 대상화일명이 아닙니다.\r\r다시 선택하여 주십시오.");
    // A name that passes the rule fills the list (one row here) and sets DataPath to the file's
    // folder with a trailing slash.
    w.UDP_FileChosen((root_.client() / "data" / "X9998112.000").string());
    ASSERT_EQ(w.lb_FileList->count(), 1);
    EXPECT_EQ(DataPath, (root_.client() / "data").string() + "/");
}

// On the desktop: Qt's dialogs in Korean as convmain's, the window centred on the screen and
// no larger than its free area, the folder in a box as wide as the list, the verify button
// with its own picture, and every button reached by Tab.
TEST_F(WindowTest, WindowFitsTheScreenShowsTheFolderAndItsOwnButtons) {
    // The window loads its button pictures from the client's bmp folder, so the shipped gifs are
    // copied there first.
    for (const auto& e : fs::directory_iterator(TestRoot::sourceDir() / "data" / "bmp"))
        if (e.path().extension() == ".gif") fs::copy_file(e.path(), root_.client() / "bmp" / e.path().filename());
    // The Korean translation checks run only when the desktop start reports success; an
    // untranslated source text would come back unchanged.
    if (UDP_DesktopStart()) {
        EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), "Look in:");
        EXPECT_NE(QCoreApplication::translate("QPrintPreviewDialog", "Print"), "Print");
    }
    stock::TfmSelFile w;
    ASSERT_TRUE(w.FormCreate());
    w.show();
    w.FormShow();
    // Pending show and layout events run first, so the geometry read below is final.
    QApplication::processEvents();

    const QRect area = w.screen()->availableGeometry();
    // The expected height is the smaller of 690 and the free height minus 38. For example, a free
    // height of 1040 gives 690, and a free height of 700 gives 662.
    EXPECT_LE(w.width(), std::min(795, area.width()));
    EXPECT_LE(w.height(), std::min(690, area.height()));
    EXPECT_EQ(w.height(), std::min(690, area.height() - 38));
    // The window's centre may sit up to 8 pixels from the centre of the free area.
    EXPECT_NEAR(w.geometry().center().x(), area.center().x(), 8);
    EXPECT_GE(w.eb_SearchPath->width(), w.lb_FileList->width() - 2);
    EXPECT_GE(w.eb_SearchPath->width(), 300);

    const QImage verify(QString::fromStdString((root_.client() / "bmp" / "btn_verify.gif").string()));
    ASSERT_FALSE(verify.isNull());
    // Converting both images to ARGB32 makes the comparison depend only on the pixels, not on the
    // format each loader chose.
    EXPECT_EQ(w.img_Convert->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
              verify.convertToFormat(QImage::Format_ARGB32));

    // The convert button is disabled while nothing is selected, and a disabled widget takes no Tab
    // focus, so a row is selected to keep it in the chain.
    w.lb_FileList->item(0)->setSelected(true);
    // Qt moves keyboard focus only inside the active window, so the window is made active before
    // focus is set.
    QApplication::setActiveWindow(&w);
    w.eb_SearchPath->setFocus(Qt::TabFocusReason);
    std::vector<std::string> stops;
    // Nine stops cover the eight focusable widgets and return to the first, proving that the Tab
    // chain wraps around.
    for (int i = 0; i < 9; ++i) {
        QWidget* at = QApplication::focusWidget();
        ASSERT_NE(at, nullptr);
        stops.push_back(ss(at->objectName()));
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(at, &tab);
    }
    EXPECT_EQ(stops, (std::vector<std::string>{"eb_SearchPath", "img_Directory", "img_Refresh", "img_SearchFile",
                                               "lb_FileList", "img_Convert", "img_Close", "re_Errorlist",
                                               "eb_SearchPath"}));
}
