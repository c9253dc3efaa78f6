// Country and currency codes from Debian's iso-codes JSON files.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace zur::dbbuild {

// One entry of an iso-codes list: its string fields by name ("alpha_2", "name", ...).
using IsoEntry = std::map<std::string, std::string>;

// The entries of the list named `list` ("3166-1", "4217") in a file such as iso_3166-1.json.
// Throws std::runtime_error when the file cannot be read or is not such a list.
std::vector<IsoEntry> readIsoList(const std::filesystem::path& file, const std::string& list);

}  // namespace zur::dbbuild
