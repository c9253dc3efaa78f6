// The database builder refuses layouts that break a rule of the data module.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/TestRoot.h"
#include "tools/dbbuild/Build.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file in binary mode, so tabs, line ends and multibyte Hangul come back byte for
// byte and a replaced string can be matched exactly.
std::string readFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Truncates before writing, so a replacement that makes the text shorter leaves no tail of the old
// content behind.
void writeFile(const fs::path& p, const std::string& text)
{
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// A copy of data/ in a temporary root, for one build.
struct DataCopy {
    // Declared before dir and out, because members are initialised in declaration order and both
    // paths are built from root.root().
    TestRoot root;
    fs::path dir = root.root() / "data";
    fs::path out = root.root() / "built.db";

    // Copies only layouts, ref and tables.tsv into the temporary data folder, then overwrites the
    // shipped A263.tsv with kFormFixture; the write must follow the recursive copy or the copy
    // would bring the shipped layout back. The fixture widths 2+4+15+8+271 add up to 300, the line
    // length of kind 83A263.
    DataCopy()
    {
        fs::path src = TestRoot::sourceDir() / "data";
        fs::create_directories(dir);
        fs::copy(src / "layouts", dir / "layouts", fs::copy_options::recursive);
        fs::copy(src / "ref", dir / "ref", fs::copy_options::recursive);
        fs::copy_file(src / "tables.tsv", dir / "tables.tsv");
        writeFile(dir / "layouts" / "A263.tsv", kFormFixture);
    }

    // A form layout of our own in place of the shipped one, so that the cases below do not
    // depend on how the form is laid out.
    static constexpr const char* kFormFixture =
        "errors\tbnak2457\n"
        "kind\t83A263\tbnak2166\t2\n"
        "dat_tp\t2\tS\t-\t자료구분\n"
        "docum_cd\t4\tS\t-\t서식코드\n"
        "gift_amt\t15\tI\t-\t기부금액\n"
        "gift_dt\t8\tD\t-\t기부일자\n"
        "rest\t271\tS\t-\t나머지\n";

    // Replaces the first occurrence of `from` in a file of the copy; fails the test when absent.
    void replace(const std::string& file, const std::string& from, const std::string& to)
    {
        fs::path p = dir / file;
        std::string text = readFile(p);
        size_t at = text.find(from);
        // A fatal assertion in a void helper returns only from this helper, so the calling test
        // still goes on to its build.
        ASSERT_NE(at, std::string::npos) << from << " not in " << file;
        // Only the first match is changed; in the Identifier case "gift_amt" first occurs on the
        // item line of the fixture, so that item's id is the one renamed.
        text.replace(at, from.size(), to);
        writeFile(p, text);
    }

    zur::dbbuild::Problems build()
    {
        zur::dbbuild::Options o;
        o.dataDir = dir;
        o.outFile = out;
        o.dbVersion = "00022";
        return zur::dbbuild::build(o);
    }
};

// Puts one problem on each line, both for failure messages and for the substring search of a case;
// an empty list gives an empty string.
std::string joined(const zur::dbbuild::Problems& problems)
{
    std::string s;
    for (const auto& p : problems)
        s += p + "\n";
    return s;
}

// The fixture layout is in place here too, so this also proves that kFormFixture itself obeys
// every rule of the builder.
TEST(DbBuild, TheShippedDataBuilds)
{
    DataCopy data;
    auto problems = data.build();
    EXPECT_TRUE(problems.empty()) << joined(problems);
    EXPECT_TRUE(fs::exists(data.out));
}

// file is relative to the copied data folder, and from and to are passed unchanged to
// DataCopy::replace.
struct BrokenCase {
    const char* name;
    const char* file;
    const char* from;
    const char* to;
    const char* expected;   // a problem must contain this text
};

// Lets GoogleTest print a failing parameter by its name instead of dumping the struct's raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* os)
{
    *os << c.name;
}

class DbBuildRefuses : public testing::TestWithParam<BrokenCase> {};

// Each case makes exactly one edit, and the build must then report at least one problem, have one
// problem contain the expected text, and write no database file.
TEST_P(DbBuildRefuses, NamingKindAndItem)
{
    const BrokenCase& c = GetParam();
    DataCopy data;
    data.replace(c.file, c.from, c.to);
    auto problems = data.build();
    ASSERT_FALSE(problems.empty()) << c.name;
    EXPECT_NE(joined(problems).find(c.expected), std::string::npos) << joined(problems);
    EXPECT_FALSE(fs::exists(data.out)) << "a broken layout must not leave a database behind";
}

// Worked example for WidthSum: 2+4+15+8+270 = 299 against 300. UserIdColumns inserts a one-byte
// filler before user_id, which pushes it from columns 38–57 to 39–58. ColumnOfTwoTypes adds a
// table line after the keys line of tables.tsv, and KeyWrittenInFormKind renames the last item
// rest to user_id.
const BrokenCase kBroken[] = {
    {"WidthSum", "layouts/A263.tsv", "rest\t271\t", "rest\t270\t",
     "83A263 item rest: the widths add up to 299, the line length of the kind is 300"},
    {"HeaderWidthSum", "layouts/A250.tsv", "agent_busnid\t10\t", "agent_busnid\t11\t",
     "81A250 item agent_busnid: the widths add up to 491, the line length of the kind is 490"},
    {"KeyOrder", "layouts/A100.tsv",
     "resid_busnid\t13\tS\tK\t사업자등록번호\nrtn_tp\t1\tS\tK\t신고구분\n",
     "rtn_tp\t1\tS\tK\t신고구분\nresid_busnid\t13\tS\tK\t사업자등록번호\n",
     "81A100 item rtn_tp: the key items (K) must be"},
    {"MissingKeyMark", "layouts/A260.tsv", "txpayer_tp\t1\tS\tK\t", "txpayer_tp\t1\tS\t-\t",
     "found txtp_cd,ass_yymm_fr,resid_busnid,rtn_tp,rtn_serial_no,serial_no,user_id"},
    {"UserIdColumns", "layouts/A138.tsv", "txpayer_tp\t1\tS\tK\t납세자구분\n",
     "txpayer_tp\t1\tS\tK\t납세자구분\nfiller\t1\tS\t-\t예비\n",
     "81A138 item user_id: user_id takes columns 38 to 57, not 39 to 58"},
    {"DateWidth", "layouts/A263.tsv", "gift_dt\t8\tD", "gift_dt\t7\tD",
     "83A263 item gift_dt: a date is 4, 6 or 8 bytes wide, not 7"},
    {"Type", "layouts/A263.tsv", "gift_amt\t15\tI", "gift_amt\t15\tN",
     "83A263 item gift_amt: type 'N' is none of S, D, I, F"},
    {"Identifier", "layouts/A263.tsv", "gift_amt", "gift-amt",
     "83A263 item gift-amt: the field id is not an identifier"},
    {"TableIdentifier", "layouts/A263.tsv", "bnak2166", "bnak 2166",
     "83A263: table 'bnak 2166' is not an identifier"},
    {"MissingErrorRows", "layouts/A263.tsv", "errors\tbnak2457\n", "",
     "document A263 has no errors line"},
    {"ColumnOfTwoTypes", "tables.tsv", "keys\tbnak2457\n",
     "keys\tbnak2457\ntable\tbnak2166\tgift_amt\tTEXT\n",
     "column bnak2166.gift_amt is TEXT here but INTEGER in A263.tsv"},
    {"KeyWrittenInFormKind", "layouts/A263.tsv", "rest\t", "user_id\t",
     "83A263 item user_id: the key items of a form kind are added by the builder"},
    {"TableNotDeletedWithReturn", "layouts/A263.tsv", "bnak2166", "bnak1900",
     "83A263: table bnak1900 is not among the tables deleted with a return"},
    {"HeaderNotInHeaderTable", "layouts/A250.tsv", "81A250\tbnak1750", "81A250\tbnak1751",
     "81A250: a return header is stored in bnak1750"},
    {"KindMissing", "layouts/A263.tsv", "kind\t83A263", "kind\t83A264",
     "83A263: the kind has no layout"},
};

// Each instance is named after its case, so the names must stay unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Layouts, DbBuildRefuses, testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
