// The band report renderer.
#include "widgets/ReportRenderer.h"

#include "widgets/ReportMask.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <memory>

namespace zur::report {

QString Dataset::value(int row, const QString& column) const {
    // Out-of-range rows, including the -1 passed for page header and footer bands, give an empty
    // text.
    if (row < 0 || row >= rowCount()) return {};
    int idx = -1;
    // The first column whose name matches, ignoring case, wins. An unknown column, or a row
    // shorter than the column list, gives an empty text.
    for (int i = 0; i < columns_.size() && idx < 0; ++i)
        if (columns_[i].compare(column, Qt::CaseInsensitive) == 0) idx = i;
    const QStringList& r = rows_[static_cast<size_t>(row)];
    return idx >= 0 && idx < r.size() ? r[idx] : QString();
}

namespace {

QFont makeFont(const Font& f) {
    QFont font;
    font.setFamilies(
        {QStringLiteral("굴림체"), QStringLiteral("NanumGothic"), QStringLiteral("NanumBarunGothic")});
    // Pixels to points by 72/96; for example, 16 px becomes 12 pt.
    font.setPointSizeF(f.px * 0.75);
    font.setBold(f.bold);
    font.setUnderline(f.underline);
    return font;
}

Qt::Alignment alignmentOf(Align a) {
    switch (a) {
        case Align::Center:
            // Only horizontal flags; optionOf adds the vertical one.
            return Qt::AlignHCenter;
        case Align::Right:
            return Qt::AlignRight;
        case Align::Left:
            break;
    }
    return Qt::AlignLeft;
}

// Lays text out in lines of the given width (in device units) with the option's wrapping.
struct Lines {
    // The layout lives on the heap so Lines can be returned from layOut, and it is kept because
    // the QTextLine objects read afterwards belong to it.
    std::unique_ptr<QTextLayout> layout;
    double height = 0;
};

Lines layOut(const QString& text, const QFont& font, QPaintDevice* device, double width,
             const QTextOption& option) {
    Lines out;
    out.layout = std::make_unique<QTextLayout>(text, font, device);
    out.layout->setTextOption(option);
    out.layout->beginLayout();
    // Each line gets the full width and is stacked directly below the previous one; height sums
    // the line heights in device units.
    for (QTextLine line = out.layout->createLine(); line.isValid(); line = out.layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, out.height));
        out.height += line.height();
    }
    out.layout->endLayout();
    return out;
}

// Draws the text word by word at the places its layout gives. Blanks are never sent to
// the painter: the PDF writer maps a blank glyph to a wrong character, so a reader of the
// file would get control characters in place of the blanks between words.
void drawWords(QPainter& painter, const QRectF& r, const QString& text, const QFont& font,
               const QTextOption& option) {
    const Lines lines = layOut(text, font, painter.device(), r.width(), option);
    double top = r.top();
    // Only non-wrapping items are centred vertically; wrapping items use AlignTop and start at the
    // rectangle's top.
    if (option.alignment() & Qt::AlignVCenter) top += (r.height() - lines.height) / 2;
    // Words drawn one by one would each get their own underline; the line gets one instead.
    QFont wordFont = font;
    wordFont.setUnderline(false);
    painter.setFont(wordFont);
    // The metrics come from the underlined font, for the underline's position and thickness.
    const QFontMetricsF metrics(font, painter.device());
    for (int i = 0; i < lines.layout->lineCount(); ++i) {
        const QTextLine line = lines.layout->lineAt(i);
        const int end = line.textStart() + line.textLength();
        const double baseline = top + line.y() + line.ascent();
        if (font.underline()) {
            // Trailing blanks are left out, so the underline ends at the line's last word.
            int last = end;
            while (last > line.textStart() && text.at(last - 1).isSpace()) --last;
            const double y = baseline + metrics.underlinePos();
            painter.save();
            painter.setPen(QPen(painter.pen().color(), std::max(1.0, metrics.lineWidth())));
            painter.drawLine(QPointF(r.left() + line.cursorToX(line.textStart()), y),
                             QPointF(r.left() + line.cursorToX(last), y));
            painter.restore();
        }
        int pos = line.textStart();
        // Each run of non-blank characters is drawn at the x its layout gives, so the spacing
        // matches the laid-out line without drawing the blanks.
        while (pos < end) {
            while (pos < end && text.at(pos).isSpace()) ++pos;
            int stop = pos;
            while (stop < end && !text.at(stop).isSpace()) ++stop;
            if (stop > pos)
                painter.drawText(QPointF(r.left() + line.cursorToX(pos), baseline),
                                 text.mid(pos, stop - pos));
            pos = stop;
        }
    }
}

