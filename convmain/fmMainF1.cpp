// Main window.
#include "convmain/fmMainF1.h"

#include "base/Config.h"
#include "base/DataSource.h"
#include "base/LibBox.h"
#include "run/TransResult.h"
#include "base/UserInterface.h"
#include "base/comvar.h"
#include "base/diverDB.h"
#include "widgets/Application.h"
#include "widgets/FormBoxes.h"
#include "base/Launch.h"
#include "base/PersonalData.h"
#include "widgets/PictureButton.h"
#include "widgets/QtText.h"
#include "widgets/QtUserInterface.h"
#include "widgets/fmGaugeF1.h"
#include "convmain/fmAlarmF1.h"
#include "convmain/fmSelFileF1.h"
#include "convmain/frmFileDelete.h"
#include "platform/Text.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

#include <chrono>
#include <future>

// The constructor sets this, and the destructor clears it only when it still points at the window
// being destroyed.
TfmMain* fmMain = nullptr;
// Cleared before closing once the exit has already been settled (stock verifier missing, or
// personal data deleted or unusable), so closeEvent does not ask again.
bool AskOnClose = true;
// Each stem takes a suffix: "b" for the selected picture and "a" for the normal one.
const std::array<std::string, 4> MenuFiles = {"\\menu100", "\\menu200", "\\menu300", "\\menu400"};

