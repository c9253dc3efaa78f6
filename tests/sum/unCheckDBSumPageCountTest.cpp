// Sheet counts of two parts of a form: rows of the first part against the distinct pages of
// the second, one case per routine and its direction.
#include "checks/DBChecks.h"
#include "tests/sum/SumFixture.h"

namespace {

struct Case {
    const char* name;
    bool (*check)(int&, const std::string&, const TKeys&);
    const char* form;
    std::vector<int> firstPages;    // one line of the first part each
    std::vector<int> secondPages;   // one line of the second part each
    Rows rows;
};

std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }

class PageCount : public SumCaseTest<Case> {};

TEST_P(PageCount, SheetsOfTheTwoParts) {
    const Case& c = GetParam();
    std::vector<TRec> records;
    for (int p : c.firstPages) records.push_back({std::string("83") + c.form, {{"page", std::to_string(p)}}});
    for (int p : c.secondPages) records.push_back({std::string("84") + c.form, {{"page", std::to_string(p)}}});
    const TKeys keys = store(records);
    EXPECT_EQ(check(c.check, keys), c.rows.empty());
    EXPECT_EQ(errorRows(), c.rows);
}

const std::string Differ = ")가 일치하지 않습니다.";

INSTANTIATE_TEST_SUITE_P(
    Cases, PageCount,
    ::testing::Values(
        Case{"LinesOnTwoPagesAgainstTwoSheets", UDF_DBSum_A193, "A193", {1, 2}, {1, 3, 3}, {}},
        Case{"A193", UDF_DBSum_A193, "A193", {1, 2, 3}, {1, 1, 2},
             {"83|A193|A193(현물출자명세서) 서식의 법인사항 페이지 수(3)와 현물출자내역 페이지 수(2" + Differ}},
        Case{"A194FewerAcquisitionSheetsPass", UDF_DBSum_A194, "A194", {1, 2}, {1}, {}},
        Case{"A194", UDF_DBSum_A194, "A194", {1}, {1, 2},
             {"83|A194|A194(합병법인주식취득명세서) 서식의 합병내역 페이지 수(1)와 합병으로 인한 취득내역 페이지 수(2" +
              Differ}},
        Case{"A196", UDF_DBSum_A196, "A196", {}, {1},
             {"83|A196|A196(법인청산계획서(28호) 서식의 청산계획 페이지 수(0)와 채무인수(변제)내역 페이지 수(1" + Differ}},
        Case{"A197", UDF_DBSum_A197, "A197", {1, 1}, {1},
             {"83|A197|A197(법인청산계획서(29호)) 서식의 청산계획 페이지 수(2)와 채무감면내역 페이지 수(1" + Differ}},
        Case{"A200", UDF_DBSum_A200, "A200", {1}, {},
             {"83|A200|A200(수증자산명세서) 서식의 수증법인.증여자 페이지 수(1)와 수증내역 페이지 수(0" + Differ}},
        Case{"A202", UDF_DBSum_A202, "A202", {1}, {1, 2, 2},
             {"83|A202|A202(채무면제명세서) 서식의 채무면제금융기관 페이지 수(1)와 채무면제내역 페이지 수(2" + Differ}}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace
