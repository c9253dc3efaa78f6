// The C record of the holdings-change file: one shareholder, the small-holder subtotal or the
// total line.
#include "stockcheck/core/StockChecks.h"

#include "base/StrictNum.h"
#include "platform/Cp949.h"
#include "stockcheck/core/StockRules.h"

namespace stock {

namespace {

// Shared by the holder-number rule and by the fixed numbers of the total and subtotal lines, so
// all of them report with the same text.
std::string holderNumberMsg() { return "주주_주민(사업자)등록번호(" + v(8) + ")를 확인하십시오"; }

// Rules 9 to 12: a holder number made of one repeated letter names the holder kind it
// belongs to; any other number needs at least 4 characters.
void holderNumberRules(TRuleWriter& w) {
    // A holder number whose first ten characters are one of these letter runs must be filed under
    // the matching holder kind in field 6.
    struct Prefix { const char* letters; const char* kind; const char* text; };
    static const Prefix prefixes[] = {{"DDDDDDDDDD", "4", "4:개인단체"},
                                      {"EEEEEEEEEE", "5", "5:외국투자자"},
                                      {"FFFFFFFFFF", "6", "6:외국법인"}};
    // substr from position 0 never throws; a number shorter than ten characters stays whole and so
    // can match no ten-letter prefix.
    const std::string head = v(8).substr(0, 10);
    for (const Prefix& p : prefixes) {
        if (head != p.letters) continue;
        w.check(v(6) == p.kind, "주주_주민(사업자)등록번호(" + v(8) + ")가 '" + p.letters + "'로 시작하는 경우는 " +
                                    "주주_구분(" + v(6) + ")이 '" + p.text + "' 이어야 합니다.");
        // A matched prefix ends the rule here, so such a number is never held to the length test
        // below.
        return;
    }
    // A "CCCCCCCCCC" head is accepted for any holder kind. Every other number needs at least 4
    // bytes in CP949, where a Hangul character takes two bytes, so two Hangul characters already
    // pass.
    w.check(head == "CCCCCCCCCC" || zur::cp949::byteLength(v(8)) >= 4, holderNumberMsg());
}

// Rule 21: the shares at the end are the shares at the start plus the increases less the
// decreases.
void shareBalanceRule(TRuleWriter& w) {
    // For example, a start of 100 with increases in fields 11 to 17 summing to 30 and decreases in
    // fields 18 to 22 summing to 10 expects 120 in field 23. An exception from the checked sums
    // ends up in the catch of UDF_RecCheck40C.
    int64_t expected = num(9);
    for (size_t n = 11; n <= 17; ++n) expected = zur::checkedAdd(expected, num(n));
    for (size_t n = 18; n <= 22; ++n) expected = zur::checkedSub(expected, num(n));
    if (num(23) == expected) return;
    w.fail("기말주식수(" + f(23) + ")가 " + "기초주식수(" + f(9) + ") + 변동(증가)주식{ " + "양수(" + f(11) + ") + " +
           "유상증자(" + f(12) + ") + " + "무상증자(" + f(13) + ") + " + "상속(" + f(14) + ") + " + "증여(" + f(15) +
           ") + " + "출자전환(" + f(16) + ") + " + "기타(" + f(17) + ") } - 변동(감소)주식{ " + "양도(" + f(18) +
           ") + " + "상속(" + f(19) + ") + " + "증여(" + f(20) + ") + " + "감자(" + f(21) + ") + " + "기타(" +
           f(22) + ") } 와 일치하지 않습니다.");
}

}  // namespace

// Field 5 chooses the rule set: 1 is the total line, 2 the small-holder subtotal and 3 one holder.
// Each broken rule adds its own entry, and checking goes on after a failure.
bool UDF_RecCheck40C(const std::string& P) {
    TRuleWriter w{P};
    try {
        if (!v(2).empty()) w.check(digits(v(2)), TaxOfficeMsg());
        // The serial must be exactly six digits once trimmed and untrimmed.
        w.check(!vt(3).empty() && v(3).size() == 6 && digits(v(3)), "일련번호(" + v(3) + ")를 확인하십시오.");
        if (w.check(!v(4).empty(), "신고법인의 사업자등록번호가 입력되지 않았습니다."))
            w.check(digits(v(4)), "신고법인_사업자등록번호(" + v(4) + ")를 확인하십시오.");
        const int32_t content = smallNum(5);
        w.check(content >= 1 && content <= 3, "내용구분(" + v(5) + ")은 없는 코드입니다.");
        if (content == 3) {
            // The serial is compared as text. For six-digit serials this matches numeric order, so
            // serials 000001 and 000002 stay kept for the total and subtotal lines.
            w.check(v(3) >= "000003", "내용구분(" + v(5) + ")이 '3:주주(개별)'인 경우 " + "일련번호(" + v(3) +
                                          ")는 '000003'부터입니다.");
            w.check(!vt(7).empty(), "주주_성명(법인명)이 입력되지 않았습니다.");
            w.check(inRange(v(6), "1", "6"), "주주_구분(" + v(6) + ")은 없는 코드입니다.");
            holderNumberRules(w);
            const std::string holder = "주주(" + v(7) + ":" + v(8) + ")의 ";
            if (w.check(!vt(25).empty(), holder + "지배주주와의관계가 입력되지 않았습니다."))
                w.check(inRange(v(25), "00", "09"), holder + "지배주주와의관계(" + v(25) + ")는 없는 코드입니다.");
        } else {
            // For the total and subtotal lines the holder kind and name must be blank, which also
            // keeps the holder-kind rule below from firing for them.
            w.check(v(6).empty(), "내용구분(" + v(5) + ")이 '3:주주(개별)'이 아닌 경우, " + "주주구분(" + v(6) +
                                      ")은 공란이어야 합니다.");
            w.check(v(7).empty(), "내용구분(" + v(5) + ")이 '3:주주(개별)'이 아닌 경우, " + "주주_성명(법인명)(" +
                                      v(7) + ")은 공란이어야 합니다.");
        }
        if (content == 1) {
            w.check(v(8) == "AAAAAAAAAAAAA", holderNumberMsg());
            w.check(v(3) == "000001", "내용구분(" + v(5) + ")이 '1:합계'인 경우 " + "일련번호(" + v(3) +
                                          ")는 '000001'입니다.");
        } else if (content != 3) {
            w.check(v(8) == "BBBBBBBBBBBBB", holderNumberMsg());
            w.check(v(3) == "000002", "내용구분(" + v(5) + ")이 '2:소액주주소계'인 경우 " + "일련번호(" + v(3) +
                                          ")는 '000002'입니다.");
        }
        // The total line is exempt from the share balance; the subtotal and each holder must
        // balance.
        if (content != 1) shareBalanceRule(w);
        // Holder kinds 2, 3, 4 and 6 may only have relation 09. This runs whatever field 5 holds,
        // but only an individual holder line may carry a holder kind.
        if (v(6) == "2" || v(6) == "3" || v(6) == "4" || v(6) == "6")
            w.check(v(25) == "09", "주주_구분(" + v(6) + ")이 '2', '3', '4', '6' 인 경우 " + "지배주주와의 관계(" +
                                       v(25) + ")는 '09:기타'입니다.");
        // The year-end date is optional and is only tested when given.
        if (dateGiven(v(26))) w.check(validDate(v(26)), "사업연도(종료일자)(" + v(26) + ")을 확인하십시오.");
        return w.ok;
    } catch (...) {
        return w.exception();
    }
}

}  // namespace stock
