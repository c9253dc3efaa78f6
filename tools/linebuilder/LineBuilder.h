// Renders input lines (CP949 bytes) from a record kind's layout and item values by field_id,
// so that tests, benchmarks and samples never count columns by hand.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct sqlite3;

namespace zur::linebuilder {

struct Field {
    std::string field_id;
    int rec_pos = 0;   // 1-based start column
    int width = 0;
    char type = 'S';
};

// Item values by field_id (ASCII case ignored), in UTF-8.
using Values = std::map<std::string, std::string>;

// The items of one record kind that are cut from the line, read from DataElement, or for a
// kind of the stock files from StockElement.
class Layout {
public:
    // kind is the record code and document code together, e.g. "83A101", or for the stock
    // files the record kind and the data type as a line begins, e.g. "B40". Throws
    // std::runtime_error when the database has no rows for the kind.
    static Layout load(sqlite3* db, const std::string& kind);
    // Opens the database file read-only for the read.
    static Layout load(const std::filesystem::path& dbFile, const std::string& kind);

    // For a stock kind: the data type and the record kind letter.
    const std::string& dataGb() const { return dataGb_; }
    const std::string& documCd() const { return documCd_; }
    const std::vector<Field>& fields() const { return fields_; }
    int length() const;   // bytes of a line of this kind
    bool stock() const { return stock_; }
    std::string kind() const;   // the name it was loaded by

    // The line, without line end. Text and dates are padded right with blanks; a number
    // that looks like one ("-12", "3.5") is zero-filled left after its sign; any other value
    // of a number item (blanks, letters) is placed as text, so that bad input can be made.
    // Missing items are blank (text) or zeros (numbers); dat_tp and docum_cd (record_tp
    // and dat_tp of a stock kind) default to the kind's codes. Throws std::invalid_argument for a name the layout lacks, a value wider
    // than its item or a character without a CP949 form.
    std::string render(const Values& values) const;

private:
    std::string dataGb_, documCd_;
    bool stock_ = false;
    std::vector<Field> fields_;
};

// The layouts of one database file, each loaded once: the convenient way to make many lines.
class LineBuilder {
public:
    explicit LineBuilder(std::filesystem::path dbFile) : dbFile_(std::move(dbFile)) {}
    const Layout& layout(const std::string& kind);
    std::string line(const std::string& kind, const Values& values) { return layout(kind).render(values); }

private:
    std::filesystem::path dbFile_;
    std::map<std::string, Layout> layouts_;
};

// Lines joined with CR LF after every line, as input files have them.
std::string joinLines(const std::vector<std::string>& lines);
// Writes the lines as an input file (CR LF line ends). Throws std::runtime_error on failure.
void writeInputFile(const std::filesystem::path& file, const std::vector<std::string>& lines);

}  // namespace zur::linebuilder
