// What the two halves of the relation check of form A101 share: the tax computation with its
// rates (unCheckRepRel001Tax.cpp) and the rules against the schedules that feed it
// (unCheckRepRel001Forms.cpp).
#pragma once

#include <string>

#include "checks/relation/RelationFrame.h"

namespace rel {

extern const std::string A101;   // "A101(법인세과세표준및세액조정계산서) 서식의 "

// The rules of A101 against the other forms, after the tax computation: A101 is the row of
// bnak1752 and CorpTp the corporation type of A100.
void A101CrossFormRules(TRelCheck& c, const TRow& A101Row, const std::string& CorpTp);

}  // namespace rel
