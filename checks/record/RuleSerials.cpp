// Serial numbers of the lines of multi-line forms.
#include "checks/record/RuleSerials.h"

#include "checks/record/RecordFrame.h"
#include "checks/record/RuleCodes.h"
#include "checks/record/RuleTexts.h"
#include "base/comlib.h"

namespace rec {

// Only Digits4Positive uses width 4. "000000" passes Digits6 but fails Digits6Positive, since its
// W is 0. Length6 accepts "AB12CD".
bool serialOk(const TRecCheck& r, int n, SerialKind kind) {
    const std::string t = r.T(n);
    const size_t width = kind == SerialKind::Digits4Positive ? 4 : 6;
    if (t.empty() || t.size() != width) return false;
    if (kind == SerialKind::Length6) return true;
    if (!UDF_IsNumber(r.V(n))) return false;
    if (kind == SerialKind::Digits6Positive || kind == SerialKind::Digits4Positive) return r.W(n) > 0;
    return true;
}

void serialRule(TRecCheck& r, int n, SerialKind kind) {
    if (!serialOk(r, n, kind)) valueRow(r, n, CheckReul);
}

// Tests the untrimmed V, while detailLine tests the trimmed T, so the two can disagree on a value
// padded with blanks.
bool isTotalsLine(const TRecCheck& r, int serialItem) { return r.V(serialItem) == "999999"; }

bool detailLine(const TRecCheck& r, int serialItem) { return r.T(serialItem) != "999999"; }

// Both rules run before the line kind is returned, so the totals line gets its sheet-number and
// serial rows too.
bool sheetLine(TRecCheck& r, SerialKind kind) {
    digitsRule(r, 2);
    serialRule(r, 3, kind);
    return detailLine(r, 3);
}

}  // namespace rec
