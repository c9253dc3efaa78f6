// The host of the result views and their factories.
#include "views/ViewFactory.h"

#include "platform/Errors.h"
#include "views/PrintForms.h"
#include "views/fmErrViewF1.h"
#include "views/fmFineViewF1.h"

namespace zur::views {

ViewHost& viewHost() {
    static ViewHost host;
    return host;
}

void setViewHost(ViewHost host) { viewHost() = std::move(host); }

QWidget* createErrView(QWidget* parent) { return new TfmErrView(parent); }
QWidget* createFineView(QWidget* parent) { return new TfmFineView(parent); }

void errViewBeforeShow(QWidget* open) {
    if (auto* v = qobject_cast<TfmErrView*>(open); v && v->ErrDataChanged) v->UDP_ErrDataShow();
}

// Small accessors the windows share.
zur::Database& hostDatabase() {
    if (!viewHost().database) throw zur::EDatabaseError("The result views have no database.");
    return viewHost().database();
}
int hostDocSelMode() { return viewHost().docSelMode ? viewHost().docSelMode() : 0; }
int hostValue(const std::function<int()>& f) { return f ? f() : 0; }

void showPrintForm(const PrintForm& form, QWidget* parent) {
    if (viewHost().preview) viewHost().preview(form, parent);
    else form.preview(parent);
}

}  // namespace zur::views
