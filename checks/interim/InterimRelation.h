// What the relation checks of the two interim returns share: the computation part of the
// return (bnak1852) against the return header.
#pragma once

#include <string>

#include "checks/relation/RelationFrame.h"

namespace interim {

// The corporation type against the registration number, the main business code, and the
// interim period, which starts with the business year and ends before it. Form, the return
// kind ("A250" or "A350"), names the rows. Returns the row of the computation part, every
// column (empty without one).
rel::TRow headerRelationRules(rel::TRelCheck& c, const std::string& Form);

}  // namespace interim
