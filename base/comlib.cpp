// Value checks and formats shared by the checks, the row writers and the windows.
#include "base/comlib.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "base/StrictNum.h"
#include "base/diverDB.h"
#include "platform/Cp949.h"
#include "platform/Errors.h"
#include "platform/Text.h"

// Process-wide and read by zur::StrToDate on every call, so a value set by one caller stays in
// force for the next: UDF_LastDay and UDF_PeriodEndDate leave '/' and "YYYY/MM/DD" behind them.
char DateSeparator = '-';
std::string ShortDateFormat = "yyyy-MM-dd";

void UDP_ResetDateSettings() {
    DateSeparator = '-';
    ShortDateFormat = "yyyy-MM-dd";
}

namespace zur {

const std::string_view FileNameAlphabet = "q7w2e9r4t1y8u3i6o0p5a_s-dfghjklzxcvbnm";

// Gregorian rule: 2000 and 2024 are leap years, 1900 is not.
bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Month must be 1 to 12, because it indexes the table directly; callers check the range before
// calling.
int daysInMonth(int year, int month) {
    static constexpr int len[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && isLeapYear(year)) return 29;
    return len[month - 1];
}

// The text is split at every DateSeparator, and it must give exactly three pieces of 1 to 4 digits
// each. So "2024-3-5" with '-' passes the split, while "2024-03-05-" gives four pieces and raises.
TDate StrToDate(std::string_view text) {
    auto bad = [&]() -> TDate { throw EConvertError("'" + std::string(text) + "' is not a valid date"); };
    std::vector<std::string_view> parts;
    size_t from = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == DateSeparator) {
            parts.push_back(text.substr(from, i - from));
            from = i + 1;
        }
    }
    if (parts.size() != 3) return bad();
    int vals[3];
    for (int k = 0; k < 3; ++k) {
        const auto p = parts[size_t(k)];
        if (p.empty() || p.size() > 4) return bad();
        for (char c : p)
            if (c < '0' || c > '9') return bad();
        vals[k] = StrToInt(p);
    }
    // The order of year, month and day follows the short date format.
    int order[3] = {0, 1, 2};  // indexes of year, month, day
    {
        // Letters of the format are folded to lower case and a repeated letter collapses into one.
        // "yyyy-MM-dd" gives "ymd" and "dd.MM.yyyy" gives "dmy", so year is piece 2 and day is
        // piece 0. Any other count of letters keeps year, month, day.
        std::string letters;
        for (char c : ShortDateFormat) {
            const char l = char(c | 0x20);
            if ((l == 'y' || l == 'm' || l == 'd') && (letters.empty() || letters.back() != l)) letters += l;
        }
        if (letters.size() == 3) {
            for (int k = 0; k < 3; ++k) {
                if (letters[size_t(k)] == 'y') order[0] = k;
                if (letters[size_t(k)] == 'm') order[1] = k;
                if (letters[size_t(k)] == 'd') order[2] = k;
            }
        }
    }
    // Only here is the year held to four digits and month and day to at most two, once their
    // places are known from the format.
    if (parts[size_t(order[0])].size() != 4 || parts[size_t(order[1])].size() > 2 ||
        parts[size_t(order[2])].size() > 2)
        return bad();
    TDate d{vals[order[0]], vals[order[1]], vals[order[2]]};
    if (d.year < 1 || d.month < 1 || d.month > 12 || d.day < 1 || d.day > daysInMonth(d.year, d.month))
        return bad();
    return d;
}

}  // namespace zur

