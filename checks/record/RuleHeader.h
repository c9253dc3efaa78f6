// Rules that the return headers of every kind of return share: the tax year-month against
// the end of the business year, and the particulars of the corporation.
#pragma once

namespace rec {

class TRecCheck;

// Item 3, the tax year-month, is a year-month and the month in which the business year
// (item 21) ends: one row for whichever of the two fails.
void taxMonthRules(TRecCheck& r);

// Items 9 to 15: the name, the submission year-month, the representative, the address, the
// telephone number and the e-mail address of the corporation.
void corporationRules(TRecCheck& r);

}  // namespace rec
