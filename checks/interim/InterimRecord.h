// What the record checks of the two interim returns share: the rules of their common header,
// the head and the tail of their computation line, and the declared tax rate against the
// rates of the business year.
#pragma once

#include <string>
#include <string_view>

namespace rec {
class TRecCheck;
}

namespace interim {

// The header kinds that rows blaming a missing header name.
inline constexpr char OwnHeader[] = "81A350(법인세중간예납신고공통)";

// The 32 rules of the interim header (81A250). With businessCode (81A350) the main business
// code must also be a known one, tested right after the rule that it is given.
void headerRules(rec::TRecCheck& r, bool businessCode);

// Rules 1 to 13 of the computation line, the same on both bases but the basis of the
// computation (item 9): basis "1" or "2" and the text its row quotes.
void computationHeadRules(rec::TRecCheck& r, std::string_view basis, std::string_view basisText);

// The tax to pay at the end of the computation line: the penalty tax (item 23) added to the
// interim tax of item `interimTax`, the instalment (item 25) within its limit and the tax
// paid (item 26).
void taxToPayRules(rec::TRecCheck& r, int interimTax);

// The declared rate of item `rateItem` for a tax base above 0: before 2005 one of 12, 15 and
// 27 %, from 2005 12 % or one of the two rates in force (the caller has set them for the
// return's business year). base: what the row says is above 0, up to "이 ".
void declaredRateRule(rec::TRecCheck& r, int rateItem, const std::string& base, const std::string& start);

}  // namespace interim
