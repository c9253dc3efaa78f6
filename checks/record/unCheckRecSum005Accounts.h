// Record checks of the depreciation summary (83A135), the income classification (83A136),
// the income data (83A137), the subsidies received (83A141), the appropriation of retained
// earnings (83A142), the main accounts (B) (83A143) and the capital and reserves adjustment
// (83A144, 84A144), declared with every record check.
#pragma once

#include "checks/RecordChecks.h"
