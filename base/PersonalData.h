// Deletion of the personal data stored on the PC: the database file, the output files and
// the archive copies of the input files, all under the runtime root.
#pragma once

#include <atomic>
#include <string>
#include <vector>

struct TPersonalDataResult {
    // "[name : 삭제실패]\r" for each file that could not be deleted; "" when all went.
    std::string failures;
    // The database file is gone (and the configuration marks it deleted).
    bool dbDeleted = false;
};

// How far the deletion of the output files has come: files deleted (or failed) of all found.
// The deleting thread writes it, the window thread reads it.
struct TPersonalDataProgress {
    std::atomic<int> done{0};
    std::atomic<int> total{0};
};

// The first step, on the thread that owns the database: closes the database and deletes its
// file (with its write-ahead log when the file went); when the file went, SW/version2 of the
// configuration file becomes "0.0" (a failure to write it is shown). The database stays
// closed; the caller reopens it or ends the program.
TPersonalDataResult UDF_DeletePersonalDataBase();

// The second step: every file of the folders, one at a time, in name order per folder;
// returns the failures ("[name : 삭제실패]\r" each). Touches neither the database nor the
// person, so it may run on a thread of its own; Progress (may be null) follows it.
std::string UDF_DeletePersonalFiles(const std::vector<std::string>& Folders, TPersonalDataProgress* Progress);

// The folders of the second step: OutPath and OrgPath.
std::vector<std::string> UDF_PersonalFileFolders();

// Both steps in order on the calling thread.
TPersonalDataResult UDF_DeletePersonalData();
