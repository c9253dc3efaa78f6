// convmain's side of the seam to the person: the message boxes and progress dialog of every
// program, and the user-ID dialog that only the conversion asks.
#pragma once

#include "convmain/fmCheckID.h"
#include "widgets/QtUserInterface.h"

#include <QPointer>

class TConvUserInterface final : public QtUserInterface {
public:
    using QtUserInterface::QtUserInterface;

    bool askUserId(std::string& userId) override;
    TfmCheckIDF1* idDialog() const { return idDialog_; }

private:
    QPointer<TfmCheckIDF1> idDialog_;
};
