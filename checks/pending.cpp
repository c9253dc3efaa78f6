// Check routines whose families are not built yet: each answers True until its family
// lands. A family moves its routines into its own unit by deleting their lines here.
#include "checks/DBChecks.h"
#include "checks/RecordChecks.h"

// Record checks, forms A100 to A173.

// Record checks, forms A174 to A263.

// Record checks of the interim prepayment returns.

// ---- Database-pass placeholders (sum and relation checks) below this line ----
// Each answers True and writes nothing until its family replaces it.
