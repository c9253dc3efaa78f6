// The main window of the stock verifier.
#include "stockcheck/fmSelFile.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include "base/UserInterface.h"
#include "base/comvar.h"
#include "stockcheck/core/StockConfig.h"
#include "stockcheck/core/StockDriver.h"
#include "stockcheck/core/StockVars.h"
#include "stockcheck/frmPrtErr.h"
#include "widgets/Application.h"
#include "widgets/PictureButton.h"
#include "widgets/QtText.h"

namespace stock {

namespace {

// When the picture cannot be loaded, the button shows the alternative text instead.
PictureButton* pictureButton(const char* name, const char* picture, const char* alt, QWidget* parent) {
    auto* b = new PictureButton(name, parent);
    if (!b->loadPicture(picture)) b->setAltText(qs(alt));
    return b;
}

QLabel* heading(const char* name, const char* text, QWidget* parent) {
    auto* l = new QLabel(qs(text), parent);
    l->setObjectName(name);
    l->setStyleSheet("background:#2f6db5;color:#ffffff;font-weight:bold;padding:4px;");
    return l;
}

}  // namespace

TfmSelFile::TfmSelFile(QWidget* parent) : QWidget(parent) {
    setObjectName("fmSelFile");
    setWindowTitle(qs("주식등변동상황명세서 검증프로그램"));
    QFont bold(qs("NanumGothic"));
    bold.setPixelSize(13);
    bold.setBold(true);
    QFont plain(qs("NanumGothic"));
    plain.setPixelSize(13);

    Img_FileSearch = heading("Img_FileSearch", "검증할 주식 전산매체 파일 선택", this);
    // This folder is shown until FormCreate replaces it with DataPath.
    eb_SearchPath = new QLineEdit(qs("C:\\ovkdata"), this);
    eb_SearchPath->setObjectName("eb_SearchPath");
    eb_SearchPath->setFont(bold);
    // The folder changes only through the folder, refresh and file buttons.
    eb_SearchPath->setReadOnly(true);
    img_Directory = pictureButton("img_Directory", "btn_folder", "다른폴더검색", this);
    img_Directory->setToolTip(qs("다른폴더검색"));
    img_Refresh = pictureButton("img_Refresh", "btn_refresh", "새로고침", this);
    img_SearchFile = pictureButton("img_SearchFile", "btn_file", "파일선택", this);

    lb_FileList = new QListWidget(this);
    lb_FileList->setObjectName("lb_FileList");
    lb_FileList->setFont(plain);
    // A plain click adds an item to the selection or takes it out; a double click clears it.
    lb_FileList->setSelectionMode(QAbstractItemView::MultiSelection);
    lb_FileList->setCursor(Qt::PointingHandCursor);

    pn_SelectCnt = new QWidget(this);
    pn_SelectCnt->setObjectName("pn_SelectCnt");
    // The count panel is no stop of its own: its focus goes to the file list.
    pn_SelectCnt->setFocusPolicy(Qt::NoFocus);
    lb_count = new QLabel(qs("0"), pn_SelectCnt);
    lb_count->setObjectName("lb_count");
    lb_SelectFile = new QLabel(qs("개의 파일이 선택되었습니다."), pn_SelectCnt);
    auto* countRow = new QHBoxLayout(pn_SelectCnt);
    countRow->addWidget(lb_count);
    countRow->addWidget(lb_SelectFile);
    countRow->addStretch();

    img_Convert = pictureButton("img_Convert", "btn_verify", "오류검증", this);
    img_Close = pictureButton("img_Close", "menu_exit", "닫기", this);

    Image2 = heading("Image2", "오류 내역", this);
    pn_Right = new QWidget(this);
    pn_Right->setObjectName("pn_Right");
    re_Errorlist = new QPlainTextEdit(pn_Right);
    re_Errorlist->setObjectName("re_Errorlist");
    re_Errorlist->setReadOnly(true);
    re_Errorlist->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    img_PrtErr = pictureButton("img_PrtErr", "btn_print", "오류내역 출력", pn_Right);
    // Printing stays off until a run ends with errors.
    img_PrtErr->setActive(false);
    auto* right = new QVBoxLayout(pn_Right);
    right->setContentsMargins(0, 0, 0, 0);
    right->addWidget(re_Errorlist, 1);
    right->addWidget(img_PrtErr, 0, Qt::AlignRight);

    // The folder gets a line of its own, as wide as the list; its buttons go under it.
    auto* pathButtons = new QHBoxLayout;
    pathButtons->addStretch();
    for (QWidget* w : {static_cast<QWidget*>(img_Directory), static_cast<QWidget*>(img_Refresh),
                       static_cast<QWidget*>(img_SearchFile)})
        pathButtons->addWidget(w);
    auto* left = new QVBoxLayout;
    left->addWidget(Img_FileSearch);
    left->addWidget(eb_SearchPath);
    left->addLayout(pathButtons);
    left->addWidget(lb_FileList, 1);
    left->addWidget(pn_SelectCnt);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(img_Convert);
    buttons->addWidget(img_Close);
    left->addLayout(buttons);
    auto* rightColumn = new QVBoxLayout;
    rightColumn->addWidget(Image2);
    rightColumn->addWidget(pn_Right, 1);
    // On a screen smaller than the window's design the window shrinks, and what it cannot
    // show at its smallest working size scrolls.
    auto* client = new QWidget;
    client->setObjectName("pn_Client");
    auto* body = new QHBoxLayout(client);
    body->addLayout(left, 1);
    body->addLayout(rightColumn, 1);
    // Below this size the client stops shrinking and the scroll area takes over.
    client->setMinimumSize(700, 480);
    auto* scroller = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(true);
    scroller->setWidget(client);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroller);
    // Client area 795 x 690, centred on the screen: the window does not open in a corner
    // over the question of the program that started it.
    UDP_FitAndCentre(this, QSize(795, 690));

