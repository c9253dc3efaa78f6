// How the main window creates the result views and what the views take from it. The main
// window fills a ViewHost once at start and registers the factories under the form names
// "fmErrView" and "fmFineView"; the views link nothing of the main window.
#pragma once

#include <functional>
#include <string>

class QWidget;

namespace zur {
class Database;
}

namespace zur::views {

struct PrintForm;

struct ViewHost {
    std::function<zur::Database&()> database;           // the data module's connection
    std::function<int()> docSelMode;                     // DocSelMode
    std::function<std::string()> bmpPath;                // BmpPath (pictures folder)
    std::function<int()> clientWidth;                    // main window's client width
    std::function<int()> clientHeight;                   // main window's client height
    std::function<int()> leftMenuWidth;                  // width of pn_LeftMenu
    std::function<int()> mainWidth;                      // MainWidth
    std::function<void()> openFineView;                  // TfmMain::img_FineDataClick
    // Shows a print form; unset: the print preview dialog. Tests capture the form here.
    std::function<void(const PrintForm&, QWidget* parent)> preview;
};

// The host in force; unset hooks fall back to harmless values (0 sizes, mode 0).
ViewHost& viewHost();
void setViewHost(ViewHost host);

// TfmErrView, TfmFineView: new windows with their form names as object names.
QWidget* createErrView(QWidget* parent);
QWidget* createFineView(QWidget* parent);
// Before the open error view comes back to the front: reloads it when ErrDataChanged is set.
void errViewBeforeShow(QWidget* open);

}  // namespace zur::views
