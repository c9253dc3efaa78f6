// Deletion of the personal data stored on the PC: the database file, the output files and
// the archive copies of the input files, all under the runtime root.
#pragma once

#include <string>

struct TPersonalDataResult {
    // "[name : 삭제실패]\r" for each file that could not be deleted; "" when all went.
    std::string failures;
    // The database file is gone (and the configuration marks it deleted).
    bool dbDeleted = false;
};

// Closes the database and deletes its file (with its write-ahead log when the file went),
// then every file of OutPath and of OrgPath. When
// the database file went, SW/version2 of the configuration file becomes "0.0". The
// database stays closed; the caller reopens it or ends the program.
TPersonalDataResult UDF_DeletePersonalData();
