// Record checks of the use of the cultural-business reserve (83A224, 84A224), the shipping
// companies' special tax base (83A225, 83A226, 83A231), the income deduction of personal
// companies (83A227), the own-purpose reserve (83A228), the honest-filer credit (83A229,
// 83A230), related-party transactions (83A232), the tax-haven adjustment (83A233) and the
// revenue bank account (83A234), declared with every record check.
#pragma once

#include "checks/RecordChecks.h"
