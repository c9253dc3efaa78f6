// The one cell painter of the grids of convmain (conversion window and result views).
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QStyledItemDelegate>
#include <functional>

class QPainter;
class QTableWidget;

// Where a text of the given size starts in Rect: Align 1 centred, 2 right-aligned (6 pixels
// from the right edge), anything else left-aligned (5 pixels in); vertically centred. Both
// divisions truncate toward zero, so a text wider than the cell starts left of it.
QPoint UDF_GridTextOrigin(const QRect& Rect, int textWidth, int textHeight, int Align);

// Fills Rect with the painter's current brush and writes the text of cell (ACol, ARow) of
// Grid at UDF_GridTextOrigin in the painter's current font and pen. Callers set brush,
// pen and font first.
void UDP_GridDrawCell(QTableWidget* Grid, int ACol, int ARow, QPainter& Canvas, const QRect& Rect, int Align);

// Grid delegate that paints every cell with the given colours and an Align per column
// through UDP_GridDrawCell. A grid that marks its selected row paints that row in the
// desktop's selection colours instead.
class TGridCellDelegate : public QStyledItemDelegate {
public:
    TGridCellDelegate(QTableWidget* grid, std::function<int(int col)> alignOf, QColor background = Qt::white,
                      QColor text = Qt::black);
    void setHighlightSelected(bool on) { highlightSelected_ = on; }
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    QTableWidget* grid_;
    std::function<int(int)> alignOf_;
    QColor background_;
    QColor text_;
    bool highlightSelected_ = false;
};
