// Registry emulation over INI files.
#include "platform/Registry.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>

#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace zur {

namespace {

// "\SOFTWARE\\ODBC\" -> "SOFTWARE\ODBC".
std::string normalKey(std::string_view key) {
    std::string out;
    size_t i = 0;
    // Each pass skips a run of backslashes, then copies the segment up to the next backslash,
    // putting one backslash before it unless it is the first segment; a key made only of
    // backslashes gives "".
    while (i < key.size()) {
        while (i < key.size() && key[i] == '\\') ++i;
        size_t e = key.find('\\', i);
        if (e == std::string_view::npos) e = key.size();
        if (e > i) {
            if (!out.empty()) out += '\\';
            out.append(key.substr(i, e - i));
        }
        i = e;
    }
    return out;
}

// Characters that the INI form would drop or misread become %XX: '%' itself, control
// characters, the given specials, and blanks, quotes, ';' and '[' at either end.
std::string escape(std::string_view s, std::string_view special) {
    // Each escaped byte becomes '%' and two upper-case hex digits of its unsigned value, so '='
    // becomes %3D and a line feed %0A.
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        // A blank, quote, ';' or '[' is escaped only as the first or last byte: "a b" stays as it
        // is, while " a" becomes "%20a".
        const bool edge =
            (i == 0 || i + 1 == s.size()) && (c == ' ' || c == '"' || c == '\'' || c == ';' || c == '[');
        if (c == '%' || c < 0x20 || c == 0x7F || edge ||
            special.find(static_cast<char>(c)) != std::string_view::npos) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string unescape(std::string_view s) {
    auto val = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // A '%' is decoded only when two hex digits of either case follow it; otherwise it is
        // copied as it stands, so "%4" and "%zz" read back unchanged.
        if (s[i] == '%' && i + 2 < s.size() && val(s[i + 1]) >= 0 && val(s[i + 2]) >= 0) {
            out += static_cast<char>(val(s[i + 1]) * 16 + val(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Keys that differ only in their backslashes map to the same section, and ']' is escaped so it
// cannot end the section header.
std::string sectionOf(std::string_view key) { return escape(normalKey(key), "]"); }
// The unnamed (default) value of a key has a name of its own in the file.
constexpr std::string_view kDefaultName = "%@";
std::string nameOf(std::string_view name) {
    return name.empty() ? std::string(kDefaultName) : escape(name, "=");
}
std::string nameFrom(std::string_view written) {
    return written == kDefaultName ? std::string() : unescape(written);
}
// Texts are written in quotes so that blanks at either end survive the INI reader. What the
// reader gives back starts with "dword:" only for an integer: a text starting so has its
// first letter escaped.
constexpr std::string_view kDword = "dword:";
bool isDword(std::string_view raw) {
    return raw.size() >= kDword.size() && equalsNoCase(raw.substr(0, kDword.size()), kDword);
}
std::string valueOf(std::string_view value) {
    std::string e = escape(value, "");
    // The case-insensitive match means e[0] is 'd' or 'D', written as %64 or %44. isDword then no
    // longer matches on reading, and unescape restores the letter.
    if (isDword(e)) e = "%" + std::string(e[0] == 'd' ? "64" : "44") + e.substr(1);
    return "\"" + e + "\"";
}

// Each call opens the file afresh, so every read sees what is on disk at that moment.
IniFile hive(RegRoot root) { return IniFile(Registry::fileOf(root).string()); }

}  // namespace

std::filesystem::path Registry::fileOf(RegRoot root) {
    return rootDir() / "registry" /
           (root == RegRoot::CurrentUser ? "HKEY_CURRENT_USER.ini" : "HKEY_LOCAL_MACHINE.ini");
}

bool Registry::keyExists(std::string_view key) const {
    const std::string k = normalKey(key);
    if (k.empty()) return true;  // the root itself
    // A section counts when its unescaped name equals the key or begins with the key and a
    // backslash: a stored "A\B" makes "A" exist, but not "AB".
    for (const auto& s : hive(root_).readSections()) {
        const std::string name = unescape(s);
        if (equalsNoCase(name, k) || (name.size() > k.size() && name[k.size()] == '\\' &&
                                      equalsNoCase(std::string_view(name).substr(0, k.size()), k)))
            return true;
    }
    return false;
}

bool Registry::valueExists(std::string_view key, std::string_view name) const {
    return hive(root_).valueExists(sectionOf(key), nameOf(name));
}

std::string Registry::readString(std::string_view key, std::string_view name) const {
    const std::string raw = hive(root_).readString(sectionOf(key), nameOf(name), "");
    // A missing value comes back as "" from the default, and unescape("") stays "".
    if (isDword(raw)) throw ERegistryException("Invalid data type for '" + std::string(name) + "'");
    return unescape(raw);
}

int32_t Registry::readInteger(std::string_view key, std::string_view name) const {
    const std::string raw = hive(root_).readString(sectionOf(key), nameOf(name), "");
    uint32_t v = 0;
    // The digits start after the six-letter prefix; min keeps b inside raw when raw is shorter,
    // and b == e then raises. Reading unsigned and casting gives back negative values:
    // "dword:ffffffff" is 4294967295, which becomes -1. Trailing characters and more than 32 bits
    // also raise.
    const char* b = raw.data() + std::min(raw.size(), kDword.size());
    const char* e = raw.data() + raw.size();
    auto r = std::from_chars(b, e, v, 16);
    if (!isDword(raw) || b == e || r.ec != std::errc() || r.ptr != e)
        throw ERegistryException("Invalid data type for '" + std::string(name) + "'");
    return static_cast<int32_t>(v);
}

std::vector<std::string> Registry::valueNames(std::string_view key) const {
    std::vector<std::string> names = hive(root_).readSection(sectionOf(key));
    // "%@" turns back into "", the name of the key's default value.
    for (auto& n : names) n = nameFrom(n);
    return names;
}

namespace {

IniFile writableHive(RegRoot root) {
    const auto file = Registry::fileOf(root);
    if (!ensureDir(file.parent_path()))
        throw EInOutError(EACCES, "Cannot create folder " + file.parent_path().string());
    return IniFile(file.string());
}

}  // namespace

void Registry::createKey(std::string_view key) {
    // The root, or a key that already exists (even one that only has sub-keys), writes nothing.
    if (normalKey(key).empty() || keyExists(key)) return;
    IniFile ini = writableHive(root_);
    // An empty section: write a placeholder entry and take it away again.
    ini.writeString(sectionOf(key), "%00", "");
    ini.deleteKey(sectionOf(key), "%00");
}

void Registry::writeString(std::string_view key, std::string_view name, std::string_view value) {
    writableHive(root_).writeString(sectionOf(key), nameOf(name), valueOf(value));
}

void Registry::writeInteger(std::string_view key, std::string_view name, int32_t value) {
    char hex[9];
    // The value is formatted as unsigned, so -1 becomes ffffffff and 255 becomes 000000ff; the
    // nine bytes hold eight digits and the NUL.
    std::snprintf(hex, sizeof hex, "%08x", static_cast<uint32_t>(value));
    writableHive(root_).writeString(sectionOf(key), nameOf(name), std::string(kDword) + hex);
}

void Registry::deleteValue(std::string_view key, std::string_view name) {
    // The check reads through hive, which creates no folder, so deleting from a missing file or
    // key does nothing.
    if (!valueExists(key, name)) return;
    hive(root_).deleteKey(sectionOf(key), nameOf(name));
}

}  // namespace zur
