// The main window: child windows by form name, the notices window, the close question, the
// filing page and the stock verifier.
#include "base/Config.h"
#include "convmain/ChildForms.h"
#include "widgets/GridDraw.h"
#include "base/Launch.h"
#include "base/comvar.h"
#include "widgets/Application.h"
#include "widgets/PictureButton.h"
#include "convmain/fmAlarmF1.h"
#include "convmain/fmMainF1.h"
#include "convmain/fmSelFileF1.h"
#include "tests/forms/ProgramFixture.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QRadioButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <chrono>
#include <thread>

namespace {

struct ProgramEnded {
    int status;
};

class MainWindowTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        if (HasFatalFailure()) return;
        savedEnd_ = UDP_ProgramEnd;
        UDP_ProgramEnd = [](int status) { throw ProgramEnded{status}; };
        main_ = new TfmMain;
    }
    void TearDown() override {
        AskOnClose = false;
        delete main_;
        UDP_ProgramEnd = savedEnd_;
        FormsTest::TearDown();
    }

    int openChildren(const QString& name) const {
        int n = 0;
        for (QMdiSubWindow* sub : main_->mdi->subWindowList())
            if (sub->widget() && sub->widget()->objectName().compare(name, Qt::CaseInsensitive) == 0) ++n;
        return n;
    }

    TfmMain* main_ = nullptr;
    void (*savedEnd_)(int) = nullptr;
};

}  // namespace

TEST_F(MainWindowTest, ChildWindowIsCreatedOnceAndComesBackReloadedOnlyAfterARun) {
    int created = 0, reloaded = 0;
    registerChildForm("fmErrView", {[&created](QWidget* parent) -> QWidget* {
                                        ++created;
                                        auto* w = new QWidget(parent);
                                        w->setObjectName("fmErrView");
                                        return w;
                                    },
                                    [&reloaded](QWidget* open) {
                                        if (open->property("ErrDataChanged").toBool()) ++reloaded;
                                        open->setProperty("ErrDataChanged", false);
                                    }});
    main_->img_ErrDataClick();
    main_->img_ErrDataClick();
    EXPECT_EQ(created, 1);
    EXPECT_EQ(reloaded, 0);
    EXPECT_EQ(openChildren("fmErrView"), 1);

    main_->UDP_ErrDataChanged();   // what a conversion run does
    main_->img_ErrDataClick();
    EXPECT_EQ(created, 1);
    EXPECT_EQ(reloaded, 1);

    // Names compare without regard to case; a closed window is made anew.
    EXPECT_EQ(main_->UDP_ChildFormCreate("FMERRVIEW", *childFormClass("fmerrview")), main_->UDF_OpenChild("fmErrView"));
    main_->UDF_OpenChild("fmErrView")->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(openChildren("fmErrView"), 0);
    main_->img_ErrDataClick();
    EXPECT_EQ(created, 2);
    registerChildForm("fmErrView", {});
}

TEST_F(MainWindowTest, ShowOpensTheConversionWindowAndTheNoticesUnlessSwitchedOff) {
    struct Case { const char* always; bool notices; };
    for (const Case& c : {Case{"1", true}, Case{" 0 ", false}, Case{"", true}}) {
        SCOPED_TRACE(c.always);
        delete main_;
        main_ = new TfmMain;
        UDF_PutINI("Notice", "always_open", c.always);
        main_->FormShow();
        EXPECT_EQ(openChildren("fmSelFile"), 1);
        EXPECT_EQ(main_->fmAlarm != nullptr, c.notices);
        EXPECT_TRUE(main_->MenuEntries[3]->isEnabled());   // the filing page has an address
    }
}

TEST_F(MainWindowTest, NoticesWindowSwitchedOffByItsCheckBox) {
    auto* alarm = new TfmAlarmF1(main_);
    EXPECT_TRUE(alarm->panelOpen(0));
    EXPECT_FALSE(alarm->panelOpen(1));
    alarm->togglePanel(1);
    alarm->togglePanel(0);
    EXPECT_TRUE(alarm->panelOpen(1));
    EXPECT_FALSE(alarm->panelOpen(0));

    alarm->cb_AlarmOff->setChecked(true);
    alarm->show();
    alarm->close();
    EXPECT_EQ(AlarmOffFg, "Y");
    EXPECT_EQ(UDF_GetINI("Notice", "always_open"), "0");
    AlarmOffFg.clear();
}

