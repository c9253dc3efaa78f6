// Record checks of the return headers, the main return, the tax computation, the income
// adjustments, the special rural development tax, the non-profit return and the minimum tax
// (UDF_RecSum_81A100 to UDF_RecSum_83A140, declared with every record check).
#pragma once

#include "checks/RecordChecks.h"
