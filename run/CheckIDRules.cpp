// The rules of the user-ID dialog, kept out of the window so the harness applies them too.
#include "run/CheckIDRules.h"

#include "base/UserInterface.h"
#include "platform/Cp949.h"
#include "platform/Text.h"

TCheckIdOutcome UDF_CheckUserId(const std::string& text) {
    // Every rule checks the trimmed text: "  ab12 " is judged as "ab12".
    const std::string id = zur::trim(text);
    if (id.empty())
        return {TCheckIdVerdict::AskStop,
                "사용자ID가 입력되지 않았습니다. 따라서 [변환]을 진행하지 않습니다.\r\n"
                " [변환작업]을 중단하시겠습니까?"};
    // The field held single-byte input; a double-byte character counts as two.
    const size_t len = zur::cp949::byteLength(id);
    // The length is counted in bytes, so "abc" gives 3 and is refused.
    if (len > 20 || len < 4) return {TCheckIdVerdict::Refuse, "누리로ID는 4자 이상, 20자 이하여야 합니다."};
    // A CP949 character has bytes of 0x80 or more, so it fails this check even when the length is
    // within range.
    for (unsigned char c : id) {
        const bool ok = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!ok)
            return {TCheckIdVerdict::Refuse,
                    "누리로ID가 올바르게 입력되지 않았습니다.\r\n"
                    " \"-\" 기호나 특수문자는 허용하지 않으며 영문자와 숫자만 입력 가능합니다."};
    }
    return {TCheckIdVerdict::Accept, {}};
}

bool CheckIDbtnClick(const std::string& text, bool& accepted) {
    const TCheckIdOutcome o = UDF_CheckUserId(text);
    switch (o.verdict) {
        case TCheckIdVerdict::Accept:
            accepted = true;
            return true;
        case TCheckIdVerdict::AskStop:
            // Yes closes the dialog with accepted false; No returns false, so the dialog stays
            // open for another try.
            if (ui().confirm(o.message, "확인")) {
                accepted = false;
                return true;
            }
            return false;
        case TCheckIdVerdict::Refuse:
            // After the error box the dialog closes anyway, with accepted false.
            ui().error(o.message, "확인");
            accepted = false;
            return true;
    }
    // Reached only for a verdict outside the three listed, and the dialog stays open.
    return false;
}
