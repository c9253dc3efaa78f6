// Record checks of the allocation of head-office expenses (83A155, 84A155), the foreign
// related parties and international transactions (83A156, 83A157), the interest paid to
// foreign controlling shareholders (83A158), the taxes paid at source (83A159, 83A160), the
// credit computation (1) (83A161) and the branch retained income (83A162), declared with
// every record check.
#pragma once

#include "checks/RecordChecks.h"
