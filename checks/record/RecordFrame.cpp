// The frame every record check runs in.
#include "checks/record/RecordFrame.h"

#include "base/ErrRowSink.h"
#include "base/ExtNum.h"
#include "base/StrictNum.h"
#include "base/comlib.h"
#include "platform/Errors.h"
#include "platform/Text.h"

namespace rec {

// Both texts are built once, on first call, as function-local statics, so the returned reference
// stays valid for the life of the program; any wording other than InputItems gets the plain text.
const std::string& exceptionText(TExceptWording w) {
    static const std::string inputItems =
        std::string("입력항목 중에서 예외적인 오류가 발생했습니다. ") + "다온원으로 통보한 후 조치를 받으시기 바랍니다.";
    static const std::string plain =
        std::string("예외적인 오류가 발생했습니다. ") + "다온원으로 통보한 후 조치를 받으시기 바랍니다.";
    return w == TExceptWording::InputItems ? inputItems : plain;
}

// The range test compares texts byte by byte, so "A190" falls inside it and "A214" does not; every
// form outside the range and the three listed codes gets Plain.
TExceptWording exceptWordingOf(const TTransField& Rec) {
    const std::string& d = Rec.docum_cd;
    const bool inputItems = (d >= "A176" && d <= "A213") || d == "A223" || d == "A225" || d == "A226";
    return inputItems ? TExceptWording::InputItems : TExceptWording::Plain;
}

// prefix_ starts equal to MsgPrefix, and msgPrefix_ keeps the first value after setPrefix changes
// prefix_. errSeq_ is held by reference, so whatever the row writer does to it reaches the
// caller's counter.
TRecCheck::TRecCheck(int LineNo, int& ErrSeq, const std::string& MsgPrefix,
                     const std::string& ErrInsertSQL, const TTransField& Rec, const TKeys& Keys,
                     TExceptWording Wording)
    : lineNo_(LineNo), errSeq_(ErrSeq), msgPrefix_(MsgPrefix), prefix_(MsgPrefix),
      errInsertSQL_(ErrInsertSQL), rec_(Rec), keys_(Keys), wording_(Wording) {}

namespace {
// A negative index or one past the end throws instead of indexing. For example, item 7 of a
// seven-item record raises "item index 7 out of bounds", which run turns into the exception row.
const std::string& at(const std::vector<std::string>& v, int n, const char* what) {
    if (n < 0 || static_cast<size_t>(n) >= v.size())
        throw zur::ERangeError(std::string(what) + " index " + std::to_string(n) + " out of bounds");
    return v[static_cast<size_t>(n)];
}
}  // namespace

const std::string& TRecCheck::C(int n) const { return at(rec_.field_nm, n, "caption"); }
const std::string& TRecCheck::V(int n) const { return at(rec_.field_value, n, "item"); }
std::string TRecCheck::T(int n) const { return zur::trim(V(n)); }
// W, I, F and X convert the value as read, not the trimmed value.
int64_t TRecCheck::W(int n) const { return zur::StrToInt64(V(n)); }
int32_t TRecCheck::I(int n) const { return zur::StrToInt(V(n)); }
long double TRecCheck::F(int n) const { return zur::StrToExt(V(n)).value(); }
zur::Ext TRecCheck::X(int n) const { return zur::StrToExt(V(n)); }
std::string TRecCheck::N(int n, int decimals) const { return UDF_FormatNum(0, decimals, V(n)); }
std::string TRecCheck::A(int n) const { return UDF_FormatAmt(V(n)); }

// Each row carries the record's data kind and form code. result_ is only ever set to false, so one
// failed rule makes the whole check False.
void TRecCheck::failRaw(const std::string& text) {
    UDF_WriteErrRow(lineNo_, errSeq_, rec_.data_gb, rec_.docum_cd, errInsertSQL_, "1", text);
    result_ = false;
}

void TRecCheck::fail(const std::string& text) { failRaw(prefix_ + text); }

// The result is cleared before the write, so the check reports False even when writing the row
// throws. The catch keeps run from ever rethrowing.
void TRecCheck::exceptionRow() {
    result_ = false;
    try {
        UDF_WriteErrRow(lineNo_, errSeq_, rec_.data_gb, rec_.docum_cd, errInsertSQL_, "1",
                        prefix_ + exceptionText(wording_));
    } catch (...) {
        // The writer reports its own failures; a check never lets one escape.
    }
}

}  // namespace rec
