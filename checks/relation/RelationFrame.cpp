// The shape every relation check shares.
#include "checks/relation/RelationFrame.h"

#include "core/StrictNum.h"
#include "core/comlib.h"
#include "core/diverDB.h"
#include "platform/Errors.h"
#include "platform/Query.h"
#include "platform/Text.h"

namespace rel {

const std::string FallbackTail =
    "서식간 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

}  // namespace

TRow::TRow(const zur::Query& q) : found_(!q.eof()) {
    for (int i = 0; i < q.fieldCount(); ++i) {
        const std::string name = q.fieldName(i);
        std::optional<std::string> value;
        if (found_ && !q.fieldIsNull(name)) value = q.fieldStr(i);
        cells_.emplace_back(lower(name), std::move(value));
    }
}

const std::optional<std::string>& TRow::cell(std::string_view column) const {
    const std::string want = lower(column);
    for (const auto& [name, value] : cells_)
        if (name == want) return value;
    throw zur::EDatabaseError(std::string(column) + ": Field not found");
}

std::string TRow::text(std::string_view column) const { return cell(column).value_or(""); }

int64_t TRow::amount(std::string_view column) const {
    const auto& v = cell(column);
    return v ? zur::StrToInt64(*v) : 0;
}

int64_t TRow::whole(std::string_view column) const { return zur::StrToInt64(text(column)); }

TRow TRelCheck::read(const std::string& Sql, std::initializer_list<stored::TBind> Extra) {
    return read(DataModule1.Qry_Select2, Sql, Extra);
}

TRow TRelCheck::read(zur::Query& Q, const std::string& Sql, std::initializer_list<stored::TBind> Extra) {
    stored::openForReturn(Q, Sql, keys(), Extra);
    TRow row(Q);
    Q.close();
    return row;
}

void TRelCheck::walk(const std::string& Sql, const std::function<void(const TRow&)>& Each) {
    zur::Query& q = DataModule1.Qry_Select3;
    stored::openForReturn(q, Sql, keys());
    std::vector<TRow> rows;
    for (; !q.eof(); q.next())
        rows.emplace_back(q);
    q.close();
    for (const TRow& r : rows)
        Each(r);
}

bool TRelCheck::exists(std::string_view Table) {
    return read(" select 1 as found where exists ( select 'Y' from " + zur::checkedIdentifier(Table) + " where" +
                ReturnKeyCondition + " ) ")
        .found();
}

void TRelCheck::mustFile(std::string_view Table, const std::string& DataGb, const std::string& Msg) {
    if (!exists(Table)) fail(DataGb, Msg);
}

bool TRelCheck::isA260() {
    return read(DataModule1.Qry_Select4, " select docum_cd from bnak1750 where" + ReturnKeyCondition)
               .text("docum_cd") == "A260";
}

bool TRelCheck::shipProfit() { return DataModule1.UDF_ExistsBnak1996(keys()); }

int64_t businessYearStart(const TRelCheck& c) { return zur::StrToInt64(DataModule1.UDF_GetBusnYearFrDt(c.keys())); }

std::string num(int64_t v) { return stored::amountText(v); }

std::string amt(int64_t v) { return UDF_FormatAmt(std::to_string(v)); }

std::string part(const std::string& Text, size_t From, size_t Count) {
    return From - 1 < Text.size() ? Text.substr(From - 1, Count) : std::string();
}

}  // namespace rel
