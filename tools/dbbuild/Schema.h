// What the database builder derives from the data set: tables, layout rows, table descriptions.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/comdef.h"
#include "tools/dbbuild/DataSet.h"

namespace zur::dbbuild {

// The eight key items of a return, in the order of the key list.
inline const std::vector<std::string> kKeyNames(ReturnKeyNames.begin(), ReturnKeyNames.end());

// The columns of an error table besides the key columns.
inline const std::vector<std::string> kErrorColumns = {
    "data_gb", "docum_cd", "seqno", "error_tp", "error_msg", "error_line_no", "create_dt"};

struct Column {
    std::string name;
    std::string type;
    std::string constraint;
    std::string origin;   // where the column was first given, for messages
};

struct Table {
    std::string name;
    std::vector<Column> columns;
    bool has(const std::string& column) const;
};

// One row of DataElement.
struct LayoutRow {
    std::string data_gb, docum_cd;
    int seqno = 0;
    int docum_depth = 0;
    std::string table_id, field_id, field_nm;
    int rec_pos = 0;
    std::string db_field_fg = "Y";
    int com_seqno = 0;
    int field_len = 0;
    std::string data_type;
    int test_type = 0;
};

// One row of dcltables.
struct DclRow {
    std::string table_id, table_pk, table_nm, docum_cd, data_gb, data_gb_dcl, docum_cd_dcl;
};

// One row of StockElement: a field of a stock record kind.
struct StockRow {
    std::string record_tp, dat_tp;
    int seqno = 0;
    std::string table_id, field_id, field_nm;
    int rec_pos = 0;
    int field_len = 0;
    std::string data_type;
};

struct Schema {
    std::vector<Table> tables;   // in creation order
    std::vector<LayoutRow> layoutRows;
    std::vector<DclRow> dclRows;
    std::vector<StockKind> stockKinds;   // one StockRecord row each
    std::vector<StockRow> stockRows;
    int kindCount = 0;

    const Table* find(const std::string& name) const;
};

// Checks every rule of the layouts and derives the schema. Problems name the file, line,
// kind and item; the schema is only usable when no problem was added.
// The stock kinds add their work tables and their StockRecord and StockElement rows.
Schema makeSchema(const std::vector<Document>& docs, const TableFile& tables, Problems& problems,
                  const std::vector<StockKind>& stock = {});

// Column type of an item type: I -> INTEGER, F -> REAL, S and D -> TEXT.
std::string columnType(char itemType);

}  // namespace zur::dbbuild
