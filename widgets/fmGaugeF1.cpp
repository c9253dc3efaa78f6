// Progress dialog.
#include "widgets/fmGaugeF1.h"

#include "widgets/PictureButton.h"
#include "widgets/QtText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace {

QProgressBar* makeBar(QWidget* parent) {
    auto* bar = new QProgressBar(parent);
    bar->setRange(0, 100);
    bar->setTextVisible(false);
    bar->setFixedHeight(18);
    bar->setStyleSheet(
        "QProgressBar{border:1px solid #8a9bb3;background:#ffffff;}"
        "QProgressBar::chunk{background:#1f4fd1;}");
    return bar;
}

int barPosition(const QProgressBar* bar, double rate) {
    const double pos = std::trunc(bar->maximum() * rate);
    if (!(pos > 0)) return 0;  // also NaN
    return pos >= bar->maximum() ? bar->maximum() : static_cast<int>(pos);
}

}  // namespace

TfmGauge::TfmGauge(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("fmGauge");
    setWindowTitle(qs("자료변환"));
    // The dialog is only hidden when closed, not deleted, so the caller can still read CancelFlag
    // and the widgets afterwards.
    setAttribute(Qt::WA_DeleteOnClose, false);

    // The heading says what the dialog is doing: the conversion by default; a program or a
    // step that does other work gives its own.
    img_GaugeTitle = new QLabel(this);
    img_GaugeTitle->setObjectName("img_GaugeTitle");
    img_GaugeTitle->setAlignment(Qt::AlignCenter);
    img_GaugeTitle->setMinimumHeight(44);
    img_GaugeTitle->setStyleSheet("background:#16335c;color:#ffffff;font-weight:bold;font-size:16pt;");
    // This must come after img_GaugeTitle exists, because UDP_SetHeadings writes to it; it also
    // sets the heading UDP_SelfClose shows at the end.
    UDP_SetHeadings(qs("자료를 변환하고 있습니다"), qs("자료 변환을 마쳤습니다"));

    gg_Record = makeBar(this);
    gg_Record->setObjectName("gg_Record");
    gg_File = makeBar(this);
    gg_File->setObjectName("gg_File");

    lb_Timer = new QLabel(qs("진행시간 00:00:00"), this);
    lb_Timer->setObjectName("lb_Timer");
    bb_Cancel = new QPushButton(this);
    bb_Cancel->setObjectName("bb_Cancel");
    bb_Cancel->setCursor(Qt::PointingHandCursor);
    bb_Cancel->setAutoDefault(false);

    auto* pn_Title = new QWidget(this);
    pn_Title->setObjectName("pn_Title");
    pn_Title->setStyleSheet("#pn_Title{background:#eef3fa;border:1px solid #b7c7de;}");
    lb_Status = new QLabel(qs("변환 Text"), pn_Title);
    lb_Status->setObjectName("lb_Status");
    auto* statusRow = new QHBoxLayout(pn_Title);
    statusRow->setContentsMargins(8, 4, 8, 4);
    statusRow->addWidget(lb_Status);

    auto* timeRow = new QHBoxLayout;
    timeRow->addWidget(lb_Timer);
    timeRow->addStretch();
    timeRow->addWidget(bb_Cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(img_GaugeTitle);
    layout->addWidget(gg_Record);
    layout->addWidget(gg_File);
    layout->addLayout(timeRow);
    layout->addWidget(pn_Title);
    setFixedWidth(420);

    tm_Main = new QTimer(this);
    tm_Main->setInterval(1000);
    // The elapsed-time label is refreshed once a second until closeEvent stops the timer.
    connect(tm_Main, &QTimer::timeout, this, &TfmGauge::tm_MainTimer);
    tm_Closer = new QTimer(this);
    tm_Closer->setSingleShot(true);
    // This 5000 ms is only a default; UDP_SelfClose sets the real interval before it starts the
    // timer.
    tm_Closer->setInterval(5000);
    connect(tm_Closer, &QTimer::timeout, this, &TfmGauge::tm_CloserTimer);
    connect(bb_Cancel, &QPushButton::clicked, this, &TfmGauge::bb_CancelClick);

    // FormCreate
    bb_Cancel->setText(qs("취소"));
    CancelFlag = false;
    StartTime = QDateTime::currentDateTime();
    // The clock counts from construction until UDP_RestartClock moves the start.
    tm_Main->start();
}

void TfmGauge::tm_MainTimer() {
    const qint64 secs = StartTime.secsTo(QDateTime::currentDateTime());
    // The time is built from whole seconds: 3725 seconds shows 01:02:05. The hours wrap after 24.
    lb_Timer->setText(qs("진행시간 ") + QString("%1:%2:%3")
                                            .arg(secs / 3600 % 24, 2, 10, QChar('0'))
                                            .arg(secs / 60 % 60, 2, 10, QChar('0'))
                                            .arg(secs % 60, 2, 10, QChar('0')));
}

namespace {
// Shortest time between two reports shown: about twenty a second.
constexpr qint64 ShowEveryMs = 50;
}  // namespace

// Every report replaces the pending one. It is painted only if 50 ms have passed since the last
// paint; otherwise it waits for a later call or for UDP_SelfClose. LastShown is invalid before the
// first paint, so the first report shows at once.
void TfmGauge::UDP_GaugeStatus(const QString& Status, double RecordRate, double FileRate) {
    PendingStatus = Status;
    PendingRecord = RecordRate;
    PendingFile = FileRate;
    Pending = true;
    if (LastShown.isValid() && LastShown.elapsed() < ShowEveryMs) return;
    UDP_ShowPending();
}

void TfmGauge::UDP_ShowPending() {
    // This stops a second call with nothing new from repainting and pumping events.
    if (!Pending) return;
    Pending = false;
    lb_Status->setText(PendingStatus);
    gg_Record->setValue(barPosition(gg_Record, PendingRecord));
    gg_File->setValue(barPosition(gg_File, PendingFile));
    LastShown.start();
    // Pending events, among them a cancel click, run only here, so at most about twenty times a
    // second. The working loop must poll CancelFlag after its calls.
    QApplication::processEvents();
}

void TfmGauge::bb_CancelClick() {
    // The button's caption holds the state. The first click asks the work to stop and relabels the
    // button; the next click closes the dialog after 1 ms.
    if (bb_Cancel->text() == qs("취소")) {
        CancelFlag = true;
        bb_Cancel->setText(qs("닫기"));
    } else {
        UDP_SelfClose(1);
    }
}

void TfmGauge::UDP_SetHeadings(const QString& Working, const QString& Done) {
    img_GaugeTitle->setText(Working);
    DoneHeading = Done;
}

void TfmGauge::UDP_RestartClock() {
    StartTime = QDateTime::currentDateTime();
    tm_MainTimer();
}

void TfmGauge::UDP_SelfClose(int Interval) {
    // The last held-back report is flushed first, so the final figures stay visible while the
    // dialog waits to close.
    UDP_ShowPending();
    img_GaugeTitle->setText(DoneHeading);
    tm_Closer->setInterval(Interval);
    tm_Closer->start();
}

void TfmGauge::tm_CloserTimer() {
    // The flag is set before close() so that closeEvent lets this close through.
    Closing = true;
    close();
}

// Escape does nothing: only the button or the end of the run closes the dialog.
void TfmGauge::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(e);
}

// The title bar's close button is the cancel button: the first press asks the work to stop
// (and the dialog stays until it has), a later one closes the dialog. While the work cannot
// be cancelled the button does nothing.
void TfmGauge::closeEvent(QCloseEvent* e) {
    // Any close the dialog did not start itself is refused and turned into a press of the cancel
    // button.
    if (!Closing) {
        e->ignore();
        if (bb_Cancel->isEnabled()) bb_Cancel->click();
        return;
    }
    tm_Main->stop();
    QDialog::closeEvent(e);
}
