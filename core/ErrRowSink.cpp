// Error rows of the record path, through the data module unless a test captures them.
#include "core/ErrRowSink.h"

#include "platform/Errors.h"

// The data module's row writer. Weak until the data module is part of every build.
[[gnu::weak]] bool UDF_InsertErrData(int LineNo, int& ErrSeq, const std::string& DataGb,
                                     const std::string& DocumCd, const std::string& InsertSQL,
                                     const std::string& ErrTp, const std::string& ErrMsg);

namespace {
TErrRowWriter& writer() {
    static TErrRowWriter w;
    return w;
}
}  // namespace

bool UDF_WriteErrRow(int LineNo, int& ErrSeq, const std::string& DataGb, const std::string& DocumCd,
                     const std::string& InsertSQL, const std::string& ErrTp, const std::string& ErrMsg) {
    if (writer()) return writer()(LineNo, ErrSeq, DataGb, DocumCd, InsertSQL, ErrTp, ErrMsg);
    if (&UDF_InsertErrData == nullptr) throw zur::EDatabaseError("no error-row writer");
    return UDF_InsertErrData(LineNo, ErrSeq, DataGb, DocumCd, InsertSQL, ErrTp, ErrMsg);
}

void setErrRowWriter(TErrRowWriter w) { writer() = std::move(w); }
