// bench_convert: the conversion of a generated corpus against the physical limit of this
// machine, measured in the same run.
//   bench_convert [--returns N[,N...]] [--per-file N] [--refused-every K] [--repeat R]
//                 [--held N] [--stock N[,N...]] [--no-window] [--keep DIR]
// For each size (1,000 and 16,000 returns by default): the whole headless conversion through
// the harness's core, and the limit (bench/Limit.h) over the same file; both databases must
// hold the same rows. Then, at the per-file size (the smallest by default), the same returns
// with one return per file, the same file converted again into the database that holds its
// returns, and the run with the progress dialog on screen (offscreen). Then new returns of the
// per-file size into a database that already holds --held returns (16,000 by default; 0: not
// measured) against the same into a fresh one, and the stock verifier over a clean pair of
// files of each --stock size of shareholders (4,000 and 64,000 by default; 0: not measured).
// Each measurement runs in a child process of its own, so that its peak memory is its own; R
// rounds measure every variant once in turn, and each time is the best of its R (other work
// on the machine only makes a run slower, and falls on all variants alike).
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/Corpus.h"
#include "bench/Limit.h"
#include "bench/StockBench.h"
#include "base/diverDB.h"
#include "run/fmSelFileRun.h"
#include "tools/harness/Harness.h"
#include "widgets/QtUserInterface.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

struct TMeasure {
    double seconds = 0;
    long peakKb = 0;
    double systemSeconds = 0;  // of the child's time, spent in the kernel (files, journal)
    std::string info;   // the child's one-line report
};

// Runs Work in a child process: its time and report come back through a pipe, its peak
// memory from the kernel. Work may time itself (Seconds >= 0) when it has to prepare what
// is not part of the run.
TMeasure inChild(const std::function<std::string(double& Seconds)>& Work)
{
    int fds[2];
    if (pipe(fds) != 0)
        throw std::runtime_error("pipe");
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        std::string out;
        int status = 0;
        try {
            const auto t0 = Clock::now();
            double own = -1;
            const std::string info = Work(own);
            const double secs = own >= 0 ? own : std::chrono::duration<double>(Clock::now() - t0).count();
            // The child ends without running destructors: the database is closed here, so
            // that its journal is folded into the file.
            DataModule1.UDF_DBClose();
            out = std::to_string(secs) + "\n" + info;
        } catch (const std::exception& e) {
            out = "-1\n" + std::string(e.what());
            status = 1;
        }
        if (write(fds[1], out.data(), out.size()) < 0)
            status = 2;
        _exit(status);
    }
    close(fds[1]);
    std::string got;
    char buf[4096];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0)
        got.append(buf, size_t(n));
    close(fds[0]);
    int status = 0;
    struct rusage ru {};
    wait4(pid, &status, 0, &ru);
    TMeasure m;
    const size_t nl = got.find('\n');
    m.seconds = std::atof(got.substr(0, nl).c_str());
    m.info = nl == std::string::npos ? std::string() : got.substr(nl + 1);
    m.peakKb = ru.ru_maxrss;
    m.systemSeconds = double(ru.ru_stime.tv_sec) + double(ru.ru_stime.tv_usec) / 1e6;
    if (m.seconds < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("measurement failed: " + m.info);
    return m;
}

// A fresh copy of the shipped database (or Source), without the journal files of an earlier copy.
void freshDb(const fs::path& file, const fs::path& Source = ZUR_SHIPPED_DB)
{
    for (const char* tail : {"-wal", "-shm"})
        fs::remove(file.string() + tail);
    fs::copy_file(Source, file, fs::copy_options::overwrite_existing);
}

// A run root as a run finds it on a machine where nothing was converted yet: the shipped
// database (or Source) without journal files, and no output files or archive copies left by
// an earlier measurement (a file replaced costs more than a file made).
void freshRun(const fs::path& base, const fs::path& Source = ZUR_SHIPPED_DB)
{
    freshDb(base / "zov_ovev" / "dedoz_oru_ro.db", Source);
    for (const char* d : {"pe_data", "pedata_org"}) {
        fs::remove_all(base / "zov_ovev" / d);
        fs::create_directories(base / "zov_ovev" / d);
    }
}

fs::path freshRoot(const fs::path& base)
{
    fs::remove_all(base);
    for (const char* d : {"pe_data", "pedata_org", "bmp"})
        fs::create_directories(base / "zov_ovev" / d);
    fs::create_directories(base / "in");
    freshDb(base / "zov_ovev" / "dedoz_oru_ro.db");
    return base;
}

