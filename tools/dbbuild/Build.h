// Builds the shipped database file from the text under data/.
#pragma once

#include <filesystem>
#include <string>

#include "tools/dbbuild/DataSet.h"

namespace zur::dbbuild {

struct Options {
    std::filesystem::path dataDir;   // holds layouts/, tables.tsv, ref/
    std::filesystem::path outFile;   // replaced only when the build succeeds
    std::string dbVersion;           // bnek2000.db_version
    std::filesystem::path isoDir = "/usr/share/iso-codes/json";
};

struct Summary {
    int kinds = 0;
    int tables = 0;
};

// Reads and checks the data, then writes the database. Returns the problems found; the
// output file is written (atomically) only when there are none.
Problems build(const Options& options, Summary* summary = nullptr);

}  // namespace zur::dbbuild
