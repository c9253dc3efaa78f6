// Scripted answers for a conversion run without a person.
#include "tools/harness/ScriptedUI.h"

#include "run/CheckIDRules.h"

std::time_t UDF_LocalTime(int Year, int Month, int Day, int Hour, int Minute, int Second)
{
    std::tm tm{};
    tm.tm_year = Year - 1900;
    tm.tm_mon = Month - 1;
    tm.tm_mday = Day;
    tm.tm_hour = Hour;
    tm.tm_min = Minute;
    tm.tm_sec = Second;
    // A tm_isdst of -1 lets mktime decide whether daylight saving applies on that date, so the
    // result is the local clock time given; mktime also carries over out-of-range fields, so Day
    // 32 of Month 1 becomes the first of February.
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

void TScriptedUI::information(const std::string& text, const std::string&)
{
    boxes.push_back({"information", text});
}

void TScriptedUI::error(const std::string& text, const std::string&)
{
    boxes.push_back({"error", text});
}

bool TScriptedUI::confirm(const std::string& text, const std::string&)
{
    boxes.push_back({"confirm", text});
    // The question is recorded first, then answered with the one scripted Yes/No that serves every
    // question of the run.
    return script_.answerYes;
}

bool TScriptedUI::askUserId(std::string& userId)
{
    ++idDialogs;
    if (script_.idAnswer == "cancel")
        return false;
    // With "confirm", userId keeps the value the caller passed in, so the ID rules check the
    // file's own ID.
    if (script_.idAnswer != "confirm")
        userId = script_.idAnswer;
    bool accepted = false;
    // A question answered No keeps the dialog open; the script has nothing more to type.
    if (!CheckIDbtnClick(userId, accepted))
        return false;
    return accepted;
}

void TScriptedUI::gaugeStatus(const std::string& status, double, double)
{
    if (keepStatuses)
        statuses.push_back(status);
    if (script_.onStatus)
        script_.onStatus(status);
    // rfind at position 0 is a prefix test, and only statuses with this prefix count as lines.
    // With cancelAfterLines 3, the third such status sets cancelled_, and gaugeCancelled reports
    // true from then on.
    if (status.rfind(" 변환 및 기본점검 수행", 0) == 0) {
        ++lines_;
        if (script_.cancelAfterLines >= 0 && lines_ >= script_.cancelAfterLines)
            cancelled_ = true;
    }
}
