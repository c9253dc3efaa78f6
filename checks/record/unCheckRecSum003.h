// Record checks of the statement of adjusted revenue (83A111, 84A111, 85A111), the related-
// party transactions (83A124, 84A124), the overseas subsidiaries (83A125, 84A125, 85A125,
// 83A126), the overseas branches (83A128), donations (83A129), the computer system (83A130)
// and the special depreciation application (83A173), declared with every record check.
#pragma once

#include "checks/RecordChecks.h"
