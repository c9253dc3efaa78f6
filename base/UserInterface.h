// The one seam between the conversion core and the person: boxes, the user-ID dialog,
// progress with its cancel flag, and the clock. The windows implement it; tests and the
// headless harness implement it with scripted answers.
#pragma once

#include <ctime>
#include <string>

class UserInterface {
public:
    virtual ~UserInterface() = default;

    // Message box with one OK button. caption is "알림", "확인" or another given caption.
    virtual void information(const std::string& text, const std::string& caption) = 0;
    // Error-type message box with one OK button (the box of UDP_ShowError among others).
    virtual void error(const std::string& text, const std::string& caption) = 0;
    // Question with Yes and No; true for Yes.
    virtual bool confirm(const std::string& text, const std::string& caption) = 0;

    // The user-ID dialog, shown modally with the text kept from the last run in userId.
    // The dialog applies the core's ID rules (they live in the core, not in the window)
    // and returns true with the confirmed ID, or false when it closed with Cancel.
    virtual bool askUserId(std::string& userId) = 0;

    // Progress dialog: open at the start of a run, status updates (which also let the
    // person press cancel), and closing after a delay in milliseconds.
    virtual void gaugeOpen() = 0;
    virtual void gaugeStatus(const std::string& status, double recordRate, double fileRate) = 0;
    virtual bool gaugeCancelled() = 0;
    virtual void gaugeClose(int delayMs) = 0;
    // The dialog's caption during the run, and its button's caption ("닫기" at the end).
    virtual void gaugeCaption(const std::string& caption) { (void)caption; }
    virtual void gaugeButtonCaption(const std::string& caption) { (void)caption; }

    // The current time; tests fix it so that dates and stamps are predictable.
    virtual std::time_t now() = 0;
};

// Answers Yes, confirms no ID, never cancels and uses the system clock: what a run without
// a person may safely do. A program that shows only some boxes derives from it.
class QuietUserInterface : public UserInterface {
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

// The interface in force. Until one is set, a quiet default (QuietUserInterface) answers.
UserInterface& ui();
// Installs an interface (not owned); nullptr restores the default.
void setUserInterface(UserInterface* u);
