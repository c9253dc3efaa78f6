// Error reporting and small environment helpers shared by the programs: the one error box,
// the Korean explanation of a failure, the emulated registry writer, the version block,
// the database version and the deletion of a folder's files.
#pragma once

#include <exception>
#include <string>
#include <vector>

namespace zur {
class Query;
}

// The routines exist in two library variants that differ in one step only: explaining
// engine error 13059 repairs an ODBC start line in the LibBox variant. The version block
// lookup, the record cutting and the stock verifier use LibBox; every other caller the
// conversion library's variant (the default).
enum class TErrorLib { Comlib, LibBox };

// Trailer of every report: the request to tell the support desk.
extern const std::string ReportTrailer;

// Shows the error box: "알림 : \r", the context and a line break when it is not blank, the
// explanation of E, a line break and the trailer. Returns after the box is closed.
void UDP_ShowError(const std::string& Context, const std::exception& E, bool ShowNow,
                   TErrorLib Lib = TErrorLib::Comlib);

// The Korean explanation of E by its kind, ending with "\r\n".
std::string UDF_ExceptionText(const std::exception& E, TErrorLib Lib = TErrorLib::Comlib);

// Writes the engine memory settings into the emulated local-machine registry; in test mode
// it first shows the memory report boxes.
void UDP_CheckBDEMemory();

// Registry roots of the emulation.
enum class TRegRoot { CurrentUser, LocalMachine };

// Opens Key under Root (creating it) and writes the string value; True when the value
// exists afterwards, False on any failure.
bool UDF_RegWriteString(TRegRoot Root, const std::string& Key, const std::string& Name,
                        const std::string& Value);

// Reads of the emulated registry: a string value ("" when the key or value is missing)
// and the value names of a key (none when it is missing).
std::string UDF_RegReadString(TRegRoot Root, const std::string& Key, const std::string& Name);
std::vector<std::string> UDF_RegValueNames(TRegRoot Root, const std::string& Key);

// The Windows family name. No Windows family applies on this platform: always "".
std::string UDF_GetOSName();

// The version-block value of Key for the program FileName (a program name or path);
// "0" when the program has no version block or no such value.
std::string UDF_GetVersionInfo(const std::string& FileName, const std::string& Key);
// The name of the running program, as UDF_GetVersionInfo takes it: "convmain" unless the
// program sets its own ("stockcheck", "verfetch") at start.
std::string UDF_RunningProgram();
void UDP_SetRunningProgram(const std::string& Name);
bool UDF_IsTestMode();

// The database version from bnek2000 read on Query; "00000" for the pair "00"/"00", "" when
// there is no row, "X" on a failure (after the error box).
std::string UDF_GetDBVersion(zur::Query& Query, const std::string& WkbTxtp, const std::string& WkbServiceTp);

// Deletes every file of Folder matching Mask (wildcards * and ?, "*.*" matches every file),
// hidden and read-only files included. "" when all went, else "[" + name + " : 삭제실패]\r"
// for the first file that could not be deleted; the rest stay.
std::string UDF_DeleteFiles(const std::string& Folder, const std::string& Mask);
// Deletes one file (a link itself, never its target) the way UDF_DeleteFiles does: "" when
// it went, else "[" + name + " : 삭제실패]\r". Touches nothing shared: any thread may call it.
std::string UDF_DeleteFile(const std::string& Path);
