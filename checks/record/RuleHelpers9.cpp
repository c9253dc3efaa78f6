// Rule shapes of the standard statements and the statements that follow them.
#include "checks/record/RuleHelpers9.h"

#include "core/StrictNum.h"

namespace rec9 {

// Every stmtSum row ends in this text, since stmtSum takes no ending of its own; changing it
// changes all of those rows at once.
const std::string StmtSumEnding = " 값과 일치하지 않습니다.";
const std::string OldFormItemsEnding =
    " 는 입력할 수 없는 항목입니다.(정기신고시에는 구서식으로 신고하셔야 합니다.)";
const std::string DeletedItemsEnding = " 는 삭제된 항목이므로 '0'이 아니면 오류입니다.";
const std::string DeletedItemsEndingSpaced = " 는 삭제된 항목이므로 '0' 이 아니면 오류입니다.";

// Builds the sum rule with Fmt::A, so the caption values show as A, and passes it to rec::sumRule.
// The terms vector is moved into the rule, so a caller that passes a named vector with std::move
// loses it.
bool stmtSum(rec::TRecCheck& r, int total, std::vector<rec::Term> terms, std::string_view particle) {
    return rec::sumRule(r, {total, std::move(terms), rec::Fmt::A, std::string(particle), StmtSumEnding});
}

// Differs from stmtSum only in Fmt::N, the N display of the values, and in taking its ending from
// the caller.
bool numSum(rec::TRecCheck& r, int total, std::vector<rec::Term> terms, std::string_view particle,
            std::string_view ending) {
    return rec::sumRule(r, {total, std::move(terms), rec::Fmt::N, std::string(particle), std::string(ending)});
}

bool oldFormItems(rec::TRecCheck& r, std::initializer_list<int> items) {
    return rec::zeroItemsRule(r, items, rec::Fmt::A, OldFormItemsEnding);
}

bool deletedItems(rec::TRecCheck& r, std::initializer_list<int> items, const std::string& ending) {
    return rec::zeroItemsRule(r, items, rec::Fmt::A, ending);
}

// The title is taken to be item amount - 1, so a group's title must be numbered directly before
// its amount. With amount 0 the title is never looked at. Example: W(40) = -5 and an empty T(39)
// gives the row.
bool nameRule(rec::TRecCheck& r, int amount) {
    if (r.W(amount) == 0 || !r.T(amount - 1).empty()) return true;
    r.fail(r.C(amount) + "(" + r.A(amount) + ")이 0보다 큰경우 " + r.C(amount - 1) + "(" + r.A(amount - 1) + ")" +
           " 반드시 입력하여야 합니다.");
    return false;
}

// The remainder is converted only once a detail amount is 0. Example: details 100, 0, 50 and
// remainder 30 fail. The text closes with ")" after A(remainder), so groupText must supply the
// opening text and its parenthesis.
bool otherAmountRule(rec::TRecCheck& r, std::string_view groupText, int a1, int a2, int a3, int remainder) {
    const bool detailMissing = r.W(a1) == 0 || r.W(a2) == 0 || r.W(a3) == 0;
    if (!detailMissing || r.W(remainder) == 0) return true;
    r.fail(std::string(groupText) + r.A(remainder) + ")이 0이 아닌 경우 (가),(나),(다)의 계정과목명과 금액이 먼저 입력되어야 합니다.");
    return false;
}

// The size test comes first, so an empty code gives false without reading code[0].
bool singleCodeIn(std::string_view code, char lo, char hi) {
    return code.size() == 1 && code[0] >= lo && code[0] <= hi;
}

}  // namespace rec9
