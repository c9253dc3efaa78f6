// The text under data/ as read by the database builder: record layouts, table additions.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zur::dbbuild {

// Problems found while reading or checking; the build fails when there is any.
using Problems = std::vector<std::string>;

struct Item {
    std::string field_id;
    int width = 0;
    char type = 'S';          // S, D, I, F
    bool mandatory = false;   // test_type 1
    bool key = false;         // adds a line to the key list (com_seqno = depth)
    std::string caption;
    int line = 0;
};

struct Kind {
    std::string data_gb;
    std::string docum_cd;
    std::string table;
    int depth = 0;
    std::vector<Item> items;   // as written; the key items of a form kind are added later
    std::string file;
    int line = 0;

    std::string code() const { return data_gb + docum_cd; }
};

struct Document {
    std::string docum_cd;      // from the file name
    std::string errorTable;    // empty when the file has no errors line
    std::vector<Kind> kinds;
    std::string file;
};

// A record kind of the stock files (layouts/stock/): no record or document code, no key
// items; a line of the kind is min_len to max_len bytes long and its fields take exactly
// min_len bytes.
struct StockKind {
    std::string record_tp;     // A, B, C
    std::string dat_tp;        // 40, 41
    std::string table;
    int min_len = 0;
    int max_len = 0;
    std::string record_nm;
    std::string form_nm;       // empty except on the A records
    std::vector<Item> items;
    std::string file;
    int line = 0;

    std::string code() const { return record_tp + dat_tp; }
};

struct ColumnSpec {
    std::string table;
    std::string column;
    std::string type;          // INTEGER, REAL, TEXT
    std::string constraint;
    std::string caption;
    int line = 0;
};

struct Range {
    std::string prefix;
    int from = 0;
    int to = 0;
};

struct TableFile {
    std::vector<ColumnSpec> columns;     // in file order
    std::vector<std::string> keyTables;  // "keys" lines, in file order
    std::vector<Range> ranges;
};

// Reads one layout file; the document code is the file's stem.
Document readLayoutFile(const std::filesystem::path& file, Problems& problems);
// Every *.tsv of a folder, in name order.
std::vector<Document> readLayouts(const std::filesystem::path& dir, Problems& problems);
// The stock layouts: every *.tsv of the folder, in name order; none when it is missing.
std::vector<StockKind> readStockLayouts(const std::filesystem::path& dir, Problems& problems);
TableFile readTableFile(const std::filesystem::path& file, Problems& problems);

// Splits a line at TAB characters.
std::vector<std::string> splitTabs(const std::string& line);

// Calls f(lineNo, fields) for every line of a data file that is neither blank nor a comment;
// false, with a problem, when the file cannot be read.
bool forEachLine(const std::filesystem::path& file, Problems& problems,
                 const std::function<void(int, const std::vector<std::string>&)>& f);

}  // namespace zur::dbbuild
