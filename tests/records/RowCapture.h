// A row writer for tests: captures every error row instead of inserting it.
#pragma once

#include <string>
#include <vector>

#include "base/ErrRowSink.h"

struct CapturedRow {
    int lineNo;
    int seq;
    std::string dataGb, documCd, insertSql, errTp, msg;
};

// While an instance lives, it replaces the process-wide error-row writer with one that records
// each row and reports success. Its destructor removes that writer. The lambda captures this, so
// copying is deleted: a copy would leave the writer appending to the original.
class RowCapture {
public:
    RowCapture() {
        setErrRowWriter([this](int LineNo, int& ErrSeq, const std::string& DataGb, const std::string& DocumCd,
                               const std::string& InsertSQL, const std::string& ErrTp, const std::string& ErrMsg) {
            // The caller's counter is advanced before the row is taken, so the first captured row
            // has seq 1.
            ++ErrSeq;
            rows.push_back({LineNo, ErrSeq, DataGb, DocumCd, InsertSQL, ErrTp, ErrMsg});
            return true;
        });
    }
    ~RowCapture() { setErrRowWriter({}); }
    RowCapture(const RowCapture&) = delete;
    RowCapture& operator=(const RowCapture&) = delete;

    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& r : rows) out.push_back(r.msg);
        return out;
    }

    std::vector<CapturedRow> rows;
};
