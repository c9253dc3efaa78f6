// Rule shapes of the credit summaries, expense and deduction statements and the overseas
// statements.
#include "checks/record/RuleHelpers8.h"

#include "checks/record/RuleHelpers.h"
#include "core/StrictNum.h"
#include "core/comlib.h"

namespace rec8 {

namespace {
std::string zText(const rec::TRecCheck& r, int n) {
    std::string t = r.T(n);
    return t.empty() ? std::string("0") : t;
}
}  // namespace

int64_t Z(const rec::TRecCheck& r, int n) { return zur::StrToInt64(zText(r, n)); }

std::string NZ(const rec::TRecCheck& r, int n) { return UDF_FormatNum(0, 0, zText(r, n)); }

bool zSumRule(rec::TRecCheck& r, const ZTerm& total, const std::vector<ZTerm>& terms, std::string_view particle,
              std::string_view ending) {
    auto value = [&](const ZTerm& t) { return t.zero ? Z(r, t.item) : r.W(t.item); };
    auto shownAs = [&](const ZTerm& t) { return r.C(t.item) + "(" + (t.nz ? NZ(r, t.item) : r.N(t.item)) + ")"; };
    const int64_t want = value(total);
    int64_t sum = 0;
    for (const ZTerm& t : terms) sum = t.minus ? zur::checkedSub(sum, value(t)) : zur::checkedAdd(sum, value(t));
    if (want == sum) return true;
    std::string text = shownAs(total) + std::string(particle);
    bool first = true;
    for (const ZTerm& t : terms) {
        if (!first) text += t.minus ? " - " : " + ";
        first = false;
        text += shownAs(t);
    }
    r.fail(text + std::string(ending));
    return false;
}

bool upperBoundRule(rec::TRecCheck& r, int x, int y, int z) {
    const int64_t vx = r.W(x);
    const int64_t bound = zur::checkedAdd(r.W(y), r.W(z));
    if (vx <= bound) return true;
    r.fail(rec::capVal(r, x, rec::Fmt::N) + "은 " + rec::capVal(r, y, rec::Fmt::N) + " + " +
           rec::capVal(r, z, rec::Fmt::N) + "보다 " + "작거나 같아야 합니다.");
    return false;
}

bool investNoOk(std::string_view value, std::string_view kinds) {
    if (!UDF_IsNumber(value) || value.size() != 9) return false;
    return kinds.find(value[3]) != std::string_view::npos;
}

std::string investNoKind(std::string_view value) { return rec::clip(value, 4, 1); }

std::string plainDigits(int64_t v) { return std::to_string(v); }

}  // namespace rec8
