// The error view "오류자료".
#include "views/fmErrViewF1.h"

#include "views/PrintForms.h"
#include "views/ViewFactory.h"
#include "views/ViewSupport.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

using namespace zur::views;

// The open error view, or null. The constructor sets it, and the destructor or closeEvent clears
// it only while it still points at that window.
TfmErrView* fmErrView = nullptr;

TfmErrView::TfmErrView(QWidget* parent) : QWidget(parent) {
    setObjectName("fmErrView");
    setWindowTitle(QStringLiteral("오류자료"));
    whiteBackground(this);

    img_Top = new QLabel(this);
    img_Top->setObjectName("img_Top");
    ing_Inform = new QLabel(this);
    ing_Inform->setObjectName("ing_Inform");
    const QFont informFont = windowFont(12, true);
    lb_InformText1 = new QLabel(
        QStringLiteral("사업자등록 번호를 클릭하면 해당 사업자의 오류내용을 확인할 수 있습니다.    "), this);
    lb_InformText2 = new QLabel(
        QStringLiteral("오류내용을 확인한 후 사용하고 있는 세무프로그램에서 정정하시기 바랍니다.   "), this);
    for (QLabel* l : {lb_InformText1, lb_InformText2}) {
        l->setFont(informFont);
        l->setStyleSheet("color: maroon;");
    }
    lb_InformText1->setObjectName("lb_InformText1");
    lb_InformText2->setObjectName("lb_InformText2");

    pn_Left = new QWidget(this);
    pn_Left->setObjectName("pn_Left");
    pn_Seqno = panel(QStringLiteral("번호"), pn_Left, "pn_Seqno");
    pn_TradeName = panel(QStringLiteral("상   호"), pn_Left, "pn_TradeName");
    pn_busnid = panel(QStringLiteral("사업자등록번호"), pn_Left, "pn_busnid");
    sg_ErrorData = new QTableWidget(pn_Left);
    sg_ErrorData->setObjectName("sg_ErrorData");
    // The selected business stands out: its messages are the ones shown beside the list.
    setUpGrid(sg_ErrorData, [](int) { return 1; }, true);
    auto* heads = new QHBoxLayout;
    heads->setSpacing(0);
    // Heading widths 34, 118 and 118 sit above grid columns of 34, 118 and 116 set in
    // UDP_ErrDataShow. pn_Left is fixed at 272 to hold them.
    pn_Seqno->setFixedWidth(34);
    pn_TradeName->setFixedWidth(118);
    pn_busnid->setFixedWidth(118);
    for (QLabel* l : {pn_Seqno, pn_TradeName, pn_busnid}) {
        l->setFixedHeight(22);
        heads->addWidget(l);
    }
    heads->addStretch();
    auto* left = new QVBoxLayout(pn_Left);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    left->addLayout(heads);
    left->addWidget(sg_ErrorData);
    pn_Left->setFixedWidth(272);

    pn_Right = new QWidget(this);
    pn_Right->setObjectName("pn_Right");
    re_Errorlist = new QTextEdit(pn_Right);
    re_Errorlist->setObjectName("re_Errorlist");
    re_Errorlist->setReadOnly(true);
    re_Errorlist->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    re_Errorlist->setFont(windowFont(13, false));
    me_Errorlist = new QPlainTextEdit(pn_Right);
    me_Errorlist->setObjectName("me_Errorlist");
    me_Errorlist->setReadOnly(true);
    me_Errorlist->setFont(QFont(QStringList{QStringLiteral("NanumGothicCoding"), QStringLiteral("monospace")}));
    // The plain memo starts hidden; showMessages shows it only when the rich-text box does not
    // keep the text.
    me_Errorlist->hide();
    Img_PrintOne = pictureButton(QStringLiteral("선택 사업자 인쇄"), nullptr, pn_Right, "Img_PrintOne");
    // Stays disabled until UDP_ErrDataShow finds at least one listed return.
    Img_PrintOne->setEnabled(false);
    auto* right = new QVBoxLayout(pn_Right);
    right->setContentsMargins(0, 0, 0, 0);
    right->addWidget(re_Errorlist);
    right->addWidget(me_Errorlist);
    auto* rightButtons = new QHBoxLayout;
    rightButtons->addStretch();
    rightButtons->addWidget(Img_PrintOne);
    right->addLayout(rightButtons);

    img_Print = pictureButton(QStringLiteral("전체 인쇄"), nullptr, this, "img_Print");
    img_Next = pictureButton(QStringLiteral("정상자료 보기"), nullptr, this, "img_Next");

    auto* top = new QVBoxLayout(this);
    top->addWidget(img_Top);
    auto* inform = new QHBoxLayout;
    inform->addWidget(ing_Inform);
    auto* informText = new QVBoxLayout;
    informText->addWidget(lb_InformText1);
    informText->addWidget(lb_InformText2);
    inform->addLayout(informText);
    inform->addStretch();
    top->addLayout(inform);
    auto* body = new QHBoxLayout;
    body->addWidget(pn_Left);
    body->addWidget(pn_Right, 1);
    top->addLayout(body, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(img_Print);
    buttons->addWidget(img_Next);
    top->addLayout(buttons);

    connect(sg_ErrorData, &QTableWidget::currentCellChanged, this,
            [this](int row, int col, int, int) { if (row >= 0) sg_ErrorDataSelectCell(col, row); });
    connect(sg_ErrorData, &QTableWidget::cellClicked, this, [this](int, int) { sg_ErrorDataClick(); });
    connect(img_Print, &QPushButton::clicked, this, &TfmErrView::img_PrintClick);
    connect(Img_PrintOne, &QPushButton::clicked, this, &TfmErrView::Img_PrintOneClick);
    connect(img_Next, &QPushButton::clicked, this, &TfmErrView::img_NextClick);

    fmErrView = this;
    // FormCreate runs last, once every widget exists and fmErrView is set, because it fills the
    // grid and wires the messages.
    FormCreate();
}

TfmErrView::~TfmErrView() {
    if (fmErrView == this) fmErrView = nullptr;
}

void TfmErrView::FormCreate() {
    const ViewHost& h = viewHost();
    // The view fills the main window beside the left menu: the client width less the menu width,
    // by the client height. If either value comes out 0 or less, for example from an unset hook,
    // the size is left alone.
    const int w = hostValue(h.clientWidth) - hostValue(h.leftMenuWidth);
    const int ht = hostValue(h.clientHeight);
    if (w > 0 && ht > 0) resize(w, ht);
    move(0, 0);
    // Marked stale before the load; UDP_ErrDataShow clears the flag at its end.
    ErrDataChanged = true;
    UDP_ImageLoad();
    UDP_ErrDataShow();
}

void TfmErrView::closeEvent(QCloseEvent* e) {
    ErrList = {};
    if (fmErrView == this) fmErrView = nullptr;
    QWidget::closeEvent(e);
}

void TfmErrView::UDP_ImageLoad() {
    // The window stays disabled while the two pictures load.
    setEnabled(false);
    loadPicture(img_Top, "ttit_w001_11a", QStringLiteral("오류자료 조회"));
    loadPicture(ing_Inform, "desc0032", QString());
    setEnabled(true);
}

void TfmErrView::UDP_ErrDataShow() {
    // Each load resets the grid to one row of three columns, so neither an earlier list nor the
    // one-column empty notice lingers.
    sg_ErrorData->clearContents();
    sg_ErrorData->setColumnCount(3);
    sg_ErrorData->setRowCount(1);
    sg_ErrorData->setColumnWidth(0, 34);
    sg_ErrorData->setColumnWidth(1, 118);
    sg_ErrorData->setColumnWidth(2, 116);

    // Reloading replaces ErrList, so grid row indexes always refer to the newest list.
    ErrList = loadErrorList(hostDatabase());
    const bool any = !ErrList.rows.empty();
    img_Print->setEnabled(any);
    Img_PrintOne->setEnabled(any);

    if (!any) {
        // With no returns, the grid becomes one column holding the notice; sg_ErrorDataClick
        // checks the column count for this state.
        sg_ErrorData->setColumnCount(1);
        // As wide as the grid: the three columns of the design.
        sg_ErrorData->setColumnWidth(0, std::max(sg_ErrorData->viewport()->width(), 34 + 118 + 116));
        setCell(sg_ErrorData, 0, 0, QStringLiteral("변환 오류가 없습니다."), 1);
        showMessages({});
        SelBusnid.clear();
    } else {
        // Row r shows the number r + 1, the name (blank without a header row) and the dashed
        // business number. Past 18 rows, column 2 narrows from 116 to 98.
        sg_ErrorData->setRowCount(static_cast<int>(ErrList.rows.size()));
        for (size_t i = 0; i < ErrList.rows.size(); ++i) {
            const ErrorBusiness& b = ErrList.rows[i];
            const int r = static_cast<int>(i);
            setCell(sg_ErrorData, 0, r, QString::number(r + 1), 1);
            setCell(sg_ErrorData, 1, r, qs(b.tradeName), 1);
            setCell(sg_ErrorData, 2, r, qs(dashedBusnid(b.busnid)), 1);
        }
        // Room for the scroll bar.
        if (sg_ErrorData->rowCount() > 18) sg_ErrorData->setColumnWidth(2, 98);
        {
            // Signals are blocked while the first row becomes current, so currentCellChanged does
            // not load its messages; the explicit call below loads them once.
            const QSignalBlocker block(sg_ErrorData);
            sg_ErrorData->setCurrentCell(0, 0);
        }
        sg_ErrorDataSelectCell(0, 0);
        Img_PrintOne->setEnabled(true);
        // SelBusnid holds the digits of the first row's dashed number, so 123-45-67890 becomes
        // 1234567890.
        SelBusnid = busnidDigits(ss(sg_ErrorData->item(0, 2)->text()));
    }
    ErrDataChanged = false;
}

void TfmErrView::showMessages(const QString& text) {
    // The plain memo stands in when the rich-text box cannot take the text.
    re_Errorlist->show();
    me_Errorlist->hide();
    re_Errorlist->setPlainText(text);
    // The box is read back; if it does not return the same text, the text goes to the plain memo
    // instead.
    if (re_Errorlist->toPlainText() != text) {
        re_Errorlist->hide();
        me_Errorlist->show();
        me_Errorlist->setPlainText(text);
    }
}

void TfmErrView::sg_ErrorDataSelectCell(int, int row) {
    re_Errorlist->show();
    me_Errorlist->hide();
    // A row outside the list, or a return whose table index is negative, leaves the shown messages
    // unchanged.
    if (row < 0 || row >= static_cast<int>(ErrList.rows.size())) return;
    const ErrorBusiness& b = ErrList.rows[static_cast<size_t>(row)];
    if (b.table < 0) return;
    const auto messages =
        loadErrorMessages(hostDatabase(), ErrList.tables[static_cast<size_t>(b.table)], b.keyValues);
    showMessages(qs(errorMessageText(messages)));
}

void TfmErrView::sg_ErrorDataClick() {
    const int row = sg_ErrorData->currentRow();
    // In the empty state the grid has only one column, so there is no column 2 and SelBusnid is
    // cleared.
    const QTableWidgetItem* item = sg_ErrorData->columnCount() > 2 ? sg_ErrorData->item(row, 2) : nullptr;
    SelBusnid = item ? busnidDigits(ss(item->text())) : std::string();
}

void TfmErrView::img_PrintClick() {
    // Prints every error row of the current list; the print form puts each return after the first
    // on a page of its own.
    showPrintForm(TfmErrView_rept(loadErrorReport(hostDatabase(), ErrList)), this);
}

void TfmErrView::Img_PrintOneClick() {
    // The selected row's return, by its full key: the same rows the view shows for it. A row
    // is one return, so the business's other returns are not printed under this one's header.
    const int row = sg_ErrorData->currentRow();
    // No current row, or an empty list, prints nothing.
    if (row < 0 || row >= static_cast<int>(ErrList.rows.size())) return;
    showPrintForm(TfmErrViewOne_rept(loadErrorReport(hostDatabase(), ErrList, &ErrList.rows[static_cast<size_t>(row)])),
                  this);
}

void TfmErrView::img_NextClick() {
    // Does nothing when the host has not set the openFineView hook.
    if (viewHost().openFineView) viewHost().openFineView();
}
