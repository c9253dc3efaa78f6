// Record checks of the depreciation and valuation-method reports (83A176, 84A176, 83A177),
// the SME-support deductions (83A178), the promissory-note credit (83A179, 84A179), the
// business-loss reserve (83A180, 84A180), the research and development costs (83A181,
// 84A181), the ship acquisition statement (83A182, 84A182), the social-overhead-capital
// reserve (83A183, 84A183, 83A184) and the relocation completion report (83A185, 84A185),
// declared with every record check.
#pragma once

#include "checks/RecordChecks.h"
