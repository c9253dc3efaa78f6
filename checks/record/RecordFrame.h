// The frame every record check runs in: item access in the notation of the rules (Cn, Vn,
// Tn, Wn, Fn, Nn, An; decimal numbers are read in extended precision), error rows with the
// message prefix, and the protected block that turns any exception into the unit's
// exception row.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/ExtNum.h"
#include "base/comdef.h"

namespace rec {

// The wording of the exception row, which differs between the units of the checks.
enum class TExceptWording {
    InputItems,   // "입력항목 중에서 예외적인 오류가 발생했습니다. ..." (return header and main computation unit)
    Plain,        // "예외적인 오류가 발생했습니다. ..." (every other unit)
};

// Text after the prefix of the exception row for a wording.
const std::string& exceptionText(TExceptWording w);

// The wording of a record kind of forms A174 to A263, where it goes by form rather than by
// unit: InputItems for the forms A176 to A213, A223, A225 and A226, Plain for the others.
TExceptWording exceptWordingOf(const TTransField& Rec);

class TRecCheck {
public:
    TRecCheck(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
              const TTransField& Rec, const TKeys& Keys, TExceptWording Wording);

    // Items, indexed from 0 in layout order. An index outside the record raises ERangeError,
    // which ends the check in its exception row.
    const std::string& C(int n) const;   // caption
    const std::string& V(int n) const;   // value as read
    std::string T(int n) const;          // value without leading and trailing blanks and control characters
    int64_t W(int n) const;              // 64-bit whole number; raises EConvertError
    int32_t I(int n) const;              // 32-bit whole number; raises EConvertError
    long double F(int n) const;          // decimal number, extended precision; raises EConvertError
    zur::Ext X(int n) const;             // the same as a value of the checks' arithmetic
    std::string N(int n, int decimals = 0) const;   // UDF_FormatNum; raises for a non-number
    std::string A(int n) const;                      // UDF_FormatAmt; never raises
    int itemCount() const { return static_cast<int>(rec_.field_value.size()); }

    // Writes one row: the prefix in force + text. Sets the result to False.
    void fail(const std::string& text);
    // Writes one row whose message is text alone (rows given without the prefix).
    void failRaw(const std::string& text);

    // The prefix is MsgPrefix unless a check puts a tag before it or extends it.
    const std::string& prefix() const { return prefix_; }
    void setPrefix(std::string p) { prefix_ = std::move(p); }
    const std::string& msgPrefix() const { return msgPrefix_; }

    bool result() const { return result_; }
    int lineNo() const { return lineNo_; }
    const TTransField& record() const { return rec_; }
    const TKeys& keys() const { return keys_; }
    // The value of the return key `name`, found without regard to case; "" when the list has
    // no such key.
    std::string key(std::string_view name) const { return keys_.value(name); }

    // Runs the rules inside the protected block: an exception leaves it at once and writes
    // the exception row (prefix in force + the unit's wording). Returns the result.
    template <typename Rules>
    bool run(Rules&& rules) {
        try {
            rules();
        } catch (...) {
            exceptionRow();
        }
        return result_;
    }

    void exceptionRow();

private:
    int lineNo_;
    int& errSeq_;
    std::string msgPrefix_;
    std::string prefix_;
    std::string errInsertSQL_;
    const TTransField& rec_;
    const TKeys& keys_;
    TExceptWording wording_;
    bool result_ = true;
};

}  // namespace rec
