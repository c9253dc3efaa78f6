// Small ASCII text helpers shared by every layer.
#pragma once

#include <string>
#include <string_view>

namespace zur {

std::string upperAscii(std::string_view s);
std::string lowerAscii(std::string_view s);
bool equalsNoCase(std::string_view a, std::string_view b);
// Removes leading and trailing characters at or below ' ' (blanks and control characters).
std::string trim(std::string_view s);
std::string trimLeft(std::string_view s);
std::string trimRight(std::string_view s);
// The value as an SQL string literal, inner apostrophes doubled: O'Neil -> 'O''Neil'.
std::string quotedStr(std::string_view s);
// True when s is a plain SQL identifier: [A-Za-z_][A-Za-z0-9_]*.
bool isIdentifier(std::string_view s);

// A table or column name read from data, returned unchanged when it is a plain identifier;
// anything else raises EDatabaseError before it can reach SQL text. what names the kind of
// name in the message ("테이블", "항목"), or is empty.
std::string checkedIdentifier(std::string_view name, std::string_view what = "");

}  // namespace zur
