// Which items must be given and which must not.
#include "checks/record/RuleMandatory.h"

#include <algorithm>

#include "checks/record/RecordFrame.h"
#include "base/comlib.h"

namespace rec {

// Tests the trimmed text, so a value made only of blanks counts as not given. The row shows only
// the caption, since there is no value to show.
bool mandatory(TRecCheck& r, int n, std::string_view ending) {
    if (!r.T(n).empty()) return true;
    r.fail(r.C(n) + std::string(ending));
    return false;
}

namespace {
// UDF_ChkDate returns 0 for a valid date. The untrimmed value gets the suffix, so "200612" with
// suffix "01" is tested as "20061201".
bool dateRule(TRecCheck& r, int n, std::string_view notValid, std::string_view suffix) {
    if (UDF_ChkDate(r.V(n) + std::string(suffix)) == 0) return true;
    valueRow(r, n, notValid);
    return false;
}
}  // namespace

// The && stops at the first failure, so an empty item gets only the not-entered row, never a
// second not-valid row.
bool givenDate(TRecCheck& r, int n, std::string_view notEntered, std::string_view notValid,
               std::string_view suffix) {
    return mandatory(r, n, notEntered) && dateRule(r, n, notValid, suffix);
}

// An empty item passes with no row. Only a given item is tested as a date.
bool optionalDate(TRecCheck& r, int n, std::string_view notValid, std::string_view suffix) {
    return r.T(n).empty() || dateRule(r, n, notValid, suffix);
}

// Unlike dateRule, this tests the trimmed text and adds no suffix.
bool validDate(TRecCheck& r, int n, std::string_view notValid) {
    if (UDF_ChkDate(r.T(n)) == 0) return true;
    valueRow(r, n, notValid);
    return false;
}

// Compares texts, not numbers, so it follows date order only for yyyymmdd texts of equal width.
// "20070101" against "20061231" passes, and equal dates pass.
bool notBeforeRule(TRecCheck& r, int later, int earlier) {
    if (!(r.V(later) < r.V(earlier))) return true;
    r.fail(r.C(later) + "(" + r.V(later) + ")" + "은 " + r.C(earlier) + "(" + r.V(earlier) + ") 이후이어야 합니다.");
    return false;
}

// Passes whenever first is empty, whatever second holds. The row shows the untrimmed V of first.
bool givenWith(TRecCheck& r, int first, int second, std::string_view ending) {
    if (r.T(first).empty() || !r.T(second).empty()) return true;
    r.fail(r.C(first) + "(" + r.V(first) + ")" + "에 대한 " + r.C(second) + std::string(ending));
    return false;
}

// The five tests run one after another with no early stop, so one call can write up to five rows.
// The corporation number fails when it is empty or when its untrimmed text is not all digits.
void particulars(TRecCheck& r, int first, std::string_view lastEnding) {
    mandatory(r, first, NotEnteredI);
    if (r.T(first + 1).empty()) valueRow(r, first + 1, NotValidGa);
    mandatory(r, first + 2, NotEnteredI);
    if (r.T(first + 3).empty() || !UDF_IsNumber(r.V(first + 3))) valueRow(r, first + 3, CheckReul);
    mandatory(r, first + 4, lastEnding);
}

bool nameRule(TRecCheck& r, int amount) {
    if (r.W(amount) == 0 || !r.T(amount - 1).empty()) return true;
    r.fail(r.C(amount) + "(" + r.A(amount) + ")이 0보다 큰경우 " + r.C(amount - 1) + "(" + r.A(amount - 1) + ")" +
           " 반드시 입력하여야 합니다.");
    return false;
}

bool otherAmountRule(TRecCheck& r, std::string_view groupText, int a1, int a2, int a3, int remainder) {
    const bool detailMissing = r.W(a1) == 0 || r.W(a2) == 0 || r.W(a3) == 0;
    if (!detailMissing || r.W(remainder) == 0) return true;
    r.fail(std::string(groupText) + r.A(remainder) + ")이 0이 아닌 경우 (가),(나),(다)의 계정과목명과 금액이 먼저 입력되어야 합니다.");
    return false;
}

// std::any_of stops at the first nonzero item.
bool anyNonZero(const TRecCheck& r, std::initializer_list<int> items) {
    return std::any_of(items.begin(), items.end(), [&](int n) { return r.W(n) != 0; });
}

// The row lists every item of the call, the zero ones included. Example: items {10, 11} with W(11)
// = 5 give "C10(..), C11(..)" followed by the ending.
bool zeroItemsRule(TRecCheck& r, std::initializer_list<int> items, Fmt f, std::string_view ending,
                   std::string_view separator) {
    if (!anyNonZero(r, items)) return true;
    std::string text;
    bool first = true;
    for (int n : items) {
        if (!first) text += separator;
        first = false;
        text += capVal(r, n, f);
    }
    r.fail(text + std::string(ending));
    return false;
}

// Fixed to the A display and the OldFormItems ending, with the default separator.
bool oldFormItems(TRecCheck& r, std::initializer_list<int> items) {
    return zeroItemsRule(r, items, Fmt::A, OldFormItems);
}

bool deletedItems(TRecCheck& r, std::initializer_list<int> items, std::string_view ending) {
    return zeroItemsRule(r, items, Fmt::A, ending);
}

}  // namespace rec
