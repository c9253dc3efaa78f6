// Batches, savepoints and output files of a conversion run.
#include "run/RunStore.h"

#include <cstdio>
#include <unistd.h>

#include <algorithm>

#include "base/diverDB.h"
#include "platform/Errors.h"

namespace {

zur::Database& db() { return DataModule1.DB_dIver; }

bool moveIntoPlace(const std::string& temp, const std::string& dest) {
    if (std::rename(temp.c_str(), dest.c_str()) == 0) return true;
    ::unlink(temp.c_str());
    return false;
}

}  // namespace

void TRunStore::beginReturn() {
    endReturn();
    db().beginWork();
    db().execKept("SAVEPOINT run_return");
    returnOpen_ = true;
    DataModule1.UDP_ReturnBegun();
}

void TRunStore::endReturn() {
    if (!returnOpen_) return;
    returnOpen_ = false;
    ++inBatch_;
    db().execKept("RELEASE run_return");
    DataModule1.UDP_ReturnKept();
}

void TRunStore::dropReturn() {
    if (!returnOpen_) return;
    returnOpen_ = false;
    DataModule1.UDP_ReturnDropped();
    // The engine may already have rolled the whole transaction back (a full disk does).
    try {
        db().execKept("ROLLBACK TO run_return");
        db().execKept("RELEASE run_return");
    } catch (const std::exception&) {
    }
}

bool TRunStore::addFile(const std::string& Temp, const std::string& Dest) {
    if (!db().inWork()) return moveIntoPlace(Temp, Dest);
    auto same = std::find_if(files_.begin(), files_.end(), [&](const Pending& p) { return p.dest == Dest; });
    if (same != files_.end()) {
        if (same->temp != Temp) ::unlink(same->temp.c_str());
        same->temp = Temp;
        return true;
    }
    files_.push_back({Temp, Dest});
    return true;
}

void TRunStore::commit(const std::function<void()>& Stamp, std::vector<std::string>& Failed) {
    try {
        endReturn();
        Stamp();
        // A stamp that met a fault of the database must not leave its returns unstamped.
        if (DataModule1.DBFault()) throw zur::EDatabaseError(DataModule1.DBFaultMessage);
        db().commitWork();
        DataModule1.UDP_BatchEnded(true);
    } catch (const std::exception& E) {
        rollback();
        DataModule1.UDP_NoteStopFault(E);
        throw;
    }
    inBatch_ = 0;
    for (const Pending& p : files_)
        if (!moveIntoPlace(p.temp, p.dest)) Failed.push_back(p.dest);
    files_.clear();
}

void TRunStore::rollback() {
    returnOpen_ = false;
    inBatch_ = 0;
    DataModule1.UDP_BatchEnded(false);
    try {
        db().rollbackWork();
    } catch (const std::exception&) {
    }
    for (const Pending& p : files_) ::unlink(p.temp.c_str());
    files_.clear();
}
