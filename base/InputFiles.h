// The input files of a folder for a kind of return, and the open-dialog filter of that kind.
#pragma once

#include <array>
#include <string>
#include <vector>

// The six extensions listed for a kind of return (DocSelMode 0, 1, 2); unused slots are "".
std::array<std::string, 6> UDF_ExtSlots(int docSelMode);

// Names (without folder) of the ordinary files in folder whose extension, the text after the
// last ".", equals one of the kind's slots exactly, upper and lower case as written; sorted
// without regard to case. A missing folder gives an empty list.
std::vector<std::string> UDF_ListInputFiles(const std::string& folder, int docSelMode);

// The filter of the open-file dialog for the kind of return, as "caption|pattern;pattern".
std::string UDF_OpenFileFilter(int docSelMode);
