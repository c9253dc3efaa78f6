// The progress dialog of a conversion run: status text, record and file bars, the elapsed
// time and the cancel button.
#pragma once

#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

class TfmGauge : public QDialog {
    Q_OBJECT
public:
    explicit TfmGauge(QWidget* parent = nullptr);

    // Shows the status, sets both bars and lets pending window events run (the cancel
    // click among them). The run reports every line; the dialog shows about twenty reports
    // a second, always the latest, and the last one at the latest when it closes.
    void UDP_GaugeStatus(const QString& Status, double RecordRate, double FileRate);
    // Closes the dialog after Interval milliseconds; the heading then says the work is done.
    void UDP_SelfClose(int Interval);
    // The heading while the work goes on, and the one shown once it has ended.
    void UDP_SetHeadings(const QString& Working, const QString& Done);
    // The elapsed time counts from now (the run starts when the person confirmed the ID).
    void UDP_RestartClock();

    bool CancelFlag = false;

    QLabel* img_GaugeTitle;

    QLabel* lb_Status;
    QLabel* lb_Timer;
    QProgressBar* gg_Record;
    QProgressBar* gg_File;
    QPushButton* bb_Cancel;

private slots:
    void bb_CancelClick();
    void tm_MainTimer();
    void tm_CloserTimer();

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QTimer* tm_Main;
    QTimer* tm_Closer;
    QDateTime StartTime;
    QString DoneHeading;
    bool Closing = false;  // the closing timer fired: the close is the dialog's own

    // The latest report not shown yet, and when a report was last shown.
    QString PendingStatus;
    double PendingRecord = 0;
    double PendingFile = 0;
    bool Pending = false;
    QElapsedTimer LastShown;
    void UDP_ShowPending();
};
