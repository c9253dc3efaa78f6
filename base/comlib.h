// Value checks and formats shared by the checks, the row writers and the windows: dates,
// numbers and amounts as messages show them, code tests, byte cuts and file-name scrambling.
// (The error box and the explanation of a failure live in base/LibBox.h.)
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Process-wide date settings: the separator and the short date format with which date
// texts are read. UDF_LastDay and UDF_PeriodEndDate set the separator to '/', the item
// check of the conversion to '-'; the settings stay in force after the call.
extern char DateSeparator;
extern std::string ShortDateFormat;
// Back to the values at program start (tests).
void UDP_ResetDateSettings();

// 0 valid yyyymmdd; 1 year outside 1800-2200; 2 month outside 01-12; 3 day outside the
// month; 4 not 8 digits; 9 the date library failed. Never raises.
int UDF_ChkDate(std::string_view Date);
// Value as "#,##0" (Decimals 0) or "#,##0.00.." rounded half away from zero; "" for an
// empty Value. Raises EConvertError when Value, without commas and blanks, is no number.
std::string UDF_FormatNum(int Sign, int Decimals, std::string_view Value);
// Signed amount with a comma every three characters; "" for an empty or unreadable value.
std::string UDF_FormatAmt(std::string_view Value);
// Value without commas and blanks.
std::string UDF_DelComma(std::string_view Value);
// True when Value is not empty and every character is 0-9.
bool UDF_IsNumber(std::string_view Value);
// True when the trimmed Value is not empty and every character (untrimmed) is 0-9 or A-Z.
bool UDF_IsAlphaNum(std::string_view Value);
// True for a blank Value; else only letters, digits, "@", ".", "-", "_" and 7 or more
// characters.
bool UDF_ChkEmail(std::string_view Value);
// True when the business-type table holds Code; False for a blank Code. Database errors
// reach the caller.
bool UDF_ChkBusnTpCd(const std::string& Code);
// The trimmed Value cut to at most Len code-page-949 bytes, never splitting a character.
std::string UDF_CutByteLen(std::string_view Value, int Len);
// Pieces of Value of the comma-separated Lengths joined by Separator ("" when Value or
// Lengths is blank or Separator empty). A piece length that is no number raises.
std::string UDF_FormatByLen(std::string_view Value, std::string_view Lengths, std::string_view Separator);
// Number of the last day of the month; -1 when the date is impossible. Sets the date
// separator to '/'.
int UDF_LastDay(int Year, int Month);
// yyyymmdd of the last day of a period of Months months beginning on Date (yyyymmdd).
// Sets the separator '/' and the short date format "YYYY/MM/DD". Raises EConvertError
// for an invalid Date.
std::string UDF_PeriodEndDate(std::string_view Date, int Months);
// Value without its fraction, read back from its shortest 15-digit text.
double UDF_TruncFloat(double Value);
// The trimmed Value right-aligned in Width characters, blanks replaced by Fill.
std::string UDF_PadStr(std::string_view Value, int Width, char Fill);
// Name scrambled with Key: same length, every "." kept, other characters from the
// file-name alphabet.
std::string UDF_MakeFileName(std::string_view Name, std::string_view Key);

namespace zur {

// The 38 characters of scrambled file names, in their fixed order.
extern const std::string_view FileNameAlphabet;

// Reads a date text by the short date format's order (year, month, day) and the current
// separator: four-digit year, one- or two-digit month and day. Raises EConvertError for a
// text that is not a calendar date.
struct TDate {
    int year;
    int month;
    int day;
};
TDate StrToDate(std::string_view text);
bool isLeapYear(int year);
int daysInMonth(int year, int month);

}  // namespace zur
