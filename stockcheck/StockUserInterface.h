// stockcheck's side of the seam to the person: the shared message boxes and progress dialog.
#pragma once

#include "widgets/QtUserInterface.h"

namespace stock {

class TStockUserInterface final : public QtUserInterface {
public:
    using QtUserInterface::QtUserInterface;
    // The verifier converts no returns: no run of it asks for a portal user ID.
    bool askUserId(std::string&) override { return false; }
};

}  // namespace stock
