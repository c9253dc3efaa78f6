// What every check of a stored return shares (the sum checks and the relation checks):
// statements over one return with its key bound, values read as these checks read them,
// the error row and the protected block that ends in the routine's fallback row.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "base/comdef.h"

namespace zur {
class Query;
}

namespace stored {

// A value bound to a statement by name (without the colon), besides the return key.
struct TBind {
    std::string name;
    std::variant<std::string, int64_t> value;
};

// Sets Sql on q and binds the eight key values of Keys and the Extra values; the caller may
// bind more and runs it. Sql holds the return-key condition (ReturnKeyCondition, or
// UDF_ReturnKeyCondition(alias) in a statement over two tables); no value is ever joined
// into its text.
void prepareForReturn(zur::Query& q, const std::string& Sql, const TKeys& Keys,
                      std::initializer_list<TBind> Extra = {});

// The same, and opens it.
void openForReturn(zur::Query& q, const std::string& Sql, const TKeys& Keys,
                   std::initializer_list<TBind> Extra = {});

// The same for a statement that runs without rows (a check that rewrites a row).
void execForReturn(zur::Query& q, const std::string& Sql, const TKeys& Keys,
                   std::initializer_list<TBind> Extra = {});

// True when the open statement returned at least one row.
bool hasRow(zur::Query& q);

// Values of the current row by column name. A NULL, or a read from a statement that
// returned no row, gives 0 or "". A column the statement does not have raises.
std::string text(const zur::Query& q, std::string_view field);
// An amount in whole won, exactly: a stored integer as it is; a stored text or real number
// that is not a whole number ("", "12a", 1.5) raises EConvertError and is never rounded.
int64_t amount(const zur::Query& q, std::string_view field);
// An amount read text first: the empty text (and NULL, and no row) gives 0; any other text
// must be a whole number.
int64_t amountTextFirst(const zur::Query& q, std::string_view field);
// The column's text converted strictly to a whole number: the empty text, and so NULL and
// a missing row, raise EConvertError.
int64_t wholeFromText(const zur::Query& q, std::string_view field);
// A count, page number or code as a 32-bit integer (NULL 0); a value that is not a whole
// number, or one outside 32 bits, raises.
int32_t integer(const zur::Query& q, std::string_view field);

// An amount as messages show it: "#,##0", a minus sign before a negative amount.
std::string amountText(int64_t v);

// The row a routine writes when an exception ends it: record code, form code, message.
struct TFallbackRow {
    std::string DataGb;
    std::string DocumCd;
    std::string Msg;
};

// One call of a check of a stored return: its three arguments and its result.
class TStoredCheck {
public:
    TStoredCheck(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys)
        : errSeq_(ErrSeq), errInsertSQL_(ErrInsertSQL), keys_(Keys) {}

    // One error row (table "bnak1750", error type "2": the return goes to state "1").
    // Sets the result to False; the row writer's own result is not looked at.
    void fail(const std::string& DataGb, const std::string& DocumCd, const std::string& Msg);

    // Runs the rules inside the protected block. An exception ends them at once and writes
    // the fallback row; rows written before it stay. Returns the result.
    template <typename Rules>
    bool run(const TFallbackRow& Fallback, Rules&& rules) {
        try {
            rules();
        } catch (...) {
            fail(Fallback.DataGb, Fallback.DocumCd, Fallback.Msg);
        }
        return result_;
    }

    bool result() const { return result_; }
    const TKeys& keys() const { return keys_; }
    int& errSeq() const { return errSeq_; }
    const std::string& errInsertSQL() const { return errInsertSQL_; }

private:
    int& errSeq_;
    const std::string& errInsertSQL_;
    const TKeys& keys_;
    bool result_ = true;
};

}  // namespace stored
