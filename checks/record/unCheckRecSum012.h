// Record checks of the relocation reductions (83A206 to 84A207), the exemptions of farming
// and fishing association corporations (83A208, 83A209), the treasury-stock loss reserve
// (83A210, 84A210), the special-depreciation assets (83A211 to 83A213), the debt-equity swap
// (83A214, 84A214) and the arm's-length price method (83A215, 84A215), declared with every
// record check.
#pragma once

#include "checks/RecordChecks.h"
