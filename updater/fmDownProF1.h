// The updater's one small window: the current file and its count, a gauge for the file and
// one for the whole run, and a status bar with the byte counts. The run starts the first
// time the window is painted and the window closes when it is over.
#pragma once

#include <QWidget>

#include "base/UserInterface.h"
#include "updater/DownProRun.h"

class QLabel;
class QProgressBar;

class TfmDownProF1 : public QWidget, public TDownProView {
    Q_OBJECT
public:
    explicit TfmDownProF1(TDownProOptions Options, QWidget* parent = nullptr);

    void showFileName(const std::string& Text) override;
    void showFileCount(const std::string& Text) override;
    void setFileGauge(int Percent) override;
    void setFilesGauge(int Percent) override;
    void showStatus(const std::string& Text) override;
    void messageBox(const std::string& Text, const std::string& Caption, int Flags) override;

    QWidget* Panel1;
    QLabel* Image1;
    QLabel* pnFileName;
    QLabel* pnFileCnt;
    QLabel* Label1;
    QLabel* Label2;
    QProgressBar* ggFile;
    QProgressBar* ggFiles;
    QLabel* pnStatus;

signals:
    void finished();

protected:
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void FormPaint();
    // Lets the window repaint while the run works in this thread.
    void UDP_Refresh();

    TDownProOptions Options;
    bool started_ = false;
    bool running_ = false;
};

// The boxes that the shared routines show through the core's seam, for a program that has
// no other dialogs: they appear over the updater's window; the rest stays quiet.
class TDownProBoxes final : public QuietUserInterface {
public:
    explicit TDownProBoxes(TfmDownProF1& Window) : window_(Window) {}
    void information(const std::string& text, const std::string& caption) override;
    void error(const std::string& text, const std::string& caption) override;
    bool confirm(const std::string& text, const std::string& caption) override;

private:
    TfmDownProF1& window_;
};
