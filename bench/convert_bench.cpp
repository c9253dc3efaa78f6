// bench_convert: converts a generated corpus through the harness and compares the run with
// a baseline measured in the same process: the same rows inserted into a fresh database in
// one transaction with prepared statements.
//   bench_convert [--returns N] [--records M] [--repeat R] [--keep DIR]
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/comvar.h"
#include "core/diverDB.h"
#include "core/unCheckDBSumMain.h"
#include "tools/harness/Harness.h"
#include "tools/linebuilder/LineBuilder.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

fs::path makeRoot(const fs::path& base)
{
    fs::remove_all(base);
    for (const char* d : {"pe_data", "pedata_org", "bmp"})
        fs::create_directories(base / "zov_ovev" / d);
    fs::create_directories(base / "in");
    fs::copy_file(ZUR_SHIPPED_DB, base / "zov_ovev" / "dedoz_oru_ro.db");
    return base;
}

// Interim returns on the previous-year basis: a header and records of the form that
// return files, so that every line is cut, checked, stored and written.
std::vector<std::string> corpus(const fs::path& db, int returns, int records)
{
    using zur::linebuilder::Layout;
    const Layout head = Layout::load(db, "81A250");
    const Layout a250 = Layout::load(db, "83A250");
    std::vector<std::string> lines;
    for (int r = 0; r < returns; ++r) {
        char busnid[16];
        std::snprintf(busnid, sizeof busnid, "10181%05d", r);
        lines.push_back(head.render({{"txtp_cd", "31"}, {"ass_yymm_fr", "202312"}, {"resid_busnid", busnid},
                                     {"rtn_tp", "1"}, {"rtn_serial_no", "1"}, {"serial_no", "1"},
                                     {"txpayer_tp", "1"}, {"user_id", "BENCHID1"}, {"trade_nm1", "벤치법인"}}));
        // Records of the interim form, the one form whose layout is one text item: the
        // figures then measure the run, not the rules of a form.
        for (int k = 0; k < records; ++k)
            lines.push_back(a250.render({{"raw_data", "금액 " + std::to_string(k * 1000 + r)}}));
    }
    return lines;
}

struct TTableRows {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
};

// Every row of the tables the run wrote, as text, to insert again.
std::map<std::string, TTableRows> storedRows(sqlite3* db)
{
    std::map<std::string, TTableRows> out;
    for (const char* t : {"bnak1750", "bnak1852", "bnak1836", "tabsum01", "bnak2457"}) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, (std::string("select * from ") + t).c_str(), -1, &st, nullptr);
        TTableRows& tr = out[t];
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            tr.columns.push_back(sqlite3_column_name(st, c));
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const unsigned char* v = sqlite3_column_text(st, c);
                row.emplace_back(v ? reinterpret_cast<const char*>(v) : "");
            }
            tr.rows.push_back(std::move(row));
        }
        sqlite3_finalize(st);
    }
    return out;
}

double baseline(const fs::path& dbFile, const std::map<std::string, TTableRows>& data, size_t& rowCount)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(dbFile.c_str(), &db) != SQLITE_OK)
        throw std::runtime_error("cannot open the baseline database");
    sqlite3_exec(db, "pragma journal_mode=wal; pragma synchronous=normal;", nullptr, nullptr, nullptr);
    rowCount = 0;
    const auto t0 = Clock::now();
    sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
    for (const auto& [table, tr] : data) {
        std::string sql = "insert into " + table + " (";
        std::string values;
        for (size_t c = 0; c < tr.columns.size(); ++c) {
            sql += (c ? ", " : "") + tr.columns[c];
            values += c ? ", ?" : "?";
        }
        sql += ") values (" + values + ")";
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
        for (const auto& row : tr.rows) {
            for (size_t c = 0; c < row.size(); ++c)
                sqlite3_bind_text(st, static_cast<int>(c + 1), row[c].c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(st);
            sqlite3_reset(st);
            ++rowCount;
        }
        sqlite3_finalize(st);
    }
    sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
    const auto t1 = Clock::now();
    sqlite3_close(db);
    return seconds(t0, t1);
}

