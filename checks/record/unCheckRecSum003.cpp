// Record checks of the statement of adjusted revenue (83A111, 84A111, 85A111), the related-
// party transactions (83A124, 84A124) and the statement of overseas subsidiaries (83A125,
// 84A125, 85A125).
#include "checks/record/unCheckRecSum003.h"

#include "checks/record/RecordFrame.h"
#include "checks/record/RuleCodes.h"
#include "checks/record/RuleMandatory.h"
#include "checks/record/RuleRates.h"
#include "checks/record/RuleReads.h"
#include "checks/record/RuleSerials.h"
#include "checks/record/RuleSums.h"
#include "checks/record/RuleTexts.h"
#include "base/StrictNum.h"
#include "base/comlib.h"
#include "base/diverDB.h"
#include "platform/Cp949.h"

using rec::minus;
using rec::TRecCheck;

namespace {

// Wording style passed to each TRecCheck built in this file; no check below changes it.
constexpr auto Plain = rec::TExceptWording::Plain;

using rec::serialRule;
using rec::knownCountry;

// Pn: a ratio in tenths of a percent, as percent in its shortest form.
std::string ratio(const TRecCheck& r, int n) { return rec::shortestText(r.F(n) / 10.0); }

}  // namespace

// Item 2 is the serial. Item 6 is checked against the sum of items 7, 8 and 9. Items 3 to 5 are
// mandatory only on detail lines with a nonzero r.W(6). A detail line is one whose serial is
// neither "999999" nor "000011". Item 5 is tested as a business-type code on every line except
// "999999".
bool UDF_RecSum_83A111(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        serialRule(r, 2, rec::SerialKind::Digits6);
        rec::numSum(r, 6, {7, 8, 9}, "가 ", rec::NotEqualGwa);
        // The lambda is called again for each of the three items, so all three mandatory rules
        // share one condition. For example, a line with serial "000011" skips all three.
        auto detailWithRevenue = [&] { return r.V(2) != "999999" && r.V(2) != "000011" && r.W(6) != 0; };
        if (detailWithRevenue()) rec::mandatory(r, 3, rec::NotEnteredGa);
        if (detailWithRevenue()) rec::mandatory(r, 4, rec::NotEnteredI);
        if (detailWithRevenue()) rec::mandatory(r, 5, rec::NotEnteredGa);
        if (r.V(2) != "999999" && !r.T(5).empty()) {
            // The corporation kind is read from table bnak1751, column corp_kd_cd, by the record's
            // keys. The read happens only for lines that give item 5.
            const std::string kind = rec::readByKey(DataModule1.Qry_Select, "bnak1751", "corp_kd_cd", Keys);
            // Corporations of kind "60" or "70" may also put "999999" in item 5. Every other kind
            // needs a code that UDF_ChkBusnTpCd accepts. So kind "60" with "999999" passes, while
            // kind "10" with "999999" is rejected unless UDF_ChkBusnTpCd accepts that text.
            const bool bad = (kind == "60" || kind == "70") ? (r.T(5) != "999999" && !UDF_ChkBusnTpCd(r.V(5)))
                                                            : !UDF_ChkBusnTpCd(r.V(5));
            if (bad) rec::valueRow(r, 5, rec::NoCodeNeun);
        }
    });
}

// Only two totals are checked: item 5 against 2 + 3 + 4, and item 7 against item 5 with item 6
// subtracted. For example, if item 5 is 900 and item 6 is 100, item 7 must be 800.
bool UDF_RecSum_84A111(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        rec::numSum(r, 5, {2, 3, 4}, "가 ", rec::NotEqualGwa);
        rec::numSum(r, 7, {5, minus(6)}, "이 ", rec::NotEqualGwa);
    });
}

bool UDF_RecSum_85A111(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        serialRule(r, 2, rec::SerialKind::Digits6);
        // The totals line "999999" gets only the serial rule; items 3 and 4 are not looked at on
        // it.
        if (r.T(2) == "999999") return;
        rec::mandatory(r, 3, rec::NotEnteredI);
        // The accepted codes run from "21" to "37", plus "50". Codes "38" to "49" fall outside,
        // and "50" is the only accepted code past "37".
        if (!rec::inSet(r.V(4), {"21", "22", "23", "24", "25", "26", "27", "28", "29", "30", "31", "32", "33", "34",
                                 "35", "36", "37", "50"}))
            r.fail(r.C(4) + "(" + r.V(4) + ")은 '21' ~ '37','50'이 아닙니다.");
    });
}

