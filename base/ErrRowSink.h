// Where the error rows of the record cutting, the record dispatcher and the record checks
// go: the data module's UDF_InsertErrData, or a writer a test installs to capture them.
#pragma once

#include <functional>
#include <string>

using TErrRowWriter =
    std::function<bool(int LineNo, int& ErrSeq, const std::string& DataGb, const std::string& DocumCd,
                       const std::string& InsertSQL, const std::string& ErrTp, const std::string& ErrMsg)>;

// Writes one error row with the arguments of UDF_InsertErrData through the writer in force.
bool UDF_WriteErrRow(int LineNo, int& ErrSeq, const std::string& DataGb, const std::string& DocumCd,
                     const std::string& InsertSQL, const std::string& ErrTp, const std::string& ErrMsg);

// Installs a writer; an empty one restores UDF_InsertErrData.
void setErrRowWriter(TErrRowWriter writer);
