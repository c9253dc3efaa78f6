// Picture buttons loaded from the pictures folder.
#include "widgets/PictureButton.h"

#include "base/comvar.h"
#include "widgets/QtText.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

QPixmap UDF_LoadPicture(const std::string& stem, const std::string& ext) {
    std::string path = BmpPath;
    // A '/' is inserted only between a non-empty BmpPath not ending in '/' and a stem not starting
    // with a separator. Example: "pics" + "a\b" + ".gif" becomes "pics/a/b.gif".
    if (!stem.empty() && stem.front() != '/' && stem.front() != '\\' && !path.empty() && path.back() != '/')
        path += '/';
    for (char c : stem) path += (c == '\\') ? '/' : c;
    path += ext;
    QPixmap p;
    p.load(qs(path));
    return p;
}

PictureButton::PictureButton(const QString& name, QWidget* parent) : QLabel(parent) {
    setObjectName(name);
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

bool PictureButton::loadPicture(const std::string& stem, const std::string& ext) {
    QPixmap p = UDF_LoadPicture(stem, ext);
    // When loading fails, the pixmap and size already shown are kept.
    if (p.isNull()) return false;
    setPixmap(p);
    // The button is fixed to the picture's size.
    setFixedSize(p.size());
    return true;
}

void PictureButton::setAltText(const QString& text) {
    // With a picture shown, the text is ignored. Set before loading, it is replaced by a picture
    // that loads, since the label shows one or the other.
    if (pixmap().isNull()) setText(text);
}

void PictureButton::setActive(bool on) {
    setEnabled(on);
    setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void PictureButton::mouseReleaseEvent(QMouseEvent* e) {
    // The release must fall inside the button, so pressing and dragging off it cancels the click.
    if (e->button() == Qt::LeftButton && isEnabled() && rect().contains(e->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(e);
}

void PictureButton::keyPressEvent(QKeyEvent* e) {
    const int key = e->key();
    // Auto-repeat is ignored, so holding a key clicks once. The key is accepted even while
    // disabled, so it does not pass on to the parent.
    if (!e->isAutoRepeat() && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        e->accept();
        if (isEnabled()) emit clicked();
        return;
    }
    QLabel::keyPressEvent(e);
}

void PictureButton::paintEvent(QPaintEvent* e) {
    QLabel::paintEvent(e);
    if (!hasFocus()) return;
    // Drawn over the picture, in a colour none of the pictures uses.
    QPainter p(this);
    QPen pen(QColor("#ff8c00"));
    pen.setWidth(2);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Inset by one pixel so the two-pixel pen stays inside the widget.
    p.drawRect(rect().adjusted(1, 1, -1, -1));
}
