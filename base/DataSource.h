// The data source of the database in the emulated registry: its entries, the alias list,
// the database file under the root and the connection settings.
#pragma once

#include <string>
#include <vector>

// Name of the data source and alias through which the data module opens the database.
extern const std::string DBAlias;

// Registry keys of the data source and of the data-source list (current user's root).
extern const std::string DataSourceKey;      // "SOFTWARE\ODBC\ODBC.INI\" + DBAlias
extern const std::string DataSourceListKey;  // "SOFTWARE\ODBC\ODBC.INI\ODBC Data Sources"

// Writes the data source's entries and its line in the data-source list. "" on success,
// "3" on failure (after the error box).
std::string UDF_Create_Alias();

// True when the alias list holds an alias whose name, trimmed and upper-cased, equals
// Name; Name itself is compared unchanged, so callers pass it in upper case.
bool UDF_AliasSch(const std::string& Name);

// The alias names of the data-source list, as configured.
std::vector<std::string> UDF_AliasList();

// A path written the Windows way under "c:\zur\" mapped under the runtime root
// ($ZUR_ROOT, default ~/zur); other paths are returned with '\' turned into '/'.
std::string UDF_MapPath(const std::string& WinPath);

// The database file of a data source: its DataBaseFile entry mapped under the root, or the
// installation's file when the entry is missing.
std::string UDF_DataBaseFile(const std::string& AliasName);

// Connection settings of the database engine. They were built into the program; they are
// settings now (emulated registry, current user, key "SOFTWARE\zur\DataBase": values
// "AdminUser", "Password", "DsnPassword"), with the same defaults. They are passed to the
// connection only and never logged or shown. SQLite itself does not use them.
std::string UDF_DBAdminUser();
std::string UDF_DBPassword();
std::string UDF_DsnPassword();
