// Record checks of the reduction computation (83A153, 84A153, 85A153), the exemption on fees
// for imported technology (83A154) and the combined standard balance sheets (83A172, 84A172,
// 85A172), declared with every record check.
#pragma once

#include "checks/RecordChecks.h"
