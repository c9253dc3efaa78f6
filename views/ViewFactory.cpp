// The host of the result views and their factories.
#include "views/ViewFactory.h"

#include "views/fmErrViewF1.h"
#include "views/fmFineViewF1.h"

namespace zur::views {

ViewHost& viewHost() {
    // A function-local static created on first use, so setViewHost and every view share this one
    // host.
    static ViewHost host;
    return host;
}

void setViewHost(ViewHost host) { viewHost() = std::move(host); }

QWidget* createErrView(QWidget* parent) { return new TfmErrView(parent); }
QWidget* createFineView(QWidget* parent) { return new TfmFineView(parent); }

void errViewBeforeShow(QWidget* open) {
    // qobject_cast yields null for a widget that is not an error view, and nothing is reloaded
    // then.
    if (auto* v = qobject_cast<TfmErrView*>(open); v && v->ErrDataChanged) v->UDP_ErrDataShow();
}

}  // namespace zur::views