    connect(img_Directory, &PictureButton::clicked, this, &TfmSelFile::img_DirectoryClick);
    connect(img_Refresh, &PictureButton::clicked, this, &TfmSelFile::img_RefreshClick);
    connect(img_SearchFile, &PictureButton::clicked, this, &TfmSelFile::img_SearchFileClick);
    connect(img_Convert, &PictureButton::clicked, this, &TfmSelFile::img_ConvertClick);
    connect(img_Close, &PictureButton::clicked, this, &TfmSelFile::img_CloseClick);
    connect(img_PrtErr, &PictureButton::clicked, this, &TfmSelFile::img_PrtErrClick);
    // Any change of selection, including the clearing on a double click, updates the count and the
    // verify button.
    connect(lb_FileList, &QListWidget::itemSelectionChanged, this, &TfmSelFile::lb_FileListClick);
    connect(lb_FileList, &QListWidget::itemDoubleClicked, this, &TfmSelFile::lb_FileListDblClick);
    // Focus given to the count panel moves on to the file list.
    pn_SelectCnt->setFocusProxy(lb_FileList);
}

TfmSelFile::~TfmSelFile() = default;

bool TfmSelFile::FormCreate() {
    // When the configuration check fails, the window is not set up and the caller ends the
    // program.
    if (!UDF_StartConfig()) return false;
    // Verification stays off until at least one file is selected.
    img_Convert->setActive(false);
    setWindowTitle(qs("주식등변동상황명세서 전산매체 제출대상자 PC용 검증프로그램[Version : " + ProgVer + "]"));
    eb_SearchPath->setText(qs(DataPath));
    return true;
}

void TfmSelFile::img_RefreshClick() {
    // DataPath always ends in "/" before files are listed: "C:/data" becomes "C:/data/", and an
    // empty path becomes "/".
    if (DataPath.empty() || DataPath.back() != '/') DataPath += '/';
    eb_SearchPath->setText(qs(DataPath));
    lb_FileList->clear();
    // Only the names UDF_ListStockFiles returns for the folder are listed, in the order it gives
    // them.
    for (const std::string& name : UDF_ListStockFiles(DataPath)) lb_FileList->addItem(qs(name));
    pn_SelectCnt->setFocus();
}

