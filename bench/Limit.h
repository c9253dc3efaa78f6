// The physical limit of a conversion on this machine: the same input files read, every line
// cut by the same layouts (read once), its items decoded from code page 949 and inserted
// into the same tables with one prepared statement per record kind, in one transaction,
// with the journal settings of the program's connection. No rule is checked.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "bench/Corpus.h"

// Inserts the lines the run stores (TBenchFile::stored) into the database file; returns the
// number of rows. UserId replaces the user ID of the lines, as the run's confirmed ID does.
// Throws std::runtime_error on a failure.
size_t UDF_LimitRun(const std::string& DbFile, const std::vector<TBenchFile>& Files, const std::string& UserId);

// Rows that one database has and the other has not, over every table a record kind is
// stored in (the state columns of a return aside); 0 when both hold the same rows.
size_t UDF_RowDifference(const std::string& DbFile, const std::string& OtherDbFile, size_t& RowsCompared);
