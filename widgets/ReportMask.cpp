// Display masks of the print forms.
#include "widgets/ReportMask.h"

#include <algorithm>
#include <cctype>

namespace zur::report {
namespace {

bool isNumberMask(std::string_view mask) {
    // "###,##0" is a number mask; "####-##-##" is not, because of its '-'.
    return !mask.empty() && mask.find_first_not_of("#0,.") == std::string_view::npos;
}

// Splits "[-+]digits[.digits]" (surrounding blanks allowed) into its parts; false when the
// text is not such a number.
bool splitNumber(std::string_view v, bool& negative, std::string& whole, std::string& frac) {
    while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
    while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
    negative = false;
    if (!v.empty() && (v.front() == '-' || v.front() == '+')) {
        negative = v.front() == '-';
        v.remove_prefix(1);
    }
    const auto dot = v.find('.');
    whole = std::string(v.substr(0, dot));
    frac = dot == std::string_view::npos ? std::string() : std::string(v.substr(dot + 1));
    auto digits = [](const std::string& s) {
        return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
    };
    // "12." gives whole "12" and an empty fraction and is accepted; ".", "-" and an empty text
    // have no digits at all and are rejected.
    if (whole.empty() && frac.empty()) return false;
    return digits(whole) && digits(frac);
}

// Adds one to a string of decimal digits.
void incrementDigits(std::string& d) {
    // Carries from the right: "199" becomes "200", and "99" runs out of digits and becomes "100"
    // through the insert below.
    for (auto i = d.size(); i-- > 0;) {
        if (d[i] != '9') {
            ++d[i];
            return;
        }
        d[i] = '0';
    }
    d.insert(d.begin(), '1');
}

std::string formatNumber(std::string_view value, std::string_view mask) {
    bool negative = false;
    std::string whole, frac;
    if (!splitNumber(value, negative, whole, frac)) return std::string(value);

    const auto dot = mask.find('.');
    const std::string_view intMask = mask.substr(0, dot);
    // Every mask character after the point counts as a decimal, whatever it is.
    const size_t decimals = dot == std::string_view::npos ? 0 : mask.size() - dot - 1;
    const bool grouping = intMask.find(',') != std::string_view::npos;
    const size_t minInt = static_cast<size_t>(std::count(intMask.begin(), intMask.end(), '0'));

    // Round the fraction to the mask's decimals on the digit strings, so amounts stay exact.
    std::string digits = whole + frac.substr(0, std::min(frac.size(), decimals));
    digits.append(decimals - std::min(frac.size(), decimals), '0');
    if (frac.size() > decimals && frac[decimals] >= '5') incrementDigits(digits);
    std::string intPart = digits.substr(0, digits.size() - decimals);
    const std::string fracPart = digits.substr(digits.size() - decimals);

    // Leading zeros are stripped, and an all-zero part becomes empty before padding to minInt.
    // Example: value "0.5" with mask "#.#" prints ".5".
    intPart.erase(0, std::min(intPart.find_first_not_of('0'), intPart.size()));
    if (intPart.size() < minInt) intPart.insert(0, minInt - intPart.size(), '0');

    std::string out;
    for (size_t i = 0; i < intPart.size(); ++i) {
        // A comma goes before each digit that has a multiple of three digits after it. Example:
        // "1234567" gets commas at i = 1 and i = 4, giving "1,234,567".
        if (grouping && i > 0 && (intPart.size() - i) % 3 == 0) out += ',';
        out += intPart[i];
    }
    if (decimals > 0) out += '.' + fracPart;
    // The sign is tested on the rounded digits, so "-0.004" with mask "0.00" prints "0.00" with no
    // minus.
    const bool zero = std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; });
    if (negative && !zero) out.insert(0, "-");
    return out;
}

std::string formatPattern(std::string_view value, std::string_view mask) {
    std::string out;
    size_t next = 0;
    for (char m : mask) {
        // Output stops at the first mask character met once the value is used up. "20240115" with
        // "####-##-##" gives "2024-01-15"; "2024" gives "2024"; value characters beyond the last
        // '#' are dropped.
        if (next >= value.size()) break;
        if (m == '#')
            out += value[next++];
        else
            out += m;
    }
    return out;
}

}  // namespace

std::string applyMask(std::string_view value, std::string_view mask) {
    if (mask.empty()) return std::string(value);
    // The number-mask test comes first, so a mask of only '#' such as "####" formats a number
    // instead of acting as a pattern.
    if (isNumberMask(mask)) return formatNumber(value, mask);
    if (mask.find('#') != std::string_view::npos) return formatPattern(value, mask);
    return std::string(value);
}

}  // namespace zur::report
