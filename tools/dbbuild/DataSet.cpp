// Reading the layout files and the table file of data/ (format: data/README.md).
#include "tools/dbbuild/DataSet.h"

#include <algorithm>
#include <charconv>
#include <fstream>

namespace zur::dbbuild {

namespace {

// Builds the prefix for problem messages: where("A1.tsv", 12) gives "A1.tsv:12: ".
std::string where(const std::string& file, int line)
{
    return file + ":" + std::to_string(line) + ": ";
}

// True only when the whole string is a decimal int. "12" passes, while "", "12x", " 12", "+12" and
// values beyond the range of int fail. A leading minus is accepted, so callers check the range
// themselves.
bool parseInt(const std::string& s, int& out)
{
    if (s.empty())
        return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// Parses one item line into items. A line without exactly five fields adds nothing. Any other line
// is added even when one of its fields is wrong; the recorded problem then fails the build.
void readItem(std::vector<Item>& items, const std::string& code, const std::string& at, int no,
              const std::vector<std::string>& f, Problems& problems)
{
    // When the line has fields, its field id heads every message about it.
    std::string head = at + code + " item " + (f.empty() ? std::string() : f[0]) + ": ";
    if (f.size() != 5) {
        problems.push_back(head + "an item line has 5 fields (field_id, width, type, mark, "
                                  "caption), this one has " + std::to_string(f.size()));
        return;
    }
    Item item;
    item.field_id = f[0];
    item.line = no;
    if (!parseInt(f[1], item.width) || item.width < 1)
        problems.push_back(head + "width '" + f[1] + "' is not a positive number");
    // The type must be a single character; an empty or longer value becomes '?' and is reported
    // below.
    item.type = f[2].size() == 1 ? f[2][0] : '?';
    const std::string& mark = f[3];
    if (mark == "-") {
    } else if (mark == "M") {
        item.mandatory = true;
    } else if (mark == "K") {
        item.key = true;
    } else if (mark == "MK" || mark == "KM") {
        item.mandatory = item.key = true;
    } else {
        problems.push_back(head + "mark '" + mark + "' is none of -, M, K, MK");
    }
    item.caption = f[4];
    if (item.type == '?')
        problems.push_back(head + "type '" + f[2] + "' is none of S, D, I, F");
    items.push_back(std::move(item));
}

// Lists the regular *.tsv files of dir, sorted so that every run reads them in the same name
// order. A folder that cannot be opened yields no files and one problem.
std::vector<std::filesystem::path> tsvFiles(const std::filesystem::path& dir, Problems& problems)
{
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == ".tsv")
            files.push_back(e.path());
    if (ec)
        problems.push_back(dir.string() + ": cannot be listed (" + ec.message() + ")");
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

bool forEachLine(const std::filesystem::path& file, Problems& problems,
                 const std::function<void(int, const std::vector<std::string>&)>& f)
{
    // Binary mode keeps the bytes unchanged; the CR left by CRLF line ends is removed below.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problems.push_back(file.string() + ": cannot be read");
        return false;
    }
    std::string line;
    int no = 0;
    // The line number counts every line, skipped ones included, so messages point at the line as
    // it stands in the file.
    while (std::getline(in, line)) {
        ++no;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Lines made only of spaces and tabs, and lines whose first non-blank character is '#',
        // are skipped.
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#')
            continue;
        // splitTabs always returns at least one field, so callbacks may read f[0] without checking
        // the size.
        f(no, splitTabs(line));
    }
    return true;
}

// Each tab ends a field, and fields are not trimmed. "a\t\tb" gives a, an empty field and b; an
// empty line gives one empty field; a trailing tab gives a trailing empty field.
std::vector<std::string> splitTabs(const std::string& line)
{
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t tab = line.find('\t', start);
        out.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            break;
        start = tab + 1;
    }
    return out;
}

// An errors line names the document's error table, a kind line opens a record kind, and every
// other line is an item of the kind opened last.
Document readLayoutFile(const std::filesystem::path& file, Problems& problems)
{
    Document doc;
    doc.docum_cd = file.stem().string();
    doc.file = file.filename().string();
    forEachLine(file, problems, [&](int no, const std::vector<std::string>& f) {
        std::string at = where(doc.file, no);
        // Each file may have at most one errors line; a second one is reported and the first table
        // is kept.
        if (f[0] == "errors") {
            if (f.size() != 2 || f[1].empty())
                problems.push_back(at + "an errors line names one table");
            else if (!doc.errorTable.empty())
                problems.push_back(at + "document " + doc.docum_cd + " has a second errors line");
            else
                doc.errorTable = f[1];
            return;
        }
        if (f[0] == "kind") {
            Kind kind;
            kind.file = doc.file;
            kind.line = no;
            if (f.size() != 4) {
                problems.push_back(at + "a kind line is: kind, code, table, depth");
                // A malformed kind line is still added, with placeholder codes, so the item lines
                // after it attach to it. Otherwise each of them would be reported as coming before
                // the first kind.
                kind.data_gb = "??";
                kind.docum_cd = doc.docum_cd;
            } else {
                const std::string& code = f[1];
                // The first two characters of the code are data_gb and the rest is docum_cd. For
                // example, code "XY12" gives XY and 12, and 12 must match the file stem, as in
                // 12.tsv.
                kind.data_gb = code.substr(0, 2);
                kind.docum_cd = code.size() > 2 ? code.substr(2) : std::string();
                kind.table = f[2];
                if (!parseInt(f[3], kind.depth) || kind.depth < 1)
                    problems.push_back(at + code + ": depth '" + f[3] + "' is not a number from 1");
                if (kind.docum_cd != doc.docum_cd)
                    problems.push_back(at + code + ": the kind belongs in " + kind.docum_cd +
                                       ".tsv, not in " + doc.file);
            }
            doc.kinds.push_back(std::move(kind));
            return;
        }
        if (doc.kinds.empty()) {
            problems.push_back(at + "an item line before the first kind line");
            return;
        }
        readItem(doc.kinds.back().items, doc.kinds.back().code(), at, no, f, problems);
    });
    return doc;
}

// Problems from every file are collected, and a file with problems still yields its document.
std::vector<Document> readLayouts(const std::filesystem::path& dir, Problems& problems)
{
    std::vector<Document> docs;
    for (const auto& f : tsvFiles(dir, problems))
        docs.push_back(readLayoutFile(f, problems));
    return docs;
}

// A missing folder is not a problem and yields no kinds. The kinds of all files go into one list,
// in file-name order.
std::vector<StockKind> readStockLayouts(const std::filesystem::path& dir, Problems& problems)
{
    std::vector<StockKind> kinds;
    if (!std::filesystem::is_directory(dir))
        return kinds;
    for (const auto& file : tsvFiles(dir, problems)) {
        std::string name = file.filename().string();
        forEachLine(file, problems, [&](int no, const std::vector<std::string>& f) {
            std::string at = where(name, no);
            if (f[0] == "stock") {
                StockKind k;
                k.file = name;
                k.line = no;
                // The second field has three characters, split into record type and data type, so
                // "A40" gives A and 40. A bad line is still added, with record type "?", so its
                // item lines attach to it.
                if (f.size() < 6 || f.size() > 7 || f[1].size() != 3) {
                    problems.push_back(at + "a stock line is: stock, kind and data type (A40), table, "
                                            "minimum length, maximum length, record name [, form name]");
                    k.record_tp = "?";
                } else {
                    k.record_tp = f[1].substr(0, 1);
                    k.dat_tp = f[1].substr(1);
                    k.table = f[2];
                    // Both lengths must parse, with 1 <= minimum <= maximum.
                    if (!parseInt(f[3], k.min_len) || !parseInt(f[4], k.max_len) || k.min_len < 1 ||
                        k.min_len > k.max_len)
                        problems.push_back(at + f[1] + ": the lengths '" + f[3] + "' to '" + f[4] +
                                           "' are not a minimum up to a maximum");
                    k.record_nm = f[5];
                    if (f.size() == 7)
                        k.form_nm = f[6];
                }
                kinds.push_back(std::move(k));
                return;
            }
            // Kinds gather across files, so the file check stops an item line at the top of one
            // file from joining the last kind of the previous file.
            if (kinds.empty() || kinds.back().file != name) {
                problems.push_back(at + "an item line before the first stock line");
                return;
            }
            readItem(kinds.back().items, kinds.back().code(), at, no, f, problems);
        });
    }
    return kinds;
}

// A table line adds a column (table, column, type, then an optional constraint and caption). A
// keys line names one table, and a range line gives a prefix with a first and last number. Any
// other line, or a known word with the wrong field count, is a problem.
TableFile readTableFile(const std::filesystem::path& file, Problems& problems)
{
    TableFile out;
    std::string name = file.filename().string();
    forEachLine(file, problems, [&](int no, const std::vector<std::string>& f) {
        std::string at = where(name, no);
        if (f[0] == "table" && (f.size() == 4 || f.size() == 5 || f.size() == 6)) {
            ColumnSpec c;
            c.table = f[1];
            c.column = f[2];
            c.type = f[3];
            if (f.size() > 4)
                c.constraint = f[4];
            if (f.size() > 5)
                c.caption = f[5];
            c.line = no;
            // A column with an unknown type is still kept in the list; the recorded problem fails
            // the build.
            if (c.type != "INTEGER" && c.type != "REAL" && c.type != "TEXT")
                problems.push_back(at + "column " + c.table + "." + c.column + ": type '" + c.type +
                                   "' is none of INTEGER, REAL, TEXT");
            out.columns.push_back(std::move(c));
        } else if (f[0] == "keys" && f.size() == 2) {
            out.keyTables.push_back(f[1]);
        } else if (f[0] == "range" && f.size() == 4) {
            Range r;
            r.prefix = f[1];
            // A range is stored only when both numbers parse and the first does not exceed the
            // last.
            if (!parseInt(f[2], r.from) || !parseInt(f[3], r.to) || r.from > r.to)
                problems.push_back(at + "a range is: range, prefix, first number, last number");
            else
                out.ranges.push_back(r);
        } else {
            problems.push_back(at + "a line is 'table', 'keys' or 'range' with its fields");
        }
    });
    return out;
}

}  // namespace zur::dbbuild