namespace {

// This gives an empty, centred label; setPicture fills it in later.
QLabel* picture(const char* name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// On success the label is fixed to the picture's size. On failure it shows the alternative text
// and keeps its layout size.
void setPicture(QLabel* l, const std::string& stem, const char* alt) {
    QPixmap p = UDF_LoadPicture(stem);
    if (p.isNull()) {
        l->setText(qs(alt));
        return;
    }
    l->setPixmap(p);
    l->setFixedSize(p.size());
}

// The indexes match MenuEntries and MenuFiles, so entry i always falls back to MenuAlt[i].
const char* const MenuAlt[4] = {"신고서 변환", "오류자료 조회", "정상자료 조회", "누리로 신고하기"};

}  // namespace

// The walk starts after root and follows the focus chain until it comes back to root or the chain
// ends. A widget with a focus proxy is skipped, because its focus goes to the proxy, which appears
// in the chain on its own. Hidden and disabled widgets are skipped too, so the hidden help button
// is never a stop.
std::vector<QWidget*> UDF_TabStops(QWidget* root) {
    std::vector<QWidget*> stops;
    for (QWidget* w = root->nextInFocusChain(); w && w != root; w = w->nextInFocusChain())
        if (root->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(root) &&
            !w->focusProxy())
            stops.push_back(w);
    return stops;
}

// main_ is a QPointer, so it is null once the main window is gone, and the frame then falls back
// to Qt's own Tab order.
TChildFrame::TChildFrame(TfmMain* main) : main_(main) {}

// A child window is a focus scope of its own: Tab would go round it for ever. Past its last
// stop (or before its first) the focus goes back to the menu.
bool TChildFrame::focusNextPrevChild(bool next) {
    const std::vector<QWidget*> stops = UDF_TabStops(this);
    QWidget* at = QApplication::focusWidget();
    // Tab on the child's last stop goes to the menu's first stop (UDP_FocusMenu(true)). Shift+Tab
    // on its first stop goes to the menu's last stop. A child with no stops is left to Qt.
    if (main_ && !stops.empty() && at == (next ? stops.back() : stops.front())) {
        main_->UDP_FocusMenu(next);
        return true;
    }
    return QMdiSubWindow::focusNextPrevChild(next);
}

bool UDF_OpenPage(const std::string& url) {
    // The address is screened before it ever reaches the desktop's handler.
    if (!UDF_IsOpenableAddress(url)) return false;
    return QDesktopServices::openUrl(QUrl(qs(url)));
}

// The global pointer is set first, so code that runs while the window is built can already reach
// it through fmMain.
TfmMain::TfmMain(QWidget* parent) : QMainWindow(parent) {
    fmMain = this;
    setObjectName("fmMain");

    auto* central = new QWidget(this);
    pn_LeftMenu = new QWidget(central);
    pn_LeftMenu->setObjectName("pn_LeftMenu");
    pn_LeftMenu->setFixedWidth(150);
    pn_LeftMenu->setAutoFillBackground(true);
    QPalette pal = pn_LeftMenu->palette();
    pal.setColor(QPalette::Window, QColor("#eef3fa"));
    pn_LeftMenu->setPalette(pal);

    auto* title = picture("img_Title", pn_LeftMenu);
    setPicture(title, "title", "법인세 전자신고 변환");
    const char* entryNames[4] = {"img_SelFile", "img_ErrData", "img_FineData", "img_SendData"};
    for (int i = 0; i < 4; ++i)
        MenuEntries[static_cast<size_t>(i)] = new PictureButton(entryNames[i], pn_LeftMenu);
    const char* sectionNames[3] = {"img_Title1", "img_Title2", "img_Title4"};
    for (int i = 0; i < 3; ++i)
        sectionTitles_[static_cast<size_t>(i)] = picture(sectionNames[i], pn_LeftMenu);
    auto* stockTitle = picture("img_StockTitle", pn_LeftMenu);
    setPicture(stockTitle, "menu500t", "주식매체");
    img_StockConv = new PictureButton("img_StockConv", pn_LeftMenu);
    if (!img_StockConv->loadPicture("menu500a")) img_StockConv->setAltText(qs("주식매체 오류검증"));
    img_Help = new PictureButton("img_Help", pn_LeftMenu);
    // The help button stays hidden. Its picture is still loaded in UDP_MenuImageLoad.
    img_Help->hide();
    img_Exit = new PictureButton("img_Exit", pn_LeftMenu);
    if (!img_Exit->loadPicture("menu_exit")) img_Exit->setAltText(qs("종료"));
    img_Exit_Del = new PictureButton("img_Exit_Del", pn_LeftMenu);
    if (!img_Exit_Del->loadPicture("menu_exitdel")) img_Exit_Del->setAltText(qs("PC신고자료 삭제"));

    auto* menu = new QVBoxLayout(pn_LeftMenu);
    menu->setContentsMargins(0, 0, 0, 0);
    menu->setSpacing(2);
    menu->addWidget(title);
    menu->addSpacing(6);
    menu->addWidget(sectionTitles_[0]);
    menu->addWidget(MenuEntries[0]);
    menu->addSpacing(6);
    menu->addWidget(sectionTitles_[1]);
    menu->addWidget(MenuEntries[1]);
    menu->addWidget(MenuEntries[2]);
    menu->addSpacing(6);
    menu->addWidget(sectionTitles_[2]);
    menu->addWidget(MenuEntries[3]);
    menu->addSpacing(6);
    menu->addWidget(stockTitle);
    menu->addWidget(img_StockConv);
    menu->addStretch();
    menu->addWidget(img_Help);
    menu->addWidget(img_Exit);
    menu->addWidget(img_Exit_Del);
    menu->addSpacing(4);

    // Every child window lives in this area, each inside a TChildFrame.
    mdi = new QMdiArea(central);
    mdi->setBackground(QColor("#dfe6f0"));
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pn_LeftMenu);
    layout->addWidget(mdi, 1);
    // On a screen whose free area is smaller than the window's design the window is made
    // smaller, and what it cannot show at its smallest working size scrolls.
    pn_Client = central;
    // The scroll area resizes the client panel along with the window, but never below this size.
    // Below it, scroll bars appear.
    pn_Client->setMinimumSize(MainWidth, MinClientHeight);
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName("sb_Client");
    scroller->setFrameShape(QFrame::NoFrame);
    // The scroll area takes no focus, so it never becomes a Tab stop between the menu and the
    // children.
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(true);
    scroller->setWidget(pn_Client);
    setCentralWidget(scroller);

