// Record checks of the applications for tax credits (83A165) and tax reductions (83A166),
// declared with every record check.
#pragma once

#include "checks/RecordChecks.h"
