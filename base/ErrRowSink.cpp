// Error rows of the record path, through the data module unless a test captures them.
#include "base/ErrRowSink.h"

#include "base/diverDB.h"

namespace {
TErrRowWriter& writer() {
    static TErrRowWriter w;
    return w;
}
}  // namespace

bool UDF_WriteErrRow(int LineNo, int& ErrSeq, const std::string& DataGb, const std::string& DocumCd,
                     const std::string& InsertSQL, const std::string& ErrTp, const std::string& ErrMsg) {
    if (writer()) return writer()(LineNo, ErrSeq, DataGb, DocumCd, InsertSQL, ErrTp, ErrMsg);
    return DataModule1.UDF_InsertErrData(LineNo, ErrSeq, DataGb, DocumCd, InsertSQL, ErrTp, ErrMsg);
}

void setErrRowWriter(TErrRowWriter w) { writer() = std::move(w); }
