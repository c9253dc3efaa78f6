// The B and C records of the share-transfer file: the corporation and its year, and one
// transfer each (the line with serial 000001 is the total).
#include "stockcheck/core/StockChecks.h"

#include "platform/Cp949.h"
#include "stockcheck/core/StockRules.h"

namespace stock {

// The corporation rules shared with the holdings-change B record come first, then both year dates
// are required and valid, and the share kind must be 1 to 7.
bool UDF_RecCheck41B(const std::string& P) {
    TRuleWriter w{P};
    try {
        UDP_CorporationRules(w);
        // w.check returns its condition, so a missing date gives only the "not entered" entry and
        // never the "check the date" entry as well.
        if (w.check(!v(6).empty(), "사업연도_시작일자가 입력되지 않았습니다."))
            w.check(validDate(v(6)), "사업연도_시작일자(" + v(6) + ")를 확인하십시오.");
        if (w.check(!v(7).empty(), "사업연도_종료일자가 입력되지 않았습니다."))
            w.check(validDate(v(7)), "사업연도_종료일자(" + v(7) + ")를 확인하십시오.");
        w.check(inRange(v(8), "1", "7"), "주식구분(" + v(8) + ")은 없는 코드입니다.");
        return w.ok;
    } catch (...) {
        return w.exception();
    }
}

bool UDF_RecCheck41C(const std::string& P) {
    TRuleWriter w{P};
    try {
        if (!v(2).empty()) w.check(digits(v(2)), TaxOfficeMsg());
        w.check(!vt(3).empty() && v(3).size() == 6 && digits(v(3)), "일련번호(" + v(3) + ")를 확인하십시오.");
        if (w.check(!v(4).empty(), "신고법인_사업자등록번호가 입력되지 않았습니다."))
            w.check(digits(v(4)), "신고법인_사업자등록번호(" + v(4) + ")를 확인하십시오.");
        // A holder number of "AAAAAAAAAAAAA" or an empty one marks the total line. Only its serial
        // is tested, and the early return skips every transfer rule for it.
        if (v(5) == "AAAAAAAAAAAAA" || v(5).empty()) {
            w.check(v(3) == "000001", "양도자_주민(사업자)등록번호(" + v(5) + ")가 'AAAAAAAAAAAAA' 또는 공백인 경우는 " +
                                          "합계 자료로서 일련번호(" + v(3) + ")가 '000001'이어야 합니다.");
            return w.ok;
        }
        w.check(!vt(6).empty(), "양도자_성명(법인명)이 입력되지 않았습니다.");
        if (w.check(dateGiven(v(7)), "양도일자가 입력되지 않았습니다."))
            w.check(validDate(v(7)), "양도일자(" + v(7) + ")를 확인하십시오.");
        // The dates are compared as text, and only once the acquisition date is present and valid.
        // Transfer date 20230105 against acquisition 20220310 passes.
        if (w.check(dateGiven(v(8)), "취득일자가 입력되지 않았습니다.") &&
            w.check(validDate(v(8)), "취득일자(" + v(8) + ")를 확인하십시오."))
            w.check(v(7) >= v(8), "양도일자(" + v(7) + ")는 " + "취득일자(" + v(8) + ") 이전일 수 없습니다.");
        // A field 9 that is not a number raises in num, and the catch turns that into one
        // exception entry.
        if (num(9) <= 0) w.fail("주식수(출자좌수)(" + f(9) + ")는 " + "'0'보다 커야 합니다.");
        // The transferor number passes as the exact B run, as one of the four letter-run prefixes,
        // or with at least 4 CP949 bytes. Unlike the holdings-change C record, no prefix is tied
        // to a holder kind.
        const std::string head = v(5).substr(0, 10);
        w.check(v(5) == "BBBBBBBBBBBBB" || head == "CCCCCCCCCC" || head == "DDDDDDDDDD" || head == "EEEEEEEEEE" ||
                    head == "FFFFFFFFFF" || zur::cp949::byteLength(v(5)) >= 4,
                "양도자_주민(사업자)등록번호(" + v(5) + ")를 확인하십시오.");
        if (dateGiven(v(10))) w.check(validDate(v(10)), "사업연도(종료일자)(" + v(10) + ")을 확인하십시오.");
        return w.ok;
    } catch (...) {
        return w.exception();
    }
}

}  // namespace stock
