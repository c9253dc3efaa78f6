// Record checks of the statement of changes in shareholdings (83A131, 84A131, 85A131), the
// statement of share transfers (83A132, 84A132, 85A132), the computation of penalty taxes
// (83A133, 84A133) and the statement of revenue adjustment (83A134, 84A134, 85A134),
// declared with every record check.
#pragma once

#include "checks/RecordChecks.h"
