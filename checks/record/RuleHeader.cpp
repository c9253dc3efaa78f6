// Rules that the return headers share.
#include "checks/record/RuleHeader.h"

#include "checks/record/RecordFrame.h"
#include "checks/record/RuleMandatory.h"
#include "checks/record/RuleTexts.h"
#include "base/comlib.h"

namespace rec {

// "01" is appended to make a date of the month's first day, e.g. "202412" becomes "20241201". Any
// nonzero result from UDF_ChkDate counts as invalid, and the month compare uses the untrimmed
// items.
void taxMonthRules(TRecCheck& r) {
    if (UDF_ChkDate(r.T(3) + "01") != 0)
        valueRow(r, 3, NotValidI);
    else if (r.V(3) != clip(r.V(21), 1, 6))
        r.fail(r.C(3) + "(" + r.V(3) + ")은 " + "현 사업년도의 사업년도 종료년월 (" + clip(r.V(21), 1, 6) +
               ") 이어야 합니다.");
}

// Each mandatory call stands on its own, so every missing item gets its own row. Item 10 is
// checked as a year-month in the same way as the tax month.
void corporationRules(TRecCheck& r) {
    mandatory(r, 9, NotEnteredGa);
    if (UDF_ChkDate(r.T(10) + "01") != 0) valueRow(r, 10, NotValidI);
    mandatory(r, 11, NotEnteredGa);
    mandatory(r, 12, NotEnteredI);
    mandatory(r, 13, NotEnteredI);
    mandatory(r, 14, NotEnteredGa);
    if (!UDF_ChkEmail(r.T(15)))
        r.fail(r.C(15) + "가 형식에 맞지 않습니다. .와@,-,_이외의 특수문자는 입력불가하고 7자 이상이어야 합니다.");
}

}  // namespace rec
