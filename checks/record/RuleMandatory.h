// Which items must be given and which must not: mandatory items, items given together, the
// particulars of a corporation, the titles of the detail lines of an account group, and the
// items that must stay 0 (rows that may not be entered, items the form dropped, new-form
// items on a return of the old form).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "checks/record/RuleTexts.h"

namespace rec {

class TRecCheck;

// Mandatory item: when the trimmed value is empty, one row Cn + ending (NotEnteredI and the
// like). True when the item is given.
bool mandatory(TRecCheck& r, int n, std::string_view ending);

// Date items (yyyymmdd; `suffix` "01" completes a year-month): the given one writes
// Cn + notEntered when the trimmed value is empty, else Cn(Vn) + notValid when Vn + suffix
// is no date; the optional one only the latter, and only when the item is given. True when
// the rule held.
bool givenDate(TRecCheck& r, int n, std::string_view notEntered, std::string_view notValid,
               std::string_view suffix = "");
bool optionalDate(TRecCheck& r, int n, std::string_view notValid, std::string_view suffix = "");
// A date item tested given or not: Cn(Vn) + notValid when the trimmed value, an empty one
// included, is no date. True when it is one.
bool validDate(TRecCheck& r, int n, std::string_view notValid);

// Two dates compared as texts, byte by byte: when the later item comes before the earlier,
// one row Clater(Vlater) + "은 " + Cearlier(Vearlier) + ") 이후이어야 합니다.". True when it
// held.
bool notBeforeRule(TRecCheck& r, int later, int earlier);

// "Given together": when Tfirst is given and Tsecond is empty, one row
// Cfirst + "(" + Vfirst + ")" + "에 대한 " + Csecond + ending. True when the rule held.
bool givenWith(TRecCheck& r, int first, int second, std::string_view ending);

// The five particulars of a corporation from item `first` on: name, registration number
// (reported as not valid when empty), representative, corporation number (digits only) and
// address, whose not-entered row ends in `lastEnding`.
void particulars(TRecCheck& r, int first, std::string_view lastEnding);

// A titled detail line of an account group: when the amount is not 0 (either sign) its title,
// the item just before it, must be given.
bool nameRule(TRecCheck& r, int amount);
// The remainder of an account group may be other than 0 only when all three detail amounts
// are; the remainder is converted only when a detail amount is 0.
bool otherAmountRule(TRecCheck& r, std::string_view groupText, int a1, int a2, int a3, int remainder);

// An account group of an income statement: three (title, amount) detail lines, each title
// being the item before its amount, and the remainder.
struct AccountGroup {
    std::string_view text;   // group text of the other-amount rule
    int a1, a2, a3;          // the detail amounts
    int remainder;
};
// Runs the group's four rules in order: name rules of (가), (나), (다), then the
// other-amount rule. beforeRule(i), i = 0..3, runs before each (a rule tag, for instance).
template <typename Before>
void accountGroup(TRecCheck& r, const AccountGroup& g, Before&& beforeRule) {
    beforeRule(0);
    nameRule(r, g.a1);
    beforeRule(1);
    nameRule(r, g.a2);
    beforeRule(2);
    nameRule(r, g.a3);
    beforeRule(3);
    otherAmountRule(r, g.text, g.a1, g.a2, g.a3, g.remainder);
}
inline void accountGroup(TRecCheck& r, const AccountGroup& g) {
    accountGroup(r, g, [](int) {});
}

// True when any item is not 0; items are converted in order and the test stops at the
// first that is not 0 (later items are not converted).
bool anyNonZero(const TRecCheck& r, std::initializer_list<int> items);
// Zero-items rule: fails at the first item that is not 0; its one row names every item as
// Cn(Xn) joined by separator, then ending. True when all items were 0.
bool zeroItemsRule(TRecCheck& r, std::initializer_list<int> items, Fmt f, std::string_view ending,
                   std::string_view separator = ", ");
// Items that only the new form has must stay 0 on the old form (shown An, OldFormItems).
bool oldFormItems(TRecCheck& r, std::initializer_list<int> items);
// Items that the new form dropped must stay 0 on the new form (shown An).
bool deletedItems(TRecCheck& r, std::initializer_list<int> items, std::string_view ending = DeletedNotZero);

}  // namespace rec
