// Runs a conversion headless through the same core the conversion window calls.
#include "tools/harness/Harness.h"

#include <cstdlib>
#include <stdexcept>

#include "base/comvar.h"
#include "base/diverDB.h"
#include "run/fmSelFileRun.h"

void UDF_HarnessOpen(const THarnessRun& run)
{
    // The last argument 1 overwrites any ZUR_ROOT already set in the environment.
    setenv("ZUR_ROOT", run.root.c_str(), 1);
    UDP_ResetComVar();
    DocSelMode = run.docSelMode;
    OutPath = ClientPath + "pe_data/";
    DataPath = run.dataPath;
    // A trailing slash is added so paths can be built by plain concatenation.
    if (!DataPath.empty() && DataPath.back() != '/')
        DataPath += '/';
    const std::string db = run.root + "/zov_ovev/dedoz_oru_ro.db";
    // Any open database is closed first, so repeated runs reopen the one under run.root.
    DataModule1.UDF_DBClose();
    if (!DataModule1.UDF_DBOpenFile(db))
        throw std::runtime_error("cannot open the database " + db + ": " + DataModule1.DBOpenError);
    if (run.busyTimeoutMs > 0)
        DataModule1.DB_dIver.setBusyTimeout(run.busyTimeoutMs);
}

THarnessResult UDF_HarnessRun(const THarnessRun& run, bool keepStatuses)
{
    UDF_HarnessOpen(run);

    TScriptedUI ui(run.script);
    ui.keepStatuses = keepStatuses;
    // ui lives on this stack frame. It is unregistered on both the error path and the normal path,
    // so no pointer to it outlives the call.
    setUserInterface(&ui);
    THarnessResult r;
    try {
        TSelFileRun selFile;
        r.grid = selFile.img_ConvertClick(run.files);
    } catch (...) {
        setUserInterface(nullptr);
        throw;
    }
    setUserInterface(nullptr);
    r.boxes = std::move(ui.boxes);
    r.statuses = std::move(ui.statuses);
    r.idDialogs = ui.idDialogs;
    r.closeDelay = ui.closeDelay;
    return r;
}

std::string UDF_GridText(const TResultGrid& grid)
{
    std::string out;
    // Cells are joined by tabs and each row ends with a newline. An empty grid gives an empty
    // string.
    for (const auto& row : grid.rows) {
        for (size_t c = 0; c < row.size(); ++c) {
            if (c)
                out += '\t';
            out += row[c];
        }
        out += '\n';
    }
    return out;
}
