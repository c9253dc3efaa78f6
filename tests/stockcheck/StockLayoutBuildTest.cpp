// The database builder takes the stock layouts: their rules and the work tables they make.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/TestRoot.h"
#include "tools/dbbuild/Build.h"

namespace fs = std::filesystem;

namespace {

// Builds the database from a fresh copy of the source data in which the first occurrence of `from`
// in the stock layout 41.tsv is replaced by `to`. An empty `from` builds the layouts as shipped.
// The returned text holds each reported problem on its own line, and is empty when the build is
// clean.
std::string built(const std::string& from, const std::string& to, fs::path* out = nullptr) {
    // The static root is shared by every call; because the data folder is removed and copied
    // again, each build starts from the shipped files.
    static TestRoot root;
    const fs::path dir = root.root() / "data";
    fs::remove_all(dir);
    fs::copy(TestRoot::sourceDir() / "data", dir, fs::copy_options::recursive);
    const fs::path file = dir / "layouts" / "stock" / "41.tsv";
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    std::string text = s.str();
    if (!from.empty()) text.replace(text.find(from), from.size(), to);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    zur::dbbuild::Options o;
    o.dataDir = dir;
    o.outFile = root.root() / "built.db";
    // The database version is fixed, so the build does not depend on anything outside the test.
    o.dbVersion = "00022";
    if (out) *out = o.outFile;
    std::string problems;
    for (const auto& p : zur::dbbuild::build(o)) problems += p + "\n";
    return problems;
}

}  // namespace

TEST(StockLayoutBuild, RulesOfTheStockKinds) {
    // The unedited layouts must build without a single problem.
    EXPECT_EQ(built("", ""), "");
    // Each row makes one edit and names one expected problem. For example, making trns_stk_cnt 12
    // wide instead of 13 brings the C41 widths to 111, below the kind's minimum of 112.
    const std::pair<std::pair<const char*, const char*>, const char*> cases[] = {
        {{"trns_stk_cnt\t13\tI", "trns_stk_cnt\t12\tI"}, "C41: the widths add up to 111, the minimum length of the kind is 112"},
        {{"trns_stk_cnt\t13\tI", "trns_stk_cnt\t13\tF"}, "C41 item trns_stk_cnt: a stock field is S (text) or I (whole number)"},
        {{"stock\tC41\tbnak1994\t112\t200", "stock\tC41\tbnak1994\t112\t100"}, "C41: the lengths '112' to '100'"},
        {{"stock\tC41\tbnak1994", "stock\tB41\tbnak1994"}, "B41: the stock kind is defined twice"},
        {{"taker_nm\t40\tS", "seqno\t40\tS"}, "C41 item seqno: the field id occurs twice in the kind"},
    };
    for (const auto& [edit, problem] : cases) {
        const std::string got = built(edit.first, edit.second);
        // A substring match is used because one edit may produce further problem lines.
        EXPECT_NE(got.find(problem), std::string::npos) << problem << "\n" << got;
    }
}
