// zurharness: a conversion run without windows.
//   zurharness --root DIR [--mode 0|1|2] [--id confirm|cancel|TEXT] [--no]
//              [--cancel-after N] [--now YYYYMMDDHHMMSS] FILE...
// The files must share one folder. Prints every box shown and then the result grid; the
// database under the root and the output folders hold the rest.
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>

#include "tools/harness/Harness.h"

namespace {

int usage()
{
    // Returns 2, the exit code for bad arguments, so that each caller can write return usage().
    std::fprintf(stderr,
                 "usage: zurharness --root DIR [--mode 0|1|2] [--id confirm|cancel|TEXT] [--no]\n"
                 "                  [--cancel-after N] [--now YYYYMMDDHHMMSS] FILE...\n");
    return 2;
}

bool parseNow(const std::string& s, std::time_t& out)
{
    std::tm tm{};
    // strptime succeeds even when characters are left over, so the length test rejects longer
    // text. It also rejects shorter text, which strptime's flexible field widths could accept.
    if (s.size() != 14 || !strptime(s.c_str(), "%Y%m%d%H%M%S", &tm))
        return false;
    // This lets mktime choose daylight saving for that local moment, as UDF_LocalTime does.
    tm.tm_isdst = -1;
    out = std::mktime(&tm);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    THarnessRun run;
    std::string folder;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // next() consumes the following argument, or yields "" when there is none. "--root" given
        // last therefore leaves root empty and ends in the usage text, and "--mode" given last
        // gives atoi("") = 0.
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (a == "--root") {
            run.root = next();
        } else if (a == "--mode") {
            // atoi gives 0 for text that is not a number, without any error.
            run.docSelMode = std::atoi(next().c_str());
        } else if (a == "--id") {
            run.script.idAnswer = next();
        } else if (a == "--no") {
            run.script.answerYes = false;
        } else if (a == "--cancel-after") {
            run.script.cancelAfterLines = std::atoi(next().c_str());
        } else if (a == "--now") {
            if (!parseNow(next(), run.script.now))
                return usage();
        } else if (!a.empty() && a[0] == '-') {
            return usage();
        } else {
            // Each file is made absolute against the current folder, and the parent folders are
            // compared as text. Only names whose absolute folders are spelled the same count as
            // one folder.
            const std::filesystem::path p = std::filesystem::absolute(a);
            const std::string dir = p.parent_path().string();
            if (folder.empty())
                folder = dir;
            else if (dir != folder) {
                std::fprintf(stderr, "zurharness: the files must share one folder\n");
                return 2;
            }
            run.files.push_back(p.filename().string());
        }
    }
    if (run.root.empty())
        return usage();
    // With no files given, folder stays empty and the run gets an empty data path.
    run.dataPath = folder;
    try {
        const THarnessResult r = UDF_HarnessRun(run);
        for (const TShownBox& b : r.boxes)
            std::printf("[%s] %s\n", b.kind.c_str(), b.text.c_str());
        std::fputs(UDF_GridText(r.grid).c_str(), stdout);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zurharness: %s\n", e.what());
        // Exit code 1 is for a run that could not be made; argument errors return 2.
        return 1;
    }
    return 0;
}