class Painter {
public:
    Painter(QPrinter& printer, const Layout& layout, const Dataset& data)
        : printer_(printer), layout_(layout), data_(data) {}

    int run();

private:
    // Millimetres to device units at 25.4 mm per inch. Example: at 1200 dpi, 10 mm is about 472.4
    // units.
    double px(double mm) const { return mm * printer_.resolution() / 25.4; }
    QString textOf(const Item& item, int row) const;
    QTextOption optionOf(const Item& item) const;
    double bandHeight(const Band& band, int row);           // millimetres, stretched
    void paintBand(const Band& band, int row, double top);  // top in millimetres
    void startPage();
    void endPage();
    bool sameGroup(int a, int b) const;

    QPrinter& printer_;
    const Layout& layout_;
    const Dataset& data_;
    QPainter painter_;
    // Pages begun so far; it is 1 on the first page, which is the number PageNumber items print.
    int page_ = 0;
    // Detail rows counted so far; RunningCount items print it.
    int count_ = 0;
    double y_ = 0;  // millimetres from the top of the printable area
    // Whether a detail row is on the current page. A break is only allowed when it is true, so no
    // page is left empty.
    bool pageHasRows_ = false;
    double bottom_ = 0;  // where the page footer starts
    double pageHeight_ = 0;
};

QString Painter::textOf(const Item& item, int row) const {
    switch (item.kind) {
        case Item::Kind::Label:
            return item.text;
        case Item::Kind::Field:
            return QString::fromStdString(
                applyMask(data_.value(row, item.text).toStdString(), item.mask.toStdString()));
        case Item::Kind::PageNumber:
            return QString::number(page_);
        case Item::Kind::RunningCount:
            // count_ is incremented before the detail band is painted, so the first row shows 1.
            return QString::fromStdString(applyMask(std::to_string(count_), item.mask.toStdString()));
        case Item::Kind::Line:
        case Item::Kind::Box:
            break;
    }
    return {};
}

