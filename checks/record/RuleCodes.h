// Codes and identification numbers: exact code sets (never a range of first bytes, which
// would accept "10" as a code 1 to 7), texts of digits and letters, the refund banks, the
// codes of the country and currency table, identification numbers and the overseas
// investment number.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace rec {

class TRecCheck;

// True when value equals one of the codes exactly (byte for byte).
bool inSet(std::string_view value, std::initializer_list<std::string_view> codes);
bool inSet(std::string_view value, std::span<const std::string_view> codes);
// True when code is one character from lo to hi. A byte-wise range would also let longer
// texts through that sort between the bounds ("10" between "1" and "7"); such a text is no
// code of the form.
bool singleCodeIn(std::string_view code, char lo, char hi);

// True when every byte of value is 0-9 (and, with capitals, also A-Z; with letters also
// a-z); false for "".
bool allDigits(std::string_view value);
bool allDigitsOrCapitals(std::string_view value);
bool allDigitsOrLetters(std::string_view value);

// Digits only: the row Cn(Vn) + CheckReul when the trimmed value is not all digits.
void digitsRule(TRecCheck& r, int n);

// A code that must be given: Cn + notEntered when the trimmed value is empty, otherwise
// Cn(Vn) + notValid when it is none of codes; at most one row. True when the rule held.
bool codeRule(TRecCheck& r, int n, std::string_view notEntered, std::initializer_list<std::string_view> codes,
              std::string_view notValid);
// The code rule that names the item only: Cn + InputError when the trimmed value is none of
// codes (an empty value is none). True when the rule held.
bool codeEntryRule(TRecCheck& r, int n, std::initializer_list<std::string_view> codes);

// A registration number of `len` digits: the trimmed value is all digits and `len` CP949
// bytes long, the length counted on the trimmed value or on the value as cut.
enum class LengthOf { Trimmed, AsCut };
bool regNoOk(const TRecCheck& r, int n, size_t len, LengthOf lengthOf);
// The registration number that must be given: Cn + notEntered when the trimmed value is
// empty, otherwise Cn(Vn) + CheckReul when it is not regNoOk. True when the rule held.
bool regNoRule(TRecCheck& r, int n, std::string_view notEntered, size_t len, LengthOf lengthOf);

// The 27 codes of the banks that take tax refunds.
bool isRefundBank(std::string_view code);

// Codes of the country and currency table bnak1850 (country_cd_corp, curr_cd_corp) and of
// the country table bnak1995 (country_cd), compared with the code as given (bound), read
// afresh on the data module's Qry_Select.
bool knownCountry(const std::string& code);
bool knownCurrency(const std::string& code);
bool knownCountryCode(const std::string& code);
// The lookup rule of a code item: the trimmed value n looked up with `known`; no row gives
// Cn(Vn) + CheckReul + tail (the forms of the foreign statements add the line's serial).
bool lookupRule(TRecCheck& r, int n, bool (*known)(const std::string&), std::string_view tail = "");

// A code looked up that must be given: Cn + notEntered when the trimmed value is empty, else
// lookupRule. True when the rule held.
bool givenLookup(TRecCheck& r, int n, std::string_view notEntered, bool (*known)(const std::string&));
// A business-type code that must be given: Cn + notEntered when the trimmed value is empty,
// else Cn(Vn) + noCode when UDF_ChkBusnTpCd does not know the value. True when the rule held.
bool busnTpRule(TRecCheck& r, int n, std::string_view notEntered, std::string_view noCode);
// True when value sorts before lo or after hi, byte by byte: a range of two-digit codes that
// refuses "5" (after "10") and lets "011" through.
bool sortsOutside(std::string_view value, std::string_view lo, std::string_view hi);

// An identification number of capital letters and digits: Cn + NotEnteredGa when it is
// empty, else, for any other character, Cn(Vn) + SignsNotAllowed.
void idRule(TRecCheck& r, int n);

// Overseas investment number: all digits, 9 bytes long and its 4th character one of
// `kinds`. The number "99999999" stands for a number the filer does not have.
bool investNoOk(std::string_view value, std::string_view kinds);
// The 4th character of the number ("" when it is shorter).
std::string investNoKind(std::string_view value);
// The investment-number rule of the overseas statements: "99999999" gets the row that sends
// the filer to look the number up; any other number that is not valid for this form gets
// Cn(Vn) + otherForm when its 4th character is one of `otherKinds` (a number of the other
// statement), else Cn(Vn) + notThisForm.
void investNoRule(TRecCheck& r, int n, std::string_view kinds, std::string_view otherKinds,
                  std::string_view otherForm, std::string_view notThisForm);

}  // namespace rec
