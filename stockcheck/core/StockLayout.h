// The record model of the two stock files: the six record kinds with their line limits, names
// and fields, read from the shipped database (StockRecord, StockElement).
#pragma once

#include <string>
#include <vector>

namespace zur { class Database; }

namespace stock {

struct TStockField {
    std::string field_id;   // the work-table column
    std::string field_nm;   // Korean caption
    int width = 0;          // bytes of the CP949 line
    bool number = false;    // stored as an exact integer
};

// One row of RecordDefList with the fields of its kind.
struct TStockRecordDef {
    std::string kind;         // "A", "B", "C"
    std::string dataType;     // "40", "41"
    int maxLen = 0;
    std::string recordName;
    std::string table;        // work table, checked to be an identifier
    std::string formName;     // on the A rows only
    int minLen = 0;
    std::vector<TStockField> fields;
    std::string insertSql;    // INSERT of every column, one named parameter per column
};

// Reads the six kinds from the database. The checks address fields by their number, so the
// read fails (raises EDatabaseError) when a kind is missing or has another number of fields
// than the checks were written for.
std::vector<TStockRecordDef> UDF_ReadStockLayouts(zur::Database& Db);

// The kinds of the data module's open database, read at the first use after it was opened.
const std::vector<TStockRecordDef>& UDF_StockLayouts();

// The kind of Kind and DataType (exact comparisons), or nullptr.
const TStockRecordDef* UDF_FindRecordDef(const std::string& Kind, const std::string& DataType);

// Column Col (0 kind, 1 data type, 2 maximum length, 3 record name, 4 work table, 5 form
// name, 6 minimum length) of the kind; "" when there is none.
std::string UDF_GetRecordDef(const std::string& Kind, const std::string& DataType, int Col);

}  // namespace stock
