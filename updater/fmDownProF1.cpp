// The updater's window over the update run.
#include "updater/fmDownProF1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include "widgets/FormBoxes.h"
#include "widgets/QtText.h"

namespace {

// Shows a percentage from 0 to 100, placed to the right of the 34-pixel label that label() puts at
// x 8.
QProgressBar* gauge(QWidget* parent, int y) {
    auto* g = new QProgressBar(parent);
    g->setGeometry(44, y, 200, 20);
    g->setRange(0, 100);
    g->setValue(0);
    g->setTextVisible(false);
    QPalette p = g->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(QPalette::ToolTipBase));
    p.setColor(QPalette::Window, QApplication::palette().color(QPalette::ToolTipBase));
    p.setColor(QPalette::Highlight, QColor(0, 0, 160));
    g->setPalette(p);
    return g;
}

QLabel* label(QWidget* parent, const char* text, int y) {
    auto* l = new QLabel(qs(text), parent);
    l->setGeometry(8, y, 34, 20);
    return l;
}

}  // namespace

TfmDownProF1::TfmDownProF1(TDownProOptions O, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowContextHelpButtonHint | Qt::WindowCloseButtonHint),
      Options(std::move(O)) {
    setObjectName(qs("fmDownProF1"));
    setWindowTitle(qs("다온원 WKB 법인세 버전확인"));
    setFixedSize(252, 101);
    QFont font(qs("NanumGothicCoding"));
    font.setPixelSize(13);
    setFont(font);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 128, 128));
    setPalette(pal);

    Panel1 = new QWidget(this);
    Panel1->setGeometry(0, 0, 252, 22);
    Panel1->setAutoFillBackground(true);
    Panel1->setPalette(QApplication::palette());
    Image1 = new QLabel(Panel1);
    Image1->setGeometry(4, 3, 16, 16);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_ArrowDown).pixmap(16, 16));
    QFont bold = font;
    bold.setBold(true);
    pnFileName = new QLabel(Panel1);
    pnFileName->setGeometry(24, 0, 170, 22);
    pnFileName->setFont(bold);
    pnFileName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    pnFileCnt = new QLabel(Panel1);
    pnFileCnt->setGeometry(194, 0, 54, 22);
    pnFileCnt->setFont(bold);
    pnFileCnt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Label1 = label(this, "현재", 28);
    ggFile = gauge(this, 28);
    Label2 = label(this, "전체", 53);
    ggFiles = gauge(this, 53);

    pnStatus = new QLabel(this);
    pnStatus->setGeometry(0, 80, 252, 21);
    pnStatus->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnStatus->setAutoFillBackground(true);
    pnStatus->setPalette(QApplication::palette());

    // Centres the window in the usable area of the primary screen. Without a screen it stays where
    // it was placed.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// Lets the window repaint while the run keeps the thread busy. User input is held back, so clicks
// do not act in the middle of a step.
void TfmDownProF1::UDP_Refresh() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

void TfmDownProF1::showFileName(const std::string& Text) {
    pnFileName->setText(qs(Text));
    UDP_Refresh();
}

void TfmDownProF1::showFileCount(const std::string& Text) {
    pnFileCnt->setText(qs(Text));
    UDP_Refresh();
}

// Takes a percent in the 0 to 100 range set by gauge().
void TfmDownProF1::setFileGauge(int Percent) {
    ggFile->setValue(Percent);
    UDP_Refresh();
}

void TfmDownProF1::setFilesGauge(int Percent) {
    ggFiles->setValue(Percent);
    UDP_Refresh();
}

void TfmDownProF1::showStatus(const std::string& Text) {
    pnStatus->setText(qs(Text));
    UDP_Refresh();
}

void TfmDownProF1::messageBox(const std::string& Text, const std::string& Caption, int Flags) {
    // The flag 48 gives a warning icon, 64 an information icon and 16 a critical icon; any other
    // value, such as the 0 used by TDownProBoxes::information, gives no icon.
    const QMessageBox::Icon icon = Flags == 48   ? QMessageBox::Warning
                                   : Flags == 64 ? QMessageBox::Information
                                   : Flags == 16 ? QMessageBox::Critical
                                                 : QMessageBox::NoIcon;
    QMessageBox box(icon, qs(Caption), UDF_BoxText(Text), QMessageBox::Ok, this);
    UDP_KoreanButtons(box);
    box.exec();
}

void TfmDownProF1::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    // started_ makes the run begin only on the first paint; later repaints pass through.
    if (started_) return;
    started_ = true;
    // The run begins once this paint is on the screen.
    QTimer::singleShot(0, this, &TfmDownProF1::FormPaint);
}

void TfmDownProF1::FormPaint() {
    // running_ stays set for the whole run, so closeEvent refuses to close the window until the
    // run has returned or thrown.
    running_ = true;
    UDP_Refresh();
    TDownProRun run(*this, Options);
    try {
        run.UDP_RunUpdate();
    } catch (const std::exception& E) {
        // An exception from the run is shown as a critical box. finished is emitted on both paths.
        messageBox(E.what(), "확인", 16);
    }
    running_ = false;
    emit finished();
}

void TfmDownProF1::closeEvent(QCloseEvent* e) {
    // Closing in the middle would leave the run without its window; it ends by itself.
    if (running_)
        e->ignore();
    else
        QWidget::closeEvent(e);
}

// Routes the run's boxes through the window, so they open over it and use its Korean button
// labels.
void TDownProBoxes::information(const std::string& text, const std::string& caption) {
    window_.messageBox(text, caption, 0);
}

void TDownProBoxes::error(const std::string& text, const std::string& caption) {
    window_.messageBox(text, caption, 16);
}

// Yes is the default button; only Yes gives true, and No or closing the box gives false.
bool TDownProBoxes::confirm(const std::string& text, const std::string& caption) {
    return UDF_AskBox(&window_, UDF_BoxText(text), qs(caption), QMessageBox::Yes | QMessageBox::No,
                      QMessageBox::Yes) == QMessageBox::Yes;
}
