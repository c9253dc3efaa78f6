// The conversion window: kind of return, input folder and files, the convert button and the
// result grid.
#pragma once

#include "run/TransResult.h"
#include "run/fmSelFileRun.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTableWidget;
class PictureButton;

// Set once the database version differs from the program's: conversion stays impossible
// until the program starts again.
extern bool DBVersionBlocked;

class TfmSelFile : public QWidget {
    Q_OBJECT
public:
    explicit TfmSelFile(QWidget* parent = nullptr);

    // The database-version check of the window's creation; False (after the box, and with
    // closeProgramRequested sent) on a mismatch.
    bool UDP_CheckDBVersion();
    // Fills the grid with the rows of the last run.
    void UDP_ResultShow();
    void UDP_ImageLoad();

    QRadioButton* rb_doc_sel_0;
    QRadioButton* rb_doc_sel_1;
    QRadioButton* rb_doc_sel_2;
    QLineEdit* eb_SearchPath;
    QListWidget* lb_FileList;
    QLabel* lb_count;
    PictureButton* img_Convert;
    PictureButton* img_Directory;
    PictureButton* img_Refresh;
    PictureButton* img_SearchFile;
    PictureButton* Img_SelectAll;
    PictureButton* img_Next;
    QTableWidget* sg_TransResult;

    TSelFileRun Run;

signals:
    // The window talks to the main window only through these.
    void closeProgramRequested();
    void showErrorsRequested();
    void runStarted();
    // After a run: the error view must reload, and the menu is usable again.
    void runFinished();

public slots:
    void rb_doc_sel_0Click();
    void img_RefreshClick();
    void img_DirectoryClick();
    void img_SearchFileClick();
    void lb_FileListClick();
    void lb_FileListDblClick();
    void Img_SelectAllClick();
    void img_NextClick();
    void img_ConvertClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void paintGrid(const TResultGrid& grid);
    QWidget* pn_Body;
    QWidget* pn_DocSel;
    QLabel* img_SearchTitle;
    QLabel* img_DocSelect;
    bool shownOnce_ = false;
};
