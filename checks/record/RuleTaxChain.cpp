// Rules of the tax computation form shared by its regular and its interim check.
#include "checks/record/RuleTaxChain.h"

#include <algorithm>

#include "checks/record/RecordFrame.h"
#include "checks/record/RuleRates.h"
#include "checks/record/RuleSums.h"
#include "checks/record/RuleTexts.h"

namespace rec {

// Reads the range amount and the instalment as whole numbers. A row is written only when
// instalExceeds reports the instalment over the limit for that range amount. Its wording comes
// from the band instalBand puts the range amount in. A band outside the three cases writes
// nothing.
void instalmentRangeRule(TRecCheck& r, int range, int instalment) {
    const int64_t base = r.W(range), paid = r.W(instalment);
    if (!instalExceeds(base, paid)) return;
    const std::string head = cv(r, instalment) + "는 " + "분납세액계산범위액(" + r.N(range) + ")(47)이 ";
    switch (instalBand(base)) {
        case InstalBand::UpTo20M:
            r.fail(head + "2천만원 이하이고, 1,000만원 초과 일때 (분납세액계산범위액(47) - 1,000만원)보다 작거나 같아야 합니다.");
            break;
        case InstalBand::UpTo10M:
            r.fail(head + "1,000만원 이하 일때 " + "'0'이어야 합니다.");
            break;
        case InstalBand::Over20M:
            r.fail(head + "2,000만원 초과 일때 " + "분납세액계산범위액(47) x 50% 보다 작거나 같아야 합니다.");
            break;
    }
}

// Case 1: the base is below 0 and the ship profit is above 0. Then withShip must equal the ship
// profit alone, e.g. base -500, ship 300 needs withShip 300, not -200. Case 2, in every other
// case: withShip must be the exact sum base + ship.
void shipProfitBaseRules(TRecCheck& r, int base, int ship, int withShip) {
    if (r.W(base) < 0 && r.W(ship) > 0) {
        if (r.W(withShip) != r.W(ship))
            r.fail(cv(r, base) + "가 0보다 작으면 " + cv(r, withShip) + "은 " + cv(r, ship) + "과 일치하여야 합니다.");
    } else {
        numSum(r, withShip, {base, ship}, "가 ", NotEqualGwa);
    }
    // This runs apart from the branch above. With a ship profit of 0, the else branch has already
    // required withShip = base + 0. So differing bases write both that sum row and this one.
    if (r.W(ship) == 0 && r.W(base) != r.W(withShip))
        r.fail(cv(r, ship) + "일때 " + cv(r, base) + "과  " + cv(r, withShip) + "가 일치하지 않습니다.");
}

// The range is inclusive, and first > last writes nothing. Each item is looked up in mayBeNegative
// by a linear search, so a listed number outside the range has no effect.
void notNegativeItems(TRecCheck& r, int first, int last, std::initializer_list<int> mayBeNegative) {
    for (int n = first; n <= last; ++n) {
        if (std::find(mayBeNegative.begin(), mayBeNegative.end(), n) != mayBeNegative.end()) continue;
        if (r.W(n) < 0) r.fail(cv(r, n) + "은(는) " + "'0'보다 크거나 같아야 합니다.");
    }
}

}  // namespace rec
