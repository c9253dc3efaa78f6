// The start dialog: reads the configuration, checks the environment and lets the person go
// on, or start the updater.
#pragma once

#include <QDialog>
#include <string>

class QLabel;
class PictureButton;

class TfmLogin : public QDialog {
    Q_OBJECT
public:
    explicit TfmLogin(QWidget* parent = nullptr);

    // The check on creation. False when the program must end now (after its boxes, and
    // after starting the updater when the person agreed to fetch a deleted database).
    bool FormCreate();

    // The status of the environment check of the last FormCreate.
    const std::string& status() const { return status_; }

    QLabel* lb_Version;
    PictureButton* img_VerCheck;
    PictureButton* img_next;

public slots:
    void img_VerCheckClick();
    void img_nextClick();

private:
    std::string status_;
};

// Steps of the program body around the start dialog: the dialog over the main window runs
// the environment check and is shown modally; only when it closes with OK the data module
// opens the database. False when the program must end. Either way the dialog is gone on
// return, so the caller may delete the main window.
bool UDF_StartDialog(QWidget* mainWindow);
