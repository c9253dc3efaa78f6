// Record checks of the relocation plan, the financial-restructuring and self-rescue plans and
// their reports, the contributions in kind, the acquisition of shares of the merging
// corporation and the transfer of a corporation (83A186 to 85A195), declared with every record
// check.
#pragma once

#include "checks/RecordChecks.h"
