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

// The regular files (and links) of a folder, by name.
std::vector<std::string> filesOf(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(UDF_MapPath(folder), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fec;
        if (it->is_regular_file(fec) || it->is_symlink(fec)) names.push_back(it->path().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TPersonalDataResult UDF_DeletePersonalDataBase() {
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
    return r;
}

std::vector<std::string> UDF_PersonalFileFolders() { return {OutPath, OrgPath}; }

std::string UDF_DeletePersonalFiles(const std::vector<std::string>& Folders, TPersonalDataProgress* Progress) {
    // Each file on its own: a file in use keeps only itself, and each one that stays is named.
    std::vector<std::vector<std::string>> lists;
    int total = 0;
    for (const std::string& folder : Folders) {
        lists.push_back(filesOf(folder));
        total += static_cast<int>(lists.back().size());
    }
    if (Progress) Progress->total = total;
    std::string failures;
    for (const auto& files : lists)
        for (const std::string& file : files) {
            failures += UDF_DeleteFile(file);
            if (Progress) ++Progress->done;
        }
    return failures;
}

TPersonalDataResult UDF_DeletePersonalData() {
    TPersonalDataResult r = UDF_DeletePersonalDataBase();
    r.failures += UDF_DeletePersonalFiles(UDF_PersonalFileFolders(), nullptr);
    return r;
}