TEST_F(MainWindowTest, CloseQuestionDecides) {
    main_->show();
    askAnswer_ = QMessageBox::Cancel;
    EXPECT_FALSE(main_->close());
    EXPECT_TRUE(main_->isVisible());
    ASSERT_EQ(asked_.size(), 1u);
    EXPECT_NE(asked_[0].find("실행 중인 변환프로그램을 종료하시겠습니까 ?"), std::string::npos);

    AskOnClose = false;
    main_->UDP_MenuEnable(false);   // a run works
    EXPECT_FALSE(main_->close());
    EXPECT_TRUE(main_->isVisible());
    main_->UDP_MenuEnable(true);
    EXPECT_TRUE(main_->close());
    EXPECT_EQ(asked_.size(), 1u);
}

TEST_F(MainWindowTest, FilingPageOpensOnlyWebAndFileAddresses) {
    struct Case { const char* url; bool ok; };
    for (const Case& c : {Case{"https://nurilo.daonone.example/", true}, Case{"HTTP://host/x", true},
                          Case{"file:///tmp/help/index.html", true}, Case{"ftp://host/", false},
                          Case{"javascript:alert(1)", false}, Case{"/usr/bin/xterm", false},
                          Case{"https://", false}, Case{"", false}}) {
        EXPECT_EQ(UDF_IsOpenableAddress(c.url), c.ok) << c.url;
    }
    main_->show();
    TransURL = "ftp://nurilo.daonone.example/";
    main_->img_SendDataClick();
    EXPECT_TRUE(main_->isVisible());
    EXPECT_TRUE(shown("누리로 신고 페이지를 열 수 없습니다."));
    EXPECT_TRUE(asked_.empty());
}

TEST_F(MainWindowTest, MissingStockVerifierEndsTheProgramAfterItsMessage) {
    for (const char* name : {"stockcheck", "../zov_ovev/stockcheck", ""}) {
        SCOPED_TRACE(name);
        person_.boxes.clear();
        UDF_PutINI("SW", "filename3", name);
        if (std::string(name) == "../zov_ovev/stockcheck") touch(root_.client() / "stockcheck");
        try {
            main_->img_StockConvClick();
            ADD_FAILURE() << "the program did not end";
        } catch (const ProgramEnded& e) {
            EXPECT_EQ(e.status, 1);
        }
        ASSERT_EQ(person_.boxes.size(), 1u);
        EXPECT_EQ(person_.boxes[0].text, "주식매체 오류검증 화일이 없습니다.\r\r변환프로그램을 다시 실행하시고, "
                                         "[최신버전확인]버튼을 클릭하여 주십시오.");
        fs::remove(root_.client() / "stockcheck");
    }
}

TEST_F(MainWindowTest, StockVerifierStartsByPathAndTheMainWindowCloses) {
    const fs::path mark = root_.root() / "started";
    touch(root_.client() / "stockcheck", "#!/bin/sh\necho \"$#\" > '" + mark.string() + "'\n");
    fs::permissions(root_.client() / "stockcheck", fs::perms::owner_all);
    UDF_PutINI("SW", "filename3", "stockcheck");
    main_->show();
    main_->img_StockConvClick();
    EXPECT_FALSE(main_->isVisible());
    for (int i = 0; i < 100 && !fs::exists(mark); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(readFile(mark), "0\n");   // started without arguments
}

TEST(GridDrawCell, TextOriginPerAlign) {
    struct Case { int align; int textWidth; QPoint at; };
    const QRect cell(10, 20, 100, 30);   // right edge 110, bottom edge 50
    for (const Case& c : {Case{0, 40, {15, 28}}, Case{1, 40, {40, 28}}, Case{2, 40, {64, 28}},
                          Case{1, 101, {10, 28}}, Case{2, 150, {-46, 28}}, Case{7, 40, {15, 28}}}) {
        EXPECT_EQ(UDF_GridTextOrigin(cell, c.textWidth, 14, c.align), c.at) << c.align << " " << c.textWidth;
    }
}

namespace {

// The names of the widgets that Tab reaches from the window's first stop, in order, once
// around the window (a key press through the application, as the keyboard does).
std::vector<std::string> tabStops(QWidget* window, QWidget* first) {
    window->activateWindow();
    QApplication::setActiveWindow(window);
    first->setFocus(Qt::TabFocusReason);
    std::vector<std::string> names;
    for (int i = 0; i < 60; ++i) {
        QWidget* w = QApplication::focusWidget();
        if (!w) break;
        const std::string name = w->objectName().toStdString();
        if (!names.empty() && w == first) break;
        names.push_back(name.empty() ? w->metaObject()->className() : name);
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(w, &tab);
    }
    return names;
}

bool pressed(QWidget* w, int key) {
    bool clicked = false;
    auto* b = qobject_cast<PictureButton*>(w);
    const auto c = QObject::connect(b, &PictureButton::clicked, [&clicked] { clicked = true; });
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Space ? " " : "\r");
    QApplication::sendEvent(w, &press);
    QObject::disconnect(c);
    return clicked;
}

}  // namespace

