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
    idDialog_->ClosedByRules = false;
    if (idDialog_->exec() != QDialog::Accepted) {
        // Closed without an answer: the run stops, and the person is told why.
        if (!idDialog_->ClosedByRules)
            ui().information("누리로ID가 확인되지 않아 변환을 진행하지 않습니다.\r"
                        "변환을 다시 시작하여 누리로ID를 확인하여 주십시오.",
                        "알림");
        return false;
    }
    // The run's time counts from here, not from the time the person spent in the dialog.
    if (gauge()) gauge()->UDP_RestartClock();
    // The confirmed ID is used trimmed everywhere (key, output name, header rewrite).
    userId = zur::trim(ss(idDialog_->nurilo_id->text()));
    return true;
}
