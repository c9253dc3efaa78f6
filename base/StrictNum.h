// Strict number conversions and checked whole-number arithmetic: a text that is not a
// number of the wanted kind, an overflow or a division by zero raises, never wraps.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "platform/Errors.h"

namespace zur {

// Whole numbers: optional leading blanks, an optional sign, decimal digits and nothing
// after them. Anything else, or a value outside the type, raises EConvertError.
int32_t StrToInt(std::string_view s);
int64_t StrToInt64(std::string_view s);

// Decimal numbers: optional blanks around, an optional sign, digits with an optional
// decimal point (at least one digit), an optional exponent. "." is the decimal point;
// thousands separators, inf and nan are rejected. Raises EConvertError.
double StrToFloat(std::string_view s);
// True when StrToFloat takes the text; most texts are told without converting them.
bool IsFloatText(std::string_view s);
// The grammar of StrToFloat alone, whatever the magnitude: on success body holds the number
// without blanks and sign, with a digit before a leading point, and neg its sign.
bool ScanDecimalText(std::string_view s, std::string& body, bool& neg);

// The checked operations of one integer type:
// the result, or EIntOverflow with What where it would wrap.
template <typename T>
T addOrRaise(T a, T b, const char* What) {
    T r;
    if (__builtin_add_overflow(a, b, &r)) throw EIntOverflow(What);
    return r;
}
template <typename T>
T subOrRaise(T a, T b, const char* What) {
    T r;
    if (__builtin_sub_overflow(a, b, &r)) throw EIntOverflow(What);
    return r;
}
template <typename T>
T mulOrRaise(T a, T b, const char* What) {
    T r;
    if (__builtin_mul_overflow(a, b, &r)) throw EIntOverflow(What);
    return r;
}
// v as the narrower type T, or EIntOverflow with What where it lies outside T.
template <typename T, typename Wide>
T narrowOrRaise(Wide v, const char* What) {
    if (v < Wide(std::numeric_limits<T>::min()) || v > Wide(std::numeric_limits<T>::max()))
        throw EIntOverflow(What);
    return static_cast<T>(v);
}

// 64-bit arithmetic that raises EIntOverflow on overflow and EDivByZero on a zero divisor.
int64_t checkedAdd(int64_t a, int64_t b);
int64_t checkedSub(int64_t a, int64_t b);
int64_t checkedMul(int64_t a, int64_t b);
int64_t checkedDiv(int64_t a, int64_t b);  // quotient cut towards zero
int32_t checkedToInt32(int64_t v);         // EIntOverflow outside 32 bits

// a * num / den computed exactly with a 128-bit intermediate and cut towards zero, for a
// rule that asks for exact decimals. A rule that computes in floating point uses the
// extended arithmetic of base/ExtNum.h instead.
// Raises EDivByZero for den 0 and EIntOverflow when the quotient leaves 64 bits.
int64_t mulDivTrunc(int64_t a, int64_t num, int64_t den);

// Floating-point division that raises EDivByZero for a zero divisor and EMathError for a
// result that is not finite, so that no inf or NaN ever reaches a comparison.
double checkedFDiv(double a, double b);

}  // namespace zur
