// Rule shapes the record checks share.
#include "checks/record/RuleHelpers.h"

#include <algorithm>

#include "core/StrictNum.h"
#include "core/comlib.h"
#include "core/diverDB.h"
#include "platform/Errors.h"
#include "platform/Query.h"
#include "platform/Text.h"

namespace rec {


// Fmt::N and Fmt::A pick r.N and r.A; Fmt::V, and any Fmt value not listed in the switch, fall
// through to r.V.
std::string shown(const TRecCheck& r, int n, Fmt f) {
    switch (f) {
        case Fmt::N: return r.N(n);
        case Fmt::A: return r.A(n);
        case Fmt::V: break;
    }
    return r.V(n);
}

// The usual message piece "caption(value)", with the value text chosen by f through shown.
std::string capVal(const TRecCheck& r, int n, Fmt f) { return r.C(n) + "(" + shown(r, n, f) + ")"; }

// Terms are applied in order, each added or subtracted through zur::checkedAdd or checkedSub
// rather than plain + and -; an empty span gives 0.
int64_t signedSum(const TRecCheck& r, std::span<const Term> terms) {
    int64_t sum = 0;
    for (const Term& t : terms) sum = t.minus ? zur::checkedSub(sum, r.W(t.item)) : zur::checkedAdd(sum, r.W(t.item));
    return sum;
}

// The first term gets no joiner, so its sign is never shown; each later term is preceded by
// minusJoin when it is subtracted, else plus. For example, a, -b, +c gives "Ca(..)" + minusJoin +
// "Cb(..)" + plus + "Cc(..)".
std::string termList(const TRecCheck& r, std::span<const Term> terms, Fmt f, std::string_view plus,
                     std::string_view minusJoin) {
    std::string out;
    bool first = true;
    for (const Term& t : terms) {
        if (!first) out += t.minus ? minusJoin : plus;
        first = false;
        out += capVal(r, t.item, f);
    }
    return out;
}

// The difference is taken in 128 bits, so value - expected cannot wrap even at the 64-bit
// extremes. Both bounds are inclusive: value 1005, expected 1000, lo -10 and hi 10 give diff 5,
// which is true.
bool withinBand(int64_t value, int64_t expected, int64_t lo, int64_t hi) {
    __extension__ typedef __int128 int128;
    const int128 diff = int128(value) - expected;
    return diff >= lo && diff <= hi;
}

// The comparison always uses s.summed. A non-empty s.shownTerms only changes which terms the
// failure row lists.
bool sumRule(TRecCheck& r, const SumRule& s) {
    const int64_t total = r.W(s.total);
    const int64_t sum = signedSum(r, s.summed);
    if (withinBand(total, sum, s.lo, s.hi)) return true;
    const auto& terms = s.shownTerms.empty() ? s.summed : s.shownTerms;
    r.fail(capVal(r, s.total, s.fmt) + s.particle + termList(r, terms, s.fmt) + s.ending);
    return false;
}

// An empty list gives false.
bool anyNonZero(const TRecCheck& r, std::initializer_list<int> items) {
    return std::any_of(items.begin(), items.end(), [&](int n) { return r.W(n) != 0; });
}

// Passes when every listed item has W equal to 0, or the list is empty. Otherwise one row lists
// all the items, zero ones included, joined by separator.
bool zeroItemsRule(TRecCheck& r, std::initializer_list<int> items, Fmt f, std::string_view ending,
                   std::string_view separator) {
    if (!anyNonZero(r, items)) return true;
    std::string text;
    bool first = true;
    for (int n : items) {
        if (!first) text += separator;
        first = false;
        text += capVal(r, n, f);
    }
    r.fail(text + std::string(ending));
    return false;
}

// The trimmed text must be exactly 6 bytes long. Length6 needs nothing more. Every other kind also
// needs V to pass UDF_IsNumber, and Digits6Positive further needs W > 0.
bool serialOk(const TRecCheck& r, int n, SerialKind kind) {
    const std::string t = r.T(n);
    if (t.empty() || t.size() != 6) return false;
    if (kind == SerialKind::Length6) return true;
    if (!UDF_IsNumber(r.V(n))) return false;
    if (kind == SerialKind::Digits6Positive) return r.W(n) > 0;
    return true;
}

// Forwards to the span overload, so both forms compare in the same way.
bool inSet(std::string_view value, std::initializer_list<std::string_view> codes) {
    return inSet(value, std::span<const std::string_view>(codes.begin(), codes.size()));
}

bool inSet(std::string_view value, std::span<const std::string_view> codes) {
    return std::find(codes.begin(), codes.end(), value) != codes.end();
}

bool allDigits(std::string_view value) { return UDF_IsNumber(value); }

// Only ASCII digits and capitals count, so lower case fails. An empty value is false.
bool allDigitsOrCapitals(std::string_view value) {
    if (value.empty()) return false;
    return std::all_of(value.begin(), value.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); });
}

