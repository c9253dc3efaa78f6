// The correct-data view "정상자료".
#include "views/fmFineViewF1.h"

#include "base/UserInterface.h"
#include "base/comlib.h"
#include "views/PrintForms.h"
#include "views/ViewFactory.h"
#include "views/ViewSupport.h"
#include "views/fmSerchViewF1.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <ctime>

using namespace zur::views;

// Set by the constructor and cleared by the destructor and closeEvent only while it still points
// at this object, so closing one view cannot clear the pointer to another view.
TfmFineView* fmFineView = nullptr;

namespace {

// Pads a one-digit month or day so that "3" becomes "03" and the joined range has the form
// yyyymmdd; text of two or more characters comes back unchanged.
QString twoDigits(const QString& n) { return n.size() < 2 ? "0" + n : n; }

// Refills the box with the integers from..to and selects the one equal to selected; if selected is
// outside the range, findText gives -1 and the first item is chosen. The blocker stops clear and
// addItem from emitting currentIndexChanged, so refilling a year or month box does not re-enter
// cb_trans_yy_stChange and reset the day box.
void fillNumbers(QComboBox* box, int from, int to, int selected) {
    const QSignalBlocker block(box);
    box->clear();
    for (int i = from; i <= to; ++i) box->addItem(QString::number(i));
    box->setCurrentIndex(std::max(0, box->findText(QString::number(selected))));
}

}  // namespace

