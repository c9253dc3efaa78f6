// The application object of the Qt programs.
#include "widgets/Application.h"

#include "base/diverDB.h"

#include <stdexcept>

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
