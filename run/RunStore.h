// How a conversion run stores what it converts: the returns go into the database in
// batches (of one or more files), one transaction each, with a savepoint per return, so that
// a cancel or a fault keeps exactly the returns that finished and the disk is not synced
// once per return or per file. Output files and archive copies are written aside and moved
// into place only when the batch that holds their returns is committed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TRunStore {
public:
    // Returns per commit; the end of the run commits what is left.
    static constexpr int BatchSize = 500;

    // Opens the batch when none is open, then the savepoint of a new return. Raises the
    // database's error when the batch cannot be opened (another program's lock beyond the
    // busy timeout among others).
    void beginReturn();
    // Keeps the open return's rows in the batch.
    void endReturn();
    // Discards the open return's rows.
    void dropReturn();
    bool returnOpen() const { return returnOpen_; }
    bool batchFull() const { return inBatch_ >= BatchSize; }

    // A file written aside (Temp) that becomes Dest when the batch is committed; a later
    // file for the same Dest replaces an earlier one. Without an open batch it is moved at
    // once. False when it cannot be moved.
    bool addFile(const std::string& Temp, const std::string& Dest);

    // Ends the open return, runs Stamp inside the batch and commits; then moves the batch's
    // files into place. On a failure the batch is rolled back, its files are removed, and
    // the fault is noted in the data module (UDF_DBFaultText) and raised again. Failed lists
    // the files that could not be moved.
    void commit(const std::function<void()>& Stamp, std::vector<std::string>& Failed);
    // Discards the whole batch and its files, with the files still being written aside.
    void rollback();

    // A file written aside while the run goes on, on a thread of the store's own: Write makes
    // Temp and says why when it cannot. Writes run one at a time in the order they were
    // handed over; what Write reads must stay valid until its outcome is taken (or the store
    // is rolled back). A Large write starts at once, small ones once a few have gathered.
    // Returns the write's ticket.
    long writeAside(std::string Temp, std::function<bool(std::string& Why)> Write, bool Large);
    // Waits for the write of Ticket and hands over its outcome: from then on the caller moves
    // or removes its file. False, with Why, when it could not be written.
    bool takeWritten(long Ticket, std::string& Why);
    // Waits until no write runs or waits to run; their outcomes stay to be taken.
    void waitWrites();

    TRunStore();
    ~TRunStore();
    TRunStore(const TRunStore&) = delete;
    TRunStore& operator=(const TRunStore&) = delete;

private:
    struct Pending {
        std::string temp, dest;
    };
    std::vector<Pending> files_;
    struct Writer;
    std::unique_ptr<Writer> writer_;
    void discardWrites();
    bool returnOpen_ = false;
    int inBatch_ = 0;
};
