// The return that the tests of the relation check of form A101 vary: business year 2025, net
// income of 100,000,000 won taxed at 10 %, the income statement agreeing, no schedules.
#pragma once

#include "tests/relation/RelationFixture.h"

inline TRec computation(const Values& over = {}) {
    return {"83A101", with({{"netpl", "100000000"}, {"ass_stdamt2", "100000000"}, {"calcul_tx_rt1_t", "1000"},
                            {"calcul_tx1", "10000000"}, {"bepay_tx_tot", "10000000"}, {"bal_bepay_tx", "10000000"}},
                           over)};
}

inline TRec incomeStatement(const char* expense = "0", const char* net = "100000000") {
    return {"83A115", {{"b_s1amt81", expense}, {"b_s1amt82", net}}};
}

// A100 of kind 30 and type 1, the computation, the income statement (unless left out) and More.
inline std::vector<TRec> a101Return(const Values& over = {}, const std::vector<TRec>& More = {},
                                    const Values& a100 = {}, bool statement = true) {
    std::vector<TRec> r = {{"83A100", with({{"corp_kd_cd", "30"}, {"corp_tp_cd", "1"}}, a100)}, computation(over)};
    if (statement) r.push_back(incomeStatement());
    r.insert(r.end(), More.begin(), More.end());
    return r;
}

const std::string A101Head = "83|A101|A101(법인세과세표준및세액조정계산서) 서식의 ";
const std::string A101Fallback =
    A101Head + "서식간 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";
