// stockcheck's entry point: single copy, the main window with its configuration check, the
// data module, the message loop.
#include <QApplication>
#include <QSocketNotifier>

#include "base/diverDB.h"
#include "platform/SingleInstance.h"
#include "stockcheck/core/StockLayout.h"
#include "stockcheck/core/StockVars.h"
#include "stockcheck/fmSelFile.h"
#include "widgets/Application.h"
#include "widgets/QtText.h"
#include "stockcheck/StockUserInterface.h"

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    stock::UDP_ResetStockVars();

    zur::SingleInstance instance("stockcheck");
    if (!instance.acquire()) return 0;   // the running copy has been asked to come forward

    QApplication::setApplicationName(qs("법인세 주식 전산매체 오류검증프로그램"));
    UDP_DesktopStart();

    auto* window = new stock::TfmSelFile;
    window->setAttribute(Qt::WA_DeleteOnClose);
    stock::TStockUserInterface boxes(window);
    setUserInterface(&boxes);
    if (!window->FormCreate()) {
        delete window;
        setUserInterface(nullptr);
        return 0;
    }
    DataModule1.DataModuleCreate();
    // The checks address the fields of the layouts by number: a database whose stock layouts
    // do not fit them cannot be used.
    try {
        stock::UDF_StockLayouts();
    } catch (const std::exception& E) {
        UDP_AppException(E);
    }

    QSocketNotifier raiseRequests(instance.socketFd(), QSocketNotifier::Read);
    instance.onRaise([window] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) w = window;
        if (w->isMinimized()) w->showNormal();
        w->raise();
        w->activateWindow();
    });
    QObject::connect(&raiseRequests, &QSocketNotifier::activated, [&instance] { instance.poll(); });

    window->show();
    window->FormShow();
    const int rc = app.exec();
    setUserInterface(nullptr);
    DataModule1.UDF_DBClose();
    return rc;
}
