// The application object of the Qt programs: exceptions must not cross the event loop, so
// one that no routine caught ends here, where the application-wide handler shows it and
// ends the program.
#pragma once

#include <QApplication>

class TApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};
