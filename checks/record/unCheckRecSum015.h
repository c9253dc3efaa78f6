// Record checks of the scope of the tax-haven adjustment (83A235 to 84A237) and the
// arm's-length price methods for intangible assets (83A238, 84A238) and for services (83A239,
// 84A239), declared with every record check.
#pragma once

#include "checks/RecordChecks.h"
