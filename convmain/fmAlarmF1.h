// The notices window shown beside the main window at start.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QCheckBox;
class QFrame;
class QPushButton;

// "Y" or "N" from the notices window's check box; "" until it is used.
extern std::string AlarmOffFg;

class TfmAlarmF1 : public QDialog {
    Q_OBJECT
public:
    explicit TfmAlarmF1(QWidget* parent = nullptr);

    // Switches notice i (0 to 3) between its heading alone and its open height.
    void togglePanel(int i);
    bool panelOpen(int i) const;

    QCheckBox* cb_AlarmOff;
    QPushButton* bb_Close;

protected:
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Notice {
        QFrame* panel;
        QWidget* body;
        int openHeight;
        std::vector<QWidget*> clickable;
    };
    std::vector<Notice> notices_;
};

// The four notice bodies (heading, open height, body text).
struct TNoticeText {
    const char* heading;
    int openHeight;
    const char* body;
};
extern const TNoticeText NoticeTexts[4];
