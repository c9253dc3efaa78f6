// Record checks of the surplus of specified foreign corporations (83A249, 84A249), the donation
// receipts issued (83A253), the acquisition completion report (83A252, 84A252), the valuation
// method of currency derivatives (83A254), the credit for foreign-source income (83A255 to
// 85A255), the foreign tax credits (83A256) and the direct, deemed and indirect foreign taxes
// paid (83A257, 84A257, 83A258 to 86A258), declared with every record check.
#pragma once

#include "checks/RecordChecks.h"