// The widgets are built and connected first, then fmFineView is set, and FormCreate sizes the view
// and fills the date boxes; the filling happens after the connects, but fillNumbers blocks the
// boxes' signals.
TfmFineView::TfmFineView(QWidget* parent) : QWidget(parent) {
    setObjectName("fmFineView");
    setWindowTitle(QStringLiteral("정상자료"));
    whiteBackground(this);

    Image2 = new QLabel(this);
    Image2->setObjectName("Image2");
    Image3 = new QLabel(this);
    Image3->setObjectName("Image3");
    const QFont noticeFont = windowFont(12, true);
    auto* notice = new QVBoxLayout;
    auto* line1 = new QHBoxLayout;
    for (const QString& t : {QStringLiteral("정상변환된 신고서는 왼쪽메뉴의"), QStringLiteral("[신고서 전송]"),
                             QStringLiteral("버튼을 클릭하여 전자신고 할 수 있습니다.")}) {
        auto* l = new QLabel(t, this);
        l->setFont(noticeFont);
        line1->addWidget(l);
    }
    line1->addStretch();
    notice->addLayout(line1);
    for (const QString& t :
         {QStringLiteral("신고서 전송전에 반드시 신고내용이 맞는지 다시 한번 확인하시기 바랍니다."),
          QStringLiteral("※ 신고상세 내용을 조회하려면 조회하고자 하는 신고서의 사업자등록번호를 더블클릭 하시기 바랍니다.")}) {
        auto* l = new QLabel(t, this);
        l->setFont(noticeFont);
        notice->addWidget(l);
    }

    pn_Schdate = new QWidget(this);
    pn_Schdate->setObjectName("pn_Schdate");
    auto* sch = new QHBoxLayout(pn_Schdate);
    sch->addWidget(new QLabel(QStringLiteral("변환 일시 :"), pn_Schdate));
    auto box = [&](const char* name) {
        auto* b = new QComboBox(pn_Schdate);
        b->setObjectName(name);
        b->setEditable(false);
        return b;
    };
    cb_trans_yy_st = box("cb_trans_yy_st");
    cb_trans_mm_st = box("cb_trans_mm_st");
    cb_trans_dd_st = box("cb_trans_dd_st");
    cb_trans_yy_ed = box("cb_trans_yy_ed");
    cb_trans_mm_ed = box("cb_trans_mm_ed");
    cb_trans_dd_ed = box("cb_trans_dd_ed");
    // Each pass lays out one date as year, month and day boxes with their unit labels; the "~"
    // separator goes only in front of the end triple.
    for (auto [y, m, d] : {std::tuple{cb_trans_yy_st, cb_trans_mm_st, cb_trans_dd_st},
                           std::tuple{cb_trans_yy_ed, cb_trans_mm_ed, cb_trans_dd_ed}}) {
        if (y == cb_trans_yy_ed) sch->addWidget(new QLabel(QStringLiteral("~"), pn_Schdate));
        sch->addWidget(y);
        sch->addWidget(new QLabel(QStringLiteral("년"), pn_Schdate));
        sch->addWidget(m);
        sch->addWidget(new QLabel(QStringLiteral("월"), pn_Schdate));
        sch->addWidget(d);
        sch->addWidget(new QLabel(QStringLiteral("일"), pn_Schdate));
    }
    Img_Search = pictureButton(QStringLiteral("조회"), nullptr, pn_Schdate, "Img_Search");
    sch->addWidget(Img_Search);
    sch->addStretch();

    pn_title = new QWidget(this);
    pn_title->setObjectName("pn_title");
    auto* titles = new QGridLayout(pn_title);
    titles->setSpacing(0);
    titles->setContentsMargins(0, 0, 0, 0);
    // These header widths repeat the first six grid column widths set in UDP_FineDataShow, so each
    // header sits over its column.
    const std::pair<QString, int> heads[] = {{QStringLiteral("번호"), 33},
                                             {QStringLiteral("상  호"), 183},
                                             {QStringLiteral("사업자\n등록번호"), 78},
                                             {QStringLiteral("사업년도\n종료일"), 64},
                                             {QStringLiteral("신고\n구분"), 51},
                                             {QStringLiteral("구비\n서류"), 43}};
    int col = 0;
    for (const auto& [text, width] : heads) {
        QLabel* l = panel(text, pn_title);
        l->setFixedWidth(width);
        titles->addWidget(l, 0, col++, 2, 1);
    }
    // The "주요금액" caption spans the three amount headers in the second row, while the six headers
    // above span both rows.
    pn_Amounts = panel(QStringLiteral("주요금액"), pn_title);
    titles->addWidget(pn_Amounts, 0, col, 1, 3);
    Panel5 = panel(QStringLiteral("과세표준"), pn_title, "Panel5");
    Panel6 = panel(QStringLiteral("차감납부할세액"), pn_title, "Panel6");
    Panel7 = panel(QStringLiteral("농어촌특별세"), pn_title, "Panel7");
    Panel5->setFixedWidth(117);
    Panel6->setFixedWidth(115);
    Panel7->setFixedWidth(140);
    titles->addWidget(Panel5, 1, col);
    titles->addWidget(Panel6, 1, col + 1);
    titles->addWidget(Panel7, 1, col + 2);
    // The stretch column after the last amount header takes any extra width, so the fixed header
    // widths stay in line with the grid.
    titles->setColumnStretch(col + 3, 1);

    sg_DataList = new QTableWidget(this);
    sg_DataList->setObjectName("sg_DataList");
    // Columns 0 to 5 get one alignment value and the amount and hidden columns another, the same
    // split that UDP_FineDataShow uses when it fills the cells.
    setUpGrid(sg_DataList, [](int c) { return c <= 5 ? 1 : 2; });
    // The narrow columns of the design hold a business number and a date at this size.
    QFont gridFont = sg_DataList->font();
    gridFont.setPixelSize(11);
    sg_DataList->setFont(gridFont);

    Image4 = pictureButton(QStringLiteral("인쇄"), nullptr, this, "Image4");
    Label20 = new QLabel(QStringLiteral("※ 구비서류 수는 신고서 1종이 미포함된 것이므로 실제 제출서류건수는 구비서류 수에 "
                                        "'1'을 더한 값이 됩니다."),
                         this);
    Label20->setObjectName("Label20");

    auto* top = new QVBoxLayout(this);
    top->addWidget(Image2);
    auto* info = new QHBoxLayout;
    info->addWidget(Image3);
    info->addLayout(notice);
    info->addStretch();
    top->addLayout(info);
    top->addWidget(pn_Schdate);
    lb_Notice = new QLabel(this);
    lb_Notice->setObjectName("lb_Notice");
    lb_Notice->setStyleSheet("color: maroon;");
    lb_Notice->setWordWrap(true);
    lb_Notice->hide();
    top->addWidget(lb_Notice);
    top->addWidget(pn_title);
    top->addWidget(sg_DataList, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Label20, 1);
    bottom->addWidget(Image4);
    top->addLayout(bottom);

    // Only the year and month boxes react, because they decide how many days the matching day box
    // must offer; a change of day needs no refill.
    for (QComboBox* b : {cb_trans_yy_st, cb_trans_mm_st, cb_trans_yy_ed, cb_trans_mm_ed})
        connect(b, &QComboBox::currentIndexChanged, this, [this, b](int) { cb_trans_yy_stChange(b); });
    connect(Img_Search, &QPushButton::clicked, this, &TfmFineView::Img_SearchClick);
    connect(Image4, &QPushButton::clicked, this, &TfmFineView::Image4Click);
    connect(sg_DataList, &QTableWidget::cellDoubleClicked, this, [this](int, int) { sg_DataListDblClick(); });

    fmFineView = this;
    FormCreate();
}

