// Record-check cases that work on one record kind at a time: the kind, its message prefix,
// and its rows and items in the notation of the rule tables.
#pragma once

#include <string>

#include "tests/checks/record/RecordChecksFixture.h"

class OneKindChecksTest : public RecordChecksTest {
protected:
    void use(const std::string& kind) {
        K = kind;
        P = prefix(kind);
    }
    // Prefix + Cn + ending; prefix + Cn(shown) + ending; Cn(shown).
    std::string row(int n, const std::string& ending) { return P + C(K, n) + ending; }
    std::string row(int n, const std::string& shown, const std::string& ending) { return P + CV(K, n, shown) + ending; }
    std::string cv(int n, const std::string& shown) { return CV(K, n, shown); }

    std::string K, P;
};
