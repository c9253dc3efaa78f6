// Record checks of the allocation of head-office expenses (83A155, 84A155), the foreign
// related parties and international transactions (83A156, 83A157), the interest paid to
// foreign controlling shareholders (83A158), the taxes paid at source (83A159, 83A160), the
// credit computation (1) (83A161), the branch retained income (83A162), the asset exchange
// (83A163, 84A163, 85A163), the income deductions (83A164, 83A169), the carry-over taxation
// (83A167, 84A167, 85A167), the share-gain deferral (83A168, 84A168), the loss carry-back
// refund (83A170) and the disaster-loss credit (83A171), declared with every record check.
#pragma once

#include "checks/RecordChecks.h"
