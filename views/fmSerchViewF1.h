// The return detail "법인세 신고 상세조회": one return of the correct-data view.
#pragma once

#include <QDialog>

#include "views/ViewQueries.h"

class QLabel;
class QPushButton;
class QTableWidget;
class TfmFineView;

class TfmSerchView : public QDialog {
    Q_OBJECT
public:
    // Reads the return's key and range from the correct-data view that owns it.
    explicit TfmSerchView(TfmFineView* owner);
    ~TfmSerchView() override;

    void img_CurPrintClick();
    void img_TotalPrintClick();
    void img_ReturnClick();
    void UDP_ImageLoad();

    const zur::views::ReturnDetail& detail() const { return Detail; }

    QLabel* img_SearchTitle;
    QLabel* img_Alim;
    QLabel* Label3;
    QLabel* Panel7;    // trade name
    QLabel* Panel8;    // business number
    QLabel* Panel9;    // business-year end
    QLabel* Panel10;   // filing kind
    QLabel* Panel91;   // attached forms
    QLabel* Panel19;
    QLabel* Panel44;
    QLabel* Panel37;
    QLabel* Panel57;
    QLabel* Panel32;
    QLabel* Panel38;
    QLabel* Panel46;
    QLabel* Panel51;
    QLabel* AmountPanels[8];   // Panel21 .. Panel28
    QTableWidget* sg_doc01;
    QPushButton* img_CurPrint;
    QPushButton* img_TotalPrint;
    QPushButton* img_Return;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormCreate();
    TfmFineView* Owner;
    zur::views::ReturnDetail Detail;
};

extern TfmSerchView* fmSerchView;