    connect(MenuEntries[0], &PictureButton::clicked, this, &TfmMain::img_SelFileClick);
    connect(MenuEntries[1], &PictureButton::clicked, this, &TfmMain::img_ErrDataClick);
    connect(MenuEntries[2], &PictureButton::clicked, this, &TfmMain::img_FineDataClick);
    connect(MenuEntries[3], &PictureButton::clicked, this, &TfmMain::img_SendDataClick);
    connect(img_StockConv, &PictureButton::clicked, this, &TfmMain::img_StockConvClick);
    connect(img_Help, &PictureButton::clicked, this, &TfmMain::img_HelpClick);
    connect(img_Exit, &PictureButton::clicked, this, &TfmMain::img_ExitClick);
    connect(img_Exit_Del, &PictureButton::clicked, this, &TfmMain::img_Exit_DelClick);

    // FormCreate. The pictures of menu entry 4 ship with the others: nothing is written
    // into the pictures folder.
    UDP_FitAndCentre(this, QSize(MainWidth, MainHeight));
    // The four entries start with their "b" pictures. FormShow then picks the selected one through
    // img_SelFileClick.
    UDP_MenuImageLoad();
    // The output folder is fixed below the client folder and always ends in a slash.
    OutPath = ClientPath + "pe_data/";
    setWindowTitle(qs("법인세변환[" + ProgVer + "]"));
    // The filing entry stays off until FormShow finds a filing address that is not blank.
    MenuEntries[3]->setActive(false);
}

TfmMain::~TfmMain() {
    if (fmMain == this) fmMain = nullptr;
}

void TfmMain::UDP_MenuImageLoad() {
    // The window is disabled while the pictures load and enabled again at the end.
    setEnabled(false);
    for (size_t i = 0; i < 4; ++i)
        if (!MenuEntries[i]->loadPicture(MenuFiles[i] + "b")) MenuEntries[i]->setAltText(qs(MenuAlt[i]));
    setPicture(sectionTitles_[0], "\\menu100t", "자료변환");
    setPicture(sectionTitles_[1], "\\menu200t", "변환결과");
    setPicture(sectionTitles_[2], "\\menu400t", "전자신고");
    if (!img_Help->loadPicture("\\menu_help")) img_Help->setAltText(qs("도움말"));
    setEnabled(true);
}

// For Selected = 2 the stems are "\menu100a", "\menu200b", "\menu300a" and "\menu400a". A number
// outside 1 to 4 leaves all four entries normal.
void TfmMain::UDP_MenuImageChange(int Selected) {
    for (int i = 0; i < 4; ++i) {
        const std::string stem = MenuFiles[static_cast<size_t>(i)] + (i + 1 == Selected ? "b" : "a");
        if (!MenuEntries[static_cast<size_t>(i)]->loadPicture(stem))
            MenuEntries[static_cast<size_t>(i)]->setAltText(qs(MenuAlt[i]));
    }
}

// The first child whose name matches wins, and the names are compared without regard to case.
QWidget* TfmMain::UDF_OpenChild(const QString& FormName) const {
    for (QMdiSubWindow* sub : mdi->subWindowList())
        if (sub->widget() && sub->widget()->objectName().compare(FormName, Qt::CaseInsensitive) == 0)
            return sub->widget();
    return nullptr;
}

