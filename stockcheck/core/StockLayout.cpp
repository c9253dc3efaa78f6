// Reading the stock record kinds from the database.
#include "stockcheck/core/StockLayout.h"

#include "base/diverDB.h"
#include "platform/Errors.h"
#include "platform/Query.h"
#include "platform/Text.h"

namespace stock {

namespace {

// Expected number of fields for each kind.
struct Expected {
    const char* kind;
    const char* dataType;
    size_t fields;
};
// The field counts the record checks are written for.
constexpr Expected Kinds[] = {{"A", "40", 12}, {"B", "40", 89}, {"C", "40", 27},
                              {"A", "41", 12}, {"B", "41", 10}, {"C", "41", 11}};

// Fields a and b of table t give "insert into t (a, b) values (:a, :b)". The names were checked as
// identifiers before this call, so they can be written into the text.
std::string insertSql(const TStockRecordDef& d) {
    std::string cols, params;
    for (const auto& f : d.fields) {
        cols += (cols.empty() ? "" : ", ") + f.field_id;
        params += (params.empty() ? ":" : ", :") + f.field_id;
    }
    return "insert into " + d.table + " (" + cols + ") values (" + params + ")";
}

// Layouts of the last database read, kept together with that database's path and handle.
struct Cache {
    std::string path;
    const void* handle = nullptr;
    std::vector<TStockRecordDef> defs;
};
Cache cache;

}  // namespace

// The kinds are read in the fixed order of Kinds, with both queries bound to the same kind and
// type. Only the first StockRecord row of a kind is used.
std::vector<TStockRecordDef> UDF_ReadStockLayouts(zur::Database& Db) {
    std::vector<TStockRecordDef> out;
    zur::Query rec(Db), el(Db);
    rec.setSql("select record_tp, dat_tp, max_len, record_nm, table_id, form_nm, min_len from StockRecord "
               "where record_tp = :record_tp and dat_tp = :dat_tp");
    el.setSql("select field_id, field_nm, field_len, data_type from StockElement "
              "where record_tp = :record_tp and dat_tp = :dat_tp order by seqno");
    for (const Expected& e : Kinds) {
        for (zur::Query* q : {&rec, &el}) {
            q->setText("record_tp", e.kind);
            q->setText("dat_tp", e.dataType);
            q->open();
        }
        const std::string name = std::string(e.kind) + e.dataType;
        if (rec.eof()) throw zur::EDatabaseError("StockRecord: the record kind " + name + " is missing");
        TStockRecordDef d;
        d.kind = e.kind;
        d.dataType = e.dataType;
        d.maxLen = rec.fieldInt("max_len");
        d.recordName = rec.fieldStr("record_nm");
        d.table = rec.fieldStr("table_id");
        d.formName = rec.fieldStr("form_nm");
        d.minLen = rec.fieldInt("min_len");
        // Fields come in seqno order, and data_type "I" marks a number. A width below 1 is
        // refused, so field offsets always advance.
        for (; !el.eof(); el.next()) {
            TStockField f{el.fieldStr("field_id"), el.fieldStr("field_nm"), el.fieldInt("field_len"),
                          el.fieldStr("data_type") == "I"};
            if (!zur::isIdentifier(f.field_id) || f.width < 1)
                throw zur::EDatabaseError("StockElement: " + name + " has a bad field '" + f.field_id + "'");
            d.fields.push_back(std::move(f));
        }
        if (!zur::isIdentifier(d.table))
            throw zur::EDatabaseError("StockRecord: " + name + " has a bad table name '" + d.table + "'");
        if (d.fields.size() != e.fields)
            throw zur::EDatabaseError("StockElement: " + name + " has " + std::to_string(d.fields.size()) +
                                      " fields, not " + std::to_string(e.fields));
        d.insertSql = insertSql(d);
        // Both queries are closed so that the next kind can rebind and reopen them.
        rec.close();
        el.close();
        out.push_back(std::move(d));
    }
    return out;
}

const std::vector<TStockRecordDef>& UDF_StockLayouts() {
    zur::Database& db = DataModule1.DB_dIver;
    // A change of path or handle, or an empty cache, rereads the layouts. A failed read throws
    // before the cache is touched, so the next call tries again.
    if (cache.defs.empty() || cache.path != db.path() || cache.handle != db.handle()) {
        cache.defs = UDF_ReadStockLayouts(db);
        cache.path = db.path();
        cache.handle = db.handle();
    }
    return cache.defs;
}

// The returned pointer points into the cache and stays valid until the next reread.
const TStockRecordDef* UDF_FindRecordDef(const std::string& Kind, const std::string& DataType) {
    for (const auto& d : UDF_StockLayouts())
        if (d.kind == Kind && d.dataType == DataType) return &d;
    return nullptr;
}

std::string UDF_GetRecordDef(const std::string& Kind, const std::string& DataType, int Col) {
    const TStockRecordDef* d = UDF_FindRecordDef(Kind, DataType);
    if (!d) return "";
    switch (Col) {
    case 0: return d->kind;
    case 1: return d->dataType;
    case 2: return std::to_string(d->maxLen);
    case 3: return d->recordName;
    case 4: return d->table;
    case 5: return d->formName;
    case 6: return std::to_string(d->minLen);
    default: return "";
    }
}

}  // namespace stock
