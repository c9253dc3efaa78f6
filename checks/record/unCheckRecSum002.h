// Record checks of the summaries of tax credits and reductions (83A106, 83A107), the
// special-expense and income-deduction statements (83A108, 83A109) and the statement of
// main accounts (83A110), declared with every record check.
#pragma once

#include "checks/RecordChecks.h"
