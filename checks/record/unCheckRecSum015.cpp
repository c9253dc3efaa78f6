// Record checks of the scope of the tax-haven adjustment (83A235 to 84A237) and the
// arm's-length price methods for intangible assets (83A238, 84A238) and for services (83A239,
// 84A239).
#include "checks/record/unCheckRecSum015.h"

#include <string>
#include <tuple>

#include "checks/record/RecordFrame.h"
#include "checks/record/RuleCodes.h"
#include "checks/record/RuleMandatory.h"
#include "checks/record/RuleRates.h"
#include "checks/record/RuleSerials.h"
#include "checks/record/RuleSums.h"
#include "checks/record/RuleTexts.h"
#include "base/StrictNum.h"
#include "base/comlib.h"

using rec::capVal;
using rec::cv;
using rec::digitsRule;
using rec::Fmt;
using rec::mandatory;
using rec::numSum;
using rec::serialRule;
using rec::SerialKind;
using rec::TRecCheck;
using rec::validDate;
using rec::valueRow;

namespace {

const char EnterEul[] = "을 입력하십시오.";
const char EnterReul[] = "를 입력하십시오.";
const char FlagYN[] = "는 'Y' 또는 'N' 이 아니면 오류입니다.";

// A text item that must be given, reported with its (empty) value: Cn() + ending.
void givenValue(TRecCheck& r, int n, std::string_view ending) {
    if (r.T(n).empty()) valueRow(r, n, ending);
}

// A given date item: Cn + notEntered when empty, else Cn(Vn) + NotValidGa when the trimmed
// value is no date.
void givenTrimmedDate(TRecCheck& r, int n, std::string_view notEntered) {
    if (mandatory(r, n, notEntered)) validDate(r, n, rec::NotValidGa);
}

// The rate rule: a ratio within one hundredth of a per cent of amount / total x 10000, all
// read as decimal numbers and the quotient cut in extended, tested only when the amount is
// not 0. A total of 0 then ends the check in its exception row.
bool rateHolds(const TRecCheck& r, int amount, int total, int ratio) {
    return r.X(amount) == 0 || rec::ratioHolds(r, ratio, r.X(amount), r.X(total), 1);
}

// The business of a ratio above 50 %: it needs its kind and both amounts.
bool ratioAboveHalf(const TRecCheck& r, int ratio) { return r.W(ratio) > 5000; }
bool businessIncomplete(const TRecCheck& r, int kind, int revenue, int purchase) {
    return r.T(kind).empty() || r.W(revenue) == 0 || r.W(purchase) == 0;
}
void mainBusinessRule(TRecCheck& r, int revenueRatio, int purchaseRatio, int kind, int revenue, int purchase) {
    if (!(ratioAboveHalf(r, revenueRatio) || ratioAboveHalf(r, purchaseRatio)) ||
        !businessIncomplete(r, kind, revenue, purchase))
        return;
    r.fail("총거래금액대비율_수입금액(" + rec::pointedRate(r, revenueRatio) + ") 또는 총거래금액대비율_매입원가소계(" +
           rec::pointedRate(r, purchaseRatio) + ") 중 " +
           "하나가 50%보다 클 경우 사업의종류1이 내용이 없거나 거래금액_수입금액1(" + r.N(revenue) +
           ") ,거래금액_매입원가1(" + r.N(purchase) + ")이 0이면 오류입니다. ");
}

// The foreign related party of the two arm's-length reports; `kindEnding` closes the row of
// an unknown relation kind.
void relatedParty(TRecCheck& r, std::string_view kindEnding) {
    serialRule(r, 2, SerialKind::Digits6Positive);
    givenValue(r, 3, EnterReul);
    rec::givenLookup(r, 4, rec::NotEnteredGa, rec::knownCountryCode);
    givenValue(r, 5, EnterReul);
    rec::busnTpRule(r, 6, rec::NotEnteredI, rec::NoCodeGa);
    if (!rec::inSet(r.T(7), {"1", "2", "3", "4", "5"})) valueRow(r, 7, kindEnding);
    givenValue(r, 8, EnterReul);
}

}  // namespace

