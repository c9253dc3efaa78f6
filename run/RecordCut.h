// Record cutting and item checks: a line is cut into the items of its layout by byte
// positions of its code-page-949 form, the return key grows, the line length and every
// item's type, mandatory mark and date are tested, and every broken rule is an error row.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/comdef.h"

// The state of the line being converted, which the conversion driver holds for the run.
struct TRecordCut {
    std::string CurLine;           // the line as read: code page 949 bytes
    std::string CurRecCode;        // record code of the line
    std::string CurDocCode;        // document code of the line
    std::string NuriloId;          // the confirmed user ID (UTF-8)
    TTransField TransField;        // layout of the line's kind; the cut fills field_value
    TKeys KeyList;                 // the current return's key; the driver clears it at a header
    std::string ErrInsertSQLText;  // the error-row INSERT of the current return
};

// Cuts Cut.CurLine into Cut.TransField.field_value, extends the key list, rebuilds the
// error-row INSERT and tests the line length and the items. True when no rule failed.
//
// A return header that fails here is stored by the driver with the serial numbers "9999";
// so that its error rows belong to that stored row, a failing header gets "9999" as its
// rtn_serial_no and serial_no (in field_value and in KeyList) before its rows are written.
bool UDF_RecordCheck(TRecordCut& Cut, const std::string& MsgPrefix, int LineNo, int& ErrSeq);

// An integer item that passed the item check (a decimal number) but is not a whole number
// ("1.0", "0e5", twenty digits) cannot be stored: one type-error row for each such item
// cut from the line, and False. The driver asks before it stores a record that passed its
// checks, so that such a record is refused with the item's row. Wholes, when given, gets
// each item's number where it read one (the rest stay empty), for the store to take.
bool UDF_ChkWholeItems(const TRecordCut& Cut, const std::string& MsgPrefix, int LineNo, int& ErrSeq,
                       TWholeItems* Wholes = nullptr);

// One error row and False when the line's length in bytes differs from the RecLenTable
// length of its kind; True for a kind without a row.
bool UDF_ChkLineLen(const std::string& Line, int LineNo, int& ErrSeq, const std::string& MsgPrefix,
                    const std::string& ErrInsertSQL, const std::string& RecCode, const std::string& DocCode);

// The value of an item as the store writes it, which is also its value in the key list: an
// integer item (type "I") as the whole number it spells ("0001" and "+1" give "1"), any
// other item as cut. std::nullopt for an integer that is no whole number ("1.00"): the
// record check refuses such an item in a key item and in a header.
std::optional<std::string> UDF_StoredKeyValue(const std::string& Type, const std::string& Value);

// The return key a header line holds, as the run stores it: one "name=value" line per key
// item that Layout (the line's header kind) cuts from it, in the layout's order, except the
// user ID, which an output file's header holds as it was confirmed, cut to its width.
// std::nullopt when the line is too short or an item cannot be read as the store would.
std::optional<TKeys> UDF_KeyOfHeader(std::string_view Line, const TTransField& Layout);
// The text and date items of a header line other than its key (the trade name, the
// representative, the dates), as (column, value) the store takes them; std::nullopt as above.
std::optional<std::vector<std::pair<std::string, std::string>>> UDF_TextOfHeader(std::string_view Line,
                                                                                  const TTransField& Layout);

// True when Value is a number whose last character is a digit or Allowed.
bool UDF_IsNumField(const std::string& Value, const std::string& Allowed);

// Bytes of a line as a message shows them: the text of code page 949 bytes, with every
// byte that cannot be shown (a control byte, a byte that is not code page 949) as '?'.
std::string UDF_ShownBytes(std::string_view Bytes);

// The document name of the kind from RecLenTable; "" when it has no row.
std::string UDF_GetDocName(const std::string& RecCode, const std::string& DocCode);
