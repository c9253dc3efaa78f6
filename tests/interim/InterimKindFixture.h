// The record-check fixture for cases of one interim record kind at a time: the kind K, its
// prefix P() and the rows in the notation of the rule tables.
#pragma once

#include <string>

#include "tests/checks/record/RecordChecksFixture.h"

class InterimKindTest : public KindChecksTest {
protected:
    void use(const std::string& kind) { K = kind; }
    // Prefix + Cn + ending; prefix + Cn(shown) + ending; Cn(shown).
    std::string row(int n, const std::string& ending) { return E(n, ending); }
    std::string row(int n, const std::string& shown, const std::string& ending) { return VM(n, shown, ending); }
    std::string cv(int n, const std::string& shown) { return X(n, shown); }
};