bool UDF_RecSum_83A235(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        digitsRule(r, 2);
        givenValue(r, 3, EnterEul);
        rec::busnTpRule(r, 4, rec::NotEnteredIBlank, rec::NoCodeGa);
        givenValue(r, 5, EnterEul);
        givenValue(r, 6, EnterEul);
        if (!r.T(7).empty() && !rec::inSet(r.T(7), {"01", "02", "03", "04"}))
            valueRow(r, 7, " 는 '01' ~ '04' 가 아니면 오류입니다 ");
        rec::busnTpRule(r, 8, rec::NotEnteredIBlank, rec::NoCodeGa);
        // Four businesses: kind, revenue, purchase cost and their ratios to the totals. The
        // kinds of the later businesses are tested once the first has a revenue.
        for (int g = 0; g < 4; ++g) {
            const int kind = 11 + 5 * g, revenue = 12 + 5 * g, purchase = 13 + 5 * g;
            const int revenueRatio = 14 + 5 * g, purchaseRatio = 15 + 5 * g;
            if (g == 0 && r.T(11).empty()) r.fail(r.C(11) + "을 입력하십시오. ");
            const bool gate = g == 0 ? !r.T(11).empty() : !r.T(12).empty();
            if (gate && r.X(revenue) + r.X(purchase) > 0 &&
                !rec::inSet(r.T(kind), {"02", "03", "04", "05"})) {
                // The last business is named without its value.
                if (g < 3)
                    valueRow(r, kind, "는 '02' ~ '05' 가 아니면 오류입니다 ");
                else
                    r.fail(r.C(kind) + "는 '02' ~ '05' 가 아니면 오류입니다 ");
            }
            if (!rateHolds(r, revenue, 9, revenueRatio))
                r.fail(r.C(revenueRatio) + "(" + rec::rateF(r, revenueRatio) + ")(%)이 " + cv(r, revenue) + " / " +
                       cv(r, 9) + rec::NotEqualGwaSpaced);
            if (!rateHolds(r, purchase, 10, purchaseRatio))
                r.fail(r.C(purchaseRatio) + "(" + rec::rateF(r, purchaseRatio) + ")(%)가 " + cv(r, purchase) + " / " +
                       cv(r, 10) + rec::NotEqualGwaSpaced);
        }
        const std::string sumEnding = std::string(" ") + rec::NotEqualGwaSpaced;
        numSum(r, 31, {12, 17, 22, 27}, "이 ", sumEnding);
        numSum(r, 32, {13, 18, 23, 28}, "이 ", sumEnding);
        // The main business; an empty ratio is reported here and ends the check further on,
        // where it is read as a number.
        if (r.T(45).empty()) {
            r.fail(r.C(45) + "(" + r.V(45) + "을 입력 하십시오. ");
        } else if (ratioAboveHalf(r, 45)) {
            if (!rec::inSet(r.T(42), {"01", "02", "03", "04"})) valueRow(r, 42, "는 '01' ~ '04' 가 아니면 오류입니다 ");
            if (zur::checkedAdd(r.W(43), r.W(44)) <= 0)
                r.fail(" 주된사업비율이 50%보다 클경우 " + capVal(r, 43, Fmt::V) + " + " + capVal(r, 44, Fmt::V) + " " +
                       " 이 0보다 커야 합니다.");
        }
        rec::givenLookup(r, 46, rec::NotEnteredGa, rec::knownCurrency);
        mainBusinessRule(r, 33, 34, 11, 12, 13);
        mainBusinessRule(r, 40, 41, 35, 36, 37);
        if (ratioAboveHalf(r, 45) && businessIncomplete(r, 42, 43, 44))
            r.fail(std::string("총거래금액대비율_수입금액 또는 총거래금액대비율_매입원가소계 중 하나가 50%보다 클 경우 ") +
                   "사업의종류1이 내용이 없거나 거래금액_수입금액1 ,거래금액_매입원가1이 0이면 오류입니다. ");
    });
}

