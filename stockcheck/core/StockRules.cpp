// Field readings and the error writer of the stock record checks.
#include "stockcheck/core/StockRules.h"

#include "base/StrictNum.h"
#include "base/comlib.h"
#include "platform/Text.h"
#include "stockcheck/core/StockData.h"

namespace stock {

const std::string NOSIGN = "\"-\" 기호나 특수문자는 허용하지 않습니다.";

// Trims both sides, while v(n) is already trimmed on the right.
std::string vt(size_t n) { return zur::trim(v(n)); }
int64_t num(size_t n) { return zur::StrToInt64(v(n)); }
int32_t smallNum(size_t n) { return zur::StrToInt(v(n)); }
std::string f(size_t n) { return UDF_FormatNum(0, 0, v(n)); }
std::string fx(int64_t x) { return UDF_FormatNum(0, 0, std::to_string(x)); }
bool digits(const std::string& s) { return UDF_IsNumber(s); }
bool validDate(const std::string& s) { return UDF_ChkDate(s) == 0; }

bool dateGiven(const std::string& s) {
    const std::string t = zur::trim(s);
    return !t.empty() && t != "00000000";
}

// The comparison is byte-wise, so it suits strings of equal width: "05" lies within "01" to "10",
// but "5" does not.
bool inRange(const std::string& s, const char* From, const char* To) { return s >= From && s <= To; }

void TRuleWriter::fail(const std::string& Msg) {
    UDF_InsertErrData(P + Msg);
    ok = false;
}

// Returning Holds lets a caller make one rule depend on another, as the number check below depends
// on presence.
bool TRuleWriter::check(bool Holds, const std::string& Msg) {
    if (!Holds) fail(Msg);
    return Holds;
}

// Does not clear ok; it only writes the entry and gives false for the caller to return.
bool TRuleWriter::exception() {
    UDF_InsertErrData(P + "입력항목 중에서 예외적인 오류가 발생했습니다. " + ReportRequest);
    return false;
}

std::string TaxOfficeMsg() { return "세무서코드(" + v(2) + ")를 확인하십시오."; }

void UDP_CorporationRules(TRuleWriter& w) {
    // The tax office code is optional and is checked only when given.
    if (!v(2).empty()) w.check(digits(v(2)), TaxOfficeMsg());
    if (w.check(!v(3).empty(), "신고법인_사업자등록번호가 입력되지 않았습니다."))
        w.check(digits(v(3)), "신고법인_사업자등록번호(" + v(3) + ")를 확인하십시오.");
    w.check(!v(4).empty(), "신고법인_법인명이 입력되지 않았습니다.");
    w.check(!v(5).empty(), "신고법인_대표자성명이 입력되지 않았습니다.");
}

}  // namespace stock
