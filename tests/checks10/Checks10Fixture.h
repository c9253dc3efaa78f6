// Fixture of the share, merger, credit and additional-tax record-check tests: the item-number
// fixture of the statement checks with "Cn(v)" texts and change entries of the capital form.
#pragma once

#include <string>
#include <vector>

#include "tests/checks8/Checks8Fixture.h"

class Checks10Test : public Checks8Test {
protected:
    static std::string cv(const std::vector<std::string>& C, int n, const std::string& v) { return C[n] + "(" + v + ")"; }
    // The registration number of the return every case belongs to.
    static std::string busnid() { return "1248100998"; }
};

// Items of entry k (1 to 10) of the capital changes: date, cause, kind, shares, face value,
// issue price and capital change.
inline Items entry(Items base, int k, const std::string& d, const std::string& c, const std::string& s,
                   const std::string& q, const std::string& f, const std::string& p, const std::string& a) {
    const int first = 7 * k + 11;
    const std::string v[7] = {d, c, s, q, f, p, a};
    for (int i = 0; i < 7; ++i) base[first + i] = v[i];
    return base;
}