// Every picture button is reached by Tab, in the order of the window, and Enter or Space
// press it; a disabled one is passed over.
TEST_F(MainWindowTest, EveryButtonIsReachedByTabAndPressedByEnterOrSpace) {
    UDF_PutINI("Notice", "always_open", "0");
    main_->show();
    main_->FormShow();
    auto* sel = qobject_cast<TfmSelFile*>(main_->UDF_OpenChild("fmSelFile"));
    ASSERT_NE(sel, nullptr);
    const std::vector<std::string> stops = tabStops(main_, main_->MenuEntries[0]);
    // The menu, then the child window in front, then round to the menu; the convert button
    // waits for a selected file.
    const std::vector<std::string> buttons = {"img_SelFile", "img_ErrData", "img_FineData", "img_SendData",
                                              "img_StockConv", "img_Exit", "img_Exit_Del", "rb_doc_sel_0",
                                              "img_Directory", "img_Refresh", "img_SearchFile", "lb_FileList",
                                              "Img_SelectAll", "sg_TransResult", "img_Next"};
    EXPECT_EQ(stops, buttons);

    for (PictureButton* b : {main_->MenuEntries[0], sel->Img_SelectAll})
        for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) EXPECT_TRUE(pressed(b, key)) << key;
    sel->img_Convert->setActive(false);
    EXPECT_FALSE(pressed(sel->img_Convert, Qt::Key_Return));
    // The kind of return takes the focus the window gives its selection panel.
    sel->rb_doc_sel_1->click();
    EXPECT_EQ(QApplication::focusWidget(), sel->rb_doc_sel_1);
}

// A window of the design's size where the screen's free area holds it, else what it holds.
TEST(FittedSize, DesignWhereItFitsElseTheFreeArea) {
    const QSize design(1024, 750), frame(8, 38);
    EXPECT_EQ(UDF_FittedSize(design, QSize(1280, 994), frame), design);      // 1280x1024 with a panel
    EXPECT_EQ(UDF_FittedSize(design, QSize(1366, 738), frame), QSize(1024, 700));  // 1366x768
    EXPECT_EQ(UDF_FittedSize(design, QSize(853, 683), frame), QSize(845, 645));    // 1280x1024 at 1.5x
    EXPECT_EQ(UDF_FittedSize(design, QSize(640, 512), frame), QSize(632, 474));    // 1280x1024 at 2x
}

// On a screen smaller than the design (the test screen is 800 x 800) the main window fits
// the free area, centred, and its client area keeps its smallest working size and scrolls.
TEST_F(MainWindowTest, MainWindowFitsASmallerScreenAndItsClientScrolls) {
    UDP_DesktopStart();
    UDF_PutINI("Notice", "always_open", "0");
    main_->show();
    main_->FormShow();
    QApplication::processEvents();
    const QRect area = main_->screen()->availableGeometry();
    ASSERT_LT(area.width(), MainWidth);
    EXPECT_EQ(main_->width(), area.width() - 8);
    EXPECT_EQ(main_->height(), std::min(MainHeight, area.height() - 38));
    EXPECT_NEAR(main_->geometry().center().x(), area.center().x(), 8);
    EXPECT_EQ(main_->UDF_ClientWidth(), MainWidth);
    EXPECT_GE(main_->UDF_ClientHeight(), MinClientHeight);
    auto* scroller = qobject_cast<QScrollArea*>(main_->centralWidget());
    ASSERT_NE(scroller, nullptr);
    EXPECT_TRUE(scroller->horizontalScrollBar()->isVisible());
    // The conversion window has the client's size beside the menu, as designed.
    QWidget* sel = main_->UDF_OpenChild("fmSelFile");
    ASSERT_NE(sel, nullptr);
    EXPECT_GE(sel->width(), MainWidth - main_->UDF_LeftMenuWidth() - 4);
    // Child windows carry the programs' icon, not Qt's.
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    EXPECT_EQ(sel->parentWidget()->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}
