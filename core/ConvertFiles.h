// The files of a conversion run: reading an input file into lines, the names and contents
// of the output files and archive copies, and the stamps of the moment a file is read.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "core/comdef.h"

// The lines of an input file as CP949 bytes, split at CR LF, CR or LF (a last line break
// does not start another line). std::nullopt when the file cannot be read.
std::optional<std::vector<std::string>> UDF_ReadLines(const std::string& Path);

// Writes Lines with CR LF after every line, replacing an existing file; creates the folder
// when it is missing. False when the file cannot be written.
bool UDF_WriteLines(const std::string& Path, const std::vector<std::string>& Lines);

// Byte copy of Source to Dest, replacing Dest; creates the folder when missing.
bool UDF_CopyFile(const std::string& Source, const std::string& Dest);

// Record code and document code of a line: columns 1-2 and 3-6, except the lines of the
// embedded stock statements ("40"/"41" in columns 2-3).
void UDF_LineCodes(const std::string& Line, std::string& RecCode, std::string& DocCode);

// "yyyymmdd", "HHNNSS" and "YYYYMM" of a moment in local time.
std::string UDF_DateText(std::time_t t);
std::string UDF_TimeText(std::time_t t);
std::string UDF_MonthText(std::time_t t);

// ConvStamp: "HHNNSS" + "_" + the file's 1-based number in seven digits.
std::string UDF_ConvStamp(std::time_t t, int FileNo);

// The header line as the output file holds it: columns 1-37, the confirmed ID padded with
// blanks to 20, the line from column 58 on, then ConvDate and ConvStamp.
std::string UDF_RewriteHeader(const std::string& Line, const std::string& UserId,
                              const std::string& ConvDate, const std::string& ConvStamp);

// The output file name of a return (without folder): the scrambled name + ".zur".
std::string UDF_OutFileName(const std::string& HeaderDocCode, const TKeys& KeyList, std::time_t Now);

// The archive name of an input file (without folder).
std::string UDF_ArchiveFileName(const std::string& UserId, const std::string& ConvDate,
                                const std::string& ConvStamp);
