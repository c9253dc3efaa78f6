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

void repeatedOn(TRelCheck& c, const std::string& Sql, const std::string& Missing, const std::vector<TRepeat>& Amounts) {
    const TRow r = c.read(Sql);
    if (!r.found()) {
        c.fail("83", Missing);
        return;
    }
    for (const TRepeat& a : Amounts) {
        const int64_t theirs = a.plus ? zur::checkedAdd(r.amount(a.column), r.amount(a.plus)) : r.amount(a.column);
        if (a.own != theirs) c.fail("83", a.before + num(a.own) + a.middle + num(theirs) + a.after);
    }
}

bool anyAbove0(std::initializer_list<int64_t> Amounts) {
    for (const int64_t a : Amounts)
        if (a > 0) return true;
    return false;
}

namespace {

// The amounts of a reserve statement in pair order, the captions of each side and the
// particles after each amount.
constexpr const char* ReserveAmounts[5] = {"comp_addup_amt", "lim_over_amt", "lowest_tx_apply", "loss_no_tot", "incm_adj_loss"};
constexpr const char* ReserveCaptions[5] = {"회사계상액(", "한도초과액(", "최저한세적용에 따른 손금부인액(", "손금불산입계(", "손금산입액("};
constexpr const char* A108Captions[5] = {"회사계상액(", "한도초과액(", "최저한세적용손금부인액(", "손금불산입계(", "손금산입계("};
constexpr const char* ReserveJoins[5] = {")이 ", ")이 ", ")이 ", ")가 ", ")이 "};
constexpr const char* A108Joins[5] = {")과 ", ")과 ", ")과 ", ")와 ", ")와 "};

}  // namespace

void reserveOnA108(TRelCheck& c, const TReserve& Reserve) {
    const TRow own = c.read(std::string(" select comp_addup_amt, lim_over_amt, lowest_tx_apply, loss_no_tot, incm_adj_loss from ") +
                            zur::checkedIdentifier(Reserve.table) + " where" + ReturnKeyCondition + " order by rowid ");
    std::vector<TRepeat> pairs;
    bool any = false;
    std::string sql = " select ";
    for (size_t i = 0; i < 5; ++i) {
        const int64_t v = own.amount(ReserveAmounts[i]);
        any = any || v > 0;
        pairs.push_back({v, Reserve.columns[i], Reserve.own + ReserveCaptions[i],
                         ReserveJoins[i] + std::string("A108(특별비용조정명세서) 서식의 ") + Reserve.theirs + A108Captions[i],
                         A108Joins[i] + std::string("일치하지 않습니다.")});
        sql += zur::checkedIdentifier(Reserve.columns[i]) + (i < 4 ? ", " : " ");
    }
    if (any) repeatedOn(c, sql + "from bnak1759 where" + ReturnKeyCondition + " order by rowid ", Reserve.missing, pairs);
}

int64_t businessYearStart(const TRelCheck& c) { return zur::StrToInt64(DataModule1.UDF_GetBusnYearFrDt(c.keys())); }

std::string num(int64_t v) { return stored::amountText(v); }

std::string amt(int64_t v) { return UDF_FormatAmt(std::to_string(v)); }

std::string part(const std::string& Text, size_t From, size_t Count) {
    return From - 1 < Text.size() ? Text.substr(From - 1, Count) : std::string();
}

}  // namespace rel