namespace {

// UTF-8 code points of s, each as its own string.
std::vector<std::string_view> utf8Chars(std::string_view s) {
    std::vector<std::string_view> out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // A lead byte gives the sequence length. A byte that is no valid lead, such as a stray
        // continuation byte, counts as one character. A sequence cut short at the end of the text
        // is taken as the remaining bytes.
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        if (i + n > s.size()) n = s.size() - i;
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

std::string groupThousands(std::string_view digits) {
    std::string out;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        // A comma goes before each digit whose remaining count, itself included, is a multiple of
        // three: "1234567" becomes "1,234,567".
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

}  // namespace

int UDF_ChkDate(std::string_view Date) {
    if (Date.size() != 8 || !UDF_IsNumber(Date)) return 4;
    const std::string_view year = Date.substr(0, 4), month = Date.substr(4, 2), day = Date.substr(6, 2);
    // All three parts are compared as texts. This matches their numeric order only because the
    // length-and-digit test above fixes their widths.
    if (year < "1800" || year > "2200") return 1;
    if (month > "12" || month < "01") return 2;
    const int len = zur::daysInMonth(zur::StrToInt(year), zur::StrToInt(month));
    char lenText[3];
    std::snprintf(lenText, sizeof lenText, "%02d", len);
    // The month's length is written as two digits and compared as text: for "20240230", February
    // 2024 has 29 days and "30" > "29", so the result is 3.
    if (day > std::string_view(lenText) || day < "01") return 3;
    return 0;
}

std::string UDF_FormatNum(int Sign, int Decimals, std::string_view Value) {
    if (Value.empty()) return "";
    const std::string text = UDF_DelComma(Value);
    zur::StrToFloat(text);  // raises for anything that is not a number
    if (Decimals < 0) Decimals = 0;

    // Exact decimal rounding on the digits of the text: value = 0.digits x 10^point.
    std::string_view t = text;
    bool neg = false;
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
        neg = t[0] == '-';
        t.remove_prefix(1);
    }
    std::string digits;
    long point = 0;
    bool seenPoint = false;
    size_t i = 0;
    for (; i < t.size() && t[i] != 'e' && t[i] != 'E'; ++i) {
        if (t[i] == '.') {
            seenPoint = true;
            continue;
        }
        digits += t[i];
        if (!seenPoint) ++point;
    }
    // An exponent shifts point, so "1.5e3" becomes digits "15" with point 4, and with Decimals 0
    // it is padded to "1500".
    if (i < t.size()) point += zur::StrToInt(t.substr(i + 1)[0] == '+' ? t.substr(i + 2) : t.substr(i + 1));
    // Drop leading zeros.
    size_t lead = 0;
    while (lead < digits.size() && digits[lead] == '0') ++lead, --point;
    digits.erase(0, lead);
    if (digits.empty()) point = 0;

    // Integer part and fraction of Decimals digits, rounded half away from zero.
    std::string intPart, frac;
    const long keep = point + Decimals;  // digits kept from the front
    std::string kept;
    bool roundUp = false;
    // When keep is negative, the value is below half of the last kept place: "0.0004" with 2
    // decimals has point -3 and keep -1, so kept stays empty and pads to "0.00".
    if (keep >= 0) {
        kept = digits.substr(0, size_t(std::min<long>(keep, long(digits.size()))));
        if (long(digits.size()) > keep) roundUp = digits[size_t(keep)] >= '5';
        kept.append(size_t(std::max<long>(0, keep - long(kept.size()))), '0');
    }
    // A carry through all nines adds a leading 1: "999.5" with Decimals 0 keeps "999", which
    // becomes "000" and then "1000", shown as "1,000".
    if (roundUp) {
        long k = long(kept.size()) - 1;
        while (k >= 0 && kept[size_t(k)] == '9') kept[size_t(k--)] = '0';
        if (k >= 0)
            ++kept[size_t(k)];
        else {
            kept.insert(kept.begin(), '1');
            ++point;
        }
    }
    // kept now holds the number x 10^Decimals as whole digits.
    if (long(kept.size()) < Decimals + 1) kept.insert(0, size_t(Decimals + 1 - long(kept.size())), '0');
    intPart = kept.substr(0, kept.size() - size_t(Decimals));
    frac = kept.substr(kept.size() - size_t(Decimals));
    size_t nz = 0;
    while (nz + 1 < intPart.size() && intPart[nz] == '0') ++nz;
    intPart.erase(0, nz);
    // A value that rounds to zero loses its sign, so "-0.001" with 2 decimals shows "0.00", not
    // "-0.00".
    const bool zero = intPart == "0" && frac.find_first_not_of('0') == std::string::npos;
    std::string out = (neg && !zero) ? "-" : "";
    out += groupThousands(intPart);
    if (Decimals > 0) out += "." + frac;
    (void)Sign;
    return out;
}

std::string UDF_FormatAmt(std::string_view Value) {
    const std::string text = UDF_DelComma(Value);
    if (text.empty()) return "";
    std::string_view t = text;
    std::string sign;
    if (t[0] == '-') {
        sign = "-";
        t.remove_prefix(1);
    }
    size_t i = 0;
    while (i < t.size() && t[i] == '0') ++i;
    if (i == t.size()) return "0";
    if (t[i] < '1' || t[i] > '9') return "";
    const auto chars = utf8Chars(t.substr(i));
    std::string out;
    // Only the whole part is grouped; a fraction follows as it stands.
    size_t n = 0;
    while (n < chars.size() && chars[n] != ".") ++n;
    // Commas are placed by counting characters, not bytes, and only before the first ".", so a
    // fraction is never grouped.
    for (size_t k = 0; k < chars.size(); ++k) {
        if (k > 0 && k < n && (n - k) % 3 == 0) out += ',';
        out += chars[k];
    }
    return sign + out;
}

std::string UDF_DelComma(std::string_view Value) {
    std::string out;
    for (char c : Value)
        if (c != ',' && c != ' ') out += c;
    return out;
}

bool UDF_IsNumber(std::string_view Value) {
    if (Value.empty()) return false;
    for (char c : Value)
        if (c < '0' || c > '9') return false;
    return true;
}

bool UDF_IsAlphaNum(std::string_view Value) {
    if (zur::trim(Value).empty()) return false;
    // Only upper-case letters pass. Because the characters are tested untrimmed, any blank,
    // leading, trailing or inside, fails too.
    for (char c : Value)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))) return false;
    return true;
}

