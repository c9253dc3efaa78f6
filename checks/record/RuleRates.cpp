// Rates and ratios of the record checks.
#include "checks/record/RuleRates.h"

#include "checks/record/RecordFrame.h"
#include "checks/record/RuleSums.h"
#include "checks/record/RuleTexts.h"
#include "base/StrictNum.h"
#include "platform/Errors.h"

namespace rec {

// Each regime rate is multiplied by 100 and cut to an integer before the exact comparison, so the
// caller's rate must be in hundredths: 1500 for 15.
bool isRegimeRate(int64_t rate, TRateRegime regime) {
    const TRegimeRates rates = UDF_RegimeRates(regime);
    return rate == static_cast<int64_t>(rates.lower * 100) || rate == static_cast<int64_t>(rates.upper * 100);
}

// Works on the digits without the sign. The digits are zero-padded so there is a whole part, then
// trailing zeros are dropped from the fraction. Example: -5 at 2 gives "005", then "0" and "05",
// so "-0.05".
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
    // The minus sign is kept off a bare "0". A value of 0 gives "0".
    return (neg && digits != "0") ? "-" + digits : digits;
}

std::string rate(const TRecCheck& r, int n) { return scaledText(r.W(n), 2); }

std::string rateF(const TRecCheck& r, int n) { return shortestText(r.F(n) / 100); }

std::string pointedRate(const TRecCheck& r, int n) { return clip(r.V(n), 1, 3) + "." + clip(r.V(n), 4, 2); }

// Q is cut towards zero. Example: part 1 and whole 3 give 3333.33…, so Q is 3333, and a tolerance
// of 1 accepts 3332 to 3334.
bool ratioHolds(const TRecCheck& r, int rate, zur::Ext part, zur::Ext whole, int64_t tolerance) {
    const int64_t q = (part / whole * zur::Ext(10000)).trunc();
    return withinBand(r.X(rate), q, -tolerance, tolerance);
}

std::string shortestText(long double value) { return zur::ExtToStr(zur::Ext(value)); }

// The bounds are inclusive: a base of exactly 10,000,000 falls in UpTo10M.
InstalBand instalBand(int64_t base) {
    if (base <= 10000000) return InstalBand::UpTo10M;
    if (base <= 20000000) return InstalBand::UpTo20M;
    return InstalBand::Over20M;
}

// Example: a base of 15,000,000 allows 5,000,000. A base of 30,000,001 allows 15,000,000, because
// the integer halving drops the odd unit.
bool instalExceeds(int64_t base, int64_t instalment) {
    switch (instalBand(base)) {
        case InstalBand::UpTo10M: return instalment != 0;
        case InstalBand::UpTo20M: return instalment > base - 10000000;
        case InstalBand::Over20M: break;
    }
    return instalment > base / 2;
}

InterestBand interestBand(zur::Ext amount, zur::Ext rate7, zur::Ext days) {
    // The rate is divided by 10,000,000 before the products are taken, left to right. Changing
    // this order can change the cut bounds.
    const zur::Ext x = amount * (rate7 / zur::Ext(10000000)) * days;
    return {(x - zur::Ext(10000)).trunc(), (x + zur::Ext(10000)).trunc()};
}

}  // namespace rec
