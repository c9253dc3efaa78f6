// Batches, savepoints and output files of a conversion run.
#include "run/RunStore.h"

#include <cstdio>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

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

// The writes aside, run in order by one thread. A caller waiting for a write that has not
// started yet runs it itself (and those before it) rather than waking the thread and
// sleeping: a run of many small files then writes as if there were no thread at all.
struct TRunStore::Writer {
    struct Job {
        std::string temp;
        std::function<bool(std::string&)> write;
        bool done = false, ok = false, taken = false;
        std::string why;
    };
    std::mutex m;
    std::condition_variable work;  // for the thread: jobs to run, or the end
    std::condition_variable done;  // for callers: a job is done
    int waiting = 0;               // callers waiting for a job
    std::deque<Job> jobs;        // references stay valid while jobs are added at the back
    long first = 0;              // the ticket of jobs.front()
    size_t next = 0;             // the first job not started
    bool busy = false;           // a job runs
    bool stop = false;
    std::thread thread;

    ~Writer() {
        {
            std::lock_guard<std::mutex> lk(m);
            stop = true;
        }
        work.notify_all();
        if (thread.joinable()) thread.join();
    }

    bool canStart() const { return !busy && next < jobs.size(); }

    // Runs the next job with the lock released; called with it held and canStart().
    void runNext(std::unique_lock<std::mutex>& lk) {
        Job& j = jobs[next++];
        busy = true;
        lk.unlock();
        std::string why;
        bool ok = false;
        try {
            ok = j.write(why);
        } catch (const std::exception& e) {
            why = e.what();
        }
        lk.lock();
        j.ok = ok;
        j.why = std::move(why);
        j.done = true;
        j.write = nullptr;
        busy = false;
        if (waiting > 0) done.notify_all();
    }

    void loop() {
        std::unique_lock<std::mutex> lk(m);
        for (;;) {
            work.wait(lk, [&] { return stop || canStart(); });
            if (stop) return;
            runNext(lk);
        }
    }

    // Waits until the jobs before index End are done, running those not started yet.
    void finish(std::unique_lock<std::mutex>& lk, size_t End) {
        while (End > 0 && !jobs[End - 1].done) {
            if (canStart())
                runNext(lk);
            else
                waitDone(lk);
        }
    }

    void waitDone(std::unique_lock<std::mutex>& lk) {
        ++waiting;
        done.wait(lk);
        --waiting;
    }

    void dropTaken() {
        while (!jobs.empty() && jobs.front().taken) {
            jobs.pop_front();
            ++first;
            --next;
        }
    }
};

TRunStore::TRunStore() = default;
TRunStore::~TRunStore() { discardWrites(); }

long TRunStore::writeAside(std::string Temp, std::function<bool(std::string& Why)> Write, bool Large) {
    constexpr size_t Gathered = 8;
    if (!writer_) writer_ = std::make_unique<Writer>();
    Writer& w = *writer_;
    long ticket;
    bool wake;
    {
        std::lock_guard<std::mutex> lk(w.m);
        Writer::Job& j = w.jobs.emplace_back();
        j.temp = std::move(Temp);
        j.write = std::move(Write);
        ticket = w.first + static_cast<long>(w.jobs.size()) - 1;
        if (!w.thread.joinable()) w.thread = std::thread([&w] { w.loop(); });
        // Waking the thread costs about as much as a small write: small writes wait until a
        // few have gathered (or until a caller takes one and runs those before it itself).
        wake = Large || w.jobs.size() - w.next >= Gathered;
    }
    if (wake) w.work.notify_one();
    return ticket;
}

bool TRunStore::takeWritten(long Ticket, std::string& Why) {
    if (!writer_) return false;
    Writer& w = *writer_;
    std::unique_lock<std::mutex> lk(w.m);
    if (Ticket < w.first || Ticket >= w.first + static_cast<long>(w.jobs.size())) return false;
    const size_t at = static_cast<size_t>(Ticket - w.first);
    w.finish(lk, at + 1);
    Writer::Job& j = w.jobs[at];
    if (j.taken) return false;
    j.taken = true;
    const bool ok = j.ok;
    Why = j.why;
    w.dropTaken();
    return ok;
}

void TRunStore::waitWrites() {
    if (!writer_) return;
    std::unique_lock<std::mutex> lk(writer_->m);
    writer_->finish(lk, writer_->jobs.size());
}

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
    discardWrites();
}

void TRunStore::discardWrites() {
    // Writes not started are not run; the files of those done and not taken are removed.
    if (!writer_) return;
    Writer& w = *writer_;
    std::unique_lock<std::mutex> lk(w.m);
    for (size_t i = w.next; i < w.jobs.size(); ++i) {
        w.jobs[i].done = true;
        w.jobs[i].write = nullptr;
    }
    w.next = w.jobs.size();
    while (w.busy) w.waitDone(lk);
    for (Writer::Job& j : w.jobs)
        if (!j.taken && j.ok) ::unlink(j.temp.c_str());
    w.first += static_cast<long>(w.jobs.size());
    w.jobs.clear();
    w.next = 0;
}