QTextOption Painter::optionOf(const Item& item) const {
    QTextOption opt(alignmentOf(item.align) | (item.wrap ? Qt::AlignTop : Qt::AlignVCenter));
    // A word is broken inside only when it alone is wider than the line.
    opt.setWrapMode(item.wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    return opt;
}

// Designed height, grown for each wrapping item to its y plus the larger of its own height and its
// text's height, plus 0.5 mm. Example: band 6, item y 1, h 4, text 12.6 mm gives 14.1.
double Painter::bandHeight(const Band& band, int row) {
    double h = band.height;
    for (const Item& item : band.items) {
        if (!item.wrap) continue;
        // The width less 0.8 mm on each side matches the inner rectangle paintBand draws in, so
        // measured and drawn lines break alike.
        const Lines lines = layOut(textOf(item, row), makeFont(item.font), &printer_,
                                   px(item.w) - 2 * px(0.8), optionOf(item));
        const double mm = lines.height * 25.4 / printer_.resolution();
        h = std::max(h, item.y + std::max(item.h, mm) + 0.5);
    }
    return h;
}

void Painter::paintBand(const Band& band, int row, double top) {
    const double height = bandHeight(band, row);
    for (const Item& item : band.items) {
        double h = item.h;
        // Wrapping items stretch to the band's bottom less 0.5 mm, so framed wrapping items in one
        // band end on the same line.
        if (item.wrap) h = std::max(h, height - item.y - 0.5);
        const QRectF r(px(item.x), px(top + item.y), px(item.w), px(h));
        painter_.setPen(QPen(Qt::black, px(0.2)));
        if (item.kind == Item::Kind::Line) {
            // A Line item draws only the top edge of its rectangle; its height plays no part.
            painter_.drawLine(r.topLeft(), r.topRight());
            continue;
        }
        if (item.kind == Item::Kind::Box || item.frame) painter_.drawRect(r);
        if (item.kind == Item::Kind::Box) continue;
        // The same 0.8 mm horizontal padding that bandHeight measures with.
        const QRectF inner = r.adjusted(px(0.8), 0, -px(0.8), 0);
        drawWords(painter_, inner, textOf(item, row), makeFont(item.font), optionOf(item));
    }
}

void Painter::startPage() {
    // begin() has already opened the first page, so a new page is requested only from the second
    // on.
    if (page_ > 0) printer_.newPage();
    ++page_;
    y_ = 0;
    if (layout_.pageHeader.present()) {
        paintBand(layout_.pageHeader, -1, y_);
        y_ += bandHeight(layout_.pageHeader, -1);
    }
    if (layout_.columnHeader.present()) {
        // The column header reads its fields from the next row to print. On an empty dataset the
        // row is -1 and its fields come out empty.
        const int row = std::min(count_, data_.rowCount() - 1);
        paintBand(layout_.columnHeader, row, y_);
        y_ += bandHeight(layout_.columnHeader, row);
    }
    pageHasRows_ = false;
}

void Painter::endPage() {
    // The footer always sits at bottom_, however full the page is.
    if (layout_.pageFooter.present()) paintBand(layout_.pageFooter, -1, bottom_);
}

bool Painter::sameGroup(int a, int b) const {
    // With no group fields every pair of rows is in the same group; values are compared as text.
    for (const QString& f : layout_.groupFields)
        if (data_.value(a, f) != data_.value(b, f)) return false;
    return true;
}

int Painter::run() {
    printer_.setPageLayout(QPageLayout(
        QPageSize(QPageSize::A4), layout_.orientation,
        QMarginsF(layout_.margin, layout_.margin, layout_.margin, layout_.margin), QPageLayout::Millimeter));
    if (!painter_.begin(&printer_)) return 0;
    // Height of the printable area inside the margins, in millimetres.
    pageHeight_ = printer_.pageLayout().paintRect(QPageLayout::Millimeter).height();
    // bottom_ reserves the footer's height, measured once with row -1.
    bottom_ = pageHeight_ - (layout_.pageFooter.present() ? bandHeight(layout_.pageFooter, -1) : 0);

    startPage();
    const bool grouped = !layout_.groupFields.isEmpty();
    for (int row = 0; row < data_.rowCount(); ++row) {
        const bool newGroup = grouped && (row == 0 || !sameGroup(row - 1, row));
        // Every group but the first starts on a new page when newPageAfterGroup is set.
        if (newGroup && row > 0 && layout_.newPageAfterGroup) {
            endPage();
            startPage();
        }
        if (newGroup && layout_.groupHeader.present()) {
            const double gh = bandHeight(layout_.groupHeader, row);
            // Keep the group header with its first detail row.
            if (y_ + gh + bandHeight(layout_.detail, row) > bottom_ && pageHasRows_) {
                endPage();
                startPage();
            }
            paintBand(layout_.groupHeader, row, y_);
            y_ += gh;
        }
        ++count_;
        const double dh = bandHeight(layout_.detail, row);
        // A row taller than a page is printed on a page of its own, never after a blank one.
        if (y_ + dh > bottom_ && pageHasRows_) {
            // count_ is taken back around the break so the new page's column header reads this
            // row, not the next one.
            --count_;
            endPage();
            startPage();
            ++count_;
        }
        paintBand(layout_.detail, row, y_);
        y_ += dh;
        pageHasRows_ = true;
    }
    // The last page gets its footer too. The return value is the number of pages begun.
    endPage();
    painter_.end();
    return page_;
}

}  // namespace

int render(QPrinter& printer, const Layout& layout, const Dataset& data) {
    Painter p(printer, layout, data);
    return p.run();
}

int writePdf(const QString& path, const QString& title, const Layout& layout, const Dataset& data) {
    // HighResolution sets the printer resolution that px() converts with.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setDocName(title);
    printer.setCreator(title);
    return render(printer, layout, data);
}

void preview(QWidget* parent, const QString& title, const Layout& layout, const Dataset& data) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    // run() sets the full page layout again on each render; this only sets the orientation the
    // preview opens with.
    printer.setPageOrientation(layout.orientation);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    // Each paint request renders anew with a fresh Painter. The captured references stay valid
    // because exec() blocks until the dialog closes.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&](QPrinter* p) { render(*p, layout, data); });
    dialog.exec();
}

}  // namespace zur::report
