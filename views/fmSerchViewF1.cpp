// The return detail "법인세 신고 상세조회".
#include "views/fmSerchViewF1.h"

#include "base/comlib.h"
#include "views/PrintForms.h"
#include "views/ViewFactory.h"
#include "views/ViewSupport.h"
#include "views/fmFineViewF1.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace zur::views;

// Cleared by the destructor only while it still points at that dialog.
TfmSerchView* fmSerchView = nullptr;

namespace {

// Makes a framed white value label; the given horizontal alignment is combined with vertical
// centring.
QLabel* value(QWidget* parent, const char* name, Qt::Alignment a = Qt::AlignCenter) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(a | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Box);
    l->setMinimumHeight(22);
    l->setStyleSheet("QLabel { border: 1px solid #9aa6b8; background: white; padding: 0 4px; }");
    return l;
}

}  // namespace

// The dialog is modal and is not deleted when closed; as a child of owner, it lives until the
// owner is destroyed. FormCreate at the end reads the owner's current selection.
TfmSerchView::TfmSerchView(TfmFineView* owner) : QDialog(owner), Owner(owner) {
    setObjectName("fmSerchView");
    setWindowTitle(QStringLiteral("법인세 신고 상세조회"));
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose, false);
    whiteBackground(this);

    img_SearchTitle = new QLabel(this);
    img_SearchTitle->setObjectName("img_SearchTitle");
    img_Alim = new QLabel(this);
    img_Alim->setObjectName("img_Alim");
    Label3 = new QLabel(QStringLiteral("신고내용이 정확한지 꼭 확인 하시기 바랍니다."), this);
    Label3->setObjectName("Label3");

    auto* returnLine = new QGridLayout;
    returnLine->setSpacing(0);
    const QString captions[] = {QStringLiteral("법 인 명"), QStringLiteral("사업자등록번호"),
                                QStringLiteral("사업년도종료일"), QStringLiteral("신고구분"), QStringLiteral("첨부서류")};
    Panel7 = value(this, "Panel7");
    Panel8 = value(this, "Panel8");
    Panel9 = value(this, "Panel9");
    Panel10 = value(this, "Panel10");
    Panel91 = value(this, "Panel91");
    QLabel* values[] = {Panel7, Panel8, Panel9, Panel10, Panel91};
    for (int i = 0; i < 5; ++i) {
        returnLine->addWidget(panel(captions[i], this), 0, i);
        returnLine->addWidget(values[i], 1, i);
    }

    auto* amounts = new QGridLayout;
    amounts->setSpacing(0);
    amounts->addWidget(panel(QStringLiteral("주요금액"), this), 0, 0, 1, 4);
    Panel19 = panel(QStringLiteral("수입금액"), this, "Panel19");
    Panel44 = panel({}, this, "Panel44");
    Panel37 = panel({}, this, "Panel37");
    Panel57 = panel({}, this, "Panel57");
    Panel32 = panel({}, this, "Panel32");
    Panel38 = panel({}, this, "Panel38");
    Panel46 = panel({}, this, "Panel46");
    Panel51 = panel({}, this, "Panel51");
    QLabel* amountCaptions[] = {Panel19, Panel44, Panel37, Panel57, Panel32, Panel38, Panel46, Panel51};
    // i / 4 chooses the row pair and i % 4 the column; for example, i = 5 puts its caption in row
    // 3 and its value in row 4 of column 1. The value labels are named Panel21 to Panel28.
    for (int i = 0; i < 8; ++i) {
        AmountPanels[i] = value(this, ("Panel" + std::to_string(21 + i)).c_str(), Qt::AlignRight);
        amounts->addWidget(amountCaptions[i], 1 + (i / 4) * 2, i % 4);
        amounts->addWidget(AmountPanels[i], 2 + (i / 4) * 2, i % 4);
    }

    auto* formHeads = new QGridLayout;
    formHeads->setSpacing(0);
    formHeads->addWidget(panel(QStringLiteral("첨부서식"), this), 0, 0, 1, 2);
    formHeads->addWidget(panel(QStringLiteral("첨부서식"), this), 0, 2, 1, 2);
    const int headWidths[] = {40, 358, 40, 378};
    for (int i = 0; i < 4; ++i) {
        QLabel* l = panel(i % 2 ? QStringLiteral("서식명") : QStringLiteral("번호"), this);
        l->setFixedWidth(headWidths[i]);
        formHeads->addWidget(l, 1, i);
    }
    formHeads->setColumnStretch(4, 1);
    sg_doc01 = new QTableWidget(this);
    sg_doc01->setObjectName("sg_doc01");
    setUpGrid(sg_doc01, [](int c) { return c % 2 == 0 ? 1 : 0; });
    sg_doc01->setColumnCount(4);
    sg_doc01->setRowCount(5);
    sg_doc01->setMinimumWidth(840);

    img_CurPrint = pictureButton(QStringLiteral("인쇄"), "btn_print", this, "img_CurPrint");
    img_TotalPrint = pictureButton(QStringLiteral("전체 인쇄"), "btn0034_01", this, "img_TotalPrint");
    img_Return = pictureButton(QStringLiteral("돌아가기"), "btn0040_02", this, "img_Return");

    auto* top = new QVBoxLayout(this);
    top->addWidget(img_SearchTitle);
    auto* alim = new QHBoxLayout;
    alim->addWidget(img_Alim);
    alim->addWidget(Label3);
    alim->addStretch();
    top->addLayout(alim);
    top->addLayout(returnLine);
    top->addLayout(amounts);
    top->addLayout(formHeads);
    top->addWidget(sg_doc01, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(img_CurPrint);
    buttons->addWidget(img_TotalPrint);
    buttons->addWidget(img_Return);
    top->addLayout(buttons);

    connect(img_CurPrint, &QPushButton::clicked, this, &TfmSerchView::img_CurPrintClick);
    connect(img_TotalPrint, &QPushButton::clicked, this, &TfmSerchView::img_TotalPrintClick);
    connect(img_Return, &QPushButton::clicked, this, &TfmSerchView::img_ReturnClick);

    FormCreate();
}

