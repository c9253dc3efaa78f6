// convmain's entry point: single copy, start dialog, data module, main window.
#include "base/comvar.h"
#include "base/diverDB.h"
#include "convmain/ChildForms.h"
#include "widgets/Application.h"
#include "widgets/QtText.h"
#include "convmain/ConvUserInterface.h"
#include "convmain/fmLogin.h"
#include "convmain/fmMainF1.h"
#include "platform/SingleInstance.h"

#include "views/ViewFactory.h"

#include <QApplication>
#include <QSocketNotifier>

namespace {

// The result views: their factories under the form names, and what they take from the main
// window.
void registerViews() {
    namespace zv = zur::views;
    zv::ViewHost host;
    host.database = []() -> zur::Database& { return DataModule1.DB_dIver; };
    host.docSelMode = [] { return DocSelMode; };
    host.bmpPath = [] { return BmpPath; };
    host.clientWidth = [] { return fmMain ? fmMain->UDF_ClientWidth() : 0; };
    host.clientHeight = [] { return fmMain ? fmMain->UDF_ClientHeight() : 0; };
    host.leftMenuWidth = [] { return fmMain ? fmMain->UDF_LeftMenuWidth() : 0; };
    host.mainWidth = [] { return MainWidth; };
    host.openFineView = [] {
        if (fmMain) fmMain->img_FineDataClick();
    };
    zv::setViewHost(std::move(host));
    registerChildForm("fmErrView",
                      {[](QWidget* parent) { return zv::createErrView(parent); }, zv::errViewBeforeShow});
    registerChildForm("fmFineView", {[](QWidget* parent) { return zv::createFineView(parent); }, {}});
}

}  // namespace

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    UDP_ResetComVar();

    zur::SingleInstance instance("fmMainF1");
    if (!instance.acquire()) return 0;  // the running copy has been asked to come forward

    QApplication::setApplicationName(qs("법인세 전자신고 변환프로그램"));
    UDP_DesktopStart();
    QApplication::setQuitOnLastWindowClosed(false);

    TfmMain* main = new TfmMain;
    main->setAttribute(Qt::WA_DeleteOnClose);
    TConvUserInterface boxes(main);
    setUserInterface(&boxes);
    registerViews();

    QSocketNotifier raiseRequests(instance.socketFd(), QSocketNotifier::Read);
    // A second start brings this copy forward: the dialog the person is in, else the main
    // window once it is shown.
    instance.onRaise([] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w && fmMain && fmMain->isVisible()) w = fmMain;
        if (!w) return;
        if (w->isMinimized()) w->showNormal();
        w->raise();
        w->activateWindow();
    });
    QObject::connect(&raiseRequests, &QSocketNotifier::activated, [&instance] { instance.poll(); });

    if (!UDF_StartDialog(main)) {
        delete main;
        setUserInterface(nullptr);
        return 0;
    }

    QObject::connect(main, &QObject::destroyed, &app, &QCoreApplication::quit);
    main->show();
    main->FormShow();
    const int rc = app.exec();
    setUserInterface(nullptr);
    DataModule1.UDF_DBClose();
    return rc;
}
