// Record checks of the liquidation plans, the donated assets, the transfer gains, the debt
// forgiveness, the investment-loss reserve, the use of the head-office disposal proceeds and
// the gains on the transfer of land (83A196 to 84A205), declared with every record check.
#pragma once

#include "checks/RecordChecks.h"
