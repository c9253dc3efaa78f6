// The rules of the user-ID dialog: what the confirm button decides for the text entered.
#pragma once

#include <string>

// What CheckIDbtnClick does with the text of nurilo_id.
enum class TCheckIdVerdict {
    Accept,   // the dialog closes with OK
    AskStop,  // Yes/No question: Yes closes the dialog with Cancel, No keeps it open
    Refuse,   // error box, then the dialog closes with Cancel
};

struct TCheckIdOutcome {
    TCheckIdVerdict verdict;
    std::string message;  // the question or error text; empty for Accept
};

// The rules in order: empty after trimming, length outside 4..20, a character other than
// ASCII letters and digits. Blanks around the ID are ignored by every rule.
TCheckIdOutcome UDF_CheckUserId(const std::string& text);

// The whole button press against the user interface: shows the question or error box and
// returns true when the dialog closes (accepted tells how), false when it stays open.
bool CheckIDbtnClick(const std::string& text, bool& accepted);
