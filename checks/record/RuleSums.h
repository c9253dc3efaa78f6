// Sums and comparisons of amounts: a total against the signed sum of its terms (exact, or
// within a tolerance band), terms that count as 0 when empty, upper bounds, and the counts of
// the overseas statements. Particles and endings are always passed in: they are fixed per
// rule, never derived from a caption.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "checks/record/RuleTexts.h"
#include "base/ExtNum.h"

namespace rec {

class TRecCheck;

// One term of a sum: an item, added or subtracted.
struct Term {
    Term(int n, bool subtract = false) : item(n), minus(subtract) {}   // an item number is an added term
    int item;
    bool minus;
};
inline Term minus(int item) { return Term{item, true}; }

// Signed 64-bit sum of the terms, every term converted; overflow raises EIntOverflow.
int64_t signedSum(const TRecCheck& r, std::span<const Term> terms);
// "Ca(Xa) + Cb(Xb) - Cc(Xc)": every term as capVal, joined by plus or minus by its sign.
std::string termList(const TRecCheck& r, std::span<const Term> terms, Fmt f,
                     std::string_view plus = " + ", std::string_view minusJoin = " - ");
// True when expected + lo <= value <= expected + hi, the bounds taken in 64 bits (an
// overflow raises EIntOverflow). The second form compares a value read as a decimal number
// with the bounds in extended.
bool withinBand(int64_t value, int64_t expected, int64_t lo, int64_t hi);
bool withinBand(zur::Ext value, int64_t expected, int64_t lo, int64_t hi);

// A computed amount that may also be entered as 0 when it is below 0: true when value is the
// computed amount, or 0 while the computed amount is negative.
bool computedOrZero(int64_t value, int64_t computed);

// A sum rule: Wtotal against the signed sum of `summed`. It holds when
// lo <= Wtotal - sum <= hi (0, 0 for an exact rule). The message, written when it fails, is
// Ct(Xt) + particle + termList(shown terms) + ending; `shown` defaults to the summed terms
// and may differ from them where a form shows terms it does not add.
struct SumRule {
    int total;
    std::vector<Term> summed;
    Fmt fmt = Fmt::N;
    std::string particle;
    std::string ending;
    std::vector<Term> shownTerms = {};
    int64_t lo = 0;
    int64_t hi = 0;
};
// True when the rule held; otherwise one row and False.
bool sumRule(TRecCheck& r, const SumRule& s);
// The exact sum rule shown with UDF_FormatNum: Ct(Nt) + particle + terms + ending, e.g. "이 "
// and NotEqualGwa.
bool numSum(TRecCheck& r, int total, std::vector<Term> terms, std::string_view particle, std::string_view ending);
// The statement sum, shown with UDF_FormatAmt: Ct(At) + particle + terms + NotEqualValue.
bool stmtSum(TRecCheck& r, int total, std::vector<Term> terms, std::string_view particle = " 은 ");

// Zn: the trimmed value, or "0" when it is empty, as a 64-bit whole number (raises for
// any other text that is not a number).
int64_t Z(const TRecCheck& r, int n);
// NZn: UDF_FormatNum of that text ("0" for an empty item).
std::string NZ(const TRecCheck& r, int n);

// One item of a sum whose items may count as 0 when empty. zeroEmpty: the value is Zn
// instead of Wn. showNZ: the message shows NZn instead of Nn (an empty Nn shows "").
struct ZTerm {
    ZTerm(int n, bool subtract = false, bool zeroEmpty = false, bool showNZ = false)
        : item(n), minus(subtract), zero(zeroEmpty), nz(showNZ) {}
    ZTerm(const Term& t) : item(t.item), minus(t.minus), zero(false), nz(false) {}   // Wn, shown Nn
    int item;
    bool minus;
    bool zero;
    bool nz;
};
inline ZTerm zt(int n) { return ZTerm(n, false, true, false); }    // Zn, shown Nn
inline ZTerm znz(int n) { return ZTerm(n, false, true, true); }    // Zn, shown NZn

// total against the signed sum of terms, exact; on a difference one row:
// Ct(shown) + particle + terms joined by " + " / " - " + ending. True when it held.
bool zSumRule(TRecCheck& r, const ZTerm& total, const std::vector<ZTerm>& terms, std::string_view particle,
              std::string_view ending);

// A stated amount against the amount computed from other items: on a difference one row
// Cn(shown) + "의 값이 계산값(" + the computed amount + ")과 일치하지 않습니다." + tail, the computed
// amount through UDF_FormatNum, or as its plain digits. True when the two agree.
enum class Computed { Formatted, Plain };
bool computedRule(TRecCheck& r, int n, int64_t computed, Fmt shown = Fmt::N, Computed c = Computed::Formatted,
                  std::string_view tail = "");
// The same with a computed four-decimal amount: Wn is taken to that type too (either outside
// its range raises) and the two compared exactly; the computed amount shows its decimal text.
bool computedRule(TRecCheck& r, int n, zur::Curr computed, Fmt shown = Fmt::N,
                  Computed c = Computed::Formatted, std::string_view tail = "");

// An amount below 0: one row Cn(Nn) + ending. True when Wn is 0 or more.
bool belowZeroRule(TRecCheck& r, int n, std::string_view ending);

// Upper bound: fails when Wx > Wy + Wz; the row is
// Cx(Nx) + "은 " + Cy(Ny) + " + " + Cz(Nz) + "보다 작거나 같아야 합니다.".
bool upperBoundRule(TRecCheck& r, int x, int y, int z);

// Operating count of the overseas statements: fails when `now` is not all digits, or the
// previous count + new - closed differs from it (the three are converted only when it is).
void operatingCountRule(TRecCheck& r, int previous, int added, int closed, int now);

// Staff: the employees include the staff sent by the parent, so fails when sent > staff.
// The numbers show as read, or as plain digits when plain is set.
void staffRule(TRecCheck& r, int staff, int sent, bool plain);

}  // namespace rec
