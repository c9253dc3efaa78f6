// A small JSON reader, enough for the flat lists of the iso-codes files.
#include "tools/dbbuild/IsoCodes.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zur::dbbuild {

namespace {

// Reader is a recursive-descent parser over the whole file text held in s_. i_ is the byte offset
// of the next unread character, and every token step goes through peek(), so whitespace between
// tokens is skipped wherever it appears.
class Reader {
public:
    explicit Reader(std::string text) : s_(std::move(text)) {}

    // {"<list>": [ {"k": "v", ...}, ... ], ...}: the objects of the named list; values that
    // are not strings are skipped.
    std::vector<IsoEntry> list(const std::string& name)
    {
        std::vector<IsoEntry> out;
        // found records whether the requested key appeared at all. If the key occurs twice, the
        // later list overwrites out, so the last one wins.
        bool found = false;
        expect('{');
        // An empty top-level object skips the loop, leaves found false and ends in the "no list"
        // failure.
        if (peek() != '}') {
            do {
                std::string key = string();
                expect(':');
                if (key == name) {
                    found = true;
                    out = objects();
                } else {
                    skipValue();
                }
            } while (accept(','));
        }
        expect('}');
        if (!found)
            fail("no list \"" + name + "\"");
        return out;
    }

private:
    // Each array element must be an object, or expect('{') throws. Within an object, a repeated
    // key overwrites the earlier value. Nested objects, arrays, numbers and literals are passed
    // over, so an entry keeps only its string fields.
    std::vector<IsoEntry> objects()
    {
        std::vector<IsoEntry> out;
        expect('[');
        if (accept(']'))
            return out;
        do {
            IsoEntry e;
            expect('{');
            if (!accept('}')) {
                do {
                    std::string key = string();
                    expect(':');
                    if (peek() == '"')
                        e[key] = string();
                    else
                        skipValue();
                } while (accept(','));
                expect('}');
            }
            out.push_back(std::move(e));
        } while (accept(','));
        expect(']');
        return out;
    }

    void skipValue()
    {
        // Scalars such as numbers, true, false and null are not checked. They are consumed up to
        // the next comma, closing bracket or whitespace.
        char c = peek();
        if (c == '"') {
            string();
        } else if (c == '{' || c == '[') {
            char close = c == '{' ? '}' : ']';
            ++i_;
            if (accept(close))
                return;
            // Object members read a key and a colon before the value, while arrays read values
            // only. Recursion handles any depth of nesting.
            do {
                if (c == '{') {
                    string();
                    expect(':');
                }
                skipValue();
            } while (accept(','));
            expect(close);
        } else {
            while (i_ < s_.size() && std::string(",}] \t\r\n").find(s_[i_]) == std::string::npos)
                ++i_;
        }
    }

    std::string string()
    {
        expect('"');
        std::string out;
        while (i_ < s_.size() && s_[i_] != '"') {
            char c = s_[i_++];
            if (c != '\\') {
                out += c;
                continue;
            }
            if (i_ >= s_.size())
                fail("unfinished escape");
            char e = s_[i_++];
            switch (e) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'u': appendUtf8(out, hex4()); break;
            default: out += e; break;
            }
        }
        expect('"');
        return out;
    }

    unsigned hex4()
    {
        if (i_ + 4 > s_.size())
            fail("short \\u escape");
        unsigned v = std::stoul(s_.substr(i_, 4), nullptr, 16);
        i_ += 4;
        // A surrogate pair stands for one character beyond the basic plane.
        if (v >= 0xD800 && v < 0xDC00 && s_.compare(i_, 2, "\\u") == 0) {
            i_ += 2;
            unsigned lo = hex4();
            v = 0x10000 + ((v - 0xD800) << 10) + (lo - 0xDC00);
        }
        return v;
    }

    // Encodes one code point as 1 to 4 UTF-8 bytes. For example, 0xE9 is below 0x800 and becomes
    // 0xC3 0xA9.
    static void appendUtf8(std::string& o, unsigned cp)
    {
        if (cp < 0x80) {
            o += char(cp);
        } else if (cp < 0x800) {
            o += char(0xC0 | (cp >> 6));
            o += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            o += char(0xE0 | (cp >> 12));
            o += char(0x80 | ((cp >> 6) & 0x3F));
            o += char(0x80 | (cp & 0x3F));
        } else {
            o += char(0xF0 | (cp >> 18));
            o += char(0x80 | ((cp >> 12) & 0x3F));
            o += char(0x80 | ((cp >> 6) & 0x3F));
            o += char(0x80 | (cp & 0x3F));
        }
    }

    char peek()
    {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\r' || s_[i_] == '\n'))
            ++i_;
        // At the end of the text peek returns '\0', so accept and expect fail with a message
        // instead of reading past s_.
        return i_ < s_.size() ? s_[i_] : '\0';
    }
    bool accept(char c)
    {
        if (peek() != c)
            return false;
        ++i_;
        return true;
    }
    void expect(char c)
    {
        if (!accept(c))
            fail(std::string("expected '") + c + "'");
    }
    [[noreturn]] void fail(const std::string& what)
    {
        // i_ is the offset where parsing stopped, which lets the message point into the file.
        throw std::runtime_error("JSON at byte " + std::to_string(i_) + ": " + what);
    }

    std::string s_;
    size_t i_ = 0;
};

}  // namespace

std::vector<IsoEntry> readIsoList(const std::filesystem::path& file, const std::string& list)
{
    // Binary mode keeps the bytes unchanged, so the offsets in error messages match the file.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    // Any std::exception raised while parsing, including one thrown by std::stoul on bad hex, is
    // rethrown as std::runtime_error with the file name in front.
    try {
        return Reader(text.str()).list(list);
    } catch (const std::exception& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    }
}

}  // namespace zur::dbbuild
