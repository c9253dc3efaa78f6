// Rule shapes of the standard statements and the statements that follow them: statement sums
// shown with UDF_FormatAmt, the zero-items rules of the two form revisions, the named detail
// lines of an account group with their remainder, and one-character codes tested as an exact
// set.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "checks/record/RuleHelpers.h"

namespace rec9 {

// The ending of every statement sum.
extern const std::string StmtSumEnding;           // " 값과 일치하지 않습니다."
// Endings of the zero-items rules of the statements.
extern const std::string OldFormItemsEnding;      // new-form items on an old-form return
extern const std::string DeletedItemsEnding;      // items the new form dropped
extern const std::string DeletedItemsEndingSpaced;   // the same with a blank before "이" (83A114)

// Statement sum: Wt against the signed sum of terms, exact; on a difference one row
// Ct(At) + particle + the terms as Cn(An) joined by " + " / " - " + " 값과 일치하지 않습니다.".
bool stmtSum(rec::TRecCheck& r, int total, std::vector<rec::Term> terms, std::string_view particle = " 은 ");

// Sum shown with UDF_FormatNum: Ct(Nt) + particle + terms + ending, e.g. "이 " and
// "과 일치하지 않습니다.".
bool numSum(rec::TRecCheck& r, int total, std::vector<rec::Term> terms, std::string_view particle,
            std::string_view ending);

// Items that only the new form has must stay 0 on the old form.
bool oldFormItems(rec::TRecCheck& r, std::initializer_list<int> items);
// Items that the new form dropped must stay 0 on the new form.
bool deletedItems(rec::TRecCheck& r, std::initializer_list<int> items,
                  const std::string& ending = DeletedItemsEnding);

// A titled detail line of an account group: when the amount is not 0 (either sign) its title,
// the item just before it, must be given.
bool nameRule(rec::TRecCheck& r, int amount);
// The remainder of an account group may be other than 0 only when all three detail amounts
// are; the remainder is converted only when a detail amount is 0.
bool otherAmountRule(rec::TRecCheck& r, std::string_view groupText, int a1, int a2, int a3, int remainder);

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
void accountGroup(rec::TRecCheck& r, const AccountGroup& g, Before&& beforeRule) {
    beforeRule(0);
    nameRule(r, g.a1);
    beforeRule(1);
    nameRule(r, g.a2);
    beforeRule(2);
    nameRule(r, g.a3);
    beforeRule(3);
    otherAmountRule(r, g.text, g.a1, g.a2, g.a3, g.remainder);
}
inline void accountGroup(rec::TRecCheck& r, const AccountGroup& g) {
    accountGroup(r, g, [](int) {});
}

// True when code is one character from lo to hi. A byte-wise range would also let longer
// texts through that sort between the bounds ("10" between "1" and "7"); such a text is no
// code of the form.
bool singleCodeIn(std::string_view code, char lo, char hi);

}  // namespace rec9
