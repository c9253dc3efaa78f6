// The results of a conversion run per input file, their count of returns with errors, and
// the content of the result grid that the conversion window paints.
#pragma once

#include <array>
#include <string>
#include <vector>

// One list per selected file of the last run: [0] file name, [1] returns read, [2] returns
// with errors, [3] returns not checked ("0" unless a fault of the database ended the run),
// [4] lines read. A file that was not finished holds only [0].
using TFileResult = std::vector<std::string>;
extern std::vector<TFileResult> FileResultList;

// Sets item [2] of each file's list to the number of its returns in state "1" that have
// error rows of this run. High is the index of the last list. False after a database fault,
// which it reports in a box when Report is set.
bool UDF_TransCount(std::vector<TFileResult>& Results, int High, bool Report = true);

// Sets item [3] of each file's list to the number of its returns still waiting for the check
// of the database pass (state "3"), which a fault of the database left unchecked. False when
// they cannot be counted.
bool UDF_UncheckedCount(std::vector<TFileResult>& Results, int High);

// The five columns of the grid: file name, returns, returns with errors, clean returns (those
// neither with errors nor unchecked), lines.
struct TResultGrid {
    std::vector<std::array<std::string, 5>> rows;
    int col4Width = 138;
};

// The grid for the given results: one row per file, then a totals row; one empty row when
// there are no results.
TResultGrid UDP_ResultShow(const std::vector<TFileResult>& Results);
