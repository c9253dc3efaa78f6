// Rule shapes the record checks share: sums with tolerance bands, zero-item lists, serial
// numbers, code sets, items given together, the form revision, exact rate products,
// clipped substrings and the direct reads by return key. Particles and endings are
// always passed in: they are fixed per rule, never derived from a caption.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "checks/record/RecordFrame.h"

namespace zur { class Query; }

namespace rec {

// How an item is shown in a message: Nn, An or Vn.
enum class Fmt { N, A, V };
std::string shown(const TRecCheck& r, int n, Fmt f);
// Cn + "(" + shown + ")".
std::string capVal(const TRecCheck& r, int n, Fmt f);

// One term of a sum: an item, added or subtracted.
struct Term {
    Term(int n, bool subtract = false) : item(n), minus(subtract) {}   // an item number is an added term
    int item;
    bool minus;
};
inline Term minus(int item) { return Term{item, true}; }

// Signed 64-bit sum of the terms, every term converted; overflow raises EIntOverflow.
int64_t signedSum(const TRecCheck& r, std::span<const Term> terms);
// "Ca(Xa) + Cb(Xb) - Cc(Xc)": every term as capVal, joined by plus or minus by its sign.
std::string termList(const TRecCheck& r, std::span<const Term> terms, Fmt f,
                     std::string_view plus = " + ", std::string_view minusJoin = " - ");

// A sum rule: Wtotal against the signed sum of `summed`. It holds when
// lo <= Wtotal - sum <= hi (0, 0 for an exact rule). The message, written when it fails, is
// Ct(Xt) + particle + termList(shown terms) + ending; `shown` defaults to the summed terms
// and may differ from them where a form shows terms it does not add.
struct SumRule {
    int total;
    std::vector<Term> summed;
    Fmt fmt = Fmt::N;
    std::string particle;
    std::string ending;
    std::vector<Term> shownTerms = {};
    int64_t lo = 0;
    int64_t hi = 0;
};
// True when the rule held; otherwise one row and False.
bool sumRule(TRecCheck& r, const SumRule& s);
// True when lo <= value - expected <= hi, computed without overflow.
bool withinBand(int64_t value, int64_t expected, int64_t lo, int64_t hi);

// True when any item is not 0; items are converted in order and the test stops at the
// first that is not 0 (later items are not converted).
bool anyNonZero(const TRecCheck& r, std::initializer_list<int> items);
// Zero-items rule: fails at the first item that is not 0; its one row names every item as
// Cn(Xn) joined by separator, then ending. True when all items were 0.
bool zeroItemsRule(TRecCheck& r, std::initializer_list<int> items, Fmt f, std::string_view ending,
                   std::string_view separator = ", ");

// Serial numbers. A six-character serial: the trimmed value is not empty and 6 characters
// long, and the untrimmed value is all digits (UDF_IsNumber); with Positive also above 0.
enum class SerialKind { Digits6, Digits6Positive, Length6 };
bool serialOk(const TRecCheck& r, int n, SerialKind kind);
// The totals line of a multi-line form holds "999999" in its serial item (untrimmed).
inline bool isTotalsLine(const TRecCheck& r, int serialItem) { return r.V(serialItem) == "999999"; }

// True when value equals one of the codes exactly (byte for byte).
bool inSet(std::string_view value, std::initializer_list<std::string_view> codes);
bool inSet(std::string_view value, std::span<const std::string_view> codes);
// True when every byte of value is 0-9 (and, with capitals, also A-Z); false for "".
bool allDigits(std::string_view value);
bool allDigitsOrCapitals(std::string_view value);

// "Given together": when Tfirst is given and Tsecond is empty, one row
// Cfirst + "(" + Vfirst + ")" + "에 대한 " + Csecond + ending. True when the rule held.
bool givenWith(TRecCheck& r, int first, int second, std::string_view ending);

// The form revision by the business-year start: new form from 20070101. The start is read
// once, at the first rule that asks (later rows of earlier rules come first), and converted
// as a decimal number, so a text that does not convert raises.
class FormRevision {
public:
    explicit FormRevision(std::function<std::string()> readBusnYearFrDt)
        : read_(std::move(readBusnYearFrDt)) {}
    bool isNew();
    bool isOld() { return !isNew(); }
private:
    std::function<std::string()> read_;
    std::optional<bool> isNew_;
};

// amount x a percentage with implied decimals, cut towards zero, exactly: the rate text
// "01500" with 2 implied decimals is 15 %, so 1000 gives 150. Raises on overflow.
int64_t applyRate(int64_t amount, int64_t rate, int impliedDecimals);
// Shortest decimal text of value / 10^impliedDecimals: 1500 at 2 gives "15", 1550 "15.5".
std::string scaledText(int64_t value, int impliedDecimals);

// Substring from the 1-based position `from` of at most `count` bytes, clipped to the text:
// never raises, "" when from lies past the end.
std::string clip(std::string_view s, int from, int count);

// Reads one column of one table of the current return: the eight key columns compared with
// their values in keys (bound, so any text is safe). "" when there is no row. The query's
// text is replaced; it is closed afterwards unless keepOpen.
std::string readByKey(zur::Query& q, std::string_view table, std::string_view column,
                      const TKeys& keys, bool keepOpen = false);
// Reads `column` of the first row of a code table whose matchColumn equals value.
// found is set when a row exists.
std::string readCode(zur::Query& q, std::string_view table, std::string_view column,
                     std::string_view matchColumn, const std::string& value, bool* found = nullptr);
// Number of rows of a code table whose column equals value.
int64_t countCode(zur::Query& q, std::string_view table, std::string_view column,
                  const std::string& value);


}  // namespace rec
