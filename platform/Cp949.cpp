// CP949 <-> UTF-8 through glibc iconv, with byte counting on the CP949 form.
#include "platform/Cp949.h"

#include <iconv.h>

#include <cerrno>

namespace zur::cp949 {

namespace {

bool allAscii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// One converter per thread and direction, opened on first use.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // The whole input converted, or nullopt at the first sequence that has no mapping or
    // is cut short; nothing is skipped or replaced.
    std::optional<std::string> run(std::string_view in) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string out(in.size() * 3 / 2 + 8, '\0');
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        size_t done = 0;
        while (srcLeft > 0) {
            char* dst = out.data() + done;
            size_t dstLeft = out.size() - done;
            const size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            done = out.size() - dstLeft;
            if (rc != static_cast<size_t>(-1)) break;
            if (errno != E2BIG) return std::nullopt;
            out.resize(out.size() * 2);
        }
        char* dst = out.data() + done;
        size_t dstLeft = out.size() - done;
        if (iconv(cd_, nullptr, nullptr, &dst, &dstLeft) == static_cast<size_t>(-1)) return std::nullopt;
        out.resize(out.size() - dstLeft);
        return out;
    }

private:
    iconv_t cd_;
};

// Length of the UTF-8 sequence that starts with byte c; 1 for a byte that starts none.
size_t seqLen(std::string_view s, size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    if (i + n > s.size()) return 1;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

}  // namespace

std::optional<std::string> fromUtf8(std::string_view utf8) {
    if (allAscii(utf8)) return std::string(utf8);
    thread_local Converter c("CP949", "UTF-8");
    return c.run(utf8);
}

std::optional<std::string> toUtf8(std::string_view bytes) {
    if (allAscii(bytes)) return std::string(bytes);
    thread_local Converter c("UTF-8", "CP949");
    return c.run(bytes);
}

// Every character outside ASCII takes two bytes in CP949, so the count needs no table.
size_t byteLength(std::string_view utf8) {
    size_t n = 0;
    for (size_t i = 0; i < utf8.size();) {
        const size_t len = seqLen(utf8, i);
        n += static_cast<unsigned char>(utf8[i]) < 0x80 ? 1 : 2;
        i += len;
    }
    return n;
}

std::string cutBytes(std::string_view utf8, size_t n) {
    size_t bytes = 0;
    size_t i = 0;
    while (i < utf8.size()) {
        const size_t w = static_cast<unsigned char>(utf8[i]) < 0x80 ? 1 : 2;
        if (bytes + w > n) break;
        bytes += w;
        i += seqLen(utf8, i);
    }
    return std::string(utf8.substr(0, i));
}

std::string_view slice(std::string_view bytes, size_t pos, size_t len) {
    if (pos >= bytes.size()) return {};
    return bytes.substr(pos, len);
}

bool isValid(std::string_view bytes) { return toUtf8(bytes).has_value(); }

}  // namespace zur::cp949
