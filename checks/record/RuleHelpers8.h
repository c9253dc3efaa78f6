// Rule shapes of the credit summaries, expense and deduction statements and the overseas
// statements: amounts that count as 0 when empty, sums whose terms may be such amounts,
// upper bounds of the form "x <= y + z" and the overseas investment number.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "checks/record/RecordFrame.h"
#include "checks/record/RuleHelpers.h"

namespace rec8 {

// Zn: the trimmed value, or "0" when it is empty, as a 64-bit whole number (raises for
// any other text that is not a number).
int64_t Z(const rec::TRecCheck& r, int n);
// NZn: UDF_FormatNum of that text ("0" for an empty item).
std::string NZ(const rec::TRecCheck& r, int n);

// One item of a sum whose items may count as 0 when empty. zeroEmpty: the value is Zn
// instead of Wn. showNZ: the message shows NZn instead of Nn (an empty Nn shows "").
struct ZTerm {
    ZTerm(int n, bool subtract = false, bool zeroEmpty = false, bool showNZ = false)
        : item(n), minus(subtract), zero(zeroEmpty), nz(showNZ) {}
    int item;
    bool minus;
    bool zero;
    bool nz;
};
inline ZTerm zt(int n) { return ZTerm(n, false, true, false); }     // Zn, shown Nn
inline ZTerm znz(int n) { return ZTerm(n, false, true, true); }     // Zn, shown NZn
inline ZTerm sub(int n) { return ZTerm(n, true); }                  // - Wn

// total against the signed sum of terms, exact; on a difference one row:
// Ct(shown) + particle + terms joined by " + " / " - " + ending. True when it held.
bool zSumRule(rec::TRecCheck& r, const ZTerm& total, const std::vector<ZTerm>& terms,
              std::string_view particle, std::string_view ending);

// Upper bound: fails when Wx > Wy + Wz; the row is
// Cx(Nx) + "은 " + Cy(Ny) + " + " + Cz(Nz) + "보다 작거나 같아야 합니다.".
bool upperBoundRule(rec::TRecCheck& r, int x, int y, int z);

// Overseas investment number: all digits, 9 bytes long and its 4th character one of
// `kinds`. The number "99999999" stands for a number the filer does not have.
bool investNoOk(std::string_view value, std::string_view kinds);
// The 4th character of the number ("" when it is shorter).
std::string investNoKind(std::string_view value);
// The investment-number rule of the overseas statements: "99999999" gets the row that sends
// the filer to look the number up; any other number that is not valid for this form gets
// Cn(Vn) + otherForm when its 4th character is one of `otherKinds` (a number of the other
// statement), else Cn(Vn) + notThisForm.
void investNoRule(rec::TRecCheck& r, int n, std::string_view kinds, std::string_view otherKinds,
                  std::string_view otherForm, std::string_view notThisForm);

// Plain decimal digits of a whole number, "-" before a negative one (Dn).
std::string plainDigits(int64_t v);

// Cn + "(" + Vn + ")를 확인하십시오." (the row of a value to look at again).
void checkPlease(rec::TRecCheck& r, int n);
// The serial rule of a line: a serial that is not of its kind gets the checkPlease row.
void serialRule(rec::TRecCheck& r, int n, rec::SerialKind kind = rec::SerialKind::Digits6);

// Codes of the country and currency table, compared with the item as read (bound).
bool knownCountry(const std::string& code);
bool knownCurrency(const std::string& code);

// Operating count of the overseas statements: fails when `now` is not all digits, or the
// previous count + new - closed differs from it (the three are converted only when it is).
void operatingCountRule(rec::TRecCheck& r, int previous, int added, int closed, int now);

// Staff: the employees include the staff sent by the parent, so fails when sent > staff.
// The numbers show as read, or as plain digits when plain is set.
void staffRule(rec::TRecCheck& r, int staff, int sent, bool plain);

}  // namespace rec8