THarnessRun harnessRun(const fs::path& root, const std::vector<TBenchFile>& files)
{
    THarnessRun run;
    run.root = root.string();
    run.docSelMode = 0;
    run.dataPath = (root / "in").string();
    for (const TBenchFile& f : files)
        run.files.push_back(f.path.filename().string());
    run.script.now = UDF_LocalTime(2026, 3, 16, 10);
    return run;
}

std::string gridTotals(const TResultGrid& grid)
{
    const auto& row = grid.rows.back();
    return "returns " + row[1] + ", refused " + row[2] + ", passed " + row[3] + ", lines " + row[4];
}

// The person at the conversion window: every box answered without showing it, the progress
// dialog on screen as the window shows it.
class TWindowUI final : public QtUserInterface {
public:
    explicit TWindowUI(std::time_t now) : now_(now) {}
    void information(const std::string&, const std::string&) override {}
    void error(const std::string&, const std::string&) override {}
    bool confirm(const std::string&, const std::string&) override { return true; }
    bool askUserId(std::string&) override { return true; }
    std::time_t now() override { return now_; }

private:
    std::time_t now_;
};

// The whole run, and its two parts as the progress statuses tell them: the files (reading,
// cutting, checking, storing, writing) up to the first status of the database pass, the
// pass up to the closing status.
std::string headlessRun(THarnessRun run)
{
    const auto t0 = Clock::now();
    Clock::time_point passStart{}, passEnd{};
    // Called at every line and check: the tests look at the ends of the text only.
    static const std::string passMark = "서식 합계 검증.";
    run.script.onStatus = [&](const std::string& status) {
        if (passStart == Clock::time_point{} && status.size() >= passMark.size() &&
            status.compare(status.size() - passMark.size(), passMark.size(), passMark) == 0)
            passStart = Clock::now();
        if (status.rfind(" 5초 후", 0) == 0)
            passEnd = Clock::now();
    };
    const std::string totals = gridTotals(UDF_HarnessRun(run, false).grid);
    if (passStart == Clock::time_point{} || passEnd == Clock::time_point{})
        return totals;
    char parts[96];
    std::snprintf(parts, sizeof parts, "; files %.3f s, database pass %.3f s",
                  std::chrono::duration<double>(passStart - t0).count(),
                  std::chrono::duration<double>(passEnd - passStart).count());
    return totals + parts;
}

// The run as the person starts it from the main window: the application is up and a window
// with Korean text is on screen (fonts loaded) before the time starts.
std::string windowRun(const THarnessRun& run, double& Seconds)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int argc = 1;
    char name[] = "bench_convert";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QLabel mainWindow(QString::fromUtf8("법인세 전자신고 변환"));
    mainWindow.show();
    QApplication::processEvents();
    const auto t0 = Clock::now();
    UDF_HarnessOpen(run);
    TWindowUI ui(run.script.now);
    setUserInterface(&ui);
    TSelFileRun selFile;
    const TResultGrid grid = selFile.img_ConvertClick(run.files);
    Seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    setUserInterface(nullptr);
    return gridTotals(grid);
}

// Repeat rounds, each measuring every variant once in turn, so that a slow moment of the
// machine falls on all of them alike; each figure is the best of its rounds.
std::vector<TMeasure> bestOfRounds(int Repeat, const std::vector<std::function<TMeasure()>>& Variants)
{
    std::vector<TMeasure> b(Variants.size());
    for (int k = 0; k < Repeat; ++k)
        for (size_t v = 0; v < Variants.size(); ++v) {
            const TMeasure m = Variants[v]();
            if (k == 0 || m.seconds < b[v].seconds)
                b[v] = m;
        }
    return b;
}

void printLine(const char* what, const TMeasure& m, size_t lines, int returns)
{
    std::printf("  %-22s %8.3f s %10.0f lines/s %9.1f returns/s   peak %6.1f MB   system %.3f s   %s\n", what,
                m.seconds, double(lines) / m.seconds, double(returns) / m.seconds, double(m.peakKb) / 1024.0,
                m.systemSeconds, m.info.c_str());
}

std::vector<int> parseSizes(const std::string& s)
{
    std::vector<int> sizes;
    std::stringstream in(s);
    std::string item;
    while (std::getline(in, item, ','))
        if (std::atoi(item.c_str()) > 0)
            sizes.push_back(std::atoi(item.c_str()));
    return sizes;
}

