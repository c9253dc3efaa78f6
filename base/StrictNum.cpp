// Strict number conversions and checked whole-number arithmetic.
#include "base/StrictNum.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "platform/Errors.h"

namespace zur {

namespace {

__extension__ typedef __int128 int128;

[[noreturn]] void notInteger(std::string_view s) {
    throw EConvertError("'" + std::string(s) + "' is not a valid integer value");
}

constexpr uint64_t High = 0xF0F0F0F0F0F0F0F0ULL, Zeros = 0x3030303030303030ULL;

// The eight bytes at p, the first in the lowest byte.
uint64_t eightBytes(const char* p) {
    uint64_t v;
    std::memcpy(&v, p, 8);
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
    return v;
}

// Every byte in 0x30..0x3F, and none above 0x39 (adding 6 leaves 0x3? below 0x3A only).
bool allDigits(uint64_t v) { return (v & High) == Zeros && ((v + 0x0606060606060606ULL) & High) == Zeros; }

// Eight ASCII digits at p, the first the most significant, as their value; false when a
// byte is no digit.
bool eightDigits(const char* p, uint64_t& out) {
    uint64_t v = eightBytes(p);
    if (!allDigits(v)) return false;
    v -= Zeros;
    v = v * 10 + (v >> 8);  // pairs of digits
    constexpr uint64_t Pairs = 0x000000FF000000FFULL;
    v = ((v & Pairs) * (100 + (1000000ULL << 32)) + ((v >> 16) & Pairs) * (1 + (10000ULL << 32))) >> 32;
    out = static_cast<uint32_t>(v);
    return true;
}

// Parses [blanks][sign]digits into a magnitude with overflow detection against limit.
template <typename T>
T parseWhole(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        neg = s[i] == '-';
        ++i;
    }
    if (i == s.size()) notInteger(s);
    // Leading zeros add nothing (stored amounts are filled with them): passed eight at a time.
    while (s.size() - i >= 8 && eightBytes(s.data() + i) == Zeros) i += 8;
    while (i < s.size() && s[i] == '0') ++i;
    using U = std::make_unsigned_t<T>;
    // Digits fewer than the type can always hold need no overflow test (most amounts).
    if (s.size() - i < size_t(std::numeric_limits<T>::digits10)) {
        U v = 0;
        for (; s.size() - i >= 8; i += 8) {
            uint64_t e;
            if (!eightDigits(s.data() + i, e)) notInteger(s);
            v = static_cast<U>(v * 100000000u + e);
        }
        for (; i < s.size(); ++i) {
            const char c = s[i];
            if (c < '0' || c > '9') notInteger(s);
            v = v * 10 + U(c - '0');
        }
        return neg ? T(-T(v)) : T(v);
    }
    const U limit = neg ? U(std::numeric_limits<T>::max()) + 1 : U(std::numeric_limits<T>::max());
    U v = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c < '0' || c > '9') notInteger(s);
        const U d = U(c - '0');
        if (v > (limit - d) / 10) notInteger(s);
        v = v * 10 + d;
    }
    if (neg) return v == 0 ? T(0) : T(-T(v - 1) - 1);
    return T(v);
}

}  // namespace

int32_t StrToInt(std::string_view s) { return parseWhole<int32_t>(s); }
int64_t StrToInt64(std::string_view s) { return parseWhole<int64_t>(s); }

namespace {

// A decimal text: [blanks][sign]digits[.digits][e[sign]digits][blanks] with a digit before
// or after the point.
struct TFloatText {
    std::string_view body;  // from the first digit or point
    bool neg = false;
    bool exponent = false;
    size_t digits = 0;
};

bool scanFloat(std::string_view s, TFloatText& f) {
    size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    const std::string_view t = s.substr(b, e - b);
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        f.neg = t[i] == '-';
        ++i;
    }
    const size_t start = i;
    for (; t.size() - i >= 8 && allDigits(eightBytes(t.data() + i)); i += 8) f.digits += 8;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++f.digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++f.digits;
    }
    if (f.digits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        f.exponent = true;
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        size_t ed = 0;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++ed;
        if (ed == 0) return false;
    }
    f.body = t.substr(start);
    return i == t.size();
}

bool toDouble(const TFloatText& f, double& v) {
    std::string body(f.body);
    if (body.front() == '.') body.insert(body.begin(), '0');
    auto r = std::from_chars(body.data(), body.data() + body.size(), v);
    if (r.ec != std::errc() || r.ptr != body.data() + body.size() || !std::isfinite(v)) return false;
    if (f.neg) v = -v;
    return true;
}

}  // namespace

double StrToFloat(std::string_view s) {
    TFloatText f;
    double v = 0;
    if (!scanFloat(s, f) || !toDouble(f, v))
        throw EConvertError("'" + std::string(s) + "' is not a valid floating point value");
    return v;
}

bool IsFloatText(std::string_view s) {
    TFloatText f;
    if (!scanFloat(s, f)) return false;
    // Without an exponent, a few hundred digits cannot leave the range of a double.
    if (!f.exponent && f.digits < 300) return true;
    double v = 0;
    return toDouble(f, v);
}

bool ScanDecimalText(std::string_view s, std::string& body, bool& neg) {
    TFloatText f;
    if (!scanFloat(s, f)) return false;
    body.assign(f.body);
    if (body.front() == '.') body.insert(body.begin(), '0');
    neg = f.neg;
    return true;
}

int64_t checkedAdd(int64_t a, int64_t b) { return addOrRaise(a, b, "Integer overflow"); }
int64_t checkedSub(int64_t a, int64_t b) { return subOrRaise(a, b, "Integer overflow"); }
int64_t checkedMul(int64_t a, int64_t b) { return mulOrRaise(a, b, "Integer overflow"); }

int64_t checkedDiv(int64_t a, int64_t b) {
    if (b == 0) throw EDivByZero("Division by zero");
    if (a == std::numeric_limits<int64_t>::min() && b == -1) throw EIntOverflow("Integer overflow");
    return a / b;
}

int32_t checkedToInt32(int64_t v) { return narrowOrRaise<int32_t>(v, "Integer overflow"); }

int64_t mulDivTrunc(int64_t a, int64_t num, int64_t den) {
    if (den == 0) throw EDivByZero("Division by zero");
    // |a * num| < 2^126, so the product never overflows 128 bits.
    return narrowOrRaise<int64_t>((int128(a) * num) / den, "Integer overflow");
}

double checkedFDiv(double a, double b) {
    if (b == 0) throw EDivByZero("Floating point division by zero");
    const double r = a / b;
    if (!std::isfinite(r)) throw EMathError("Invalid floating point operation");
    return r;
}

}  // namespace zur
