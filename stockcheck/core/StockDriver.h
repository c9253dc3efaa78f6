// The verification run of the selected stock files: cutting, record checks and inserts line by
// line, the total check of each clean file and the cross-file check of a clean pair.
#pragma once

#include <string>
#include <vector>

namespace stock {

// What a run leaves for the window besides the error list.
struct TRunResult {
    // Every selected file was read and verified to its last line (none missing, refused at
    // its start, cut short by a second A record or by cancel).
    bool allVerified = false;
    bool crossChecked = false;   // the cross-file check ran
};

// The driver over the names (in list order) in DataPath: empties the error list and the work
// tables, then verifies file after file with the progress dialog of ui().
TRunResult UDP_FileToTable(const std::vector<std::string>& SelFiles);

// What the convert button does with the selected names: the selection rules, the run, and the
// closing message. Returns True when the error list holds entries (the print is offered);
// False after a refused selection, a clean run or a run that stopped.
enum class TConvertOutcome { Refused, Errors, Clean, Stopped };
TConvertOutcome UDF_ConvertSelected(const std::vector<std::string>& Selected);

}  // namespace stock
