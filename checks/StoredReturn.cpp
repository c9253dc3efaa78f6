// Shared reads and reporting of the checks of a stored return.
#include "checks/StoredReturn.h"

#include "base/StrictNum.h"
#include "base/comlib.h"
#include "base/diverDB.h"
#include "platform/Query.h"

namespace stored {

void prepareForReturn(zur::Query& q, const std::string& Sql, const TKeys& Keys,
                      std::initializer_list<TBind> Extra) {
    q.setSql(Sql);
    UDP_BindReturnKeys(q, Keys);
    for (const TBind& b : Extra) {
        if (const auto* s = std::get_if<std::string>(&b.value))
            q.setText(b.name, *s);
        else
            q.setInt(b.name, std::get<int64_t>(b.value));
    }
}

void openForReturn(zur::Query& q, const std::string& Sql, const TKeys& Keys,
                   std::initializer_list<TBind> Extra) {
    prepareForReturn(q, Sql, Keys, Extra);
    q.open();
}

void execForReturn(zur::Query& q, const std::string& Sql, const TKeys& Keys,
                   std::initializer_list<TBind> Extra) {
    prepareForReturn(q, Sql, Keys, Extra);
    q.execSql();
}

bool hasRow(zur::Query& q) { return q.recordCount() >= 1; }

std::string text(const zur::Query& q, std::string_view field) { return q.fieldStr(field); }

// An integer the engine holds reads back from its text as itself, so it is taken as it is;
// every other value goes through its text.
int64_t amount(const zur::Query& q, std::string_view field) {
    if (const auto v = q.fieldStoredInt(field)) return *v;
    // A stored real number reads as its shortest text, so only a whole one converts.
    if (q.fieldIsNull(field)) return 0;
    return zur::StrToInt64(q.fieldStr(field));
}

int64_t amountTextFirst(const zur::Query& q, std::string_view field) {
    if (const auto v = q.fieldStoredInt(field)) return *v;
    const std::string t = q.fieldStr(field);
    return t.empty() ? 0 : zur::StrToInt64(t);
}

int64_t wholeFromText(const zur::Query& q, std::string_view field) {
    if (const auto v = q.fieldStoredInt(field)) return *v;
    return zur::StrToInt64(q.fieldStr(field));
}

int32_t integer(const zur::Query& q, std::string_view field) {
    if (q.fieldIsNull(field)) return 0;
    return zur::StrToInt(q.fieldStr(field));
}

std::string amountText(int64_t v) { return UDF_FormatNum(0, 0, std::to_string(v)); }

void TStoredCheck::fail(const std::string& DataGb, const std::string& DocumCd, const std::string& Msg) {
    result_ = false;
    DataModule1.UDF_InsertErrSum(errSeq_, "bnak1750", DataGb, DocumCd, errInsertSQL_, "2", Msg, keys_);
}

}  // namespace stored