// New returns into a database that already holds Held returns (those of the conversion at
// that size when one ran, else converted here without timing), against the same returns into
// a fresh database.
void heldDatabase(const fs::path& base, int Held, int Count, int RefusedEvery, int Repeat, const std::vector<int>& Sizes)
{
    const fs::path heldDb = base / "held.db";
    if (std::find(Sizes.begin(), Sizes.end(), Held) == Sizes.end()) {
        const fs::path root = freshRoot(base / "held");
        std::vector<TBenchFile> files;
        {
            zur::linebuilder::LineBuilder lb(root / "zov_ovev" / "dedoz_oru_ro.db");
            files = UDF_WriteBenchFiles(root / "in", UDF_BenchCorpus(lb, 1, Held, RefusedEvery), false);
        }
        malloc_trim(0);
        const THarnessRun run = harnessRun(root, files);
        inChild([&](double&) { return headlessRun(run); });
        fs::copy_file(root / "zov_ovev" / "dedoz_oru_ro.db", heldDb, fs::copy_options::overwrite_existing);
        fs::remove_all(root);
    }
    const fs::path root = freshRoot(base / "new");
    std::vector<TBenchFile> files;
    size_t lines = 0;
    {
        zur::linebuilder::LineBuilder lb(root / "zov_ovev" / "dedoz_oru_ro.db");
        const std::vector<TBenchReturn> corpus = UDF_BenchCorpus(lb, Held + 1, Count, RefusedEvery);
        files = UDF_WriteBenchFiles(root / "in", corpus, false);
        for (const TBenchReturn& r : corpus)
            lines += r.lines.size();
    }
    malloc_trim(0);
    const THarnessRun run = harnessRun(root, files);
    const std::vector<TMeasure> m = bestOfRounds(
        Repeat, {[&] {
                     freshRun(root);
                     return inChild([&](double&) { return headlessRun(run); });
                 },
                 [&] {
                     freshRun(root, heldDb);
                     return inChild([&](double&) { return headlessRun(run); });
                 }});
    std::printf("%d new returns in one file, into a fresh database and into one that holds %d returns\n", Count, Held);
    printLine("into a fresh database", m[0], lines, Count);
    printLine("into the held database", m[1], lines, Count);
    std::printf("  ratio held / fresh: %.2f\n", m[1].seconds / m[0].seconds);
}