TfmFineView::~TfmFineView() {
    if (fmFineView == this) fmFineView = nullptr;
}

void TfmFineView::FormCreate() {
    const ViewHost& h = viewHost();
    // The view fills the host client area beside the left menu; for example, a main width of 1024
    // with a 200-wide menu gives 814. The size is left unchanged if the host reports non-positive
    // values.
    const int w = hostValue(h.mainWidth) - hostValue(h.leftMenuWidth) - 10;
    const int ht = hostValue(h.clientHeight) - 4;
    if (w > 0 && ht > 0) resize(w, ht);
    move(0, 0);
    UDP_ImageLoad();
    UDP_Cmb_Initial();
}

void TfmFineView::UDP_ImageLoad() {
    setEnabled(false);
    loadPicture(Image2, "ttit_w001_12a", QStringLiteral("정상자료 조회"));
    loadPicture(Image3, "desc0032", QString());
    setEnabled(true);
}

namespace {

// The time comes from ui().now() and is converted to local time; tm_year counts from 1900 and
// tm_mon from 0, which is why 1900 and 1 are added before the eight-digit yyyymmdd text is formed.
std::string today() {
    const std::time_t now = ui().now();
    std::tm t{};
    localtime_r(&now, &t);
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
    return text;
}

}  // namespace

void TfmFineView::UDP_Cmb_Initial() {
    // FilledDay keeps the day the boxes were filled for, so UDP_FollowToday can tell when the
    // calendar has moved on. Both year boxes list the five previous years and the current year,
    // and every box selects today's value.
    FilledDay = today();
    const int y = std::stoi(FilledDay.substr(0, 4)), m = std::stoi(FilledDay.substr(4, 2)),
              d = std::stoi(FilledDay.substr(6, 2));
    for (QComboBox* b : {cb_trans_yy_st, cb_trans_yy_ed}) fillNumbers(b, y - 5, y, y);
    for (QComboBox* b : {cb_trans_mm_st, cb_trans_mm_ed}) fillNumbers(b, 1, 12, m);
    for (QComboBox* b : {cb_trans_dd_st, cb_trans_dd_ed}) fillNumbers(b, 1, UDF_LastDay(y, m), d);
}

// If the day is the same nothing changes. Otherwise the range is read first, because TransDtTo
// must be compared with the old FilledDay before FilledDay is replaced.
void TfmFineView::UDP_FollowToday() {
    const std::string now = today();
    if (now == FilledDay) return;
    rangeFromBoxes();
    const bool endWasToday = TransDtTo == FilledDay;
    FilledDay = now;
    // An end the person chose stays; the end the boxes were given moves on with the calendar,
    // so that returns converted since (after midnight) are listed.
    if (!endWasToday) return;
    const int y = std::stoi(now.substr(0, 4)), m = std::stoi(now.substr(4, 2)), d = std::stoi(now.substr(6, 2));
    // The start year is read before the refill resets it. The start box is then refilled again to
    // keep that year, raised to y - 5 if it has dropped off the list; for example, a start of Y-6
    // after the year turns to Y becomes Y-5. The start month and day are not touched.
    const int startYear = cb_trans_yy_st->currentText().toInt();
    for (QComboBox* b : {cb_trans_yy_st, cb_trans_yy_ed}) fillNumbers(b, y - 5, y, y);
    fillNumbers(cb_trans_yy_st, y - 5, y, std::max(startYear, y - 5));
    fillNumbers(cb_trans_mm_ed, 1, 12, m);
    fillNumbers(cb_trans_dd_ed, 1, UDF_LastDay(y, m), d);
}

