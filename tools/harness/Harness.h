// One conversion run against a root, as the conversion window would start it: the kind of
// return, the input folder and the selected files, with scripted answers.
#pragma once

#include <string>
#include <vector>

#include "run/TransResult.h"
#include "tools/harness/ScriptedUI.h"

struct THarnessRun {
    std::string root;                   // runtime root; its zov_ovev holds the database
    int docSelMode = 0;
    std::string dataPath;               // folder of the input files
    std::vector<std::string> files;     // file names in that folder, in list order
    TScript script;
    int busyTimeoutMs = 0;              // wait for another program's lock; 0 keeps the default
};

struct THarnessResult {
    TResultGrid grid;
    std::vector<TShownBox> boxes;
    std::vector<std::string> statuses;
    int idDialogs = 0;
    int closeDelay = -1;
};

// Points the program at the root (ZUR_ROOT, paths, DocSelMode, DataPath) and opens its
// database. Throws std::runtime_error, saying why, when the database cannot be opened.
void UDF_HarnessOpen(const THarnessRun& run);

// Points the program at the root (ZUR_ROOT, paths, database), runs the conversion and
// returns what the person would have seen. Throws std::runtime_error, saying why, when the
// database cannot be opened.
THarnessResult UDF_HarnessRun(const THarnessRun& run, bool keepStatuses = true);

// The result grid as tab-separated lines.
std::string UDF_GridText(const TResultGrid& grid);
