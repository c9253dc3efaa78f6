// ASCII case, trimming and SQL quoting.
#include "platform/Text.h"

#include "platform/Errors.h"

namespace zur {

namespace {
// Upper-cases ASCII letters only; bytes outside 'a'..'z', CP949 lead and trail bytes included,
// pass through unchanged.
char up(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char low(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
// The cast makes bytes 0x80 and above count as non-blank, so double-byte text at either end is
// never trimmed; as a plain char they would compare below ' '.
bool blank(char c) { return static_cast<unsigned char>(c) <= ' '; }
}  // namespace

std::string upperAscii(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = up(c);
    return r;
}

std::string lowerAscii(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = low(c);
    return r;
}

std::string trimLeft(std::string_view s) {
    size_t b = 0;
    while (b < s.size() && blank(s[b])) ++b;
    return std::string(s.substr(b));
}

namespace {
// Index just past the last non-blank byte: 0 for empty or all-blank text, so trimRight gives ""
// and trimRightInPlace empties the string.
size_t rightEnd(std::string_view s) {
    size_t e = s.size();
    while (e > 0 && blank(s[e - 1])) --e;
    return e;
}
}  // namespace

std::string trimRight(std::string_view s) { return std::string(s.substr(0, rightEnd(s))); }

void trimRightInPlace(std::string& s) { s.erase(rightEnd(s)); }

std::string trim(std::string_view s) { return trimRight(trimLeft(s)); }

std::string quotedStr(std::string_view s) {
    std::string r;
    r.reserve(s.size() + 2);
    r += '\'';
    for (char c : s) {
        // Each apostrophe is written twice: O'Neil gives 'O''Neil'. The reserve covers only text
        // without apostrophes.
        if (c == '\'') r += '\'';
        r += c;
    }
    r += '\'';
    return r;
}

bool isIdentifier(std::string_view s) {
    if (s.empty()) return false;
    auto alpha = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    // The first character must be a letter or '_': "1abc" is refused, "_a1" accepted.
    if (!alpha(s[0])) return false;
    for (char c : s)
        if (!alpha(c) && !(c >= '0' && c <= '9')) return false;
    return true;
}

std::string checkedIdentifier(std::string_view name, std::string_view what) {
    if (!isIdentifier(name))
        throw EDatabaseError(std::string(what) + (what.empty() ? "" : " ") + "이름이 올바르지 않습니다: '" +
                             std::string(name) + "'");
    return std::string(name);
}

}  // namespace zur
