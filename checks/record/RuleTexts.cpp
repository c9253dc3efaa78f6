// The texts of the record checks' messages.
#include "checks/record/RuleTexts.h"

#include "checks/StoredReturn.h"
#include "checks/record/RecordFrame.h"
#include "platform/Errors.h"

namespace rec {

// Fmt::V breaks out to the Vn return below. So does any value outside the three cases, so every
// path returns a text.
std::string shown(const TRecCheck& r, int n, Fmt f) {
    switch (f) {
        case Fmt::N: return r.N(n);
        case Fmt::A: return r.A(n);
        case Fmt::V: break;
    }
    return r.V(n);
}

std::string capVal(const TRecCheck& r, int n, Fmt f) { return r.C(n) + "(" + shown(r, n, f) + ")"; }

std::string cv(const TRecCheck& r, int n) { return capVal(r, n, Fmt::N); }

void valueRow(TRecCheck& r, int n, std::string_view ending) {
    r.fail(r.C(n) + "(" + r.V(n) + ")" + std::string(ending));
}

std::string fmtWhole(int64_t v) { return stored::amountText(v); }

// A start before position 1 shortens count by the bytes that lie before it. E.g. from -1, count 4
// becomes from 1, count 2: the first two bytes. substr cuts a count that runs past the end.
std::string clip(std::string_view s, int from, int count) {
    if (from < 1) {
        count += from - 1;
        from = 1;
    }
    if (count <= 0 || size_t(from) > s.size()) return "";
    return std::string(s.substr(size_t(from - 1), size_t(count)));
}

// The length comes from the UTF-8 lead byte. Below 0x80 is 1 byte, 0xC0 and up 2, 0xE0 and up 3,
// 0xF0 and up 4. A stray continuation byte counts as 1. A Hangul syllable, led by 0xEA to 0xED,
// keeps its three bytes. substr cuts the length if the value ends early.
std::string firstChar(const TRecCheck& r, int n) {
    const std::string& v = r.V(n);
    if (v.empty()) throw zur::ERangeError("item " + std::to_string(n) + " has no first character");
    const auto lead = static_cast<unsigned char>(v[0]);
    const size_t len = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return v.substr(0, len);
}

}  // namespace rec
