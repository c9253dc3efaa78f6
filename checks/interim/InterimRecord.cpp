// What the record checks of the two interim returns share.
#include "checks/interim/InterimRecord.h"

#include "checks/record/RecordFrame.h"
#include "checks/record/RuleCodes.h"
#include "checks/record/RuleHeader.h"
#include "checks/record/RuleMandatory.h"
#include "checks/record/RuleRates.h"
#include "checks/record/RuleSums.h"
#include "checks/record/RuleTexts.h"
#include "base/StrictNum.h"
#include "base/comlib.h"
#include "base/comvar.h"

using rec::minus;
using rec::TRecCheck;

namespace interim {

namespace {

// "Cn은 Space(공백)을 입력하셔야 합니다." for an item that must stay blank.
void blankRule(TRecCheck& r, int n) {
    if (!r.T(n).empty()) r.fail(r.C(n) + "은 Space(공백)을 입력하셔야 합니다.");
}

// Cn(Vn) + SignsNotAllowed when the trimmed value fails `allowed`.
void charactersRule(TRecCheck& r, int n, bool (*allowed)(std::string_view)) {
    if (!allowed(r.T(n))) r.fail(r.C(n) + "(" + r.V(n) + ")" + rec::SignsNotAllowed);
}

}  // namespace

void headerRules(TRecCheck& r, bool businessCode) {
    // 1 to 3: tax code and the tax year-month, which is the month the business year ends
    if (r.T(2) != "31") r.fail(r.C(2) + "(" + r.V(2) + ")은 '31'이어야 합니다.");
    rec::taxMonthRules(r);
    // 4 to 8: registration number, filing kind, serials, taxpayer kind
    if (!rec::inSet(rec::clip(r.V(4), 4, 2), {"81", "82", "84", "86", "87", "88"}))
        r.fail(r.C(4) + "(" + r.V(4) + ")의 " + "4번째부터 2개의 번호는 81,82,84,86,87,88 중 하나 이어야 합니다.");
    if (r.V(5) != "3") r.fail(r.C(5) + "(" + r.V(5) + ")은 " + "'3(중간예납)'이어야 합니다.");
    if (r.I(6) != 1) r.fail(r.C(6) + "(" + r.V(6) + ")는 '1'이어야 합니다.");
    if (r.I(7) != 1) r.fail(r.C(7) + "(" + r.V(7) + ")는 '1'이어야 합니다.");
    if (r.V(8) != "8") r.fail(r.C(8) + "(" + r.V(8) + ")는 '8'이어야 합니다.");
    // 9 to 18: the particulars of the corporation
    rec::corporationRules(r);
    rec::mandatory(r, 17, rec::NotEnteredI);
    rec::mandatory(r, 18, rec::NotEnteredI);
    const bool codeGiven = rec::mandatory(r, 19, rec::NotEnteredGa);
    // 18a: the main business code of an own-computation return must be a known one
    if (businessCode && codeGiven && r.T(19) != "999999" && !UDF_ChkBusnTpCd(r.V(19)))
        rec::valueRow(r, 19, rec::NoCodeNeun);
    // 19 to 23: the business year, at least six months and at most one year long
    if (UDF_ChkDate(r.T(20)) != 0) rec::valueRow(r, 20, rec::NotValidGa);
    if (UDF_ChkDate(r.T(21)) != 0) rec::valueRow(r, 21, rec::NotValidGa);
    if (r.V(21) < r.V(20))
        r.fail(r.C(21) + "(" + r.V(21) + ")" + "은 " + r.C(20) + "(" + r.V(20) + ") 이후이어야 합니다.");
    if (r.V(21) > UDF_PeriodEndDate(r.V(20), 12))
        r.fail(r.C(21) + "(" + r.V(21) + ")은 " + r.C(20) + "(" + r.V(20) + ")로부터 1년을 초과할수 없습니다.");
    else if (r.V(21) < UDF_PeriodEndDate(r.V(20), 6))
        r.fail(r.C(21) + "(" + r.V(21) + ")은 " + r.C(20) + "(" + r.V(20) + ")로부터 6개월 미만일 수 없습니다.");
    // 24 to 27: no period of an occasional assessment; the date of writing
    blankRule(r, 22);
    blankRule(r, 23);
    rec::givenDate(r, 24, rec::NotEnteredGa, rec::NotValidGa);
    // 28 to 31: the tax agent's management number and registration number go together
    rec::givenWith(r, 26, 29, rec::NotEnteredGa);
    if (!r.T(26).empty() && !r.T(29).empty()) charactersRule(r, 29, rec::allDigits);
    rec::givenWith(r, 29, 26, rec::NotEnteredGa);
    if (!r.T(26).empty()) charactersRule(r, 26, rec::allDigitsOrCapitals);
    // 32: the program that wrote the file (twenty codes)
    if (!rec::inSet(r.V(28), {"1001", "1002", "1003", "1004", "1005", "1006", "1007", "1008", "1009", "1010",
                              "1013", "1014", "1016", "1022", "1028", "1030", "9000", "9999", "1031", "1035"}))
        rec::valueRow(r, 28, rec::NoCodeNeun);
}

void computationHeadRules(TRecCheck& r, std::string_view basis, std::string_view basisText) {
    // 1 to 3: corporation type and kind, months of the previous business year
    if (!rec::inSet(r.V(2), {"1", "2", "3"})) r.fail(r.C(2) + "(" + r.V(2) + ")은 1,2,3 중 하나 이어야 합니다.");
    if (!rec::inSet(r.V(3), {"30", "40", "50", "60", "70"}))
        r.fail(r.C(3) + "(" + r.V(3) + ")은 " + "30,40,50,60,70 중 하나 이어야 합니다.");
    const int32_t months = r.I(4);
    if (months == 0 || months > 12) rec::valueRow(r, 4, rec::CheckReul);
    // 4 to 8: the interim period, six months from its start
    rec::givenDate(r, 5, rec::NotEnteredGa, rec::NotValidGa);
    rec::givenDate(r, 6, rec::NotEnteredGa, rec::NotValidGa);
    if (r.V(6) != UDF_PeriodEndDate(r.V(5), 6))
        r.fail(r.C(6) + "(" + r.V(6) + ")은 " + r.C(5) + "(" + r.V(5) + ")로부터 6개월이어야 합니다.");
    // 9 to 13: revenue, date of filing, basis and kind of the filing
    if (r.W(7) < 0) r.fail(r.C(7) + "(" + r.V(7) + ")은 '0'보다 크거나 같아야 합니다");
    rec::givenDate(r, 8, rec::NotEnteredI, rec::NotValidI);
    if (r.V(9) != basis) r.fail(r.C(9) + "(" + r.V(9) + ")은 " + std::string(basisText));
    if (r.V(10) != "1") r.fail(r.C(10) + "(" + r.V(10) + ")은 '1-정기신고' 이어야 합니다.");
}

void taxToPayRules(TRecCheck& r, int interimTax) {
    // 24 to 26: the tax payable is the interim tax with the penalty tax, never below 0
    if (r.W(23) < 0) r.fail(rec::cv(r, 23) + "은 '0'보다 크거나 같아야 합니다.");
    if (zur::checkedAdd(r.W(interimTax), r.W(23)) < 0) {
        if (r.W(24) != 0)
            r.fail(rec::cv(r, interimTax) + " + " + rec::cv(r, 23) + "이 음수이면, " + rec::cv(r, 24) +
                   "는 '0'이어야 합니다.");
    } else {
        rec::numSum(r, 24, {interimTax, 23}, "가 ", rec::NotEqualGwa);
    }
    // 27 to 29: what may be paid in instalments
    const int64_t payable = r.W(24), instalment = r.W(25);
    if (rec::instalExceeds(payable, instalment)) {
        const std::string head = rec::cv(r, 24) + "이 ";
        switch (rec::instalBand(payable)) {
            case rec::InstalBand::Over20M:
                r.fail(head + "2000만원보다 크면, " + rec::cv(r, 25) + "은 " + rec::cv(r, 24) +
                       " x 50%보다 작거나 같아야 합니다.");
                break;
            case rec::InstalBand::UpTo20M:
                r.fail(head + "1000만원보다 크고, 2000만원보다 작거나 같으면, " + rec::cv(r, 25) + "은 " + rec::cv(r, 24) +
                       " - 10,000,000보다 작거나 같아야 합니다.");
                break;
            case rec::InstalBand::UpTo10M:
                r.fail(head + "1000만원보다 작거나 같으면, " + rec::cv(r, 25) + "은 '0'이어야 합니다.");
                break;
        }
    }
    // 30
    rec::numSum(r, 26, {24, minus(25)}, "이 ", rec::NotEqualGwa);
}

void declaredRateRule(TRecCheck& r, int rateItem, const std::string& base, const std::string& start) {
    const int64_t rate = r.W(rateItem);
    bool allowed;
    std::string lower, upper;
    if (start < "20050101") {
        allowed = rate == 2700 || rate == 1500 || rate == 1200;
        lower = "15", upper = "27";
    } else {
        // The rates in force are whole percents: their hundredfold compares exactly.
        allowed = double(rate) == TaxRateUpper * 100 || double(rate) == TaxRateLower * 100 || rate == 1200;
        lower = rec::shortestText(TaxRateLower), upper = rec::shortestText(TaxRateUpper);
    }
    if (!allowed)
        r.fail(r.C(rateItem) + "(" + rec::rate(r, rateItem) + "%)은 " + base + "'0'보다 큰 경우 12%, " + lower +
               "% 또는 " + upper + "% 입니다.");
}

}  // namespace interim
