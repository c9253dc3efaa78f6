// The month count of the tax computation check of the faithful-filing return (A260).
#pragma once

#include <string>

// Months of the period between two yyyymmdd texts, taken in either order: as the business
// year's months count them (UDF_BusinessYearMonths), but 0 for a period that counts below
// zero and for a date that is not a number (an empty one included).
int UDF_MonthCount(const std::string& FromDate, const std::string& ToDate);
