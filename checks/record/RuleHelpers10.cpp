// Rule shapes of the share-change, share-transfer, merger, credit and additional-tax checks.
#include "checks/record/RuleHelpers10.h"

#include <limits>

#include "checks/record/RuleHelpers.h"
#include "checks/record/RuleHelpers8.h"
#include "checks/record/RuleHelpers11.h"
#include "core/comlib.h"
#include "core/diverDB.h"
#include "platform/Errors.h"

namespace rec10 {

void prepareForReturn(zur::Query& q, std::string head, const std::string& tail, const TKeys& keys) {
    q.setSql(head + ReturnKeyCondition + " and " + tail);
    UDP_BindReturnKeys(q, keys);
}

bool sharesOnMedia(const TKeys& keys) {
    zur::Query& q = DataModule1.Qry_Select;
    prepareForReturn(q, "select count(*) as cnt from bnak1751 where ", "file_fg = 'Y'", keys);
    q.open();
    const int64_t n = q.fieldInt64("cnt");
    q.close();
    return n >= 1;
}

void particulars(rec::TRecCheck& r, int first, const char* lastEnding) {
    rec11::mandatory(r, first, "이 입력되지 않았습니다.");
    if (r.T(first + 1).empty()) r.fail(r.C(first + 1) + "(" + r.V(first + 1) + ")가 올바르지 않습니다.");
    rec11::mandatory(r, first + 2, "이 입력되지 않았습니다.");
    if (r.T(first + 3).empty() || !UDF_IsNumber(r.V(first + 3))) rec8::checkPlease(r, first + 3);
    rec11::mandatory(r, first + 4, lastEnding);
}

std::string fmtWhole(int64_t v) { return UDF_FormatNum(0, 0, rec8::plainDigits(v)); }

namespace {

__extension__ typedef __int128 int128;

// num / den cut towards zero (den > 0), as a 64-bit value.
int64_t truncTo64(int128 num, int128 den) {
    const int128 q = num / den;   // C++ division cuts towards zero
    if (q > std::numeric_limits<int64_t>::max() || q < std::numeric_limits<int64_t>::min())
        throw zur::EIntOverflow("interest bound out of range");
    return static_cast<int64_t>(q);
}

}  // namespace

InterestBand interestBand(int64_t amount, int64_t rate7, int64_t days) {
    constexpr int128 scale = 10000000;   // seven implied decimals of the daily rate
    const int128 ar = int128(amount) * rate7;
    // |amount| and |rate| below 2^63 each: the product fits; the days factor may not.
    const int128 limit = (int128(1) << 126) / (days == 0 ? 1 : (days < 0 ? -int128(days) : int128(days)));
    if ((ar < 0 ? -ar : ar) > limit) throw zur::EIntOverflow("interest out of range");
    const int128 x = ar * days;   // x * scale
    const int128 band = int128(10000) * scale;
    return {truncTo64(x - band, scale), truncTo64(x + band, scale)};
}

}  // namespace rec10
