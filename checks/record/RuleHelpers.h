// The rule helpers of the record checks, all of them, with the record frame they work on.
// Each concern has its header; a unit may include only those it uses.
#pragma once

#include "checks/record/RecordFrame.h"
#include "checks/record/RuleCodes.h"
#include "checks/record/RuleMandatory.h"
#include "checks/record/RuleRates.h"
#include "checks/record/RuleReads.h"
#include "checks/record/RuleSerials.h"
#include "checks/record/RuleSums.h"
#include "checks/record/RuleTexts.h"
