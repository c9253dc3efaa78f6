// Small ASCII text helpers shared by every layer.
#pragma once

#include <string>
#include <string_view>

namespace zur {

std::string upperAscii(std::string_view s);
std::string lowerAscii(std::string_view s);
// Equal without regard to ASCII case; the names of items, columns and keys are compared so
// millions of times a run.
inline bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x == y) continue;
        // Letters of the two cases differ in one bit only; any other difference is one.
        const unsigned l = x | 0x20u;
        if ((x ^ y) != 0x20u || l < 'a' || l > 'z') return false;
    }
    return true;
}

// Removes leading and trailing characters at or below ' ' (blanks and control characters).
std::string trim(std::string_view s);
std::string trimLeft(std::string_view s);
std::string trimRight(std::string_view s);
void trimRightInPlace(std::string& s);  // as trimRight, on the text itself
// The value as an SQL string literal, inner apostrophes doubled: O'Neil -> 'O''Neil'.
std::string quotedStr(std::string_view s);
// True when s is a plain SQL identifier: [A-Za-z_][A-Za-z0-9_]*.
bool isIdentifier(std::string_view s);

// A table or column name read from data, returned unchanged when it is a plain identifier;
// anything else raises EDatabaseError before it can reach SQL text. what names the kind of
// name in the message ("테이블", "항목"), or is empty.
std::string checkedIdentifier(std::string_view name, std::string_view what = "");

}  // namespace zur