// Every matching child is shown, with beforeShow called on it first, and the last one becomes
// active. A new child is created without a parent; setWidget then makes it the frame's child. Any
// exception from creation is reported through UDP_ShowError, and nullptr is returned.
QWidget* TfmMain::UDP_ChildFormCreate(const QString& FormName, const TChildFormClass& FormClass,
                                      QPointer<QWidget>* Reference) {
    try {
        QWidget* shown = nullptr;
        for (QMdiSubWindow* sub : mdi->subWindowList()) {
            QWidget* w = sub->widget();
            if (!w || w->objectName().compare(FormName, Qt::CaseInsensitive) != 0) continue;
            if (FormClass.beforeShow) FormClass.beforeShow(w);
            sub->show();
            w->show();
            mdi->setActiveSubWindow(sub);
            sub->raise();
            shown = w;
        }
        if (shown) return shown;
        // Both throws end in the catch below, so the caller always sees nullptr, never an
        // exception.
        if (!FormClass.create) throw std::runtime_error("no window class for " + ss(FormName));
        QWidget* w = FormClass.create(nullptr);
        if (!w) throw std::runtime_error("window not created: " + ss(FormName));
        // Giving the child the requested name is what lets later calls and UDF_OpenChild find it
        // again.
        if (w->objectName().isEmpty()) w->setObjectName(FormName);
        // Both the child and its frame delete themselves when closed, so a closed child is not
        // found and is created anew.
        w->setAttribute(Qt::WA_DeleteOnClose);
        auto* sub = new TChildFrame(this);
        sub->setWidget(w);
        mdi->addSubWindow(sub);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        // A child that closes itself takes its frame with it.
        connect(w, &QObject::destroyed, sub, [sub] { sub->close(); });
        if (Reference) *Reference = w;
        sub->show();
        mdi->setActiveSubWindow(sub);
        return w;
    } catch (const std::exception& E) {
        UDP_ShowError(ss(objectName()) + "-UDP_ChildFormCreate : " + ss(FormName), E, true);
        return nullptr;
    }
}

