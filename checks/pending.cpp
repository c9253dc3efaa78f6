// Check routines whose families are not built yet: each answers True until its family
// lands. A family moves its routines into its own unit by deleting their lines here.
#include "checks/DBChecks.h"
#include "checks/RecordChecks.h"

// Record checks, forms A100 to A173.

// Record checks, forms A174 to A263.

// Record checks of the interim prepayment returns.
bool UDF_RecSum201_83A112(int, int&, const std::string&, const std::string&, const TTransField&, const TKeys&) { return true; }
bool UDF_RecSum201_83A113(int, int&, const std::string&, const std::string&, const TTransField&, const TKeys&) { return true; }
bool UDF_RecSum201_83A114(int, int&, const std::string&, const std::string&, const TTransField&, const TKeys&) { return true; }
bool UDF_RecSum201_83A115(int, int&, const std::string&, const std::string&, const TTransField&, const TKeys&) { return true; }
bool UDF_RecSum201_83A116(int, int&, const std::string&, const std::string&, const TTransField&, const TKeys&) { return true; }

// ---- Database-pass placeholders (sum and relation checks) below this line ----
// Each answers True and writes nothing until its family replaces it.
bool UDF_DBSum201_A350(int&, const std::string&, const TKeys&) { return true; }
bool UDF_RepRel_A250(int&, const std::string&, const TKeys&) { return true; }
bool UDF_RepRel_A350(int&, const std::string&, const TKeys&) { return true; }
bool UDF_RepRel201_A101(int&, const std::string&, const TKeys&) { return true; }
bool UDF_RepRel201_A112(int&, const std::string&, const TKeys&) { return true; }
bool UDF_RepRel201_A115(int&, const std::string&, const TKeys&) { return true; }
bool UDF_RepRel201_A116(int&, const std::string&, const TKeys&) { return true; }
bool UDF_RepRel201_A140(int&, const std::string&, const TKeys&) { return true; }
