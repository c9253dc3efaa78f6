// Rule shapes of the reduction, foreign-corporation and application checks.
#include "checks/record/RuleHelpers11.h"

#include "core/comlib.h"

namespace rec11 {

bool mandatory(rec::TRecCheck& r, int n, const std::string& ending) {
    if (!r.T(n).empty()) return true;
    r.fail(r.C(n) + ending);
    return false;
}

void idRule(rec::TRecCheck& r, int n) {
    if (r.T(n).empty())
        r.fail(r.C(n) + "가 입력되지 않았습니다.");
    else if (!UDF_IsAlphaNum(r.T(n)))
        r.fail(r.C(n) + "(" + r.V(n) + ")" + "가 올바르게 입력되지 않았습니다. " + "\"-\" 기호나 특수문자는 허용하지 않습니다.");
}

}  // namespace rec11
