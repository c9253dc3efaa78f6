// Serial numbers of the lines of multi-line forms: the six-character serial and the totals
// line.
#pragma once

namespace rec {

class TRecCheck;

// A six-character serial: the trimmed value is not empty and 6 characters long, and the
// untrimmed value is all digits (UDF_IsNumber); with Positive also above 0. Length6 asks only
// for the length; Digits4Positive is the four-character sub-serial, all digits and above 0.
enum class SerialKind { Digits6, Digits6Positive, Length6, Digits4Positive };
bool serialOk(const TRecCheck& r, int n, SerialKind kind);
// The serial rule of a line: a serial that is not of its kind gets the row
// Cn(Vn) + CheckReul.
void serialRule(TRecCheck& r, int n, SerialKind kind = SerialKind::Digits6);
// The totals line of a multi-line form holds "999999" in its serial item (untrimmed).
bool isTotalsLine(const TRecCheck& r, int serialItem);
// A detail line: the trimmed serial item is not "999999".
bool detailLine(const TRecCheck& r, int serialItem);
// The head of a line of a part kept by sheets: item 2 the sheet number (digitsRule) and item 3
// the line's serial (serialRule of kind). True for a detail line.
bool sheetLine(TRecCheck& r, SerialKind kind);

}  // namespace rec
