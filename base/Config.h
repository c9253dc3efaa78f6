// The configuration file shared by the programs (divuze_ror.ini in the client folder): the
// environment check at start, its messages, and single-key reads and writes.
#pragma once

#include <array>
#include <string>

// Messages of the status digits of the environment check, indexed by the digit; digits 0,
// 6 and 7 have none.
extern const std::array<std::string, 10> ConfigMsgTable;

// Name of the configuration file in the client folder.
extern const std::string ConfigFileName;  // "divuze_ror.ini"

// Reads the configuration into the program-wide values (ClientPath, DataPath, AgentName,
// SwFileName2, ClientExe, TxtpName, TransURL, UpdateURL) and checks the environment.
// Returns the status: "" when all is well, else one digit (see ConfigMsgTable; "6" the
// database file was deleted).
std::string UDF_Get_Config();

// Shows the messages of the digits in Codes; True when the program may go on (no digit or
// only "5"). After digit "4" the key VersionKey of the SW entry is rewritten to ProgVer
// ("version1" for convmain); an empty VersionKey leaves the version as it is (the stock
// verifier: the mismatch stays until the updater has run).
bool UDF_ConfigErrShow(const std::string& Codes, const std::string& VersionKey = "version1");

// One key of ClientPath + "divuze_ror.ini"; "" when the file does not exist or fails.
std::string UDF_GetINI(const std::string& Section, const std::string& Ident);
// Writes one key into ClientPath + "divuze_ror.ini" when that file exists; a missing file
// is not created. True when the value was written.
bool UDF_PutINI(const std::string& Section, const std::string& Ident, const std::string& Value);

namespace zur {

// A short text of the configuration: at most 255 bytes of its CP949 form.
std::string configText(const std::string& s);
// True for an existing folder, or an existing regular file; an empty path is neither.
bool isFolder(const std::string& Path);
bool isFile(const std::string& Path);

}  // namespace zur
