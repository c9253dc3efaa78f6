// Conversion window.
#include "convmain/fmSelFileF1.h"

#include "base/LibBox.h"
#include "base/UserInterface.h"
#include "base/comlib.h"
#include "base/comvar.h"
#include "base/diverDB.h"
#include "widgets/GridDraw.h"
#include "base/InputFiles.h"
#include "widgets/PictureButton.h"
#include "widgets/QtText.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

// The flag is set by a version mismatch and never cleared in this window. Once set, the convert
// button stays off for the rest of the program.
bool DBVersionBlocked = false;

namespace {

// These are the widths of the grid's five columns. The fixed width below uses LastColumnWide for
// the last column instead of its 120.
constexpr int GridWidths[5] = {234, 120, 120, 120, 120};
// This is the last column's width for a grid with no results.
const int LastColumnWide = TResultGrid{}.col4Width;

// The titles sit above the grid as labels, because the grid's own header is hidden.
QLabel* columnTitle(const char* text, int width, QWidget* parent) {
    auto* l = new QLabel(qs(text), parent);
    l->setAlignment(Qt::AlignCenter);
    l->setFixedSize(width, 24);
    l->setStyleSheet("background:#2f6db5;color:#ffffff;font-weight:bold;border:1px solid #1d4f8a;");
    return l;
}

PictureButton* pictureButton(const char* name, const char* picture, const char* alt, QWidget* parent) {
    auto* b = new PictureButton(name, parent);
    if (!b->loadPicture(picture)) b->setAltText(qs(alt));
    return b;
}

}  // namespace

