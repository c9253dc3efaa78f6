// The error view "오류자료": the returns with error rows of the last runs and their messages.
#pragma once

#include <QWidget>

#include <string>

#include "views/ViewQueries.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTextEdit;

class TfmErrView : public QWidget {
    Q_OBJECT
    // Set by the main window after a conversion run while the view is open.
    Q_PROPERTY(bool ErrDataChanged MEMBER ErrDataChanged)
public:
    explicit TfmErrView(QWidget* parent = nullptr);
    ~TfmErrView() override;

    std::string SelBusnid;          // business number of the selected row, without dashes
    bool ErrDataChanged = false;

    // Reloads the error tables, the list of returns and the messages of the first row.
    void UDP_ErrDataShow();

    void sg_ErrorDataSelectCell(int col, int row);
    void sg_ErrorDataClick();
    void img_PrintClick();
    void Img_PrintOneClick();
    void img_NextClick();
    void UDP_ImageLoad();

    // The lists behind the grid: per grid row, its error table and key values.
    const zur::views::ErrorList& errorList() const { return ErrList; }

    QLabel* img_Top;
    QLabel* ing_Inform;
    QLabel* lb_InformText1;
    QLabel* lb_InformText2;
    QWidget* pn_Left;
    QLabel* pn_Seqno;
    QLabel* pn_TradeName;
    QLabel* pn_busnid;
    QTableWidget* sg_ErrorData;
    QWidget* pn_Right;
    QTextEdit* re_Errorlist;
    QPlainTextEdit* me_Errorlist;
    QPushButton* Img_PrintOne;
    QPushButton* img_Print;
    QPushButton* img_Next;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void FormCreate();
    void showMessages(const QString& text);
    zur::views::ErrorList ErrList;   // ErrTableList, ErrTableKeys and the hidden key grid
};

// The open error view, nullptr while it is closed.
extern TfmErrView* fmErrView;