void TfmSelFile::img_DirectoryClick() {
    // The dialog opens in the folder of the stock files, not in the program's working folder.
    const QString chosen = QFileDialog::getExistingDirectory(this, qs("폴더선택"), qs(DataPath));
    UDP_FolderChosen(ss(chosen));
}

void TfmSelFile::UDP_FolderChosen(const std::string& Folder) {
    // Cancelling leaves DataPath and the list as they were and only moves focus back.
    if (Folder.empty()) {
        pn_SelectCnt->setFocus();
        return;
    }
    DataPath = Folder;
    // The new folder is listed straight away through the refresh.
    img_RefreshClick();
}

void TfmSelFile::img_SearchFileClick() {
    const QString chosen = QFileDialog::getOpenFileName(this, QString(), qs(DataPath),
                                                        qs("주식매체 파일(X*.*, Y*.*) (X* Y* x* y*)"));
    // A blank result means the dialog was cancelled, and nothing changes.
    if (!chosen.trimmed().isEmpty()) UDP_FileChosen(ss(chosen));
}

void TfmSelFile::UDP_FileChosen(const std::string& FileName) {
    const QFileInfo info(qs(FileName));
    // The list is emptied and the folder switched even when the name is refused, so a refused file
    // leaves an empty list.
    lb_FileList->clear();
    // absolutePath has no trailing separator, hence the added "/".
    DataPath = ss(info.absolutePath()) + "/";
    eb_SearchPath->setText(qs(DataPath));
    const std::string name = ss(info.fileName());
    if (UDF_CheckStockFileName(name))
        lb_FileList->addItem(qs(name));
    else
        ui().information("선택하신 화일은 주식매체 오류검증 대상화일명이 아닙니다.\r\r다시 선택하여 주십시오.", "알림");
}

void TfmSelFile::lb_FileListClick() {
    // The count comes from the selection itself, so it stays right after every kind of change.
    const int n = static_cast<int>(lb_FileList->selectedItems().size());
    lb_count->setText(QString::number(n));
    img_Convert->setActive(n >= 1);
}

void TfmSelFile::lb_FileListDblClick() { lb_FileList->clearSelection(); }

void TfmSelFile::UDP_ShowErrorList() {
    QString text = qs(ErrorList);
    // The text edit shows "\r\n" breaks as plain "\n" ones, without stray carriage returns.
    text.replace(qs("\r\n"), qs("\n"));
    re_Errorlist->setPlainText(text);
}

void TfmSelFile::img_ConvertClick() {
    // Printing is switched off before the run, so a refused or clean run leaves it off.
    img_PrtErr->setActive(false);
    SelFiles.clear();
    // Selected files go to the run in list order.
    for (int i = 0; i < lb_FileList->count(); ++i)
        if (lb_FileList->item(i)->isSelected()) SelFiles.push_back(ss(lb_FileList->item(i)->text()));
    const TConvertOutcome outcome = UDF_ConvertSelected(SelFiles);
    UDP_ShowErrorList();
    // When the run is refused, the folder is listed again and the selection starts afresh.
    if (outcome == TConvertOutcome::Refused) {
        img_RefreshClick();
        SelFiles.clear();
        lb_FileList->setFocus();
        return;
    }
    // Printing is offered only when the run found errors.
    img_PrtErr->setActive(outcome == TConvertOutcome::Errors);
}

void TfmSelFile::img_PrtErrClick() {
    // Made at the first print and reused by every later one.
    if (!frmPrtErr) frmPrtErr = std::make_unique<TfrmPrtErr>();
    // The lines are taken from ErrorList at each print, so a print always shows the latest run.
    frmPrtErr->UDP_SetLines(ErrorList);
    frmPrtErr->UDP_Preview(this);
}

void TfmSelFile::img_CloseClick() { close(); }

void TfmSelFile::closeEvent(QCloseEvent* e) {
    // Closing always succeeds; only the selected names are dropped.
    SelFiles.clear();
    e->accept();
}

}  // namespace stock