void TfmFineView::cb_trans_yy_stChange(QComboBox* sender) {
    // In names such as "cb_trans_yy_st", characters 12 and 13 are "st" or "ed", which chooses the
    // start or end triple. The chosen day is not kept and the day box goes back to 1.
    const bool start = sender->objectName().mid(12, 2) == "st";
    QComboBox* yy = start ? cb_trans_yy_st : cb_trans_yy_ed;
    QComboBox* mm = start ? cb_trans_mm_st : cb_trans_mm_ed;
    QComboBox* dd = start ? cb_trans_dd_st : cb_trans_dd_ed;
    fillNumbers(dd, 1, UDF_LastDay(yy->currentText().toInt(), mm->currentText().toInt()), 1);
}

// While watchingArea_ is false the view is a top-level window, so activation is detected here.
// Once showEvent has found an MDI area, only subWindowActivated calls FormActivate, so a single
// activation never reloads the data twice.
bool TfmFineView::event(QEvent* e) {
    // A view outside the main window's frame is activated as a window of its own.
    if (e->type() == QEvent::WindowActivate && !watchingArea_) FormActivate();
    return QWidget::event(e);
}

void TfmFineView::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // The view has no border of its own inside the main window's frame.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
        sub && !(sub->windowFlags() & Qt::FramelessWindowHint)) {
        // The flag change is deferred until the current show has finished. setWindowFlags hides
        // the sub-window, so show() is called again, and the FramelessWindowHint test stops that
        // second show from scheduling the change again.
        QTimer::singleShot(0, sub, [sub] {
            sub->setWindowFlags(Qt::FramelessWindowHint);
            sub->show();
        });
    }
    // Inside the main window's frame the view becomes active through its MDI area.
    if (watchingArea_) return;
    // Walks up the parents to find the MDI area and connects to it only once, since watchingArea_
    // is set. If the sub-window is already active, no activation signal will arrive, so
    // FormActivate is called directly.
    for (QWidget* p = parentWidget(); p; p = p->parentWidget()) {
        if (auto* area = qobject_cast<QMdiArea*>(p)) {
            watchingArea_ = true;
            connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
                if (sub && sub == parentWidget()) FormActivate();
            });
            if (area->activeSubWindow() && area->activeSubWindow() == parentWidget()) FormActivate();
            break;
        }
    }
}

void TfmFineView::closeEvent(QCloseEvent* e) {
    if (fmFineView == this) fmFineView = nullptr;
    QWidget::closeEvent(e);
}

// The order matters: the range is moved to today first, then the amount captions are set for the
// current document mode, then the list is reloaded with that range and mode on every activation.
void TfmFineView::FormActivate() {
    UDP_FollowToday();
    const auto captions = listAmountCaptions(hostDocSelMode());
    Panel5->setText(qs(captions[0]));
    Panel6->setText(qs(captions[1]));
    Panel7->setText(qs(captions[2]));
    UDP_FineDataShow();
}

void TfmFineView::Img_SearchClick() { UDP_FineDataShow(); }

// The boxes are joined into yyyymmdd strings; for example, year Y, month 3 and day 7 give Y
// followed by "0307".
void TfmFineView::rangeFromBoxes() {
    TransDtFrom = ss(cb_trans_yy_st->currentText() + twoDigits(cb_trans_mm_st->currentText()) +
                     twoDigits(cb_trans_dd_st->currentText()));
    TransDtTo = ss(cb_trans_yy_ed->currentText() + twoDigits(cb_trans_mm_ed->currentText()) +
                   twoDigits(cb_trans_dd_ed->currentText()));
}

