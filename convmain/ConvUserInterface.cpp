// The user-ID question of the conversion run.
#include "convmain/ConvUserInterface.h"

#include "platform/Text.h"
#include "widgets/QtText.h"

#include <QLineEdit>

bool TConvUserInterface::askUserId(std::string& userId) {
    // Made the first time and kept for the rest of the program, restored to its normal state
    // at every run.
    if (!idDialog_) idDialog_ = new TfmCheckIDF1(owner());
    idDialog_->nurilo_id->setText(qs(userId));
    idDialog_->setWindowState(idDialog_->windowState() & ~Qt::WindowMinimized);
    idDialog_->nurilo_id->setFocus();
    if (idDialog_->exec() != QDialog::Accepted) return false;
    // The run's time counts from here, not from the time the person spent in the dialog.
    if (gauge()) gauge()->UDP_RestartClock();
    // The confirmed ID is used trimmed everywhere (key, output name, header rewrite).
    userId = zur::trim(ss(idDialog_->nurilo_id->text()));
    return true;
}
