// Record checks of the standard balance sheets (83A112, 83A113, 83A114), the standard income
// statements (83A115, 83A116) and the cost statements (83A117 to 83A121, 83A123), declared
// with every record check.
#pragma once

#include "checks/RecordChecks.h"
