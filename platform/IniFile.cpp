// INI file reader and writer.
#include "platform/IniFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/Cp949.h"
#include "platform/Errors.h"
#include "platform/Text.h"

namespace zur {

namespace {

// Decides whether load keeps the bytes as they are or converts them from CP949. A byte that starts
// no sequence, a sequence cut short by the end, or a missing continuation byte gives false. For
// example, a text starting with byte B0 fails at once, because B0 can only continue a sequence.
bool validUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        // C0 and C1 leads could only encode values below 0x80, so such a pair is not taken as
        // UTF-8.
        if (n == 2 && c < 0xC2) return false;  // overlong
        i += n;
    }
    return true;
}

// Strips spaces, tabs and CR from both ends. Section names, keys and values are all compared and
// returned in this trimmed form.
std::string trimBlanks(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
    return std::string(s.substr(b, e - b));
}

// The file as lines of UTF-8 text, with what is needed to write it back the same way.
struct Lines {
    std::vector<std::string> lines;
    bool exists = false;
    // Set when the bytes were not UTF-8 and were converted. Save then converts back, and fails if
    // a written value has no CP949 form.
    bool cp949 = false;
    // Taken from the first line alone. A file starting "a\nb\r\n" is saved with LF throughout.
    bool crlf = false;
    bool lastEnded = true;  // the last line had its line end
};

// A missing file, or a path through something that is not a folder, gives empty Lines with exists
// false. Readers then return their defaults, and writeString creates the file.
Lines load(const std::string& path) {
    Lines f;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return f;
        throw EInOutError(errno, "Cannot open file " + path + ": " + std::strerror(errno));
    }
    std::string bytes;
    char buf[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int e = errno;
            ::close(fd);
            throw EInOutError(e, "Cannot read file " + path + ": " + std::strerror(e));
        }
        if (n == 0) break;
        bytes.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    f.exists = true;
    // The byte order mark is dropped here and never written back by save.
    if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
    if (!validUtf8(bytes)) {
        auto u = cp949::toUtf8(bytes);
        if (!u) throw EInOutError(EILSEQ, "File " + path + " is neither UTF-8 nor CP949 text");
        bytes = std::move(*u);
        f.cp949 = true;
    }
    size_t start = 0;
    while (start < bytes.size()) {
        size_t nl = bytes.find('\n', start);
        // A last line without a line break is kept, and lastEnded remembers it. A file ending in
        // "\n" adds no empty line, because the loop stops when start reaches the end.
        if (nl == std::string::npos) {
            f.lines.push_back(bytes.substr(start));
            f.lastEnded = false;
            break;
        }
        size_t end = nl;
        if (end > start && bytes[end - 1] == '\r') {
            --end;
            // Every line loses its CR before the LF, but only the first line sets crlf.
            if (f.lines.empty()) f.crlf = true;
        }
        f.lines.push_back(bytes.substr(start, end - start));
        start = nl + 1;
    }
    return f;
}

void save(const std::string& path, const Lines& f) {
    const char* eol = f.crlf ? "\r\n" : "\n";
    std::string text;
    for (size_t i = 0; i < f.lines.size(); ++i) {
        text += f.lines[i];
        // Every line but the last always gets a line end. The last gets one only if the file had
        // it or a write added lines.
        if (i + 1 < f.lines.size() || f.lastEnded) text += eol;
    }
    if (f.cp949) {
        auto b = cp949::fromUtf8(text);
        if (!b) throw EInOutError(EILSEQ, "A value has no CP949 form for file " + path);
        text = std::move(*b);
    }
    // A new copy beside the file replaces it at once, so a reader never sees half a file.
    struct stat st {};
    // Keeps the permission bits of the existing file, or uses 0644 for a new one. fchmod sets them
    // on the copy that mkstemp created.
    const mode_t mode = ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
    std::string tmp = path + ".XXXXXX";
    int fd = ::mkstemp(tmp.data());
    if (fd < 0) throw EInOutError(errno, "Cannot write file " + path + ": " + std::strerror(errno));
    ::fchmod(fd, mode);
    size_t done = 0;
    while (done < text.size()) {
        ssize_t w = ::write(fd, text.data() + done, text.size() - done);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            int e = errno;
            ::close(fd);
            ::unlink(tmp.c_str());
            throw EInOutError(e, "Cannot write file " + path + ": " + std::strerror(e));
        }
        done += static_cast<size_t>(w);
    }
    // The copy is flushed to disk before it replaces the file. On any failure the copy is removed
    // and the old file stays as it was.
    if (::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(tmp.c_str(), path.c_str()) != 0) {
        int e = errno;
        ::unlink(tmp.c_str());
        throw EInOutError(e, "Cannot write file " + path + ": " + std::strerror(e));
    }
}

// The name runs to the first ']', or to the end of the line without one, and is trimmed. For
// example, "[ SW ] x" gives "SW".
std::optional<std::string> sectionName(const std::string& line) {
    std::string t = trimBlanks(line);
    if (t.empty() || t[0] != '[') return std::nullopt;
    size_t close = t.find(']');
    return trimBlanks(
        std::string_view(t).substr(1, close == std::string::npos ? std::string::npos : close - 1));
}

// Key and value of a key line; nullopt for comments and other lines.
std::optional<std::pair<std::string, std::string>> keyLine(const std::string& line) {
    std::string t = trimBlanks(line);
    if (t.empty() || t[0] == ';' || t[0] == '[') return std::nullopt;
    // The key ends at the first '=', so a value may itself hold '='.
    size_t eq = t.find('=');
    if (eq == std::string::npos) return std::nullopt;
    std::string key = trimBlanks(std::string_view(t).substr(0, eq));
    std::string value = trimBlanks(std::string_view(t).substr(eq + 1));
    // Matching quotes around a value are removed. A value written as "'5.9'" therefore reads back
    // as 5.9.
    if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0])
        value = value.substr(1, value.size() - 2);
    return std::make_pair(std::move(key), std::move(value));
}

