// verfetch's entry point: the window, whose first paint runs the update; the program ends
// with the run.
#include <QApplication>

#include "base/LibBox.h"
#include "updater/ReleaseKey.h"
#include "updater/fmDownProF1.h"
#include "widgets/Application.h"
#include "widgets/QtText.h"

// Builds the options from the command line, installs the dialogs and shows the window; the update
// itself starts on the window's first paint, and exec returns once finished triggers quit.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(qs("다온원 WKB 부가원천 변환프로그램 버전관리"));
    UDP_DesktopStart();
    UDP_SetRunningProgram("verfetch");

    TDownProOptions options;
    for (int i = 1; i < argc; ++i) options.Args.emplace_back(argv[i]);
    options.OwnVersion = UDF_GetVersionInfo(UDF_RunningProgram(), "FileVersion");
    options.ReleaseKeyPem = ReleaseKeyPem;

    // The window is built before the boxes, which hold a reference to it, and the boxes are
    // installed before show so that the run's first dialogs already have a window to appear over.
    TfmDownProF1 window(std::move(options));
    TDownProBoxes boxes(window);
    setUserInterface(&boxes);
    QObject::connect(&window, &TfmDownProF1::finished, &app, &QCoreApplication::quit);
    window.show();
    app.exec();
    // Unset before boxes and window leave scope, so no shared routine reaches them after they are
    // destroyed.
    setUserInterface(nullptr);
    return 0;
}
