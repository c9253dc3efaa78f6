// Rules of the tax computation form (A101) that its check in the regular return and its
// check in the interim return on own computation share: the instalment limit, the tax base
// with the ship standard profit and the amounts that may not be negative.
#pragma once

#include <initializer_list>

namespace rec {

class TRecCheck;

// The instalment of item `instalment` within the limit of the range of item `range`
// (분납세액계산범위액, line 47): one row naming the band when it exceeds it.
void instalmentRangeRule(TRecCheck& r, int range, int instalment);

// The tax base `withShip` is the tax base `base` with the ship standard profit `ship` added;
// with a negative base and a ship profit it is the ship profit alone; without a ship profit
// the two bases agree.
void shipProfitBaseRules(TRecCheck& r, int base, int ship, int withShip);

// Every item from `first` to `last` but the `mayBeNegative` ones is 0 or more: one row per
// negative item, in item order.
void notNegativeItems(TRecCheck& r, int first, int last, std::initializer_list<int> mayBeNegative);

}  // namespace rec
