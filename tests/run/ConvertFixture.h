// End-to-end set-up of the conversion tests: input lines from the line builder, a run
// through the harness on a fresh root, and readers of what the run left behind.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "tests/run/RunFixture.h"
#include "tests/support/InterimReturn.h"
#include "tools/harness/Harness.h"
#include "tools/linebuilder/LineBuilder.h"

namespace fs = std::filesystem;

class ConvertTest : public RunDbTest {
protected:
    void SetUp() override
    {
        RunDbTest::SetUp();
        // The corporation items of the main return are read by the required-forms check.
        ensureColumn("bnak1751", "corp_tp_cd");
        ensureColumn("bnak1751", "corp_kd_cd");
        fs::create_directories(in());
        std::tm tm{};
        tm.tm_year = 2024 - 1900;
        tm.tm_mon = 5;
        tm.tm_mday = 10;
        tm.tm_hour = 12;
        tm.tm_min = 34;
        tm.tm_sec = 56;
        tm.tm_isdst = -1;
        script.now = std::mktime(&tm);
    }

    fs::path in() const { return root_.root() / "in"; }
    fs::path out() const { return root_.client() / "pe_data"; }
    fs::path org() const { return root_.client() / "pedata_org"; }

    const zur::linebuilder::Layout& layout(const std::string& kind)
    {
        auto it = layouts_.find(kind);
        if (it == layouts_.end())
            it = layouts_.emplace(kind, zur::linebuilder::Layout::load(root_.dbPath(), kind)).first;
        return it->second;
    }

    // A line of a kind. The lines of an interim return on the previous-year basis start from
    // values that pass their record checks (tests/support/InterimReturn.h), so that these
    // tests follow the run and not the rules of the forms; the values given replace them.
    std::string line(const std::string& kind, const zur::linebuilder::Values& v = {})
    {
        zur::linebuilder::Values all = kind == "81A250" ? interimreturn::Header
                                       : kind == "83A250" ? interimreturn::Computation
                                                          : zur::linebuilder::Values{};
        for (const auto& [k, val] : v)
            all[k] = val;
        return layout(kind).render(all);
    }

    // A return header, of an interim return on the previous-year basis unless another kind is
    // named; extra values replace the defaults.
    std::string header(const std::string& busnid, zur::linebuilder::Values extra = {},
                       const std::string& kind = "81A250")
    {
        zur::linebuilder::Values v = {{"txtp_cd", "31"},        {"ass_yymm_fr", "202312"}, {"resid_busnid", busnid},
                                      {"rtn_tp", "1"},          {"rtn_serial_no", "1"},    {"serial_no", "1"},
                                      {"txpayer_tp", "1"},      {"user_id", "FILEID01"},  {"main_busntp_cd", "111111"},
                                      {"busn_year_fr_dt", "20230101"}, {"busn_year_to_dt", "20231231"}};
        if (kind == "81A250")
            v = interimreturn::Header;
        v["resid_busnid"] = busnid;
        for (auto& [k, val] : extra)
            v[k] = val;
        return line(kind, v);
    }

    // An interim return on the previous-year basis holding two records of the form it must
    // file, every line passing its checks.
    std::vector<std::string> fullReturn(const std::string& busnid)
    {
        return {header(busnid), line("83A250"), line("83A250")};
    }

    void writeFile(const std::string& name, const std::vector<std::string>& lines)
    {
        zur::linebuilder::writeInputFile(in() / name, lines);
    }

    THarnessResult run(const std::vector<std::string>& files, int mode = 1)
    {
        THarnessRun r;
        r.root = root_.root().string();
        r.docSelMode = mode;
        r.dataPath = in().string();
        r.files = files;
        r.script = script;
        return UDF_HarnessRun(r);
    }

    static std::string slurp(const fs::path& p)
    {
        std::ifstream f(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    }

    static std::vector<fs::path> filesIn(const fs::path& dir)
    {
        std::vector<fs::path> v;
        if (fs::exists(dir))
            for (const auto& e : fs::directory_iterator(dir))
                v.push_back(e.path());
        std::sort(v.begin(), v.end());
        return v;
    }

    static bool shown(const THarnessResult& r, const std::string& start)
    {
        for (const TShownBox& b : r.boxes)
            if (b.text.rfind(start, 0) == 0)
                return true;
        return false;
    }

    TScript script;

private:
    std::map<std::string, zur::linebuilder::Layout> layouts_;
};
