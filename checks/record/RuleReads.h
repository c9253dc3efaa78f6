// Reads of the stored return for the checks: one column of the current return's row of a
// table (the return key bound, never spliced), the business year and the form revision it
// gives, and reads of the code tables. The header needs no record frame.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/comdef.h"

namespace zur { class Query; }

namespace rec {

class TRecCheck;

// Reads one column of one table of the current return: the eight key columns compared with
// their values in keys (bound, so any text is safe). "" when there is no row. The query's
// text is replaced; it is closed afterwards unless keepOpen.
std::string readByKey(zur::Query& q, std::string_view table, std::string_view column,
                      const TKeys& keys, bool keepOpen = false);
// The same read, but nothing when the table has no row for the return. A row whose column is
// empty or null gives "", which is not the same as no row: the rules that stand in for a
// missing row must not fire for it.
std::optional<std::string> readRowByKey(zur::Query& q, std::string_view table, std::string_view column,
                                        const TKeys& keys);

// Sets q to `head` (a statement ending in "where "), the eight key columns of the return
// each followed by " and " and bound to its key value, then `tail`. The caller binds the
// parameters of `tail` and opens.
void prepareForReturn(zur::Query& q, std::string head, const std::string& tail, const TKeys& keys);

// Reads `column` of the first row of a code table whose matchColumn equals value.
// found is set when a row exists.
std::string readCode(zur::Query& q, std::string_view table, std::string_view column,
                     std::string_view matchColumn, const std::string& value, bool* found = nullptr);
// Number of rows of a code table whose column equals value.
int64_t countCode(zur::Query& q, std::string_view table, std::string_view column,
                  const std::string& value);

// The corporation kind of the return (bnak1751.corp_kd_cd, read on Qry_Select2): "00" when the
// return has no row there. Unlike UDF_GetCorpKdCd, which gives "00" for a database error too,
// a failed read raises, so that the check ends in its exception row instead of going on with
// the answer of a missing row.
std::string corpKind(const TKeys& keys);

// The business-year end rule of the second-half forms: the return header's busn_year_to_dt
// (read on Qry_Select) against value n. Without a header row, the fixed row that blames the
// header (no prefix); with a different end, Cn(Vn) + "는" + the header's end.
bool businessYearEndRule(TRecCheck& r, int n);

// True when the main form of the return (table bnak1751) marks the share changes as filed
// on separate electronic media (file_fg 'Y').
bool sharesOnMedia(const TKeys& keys);

// The business-year start of the return header (a yyyymmdd text). Without a header row it
// writes the row that blames the header kind's other errors and gives nothing.
std::optional<std::string> businessYearStart(TRecCheck& r, zur::Query& q, const TKeys& keys,
                                             std::string_view headerKind);
// The business year of the return header, start S and end E (yyyymmdd texts). Without a
// header row it writes the row that blames the header kind's other errors, and S stands at
// 20050101 with E empty.
struct BusinessYear {
    std::string S, E;
};
BusinessYear businessYear(TRecCheck& r, zur::Query& q, const TKeys& keys, std::string_view headerKind);

// The form revision by the business-year start: new form from 20070101. The start is read
// once, at the first rule that asks (later rows of earlier rules come first), and converted
// as a decimal number, so a text that does not convert raises.
class FormRevision {
public:
    // The start as the data module reads it for the return.
    explicit FormRevision(const TKeys& keys);
    explicit FormRevision(std::function<std::string()> readBusnYearFrDt)
        : read_(std::move(readBusnYearFrDt)) {}
    bool isNew();
    bool isOld() { return !isNew(); }

private:
    std::function<std::string()> read_;
    std::optional<bool> isNew_;
};

}  // namespace rec