bool UDF_RecSum_83A124(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        serialRule(r, 2, rec::SerialKind::Digits6);
        // At least one of items 5 to 18 must be nonzero. The two blocks 5 to 11 and 12 to 18,
        // which the message names as sales and purchases, may not both be zero.
        if (!rec::anyNonZero(r, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}))
            r.fail(" 1.매출거래등 내역 또는 2.매입거래등 내역을 입력하여 주십시오.");
        if (r.T(2) != "999999") {
            rec::mandatory(r, 3, rec::NotEnteredI);
            rec::mandatory(r, 4, rec::NotEnteredGa);
            const std::string t4 = r.T(4);
            if (!t4.empty()) {
                // The counterparty number may not equal the filer's own number, which is taken
                // from the key resid_busnid.
                if (t4 == Keys.value("resid_busnid")) {
                    r.fail(r.C(4) + "(" + r.V(4) + ")가 " + "신고 사업자의 사업자등록번호와 같으면 오류입니다.");
                } else {
                    // The length is counted in CP949 bytes, where a Hangul character takes two
                    // bytes. Only 9, 10 or 13 bytes pass: a ten-digit number passes and an
                    // eleven-digit one fails.
                    const size_t len = zur::cp949::byteLength(t4);
                    if (len != 9 && len != 10 && len != 13 && t4 != "9999999999")
                        rec::valueRow(r, 4, rec::NotValidGa);
                }
            }
        }
        // Both block totals are checked on every line, the totals line included: item 5 must equal
        // 6 + ... + 11, and item 12 must equal 13 + ... + 18.
        rec::numSum(r, 5, {6, 7, 8, 9, 10, 11}, "가 ", rec::NotEqualWa);
        rec::numSum(r, 12, {13, 14, 15, 16, 17, 18}, "가 ", rec::NotEqualWa);
    });
}

// The record kind has no layout of its own to test: nothing of it is checked.
bool UDF_RecSum_84A124(int, int&, const std::string&, const std::string&, const TTransField&, const TKeys&) {
    return true;
}

bool UDF_RecSum_83A125(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        rec::digitsRule(r, 2);
        // Items 3 to 6 go to operatingCountRule, the same helper that 83A128 uses for its own
        // items 3 to 6.
        rec::operatingCountRule(r, 3, 4, 5, 6);
        // The known-country test runs only for a given code. An empty item 8 therefore gets just
        // the not-entered row that follows.
        if (!r.T(8).empty() && !knownCountry(r.V(8))) rec::valueRow(r, 8, rec::CheckReul);
        rec::mandatory(r, 8, rec::NotEnteredI);
        rec::mandatory(r, 9, "이 입력되지 않았습니다 ");
        // This uses the same code sets as 83A126, with "1234" accepted and "9" refused. 83A128
        // passes the two sets swapped, with messages that point at the other statement.
        rec::investNoRule(r, 10, "1234", "9",
                           ")는 해외지사명세서 작성대상 번호입니다. "
                           "해외현지법인명세서는 구분자 '1','2','3','4'(4번째자리코드) 만 가능합니다.",
                           ")는 해외현지법인명세서 작성대상 번호가 아닙니다. "
                           "해외현지법인명세서 구분자 '1','2','3','4'(4번째자리코드) 만 가능합니다.");
        rec::mandatory(r, 11, rec::NotEnteredGa);
        // Item 12 is passed to UDF_ChkDate even when it is empty. Items 13 and 14 are dated only
        // once they are given.
        if (UDF_ChkDate(r.V(12)) != 0) rec::valueRow(r, 12, rec::CheckReul);
        for (int n : {13, 14}) {
            rec::mandatory(r, n, rec::NotEnteredGa);
            if (!r.T(n).empty() && UDF_ChkDate(r.V(n)) != 0) rec::valueRow(r, n, rec::NotValidGa);
        }
        if (!UDF_ChkBusnTpCd(r.V(15))) rec::valueRow(r, 15, rec::NoCodeGa);
        // Both staff items must pass UDF_IsNumber before staffRule looks at them, and a failure
        // here does not stop staffRule from running.
        if (!UDF_IsNumber(r.T(16))) r.fail(r.C(16) + " 직원수는 숫자이어야 합니다 ");
        if (!UDF_IsNumber(r.T(17))) r.fail("모법인파견직원수는 숫자이어야 합니다 ");
        rec::staffRule(r, 16, 17, false);
        const std::string t18 = r.T(18);
        bool rule18Failed = false;
        // Items 18 and 22 follow item 19, which the messages name as the recovered amount,
        // clearance date and clearance type. A positive r.W(19) with no item 18 fails. A negative
        // one with item 18 given fails. For example, 500 with an empty item 18 gives the first
        // row, and -5 with item 18 given gives the second.
        if (r.W(19) > 0 && t18.empty()) {
            rule18Failed = true;
            r.fail("회수금액(" + r.N(19) + ")이 0 보다 클 때 " + "청산일(" + t18 + ")이 없으면 오류 입니다.");
        }
        if (!rule18Failed && r.W(19) < 0 && !t18.empty())
            r.fail("청산일(" + t18 + ")이 있을 때 " + "회수금액(" + r.N(19) + ")이 0보다 크거나 같아야 합니다.");
        // A given clearance date needs a clearance type from "01" to "04". A type given without a
        // date fails. Together these rules require both items or neither.
        if (!t18.empty() && r.T(22).empty())
            r.fail("청산일(" + t18 + ")이 있을 때 " + "청산유형(" + r.N(22) + ")이 있어야 합니다.");
        if (!t18.empty() && !r.T(22).empty() && !rec::inSet(r.V(22), {"01", "02", "03", "04"}))
            r.fail(r.C(22) + "은 '01','02','03','04' 있어야 합니다.");
        if (t18.empty() && !r.T(22).empty())
            r.fail(r.C(18) + "이 없는 경우 " + r.C(22) + "(" + r.N(22) + ")은 기재할 수 없습니다.");
    });
}

