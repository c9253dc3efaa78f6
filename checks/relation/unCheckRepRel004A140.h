// Rules of the minimum-tax adjustment A140 against the tax computation A101 and the ship
// standard profit A231 that the regular return and the interim return on own computation
// share. M is the row of A140 (bnak1799), T the row of A101 (bnak1752); rows go under "A101".
#pragma once

#include <string>

#include "checks/relation/RelationFrame.h"

namespace rel {

// The minimum tax binds: the tax after reductions is below the minimum tax.
bool minimumTaxBinds(const TRow& M);
// The columns after reductions: net profit, income added and deducted (unless reserves or
// special depreciation are disallowed by the minimum tax), donations over the limit and
// carried forward.
void minimumTaxIncomeRules(TRelCheck& c, const TRow& M, const TRow& T);
// The donations after the adjustment, for a return on which the minimum tax binds.
void minimumTaxDonationRules(TRelCheck& c, const TRow& M, const TRow& T);
// Not for kind "50": the computed tax after the adjustment within 10 won of A101's (when not 0,
// and for kinds "40" and "70" only with a minimum-tax base above 100,000,000,000), and, when
// the minimum tax binds, the tax base after the adjustment.
void minimumTaxComputedRules(TRelCheck& c, const TRow& M, const TRow& T, const std::string& Kind);
// The ship standard profit after the adjustment, when above 0, against A231's total.
void minimumTaxShipRules(TRelCheck& c, const TRow& M);

}  // namespace rel
