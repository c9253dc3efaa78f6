// INI files read and written by the rules of the original platform: section and key names
// without regard to case, values as text, a read never creates the file, a write keeps
// every other line of the file (comments included) as it is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zur {

// Each call reads the file afresh, as the original's calls did, so that two programs
// sharing one file see each other's writes.
//
// On disk: a file that is valid UTF-8 is read as UTF-8; anything else is read as CP949
// (the server's copy of the configuration file is CP949). A write keeps the file's
// encoding: a CP949 file stays CP949, a new or UTF-8/ASCII file is written as UTF-8. The
// file's line ends (CRLF or LF) are kept; a new file gets LF.
//
// Lines: "[section]" starts a section; "key=value" splits at the first '=', key and value
// trimmed of blanks, a value enclosed in matching quotes loses them; lines starting with
// ';' and all other lines are kept but never read. The first of two equal sections or keys
// is the one read and written.
class IniFile {
public:
    explicit IniFile(std::string path) : path_(std::move(path)) {}
    const std::string& fileName() const { return path_; }

    // The value, or def when the file, the section or the key is missing.
    std::string readString(std::string_view section, std::string_view key, std::string_view def) const;
    bool sectionExists(std::string_view section) const;
    bool valueExists(std::string_view section, std::string_view key) const;
    std::vector<std::string> readSections() const;                         // names as written
    std::vector<std::string> readSection(std::string_view section) const;  // key names as written

    // Writes the key, creating the file, the section (at the end of the file) or the key
    // (after the section's last line) when missing. The line of an existing key keeps its
    // name as written. A key or value with a line break, or a key with '=' or a section
    // name with ']', raises EInOutError: it would change other lines. Failure to write
    // raises EInOutError.
    void writeString(std::string_view section, std::string_view key, std::string_view value);
    // Removes the key's line; nothing happens when it is missing.
    void deleteKey(std::string_view section, std::string_view key);
    // Removes the section's header and lines up to the next section.
    void eraseSection(std::string_view section);

private:
    std::string path_;
};

}  // namespace zur
