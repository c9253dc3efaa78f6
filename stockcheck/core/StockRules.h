// The frame the record checks of the stock files share: the fields of the line by number,
// their readings, and the writer of one error entry per broken rule.
#pragma once

#include <cstdint>
#include <string>

#include "stockcheck/core/StockVars.h"

namespace stock {

// v(n): field n as received (right-trimmed); "" past the last field.
inline const std::string& v(size_t n) {
    static const std::string none;
    return n < StockFields.size() ? StockFields[n] : none;
}
// Field n without blanks on either side.
std::string vt(size_t n);
// Field n as a signed 64-bit number, resp. a 32-bit one; raises when it is not one.
int64_t num(size_t n);
int32_t smallNum(size_t n);
// Field n as the messages show amounts: thousands separators, no decimals; raises when it is
// not a number.
std::string f(size_t n);
// A running value as the messages show it.
std::string fx(int64_t x);
// Not empty and only the digits 0 to 9.
bool digits(const std::string& s);
bool validDate(const std::string& s);
// A date item that is given: neither blank nor "00000000".
bool dateGiven(const std::string& s);
// Text between From and To (byte order, both included).
bool inRange(const std::string& s, const char* From, const char* To);

// The result of one record check: every broken rule adds P + its message and clears ok.
struct TRuleWriter {
    std::string P;
    bool ok = true;
    void fail(const std::string& Msg);
    // Writes the message when Holds is false; returns Holds.
    bool check(bool Holds, const std::string& Msg);
    // The entry of an exception that ended the check; returns False.
    bool exception();
};

// The rule texts that several checks share.
extern const std::string NOSIGN;
std::string TaxOfficeMsg();                          // "세무서코드(" + v(2) + ")를 확인하십시오."
// The first rules of both B records: tax office (field 2), the corporation's number (3), name
// (4) and representative (5).
void UDP_CorporationRules(TRuleWriter& w);

}  // namespace stock
