// The user-ID dialog: the person confirms the portal user ID under which the run's returns
// are converted.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

class TfmCheckIDF1 : public QDialog {
    Q_OBJECT
public:
    explicit TfmCheckIDF1(QWidget* parent = nullptr);

    QLineEdit* nurilo_id;
    QPushButton* CheckIDbtn;
    // The button's rules closed the dialog (with their own box or question), not the title
    // bar's button or Escape.
    bool ClosedByRules = false;

public slots:
    void CheckIDbtnClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
