// The A record (the submitter) of either stock file: one rule set, three texts per file.
#include "stockcheck/core/StockChecks.h"

#include "stockcheck/core/StockRules.h"

namespace stock {

namespace {

// Only these message pieces differ between the two files' A records; every rule is shared.
struct ATexts {
    const char* agentKind1;   // rule 5
    const char* agentKind2;   // rule 7
    const char* codeEnd;      // rule 13
};

bool checkA(const std::string& P, const ATexts& t) {
    TRuleWriter w{P};
    try {
        if (!v(2).empty()) w.check(digits(v(2)), TaxOfficeMsg());
        if (w.check(!v(3).empty(), "제출년월일이 입력되지 않았습니다."))
            w.check(validDate(v(3)), "제출년월일(" + v(3) + ")을 확인하십시오.");
        // Submitter kind 1 requires an agent number made only of digits and capital letters. Kind
        // 2 forbids any agent number, and any other kind skips both checks.
        if (w.check(v(4) == "1" || v(4) == "2", "제출자구분(" + v(4) + ")을 확인하십시오.")) {
            if (v(4) == "1") {
                w.check(!v(5).empty(), std::string(t.agentKind1) + "세무대리인관리번호를 반드시 입력하여야 합니다.");
                if (!v(5).empty()) {
                    bool plain = true;
                    // The test runs over the trimmed value. A field of only spaces passes the
                    // presence check, yields an empty trimmed text, and so also passes this test.
                    for (char c : vt(5)) plain = plain && ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'));
                    w.check(plain, "세무대리인관리번호(" + v(5) + ")" + "가 올바르게 입력되지 않았습니다. " + NOSIGN);
                }
            } else {
                w.check(v(5).empty(), std::string(t.agentKind2) + "세무대리인관리번호는 공란이어야 합니다.");
            }
        }
        if (w.check(!v(6).empty(), "제출자_사업자등록번호가 입력되지 않았습니다."))
            w.check(digits(v(6)), "제출자_사업자등록번호(" + v(6) + ")를 확인하십시오.");
        w.check(!v(7).empty(), "제출자_상호가 입력되지 않았습니다.");
        w.check(!v(8).empty(), "제출자_성명이 입력되지 않았습니다.");
        w.check(!v(9).empty(), "제출자_주소가 입력되지 않았습니다.");
        // codeEnd closes the parenthesis and adds the particle that fits each file's wording.
        w.check(v(11) == "101", "사용한 한글코드(" + v(11) + t.codeEnd);
        return w.ok;
    } catch (...) {
        return w.exception();
    }
}

}  // namespace

bool UDF_RecCheck40A(const std::string& P) {
    return checkA(P, {"제출자 구분이 '1:세무대리인'인 경우 ", "제출자 구분이 '2:납세자'인 경우 ", ")를 확인하십시오."});
}

bool UDF_RecCheck41A(const std::string& P) {
    return checkA(P, {"제출자구분이 '1:세무대리인'인 경우 ", "제출자구분이 '2:납세자'인 경우 ", ")을 확인하십시오."});
}

}  // namespace stock
