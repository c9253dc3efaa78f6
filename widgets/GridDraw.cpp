// The shared cell painter.
#include "widgets/GridDraw.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTableWidget>

QPoint UDF_GridTextOrigin(const QRect& Rect, int textWidth, int textHeight, int Align) {
    // Right and bottom as exclusive edges, the way the cell rectangle is given.
    const int left = Rect.left(), top = Rect.top();
    const int right = left + Rect.width(), bottom = top + Rect.height();
    // Centred with truncating division. Example: top 0, height 20, textHeight 13 gives (0 - 20 -
    // 13) / 2 = -16, so y = 20 - 16 = 4.
    const int y = bottom + (top - bottom - textHeight) / 2;
    int x;
    // Example with left 0, width 100 and textWidth 40: centred x = 30, right-aligned x = 54,
    // left-aligned x = 5.
    if (Align == 1)
        x = left + (right - left - textWidth) / 2;
    else if (Align == 2)
        x = right - textWidth - 6;
    else
        x = left + 5;
    return {x, y};
}

void UDP_GridDrawCell(QTableWidget* Grid, int ACol, int ARow, QPainter& Canvas, const QRect& Rect,
                      int Align) {
    QString text;
    if (Grid) {
        if (const QTableWidgetItem* item = Grid->item(ARow, ACol)) text = item->text();
    }
    const QFontMetrics fm(Canvas.font());
    // The same metrics size the drawing rectangle below, so the text starts exactly at the
    // computed origin.
    const QPoint at = UDF_GridTextOrigin(Rect, fm.horizontalAdvance(text), fm.height(), Align);
    Canvas.save();
    // The fill uses whatever brush the caller set; the delegate sets background or highlight
    // before calling.
    Canvas.fillRect(Rect, Canvas.brush());
    // Clipping keeps a text wider than the cell, which starts left of it, from painting over
    // neighbouring cells.
    Canvas.setClipRect(Rect);
    Canvas.drawText(QRect(at.x(), at.y(), fm.horizontalAdvance(text) + 1, fm.height()),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    Canvas.restore();
}

TGridCellDelegate::TGridCellDelegate(QTableWidget* grid, std::function<int(int)> alignOf, QColor background,
                                     QColor text)
    : QStyledItemDelegate(grid),
      grid_(grid),
      alignOf_(std::move(alignOf)),
      background_(background),
      text_(text) {}

void TGridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    painter->save();
    // Selection colours apply only after setHighlightSelected(true); otherwise selected cells look
    // like all others.
    const bool selected = highlightSelected_ && (option.state & QStyle::State_Selected);
    // The active colours also while the focus is elsewhere: the row stays plainly marked.
    painter->setBrush(selected ? option.palette.color(QPalette::Active, QPalette::Highlight) : background_);
    painter->setPen(selected ? option.palette.color(QPalette::Active, QPalette::HighlightedText) : text_);
    painter->setFont(option.font);
    // Without an alignOf function every column gets Align 0, which is left-aligned.
    UDP_GridDrawCell(grid_, index.column(), index.row(), *painter, option.rect,
                     alignOf_ ? alignOf_(index.column()) : 0);
    painter->restore();
}
