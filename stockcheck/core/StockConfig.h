// Start-up of the stock verifier without windows: its configuration check, the file-name rule
// of the stock files, the listing of a folder and the rules of a selection.
#pragma once

#include <string>
#include <vector>

namespace stock {

// Reads [Client] client_path, [zur_path] data_path, [Agent] name, [SW] filename2 and
// [SW] version3 of ClientPath + "divuze_ror.ini" into the program-wide values and checks the
// environment. Returns "" when all is well, else one status digit: 9 no configuration file,
// 8 it could not be read, 1 a folder is missing, 2 the database file is missing, 3 the data
// source could not be made, 4 the configured version differs from ProgVer, 5 the updater is
// missing.
std::string UDF_Get_Config();

// Shows the messages of the status digits; True when the program may go on (no digit, or
// only "5"). Unlike convmain's variant it leaves [SW] version3 as it is: the mismatch stays
// until the updater has run.
bool UDF_ConfigErrShow(const std::string& Codes);

// The configuration check of the main window's creation and the date settings the checks
// rely on ("/" and "YYYY/MM/DD"); False when the program must end.
bool UDF_StartConfig();

// The file-name rule of a stock file: 12 characters, characters 5 and 6 one of 81, 82, 84,
// 86, 87, character 9 ".", character 12 a digit or a capital letter, characters 2 to 4 and
// 10 to 11 digits. Characters 1, 7 and 8 are not tested.
bool UDF_CheckStockFileName(const std::string& Name);

// True for the name of an X file (first letter X or x).
bool UDF_IsXFileName(const std::string& Name);

// The stock files of Folder: the regular files whose name begins with X or x, then those
// beginning with Y or y, that pass the name rule; sorted as the list shows them (without
// regard to case).
std::vector<std::string> UDF_ListStockFiles(const std::string& Folder);

// The rule of a selection for one run (names in list order). "" when it may be verified;
// otherwise the message to show: more than two files, two files of different businesses, or
// a Y file alone.
std::string UDF_CheckSelection(const std::vector<std::string>& Names);

}  // namespace stock
