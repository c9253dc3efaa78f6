// Helpers the result windows share.
#include "views/ViewSupport.h"

#include "platform/Errors.h"
#include "views/PrintForms.h"
#include "views/ViewFactory.h"
#include "widgets/GridDraw.h"

#include <QHeaderView>
#include <QPixmap>
#include <QPushButton>

namespace zur::views {

zur::Database& hostDatabase() {
    // Throws EDatabaseError when no database hook is set, instead of calling an empty function.
    if (!viewHost().database) throw zur::EDatabaseError("The result views have no database.");
    return viewHost().database();
}
int hostDocSelMode() { return viewHost().docSelMode ? viewHost().docSelMode() : 0; }
// An unset hook reads as 0; FormCreate takes a 0 size to mean that the window is left unsized.
int hostValue(const std::function<int()>& f) { return f ? f() : 0; }

void showPrintForm(const PrintForm& form, QWidget* parent) {
    // The host's preview hook takes precedence; without it the form opens its own print preview.
    if (viewHost().preview) viewHost().preview(form, parent);
    else form.preview(parent);
}

static QString picturePath(const char* stem) {
    const std::string dir = viewHost().bmpPath ? viewHost().bmpPath() : std::string();
    return qs(dir) + "/" + stem + ".gif";
}

void loadPicture(QLabel* label, const char* stem, const QString& alt) {
    const QPixmap pix(picturePath(stem));
    // When the file does not load, the label shows alt instead, in bold and three points larger
    // than its current font.
    if (pix.isNull()) {
        label->setText(alt);
        QFont f = label->font();
        f.setBold(true);
        f.setPointSize(f.pointSize() + 3);
        label->setFont(f);
        return;
    }
    label->setPixmap(pix);
}

void whiteBackground(QWidget* window) {
    window->setAutoFillBackground(true);
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, Qt::white);
    window->setPalette(pal);
}

QFont windowFont(int pixelSize, bool bold) {
    QFont f(QStringList{QStringLiteral("굴림체"), QStringLiteral("NanumGothicCoding")});
    f.setPixelSize(pixelSize);
    if (bold) f.setBold(true);
    return f;
}

QLabel* panel(const QString& text, QWidget* parent, const char* name) {
    auto* l = new QLabel(text, parent);
    if (name) l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Box);
    l->setStyleSheet("QLabel { border: 1px solid #9aa6b8; background: #e8eef7; }");
    return l;
}

void setUpGrid(QTableWidget* grid, std::function<int(int)> alignOf, bool highlightSelected) {
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setTabKeyNavigation(false);   // rows are chosen with the arrows; Tab goes on
    grid->setTextElideMode(Qt::ElideNone);
    grid->setWordWrap(false);
    grid->setStyleSheet("QTableWidget { background: white; }");
    // The columns are sized to the window as designed, and the column headings are panels
    // above the grid: a grid that scrolled sideways would part the columns from them.
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* painter = new TGridCellDelegate(grid, std::move(alignOf));
    painter->setHighlightSelected(highlightSelected);
    grid->setItemDelegate(painter);
}

void setCell(QTableWidget* grid, int col, int row, const QString& text, int align) {
    auto* item = new QTableWidgetItem(text);
    // Align codes: 1 centres, 2 right-aligns and anything else left-aligns; the text is always
    // centred vertically.
    const Qt::Alignment h = align == 1 ? Qt::AlignHCenter : align == 2 ? Qt::AlignRight : Qt::AlignLeft;
    item->setTextAlignment(h | Qt::AlignVCenter);
    // The grid takes ownership of the item, and any item already in that cell is replaced.
    grid->setItem(row, col, item);
}

QPushButton* pictureButton(const QString& text, const char* stem, QWidget* parent, const char* name) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    // With stem null, or a picture that does not load, this stays a plain text button. With a
    // picture, the text is dropped and a flat button shows the picture at its own size.
    const QPixmap pix = stem ? QPixmap(picturePath(stem)) : QPixmap();
    if (!pix.isNull()) {
        b->setText({});
        b->setIcon(QIcon(pix));
        b->setIconSize(pix.size());
        b->setFlat(true);
    }
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

}  // namespace zur::views