struct TFigures {
    double whole = 0;      // the conversion run, from the click to the result grid
    double pass = 0;       // the database pass alone, over the same stored returns
    double base = 0;       // the baseline
    size_t baseRows = 0;
    size_t lines = 0;
    TResultGrid grid;
};

// One measurement on a fresh root.
TFigures measure(const fs::path& base, int returns, int records)
{
    TFigures f;
    const fs::path root = makeRoot(base);
    const fs::path db = root / "zov_ovev" / "dedoz_oru_ro.db";
    const std::vector<std::string> lines = corpus(db, returns, records);
    f.lines = lines.size();
    zur::linebuilder::writeInputFile(root / "in" / "bench.A250", lines);

    THarnessRun run;
    run.root = root.string();
    run.docSelMode = 1;
    run.dataPath = (root / "in").string();
    run.files = {"bench.A250"};
    const auto t0 = Clock::now();
    const THarnessResult r = UDF_HarnessRun(run, false);
    const auto t1 = Clock::now();
    f.whole = seconds(t0, t1);
    f.grid = r.grid;

    // The database pass once more over the same stored returns, timed on its own.
    DataModule1.DB_dIver.exec("update bnak1750 set data_flag = '3' where data_flag = '2'");
    const auto p0 = Clock::now();
    UDF_CheckDBSum(ErrSeqNo);
    const auto p1 = Clock::now();
    f.pass = seconds(p0, p1);

    const auto data = storedRows(DataModule1.DB_dIver.handle());
    DataModule1.UDF_DBClose();
    const fs::path fresh = root / "baseline.db";
    fs::copy_file(ZUR_SHIPPED_DB, fresh, fs::copy_options::overwrite_existing);
    f.base = baseline(fresh, data, f.baseRows);
    return f;
}

}  // namespace

int main(int argc, char** argv)
{
    int returns = 500;
    int records = 30;
    int repeat = 3;
    fs::path base = fs::temp_directory_path() / "zur-bench";
    bool keep = false;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--returns")
            returns = std::atoi(argv[i + 1]);
        else if (a == "--records")
            records = std::atoi(argv[i + 1]);
        else if (a == "--repeat")
            repeat = std::max(1, std::atoi(argv[i + 1]));
        else if (a == "--keep") {
            base = argv[i + 1];
            keep = true;
        }
    }
    try {
        // Each figure is the best of its repetitions: other work on the machine only ever
        // makes a measurement slower.
        TFigures best;
        for (int k = 0; k < repeat; ++k) {
            const TFigures f = measure(base, returns, records);
            if (k == 0) {
                best = f;
                continue;
            }
            best.whole = std::min(best.whole, f.whole);
            best.pass = std::min(best.pass, f.pass);
            best.base = std::min(best.base, f.base);
        }

        const double n = static_cast<double>(best.lines);
        const auto& row = best.grid.rows[0];
        std::printf("corpus: %d returns, %zu lines, grid: %s %s %s %s (best of %d)\n", returns, best.lines,
                    row[1].c_str(), row[2].c_str(), row[3].c_str(), row[4].c_str(), repeat);
        std::printf("whole run:      %8.3f s  %10.0f lines/s  %8.1f returns/s\n", best.whole, n / best.whole,
                    returns / best.whole);
        std::printf("database pass:  %8.3f s  %10.0f lines/s  %8.1f returns/s\n", best.pass, n / best.pass,
                    returns / best.pass);
        std::printf("baseline:       %8.3f s  %10.0f lines/s  (%zu rows, one transaction)\n", best.base,
                    n / best.base, best.baseRows);
        std::printf("ratio whole run / baseline: %.1f\n", best.whole / best.base);
        if (!keep)
            fs::remove_all(base);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_convert: %s\n", e.what());
        return 1;
    }
    return 0;
}
