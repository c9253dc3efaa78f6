// Record checks of the adjustment of the valuation gain on a merger or division (83A145) and
// the statement of physical division (83A146, 84A146), declared with every record check.
#pragma once

#include "checks/RecordChecks.h"