bool UDF_RecSum_84A125(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        rec::digitsRule(r, 2);
        // The serialOk result is kept so that the "000001" rule runs only on a well-formed serial,
        // while a bad serial still gets its value row.
        const bool serialGood = rec::serialOk(r, 3, rec::SerialKind::Digits6Positive);
        if (!serialGood) rec::valueRow(r, 3, rec::CheckReul);
        // Only serial "000001" may carry a nonzero r.W(8) or r.W(9).
        if (serialGood && r.T(3) != "000001" && (r.W(8) > 0 || r.W(9) > 0))
            r.fail(r.C(3) + "(" + r.V(3) + ") 000001이 아닐 경우 대여금,대부수입이자 > 0 이면 오류 입니다.");
        if (r.V(3) != "999999" && r.T(5).empty())
            r.fail(r.C(5) + "합계레코드가 아닌경우 출자금액(" + r.N(5) + ")이 될수 없습니다.");
        // The serial is read as a number, so "000002" is 2. Serials 2 to 999997 need r.F(6) of at
        // least 100 tenths, which is the 10% the message names. For example, 95 prints through
        // ratio as "9.5" and fails.
        const int64_t serial = r.W(3);
        if (serial >= 2 && serial <= 999997 && r.F(6) < 100)
            r.fail(r.C(6) + "(" + ratio(r, 6) + ") 일련번호가 000002 ~ 999997일 경우 10%보다 작으면 오류");
        // 1000 tenths is 100%. A value of 1001 prints as "100.1" and fails.
        if (r.F(6) > 1000) r.fail(r.C(6) + "(" + ratio(r, 6) + ")은 100(%)보다 클 수 없습니다.");
        // A given country must be known, and serial "000001" must use "KR". A missing country is
        // accepted only on serials "999998" and "999999".
        if (!r.T(10).empty()) {
            if (!knownCountry(r.V(10)))
                rec::valueRow(r, 10, rec::CheckEul);
            else if (r.T(3) == "000001" && r.T(10) != "KR")
                r.fail(r.C(10) + "(" + r.V(10) + ")을 확인하십시오." + "일련번호가 000001인 경우 국가코드는 KR 이어야 합니다.");
        } else if (r.V(3) != "999998" && r.V(3) != "999999") {
            r.fail("페이지번호(" + r.V(2) + "), 일련번호(" + r.V(3) + "), 현지법인주주명(" + r.V(4) + ")의 " + r.C(10) +
                   "가 입력되지 않았습니다.");
        }
    });
}

// Item 3 is the serial. Items 4 and 6 are mandatory, item 5 must be a business-type code, and item
// 10 must pass UDF_ChkDate. Item 8, in tenths of a percent, may not exceed 1000.
bool UDF_RecSum_85A125(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                       const TTransField& Rec, const TKeys& Keys) {
    TRecCheck r(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys, Plain);
    return r.run([&] {
        serialRule(r, 3, rec::SerialKind::Digits6Positive);
        rec::mandatory(r, 4, rec::NotEnteredI);
        if (!UDF_ChkBusnTpCd(r.V(5))) rec::valueRow(r, 5, rec::NoCodeGa);
        rec::mandatory(r, 6, rec::NotEnteredGa);
        // The limit is 1000 tenths, which is 100%. For example, 1005 prints as "100.5" and fails.
        if (r.F(8) > 1000) r.fail(r.C(8) + "(" + ratio(r, 8) + ")은 100(%)보다 클 수 없습니다.");
        if (UDF_ChkDate(r.T(10)) != 0) rec::valueRow(r, 10, rec::NotValidI);
    });
}
