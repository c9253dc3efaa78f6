// Record checks of the income adjustments by account (83A240, 83A241), the dividends received
// (83A242, 84A242), the deemed interest on provisional payments (83A243 to 88A243), the
// interest on borrowings for non-business property (83A244, 84A244), the transaction-price
// adjustment (83A245, 84A245), the interest paid to foreign controlling shareholders (83A246),
// the withholding-tax adjustment (83A247, 84A247) and the retained income of specified foreign
// corporations (83A248), declared with every record check.
#pragma once

#include "checks/RecordChecks.h"
