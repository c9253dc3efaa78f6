// Sums and comparisons of amounts.
#include "checks/record/RuleSums.h"

#include "checks/record/RecordFrame.h"
#include "base/StrictNum.h"
#include "base/comlib.h"

namespace rec {

// Each term is added or subtracted through checkedAdd and checkedSub. Example: +W(10) = 500 and
// -W(11) = 200 give 300.
int64_t signedSum(const TRecCheck& r, std::span<const Term> terms) {
    int64_t sum = 0;
    for (const Term& t : terms) sum = t.minus ? zur::checkedSub(sum, r.W(t.item)) : zur::checkedAdd(sum, r.W(t.item));
    return sum;
}

// Each joiner is picked by the sign of the term after it. The first term's minus flag is never
// shown.
std::string termList(const TRecCheck& r, std::span<const Term> terms, Fmt f, std::string_view plus,
                     std::string_view minusJoin) {
    std::string out;
    bool first = true;
    for (const Term& t : terms) {
        if (!first) out += t.minus ? minusJoin : plus;
        first = false;
        out += capVal(r, t.item, f);
    }
    return out;
}

// lo = hi = 0 means exact equality. Otherwise the band is expected + lo to expected + hi, bounds
// included: 1000 with -10 and 10 accepts 990 to 1010.
bool withinBand(int64_t value, int64_t expected, int64_t lo, int64_t hi) {
    if (lo == 0 && hi == 0) return value == expected;
    return value >= zur::checkedAdd(expected, lo) && value <= zur::checkedAdd(expected, hi);
}

// Has no exact shortcut. The bounds are still summed as integers before the Ext comparison.
bool withinBand(zur::Ext value, int64_t expected, int64_t lo, int64_t hi) {
    return value >= zur::Ext(zur::checkedAdd(expected, lo)) &&
           value <= zur::Ext(zur::checkedAdd(expected, hi));
}

// A negative computed value also lets 0 through. Computed -50 accepts -50 or 0, while computed 0
// accepts only 0.
bool computedOrZero(int64_t value, int64_t computed) { return value == computed || (computed < 0 && value == 0); }

// shownTerms lets the row list other terms than the ones summed. When it is empty, the summed
// terms are shown.
bool sumRule(TRecCheck& r, const SumRule& s) {
    const int64_t total = r.W(s.total);
    const int64_t sum = signedSum(r, s.summed);
    if (withinBand(total, sum, s.lo, s.hi)) return true;
    const auto& terms = s.shownTerms.empty() ? s.summed : s.shownTerms;
    r.fail(capVal(r, s.total, s.fmt) + s.particle + termList(r, terms, s.fmt) + s.ending);
    return false;
}

bool numSum(TRecCheck& r, int total, std::vector<Term> terms, std::string_view particle, std::string_view ending) {
    return sumRule(r, {total, std::move(terms), Fmt::N, std::string(particle), std::string(ending)});
}

bool stmtSum(TRecCheck& r, int total, std::vector<Term> terms, std::string_view particle) {
    return sumRule(r, {total, std::move(terms), Fmt::A, std::string(particle), NotEqualValue});
}

namespace {
// An empty or blank item becomes "0", so Z and NZ give 0 for it instead of converting an empty
// text.
std::string zText(const TRecCheck& r, int n) {
    std::string t = r.T(n);
    return t.empty() ? std::string("0") : t;
}
}  // namespace

int64_t Z(const TRecCheck& r, int n) { return zur::StrToInt64(zText(r, n)); }

std::string NZ(const TRecCheck& r, int n) { return UDF_FormatNum(0, 0, zText(r, n)); }

bool zSumRule(TRecCheck& r, const ZTerm& total, const std::vector<ZTerm>& terms, std::string_view particle,
              std::string_view ending) {
    // Per term, zero picks the Z reading over W, and nz picks the NZ display over N. The
    // separators are fixed to " - " and " + ".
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

bool computedRule(TRecCheck& r, int n, int64_t computed, Fmt shown, Computed c, std::string_view tail) {
    if (r.W(n) == computed) return true;
    // Plain shows std::to_string of the value; any other Computed value shows it through fmtWhole.
    const std::string text = c == Computed::Plain ? std::to_string(computed) : fmtWhole(computed);
    r.fail(capVal(r, n, shown) + "의 값이 계산값(" + text + ")과 일치하지 않습니다." + std::string(tail));
    return false;
}

bool computedRule(TRecCheck& r, int n, zur::Curr computed, Fmt shown, Computed c, std::string_view tail) {
    // The item's whole value is lifted to Curr before the comparison, so a computed value with a
    // fraction never equals it.
    if (zur::Curr::fromWhole(r.W(n)) == computed) return true;
    const std::string text = c == Computed::Plain ? computed.text() : UDF_FormatNum(0, 0, computed.text());
    r.fail(capVal(r, n, shown) + "의 값이 계산값(" + text + ")과 일치하지 않습니다." + std::string(tail));
    return false;
}

bool belowZeroRule(TRecCheck& r, int n, std::string_view ending) {
    // Zero passes; only a negative W writes the row.
    if (r.W(n) >= 0) return true;
    r.fail(cv(r, n) + std::string(ending));
    return false;
}

bool upperBoundRule(TRecCheck& r, int x, int y, int z) {
    const int64_t vx = r.W(x);
    // The bound is summed with checkedAdd. A value equal to it passes.
    const int64_t bound = zur::checkedAdd(r.W(y), r.W(z));
    if (vx <= bound) return true;
    r.fail(cv(r, x) + "은 " + cv(r, y) + " + " + cv(r, z) + "보다 " + "작거나 같아야 합니다.");
    return false;
}

void operatingCountRule(TRecCheck& r, int previous, int added, int closed, int now) {
    // The untrimmed V(now) must be all digits, whatever the arithmetic gives. Example: previous
    // 10, added 3 and closed 2 require now to be 11.
    if (UDF_IsNumber(r.V(now)) &&
        zur::checkedSub(zur::checkedAdd(r.W(previous), r.W(added)), r.W(closed)) == r.W(now))
        return;
    r.fail(r.C(now) + "(" + r.V(now) + ")가 전기말가동법인수 + 당기신설법인수 - 당기청산(폐업)법인수" + NotEqualWa);
}

void staffRule(TRecCheck& r, int staff, int sent, bool plain) {
    const int64_t s = r.W(staff), p = r.W(sent);
    // Equal counts pass. plain shows the converted numbers; otherwise the untrimmed texts are
    // shown.
    if (p <= s) return;
    r.fail("직원수(" + (plain ? std::to_string(s) : r.V(staff)) + ")는 현지채용직원과 모법인파견직원수(" +
           (plain ? std::to_string(p) : r.V(sent)) + ")를 포함한 인원이므로, " +
           "직원수가 모법인파견직원수보다 크거나 같아야 합니다.");
}

}  // namespace rec
