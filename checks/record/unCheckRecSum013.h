// Record checks of the tax-haven judgement (83A216), the foreign investors (83A217, 84A217),
// the adjustment team (83A218, 84A218), the remittances of expenses (83A219), the credit for
// accounting that departed from the facts (83A220, 84A220), the credit for filing payment
// statements electronically (83A222) and the cultural-business reserve (83A223, 84A223),
// declared with every record check.
#pragma once

#include "checks/RecordChecks.h"
