// The shapes every part of the conversion shares: the record layout with its values,
// the record-definition table, the check routine types and the dispatch entries.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/StringList.h"

// One record kind's layout and the values of the line being processed. Item n is element
// n of the arrays, counted from 0 in the layout's order; items 0 and 1 are the record code
// and the document code.
struct TTransField {
    std::string data_gb;
    std::string docum_cd;
    int docum_depth = 0;
    std::string table_id;
    int field_cnt = 0;
    std::string insert_sql;
    std::vector<std::string> field_id;
    std::vector<std::string> field_nm;
    std::vector<int> rec_pos;
    std::vector<std::string> db_field_fg;
    std::vector<int> com_seqno;
    std::vector<int> field_len;
    std::vector<std::string> data_type;
    std::vector<int> test_type;
    std::vector<std::string> field_value;
    // Names the layout as read from the database, the same in every copy of it; 0 for one
    // put together otherwise. A layout's items never change once read.
    uint64_t layout_serial = 0;
};

// The numbers read from a record's integer items, by item; empty where none was read.
using TWholeItems = std::vector<std::optional<int64_t>>;

// One row of the record-definition table.
struct TRecLen {
    std::string_view data_gb;
    std::string_view docum_cd;
    std::string_view line_len;  // decimal digits
    std::string_view docum_nm;
};

// The 254 record definitions in their given order.
extern const std::vector<TRecLen> RecLenTable;

// The eight key columns of a stored return, in the key list's order.
inline constexpr std::array<const char*, 8> ReturnKeyNames = {"txtp_cd",    "ass_yymm_fr",   "resid_busnid",
                                                              "rtn_tp",     "rtn_serial_no", "serial_no",
                                                              "txpayer_tp", "user_id"};

// " txtp_cd = :txtp_cd and ... and user_id = :user_id ": the condition on a stored return's
// key, its values bound by name. With an alias, each column is written alias.column.
std::string UDF_ReturnKeyCondition(const std::string& Alias = "");
extern const std::string ReturnKeyCondition;

// Indexes for the statements of a run that the return key's index does not serve; the
// shipped database has them, and a run gives them to a database of an earlier installation.
// No partial index may name a key column in its condition: the engine would then prepare
// every statement over the return key again for each new key value it is given.
// The returns the database pass checks (data_flag '3') and those a run left unstamped (no
// data_flag), found in the header table without reading every stored return; each index's
// one key value keeps the rows in the order they were stored.
extern const std::array<const char*, 2> ReturnStateIndexSql;
// The stock verifier sums the transfers per taker for every seller.
extern const char* const StockTakerIndexSql;

// The return key as name=value lines (txtp_cd ... user_id; dat_tp first in the database pass).
using TKeys = zur::StringList;

// A record check. The record is passed by const reference: checks never change it.
using TRecordCheckFunc = bool (*)(int LineNo, int& ErrSeq, const std::string& MsgPrefix,
                                  const std::string& ErrInsertSQL, const TTransField& Rec, const TKeys& Keys);

// A sum or relation check of a stored return.
using TDBCheckFunc = bool (*)(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys);

struct TCheckRecordSum {
    const char* Code;
    TRecordCheckFunc Check;
};

struct TCheckDBSum {
    const char* Code;
    TDBCheckFunc Check;
};

using TCheckRepRel = TCheckDBSum;
