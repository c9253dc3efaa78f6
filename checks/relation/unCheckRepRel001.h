// What the two halves of the relation check of form A101 share: the tax computation with its
// rates (unCheckRepRel001Tax.cpp) and the rules against the schedules that feed it
// (unCheckRepRel001Forms.cpp); the interim returns' checks reuse some of these rules.
#pragma once

#include <cstdint>
#include <string>

#include "checks/relation/RelationFrame.h"

namespace rel {

extern const std::string A101;   // "A101(법인세과세표준및세액조정계산서) 서식의 "

// The rules of A101 against the other forms, after the tax computation: A101 is the row of
// bnak1752 and CorpTp the corporation type of A100.
void A101CrossFormRules(TRelCheck& c, const TRow& A101Row, const std::string& CorpTp);

// The one amount of a counterpart form compared with an A101 amount that is above 0.
struct TAgreement {
    const char* a101;        // column of bnak1752
    const char* sql;         // select of the counterpart amount as "amt", after the key condition
    const char* sqlTail;
    const char* missing;     // the message of a missing counterpart row, after the label
    const char* a101Item;    // "소득공제" in "...서식의 소득공제(a)가 "
    const char* particle;    // ")이 " or ")가 "
    const char* counterpart; // "A109(소득공제조정명세서) 서식의 법인_합계-소득공제액("
    const char* ending;      // ")과 일치하지 않습니다."
};


// The agreement of one A101 amount above 0 with its counterpart form: the row of a missing
// counterpart, else the row of a difference.
void agreement(TRelCheck& c, const TRow& A101Row, const TAgreement& t);
// The income adjustments added and deducted (A102), the penalty tax (A133) and the ship
// standard profit (A231).
extern const TAgreement AdjustmentAdded, AdjustmentDeducted, PenaltyTax, ShipProfit;

// The tax withheld at source: a withheld amount needs a statement of withholding (A159 or
// A160), and the statements' totals must add up to it. OnlyWhenWithheld: the totals are
// compared only for an amount withheld and a statement present.
void withholdingRules(TRelCheck& c, const TRow& A101Row, bool OnlyWhenWithheld);

// The net profit of A101 against the income statement's (A116 for a financial corporation,
// else A115), StatementText as stored and StatementNet converted from it.
void netIncomeRule(TRelCheck& c, int64_t A101Net, bool Financial, int64_t StatementNet, const std::string& StatementText);

// The corporation type (CorpTp, of the main return or of the interim header) against the
// registration number of the return: "84" in its fourth and fifth digits is a foreign
// corporation. Rows under the header's form code (83, A100).
void foreignCorporationRules(TRelCheck& c, const std::string& CorpTp);

}  // namespace rel