void TfmFineView::UDP_FineDataShow() {
    rangeFromBoxes();
    const FineList list = loadFineList(hostDatabase(), hostDocSelMode(), TransDtFrom, TransDtTo);
    const std::vector<FineRow>& rows = list.rows;
    lb_Notice->setText(qs(list.notice));
    lb_Notice->setVisible(!list.notice.empty());
    sg_DataList->clearContents();
    // With no rows, the grid becomes a single cell at least 700 px wide that holds the message,
    // and printing is disabled. sg_DataListDblClick checks for this one-column state and ignores
    // double clicks on it.
    if (rows.empty()) {
        sg_DataList->setRowCount(1);
        sg_DataList->setColumnCount(1);
        sg_DataList->setColumnWidth(0, std::max(sg_DataList->viewport()->width(), 700));
        setCell(sg_DataList, 0, 0, QStringLiteral("변환 자료가 없습니다."), 1);
        Image4->setEnabled(false);
        return;
    }
    sg_DataList->setRowCount(static_cast<int>(rows.size()));
    sg_DataList->setColumnCount(16);
    const int widths[] = {33, 183, 78, 64, 51, 43, 117, 115};
    for (int c = 0; c < 8; ++c) sg_DataList->setColumnWidth(c, widths[c]);
    // More than 17 rows brings in a vertical scroll bar, so the last amount column and its headers
    // each shrink by 24 px (134 to 110, 140 to 116, 373 to 349) and stay in line with the grid.
    const bool scroll = rows.size() > 17;
    sg_DataList->setColumnWidth(8, scroll ? 110 : 134);
    // The return's key and kind are the double click's, never shown.
    for (int c = 9; c <= 15; ++c) sg_DataList->setColumnHidden(c, true);
    Panel7->setFixedWidth(scroll ? 116 : 140);
    pn_Amounts->setFixedWidth(scroll ? 349 : 373);
    Image4->setEnabled(true);

    for (size_t i = 0; i < rows.size(); ++i) {
        const FineRow& r = rows[i];
        const int row = static_cast<int>(i);
        // A label row has only a caption in the trade-name column and a marker in hidden column 9.
        // Numbering uses row + 1, so label rows also take up a number.
        if (r.labelRow()) {
            setCell(sg_DataList, 1, row, QStringLiteral("비영리 부분"), 1);
            setCell(sg_DataList, 9, row, QStringLiteral("titile"), 2);
            continue;
        }
        auto amount = [](const Amount& v) { return qs(formatAmount(v)); };
        // Kind "1" is shown as 정기 and "3" as 중간예납; any other kind is left blank.
        const QString kind = r.rtnTp == "1" ? QStringLiteral("정기") : r.rtnTp == "3" ? QStringLiteral("중간예납") : QString();
        // Columns 0 to 8 are shown. Columns 9 to 15 hold the key fields in the order
        // sg_DataListDblClick reads them back into SelReturnKey.
        const QString cells[] = {QString::number(row + 1), qs(r.tradeName), qs(r.busnidDashed),
                                 qs(UDF_FormatByLen(r.busnYearToDt, "4,2,2", "-")), kind, qs(r.docCount),
                                 amount(r.assStdamtTot), amount(r.balBepayTxTot), amount(r.shownLastAmount()),
                                 qs(r.txtpCd), qs(r.assYymmFr), qs(r.rtnSerialNo), qs(r.serialNo), qs(r.txpayerTp),
                                 qs(r.userId), QString::number(r.indx)};
        for (int c = 0; c < 16; ++c) setCell(sg_DataList, c, row, cells[c], c <= 5 ? 1 : 2);
    }
}

// A single column means only the "no data" message is shown, so there is nothing to open.
void TfmFineView::sg_DataListDblClick() {
    if (sg_DataList->columnCount() == 1) return;
    const int row = sg_DataList->currentRow();
    if (row < 0) return;
    auto cell = [&](int c) {
        const QTableWidgetItem* item = sg_DataList->item(row, c);
        return item ? ss(item->text()) : std::string();
    };
    SelBusnid = busnidDigits(cell(2));
    // The kind is rebuilt from the shown text: "정기" gives "1", and anything else, including a
    // blank cell, gives "3". The hidden columns fill the rest of the key in order.
    SelReturnKey = {cell(4) == "정기" ? "1" : "3", cell(9), cell(10), cell(11), cell(12), cell(13), cell(14), cell(15)};
    // The range is re-read because the detail's total print uses TransDtFrom and TransDtTo, and
    // the boxes may have changed since the last search. SelBusnid and SelReturnKey must be set
    // before the detail is built, because its constructor reads them.
    rangeFromBoxes();
    auto* detail = new TfmSerchView(this);
    fmSerchView = detail;
    detail->exec();
    // Back from the detail the view is active again.
    FormActivate();
}

// The rows are read again from the database for the current boxes rather than taken from the grid,
// so the printout follows the boxes even if 조회 was not pressed.
void TfmFineView::Image4Click() {
    rangeFromBoxes();
    const int mode = hostDocSelMode();
    showPrintForm(TfmFineView_rept(loadFineList(hostDatabase(), mode, TransDtFrom, TransDtTo).rows, mode), this);
}
