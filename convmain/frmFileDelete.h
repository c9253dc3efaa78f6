// The personal-data deletion dialog: closes with OK only when the person confirms.
#pragma once

#include <QDialog>

class PictureButton;

class TfrmFileDelete : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFileDelete(QWidget* parent = nullptr);

    PictureButton* img_Delete;
    PictureButton* img_Cancel;

public slots:
    void img_DeleteClick();
};
