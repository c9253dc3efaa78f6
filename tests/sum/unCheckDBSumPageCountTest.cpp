// Sheet counts of two parts of a form: rows of the first part against the distinct pages of
// the second, one case per routine and its direction.
#include "checks/DBChecks.h"
#include "tests/sum/SumFixture.h"

namespace {

// One line of the first part per page of first, one of the second part per page of second.
std::vector<TRec> sheets(const std::string& form, std::vector<int> first, std::vector<int> second) {
    std::vector<TRec> records;
    for (int p : first) records.push_back({"83" + form, {{"page", std::to_string(p)}}});
    for (int p : second) records.push_back({"84" + form, {{"page", std::to_string(p)}}});
    return records;
}

class PageCount : public SumCaseTest {};

TEST_P(PageCount, SheetsOfTheTwoParts) { runCase(); }

const std::string Differ = ")가 일치하지 않습니다.";

INSTANTIATE_TEST_SUITE_P(
    Cases, PageCount,
    ::testing::Values(
        TSumCase{"LinesOnTwoPagesAgainstTwoSheets", UDF_DBSum_A193, sheets("A193", {1, 2}, {1, 3, 3}), {}},
        TSumCase{"A193",
                 UDF_DBSum_A193,
                 sheets("A193", {1, 2, 3}, {1, 1, 2}),
                 {"83|A193|A193(현물출자명세서) 서식의 법인사항 페이지 수(3)와 현물출자내역 페이지 수(2" +
                  Differ}},
        TSumCase{"A194FewerAcquisitionSheetsPass", UDF_DBSum_A194, sheets("A194", {1, 2}, {1}), {}},
        TSumCase{
            "A194",
            UDF_DBSum_A194,
            sheets("A194", {1}, {1, 2}),
            {"83|A194|A194(합병법인주식취득명세서) 서식의 합병내역 페이지 수(1)와 합병으로 인한 취득내역 페이지 수(2" +
             Differ}},
        TSumCase{
            "A196",
            UDF_DBSum_A196,
            sheets("A196", {}, {1}),
            {"83|A196|A196(법인청산계획서(28호) 서식의 청산계획 페이지 수(0)와 채무인수(변제)내역 페이지 수(1" +
             Differ}},
        TSumCase{
            "A197",
            UDF_DBSum_A197,
            sheets("A197", {1, 1}, {1}),
            {"83|A197|A197(법인청산계획서(29호)) 서식의 청산계획 페이지 수(2)와 채무감면내역 페이지 수(1" +
             Differ}},
        TSumCase{"A200",
                 UDF_DBSum_A200,
                 sheets("A200", {1}, {}),
                 {"83|A200|A200(수증자산명세서) 서식의 수증법인.증여자 페이지 수(1)와 수증내역 페이지 수(0" +
                  Differ}},
        TSumCase{
            "A202",
            UDF_DBSum_A202,
            sheets("A202", {1}, {1, 2, 2}),
            {"83|A202|A202(채무면제명세서) 서식의 채무면제금융기관 페이지 수(1)와 채무면제내역 페이지 수(2" +
             Differ}}),
    sumCaseName);

}  // namespace
