// Record checks of the statements of special tax treatment: the asset exchange (83A163,
// 84A163, 85A163), the income deductions (83A164, 83A169), the applications for tax credits
// and reductions (83A165, 83A166), the carry-over taxation (83A167, 84A167, 85A167), the
// share-gain deferral (83A168, 84A168), the loss carry-back refund (83A170) and the
// disaster-loss credit (83A171), declared with every record check.
#pragma once

#include "checks/RecordChecks.h"
