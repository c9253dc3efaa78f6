// Input files of the conversion benchmark, rendered by the line builder from the shipped
// layouts: regular returns of general corporations with the main forms and a varying
// number of further statements (25 to 45 lines, 13 to 29 forms, 42 record kinds over the
// corpus), whose amounts agree across forms so that every return passes the record, sum,
// relation, required-forms and form-base-data checks with no error row; and a share of
// returns refused only by a last line one byte short.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/linebuilder/LineBuilder.h"

struct TBenchReturn {
    std::vector<std::string> lines;
    bool lastRefused = false;   // the last line breaks its length rule and is not stored
};

// Returns numbered from First; every RefusedEvery-th return (0: none) is refused.
std::vector<TBenchReturn> UDF_BenchCorpus(zur::linebuilder::LineBuilder& lb, int First, int Count, int RefusedEvery);

// One input file of the returns, and per line whether the run stores it.
struct TBenchFile {
    std::filesystem::path path;
    std::vector<bool> stored;
};

// Writes the returns into one file, or one file per return; names end in ".A100".
std::vector<TBenchFile> UDF_WriteBenchFiles(const std::filesystem::path& folder, const std::vector<TBenchReturn>& returns,
                                            bool filePerReturn);

// The user ID the returns carry (the run confirms it unchanged).
extern const char* const BenchUserId;
