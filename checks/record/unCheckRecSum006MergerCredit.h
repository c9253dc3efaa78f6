// Record checks of the statement of merger (83A147, 84A147), the transfer gain on an asset
// exchange (83A148, 84A148), the statement of tax-credit adjustment (3) (83A149, 84A149),
// the computation of additional tax payable (83A150, 84A150, 85A150), the summary of
// reductions subject to the rural-development tax (83A151) and the SME review sheet (83A152),
// declared with every record check.
#pragma once

#include "checks/RecordChecks.h"