bool UDF_RecSum_83A236(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        digitsRule(r, 2);
        rec::busnTpRule(r, 4, rec::NotEnteredIBlank, rec::NoCodeGa);
        if (!rec::inSet(r.T(7), {"01", "02", "03", "04"})) valueRow(r, 7, "는 '01' ~ '04' 가 아니면 오류입니다.");
        rec::busnTpRule(r, 8, rec::NotEnteredI, rec::NoCodeGa);
        // Two pairs of an amount and its total with the ratio between them.
        for (const auto& [amount, total, ratio, zeroText] :
             {std::tuple{17, 18, 19, " 0이면 오류입니다."}, std::tuple{20, 21, 22, " 0 이면 오류입니다."}}) {
            const std::string head = r.C(ratio) + "(" + rec::rateF(r, ratio) + ")";
            if (r.X(ratio) > 5000 && r.X(amount) == 0)
                r.fail(head + "이 50%보다 클 경우" + cv(r, amount) + zeroText);
            if (!rateHolds(r, amount, total, ratio))
                r.fail(head + "(%)이 " + cv(r, amount) + " / " + cv(r, total) + " 와 일치하지 않습니다.");
        }
    });
}

bool UDF_RecSum_84A236(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        digitsRule(r, 2);
        // Lines 000001 (wholesale) and 000002 (other business) and the totals line.
        if (!rec::serialOk(r, 3, SerialKind::Digits6Positive))
            valueRow(r, 3, rec::CheckReul);
        else if (!rec::inSet(r.T(3), {"000001", "000002", "999999"}))
            valueRow(r, 3, "는 입력할수 없는 일련번호 입니다.");
        if (zur::checkedAdd(r.W(17), r.W(18)) > 0 && r.T(3) != "999999" && !rec::inSet(r.T(4), {"01", "06"}))
            valueRow(r, 4, "는 '01' 또는  '06'이 아니면 오류입니다 ");
        // A business year with amounts has its dates.
        for (const auto& [from, to, revenue, purchase] : {std::tuple{5, 6, 7, 8}, std::tuple{9, 10, 11, 12},
                                                          std::tuple{13, 14, 15, 16}}) {
            if (zur::checkedAdd(r.W(revenue), r.W(purchase)) <= 0) continue;
            validDate(r, from, rec::NotValidGa);
            validDate(r, to, rec::NotValidGa);
        }
        numSum(r, 17, {7, 11, 15}, "이 ", rec::NotEqualGwaSpaced);
        numSum(r, 18, {8, 12, 16}, "이 ", rec::NotEqualGwaSpaced);
    });
}

bool UDF_RecSum_83A237(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        digitsRule(r, 2);
        mandatory(r, 3, rec::NotEnteredI);
        rec::busnTpRule(r, 4, rec::NotEnteredI, rec::NoCodeGa);
        mandatory(r, 5, rec::NotEnteredI);
        givenTrimmedDate(r, 6, rec::NotEnteredIBlank);
        givenTrimmedDate(r, 7, rec::NotEnteredI);
        mandatory(r, 8, rec::NotEnteredI);
        for (int n : {9, 10, 11, 12, 19})
            if (!rec::inSet(r.T(n), {"Y", "N"})) valueRow(r, n, FlagYN);
        if (r.T(20) != "KRW") valueRow(r, 20, "는 'KRW(원)' 이 아니면 오류입니다.");
        numSum(r, 17, {13, 14, 15, 16}, "이 ", rec::NotEqualGwaSpaced);
        // The income test: a ratio of at least 90 % is met ("Y"), a lower one is not ("N").
        const bool met = r.W(18) >= 9000;
        if (r.T(19) != (met ? "Y" : "N"))
            r.fail(r.C(19) + "(" + r.V(18) + ") 소득기준_비율 >= 90% 이면 Y, 그렇지 않으면 N " + (met ? "와" : "과") +
                   " 일치 해야 합니다.");
    });
}

bool UDF_RecSum_84A237(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        digitsRule(r, 2);
        serialRule(r, 3, SerialKind::Digits6Positive);
        if (r.T(3) == "999999") return;
        mandatory(r, 4, rec::NotEnteredGa);
        mandatory(r, 5, rec::NotEnteredGa);
        givenTrimmedDate(r, 7, rec::NotEnteredI);
        givenTrimmedDate(r, 8, rec::NotEnteredI);
    });
}

