// Program-wide values of the stock verifier beside the shared ones of core/comvar.h: the line
// being verified, its cut fields and the error list of the run.
#pragma once

#include <string>
#include <vector>

namespace stock {

// Record kind (character 1) and data type (characters 2 and 3) of the line being verified.
extern std::string CurRecKind;
extern std::string CurDataType;

// The fields of the line being verified, each cut by its width and stripped of trailing
// blanks (leading blanks stay), in UTF-8.
extern std::vector<std::string> StockFields;

// Numbered entries written in the current run.
extern int ErrCount;

// The text of the error list: lines joined by "\r\n", each added line appended as the
// window's list adds it (a numbered entry begins with its own line break, so it shows as a
// blank line followed by the number and the message).
extern std::string ErrorList;

// Adds one line to the error list.
void UDP_AddErrLine(const std::string& Line);

// The shared values reset (core/comvar.h) with stockcheck's own version as ProgVer, and the
// values above emptied. Called at program start and by tests.
void UDP_ResetStockVars();

}  // namespace stock
