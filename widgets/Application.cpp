// The application object of the Qt programs.
#include "widgets/Application.h"

#include "base/diverDB.h"
#include "widgets/QtText.h"

#include <QFont>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTranslator>
#include <QWidget>

#include <stdexcept>

// An exception thrown by any event handler is caught here and passed to UDP_AppException; an
// exception that is not a std::exception is wrapped as a runtime_error. The event then counts as
// not handled.
bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& E) {
        UDP_AppException(E);
    } catch (...) {
        UDP_AppException(std::runtime_error("unknown exception"));
    }
    return false;
}

// The font and icon are set on every call. The static translator is loaded only once: if it is
// non-empty it was installed earlier, so the function returns true. If the Korean qtbase file
// cannot be found, it returns false, though the font and icon are already set.
bool UDP_DesktopStart() {
    QApplication::setFont(QFont(qs("NanumGothic"), 9));
    QApplication::setWindowIcon(UDF_ProgramIcon());
    static QTranslator qtKorean;
    if (!qtKorean.isEmpty()) return true;
    if (!qtKorean.load(QLocale(QLocale::Korean, QLocale::SouthKorea), qs("qtbase"), qs("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QApplication::installTranslator(&qtKorean);
    return true;
}

// The same mark is drawn at five sizes so the platform can pick the closest one.
QIcon UDF_ProgramIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64}) {
        QPixmap p(size, size);
        p.fill(Qt::transparent);
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(Qt::NoPen);
        g.setBrush(QColor("#16335c"));
        g.drawRoundedRect(QRectF(0, 0, size, size), size / 6.0, size / 6.0);
        g.setBrush(QColor("#2f6db5"));
        g.drawRect(QRectF(0, size * 0.78, size, size * 0.22));
        QFont f(qs("NanumGothic"));
        f.setBold(true);
        f.setPixelSize(static_cast<int>(size * 0.62));
        g.setFont(f);
        g.setPen(Qt::white);
        g.drawText(QRectF(0, 0, size, size * 0.8), Qt::AlignCenter, qs("법"));
        g.end();
        icon.addPixmap(p);
    }
    return icon;
}

// Keeps the design size but limits it to the room left after the frame, and never goes below 1 px.
// For example, design 1024x768 with 1280x720 available and an 8x38 frame gives room 1272x682 and a
// result of 1024x682.
QSize UDF_FittedSize(QSize design, QSize available, QSize frame) {
    const QSize room = available - frame;
    return {std::max(1, std::min(design.width(), room.width())), std::max(1, std::min(design.height(), room.height()))};
}

void UDP_FitAndCentre(QWidget* window, QSize design) {
    // With no screen at all, the window gets its design size and is not moved.
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        window->setFixedSize(design);
        return;
    }
    const QRect area = screen->availableGeometry();
    // The frame is known once the window system has drawn it; before that a title bar and
    // borders of the usual size are assumed.
    QSize frame = window->frameGeometry().size() - window->geometry().size();
    if (!window->isVisible() || frame.isEmpty()) frame = QSize(8, 38);
    window->setFixedSize(UDF_FittedSize(design, area.size(), frame));
    // Centres the whole window, frame included; an outer size of 1032x720 on a 1280x720 area
    // starts 124 px from the left and at the top.
    const QSize outer = window->size() + frame;
    window->move(area.left() + (area.width() - outer.width()) / 2, area.top() + (area.height() - outer.height()) / 2);
}
