// A small band report: page header and footer, column header, group header with page
// break, stretching detail with a running count, painted with QPainter on a QPrinter.
#pragma once

#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <vector>

class QPrinter;
class QWidget;

namespace zur::report {

enum class Align { Left, Center, Right };

// A text font by the design's pixel size (96 pixels to the inch).
struct Font {
    double px = 13;
    bool bold = false;
    bool underline = false;
};

// One printed thing of a band. Positions and sizes are millimetres from the band's top left.
struct Item {
    enum class Kind { Label, Field, PageNumber, RunningCount, Line, Box };
    Kind kind = Kind::Label;
    double x = 0, y = 0, w = 0, h = 0;
    QString text;  // Label: the text; Field: the column name
    QString mask;  // Field, RunningCount: display mask (ReportMask.h)
    Align align = Align::Left;
    Font font;
    bool wrap = false;   // word-wrapped over as many lines as it needs; the band stretches
    bool frame = false;  // a thin box around the item
};

struct Band {
    double height = 0;  // 0 with no items: the band is absent
    std::vector<Item> items;
    bool present() const { return height > 0 || !items.empty(); }
};

struct Layout {
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    double margin = 10;              // millimetres on every side of an A4 page
    Band pageHeader;                 // top of every page
    Band columnHeader;               // under the page header on every page
    Band groupHeader;                // before the first row of every group
    Band detail;                     // once per row
    Band pageFooter;                 // at the bottom of every page
    QStringList groupFields;         // a group is a run of rows with equal values of these
    bool newPageAfterGroup = false;  // every group after the first starts a new page
};

// The rows a report prints: named columns of text values.
class Dataset {
public:
    Dataset() = default;
    explicit Dataset(QStringList columns) : columns_(std::move(columns)) {}
    void addRow(QStringList values) { rows_.push_back(std::move(values)); }
    int rowCount() const { return static_cast<int>(rows_.size()); }
    const QStringList& columns() const { return columns_; }
    // The value of a column (name without regard to case); empty for an unknown column.
    QString value(int row, const QString& column) const;

private:
    QStringList columns_;
    std::vector<QStringList> rows_;
};

// Paints the report on the printer, starting with its current page, and returns the number
// of pages. The printer gets A4 in the layout's orientation and margins. An empty dataset
// still prints one page with its headers and footer.
int render(QPrinter& printer, const Layout& layout, const Dataset& data);

// Writes the report as a PDF file; returns the number of pages, or 0 when the file could
// not be written.
int writePdf(const QString& path, const QString& title, const Layout& layout, const Dataset& data);

// Shows the report in a modal print preview, from which the person prints it.
void preview(QWidget* parent, const QString& title, const Layout& layout, const Dataset& data);

}  // namespace zur::report
