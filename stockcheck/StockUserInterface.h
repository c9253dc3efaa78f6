// stockcheck's side of the seam to the person: the shared message boxes and progress dialog.
#pragma once

#include "widgets/QtText.h"
#include "widgets/QtUserInterface.h"

namespace stock {

class TStockUserInterface final : public QtUserInterface {
public:
    using QtUserInterface::QtUserInterface;
    // The verifier converts no returns: no run of it asks for a portal user ID.
    bool askUserId(std::string&) override { return false; }
    // The progress dialog of a verification says so.
    void gaugeOpen() override {
        QtUserInterface::gaugeOpen();
        if (gauge()) gauge()->UDP_SetHeadings(qs("오류를 검증하고 있습니다"), qs("오류 검증을 마쳤습니다"));
    }
};

}  // namespace stock
