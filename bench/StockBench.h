// The stock verifier's part of the benchmark: a clean pair of stock files (the X file of
// holdings changes and the Y file of share transfers) of one business with many shareholders,
// and the whole verification of the pair.
#pragma once

#include <filesystem>
#include <string>

#include "tools/linebuilder/LineBuilder.h"

// Writes X1238112.345 and Y1238112.345 into Folder: Holders shareholders (an even number), half
// of them each selling one share to the other half, so that every record, total and cross-file
// check passes.
void UDF_WriteStockPair(zur::linebuilder::LineBuilder& lb, const std::filesystem::path& Folder, int Holders);

// Verifies the pair in Folder against the database file as stockcheck does; returns its
// outcome ("clean", or what it found).
std::string UDF_StockRun(const std::string& DbFile, const std::filesystem::path& Folder);
