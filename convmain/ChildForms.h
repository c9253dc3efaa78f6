// The child windows the main window opens by form name. Windows of other libraries (the
// result views) register a factory here at program start, so that the main window needs
// no link to them.
#pragma once

#include <QString>
#include <functional>

class QWidget;

struct TChildFormClass {
    // Creates the window's widget (its objectName must be the form name).
    std::function<QWidget*(QWidget* parent)> create;
    // Runs on the open window before it is brought back to the front (may be empty).
    std::function<void(QWidget* open)> beforeShow;
};

// Registers (or replaces) the class of a form name; names compare without regard to case.
void registerChildForm(const QString& formName, TChildFormClass cls);
// The registered class of a form name, or nullptr.
const TChildFormClass* childFormClass(const QString& formName);
