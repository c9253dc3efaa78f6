// The application object of the Qt programs: exceptions must not cross the event loop, so
// one that no routine caught ends here, where the application-wide handler shows it and
// ends the program.
#pragma once

#include <QApplication>
#include <QIcon>

class QWidget;

class TApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};

// What every program of the desktop does once its application object exists: Qt's own
// texts (the file, folder and print dialogs) in Korean where the desktop has Qt's Korean
// translation, the window font, and the programs' icon on every window instead of Qt's.
// True when the Korean translation was found.
bool UDP_DesktopStart();

// The programs' icon, drawn (it needs no picture file).
QIcon UDF_ProgramIcon();

// The size a window of the design's size gets on the screen it opens on: the design's size
// where the screen's free area (less the window frame) holds it, else as much as it holds.
QSize UDF_FittedSize(QSize design, QSize available, QSize frame);

// Gives a fixed-size window the design's size, or what the screen holds of it (see
// UDF_FittedSize; the frame as the window system draws it), and centres it on the screen's
// free area.
void UDP_FitAndCentre(QWidget* window, QSize design);
