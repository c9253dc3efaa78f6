// The correct-data view "정상자료": the returns that passed every check, by conversion date.
#pragma once

#include <QWidget>

#include <string>
#include <vector>

#include "views/ViewQueries.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

class TfmFineView : public QWidget {
    Q_OBJECT
public:
    explicit TfmFineView(QWidget* parent = nullptr);
    ~TfmFineView() override;

    // The return chosen by the last double click and the range (yyyymmdd), read by the detail.
    std::string SelBusnid;
    zur::views::SelReturnKey SelReturnKey;
    std::string TransDtFrom;
    std::string TransDtTo;

    void UDP_FineDataShow();
    void UDP_Cmb_Initial();
    // When the day has changed since the boxes were filled, an end of the range still at that
    // day moves to today.
    void UDP_FollowToday();
    void FormActivate();
    void cb_trans_yy_stChange(QComboBox* sender);
    void Img_SearchClick();
    void sg_DataListDblClick();
    void Image4Click();
    void UDP_ImageLoad();

    QLabel* Image2;
    QLabel* Image3;
    QWidget* pn_Schdate;
    QComboBox* cb_trans_yy_st;
    QComboBox* cb_trans_mm_st;
    QComboBox* cb_trans_dd_st;
    QComboBox* cb_trans_yy_ed;
    QComboBox* cb_trans_mm_ed;
    QComboBox* cb_trans_dd_ed;
    QPushButton* Img_Search;
    QWidget* pn_title;
    QLabel* pn_Amounts;
    QLabel* Panel5;
    QLabel* Panel6;
    QLabel* Panel7;
    QTableWidget* sg_DataList;
    QPushButton* Image4;
    QLabel* Label20;
    // Why a kind of return is missing or some amounts are blank; hidden when all can be read.
    QLabel* lb_Notice;

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void FormCreate();
    void rangeFromBoxes();
    std::string FilledDay;  // the day (yyyymmdd) the date boxes were filled for
    bool watchingArea_ = false;
};

extern TfmFineView* fmFineView;
