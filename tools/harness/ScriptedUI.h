// A user interface that answers every box and dialog as a script says and records what it
// was shown, for the headless harness, the tests and the benchmark.
#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "base/UserInterface.h"

struct TScript {
    // The user-ID dialog: "confirm" keeps the ID of the file, "cancel" closes it with
    // Cancel, any other text is typed over the ID and then confirmed by the ID rules.
    std::string idAnswer = "confirm";
    bool answerYes = true;          // every Yes/No question
    int cancelAfterLines = -1;      // the cancel button is pressed after this many lines
    std::time_t now = 0;            // fixed clock; 0 uses the system clock
    // Called with every progress status, so that a test can act as another program would
    // at that moment of the run.
    std::function<void(const std::string&)> onStatus = {};
};

// A moment of local time for TScript::now (month 1 to 12).
std::time_t UDF_LocalTime(int Year, int Month, int Day, int Hour = 0, int Minute = 0, int Second = 0);

struct TShownBox {
    std::string kind;   // "information", "error" or "confirm"
    std::string text;
};

class TScriptedUI final : public UserInterface {
public:
    explicit TScriptedUI(TScript script) : script_(std::move(script)) {}

    void information(const std::string& text, const std::string& caption) override;
    void error(const std::string& text, const std::string& caption) override;
    bool confirm(const std::string& text, const std::string& caption) override;
    bool askUserId(std::string& userId) override;
    void gaugeOpen() override {}
    void gaugeStatus(const std::string& status, double recordRate, double fileRate) override;
    bool gaugeCancelled() override { return cancelled_; }
    void gaugeClose(int delayMs) override { closeDelay = delayMs; }
    std::time_t now() override { return script_.now ? script_.now : std::time(nullptr); }

    std::vector<TShownBox> boxes;
    std::vector<std::string> statuses;
    int idDialogs = 0;
    int closeDelay = -1;
    bool keepStatuses = true;   // the benchmark turns this off

private:
    TScript script_;
    int lines_ = 0;
    bool cancelled_ = false;
};