// Tab as the focus reason goes with the first stop, Backtab with the last, matching the direction
// the focus came from.
void TfmMain::UDP_FocusMenu(bool first) {
    const std::vector<QWidget*> stops = UDF_TabStops(pn_LeftMenu);
    if (!stops.empty()) (first ? stops.front() : stops.back())->setFocus(first ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

// From the menu's last stop Tab goes into the child window in front (and back from the
// first), not into whichever child comes next in the order of creation.
bool TfmMain::focusNextPrevChild(bool next) {
    const std::vector<QWidget*> menu = UDF_TabStops(pn_LeftMenu);
    QWidget* at = QApplication::focusWidget();
    // With no active child, the topmost visible child is used. The stacking order lists the top
    // window last, so the loop runs backwards.
    QMdiSubWindow* front = mdi->activeSubWindow();
    if (!front) {
        const auto subs = mdi->subWindowList(QMdiArea::StackingOrder);
        for (auto it = subs.rbegin(); it != subs.rend() && !front; ++it)
            if ((*it)->isVisible()) front = *it;
    }
    // Only Tab on the menu's last stop (or Shift+Tab on its first) goes into the child. The first
    // (or last) stop of the child is taken, and a child without stops leaves the move to Qt.
    if (front && !menu.empty() && at == (next ? menu.back() : menu.front())) {
        const std::vector<QWidget*> stops = UDF_TabStops(front);
        if (!stops.empty()) {
            mdi->setActiveSubWindow(front);
            (next ? stops.front() : stops.back())->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return QMainWindow::focusNextPrevChild(next);
}

void TfmMain::UDP_ErrDataChanged() {
    // This only sets a property on the open view, and a view that is not open is left alone.
    if (QWidget* view = UDF_OpenChild("fmErrView")) view->setProperty("ErrDataChanged", true);
}

void TfmMain::UDP_MenuEnable(bool on) {
    pn_LeftMenu->setEnabled(on);
    // closeEvent reads runWorking_ and refuses to close while it is set.
    runWorking_ = !on;
}

// These sizes are used to size the conversion window when it is first created.
int TfmMain::UDF_ClientWidth() const { return pn_Client->width(); }
int TfmMain::UDF_ClientHeight() const { return pn_Client->height(); }
int TfmMain::UDF_LeftMenuWidth() const { return pn_LeftMenu->width(); }

void TfmMain::FormShow() {
    // The filing page can only be opened once an address is configured.
    if (!zur::trim(TransURL).empty()) MenuEntries[3]->setActive(true);
    img_SelFileClick();
    // Any value other than "0", after trimming, opens the notices window on start.
    if (zur::trim(UDF_GetINI("Notice", "always_open")) != "0") {
        auto* alarm = new TfmAlarmF1(this);
        // fmAlarm is a QPointer, so it becomes null once the notices window is destroyed.
        fmAlarm = alarm;
        alarm->show();
    }
}

void TfmMain::img_SelFileClick() {
    UDP_MenuImageChange(1);
    // The run's signals are connected, and the database check is made, only when the window is
    // created, so a later click adds no second connections.
    const bool wasOpen = fmSelFile != nullptr;
    TChildFormClass cls;
    cls.create = [](QWidget* parent) -> QWidget* { return new TfmSelFile(parent); };
    QWidget* w = UDP_ChildFormCreate("fmSelFile", cls, &fmSelFile);
    if (!w) return;
    if (!wasOpen) {
        auto* sel = static_cast<TfmSelFile*>(w);
        // For example, with a client area 1000 wide and a menu 150 wide, the window is 846 wide.
        // showMaximized below then fits it to the area.
        sel->resize(UDF_ClientWidth() - UDF_LeftMenuWidth() - 4, UDF_ClientHeight() - 40);
        // The connection is queued, so the main window closes only after the call that emitted the
        // signal has returned, not in the middle of it.
        connect(sel, &TfmSelFile::closeProgramRequested, this, &QWidget::close, Qt::QueuedConnection);
        connect(sel, &TfmSelFile::showErrorsRequested, this, &TfmMain::img_ErrDataClick);
        // The menu stays off from the start of a run to its end. The error view is marked for
        // reload before the menu comes back.
        connect(sel, &TfmSelFile::runStarted, this, [this] { UDP_MenuEnable(false); });
        connect(sel, &TfmSelFile::runFinished, this, [this] {
            UDP_ErrDataChanged();
            UDP_MenuEnable(true);
        });
    }
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
        // Borderless and filling the frame beside the menu.
        sub->setWindowFlags(Qt::FramelessWindowHint);
        sub->showMaximized();
    }
    // The version check comes after the window is shown, so its box appears over the visible
    // window.
    if (!wasOpen) static_cast<TfmSelFile*>(w)->UDP_CheckDBVersion();
}

void TfmMain::img_ErrDataClick() {
    UDP_MenuImageChange(2);
    // A form name with no registered class does nothing beyond switching the menu picture.
    if (const TChildFormClass* cls = childFormClass("fmErrView")) UDP_ChildFormCreate("fmErrView", *cls);
}

void TfmMain::img_FineDataClick() {
    UDP_MenuImageChange(3);
    if (const TChildFormClass* cls = childFormClass("fmFineView")) UDP_ChildFormCreate("fmFineView", *cls);
}

void TfmMain::img_SendDataClick() {
    // The address is cut to 256 characters before it is opened. After a successful open the main
    // window closes, still asking first unless AskOnClose was cleared.
    const std::string url = ss(qs(TransURL).left(256));
    if (!UDF_OpenPage(url)) {
        ui().information("누리로 신고 페이지를 열 수 없습니다.\r[" + url + "]", "확인");
        return;
    }
    close();
}

void TfmMain::img_StockConvClick() {
    const std::string name = UDF_GetINI("SW", "filename3");
    // When the stock verifier does not start, the program ends without the closing question. When
    // it starts, the main window closes through the usual question.
    if (!UDF_StartClientProgram(name)) {
        ui().information(
            "주식매체 오류검증 화일이 없습니다.\r\r변환프로그램을 다시 실행하시고, "
            "[최신버전확인]버튼을 클릭하여 주십시오.",
            "확인");
        AskOnClose = false;
        UDP_ProgramEnd(1);
        return;
    }
    close();
}

// The help page is a local file path, turned into a file address for UDF_OpenPage.
void TfmMain::img_HelpClick() { UDF_OpenPage(ss(QUrl::fromLocalFile(qs(HelpPage)).toString())); }

void TfmMain::img_ExitClick() { close(); }

std::string TfmMain::UDF_DeletePersonalFilesShown() {
    // Many thousand output files take a while: they go on a thread of their own while the
    // progress dialog counts them and the window keeps painting. Nothing can be cancelled
    // half-way, and the window takes no clicks meanwhile.
    TPersonalDataProgress progress;
    // The folders are fetched before the worker starts. folders and progress stay alive until
    // job.get, because this function waits for the worker.
    const std::vector<std::string> folders = UDF_PersonalFileFolders();
    ui().gaugeOpen();
    // Only the Qt interface has a gauge to relabel. Its Cancel button is turned off, because the
    // deletion cannot stop half-way.
    if (auto* boxes = dynamic_cast<QtUserInterface*>(&ui()); boxes && boxes->gauge()) {
        boxes->gauge()->UDP_SetHeadings(qs("신고자료를 삭제하고 있습니다"), qs("신고자료 삭제를 마쳤습니다"));
        boxes->gauge()->bb_Cancel->setEnabled(false);
    }
    ui().gaugeCaption("[개인정보 삭제]");
    auto status = [&progress] {
        const int done = progress.done, total = progress.total;
        // 250 of 1000 files gives 0.25. A total of 0 gives 0, so there is no division by zero
        // before the count is known.
        const double rate = total > 0 ? static_cast<double>(done) / total : 0;
        ui().gaugeStatus(" 신고자료 삭제중 (" + std::to_string(done) + "/" + std::to_string(total) + ")", rate, rate);
    };
    status();
    auto job = std::async(std::launch::async, [&folders, &progress] { return UDF_DeletePersonalFiles(folders, &progress); });
    while (job.wait_for(std::chrono::milliseconds(40)) != std::future_status::ready) status();
    std::string failures = job.get();
    // One more update after get, so that the final count is what was last shown.
    status();
    ui().gaugeClose(1);
    return failures;
}

// Nothing happens unless the confirmation dialog is accepted. The database goes first, then the
// files, and the failures of both are joined into one text.
void TfmMain::img_Exit_DelClick() {
    TfrmFileDelete dialog(this);
    if (dialog.exec() != QDialog::Accepted) return;
    // Turning the menu off also makes closeEvent refuse to close while the deletion works.
    UDP_MenuEnable(false);
    TPersonalDataResult r = UDF_DeletePersonalDataBase();
    r.failures += UDF_DeletePersonalFilesShown();
    UDP_MenuEnable(true);
    // With nothing left over, the program closes without the closing question.
    if (r.failures.empty()) {
        AskOnClose = false;
        close();
        return;
    }
    ui().information(r.failures + "\r" + "해당 파일이 삭제되지 않았습니다." + "\r" +
                         "다른 프로그램에서 파일을 사용하고 있을 수 있습니다." + "\r" +
                         "다른 프로그램을 종료하시고 다시 시도해주세요",
                     "확인");
    // With its database still there the program stays usable; without it, it ends.
    if (!r.dbDeleted && DataModule1.UDF_DBOpen(DBAlias)) return;
    // The database was deleted, or it can no longer be opened, so the program closes without
    // asking.
    AskOnClose = false;
    close();
}

void TfmMain::closeEvent(QCloseEvent* e) {
    // While a run works, the close is refused silently, with no box.
    if (runWorking_) {
        e->ignore();
        return;
    }
    if (AskOnClose) {
        const auto answer =
            UDF_AskBox(this,
                       UDF_BoxText("변환한 신고자료는 PC에 저장됩니다. 개인정보보호를 위해 삭제하려면\r\r"
                                   "[개인정보보안를 위한 PC신고자료 삭제]를 클릭하여 삭제하시기 바랍니다.\r\r"
                                   "실행 중인 변환프로그램을 종료하시겠습니까 ?"),
                       qs("확인"), QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::Question,
                       true);   // over the stock verifier or the browser just started
        // Any answer other than Yes, including closing the box, keeps the window open.
        if (answer != QMessageBox::Yes) {
            e->ignore();
            return;
        }
    }
    // The last run's results are dropped only when the close goes ahead.
    FileResultList.clear();
    e->accept();
}
