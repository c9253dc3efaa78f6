// The record dispatch: one constant table per kind of return and the entry that runs the
// record check of a record's kind.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/comdef.h"

extern const TCheckRecordSum RecSumList[248];    // regular annual return (DocSelMode 0)
extern const TCheckRecordSum RecSumList101[3];   // interim, previous-year basis (1)
extern const TCheckRecordSum RecSumList201[24];  // interim, own computation (any other)

// The check of the first entry of the mode's table whose code equals Key, or nullptr.
TRecordCheckFunc UDF_FindRecSum(int Mode, std::string_view Key);

// Runs the record check of Rec's kind from the table of DocSelMode and returns its result.
// A kind the table does not name writes one row (without MsgPrefix) and gives False.
bool UDF_CheckRecSum(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                     const TTransField& Rec, const TKeys& Keys);
