// stockcheck's data-module routines: cutting a line into StockFields, the work-table inserts
// and deletion, and the numbered entries of the error list.
#pragma once

#include <string>

namespace stock {

// Finds the kind of Line (CP949 bytes, without line end), checks its length in bytes and
// cuts it into StockFields; True when the line was cut. A kind that does not exist, a length
// outside the kind's limits or bytes that are not CP949 add one entry (Prefix + "\r\n\t" +
// the reason) and give False.
bool UDF_GetDocElement(const std::string& Prefix, const std::string& Line);

// Insert the current StockFields as one row of the kind's work table; True on success. A
// failure (a number field that is not a whole number, a database error) adds the line
// Prefix + "저장(<table>) 중 예외적인 오류가 발생했습니다. " + the request to report, without
// number.
bool UDF_Insert40A(const std::string& Prefix);
bool UDF_Insert40B(const std::string& Prefix);
bool UDF_Insert40C(const std::string& Prefix);
bool UDF_Insert41A(const std::string& Prefix);
bool UDF_Insert41B(const std::string& Prefix);
bool UDF_Insert41C(const std::string& Prefix);

// Empties the six work tables in one transaction; False (after the error box) when a delete
// failed, and then no table was emptied.
bool UDF_DeleteData();

// Adds one numbered entry "\r\n" + ErrCount + "   " + Msg to the error list.
bool UDF_InsertErrData(const std::string& Msg);

// Ending of the messages that ask the person to report a failure to the authority.
extern const std::string ReportRequest;   // "다온원으로 통보한 후 조치를 받으시기 바랍니다."

}  // namespace stock
