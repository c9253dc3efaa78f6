// Rendering input lines from the layouts of a database.
#include "tools/linebuilder/LineBuilder.h"

#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "platform/Cp949.h"
#include "platform/Text.h"

namespace zur::linebuilder {

namespace {

// Closes the handle on every path, including when sqlite3_open_v2 fails but still hands back a
// handle; sqlite3_close on null does nothing.
struct Connection {
    sqlite3* h = nullptr;
    ~Connection() { sqlite3_close(h); }
};

// Finalizes the statement on every exit from load, including the throws.
struct Statement {
    sqlite3_stmt* s = nullptr;
    ~Statement() { sqlite3_finalize(s); }
};

// An optional sign, then digits with at most one point, and at least one digit. "-12", "3.5" and
// ".5" pass; "", "-", ".", "1.2.3" and "1e3" fail.
bool looksNumeric(const std::string& v)
{
    size_t i = (!v.empty() && (v[0] == '-' || v[0] == '+')) ? 1 : 0;
    bool digit = false;
    bool point = false;
    for (; i < v.size(); ++i) {
        if (v[i] >= '0' && v[i] <= '9')
            digit = true;
        else if (v[i] == '.' && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

// A stock record kind is named as its lines begin: the record kind letter and the two-digit
// data type ("A40", "C41").
bool isStockKind(const std::string& kind)
{
    // Only a capital letter followed by two digits counts: "B40" is a stock kind, while "83A101"
    // and "b40" are not.
    return kind.size() == 3 && kind[0] >= 'A' && kind[0] <= 'Z' && kind[1] >= '0' && kind[1] <= '9' &&
           kind[2] >= '0' && kind[2] <= '9';
}

}  // namespace

Layout Layout::load(sqlite3* db, const std::string& kind)
{
    // Both splits below need at least three characters.
    if (kind.size() < 3)
        throw std::runtime_error("record kind '" + kind + "' is not a record code and a document code");
    Layout l;
    l.stock_ = isStockKind(kind);
    // For a stock kind dataGb_ is the data type and documCd_ the record kind letter.
    l.dataGb_ = l.stock_ ? kind.substr(1) : kind.substr(0, 2);
    l.documCd_ = l.stock_ ? kind.substr(0, 1) : kind.substr(2);
    Statement st;
    const char* sql = l.stock_ ? "select field_id, rec_pos, field_len, data_type from StockElement "
                                 "where dat_tp = ?1 and record_tp = ?2 order by seqno"
                               : "select field_id, rec_pos, field_len, data_type from DataElement "
                                 "where data_gb = ?1 and docum_cd = ?2 order by seqno";
    if (sqlite3_prepare_v2(db, sql, -1, &st.s, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("layout read: ") + sqlite3_errmsg(db));
    sqlite3_bind_text(st.s, 1, l.dataGb_.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st.s, 2, l.documCd_.c_str(), -1, SQLITE_TRANSIENT);
    bool any = false;
    int rc;
    while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
        any = true;
        Field f;
        f.field_id = reinterpret_cast<const char*>(sqlite3_column_text(st.s, 0));
        f.rec_pos = sqlite3_column_int(st.s, 1);
        f.width = sqlite3_column_int(st.s, 2);
        const unsigned char* t = sqlite3_column_text(st.s, 3);
        // A null or empty data_type is read as 'S', which render treats as text.
        f.type = t && *t ? char(*t) : 'S';
        // Rows with rec_pos below 1 still set any but are not placed. A kind whose rows are all
        // like that loads with no fields and length 0 instead of throwing.
        if (f.rec_pos >= 1)
            l.fields_.push_back(std::move(f));
    }
    // The loop also stops on an error code; only SQLITE_DONE means that every row was read.
    if (rc != SQLITE_DONE)
        throw std::runtime_error(std::string("layout read: ") + sqlite3_errmsg(db));
    if (!any)
        throw std::runtime_error("no layout for record kind " + kind);
    return l;
}

Layout Layout::load(const std::filesystem::path& dbFile, const std::string& kind)
{
    Connection c;
    // The Connection closes the handle after load returns or throws; the returned Layout keeps no
    // link to the database.
    if (sqlite3_open_v2(dbFile.c_str(), &c.h, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        throw std::runtime_error(dbFile.string() + ": " + (c.h ? sqlite3_errmsg(c.h) : "cannot be opened"));
    return load(c.h, kind);
}

int Layout::length() const
{
    // The length is the furthest end of any field: rec_pos 5 with width 3 ends at byte 7. Gaps
    // stay blank, and a layout with no fields gives 0.
    int end = 0;
    for (const auto& f : fields_)
        end = std::max(end, f.rec_pos - 1 + f.width);
    return end;
}

std::string Layout::render(const Values& values) const
{
    // Every given name is checked before anything is built. Keys are lowered, so when two keys
    // differ only in case, the one later in the map's order wins.
    std::map<std::string, std::string> byName;
    for (const auto& item : values) {
        const std::string& name = item.first;
        auto it = std::find_if(fields_.begin(), fields_.end(),
                               [&](const Field& f) { return equalsNoCase(f.field_id, name); });
        if (it == fields_.end())
            throw std::invalid_argument(kind() + ": no item '" + name + "' is cut from the line");
        byName[lowerAscii(name)] = item.second;
    }
    // The line starts as blanks at full length, so bytes that no field covers stay blank.
    std::string line(size_t(length()), ' ');
    for (const auto& f : fields_) {
        auto it = byName.find(lowerAscii(f.field_id));
        bool number = f.type == 'I' || f.type == 'F';
        std::string value;
        // A given value always wins. The kind's codes fill dat_tp and docum_cd (record_tp for a
        // stock kind) only when those are missing, and these names are matched exactly, case
        // included.
        if (it != byName.end())
            value = it->second;
        else if (f.field_id == "dat_tp")
            value = dataGb_;
        else if (f.field_id == (stock_ ? "record_tp" : "docum_cd"))
            value = documCd_;
        else if (number)
            value = "0";
        // Widths are counted in CP949 bytes, not characters, so each Hangul syllable takes two
        // bytes of its item.
        auto bytes = cp949::fromUtf8(value);
        if (!bytes)
            throw std::invalid_argument(kind() + " item " + f.field_id + ": '" + value +
                                        "' has a character without a CP949 form");
        std::string cell = *bytes;
        if (cell.size() > size_t(f.width))
            throw std::invalid_argument(kind() + " item " + f.field_id + ": '" + value + "' is " +
                                        std::to_string(cell.size()) + " bytes, the item " +
                                        std::to_string(f.width));
        // For width 5, "-12" has its sign at index 1 and gets two zeros there, giving "-0012";
        // "3.5" gives "003.5". A number item given "" or "ab" is padded with blanks instead, to "
        // " or "ab   ".
        if (number && looksNumeric(cell)) {
            size_t sign = (cell[0] == '-' || cell[0] == '+') ? 1 : 0;
            cell.insert(sign, size_t(f.width) - cell.size(), '0');
        } else {
            cell.append(size_t(f.width) - cell.size(), ' ');
        }
        // Fields are written in seqno order, so where two fields overlap the later one's bytes
        // remain.
        line.replace(size_t(f.rec_pos - 1), cell.size(), cell);
    }
    return line;
}

std::string Layout::kind() const
{
    // This rebuilds the load name: "B" + "40" gives "B40" for a stock kind, and "83" + "A101"
    // gives "83A101" for any other kind.
    return stock_ ? documCd_ + dataGb_ : dataGb_ + documCd_;
}

const Layout& LineBuilder::layout(const std::string& kind)
{
    // The cache is keyed by the exact kind text. References stay valid because std::map nodes do
    // not move, and a load that throws caches nothing.
    auto it = layouts_.find(kind);
    if (it == layouts_.end())
        it = layouts_.emplace(kind, Layout::load(dbFile_, kind)).first;
    return it->second;
}

std::string joinLines(const std::vector<std::string>& lines)
{
    std::string out;
    // Every line gets CR LF, the last one included, and an empty list gives an empty string.
    for (const auto& l : lines)
        out += l + "\r\n";
    return out;
}

void writeInputFile(const std::filesystem::path& file, const std::vector<std::string>& lines)
{
    // Binary mode keeps "\r\n" as written, and trunc replaces any earlier file. A file that fails
    // to open shows up in the stream test after the write.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    std::string text = joinLines(lines);
    out.write(text.data(), std::streamsize(text.size()));
    if (!out)
        throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace zur::linebuilder