TfmSerchView::~TfmSerchView() {
    if (fmSerchView == this) fmSerchView = nullptr;
}

void TfmSerchView::FormCreate() {
    const int mode = hostDocSelMode();
    const auto captions = detailAmountCaptions(mode);
    // Seven captions come from detailAmountCaptions for the current mode; Panel19 keeps its fixed
    // caption "수입금액".
    QLabel* captionPanels[] = {Panel44, Panel37, Panel57, Panel32, Panel38, Panel46, Panel51};
    for (int i = 0; i < 7; ++i) captionPanels[i]->setText(qs(captions[static_cast<size_t>(i)]));
    for (QLabel* l : {Panel37, Panel57}) {
        QFont f = l->font();
        f.setPointSize(mode == 1 ? 8 : 10);
        l->setFont(f);
    }

    zur::Database& db = hostDatabase();
    Detail = loadReturnDetail(db, Owner->SelBusnid, Owner->SelReturnKey);
    Panel7->setText(qs(Detail.tradeName));
    Panel8->setText(qs(Detail.busnidDashed));
    Panel9->setText(qs(UDF_FormatByLen(Detail.busnYearToDt, "4,2,2", "-")));
    Panel10->setText(qs(Detail.rtnTp));
    Panel91->setText(qs(Detail.docCount));
    // The order follows AmountPanels: revenue goes under Panel19, and the rest go under the seven
    // captions set above.
    const Amount shown[] = {Detail.revn, Detail.assStdamtTot, Detail.calculTxTot, Detail.totDetrmTxTot,
                             Detail.prpaidTxTot, Detail.balBepayTxTot, Detail.instpayTx, Detail.shownLastAmount()};
    for (int i = 0; i < 8; ++i) AmountPanels[i]->setText(qs(formatAmount(shown[i])));

    const auto forms = loadAttachedForms(db, Owner->SelBusnid, Owner->SelReturnKey);
    img_TotalPrint->setEnabled(!forms.empty());
    img_CurPrint->setEnabled(!forms.empty());
    // With no forms, the grid keeps its five empty rows and both print buttons stay disabled.
    if (!forms.empty()) {
        sg_doc01->clearContents();
        // Two forms share a row, so n forms need (n + 1) / 2 rows; 5 forms give 3 rows. Form i
        // goes to row i / 2 in column pair (i % 2) * 2, so form 3 lands in row 1, columns 2 and 3.
        sg_doc01->setRowCount(static_cast<int>((forms.size() + 1) / 2));
        // At 15 rows or more, the last column is narrowed by 16 px to leave room for a vertical
        // scroll bar.
        const int widths[] = {40, 358, 40, sg_doc01->rowCount() >= 15 ? 362 : 378};
        for (int c = 0; c < 4; ++c) sg_doc01->setColumnWidth(c, widths[c]);
        for (size_t i = 0; i < forms.size(); ++i) {
            const int row = static_cast<int>(i / 2), col = static_cast<int>(i % 2) * 2;
            setCell(sg_doc01, col, row, QString::number(forms[i].number), 1);
            setCell(sg_doc01, col + 1, row, qs(forms[i].tableName), 0);
        }
    }
}

// The title pictures are loaded again each time the dialog is shown.
void TfmSerchView::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    UDP_ImageLoad();
}

void TfmSerchView::UDP_ImageLoad() {
    setEnabled(false);
    loadPicture(img_SearchTitle, "ttit_w001_17a", QStringLiteral("법인세 신고 상세조회"));
    loadPicture(img_Alim, "desc0032", QString());
    setEnabled(true);
}

void TfmSerchView::img_CurPrintClick() {
    zur::Database& db = hostDatabase();
    const auto forms = loadAttachedForms(db, Owner->SelBusnid, Owner->SelReturnKey, true);
    showPrintForm(TfmSearchView_rept(Detail, forms, hostDocSelMode()), this);
}

// Prints the owner's whole list for the range that sg_DataListDblClick read just before the dialog
// opened.
void TfmSerchView::img_TotalPrintClick() {
    const int mode = hostDocSelMode();
    showPrintForm(TfmFineView_rept(loadFineList(hostDatabase(), mode, Owner->TransDtFrom, Owner->TransDtTo).rows, mode),
                  this);
}

void TfmSerchView::img_ReturnClick() { close(); }