bool UDF_ChkEmail(std::string_view Value) {
    if (zur::trim(Value).empty()) return true;
    for (char c : Value) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '@' || c == '.' || c == '-' || c == '_';
        if (!ok) return false;
    }
    // The minimum of 7 counts bytes. The test does not look at where or how often "@" appears.
    return Value.size() >= 7;
}

bool UDF_ChkBusnTpCd(const std::string& Code) {
    if (zur::trim(Code).empty()) return false;
    // Uses the shared query object DataModule1.Qry_Select2 and replaces its SQL, so a caller must
    // not hold that query open across this call.
    zur::Query& q = DataModule1.Qry_Select2;
    q.setSql("select count(*) as cnt from bnak1851 where main_busntp_cd = :code");
    q.setText("code", Code);
    q.open();
    const bool found = q.fieldInt64("cnt") > 0;
    q.close();
    return found;
}

std::string UDF_CutByteLen(std::string_view Value, int Len) {
    const std::string v = zur::trim(Value);
    if (Len <= 0) return "";
    // A value shorter than Len bytes comes back whole. Otherwise cp949::cutBytes decides the cut,
    // at most Len bytes.
    if (zur::cp949::byteLength(v) < size_t(Len)) return v;
    return zur::cp949::cutBytes(v, size_t(Len));
}

// Worked example: "1234567890" with "3,2,5" and "-" gives "123-45-67890". Characters past the last
// length are dropped. A short Value still gets every separator, with empty pieces after it, and an
// empty length piece counts as 0.
std::string UDF_FormatByLen(std::string_view Value, std::string_view Lengths, std::string_view Separator) {
    if (zur::trim(Value).empty() || Separator.empty() || zur::trim(Lengths).empty()) return "";
    std::vector<int> lens;
    size_t from = 0;
    for (size_t i = 0; i <= Lengths.size(); ++i) {
        if (i == Lengths.size() || Lengths[i] == ',') {
            const std::string piece = zur::trim(Lengths.substr(from, i - from));
            lens.push_back(piece.empty() ? 0 : zur::StrToInt(piece));
            from = i + 1;
        }
    }
    const auto chars = utf8Chars(Value);
    std::string out;
    size_t pos = 0;
    for (size_t k = 0; k < lens.size(); ++k) {
        if (k > 0) out += Separator;
        for (int n = 0; n < lens[k] && pos < chars.size(); ++n) out += chars[pos++];
    }
    return out;
}

int UDF_LastDay(int Year, int Month) {
    DateSeparator = '/';
    // The first day of the next month, one day back: month 0 thus ends on 31 December of
    // the year before, as the date library reads it.
    int y = Year, m = Month + 1;
    if (m == 13) {
        m = 1;
        ++y;
    }
    if (m < 1 || m > 12 || y < 1 || y > 9999) return -1;
    // Worked example: Year 2024, Month 2 gives m 3 and 29 days. Month 12 becomes January of the
    // next year, and it and Month 0 return 31 without a table lookup, except that the year worked
    // out as 1 or less gives -1.
    if (m == 1) return y > 1 ? 31 : -1;
    return zur::daysInMonth(y, m - 1);
}