bool UDF_RecSum_83A238(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] { relatedParty(r, "는 '1' ~ '5' 가 아니면 오류입니다."); });
}

bool UDF_RecSum_84A238(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        serialRule(r, 2, SerialKind::Digits6Positive);
        serialRule(r, 3, SerialKind::Digits4Positive);
        givenValue(r, 5, rec::NotEnteredGa);
        for (int n : {6, 7, 8})
            if (!r.T(n).empty()) validDate(r, n, rec::NotValidGa);
        if (r.X(11) > 0) givenValue(r, 10, rec::NotEnteredGa);
        if (r.X(9) > 0 &&
            (r.T(6).empty() || r.T(7).empty() || r.T(8).empty() || r.T(12).empty() || r.T(14).empty()))
            r.fail(cv(r, 9) + "가 0보다 클 경우" + capVal(r, 6, Fmt::V) + "," + capVal(r, 7, Fmt::V) + "," +
                   capVal(r, 8, Fmt::V) + "," + capVal(r, 12, Fmt::V) + "," + capVal(r, 14, Fmt::V) +
                   "는 반드시 입력되어야 합니다.");
        if (r.X(9) == 0 && r.X(16) == 0)
            r.fail(cv(r, 9) + "와 " + cv(r, 16) + "중 하나는 반드시 입력되어야 합니다.");
        if (!r.T(8).empty() && rec::sortsOutside(r.T(13), "01", "07"))
            valueRow(r, 13, "은 '01' ~ '07' 가 아니면 오류입니다 ");
        // The transaction: its contract date, terms and basis once it has an amount.
        if (r.X(16) > 0) {
            if (mandatory(r, 15, rec::NotEnteredGaBlank)) validDate(r, 15, rec::NotValidGa);
            givenValue(r, 17, EnterEul);
            givenValue(r, 18, EnterEul);
        }
        if (!rec::inSet(r.T(19), {"02", "07", "13", "14"}))
            valueRow(r, 19, std::string("는 ") +
                                "'02'(매출(무형자산)), '07'(매입(무형자산)), '13'(임대(무형자산)), '14'(임차(무형자산)) 코드만 가능합니다.");
        if (!rec::inSet(r.T(20), {"01", "02", "03", "04"}))
            valueRow(r, 20, std::string("는 ") + "'01'(매출액), '02'(순매출액), '03'(당기순이익), '04'(기타) 코드만 가능합니다.");
    });
}

bool UDF_RecSum_83A239(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] { relatedParty(r, "는 '1' ~ '5' 가 아니면 오류입니다 "); });
}

bool UDF_RecSum_84A239(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, rec::exceptWordingOf(Rec));
    return r.run([&] {
        serialRule(r, 2, SerialKind::Digits6Positive);
        serialRule(r, 3, SerialKind::Digits4Positive);
        if (!rec::inSet(r.T(4), {"03", "08"})) valueRow(r, 4, "는 '03' 또는 '08' 이 아니면 오류입니다.");
        mandatory(r, 5, rec::NotEnteredGa);
        // An empty method is shown without its closing bracket.
        if (r.T(6).empty())
            r.fail(r.C(6) + "(" + r.V(6) + "을 입력 하십시오.");
        else if (rec::sortsOutside(r.T(6), "01", "07"))
            valueRow(r, 6, "은 '1' ~ '7' 이 아니면 오류입니다.");
        mandatory(r, 7, rec::NotEnteredGa);
        if (r.T(8).empty() && r.T(9).empty())
            r.fail(r.C(8) + "과 " + r.C(9) + " 이 둘다 입력되지 않으면 오류입니다.");
        numSum(r, 12, {10, 11}, "가 ", std::string(" ") + " 와 일치하지 않습니다.");
        if (r.W(11) > 0 && r.T(13).empty())
            r.fail(cv(r, 11) + "가 0보다 클 경우 " + r.C(13) + "이 입력되지 않으면 오류입니다.");
    });
}
