// The data source entries in the emulated registry and the database file they name.
#include "base/DataSource.h"

#include <cstdlib>

#include "base/LibBox.h"
#include "platform/Errors.h"
#include "platform/Paths.h"
#include "platform/Text.h"

// DataSourceKey is built from DBAlias during static initialisation; both are defined in this file
// in that order, so DBAlias is ready first.
const std::string DBAlias = "dedoz_oru_ro";
const std::string DataSourceKey = "SOFTWARE\\ODBC\\ODBC.INI\\" + DBAlias;
const std::string DataSourceListKey = "SOFTWARE\\ODBC\\ODBC.INI\\ODBC Data Sources";

namespace {

const std::string SettingsKey = "SOFTWARE\\zur\\DataBase";

// A stored value that is missing or empty gives the fallback, so an empty setting cannot replace
// the default.
std::string setting(const char* name, const char* fallback) {
    const std::string v = UDF_RegReadString(TRegRoot::CurrentUser, SettingsKey, name);
    return v.empty() ? std::string(fallback) : v;
}

// Turns a failed registry write into an exception, so UDF_Create_Alias stops at the first failure
// and reports "3".
void write(const std::string& key, const std::string& name, const std::string& value) {
    if (!UDF_RegWriteString(TRegRoot::CurrentUser, key, name, value))
        throw zur::EInOutError(0, "레지스트리에 쓸 수 없습니다: " + key + "\\" + name);
}

}  // namespace

// Each reads its value under SettingsKey in the current user's root and falls back to its built-in
// default.
std::string UDF_DBAdminUser() { return setting("AdminUser", "dba"); }
std::string UDF_DBPassword() { return setting("Password", "pelimuzd38!"); }
std::string UDF_DsnPassword() { return setting("DsnPassword", "xjq"); }

std::string UDF_Create_Alias() {
    try {
        // Two entries come from the stored connection settings, read when the array is built.
        const std::pair<const char*, std::string> values[] = {
            {"AutoStop", "YES"},
            {"DataBaseFile", "c:\\zur\\zov_ovev\\dedoz_oru_ro.db"},
            {"DataBaseName", "dedoz_oru_ro"},
            {"Debug", "No"},
            {"CompatibleClients", "Yes"},
            {"DisableMultiRowFetch", "No"},
            {"Driver", "C:\\zur\\win32\\dbodbc6.dll"},
            {"EngineName", "dedoz_oru_ro"},
            {"Integrated", "No"},
            {"PWD", UDF_DsnPassword()},
            {"Start", "c:\\zur\\win32\\rteng6.exe -c 8m -x tcpip"},
            {"UID", UDF_DBAdminUser()},
        };
        // Entries written before a failing one stay in the registry.
        for (const auto& [name, value] : values) write(DataSourceKey, name, value);
        // The list line is written last, so UDF_AliasSch finds the alias only after all of its
        // entries were written.
        write(DataSourceListKey, DBAlias, "Adaptive Server Anywhere 6.0");
        return "";
    } catch (const std::exception& E) {
        UDP_ShowError("UDF_Create_Alias", E, true);
        return "3";
    }
}

std::vector<std::string> UDF_AliasList() {
    return UDF_RegValueNames(TRegRoot::CurrentUser, DataSourceListKey);
}

// A registry failure shows the error box and gives false, which sends UDF_Get_Config on to
// UDF_Create_Alias.
bool UDF_AliasSch(const std::string& Name) {
    try {
        for (const auto& alias : UDF_AliasList())
            if (zur::upperAscii(zur::trim(alias)) == Name) return true;
        return false;
    } catch (const std::exception& E) {
        UDP_ShowError("UDF_AliasSch Fail : " + Name, E, true);
        return false;
    }
}

std::string UDF_DataBaseFile(const std::string& AliasName) {
    const std::string file =
        UDF_RegReadString(TRegRoot::CurrentUser, "SOFTWARE\\ODBC\\ODBC.INI\\" + AliasName, "DataBaseFile");
    // A data source without a DataBaseFile entry falls back to the installation's path; either way
    // the path is mapped under the runtime root.
    return UDF_MapPath(file.empty() ? "c:\\zur\\zov_ovev\\dedoz_oru_ro.db" : file);
}

std::string UDF_MapPath(const std::string& WinPath) { return zur::mapPath(WinPath); }