std::string UDF_PeriodEndDate(std::string_view Date, int Months) {
    DateSeparator = '/';
    ShortDateFormat = "YYYY/MM/DD";
    auto piece = [&](size_t pos, size_t len) {
        return pos < Date.size() ? Date.substr(pos, len) : std::string_view();
    };
    const int y = zur::StrToInt(piece(0, 4));
    const int m = zur::StrToInt(piece(4, 2));
    const int d = zur::StrToInt(piece(6, 2));
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > zur::daysInMonth(y, m))
        throw zur::EConvertError("'" + std::string(Date) + "' is not a valid date");
    // Days are counted from a fixed origin so that "one day back" crosses months and years.
    auto toDays = [](int yy, int mm, int dd) {
        const int a = (14 - mm) / 12, y2 = yy + 4800 - a, m2 = mm + 12 * a - 3;
        return long(dd) + (153 * m2 + 2) / 5 + 365L * y2 + y2 / 4 - y2 / 100 + y2 / 400 - 32045;
    };
    auto fromDays = [](long jdn, int& yy, int& mm, int& dd) {
        const long a = jdn + 32044, b = (4 * a + 3) / 146097, c = a - 146097 * b / 4;
        const long d2 = (4 * c + 3) / 1461, e = c - 1461 * d2 / 4, m2 = (5 * e + 2) / 153;
        dd = int(e - (153 * m2 + 2) / 5 + 1);
        mm = int(m2 + 3 - 12 * (m2 / 10));
        yy = int(100 * b + d2 - 4800 + m2 / 10);
    };
    auto addMonths = [](int yy, int mm, long add, int& oy, int& om) {
        const long total = long(yy) * 12 + (mm - 1) + add;
        oy = int(total / 12);
        om = int(total % 12) + 1;
    };
    long end;
    int ey, em, ed;
    // A start on a month's last day aims for the last day of the month Months later, then steps
    // one day back only when that month is at least as long. For example, 20240131 with Months 12
    // gives 20250130, but with Months 1 it gives 20240229.
    if (d == zur::daysInMonth(y, m)) {
        addMonths(y, m, long(Months) + 1, ey, em);
        end = toDays(ey, em, 1) - 1;
        fromDays(end, ey, em, ed);
        if (d <= ed) --end;
    } else {
        addMonths(y, m, Months, ey, em);
        if (ey < 1 || ey > 9999) throw zur::EConvertError("Invalid argument to date encode");
        ed = std::min(d, zur::daysInMonth(ey, em));
        end = toDays(ey, em, ed);
        if (ed == d) --end;
    }
    fromDays(end, ey, em, ed);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", ey, em, ed);
    return buf;
}

double UDF_TruncFloat(double Value) {
    if (Value == 0) return 0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", Value);
    const std::string text = buf;
    // A text with an exponent ("1.5e+15", "1.5e-07") has no whole part before its point:
    // cut such values directly, so that 1.5e-7 never reads back as 1.
    if (text.find('e') != std::string::npos) return std::trunc(Value);
    // A text without a point is already whole. Otherwise the whole part is read back: 123.7 gives
    // "123", so 123, and -0.5 gives "-0", so a zero.
    const size_t dot = text.find('.');
    if (dot == std::string::npos) return Value;
    const std::string head = text.substr(0, dot);
    if (head.empty() || head == "-" || head == "+") return 0;
    return zur::StrToFloat(head);
}

std::string UDF_PadStr(std::string_view Value, int Width, char Fill) {
    std::string v = zur::trim(Value);
    // Width counts code points. Blanks already inside the trimmed value are replaced by Fill as
    // well: "12" with Width 5 and Fill '0' gives "00012". A value longer than Width is kept whole.
    const long len = long(utf8Chars(v).size());
    if (len < Width) v.insert(0, size_t(Width - len), ' ');
    if (Fill != ' ')
        for (char& c : v)
            if (c == ' ') c = Fill;
    return v;
}

// Works byte by byte. p is the 1-based place of the lower-cased byte in the alphabet, or 0 when
// absent. The key byte at position i, modulo the key length, shifts it. The sum minus 1, taken
// modulo the alphabet length and kept non-negative, picks the output character. With an empty Key,
// an alphabet character maps to itself in lower case and any other byte maps to the alphabet's
// last character.
std::string UDF_MakeFileName(std::string_view Name, std::string_view Key) {
    const auto& abc = zur::FileNameAlphabet;
    const long n = long(abc.size());
    std::string out;
    out.reserve(Name.size());
    for (size_t i = 0; i < Name.size(); ++i) {
        const char c = Name[i];
        if (c == '.') {
            out += '.';
            continue;
        }
        const char lower = (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
        const size_t at = abc.find(lower);
        const long p = at == std::string_view::npos ? 0 : long(at) + 1;
        const long k = Key.empty() ? 0 : long(static_cast<unsigned char>(Key[i % Key.size()]));
        out += abc[size_t((((k + p - 1) % n) + n) % n)];
    }
    return out;
}
