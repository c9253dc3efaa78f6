// Personal-data deletion.
#include "base/PersonalData.h"

#include "base/Config.h"
#include "base/DataSource.h"
#include "base/LibBox.h"
#include "base/comvar.h"
#include "base/diverDB.h"
#include "platform/IniFile.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Every file of the folder, each on its own: a file in use keeps only itself, and each one
// that stays is named.
std::string deleteEach(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(UDF_MapPath(folder), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fec;
        if (it->is_regular_file(fec) || it->is_symlink(fec)) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    std::string failures;
    for (const std::string& name : names) failures += UDF_DeleteFiles(folder, name);
    return failures;
}

}  // namespace

TPersonalDataResult UDF_DeletePersonalData() {
    TPersonalDataResult r;
    DataModule1.UDF_DBClose();

    fs::path db = UDF_DataBaseFile(DBAlias);
    const std::string dbName = db.filename().string();
    // The name goes to a mask match: a name with wildcards would take other files with it.
    if (dbName.empty() || dbName.find_first_of("*?") != std::string::npos)
        db = fs::path(ClientPath) / "dedoz_oru_ro.db";
    const std::string folder = db.parent_path().string() + "/";
    r.failures = UDF_DeleteFiles(folder, db.filename().string());
    std::error_code ec;
    r.dbDeleted = !fs::exists(db, ec);
    // The write-ahead log and its index hold returns too while another program keeps the
    // database open; once the database file is gone they belong to nothing.
    if (r.dbDeleted)
        for (const char* suffix : {"-wal", "-shm"})
            if (fs::exists(db.string() + suffix, ec)) r.failures += UDF_DeleteFiles(folder, dbName + suffix);

    const std::string ini = ClientPath + ConfigFileName;
    if (r.dbDeleted && fs::is_regular_file(ini, ec)) {
        try {
            zur::IniFile file(ini);
            file.writeString("SW", "version2", "0.0");
        } catch (const std::exception& E) {
            UDP_ShowError("IniFile WriteString Fail", E, true);
        }
    }
    r.failures += deleteEach(OutPath);
    r.failures += deleteEach(OrgPath);
    return r;
}