// Fails only when first is given (non-empty trimmed text) and second is empty. Every other
// combination passes.
bool givenWith(TRecCheck& r, int first, int second, std::string_view ending) {
    if (r.T(first).empty() || !r.T(second).empty()) return true;
    r.fail(r.C(first) + "(" + r.V(first) + ")" + "에 대한 " + r.C(second) + std::string(ending));
    return false;
}

// The result is cached in isNew_, so read_ runs only on the first call. The text is compared as a
// number: "20061231" gives false and "20070101" gives true.
bool FormRevision::isNew() {
    if (!isNew_) isNew_ = zur::StrToFloat(read_()) >= 20070101.0;
    return *isNew_;
}

// den is 100 × 10^impliedDecimals. With amount 1,000,000, rate 1250 and 2 decimals, den is 10,000
// and the result is 125,000, cut by mulDivTrunc.
int64_t applyRate(int64_t amount, int64_t rate, int impliedDecimals) {
    int64_t den = 100;
    for (int i = 0; i < impliedDecimals; ++i) den = zur::checkedMul(den, 10);
    return zur::mulDivTrunc(amount, rate, den);
}

// The sign is stripped, the digits are zero-padded so at least one digit stands before the point,
// and trailing zeros and a bare point are dropped. For example, 1250 with 2 decimals gives
// "12.50", then "12.5"; -5 gives "0.05" and then "-0.05"; 100 gives "1".
std::string scaledText(int64_t value, int impliedDecimals) {
    const bool neg = value < 0;
    std::string digits = std::to_string(value);
    if (neg) digits.erase(0, 1);
    if (impliedDecimals > 0) {
        if (digits.size() <= size_t(impliedDecimals)) digits.insert(0, size_t(impliedDecimals) + 1 - digits.size(), '0');
        digits.insert(digits.size() - size_t(impliedDecimals), ".");
        while (digits.back() == '0') digits.pop_back();
        if (digits.back() == '.') digits.pop_back();
    }
    return (neg && digits != "0") ? "-" + digits : digits;
}

// from is 1-based. A from below 1 shortens count by the positions before 1, so clip("abcdef", 0,
// 3) gives "ab". A from past the end gives "", and substr cuts count at the end.
std::string clip(std::string_view s, int from, int count) {
    if (from < 1) {
        count += from - 1;
        from = 1;
    }
    if (count <= 0 || size_t(from) > s.size()) return "";
    return std::string(s.substr(size_t(from - 1), size_t(count)));
}

namespace {
// Table and column names are spliced into the SQL text, so anything zur::isIdentifier rejects
// raises EDatabaseError; values are always bound as parameters.
std::string checkedName(std::string_view name) {
    if (!zur::isIdentifier(name)) throw zur::EDatabaseError("invalid name: " + std::string(name));
    return std::string(name);
}
}  // namespace

// Only the first matching row is read, and "" means no row. keepOpen leaves q open so a caller can
// still test q.eof(), and the caller must then close it.
std::string readByKey(zur::Query& q, std::string_view table, std::string_view column, const TKeys& keys,
                      bool keepOpen) {
    const std::string col = checkedName(column);
    q.setSql("select " + col + " from " + checkedName(table) + " where" + ReturnKeyCondition);
    UDP_BindReturnKeys(q, keys);
    q.open();
    std::string v = q.eof() ? std::string() : q.fieldStr(col);
    if (!keepOpen) q.close();
    return v;
}

// found, when given, tells "no row" apart from an empty column value. q is always closed before
// returning.
std::string readCode(zur::Query& q, std::string_view table, std::string_view column,
                     std::string_view matchColumn, const std::string& value, bool* found) {
    const std::string col = checkedName(column);
    q.setSql("select " + col + " from " + checkedName(table) + " where " + checkedName(matchColumn) +
             " = :code");
    q.setText("code", value);
    q.open();
    if (found) *found = !q.eof();
    std::string v = q.eof() ? std::string() : q.fieldStr(col);
    q.close();
    return v;
}

// count(*) always yields one row, so cnt is read without an eof test.
int64_t countCode(zur::Query& q, std::string_view table, std::string_view column, const std::string& value) {
    q.setSql("select count(*) as cnt from " + checkedName(table) + " where " + checkedName(column) + " = :code");
    q.setText("code", value);
    q.open();
    const int64_t n = q.fieldInt64("cnt");
    q.close();
    return n;
}

}  // namespace rec
