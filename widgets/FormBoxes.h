// Question boxes of the windows that need buttons other than Yes and No (the close question,
// the deletion question, the deleted-database question). Tests replace the answerer.
#pragma once

#include <QMessageBox>
#include <functional>

using TAskBoxAnswerer = std::function<QMessageBox::StandardButton(const QString& text, const QString& caption,
                                                                  QMessageBox::StandardButtons buttons)>;

// Shows the question and returns the button pressed (the default button on Escape). A
// question that stays on top is not hidden by a window that another program (just started
// by this one) opens meanwhile.
QMessageBox::StandardButton UDF_AskBox(QWidget* parent, const QString& text, const QString& caption,
                                       QMessageBox::StandardButtons buttons,
                                       QMessageBox::StandardButton defaultButton,
                                       QMessageBox::Icon icon = QMessageBox::Question, bool stayOnTop = false);

// Gives the box's standard buttons their Korean captions (예, 아니요, 취소, 확인), whatever
// translations the desktop has.
void UDP_KoreanButtons(QMessageBox& box);

// Installs an answerer in place of the boxes; an empty one restores the boxes.
void setAskBoxAnswerer(TAskBoxAnswerer answerer);

// The system's line breaks ("\r\n" and a lone "\r") as Qt shows them.
QString UDF_BoxText(const std::string& text);
