// The checks over the work tables: the totals of each file, and the check across the two files
// of one business.
#pragma once

#include <string>

namespace stock {

// Totals of the X file (bnak1989 to bnak1991) and of the Y file (bnak1992 to bnak1994), in the
// single-period or per-period variant; True when no rule failed.
bool UDF_SumCheck40(const std::string& Prefix);
bool UDF_SumCheck41(const std::string& Prefix);

// The X and Y files against each other: transferred shares per shareholder, a Y file without
// transfers, transfer dates inside the X file's business year. True when no rule failed.
bool UDF_RelCheck();

// True when A is empty, otherwise when A equals B.
bool UDF_NullOrEqual(const std::string& A, const std::string& B);
// True when A or B is empty, otherwise when A sorts before B (byte order).
bool UDF_NullOrLess(const std::string& A, const std::string& B);

}  // namespace stock
