// A conversion run over a small fixture compared with the results kept beside it: the error
// table, the stored returns, the form list, the result grid, the output files and the
// archive copies. ZUR_UPDATE_FIXTURES=1 writes the results as the new expected ones.
#include <cstdlib>
#include <sstream>

#include "tests/run/ConvertFixture.h"

namespace {

// Splits on every sep with getline, so "a\t\tb" gives {"a", "", "b"}, while a trailing separator
// adds no empty last field ("a\tb\t" gives {"a", "b"}) and an empty string gives an empty vector.
std::vector<std::string> split(const std::string& s, char sep)
{
    std::vector<std::string> out;
    std::string cur;
    std::istringstream in(s);
    while (std::getline(in, cur, sep))
        out.push_back(cur);
    return out;
}

class FixtureTest : public ConvertTest {
protected:
    // Renders the fixture's input description into files; returns the file names in order.
    std::vector<std::string> renderInput(const fs::path& description)
    {
        // In the description, a "file" row opens an output file and every later row adds one
        // record to it, each made by line() from its kind and its name=value fields.
        std::vector<std::string> files;
        std::map<std::string, std::vector<std::string>> lines;
        std::ifstream in(description);
        std::string row;
        while (std::getline(in, row)) {
            if (row.empty() || row[0] == '#')
                continue;
            std::vector<std::string> f = split(row, '\t');
            if (f[0] == "file") {
                files.push_back(f[1]);
                // Creates the entry even with no records, so a declared file with no rows is still
                // written, empty.
                lines[f[1]];
                continue;
            }
            std::string cut;
            // A last field of "short" or "long" is taken off before the pairs are read; it then
            // removes or adds one byte to break the record's length.
            if (f.back() == "short" || f.back() == "long") {
                cut = f.back();
                f.pop_back();
            }
            zur::linebuilder::Values v;
            for (size_t i = 1; i < f.size(); ++i) {
                const size_t eq = f[i].find('=');
                // A field with no '=' becomes a key holding the whole field as its value, since
                // npos + 1 wraps to 0.
                v[f[i].substr(0, eq)] = f[i].substr(eq + 1);
            }
            std::string l = line(f[0], v);
            if (cut == "short")
                l.pop_back();
            else if (cut == "long")
                l += ' ';
            lines[files.back()].push_back(l);
        }
        // Files are written in the order they were declared, and that order is also the returned
        // list run() converts.
        for (const std::string& name : files)
            writeFile(name, lines[name]);
        return files;
    }

    // Joins each row's columns with tabs and ends it with a newline; the callers' ORDER BY clauses
    // keep the text the same from run to run.
    std::string table(const std::string& sql)
    {
        zur::Query q(DataModule1.DB_dIver);
        q.setSql(sql);
        q.open();
        std::string out;
        for (; !q.eof(); q.next()) {
            for (int c = 0; c < q.fieldCount(); ++c)
                out += (c ? "\t" : "") + q.fieldStr(c);
            out += '\n';
        }
        q.close();
        return out;
    }

    // Compares (or, when updating, writes) one expected file.
    void expectFile(const fs::path& expected, const std::string& actual)
    {
        // Any value, even "0", switches to writing, since only the variable's presence is checked.
        if (std::getenv("ZUR_UPDATE_FIXTURES")) {
            fs::create_directories(expected.parent_path());
            std::ofstream(expected, std::ios::binary) << actual;
            return;
        }
        // ASSERT_TRUE leaves only this helper, so the test still goes on to its later comparisons.
        ASSERT_TRUE(fs::exists(expected)) << expected;
        EXPECT_EQ(slurp(expected), actual) << expected;
    }

    void expectFolder(const fs::path& expected, const fs::path& actual)
    {
        std::string names;
        // Files are listed in the order filesIn() gives them.
        for (const fs::path& p : filesIn(actual)) {
            names += p.filename().string() + "\n";
            expectFile(expected / p.filename(), slurp(p));
        }
        // The FILES listing catches an extra or missing output file that the per-file comparisons
        // alone would not notice.
        expectFile(expected / "FILES", names);
    }
};

TEST_F(FixtureTest, BasicRunMatchesTheExpectedResults)
{
    const fs::path dir = TestRoot::sourceDir() / "tests/run/fixtures/basic";
    const std::vector<std::string> files = renderInput(dir / "input.tsv");

    const THarnessResult r = run(files);

    const fs::path want = dir / "expected";
    expectFile(want / "errors.tsv",
               table("select data_gb, docum_cd, seqno, error_tp, error_line_no, resid_busnid, rtn_serial_no, "
                     "serial_no, user_id, error_msg from bnak2457 order by seqno"));
    expectFile(want / "returns.tsv",
               table("select docum_cd, resid_busnid, rtn_serial_no, serial_no, user_id, file_nm, data_flag, "
                     "cfile_trans_dt, create_seqno from bnak1750 order by resid_busnid, serial_no"));
    expectFile(want / "tabsum01.tsv",
               table("select resid_busnid, rtn_serial_no, serial_no, docum_cd, table_id from tabsum01 "
                     "order by resid_busnid, serial_no, docum_cd"));
    expectFile(want / "grid.tsv", UDF_GridText(r.grid));
    expectFolder(want / "out", out());
    expectFolder(want / "org", org());
}

}  // namespace
