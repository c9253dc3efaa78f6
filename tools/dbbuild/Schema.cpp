// The rules the data module requires of the shipped layouts, and the tables derived from them.
#include "tools/dbbuild/Schema.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "base/comdef.h"
#include "platform/Text.h"

namespace zur::dbbuild {

namespace {

// Header kinds (depth 1) must name this table. checkHeader compares the names without regard to
// case.
const char* const kHeaderTable = "bnak1750";
// 1-based record position and width of user_id in a header, so it covers columns 38 to 38 + 20 - 1
// = 57.
constexpr int kUserIdColumn = 38;
constexpr int kUserIdWidth = 20;

std::string at(const Kind& k, int line)
{
    // Message prefix "file:line: code", shared by every problem about a kind.
    return k.file + ":" + std::to_string(line) + ": " + k.code();
}

std::string at(const Kind& k, const Item& i)
{
    // Extends the kind prefix with the item, giving "file:line: code item id: ".
    return at(k, i.line) + " item " + i.field_id + ": ";
}

bool isKeyName(const std::string& id)
{
    // Key names are matched without regard to case here. checkHeader's order check compares them
    // exactly.
    return std::any_of(kKeyNames.begin(), kKeyNames.end(),
                       [&](const std::string& k) { return equalsNoCase(k, id); });
}

// A DataElement row of the kind at place seqno; the item's own fields are the caller's.
LayoutRow kindRow(const Kind& k, int seqno)
{
    // Fills only the columns shared by every DataElement row of the kind. seqno is supplied by the
    // caller's running count.
    LayoutRow row;
    row.data_gb = k.data_gb;
    row.docum_cd = k.docum_cd;
    row.seqno = seqno;
    row.docum_depth = k.depth;
    row.table_id = k.table;
    return row;
}

const TRecLen* recLen(const std::string& gb, const std::string& cd)
{
    // Linear search by record code and document code. nullptr means the kind has no length entry,
    // and callers then skip the length check and leave the description name empty.
    for (const auto& r : RecLenTable)
        if (r.data_gb == gb && r.docum_cd == cd)
            return &r;
    return nullptr;
}

// Tables in creation order, found by name without regard to case (as SQLite does).
class TableSet {
public:
    // Returns the existing table or appends a new one under the name as first spelled. The
    // returned reference is only good until another new table is added, because push_back may move
    // the vector.
    Table& table(const std::string& name)
    {
        std::string key = lowerAscii(name);
        auto it = index_.find(key);
        if (it != index_.end())
            return tables_[it->second];
        index_[key] = tables_.size();
        tables_.push_back(Table{name, {}});
        return tables_.back();
    }
    bool exists(const std::string& name) const { return index_.count(lowerAscii(name)) > 0; }

    void addColumn(const std::string& tableName, const Column& c, Problems& problems)
    {
        Table& t = table(tableName);
        for (auto& have : t.columns) {
            if (!equalsNoCase(have.name, c.name))
                continue;
            if (have.type != c.type)
                problems.push_back(c.origin + ": column " + t.name + "." + c.name + " is " + c.type +
                                   " here but " + have.type + " in " + have.origin);
            if (have.constraint.empty())
                have.constraint = c.constraint;
            return;
        }
        t.columns.push_back(c);
    }

