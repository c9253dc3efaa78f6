// Rates and exact products of the record checks.
#include "checks/record/RuleRates.h"

#include <cstdio>
#include <limits>

#include "checks/record/RecordFrame.h"
#include "checks/record/RuleSums.h"
#include "checks/record/RuleTexts.h"
#include "base/StrictNum.h"
#include "platform/Errors.h"

namespace rec {

int64_t applyRate(int64_t amount, int64_t rate, int impliedDecimals) {
    int64_t den = 100;
    for (int i = 0; i < impliedDecimals; ++i) den = zur::checkedMul(den, 10);
    return zur::mulDivTrunc(amount, rate, den);
}

bool isRegimeRate(int64_t rate, TRateRegime regime) {
    const TRegimeRates rates = UDF_RegimeRates(regime);
    return rate == static_cast<int64_t>(rates.lower * 100) || rate == static_cast<int64_t>(rates.upper * 100);
}

std::string scaledText(int64_t value, int impliedDecimals) {
    const bool neg = value < 0;
    std::string digits = std::to_string(value);
    if (neg) digits.erase(0, 1);
    if (impliedDecimals > 0) {
        const size_t d = size_t(impliedDecimals);
        if (digits.size() <= d) digits.insert(0, d + 1 - digits.size(), '0');
        std::string fraction = digits.substr(digits.size() - d);
        digits.resize(digits.size() - d);
        while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
        if (!fraction.empty()) digits += "." + fraction;
    }
    return (neg && digits != "0") ? "-" + digits : digits;
}

std::string rate(const TRecCheck& r, int n) { return scaledText(r.W(n), 2); }

std::string rateF(const TRecCheck& r, int n) { return shortestText(r.F(n) / 100); }

std::string pointedRate(const TRecCheck& r, int n) { return clip(r.V(n), 1, 3) + "." + clip(r.V(n), 4, 2); }

bool ratioHolds(const TRecCheck& r, int rate, int64_t part, int64_t whole, int64_t tolerance) {
    return withinBand(r.W(rate), zur::mulDivTrunc(part, 10000, whole), -tolerance, tolerance);
}

std::string shortestText(double value) {
    if (value == 0) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    return buf;
}

InstalBand instalBand(int64_t base) {
    if (base <= 10000000) return InstalBand::UpTo10M;
    if (base <= 20000000) return InstalBand::UpTo20M;
    return InstalBand::Over20M;
}

bool instalExceeds(int64_t base, int64_t instalment) {
    switch (instalBand(base)) {
        case InstalBand::UpTo10M: return instalment != 0;
        case InstalBand::UpTo20M: return instalment > base - 10000000;
        case InstalBand::Over20M: break;
    }
    return instalment > base / 2;
}

namespace {

__extension__ typedef __int128 int128;

// num / den cut towards zero (den > 0), as a 64-bit value.
int64_t truncTo64(int128 num, int128 den) {
    const int128 q = num / den;   // C++ division cuts towards zero
    if (q > std::numeric_limits<int64_t>::max() || q < std::numeric_limits<int64_t>::min())
        throw zur::EIntOverflow("interest bound out of range");
    return static_cast<int64_t>(q);
}

}  // namespace

InterestBand interestBand(int64_t amount, int64_t rate7, int64_t days) {
    constexpr int128 scale = 10000000;   // seven implied decimals of the daily rate
    const int128 ar = int128(amount) * rate7;
    // |amount| and |rate| below 2^63 each: the product fits; the days factor may not.
    const int128 limit = (int128(1) << 126) / (days == 0 ? 1 : (days < 0 ? -int128(days) : int128(days)));
    if ((ar < 0 ? -ar : ar) > limit) throw zur::EIntOverflow("interest out of range");
    const int128 x = ar * days;   // x * scale
    const int128 band = int128(10000) * scale;
    return {truncTo64(x - band, scale), truncTo64(x + band, scale)};
}

}  // namespace rec