TfmSelFile::TfmSelFile(QWidget* parent) : QWidget(parent) {
    setObjectName("fmSelFile");
    setWindowTitle(qs("변환대상"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    pn_Body = new QWidget(this);
    img_SearchTitle = new QLabel(pn_Body);
    img_SearchTitle->setObjectName("img_SearchTitle");
    img_DocSelect = new QLabel(pn_Body);
    img_DocSelect->setObjectName("img_DocSelect");

    pn_DocSel = new QWidget(pn_Body);
    pn_DocSel->setObjectName("pn_DocSel");
    // The selection panel is no stop of its own: its focus goes to the chosen kind of return.
    pn_DocSel->setFocusPolicy(Qt::NoFocus);
    rb_doc_sel_0 = new QRadioButton(qs("법인세정기신고"), pn_DocSel);
    rb_doc_sel_0->setObjectName("rb_doc_sel_0");
    rb_doc_sel_1 = new QRadioButton(qs("법인세중간예납(직전사업년도)"), pn_DocSel);
    rb_doc_sel_1->setObjectName("rb_doc_sel_1");
    rb_doc_sel_2 = new QRadioButton(qs("법인세중간예납(자기계산)"), pn_DocSel);
    rb_doc_sel_2->setObjectName("rb_doc_sel_2");
    auto* docRow = new QHBoxLayout(pn_DocSel);
    docRow->setContentsMargins(0, 0, 0, 0);
    docRow->addWidget(rb_doc_sel_0);
    docRow->addWidget(rb_doc_sel_1);
    docRow->addWidget(rb_doc_sel_2);
    docRow->addStretch();
    for (QRadioButton* rb : {rb_doc_sel_0, rb_doc_sel_1, rb_doc_sel_2})
        connect(rb, &QRadioButton::clicked, this, &TfmSelFile::rb_doc_sel_0Click);
    pn_DocSel->setFocusProxy(rb_doc_sel_0);

    auto* pathLabel = new QLabel(qs("검색폴더"), pn_Body);
    eb_SearchPath = new QLineEdit(pn_Body);
    eb_SearchPath->setObjectName("eb_SearchPath");
    eb_SearchPath->setReadOnly(true);
    // The folder field only shows the path. It is changed only through the folder and file
    // dialogs, and being disabled it is no Tab stop.
    eb_SearchPath->setEnabled(false);
    img_Directory = pictureButton("img_Directory", "btn_folder", "폴더찾기", pn_Body);
    img_Directory->setToolTip(qs("다른폴더검색"));
    img_Refresh = pictureButton("img_Refresh", "btn_refresh", "새로고침", pn_Body);
    img_SearchFile = pictureButton("img_SearchFile", "btn_file", "파일찾기", pn_Body);

    lb_FileList = new QListWidget(pn_Body);
    lb_FileList->setObjectName("lb_FileList");
    lb_FileList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lb_count = new QLabel("0", pn_Body);
    lb_count->setObjectName("lb_count");
    lb_count->setStyleSheet("color:#c00000;font-weight:bold;");
    auto* countText = new QLabel(qs("개의 파일이 선택되었습니다."), pn_Body);
    Img_SelectAll = pictureButton("Img_SelectAll", "btn_selall", "전체선택", pn_Body);
    img_Convert = pictureButton("img_Convert", "btn_convert", "변환하기", pn_Body);
    // The convert button stays off until files are selected. lb_FileListClick keeps it in step
    // with the selection.
    img_Convert->setActive(false);

    sg_TransResult = new QTableWidget(1, 5, pn_Body);
    sg_TransResult->setObjectName("sg_TransResult");
    sg_TransResult->horizontalHeader()->hide();
    sg_TransResult->verticalHeader()->hide();
    sg_TransResult->setSelectionBehavior(QAbstractItemView::SelectRows);
    sg_TransResult->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg_TransResult->setTabKeyNavigation(false);   // Tab goes on to the next button
    sg_TransResult->setItemDelegate(
        new TGridCellDelegate(sg_TransResult, [](int col) { return col == 0 ? 0 : 1; }));
    for (int c = 0; c < 5; ++c) sg_TransResult->setColumnWidth(c, GridWidths[c]);
    // Four rows show without scrolling; the last column is wide while they fit and gives its
    // extra width to the scroll bar beyond that.
    const int frame = 2 * sg_TransResult->frameWidth();
    // The width is 234 + 3 × 120 = 594, plus LastColumnWide, plus both frame edges.
    sg_TransResult->setFixedWidth(GridWidths[0] + 3 * GridWidths[1] + LastColumnWide + frame);
    // The height fits four default rows and the frame, because there is no header row.
    sg_TransResult->setFixedHeight(4 * sg_TransResult->verticalHeader()->defaultSectionSize() + frame);
    sg_TransResult->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    img_Next = pictureButton("img_Next", "btn_next", "오류조회", pn_Body);

    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(pathLabel);
    pathRow->addWidget(eb_SearchPath, 1);
    pathRow->addWidget(img_Directory);
    pathRow->addWidget(img_Refresh);
    pathRow->addWidget(img_SearchFile);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(lb_count);
    countRow->addWidget(countText);
    countRow->addStretch();
    countRow->addWidget(Img_SelectAll);
    countRow->addWidget(img_Convert);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(0);
    const char* titles[5] = {"파일이름", "변환대상", "오류발생", "정상변환", "레코드수"};
    for (int c = 0; c < 5; ++c)
        titleRow->addWidget(columnTitle(titles[c], c == 4 ? LastColumnWide + frame : GridWidths[c], pn_Body));
    titleRow->addStretch();
    auto* nextRow = new QHBoxLayout;
    nextRow->addStretch();
    nextRow->addWidget(img_Next);
    nextRow->addSpacing(20);

    auto* body = new QVBoxLayout(pn_Body);
    body->setContentsMargins(20, 12, 20, 12);
    body->addWidget(img_SearchTitle);
    body->addSpacing(8);
    auto* docSel = new QHBoxLayout;
    docSel->addWidget(img_DocSelect);
    docSel->addSpacing(10);
    docSel->addWidget(pn_DocSel, 1);
    body->addLayout(docSel);
    body->addLayout(pathRow);
    body->addWidget(lb_FileList, 1);
    body->addLayout(countRow);
    body->addSpacing(8);
    body->addLayout(titleRow);
    body->addWidget(sg_TransResult, 0, Qt::AlignLeft);
    body->addLayout(nextRow);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(pn_Body);

    connect(img_Refresh, &PictureButton::clicked, this, &TfmSelFile::img_RefreshClick);
    connect(img_Directory, &PictureButton::clicked, this, &TfmSelFile::img_DirectoryClick);
    connect(img_SearchFile, &PictureButton::clicked, this, &TfmSelFile::img_SearchFileClick);
    connect(lb_FileList, &QListWidget::itemSelectionChanged, this, &TfmSelFile::lb_FileListClick);
    connect(lb_FileList, &QListWidget::itemDoubleClicked, this, &TfmSelFile::lb_FileListDblClick);
    connect(Img_SelectAll, &PictureButton::clicked, this, &TfmSelFile::Img_SelectAllClick);
    connect(img_Next, &PictureButton::clicked, this, &TfmSelFile::img_NextClick);
    connect(img_Convert, &PictureButton::clicked, this, &TfmSelFile::img_ConvertClick);

    // FormCreate
    rb_doc_sel_0->setChecked(DocSelMode == 0);
    rb_doc_sel_1->setChecked(DocSelMode == 1);
    rb_doc_sel_2->setChecked(DocSelMode == 2);
    pn_DocSel->setFocusProxy(DocSelMode == 1 ? rb_doc_sel_1 : DocSelMode == 2 ? rb_doc_sel_2 : rb_doc_sel_0);
    eb_SearchPath->setText(qs(DataPath));
    UDP_ImageLoad();
    // These globals set the separator and short format of dates for the code that runs after this
    // window is built.
    DateSeparator = '/';
    ShortDateFormat = "YYYY/MM/DD";
}

// Each picture falls back to its title as text when it cannot be loaded.
void TfmSelFile::UDP_ImageLoad() {
    setEnabled(false);
    QPixmap title = UDF_LoadPicture("\\tit1001", PictureExt);
    if (!title.isNull())
        img_SearchTitle->setPixmap(title);
    else
        img_SearchTitle->setText(qs("전자신고 파일 변환"));
    QPixmap doc = UDF_LoadPicture("\\img1001", PictureExt);
    if (!doc.isNull())
        img_DocSelect->setPixmap(doc);
    else
        img_DocSelect->setText(qs("신고서 종류 선택"));
    setEnabled(true);
}

bool TfmSelFile::UDP_CheckDBVersion() {
    // The version from the database is compared with the "DBVer" entry of the running program's
    // version information. Any difference blocks conversion and asks the main window to close.
    const std::string V = UDF_GetDBVersion(DataModule1.Qry_Select, "31", "40");
    const std::string A = UDF_GetVersionInfo(UDF_RunningProgram(), "DBVer");
    if (A == V) return true;
    DBVersionBlocked = true;
    img_Convert->setActive(false);
    ui().information("DataBase 버전이 맞지않습니다.(" + A + "(AP):" + V + "(DB))" + "\r" +
                         "변환 프로그램의 최신여부를 확인하여 주십시요.",
                     "확인");
    // The main window receives this on a queued connection, so this call returns before the window
    // closes.
    emit closeProgramRequested();
    return false;
}

void TfmSelFile::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // The file list and the last results are filled only on the first show. Later shows keep the
    // list and the selection.
    if (shownOnce_) return;
    shownOnce_ = true;
    img_RefreshClick();
    UDP_ResultShow();
}

void TfmSelFile::rb_doc_sel_0Click() {
    // One slot serves all three buttons, and the sender's name picks the mode. Any other name, or
    // no sender at all, gives mode 2.
    const QString name = sender() ? sender()->objectName() : QString();
    if (name == "rb_doc_sel_0")
        DocSelMode = 0;
    else if (name == "rb_doc_sel_1")
        DocSelMode = 1;
    else
        DocSelMode = 2;
    pn_DocSel->setFocusProxy(DocSelMode == 1 ? rb_doc_sel_1 : DocSelMode == 2 ? rb_doc_sel_2 : rb_doc_sel_0);
    // Changing the kind of return lists the folder again, using the new mode's files.
    img_RefreshClick();
}

void TfmSelFile::img_RefreshClick() {
    // A trailing slash is added when it is missing, so "C:/in" becomes "C:/in/". An empty path
    // stays empty.
    if (!DataPath.empty() && DataPath.back() != '/') DataPath += '/';
    eb_SearchPath->setText(qs(DataPath));
    lb_FileList->clear();
    for (const std::string& name : UDF_ListInputFiles(DataPath, DocSelMode)) lb_FileList->addItem(qs(name));
    lb_FileListClick();
    // The focus goes to the kind selection, and through its proxy to the chosen button.
    pn_DocSel->setFocus();
}

void TfmSelFile::img_DirectoryClick() {
    // The dialog opens in the input folder, not in the program's working folder.
    const QString dir = QFileDialog::getExistingDirectory(this, qs("폴더선택"), qs(DataPath));
    // Cancelling the dialog leaves the folder and the list as they were.
    if (dir.isEmpty()) {
        pn_DocSel->setFocus();
        return;
    }
    DataPath = ss(dir);
    img_RefreshClick();
}

void TfmSelFile::img_SearchFileClick() {
    const QString filter = qs(UDF_OpenFileFilter(DocSelMode));
    const int bar = filter.indexOf('|');
    // For "Text files (*.txt)|*.txt;*.csv" this gives "Text files (*.txt *.csv)": the text before
    // the bracket, then the patterns after the bar, separated by spaces.
    const QString qtFilter =
        filter.left(bar).section('(', 0, 0) + "(" + filter.mid(bar + 1).replace(';', ' ') + ")";
    const QString file = QFileDialog::getOpenFileName(this, QString(), qs(DataPath), qtFilter);
    // Cancelling the dialog leaves the list and the folder unchanged.
    if (file.trimmed().isEmpty()) return;
    // The list then holds only the chosen file, and its folder becomes the input folder, always
    // ending in a slash.
    lb_FileList->clear();
    const QFileInfo info(file);
    DataPath = ss(info.absolutePath());
    if (DataPath.empty() || DataPath.back() != '/') DataPath += '/';
    eb_SearchPath->setText(qs(DataPath));
    lb_FileList->addItem(info.fileName());
    lb_FileListClick();
}

void TfmSelFile::lb_FileListClick() {
    const int n = static_cast<int>(lb_FileList->selectedItems().size());
    lb_count->setText(QString::number(n));
    // The button is on only with at least one selected file and with the database version
    // matching.
    img_Convert->setActive(n > 0 && !DBVersionBlocked);
}

void TfmSelFile::lb_FileListDblClick() {
    // The count and the convert button keep what the click before showed.
    const QSignalBlocker block(lb_FileList);
    // Signals are blocked, so clearing the selection does not reach lb_FileListClick.
    lb_FileList->clearSelection();
    lb_FileList->viewport()->update();
}

void TfmSelFile::Img_SelectAllClick() {
    lb_FileList->selectAll();
    // This refreshes the count and the button explicitly after selecting every file.
    lb_FileListClick();
}

void TfmSelFile::img_NextClick() { emit showErrorsRequested(); }

void TfmSelFile::img_ConvertClick() {
    // The guard also covers a click that arrives while the button is inactive.
    if (DBVersionBlocked || !img_Convert->isEnabled()) return;
    std::vector<std::string> selected;
    // The names are taken in list order, not in the order they were clicked.
    for (int i = 0; i < lb_FileList->count(); ++i)
        if (lb_FileList->item(i)->isSelected()) selected.push_back(ss(lb_FileList->item(i)->text()));

    // The window takes no input during the run, and runStarted turns the main menu off as well.
    pn_Body->setEnabled(false);
    // The last run's numbers go at once: the grid is blank while this run works.
    paintGrid(::UDP_ResultShow({}));
    emit runStarted();
    // The run is carried out within this call, and its result grid is returned when it is done.
    const TResultGrid grid = Run.img_ConvertClick(selected);
    paintGrid(grid);
    pn_Body->setEnabled(true);
    emit runFinished();
    // The count and the convert button are worked out again, in case the version block was set
    // meanwhile.
    lb_FileListClick();
}

// The grid shows the results kept in FileResultList, which closeEvent clears.
void TfmSelFile::UDP_ResultShow() { paintGrid(::UDP_ResultShow(FileResultList)); }

void TfmSelFile::paintGrid(const TResultGrid& grid) {
    sg_TransResult->clearContents();
    // The grid always keeps at least one row, so an empty result shows one blank row rather than
    // none.
    const int rows = grid.rows.empty() ? 1 : static_cast<int>(grid.rows.size());
    sg_TransResult->setRowCount(rows);
    sg_TransResult->setColumnWidth(4, grid.col4Width);
    for (int r = 0; r < static_cast<int>(grid.rows.size()); ++r)
        for (int c = 0; c < 5; ++c)
            sg_TransResult->setItem(
                r, c, new QTableWidgetItem(qs(grid.rows[static_cast<size_t>(r)][static_cast<size_t>(c)])));
}
