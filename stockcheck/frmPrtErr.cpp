// The report layout of the error list print.
#include "stockcheck/frmPrtErr.h"

#include "widgets/QtText.h"
#include "widgets/ReportRenderer.h"

namespace stock {

namespace {

using zur::report::Align;
using zur::report::Item;
using Kind = zur::report::Item::Kind;

const QString Title = QStringLiteral("주식등변동상황명세 오류사항 조회");
// Widths and positions in the layout are in millimetres: 297 less 2 × 10 gives 277.
constexpr double PageWidth = 277;   // A4 landscape less 10 mm on either side

zur::report::Layout layout() {
    zur::report::Layout l;
    l.orientation = QPageLayout::Landscape;
    l.pageHeader.height = 16;
    // The page number's label ends at 232 + 25 = 257 and the number fills 259 to 277; the rule at
    // 15 lies inside the 16-high header.
    l.pageHeader.items = {
        {Kind::Label, 0, 0, PageWidth, 9, Title, {}, Align::Center, {14 * 96.0 / 72, true, true}, false, false},
        {Kind::Label, PageWidth - 45, 9, 25, 5, QStringLiteral("페이지 번호"), {}, Align::Right, {10 * 96.0 / 72}, false, false},
        {Kind::PageNumber, PageWidth - 18, 9, 18, 5, {}, {}, Align::Left, {10 * 96.0 / 72}, false, false},
        {Kind::Line, 0, 15, PageWidth, 0, {}, {}, Align::Left, {}, false, false}};
    l.detail.height = 5;
    // Each error line is one 5-high row whose field is the dataset's "line" column.
    l.detail.items = {{Kind::Field, 0, 0, PageWidth, 5, QStringLiteral("line"), {}, Align::Left, {13}, true, false}};
    l.pageFooter.height = 3;
    l.pageFooter.items = {{Kind::Line, 0, 1, PageWidth, 0, {}, {}, Align::Left, {}, false, false}};
    return l;
}

zur::report::Dataset dataset(const QStringList& lines) {
    // The single column name must match the detail field "line".
    zur::report::Dataset d(QStringList{QStringLiteral("line")});
    // A tab of the messages' second lines shows as an indent.
    for (QString line : lines) d.addRow({line.replace(QChar('\t'), QStringLiteral("        "))});
    return d;
}

}  // namespace

void TfrmPrtErr::UDP_SetLines(const std::string& ErrorList) {
    QString text = qs(ErrorList);
    // After the "\r\n" breaks become "\n", each line is one row; an empty list gives one empty
    // row, and the break in front of a numbered entry gives a blank row.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines_ = text.split(QChar('\n'));
}

// The layout and dataset are built again at each call from the current lines_.
void TfrmPrtErr::UDP_Preview(QWidget* parent) const { zur::report::preview(parent, Title, layout(), dataset(lines_)); }

int TfrmPrtErr::UDF_WritePdf(const QString& path) const {
    // Writing the PDF uses the same layout and rows as the preview.
    return zur::report::writePdf(path, Title, layout(), dataset(lines_));
}

}  // namespace stock