// Line range of a section: header line and one past its last line.
struct Range {
    size_t header, end;
};

// Only the first section with the name, compared without case, is found, so a later duplicate is
// never read or written. A section ends at the next header line.
std::optional<Range> findSection(const Lines& f, std::string_view section) {
    for (size_t i = 0; i < f.lines.size(); ++i) {
        auto s = sectionName(f.lines[i]);
        if (!s || !equalsNoCase(*s, section)) continue;
        size_t e = i + 1;
        while (e < f.lines.size() && !sectionName(f.lines[e])) ++e;
        return Range{i, e};
    }
    return std::nullopt;
}

// Returns the first key line with that name in the range, so a later duplicate key is ignored.
std::optional<size_t> findKey(const Lines& f, const Range& r, std::string_view key) {
    for (size_t i = r.header + 1; i < r.end; ++i) {
        auto kv = keyLine(f.lines[i]);
        if (kv && equalsNoCase(kv->first, key)) return i;
    }
    return std::nullopt;
}

// Refuses text that would read back as another line. That covers line breaks anywhere, ']' in a
// section, '=' in a key, and a key that is empty or would start a comment or header.
void checkWritable(std::string_view section, std::string_view key, std::string_view value) {
    auto bad = [](std::string_view s, std::string_view chars) { return s.find_first_of(chars) != s.npos; };
    if (bad(section, "\r\n]") || bad(key, "\r\n=") || bad(value, "\r\n") || trimBlanks(key).empty() ||
        trimBlanks(key)[0] == ';' || trimBlanks(key)[0] == '[')
        throw EInOutError(EINVAL, "Invalid INI entry [" + std::string(section) + "] " + std::string(key));
}

}  // namespace

// Each call loads the whole file again, so it sees every write made before it.
std::string IniFile::readString(std::string_view section, std::string_view key, std::string_view def) const {
    Lines f = load(path_);
    auto r = findSection(f, section);
    if (!r) return std::string(def);
    auto k = findKey(f, *r, key);
    if (!k) return std::string(def);
    return keyLine(f.lines[*k])->second;
}

bool IniFile::sectionExists(std::string_view section) const {
    return findSection(load(path_), section).has_value();
}

bool IniFile::valueExists(std::string_view section, std::string_view key) const {
    Lines f = load(path_);
    auto r = findSection(f, section);
    return r && findKey(f, *r, key).has_value();
}

std::vector<std::string> IniFile::readSections() const {
    std::vector<std::string> names;
    for (const auto& line : load(path_).lines)
        if (auto s = sectionName(line)) names.push_back(*s);
    return names;
}

// Keys come in file order, each name once when compared without case, in its first spelling.
std::vector<std::string> IniFile::readSection(std::string_view section) const {
    std::vector<std::string> keys;
    Lines f = load(path_);
    auto r = findSection(f, section);
    if (!r) return keys;
    for (size_t i = r->header + 1; i < r->end; ++i) {
        auto kv = keyLine(f.lines[i]);
        if (!kv) continue;
        bool seen = false;
        for (const auto& k : keys) seen = seen || equalsNoCase(k, kv->first);
        if (!seen) keys.push_back(kv->first);
    }
    return keys;
}

// Loads, changes and saves the whole file, so each call rewrites it.
void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    checkWritable(section, key, value);
    Lines f = load(path_);
    const std::string wanted = trimBlanks(key);
    auto r = findSection(f, section);
    if (!r) {
        // A blank line separates the new section from text above it, unless the file is empty or
        // already ends blank.
        if (!f.lines.empty() && !trimBlanks(f.lines.back()).empty()) f.lines.emplace_back();
        f.lines.push_back("[" + std::string(section) + "]");
        f.lines.push_back(wanted + "=" + std::string(value));
        f.lastEnded = true;
    } else if (auto k = findKey(f, *r, wanted)) {
        // Keeps the key's existing spelling and replaces the value. Blanks around '=' and a
        // comment-looking tail are not kept.
        f.lines[*k] = keyLine(f.lines[*k])->first + "=" + std::string(value);
    } else {
        // After the section's last line that is not blank, so the blank line before the
        // next section stays where it is.
        size_t at = r->end;
        while (at > r->header + 1 && trimBlanks(f.lines[at - 1]).empty()) --at;
        f.lines.insert(f.lines.begin() + static_cast<std::ptrdiff_t>(at), wanted + "=" + std::string(value));
        // When the new line lands at the end of the file, it ends with a line break, as an
        // appended section does.
        if (at == f.lines.size() - 1) f.lastEnded = true;
    }
    save(path_, f);
}

// Removes only the first matching key line, and leaves the file untouched when there is nothing to
// remove.
void IniFile::deleteKey(std::string_view section, std::string_view key) {
    Lines f = load(path_);
    auto r = findSection(f, section);
    if (!r) return;
    auto k = findKey(f, *r, key);
    if (!k) return;
    f.lines.erase(f.lines.begin() + static_cast<std::ptrdiff_t>(*k));
    save(path_, f);
}

// Removes the header and every line up to the next header, including comments and blank lines.
void IniFile::eraseSection(std::string_view section) {
    Lines f = load(path_);
    auto r = findSection(f, section);
    if (!r) return;
    f.lines.erase(f.lines.begin() + static_cast<std::ptrdiff_t>(r->header),
                  f.lines.begin() + static_cast<std::ptrdiff_t>(r->end));
    save(path_, f);
}

}  // namespace zur