    // Moves the tables out, so this is called once, after the last addColumn.
    std::vector<Table> take() { return std::move(tables_); }

private:
    std::vector<Table> tables_;
    // Maps the lower-cased table name to its position in tables_.
    std::map<std::string, size_t> index_;
};

// Width, type and caption of a key item, taken from a header and reused for the key items appended
// to form kinds.
struct KeyItem {
    int width;
    char type;
    std::string caption;
};

// Per-item rules shared by all kinds of depth 1 and deeper. Every failing rule adds its own
// problem, so one item can yield several messages.
void checkItems(const Kind& k, Problems& problems)
{
    std::set<std::string> seen;
    for (size_t n = 0; n < k.items.size(); ++n) {
        const Item& i = k.items[n];
        std::string head = at(k, i);
        if (!isIdentifier(i.field_id))
            problems.push_back(head + "the field id is not an identifier [A-Za-z_][A-Za-z0-9_]*");
        // Field ids are compared lower-cased, so "Name" and "name" count as the same field.
        if (!seen.insert(lowerAscii(i.field_id)).second)
            problems.push_back(head + "the field id occurs twice in the kind");
        // '?' marks a type the reader has already reported.
        if (i.type != '?' && std::string("SDIF").find(i.type) == std::string::npos)
            problems.push_back(head + "type '" + std::string(1, i.type) + "' is none of S, D, I, F");
        // A date (D) is only 4, 6 or 8 bytes wide.
        if (i.type == 'D' && i.width != 4 && i.width != 6 && i.width != 8)
            problems.push_back(head + "a date is 4, 6 or 8 bytes wide, not " + std::to_string(i.width));
        if (i.caption.empty())
            problems.push_back(head + "the caption is empty");
        // In a header only the eight key names may carry K. Form kinds must not list the key items
        // at all, because makeSchema appends them.
        if (i.key && k.depth == 1 && !isKeyName(i.field_id))
            problems.push_back(head + "a header marks only the eight key items K");
        if (k.depth > 1 && isKeyName(i.field_id))
            problems.push_back(head + "the key items of a form kind are added by the builder; "
                                      "do not write them");
    }
    // The checks below index items 0 and 1, so a kind with fewer items stops here.
    if (k.items.size() < 2) {
        problems.push_back(at(k, k.line) + ": a kind has at least its record code and document code");
        return;
    }
    const Item& i0 = k.items[0];
    const Item& i1 = k.items[1];
    if (i0.field_id != "dat_tp" || i0.width != 2 || i0.type != 'S')
        problems.push_back(at(k, i0) + "item 0 is the record code: dat_tp, 2 bytes, type S");
    if (i1.field_id != "docum_cd" || i1.width != 4 || i1.type != 'S')
        problems.push_back(at(k, i1) + "item 1 is the document code: docum_cd, 4 bytes, type S");
}

void checkHeader(const Kind& k, Problems& problems)
{
    if (k.data_gb != "81")
        problems.push_back(at(k, k.line) + ": depth 1 is for the return headers (record code 81)");
    if (!equalsNoCase(k.table, kHeaderTable))
        problems.push_back(at(k, k.line) + ": a return header is stored in " + kHeaderTable);
    std::vector<const Item*> keys;
    // pos is the 1-based start of the current item. For example, if the items before user_id are
    // 37 bytes wide in total, user_id starts at 38 as required.
    int pos = 1;
    for (const Item& i : k.items) {
        if (i.key)
            keys.push_back(&i);
        if (i.field_id == "user_id" && (pos != kUserIdColumn || i.width != kUserIdWidth))
            problems.push_back(at(k, i) + "user_id takes columns 38 to 57, not " + std::to_string(pos) +
                               " to " + std::to_string(pos + i.width - 1));
        pos += i.width;
    }
    // wrong counts how many leading K items match kKeyNames in order. With K items txtp_cd,
    // ass_yymm_fr, rtn_tp it stops at 2, and the problem is reported at rtn_tp.
    size_t wrong = 0;
    while (wrong < keys.size() && wrong < kKeyNames.size() && keys[wrong]->field_id == kKeyNames[wrong])
        ++wrong;
    if (wrong < keys.size() || keys.size() != kKeyNames.size()) {
        std::string got;
        for (const Item* i : keys)
            got += (got.empty() ? "" : ",") + i->field_id;
        // The problem is reported at the first mismatching key. If all found keys match but some
        // are missing, it goes to the last key, and with no keys at all to the first item.
        const Item& where = wrong < keys.size() ? *keys[wrong] : keys.empty() ? k.items.front() : *keys.back();
        problems.push_back(at(k, where) + "the key items (K) must be txtp_cd, ass_yymm_fr, "
                           "resid_busnid, rtn_tp, rtn_serial_no, serial_no, txpayer_tp, user_id in "
                           "this order; found " + (got.empty() ? "none" : got));
    }
    // Only checked when the header has at least eight items.
    if (k.items.size() > 7 && (k.items[6].field_id != "rtn_serial_no" || k.items[7].field_id != "serial_no"))
        problems.push_back(at(k, k.items[6]) + "items 6 and 7 of a header are rtn_serial_no and serial_no");
}

// The rules of a stock kind: its first two fields are the record kind and the data type,
// its fields fill exactly the minimum length, and numbers are whole (exact integers).
void checkStockKind(const StockKind& k, Problems& problems)
{
    // Stock kinds have their own rules: no record code 81, no depth and no key items. Their
    // message prefix is built here.
    std::string head = k.file + ":" + std::to_string(k.line) + ": " + k.code();
    if (k.record_tp.size() != 1 || k.record_tp[0] < 'A' || k.record_tp[0] > 'Z' || k.dat_tp.size() != 2 ||
        !std::isdigit(static_cast<unsigned char>(k.dat_tp[0])) ||
        !std::isdigit(static_cast<unsigned char>(k.dat_tp[1])))
        problems.push_back(head + ": a stock kind is a capital letter and a two-digit data type");
    if (!isIdentifier(k.table))
        problems.push_back(head + ": table '" + k.table + "' is not an identifier");
    if (k.record_nm.empty())
        problems.push_back(head + ": the record name is empty");
    std::set<std::string> seen;
    int width = 0;
    for (const Item& i : k.items) {
        std::string at = k.file + ":" + std::to_string(i.line) + ": " + k.code() + " item " + i.field_id + ": ";
        if (!isIdentifier(i.field_id))
            problems.push_back(at + "the field id is not an identifier [A-Za-z_][A-Za-z0-9_]*");
        if (!seen.insert(lowerAscii(i.field_id)).second)
            problems.push_back(at + "the field id occurs twice in the kind");
        if (i.type != '?' && i.type != 'S' && i.type != 'I')
            problems.push_back(at + "a stock field is S (text) or I (whole number)");
        if (i.caption.empty())
            problems.push_back(at + "the caption is empty");
        width += i.width;
    }
    if (k.items.size() < 2 || k.items[0].field_id != "record_tp" || k.items[0].width != 1 ||
        k.items[1].field_id != "dat_tp" || k.items[1].width != 2)
        problems.push_back(head + ": the first fields are record_tp (1 byte) and dat_tp (2 bytes)");
    // The widths must add up exactly to min_len. For example, items of widths 1, 2 and 97 fit a
    // kind of minimum length 100.
    if (width != k.min_len)
        problems.push_back(head + ": the widths add up to " + std::to_string(width) +
                           ", the minimum length of the kind is " + std::to_string(k.min_len));
}

}  // namespace

bool Table::has(const std::string& column) const
{
    // Column names are compared without regard to case, as in TableSet.
    return std::any_of(columns.begin(), columns.end(),
                       [&](const Column& c) { return equalsNoCase(c.name, column); });
}

const Table* Schema::find(const std::string& name) const
{
    // Linear search that returns the first table with the name regardless of case, or nullptr if
    // there is none.
    for (const auto& t : tables)
        if (equalsNoCase(t.name, name))
            return &t;
    return nullptr;
}

std::string columnType(char itemType)
{
    // Any other character, including S, D and the '?' of an unreadable type, maps to TEXT.
    switch (itemType) {
    case 'I': return "INTEGER";
    case 'F': return "REAL";
    default: return "TEXT";
    }
}

// The checks and derivations run in this order: form and header kinds first, then RecLenTable
// coverage, tables.tsv, stock kinds, and finally error tables once all columns are known. Problems
// are collected rather than thrown, so one run reports every broken rule.
Schema makeSchema(const std::vector<Document>& docs, const TableFile& tableFile, Problems& problems,
                  const std::vector<StockKind>& stock)
{
    Schema schema;
    TableSet tables;

    // The key items that the builder appends to form kinds take their width, type and caption
    // from the first header that defines them all.
    std::map<std::string, KeyItem> keyItems;
    // Only headers are considered, and the scan stops at the first one whose K items give eight
    // distinct ids. A header with fewer K items is discarded by clearing the map, and the next
    // header is tried.
    for (const auto& d : docs)
        for (const auto& k : d.kinds)
            if (k.depth == 1 && keyItems.empty()) {
                for (const auto& i : k.items)
                    if (i.key)
                        keyItems[i.field_id] = KeyItem{i.width, i.type, i.caption};
                if (keyItems.size() != kKeyNames.size())
                    keyItems.clear();
            }
    if (keyItems.empty())
        problems.push_back("no return header (depth 1) defines the eight key items");

    // A range expands to prefix plus each number from from to to, inclusive. For example, a prefix
    // t with range 1 to 3 covers t1, t2 and t3, compared without regard to case.
    auto inDeleteRange = [&](const std::string& table) {
        for (const auto& r : tableFile.ranges)
            for (int n = r.from; n <= r.to; ++n)
                if (equalsNoCase(r.prefix + std::to_string(n), table))
                    return true;
        return false;
    };

    // The first file that defines a kind code is kept, so later duplicates name it.
    std::map<std::string, std::string> seenKinds;   // code -> file
    for (const auto& d : docs) {
        if (d.errorTable.empty())
            problems.push_back(d.file + ": document " + d.docum_cd +
                               " has no errors line, so it gets no \"99\" rows for its error table");
        for (const auto& k : d.kinds) {
            ++schema.kindCount;
            auto [it, fresh] = seenKinds.emplace(k.code(), k.file);
            if (!fresh)
                problems.push_back(at(k, k.line) + ": the kind is also defined in " + it->second);
            if (!isIdentifier(k.table))
                problems.push_back(at(k, k.line) + ": table '" + k.table + "' is not an identifier");
            // Kinds of depth below 1 are only counted and name-checked. They get no item checks,
            // layout rows, columns or table descriptions.
            if (k.depth < 1)
                continue;
            checkItems(k, problems);
            if (k.depth == 1)
                checkHeader(k, problems);
            else if (k.data_gb == "81")
                problems.push_back(at(k, k.line) + ": a return header (record code 81) has depth 1");
            else if (!inDeleteRange(k.table))
                problems.push_back(at(k, k.line) + ": table " + k.table +
                                   " is not among the tables deleted with a return");

            int width = 0;
            for (const auto& i : k.items)
                width += i.width;
            // line_len is text, so the sum is compared as a decimal string. For example, a width
            // of 120 matches "120".
            if (const TRecLen* r = recLen(k.data_gb, k.docum_cd)) {
                if (std::to_string(width) != r->line_len)
                    problems.push_back(at(k, k.items.empty() ? k.line : k.items.back().line) +
                                       " item " + (k.items.empty() ? "" : k.items.back().field_id) +
                                       ": the widths add up to " + std::to_string(width) +
                                       ", the line length of the kind is " + std::string(r->line_len));
            }

            // DataElement rows and the kind's columns.
            int seqno = 0;
            // rec_pos is 1-based. Items dat_tp (2 bytes) and docum_cd (4 bytes) start at 1 and 3,
            // and the next item starts at 7.
            int pos = 1;
            for (const auto& i : k.items) {
                LayoutRow row = kindRow(k, ++seqno);
                row.field_id = i.field_id;
                row.field_nm = i.caption;
                row.rec_pos = pos;
                // Key items of a header get the kind's depth (1). All other items get 0.
                row.com_seqno = i.key ? k.depth : 0;
                row.field_len = i.width;
                row.data_type = std::string(1, i.type);
                row.test_type = i.mandatory ? 1 : 0;
                schema.layoutRows.push_back(row);
                pos += i.width;
                // Kind columns have no constraint, so a later tables.tsv line for the same column
                // supplies it through addColumn.
                tables.addColumn(k.table, Column{i.field_id, columnType(i.type), "", at(k, i.line) + " item " + i.field_id},
                                 problems);
            }
            // The appended key items continue the kind's seqno. They are not part of the record
            // (rec_pos 0) and are marked with com_seqno 1.
            if (k.depth > 1 && !keyItems.empty()) {
                for (const auto& name : kKeyNames) {
                    const KeyItem& ki = keyItems[name];
                    LayoutRow row = kindRow(k, ++seqno);
                    row.field_id = name;
                    row.field_nm = ki.caption;
                    row.rec_pos = 0;
                    row.com_seqno = 1;
                    row.field_len = ki.width;
                    row.data_type = std::string(1, ki.type);
                    schema.layoutRows.push_back(row);
                    tables.addColumn(k.table, Column{name, columnType(ki.type), "", at(k, k.line) + " key item " + name},
                                     problems);
                }
            }

            // Table description: the table's key columns under the kind that fills it.
            const TRecLen* r = recLen(k.data_gb, k.docum_cd);
            // Each kind adds eight description rows, one per key column, named after its
            // RecLenTable entry or left unnamed.
            for (const auto& name : kKeyNames)
                schema.dclRows.push_back(DclRow{k.table, upperAscii(name), r ? std::string(r->docum_nm) : "",
                                                k.docum_cd, k.data_gb, "", ""});
        }
    }

    // Every entry of the length table must have a layout. The message names the document's .tsv
    // file.
    for (const auto& r : RecLenTable) {
        std::string code = std::string(r.data_gb) + std::string(r.docum_cd);
        if (!seenKinds.count(code))
            problems.push_back(std::string(r.docum_cd) + ".tsv: " + code + ": the kind has no layout");
    }

    auto keyColumn = [&](const std::string& name, const std::string& origin) {
        auto it = keyItems.find(name);
        // Key columns take the header's item type, or TEXT when no header defined the key items.
        char type = it == keyItems.end() ? 'S' : it->second.type;
        return Column{name, columnType(type), "", origin};
    };
    // Key tables and range tables get the eight key columns, and tables.tsv columns are added
    // after the kind columns. Where both define a column, the kind's origin and type therefore
    // stand first in messages.
    for (const auto& t : tableFile.keyTables) {
        if (!isIdentifier(t))
            problems.push_back("tables.tsv: table '" + t + "' is not an identifier");
        for (const auto& name : kKeyNames)
            tables.addColumn(t, keyColumn(name, "tables.tsv keys " + t), problems);
    }
    for (const auto& c : tableFile.columns) {
        std::string origin = "tables.tsv:" + std::to_string(c.line);
        if (!isIdentifier(c.table) || !isIdentifier(c.column))
            problems.push_back(origin + ": " + c.table + "." + c.column + " is not an identifier");
        tables.addColumn(c.table, Column{c.column, c.type, c.constraint, origin}, problems);
    }
    for (const auto& r : tableFile.ranges)
        for (int n = r.from; n <= r.to; ++n) {
            std::string t = r.prefix + std::to_string(n);
            if (!isIdentifier(t))
                problems.push_back("tables.tsv: range table '" + t + "' is not an identifier");
            for (const auto& name : kKeyNames)
                tables.addColumn(t, keyColumn(name, "tables.tsv range " + t), problems);
        }

    std::set<std::string> stockCodes;
    for (const auto& k : stock) {
        checkStockKind(k, problems);
        // Stock codes share one set, so a repeated code is reported but its rows and columns are
        // still added.
        if (!stockCodes.insert(k.code()).second)
            problems.push_back(k.file + ":" + std::to_string(k.line) + ": " + k.code() +
                               ": the stock kind is defined twice");
        int seqno = 0;
        int pos = 1;
        for (const auto& i : k.items) {
            std::string type(1, i.type);
            schema.stockRows.push_back(
                StockRow{k.record_tp, k.dat_tp, ++seqno, k.table, i.field_id, i.caption, pos, i.width, type});
            pos += i.width;
            tables.addColumn(k.table,
                             Column{i.field_id, columnType(i.type), "",
                                    k.file + ":" + std::to_string(i.line) + ": " + k.code() + " item " + i.field_id},
                             problems);
        }
        schema.stockKinds.push_back(k);
    }

    // From here on the tables are final, and schema.find sees every column from kinds, tables.tsv
    // and stock kinds.
    schema.tables = tables.take();

    // The "99" rows of every document code and the links of the header kinds to their
    // error table.
    for (const auto& d : docs) {
        // A document without an errors line was already reported above, and here it is skipped.
        if (d.errorTable.empty())
            continue;
        const Table* et = schema.find(d.errorTable);
        if (!et) {
            problems.push_back(d.file + ": error table " + d.errorTable + " is not described in tables.tsv");
            continue;
        }
        for (const auto& name : kKeyNames)
            if (!et->has(name))
                problems.push_back(d.file + ": error table " + d.errorTable + " lacks the key column " + name);
        for (const auto& name : kErrorColumns)
            if (!et->has(name))
                problems.push_back(d.file + ": error table " + d.errorTable + " lacks the column " + name);
        // One "99" row is added per error-table column, in table column order with seqno from 1.
        // Only key columns get a width; all others get 0.
        int seqno = 0;
        for (const auto& c : et->columns) {
            LayoutRow row;
            row.data_gb = "99";
            row.docum_cd = d.docum_cd;
            row.seqno = ++seqno;
            row.table_id = et->name;
            row.field_id = c.name;
            auto ki = keyItems.find(c.name);
            row.field_len = ki == keyItems.end() ? 0 : ki->second.width;
            // Reverses columnType, so any type other than INTEGER or REAL becomes S.
            row.data_type = c.type == "INTEGER" ? "I" : c.type == "REAL" ? "F" : "S";
            // The caption comes from the last matching tables.tsv line. A key item's header
            // caption then overrides it.
            for (const auto& spec : tableFile.columns)
                if (equalsNoCase(spec.table, et->name) && equalsNoCase(spec.column, c.name))
                    row.field_nm = spec.caption;
            if (ki != keyItems.end())
                row.field_nm = ki->second.caption;
            schema.layoutRows.push_back(row);
        }
        // Each header kind of the document adds eight rows linking the error table to that header
        // through data_gb_dcl and docum_cd_dcl.
        for (const auto& k : d.kinds) {
            if (k.depth != 1)
                continue;
            for (const auto& name : kKeyNames)
                schema.dclRows.push_back(DclRow{et->name, upperAscii(name), "오류자료", d.docum_cd, "99",
                                                k.data_gb, k.docum_cd});
        }
    }
    // Readers take the first description of a form as its name: the form's base part (83)
    // comes first, the error-table links last.
    std::stable_sort(schema.dclRows.begin(), schema.dclRows.end(), [](const DclRow& a, const DclRow& b) {
        // Within one document code the order is 83 first, then the other record codes, then 99.
        // stable_sort keeps the insertion order among rows of equal rank.
        auto rank = [](const DclRow& r) { return r.data_gb == "83" ? 0 : r.data_gb == "99" ? 2 : 1; };
        if (a.docum_cd != b.docum_cd)
            return a.docum_cd < b.docum_cd;
        return rank(a) < rank(b);
    });
    return schema;
}

}  // namespace zur::dbbuild
