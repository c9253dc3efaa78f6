// Rules of the standard balance sheet and income statement that the regular return and the
// interim return on own computation share.
#pragma once

#include <array>
#include <string>

#include "checks/relation/RelationFrame.h"

namespace rel {

// Total assets (A112, column b_d1amt72 of Own) against total liabilities and equity (A113):
// both texts converted, so a missing A113 ends the check in its fallback row.
void balanceRule(TRelCheck& c, const TRow& Own);

// The rows of the cost statements A117 to A122 (bnak1769 to bnak1774), each with its cost.
std::array<TRow, 6> costRows(TRelCheck& c);
// The total cost of the period (A115, b_s1amt16 of Own) against the six costs, a statement
// without a row counting as "0".
void totalCostRule(TRelCheck& c, const TRow& Own, const std::array<TRow, 6>& Cost);
// The corporate tax expense of the income statement (A115 b_s1amt81, or A116 b_s2amt72)
// within the additions of A102; not for a corporation of kind "50" nor a return with a ship
// standard profit.
void taxExpenseRule(TRelCheck& c, bool GeneralStatement, const TRow& Own, const std::string& Kind);

}  // namespace rel
