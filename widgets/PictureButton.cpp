// Picture buttons loaded from the pictures folder.
#include "widgets/PictureButton.h"

#include "base/comvar.h"
#include "widgets/QtText.h"

#include <QMouseEvent>
#include <QPixmap>

QPixmap UDF_LoadPicture(const std::string& stem, const std::string& ext) {
    std::string path = BmpPath;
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
}

bool PictureButton::loadPicture(const std::string& stem, const std::string& ext) {
    QPixmap p = UDF_LoadPicture(stem, ext);
    if (p.isNull()) return false;
    setPixmap(p);
    setFixedSize(p.size());
    return true;
}

void PictureButton::setAltText(const QString& text) {
    if (pixmap().isNull()) setText(text);
}

void PictureButton::setActive(bool on) {
    setEnabled(on);
    setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void PictureButton::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && isEnabled() && rect().contains(e->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(e);
}