// The stock verifier over a clean pair of files per size of shareholders.
void stockRuns(const fs::path& base, const std::vector<int>& Sizes, int Repeat)
{
    const fs::path db = base / "stock.db";
    std::vector<std::function<TMeasure()>> measures;
    for (const int n : Sizes) {
        {
            freshDb(db);
            zur::linebuilder::LineBuilder lb(db);
            UDF_WriteStockPair(lb, base / "stock" / std::to_string(n), n);
        }
        measures.push_back([&base, &db, n] {
            freshDb(db);
            return inChild([&](double&) { return UDF_StockRun(db.string(), base / "stock" / std::to_string(n)); });
        });
    }
    const std::vector<TMeasure> m = bestOfRounds(Repeat, measures);
    std::printf("stock verification of a clean pair of files\n");
    for (size_t i = 0; i < Sizes.size(); ++i) {
        char what[64];
        std::snprintf(what, sizeof what, "%d shareholders", Sizes[i]);
        std::printf("  %-22s %8.3f s   peak %6.1f MB   system %.3f s   %s\n", what, m[i].seconds,
                    double(m[i].peakKb) / 1024.0, m[i].systemSeconds, m[i].info.c_str());
    }
    if (Sizes.size() > 1)
        std::printf("  ratio %d / %d shareholders: %.2f (sizes %.0f to 1)\n", Sizes.back(), Sizes.front(),
                    m.back().seconds / m.front().seconds, double(Sizes.back()) / Sizes.front());
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<int> sizes = {1000, 16000};
    int perFile = 0;
    int refusedEvery = 10;
    int repeat = 1;
    int held = 16000;
    std::vector<int> stockSizes = {4000, 64000};
    bool window = true;
    fs::path base = fs::temp_directory_path() / "zur-bench";
    bool keep = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (a == "--returns")
            sizes = parseSizes(next());
        else if (a == "--per-file")
            perFile = std::atoi(next().c_str());
        else if (a == "--refused-every")
            refusedEvery = std::atoi(next().c_str());
        else if (a == "--repeat")
            repeat = std::max(1, std::atoi(next().c_str()));
        else if (a == "--held")
            held = std::max(0, std::atoi(next().c_str()));
        else if (a == "--stock")
            stockSizes = parseSizes(next());
        else if (a == "--no-window")
            window = false;
        else if (a == "--keep") {
            base = next();
            keep = true;
        } else {
            std::fprintf(stderr, "usage: bench_convert [--returns N[,N...]] [--per-file N] [--refused-every K] "
                                 "[--repeat R] [--held N] [--stock N[,N...]] [--no-window] [--keep DIR]\n");
            return 2;
        }
    }
    if (sizes.empty())
        return 2;
    if (perFile == 0)
        perFile = *std::min_element(sizes.begin(), sizes.end());
    try {
        for (const int size : sizes) {
            const fs::path root = freshRoot(base / "run");
            std::vector<TBenchFile> files;
            size_t lines = 0;
            {
                zur::linebuilder::LineBuilder lb(root / "zov_ovev" / "dedoz_oru_ro.db");
                const std::vector<TBenchReturn> corpus = UDF_BenchCorpus(lb, 1, size, refusedEvery);
                files = UDF_WriteBenchFiles(root / "in", corpus, false);
                for (const TBenchReturn& r : corpus)
                    lines += r.lines.size();
            }
            malloc_trim(0);   // the children start without the corpus
            const THarnessRun run = harnessRun(root, files);
            std::printf("%d returns in one file, %zu lines, one in %d refused by its last line\n", size, lines,
                        refusedEvery);
            // At the per-file size, the same returns with one return per file.
            const bool variants = size == perFile;
            const fs::path split = base / "split";
            THarnessRun splitRun;
            if (variants) {
                freshRoot(split);
                std::vector<TBenchFile> perFiles;
                {
                    zur::linebuilder::LineBuilder lb(split / "zov_ovev" / "dedoz_oru_ro.db");
                    perFiles = UDF_WriteBenchFiles(split / "in", UDF_BenchCorpus(lb, 1, size, refusedEvery), true);
                }
                malloc_trim(0);
                splitRun = harnessRun(split, perFiles);
            }
            const fs::path limitDb = base / "limit.db";
            // The window run goes first in a round: the headless run after it leaves the
            // database whose rows are compared with the limit's.
            std::vector<std::function<TMeasure()>> measures;
            if (variants && window)
                measures.push_back([&] {
                    freshRun(root);
                    return inChild([&](double& secs) { return windowRun(run, secs); });
                });
            measures.push_back([&] {
                freshRun(root);
                return inChild([&](double&) { return headlessRun(run); });
            });
            measures.push_back([&] {
                freshDb(limitDb);
                return inChild([&](double&) { return std::to_string(UDF_LimitRun(limitDb, files, BenchUserId)) + " rows"; });
            });
            if (variants) {
                measures.push_back([&] {
                    freshRun(split);
                    return inChild([&](double&) { return headlessRun(splitRun); });
                });
                // The same file again into the database that holds its returns: the first
                // conversion is not timed.
                measures.push_back([&] {
                    freshRun(root);
                    return inChild([&](double& secs) {
                        headlessRun(run);
                        DataModule1.UDF_DBClose();
                        const auto t0 = Clock::now();
                        const std::string info = headlessRun(run);
                        secs = std::chrono::duration<double>(Clock::now() - t0).count();
                        return info;
                    });
                });
            }
            const std::vector<TMeasure> m = bestOfRounds(repeat, measures);
            const size_t first = variants && window ? 1 : 0;
            const TMeasure& conversion = m[first];
            const TMeasure& limit = m[first + 1];
            printLine("conversion", conversion, lines, size);
            printLine("limit", limit, lines, size);
            size_t compared = 0;
            const size_t diff = UDF_RowDifference((root / "zov_ovev" / "dedoz_oru_ro.db").string(), limitDb, compared);
            std::printf("  ratio conversion / limit: %.2f; rows: %s (%zu rows compared)\n",
                        conversion.seconds / limit.seconds,
                        diff == 0 ? "the same in both databases" : ("DIFFER in " + std::to_string(diff)).c_str(),
                        compared);
            if (size == held)
                fs::copy_file(root / "zov_ovev" / "dedoz_oru_ro.db", base / "held.db",
                              fs::copy_options::overwrite_existing);
            if (!variants)
                continue;
            const TMeasure& oneEach = m[first + 2];
            printLine("one return per file", oneEach, lines, size);
            std::printf("  ratio one return per file / one file: %.2f\n", oneEach.seconds / conversion.seconds);
            const TMeasure& again = m[first + 3];
            printLine("converted again", again, lines, size);
            std::printf("  ratio converted again / first conversion: %.2f\n", again.seconds / conversion.seconds);
            if (!window)
                continue;
            printLine("with progress dialog", m[0], lines, size);
            std::printf("  ratio with progress dialog / headless: %.2f\n", m[0].seconds / conversion.seconds);
        }
        if (held > 0)
            heldDatabase(base, held, perFile, refusedEvery, repeat, sizes);
        if (!stockSizes.empty())
            stockRuns(base, stockSizes, repeat);
        if (!keep)
            fs::remove_all(base);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_convert: %s\n", e.what());
        return 1;
    }
    return 0;
}
