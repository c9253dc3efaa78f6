// The interface in force and its quiet default.
#include "core/UserInterface.h"

namespace {

// Answers Yes, confirms no ID, never cancels: what a run without a person may safely do.
class QuietInterface final : public UserInterface {
public:
    void information(const std::string&, const std::string&) override {}
    void error(const std::string&, const std::string&) override {}
    bool confirm(const std::string&, const std::string&) override { return true; }
    bool askUserId(std::string&) override { return false; }
    void gaugeOpen() override {}
    void gaugeStatus(const std::string&, double, double) override {}
    bool gaugeCancelled() override { return false; }
    void gaugeClose(int) override {}
    std::time_t now() override { return std::time(nullptr); }
};

QuietInterface quiet;
UserInterface* current = &quiet;

}  // namespace

UserInterface& ui() { return *current; }

void setUserInterface(UserInterface* u) { current = u ? u : &quiet; }
