// The record checks of the stock files. Each reads StockFields of the current line, adds one
// error entry P + message per broken rule and returns True when no rule failed; an exception
// (a number field that is not a number) ends the check with one entry and False.
#pragma once

#include <string>

namespace stock {

// The holdings-change file (X, data type 40).
bool UDF_RecCheck40A(const std::string& P);
bool UDF_RecCheck40B(const std::string& P);
bool UDF_RecCheck40C(const std::string& P);

// The share-transfer file (Y, data type 41).
bool UDF_RecCheck41A(const std::string& P);
bool UDF_RecCheck41B(const std::string& P);
bool UDF_RecCheck41C(const std::string& P);

}  // namespace stock
