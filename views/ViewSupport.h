// Helpers the result windows share: the host's values, pictures, panels and grids.
#pragma once

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QTableWidget>

#include <functional>
#include <string>

#include "widgets/QtText.h"

namespace zur {
class Database;
}

namespace zur::views {

struct PrintForm;

zur::Database& hostDatabase();
int hostDocSelMode();
int hostValue(const std::function<int()>& f);
void showPrintForm(const PrintForm& form, QWidget* parent);

// Loads BmpPath + "/" + stem + ".gif" into the label; keeps alt as its text when missing.
void loadPicture(QLabel* label, const char* stem, const QString& alt);

// The white background every result window has.
void whiteBackground(QWidget* window);
// The notice and list font of the windows: 굴림체, or NanumGothicCoding where it is missing.
QFont windowFont(int pixelSize, bool bold);

// A caption panel: centred text in a thin frame.
QLabel* panel(const QString& text, QWidget* parent, const char* name = nullptr);

// A grid without headers or sideways scrolling, whole-row selection, white cells, painted by
// the one cell painter with the given Align per column; highlightSelected marks the
// selected row in the selection colours.
void setUpGrid(QTableWidget* grid, std::function<int(int)> alignOf, bool highlightSelected = false);
// Sets the text of a cell, creating the item with its column's alignment.
void setCell(QTableWidget* grid, int col, int row, const QString& text, int align);

// A button that acts as the form's picture button: its picture from the pictures folder,
// or its text when the picture is missing or stem is nullptr.
QPushButton* pictureButton(const QString& text, const char* stem, QWidget* parent, const char* name);

}  // namespace zur::views
